// SPDX-License-Identifier: GPL-3.0-or-later
// The batch tool's figure against the window's chart built here from the
// same photographs: the two pictures must agree pixel for pixel.
#include "chart/chart_adapter.h"
#include "chart/chart_filling.h"
#include "core/extraction.h"
#include "core/ratio.h"
#include "imaging/qt_pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// Draws the same figure twice, once in this process through the chart code and once by running the
// batch tool, and requires equal pixels. The fixture paints two photographs into a temporary
// folder; each case then extracts both bands, plots them and saves a PNG, after which the tool
// gets the same bands, width and plot choice as command line arguments. The in-process chart has
// to come first, since it fills the clipping record from which the tool's expected warning is
// built. The locale is set on both sides, through Qt's default here and through environment
// variables for the tool.
class RecordedSink final : public MessageSink {
public:
    void message(const std::string& text) override { said += text + "\n"; }
    std::string said;
};

struct Band {
    int blueX, blueY, redX, redY;
    double blueNm, redNm;
};

// Each plot choice is held twice, as the tool's text and as the enum the chart code takes; the two
// must name the same thing, or the figures compared are different ones.
struct Case {
    const char* name;
    const char* trace;     // the tool's --trace
    const char* abscissa;  // the tool's --abscissa
    Trace windowTrace;
    Abscissa windowAbscissa;
    const char* locale;
    QSize size;
};

// Restores the default locale a case sets for the charts it builds here.
class DefaultLocale final {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(saved_); }

private:
    // A default-constructed QLocale takes the default in force, and members are initialised before
    // the constructor's body runs, so this holds the earlier default.
    QLocale saved_;
};

class BatchPlot : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the body can rely on both
        // files being there.
        ASSERT_TRUE(dir.isValid());
        // Colours changing along the band, so every series has a shape.
        QImage sample(160, 60, QImage::Format_RGB32);
        QImage reference(140, 80, QImage::Format_RGB32);
        // Only green can reach 255 inside the band: 3 * 85 = 255, while x = 86 gives 258 % 256 =
        // 2. Blue would need x = y = 0, and red ends at 159.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 160; ++x)
                sample.setPixel(x, y, qRgb(x, (x * 3) % 256, 255 - x - y));
        // No channel gets to 255 here: red is at most 200, green 199 and blue 139 + 79 = 218. The
        // reference therefore adds nothing to the tool's warning.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 140; ++x)
                reference.setPixel(x, y, qRgb(200 - x, 120 + y, x + y));
        samplePath = dir.filePath("sample.png").toStdString();
        referencePath = dir.filePath("reference.png").toStdString();
        ASSERT_TRUE(sample.save(QString::fromStdString(samplePath), "PNG"));
        ASSERT_TRUE(reference.save(QString::fromStdString(referencePath), "PNG"));
    }

    static TSpectrum record(const std::string& file, const Band& band, int width)
    {
        TSpectrum s;
        s.Filename = file;
        s.MinLambda = band.blueNm;
        s.MaxLambda = band.redNm;
        s.xminpixel = band.blueX;
        s.yminpixel = band.blueY;
        s.xmaxpixel = band.redX;
        s.ymaxpixel = band.redY;
        s.pixheight = width;
        return s;
    }

    static std::string pair(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }

    // The window's chart after start-up and one plot request, saved here.
    QImage windowChart(const Case& c, const QString& file)
    {
        RecordedSink sink;
        TSpectrum sample = record(samplePath, sampleBand, width);
        TSpectrum reference = record(referencePath, referenceBand, width);
        // The temporary picture lives until the end of the full statement, so its view can be used
        // throughout the call. The clipping record is a fixture member because toolChart reads it
        // later.
        extractspectrum(sample, loadPicture(samplePath).view(), width, sink, &sampleClipping);
        extractspectrum(reference, loadPicture(referencePath).view(), width, sink, &referenceClipping);
        TTA ratio;
        if (c.windowTrace == Trace::transmittance || c.windowTrace == Trace::absorbance)
            computeratio(SpectrumPair{sample, reference}, ratio, sink);

        ChartAdapter chart;
        chart.resize(c.size);
        designChart(chart);
        seriesSetup(chart);
        setPlotFontSize(chart, 14);
        chart.replot();
        EXPECT_TRUE(setAbscissa(chart, c.windowAbscissa, sample, reference, sink));
        drawTraces(chart, c.windowTrace, c.windowAbscissa, sample, reference, ratio,
                   {&sampleClipping, &referenceClipping});
        // The sample's green reaches 255 at x = 85: point 75 of its band.
        EXPECT_EQ(chart.note().contains(QStringLiteral("sample green")), needsSample(c.windowTrace)) << chart.note().toStdString();
        EXPECT_EQ(chart.shadings().empty(), !needsSample(c.windowTrace));
        chart.saveAs(file, c.size);
        EXPECT_EQ(sink.said, "");
        return QImage(file);
    }

    QImage toolChart(const Case& c, const QString& file)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", c.locale);
        environment.insert("LANG", c.locale);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        // The numbers have a decimal point, and a comma between the two of a pair, in the German
        // case too. The wavelengths are written out here and must be kept equal to those in
        // sampleBand and referenceBand.
        const QStringList args = {
            "--sample",         QString::fromStdString(samplePath),
            "--reference",      QString::fromStdString(referencePath),
            "--sample-blue",    QString::fromStdString(pair(sampleBand.blueX, sampleBand.blueY)),
            "--sample-red",     QString::fromStdString(pair(sampleBand.redX, sampleBand.redY)),
            "--reference-blue", QString::fromStdString(pair(referenceBand.blueX, referenceBand.blueY)),
            "--reference-red",  QString::fromStdString(pair(referenceBand.redX, referenceBand.redY)),
            "--sample-nm",      "410.5,690",
            "--reference-nm",   "395,705.3",
            "--width",          QString::number(width),
            "--trace",          c.trace,
            "--abscissa",       c.abscissa,
            "--plot",           file,
            "--plot-size",      QStringLiteral("%1x%2").arg(c.size.width()).arg(c.size.height()),
        };
        process.start(VANTREL_BATCH_PATH, args);
        if (!process.waitForFinished(120000)) {
            ADD_FAILURE() << "the batch tool did not finish";
            return QImage();
        }
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        // The streamed text is evaluated only when the check fails, so on success standard error
        // is still unread for the next check.
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        // The warning is expected whatever the trace, even for the plot of the reference alone.
        // Comparing the whole text also rules out any further message.
        EXPECT_EQ(process.readAllStandardError().toStdString(),
                  "warning: the sample photograph is clipped (a channel at 255) at band points: "
                      + clippedPointsText(sampleClipping) + "\n");
        return QImage(file);
    }

    // Returns -1 for unequal sizes, which passes neither a check for 0 nor one for more than 0.
    static int differingPixels(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size())
            return -1;
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                count += a.pixel(x, y) != b.pixel(x, y);
        return count;
    }

    // The masks drop the alpha byte, so only red, green and blue are compared.
    static bool shows(const QImage& image, QRgb colour)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                    return true;
        return false;
    }

    QTemporaryDir dir;
    std::string samplePath;
    std::string referencePath;
    // The bands' lengths differ, so the ratio interpolates and the pixel
    // axis takes the longer one.
    const Band sampleBand{10, 20, 150, 30, 410.5, 690.0};
    const Band referenceBand{5, 70, 120, 10, 395.0, 705.3};
    const int width = 3;
    BandClipping sampleClipping;
    BandClipping referenceClipping;
};

}  // namespace

TEST_F(BatchPlot, ToolFigureIsTheWindowChart)
{
    const Case cases[] = {
        {"both-wavelength", "intensity-both", "wavelength", Trace::intensityBoth, Abscissa::wavelength, "C", {900, 600}},
        {"sample-pixel", "intensity-sample", "pixel", Trace::intensitySample, Abscissa::pixelNumber, "C", {640, 480}},
        {"reference-wavelength", "intensity-reference", "wavelength", Trace::intensityReference, Abscissa::wavelength,
         "C", {700, 700}},
        {"transmittance-pixel", "transmittance", "pixel", Trace::transmittance, Abscissa::pixelNumber, "C", {800, 500}},
        {"absorbance-wavelength", "absorbance", "wavelength", Trace::absorbance, Abscissa::wavelength, "C",
         {800, 500}},
        {"transmittance-comma", "transmittance", "wavelength", Trace::transmittance, Abscissa::wavelength,
         "de_DE.UTF-8", {800, 500}},
        {"transmittance-point", "transmittance", "wavelength", Trace::transmittance, Abscissa::wavelength, "C",
         {800, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must precede windowChart, whose axis labels follow the default locale. It goes out of
        // scope at the end of each pass, so the next case starts from the earlier default.
        const DefaultLocale locale{QLocale(QString::fromLatin1(c.locale))};
        const QString prefix = dir.filePath(QString::fromLatin1(c.name));
        const QImage window = windowChart(c, prefix + "-window.png");
        const QImage tool = toolChart(c, prefix + "-tool.png");
        ASSERT_FALSE(window.isNull());
        ASSERT_FALSE(tool.isNull());
        EXPECT_EQ(tool.size(), c.size);
        EXPECT_EQ(differingPixels(tool.convertToFormat(QImage::Format_ARGB32),
                                  window.convertToFormat(QImage::Format_ARGB32)),
                  0);
        // Series 0 (red) is drawn by every trace here but the reference's.
        EXPECT_EQ(shows(tool, qRgb(255, 0, 0)), c.windowTrace != Trace::intensityReference);
        // Purple must appear just when the reference's intensities are drawn. Together with the
        // check above, the both-wavelength case has to show two colours, and the transmittance and
        // absorbance cases red without purple.
        EXPECT_EQ(shows(tool, qRgb(128, 0, 128)), c.windowTrace == Trace::intensityBoth
                                                      || c.windowTrace == Trace::intensityReference);
    }

    // The left axis labels follow the locale: the comma figure is not the
    // point one, though their series are the same.
    const QImage comma(dir.filePath("transmittance-comma-tool.png"));
    const QImage point(dir.filePath("transmittance-point-tool.png"));
    // Both figures are 800 by 500, so the pixels can be counted; 0 would mean that the locale had
    // no effect on the tool.
    EXPECT_GT(differingPixels(comma, point), 0);
}

