#include "batch_run.h"

#include "cli/batch_steps.h"

#include "cli/batch_chart.h"
#include "cli/output_checks.h"
#include "cli/stand_in_file.h"
#include "core/band_finding.h"
#include "core/calibration.h"
#include "core/extraction.h"
#include "core/one_decimal.h"
#include "core/plot_rules.h"
#include "export/decimal_separator.h"
#include "export/tab_export.h"
#include "imaging/parallel_reading.h"
#include "imaging/picture.h"

#include <QThread>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>


void warnIfClipped(const char* photograph, const BandClipping& clipping, std::ostream& err)
{
    const std::string points = clippedPointsText(clipping);
    if (!points.empty())
        err << "warning: the " << photograph << " photograph is clipped (a channel at 255) at band points: " << points
            << std::endl;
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

Picture decode(const PhotographOptions& photograph, const std::string& option, std::int32_t width, bool whole,
               JpegTail tail)
{
    try {
        return loadPicture(photograph.file, bandRowChoice(record(photograph, width), width, whole), tail);
    } catch (const PictureError& e) {
        if (e.kind() == PictureFailure::outOfMemory)
            throw NoMemory(option + ": " + e.what());
        if (e.kind() == PictureFailure::unreadable)
            throw BadInput(option + ": " + e.what());
        throw BadInput(option + ": " + refusalReason(photograph.file, e));
    }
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
    takeLampWavelengths(photograph, option, lampWavelength(lamp, photograph.blue.x, photograph.blue.y),
                        lampWavelength(lamp, photograph.red.x, photograph.red.y));
    // Every point of the band, not its ends alone: a curve may turn back or
    // leave the range between them.
    const LampSpan span =
        lampSpanAlong(lamp, photograph.blue.x, photograph.blue.y, photograph.red.x, photograph.red.y,
                      bandPointsBetween(photograph.blue.x, photograph.blue.y, photograph.red.x, photograph.red.y));
    if (!span.usable())
        throw BadInput(std::string(option) + ": the lamp calibration cannot give this band its wavelengths: " +
                       span.problem() + "; mark the band within the lamp's band, or give " + option + "-nm");
    return lamp.fit.quadratic();
}

// A photograph decoded, or why it could not be.
struct Decoded {
    Picture picture;
    std::exception_ptr failure;
};

static Decoded decodeOrFailure(const PhotographOptions& photograph, const std::string& option, const BatchOptions& options,
                               JpegTail tail)
{
    try {
        return {decode(photograph, option, options.width, options.findBand, tail), nullptr};
    } catch (...) {
        return {Picture(), std::current_exception()};
    }
}

// The sample and the reference given, decoded at the same time; their
// failures are for the caller to tell in the order of a decoding one after
// the other.
static std::pair<Decoded, Decoded> decodeSampleAndReference(const BatchOptions& options, JpegTail tail)
{
    Decoded sample;
    Decoded reference;
    const QuietStandardError quiet;
    // A thread of Qt's own: the decoders' Qt parts then clean up after it.
    std::unique_ptr<QThread> referenceJob;
    if (options.reference.given) {
        referenceJob.reset(
            QThread::create([&] { reference = decodeOrFailure(options.reference, "--reference", options, tail); }));
        referenceJob->start();
    }
    if (options.sample.given)
        sample = decodeOrFailure(options.sample, "--sample", options, tail);
    if (referenceJob)
        referenceJob->wait();
    return {std::move(sample), std::move(reference)};
}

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

void prepare(Prepared& run, std::ostream& err)
{
    BatchOptions& options = run.options;
    checkOutputs(options);
    auto [sample, reference] = decodeSampleAndReference(options, run.tail);
    bool widthTaken = false;
    if (options.sample.given) {
        if (sample.failure)
            std::rethrow_exception(sample.failure);
        run.sample.emplace(std::move(sample.picture));
        settleBand(options.sample, "sample", "--sample", *run.sample, options, widthTaken, err);
    }
    if (options.reference.given) {
        if (reference.failure)
            std::rethrow_exception(reference.failure);
        run.reference.emplace(std::move(reference.picture));
        settleBand(options.reference, "reference", "--reference", *run.reference, options, widthTaken, err);
    }
    if (options.lamp.given)
        calibrateFromLamp(run, widthTaken, err);
}

// What the chart and the export are made of.
struct Records {
    TSpectrum sample;
    TSpectrum reference;
    TTA ratio;
    BandClipping sampleClipping;
    BandClipping referenceClipping;
};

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
        PlotComputation plot;
        plot.trace = options.trace;
        plot.width = options.width;
        plot.linearLight = options.linearLight;
        plot.sample = {&records.sample, run.sample ? &sampleView : nullptr, &records.sampleClipping};
        plot.reference = {&records.reference, run.reference ? &referenceView : nullptr, &records.referenceClipping};
        plot.ratio = &records.ratio;
        computePlot(plot, sink, [&](TSpecImData which) {
            // A bent lamp curve gives every band point its own wavelength,
            // before the ratio merges the two bands' wavelengths.
            if (which == TSpecImData::sample) {
                extracting = "reference";
                warnIfClipped("sample", records.sampleClipping, err);
                if (run.sampleFollowsLamp)
                    followLampCurve(records.sample, *run.lamp);
            } else {
                warnIfClipped("reference", records.referenceClipping, err);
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
    const std::string block =
        tabDelimitedBlock(records.sample, records.reference, records.ratio, userDecimalSeparator());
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
    // The chart and the export need the records alone.
    run.sample.reset();
    run.reference.reset();
    const int status = writeChartAndPeaks(run.options, records.sample, records.reference, records.ratio,
                                          {run.options.sample.given ? &records.sampleClipping : nullptr,
                                           run.options.reference.given ? &records.referenceClipping : nullptr},
                                          sink, err);
    // The export holds the records, whatever the chart did.
    if (const int failed = writeExport(run.options, records, out, err))
        return failed;
    return status;
}
