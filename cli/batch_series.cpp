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

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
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

// The series' photographs, with what each said and its failure, for telling
// in the series' order.  A band is kept only until its solution is measured.
struct ReadShots {
    std::vector<Shot> shots;              // by solution, then photograph
    std::vector<std::size_t> firstShot;   // each solution's, then one past the last
    std::vector<std::exception_ptr> failures;
    std::vector<std::string> messages;
};

ReadShots listShots(const std::vector<Solution>& solutions)
{
    ReadShots read;
    for (std::size_t s = 0; s < solutions.size(); ++s) {
        read.firstShot.push_back(read.shots.size());
        for (std::size_t p = 0; p < solutions[s].paths.size(); ++p)
            read.shots.push_back({s, p, {}, {}});
    }
    read.firstShot.push_back(read.shots.size());
    read.failures.resize(read.shots.size());
    read.messages.resize(read.shots.size());
    return read;
}

// Reads the photographs of the solutions given, two at a time on two cores,
// each decoded only in the rows its band reads.  Call it with standard
// error quiet.
void readShots(ReadShots& read, const std::vector<std::size_t>& group, const std::vector<Solution>& solutions,
               const Prepared& run)
{
    std::vector<std::size_t> indices;
    for (const std::size_t s : group)
        for (std::size_t i = read.firstShot[s]; i < read.firstShot[s + 1]; ++i)
            indices.push_back(i);
    runInParallel(indices.size(), [&](std::size_t k) {
        const std::size_t i = indices[k];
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
TSpectrum solutionBand(const Solution& solution, std::size_t index, const ReadShots& read)
{
    std::vector<TSpectrum> bands;
    for (std::size_t i = read.firstShot[index]; i < read.firstShot[index + 1]; ++i) {
        const Shot& shot = read.shots[i];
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

// The most concentrated standard, whose peak is the series' wavelength
// unless one is given.
std::optional<std::size_t> strongestStandard(const std::vector<Solution>& solutions, const SeriesReading& reading)
{
    if (reading.atNm)
        return std::nullopt;
    std::optional<std::size_t> strongest;
    for (std::size_t i = 0; i < solutions.size(); ++i)
        if (const auto& c = solutions[i].row.concentration;
            c && (!strongest || *c > *solutions[*strongest].row.concentration))
            strongest = i;
    return strongest;
}

// The wavelength the series is read at: given, or the most concentrated
// standard's peak, worked out ahead of the others.  Nothing when that
// standard cannot give one: the reading in order tells why.
std::optional<double> aheadWavelength(const std::vector<Solution>& solutions, const ReadShots& read,
                                      const TSpectrum& reference, const SeriesReading& reading)
{
    if (reading.atNm)
        return reading.atNm;
    const std::optional<std::size_t> strongest = strongestStandard(solutions, reading);
    if (!strongest)
        return std::nullopt;
    try {
        const Solution& solution = solutions[*strongest];
        SeriesSolution standard{names(solution.row), solution.row.concentration, true, {}};
        Unheard unheard;
        computeratio(SpectrumPair{solutionBand(solution, *strongest, read), reference}, standard.ratio, unheard);
        return seriesWavelength({standard}, reading);
    } catch (const VantrelError&) {
        return std::nullopt;
    }
}

// Photographs read between two measurements: enough to keep both cores
// busy, few enough that their bands stay small whatever the series' length.
constexpr std::size_t kShotsAtOnce = 64;

// The solutions in the groups they are read in, each of some kShotsAtOnce
// photographs: in the series' order, the most concentrated standard first
// when its peak is the wavelength every other is read at.
std::vector<std::vector<std::size_t>> readingGroups(const ReadShots& read, std::optional<std::size_t> first)
{
    std::vector<std::vector<std::size_t>> groups(1);
    std::size_t shots = 0;
    const auto add = [&](std::size_t s) {
        if (shots >= kShotsAtOnce) {
            groups.emplace_back();
            shots = 0;
        }
        groups.back().push_back(s);
        shots += read.firstShot[s + 1] - read.firstShot[s];
    };
    if (first)
        add(*first);
    for (std::size_t s = 0; s + 1 < read.firstShot.size(); ++s)
        if (s != first)
            add(s);
    return groups;
}

// One solution read against the reference, told in the series' order once
// every photograph has told its own.
struct Measured {
    std::string said;             // the ratio's messages
    std::exception_ptr thrown;    // its band or its ratio failed: the run ends there
    std::exception_ptr failure;   // its absorbance could not be read (SeriesError)
    double absorbance = 0.0;
};

// The series as it is measured: the photographs, and each solution's result.
struct Measuring {
    const std::vector<Solution>& solutions;
    SeriesReading reading;
    ReadShots read;
    std::vector<Measured> measured;
    std::optional<double> nm;
};

// Reads a solution's ratio and its absorbance at the wavelength, and lets
// its bands go.  A solution one of whose photographs failed is not read:
// that failure ends the run first.
void measure(Measuring& m, std::size_t index, const TSpectrum& reference)
{
    Measured& out = m.measured[index];
    const std::size_t first = m.read.firstShot[index];
    const std::size_t end = m.read.firstShot[index + 1];
    const bool shotFailed = std::any_of(m.read.failures.begin() + std::ptrdiff_t(first),
                                        m.read.failures.begin() + std::ptrdiff_t(end),
                                        [](const std::exception_ptr& f) { return f != nullptr; });
    if (!shotFailed) {
        const Solution& solution = m.solutions[index];
        MessageText sink;
        try {
            SeriesSolution ratio{names(solution.row), solution.row.concentration, true, {}};
            computeratio(SpectrumPair{solutionBand(solution, index, m.read), reference}, ratio.ratio, sink);
            try {
                if (!m.nm)
                    throw SeriesError("The most concentrated standard has no absorbance to find its peak in: give "
                                      "the wavelength with --at.");
                out.absorbance = seriesAbsorbance(ratio, *m.nm, m.reading);
            } catch (const SeriesError&) {
                out.failure = std::current_exception();
            }
        } catch (...) {
            out.thrown = std::current_exception();
        }
        out.said = sink.text();
    }
    for (std::size_t i = first; i < end; ++i)
        m.read.shots[i].band = TSpectrum{};
}

// Tells each solution's ratio messages in the series' order, up to the
// first whose band or ratio failed, whose failure is thrown; gathers what
// the fit needs.
void tellMeasured(Readings& readings, const Measuring& m, std::ostream& err)
{
    if (m.nm)
        readings.nm = *m.nm;
    for (std::size_t i = 0; i < m.solutions.size(); ++i) {
        const Measured& measured = m.measured[i];
        err << measured.said;
        if (measured.thrown)
            std::rethrow_exception(measured.thrown);
        if (!readings.failure)
            readings.failure = measured.failure;
        const SeriesRow& row = m.solutions[i].row;
        readings.readouts.push_back({row.concentration, true, readings.failure ? 0.0 : measured.absorbance});
        readings.solutions.push_back({names(row), row.concentration, true, {}});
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

// Prepares the run and reads the first group of the series' photographs.
// When nothing of the photographs' reading waits for the preparation (their
// band and wavelengths given, no lamp, no dark photograph), the reference is
// decoded on one core while the photographs start on the other, and the
// photographs read with the run as it was before, kept in ahead; what each
// says is told in the order of one step after the other.  Throws BadInput,
// NoMemory and VantrelError.
TSpectrum prepareAndRead(Prepared& run, std::optional<Prepared>& ahead, Measuring& m,
                         const std::vector<std::size_t>& group, MessageSink& sink, std::ostream& err)
{
    const BatchOptions& options = run.options;
    if (options.findBand || options.lamp.given || !options.darkFile.empty()) {
        prepare(run, err);
        const TSpectrum reference = referenceBand(run, sink, err);
        const QuietStandardError quiet;
        readShots(m.read, group, m.solutions, run);
        return reference;
    }
    ahead = run;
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
        readShots(m.read, group, m.solutions, *ahead);
        if (preparing.joinable())
            preparing.join();
    }
    err << prepared.str();
    if (failure)
        std::rethrow_exception(failure);
    return referenceBand(run, sink, err);
}

// Reads the series file, checks what can be checked before decoding, and
// measures every solution against the reference, a group of photographs at
// a time.  Throws BadInput, NoMemory and VantrelError.
void readAndMeasure(const BatchOptions& given, Prepared& run, Readings& readings, MessageSink& sink, std::ostream& err)
{
    const std::vector<Solution> solutions = readSolutions(given.series.file);
    checkStandards(solutions, given.series.throughOrigin);
    checkOutputNotAPhotograph(given.series.outPath, solutions);
    Measuring m{solutions, seriesReading(given), listShots(solutions), std::vector<Measured>(solutions.size()), {}};
    const std::vector<std::vector<std::size_t>> groups =
        readingGroups(m.read, strongestStandard(solutions, m.reading));
    std::optional<Prepared> ahead;
    const TSpectrum reference = prepareAndRead(run, ahead, m, groups.front(), sink, err);
    m.nm = aheadWavelength(solutions, m.read, reference, m.reading);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (g > 0) {
            const QuietStandardError quiet;
            readShots(m.read, groups[g], solutions, ahead ? *ahead : run);
        }
        for (const std::size_t s : groups[g])
            measure(m, s, reference);
    }
    tellShots(m.read, err);
    tellMeasured(readings, m, err);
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
