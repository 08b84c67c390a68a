// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_adapter.h"
#include "windows/chart_dialogs.h"
#include "windows/chart_editor.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace {

using Axis = ChartAdapter::Axis;

// Answers for the user from a script and records what was asked; the
// editor can open no other dialog than these.
class ScriptedPrompts final : public ChartDialogs {
public:
    // Holds each text given to message(), oldest first. Tests that expect a quiet run check that
    // it is still empty at the end.
    std::vector<QString> messages;
    int printDialogs = 0;
    // Each print dialog uses up one answer from the front, so a test has to queue its answers
    // before it clicks.
    std::deque<bool> printAnswers;
    QString printTo;  // the printer writes a PDF here when the answer is yes
    // A nullopt entry plays a cancelled dialog, a string the path the user chose.
    std::deque<std::optional<QString>> saveAnswers;
    std::vector<QString> saveFilters;

    void message(const QString& text) override { messages.push_back(text); }
    std::optional<QString> saveFile(const QString&, const QString&, const QString& filter) override
    {
        // Recorded before the answer is looked up, so a cancelled dialog leaves its filter here
        // too.
        saveFilters.push_back(filter);
        if (saveAnswers.empty()) {
            // ADD_FAILURE records the failure without returning, which a fatal assertion could not
            // do in a function with a return value. The nullopt then lets the editor carry on as
            // after a cancel.
            ADD_FAILURE() << "unexpected save dialog";
            return std::nullopt;
        }
        auto answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    bool print(QPrinter& printer) override
    {
        ++printDialogs;
        if (printAnswers.empty()) {
            ADD_FAILURE() << "unexpected print dialog";
            return false;
        }
        const bool answer = printAnswers.front();
        printAnswers.pop_front();
        if (answer) {
            // These settings go to the caller's own printer object, so the job lands in a file the
            // test can open and no real printer is needed. After a no the printer is left as it
            // came.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printTo);
        }
        return answer;
    }
};

// One call of fitEditorSize: the stored editor size and the window's client area go in, the size
// to use comes out.
struct FitCase {
    QSize stored;
    QSize client;
    QSize fitted;
};

TEST(FitEditorSize, KeepsTheEditorBetweenAFifthAndThreeQuartersOfTheWindow)
{
    // Width and height are bounded each on its own, so the proportions may change: in 800 x 600
    // the size 700 x 500 becomes 600 x 450, three quarters of either side. In 1005 x 1009 the
    // fifths are 201 and 201.8, so 100 x 50 grows to 201 x 201.
    const FitCase cases[] = {
        {{700, 500}, {1192, 684}, {700, 500}},   // within 894 x 513, above 238 x 136
        {{700, 500}, {800, 600}, {600, 450}},
        {{700, 500}, {400, 200}, {300, 150}},
        {{700, 500}, {3850, 2750}, {770, 550}},  // five and a half times: one fifth
        {{600, 450}, {1192, 684}, {600, 450}},   // a stored fit stays when the window grows back
        {{700, 500}, {801, 603}, {600, 452}},    // three quarters truncate toward zero
        {{100, 50}, {1005, 1009}, {201, 201}},   // one fifth truncates toward zero too
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(fitEditorSize(c.stored, c.client), c.fitted)
            << c.client.width() << " x " << c.client.height();
}

// The chart's size matters only for its proportions; page and area are in the same units, and area
// includes the page's own offset.
struct PrintCase {
    QSize chart;
    QRect page;
    QRect area;
};

TEST(PrintArea, CentresTheChartOnThePageKeepingItsProportions)
{
    // The chart takes the largest rectangle of its proportions that fits. For 640 x 480 on 1000 x
    // 500 the height decides: 500 * 640 / 480 is 666 after truncation, and the left edge is (1000
    // - 666) / 2 = 167. For 640 x 240 on the square page the width decides: 375 high, with the top
    // at 625 / 2, truncated to 312.
    const PrintCase cases[] = {
        {{640, 480}, {0, 0, 1000, 500}, {167, 0, 666, 500}},       // a landscape page: centred across
        {{640, 240}, {0, 0, 1000, 1000}, {0, 312, 1000, 375}},     // a square page: centred down
        {{800, 600}, {0, 0, 800, 600}, {0, 0, 800, 600}},          // the chart's own proportions
        {{640, 480}, {50, 30, 1000, 500}, {217, 30, 666, 500}},    // from the printable area's corner
        {{0, 0}, {0, 0, 900, 900}, {0, 112, 900, 675}},            // no size yet: 4 : 3
    };
    for (const PrintCase& c : cases)
        EXPECT_EQ(printArea(c.chart, c.page), c.area) << c.chart.width() << " x " << c.chart.height();
}

// Google Test builds a new fixture for each test, so chart, scripted answers and folder are never
// carried over. The default locale and the settings path belong to the whole process and are
// therefore set again in SetUp.
class ChartEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The editor reads and shows numbers by the default locale; C fixes the decimal point the
        // expected texts use.
        QLocale::setDefault(QLocale::c());
        ASSERT_TRUE(dir_.isValid());
        // Keeps the user's own settings out of reach.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.filePath(QStringLiteral("settings")));
        for (int i = 0; i < 8; ++i)
            chart_.appendSeries();
        chart_.setSeriesColor(0, QColor(255, 0, 0));
        // The editor's colour list shows exactly this value as Green, which the series test checks
        // by name.
        chart_.setSeriesColor(1, QColor(0, 128, 0));
        chart_.setSeriesTitle(1, QStringLiteral("Sample Green I"));
        chart_.setTitle(QStringLiteral("Data"));
        // The largest x, 720, is where the automatic bottom axis ends. The tests expect that
        // number in the editor's field and in the text of a refusal.
        chart_.setSeriesPoints(0, {400.0, 560.0, 720.0}, {10.0, 40.0, 20.0});
        chart_.resize(640, 480);
        chart_.replot();
    }

    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Finds a control by its object name and type. Callers use the pointer at once, so the name
    // and type must be those of a control in the editor; the failure text gives the name that was
    // not found.
    template <typename T>
    T* field(ChartEditor& editor, const char* name)
    {
        T* found = editor.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Types a new text and ends the edit as leaving the field does.
    void retype(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        // With everything selected, the first typed character replaces the old text instead of
        // adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // Return makes the line edit emit editingFinished, which setting the text from code would
        // not do.
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    // Removed with its contents when the fixture is destroyed, the redirected settings included.
    QTemporaryDir dir_;
    ChartAdapter chart_;
    ScriptedPrompts prompts_;
};

TEST_F(ChartEditorTest, StartsAtItsStoredSizeShowingTheChart)
{
    ChartEditor editor(chart_, prompts_);
    EXPECT_EQ(editor.storedSize(), QSize(700, 500));
    // Three quarters of 400 x 200 is 300 x 150, smaller than the stored 700 x 500 on both sides.
    editor.setStoredSize(fitEditorSize(editor.storedSize(), QSize(400, 200)));
    editor.show();
    // Checked after show(), because a layout enforces its minimum size by then and could have made
    // the window larger.
    EXPECT_EQ(editor.size(), QSize(300, 150)) << "the pages scroll rather than force a size";
    EXPECT_EQ(field<QLineEdit>(editor, "title")->text(), QStringLiteral("Data"));
    // An entry's index is the number of its series; the tests below choose a series by that index.
    EXPECT_EQ(field<QComboBox>(editor, "series")->itemText(1), QStringLiteral("1: Sample Green I"));
    EXPECT_EQ(field<QLineEdit>(editor, "bottomMaximum")->text(), QStringLiteral("720"));
    EXPECT_FALSE(field<QLineEdit>(editor, "bottomMaximum")->isEnabled()) << "automatic scaling sets it";
    editor.close();
    EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(ChartEditorTest, TitleAxisAndSeriesChangesApplyToTheChart)
{
    ChartEditor editor(chart_, prompts_);
    editor.show();

    retype(field<QLineEdit>(editor, "title"), QStringLiteral("Leaf extract"));
    EXPECT_EQ(chart_.title(), QStringLiteral("Leaf extract"));

    retype(field<QLineEdit>(editor, "leftTitle"), QStringLiteral("Counts"));
    EXPECT_EQ(chart_.axisTitle(Axis::left), QStringLiteral("Counts"));
    field<QCheckBox>(editor, "bottomTitleShown")->setChecked(false);
    EXPECT_FALSE(chart_.axisTitleVisible(Axis::bottom));

    // This has to come before a limit is typed, since the limit fields are disabled while scaling
    // is automatic.
    field<QCheckBox>(editor, "leftAutomatic")->setChecked(false);
    EXPECT_FALSE(chart_.axisAutomatic(Axis::left));
    QLineEdit* maximum = field<QLineEdit>(editor, "leftMaximum");
    ASSERT_TRUE(maximum->isEnabled());
    retype(maximum, QStringLiteral("148"));
    EXPECT_EQ(chart_.axisMaximum(Axis::left), 148.0);
    retype(field<QLineEdit>(editor, "leftIncrement"), QStringLiteral("0.2"));
    // 0.2 has no exact binary form. The comparison holds because the typed text and the literal
    // both become the same nearest double.
    EXPECT_EQ(chart_.axisIncrement(Axis::left), 0.2);

    // From here on the colour, pen and drawn controls act on series 1, while series 0 serves to
    // show that nothing else changes.
    field<QComboBox>(editor, "series")->setCurrentIndex(1);
    EXPECT_TRUE(field<QCheckBox>(editor, "seriesDrawn")->isChecked());
    EXPECT_EQ(field<QComboBox>(editor, "seriesColour")->currentText(), QStringLiteral("Green"));
    field<QCheckBox>(editor, "seriesDrawn")->setChecked(false);
    EXPECT_FALSE(chart_.seriesDrawn(1));
    EXPECT_TRUE(chart_.seriesDrawn(0)) << "only the chosen series";
    QComboBox* colour = field<QComboBox>(editor, "seriesColour");
    // findText gives -1 for a name the list lacks, so Purple has to be one of its entries.
    colour->setCurrentIndex(colour->findText(QStringLiteral("Purple")));
    EXPECT_EQ(chart_.seriesColor(1), QColor(128, 0, 128));
    // One choice in the editor sets both the series colour and the pen, which the chart reports
    // separately.
    EXPECT_EQ(chart_.penColor(1), QColor(128, 0, 128));
    EXPECT_EQ(chart_.seriesColor(0), QColor(255, 0, 0));
    field<QSpinBox>(editor, "penWidth")->setValue(3);
    EXPECT_EQ(chart_.penWidth(1), 3);
    EXPECT_EQ(chart_.penWidth(0), 1);

    // Four different sizes, all set before the first is checked, so a field that wrote to another
    // one's setting would show.
    field<QSpinBox>(editor, "titleSize")->setValue(20);
    field<QSpinBox>(editor, "legendSize")->setValue(9);
    field<QSpinBox>(editor, "bottomLabelSize")->setValue(11);
    field<QSpinBox>(editor, "leftTitleSize")->setValue(16);
    EXPECT_EQ(chart_.titleFontSize(), 20);
    EXPECT_EQ(chart_.legendFontSize(), 9);
    EXPECT_EQ(chart_.axisLabelFontSize(Axis::bottom), 11);
    EXPECT_EQ(chart_.axisTitleFontSize(Axis::left), 16);

    field<QCheckBox>(editor, "legendShown")->setChecked(true);
    EXPECT_TRUE(chart_.legendVisible());
    EXPECT_TRUE(prompts_.messages.empty());
}

// A label drawn for a series takes the colour the editor gives the series,
// at the next redraw as at every later one; one of its own keeps its own.
TEST_F(ChartEditorTest, ALabelTakesItsSeriesNewColour)
{
    chart_.setSeriesPoints(1, {400.0, 560.0, 720.0}, {15.0, 30.0, 12.0});
    // The first two labels name series 0 and 1 in their last value and start in those series'
    // colours. The third names no series and has to keep its orange.
    chart_.setLabels({{560.0, 40.0, QStringLiteral("560.0"), QColor(255, 0, 0), false, 0},
                      {560.0, 30.0, QStringLiteral("561.0"), QColor(0, 128, 0), true, 1},
                      {720.0, 20.0, QStringLiteral("own"), QColor(255, 165, 0), false}});
    chart_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart_));
    chart_.replot();
    ASSERT_EQ(chart_.shownLabels().size(), 3u);

    ChartEditor editor(chart_, prompts_);
    editor.show();
    field<QComboBox>(editor, "series")->setCurrentIndex(0);
    QComboBox* colour = field<QComboBox>(editor, "seriesColour");
    colour->setCurrentIndex(colour->findText(QStringLiteral("Blue")));
    ASSERT_EQ(chart_.penColor(0), QColor(0, 0, 255));

    // The test calls no replot after the change: choosing the colour in the editor must be enough
    // to bring the labels up to date.
    const std::vector<ShownLabel> shown = chart_.shownLabels();
    // The entries are taken by index below, so all three labels have to be shown; a missing one
    // would shift the others.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].colour, QColor(0, 0, 255));
    EXPECT_EQ(shown[1].colour, QColor(0, 128, 0));
    EXPECT_EQ(shown[2].colour, QColor(255, 165, 0));
    // Drawn so: blue ink where the first label stands.
    const QString file = path(QStringLiteral("labels.png"));
    // Saved at the chart's own size, so that a label's area can be used directly as pixel
    // coordinates in the file.
    chart_.saveAs(file, chart_.size());
    const QImage image = QImage(file).convertToFormat(QImage::Format_RGB32);
    int blue = 0;
    int red = 0;
    for (int y = shown[0].area.top(); y <= shown[0].area.bottom(); ++y)
        for (int x = shown[0].area.left(); x <= shown[0].area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Only nearly pure ink counts. White paper has red 255 and falls out, as do the pale
            // blends at the edges of smoothed letters.
            blue += qBlue(p) > 200 && qRed(p) < 90 && qGreen(p) < 90 ? 1 : 0;
            red += qRed(p) > 200 && qBlue(p) < 90 && qGreen(p) < 90 ? 1 : 0;
        }
    // A lower bound instead of an exact count, because the number of inked pixels depends on the
    // font. Not one pixel of the old red may remain.
    EXPECT_GT(blue, 10);
    EXPECT_EQ(red, 0);
    editor.close();

    // The pen set by other means counts the same.
    chart_.setPenColor(1, QColor(128, 0, 128));
    // Here the pen was set on the chart itself, without the editor, so the test asks for the
    // redraw.
    chart_.replot();
    EXPECT_EQ(chart_.shownLabels()[1].colour, QColor(128, 0, 128));
}

// The legend's place and whether it shows are the editor's to change.
TEST_F(ChartEditorTest, TheLegendIsMovedAndHiddenInTheEditor)
{
    chart_.setLegendVisible(true);
    chart_.setLegendPosition(60, 10);
    chart_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart_));
    chart_.replot();
    ChartEditor editor(chart_, prompts_);
    editor.show();
    QSpinBox* left = field<QSpinBox>(editor, "legendLeft");
    QSpinBox* top = field<QSpinBox>(editor, "legendTop");
    EXPECT_EQ(left->value(), 60);
    EXPECT_EQ(top->value(), 10);

    left->setValue(8);
    top->setValue(40);
    // Both values are percentages of the chart's width and height, from its left and top edges.
    EXPECT_EQ(chart_.legendLeftPercent(), 8.0);
    EXPECT_EQ(chart_.legendTopPercent(), 40.0);
    const QRect legend = chart_.legendArea();
    // At 640 x 480 the corner belongs at 51.2 and 192; the tolerance of 1 takes up the rounding to
    // whole pixels.
    EXPECT_NEAR(legend.left(), chart_.width() * 0.08, 1);
    EXPECT_NEAR(legend.top(), chart_.height() * 0.40, 1);

    field<QCheckBox>(editor, "legendShown")->setChecked(false);
    EXPECT_FALSE(chart_.legendVisible());
    EXPECT_TRUE(chart_.legendArea().isEmpty());
    EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(ChartEditorTest, ARefusedLimitIsReportedAndTheFieldRestored)
{
    // The maximum is not set here, so it keeps the 720 that automatic scaling took from the data,
    // the number the first refusal quotes.
    chart_.setAxisAutomatic(Axis::bottom, false);
    chart_.setAxisMinimum(Axis::bottom, 400.0);
    ChartEditor editor(chart_, prompts_);
    editor.show();

    QLineEdit* minimum = field<QLineEdit>(editor, "bottomMinimum");
    retype(minimum, QStringLiteral("800"));
    // The count must grow by exactly one for each refused entry. A refusal reported on Return and
    // again on leaving the field would fail here.
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0], QStringLiteral("The bottom axis minimum 800 cannot be above its maximum 720."));
    // After a refusal the field shows the last accepted value again, and the axis has kept it.
    EXPECT_EQ(minimum->text(), QStringLiteral("400"));
    EXPECT_EQ(chart_.axisMinimum(Axis::bottom), 400.0);

    QLineEdit* increment = field<QLineEdit>(editor, "bottomIncrement");
    retype(increment, QStringLiteral("-64"));
    ASSERT_EQ(prompts_.messages.size(), 2u);
    EXPECT_EQ(prompts_.messages[1], QStringLiteral("The bottom axis increment -64 cannot be negative."));
    EXPECT_EQ(increment->text(), QStringLiteral("0"));

    retype(minimum, QStringLiteral("four hundred"));
    ASSERT_EQ(prompts_.messages.size(), 3u);
    EXPECT_EQ(prompts_.messages[2], QStringLiteral("\"four hundred\" is not a number."));
    EXPECT_EQ(minimum->text(), QStringLiteral("400"));
    EXPECT_EQ(chart_.axisMinimum(Axis::bottom), 400.0);
}

TEST_F(ChartEditorTest, LimitsAreReadAndShownWithTheLocaleSeparator)
{
    // Set before the editor is made; TearDown puts the C locale back for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    chart_.setAxisAutomatic(Axis::left, false);
    chart_.setAxisMinimum(Axis::left, 0.0);
    chart_.setAxisMaximum(Axis::left, 1.0);
    chart_.setAxisIncrement(Axis::left, 0.2);
    ChartEditor editor(chart_, prompts_);
    editor.show();
    EXPECT_EQ(field<QLineEdit>(editor, "leftIncrement")->text(), QStringLiteral("0,2"));
    // The comma is the German decimal separator, so this is two and a half. A text the editor
    // could not read would leave a message, which the last check rules out.
    retype(field<QLineEdit>(editor, "leftMaximum"), QStringLiteral("2,5"));
    EXPECT_EQ(chart_.axisMaximum(Axis::left), 2.5);
    EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(ChartEditorTest, PrintingGoesThroughThePrintDialog)
{
    ChartEditor editor(chart_, prompts_);
    prompts_.printTo = path(QStringLiteral("printed.pdf"));

    prompts_.printAnswers = {false};
    QTest::mouseClick(field<QPushButton>(editor, "printButton"), Qt::LeftButton);
    EXPECT_EQ(prompts_.printDialogs, 1);
    EXPECT_FALSE(QFile::exists(prompts_.printTo)) << "cancelled: no print job";
    EXPECT_TRUE(prompts_.messages.empty());

    // The first request came through the button, this one calls printChart directly; the count of
    // two shows that both ask first.
    prompts_.printAnswers = {true};
    editor.printChart();
    EXPECT_EQ(prompts_.printDialogs, 2);
    QFile printed(prompts_.printTo);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // A PDF file begins with these four characters, so a job was really written, in the format
    // print() had set.
    EXPECT_TRUE(printed.read(4) == "%PDF");
    EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(ChartEditorTest, SavesThroughTheSaveDialog)
{
    ChartEditor editor(chart_, prompts_);
    // Used up in this order, one for each click: a cancel, an SVG name, a name without an ending,
    // and a path in a folder that does not exist.
    prompts_.saveAnswers = {std::nullopt, path(QStringLiteral("chart.svg")), path(QStringLiteral("chart")),
                            path(QStringLiteral("missing/chart.pdf"))};

    QPushButton* save = field<QPushButton>(editor, "saveButton");
    QTest::mouseClick(save, Qt::LeftButton);
    // Only files are counted, so the folder of redirected settings in the same place does not
    // matter.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 0) << "cancelled: nothing written";

    QTest::mouseClick(save, Qt::LeftButton);
    QFile svg(path(QStringLiteral("chart.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));

    // A bare name is saved as PNG, 1600 pixels wide at least, with the
    // chart's proportions, at 150 dots per inch.
    QTest::mouseClick(save, Qt::LeftButton);
    const QImage png(path(QStringLiteral("chart.png")));
    const int wide = std::max(1600, chart_.width());
    // For 640 x 480 that is 1600 wide and 480 * 1600 / 640 = 1200 high.
    EXPECT_EQ(png.size(), QSize(wide, qRound(chart_.height() * double(wide) / chart_.width())));
    // PNG stores whole dots per metre. 150 to the inch is 5905.5 to the metre, so the way back
    // only comes close to 150.
    EXPECT_NEAR(png.dotsPerMeterX() * 0.0254, 150, 1);

    // Checked before the fourth click, so that the one message found afterwards belongs to the
    // failed save.
    EXPECT_TRUE(prompts_.messages.empty());
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_NE(prompts_.messages[0].indexOf(QStringLiteral("missing/chart.pdf")), -1) << prompts_.messages[0].toStdString();

    // A chosen width and resolution.
    field<QSpinBox>(editor, "pngWidth")->setValue(2400);
    field<QSpinBox>(editor, "pngResolution")->setValue(300);
    // The four earlier answers are used up by now; this click needs a new one.
    prompts_.saveAnswers = {path(QStringLiteral("large.png"))};
    QTest::mouseClick(save, Qt::LeftButton);
    const QImage large(path(QStringLiteral("large.png")));
    EXPECT_EQ(large.width(), 2400);
    EXPECT_NEAR(large.dotsPerMeterX() * 0.0254, 300, 1);

    ASSERT_FALSE(prompts_.saveFilters.empty());
    for (const char* pattern : {"*.png", "*.svg", "*.pdf"})
        EXPECT_NE(prompts_.saveFilters[0].indexOf(QLatin1String(pattern)), -1) << pattern;
}

TEST_F(ChartEditorTest, ReopensWhereTheUserLeftItAlsoInALaterRun)
{
    {
        // The inner block destroys this editor before the settings are read, so the later one can
        // know the position only from them.
        ChartEditor editor(chart_, prompts_);
        editor.show();
        editor.move(123, 77);
        editor.resize(640, 420);
        editor.close();
        EXPECT_EQ(editor.storedSize(), QSize(640, 420));

        // Moved while closed: the next show() must bring back the place held at closing, not this
        // one.
        editor.move(0, 0);
        editor.show();
        EXPECT_EQ(editor.pos(), QPoint(123, 77));
        editor.close();
    }
    const QSettings settings(QStringLiteral("Vantrel"), QStringLiteral("Vantrel Spectrometer"));
    EXPECT_EQ(settings.value(QStringLiteral("ChartEditor/position")).toPoint(), QPoint(123, 77));

    ChartEditor later(chart_, prompts_);
    later.show();
    EXPECT_EQ(later.pos(), QPoint(123, 77));
    later.close();
}

TEST_F(ChartEditorTest, APlaceOffEveryScreenIsNotRestored)
{
    {
        QSettings settings(QStringLiteral("Vantrel"), QStringLiteral("Vantrel Spectrometer"));
        // Written before the editor exists, so this is the stored place it finds, as a screen
        // since taken away might leave it.
        settings.setValue(QStringLiteral("ChartEditor/position"), QPoint(-40000, -40000));
    }
    ChartEditor editor(chart_, prompts_);
    editor.show();
    // Only the refused place is ruled out; where the window goes instead is up to the window
    // system.
    EXPECT_NE(editor.pos(), QPoint(-40000, -40000));
    editor.close();
}

}  // namespace
