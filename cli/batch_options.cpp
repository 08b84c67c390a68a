#include "batch_options.h"

#include "core/lamp_lines.h"
#include "core/limits.h"
#include "core/one_decimal.h"
#include "core/quoting.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

const char* const batchUsage =
    "Usage: vantrel-batch --sample FILE [--reference FILE] [options] --export FILE|-\n"
    "       vantrel-batch --sample FILE [--reference FILE] [options] --plot FILE\n"
    "\n"
    "Extracts the spectrum of each photograph (BMP, JPEG or PNG) along the band\n"
    "between its blue and red ends and computes the transmittance and absorbance\n"
    "when the trace asks for them, as the window's plot request would.  --export\n"
    "appends one tab-delimited block to FILE (\"-\" writes it to standard output),\n"
    "as the window's export would; --plot draws the window's chart after the same\n"
    "plot request into FILE.  Give at least one of the two, or both, or --peaks.\n"
    "\n"
    "  --sample FILE            the sample photograph\n"
    "  --reference FILE         the reference photograph\n"
    "  --sample-blue X,Y        blue end of the sample band, in pixels\n"
    "  --sample-red X,Y         red end of the sample band\n"
    "  --reference-blue X,Y     blue end of the reference band\n"
    "  --reference-red X,Y      red end of the reference band\n"
    "                           (both ends of every photograph given are required)\n"
    "  --sample-nm BLUE,RED     wavelengths of the sample's ends in nm (default 400,720)\n"
    "  --reference-nm BLUE,RED  wavelengths of the reference's ends (default 400,720)\n"
    "  --lamp FILE              a photograph of a lamp taken with the same set-up:\n"
    "                           its lines calibrate the wavelengths\n"
    "  --lamp-kind KIND         the lamp photographed: fluorescent, neon or hydrogen\n"
    "                           (default fluorescent)\n"
    "  --lamp-blue X,Y          blue end of the lamp's band (required with --lamp)\n"
    "  --lamp-red X,Y           red end of the lamp's band; --width applies to it too\n"
    "  --lamp-line NM@POINT     names the lamp's line of NM nm at band POINT of its\n"
    "                           band (repeatable): the rest are named around it\n"
    "  --width N                band width in pixels, 1 to 99 (default 1)\n"
    "  --find-band              propose the band of each photograph given without\n"
    "                           its ends (and the width, unless --width is given)\n"
    "  --trace TRACE            intensity-sample, intensity-reference, intensity-both,\n"
    "                           transmittance or absorbance (default: the intensities\n"
    "                           of the photographs given)\n"
    "  --abscissa AXIS          pixel or wavelength: what the chart's bottom axis\n"
    "                           counts (default wavelength)\n"
    "  --export FILE            the text file to append to, or - for standard output;\n"
    "                           a regular file, never a photograph given (the lamp's\n"
    "                           too, by any name or link) or the plot\n"
    "  --plot FILE              the chart as a picture; PNG, SVG or PDF after the\n"
    "                           name's extension (.png, .svg, .pdf, any letter case)\n"
    "  --plot-size WxH          the chart's size in pixels, the width 320 to 10000,\n"
    "                           the height 240 to 10000 (default 1200x800)\n"
    "  --peaks                  name the plot's main peaks on standard error\n"
    "  --help                   this text\n"
    "  --version                the version, on one line\n"
    "\n"
    "Positions lie inside their picture, a band's two ends apart; wavelengths are\n"
    "200.0 to 999.9 nm, written with a point, kept to one decimal, the blue at\n"
    "least 1 nm below the red.  The numbers of the export and of the chart use the\n"
    "decimal separator of the user's locale.\n"
    "\n"
    "With the pixel abscissa the chart needs both bands to have two distinct ends,\n"
    "the sample's and the reference's, whatever the trace, as in the window; a\n"
    "photograph not given keeps its ends at 0,0.  Otherwise the scale message is\n"
    "printed and no chart is drawn (with --plot: exit status 1).  The export is\n"
    "written all the same, since it holds the extracted records, not the chart.\n"
    "\n"
    "With --lamp the lamp's band is extracted and its lines found and named; each\n"
    "end of the other bands takes the wavelength of the lamp band where it lies\n"
    "across from it, and --sample-nm and --reference-nm may be left out (given,\n"
    "they win for their photograph).  When the lamp's curve is bent, every band\n"
    "point takes its wavelength from the curve.  Standard error gets one line per\n"
    "line used and one for the fit:\n"
    "  lamp line Hg 546.07 nm at band point 271.35, residual +0.12 nm\n"
    "  lamp fit straight: nm = 399.871 + 0.544120 x point; rms 0.21 nm over 6 lines\n"
    "A lamp band without three recognisable lines, or whose lines can be named in\n"
    "more than one way, or whose ends fall outside 200.0 to 999.9 nm, ends the run\n"
    "with status 2 and a line that says why and names the strongest peaks' band\n"
    "points; name a line you know there with --lamp-line (546.07@428 says the\n"
    "mercury green line lies at band point 428) and run again.  The lines are\n"
    "those of the lamp --lamp-kind names; peaks that another lamp's lines explain\n"
    "as well, evenly spaced peaks of one height (no lamp's look like that) and\n"
    "lines that leave many strong peaks unexplained end the run the same way, the\n"
    "line saying which lamp to name instead where another fits.  With --find-band\n"
    "the lamp's band may be left out too.\n"
    "\n"
    "With --find-band a photograph given without its ends gets the band of its\n"
    "bright coloured strip, blue end told from red by hue, and one line says so:\n"
    "  band: the sample photograph's band runs from blue end 97,127 to red end\n"
    "  685,113, width 41\n"
    "(on one line).  The first proposed width is the run's unless --width is given;\n"
    "the band fits its photograph at the run's width.  Noise gets no band.\n"
    "\n"
    "With --peaks one line per peak the chart labels goes to standard error: the\n"
    "main peaks of each total intensity, the dips of a transmittance, the peaks of\n"
    "an absorbance (those standing out by more than a tenth of the trace's\n"
    "largest value, at most eight a trace, the most prominent first), each as the\n"
    "trace, the abscissa in the chart's units and the value, numbers as the export\n"
    "writes them but always with a point:\n"
    "  peak: sample total intensity, 545.850340136054, 10550\n"
    "Traces are named sample total intensity, reference total intensity,\n"
    "transmittance and absorbance.  No line is printed when the plot stops.\n"
    "\n"
    "A photograph with a channel at 255 inside its band was clipped by the camera:\n"
    "after its extraction one line on standard error names the band points (the\n"
    "export's first column) per channel, for example\n"
    "  warning: the sample photograph is clipped (a channel at 255) at band points:\n"
    "  red 481-528, 700-702; green 301-309\n"
    "(on one line).  Take the photograph again with a shorter exposure.\n"
    "\n"
    "Messages of the computation and of the plot go to standard error, one a line,\n"
    "in order.  Exit status: 0 done, 1 the computation, the export or the chart\n"
    "failed, a photograph did not fit in memory, or the chart was not drawn,\n"
    "2 bad input (nothing is written; a band too wide for its picture at its ends\n"
    "too).  Exports to one file from several runs at once take turns; a failed one\n"
    "takes back only what it wrote.  A block an export that was killed left cut\n"
    "short at the file's end is removed by the next export, which says so:\n"
    "  warning: removed an export cut short at the end of \"results.txt\" (2500\n"
    "  bytes, left by an export that was stopped) before adding this one\n"
    "(on one line).  File names reach the file system as their bytes, whatever\n"
    "their encoding.\n";

namespace {

[[noreturn]] void refuse(const std::string& option, const std::string& reason)
{
    throw BadInput(oneLine(option) + ": " + reason);
}

// The whole text, an optional sign and decimal digits, within 32 bits.
std::optional<std::int32_t> wholeNumber(std::string_view text)
{
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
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
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::pair<std::string_view, std::string_view> splitPair(const std::string& option, std::string_view text,
                                                        const char* shape)
{
    const auto comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
        refuse(option, quotedText(text) + " is not " + shape);
    return {text.substr(0, comma), text.substr(comma + 1)};
}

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
    for (const double nm : {*blue, *red})
        if (nm < 200.0 || nm > 999.9)
            refuse(option, quotedText(text) + ": each wavelength must lie between 200.0 and 999.9 nm");
    const double roundedBlue = oneDecimalValue(*blue);
    const double roundedRed = oneDecimalValue(*red);
    if (roundedBlue > roundedRed - kLeastWavelengthGap)
        refuse(option, "the blue wavelength " + oneDecimalText(roundedBlue, ".") + " must be at least 1 nm below the red " +
                           oneDecimalText(roundedRed, "."));
    return {roundedBlue, roundedRed};
}

// NM@POINT: a wavelength at a band point of the lamp's band; whether it is a
// line of the lamp is checked once the lamp is known.
PinnedLine pinnedLine(const std::string& text)
{
    const char* shape = "a line's wavelength and its band point NM@POINT (546.07@428)";
    const auto at = text.find('@');
    const auto nm = at == std::string::npos ? std::nullopt : realNumber(std::string_view(text).substr(0, at));
    const auto point = at == std::string::npos ? std::nullopt : realNumber(std::string_view(text).substr(at + 1));
    if (!nm || !point)
        refuse("--lamp-line", quotedText(text) + " is not " + shape);
    if (*point < 0)
        refuse("--lamp-line", quotedText(text) + ": band points start at 0");
    return {*nm, *point};
}

void checkPinnedLine(const PinnedLine& pin, const std::string& text, LampKind kind)
{
    if (!lampLineNear(kind, pin.nm))
        refuse("--lamp-line", quotedText(text) + ": " + oneDecimalText(oneDecimalValue(pin.nm), ".") +
                                  " nm is not a line of the " + lampName(kind) + " (" + lampLineList(kind) + ")");
}

LampKind lampKindOption(const std::string& text)
{
    const std::optional<LampKind> kind = lampKindNamed(text);
    if (!kind)
        refuse("--lamp-kind", quotedText(text) + " is not one of fluorescent, neon, hydrogen");
    return *kind;
}

Trace traceNamed(const std::string& text)
{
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
    const std::string name = text.substr(text.find_last_of('/') + 1);
    const auto dot = name.rfind('.');
    std::string extension = dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".png" && extension != ".svg" && extension != ".pdf")
        refuse("--plot", quotedText(text) + " does not end in .png, .svg or .pdf");
    return text;
}

std::pair<std::int32_t, std::int32_t> plotSize(const std::string& text)
{
    const std::string_view whole(text);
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

void checkPhotographUse(const PhotographOptions& p, const std::string& option)
{
    if (!p.given && !p.optionsGiven.empty())
        refuse(p.optionsGiven.front(), "needs " + option);
}

// Without both ends the band is a point and every wavelength not a number.
void checkEndsGiven(const PhotographOptions& p, const std::string& option, const std::string& name)
{
    if (!p.given)
        return;
    for (const char* end : {"-blue", "-red"}) {
        const std::string needed = option + end;
        if (std::find(p.optionsGiven.begin(), p.optionsGiven.end(), needed) == p.optionsGiven.end())
            refuse(needed, std::string("missing; give the ") + (end[1] == 'b' ? "blue" : "red") + " end of the " +
                               name + "'s band as X,Y");
    }
}

// The photograph an option names or sets (--lamp, --lamp-blue), if any.
const PhotographRole* photographOf(const std::string& option)
{
    for (const PhotographRole& role : kPhotographs) {
        const std::string_view name(role.option);
        if (option.rfind(name, 0) == 0 && (option.size() == name.size() || option[name.size()] == '-'))
            return &role;
    }
    return nullptr;
}

}  // namespace

BatchOptions parseBatchOptions(const std::vector<std::string>& args)
{
    BatchOptions o;
    std::set<std::string> seen;
    std::vector<std::string> pinTexts;  // as given, for a refusal naming the lamp's lines
    std::optional<Trace> trace;
    bool plotSizeGiven = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        std::optional<std::string> value;
        if (const auto equals = option.find('='); option.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = option.substr(equals + 1);
            option.resize(equals);
        }
        if (option == "--help") {
            o.help = true;
            return o;
        }
        if (option == "--version") {
            o.version = true;
            return o;
        }
        if (option == "--find-band" || option == "--peaks") {
            if (value)
                refuse(option, "takes no value");
            if (!seen.insert(option).second)
                refuse(option, "given twice");
            (option == "--peaks" ? o.peaks : o.findBand) = true;
            continue;
        }
        if (option == "--lamp-line") {
            if (!value) {
                if (i + 1 >= args.size())
                    refuse(option, "needs a value");
                value = args[++i];
            }
            o.lampPins.push_back(pinnedLine(*value));
            pinTexts.push_back(*value);
            continue;
        }
        static const std::set<std::string> known = {
            "--sample",        "--reference",     "--sample-blue", "--sample-red", "--reference-blue",
            "--reference-red", "--sample-nm",     "--reference-nm", "--width",     "--trace",
            "--export",        "--plot",          "--plot-size",   "--abscissa",  "--lamp",
            "--lamp-blue",     "--lamp-red",      "--lamp-kind",
        };
        if (!known.count(option)) {
            if (option.rfind("-", 0) == 0)
                refuse(option, "unknown option (see --help)");
            refuse(quotedText(option), "unexpected argument; every value follows its option (see --help)");
        }
        if (!seen.insert(option).second)
            refuse(option, "given twice");
        if (!value) {
            if (i + 1 >= args.size())
                refuse(option, "needs a value");
            value = args[++i];
        }

        const PhotographRole* role = photographOf(option);
        if (role && option == role->option) {
            PhotographOptions& photograph = o.*role->member;
            if (value->empty())
                refuse(option, "needs a file name");
            photograph.file = *value;
            photograph.given = true;
        } else if (role && (option.ends_with("-blue") || option.ends_with("-red"))) {
            PhotographOptions& photograph = o.*role->member;
            (option.ends_with("-blue") ? photograph.blue : photograph.red) = position(option, *value);
            photograph.optionsGiven.push_back(option);
        } else if (role && option.ends_with("-nm")) {
            PhotographOptions& photograph = o.*role->member;
            std::tie(photograph.blueNm, photograph.redNm) = wavelengths(option, *value);
            photograph.optionsGiven.push_back(option);
        } else if (option == "--width") {
            const auto width = wholeNumber(*value);
            if (!width)
                refuse(option, quotedText(*value) + " is not a whole number from 1 to 99");
            if (*width < kNarrowestBand || *width > kWidestBand)
                refuse(option, std::to_string(*width) + " is outside 1 to 99");
            o.width = *width;
            o.widthGiven = true;
        } else if (option == "--lamp-kind") {
            o.lampKind = lampKindOption(*value);
            o.lamp.optionsGiven.push_back(option);  // a lamp's option: refused without --lamp
        } else if (option == "--trace") {
            trace = traceNamed(*value);
        } else if (option == "--abscissa") {
            o.abscissa = abscissaNamed(*value);
        } else if (option == "--plot") {
            o.plotPath = plotFile(*value);
        } else if (option == "--plot-size") {
            std::tie(o.plotWidth, o.plotHeight) = plotSize(*value);
            plotSizeGiven = true;
        } else {
            if (value->empty())
                refuse(option, "needs a file name or -");
            o.exportPath = *value;
        }
    }

    for (std::size_t i = 0; i < o.lampPins.size(); ++i)
        checkPinnedLine(o.lampPins[i], pinTexts[i], o.lampKind);
    if (!o.sample.given && !o.reference.given)
        refuse("--sample", "give --sample, --reference or both (see --help)");
    // With --find-band a photograph may come without its ends (not with one).
    const auto noEnds = [](const PhotographOptions& p) {
        return std::none_of(p.optionsGiven.begin(), p.optionsGiven.end(),
                            [](const std::string& g) { return g.ends_with("-blue") || g.ends_with("-red"); });
    };
    for (const PhotographRole& role : kPhotographs) {
        const PhotographOptions& photograph = o.*role.member;
        checkPhotographUse(photograph, role.option);
        if (!(o.findBand && noEnds(photograph)))
            checkEndsGiven(photograph, role.option, role.name);
    }
    if (!o.lampPins.empty() && !o.lamp.given)
        refuse("--lamp-line", "needs --lamp");
    o.trace = trace.value_or(o.sample.given && o.reference.given ? Trace::intensityBoth
                             : o.sample.given                     ? Trace::intensitySample
                                                                  : Trace::intensityReference);
    const bool sampleNeeded = needsSample(o.trace);
    const bool referenceNeeded = needsReference(o.trace);
    if ((sampleNeeded && !o.sample.given) || (referenceNeeded && !o.reference.given))
        refuse("--trace", std::string("this trace needs ") +
                              (sampleNeeded && referenceNeeded ? "both --sample and --reference"
                               : sampleNeeded                 ? "--sample"
                                                             : "--reference"));
    if (o.exportPath.empty() && o.plotPath.empty() && !o.peaks)
        refuse("--export", "missing; give the file to append to, - for standard output, --plot FILE or --peaks");
    if (plotSizeGiven && o.plotPath.empty())
        refuse("--plot-size", "needs --plot");
    return o;
}

std::vector<RunFile> runInputs(const BatchOptions& options)
{
    std::vector<RunFile> inputs;
    for (const PhotographRole& role : kPhotographs)
        if (const PhotographOptions& photograph = options.*role.member; photograph.given)
            inputs.push_back({role.option, photograph.file, std::string("the ") + role.name + " photograph"});
    return inputs;
}

std::vector<RunFile> runOutputs(const BatchOptions& options)
{
    std::vector<RunFile> outputs;
    if (!options.exportPath.empty() && options.exportPath != "-")
        outputs.push_back({"--export", options.exportPath, "the export file"});
    if (!options.plotPath.empty())
        outputs.push_back({"--plot", options.plotPath, "the plot"});
    return outputs;
}

bool endsGiven(const PhotographOptions& photograph)
{
    const auto has = [&](const char* end) {
        return std::any_of(photograph.optionsGiven.begin(), photograph.optionsGiven.end(),
                           [end](const std::string& option) { return option.ends_with(end); });
    };
    return has("-blue") && has("-red");
}

bool wavelengthsGiven(const PhotographOptions& photograph)
{
    return std::any_of(photograph.optionsGiven.begin(), photograph.optionsGiven.end(),
                       [](const std::string& option) { return option.ends_with("-nm"); });
}

void takeLampWavelengths(PhotographOptions& photograph, const std::string& option, double blueNm, double redNm)
{
    const double blue = oneDecimalValue(blueNm);
    const double red = oneDecimalValue(redNm);
    if (!wavelengthsInRange(blue, red))
        refuse(option + "-blue", "the lamp gives this end " + oneDecimalText(blue, ".") + " nm and the red end " +
                                      oneDecimalText(red, ".") +
                                      " nm: the band must run from blue to red at least 1 nm apart, as the lamp's "
                                      "does, between 200.0 and 999.9 nm");
    photograph.blueNm = blue;
    photograph.redNm = red;
}

void checkPositions(const PhotographOptions& photograph, const std::string& option, std::int32_t width,
                    std::int32_t height)
{
    for (const auto& [end, p] : {std::pair{"-blue", photograph.blue}, {"-red", photograph.red}})
        if (p.x >= width || p.y >= height)
            refuse(option + end, std::to_string(p.x) + "," + std::to_string(p.y) + " lies outside the picture (x 0 to " +
                                     std::to_string(width - 1) + ", y 0 to " + std::to_string(height - 1) + ")");
    // A band of one point has no wavelength scale: every wavelength would
    // be 0 / 0.
    if (photograph.blue.x == photograph.red.x && photograph.blue.y == photograph.red.y)
        refuse(option + "-red", std::to_string(photograph.red.x) + "," + std::to_string(photograph.red.y) +
                                    " is the blue end too: a band runs between two different ends");
}
