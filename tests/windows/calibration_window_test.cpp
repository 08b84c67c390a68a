// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_adapter.h"
#include "imaging/qt_pictures.h"
#include "support/fifo_watch.h"
#include "support/file_size_limit.h"
#include "support/lamp_picture.h"
#include "support/scripted_prompts.h"
#include "widgets/controls.h"
#include "widgets/native_names.h"
#include "windows/calibration_window.h"
#include "windows/program_windows.h"
#include "support/records.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QScrollBar>
#include <QWheelEvent>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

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

    // Opened from the menu, as a user opens it.
    CalibrationWindow& openWindow()
    {
        form.findChild<QAction*>(QStringLiteral("calibrateFromLamp"))->trigger();
        CalibrationWindow* window = form.calibrationWindow();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    static void click(CalibrationWindow& window, const char* button)
    {
        QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    // A click on a pixel of the window's photograph, at the zoom it is shown.
    static void clickPicture(CalibrationWindow& window, QPoint pixel)
    {
        auto* picture = window.findChild<PictureView*>(QStringLiteral("lampPicture"));
        const double zoom = picture->zoom();
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier,
                          QPoint(int((pixel.x() + 0.5) * zoom), int((pixel.y() + 0.5) * zoom)));
    }
    // Chooses a line for a table row as a user does with the keys: the
    // row's list opened, moved to the line, Enter.
    static void chooseLine(CalibrationWindow& window, int row, double nm)
    {
        auto* table = window.findChild<QTableWidget*>(QStringLiteral("lampLines"));
        auto* choice = qobject_cast<QComboBox*>(table->cellWidget(row, 2));
        ASSERT_NE(choice, nullptr);
        const int index = choice->findText(QStringLiteral(" %1 nm").arg(nm, 0, 'f', 2), Qt::MatchEndsWith);
        ASSERT_GT(index, 0) << nm;
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_F4);
        QAbstractItemView* list = choice->view();
        ASSERT_TRUE(list->isVisible());
        for (int at = choice->currentIndex(); at != index; at += at < index ? 1 : -1)
            QTest::keyClick(list, at < index ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
    }
    static QString guide(CalibrationWindow& window)
    {
        return window.findChild<QLabel*>(QStringLiteral("lampGuide"))->text();
    }
    static QImage shown(CalibrationWindow& window)
    {
        return window.findChild<PictureView*>(QStringLiteral("lampPicture"))->picture();
    }
    // Saved with Save Calibration… and read back.
    LampBand saveAndReadBack(CalibrationWindow& window, const char* name)
    {
        const QString file = folder.filePath(QString::fromLatin1(name));
        prompts.saveAnswers = {file};
        click(window, "lampSave");
        QFile written(file);
        EXPECT_TRUE(written.open(QIODevice::ReadOnly)) << name;
        return readCalibrationFile(written.readAll().toStdString());
    }
    QImage saved(const char* name) const
    {
        return QImage(folder.filePath(QString::fromLatin1(name))).convertToFormat(QImage::Format_RGB32);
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


// The line at the top says what the program found and what to do next, in
// every state the window can be in.
TEST_F(CalibrationTest, TheLineAtTheTopSaysWhatWasFoundAndWhatToDoNext)
{
    // Nothing in the sample pane yet.
    CalibrationWindow& window = openWindow();
    EXPECT_EQ(guide(window), QStringLiteral("Load the lamp photograph into the sample pane and mark its band, or open it in "
                                            "this window with Open Lamp Photograph…"));

    lampPictureOf({{546.074, 1.0}, {611.6, 0.8}}, [](double nm) { return (nm - 380) / 0.5; })
        .save(folder.filePath(QStringLiteral("two.png")));
    const struct {
        const char* picture;
        QString said;
    } cases[] = {
        {"lamp.png", QStringLiteral("Found 6 peaks and named 6 lines of the fluorescent lamp.  If a line is named wrongly, "
                                    "click its peak in the chart and choose its line in the table.")},
        {"ambiguous.png", QStringLiteral("Found 4 peaks, but the lines named are only a guess.  Click a peak whose line "
                                         "you know in the chart and choose that line in the table: the others are named "
                                         "around it.")},
        {"two.png", QStringLiteral("Found 2 peaks but could not name the lines of the fluorescent lamp.  Click a peak "
                                   "whose line you know in the chart and choose that line in the table.")},
        {"white.png", QStringLiteral("Found no peaks in this band.  Check that the band marked in the sample pane runs "
                                     "along the lamp's spectrum, from its blue end to its red end.")},
    };
    for (const auto& c : cases) {
        loadLampAndWhite(c.picture);
        openWindow();
        EXPECT_EQ(guide(window), c.said) << c.picture;
    }

    // The lines of the unsure reading settled by the one the user knows,
    // chosen with the keys in its row: the line says the program is sure.
    loadLampAndWhite("ambiguous.png");
    openWindow();
    const auto& peaks = window.peaks();
    const int tallest = int(std::max_element(peaks.begin(), peaks.end(), [](const SpectralPeak& a, const SpectralPeak& b) {
                                return a.prominence < b.prominence;
                            }) - peaks.begin());
    chooseLine(window, tallest, 546.074);
    ASSERT_TRUE(window.pins()[std::size_t(tallest)]);
    EXPECT_EQ(guide(window), QStringLiteral("Found 4 peaks and named 4 lines of the fluorescent lamp.  If a line is named "
                                            "wrongly, click its peak in the chart and choose its line in the table."));
}

// A lamp photograph opened in the window is its own: the panes keep theirs.
// Band finding finds no band on a grey photograph, so the line asks for the
// ends, clicked on the picture, blue first.
TEST_F(CalibrationTest, ALampPhotographOpenedInTheWindowIsItsOwnAndItsEndsAreClickedOnIt)
{
    loadLampAndWhite("white.png");
    CalibrationWindow& window = openWindow();
    auto* source = window.findChild<QComboBox*>(QStringLiteral("lampSource"));
    const QImage sample = pictureImage(form.workingPicture(TSpecImData::sample));

    // Cancelled, or not a picture: nothing changes but a message.
    QFile text(folder.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture\n");
    text.close();
    prompts.openAnswers = {std::nullopt, text.fileName()};
    click(window, "lampOpen");
    click(window, "lampOpen");
    EXPECT_EQ(source->currentIndex(), 0);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages.front(), QString::fromLatin1(kNotAPictureText));
    prompts.messages.clear();

    prompts.openAnswers = {folder.filePath(QStringLiteral("lamp.png"))};
    click(window, "lampOpen");
    for (const char* pattern : {"*.png", "*.jpg", "*.jpeg", "*.bmp"})
        EXPECT_TRUE(prompts.openFilters.back().contains(QString::fromLatin1(pattern))) << pattern;
    EXPECT_EQ(source->currentText(), QStringLiteral("a lamp photograph opened here"));
    EXPECT_EQ(shown(window), saved("lamp.png"));
    EXPECT_EQ(pictureImage(form.workingPicture(TSpecImData::sample)), sample);
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_FALSE(window.fit().has_value());
    EXPECT_EQ(guide(window), QStringLiteral("The program found no band on this photograph.  Click the band's blue end, "
                                            "then its red end, on the picture."));

    clickPicture(window, QPoint(0, 30));
    EXPECT_EQ(guide(window), QStringLiteral("Now click the band's red end on the picture."));
    EXPECT_FALSE(window.findChild<PictureView*>(QStringLiteral("lampPicture"))->outline().empty());
    EXPECT_FALSE(window.fit().has_value());
    clickPicture(window, QPoint(599, 30));
    ASSERT_TRUE(window.fit().has_value()) << window.fitText().toStdString();
    EXPECT_NEAR(window.fit()->at(0), 380.0, 0.2);
    EXPECT_TRUE(guide(window).startsWith(QStringLiteral("Found 6 peaks and named 6 lines"))) << guide(window).toStdString();

    // Saved, the file names that photograph; applied, it is in force from it.
    const LampBand back = saveAndReadBack(window, "own.calibration");
    EXPECT_EQ(QString::fromStdString(back.photograph), folder.filePath(QStringLiteral("lamp.png")));
    EXPECT_EQ(back.xRed, 599);
    click(window, "lampApply");
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(form.lamp().has_value());
    EXPECT_TRUE(form.lampNote().contains(QStringLiteral("(from lamp.png)"))) << form.lampNote().toStdString();
    EXPECT_EQ(field("Edit1"), QStringLiteral("380.0"));
}

// On a coloured photograph the program finds the band and offers it:
// declined, the ends are asked for; accepted, its wavelengths are the lamp's.
TEST_F(CalibrationTest, TheBandFoundOnAnOpenedPhotographIsOfferedAndTheAnswerKept)
{
    clippedLampPicture().save(folder.filePath(QStringLiteral("clipped.png")));
    CalibrationWindow& window = openWindow();
    prompts.openAnswers = {folder.filePath(QStringLiteral("clipped.png")), folder.filePath(QStringLiteral("clipped.png"))};
    prompts.askAnswers = {false, true};
    click(window, "lampOpen");
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions.front().startsWith(QStringLiteral("Use the band shown on the lamp photograph: blue end at ")))
        << prompts.questions.front().toStdString();
    EXPECT_FALSE(window.fit().has_value());
    EXPECT_EQ(guide(window), QStringLiteral("Click the band's blue end, then its red end, on the picture."));

    click(window, "lampOpen");
    ASSERT_TRUE(window.fit().has_value()) << window.fitText().toStdString();
    EXPECT_FALSE(window.unsure()) << window.fitText().toStdString();
    const LampBand back = saveAndReadBack(window, "found.calibration");
    // 380 nm at column 0, 0.5 nm a column, wherever the band's ends were found.
    for (const double nm : {404.656, 435.833, 487.7, 546.074, 611.6})
        EXPECT_NEAR(lampWavelength(back, (nm - 380) / 0.5, 30), nm, 0.5) << nm;
    // The band used is the one offered.
    EXPECT_TRUE(prompts.questions.back().contains(QStringLiteral("blue end at %1,%2, red end at %3,%4, ")
                                                      .arg(back.xBlue)
                                                      .arg(back.yBlue)
                                                      .arg(back.xRed)
                                                      .arg(back.yRed)))
        << prompts.questions.back().toStdString();
}

// After Load Calibration… the photograph shown is the lamp's own, where its
// file can still be read, or none, with a line that says so: never the
// sample pane's under the lamp's wavelengths.
TEST_F(CalibrationTest, ALoadedCalibrationShowsItsOwnLampPhotographOrNone)
{
    // The lamp loaded into the sample pane as a user loads it, calibrated and saved.
    loadLampAndWhite();
    prompts.openAnswers = {folder.filePath(QStringLiteral("lamp.png"))};
    form.findChild<QAction*>(QStringLiteral("LoadSampleLeft1"))->trigger();
    CalibrationWindow& window = openWindow();
    ASSERT_TRUE(window.fit().has_value());
    const QString file = folder.filePath(QStringLiteral("set-up.calibration"));
    EXPECT_EQ(QString::fromStdString(saveAndReadBack(window, "set-up.calibration").photograph),
              folder.filePath(QStringLiteral("lamp.png")));

    // Another day: the sample pane holds a sample.
    prompts.openAnswers = {folder.filePath(QStringLiteral("white.png"))};
    form.findChild<QAction*>(QStringLiteral("LoadSampleLeft1"))->trigger();
    const auto load = [&](const QString& path) {
        prompts.openAnswers = {path};
        click(window, "lampLoad");
    };
    const QString loaded = QStringLiteral("Loaded the calibration \"set-up.calibration\": Apply puts it in force.");
    load(file);
    EXPECT_EQ(shown(window), saved("lamp.png"));
    EXPECT_FALSE(window.findChild<PictureView*>(QStringLiteral("lampPicture"))->outline().empty());
    EXPECT_EQ(guide(window), loaded);
    EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("lampSource"))->currentText(),
              QStringLiteral("a lamp photograph opened here"));

    // Moved to another folder together: found beside the calibration.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("moved")));
    const QString moved = folder.filePath(QStringLiteral("moved/set-up.calibration"));
    ASSERT_TRUE(QFile::copy(file, moved));
    ASSERT_TRUE(QFile::rename(folder.filePath(QStringLiteral("lamp.png")), folder.filePath(QStringLiteral("moved/lamp.png"))));
    load(moved);
    EXPECT_EQ(shown(window), saved("moved/lamp.png"));
    EXPECT_EQ(guide(window), loaded);

    // Gone, or never named: no photograph, and the line says so.
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("moved/lamp.png"))));
    load(moved);
    EXPECT_TRUE(shown(window).isNull());
    EXPECT_EQ(guide(window), loaded + QStringLiteral("  Its lamp photograph, \"lamp.png\", is not shown: it cannot be "
                                                     "read."));
    QFile older(folder.filePath(QStringLiteral("older.calibration")));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("Vantrel Spectrometer lamp calibration 1\nlamp\tfluorescent\nband\t0\t30\t599\t30\t600\nfit\t380\t0.5\n"
                "rms\t0.1\n");
    older.close();
    load(older.fileName());
    EXPECT_TRUE(shown(window).isNull());
    EXPECT_EQ(guide(window), QStringLiteral("Loaded the calibration \"older.calibration\": Apply puts it in force.  The "
                                            "file does not name its lamp photograph, so none is shown."));
    click(window, "lampApply");
    EXPECT_EQ(field("Edit1"), QStringLiteral("380.0"));
}

// Every peak that stands clearly out of the trace is a row, at its own top,
// and labelled on the chart, the most prominent first; one the program
// leaves unnamed is marked "?" until the user names it in its row.
TEST_F(CalibrationTest, EveryPeakThatStandsClearlyOutIsARowAndLabelledTheTallestFirst)
{
    // Too bright: the green and red lines clipped and broad.
    clippedLampPicture().save(folder.filePath(QStringLiteral("clipped.png")));
    loadLampAndWhite("clipped.png");
    CalibrationWindow& window = openWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("lampLines"));
    auto* chart = window.findChild<ChartAdapter*>(QStringLiteral("lampChart"));
    const auto& peaks = window.peaks();
    ASSERT_EQ(table->rowCount(), int(peaks.size()));
    const auto rowAt = [&](double nm) {
        for (std::size_t i = 0; i < peaks.size(); ++i)
            if (std::fabs(peaks[i].position - (nm - 380) / 0.5) < 2)
                return int(i);
        return -1;
    };
    const int green = rowAt(546.074);
    const int red = rowAt(611.6);
    ASSERT_GE(green, 0);
    ASSERT_GE(red, 0);
    double tallest = 0;
    for (const SpectralPeak& p : peaks)
        tallest = std::max(tallest, p.prominence);
    EXPECT_EQ(peaks[std::size_t(green)].prominence, tallest);

    // Labels, most prominent first, every clear peak among them.
    const auto labelsInOrder = [&] {
        const std::vector<ChartLabel> labels = chart->labels();
        std::vector<std::size_t> order;
        for (const ChartLabel& label : labels) {
            const auto at = std::find_if(peaks.begin(), peaks.end(), [&](const SpectralPeak& p) { return p.position == label.x; });
            EXPECT_NE(at, peaks.end()) << label.text.toStdString();
            if (at != peaks.end())
                order.push_back(std::size_t(at - peaks.begin()));
        }
        for (std::size_t k = 1; k < order.size(); ++k)
            EXPECT_GE(peaks[order[k - 1]].prominence, peaks[order[k]].prominence) << k;
        for (std::size_t i = 0; i < peaks.size(); ++i) {
            if (peaks[i].prominence >= 0.1 * tallest) {
                EXPECT_NE(std::find(order.begin(), order.end(), i), order.end()) << peaks[i].position;
            }
        }
        return labels;
    };
    std::vector<ChartLabel> labels = labelsInOrder();
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front().x, peaks[std::size_t(green)].position);
    const auto textAt = [&](int row) {
        for (const ChartLabel& label : chart->labels())
            if (label.x == peaks[std::size_t(row)].position)
                return label.text;
        return QString();
    };
    EXPECT_EQ(textAt(red), window.assignments()[std::size_t(red)] < 0 ? QStringLiteral("?") : QStringLiteral("611.6"));

    // Named by the user with the keys in its row: pinned, and labelled so.
    chooseLine(window, green, 546.074);
    const auto& lines = lampLines(LampKind::fluorescent);
    EXPECT_EQ(lines[std::size_t(window.assignments()[std::size_t(green)])].nm, 546.074);
    EXPECT_TRUE(window.pins()[std::size_t(green)]);
    labelsInOrder();
    EXPECT_EQ(textAt(green), QStringLiteral("546.1"));

    // A named line just beside the tallest leaves the tallest its label.
    lampPictureOf({{404.656, 0.3}, {435.833, 0.6}, {487.7, 0.35}, {542.4, 0.85}, {546.074, 1.0}, {576.960, 0.15},
                   {579.066, 0.17}, {611.6, 0.8}},
                  [](double nm) { return (nm - 380) / 0.5; })
        .save(folder.filePath(QStringLiteral("crowded.png")));
    loadLampAndWhite("crowded.png");
    openWindow();
    chart->replot();
    labels = labelsInOrder();
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, QStringLiteral("546.1"));
    EXPECT_EQ(labels[1].text, QStringLiteral("611.6"));
    const std::vector<ShownLabel> drawn = chart->shownLabels();
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const ShownLabel& l) { return l.text == QStringLiteral("546.1"); }));
}

// A calibration loaded and saved again is the same file: its lamp, its line
// rows (used or not, pinned or not), and the list shows its lamp.
TEST_F(CalibrationTest, ACalibrationLoadedAndSavedAgainIsTheSameFile)
{
    LampBand neon = lampAlongRow(0, 599, 30, {560.0, 0.25}, 0.12);
    neon.lamp = LampKind::neon;
    const std::vector<LampLine>& table = lampLines(LampKind::neon);
    ASSERT_GE(table.size(), 3u);
    std::vector<IdentifiedLine> lines;
    for (std::size_t i = 0; i < 3; ++i) {
        IdentifiedLine l;
        l.line = table[i];
        l.position = (table[i].nm - 560.0) / 0.25;
        l.used = i != 1;
        l.pinned = i == 2;
        lines.push_back(l);
    }
    const std::string written = calibrationFileText(neon, lines);
    const QString path = folder.filePath(QStringLiteral("neon.calibration"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(written));
    }
    CalibrationWindow& window = openWindow();
    prompts.openAnswers = {path};
    click(window, "lampLoad");
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("lampKind"))->currentText(), QStringLiteral("Neon lamp"));
    EXPECT_TRUE(window.fitSummary().contains(QStringLiteral(" over 2 lines"))) << window.fitSummary().toStdString();

    const QString again = folder.filePath(QStringLiteral("again.calibration"));
    prompts.saveAnswers = {again};
    click(window, "lampSave");
    QFile file(again);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), written);
}

// What is no calibration file is refused in one sentence, at once: a FIFO
// no program writes to, a device, a folder, a file far larger than any
// calibration (its start would otherwise be read as if it were one).
TEST_F(CalibrationTest, APipeADeviceAFolderOrAHugeFileIsRefusedWithoutWaiting)
{
    const QString fifo = folder.filePath(QStringLiteral("fifo.calibration"));
    ASSERT_EQ(::mkfifo(toNativeName(fifo).constData(), 0600), 0);
    const QString inFolder = folder.filePath(QStringLiteral("folder.calibration"));
    ASSERT_TRUE(QDir().mkpath(inFolder));
    const QString huge = folder.filePath(QStringLiteral("huge.calibration"));
    {
        LampBand neon = lampAlongRow(0, 599, 30, {560.0, 0.25}, 0.12);
        neon.lamp = LampKind::neon;
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(calibrationFileText(neon, {})));
        file.write(QByteArray(2 << 20, '\n'));
    }
    const QString notRegular =
        QStringLiteral("\"%1\" is not a regular file but a pipe, a device or a folder: load a file saved with Save "
                       "Calibration.");
    const struct {
        QString path;
        QString says;
    } cases[] = {
        {fifo, notRegular.arg(fifo)},
        {QStringLiteral("/dev/zero"), notRegular.arg(QStringLiteral("/dev/zero"))},
        {inFolder, notRegular.arg(inFolder)},
        {huge, QStringLiteral("\"%1\" is larger than a calibration file can be (1 MiB): load a file saved with Save "
                              "Calibration.")
                   .arg(huge)},
    };
    CalibrationWindow& window = openWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        prompts.messages.clear();
        prompts.openAnswers = {c.path};
        FifoWatch watch(fifo.toStdString());
        click(window, "lampLoad");
        EXPECT_FALSE(watch.released()) << "the window waited on the FIFO";
        EXPECT_EQ(prompts.messages.join(QLatin1Char('|')).toStdString(), c.says.toStdString());
    }
}

// A calibration file's name reaches the file system as its bytes, both ways,
// and a save that fails leaves the file that was there as it was.
TEST_F(CalibrationTest, ACalibrationIsSavedWholeUnderTheNamesOwnBytes)
{
    loadLampAndWhite();
    CalibrationWindow& window = openWindow();
    ASSERT_TRUE(window.fit().has_value()) << window.fitText().toStdString();
    const QByteArray native = toNativeName(folder.path()) + "/caf\xE9.calibration";
    prompts.saveAnswers = {fromNativeName(native)};
    click(window, "lampSave");
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    std::ifstream saved(native.constData(), std::ios::binary);
    ASSERT_TRUE(saved) << "no file under the name's own bytes";
    const std::string text((std::istreambuf_iterator<char>(saved)), {});
    EXPECT_EQ(text.rfind("Vantrel Spectrometer lamp calibration 1\n", 0), 0u);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("caf\uFFFD.calibration"))));

    prompts.openAnswers = {fromNativeName(native)};
    click(window, "lampLoad");
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("lampFit"))->text().startsWith(QStringLiteral("Loaded from")));

    // A disk that takes only 64 bytes more (a file size limit stands in for
    // it): an error, and the old file kept whole.
    const QString kept = folder.filePath(QStringLiteral("kept.calibration"));
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("good");
    }
    prompts.saveAnswers = {kept};
    {
        const FileSizeLimit limit(64);
        ASSERT_TRUE(limit.active);
        click(window, "lampSave");
    }
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].endsWith(QStringLiteral("the file there, if any, is unchanged.")))
        << prompts.messages[0].toStdString();
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("good"));
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral(".vantrel-*")}, QDir::Files | QDir::Hidden).isEmpty())
        << "the half-written file is taken away";
}
