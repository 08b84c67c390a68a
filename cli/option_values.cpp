// SPDX-License-Identifier: GPL-3.0-or-later
#include "option_values.h"

#include "core/extraction.h"
#include "core/lamp_lines.h"
#include "core/limits.h"
#include "core/one_decimal.h"
#include "core/quoting.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>

// Turns the text given for a command-line option into a checked value, or stops with a one-line
// message. The readers pass their text through wholeNumber or realNumber, which answer nullopt for
// anything malformed, or look it up among fixed names, and then test the range. A failure ends in
// refuse, which throws BadInput with the option's name in front; when that leaves
// parseBatchOptions, main prints it and exits with 2. Because refuse never returns, the lines
// after a check may dereference the optional without testing it again.
[[noreturn]] void refuse(const std::string& option, const std::string& reason)
{
    throw BadInput(oneLine(option) + ": " + reason);
}

namespace {

// The whole text, an optional sign and decimal digits, within 32 bits.
std::optional<std::int32_t> wholeNumber(std::string_view text)
{
    // from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and is
    // refused; without the second test it would read as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number followed by anything else, as in "12px", leaves end short of the text's end; a
    // value beyond 32 bits sets error instead.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The whole text, a finite decimal number with a point and an optional
// exponent.
std::optional<double> realNumber(std::string_view text)
{
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which isfinite turns away. It ignores the locale, so
    // a decimal comma stops the reading early and the text is refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Splits at the only comma; none or a second one is refused, so "486,1,656,3" written with decimal
// commas is not misread. The halves are views into the caller's text and must not outlive it. An
// empty half passes here and fails in the number readers.
std::pair<std::string_view, std::string_view> splitPair(const std::string& option, std::string_view text,
                                                        const char* shape)
{
    const auto comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
        refuse(option, quotedText(text) + " is not " + shape);
    return {text.substr(0, comma), text.substr(comma + 1)};
}

}  // namespace

PixelPosition position(const std::string& option, const std::string& text)
{
    const char* shape = "two whole numbers X,Y";
    const auto [xText, yText] = splitPair(option, text, shape);
    const auto x = wholeNumber(xText);
    const auto y = wholeNumber(yText);
    if (!x || !y)
        refuse(option, quotedText(text) + " is not " + shape);
    if (*x < 0 || *y < 0)
        refuse(option, quotedText(text) + " lies outside the picture (negative position)");
    return {*x, *y};
}

std::pair<double, double> wavelengths(const std::string& option, const std::string& text)
{
    const char* shape = "two wavelengths BLUE,RED in nm (with a point for decimals)";
    const auto [blueText, redText] = splitPair(option, text, shape);
    const auto blue = realNumber(blueText);
    const auto red = realNumber(redText);
    if (!blue || !red)
        refuse(option, quotedText(text) + " is not " + shape);
    // The range is tested before rounding: 999.94 is refused although it would round to 999.9.
    for (const double nm : {*blue, *red})
        if (nm < 200.0 || nm > 999.9)
            refuse(option, quotedText(text) + ": each wavelength must lie between 200.0 and 999.9 nm");
    const double roundedBlue = oneDecimalValue(*blue);
    const double roundedRed = oneDecimalValue(*red);
    // The gap is measured between the rounded values, the ones returned: 500.04,501.0 becomes
    // 500.0 and 501.0 and passes. A pair given in the wrong order fails here too.
    if (roundedBlue > roundedRed - kLeastWavelengthGap)
        refuse(option, "the blue wavelength " + oneDecimalText(roundedBlue, ".") + " must be at least 1 nm below the red " +
                           oneDecimalText(roundedRed, "."));
    return {roundedBlue, roundedRed};
}

std::int32_t bandWidth(const std::string& text)
{
    const auto width = wholeNumber(text);
    // A number too large for 32 bits gets this message, while 100 reads well and gets the range
    // message below.
    if (!width)
        refuse("--width", quotedText(text) + " is not a whole number from 1 to 99");
    if (*width < kNarrowestBand || *width > kWidestBand)
        refuse("--width", std::to_string(*width) + " is outside 1 to 99");
    return *width;
}

// NM@POINT: a wavelength at a band point of the lamp's band; whether it is a
// line of the lamp is checked once the lamp is known.
PinnedLine pinnedLine(const std::string& text)
{
    const char* shape = "a line's wavelength and its band point NM@POINT (546.07@428)";
    // Splits at the first @; a second one stays in the point's text, which then fails as a number.
    // The point may have decimals.
    const auto at = text.find('@');
    const auto nm = at == std::string::npos ? std::nullopt : realNumber(std::string_view(text).substr(0, at));
    const auto point = at == std::string::npos ? std::nullopt : realNumber(std::string_view(text).substr(at + 1));
    if (!nm || !point)
        refuse("--lamp-line", quotedText(text) + " is not " + shape);
    if (*point < 0)
        refuse("--lamp-line", quotedText(text) + ": band points start at 0");
    // No band runs further than its ends can lie from the picture's origin.
    if (*point > kMaxBandCoordinate)
        refuse("--lamp-line", quotedText(text) + ": give a band point from 0 to " +
                                  std::to_string(kMaxBandCoordinate) + " after the @");
    if (*nm < kShortestWavelength || *nm > kLongestWavelength)
        refuse("--lamp-line", quotedText(text) + ": give the line's wavelength from 200.0 to 999.9 nm before the @");
    return {*nm, *point};
}

// Kept apart from pinnedLine because it needs the lamp's kind. The lookup uses the wavelength as
// given; only the message rounds it.
void checkPinnedLine(const PinnedLine& pin, const std::string& text, LampKind kind)
{
    if (!lampLineNear(kind, pin.nm))
        refuse("--lamp-line", quotedText(text) + ": " + oneDecimalText(oneDecimalValue(pin.nm), ".") +
                                  " nm is not a line of the " + lampName(kind) + " (" + lampLineList(kind) + ")");
}

// The message spells out the names itself, so it must be kept in step with what lampKindNamed
// accepts.
LampKind lampKindOption(const std::string& text)
{
    const std::optional<LampKind> kind = lampKindNamed(text);
    if (!kind)
        refuse("--lamp-kind", quotedText(text) + " is not one of fluorescent, neon, hydrogen");
    return *kind;
}

Trace traceNamed(const std::string& text)
{
    // Built once, on the first call. Names match exactly, letter case included, and a new entry
    // must also be added to the message below.
    static const std::map<std::string, Trace> names = {
        {"intensity-sample", Trace::intensitySample},
        {"intensity-reference", Trace::intensityReference},
        {"intensity-both", Trace::intensityBoth},
        {"transmittance", Trace::transmittance},
        {"absorbance", Trace::absorbance},
    };
    const auto it = names.find(text);
    if (it == names.end())
        refuse("--trace", quotedText(text) + " is not one of intensity-sample, intensity-reference, intensity-both, "
                                         "transmittance, absorbance");
    return it->second;
}

Abscissa abscissaNamed(const std::string& text)
{
    if (text == "pixel")
        return Abscissa::pixelNumber;
    if (text == "wavelength")
        return Abscissa::wavelength;
    refuse("--abscissa", quotedText(text) + " is not one of pixel, wavelength");
}

std::string plotFile(const std::string& text)
{
    if (text.empty())
        refuse("--plot", "needs a file name");
    // Without a slash find_last_of gives npos, and adding 1 wraps it to 0, which keeps the whole
    // text. Cutting the folders off first keeps the dot of "out.d/chart" from counting as an
    // extension.
    const std::string name = text.substr(text.find_last_of('/') + 1);
    const auto dot = name.rfind('.');
    // A name whose only dot comes first, such as ".png", counts as having no extension and is
    // refused.
    std::string extension = dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".png" && extension != ".svg" && extension != ".pdf")
        refuse("--plot", quotedText(text) + " does not end in .png, .svg or .pdf");
    // Only the copied extension was lowered: "Chart.PNG" is returned as typed.
    return text;
}

std::pair<std::int32_t, std::int32_t> plotSize(const std::string& text)
{
    const std::string_view whole(text);
    // Only a small x separates the two: "640X480" is refused, and so is "640x480x2", whose second
    // half "480x2" is no whole number.
    const auto cross = whole.find('x');
    const auto width = cross == std::string_view::npos ? std::nullopt : wholeNumber(whole.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : wholeNumber(whole.substr(cross + 1));
    if (!width || !height)
        refuse("--plot-size", quotedText(text) + " is not two whole numbers WxH");
    // The axes, their titles and the chart's title take some 100 pixels each
    // way at the chart's text size: a smaller chart leaves no room to draw in.
    if (*width < 320 || *width > 10000 || *height < 240 || *height > 10000)
        refuse("--plot-size", quotedText(text) + ": the width must lie between 320 and 10000 pixels and the height "
                                                 "between 240 and 10000");
    return {*width, *height};
}

double seriesWavelength(const std::string& option, const std::string& text)
{
    const auto nm = realNumber(text);
    if (!nm)
        refuse(option, quotedText(text) + " is not a wavelength in nm (with a point for decimals)");
    if (*nm < kShortestWavelength || *nm > kLongestWavelength)
        refuse(option, quotedText(text) + ": the wavelength must lie between 200.0 and 999.9 nm");
    // Returned unrounded, unlike the pair from wavelengths: 522.04 stays 522.04.
    return *nm;
}

double averagingHalfWidth(const std::string& option, const std::string& text)
{
    const auto nm = realNumber(text);
    // Zero is allowed. The message writes the limit out as 50, so it has to change along with
    // kWidestAverageNm.
    if (!nm || *nm < 0.0 || *nm > kWidestAverageNm)
        refuse(option, quotedText(text) + " is not a number of nm from 0 to 50 (with a point for decimals)");
    return *nm;
}
