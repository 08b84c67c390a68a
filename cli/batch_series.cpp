// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_series.h"

#include "cli/batch_steps.h"
#include "core/concentration_series.h"
#include "core/dark_frame.h"
#include "core/extraction.h"
#include "core/linear_light.h"
#include "core/one_decimal.h"
#include "core/quoting.h"
#include "core/ratio.h"
#include "core/series_analysis.h"
#include "core/series_file.h"
#include "core/spectrum_average.h"
#include "export/stand_in_file.h"
#include "export/text_file.h"
#include "imaging/parallel_reading.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <system_error>
#include <thread>

namespace {

constexpr std::size_t kLargestSeriesFile = 1 << 20;

// One solution of the series file.
struct Solution {
    SeriesRow row;
    std::vector<std::string> paths;  // the photographs, found beside the series file
};

SeriesReading seriesReading(const BatchOptions& options)
{
    SeriesReading reading;
    reading.atNm = options.series.atNm;
    reading.averageNm = options.series.averageNm;
    reading.throughOrigin = options.series.throughOrigin;
    return reading;
}

std::string names(const SeriesRow& row)
{
    std::string text;
    for (const std::string& name : row.photographs)
        text += (text.empty() ? "" : ";") + name;
    return text;
}

std::vector<Solution> readSolutions(const std::string& file)
{
    const TextFile read = readTextFile(file, kLargestSeriesFile);
    switch (read.fault) {
    case TextFile::Fault::none:
        break;
    case TextFile::Fault::unreadable:
        throw BadInput("--series: cannot read " + quotedText(file) + ": " +
                       std::system_category().message(read.error));
    case TextFile::Fault::notRegular:
        throw BadInput("--series: " + quotedText(file) + " is not a regular file; give a series file");
    case TextFile::Fault::tooLarge:
        throw BadInput("--series: " + quotedText(file) + " is larger than a series file can be (1 MiB)");
    }
    const std::string& text = read.text;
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

// Extracts a band and takes the dark photograph off it, when there is one.
// Throws BadInput for a dark photograph that does not hold the band.
void extract(TSpectrum& band, const Picture& picture, const Prepared& run, const std::string& name,
             MessageSink& sink, BandClipping& clipping)
{
    const BatchOptions& options = run.options;
    extractBand(band, picture.view(), options.width, options.linearLight, sink, &clipping);
    if (!run.dark)
        return;
    const std::string problem = darkReachProblem(band, options.width, picture.width(), picture.height(),
                                                 run.dark->width(), run.dark->height(), name);
    if (!problem.empty())
        throw BadInput("--dark: " + problem);
    subtractDarkFrame(band, picture.view(), run.dark->view(), options.width, options.linearLight, name);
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
    // Of a series' many photographs only the band's rows are decoded in
    // full; the rest is entropy-decoded, so damage anywhere refuses the file.
    const Picture picture = decode(photograph, "--series", options.width, find);
    // The reference is extracted at the run's width: the series' bands found keep it.
    bool widthTaken = true;
    settleBand(photograph, "series", "--series", picture, options, widthTaken, said);
    const bool followsLamp = run.lamp && takeWavelengthsFromLamp(photograph, "--sample", *run.lamp);
    shot.band = record(photograph, options.width);
    BandClipping clipping;
    try {
        extract(shot.band, picture, run, "series photograph " + quotedText(solution.row.photographs[shot.photograph]),
                sink, clipping);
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

// The series' photographs read, with what each said and its failure, for
// telling in the series' order.
struct ReadShots {
    std::vector<Shot> shots;
    std::vector<std::exception_ptr> failures;
    std::vector<std::string> messages;
};

// Reads every photograph of the series, two at a time on two cores, each
// decoded only in the rows its band reads.  Call it with standard error
// quiet.
void readShots(ReadShots& read, const std::vector<Solution>& solutions, const Prepared& run)
{
    for (std::size_t s = 0; s < solutions.size(); ++s)
        for (std::size_t p = 0; p < solutions[s].paths.size(); ++p)
            read.shots.push_back({s, p, {}, {}});
    read.failures.resize(read.shots.size());
    read.messages.resize(read.shots.size());
    runInParallel(read.shots.size(), [&](std::size_t i) {
        MessageText sink;
        try {
            readShot(read.shots[i], solutions[read.shots[i].solution], run, sink);
        } catch (...) {
            read.failures[i] = std::current_exception();
        }
        read.messages[i] = sink.text();
    });
}

// Tells what each photograph said in the series' order, up to the first
// that failed, whose failure is thrown.
void tellShots(const ReadShots& read, std::ostream& err)
{
    for (std::size_t i = 0; i < read.shots.size(); ++i) {
        err << read.messages[i] << read.shots[i].said;
        if (read.failures[i])
            std::rethrow_exception(read.failures[i]);
    }
}

// The photographs of one solution averaged.  Throws BadInput.
TSpectrum solutionBand(const Solution& solution, std::size_t index, const std::vector<Shot>& shots)
{
    std::vector<TSpectrum> bands;
    for (const Shot& shot : shots)
        if (shot.solution == index) {
            if (!bands.empty() && shot.band.numlambda != bands.front().numlambda)
                throw BadInput("--series: the photographs of " + quotedText(names(solution.row)) +
                               " have bands of different lengths; photograph one solution through one set-up");
            bands.push_back(shot.band);
        }
    return averagedSpectrum(bands);
}

// What the series read: each solution's absorbance at the wavelength, and
// the first reason it could not be read (told after every ratio is known).
struct Readings {
    std::vector<SeriesSolution> solutions;  // their ratios let go once read
    std::vector<SeriesReadout> readouts;
    double nm = 0.0;
    std::exception_ptr failure;
};

class Unheard final : public MessageSink {
public:
    void message(const std::string&) override {}
};

// The wavelength the series is read at: given, or the most concentrated
// standard's peak, worked out ahead of the others.  Nothing when that
// standard cannot give one: the reading in order tells why.
std::optional<double> aheadWavelength(const std::vector<Solution>& solutions, const std::vector<Shot>& shots,
                                      const TSpectrum& reference, const SeriesReading& reading)
{
    if (reading.atNm)
        return reading.atNm;
    std::size_t strongest = solutions.size();
    for (std::size_t i = 0; i < solutions.size(); ++i)
        if (const auto& c = solutions[i].row.concentration;
            c && (strongest == solutions.size() || *c > *solutions[strongest].row.concentration))
            strongest = i;
    if (strongest == solutions.size())
        return std::nullopt;
    try {
        SeriesSolution standard{names(solutions[strongest].row), solutions[strongest].row.concentration, true, {}};
        Unheard unheard;
        computeratio(SpectrumPair{solutionBand(solutions[strongest], strongest, shots), reference}, standard.ratio,
                     unheard);
        return seriesWavelength({standard}, reading);
    } catch (const VantrelError&) {
        return std::nullopt;
    }
}

// Reads each solution against the reference in the series' order, keeping
// one ratio at a time: a long series of large photographs stays small.
// Throws BadInput and VantrelError as the ratios do; a solution that cannot
// be read is kept in readings.failure.
void readSolutionsAt(Readings& readings, const std::vector<Solution>& solutions, const std::vector<Shot>& shots,
                     const TSpectrum& reference, const SeriesReading& reading, MessageSink& sink)
{
    const std::optional<double> nm = aheadWavelength(solutions, shots, reference, reading);
    if (nm)
        readings.nm = *nm;
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        SeriesSolution solution{names(solutions[i].row), solutions[i].row.concentration, true, {}};
        computeratio(SpectrumPair{solutionBand(solutions[i], i, shots), reference}, solution.ratio, sink);
        double absorbance = 0.0;
        if (!readings.failure) {
            try {
                if (!nm)
                    throw SeriesError("The most concentrated standard has no absorbance to find its peak in: give "
                                      "the wavelength with --at.");
                absorbance = seriesAbsorbance(solution, *nm, reading);
            } catch (const SeriesError&) {
                readings.failure = std::current_exception();
            }
        }
        readings.readouts.push_back({solution.concentration, true, absorbance});
        solution.ratio = TTA{};
        readings.solutions.push_back(std::move(solution));
    }
}

// The reference extracted along its band, its clipping told.  Throws
// BadInput and VantrelError.
TSpectrum referenceBand(Prepared& run, MessageSink& sink, std::ostream& err)
{
    TSpectrum reference = record(run.options.reference, run.options.width);
    BandClipping clipping;
    try {
        extract(reference, *run.reference, run, "reference", sink, clipping);
    } catch (const ScanLineError&) {
        throw bandTooWide(run.options.width, "reference");
    }
    warnIfClipped("reference", clipping, err);
    if (run.lamp && run.referenceFollowsLamp)
        followLampCurve(reference, *run.lamp);
    // The reference's picture is done with: the series' photographs need the memory.
    run.reference.reset();
    return reference;
}

// Prepares the run and reads the series' photographs.  When nothing of the
// photographs' reading waits for the preparation (their band and
// wavelengths given, no lamp, no dark photograph), the reference is decoded
// on one core while the photographs start on the other; what each says is
// told in the order of one step after the other.  Throws BadInput, NoMemory
// and VantrelError.
TSpectrum prepareAndRead(Prepared& run, ReadShots& read, const std::vector<Solution>& solutions, MessageSink& sink,
                         std::ostream& err)
{
    const BatchOptions& options = run.options;
    if (options.findBand || options.lamp.given || !options.darkFile.empty()) {
        prepare(run, err);
        const TSpectrum reference = referenceBand(run, sink, err);
        {
            const QuietStandardError quiet;
            readShots(read, solutions, run);
        }
        tellShots(read, err);
        return reference;
    }
    const Prepared ahead = run;
    std::ostringstream prepared;
    std::exception_ptr failure;
    {
        // One quiet for both: each step's own would restore the other's.
        const QuietStandardError quiet;
        const auto prepareRun = [&] {
            try {
                prepare(run, prepared);
            } catch (...) {
                failure = std::current_exception();
            }
        };
        std::thread preparing;
        try {
            preparing = std::thread(prepareRun);
        } catch (const std::system_error&) {
            // No second thread to be had: one step after the other.
            prepareRun();
        }
        readShots(read, solutions, ahead);
        if (preparing.joinable())
            preparing.join();
    }
    err << prepared.str();
    if (failure)
        std::rethrow_exception(failure);
    const TSpectrum reference = referenceBand(run, sink, err);
    tellShots(read, err);
    return reference;
}

// Reads the series file, checks what can be checked before decoding, and
// measures every solution against the reference.  Throws BadInput, NoMemory
// and VantrelError.
void readAndMeasure(const BatchOptions& given, Prepared& run, Readings& readings, MessageSink& sink, std::ostream& err)
{
    const std::vector<Solution> solutions = readSolutions(given.series.file);
    checkStandards(solutions, given.series.throughOrigin);
    checkOutputNotAPhotograph(given.series.outPath, solutions);
    ReadShots read;
    const TSpectrum reference = prepareAndRead(run, read, solutions, sink, err);
    readSolutionsAt(readings, solutions, read.shots, reference, seriesReading(given), sink);
}

}  // namespace

int runSeries(const BatchOptions& given, std::ostream& err)
{
    Prepared run;
    run.options = given;
    Readings readings;
    StreamSink sink(err);
    if (const int failed = runSteps([&] { readAndMeasure(given, run, readings, sink, err); }, err))
        return failed;

    try {
        if (readings.failure)
            std::rethrow_exception(readings.failure);
        const SeriesAnalysis analysis = fitSeries(readings.readouts, readings.nm, seriesReading(given));
        err << seriesFitText(analysis) << std::endl;
        for (std::size_t i = 0; i < readings.solutions.size(); ++i)
            if (analysis.estimate[i])
                err << seriesUnknownText(readings.solutions[i].name, *analysis.estimate[i]) << std::endl;
        if (!given.series.outPath.empty()) {
            try {
                writeWholeText(given.series.outPath, seriesTableText(readings.solutions, analysis));
            } catch (const std::system_error& e) {
                err << "--series-out: cannot write " << quotedText(given.series.outPath) << ": " << e.code().message()
                    << std::endl;
                return 1;
            }
        }
    } catch (const SeriesError& e) {
        err << "series: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
