// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_adapter.h"
#include "chart/chart_filling.h"
#include "core/main_peaks.h"
#include "support/lamp_picture.h"
#include "support/scripted_prompts.h"
#include "widgets/controls.h"
#include "widgets/native_names.h"
#include "windows/program_windows.h"
#include "support/records.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace {

using Axis = ChartAdapter::Axis;

// A band of colour across the middle rows, brighter to the right.
QImage bandPicture(int width, int height, int blueLevel)
{
    // The band is seven rows high. Red is 2x and wraps to 0 at column 128, so it rises all the way
    // only in narrower pictures. At the usual widths of 60 and 70 it ends at 118 and 138, and no
    // channel comes near 255.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int y = height / 2 - 3; y <= height / 2 + 3; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(2 * x % 256, (x + y) % 256, blueLevel));
    return image;
}

// A grey band across the middle rows; with `absorbing`, dimmed by two
// absorption bands, the first the stronger.
QImage greyBand(int width, int height, bool absorbing)
{
    // The level follows the absorbance law, 220 x 10^-A. At column 28 A is 1.2 and the level 14;
    // at column 46 A is 0.5 and the level 70; far from both, and everywhere without absorbing, it
    // stays 220.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int x = 0; x < width; ++x) {
        // The curve is not normalised: it is 1 at its centre, so the factors 1.2 and 0.5 below are
        // the peak absorbances themselves.
        const auto band = [x](double centre, double sigma) { return std::exp(-0.5 * std::pow((x - centre) / sigma, 2)); };
        const double absorbance = absorbing ? 1.2 * band(28, 4) + 0.5 * band(46, 3) : 0.0;
        const int level = static_cast<int>(std::lround(220 * std::pow(10.0, -absorbance)));
        for (int y = height / 2 - 3; y <= height / 2 + 3; ++y)
            image.setPixel(x, y, qRgb(level, level, level));
    }
    return image;
}

// Each test gets its own window, scripted prompts and temporary folder. A test usually fills the
// fields, loads the photographs, plots, and then compares the chart or an export with the form's
// spectra. The order matters, because a load reads the fields and the photograph as they stand at
// that moment.
class PlotTest : public ::testing::Test {
protected:
    // The C locale gives a decimal point in fields and labels on every machine. The default is
    // global to the process, so the destructor puts the system's back for tests that follow.
    PlotTest()
    {
        QLocale::setDefault(QLocale::c());
        samplePath = folder.filePath(QStringLiteral("sample.png"));
        referencePath = folder.filePath(QStringLiteral("reference.png"));
        // The two pictures differ in width and in blue level, so their spectra differ and a
        // mixed-up pane shows in the comparisons.
        bandPicture(60, 30, 40).save(samplePath);
        bandPicture(70, 30, 90).save(referencePath);
    }
    ~PlotTest() override { QLocale::setDefault(QLocale::system()); }

    // This only replaces the text; nothing is emitted as on leaving the field, so no rounding or
    // range check happens here. The name must be that of an existing QLineEdit, since findChild
    // returns null otherwise and the result is used at once.
    void setField(const char* name, const QString& text)
    {
        form.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
    }

    // Both bands marked through the fields, then both photographs loaded
    // (a load reads its pane's fields back).
    void loadBoth()
    {
        // Each list runs blue x, blue y, red x, red y. The sample goes from 5,15 to 55,15, which
        // is 51 points, and the reference from 3,15 to 66,14, which is 64; many expected numbers
        // below rest on these two lengths.
        const char* sampleEnds[] = {"Edit2", "Edit3", "Edit5", "Edit6"};
        const char* referenceEnds[] = {"Edit9", "Edit10", "Edit12", "Edit13"};
        const QString sampleValues[] = {QStringLiteral("5"), QStringLiteral("15"), QStringLiteral("55"), QStringLiteral("15")};
        const QString referenceValues[] = {QStringLiteral("3"), QStringLiteral("15"), QStringLiteral("66"), QStringLiteral("14")};
        for (int i = 0; i < 4; ++i) {
            setField(sampleEnds[i], sampleValues[i]);
            setField(referenceEnds[i], referenceValues[i]);
        }
        // Only two wavelengths are changed. The other ends keep the window's starting 400.0 and
        // 720.0, so the sample spans 400 to 700 nm and the reference 420 to 720 nm.
        setField("Edit4", QStringLiteral("700.0"));
        setField("Edit8", QStringLiteral("420.0"));
        form.Openfile(samplePath, TSpecImData::sample);
        form.Openfile(referencePath, TSpecImData::reference);
    }

    // The sample's red saturates on columns 20 to 24 of its band's row:
    // points 15 to 19 of a band starting at column 5.
    void saveClippedSample()
    {
        // The file is overwritten, so this has to run before the load that should see it. Only red
        // reaches 255 here; green and blue stay low and must not be reported as clipped.
        QImage clipped = bandPicture(60, 30, 40);
        for (int x = 20; x <= 24; ++x)
            clipped.setPixel(x, 15, qRgb(255, 10, 40));
        ASSERT_TRUE(clipped.save(samplePath));
    }

    // The enumerators are used as item numbers, so their order must match the order of the items
    // in the two radio groups. The button's handler is called directly; the spectra are extracted
    // again on this call, from the fields as they stand.
    void plot(Trace trace, Abscissa abscissa)
    {
        form.findChild<RadioGroup*>(QStringLiteral("RadioGroup1"))->setItemIndex(static_cast<int>(trace));
        form.findChild<RadioGroup*>(QStringLiteral("RadioGroup2"))->setItemIndex(static_cast<int>(abscissa));
        form.Button1Click();
    }

    // An empty xs stands for pixel numbers, so point i is expected at x = i. Values are compared
    // exactly because the chart should hold the spectrum's own doubles. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    static void expectSeries(const ChartAdapter& chart, int series, const SpectrumArray& xs, const SpectrumArray& ys)
    {
        const QVector<QPointF> points = chart.seriesPoints(series);
        ASSERT_EQ(static_cast<std::size_t>(points.size()), ys.size()) << "series " << series;
        for (int i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].x(), xs.empty() ? static_cast<double>(i) : xs[static_cast<std::size_t>(i)]);
            EXPECT_EQ(points[i].y(), ys[static_cast<std::size_t>(i)]);
        }
    }

    // The export button's block, written through the save dialog.
    QByteArray windowExport()
    {
        // The counter gives each export a new file name. An export to an existing file is
        // appended, so with a reused name the bytes returned would hold more than one block. The
        // export also leaves its closing message in prompts.messages, which is why tests clear the
        // list before they expect it empty.
        const QString file = folder.filePath(QStringLiteral("window-%1.txt").arg(++exports));
        prompts.saveAnswers = {file};
        form.Button2Click();
        QFile written(file);
        EXPECT_TRUE(written.open(QIODevice::ReadOnly));
        return written.readAll();
    }

    // The batch tool's block for loadBoth()'s bands at the given width.
    QByteArray batchExport(int width)
    {
        // These numbers repeat what loadBoth() puts in the fields, plus the 400.0 and 720.0 it
        // leaves alone. A change there has to be made here too, or the exports no longer describe
        // the same bands.
        return batchExport({QStringLiteral("--sample"), samplePath, QStringLiteral("--reference"), referencePath,
                            QStringLiteral("--sample-blue"), QStringLiteral("5,15"), QStringLiteral("--sample-red"),
                            QStringLiteral("55,15"), QStringLiteral("--reference-blue"), QStringLiteral("3,15"),
                            QStringLiteral("--reference-red"), QStringLiteral("66,14"), QStringLiteral("--sample-nm"),
                            QStringLiteral("400,700"), QStringLiteral("--reference-nm"), QStringLiteral("420,720"),
                            QStringLiteral("--width"), QString::number(width), QStringLiteral("--trace"),
                            QStringLiteral("transmittance")});
    }

    // The batch tool's block for these options, which name no export file.
    QByteArray batchExport(const QStringList& options)
    {
        // The same counter serves both kinds of export, so the batch tool also starts with a file
        // that does not exist yet.
        const QString file = folder.filePath(QStringLiteral("batch-%1.txt").arg(++exports));
        QProcess batch;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child process does not inherit the QLocale default set in the constructor, only the
        // environment, so its locale is fixed here for the numbers to be written alike.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        batch.setProcessEnvironment(environment);
        batch.start(QStringLiteral(VANTREL_BATCH_PATH), options + QStringList{QStringLiteral("--export"), file});
        // This function returns a value, which rules out ASSERT; after a timeout or a bad exit
        // code it carries on and returns whatever the file holds, and the comparison then fails as
        // well.
        EXPECT_TRUE(batch.waitForFinished(60000));
        EXPECT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
        QFile written(file);
        EXPECT_TRUE(written.open(QIODevice::ReadOnly));
        return written.readAll();
    }

    // The order of these members matters. windows is built with prompts, and form and chart are
    // references into windows, so each must follow what it uses. Destruction runs the other way:
    // the window goes first and the folder with its files last.
    QTemporaryDir folder;
    int exports = 0;
    QString samplePath;
    QString referencePath;
    ScriptedPrompts prompts;
    ProgramWindows windows{prompts};
    TForm1& form = windows.form1;
    ChartAdapter& chart = form.chart();
};

}  // namespace

TEST_F(PlotTest, SampleIntensityAgainstPixelNumber)
{
    loadBoth();
    // Plotted by pixel number, the points must be numbered from 0 and the wavelengths left out,
    // which is why expectSeries gets an empty xs below.
    plot(Trace::intensitySample, Abscissa::pixelNumber);
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    chart.setAxisAutomatic(Axis::bottom, false);
    const TSpectrum& s = form.sampleSpectrum();
    // Both end columns count: 55 - 5 + 1 = 51 points.
    ASSERT_EQ(s.numlambda, 51);
    expectSeries(chart, 0, {}, s.redintense);
    expectSeries(chart, 1, {}, s.greenintense);
    expectSeries(chart, 2, {}, s.blueintense);
    expectSeries(chart, 3, {}, s.totalintense);
    const QString titles[4] = {QStringLiteral("Sample Red I"), QStringLiteral("Sample Green I"),
                               QStringLiteral("Sample Blue I"), QStringLiteral("Sample Intensity")};
    // Series 0 to 3 belong to the sample and 4 to 7 to the reference. For a sample plot the
    // reference's four must be empty as well as hidden, both on the chart and in the legend.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(chart.seriesTitle(i), titles[i]);
        EXPECT_TRUE(chart.seriesDrawn(i));
        EXPECT_TRUE(chart.seriesInLegend(i));
        EXPECT_FALSE(chart.seriesDrawn(i + 4));
        EXPECT_FALSE(chart.seriesInLegend(i + 4));
        EXPECT_EQ(chart.pointCount(i + 4), 0);
    }
    EXPECT_TRUE(chart.legendVisible());
    EXPECT_EQ(chart.legendLeftPercent(), 60);
    EXPECT_EQ(chart.legendTopPercent(), 10);
    EXPECT_EQ(chart.axisTitle(Axis::left), QStringLiteral("Intensity"));
    EXPECT_EQ(chart.axisTitle(Axis::bottom), QStringLiteral("Pixel"));
    EXPECT_TRUE(chart.axisTitleVisible(Axis::bottom));
    // The longer band (the reference, 63 pixels) sets the pixel range.
    EXPECT_EQ(chart.axisIncrement(Axis::bottom), 63.0 / 5);
    EXPECT_EQ(form.ratioSpec().numlambda, 0);  // intensities leave the ratio alone
}

TEST_F(PlotTest, BothIntensitiesAgainstWavelength)
{
    loadBoth();
    // With the left axis no longer automatic, the plot has to choose its maximum itself; the end
    // of the test works that number out again.
    chart.setAxisAutomatic(Axis::left, false);
    plot(Trace::intensityBoth, Abscissa::wavelength);
    ASSERT_TRUE(prompts.messages.isEmpty());
    const TSpectrum& s = form.sampleSpectrum();
    const TSpectrum& r = form.referenceSpectrum();
    // Each pane is drawn against its own wavelengths: the sample has 51 points from 400 nm, the
    // reference 64 from 420 nm, so the series differ in length and in x.
    expectSeries(chart, 3, s.wavelength, s.totalintense);
    expectSeries(chart, 4, r.wavelength, r.redintense);
    expectSeries(chart, 7, r.wavelength, r.totalintense);
    EXPECT_EQ(chart.seriesTitle(3), QStringLiteral("Sample Total Intensity"));
    EXPECT_EQ(chart.seriesTitle(7), QStringLiteral("Reference Total Intensity"));
    EXPECT_EQ(chart.seriesTitle(5), QStringLiteral("Reference Green I"));
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(chart.seriesDrawn(i) && chart.seriesInLegend(i)) << i;
    EXPECT_EQ(chart.axisTitle(Axis::bottom), QStringLiteral("Wavelength (nm)"));
    // 400 (sample) to 720 (reference): increment 64.
    EXPECT_EQ(chart.axisIncrement(Axis::bottom), 64.0);

    // The largest total of either photograph sets the top of the axis, so both spectra are
    // searched.
    double imax = 0;
    for (const TSpectrum* spectrum : {&s, &r})
        for (double v : spectrum->totalintense)
            imax = std::max(imax, v);
    // Adding 0.5 before rounding takes the logarithm up to the next whole number, so the axis ends
    // at a power of e. A largest value of 300, for example, has the logarithm 5.70; 6.20 rounds to
    // 6, and e^6 gives 403.
    EXPECT_EQ(chart.axisMaximum(Axis::left), std::round(std::exp(std::nearbyint(std::log(imax) + 0.5))));
}

TEST_F(PlotTest, TransmittanceThenAbsorbance)
{
    loadBoth();
    plot(Trace::transmittance, Abscissa::pixelNumber);
    ASSERT_TRUE(prompts.messages.isEmpty());
    // This is a reference to the form's own ratio, so after the second plot below it already holds
    // the new result. The points are copied out of the chart and have to be fetched again.
    const TTA& ratio = form.ratioSpec();
    ASSERT_GT(ratio.numlambda, 0);
    QVector<QPointF> points = chart.seriesPoints(0);
    ASSERT_EQ(points.size(), ratio.numlambda);
    for (int i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].x(), ratio.wavelength[static_cast<std::size_t>(i)].wavelengthd);
        EXPECT_EQ(points[i].y(), ratio.trans[static_cast<std::size_t>(i)]);
    }
    // A ratio needs a single trace: it takes series 0, the other seven are hidden, and with only
    // one line there is no legend.
    EXPECT_TRUE(chart.seriesDrawn(0));
    EXPECT_FALSE(chart.seriesInLegend(0));
    for (int i = 1; i < 8; ++i)
        EXPECT_FALSE(chart.seriesDrawn(i));
    EXPECT_FALSE(chart.legendVisible());
    EXPECT_EQ(chart.axisTitle(Axis::left), QStringLiteral("Transmittance"));
    // Drawn against wavelength whatever the abscissa, and titled so.
    EXPECT_EQ(chart.axisTitle(Axis::bottom), QStringLiteral("Wavelength (nm)"));
    for (const ChartLabel& label : chart.labels())
        EXPECT_TRUE(label.text.contains(QLatin1Char('.'))) << label.text.toStdString() << ": a wavelength, in tenths";
    EXPECT_EQ(chart.axisIncrement(Axis::left), 0.2);

    // Switched off between the two plots, so the limits of 0 and 2 must be set by the absorbance
    // plot itself, while the 0.2 step is left as it was.
    chart.setAxisAutomatic(Axis::left, false);
    plot(Trace::absorbance, Abscissa::wavelength);
    points = chart.seriesPoints(0);
    ASSERT_EQ(points.size(), ratio.numlambda);
    EXPECT_EQ(points.back().y(), ratio.abs.back());
    EXPECT_EQ(chart.axisTitle(Axis::left), QStringLiteral("Absorbance"));
    EXPECT_EQ(chart.axisIncrement(Axis::left), 0.2);  // kept from the transmittance plot
    EXPECT_EQ(chart.axisMaximum(Axis::left), 2.0);
    EXPECT_EQ(chart.axisMinimum(Axis::left), 0.0);
}

TEST_F(PlotTest, RequestsThatStop)
{
    // The reference's ends are both still at 0, 0.
    for (const char* name : {"Edit2", "Edit3"})
        setField(name, QStringLiteral("5"));
    // The sample now runs from column 5 to 50, which is 46 points; its red end's row is left at
    // its starting value.
    setField("Edit5", QStringLiteral("50"));
    form.Openfile(samplePath, TSpecImData::sample);
    form.Openfile(referencePath, TSpecImData::reference);
    // Against wavelength the reference's zero length does no harm, because the range comes from
    // the wavelength fields. The same request by pixel number is stopped further down.
    plot(Trace::intensitySample, Abscissa::wavelength);
    ASSERT_TRUE(prompts.messages.isEmpty());
    // A copy of the drawn points, 46 of them, to show later that a stopped request leaves the
    // chart's traces untouched.
    const QVector<QPointF> before = chart.seriesPoints(3);
    ASSERT_FALSE(before.isEmpty());

    // Shortening the band tells extraction and drawing apart: after the stop the spectrum has 40 -
    // 5 + 1 = 36 points, while the chart still shows the earlier 46.
    setField("Edit5", QStringLiteral("40"));
    chart.setAxisAutomatic(Axis::bottom, false);
    plot(Trace::intensitySample, Abscissa::pixelNumber);
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral(
                                    "Scale parameters must allow a finite range of pixels or wavelengths to be "
                                    "displayed.  Please assign spectral range. Possible cause: missing image.")});
    EXPECT_EQ(chart.seriesPoints(3), before);  // the old traces stay
    // After the stop the axis title is hidden and the scale reads 0 to 100 in steps of 20, not a
    // range left from the wavelength plot.
    EXPECT_FALSE(chart.axisTitleVisible(Axis::bottom));
    EXPECT_EQ(chart.axisMinimum(Axis::bottom), 0.0);
    EXPECT_EQ(chart.axisMaximum(Axis::bottom), 100.0);
    EXPECT_EQ(chart.axisIncrement(Axis::bottom), 20.0);
    EXPECT_EQ(form.sampleSpectrum().numlambda, 36);  // extracted before the stop

    // Wavelength ranges too close together.
    loadBoth();
    // The message from the stopped request is still in the list and would upset the exact
    // comparison below.
    prompts.messages.clear();
    for (const char* name : {"Edit1", "Edit8"})
        setField(name, QStringLiteral("500.0"));
    // The limit is not plain equality. 500.0 and 500.05 are different numbers and are still
    // refused; a gap of 0.2 is accepted further down.
    for (const char* name : {"Edit4", "Edit11"})
        setField(name, QStringLiteral("500.05"));
    plot(Trace::intensityBoth, Abscissa::wavelength);
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Maximum and minimum wavelengths must be different.")});
    EXPECT_EQ(chart.seriesPoints(3), before);
    prompts.messages.clear();
    for (const char* name : {"Edit4", "Edit11"})
        setField(name, QStringLiteral("500.2"));
    plot(Trace::intensityBoth, Abscissa::wavelength);
    EXPECT_TRUE(prompts.messages.isEmpty());
    // Series 7 is the reference's total, so points in it show that the request ran through to the
    // last trace.
    EXPECT_GT(chart.pointCount(7), 0);
}

TEST_F(PlotTest, AnAxisThatCannotBeOrderedIsReported)
{
    loadBoth();
    // Reversed calibrations (typed without leaving the fields) against an
    // axis already showing 500 to 600.
    for (const char* name : {"Edit1", "Edit8"})
        setField(name, QStringLiteral("700.5"));
    for (const char* name : {"Edit4", "Edit11"})
        setField(name, QStringLiteral("300"));
    // Against an axis at 500 to 600 neither new limit can be set first: a minimum of 700.5 lies
    // above 600, and a maximum of 300 lies below 500. So both old limits stay, as checked below.
    chart.setAxisAutomatic(Axis::bottom, false);
    // The maximum is raised before the minimum; the other way round, a minimum of 500 could lie
    // above the maximum the axis still has.
    chart.setAxisMaximum(Axis::bottom, 600);
    chart.setAxisMinimum(Axis::bottom, 500);
    plot(Trace::intensityBoth, Abscissa::wavelength);
    ASSERT_FALSE(prompts.messages.isEmpty());
    // Only the first message is compared, since this test does not fix how many follow it.
    EXPECT_EQ(prompts.messages.front(),
              QStringLiteral("Something is wrong with the abscissa scaling. Requested min =700.5, Requested max = 300"));
    EXPECT_EQ(chart.axisMinimum(Axis::bottom), 500.0);
    EXPECT_EQ(chart.axisMaximum(Axis::bottom), 600.0);
    EXPECT_GT(chart.pointCount(0), 0);  // the request went on
}

TEST_F(PlotTest, AMissingPhotographStopsSilentlyAfterTheAxis)
{
    // Loaded before its red end is typed. The plot reads the fields again, so the band still
    // becomes columns 0 to 50, that is 51 points.
    form.Openfile(samplePath, TSpecImData::sample);
    setField("Edit5", QStringLiteral("50"));
    // The reference has no photograph, but its band needs some length; were both bands of length
    // zero, the range check would stop the plot with a message instead.
    setField("Edit12", QStringLiteral("9"));
    plot(Trace::intensityBoth, Abscissa::pixelNumber);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(chart.pointCount(0), 0);
    EXPECT_EQ(form.sampleSpectrum().numlambda, 51);  // extracted all the same
    // The axis is scaled before the missing photograph is noticed: the longer band, 50 pixels,
    // divided by 5 gives 10.
    EXPECT_EQ(chart.axisIncrement(Axis::bottom), 10.0);
}

TEST_F(PlotTest, ExportBeforeAnyPlotAppendingAndCancelling)
{
    const QString path = folder.filePath(QStringLiteral("out.txt"));
    // An empty optional answers the dialog as if it had been cancelled: the proposed name is
    // remembered, but no file is made.
    prompts.saveAnswers = {std::nullopt};
    form.Button2Click();
    EXPECT_EQ(form.fileNameCache(), QStringLiteral("TabDelimitedVantrelData.txt"));
    EXPECT_FALSE(QFile::exists(path));
    // The dialog asks nothing of an existing file: the export adds to it.
    EXPECT_TRUE(prompts.saveRequests.isEmpty());
    ASSERT_EQ(prompts.appendRequests.size(), 1);
    EXPECT_TRUE(prompts.appendRequests.front().startsWith(QStringLiteral("TabDelimitedVantrelData.txt|TXT|")));

    // One answer for each of the two exports that follow, both to the same file.
    prompts.saveAnswers = {path, path};
    form.Button2Click();
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("TXT tab-delimited output data reflect most recent plot.")});
    EXPECT_EQ(form.fileNameCache(), path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray once = file.readAll();
    file.close();
    EXPECT_TRUE(once.startsWith("pixel number\twavelength\tIsample(red)"));
    EXPECT_TRUE(once.endsWith(" \t \t \t \t \t \t  \t \t \t \t \t \t  \t \t \r\n"));
    // With nothing plotted the block has no data rows, only the header and the closing blank row,
    // hence two line ends.
    EXPECT_EQ(once.count("\r\n"), 2);

    prompts.messages.clear();
    // The second export finds the file already there, says so before the usual message, and adds a
    // whole block, header included.
    form.Button2Click();
    EXPECT_EQ(prompts.messages, (QStringList{QStringLiteral("Appending new data to pre-existing file."),
                                             QStringLiteral("TXT tab-delimited output data reflect most recent plot.")}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), once + once);
}

// What the next export does with the end of a file it appends to, and
// what it tells the user: an export killed part-way through its block is
// removed; a block whose closing blank row was deleted by hand is ours but
// complete, so it is kept and the next follows a blank row.
TEST_F(PlotTest, TheEndOfAnExportFileIsRemovedOnlyWhenCutShortAndTheUserIsTold)
{
    loadBoth();
    plot(Trace::intensityBoth, Abscissa::wavelength);
    const QString path = folder.filePath(QStringLiteral("out.txt"));
    prompts.saveAnswers = {path};
    form.Button2Click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray once = file.readAll();
    file.close();
    // The first case below cuts a block off after 300 bytes, which is a real cut only if the whole
    // block is longer than that.
    ASSERT_GT(once.size(), 400);
    const QByteArray blankRow = " \t \t \t \t \t \t  \t \t \t \t \t \t  \t \t \r\n";
    ASSERT_TRUE(once.endsWith(blankRow));

    // Each case gives the file before the export, the message expected about its end, and the file
    // afterwards. In the first, the 300 stray bytes vanish and two whole blocks remain. In the
    // second, nothing is removed: the missing blank row is put back and the new block follows it.
    const struct {
        const char* what;
        QByteArray before;  // the file as the next export finds it
        QString told;
        QByteArray after;
    } cases[] = {
        {"cut short", once + once.left(300),
         QStringLiteral("Removed an export cut short at the end of \"%1\" (300 bytes, left by an export that was "
                        "stopped) before adding this one.")
             .arg(path),
         once + once},
        {"closing blank row deleted", once.chopped(blankRow.size()),
         QStringLiteral("Kept the end of \"%1\" as it was, since it is no export cut short (a block that lost its "
                        "closing blank row, or other text), and added this export after a blank row.")
             .arg(path),
         once.chopped(blankRow.size()) + blankRow + once},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a truncated file, so neither depends on the other. Closing it
        // before the export gets the bytes to disk, where the export will look at them.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.before);
        file.close();
        prompts.messages.clear();
        prompts.saveAnswers = {path};
        form.Button2Click();
        // The order is fixed as well: first that the file exists, then what became of its end, and
        // last the usual closing message.
        EXPECT_EQ(prompts.messages, (QStringList{QStringLiteral("Appending new data to pre-existing file."), c.told,
                                                 QStringLiteral("TXT tab-delimited output data reflect most recent "
                                                                "plot.")}));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.after);
        file.close();
    }
}

TEST_F(PlotTest, AnExportNameThatIsNotUtf8IsWrittenByteForByte)
{
    // The name as the window's file lists hold a Latin-1 byte (0xE9).
    const QByteArray native = toNativeName(folder.path()) + "/caf\xE9.txt";
    // The answer passes through fromNativeName, so it has the form in which the window itself
    // holds such a name; the export must turn it back into exactly the same bytes.
    prompts.saveAnswers = {fromNativeName(native)};
    form.Button2Click();
    // The check uses stat and raw bytes, so no conversion of names by Qt can hide a difference.
    struct stat info;
    EXPECT_EQ(::stat(native.constData(), &info), 0);
    // Nothing else was made: no name with the replacement character.
    std::vector<std::string> names;
    // The pointer closes the directory on every way out, including a failed ASSERT, and does
    // nothing if opendir returned null.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(toNativeName(folder.path()).constData()), ::closedir);
    ASSERT_TRUE(dir);
    while (const dirent* entry = ::readdir(dir.get()))
        if (entry->d_name[0] != '.')
            names.emplace_back(entry->d_name);
    // readdir gives entries in no fixed order, so they are sorted before the comparison.
    std::sort(names.begin(), names.end());
    // The two pictures come from the fixture's constructor. In the literal the hexadecimal escape
    // ends at the full stop, which is no hexadecimal digit, so the single byte E9 is meant.
    EXPECT_EQ(names, (std::vector<std::string>{"caf\xE9.txt", "reference.png", "sample.png"}));
}

TEST_F(PlotTest, AFailedExportIsAnErrorNotASuccess)
{
    // A device is no file to append to: refused, and nothing said of appending.
    prompts.saveAnswers = {QStringLiteral("/dev/full")};
    // The target is refused by its kind before anything is written, so a single message appears,
    // without the one about appending that an existing file would otherwise bring.
    form.Button2Click();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0], QStringLiteral("Cannot write to /dev/full: it is not a regular file"));

    prompts.messages.clear();
    // The folder "missing" does not exist, so the file cannot be opened. There must be one
    // message, and not the one that reports a finished export.
    prompts.saveAnswers = {folder.filePath(QStringLiteral("missing/out.txt"))};
    form.Button2Click();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_FALSE(prompts.messages.front().contains(QStringLiteral("reflect most recent plot")));
}

TEST_F(PlotTest, ExportAfterAPlotMatchesTheBatchTool)
{
    loadBoth();
    // The width starts at 1, as the next test's comparison with batchExport(1) shows, so two steps
    // bring it to the 3 given to the batch tool below.
    form.findChild<UpDown*>(QStringLiteral("UpDown1"))->stepUp();  // width 2 for the extraction
    form.findChild<UpDown*>(QStringLiteral("UpDown1"))->stepUp();
    plot(Trace::transmittance, Abscissa::wavelength);
    ASSERT_TRUE(prompts.messages.isEmpty());
    const QByteArray fromWindow = windowExport();
    // Two empty or nearly empty exports would also be equal; the row count makes sure that there
    // is data to compare.
    EXPECT_GT(fromWindow.count("\r\n"), 50);
    EXPECT_EQ(fromWindow, batchExport(3));
}

TEST_F(PlotTest, LinearLightIsOffUntilTickedAndThenMatchesTheBatchTool)
{
    loadBoth();
    auto* linear = form.findChild<QAction*>(QStringLiteral("linearLight"));
    ASSERT_NE(linear, nullptr);
    EXPECT_TRUE(linear->isCheckable());
    EXPECT_FALSE(linear->isChecked());
    plot(Trace::transmittance, Abscissa::wavelength);
    const QByteArray plain = windowExport();
    // With the option off, the window at its starting width must match the batch tool run without
    // --linear.
    EXPECT_EQ(plain, batchExport(1));

    linear->trigger();
    // The export just made left its closing message in the list.
    prompts.messages.clear();
    plot(Trace::transmittance, Abscissa::wavelength);
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    const QByteArray fromWindow = windowExport();
    // Without this a switch that did nothing in both programs would still pass the comparison
    // below.
    EXPECT_NE(fromWindow, plain);
    // No --width is given, so this also relies on the batch tool's own default agreeing with the
    // window's starting width of 1.
    const QByteArray batch = batchExport(
        {QStringLiteral("--linear"), QStringLiteral("--sample"), samplePath, QStringLiteral("--reference"), referencePath,
         QStringLiteral("--sample-blue"), QStringLiteral("5,15"), QStringLiteral("--sample-red"), QStringLiteral("55,15"),
         QStringLiteral("--reference-blue"), QStringLiteral("3,15"), QStringLiteral("--reference-red"),
         QStringLiteral("66,14"), QStringLiteral("--sample-nm"), QStringLiteral("400,700"), QStringLiteral("--reference-nm"),
         QStringLiteral("420,720"), QStringLiteral("--trace"), QStringLiteral("transmittance")});
    EXPECT_EQ(fromWindow, batch);
}

TEST_F(PlotTest, CsvExportHoldsTheLastPlotAndItsSettings)
{
    auto* csv = form.findChild<QAction*>(QStringLiteral("CSVFileExport1"));
    ASSERT_NE(csv, nullptr);
    const QString file = folder.filePath(QStringLiteral("spectrum.csv"));
    // Before a plot there is nothing to write: one message appears, and the save dialog is never
    // opened.
    csv->trigger();  // nothing plotted yet
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages.front().startsWith(QStringLiteral("Make a plot first")));
    EXPECT_TRUE(prompts.saveRequests.isEmpty());

    loadBoth();
    plot(Trace::transmittance, Abscissa::wavelength);
    // The same plot is exported as tab-delimited text first, to serve as the model for the CSV
    // rows.
    const QByteArray tab = windowExport();
    prompts.messages.clear();
    prompts.saveAnswers = {file};
    csv->trigger();
    ASSERT_EQ(prompts.messages.size(), 1) << prompts.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prompts.messages.front().startsWith(QStringLiteral("CSV file written: ")));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return at the end of each line, hence the
    // "\r" in the comparison below, and an empty piece after the last line.
    const QList<QByteArray> lines = written.readAll().split('\n');
    ASSERT_GT(lines.size(), 10);
    EXPECT_TRUE(lines[0].startsWith("# Vantrel Spectrometer "));
    EXPECT_TRUE(lines[2].startsWith("# sample: ")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].contains("blue end x 5 y 15; red end x 55 y 15; wavelengths 400.0 to 700.0 nm"))
        << lines[2].toStdString();
    EXPECT_TRUE(lines.contains("# linear light: off\r"));
    // Then the tab-delimited export's rows, comma-separated, its closing blank row left out.
    const QList<QByteArray> tabLines = tab.split('\n');
    // The settings come first as lines starting with "#"; the table begins where the tab-delimited
    // header appears with commas in place of its tabs.
    const qsizetype header = lines.indexOf(QByteArray(tabLines[0]).replace('\t', ','));
    ASSERT_GT(header, 0);
    // With n data rows the tab pieces number n + 3: header, rows, blank row and the empty piece at
    // the end. The CSV from its header on has n + 2, one fewer, because the blank row is missing.
    EXPECT_EQ(lines.size() - header, tabLines.size() - 1);
    // An empty cell is a single space in the tab-delimited file and nothing at all in the CSV, so
    // the space after each comma is dropped too.
    EXPECT_EQ(lines[header + 1], QByteArray(tabLines[1]).replace('\t', ',').replace(", ", ","));
}

// File > Dark Photograph... puts one in force for the next plot, as the
// batch tool's --dark; Edit > Remove the Dark Photograph ends it.
TEST_F(PlotTest, ADarkPhotographIsSubtractedUntilRemoved)
{
    auto* open = form.findChild<QAction*>(QStringLiteral("darkPhotograph"));
    auto* remove = form.findChild<QAction*>(QStringLiteral("removeDark"));
    ASSERT_NE(open, nullptr);
    ASSERT_NE(remove, nullptr);
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_TRUE(form.darkPath().isEmpty());
    loadBoth();
    plot(Trace::transmittance, Abscissa::wavelength);
    // Copies, not references: the plots below overwrite the form's spectra, and these values are
    // needed up to the last comparison.
    const TSpectrum plain = form.sampleSpectrum();
    const std::vector<double> plainTrans = form.ratioSpec().trans;
    const QByteArray plainExport = windowExport();

    // Larger than both photographs, an even 10 in every channel.
    QImage dark(80, 40, QImage::Format_RGB32);
    dark.fill(qRgb(10, 10, 10));
    const QString darkPath = folder.filePath(QStringLiteral("dark.png"));
    ASSERT_TRUE(dark.save(darkPath));
    // The menu action asks for the file through the open dialog, which must offer the same filter
    // as the one for photographs.
    prompts.openAnswers = {darkPath};
    open->trigger();
    EXPECT_EQ(prompts.openFilters.back(), form.openDialogFilter());
    EXPECT_EQ(form.darkPath(), darkPath);
    EXPECT_TRUE(remove->isEnabled());
    auto* note = form.findChild<QLabel*>(QStringLiteral("darkNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), QStringLiteral("Dark photograph: dark.png subtracted"));
    EXPECT_TRUE(note->isVisibleTo(&form));
    EXPECT_EQ(form.sampleSpectrum().redintense.toVector(), plain.redintense.toVector());  // until the next plot

    prompts.messages.clear();
    plot(Trace::transmittance, Abscissa::wavelength);
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(form.sampleSpectrum().redintense.size(), plain.redintense.size());
    // The level of 10 comes off each channel, so 30 comes off the total. The sample has room for
    // this: at its first column, 5, red is 2 x 5 = 10 and goes exactly to 0.
    for (std::size_t i = 0; i < plain.redintense.size(); ++i) {
        EXPECT_EQ(form.sampleSpectrum().redintense[i], plain.redintense[i] - 10.0) << i;
        EXPECT_EQ(form.sampleSpectrum().totalintense[i], plain.totalintense[i] - 30.0) << i;
    }
    // The ratio changes too, because the same amount comes off two different signals and does not
    // cancel out.
    EXPECT_NE(form.ratioSpec().trans, plainTrans);
    EXPECT_EQ(windowExport(),
              batchExport({QStringLiteral("--dark"), darkPath, QStringLiteral("--sample"), samplePath,
                           QStringLiteral("--reference"), referencePath, QStringLiteral("--sample-blue"),
                           QStringLiteral("5,15"), QStringLiteral("--sample-red"), QStringLiteral("55,15"),
                           QStringLiteral("--reference-blue"), QStringLiteral("3,15"), QStringLiteral("--reference-red"),
                           QStringLiteral("66,14"), QStringLiteral("--sample-nm"), QStringLiteral("400,700"),
                           QStringLiteral("--reference-nm"), QStringLiteral("420,720"), QStringLiteral("--trace"),
                           QStringLiteral("transmittance")}));
    // The CSV's settings name the dark photograph in force, so the file tells how its numbers were
    // made.
    const QString csvFile = folder.filePath(QStringLiteral("dark.csv"));
    prompts.saveAnswers = {csvFile};
    form.exportCsv();
    QFile csv(csvFile);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readAll().split('\n').contains(("# dark frame: " + darkPath + "\r").toUtf8()));

    // After removal the spectrum, the ratio and the export must equal the first plot's exactly; no
    // trace of the subtraction may remain.
    remove->trigger();
    EXPECT_TRUE(form.darkPath().isEmpty());
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_FALSE(note->isVisibleTo(&form));
    plot(Trace::transmittance, Abscissa::wavelength);
    EXPECT_EQ(form.sampleSpectrum().redintense.toVector(), plain.redintense.toVector());
    EXPECT_EQ(form.ratioSpec().trans, plainTrans);
    EXPECT_EQ(windowExport(), plainExport);

    // A session gives it back by its name; a dark photograph too small for a
    // band stops the plot with a message.
    QImage small(30, 30, QImage::Format_RGB32);
    small.fill(qRgb(10, 10, 10));
    const QString smallPath = folder.filePath(QStringLiteral("small.png"));
    ASSERT_TRUE(small.save(smallPath));
    // setDark accepts the picture even though the sample's band runs to column 55 and the picture
    // is only 30 wide. The sizes are compared when the plot needs them, so the message comes then.
    form.setDark(smallPath);
    EXPECT_EQ(form.darkPath(), smallPath);
    prompts.messages.clear();
    plot(Trace::transmittance, Abscissa::wavelength);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages.front().startsWith(
        QStringLiteral("The dark photograph is 30 x 30 pixels, smaller than the sample's band reaches")))
        << prompts.messages.front().toStdString();
}

TEST_F(PlotTest, TypedWidthIsTheWidthMeasured)
{
    form.show();
    // Keyboard focus goes only to an active window; without this wait, Tab would not make the
    // field lose focus and the typed width might not be read.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    loadBoth();
    auto* width = form.findChild<EntryField*>(QStringLiteral("Edit7"));
    // Keys as a user types them, then Tab out of the field.
    const auto type = [&](const QString& text) {
        // Selecting everything first makes the typed text replace the old value instead of adding
        // to it. Tab then takes the focus away, which is when the width is read, and the events
        // are processed so that queued work is done before the checks.
        width->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        width->selectAll();
        QTest::keyClicks(width, text);
        QTest::keyClick(width, Qt::Key_Tab);
        QApplication::processEvents();
        QApplication::processEvents();
    };

    type(QStringLiteral("9"));
    EXPECT_FALSE(width->hasFocus());
    // Both the stored width and the export made with it must show the 9, so the batch tool run
    // with width 9 has to give the same bytes.
    EXPECT_EQ(form.bandWidth(), 9);
    plot(Trace::transmittance, Abscissa::wavelength);
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(windowExport(), batchExport(9));

    // An arrow goes on from the typed width.
    auto* up = form.findChild<UpDown*>(QStringLiteral("UpDown1"))->findChild<QToolButton*>(QStringLiteral("up"));
    // The arrow has to continue from the typed 9 and not from the last position it had itself
    // reached, so the field shows 10.
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(width->text(), QStringLiteral("10"));
    EXPECT_EQ(form.bandWidth(), 10);

    // Too wide: the message, 99 in the field, and 99 measured.
    prompts.messages.clear();
    type(QStringLiteral("150"));
    EXPECT_EQ(prompts.messages,
              QStringList{QStringLiteral("Entered value above allowed maximum of 99.  Setting to allowed maximum.")});
    EXPECT_EQ(width->text(), QStringLiteral("99"));
    EXPECT_EQ(form.bandWidth(), 99);
    // A band 99 wide around row 70 reaches about 49 rows to either side, from 21 to 119. That fits
    // in 140 rows, but not in the 30 of the fixture's pictures.
    QImage flat(60, 140, QImage::Format_RGB32);
    flat.fill(qRgb(1, 2, 3));
    // Both panes: the plot extracts every loaded photograph.
    ASSERT_TRUE(flat.save(samplePath));
    ASSERT_TRUE(flat.save(referencePath));
    // All four ends go to row 70, so both bands are level and lie well inside the new pictures.
    for (const char* row : {"Edit3", "Edit6", "Edit10", "Edit13"})
        setField(row, QStringLiteral("70"));
    form.Openfile(samplePath, TSpecImData::sample);
    form.Openfile(referencePath, TSpecImData::reference);
    prompts.messages.clear();
    plot(Trace::intensitySample, Abscissa::pixelNumber);
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(form.sampleSpectrum().numlambda, 51);
    // The intensity is a sum across the width and not a mean: 99 pixels of blue 3 make 297 at
    // every point.
    for (int i = 0; i < 51; ++i)
        EXPECT_EQ(form.sampleSpectrum().blueintense[i], 99 * 3) << i;
}

TEST_F(PlotTest, ClippedStretchesAreShadedAndNamedAfterThePlot)
{
    saveClippedSample();
    loadBoth();

    const QString dash(QChar(0x2013));
    // The 51 points from 400 to 700 nm lie 6 nm apart, so points 15 to 19 are at 490 to 514 nm.
    // The shading reaches half a point further on each side: 14.5 to 19.5 in pixels, 487 to 517 nm
    // in wavelength. A ratio is drawn against wavelength even when pixels are chosen, and a plot
    // of the reference alone has nothing to report.
    const struct {
        Trace trace;
        Abscissa abscissa;
        QString note;
        double from, to;  // the one shaded stretch, or none when from == to
    } cases[] = {
        {Trace::intensitySample, Abscissa::pixelNumber, "sample red pixels 15" + dash + "19", 14.5, 19.5},
        {Trace::intensitySample, Abscissa::wavelength, "sample red 490" + dash + "514 nm", 487.0, 517.0},
        {Trace::intensityBoth, Abscissa::wavelength, "sample red 490" + dash + "514 nm", 487.0, 517.0},
        {Trace::transmittance, Abscissa::pixelNumber, "sample red 490" + dash + "514 nm", 487.0, 517.0},
        {Trace::intensityReference, Abscissa::wavelength, QString(), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note.toStdString());
        plot(c.trace, c.abscissa);
        // Nothing is said in a message box: the plot's messages stay as they are.
        EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
        const std::vector<ChartShading> shadings = chart.shadings();
        if (c.note.isEmpty()) {
            // A plot without clipped points must also remove the note and the shading left by the
            // case before it.
            EXPECT_EQ(chart.note(), QString());
            EXPECT_TRUE(shadings.empty());
            continue;
        }
        EXPECT_EQ(chart.note(), "Clipped (a channel at 255): " + c.note);
        ASSERT_EQ(shadings.size(), 1u);
        EXPECT_NEAR(shadings[0].from, c.from, 1e-9);
        EXPECT_NEAR(shadings[0].to, c.to, 1e-9);
    }
    // The clipping record has one entry for each point of the band. It is there even though the
    // last plot showed the reference only, since a plot extracts every loaded photograph.
    EXPECT_EQ(form.sampleClipping().points.size(), 51u);

    // The same photograph unclipped: the next plot clears both.
    bandPicture(60, 30, 40).save(samplePath);
    // Saving the file does not change the picture already loaded, so it has to be opened again.
    form.Openfile(samplePath, TSpecImData::sample);
    plot(Trace::intensitySample, Abscissa::pixelNumber);
    EXPECT_EQ(chart.note(), QString());
    EXPECT_TRUE(chart.shadings().empty());
}

// The batch tool decodes only the rows a band can read, the window every
// row; their exports agree for bands of every kind, on JPEGs whose bands lie
// far from the top and the bottom.
TEST_F(PlotTest, JpegBandsMatchTheBatchToolWhichKeepsOnlyTheirRows)
{
    // Each pixel depends on its column and its row, so a band read from a wrong or shifted row
    // would change the exported numbers.
    const auto textured = [](int width, int height, int seed) {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgb((x * 7 + y * 3 + seed) % 256, (x * y + seed) % 200, (x + 2 * y) % 256));
        return image;
    };
    const QString sample = folder.filePath(QStringLiteral("tall-sample.jpg"));
    const QString reference = folder.filePath(QStringLiteral("tall-reference.jpg"));
    ASSERT_TRUE(textured(240, 180, 11).save(sample, "JPEG", 85));
    ASSERT_TRUE(textured(250, 190, 47).save(reference, "JPEG", 85));
    // The bands are, in turn, a level one, a wide one sloping upwards, a steep one crossing 160
    // rows in 30 columns, one close to the bottom edge, and a nearly level one a single pixel
    // wide.
    const struct {
        int ends[8];  // sample blue x, y, red x, y; then the reference's
        int width;
    } cases[] = {
        {{10, 90, 230, 90, 12, 95, 240, 95}, 9},
        {{10, 150, 230, 30, 12, 160, 240, 40}, 25},
        {{100, 170, 130, 10, 110, 180, 140, 12}, 15},
        {{10, 172, 230, 175, 12, 183, 240, 184}, 5},
        {{10, 60, 230, 61, 12, 70, 240, 71}, 1},
    };
    const char* fields[] = {"Edit2", "Edit3", "Edit5", "Edit6", "Edit9", "Edit10", "Edit12", "Edit13"};
    auto* updown = form.findChild<UpDown*>(QStringLiteral("UpDown1"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        prompts.messages.clear();
        for (int i = 0; i < 8; ++i)
            setField(fields[i], QString::number(c.ends[i]));
        // The width carries over from one case to the next, so it is stepped up or down as needed.
        // The loops end only if the wanted width lies within the control's range.
        while (updown->position() < c.width)
            updown->stepUp();
        while (updown->position() > c.width)
            updown->stepDown();
        // The files stay the same, but they are opened again for each case after its fields have
        // been filled, because a load reads the fields back.
        form.Openfile(sample, TSpecImData::sample);
        form.Openfile(reference, TSpecImData::reference);
        plot(Trace::transmittance, Abscissa::wavelength);
        ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();

        // Joins two of the eight ends into the "x,y" form that the batch tool takes.
        const auto at = [&](int i, int j) { return QStringLiteral("%1,%2").arg(c.ends[i]).arg(c.ends[j]); };
        const QByteArray fromBatch =
            batchExport({QStringLiteral("--sample"), sample, QStringLiteral("--reference"), reference,
                         QStringLiteral("--sample-blue"), at(0, 1), QStringLiteral("--sample-red"), at(2, 3),
                         QStringLiteral("--reference-blue"), at(4, 5), QStringLiteral("--reference-red"), at(6, 7),
                         QStringLiteral("--width"), QString::number(c.width), QStringLiteral("--trace"),
                         QStringLiteral("transmittance")});
        const QByteArray fromWindow = windowExport();
        // Even the shortest band spans columns 100 to 130, so a real export has well over twenty
        // rows; two empty ones would otherwise count as equal.
        EXPECT_GT(fromWindow.count("\r\n"), 20);
        EXPECT_EQ(fromWindow, fromBatch);
    }
}

// A plot over a large picture runs under the wait cursor, one over a small
// picture does not; either way the cursor is the ordinary one afterwards.
TEST_F(PlotTest, LargePicturesPlotUnderTheWaitCursor)
{
    const QString large = folder.filePath(QStringLiteral("large.bmp"));
    const QString small = folder.filePath(QStringLiteral("small.bmp"));
    // About 4.2 million pixels against 24,000, one on each side of the size from which the wait
    // cursor is used.
    ASSERT_TRUE(bandPicture(2100, 2000, 40).save(large));
    ASSERT_TRUE(bandPicture(120, 200, 40).save(small));
    // Near vertical and 11 wide: the box comes out a point and the walk says
    // so in the middle of the plot.
    const char* fields[] = {"Edit2", "Edit3", "Edit5", "Edit6"};
    const char* values[] = {"50", "150", "53", "50"};
    for (int i = 0; i < 4; ++i)
        setField(fields[i], QString::fromLatin1(values[i]));
    auto* updown = form.findChild<UpDown*>(QStringLiteral("UpDown1"));
    while (updown->position() < 11)
        updown->stepUp();
    int during = -2;
    // The message comes up in the middle of the plot, which makes it the moment to look at the
    // cursor. The value is the shape of the override cursor, or -1 if there is none; -2 remains if
    // no message came at all.
    prompts.onMessage = [&] {
        const QCursor* cursor = QApplication::overrideCursor();
        during = cursor ? static_cast<int>(cursor->shape()) : -1;
    };
    for (const auto& [file, expected] : {std::pair{large, int(Qt::WaitCursor)}, {small, -1}}) {
        SCOPED_TRACE(file.toStdString());
        during = -2;
        form.Openfile(file, TSpecImData::sample);
        prompts.messages.clear();
        plot(Trace::intensitySample, Abscissa::pixelNumber);
        // value(0) yields an empty string when there is no message, so a missing one fails the
        // comparison instead of reading past the end of the list.
        EXPECT_EQ(prompts.messages.value(0), QStringLiteral("Is the box a point?"));
        EXPECT_EQ(during, expected);
        // The override must be taken off again even though the plot ran into a message on the way.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// A lamp calibration gives both bands their ends' wavelengths; a bent one
// gives every point its own until a wavelength is typed over it.
TEST_F(PlotTest, ALampCalibrationSetsTheWavelengthsAndABentOneEveryPoint)
{
    loadBoth();  // sample 5,15 to 55,15; reference 3,15 to 66,14
    // The line gives 390 + 2.5x at column x. For the reference's ends at 3 and 66 that makes 397.5
    // and 555.0 nm.
    LampBand lamp = lampAlongRow(0, 100, 20, {390, 2.5});
    form.applyLamp(lamp);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    const auto text = [&](const char* name) { return form.findChild<QLineEdit*>(QString::fromLatin1(name))->text(); };
    EXPECT_EQ(text("Edit1"), QStringLiteral("402.5"));  // 390 + 2.5 x 5
    EXPECT_EQ(text("Edit4"), QStringLiteral("527.5"));  // 390 + 2.5 x 55
    EXPECT_EQ(text("Edit8"), QStringLiteral("397.5"));
    EXPECT_EQ(text("Edit11"), QStringLiteral("555.0"));
    // A straight calibration is fully described by the two end wavelengths, so the fields are
    // enough and the band does not follow the lamp.
    EXPECT_FALSE(form.followsLamp(TSpecImData::sample));
    plot(Trace::intensitySample, Abscissa::wavelength);
    EXPECT_DOUBLE_EQ(form.sampleSpectrum().wavelength[0], 402.5);
    // Point 25 is column 30, where the line gives 390 + 75 = 465, the same as halfway between
    // 402.5 and 527.5.
    EXPECT_DOUBLE_EQ(form.sampleSpectrum().wavelength[25], 465.0);  // evenly between the ends

    // The square term bends the curve away from the line between the ends. At point 25, column 30,
    // the curve gives 390 + 75 + 9 = 474 nm, while halfway between the ends' 402.75 and 557.75
    // would be 480.25.
    lamp.fit.coefficients = {390, 2.5, 0.01};
    form.applyLamp(lamp);
    EXPECT_TRUE(form.followsLamp(TSpecImData::sample));
    EXPECT_TRUE(form.followsLamp(TSpecImData::reference));
    plot(Trace::transmittance, Abscissa::wavelength);
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    const SpectrumArray& bent = form.sampleSpectrum().wavelength;
    EXPECT_NEAR(bent[0], 390 + 2.5 * 5 + 0.01 * 25, 1e-9);
    EXPECT_NEAR(bent[25], 390 + 2.5 * 30 + 0.01 * 900, 1e-9);  // on the curve, not the chord
    // One header, 64 rows and the closing blank row; 64 is the length of the longer band, 66 - 3 +
    // 1.
    EXPECT_EQ(windowExport().count("\r\n"), 1 + 64 + 1);     // the ratio of the bent bands is made

    // A wavelength typed by hand: that photograph is straight again.
    auto* field = form.findChild<EntryField*>(QStringLiteral("Edit1"));
    // Key events are used because QLineEdit emits textEdited for them but not for setText. The
    // band stops following the lamp while the field still has the focus; the reference is not
    // affected.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("400.0"));
    EXPECT_FALSE(form.followsLamp(TSpecImData::sample));
    EXPECT_TRUE(form.followsLamp(TSpecImData::reference));

    // A band marked backwards against the lamp keeps its wavelengths.
    prompts.messages.clear();
    // With its ends swapped the lamp's band runs against both photographs' bands, so each is
    // refused with its own message and its fields are left alone.
    lamp.xBlue = 100, lamp.xRed = 0;
    form.applyLamp(lamp);
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(prompts.messages[0].startsWith(QStringLiteral("The lamp gives the sample band's ends")))
        << prompts.messages[0].toStdString();
    // The bent curve gave 390 + 7.5 + 0.09 = 397.59 at column 3, shown in tenths as 397.6.
    EXPECT_EQ(text("Edit8"), QStringLiteral("397.6"));  // as the bent curve left it
}

// A curve whose ends pass may still turn back between them: a band is given
// the lamp's wavelengths only where every point of it rises in range.
TEST_F(PlotTest, ALampCurveThatTurnsBackAlongABandIsRefusedForIt)
{
    loadBoth();  // sample 5,15 to 55,15; reference 3,15 to 66,14
    const auto text = [&](const char* name) { return form.findChild<QLineEdit*>(QString::fromLatin1(name))->text(); };
    const QString sampleBlue = text("Edit1");
    // Rises to 650 nm at point 50, beyond the lamp's band.
    LampBand lamp = lampAlongRow(0, 40, 20, {400, 10, -0.1});
    // Comparing the ends is not enough here. At columns 5 and 55 the curve gives 447.5 and 647.5
    // nm, which is rising, but it peaks at 650 on column 50 and falls after that. The reference
    // goes on to column 66 and falls further.
    form.applyLamp(lamp);
    ASSERT_EQ(prompts.messages.size(), 2) << prompts.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(prompts.messages[0], QStringLiteral("The lamp calibration cannot give the sample band its wavelengths: "
                                                  "its wavelengths would turn back along it, from 650.0 down to 647.5 "
                                                  "nm.  Mark the band within the lamp's band, or type its wavelengths."));
    EXPECT_TRUE(prompts.messages[1].startsWith(QStringLiteral("The lamp calibration cannot give the reference band")));
    // Neither band follows the curve: the plot draws them on their fields.
    EXPECT_EQ(text("Edit1"), sampleBlue);
    EXPECT_FALSE(form.followsLamp(TSpecImData::sample));
    EXPECT_FALSE(form.followsLamp(TSpecImData::reference));
    prompts.messages.clear();
    // The refused curve must leave nothing behind: the sample's wavelengths still have to rise
    // from each point to the next.
    plot(Trace::intensitySample, Abscissa::wavelength);
    const SpectrumArray& wavelengths = form.sampleSpectrum().wavelength;
    for (std::size_t i = 1; i < wavelengths.size(); ++i)
        ASSERT_GT(wavelengths[i], wavelengths[i - 1]) << i;

    // Marked within the lamp's band, the sample takes the curve.
    prompts.pointAnswers = {TSpecButVal::red};
    emit form.findChild<PictureView*>(QStringLiteral("Image1"))->clicked(QPoint(38, 15));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(form.followsLamp(TSpecImData::sample));
    EXPECT_EQ(text("Edit4"), QStringLiteral("635.6"));  // 400 + 380 - 144.4
}

TEST_F(PlotTest, MainPeaksAreLabelledClearOfTheLegendAndCanBeTurnedOff)
{
    // A lamp's lines in both panes, 380 nm at column 0 and 0.5 nm a column.
    lampPicture().save(samplePath);
    lampPicture().save(referencePath);
    const char* ends[] = {"Edit2", "Edit3", "Edit5", "Edit6", "Edit9", "Edit10", "Edit12", "Edit13"};
    const QString values[] = {QStringLiteral("0"), QStringLiteral("30"), QStringLiteral("599"), QStringLiteral("30")};
    // The four values serve both panes, so the two bands are the same: row 30, columns 0 to 599.
    // At 0.5 nm a column that ends at 380 + 299.5 = 679.5 nm, the value typed for the red ends.
    for (int i = 0; i < 8; ++i)
        setField(ends[i], values[i % 4]);
    for (const char* blue : {"Edit1", "Edit8"})
        setField(blue, QStringLiteral("380.0"));
    for (const char* red : {"Edit4", "Edit11"})
        setField(red, QStringLiteral("679.5"));
    form.Openfile(samplePath, TSpecImData::sample);
    form.Openfile(referencePath, TSpecImData::reference);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    plot(Trace::intensityBoth, Abscissa::wavelength);
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    // The two totals' lines, the most prominent first, turn about.
    QStringList texts;
    for (const ChartLabel& label : chart.labels())
        texts << label.text;
    // Both panes show the same picture, so each of the six lines appears twice, once for each
    // total. The order follows prominence, not wavelength.
    EXPECT_EQ(texts.join(QLatin1Char(' ')).toStdString(),
              "546.0 546.0 611.5 611.5 436.0 436.0 487.5 487.5 404.5 404.5 579.0 579.0");
    // The peaks are worked out again from the form's spectra: six lines for two totals make
    // twelve, in the same order as the chart's labels.
    const std::vector<PlotPeak> peaks = plotPeaks(Trace::intensityBoth, Abscissa::wavelength, form.sampleSpectrum(),
                                                  form.referenceSpectrum(), form.ratioSpec());
    ASSERT_EQ(peaks.size(), 12u);
    EXPECT_EQ(chart.labels()[0].y, peaks[0].value);
    // Series 3 and 7 are the totals of the sample and the reference, so labels with the same text
    // can still be told apart by colour.
    EXPECT_EQ(chart.labels()[0].colour, chart.penColor(3));
    EXPECT_EQ(chart.labels()[1].colour, chart.penColor(7));

    // Drawn: none over another or the legend, which covers much of the plot.
    chart.replot();
    const std::vector<ShownLabel> shown = chart.shownLabels();
    ASSERT_GE(shown.size(), 3u);
    const QRect legend = chart.legendArea();
    ASSERT_FALSE(legend.isEmpty());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_FALSE(shown[i].area.intersects(legend)) << shown[i].text.toStdString();
        EXPECT_TRUE(chart.plotArea().contains(shown[i].area)) << shown[i].text.toStdString();
        // Comparing each label with those before it covers every pair once.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(shown[i].area.intersects(shown[j].area)) << shown[i].text.toStdString();
    }
    // A line both totals show is named once.
    QStringList shownTexts;
    for (const ShownLabel& label : shown)
        shownTexts << label.text;
    // If a wavelength were drawn twice, removing duplicates would shorten the list. Twelve labels
    // hold only six different texts, so at most six can be on show.
    shownTexts.removeDuplicates();
    EXPECT_EQ(shownTexts.size(), static_cast<qsizetype>(shown.size()));

    // The chart editor's tick box turns them off and on.
    prompts.onDialog = [](QDialog& editor) {
        QCheckBox* box = editor.findChild<QCheckBox*>(QStringLiteral("peakLabels"));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isChecked());
        box->setChecked(false);
    };
    form.findChild<QPushButton*>(QStringLiteral("Button4"))->click();
    EXPECT_TRUE(chart.shownLabels().empty());
    // The choice belongs to the chart and not to one plot, so a new plot must not bring the labels
    // back.
    plot(Trace::intensityBoth, Abscissa::wavelength);
    EXPECT_TRUE(chart.shownLabels().empty()) << "off until turned on again";

    prompts.onDialog = [](QDialog& editor) { editor.findChild<QCheckBox*>(QStringLiteral("peakLabels"))->setChecked(true); };
    form.findChild<QPushButton*>(QStringLiteral("Button4"))->click();
    // Turned on again, the chart must show as many labels as before, without another plot.
    EXPECT_EQ(chart.shownLabels().size(), shown.size());
}

TEST_F(PlotTest, CtrlReturnPlotsWithWhatIsTypedAndTheMenuHasStandardKeys)
{
    loadBoth();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::setActiveWindow(&form);
    // The radio groups are set directly, because plot() would run the button's handler itself and
    // leave nothing for the key to prove.
    form.findChild<RadioGroup*>(QStringLiteral("RadioGroup1"))->setItemIndex(static_cast<int>(Trace::intensitySample));
    form.findChild<RadioGroup*>(QStringLiteral("RadioGroup2"))->setItemIndex(static_cast<int>(Abscissa::wavelength));
    // A wavelength typed, the field not yet left.
    auto* red = form.findChild<QLineEdit*>(QStringLiteral("Edit4"));
    red->setFocus();
    red->selectAll();
    QTest::keyClicks(red, QStringLiteral("650.0"));
    // Typing alone must not plot, so the series is still empty just before the key is pressed.
    ASSERT_EQ(chart.pointCount(3), 0);
    // The focus stays in the field, so its text has not been read by leaving it. The plot must
    // take the 650.0 all the same, both as the spectrum's upper end and as the last point drawn.
    QTest::keyClick(red, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(chart.pointCount(3), form.sampleSpectrum().numlambda);
    EXPECT_GT(chart.pointCount(3), 0);
    EXPECT_EQ(form.sampleSpectrum().MaxLambda, 650.0);
    EXPECT_EQ(chart.seriesPoints(3).back().x(), 650.0);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();

    // The expected keys are taken from Qt's standard set, so they follow the platform on which the
    // test runs.
    const auto keys = [this](const char* name) { return form.findChild<QAction*>(QString::fromLatin1(name))->shortcut(); };
    EXPECT_EQ(keys("Print1"), QKeySequence(QKeySequence::Print));
    EXPECT_EQ(keys("Exit1"), QKeySequence(QKeySequence::Quit));
}

// Each trace's most prominent feature is labelled, in its trace's colour,
// wherever it lies in the plot: the absorbance's highest peak on the top
// edge its automatic range puts it at, the transmittance's deepest dip on
// the bottom edge.
TEST_F(PlotTest, EachTracesMostProminentFeatureIsLabelled)
{
    // Both files are replaced before loadBoth() reads them. The reference is an even grey of 220,
    // so the dips in the ratio come from the sample alone.
    ASSERT_TRUE(greyBand(60, 30, true).save(samplePath));
    ASSERT_TRUE(greyBand(70, 30, false).save(referencePath));
    loadBoth();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const Trace trace : {Trace::absorbance, Trace::transmittance, Trace::intensityBoth}) {
        SCOPED_TRACE(static_cast<int>(trace));
        plot(trace, Abscissa::wavelength);
        ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
        // The labels are placed when the chart is painted, and processing the events lets that
        // happen before they are read.
        QApplication::processEvents();
        const std::vector<PlotPeak> peaks =
            plotPeaks(trace, Abscissa::wavelength, form.sampleSpectrum(), form.referenceSpectrum(), form.ratioSpec());
        ASSERT_FALSE(peaks.empty());
        const std::vector<ShownLabel> shown = chart.shownLabels();
        const QRect legend = chart.legendArea();
        for (std::size_t i = 0; i < peaks.size(); ++i) {
            if (i > 0 && peaks[i].trace == peaks[i - 1].trace)
                continue;  // not its trace's first
            // The label's text is built here as the chart writes it, in the default locale and in
            // tenths, so that it can be found among those on show.
            const QString text = QLocale().toString(peaks[i].abscissa, 'f', 1);
            const auto found = std::find_if(shown.begin(), shown.end(), [&](const ShownLabel& s) { return s.text == text; });
            const auto [low, high] = chart.visibleRange(Axis::left);
            ASSERT_TRUE(peaks[i].value >= low && peaks[i].value <= high);
            const QRect area = chart.plotArea();
            // The peak's position in pixels is a share of the visible range times the size of the
            // plot area. Screen rows count downwards, so the height is taken off the bottom edge.
            const QPoint at(area.left() + static_cast<int>((peaks[i].abscissa - chart.visibleRange(Axis::bottom).first)
                                                           / (chart.visibleRange(Axis::bottom).second
                                                              - chart.visibleRange(Axis::bottom).first)
                                                           * area.width()),
                            area.bottom() - static_cast<int>((peaks[i].value - low) / (high - low) * area.height()));
            // This has to come before the check that the label was found: a peak under the legend
            // is allowed to go without one.
            if (legend.contains(at))
                continue;  // hidden by the legend, which the note names
            ASSERT_NE(found, shown.end()) << peaks[i].trace << " at " << text.toStdString();
            EXPECT_EQ(found->colour, chart.penColor(peaks[i].series));
        }
        if (trace == Trace::absorbance) {
            // The automatic range ends exactly at the highest absorbance, so this peak sits on the
            // edge itself, where a label is most easily lost.
            EXPECT_EQ(chart.visibleRange(Axis::left).second, peaks[0].value) << "the peak on the plot's top edge";
        }
    }
}

// A legend over more than a quarter of the plot is named in the note's line,
// after the clipped stretches, until the chart editor hides it.
TEST_F(PlotTest, ALegendOverThePlotIsNamedInTheNoteUntilHidden)
{
    // Done before the load, so that the note has a clipped stretch to name and the order of its
    // two parts can be checked.
    saveClippedSample();
    loadBoth();
    form.show();
    // How much of the plot the legend covers depends on the laid-out sizes, so the window has to
    // be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QString legendLine =
        QStringLiteral("The legend covers part of the plot: move or hide it with Edit Chart.");
    ASSERT_EQ(form.findChild<QPushButton*>(QStringLiteral("Button4"))->text(), QStringLiteral("Edit Chart"));

    plot(Trace::intensityBoth, Abscissa::wavelength);
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    const QString clippedNote = QStringLiteral("Clipped (a channel at 255): sample red 490") + QChar(0x2013)
        + QStringLiteral("514 nm");
    // note() holds only what the plot set, here the clipping; shownNote() adds the line about the
    // legend after a semicolon.
    EXPECT_EQ(chart.note(), clippedNote);
    EXPECT_EQ(chart.shownNote(), clippedNote + QStringLiteral("; ") + legendLine);

    // Hidden in the editor: the clipped stretches alone.
    prompts.onDialog = [](QDialog& editor) {
        QCheckBox* shown = editor.findChild<QCheckBox*>(QStringLiteral("legendShown"));
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(shown->isChecked());
        shown->setChecked(false);
    };
    // No new plot is made after the editor closes, so the shown note has to follow the legend's
    // state by itself.
    form.findChild<QPushButton*>(QStringLiteral("Button4"))->click();
    EXPECT_EQ(chart.shownNote(), clippedNote);

    // No legend, no line; the line alone when nothing is clipped, the next
    // plot showing the legend again.
    plot(Trace::transmittance, Abscissa::wavelength);
    EXPECT_EQ(chart.shownNote(), clippedNote);
    // With an unclipped sample nothing stands before the legend's line, so it must appear alone
    // and without the semicolon. The plot brings the legend back although the editor had hidden
    // it.
    bandPicture(60, 30, 40).save(samplePath);
    form.Openfile(samplePath, TSpecImData::sample);
    plot(Trace::intensityBoth, Abscissa::wavelength);
    EXPECT_EQ(chart.shownNote(), legendLine);
}
