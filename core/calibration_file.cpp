// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration_file.h"

#include "core/limits.h"
#include "core/number_format.h"
#include "core/one_decimal.h"
#include "core/translatable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

double lampPosition(const LampBand& lamp, double x, double y)
{
    const double dx = lamp.xRed - lamp.xBlue;
    const double dy = lamp.yRed - lamp.yBlue;
    const double length = std::hypot(dx, dy);
    if (length == 0 || lamp.points < 2)
        return 0;
    const double along = ((x - lamp.xBlue) * dx + (y - lamp.yBlue) * dy) / length;
    return along * double(lamp.points - 1) / length;
}

double lampWavelength(const LampBand& lamp, double x, double y)
{
    return lamp.fit.at(lampPosition(lamp, x, y));
}

LampSpan lampSpanAlong(const LampBand& lamp, double xBlue, double yBlue, double xRed, double yRed,
                       std::int64_t points)
{
    // The lamp band point is linear in x and y: evenly along the band is
    // evenly between the points its ends fall on.
    return fitSpan(lamp.fit, lampPosition(lamp, xBlue, yBlue), lampPosition(lamp, xRed, yRed), points);
}

std::int64_t bandPointsBetween(double xBlue, double yBlue, double xRed, double yRed)
{
    const double length = std::hypot(xRed - xBlue, yRed - yBlue);
    // A point per pixel along the band, as the extraction takes them.
    return std::isfinite(length) ? std::max<std::int64_t>(2, std::int64_t(std::ceil(length)) + 1) : 2;
}

LampEnds lampEnds(const LampBand& lamp, double xBlue, double yBlue, double xRed, double yRed)
{
    LampEnds ends;
    ends.blue = oneDecimalValue(lampWavelength(lamp, xBlue, yBlue));
    ends.red = oneDecimalValue(lampWavelength(lamp, xRed, yRed));
    if (!wavelengthsInRange(ends.blue, ends.red)) {
        ends.problem = LampEnds::Problem::endsOutOfRange;
        return ends;
    }
    ends.span = lampSpanAlong(lamp, xBlue, yBlue, xRed, yRed, bandPointsBetween(xBlue, yBlue, xRed, yRed));
    if (!ends.span.usable())
        ends.problem = LampEnds::Problem::span;
    ends.followsCurve = lamp.fit.quadratic();
    return ends;
}

void followLampCurve(TSpectrum& band, const LampBand& lamp)
{
    const auto n = static_cast<std::size_t>(std::max(band.numlambda, 0));
    std::vector<double> wavelengths(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = n > 1 ? double(i) / double(n - 1) : 0.0;
        wavelengths[i] = lampWavelength(lamp, band.xminpixel + t * (band.xmaxpixel - band.xminpixel),
                                        band.yminpixel + t * (band.ymaxpixel - band.yminpixel));
    }
    band.wavelength = SpectrumArray(wavelengths);
}

namespace {

// A band of a photograph of 50 megapixels runs to some ten thousand points;
// a file saying more is damaged.
constexpr std::int64_t kMostLampPoints = 1000000;

constexpr std::string_view kFileHeading = "Vantrel Spectrometer lamp calibration 1";

std::string shortest(double value)
{
    return shortestText(value);
}

// Pieces of text added one after the other: GCC 12 warns falsely
// (-Wrestrict) on a literal added to a temporary string.
void append(std::string& text, std::initializer_list<std::string_view> parts)
{
    for (const std::string_view part : parts)
        text += part;
}

std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

double numberIn(std::string_view text)
{
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        throw CalibrationError(
            filled(VANTREL_TEXT("Calibration", "This is not a calibration file: \"%1\" is not a number."), {text}));
    return value;
}

// A text's lines one after the other, without their line ends.
class TextLines final {
public:
    explicit TextLines(std::string_view text) : rest_(text) {}

    bool done() const { return rest_.empty(); }

    std::string_view next()
    {
        const std::size_t end = rest_.find('\n');
        std::string_view line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return line;
    }

private:
    std::string_view rest_;
};

// What the rows of a calibration file have said so far.  A row this
// program does not know is passed over.
struct FileRows {
    LampBand lamp;
    bool band = false;
    bool curve = false;
    double firstLine = HUGE_VAL, lastLine = -HUGE_VAL;  // the outermost lines used

    void read(const std::vector<std::string_view>& fields)
    {
        if (fields.front() == "lamp" && fields.size() == 2) {
            const std::optional<LampKind> kind = lampKindNamed(fields[1]);
            if (!kind)
                throw CalibrationError(filled(
                    VANTREL_TEXT("Calibration", "This calibration file names a lamp this program does not know: \"%1\"."),
                    {fields[1]}));
            lamp.lamp = *kind;
        } else if (fields.front() == "photograph" && fields.size() >= 2) {
            // A tab in the name splits it into fields: the whole rest is the name.
            const std::string_view first = fields[1];
            lamp.photograph.assign(first.data(), std::size_t(fields.back().data() + fields.back().size() - first.data()));
        } else if (fields.front() == "band" && fields.size() == 6) {
            readBand(fields);
        } else if (fields.front() == "fit" && (fields.size() == 3 || fields.size() == 4)) {
            lamp.fit.coefficients.clear();
            for (std::size_t i = 1; i < fields.size(); ++i)
                lamp.fit.coefficients.push_back(numberIn(fields[i]));
        } else if (fields.front() == "curve" && fields.size() == 3) {
            lamp.fit.first = numberIn(fields[1]);
            lamp.fit.last = numberIn(fields[2]);
            curve = true;
        } else if (fields.front() == "rms" && fields.size() == 2) {
            lamp.fit.rms = numberIn(fields[1]);
            // Lines miss a usable fit by a few nm: an rms beyond the whole
            // range of wavelengths comes from a damaged file.
            if (!(lamp.fit.rms >= 0.0 && lamp.fit.rms <= kLongestWavelength - kShortestWavelength))
                throw CalibrationError(filled(
                    VANTREL_TEXT("Calibration", "The calibration file gives its fit an rms of %1 nm, which no fit "
                                                "of lamp lines has: calibrate with the lamp's photograph again."),
                    {fields[1]}));
        } else if (fields.front() == "line" && (fields.size() == 4 || fields.size() == 5)) {
            readLine(fields);
        }
    }

private:
    void readBand(const std::vector<std::string_view>& fields)
    {
        lamp.xBlue = numberIn(fields[1]);
        lamp.yBlue = numberIn(fields[2]);
        lamp.xRed = numberIn(fields[3]);
        lamp.yRed = numberIn(fields[4]);
        const double points = numberIn(fields[5]);
        if (points != std::floor(points) || points < 2 || points > double(kMostLampPoints))
            throw CalibrationError(filled(VANTREL_TEXT("Calibration", "The calibration file's band has %1 points: a "
                                                                      "band has a whole number of them, 2 to %2."),
                                          {fields[5], std::to_string(kMostLampPoints)}));
        lamp.points = static_cast<std::int64_t>(points);
        band = true;
    }

    void readLine(const std::vector<std::string_view>& fields)
    {
        const double nm = numberIn(fields[1]);
        const double position = numberIn(fields[2]);
        if (fields[3] == "used") {
            firstLine = std::min(firstLine, position);
            lastLine = std::max(lastLine, position);
        }
        IdentifiedLine line;
        line.line.nm = nm;
        line.position = position;
        line.used = fields[3] == "used";
        line.pinned = fields.size() == 5 && fields[4] == "pinned";
        if (line.pinned)
            lamp.pinned.push_back({nm, position});
        lamp.lines.push_back(line);
    }
};

}  // namespace

std::string calibrationFileText(const LampBand& lamp, const std::vector<IdentifiedLine>& lines)
{
    std::string text(kFileHeading);
    text += "\nlamp\t";
    text += lampWord(lamp.lamp);
    // The rest of its line; a name that would break the line is left out.
    if (!lamp.photograph.empty() && lamp.photograph.find_first_of("\r\n") == std::string::npos)
        append(text, {"\nphotograph\t", lamp.photograph});
    append(text, {"\nband\t", shortest(lamp.xBlue), "\t", shortest(lamp.yBlue), "\t", shortest(lamp.xRed), "\t",
                  shortest(lamp.yRed), "\t", std::to_string(lamp.points), "\nfit"});
    for (const double c : lamp.fit.coefficients)
        append(text, {"\t", shortest(c)});
    // A curve goes on straight beyond its outermost lines.
    if (lamp.fit.quadratic() && std::isfinite(lamp.fit.first) && std::isfinite(lamp.fit.last))
        append(text, {"\ncurve\t", shortest(lamp.fit.first), "\t", shortest(lamp.fit.last)});
    append(text, {"\nrms\t", shortest(lamp.fit.rms), "\n"});
    for (const IdentifiedLine& l : lines)
        append(text, {"line\t", shortest(l.line.nm), "\t", shortest(l.position), "\t", l.used ? "used" : "unused",
                      l.pinned ? "\tpinned\n" : "\n"});
    return text;
}

LampBand readCalibrationFile(const std::string& text)
{
    TextLines lines(text);
    if (lines.next() != kFileHeading)
        throw CalibrationError(filled(VANTREL_TEXT("Calibration", "This is not a calibration file of this program.")));
    FileRows rows;
    while (!lines.done())
        rows.read(fieldsOf(lines.next()));
    LampBand lamp = std::move(rows.lamp);
    // Each line as its lamp's table names it, wherever the lamp row stood.
    const std::vector<LampLine>& table = lampLines(lamp.lamp);
    for (IdentifiedLine& l : lamp.lines) {
        const auto known = std::find_if(table.begin(), table.end(), [&l](const LampLine& t) { return t.nm == l.line.nm; });
        if (known != table.end()) {
            l.tableLine = std::size_t(known - table.begin());
            l.line = *known;
        }
    }
    if (!rows.band || lamp.points < 2 || lamp.fit.coefficients.size() < 2)
        throw CalibrationError(filled(VANTREL_TEXT("Calibration", "The calibration file lacks its band or its fit.")));
    // Files written before curves were held to their lines: hold them now.
    if (lamp.fit.quadratic() && !rows.curve && rows.firstLine <= rows.lastLine) {
        lamp.fit.first = rows.firstLine;
        lamp.fit.last = rows.lastLine;
    }
    // A fit is used only where it gives every point of its own band a
    // wavelength in range, each above the one before.
    const LampSpan span = lampSpanAlong(lamp, lamp.xBlue, lamp.yBlue, lamp.xRed, lamp.yRed, lamp.points);
    if (!span.usable())
        //: %1 says what the fit would do along the band
        throw CalibrationError(filled(
            VANTREL_TEXT("Calibration", "The calibration file's fit cannot be used: along the lamp's band %1."),
            {span.problem()}));
    return lamp;
}
