// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_run.h"

#include "cli/batch_steps.h"

#include "cli/batch_chart.h"
#include "cli/output_checks.h"
#include "cli/qt_module.h"
#include "core/band_finding.h"
#include "core/calibration.h"
#include "core/dark_stretches.h"
#include "core/dark_frame.h"
#include "core/extraction.h"
#include "core/one_decimal.h"
#include "core/plot_rules.h"
#include "core/quoting.h"
#include "export/tab_export.h"
#include "imaging/parallel_reading.h"
#include "imaging/picture.h"


#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>


void warnIfClipped(const char* photograph, const BandClipping& clipping, std::ostream& err, const std::string& file)
{
    const std::string points = clippedPointsText(clipping);
    if (points.empty())
        return;
    err << "warning: the " << photograph << " photograph ";
    if (!file.empty())
        err << quotedText(file) << ' ';
    err << "is clipped (a channel at 255) at band points: " << points << std::endl;
}

TSpectrum record(const PhotographOptions& photograph, std::int32_t width)
{
    TSpectrum s;
    s.Filename = photograph.file;
    s.MinLambda = photograph.blueNm;
    s.MaxLambda = photograph.redNm;
    s.xminpixel = photograph.blue.x;
    s.yminpixel = photograph.blue.y;
    s.xmaxpixel = photograph.red.x;
    s.ymaxpixel = photograph.red.y;
    s.pixheight = width;
    return s;
}

BadInput bandTooWide(std::int32_t width, const char* photograph)
{
    return BadInput("--width: a band " + std::to_string(width) + " pixels wide does not fit the " + photograph +
                    " photograph at its ends (it reaches rows outside the picture); give a smaller --width or "
                    "ends further from the picture's edges");
}

Picture decodeFile(const std::string& file, const std::string& option, const RowChoice& rows)
{
    try {
        return loadPictureWith(file, decodeThroughPicturesModule, rows);
    } catch (const PictureError& e) {
        if (e.kind() == PictureFailure::outOfMemory)
            throw NoMemory(option + ": " + e.what());
        if (e.kind() == PictureFailure::unreadable)
            throw BadInput(option + ": " + e.what());
        throw BadInput(option + ": " + refusalReason(file, e));
    } catch (const QtModuleError& e) {
        throw QtModuleError(option + ": " + e.what());
    }
}

Picture decode(const PhotographOptions& photograph, const std::string& option, std::int32_t width, bool whole)
{
    return decodeFile(photograph.file, option, bandRowChoice(record(photograph, width), width, whole));
}

// Gives a photograph without ends the band the program proposes, and says
// so on standard error in the words scripts read.  Throws BadInput.
static void proposeBand(PhotographOptions& photograph, const char* name, const std::string& option, const Picture& picture,
                 BatchOptions& options, bool& widthTaken, std::ostream& err)
{
    std::optional<BandProposal> band = findBand(picture.view());
    if (!band)
        throw BadInput(option + ": no bright strip stands out of the photograph to propose a band; give " + option +
                       "-blue and " + option + "-red");
    if (!options.widthGiven && !widthTaken) {
        options.width = band->width;
        widthTaken = true;
    }
    // The run's width is the one extracted: the band must fit the picture at it.
    if (band->width != options.width)
        band = fittedBand(*band, options.width, picture.width(), picture.height());
    if (!band)
        throw BadInput(option + ": the band found does not fit in the photograph at width " +
                       std::to_string(options.width) + "; give a narrower --width, or " + option + "-blue and " +
                       option + "-red");
    photograph.blue = {band->xBlue, band->yBlue};
    photograph.red = {band->xRed, band->yRed};
    err << "band: the " << name << " photograph's band runs from blue end " << band->xBlue << ',' << band->yBlue
        << " to red end " << band->xRed << ',' << band->yRed << ", width " << band->width << std::endl;
}

// The band points of the strongest peaks, for a line that asks the user to
// name one: "78.7, 428.2 and 658.2".
static std::string strongestPeaksText(const std::vector<SpectralPeak>& peaks)
{
    std::vector<SpectralPeak> strong = peaks;
    std::sort(strong.begin(), strong.end(),
              [](const SpectralPeak& a, const SpectralPeak& b) { return a.prominence > b.prominence; });
    strong.resize(std::min<std::size_t>(strong.size(), 6));
    std::sort(strong.begin(), strong.end(),
              [](const SpectralPeak& a, const SpectralPeak& b) { return a.position < b.position; });
    std::string text;
    for (std::size_t i = 0; i < strong.size(); ++i) {
        text += i == 0 ? "" : i + 1 == strong.size() ? " and " : ", ";
        text += oneDecimalText(oneDecimalValue(strong[i].position), ".");
    }
    return text;
}

// Finds and names the lines of the lamp's band (its ends checked) in its
// picture and tells them on standard error.  A calibration the program is
// not sure of is refused.  Throws BadInput.
static LampBand calibrateWithLamp(const BatchOptions& options, const Picture& picture, std::ostream& err)
{
    TSpectrum band = record(options.lamp, options.width);
    StreamSink sink(err);
    Calibration calibration;
    try {
        BandClipping clipping;
        extractspectrum(band, picture.view(), options.width, sink, &clipping);
        calibration = calibrate(lampTraceOf(band, &clipping), options.lampKind, options.lampPins);
    } catch (const ScanLineError&) {
        throw bandTooWide(options.width, "lamp");
    } catch (const VantrelError& e) {
        throw BadInput(std::string("--lamp: ") + e.what());
    }
    if (!calibration.sure && calibration.likelier)
        throw BadInput("--lamp: " + calibration.doubt + "  Choose it with --lamp-kind " +
                       lampWord(*calibration.likelier) + ".");
    if (!calibration.sure)
        throw BadInput("--lamp: " + calibration.doubt + "  Name a line you know with --lamp-line NM@POINT (its strongest " +
                       "peaks lie at band points " + strongestPeaksText(calibration.peaks) +
                       "), or mark the band along the lamp's whole spectrum.");
    for (const std::string& line : calibrationReport(calibration))
        err << line << '\n';
    err << std::flush;
    LampBand lamp;
    lamp.xBlue = options.lamp.blue.x;
    lamp.yBlue = options.lamp.blue.y;
    lamp.xRed = options.lamp.red.x;
    lamp.yRed = options.lamp.red.y;
    lamp.points = band.numlambda;
    lamp.lamp = options.lampKind;
    lamp.fit = calibration.fit;
    lamp.pinned = options.lampPins;
    return lamp;
}

bool takeWavelengthsFromLamp(PhotographOptions& photograph, const char* option, const LampBand& lamp)
{
    if (!photograph.given || wavelengthsGiven(photograph))
        return false;
    const LampEnds ends = lampEnds(lamp, photograph.blue.x, photograph.blue.y, photograph.red.x, photograph.red.y);
    // Its words name the option: the ends first, then the points between.
    takeLampWavelengths(photograph, option, ends.blue, ends.red);
    if (ends.problem == LampEnds::Problem::span)
        throw BadInput(std::string(option) + ": the lamp calibration cannot give this band its wavelengths: " +
                       ends.span.problem() + "; mark the band within the lamp's band, or give " + option + "-nm");
    return ends.followsCurve;
}

// A photograph decoded, or why it could not be.
struct Decoded {
    Picture picture;
    std::exception_ptr failure;
};

namespace {

// A shot of a photograph to decode into its place.
struct ShotJob {
    const PhotographOptions* photograph;
    std::string file;
    const char* option;
    bool whole;
    Decoded* into;
};

// Whether the photograph's band is still to be found on its first shot.
bool bandToFind(const PhotographOptions& photograph, const BatchOptions& options)
{
    return options.findBand && !endsGiven(photograph);
}

// Decodes the shots on both cores, each only in its band's rows (or whole);
// their failures are kept for the caller to tell in order.
void decodeShots(const std::vector<ShotJob>& jobs, const BatchOptions& options)
{
    const QuietStandardError quiet;
    runInParallel(jobs.size(), [&](std::size_t i) {
        const ShotJob& job = jobs[i];
        PhotographOptions shot = *job.photograph;
        shot.file = job.file;
        try {
            job.into->picture = decode(shot, job.option, options.width, job.whole);
        } catch (...) {
            job.into->failure = std::current_exception();
        }
    });
}

// The jobs of a photograph given: its first shot, and the rest unless they
// wait for the band to be found on the first.
void addShotJobs(std::vector<ShotJob>& jobs, const PhotographOptions& photograph, const char* option,
                 std::vector<Decoded>& decoded, const BatchOptions& options)
{
    if (!photograph.given)
        return;
    const std::vector<std::string> files = shotFiles(photograph);
    decoded.resize(files.size());
    const std::size_t decodedNow = bandToFind(photograph, options) ? 1 : files.size();
    // As before there were several: every row when --find-band is given.
    jobs.push_back({&photograph, files[0], option, options.findBand, &decoded[0]});
    for (std::size_t i = 1; i < decodedNow; ++i)
        jobs.push_back({&photograph, files[i], option, false, &decoded[i]});
}

std::string sizeText(const Picture& picture)
{
    return std::to_string(picture.width()) + " x " + std::to_string(picture.height()) + " pixels";
}

}  // namespace

void settleBand(PhotographOptions& photograph, const char* name, const std::string& option, const Picture& picture,
                BatchOptions& options, bool& widthTaken, std::ostream& err)
{
    if (options.findBand && !endsGiven(photograph))
        proposeBand(photograph, name, option, picture, options, widthTaken, err);
    checkPositions(photograph, option, picture.width(), picture.height());
}

// The lamp's band, found or checked, calibrates the wavelengths of the
// photographs given without theirs.  Throws BadInput and NoMemory.
static void calibrateFromLamp(Prepared& run, bool& widthTaken, std::ostream& err)
{
    BatchOptions& options = run.options;
    Picture picture;
    {
        const QuietStandardError quiet;
        picture = decode(options.lamp, "--lamp", options.width, options.findBand && !endsGiven(options.lamp));
    }
    settleBand(options.lamp, "lamp", "--lamp", picture, options, widthTaken, err);
    run.lamp = calibrateWithLamp(options, picture, err);
    run.sampleFollowsLamp = takeWavelengthsFromLamp(options.sample, "--sample", *run.lamp);
    run.referenceFollowsLamp = takeWavelengthsFromLamp(options.reference, "--reference", *run.lamp);
}

// A photograph's first shot with its band settled, then the rest (those
// that waited for the band decoded now), each the first's size.  Throws
// BadInput and NoMemory.
static void settleShots(PhotographOptions& photograph, const char* name, const std::string& option,
                        std::vector<Decoded>& decoded, std::optional<Picture>& first, std::vector<Picture>& more,
                        BatchOptions& options, bool& widthTaken, std::ostream& err)
{
    if (decoded[0].failure)
        std::rethrow_exception(decoded[0].failure);
    first.emplace(std::move(decoded[0].picture));
    const bool waited = bandToFind(photograph, options);
    settleBand(photograph, name, option, *first, options, widthTaken, err);
    const std::vector<std::string> files = shotFiles(photograph);
    if (waited) {
        std::vector<ShotJob> jobs;
        for (std::size_t i = 1; i < files.size(); ++i)
            jobs.push_back({&photograph, files[i], option.c_str(), false, &decoded[i]});
        decodeShots(jobs, options);
    }
    for (std::size_t i = 1; i < files.size(); ++i) {
        if (decoded[i].failure)
            std::rethrow_exception(decoded[i].failure);
        Picture& shot = decoded[i].picture;
        if (shot.width() != first->width() || shot.height() != first->height())
            throw BadInput(option + ": " + quotedText(files[i]) + " is " + sizeText(shot) + " and " +
                           quotedText(files[0]) + " " + sizeText(*first) +
                           ": the shots of one photograph come through one set-up, at one size");
        more.push_back(std::move(shot));
    }
}

// The dark photograph, decoded in the rows every band known reads (every
// row when a series' photographs find their own), checked to hold each
// band.  Throws BadInput and NoMemory.
static void decodeDark(Prepared& run)
{
    const BatchOptions& options = run.options;
    const bool series = !options.series.file.empty();
    std::vector<TSpectrum> bands;
    for (const PhotographOptions* photograph : {&options.sample, &options.reference})
        if (photograph->given || (series && photograph == &options.sample))
            bands.push_back(record(*photograph, options.width));
    const bool whole = series && bandToFind(options.sample, options);
    const std::int32_t width = options.width;
    {
        const QuietStandardError quiet;
        run.dark.emplace(decodeFile(options.darkFile, "--dark", [&](std::int32_t, std::int32_t height) {
            RowRange rows{0, whole ? height - 1 : -1};
            for (const TSpectrum& band : bands) {
                const RowRange reads = bandRows(band, width, height);
                if (reads.empty())
                    continue;
                rows = rows.empty() ? reads
                                    : RowRange{std::min(rows.first, reads.first), std::max(rows.last, reads.last)};
            }
            // A band wholly outside the picture reads no row; one is kept all the same.
            return rows.empty() ? RowRange{0, 0} : rows;
        }));
    }
    const auto check = [&](const std::optional<Picture>& picture, const PhotographOptions& photograph,
                           const char* name) {
        if (!picture)
            return;
        const std::string problem = darkReachProblem(record(photograph, width), width, picture->width(),
                                                     picture->height(), run.dark->width(), run.dark->height(), name);
        if (!problem.empty())
            throw BadInput("--dark: " + problem);
    };
    check(run.sample, options.sample, "sample");
    check(run.reference, options.reference, "reference");
}

void prepare(Prepared& run, std::ostream& err)
{
    BatchOptions& options = run.options;
    checkOutputs(options);
    std::vector<Decoded> samples;
    std::vector<Decoded> references;
    std::vector<ShotJob> jobs;
    addShotJobs(jobs, options.sample, "--sample", samples, options);
    addShotJobs(jobs, options.reference, "--reference", references, options);
    decodeShots(jobs, options);
    bool widthTaken = false;
    if (options.sample.given)
        settleShots(options.sample, "sample", "--sample", samples, run.sample, run.moreSamples, options, widthTaken,
                    err);
    if (options.reference.given)
        settleShots(options.reference, "reference", "--reference", references, run.reference, run.moreReferences,
                    options, widthTaken, err);
    if (options.lamp.given)
        calibrateFromLamp(run, widthTaken, err);
    // After the lamp: a band it finds may set the width the dark is read at.
    if (!options.darkFile.empty())
        decodeDark(run);
}

// What the chart and the export are made of.
struct Records {
    TSpectrum sample;
    TSpectrum reference;
    TTA ratio;
    BandClipping sampleClipping;  // of every shot, joined
    BandClipping referenceClipping;
    std::vector<BandClipping> sampleShotClipping;  // each shot's, when there are several
    std::vector<BandClipping> referenceShotClipping;
};

namespace {

// Views of a photograph's further shots, and pointers to them for the plot.
struct ShotViews {
    explicit ShotViews(const std::vector<Picture>& pictures)
    {
        for (const Picture& picture : pictures)
            views.push_back(picture.view());
        for (const RasterView& view : views)
            pointers.push_back(&view);
    }
    std::vector<RasterView> views;
    std::vector<const RasterView*> pointers;
};

// The clipping warnings of a photograph: one as before for a single shot,
// one naming each shot clipped of several.
void warnOfShots(const char* name, const PhotographOptions& photograph, const BandClipping& clipping,
                 const std::vector<BandClipping>& shots, std::ostream& err)
{
    if (photograph.moreFiles.empty()) {
        warnIfClipped(name, clipping, err);
        return;
    }
    const std::vector<std::string> files = shotFiles(photograph);
    for (std::size_t i = 0; i < shots.size() && i < files.size(); ++i)
        warnIfClipped(name, shots[i], err, files[i]);
}

// One line for each photograph given whose band the trace cannot measure
// somewhere, for being too dark there.  A ratio over a reference with no
// light anywhere along its band would be numbers from nothing: refused,
// returning 2, with a line of its own.
int warnOfDark(const BatchOptions& options, const Records& records, std::ostream& err)
{
    const std::vector<DarkStretches> found =
        plotDarkStretches(options.trace, options.abscissa, records.sample, records.reference);
    for (const DarkStretches& dark : found)
        if (dark.throughout && dark.photograph == TSpecImData::reference && needsRatio(options.trace)) {
            err << "--reference: the reference photograph has no light to measure anywhere along its band, so "
                   "no transmittance or absorbance is computed; photograph the reference again with the light "
                   "on, and check its band's ends and the --dark photograph"
                << std::endl;
            return 2;
        }
    for (const DarkStretches& dark : found) {
        const bool ofSample = dark.photograph == TSpecImData::sample;
        if (!(ofSample ? options.sample.given : options.reference.given))
            continue;
        err << "warning: the " << (ofSample ? "sample" : "reference")
            << " photograph is too dark to measure at band points: " << pointRangesText(dark.points) << std::endl;
    }
    return 0;
}

}  // namespace

// Extracts the bands and computes the ratio when the trace needs it, as the
// window's plot request does, the sample first.  Returns the exit status of
// a failure, 0 when done.
static int extractRecords(const Prepared& run, Records& records, MessageSink& sink, std::ostream& err)
{
    const BatchOptions& options = run.options;
    records.sample = record(options.sample, options.width);
    records.reference = record(options.reference, options.width);
    const char* extracting = run.sample ? "sample" : "reference";
    try {
        const RasterView sampleView = run.sample ? run.sample->view() : RasterView{};
        const RasterView referenceView = run.reference ? run.reference->view() : RasterView{};
        const RasterView darkView = run.dark ? run.dark->view() : RasterView{};
        const ShotViews moreSamples(run.moreSamples);
        const ShotViews moreReferences(run.moreReferences);
        PlotComputation plot;
        plot.trace = options.trace;
        plot.width = options.width;
        plot.linearLight = options.linearLight;
        plot.sample = {&records.sample, run.sample ? &sampleView : nullptr, &records.sampleClipping,
                       moreSamples.pointers, &records.sampleShotClipping};
        plot.reference = {&records.reference, run.reference ? &referenceView : nullptr, &records.referenceClipping,
                          moreReferences.pointers, &records.referenceShotClipping};
        plot.ratio = &records.ratio;
        plot.dark = run.dark ? &darkView : nullptr;
        computePlot(plot, sink, [&](TSpecImData which) {
            // A bent lamp curve gives every band point its own wavelength,
            // before the ratio merges the two bands' wavelengths.
            if (which == TSpecImData::sample) {
                extracting = "reference";
                warnOfShots("sample", options.sample, records.sampleClipping, records.sampleShotClipping, err);
                if (run.sampleFollowsLamp)
                    followLampCurve(records.sample, *run.lamp);
            } else {
                warnOfShots("reference", options.reference, records.referenceClipping,
                            records.referenceShotClipping, err);
                if (run.referenceFollowsLamp)
                    followLampCurve(records.reference, *run.lamp);
            }
        });
    } catch (const ScanLineError&) {
        err << bandTooWide(options.width, extracting).what() << std::endl;
        return 2;
    } catch (const VantrelError& e) {
        err << e.what() << std::endl;
        return 1;
    }
    return 0;
}

// Appends the export block to its file, or writes it to standard output,
// when an export is asked for.  Returns 1 when it failed, 0 otherwise.
static int writeExport(const BatchOptions& options, const Records& records, std::ostream& out, std::ostream& err)
{
    if (options.exportPath.empty())
        return 0;
    char separator = '.';
    try {
        separator = exportDecimalSeparator();
    } catch (const QtModuleError& e) {
        err << "--export: " << e.what() << std::endl;
        return 1;
    }
    const std::string block = tabDelimitedBlock(records.sample, records.reference, records.ratio, separator);
    if (options.exportPath == "-") {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
        out.flush();
        if (!out) {
            err << "--export: cannot write to standard output" << std::endl;
            return 1;
        }
        return 0;
    }
    try {
        const ExportAppended appended = appendExport(options.exportPath, block);
        if (appended.cutShortRemoved > 0)
            err << "warning: " << cutShortRemovedText(options.exportPath, appended.cutShortRemoved) << std::endl;
        if (appended.endKept)
            err << "warning: " << endKeptText(options.exportPath) << std::endl;
    } catch (const ExportError& e) {
        err << "--export: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}

int runSteps(const std::function<void()>& steps, std::ostream& err)
{
    try {
        steps();
    } catch (const BadInput& e) {
        err << e.what() << std::endl;
        return 2;
    } catch (const VantrelError& e) {
        err << e.what() << std::endl;
        return 1;
    }
    return 0;
}

int runBatch(const BatchOptions& given, std::ostream& out, std::ostream& err)
{
    Prepared run;
    run.options = given;
    if (const int failed = runSteps([&] { prepare(run, err); }, err))
        return failed;
    StreamSink sink(err);
    Records records;
    if (const int failed = extractRecords(run, records, sink, err))
        return failed;
    if (const int refused = warnOfDark(run.options, records, err))
        return refused;
    // The chart and the export need the records alone.
    run.sample.reset();
    run.reference.reset();
    run.moreSamples.clear();
    run.moreReferences.clear();
    run.dark.reset();
    const int status = writeChartAndPeaks(run.options, records.sample, records.reference, records.ratio,
                                          {run.options.sample.given ? &records.sampleClipping : nullptr,
                                           run.options.reference.given ? &records.referenceClipping : nullptr},
                                          sink, err);
    // The export holds the records, whatever the chart did.
    if (const int failed = writeExport(run.options, records, out, err))
        return failed;
    return status;
}
