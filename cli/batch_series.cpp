#include "batch_series.h"

#include "cli/batch_steps.h"
#include "core/concentration_series.h"
#include "core/extraction.h"
#include "core/linear_light.h"
#include "core/one_decimal.h"
#include "core/quoting.h"
#include "core/ratio.h"
#include "core/series_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

constexpr std::uintmax_t kLargestSeriesFile = 1 << 20;

// One solution of the series as measured.
struct Solution {
    SeriesRow row;
    std::vector<std::string> paths;  // the photographs, found beside the series file
    TTA ratio;
    double absorbance = 0.0;
};

std::string names(const SeriesRow& row)
{
    std::string text;
    for (const std::string& name : row.photographs)
        text += (text.empty() ? "" : ";") + name;
    return text;
}

std::vector<Solution> readSolutions(const std::string& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        throw BadInput("--series: cannot read " + quotedText(file) + ": " + error.message());
    if (size > kLargestSeriesFile)
        throw BadInput("--series: " + quotedText(file) + " is larger than a series file can be (1 MiB)");
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof())
        throw BadInput("--series: cannot read " + quotedText(file));
    std::vector<SeriesRow> rows;
    try {
        rows = readSeriesFile(text);
    } catch (const SeriesFileError& e) {
        throw BadInput(std::string("--series: ") + e.what());
    }
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::vector<Solution> solutions;
    for (SeriesRow& row : rows) {
        Solution s;
        for (const std::string& name : row.photographs) {
            const std::filesystem::path p(name);
            s.paths.push_back(p.is_absolute() || folder.empty() ? name : (folder / p).string());
        }
        s.row = std::move(row);
        solutions.push_back(std::move(s));
    }
    return solutions;
}

// The checks of the standards that need no photograph, in the words the
// fit would use.
void checkStandards(const std::vector<Solution>& solutions, bool throughOrigin)
{
    std::vector<SeriesStandard> standards;
    for (const Solution& s : solutions)
        if (s.row.concentration)
            standards.push_back({*s.row.concentration, *s.row.concentration});
    try {
        fitLine(standards, throughOrigin);
    } catch (const SeriesError& e) {
        throw BadInput(std::string("--series: ") + e.what());
    }
}

// No output may be one of the series' photographs.
void checkOutputNotAPhotograph(const std::string& out, const std::vector<Solution>& solutions)
{
    if (out.empty())
        return;
    for (const Solution& s : solutions)
        for (const std::string& path : s.paths) {
            std::error_code error;
            if (std::filesystem::equivalent(out, path, error))
                throw BadInput("--series-out: " + quotedText(out) + " is a photograph of the series");
        }
}

void extract(TSpectrum& band, const Picture& picture, std::int32_t width, bool linear, MessageSink& sink,
             BandClipping& clipping)
{
    if (linear)
        extractLinearLight(band, picture.view(), width, sink, &clipping);
    else
        extractspectrum(band, picture.view(), width, sink, &clipping);
}

// The point-by-point mean of several extractions of one band.
TSpectrum averaged(const std::vector<TSpectrum>& shots)
{
    TSpectrum mean = shots.front();
    if (shots.size() == 1)
        return mean;
    const auto average = [&](SpectrumArray TSpectrum::*array) {
        std::vector<double> sum((shots.front().*array).size(), 0.0);
        for (const TSpectrum& s : shots)
            for (std::size_t i = 0; i < sum.size() && i < (s.*array).size(); ++i)
                sum[i] += (s.*array)[i];
        for (double& v : sum)
            v /= static_cast<double>(shots.size());
        mean.*array = SpectrumArray(sum);
    };
    for (const auto array : {&TSpectrum::redintense, &TSpectrum::greenintense, &TSpectrum::blueintense,
                             &TSpectrum::totalintense})
        average(array);
    return mean;
}

// Measures one solution: each photograph along its band, averaged, against
// the reference.  Throws BadInput, NoMemory and VantrelError.
void measure(Solution& solution, Prepared& run, const TSpectrum& reference, bool& widthTaken, MessageSink& sink,
             std::ostream& err)
{
    BatchOptions& options = run.options;
    std::vector<TSpectrum> shots;
    for (std::size_t i = 0; i < solution.paths.size(); ++i) {
        PhotographOptions photograph = options.sample;
        photograph.given = true;
        photograph.file = solution.paths[i];
        const bool find = options.findBand && !endsGiven(photograph);
        Picture picture;
        {
            const QuietStandardError quiet;
            picture = decode(photograph, "--series", options.width, find);
        }
        settleBand(photograph, "series", "--series", picture, options, widthTaken, err);
        const bool followsLamp = run.lamp && takeWavelengthsFromLamp(photograph, "--sample", *run.lamp);
        TSpectrum band = record(photograph, options.width);
        BandClipping clipping;
        try {
            extract(band, picture, options.width, options.linearLight, sink, clipping);
        } catch (const ScanLineError&) {
            throw bandTooWide(options.width, "series");
        }
        if (const std::string points = clippedPointsText(clipping); !points.empty())
            err << "warning: the series photograph " << quotedText(solution.row.photographs[i])
                << " is clipped (a channel at 255) at band points: " << points << std::endl;
        if (followsLamp)
            followLampCurve(band, *run.lamp);
        if (!shots.empty() && band.numlambda != shots.front().numlambda)
            throw BadInput("--series: the photographs of " + quotedText(names(solution.row)) +
                           " have bands of different lengths; photograph one solution through one set-up");
        shots.push_back(std::move(band));
    }
    const TSpectrum sample = averaged(shots);
    computeratio(SpectrumPair{sample, reference}, solution.ratio, sink);
}

std::string general(double value)
{
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr);
}

std::string fixed(double value, int decimals)
{
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr);
}

std::string seriesTable(const std::vector<Solution>& solutions, const LineFit& fit, double nm)
{
    std::string text = "photograph,concentration,absorbance at " + oneDecimalText(oneDecimalValue(nm), ".") +
                       " nm,estimated concentration,uncertainty\n";
    for (const Solution& s : solutions) {
        text += csvCell(names(s.row)) + "," + (s.row.concentration ? general(*s.row.concentration) : "") + "," +
                general(s.absorbance) + ",";
        if (!s.row.concentration) {
            const ConcentrationEstimate e = concentrationFor(fit, s.absorbance);
            text += general(e.concentration) + "," + general(e.uncertainty);
        } else {
            text += ",";
        }
        text += "\n";
    }
    return text;
}

// Written beside its name and renamed over it only when whole.
bool writeWholeTable(const std::string& path, const std::string& text)
{
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            std::remove(part.c_str());
            return false;
        }
    }
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        std::remove(part.c_str());
        return false;
    }
    return true;
}

// Reads the series file, checks what can be checked before decoding, and
// measures every solution against the reference.  Throws BadInput, NoMemory
// and VantrelError.
void readAndMeasure(const BatchOptions& given, Prepared& run, std::vector<Solution>& solutions, MessageSink& sink,
                    std::ostream& err)
{
    solutions = readSolutions(given.series.file);
    checkStandards(solutions, given.series.throughOrigin);
    checkOutputNotAPhotograph(given.series.outPath, solutions);
    prepare(run, err);
    TSpectrum reference = record(run.options.reference, run.options.width);
    BandClipping clipping;
    try {
        extract(reference, *run.reference, run.options.width, run.options.linearLight, sink, clipping);
    } catch (const ScanLineError&) {
        throw bandTooWide(run.options.width, "reference");
    }
    warnIfClipped("reference", clipping, err);
    if (run.lamp && run.referenceFollowsLamp)
        followLampCurve(reference, *run.lamp);
    // The reference is extracted at the run's width: the series' bands found keep it.
    bool widthTaken = true;
    for (Solution& s : solutions)
        measure(s, run, reference, widthTaken, sink, err);
}

}  // namespace

int runSeries(const BatchOptions& given, std::ostream& err)
{
    Prepared run;
    run.options = given;
    std::vector<Solution> solutions;
    StreamSink sink(err);
    if (const int failed = runSteps([&] { readAndMeasure(given, run, solutions, sink, err); }, err))
        return failed;

    try {
        // The most concentrated standard's own peak, unless a wavelength is given.
        double nm = 0.0;
        if (given.series.atNm) {
            nm = *given.series.atNm;
        } else {
            const Solution* strongest = nullptr;
            for (const Solution& s : solutions)
                if (s.row.concentration && (!strongest || *s.row.concentration > *strongest->row.concentration))
                    strongest = &s;
            const std::optional<double> peak = absorbancePeak(strongest->ratio);
            if (!peak)
                throw SeriesError("The most concentrated standard has no absorbance to find its peak in: give the "
                                  "wavelength with --at.");
            nm = *peak;
        }
        std::vector<SeriesStandard> standards;
        for (Solution& s : solutions) {
            try {
                s.absorbance = absorbanceAt(s.ratio, nm, given.series.averageNm);
            } catch (const SeriesError& e) {
                throw SeriesError(quotedText(names(s.row)) + ": " + e.what());
            }
            if (s.row.concentration)
                standards.push_back({*s.row.concentration, s.absorbance});
        }
        const LineFit fit = fitLine(standards, given.series.throughOrigin);
        err << "series fit: slope " << general(fit.slope) << ", intercept " << general(fit.intercept) << ", r2 "
            << (std::isfinite(fit.r2) ? fixed(fit.r2, 5) : std::string("nan")) << ", at "
            << oneDecimalText(oneDecimalValue(nm), ".") << " nm over " << fit.standards << " standards" << std::endl;
        for (const Solution& s : solutions) {
            if (s.row.concentration)
                continue;
            const ConcentrationEstimate e = concentrationFor(fit, s.absorbance);
            const RoundedEstimate text = roundedEstimate(e.concentration, e.uncertainty);
            err << "series unknown: " << names(s.row) << " concentration " << text.value << " +- " << text.uncertainty
                << std::endl;
        }
        if (!given.series.outPath.empty() && !writeWholeTable(given.series.outPath, seriesTable(solutions, fit, nm))) {
            err << "--series-out: cannot write " << quotedText(given.series.outPath) << std::endl;
            return 1;
        }
    } catch (const SeriesError& e) {
        err << "series: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
