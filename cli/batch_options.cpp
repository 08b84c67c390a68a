// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_options.h"

#include "cli/option_values.h"
#include "core/limits.h"
#include "core/one_decimal.h"
#include "core/quoting.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

// The help's fixed text before and after the list of options.
constexpr const char* kUsageHead =
    "Usage: vantrel-batch --sample FILE [--reference FILE] [options] --export FILE|-\n"
    "       vantrel-batch --sample FILE [--reference FILE] [options] --plot FILE\n"
    "\n"
    "Extracts the spectrum of each photograph (BMP, JPEG or PNG) along the band\n"
    "between its blue and red ends and computes the transmittance and absorbance\n"
    "when the trace asks for them, as the window's plot request would.  --export\n"
    "appends one tab-delimited block to FILE (\"-\" writes it to standard output),\n"
    "as the window's export would; --plot draws the window's chart after the same\n"
    "plot request into FILE.  Give at least one of the two, or both, or --peaks.\n"
    "\n";

// The text opens with a blank row because optionList ends its last line with only a newline.
// Ranges, defaults, sample messages and exit statuses are spelled out here as plain words, not
// built from the constants or the code that decides them, so a change to any of these has to be
// made here by hand.
constexpr const char* kUsageTail =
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
    "--sample a.jpg,b.jpg,c.jpg (and --reference likewise) averages shots of one\n"
    "sample through one set-up, at one size: each is extracted along the same band\n"
    "(with --find-band the one found on the first) and the spectra are averaged\n"
    "point by point before the ratio.  A name that is a file is one photograph,\n"
    "commas and all; otherwise every name of the list must be a file.\n"
    "\n"
    "--dark FILE, a photograph of the same set-up with the light blocked, is\n"
    "extracted along each band at the same width (and --linear or not) and\n"
    "subtracted from that band's intensities before the ratio.  It must reach as\n"
    "far as every band; a smaller one ends the run with status 2.\n"
    "\n"
    "A photograph with a channel at 255 inside its band was clipped by the camera:\n"
    "after its extraction one line on standard error names the band points (the\n"
    "export's first column) per channel, for example\n"
    "  warning: the sample photograph is clipped (a channel at 255) at band points:\n"
    "  red 481-528, 700-702; green 301-309\n"
    "(on one line); with several shots, one line for each shot clipped, its name\n"
    "quoted after \"photograph\".  Take the photograph again with a shorter exposure.\n"
    "\n"
    "Where the light of a photograph the trace depends on (for a transmittance or\n"
    "an absorbance, the reference's) is too faint to measure against its noise,\n"
    "one line on standard error names those band points, for example\n"
    "  warning: the reference photograph is too dark to measure at band points:\n"
    "  0-110, 402-639\n"
    "(on one line).  The chart shades those stretches and --peaks names no peak in\n"
    "them; the export stays as it is.  A reference with no light to measure\n"
    "anywhere along its band gives no transmittance or absorbance: one line\n"
    "starting \"--reference:\" says so, nothing is written, and the status is 2.\n"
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
    "(on one line).  Any other end that is not a whole block is kept, and the block\n"
    "follows it after a blank row:\n"
    "  warning: kept the end of \"results.txt\" as it was, since it is no export\n"
    "  cut short (a block that lost its closing blank row, or other text), and\n"
    "  added this export after a blank row\n"
    "(on one line).  File names reach the file system as their bytes, whatever\n"
    "their encoding.\n";

// A setting such as --lamp-kind lands in optionsGiven whether or not its photograph was named,
// since the arguments may come in any order. Once all are read, a photograph that was not given
// must have an empty list. With "--lamp-kind neon" alone the refusal names --lamp-kind and says it
// needs --lamp.
void checkPhotographUse(const PhotographOptions& p, const std::string& option)
{
    // The list keeps the order of the command line, so its front is the first setting given, and
    // that one is named.
    if (!p.given && !p.optionsGiven.empty())
        refuse(p.optionsGiven.front(), "needs " + option);
}

// Without both ends the band is a point and every wavelength not a number.
void checkEndsGiven(const PhotographOptions& p, const std::string& option, const std::string& name)
{
    // A photograph that was not given needs no band; checkPhotographUse has dealt with stray
    // settings by then.
    if (!p.given)
        return;
    // The blue end is looked for first, so with both missing the refusal names the blue one.
    for (const char* end : {"-blue", "-red"}) {
        // The name is put together from the photograph's option and the end, "--sample" and
        // "-blue" giving "--sample-blue". It has to equal the name in kBatchOptions letter for
        // letter, because that is what the readers push into optionsGiven.
        const std::string needed = option + end;
        if (std::find(p.optionsGiven.begin(), p.optionsGiven.end(), needed) == p.optionsGiven.end())
            refuse(needed, std::string("missing; give the ") + (end[1] == 'b' ? "blue" : "red") + " end of the " +
                               name + "'s band as X,Y");
    }
}

// What reading the arguments gathers: the options, and what the checks
// after the reading need to know of how they were given.
struct Reading {
    BatchOptions options;
    // Names of the options met so far, without any "=value". It refuses a second use and lets
    // checkSeries ask what was given. Repeatable options and those that stop the reading are not
    // entered, so a lookup of --lamp-line here would find nothing.
    std::set<std::string> seen;
    std::vector<std::string> pinTexts;  // as given, for a refusal naming the lamp's lines
    std::optional<Trace> trace;         // without it, the photographs given choose
    // The width and height hold numbers either way, so only this flag tells a size that was asked
    // for from the default.
    bool plotSizeGiven = false;
};

// How an option is given.
enum class OptionUse {
    once,        // with a value, at most once
    repeatable,  // with a value, any number of times
    flag,        // without a value, at most once
    stop,        // ends the reading where it stands: --help, --version
};

// Declared ahead because the reader's type takes a BatchOption and a BatchOption holds such a
// reader.
struct BatchOption;
using ReadOption = void (*)(Reading&, const BatchOption&, const std::string& value);

// An option of the tool, declared once: the reading and the help go by it.
struct BatchOption {
    // With its leading dashes. Arguments must match it in full, and its ending matters too:
    // "-blue", "-red" and "-nm" are how later checks recognise an end or a wavelength setting.
    const char* name;
    // Must be set for exactly the options that take a value; valueNamesMatchUse holds the table to
    // this when it is compiled.
    const char* valueName;  // "FILE" in the help; nullptr for an option without a value
    const char* help;       // its lines in the help, '\n' between them
    OptionUse use;
    // Called once for each time the option is met, with an empty string when the option takes no
    // value.
    ReadOption read;
    // The photograph the option names or sets: a setting is refused without it.
    PhotographOptions BatchOptions::*photograph;
};

// Each takes its option's value into the reading; a photograph's setting
// is noted, for the checks.
void readPhotograph(Reading& r, const BatchOption& option, const std::string& value)
{
    // "--sample=" carries a value that is present but empty, so the reading's "needs a value"
    // check lets it pass and it has to be caught here.
    if (value.empty())
        refuse(option.name, "needs a file name");
    // The row of the table says which photograph is meant, so one reader serves several options. A
    // row using this reader must name a photograph: a null member pointer cannot be followed.
    PhotographOptions& photograph = r.options.*option.photograph;
    photograph.file = value;
    photograph.given = true;
}

// A name that leads to a file is that one photograph, commas and all;
// otherwise a name with commas lists photographs of one sample (or
// reference), each of which must be there.  A missing name without a comma
// is left to the decoding, which says why it cannot be read.
void readShots(Reading& r, const BatchOption& option, const std::string& value)
{
    // Takes the whole value as one file name first, which also refuses an empty one. That result
    // stands if the value turns out not to be a list.
    readPhotograph(r, option, value);
    std::error_code error;
    // This form of exists puts a failure into the error code and returns false instead of
    // throwing, so a name with commas that cannot be looked up goes on to be tried as a list.
    if (value.find(',') == std::string::npos || std::filesystem::exists(value, error))
        return;
    // For "a.jpg,b.jpg" the first comma is at 5, giving "a.jpg"; the next search starts at 6 and
    // finds none, so the rest, "b.jpg", is the last name. A comma at the very end leaves start
    // equal to the length, which substr allows, and yields an empty name that is refused below.
    std::vector<std::string> names;
    for (std::size_t start = 0;;) {
        const std::size_t comma = value.find(',', start);
        // Without a further comma the count is npos less start, still far beyond the end, and
        // substr cuts it to what is left.
        names.push_back(value.substr(start, comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // Every name is checked before the list is stored, and the first one that fails is the one
    // refused.
    for (const std::string& name : names) {
        if (name.empty())
            refuse(option.name, quotedText(value) + " is not a file, and as a list of photographs joined by commas "
                                "it has an empty name");
        if (!std::filesystem::exists(name, error))
            refuse(option.name, quotedText(value) + " is not a file, and " + quotedText(name) +
                                    " of the photographs it lists (joined by commas) is not one either");
    }
    // The first name replaces the whole list that readPhotograph stored as the file, and the
    // others follow in their order. shotFiles puts the two parts together again.
    PhotographOptions& photograph = r.options.*option.photograph;
    photograph.file = names.front();
    photograph.moreFiles.assign(names.begin() + 1, names.end());
}

// Commas in the value are part of the name here, as the dark photograph is a single file. It has
// no entry among the photographs with bands, so it needs no ends and is not noted in any
// optionsGiven.
void readDark(Reading& r, const BatchOption& option, const std::string& value)
{
    if (value.empty())
        refuse(option.name, "needs a file name");
    r.options.darkFile = value;
}

// Serves the sample, the reference and the lamp alike. The option is noted beside the position
// because the position alone cannot show whether it was given: 0,0 is both a point of the picture
// and what an end holds when left out.
void readBlueEnd(Reading& r, const BatchOption& option, const std::string& value)
{
    PhotographOptions& photograph = r.options.*option.photograph;
    photograph.blue = position(option.name, value);
    photograph.optionsGiven.push_back(option.name);
}

// The name noted must keep its "-red" ending, which endsGiven and the --find-band check look for.
void readRedEnd(Reading& r, const BatchOption& option, const std::string& value)
{
    PhotographOptions& photograph = r.options.*option.photograph;
    photograph.red = position(option.name, value);
    photograph.optionsGiven.push_back(option.name);
}

// The pair is unpacked blue first, in the order of BLUE,RED. Noting the option lets
// wavelengthsGiven tell values that were asked for from the defaults, even when the numbers are
// the same.
void readWavelengths(Reading& r, const BatchOption& option, const std::string& value)
{
    PhotographOptions& photograph = r.options.*option.photograph;
    std::tie(photograph.blueNm, photograph.redNm) = wavelengths(option.name, value);
    photograph.optionsGiven.push_back(option.name);
}

// The kind is stored for the whole run but noted among the lamp's settings, so that --lamp-kind
// without --lamp is refused by the same check as the lamp's ends.
void readLampKind(Reading& r, const BatchOption& option, const std::string& value)
{
    r.options.lampKind = lampKindOption(value);
    (r.options.*option.photograph).optionsGiven.push_back(option.name);
}

// The two lists grow together, so entry i of pinTexts is the text that entry i of lampPins was
// read from; checkLampLines counts on this. Whether the line belongs to the lamp cannot be decided
// yet, as its kind may still follow.
void readLampLine(Reading& r, const BatchOption&, const std::string& value)
{
    r.options.lampPins.push_back(pinnedLine(value));
    r.pinTexts.push_back(value);
}

// A width of 1 that was asked for looks the same as the default of 1, so the flag records the
// difference.
void readWidth(Reading& r, const BatchOption&, const std::string& value)
{
    r.options.width = bandWidth(value);
    r.options.widthGiven = true;
}

// Its effect on the checks is in checkPhotographs and checkSeries, which then accept photographs
// without ends.
void readFindBand(Reading& r, const BatchOption&, const std::string&)
{
    r.options.findBand = true;
}

void readLinear(Reading& r, const BatchOption&, const std::string&)
{
    r.options.linearLight = true;
}

// A file name that is not empty is what marks the run as a series everywhere below. An empty one
// must be refused here, or "--series=" would quietly count as no series.
void readSeries(Reading& r, const BatchOption& option, const std::string& value)
{
    if (value.empty())
        refuse(option.name, "needs a file name");
    r.options.series.file = value;
}

// The options that belong to a series are stored without asking for --series, which may come later
// on the command line; checkSeries asks once all are read.
void readAt(Reading& r, const BatchOption& option, const std::string& value)
{
    r.options.series.atNm = seriesWavelength(option.name, value);
}

void readAverageNm(Reading& r, const BatchOption& option, const std::string& value)
{
    r.options.series.averageNm = averagingHalfWidth(option.name, value);
}

// An empty path stands for "no table" in runOutputs, so it cannot be accepted as a name.
void readSeriesOut(Reading& r, const BatchOption& option, const std::string& value)
{
    if (value.empty())
        refuse(option.name, "needs a file name");
    r.options.series.outPath = value;
}

void readThroughOrigin(Reading& r, const BatchOption&, const std::string&)
{
    r.options.series.throughOrigin = true;
}

// Kept outside the options until the reading is over, because the default depends on which
// photographs were given; checkedTrace settles it.
void readTrace(Reading& r, const BatchOption&, const std::string& value)
{
    r.trace = traceNamed(value);
}

void readAbscissa(Reading& r, const BatchOption&, const std::string& value)
{
    r.options.abscissa = abscissaNamed(value);
}

// An empty path means that no export was asked for, hence the refusal. "-" is stored as it stands
// and runOutputs leaves it out, since standard output is no file of the run.
void readExport(Reading& r, const BatchOption& option, const std::string& value)
{
    if (value.empty())
        refuse(option.name, "needs a file name or -");
    r.options.exportPath = value;
}

void readPlot(Reading& r, const BatchOption&, const std::string& value)
{
    r.options.plotPath = plotFile(value);
}

void readPlotSize(Reading& r, const BatchOption&, const std::string& value)
{
    std::tie(r.options.plotWidth, r.options.plotHeight) = plotSize(value);
    r.plotSizeGiven = true;
}

// Asking for the peaks counts as an output of its own: checkOutputsAsked accepts a run with
// neither --export nor --plot when this is set.
void readPeaks(Reading& r, const BatchOption&, const std::string&)
{
    r.options.peaks = true;
}

// The reading ends after this option, and parseBatchOptions returns without running the checks, so
// "--help" works with no photograph at all.
void readHelp(Reading& r, const BatchOption&, const std::string&)
{
    r.options.help = true;
}

void readVersion(Reading& r, const BatchOption&, const std::string&)
{
    r.options.version = true;
}

// Pointers to members rather than to objects, because the table is fixed at compile time while the
// options are made anew for each reading.
constexpr auto kSample = &BatchOptions::sample;
constexpr auto kReference = &BatchOptions::reference;
constexpr auto kLamp = &BatchOptions::lamp;

// In the order of the help.
constexpr BatchOption kBatchOptions[] = {
    {"--sample", "FILE",
     "the sample photograph; several joined by commas\n"
     "(a.jpg,b.jpg) are shots of one sample through one\n"
     "set-up, averaged along its band (a name that is a\n"
     "file is one photograph, commas and all)",
     OptionUse::once, readShots, kSample},
    {"--reference", "FILE", "the reference photograph; several as for --sample", OptionUse::once, readShots,
     kReference},
    {"--sample-blue", "X,Y", "blue end of the sample band, in pixels", OptionUse::once, readBlueEnd, kSample},
    {"--sample-red", "X,Y", "red end of the sample band", OptionUse::once, readRedEnd, kSample},
    {"--reference-blue", "X,Y", "blue end of the reference band", OptionUse::once, readBlueEnd, kReference},
    {"--reference-red", "X,Y",
     "red end of the reference band\n"
     "(both ends of every photograph given are required)",
     OptionUse::once, readRedEnd, kReference},
    {"--sample-nm", "BLUE,RED", "wavelengths of the sample's ends in nm (default 400,720)", OptionUse::once,
     readWavelengths, kSample},
    {"--reference-nm", "BLUE,RED", "wavelengths of the reference's ends (default 400,720)", OptionUse::once,
     readWavelengths, kReference},
    {"--lamp", "FILE",
     "a photograph of a lamp taken with the same set-up:\n"
     "its lines calibrate the wavelengths",
     OptionUse::once, readPhotograph, kLamp},
    {"--lamp-kind", "KIND",
     "the lamp photographed: fluorescent, neon or hydrogen\n"
     "(default fluorescent)",
     OptionUse::once, readLampKind, kLamp},
    {"--lamp-blue", "X,Y", "blue end of the lamp's band (required with --lamp)", OptionUse::once, readBlueEnd, kLamp},
    {"--lamp-red", "X,Y", "red end of the lamp's band; --width applies to it too", OptionUse::once, readRedEnd,
     kLamp},
    // Checked against the lamp's lines, and for --lamp, after the reading.
    {"--lamp-line", "NM@POINT",
     "names the lamp's line of NM nm at band POINT of its\n"
     "band (repeatable): the rest are named around it",
     OptionUse::repeatable, readLampLine, nullptr},
    {"--width", "N", "band width in pixels, 1 to 99 (default 1)", OptionUse::once, readWidth, nullptr},
    {"--find-band", nullptr,
     "propose the band of each photograph given without\n"
     "its ends (and the width, unless --width is given)",
     OptionUse::flag, readFindBand, nullptr},
    {"--linear", nullptr,
     "sum the light, not the camera's values: undo each\n"
     "pixel's sRGB curve first (as the camera's JPEGs are\n"
     "encoded); absorbances then follow Beer-Lambert",
     OptionUse::flag, readLinear, nullptr},
    {"--dark", "FILE",
     "a photograph of the same set-up, the light blocked:\n"
     "taken along each band and subtracted from its\n"
     "intensities before the ratio (with --series too)",
     OptionUse::once, readDark, nullptr},
    {"--trace", "TRACE",
     "intensity-sample, intensity-reference, intensity-both,\n"
     "transmittance or absorbance (default: the intensities\n"
     "of the photographs given)",
     OptionUse::once, readTrace, nullptr},
    {"--abscissa", "AXIS",
     "pixel or wavelength: what the chart's bottom axis\n"
     "counts (default wavelength)",
     OptionUse::once, readAbscissa, nullptr},
    {"--export", "FILE",
     "the text file to append to, or - for standard output;\n"
     "a regular file, never a photograph given (the lamp's\n"
     "too, by any name or link) or the plot",
     OptionUse::once, readExport, nullptr},
    {"--plot", "FILE",
     "the chart as a picture; PNG, SVG or PDF after the\n"
     "name's extension (.png, .svg, .pdf, any letter case)",
     OptionUse::once, readPlot, nullptr},
    {"--plot-size", "WxH",
     "the chart's size in pixels, the width 320 to 10000,\n"
     "the height 240 to 10000 (default 1200x800)",
     OptionUse::once, readPlotSize, nullptr},
    {"--peaks", nullptr, "name the plot's main peaks on standard error", OptionUse::flag, readPeaks, nullptr},
    {"--series", "FILE",
     "a concentration series: a CSV file of lines\n"
     "photograph,concentration under a header line (names\n"
     "relative to the file, an empty concentration for an\n"
     "unknown, photographs of one solution joined by ;),\n"
     "each read against --reference along the sample's band",
     OptionUse::once, readSeries, nullptr},
    {"--at", "NM",
     "the series' wavelength (default: the absorbance peak\n"
     "of the most concentrated standard)",
     OptionUse::once, readAt, nullptr},
    {"--average-nm", "N", "the absorbance averaged over +- N nm (default 2)", OptionUse::once, readAverageNm, nullptr},
    {"--through-origin", nullptr, "the series' line passes through the origin", OptionUse::flag, readThroughOrigin,
     nullptr},
    {"--series-out", "FILE", "the series' table as CSV", OptionUse::once, readSeriesOut, nullptr},
    {"--help", nullptr, "this text", OptionUse::stop, readHelp, nullptr},
    {"--version", nullptr, "the version, on one line", OptionUse::stop, readVersion, nullptr},
};

// Compares each row with those before it, so each pair is looked at once. One side is made a
// string_view so that the texts are compared and not the addresses of the two literals.
constexpr bool namesDistinct()
{
    for (std::size_t i = 0; i < std::size(kBatchOptions); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (std::string_view(kBatchOptions[i].name) == kBatchOptions[j].name)
                return false;
    return true;
}
static_assert(namesDistinct(), "an option declared twice: the second would never be read");

// Looks both ways: an option that takes a value but names none fails, and so does a flag or stop
// option that names one.
constexpr bool valueNamesMatchUse()
{
    for (const BatchOption& option : kBatchOptions) {
        const bool takesValue = option.use == OptionUse::once || option.use == OptionUse::repeatable;
        if (takesValue != (option.valueName != nullptr))
            return false;
    }
    return true;
}
static_assert(valueNamesMatchUse(), "the help shows a value for exactly the options that take one");

// "  --sample FILE", as the option starts its line of the help.
std::string optionHead(const BatchOption& option)
{
    std::string head = std::string("  ") + option.name;
    if (option.valueName)
        head += std::string(" ") + option.valueName;
    return head;
}

// The options' part of the help: each option's help lines in one column,
// two spaces right of the longest option.
std::string optionList()
{
    // A first pass over the table finds the widest head. That is "  --reference-nm BLUE,RED" with
    // 25 characters, so every help line starts after 27 characters. A longer option added to the
    // table moves the whole column without further change.
    std::size_t column = 0;
    for (const BatchOption& option : kBatchOptions)
        column = std::max(column, optionHead(option).size() + 2);
    std::string text;
    for (const BatchOption& option : kBatchOptions) {
        std::string start = optionHead(option);
        std::string_view help(option.help);
        // One turn for each line of the option's help. The first carries the option's head; start
        // is emptied after it, so the following lines are padded from nothing and sit under the
        // first.
        while (true) {
            const auto end = help.find('\n');
            // This can only lengthen the text, never cut it, as the column is at least two wider
            // than every head.
            start.resize(column, ' ');
            text += start;
            // On the last line end is npos, and substr then takes all that remains.
            text += help.substr(0, end);
            text += '\n';
            if (end == std::string_view::npos)
                break;
            help.remove_prefix(end + 1);
            start.clear();
        }
    }
    return text;
}

// Only the full name matches: a shortened one such as "--ref" gives nullptr, which the caller has
// to check before use.
const BatchOption* optionNamed(const std::string& name)
{
    for (const BatchOption& option : kBatchOptions)
        if (name == option.name)
            return &option;
    return nullptr;
}

// "--name=value" is the option and its value; any other argument stands alone.
std::pair<std::string, std::optional<std::string>> splitArgument(const std::string& argument)
{
    // The first "=" separates, so "--export=a=b.txt" is --export with the value "a=b.txt".
    // "--export=" gives an empty value, which is not the same as no value: only the latter makes
    // the reading take the next argument. A name like "a=b.jpg", without the dashes, is left
    // whole.
    const auto equals = argument.find('=');
    if (argument.rfind("--", 0) != 0 || equals == std::string::npos)
        return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

// Reads the arguments in their order into the options, refusing the first
// that cannot be read; the checks that need every option come after.
Reading readArguments(const std::vector<std::string>& args)
{
    // Each argument is split, looked up, checked for how it may be given and only then handed to
    // its reader. The code after each refusal relies on refuse not returning; the option pointer,
    // for one, is followed without another test.
    Reading r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto [name, value] = splitArgument(args[i]);
        const BatchOption* option = optionNamed(name);
        if (!option) {
            // A lone argument starting with a dash is taken for a misspelt option, anything else
            // for a value without its option. The "-" of "--export -" does not come here, since it
            // is consumed as a value.
            if (name.rfind("-", 0) == 0)
                refuse(name, "unknown option (see --help)");
            refuse(quotedText(name), "unexpected argument; every value follows its option (see --help)");
        }
        // Arguments after --help or --version are not looked at, but those before it have been: an
        // unknown option ahead of --help is still refused.
        if (option->use == OptionUse::stop) {
            option->read(r, *option, {});
            return r;
        }
        // Reached by "--peaks=yes". In "--peaks yes" the second word is an argument of its own and
        // is refused on the next turn.
        if (option->use == OptionUse::flag && value)
            refuse(name, "takes no value");
        // insert reports false when the name is already there. The test for repeatable comes
        // first, so those names are not put into the set.
        if (option->use != OptionUse::repeatable && !r.seen.insert(name).second)
            refuse(name, "given twice");
        if (option->use != OptionUse::flag && !value) {
            if (i + 1 >= args.size())
                refuse(name, "needs a value");
            // The next argument is the value whatever it looks like, which is what allows "-"
            // after --export. Advancing i keeps the loop from reading it again as an option.
            value = args[++i];
        }
        option->read(r, *option, value.value_or(std::string()));
    }
    return r;
}

// Every line named on the lamp is one of its kind's lines; --lamp-kind may
// come after them, so they wait for the reading's end.
void checkLampLines(const Reading& r)
{
    // Runs ahead of the check that --lamp was given, so a line the lamp's kind does not have is
    // reported before a missing lamp photograph. The text as typed goes along for the message.
    for (std::size_t i = 0; i < r.options.lampPins.size(); ++i)
        checkPinnedLine(r.options.lampPins[i], r.pinTexts[i], r.options.lampKind);
}

// The photographs needed, each with what its band needs, and the lamp for
// the lines named on it.
void checkPhotographs(const BatchOptions& o, bool series)
{
    // A lamp alone is not enough for a run. A series cannot fail here, as checkSeries has already
    // insisted on the reference.
    if (!o.sample.given && !o.reference.given)
        refuse("--sample", "give --sample, --reference or both (see --help)");
    // With --find-band a photograph may come without its ends (not with one).
    const auto noEnds = [](const PhotographOptions& p) {
        // Looks at the endings because the same list also holds settings such as --sample-nm and
        // --lamp-kind, which must not count as ends. With one end given this is false, and
        // checkEndsGiven then refuses the other.
        return std::none_of(p.optionsGiven.begin(), p.optionsGiven.end(),
                            [](const std::string& g) { return g.ends_with("-blue") || g.ends_with("-red"); });
    };
    // The sample is passed over in a series because it has settings without being given, which
    // checkPhotographUse would refuse; checkSeries has looked at its ends instead. The reference
    // and the other photographs are checked as in any run.
    for (const PhotographRole& role : kPhotographs) {
        const PhotographOptions& photograph = o.*role.member;
        // A series' photographs take the sample's settings.
        if (series && role.member == &BatchOptions::sample)
            continue;
        checkPhotographUse(photograph, role.option);
        if (!(o.findBand && noEnds(photograph)))
            checkEndsGiven(photograph, role.option, role.name);
    }
    // --lamp-line names no photograph in the table and so is not in the lamp's optionsGiven; the
    // check above cannot notice it.
    if (!o.lampPins.empty() && !o.lamp.given)
        refuse("--lamp-line", "needs --lamp");
}

// The trace asked for, or the intensities of the photographs given; it may
// not need a photograph that is not given.
Trace checkedTrace(const BatchOptions& o, std::optional<Trace> asked)
{
    // checkPhotographs must have run before: it guarantees at least one of the two photographs, so
    // the last case means the reference alone. With only --sample and no --trace, the trace is the
    // sample's intensity.
    const Trace trace = asked.value_or(o.sample.given && o.reference.given ? Trace::intensityBoth
                                       : o.sample.given                     ? Trace::intensitySample
                                                                            : Trace::intensityReference);
    // The message goes by what the trace needs, not by what is lacking, so a trace that needs both
    // photographs names both even when one was given.
    const bool sampleNeeded = needsSample(trace);
    const bool referenceNeeded = needsReference(trace);
    if ((sampleNeeded && !o.sample.given) || (referenceNeeded && !o.reference.given))
        refuse("--trace", std::string("this trace needs ") +
                              (sampleNeeded && referenceNeeded ? "both --sample and --reference"
                               : sampleNeeded                 ? "--sample"
                                                             : "--reference"));
    return trace;
}

// The options only a series takes need one; a series reads its samples
// from its file, against the reference, along the sample's band, and its
// results are its own.
void checkSeries(const Reading& r)
{
    const BatchOptions& o = r.options;
    // Without a series the only thing to check is that none of its options was given. They are
    // tried in the order of this list, not of the command line, so the first here is the one
    // named.
    if (o.series.file.empty()) {
        for (const char* option : {"--at", "--average-nm", "--through-origin", "--series-out"})
            if (r.seen.count(option))
                refuse(option, "needs --series");
        return;
    }
    // The sample's ends may be given in a series although --sample may not; they are stored in the
    // same place and describe the band its photographs share.
    if (o.sample.given)
        refuse("--sample", "not with --series: the series file names the samples; give their band with "
                           "--sample-blue and --sample-red, or --find-band");
    if (!o.reference.given)
        refuse("--series", "needs --reference, the photograph of the solvent alone");
    for (const char* option : {"--trace", "--export", "--plot", "--plot-size", "--peaks", "--abscissa"})
        if (r.seen.count(option))
            refuse(option, "not with --series: a series writes its lines on standard error and its table with "
                           "--series-out");
    // Asks for the exact option. The sample's own list is enough, since its ends are noted there
    // even though the sample itself is not given.
    const auto given = [&](const char* option) {
        return std::find(o.sample.optionsGiven.begin(), o.sample.optionsGiven.end(), option) !=
               o.sample.optionsGiven.end();
    };
    // With --find-band each photograph of the series gets its own band.
    if (o.findBand && !given("--sample-blue") && !given("--sample-red"))
        return;
    // Also reached with --find-band when just one end was given: "--find-band --sample-blue
    // 97,127" is refused for its missing --sample-red, because half a band can neither be used nor
    // replaced by a found one.
    for (const char* end : {"--sample-blue", "--sample-red"})
        if (!given(end))
            refuse(end, "missing; give both ends of the band the series' photographs share, or --find-band");
}

// Something to write, and the plot for a plot size.
void checkOutputsAsked(const BatchOptions& o, bool plotSizeGiven)
{
    // Not called for a series, which has its own ways to write its results.
    if (o.exportPath.empty() && o.plotPath.empty() && !o.peaks)
        refuse("--export", "missing; give the file to append to, - for standard output, --plot FILE or --peaks");
    if (plotSizeGiven && o.plotPath.empty())
        refuse("--plot-size", "needs --plot");
}

}  // namespace

// Put together on the first call and kept, so the reference returned stays good for later calls.
// The list in the middle comes from the table, which keeps the help in step with the options that
// can be read.
const std::string& batchUsage()
{
    static const std::string text = kUsageHead + optionList() + kUsageTail;
    return text;
}

// The checks run in an order that matters. Lamp lines wait for the lamp's kind; checkSeries goes
// before checkPhotographs, which leaves a series' sample to it; and checkedTrace relies on a
// photograph being given. The first failure ends the parsing, so a command line with several
// mistakes is told of one.
BatchOptions parseBatchOptions(const std::vector<std::string>& args)
{
    Reading r = readArguments(args);
    BatchOptions& o = r.options;
    // These options come back unchecked and possibly incomplete, so the caller has to look at help
    // and version before using anything else.
    if (o.help || o.version)
        return o;
    checkLampLines(r);
    checkSeries(r);
    checkPhotographs(o, !o.series.file.empty());
    // A series takes the absorbance without asking checkedTrace, which may demand a sample
    // photograph that a series does not have. Its outputs were settled by checkSeries.
    if (!o.series.file.empty()) {
        o.trace = Trace::absorbance;
        return o;
    }
    o.trace = checkedTrace(o, r.trace);
    checkOutputsAsked(o, r.plotSizeGiven);
    return o;
}

// Each entry carries the option that named the file, its path and a wording for messages. Several
// shots of one photograph get an entry each under the same option. Of a series only its list file
// appears here, not the photographs named inside it.
std::vector<RunFile> runInputs(const BatchOptions& options)
{
    std::vector<RunFile> inputs;
    if (!options.series.file.empty())
        inputs.push_back({"--series", options.series.file, "the series file"});
    for (const PhotographRole& role : kPhotographs)
        if (const PhotographOptions& photograph = options.*role.member; photograph.given)
            for (const std::string& file : shotFiles(photograph))
                inputs.push_back({role.option, file, std::string("the ") + role.name + " photograph"});
    if (!options.darkFile.empty())
        inputs.push_back({"--dark", options.darkFile, "the dark photograph"});
    return inputs;
}

// Holds only what is written to a named file, in the same form as runInputs. Peaks and an export
// to standard output add nothing, so the result may be empty.
std::vector<RunFile> runOutputs(const BatchOptions& options)
{
    std::vector<RunFile> outputs;
    if (!options.exportPath.empty() && options.exportPath != "-")
        outputs.push_back({"--export", options.exportPath, "the export file"});
    if (!options.plotPath.empty())
        outputs.push_back({"--plot", options.plotPath, "the plot"});
    if (!options.series.outPath.empty())
        outputs.push_back({"--series-out", options.series.outPath, "the series table"});
    return outputs;
}

// Keeps the order of the command line, the first shot in front. The result has at least one entry,
// even for a photograph that was not given, so runInputs tests given before calling it.
std::vector<std::string> shotFiles(const PhotographOptions& photograph)
{
    std::vector<std::string> files = {photograph.file};
    files.insert(files.end(), photograph.moreFiles.begin(), photograph.moreFiles.end());
    return files;
}

// Goes by the options noted, not by the positions, since an end at 0,0 may have been asked for.
// One end alone gives false.
bool endsGiven(const PhotographOptions& photograph)
{
    const auto has = [&](const char* end) {
        return std::any_of(photograph.optionsGiven.begin(), photograph.optionsGiven.end(),
                           [end](const std::string& option) { return option.ends_with(end); });
    };
    return has("-blue") && has("-red");
}

// False when the wavelengths are still the defaults. For the lamp it is false too, as the table
// has no option of this kind for it.
bool wavelengthsGiven(const PhotographOptions& photograph)
{
    return std::any_of(photograph.optionsGiven.begin(), photograph.optionsGiven.end(),
                       [](const std::string& option) { return option.ends_with("-nm"); });
}

// Both values are brought to one decimal before the check, so what is tested is exactly what is
// stored and what the message shows. A refusal leaves the photograph's wavelengths as they were.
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

// Needs the size of the decoded picture and so cannot be part of the parsing. Pixels count from 0:
// in a picture 640 wide, x 639 is the last that passes and 640 is refused with "x 0 to 639". The
// blue end is tested before the red, and the message names the option of the end that failed.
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
