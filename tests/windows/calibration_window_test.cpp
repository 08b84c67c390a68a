#include "chart/chart_adapter.h"
#include "support/lamp_picture.h"
#include "support/scripted_prompts.h"
#include "widgets/controls.h"
#include "windows/calibration_window.h"
#include "windows/program_windows.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QScrollBar>
#include <QWheelEvent>
#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class CalibrationTest : public ::testing::Test {
protected:
    CalibrationTest()
    {
        QLocale::setDefault(QLocale::c());
        lampPicture().save(folder.filePath(QStringLiteral("lamp.png")));
        ambiguousLampPicture().save(folder.filePath(QStringLiteral("ambiguous.png")));
        QImage white(600, 60, QImage::Format_RGB32);
        white.fill(qRgb(150, 150, 150));
        white.save(folder.filePath(QStringLiteral("white.png")));
    }
    ~CalibrationTest() override { QLocale::setDefault(QLocale::system()); }

    void setField(const char* name, const QString& text)
    {
        form.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
    }
    QString field(const char* name) const { return form.findChild<QLineEdit*>(QString::fromLatin1(name))->text(); }

    // The lamp in the sample pane, its band across it; the reference pane
    // holds a white picture with a band from column 40 to 560.
    void loadLampAndWhite(const char* lamp = "lamp.png")
    {
        const char* sampleEnds[] = {"Edit2", "Edit3", "Edit5", "Edit6"};
        const char* sampleValues[] = {"0", "30", "599", "30"};
        const char* referenceEnds[] = {"Edit9", "Edit10", "Edit12", "Edit13"};
        const char* referenceValues[] = {"40", "30", "560", "30"};
        for (int i = 0; i < 4; ++i) {
            setField(sampleEnds[i], QString::fromLatin1(sampleValues[i]));
            setField(referenceEnds[i], QString::fromLatin1(referenceValues[i]));
        }
        form.Openfile(folder.filePath(QString::fromLatin1(lamp)), TSpecImData::sample);
        form.Openfile(folder.filePath(QStringLiteral("white.png")), TSpecImData::reference);
    }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    ProgramWindows windows{prompts};
    TForm1& form = windows.form1;
};

}  // namespace

TEST_F(CalibrationTest, FromAMarkedLampBandToAppliedWavelengthsInTwoClicks)
{
    loadLampAndWhite();
    // One: the menu command; the lines are found and named at once.
    form.findChild<QAction*>(QStringLiteral("calibrateFromLamp"))->trigger();
    CalibrationWindow* window = form.calibrationWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    const auto assigned = std::count_if(window->assignments().begin(), window->assignments().end(),
                                        [](int line) { return line >= 0; });
    EXPECT_GE(assigned, 6);
    ASSERT_TRUE(window->fit().has_value());
    EXPECT_TRUE(window->fitText().startsWith(QStringLiteral("Straight fit over"))) << window->fitText().toStdString();
    EXPECT_NEAR(window->fit()->at(0), 380.0, 0.2);
    EXPECT_EQ(window->findChild<QTableWidget*>(QStringLiteral("lampLines"))->rowCount(), int(window->peaks().size()));
    EXPECT_EQ(long(window->findChild<ChartAdapter*>(QStringLiteral("lampChart"))->labels().size()), long(assigned));

    // Two: Apply.  Both bands' ends take the lamp's wavelengths.
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("lampApply")), Qt::LeftButton);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(field("Edit1"), QStringLiteral("380.0"));
    EXPECT_EQ(field("Edit4"), QStringLiteral("679.5"));
    EXPECT_EQ(field("Edit8"), QStringLiteral("400.0"));
    EXPECT_EQ(field("Edit11"), QStringLiteral("660.0"));
    EXPECT_TRUE(form.lamp().has_value());
}

TEST_F(CalibrationTest, APinnedLineNamesTheRestAroundItAndLinesCanBeLeftOut)
{
    loadLampAndWhite();
    form.calibrateFromLamp();
    CalibrationWindow& window = *form.calibrationWindow();
    EXPECT_FALSE(window.unsure()) << window.fitText().toStdString();
    const std::vector<int> named = window.assignments();
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("lampLines"));

    // With every line taken away there is no fit and nothing to apply.
    for (int r = 0; r < table->rowCount(); ++r)
        window.assign(r, -1);
    EXPECT_FALSE(window.fit().has_value());
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("lampApply"))->isEnabled());

    // The green mercury line chosen for its peak pins it, and the others
    // are named around it as the program named them.
    const auto& lines = lampLines(LampKind::fluorescent);
    const int green = int(std::find_if(lines.begin(), lines.end(), [](const LampLine& l) { return l.nm == 546.074; }) -
                          lines.begin());
    const int row = int(std::find(named.begin(), named.end(), green) - named.begin());
    ASSERT_LT(row, int(named.size()));
    window.assign(row, green);
    EXPECT_EQ(window.assignments(), named);
    EXPECT_TRUE(window.pins()[std::size_t(row)]);
    EXPECT_EQ(std::count(window.pins().begin(), window.pins().end(), true), 1);
    EXPECT_TRUE(table->item(row, 1)->text().endsWith(QStringLiteral("(pinned)")));
    ASSERT_TRUE(window.fit().has_value());
    EXPECT_NEAR(window.fit()->at(0), 380.0, 0.2);

    // A line unticked through the table is left out of the fit; its
    // residual is still shown.
    const int other = row == 0 ? 1 : 0;
    ASSERT_GE(named[std::size_t(other)], 0);
    const auto lineCount = long(named.size()) - std::count(named.begin(), named.end(), -1);
    EXPECT_TRUE(window.fitText().contains(QStringLiteral(" over %1 lines").arg(lineCount)))
        << window.fitText().toStdString();
    table->item(other, 0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(window.fitText().contains(QStringLiteral(" over %1 lines").arg(lineCount - 1)))
        << window.fitText().toStdString();
    EXPECT_FALSE(table->item(other, 3)->text().isEmpty());

    // A click on the chart near a peak picks that peak's row.
    emit window.findChild<ChartAdapter*>(QStringLiteral("lampChart"))->clickedAt(window.peaks().back().position + 1);
    EXPECT_EQ(table->currentRow(), int(window.peaks().size()) - 1);
}

// Lines the program can name two ways are shown as a best guess that says
// so; the user's choice of one line settles the rest, and is saved.
TEST_F(CalibrationTest, AnUnsureGuessSaysSoUntilALineIsPinned)
{
    loadLampAndWhite("ambiguous.png");
    form.calibrateFromLamp();
    CalibrationWindow& window = *form.calibrationWindow();
    ASSERT_TRUE(window.fit().has_value());
    EXPECT_TRUE(window.unsure());
    EXPECT_TRUE(window.fitText().startsWith(QStringLiteral("Not sure of these lines, a best guess only: The peaks can "
                                                           "be named in more than one way")))
        << window.fitText().toStdString();

    // The strongest peak is the green mercury line, 87.8 columns along.
    const auto& peaks = window.peaks();
    const int row = int(std::max_element(peaks.begin(), peaks.end(), [](const SpectralPeak& a, const SpectralPeak& b) {
                            return a.prominence < b.prominence;
                        }) - peaks.begin());
    EXPECT_NEAR(peaks[std::size_t(row)].position, (546.074 - 520) / 0.3, 0.5);
    const auto& lines = lampLines(LampKind::fluorescent);
    window.assign(row, int(std::find_if(lines.begin(), lines.end(), [](const LampLine& l) { return l.nm == 546.074; }) -
                           lines.begin()));
    EXPECT_FALSE(window.unsure()) << window.fitText().toStdString();
    EXPECT_TRUE(window.fitText().startsWith(QStringLiteral("Straight fit over 4 lines: 520.0 nm at the blue end")))
        << window.fitText().toStdString();

    const QString file = folder.filePath(QStringLiteral("pinned.calibration"));
    prompts.saveAnswers = {file};
    window.saveCalibration();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const LampBand back = readCalibrationFile(saved.readAll().toStdString());
    ASSERT_EQ(back.pinned.size(), 1u);
    EXPECT_EQ(back.pinned[0].nm, 546.074);
    EXPECT_EQ(back.pinned[0].position, peaks[std::size_t(row)].position);
}

// Scrolling the table with the wheel over its line choosers renames nothing.
TEST_F(CalibrationTest, TheWheelOverTheTableScrollsItAndRenamesNoLine)
{
    loadLampAndWhite();
    form.calibrateFromLamp();
    CalibrationWindow& window = *form.calibrationWindow();
    window.resize(760, 500);
    window.show();
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("lampLines"));
    const std::vector<int> named = window.assignments();
    const QString fit = window.fitText();
    ASSERT_GE(table->rowCount(), 3);
    for (int row = 0; row < table->rowCount(); ++row) {
        QWidget* choice = table->cellWidget(row, 2);
        ASSERT_NE(choice, nullptr);
        for (const int delta : {120, -120, -120}) {  // up, then down twice
            const QPointF at(choice->width() / 2.0, choice->height() / 2.0);
            QWheelEvent wheel(at, choice->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(choice, &wheel);
        }
    }
    EXPECT_EQ(window.assignments(), named);
    EXPECT_EQ(window.fitText(), fit);
    if (table->verticalScrollBar()->maximum() > 0) {
        EXPECT_GT(table->verticalScrollBar()->value(), 0) << "the table scrolls";
    }
}

// Apply refuses a fit that puts the band out of range and asks before it
// applies a loose one.
TEST_F(CalibrationTest, ApplySaysWhatIsWrongWithAFit)
{
    loadLampAndWhite();
    form.calibrateFromLamp();
    CalibrationWindow& window = *form.calibrationWindow();
    const QString blue = field("Edit1");
    auto* apply = window.findChild<QPushButton*>(QStringLiteral("lampApply"));
    const auto loadFit = [&](const char* name, const char* fit, const char* rms) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("Vantrel Spectrometer lamp calibration 1\nlamp\tfluorescent\nband\t0\t30\t599\t30\t600\n") +
                   "fit\t" + fit + "\nrms\t" + rms + "\n");
        file.close();
        prompts.openAnswers = {path};
        window.loadCalibration();
    };

    // The lamp band's red end at 1098.8 nm: a file with such a fit is not
    // even loaded, and the message says why.
    {
        const QString path = folder.filePath(QStringLiteral("far.calibration"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Vantrel Spectrometer lamp calibration 1\nlamp\tfluorescent\nband\t0\t30\t599\t30\t600\n"
                   "fit\t380\t1.2\nrms\t0.1\n");
        file.close();
        prompts.openAnswers = {path};
        QPushButton* load = nullptr;
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Load Calibration\u2026"))
                load = button;
        ASSERT_NE(load, nullptr);
        QTest::mouseClick(load, Qt::LeftButton);
    }
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages.front(), QStringLiteral("The calibration file's fit cannot be used: along the lamp's band "
                                                       "its points would run from 380.0 to 1098.8 nm, beyond 200.0 to "
                                                       "999.9 nm."))
        << prompts.messages.front().toStdString();
    EXPECT_EQ(field("Edit1"), blue);

    // Lines missing the fit by 65 nm: asked first; no keeps the fields, yes applies.
    loadFit("loose.calibration", "380\t0.5", "65");
    prompts.askAnswers = {false, true};
    QTest::mouseClick(apply, Qt::LeftButton);
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(prompts.questions.front(), QStringLiteral("The lines miss this fit by 65.00 nm (RMS): a line is probably "
                                                        "given to the wrong peak.  Apply this calibration all the same?"));
    EXPECT_EQ(field("Edit1"), blue);
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_EQ(prompts.questions.size(), 2);
    EXPECT_EQ(field("Edit1"), QStringLiteral("380.0"));
}

// Once applied, the calibration holds for the set-up: bands marked, typed
// or found afterwards take their wavelengths from it, until a wavelength is
// typed or the calibration removed; the window says it is in force.
TEST_F(CalibrationTest, ACalibrationInForceGivesBandsMarkedLaterTheirWavelengths)
{
    loadLampAndWhite();
    // Opened as a user opens it, so the window knows its name.
    prompts.openAnswers = {folder.filePath(QStringLiteral("lamp.png"))};
    form.findChild<QAction*>(QStringLiteral("LoadSampleLeft1"))->trigger();
    form.calibrateFromLamp();
    QTest::mouseClick(form.calibrationWindow()->findChild<QPushButton*>(QStringLiteral("lampApply")), Qt::LeftButton);
    auto* note = form.findChild<QLabel*>(QStringLiteral("lampNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().startsWith(QStringLiteral("Lamp calibration in force (from lamp.png): straight fit, RMS "
                                                       "residual ")))
        << note->text().toStdString();
    auto* remove = form.findChild<QAction*>(QStringLiteral("removeLamp"));
    EXPECT_TRUE(remove->isEnabled());

    // Marked by clicks on the reference (380 nm at column 0, 0.5 nm a column).
    auto* image2 = form.findChild<PictureView*>(QStringLiteral("Image2"));
    prompts.pointAnswers = {TSpecButVal::blue, TSpecButVal::red};
    emit image2->clicked(QPoint(100, 30));
    emit image2->clicked(QPoint(500, 30));
    EXPECT_EQ(field("Edit8"), QStringLiteral("430.0"));
    EXPECT_EQ(field("Edit11"), QStringLiteral("630.0"));
    EXPECT_EQ(form.referenceSpectrum().MaxLambda, 630.0);
    // Typed positions on the sample; undone, its wavelengths go back too.
    auto* x = form.findChild<EntryField*>(QStringLiteral("Edit2"));
    x->setText(QStringLiteral("60"));
    emit x->exited();
    EXPECT_EQ(field("Edit1"), QStringLiteral("410.0"));
    prompts.pointAnswers = {TSpecButVal::blue};
    emit form.findChild<PictureView*>(QStringLiteral("Image1"))->clicked(QPoint(200, 30));
    EXPECT_EQ(field("Edit1"), QStringLiteral("480.0"));
    form.findChild<QAction*>(QStringLiteral("undoMark"))->trigger();
    EXPECT_EQ(field("Edit1"), QStringLiteral("410.0"));

    // A wavelength typed for the reference: its bands keep what is typed.
    auto* typed = form.findChild<EntryField*>(QStringLiteral("Edit8"));
    typed->selectAll();
    QTest::keyClicks(typed, QStringLiteral("425.0"));
    emit typed->exited();
    prompts.pointAnswers = {TSpecButVal::blue};
    emit image2->clicked(QPoint(120, 30));
    EXPECT_EQ(field("Edit8"), QStringLiteral("425.0"));
    EXPECT_FALSE(form.takesLamp(TSpecImData::reference));
    EXPECT_TRUE(form.takesLamp(TSpecImData::sample));

    // Removed: the note goes, and the sample's bands keep their wavelengths.
    remove->trigger();
    EXPECT_FALSE(form.lamp().has_value());
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_TRUE(note->isHidden() || !form.statusBar()->isVisible());
    prompts.pointAnswers = {TSpecButVal::blue};
    emit form.findChild<PictureView*>(QStringLiteral("Image1"))->clicked(QPoint(300, 30));
    EXPECT_EQ(field("Edit1"), QStringLiteral("410.0"));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(CalibrationTest, APictureWithoutLinesIsRefusedInTheWindow)
{
    loadLampAndWhite("white.png");
    form.calibrateFromLamp();
    CalibrationWindow& window = *form.calibrationWindow();
    EXPECT_FALSE(window.fit().has_value());
    EXPECT_TRUE(window.fitText().startsWith(QStringLiteral("No lamp lines found"))) << window.fitText().toStdString();
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("lampApply"))->isEnabled());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(CalibrationTest, ASavedCalibrationLoadsAndAppliesAgain)
{
    loadLampAndWhite();
    form.calibrateFromLamp();
    CalibrationWindow& window = *form.calibrationWindow();
    const QString file = folder.filePath(QStringLiteral("set-up.calibration"));
    prompts.saveAnswers = {file};
    window.saveCalibration();
    ASSERT_TRUE(QFile::exists(file));

    // Another day: other wavelengths typed, then the saved calibration.
    setField("Edit8", QStringLiteral("410.0"));
    setField("Edit11", QStringLiteral("650.0"));
    form.readinputs(TSpecImData::reference);
    prompts.openAnswers = {file};
    window.loadCalibration();
    const QString said = window.findChild<QLabel*>(QStringLiteral("lampFit"))->text();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Loaded from \"") + file)) << said.toStdString();
    window.apply();
    EXPECT_EQ(field("Edit8"), QStringLiteral("400.0"));
    EXPECT_EQ(field("Edit11"), QStringLiteral("660.0"));

    // A file that is not a calibration: a message, nothing changes.
    QFile other(folder.filePath(QStringLiteral("other.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("not a calibration\n");
    other.close();
    prompts.openAnswers = {other.fileName()};
    EXPECT_THROW(window.loadCalibration(), CalibrationError);
    EXPECT_EQ(field("Edit8"), QStringLiteral("400.0"));
}
