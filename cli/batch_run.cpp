#include "batch_run.h"

#include "chart/chart_adapter.h"
#include "chart/chart_filling.h"
#include "cli/stand_in_file.h"
#include "core/band_finding.h"
#include "core/calibration.h"
#include "core/extraction.h"
#include "core/main_peaks.h"
#include "core/number_format.h"
#include "core/one_decimal.h"
#include "core/plot_rules.h"
#include "core/quoting.h"
#include "export/decimal_separator.h"
#include "export/tab_export.h"
#include "imaging/picture.h"

#include <QLocale>
#include <QSize>
#include <QString>
#include <QThread>

#include <algorithm>
#include <climits>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class StreamSink final : public MessageSink {
public:
    explicit StreamSink(std::ostream& stream) : stream_(stream) {}
    void message(const std::string& text) override { stream_ << text << std::endl; }

private:
    std::ostream& stream_;
};

// Scripts read this line: its wording is fixed.
void warnIfClipped(const char* photograph, const BandClipping& clipping, std::ostream& err)
{
    const std::string points = clippedPointsText(clipping);
    if (!points.empty())
        err << "warning: the " << photograph << " photograph is clipped (a channel at 255) at band points: " << points
            << std::endl;
}

// Standard error sent to nowhere while it lives: a decoder library that
// prints its own complaint ("libpng error: ...") would break the rule of
// one line per problem, in the tool's own words.
class QuietStandardError final {
public:
    QuietStandardError() : saved_(::dup(STDERR_FILENO))
    {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nowhere >= 0)
            ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0)
            ::close(nowhere);
    }
    ~QuietStandardError()
    {
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

// A picture the machine cannot hold: the computation fails (exit 1), the
// input is not at fault.
class NoMemory final : public VantrelError {
public:
    using VantrelError::VantrelError;
};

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

// The extraction met a row the picture does not have: the band's ends lie
// inside it (checked before), so its width reaches past an edge there.
BadInput bandTooWide(std::int32_t width, const char* photograph)
{
    return BadInput("--width: a band " + std::to_string(width) + " pixels wide does not fit the " + photograph +
                    " photograph at its ends (it reaches rows outside the picture); give a smaller --width or "
                    "ends further from the picture's edges");
}

// Decodes a photograph, keeping only the rows its band can read (every row
// when the band is still to be found).  Call it with standard error quiet.
Picture decode(const PhotographOptions& photograph, const std::string& option, std::int32_t width, bool whole = false)
{
    try {
        const TSpectrum band = record(photograph, width);
        return loadPicture(photograph.file, [&band, width, whole](std::int32_t, std::int32_t height) {
            if (whole)
                return RowRange{0, height - 1};
            const RowRange rows = bandRows(band, width, height);
            // A band wholly outside the picture reads no row; one is kept all the same.
            return rows.empty() ? RowRange{0, 0} : rows;
        });
    } catch (const PictureError& e) {
        if (e.kind() == PictureFailure::outOfMemory)
            throw NoMemory(option + ": " + e.what());
        if (e.kind() == PictureFailure::unreadable)
            throw BadInput(option + ": " + e.what());
        throw BadInput(option + ": " + refusalReason(photograph.file, e));
    }
}

void checkOutputPath(const RunFile& output)
{
    const std::string& option = output.option;
    const std::string& path = output.path;
    if (path.size() >= PATH_MAX)
        throw BadInput(option + ": the path is " + std::to_string(path.size()) + " bytes long, more than the " +
                       std::to_string(PATH_MAX - 1) + " the system allows; give a shorter one");
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path file(path);
    if (fs::is_directory(file, error))
        throw BadInput(option + ": " + quotedText(path) + " is a folder");
    // A FIFO would block, a device is no file: only regular files are written.
    if (fs::exists(file, error) && !fs::is_regular_file(file, error))
        throw BadInput(option + ": " + quotedText(path) + " is not a regular file");
    const fs::path folder = file.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        if (error == std::errc::filename_too_long)
            throw BadInput(option + ": the folder " + quotedText(folder.string()) +
                           " has a name longer than the system allows; give a shorter one");
        throw BadInput(option + ": the folder " + quotedText(folder.string()) + " does not exist");
    }
}

// A file's identity: its device and inode.  None for a name that leads
// to no file (yet).
std::optional<std::pair<dev_t, ino_t>> fileIdentity(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return std::pair{info.st_dev, info.st_ino};
}

// Whether two outputs reach one file: the same identity when there, the
// same resolved name when neither is there yet.
bool sameOutput(const std::string& a, const std::string& b)
{
    const auto first = fileIdentity(a);
    const auto second = fileIdentity(b);
    if (first || second)
        return first == second;
    std::error_code error;
    return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error) && !error;
}

// An output may not land on an input or on another output: text appended
// to a photograph, or a chart and an export in one file, destroy data.
// Files are told apart by identity, so another spelling, a link or a hard
// link of an input is that input; a name not there yet is none.
void checkOutputsApart(const BatchOptions& options)
{
    const std::vector<RunFile> inputs = runInputs(options);
    const std::vector<RunFile> outputs = runOutputs(options);
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const RunFile& output = outputs[i];
        if (const auto written = fileIdentity(output.path))
            for (const RunFile& input : inputs)
                if (fileIdentity(input.path) == written)
                    throw BadInput(output.option + ": " + quotedText(output.path) + " is " + input.what +
                                   ", which the run reads; name another file");
        for (std::size_t j = 0; j < i; ++j)
            if (sameOutput(output.path, outputs[j].path))
                throw BadInput(output.option + ": " + quotedText(output.path) + " is also " + outputs[j].what);
    }
}

// What the axis step of the plot request says when no chart is made.  Only
// the pixel abscissa's message can arise: the options keep each blue end at
// least 1 nm below its red end, so the wavelength range is never empty and
// never lies below the minimum (0) of a chart just set up.
bool sayAxisMessages(Abscissa abscissa, const TSpectrum& sample, const TSpectrum& reference, MessageSink& sink)
{
    return abscissa != Abscissa::pixelNumber || pixelRangeOk(sample, reference, sink);
}

// The peaks the chart labels, in the words scripts read.
void sayPeaks(const BatchOptions& options, const TSpectrum& sample, const TSpectrum& reference, const TTA& ratio,
              std::ostream& err)
{
    for (const PlotPeak& p : plotPeaks(options.trace, options.abscissa, sample, reference, ratio))
        err << "peak: " << p.trace << ", " << formatGeneral(p.abscissa, '.') << ", " << formatGeneral(p.value, '.')
            << '\n';
    err.flush();
}

// The window's chart as start-up leaves it, then one plot request on the
// records; false when the request stops at the axis step.
bool drawChart(ChartAdapter& chart, const BatchOptions& options, const TSpectrum& sample,
               const TSpectrum& reference, const TTA& ratio, const PlotClipping& clipping, MessageSink& sink)
{
    designChart(chart);
    seriesSetup(chart);
    setPlotFontSize(chart, 14);  // the font-size slider's start-up position
    chart.replot();              // as the slider's handler does
    if (!setAbscissa(chart, options.abscissa, sample, reference, sink))
        return false;
    drawTraces(chart, options.trace, options.abscissa, sample, reference, ratio, clipping);
    return true;
}

// Needs the application object.  Returns the exit status.
int writeFigure(const BatchOptions& options, const TSpectrum& sample, const TSpectrum& reference, const TTA& ratio,
                const PlotClipping& clipping, MessageSink& sink, std::ostream& err, bool& plotted)
{
    const QSize size(options.plotWidth, options.plotHeight);
    ChartAdapter chart;
    chart.resize(size);
    try {
        plotted = drawChart(chart, options, sample, reference, ratio, clipping, sink);
        if (!plotted) {
            err << "--plot: the plot stopped; no chart is written to " << quotedText(options.plotPath) << std::endl;
            return 1;
        }
    } catch (const ChartError& e) {
        err << "--plot: " << e.what() << std::endl;
        return 1;
    }
    const std::string failed = "--plot: the chart could not be written to " + quotedText(options.plotPath);
    try {
        // Qt gets an ASCII name; the file takes the name's own bytes.
        StandInFile file(options.plotPath);
        chart.saveAs(QString::fromStdString(file.path()), size);
        file.commit();
    } catch (const ChartWriteError& e) {
        err << failed << ": " << e.reason() << std::endl;
        return 1;
    } catch (const ChartError&) {
        err << failed << std::endl;
        return 1;
    } catch (const std::system_error& e) {
        err << failed << ": " << e.code().message() << std::endl;
        return 1;
    }
    return 0;
}

// Gives a photograph without ends the band the program proposes, and says
// so on standard error in the words scripts read.  Throws BadInput.
void proposeBand(PhotographOptions& photograph, const char* name, const std::string& option, const Picture& picture,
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
std::string strongestPeaksText(const std::vector<SpectralPeak>& peaks)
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

// Finds and names the lines of the lamp's band in its picture and tells
// them on standard error.  A calibration the program is not sure of is
// refused.  Throws BadInput.
LampBand calibrateWithLamp(const BatchOptions& options, const Picture& picture, std::ostream& err)
{
    checkPositions(options.lamp, "--lamp", picture.width(), picture.height());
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

}  // namespace

int runBatch(const BatchOptions& given, std::ostream& out, std::ostream& err)
{
    BatchOptions options = given;  // a lamp or a proposed band may change it
    std::optional<LampBand> lamp;
    bool sampleFollowsLamp = false;
    bool referenceFollowsLamp = false;
    std::optional<Picture> samplePicture;
    std::optional<Picture> referencePicture;
    try {
        for (const RunFile& output : runOutputs(options))
            checkOutputPath(output);
        checkOutputsApart(options);
        // The two photographs decode at the same time; their failures are
        // told in the order of a decoding one after the other.
        Picture decodedSample;
        Picture decodedReference;
        std::exception_ptr sampleFailure;
        std::exception_ptr referenceFailure;
        {
            const QuietStandardError quiet;
            // A thread of Qt's own: the decoders' Qt parts then clean up after it.
            std::unique_ptr<QThread> referenceJob;
            if (options.reference.given) {
                referenceJob.reset(QThread::create([&] {
                    try {
                        decodedReference = decode(options.reference, "--reference", options.width, options.findBand);
                    } catch (...) {
                        referenceFailure = std::current_exception();
                    }
                }));
                referenceJob->start();
            }
            if (options.sample.given) {
                try {
                    decodedSample = decode(options.sample, "--sample", options.width, options.findBand);
                } catch (...) {
                    sampleFailure = std::current_exception();
                }
            }
            if (referenceJob)
                referenceJob->wait();
        }
        if (sampleFailure)
            std::rethrow_exception(sampleFailure);
        bool widthTaken = false;
        if (options.sample.given) {
            samplePicture.emplace(std::move(decodedSample));
            if (options.findBand && !endsGiven(options.sample))
                proposeBand(options.sample, "sample", "--sample", *samplePicture, options, widthTaken, err);
            checkPositions(options.sample, "--sample", samplePicture->width(), samplePicture->height());
        }
        if (options.reference.given) {
            if (referenceFailure)
                std::rethrow_exception(referenceFailure);
            referencePicture.emplace(std::move(decodedReference));
            if (options.findBand && !endsGiven(options.reference))
                proposeBand(options.reference, "reference", "--reference", *referencePicture, options, widthTaken, err);
            checkPositions(options.reference, "--reference", referencePicture->width(), referencePicture->height());
        }
        if (options.lamp.given) {
            Picture lampPicture;
            {
                const QuietStandardError quiet;
                lampPicture = decode(options.lamp, "--lamp", options.width, options.findBand && !endsGiven(options.lamp));
            }
            if (options.findBand && !endsGiven(options.lamp))
                proposeBand(options.lamp, "lamp", "--lamp", lampPicture, options, widthTaken, err);
            lamp = calibrateWithLamp(options, lampPicture, err);
            const auto take = [&](PhotographOptions& photograph, const char* option) {
                if (!photograph.given || wavelengthsGiven(photograph))
                    return false;
                takeLampWavelengths(photograph, option, lampWavelength(*lamp, photograph.blue.x, photograph.blue.y),
                                    lampWavelength(*lamp, photograph.red.x, photograph.red.y));
                // Every point of the band, not its ends alone: a curve may
                // turn back or leave the range between them.
                const LampSpan span = lampSpanAlong(
                    *lamp, photograph.blue.x, photograph.blue.y, photograph.red.x, photograph.red.y,
                    bandPointsBetween(photograph.blue.x, photograph.blue.y, photograph.red.x, photograph.red.y));
                if (!span.usable())
                    throw BadInput(std::string(option) + ": the lamp calibration cannot give this band its wavelengths: " +
                                   span.problem() + "; mark the band within the lamp's band, or give " + option +
                                   "-nm");
                return lamp->fit.quadratic();
            };
            sampleFollowsLamp = take(options.sample, "--sample");
            referenceFollowsLamp = take(options.reference, "--reference");
        }
    } catch (const BadInput& e) {
        err << e.what() << std::endl;
        return 2;
    } catch (const NoMemory& e) {
        err << e.what() << std::endl;
        return 1;
    }

    StreamSink sink(err);
    TSpectrum sample = record(options.sample, options.width);
    TSpectrum reference = record(options.reference, options.width);
    TTA ratio;
    BandClipping sampleClipping;
    BandClipping referenceClipping;
    // The sample is extracted first, then the reference.
    const char* extracting = samplePicture ? "sample" : "reference";
    try {
        const RasterView sampleView = samplePicture ? samplePicture->view() : RasterView{};
        const RasterView referenceView = referencePicture ? referencePicture->view() : RasterView{};
        PlotComputation plot;
        plot.trace = options.trace;
        plot.width = options.width;
        plot.sample = {&sample, samplePicture ? &sampleView : nullptr, &sampleClipping};
        plot.reference = {&reference, referencePicture ? &referenceView : nullptr, &referenceClipping};
        plot.ratio = &ratio;
        computePlot(plot, sink, [&](TSpecImData which) {
            // A bent lamp curve gives every band point its own wavelength,
            // before the ratio merges the two bands' wavelengths.
            if (which == TSpecImData::sample) {
                extracting = "reference";
                warnIfClipped("sample", sampleClipping, err);
                if (sampleFollowsLamp)
                    followLampCurve(sample, *lamp);
            } else {
                warnIfClipped("reference", referenceClipping, err);
                if (referenceFollowsLamp)
                    followLampCurve(reference, *lamp);
            }
        });
    } catch (const ScanLineError&) {
        err << bandTooWide(options.width, extracting).what() << std::endl;
        return 2;
    } catch (const VantrelError& e) {
        err << e.what() << std::endl;
        return 1;
    }
    samplePicture.reset();
    referencePicture.reset();

    int status = 0;
    bool plotted = true;
    if (!options.plotPath.empty()) {
        status = writeFigure(options, sample, reference, ratio,
                             {options.sample.given ? &sampleClipping : nullptr,
                              options.reference.given ? &referenceClipping : nullptr},
                             sink, err, plotted);
    } else {
        plotted = sayAxisMessages(options.abscissa, sample, reference, sink);
    }
    if (options.peaks && plotted)
        sayPeaks(options, sample, reference, ratio, err);

    // The export holds the records, whatever the chart did.
    if (options.exportPath.empty())
        return status;
    const std::string block = tabDelimitedBlock(sample, reference, ratio, userDecimalSeparator());
    if (options.exportPath == "-") {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
        out.flush();
        if (!out) {
            err << "--export: cannot write to standard output" << std::endl;
            return 1;
        }
        return status;
    }
    try {
        const ExportAppended appended = appendExport(options.exportPath, block);
        if (appended.cutShortRemoved > 0)
            err << "warning: " << cutShortRemovedText(options.exportPath, appended.cutShortRemoved) << std::endl;
    } catch (const ExportError& e) {
        err << "--export: " << e.what() << std::endl;
        return 1;
    }
    return status;
}
