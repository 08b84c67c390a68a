// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_adapter.h"
#include "support/scripted_prompts.h"
#include "widgets/controls.h"
#include "windows/chart_editor.h"
#include "windows/program_windows.h"
#include "windows/qt_prompts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Drives a spectrometer program's windows through Qt and checks what the widgets, the chart and
// the prompts then hold. The fixture builds the windows around a scripted prompt object: a test
// queues the answers first, triggers a menu action or button found by its object name, and then
// reads back the messages, dialogs and printer files that were recorded. Answers must be in place
// before the trigger, because the command has finished by the time the trigger returns. The
// windows are QWidgets, so a QApplication must exist before a fixture is built. The exit test is
// the exception to this direct style, since it runs the real event loop.
template <class W = QWidget>
W* control(const QWidget& window, const char* name)
{
    // The search goes through the whole child tree and matches both name and type, so a control
    // that exists under another class gives null, just as a missing one does.
    return window.findChild<W*>(QString::fromLatin1(name));
}

// A QAction is not a QWidget, so control() with its default type would never find a menu command.
QAction* action(const QWidget& window, const char* name)
{
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

// GoogleTest constructs a new fixture object for each test, so scripted answers, recorded messages
// and window state do not carry over from one test to the next.
class MainWindowTest : public ::testing::Test {
protected:
    // The order of these three members matters. The windows are constructed from the prompts and
    // the form reference is taken from the windows; destruction runs in reverse, so the prompts
    // outlive the windows that were given them.
    ScriptedPrompts prompts;
    ProgramWindows windows{prompts};
    TForm1& form = windows.form1;
};

}  // namespace

TEST_F(MainWindowTest, SecondaryWindowsStartHidden)
{
    EXPECT_EQ(windows.form2.windowTitle(), QStringLiteral("About This Program"));
    EXPECT_EQ(windows.form3.windowTitle(), QStringLiteral("Point Click Meaning"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vantrel Spectrometer"));
    // Showing the main window must not bring up the other three, so their visibility is read after
    // this call.
    form.show();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(windows.form2.isVisible());
    EXPECT_FALSE(windows.form3.isVisible());
    EXPECT_FALSE(windows.ptInfo.isVisible());
    EXPECT_TRUE(windows.ptInfo.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(MainWindowTest, ControlsHaveTheirStartUpTextsAndStates)
{
    const struct {
        const char* name;
        const char* kind;
        QString text;
        bool visible;
        bool enabled;
    } rows[] = {
        {"Label22", "QLabel", QStringLiteral("Load Sample and Reference Images"), true, true},
        {"Button1", "QPushButton", QStringLiteral("Make Plot Compute T Compute A"), false, false},
        {"Button2", "QPushButton", QStringLiteral("Generate Tab-delimited TXT File for Excel"), false, false},
        {"Button3", "QPushButton", QStringLiteral("Exit"), true, true},
        {"Button4", "QPushButton", QStringLiteral("Edit Chart"), true, true},
        {"Label21", "QLabel", QStringLiteral("Input Image Formats"), true, true},
        {"Label23", "QLabel", QStringLiteral("Plot Font Size"), true, true},
        {"Label6", "QLabel", QStringLiteral("Sample Spectrum Parameters"), true, true},
        {"Label7", "QLabel", QStringLiteral("Reference Spectrum Parameters"), true, true},
        {"Label8", "QLabel", QStringLiteral("Spectrum Width (Pixels)"), true, true},
        {"Label9", "QLabel", QStringLiteral("Blue Wavelength (nm)"), true, true},
        {"Label10", "QLabel", QStringLiteral("Red Wavelength (nm)"), true, true},
        {"Label11", "QLabel", QStringLiteral("x (pixels)"), true, true},
        {"Label14", "QLabel", QStringLiteral("y (pixels)"), true, true},
        {"Label15", "QLabel", QStringLiteral("Blue Wavelength (nm)"), true, true},
        {"Label18", "QLabel", QStringLiteral("Red Wavelength (nm)"), true, true},
        {"Label20", "QLabel", QStringLiteral("y (pixels)"), true, true},
        {"Label1", "QLabel", QStringLiteral("< S a m p l e <"), true, true},
        {"Label2", "QLabel", QStringLiteral("> R e f e r e n c e >"), true, true},
        {"Edit1", "QLineEdit", QStringLiteral("400.0"), true, true},
        {"Edit2", "QLineEdit", QStringLiteral("0"), true, true},
        {"Edit3", "QLineEdit", QStringLiteral("0"), true, true},
        {"Edit4", "QLineEdit", QStringLiteral("720.0"), true, true},
        {"Edit5", "QLineEdit", QStringLiteral("0"), true, true},
        {"Edit6", "QLineEdit", QStringLiteral("0"), true, true},
        {"Edit7", "QLineEdit", QStringLiteral("1"), true, true},
        {"Edit8", "QLineEdit", QStringLiteral("400.0"), true, true},
        {"Edit11", "QLineEdit", QStringLiteral("720.0"), true, true},
        {"Edit13", "QLineEdit", QStringLiteral("0"), true, true},
        {"Edit14", "QLineEdit", QStringLiteral("14"), true, false},
        {"CheckBox1", "QCheckBox", QStringLiteral("BMP"), true, true},
        {"CheckBox2", "QCheckBox", QStringLiteral("JPG"), true, true},
        {"CheckBox3", "QCheckBox", QStringLiteral("PNG"), true, true},
    };
    // isVisible() is true only when the ancestors are shown as well. Without this call the rows
    // that expect a visible control would fail.
    form.show();
    for (const auto& r : rows) {
        QWidget* w = control(form, r.name);
        // The assertion ends the test here, because the following lines dereference the pointer;
        // the streamed name tells which row failed.
        ASSERT_NE(w, nullptr) << r.name;
        // inherits() also accepts subclasses, so a control may be a specialised class as long as
        // it derives from the listed one.
        EXPECT_TRUE(w->inherits(r.kind)) << r.name;
        QString text;
        // Push buttons and check boxes share the QAbstractButton branch. A control of none of
        // these kinds would leave the text empty.
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            text = edit->text();
        EXPECT_EQ(text, r.text) << r.name;
        EXPECT_EQ(w->isVisible(), r.visible) << r.name;
        EXPECT_EQ(w->isEnabled(), r.enabled) << r.name;
    }
    EXPECT_FALSE(control(form, "RadioGroup1")->isVisible());
    EXPECT_FALSE(control(form, "RadioGroup2")->isVisible());
    EXPECT_FALSE(control<QCheckBox>(form, "CheckBox1")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(form, "CheckBox2")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(form, "CheckBox3")->isChecked());

    // The radio groups are still hidden at this point, yet their items and selection can be read
    // because hiding a widget does not remove its contents.
    auto* trace = control<RadioGroup>(form, "RadioGroup1");
    ASSERT_EQ(trace->count(), 5);
    EXPECT_EQ(trace->title(), QStringLiteral("Plot Trace Selection"));
    EXPECT_EQ(trace->item(3)->text(), QStringLiteral("Transmittance"));
    EXPECT_EQ(trace->itemIndex(), 0);
    auto* abscissa = control<RadioGroup>(form, "RadioGroup2");
    EXPECT_EQ(abscissa->title(), QStringLiteral("Abscissa Selection"));
    EXPECT_EQ(abscissa->item(1)->text(), QStringLiteral("Wavelength (nm)"));
    EXPECT_EQ(abscissa->itemIndex(), 0);

    auto* spinner = control<UpDown>(form, "UpDown1");
    EXPECT_EQ(spinner->position(), 1);
    EXPECT_EQ(spinner->maximum(), 100);
    // These have no row in the table above, so just their presence under these names is checked.
    for (const char* name : {"ScrollBox1", "ScrollBox2", "Image1", "Image2", "DriveComboBox1", "DirectoryListBox1",
                             "FileListBox1", "DriveComboBox2", "DirectoryListBox2", "FileListBox2", "Label3", "Label4",
                             "Label5", "Chart1", "TrackBar1"})
        EXPECT_NE(control(form, name), nullptr) << name;
}

TEST_F(MainWindowTest, ControlsStartAtTheirDesignedPlaces)
{
    // Before the first showing the layout rule has not run yet.
    const struct {
        // Bounds are x, y, width and height relative to the parent widget, not to the screen.
        // Edit7, for example, spans 936 to 969 across, which is where UpDown1 begins.
        const char* name;
        QRect bounds;
    } rows[] = {{"ScrollBox1", {0, 0, 500, 300}},     {"ScrollBox2", {690, 0, 500, 300}},
                {"Chart1", {167, 306, 418, 313}},     {"Button1", {38, 515, 75, 42}},
                {"Button2", {38, 577, 99, 42}},       {"Button4", {609, 397, 75, 25}},
                {"TrackBar1", {609, 599, 150, 45}},   {"Edit7", {936, 599, 33, 21}},
                {"UpDown1", {969, 599, 15, 21}},      {"Edit5", {999, 375, 81, 21}},
                {"CheckBox3", {624, 540, 60, 17}},    {"FileListBox2", {526, 278, 145, 65}},
                {"RadioGroup1", {8, 306, 153, 132}}};
    for (const auto& r : rows)
        EXPECT_EQ(control(form, r.name)->geometry(), r.bounds) << r.name;
    EXPECT_EQ(control(form, "Image1")->size(), QSize(105, 105));
    form.show();
    // Lets the pending resize and layout events run, so that the sizes read below are the settled
    // ones.
    QApplication::processEvents();
    // Opened at the designed width, and at the designed height unless this
    // machine's fonts need a little more for the lowest controls: then just
    // enough, so that nothing is cut off and nothing scrolls.
    const QSize client = form.centralWidget()->size();
    EXPECT_EQ(client.width(), 1192);
    // Becomes the first free row below the lowest control. QRect::bottom() is y + height - 1,
    // hence the added 1: a control at y 599 with height 45 has its bottom at 643 and gives 644.
    int lowest = 0;
    // Only direct children of the client widget are measured, since deeper ones have coordinates
    // relative to their own parents. Chart1 is left out because its lower edge follows the window
    // height, which would make the comparison circular.
    for (const QWidget* w : form.centralWidget()->findChildren<QWidget*>(QStringLiteral("client")).value(0)->findChildren<QWidget*>(
             QString(), Qt::FindDirectChildrenOnly))
        if (w->objectName() != QLatin1String("Chart1"))
            lowest = std::max(lowest, w->geometry().bottom() + 1);
    // With the lowest control ending at 644 the designed 684 stands; if larger fonts pushed it to
    // 700, the client would have to be 700 high.
    EXPECT_EQ(client.height(), std::max(684, lowest));
    auto* scroller = static_cast<QScrollArea*>(form.centralWidget());
    EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
}

// guarded() runs the callable and turns whatever it throws into a prompt message, so no exception
// reaches the caller.
TEST_F(MainWindowTest, AnEscapingErrorBecomesAMessage)
{
    guarded(prompts, [] { throw ChartError("The left axis minimum 5 cannot be above its maximum 2."); });
    // A thrown int carries no text of its own, so further down the message is merely required not
    // to be empty.
    guarded(prompts, [] { throw 42; });
    bool ran = false;
    // The successful call must run its body and add no message, which is why the count below stays
    // at two.
    guarded(prompts, [&] { ran = true; });
    EXPECT_TRUE(ran);
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_EQ(prompts.messages[0], QStringLiteral("The left axis minimum 5 cannot be above its maximum 2."));
    EXPECT_FALSE(prompts.messages[1].isEmpty());
}

TEST_F(MainWindowTest, RecordsAndFieldsStartAsDefaults)
{
    for (const TSpectrum* s : {&form.sampleSpectrum(), &form.referenceSpectrum()}) {
        EXPECT_EQ(s->MinLambda, 400.0);
        EXPECT_EQ(s->MaxLambda, 720.0);
        EXPECT_EQ(s->pixheight, 1);
        EXPECT_EQ(s->numlambda, 0);
    }
    // The records point at their fields; the width field is shared.
    const auto& a = form.sampleSpectrum().SpecInputs;
    const auto& b = form.referenceSpectrum().SpecInputs;
    // The position in the list is part of what is checked: slot 0 is the field that starts at
    // 400.0, slot 1 the one that starts at 720.0, and the last slot is Edit7 in both lists.
    const char* sampleNames[] = {"Edit1", "Edit4", "Edit2", "Edit3", "Edit5", "Edit6", "Edit7"};
    const char* referenceNames[] = {"Edit8", "Edit11", "Edit9", "Edit10", "Edit12", "Edit13", "Edit7"};
    for (int i = 0; i < 7; ++i) {
        // The cast leaves the address unchanged, so this tests that the record holds the very
        // widget found by name, not another one with equal text.
        EXPECT_EQ(reinterpret_cast<QObject*>(a[i]), control(form, sampleNames[i])) << i;
        EXPECT_EQ(reinterpret_cast<QObject*>(b[i]), control(form, referenceNames[i])) << i;
    }
    EXPECT_EQ(form.fileNameCache(), QStringLiteral("TabDelimitedVantrelData.txt"));
    // The filter names JPG alone, in line with CheckBox2 being the one format ticked at start-up.
    EXPECT_EQ(form.openDialogFilter(), QStringLiteral("JPG files (*.jpg)|*.JPG;*.jpg"));
    EXPECT_FALSE(form.pic1Loaded());
    EXPECT_FALSE(form.pic2Loaded());
    EXPECT_EQ(form.ratioSpec().numlambda, 0);
}

TEST_F(MainWindowTest, MenuHasItsItemsAndTheCsvExportWaitsForAPlot)
{
    const struct {
        const char* name;
        QString text;
    } items[] = {{"File1", QStringLiteral("&File")},
                 {"LoadSampleLeft1", QStringLiteral("Load Sample (&Left)")},
                 {"LoadReferenceRight1", QStringLiteral("Load Reference (&Right)")},
                 {"Print1", QStringLiteral("&Print")},
                 {"PrintSetup1", QStringLiteral("Print Setup")},
                 {"CSVFileExport1", QStringLiteral("CS&V File Export")},
                 {"Exit1", QStringLiteral("E&xit")},
                 {"About1", QStringLiteral("&About")}};
    // text() returns the ampersand that marks the keyboard mnemonic, so moving a shortcut letter
    // changes the expected string too.
    for (const auto& item : items) {
        QAction* a = action(form, item.name);
        ASSERT_NE(a, nullptr) << item.name;
        EXPECT_EQ(a->text(), item.text);
    }
    for (const char* separator : {"N1", "N2", "N3"})
        EXPECT_TRUE(action(form, separator)->isSeparator()) << separator;

    // Before any plot there are no spectra to write: it says so and asks nothing.
    action(form, "CSVFileExport1")->trigger();
    // trigger() runs the connected handler before it returns, so the message is already recorded.
    // The count must be right before front() is read.
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages.front().startsWith(QStringLiteral("Make a plot first")));
    EXPECT_EQ(prompts.saveRequests.size(), 0);
    EXPECT_EQ(prompts.appendRequests.size(), 0);
}

TEST_F(MainWindowTest, SliderSetsTheSixTextSizes)
{
    auto* slider = control<QSlider>(form, "TrackBar1");
    EXPECT_EQ(slider->minimum(), 4);
    EXPECT_EQ(slider->maximum(), 36);
    EXPECT_EQ(slider->value(), 14);
    ChartAdapter& chart = form.chart();
    // The chart has to agree with the slider before it is first moved, as nothing has emitted a
    // change yet.
    EXPECT_EQ(chart.titleFontSize(), 14);
    // Covers both ends of the range and a value between. Each differs from the one before it (14,
    // 4, 36, 20), which matters because QSlider emits valueChanged only when the value really
    // changes.
    for (int p : {4, 36, 20}) {
        slider->setValue(p);
        EXPECT_EQ(control<QLineEdit>(form, "Edit14")->text(), QString::number(p));
        EXPECT_EQ(chart.titleFontSize(), p);
        EXPECT_EQ(chart.legendFontSize(), p);
        // Two sizes on each of two axes, with the title and the legend, make the six.
        for (auto axis : {ChartAdapter::Axis::left, ChartAdapter::Axis::bottom}) {
            EXPECT_EQ(chart.axisLabelFontSize(axis), p);
            EXPECT_EQ(chart.axisTitleFontSize(axis), p);
        }
    }
}

TEST_F(MainWindowTest, ChartStartsWithEightColouredSeries)
{
    const ChartAdapter& chart = form.chart();
    // Stops the test if the count is wrong, since the loop below indexes series 0 to 7.
    ASSERT_EQ(chart.seriesCount(), 8);
    const QColor colours[8] = {QColor(255, 0, 0), QColor(0, 128, 0),   QColor(0, 0, 255),   QColor(0, 0, 0),
                               QColor(128, 0, 0), QColor(0, 255, 0), QColor(0, 255, 255), QColor(128, 0, 128)};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(chart.seriesColor(i), colours[i]) << i;
        EXPECT_EQ(chart.penColor(i), colours[i]) << i;
        // The first four series have thin pens and the last four thick ones: index 3 expects 1,
        // index 4 expects 3.
        EXPECT_EQ(chart.penWidth(i), i < 4 ? 1 : 3) << i;
        EXPECT_EQ(chart.pointCount(i), 0);
    }
    EXPECT_EQ(chart.title(), QStringLiteral("Data"));
    EXPECT_EQ(chart.axisTitle(ChartAdapter::Axis::left), QStringLiteral("Signal"));
    EXPECT_EQ(chart.axisTitle(ChartAdapter::Axis::bottom), QStringLiteral("Pixel"));
    EXPECT_TRUE(chart.axisAutomatic(ChartAdapter::Axis::left));
    EXPECT_TRUE(chart.axisAutomatic(ChartAdapter::Axis::bottom));
}

TEST_F(MainWindowTest, ChartEditorSizeIsFittedToTheWindow)
{
    form.show();
    const struct {
        QSize client;
        // The expected sizes fit three quarters of the client area, capped at 700 by 500. A client
        // of 800 x 600 gives 600 x 450, while 1192 x 684 would give 894 x 513 and is held to the
        // cap.
        QSize opened;
    } cases[] = {{{1192, 684}, {700, 500}}, {{800, 600}, {600, 450}}, {{400, 200}, {300, 150}}};
    for (const auto& c : cases) {
        // New windows for each case keep an editor size from the previous case out of the result.
        // The prompts are shared between cases, so their recorded sizes are cleared separately.
        ProgramWindows fresh(prompts);
        prompts.dialogSizes.clear();
        fresh.form1.show();
        // Fixes the client area itself, so the frame and menu bar cannot shift the numbers the
        // expected size is worked out from.
        fresh.form1.centralWidget()->setFixedSize(c.client);
        QTest::mouseClick(control<QPushButton>(fresh.form1, "Button4"), Qt::LeftButton);
        ASSERT_EQ(prompts.dialogSizes.size(), 1);
        EXPECT_EQ(prompts.dialogSizes.front(), c.opened) << c.client.width() << "x" << c.client.height();
        EXPECT_EQ(fresh.form1.chartEditorSize(), c.opened);
    }
}

TEST_F(MainWindowTest, PrintShowsItsMessageOnlyWhenConfirmed)
{
    // The first pass refuses the print dialog: the dialog is counted, but no message may follow.
    prompts.printAnswers = {false};
    action(form, "Print1")->trigger();
    EXPECT_EQ(prompts.printDialogs, 1);
    EXPECT_TRUE(prompts.messages.isEmpty());

    QTemporaryDir folder;
    // The job is directed to a file in a temporary folder, which is removed when the folder object
    // goes out of scope.
    prompts.printFile = folder.filePath(QStringLiteral("job.pdf"));
    prompts.printAnswers = {true};
    action(form, "Print1")->trigger();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages.front(),
              QStringLiteral("Printing numbers not coded.\rClick the \"Generate Tab-delimited TXT\" button to send "
                             "data to a spreadsheet.\rTo print the plot, use the print function in the chart editor."));

    action(form, "PrintSetup1")->trigger();
    EXPECT_EQ(prompts.printSetupDialogs, 1);
    // Still one, so the set-up command added no message to the one from printing.
    EXPECT_EQ(prompts.messages.size(), 1);
}

TEST_F(MainWindowTest, PrinterChosenInPrintSetupIsTheOneEveryPrintUses)
{
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("chosen.pdf"));
    prompts.printSetupFile = chosen;
    prompts.printSetupAnswers = {true};
    action(form, "PrintSetup1")->trigger();
    ASSERT_EQ(prompts.printSetupDialogs, 1);

    // The print command's dialog opens on the chosen printer.
    prompts.printAnswers = {false};
    action(form, "Print1")->trigger();
    ASSERT_EQ(prompts.printerFiles.size(), 1);
    EXPECT_EQ(prompts.printerFiles.back(), chosen);

    // So does the chart editor's, and a job it prints goes there.
    prompts.onDialog = [this](QDialog& dialog) {
        prompts.printAnswers = {true};
        auto* editor = qobject_cast<ChartEditor*>(&dialog);
        ASSERT_NE(editor, nullptr);
        editor->printChart();
    };
    control<QPushButton>(form, "Button4")->click();
    // One entry came from the menu command and the second from the editor's own print.
    ASSERT_EQ(prompts.printerFiles.size(), 2);
    EXPECT_EQ(prompts.printerFiles.back(), chosen);
    // QFileInfo reports a size of 0 for a file that does not exist, so this shows that the job was
    // really written to the chosen file.
    EXPECT_GT(QFileInfo(chosen).size(), 0);

    // A cancelled set-up leaves the printer as it was.
    prompts.printSetupFile = folder.filePath(QStringLiteral("other.pdf"));
    prompts.printSetupAnswers = {false};
    action(form, "PrintSetup1")->trigger();
    prompts.printAnswers = {false};
    action(form, "Print1")->trigger();
    EXPECT_EQ(prompts.printerFiles.back(), chosen);
}

// The input alternates descriptions and patterns, separated by bars. The descriptions are dropped,
// and the patterns of all entries are joined with spaces under one "Pictures" entry.
TEST(OpenDialogFilter, IsTheSelectionAlone)
{
    EXPECT_EQ(dialogFilter(QStringLiteral("JPG files (*.jpg)|*.JPG;*.jpg")), QStringLiteral("Pictures (*.JPG *.jpg)"));
    EXPECT_EQ(dialogFilter(QStringLiteral("JPG files (*.jpg)|*.JPG;*.jpg|PNG files (*.png)|*.PNG;*.png")),
              QStringLiteral("Pictures (*.JPG *.jpg *.PNG *.png)"));
    EXPECT_FALSE(dialogFilter(QStringLiteral("BMP files (*.bmp)|*.BMP;*.bmp")).contains(QStringLiteral("All files")));
}

TEST_F(MainWindowTest, LayoutFollowsTheWindowSize)
{
    form.show();
    // Tries a wider and a narrower window on the same form, so the layout must also be right after
    // shrinking.
    for (QSize size : {QSize(1192, 742), QSize(1600, 1000), QSize(900, 700)}) {
        form.resize(size);
        QApplication::processEvents();
        const QRect left = control(form, "ScrollBox1")->geometry();
        const QRect right = control(form, "ScrollBox2")->geometry();
        EXPECT_EQ(left.size(), right.size());
        // The layout rule puts the left box at x 5, whereas its designed place before the first
        // showing is x 0.
        EXPECT_EQ(left.topLeft(), QPoint(5, 0));
        EXPECT_EQ(control(form, "Label2")->x(), control(form, "Label5")->x());
        EXPECT_GE(control(form, "Edit8")->x(), control(form, "Edit1")->x());
        // bottom() is the last row inside the chart, so adding 1 gives the client height when the
        // chart reaches the lower edge exactly.
        EXPECT_EQ(control(form, "Chart1")->geometry().bottom() + 1, form.centralWidget()->height());
        const int width = form.frameGeometry().width();
        // The width is taken from the outer frame and divided as integers: a frame 1600 wide gives
        // 266, the remainder being dropped.
        EXPECT_EQ(control(form, "DriveComboBox1")->width(), width / 6);
    }
}

TEST_F(MainWindowTest, AboutWindowIsOneNonModalWindow)
{
    form.show();
    action(form, "About1")->trigger();
    // The second trigger must reuse the window that is already open, not create another.
    action(form, "About1")->trigger();
    EXPECT_TRUE(windows.form2.isVisible());
    EXPECT_EQ(QApplication::topLevelWidgets().count(&windows.form2), 1);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(windows.form2.isModal());
    EXPECT_EQ(control<QLabel>(windows.form2, "StaticText4")->text(), QStringLiteral("Distributed for educational purposes."));

    QTest::keyClick(&windows.form2, Qt::Key_Return);
    EXPECT_FALSE(windows.form2.isVisible());

    // Opens the same window again after it was dismissed by key, so being dismissed must not leave
    // it unusable.
    action(form, "About1")->trigger();
    QTest::mouseClick(control<QPushButton>(windows.form2, "Button1"), Qt::LeftButton);
    EXPECT_FALSE(windows.form2.isVisible());
    windows.form2.show();
    // Visibility is read from the same object straight after close(), so closing must hide the
    // window and not delete it.
    windows.form2.close();
    EXPECT_FALSE(windows.form2.isVisible());
}

TEST_F(MainWindowTest, ExitCommandsEndTheEventLoop)
{
    for (const char* command : {"Button3", "Exit1"}) {
        ProgramWindows fresh(prompts);
        fresh.form1.show();
        fresh.form2.show();  // an open About window does not hold the program
        // A zero timer fires once the event loop is running. Issued before exec(), a request to
        // quit would have no effect and the loop would keep going.
        QTimer::singleShot(0, [&] {
            // Tells menu commands from buttons: Exit1 is found as an action and triggered, while
            // Button3 gives null here and is clicked.
            if (QAction* a = action(fresh.form1, command))
                a->trigger();
            else
                QTest::mouseClick(control<QPushButton>(fresh.form1, command), Qt::LeftButton);
        });
        QTimer watchdog;
        bool timedOut = false;
        watchdog.setSingleShot(true);
        // Keeps a command that fails to end the loop from hanging the test run. After five seconds
        // it leaves with code 1, which fails both checks below. The timer is local to the
        // iteration, so it cannot fire during the next one.
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            timedOut = true;
            QApplication::exit(1);
        });
        watchdog.start(5000);
        EXPECT_EQ(QApplication::exec(), 0) << command;
        EXPECT_FALSE(timedOut) << command;
        // Compared as std::string because == on two const char pointers would compare addresses,
        // not characters.
        if (std::string(command) == "Exit1") {
            EXPECT_FALSE(fresh.form1.isVisible());
        }
    }
}
