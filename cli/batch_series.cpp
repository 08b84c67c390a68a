#include "batch_series.h"

#include "cli/batch_steps.h"
#include "core/concentration_series.h"
#include "core/extraction.h"
#include "core/linear_light.h"
#include "core/one_decimal.h"
#include "core/quoting.h"
#include "core/ratio.h"
#include "core/series_analysis.h"
#include "core/series_file.h"
#include "core/spectrum_average.h"
#include "imaging/parallel_reading.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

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

// One photograph of the series read along its band: what it tells standard
// error is kept to be told in the series' order, whatever thread read it.
struct Shot {
    std::size_t solution = 0;
    std::size_t photograph = 0;
    TSpectrum band;
    std::string said;
};

// Reads a photograph along the sample's band (or its own found band), and
// gives its points the lamp's wavelengths when the sample follows the lamp.
// Throws BadInput, NoMemory and VantrelError.
void readShot(Shot& shot, const Solution& solution, const Prepared& run, MessageSink& sink)
{
    BatchOptions options = run.options;
    std::ostringstream said;
    PhotographOptions photograph = options.sample;
    photograph.given = true;
    photograph.file = solution.paths[shot.photograph];
    const bool find = options.findBand && !endsGiven(photograph);
    const Picture picture = decode(photograph, "--series", options.width, find);
    // The reference is extracted at the run's width: the series' bands found keep it.
    bool widthTaken = true;
    settleBand(photograph, "series", "--series", picture, options, widthTaken, said);
    const bool followsLamp = run.lamp && takeWavelengthsFromLamp(photograph, "--sample", *run.lamp);
    shot.band = record(photograph, options.width);
    BandClipping clipping;
    try {
        extractBand(shot.band, picture.view(), options.width, options.linearLight, sink, &clipping);
    } catch (const ScanLineError&) {
        throw bandTooWide(options.width, "series");
    }
    if (const std::string points = clippedPointsText(clipping); !points.empty())
        said << "warning: the series photograph " << quotedText(solution.row.photographs[shot.photograph])
             << " is clipped (a channel at 255) at band points: " << points << std::endl;
    if (followsLamp)
        followLampCurve(shot.band, *run.lamp);
    shot.said = said.str();
}

// Reads every photograph of the series, two at a time on two cores, each
// decoded only in the rows its band reads; tells what each said in the
// series' order, up to the first that failed, whose failure is thrown.
void readShots(std::vector<Shot>& shots, const std::vector<Solution>& solutions, const Prepared& run,
               std::ostream& err)
{
    for (std::size_t s = 0; s < solutions.size(); ++s)
        for (std::size_t p = 0; p < solutions[s].paths.size(); ++p)
            shots.push_back({s, p, {}, {}});
    std::vector<std::exception_ptr> failures(shots.size());
    std::vector<std::string> messages(shots.size());
    {
        const QuietStandardError quiet;
        runInParallel(shots.size(), [&](std::size_t i) {
            MessageText sink;
            try {
                readShot(shots[i], solutions[shots[i].solution], run, sink);
            } catch (...) {
                failures[i] = std::current_exception();
            }
            messages[i] = sink.text();
        });
    }
    for (std::size_t i = 0; i < shots.size(); ++i) {
        err << messages[i] << shots[i].said;
        if (failures[i])
            std::rethrow_exception(failures[i]);
    }
}

// Measures each solution: its photographs averaged, against the reference.
// Throws BadInput.
void measure(std::vector<Solution>& solutions, const std::vector<Shot>& shots, const TSpectrum& reference,
             MessageSink& sink)
{
    for (std::size_t s = 0; s < solutions.size(); ++s) {
        std::vector<TSpectrum> bands;
        for (const Shot& shot : shots)
            if (shot.solution == s) {
                if (!bands.empty() && shot.band.numlambda != bands.front().numlambda)
                    throw BadInput("--series: the photographs of " + quotedText(names(solutions[s].row)) +
                                   " have bands of different lengths; photograph one solution through one set-up");
                bands.push_back(shot.band);
            }
        computeratio(SpectrumPair{averagedSpectrum(bands), reference}, solutions[s].ratio, sink);
    }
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
        extractBand(reference, run.reference->view(), run.options.width, run.options.linearLight, sink, &clipping);
    } catch (const ScanLineError&) {
        throw bandTooWide(run.options.width, "reference");
    }
    warnIfClipped("reference", clipping, err);
    if (run.lamp && run.referenceFollowsLamp)
        followLampCurve(reference, *run.lamp);
    // The reference's picture is done with: the series' photographs need the memory.
    run.reference.reset();
    std::vector<Shot> shots;
    readShots(shots, solutions, run, err);
    measure(solutions, shots, reference, sink);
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
        std::vector<SeriesSolution> measured;
        for (Solution& s : solutions)
            measured.push_back({names(s.row), s.row.concentration, true, std::move(s.ratio)});
        SeriesReading reading;
        reading.atNm = given.series.atNm;
        reading.averageNm = given.series.averageNm;
        reading.throughOrigin = given.series.throughOrigin;
        try {
            reading.atNm = seriesWavelength(measured, reading);
        } catch (const SeriesError&) {
            throw SeriesError("The most concentrated standard has no absorbance to find its peak in: give the "
                              "wavelength with --at.");
        }
        const SeriesAnalysis analysis = analyseSeries(measured, reading);
        err << seriesFitText(analysis) << std::endl;
        for (std::size_t i = 0; i < measured.size(); ++i)
            if (analysis.estimate[i])
                err << seriesUnknownText(measured[i].name, *analysis.estimate[i]) << std::endl;
        if (!given.series.outPath.empty() &&
            !writeWholeTable(given.series.outPath, seriesTableText(measured, analysis))) {
            err << "--series-out: cannot write " << quotedText(given.series.outPath) << std::endl;
            return 1;
        }
    } catch (const SeriesError& e) {
        err << "series: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
