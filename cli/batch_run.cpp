#include "batch_run.h"

#include "chart_adapter.h"
#include "extraction.h"
#include "picture.h"
#include "plot_request.h"
#include "ratio.h"
#include "tab_export.h"

#include <QLocale>
#include <QSize>
#include <QString>

#include <filesystem>
#include <optional>

namespace {

class StreamSink final : public MessageSink {
public:
    explicit StreamSink(std::ostream& stream) : stream_(stream) {}
    void message(const std::string& text) override { stream_ << text << std::endl; }

private:
    std::ostream& stream_;
};

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Scripts read this line: its wording is fixed.
void warnIfClipped(const char* photograph, const BandClipping& clipping, std::ostream& err)
{
    const std::string points = clippedPointsText(clipping);
    if (!points.empty())
        err << "warning: the " << photograph << " photograph is clipped (a channel at 255) at band points: " << points
            << std::endl;
}

Picture decode(const PhotographOptions& photograph, const std::string& option)
{
    try {
        return loadpicture(photograph.file);
    } catch (const PictureError& e) {
        if (e.kind() == PictureFailure::unreadable)
            throw BadInput(option + ": " + e.what());
        const std::string format = pictureformat(photograph.file);
        if (format.empty())
            throw BadInput(option + ": " + quoted(photograph.file) +
                           " is not a picture file (the name must end in .bmp, .jpg, .jpeg or .png)");
        throw BadInput(option + ": " + quoted(photograph.file) + " does not decode as a " +
                       (format == "bmp" ? "BMP" : "JPEG") + " picture");
    }
}

void checkOutputPath(const std::string& option, const std::string& path)
{
    if (path.empty() || path == "-")
        return;
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path file(path);
    if (fs::is_directory(file, error))
        throw BadInput(option + ": " + quoted(path) + " is a folder");
    const fs::path folder = file.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, error))
        throw BadInput(option + ": the folder " + quoted(folder.string()) + " does not exist");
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

Trace windowTrace(BatchTrace trace)
{
    switch (trace) {
    case BatchTrace::intensitySample:
        return Trace::intensitySample;
    case BatchTrace::intensityReference:
        return Trace::intensityReference;
    case BatchTrace::intensityBoth:
        return Trace::intensityBoth;
    case BatchTrace::transmittance:
        return Trace::transmittance;
    case BatchTrace::absorbance:
        return Trace::absorbance;
    }
    return Trace::intensityBoth;
}

Abscissa windowAbscissa(BatchAbscissa abscissa)
{
    return abscissa == BatchAbscissa::pixelNumber ? Abscissa::pixelNumber : Abscissa::wavelength;
}

// What the axis step of the plot request says when no chart is made.  Only
// the pixel abscissa's message can arise: the options keep each blue end at
// least 1 nm below its red end, so the wavelength range is never empty and
// never lies below the minimum (0) of a chart just set up.
void sayAxisMessages(BatchAbscissa abscissa, const TSpectrum& sample, const TSpectrum& reference, MessageSink& sink)
{
    if (abscissa == BatchAbscissa::pixelNumber)
        pixelrangeok(sample, reference, sink);
}

// The window's chart as start-up leaves it, then one plot request on the
// records; false when the request stops at the axis step.
bool drawChart(ChartAdapter& chart, const BatchOptions& options, const TSpectrum& sample,
               const TSpectrum& reference, const TTA& ratio, const PlotClipping& clipping, MessageSink& sink)
{
    designchart(chart);
    seriessetup(chart);
    setplotfontsize(chart, 14);  // the font-size slider's start-up position
    chart.replot();              // as the slider's handler does
    const Abscissa abscissa = windowAbscissa(options.abscissa);
    if (!setabscissa(chart, abscissa, sample, reference, sink))
        return false;
    drawtraces(chart, windowTrace(options.trace), abscissa, sample, reference, ratio, clipping);
    return true;
}

// Needs the application object.  Returns the exit status.
int writeFigure(const BatchOptions& options, const TSpectrum& sample, const TSpectrum& reference, const TTA& ratio,
                const PlotClipping& clipping, MessageSink& sink, std::ostream& err)
{
    const QSize size(options.plotWidth, options.plotHeight);
    ChartAdapter chart;
    chart.resize(size);
    try {
        if (!drawChart(chart, options, sample, reference, ratio, clipping, sink)) {
            err << "--plot: the plot stopped; no chart is written to " << quoted(options.plotPath) << std::endl;
            return 1;
        }
        chart.saveAs(QString::fromStdString(options.plotPath), size);
    } catch (const ChartError& e) {
        err << "--plot: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}

}  // namespace

int runbatch(const BatchOptions& options, std::ostream& out, std::ostream& err)
{
    std::optional<Picture> samplePicture;
    std::optional<Picture> referencePicture;
    try {
        checkOutputPath("--export", options.exportPath);
        checkOutputPath("--plot", options.plotPath);
        if (options.sample.given) {
            samplePicture = decode(options.sample, "--sample");
            checkpositions(options.sample, "--sample", samplePicture->width(), samplePicture->height());
        }
        if (options.reference.given) {
            referencePicture = decode(options.reference, "--reference");
            checkpositions(options.reference, "--reference", referencePicture->width(), referencePicture->height());
        }
    } catch (const BadInput& e) {
        err << e.what() << std::endl;
        return 2;
    }

    StreamSink sink(err);
    TSpectrum sample = record(options.sample, options.width);
    TSpectrum reference = record(options.reference, options.width);
    TTA ratio;
    BandClipping sampleClipping;
    BandClipping referenceClipping;
    try {
        if (samplePicture) {
            extractspectrum(sample, samplePicture->view(), options.width, sink, &sampleClipping);
            warnIfClipped("sample", sampleClipping, err);
        }
        if (referencePicture) {
            extractspectrum(reference, referencePicture->view(), options.width, sink, &referenceClipping);
            warnIfClipped("reference", referenceClipping, err);
        }
        if (needsratio(options.trace) && samplePicture && referencePicture)
            computeratio(SpectrumPair{sample, reference}, ratio, sink);
    } catch (const VantrelError& e) {
        err << e.what() << std::endl;
        return 1;
    }
    samplePicture.reset();
    referencePicture.reset();

    int status = 0;
    if (!options.plotPath.empty())
        status = writeFigure(options, sample, reference, ratio,
                             {options.sample.given ? &sampleClipping : nullptr,
                              options.reference.given ? &referenceClipping : nullptr},
                             sink, err);
    else
        sayAxisMessages(options.abscissa, sample, reference, sink);

    // The export holds the records, whatever the chart did.
    if (options.exportPath.empty())
        return status;
    const std::string block = tabdelimitedblock(sample, reference, ratio, userdecimalseparator());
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
        appendexport(options.exportPath, block);
    } catch (const ExportError& e) {
        err << "--export: " << e.what() << std::endl;
        return 1;
    }
    return status;
}
