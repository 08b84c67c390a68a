// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_adapter.h"
#include "imaging/jpeg_decoding.h"
#include "support/scripted_prompts.h"
#include "support/series_photographs.h"
#include "widgets/controls.h"
#include "windows/program_windows.h"
#include "windows/series_window.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>

namespace {

// Drives the concentration series window through its own buttons and table cells, and checks its
// results against the batch tool run on the same photographs. Each test starts from a fixture that
// saves the photographs and a series.csv in a temporary folder and builds a main window whose
// dialogs are answered by scripted prompts. The usual order is to fill the main window's fields,
// open the series window from it, add the solutions, measure, and then compare. The table is read
// by position, so these enumerators must keep the order of its columns, and the row numbers in the
// tests follow the order of kSeriesSolutions.
enum Column { nameColumn, photographsColumn, concentrationColumn, inFitColumn, absorbanceColumn, estimateColumn };

// The series of support/series_photographs.h as JPEGs, the solvent in the
// reference pane; both bands run from 20,20 to 340,20, 400 to 700 nm, 9
// pixels wide, and the main window sums linear light.
class SeriesWindowTest : public ::testing::Test {
protected:
    // The form is made last, once the locale is set and the files are written. The series text is
    // kept unchecked here, because a constructor cannot use ASSERT; the first test checks it.
    SeriesWindowTest()
    {
        // Numbers are typed and compared with a decimal point throughout, so the default locale
        // must not be one that writes a comma.
        QLocale::setDefault(QLocale::c());
        seriesText = saveSeriesPhotographs(QDir(folder.path()), "JPEG", ".jpg");
        std::ofstream(path("series.csv").toStdString()) << seriesText;
        form = std::make_unique<TForm1>(prompts);
    }
    // The body runs before the members are destroyed, so the form is still alive when the locale
    // changes back.
    ~SeriesWindowTest() override { QLocale::setDefault(QLocale::system()); }

    QString path(const QString& name) const { return folder.filePath(name); }
    QString path(const char* name) const { return path(QString::fromLatin1(name)); }

    // The name must be that of an existing line edit: findChild gives null for an unknown one, and
    // the result is used at once. Setting text this way emits textChanged but not editingFinished.
    void setField(const char* name, const QString& text)
    {
        form->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
    }

    // The fields as the batch run below gives its options; the reference
    // loaded when asked.
    void setUpMainWindow(bool loadReference = true, bool markSample = true)
    {
        // The two arrays go in step, x before y. The first four entries are the sample band's ends
        // and the last four the reference band's, so starting at 4 leaves only the sample's ends
        // unmarked, while its wavelengths are still typed below.
        const char* ends[] = {"Edit2", "Edit3", "Edit5", "Edit6", "Edit9", "Edit10", "Edit12", "Edit13"};
        const char* values[] = {"20", "20", "340", "20", "20", "20", "340", "20"};
        for (int i = markSample ? 0 : 4; i < 8; ++i)
            setField(ends[i], QString::fromLatin1(values[i]));
        for (const char* blue : {"Edit1", "Edit8"})
            setField(blue, QStringLiteral("400.0"));
        for (const char* red : {"Edit4", "Edit11"})
            setField(red, QStringLiteral("700.0"));
        // The width is stepped up as by the arrow, so the loop relies on a start at or below 9 and
        // an upper limit of at least 9.
        auto* width = form->findChild<UpDown*>(QStringLiteral("UpDown1"));
        while (width->position() < 9)
            width->stepUp();
        // Tick this before the series window is opened: the first test expects that window to take
        // the setting over.
        form->findChild<QAction*>(QStringLiteral("linearLight"))->setChecked(true);
        if (loadReference)
            form->Openfile(path("solvent.jpg"), TSpecImData::reference);
    }

    // The result belongs to the present form, so a test that replaces the form has to open the
    // window again. EXPECT stands here because ASSERT can only be used in a function that returns
    // nothing.
    SeriesWindow& openWindow()
    {
        form->findChild<QAction*>(QStringLiteral("concentrationSeries"))->trigger();
        SeriesWindow* window = form->seriesWindow();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // The solutions' rows added as a user adds them, all photographs at
    // once, and each standard's concentration typed in its cell.
    void addSolutions(SeriesWindow& window, const std::vector<QString>& names = {})
    {
        // The two lists are kept parallel, one entry for each row to come. An extra photograph has
        // a null solution, which leaves its concentration cell untouched.
        QStringList files;
        std::vector<const SeriesSolutionPicture*> solutions;
        for (const SeriesSolutionPicture& s : kSeriesSolutions) {
            files << path(QString::fromLatin1(s.name) + QStringLiteral(".jpg"));
            solutions.push_back(&s);
        }
        for (const QString& name : names) {
            // Extra photographs go in at index 3 of both lists: one name becomes row 3, and the
            // solution that was there moves to row 4. With several names, the last one given ends
            // up first.
            files.insert(3, path(name));
            solutions.insert(solutions.begin() + 3, nullptr);
        }
        // The answer has to be queued before the click, which opens the file prompt and takes it.
        prompts.openManyAnswers.push_back(files);
        click(window, "seriesAdd");
        auto* table = rows(window);
        // Each file has to become a row of its own in a table that was empty before. A failure
        // here leaves only this helper; the calling test goes on.
        ASSERT_EQ(table->rowCount(), files.size());
        for (int row = 0; row < table->rowCount(); ++row)
            if (solutions[std::size_t(row)] && solutions[std::size_t(row)]->standard)
                table->item(row, concentrationColumn)
                    ->setText(QString::number(solutions[std::size_t(row)]->concentration));
    }

    static QTableWidget* rows(SeriesWindow& window)
    {
        return window.findChild<QTableWidget*>(QStringLiteral("seriesRows"));
    }
    static void click(SeriesWindow& window, const char* button)
    {
        QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    // The click only starts the run, so results may be read only after the wait. The wait also
    // returns when the click was refused and nothing runs, which the refusal test relies on.
    void measure(SeriesWindow& window)
    {
        click(window, "seriesMeasure");
        window.waitForRun();
    }

    // The batch tool writes its result lines to standard error, so err holds them on success as
    // well as any complaint on failure.
    struct Outcome {
        int exitCode = -1;
        QString err;
    };
    // These options repeat what setUpMainWindow types into the fields. Change a band end, a
    // wavelength, the width or the light setting in one place and the other must follow, or the
    // two programs no longer measure the same thing.
    Outcome runBatch(const QString& table, const QStringList& more = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Only the locale is overridden in the inherited environment, so the tool writes decimal
        // points and UTF-8, as the comparison expects.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VANTREL_BATCH_PATH),
                      QStringList{QStringLiteral("--series"), path("series.csv"), QStringLiteral("--reference"),
                       path("solvent.jpg"), QStringLiteral("--sample-blue"), QStringLiteral("20,20"),
                       QStringLiteral("--sample-red"), QStringLiteral("340,20"), QStringLiteral("--reference-blue"),
                       QStringLiteral("20,20"), QStringLiteral("--reference-red"), QStringLiteral("340,20"),
                       QStringLiteral("--sample-nm"), QStringLiteral("400,700"), QStringLiteral("--reference-nm"),
                       QStringLiteral("400,700"), QStringLiteral("--width"), QStringLiteral("9"),
                       QStringLiteral("--linear"), QStringLiteral("--series-out"), table} +
                          more);
        // Waits at most 60000 ms, one minute. This also fails when the tool could not be started.
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
    }

    // A file that cannot be opened reads as empty, so two missing files would compare equal; a
    // test that compares files must also check that one has content.
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Members are destroyed in reverse order: the form goes first, while the prompts it was built
    // with still exist, and the folder with its files goes last.
    QTemporaryDir folder;
    std::string seriesText;
    ScriptedPrompts prompts;
    std::unique_ptr<TForm1> form;
};

TEST_F(SeriesWindowTest, MeasuresWhatTheBatchToolMeasures)
{
    ASSERT_FALSE(seriesText.empty());
    setUpMainWindow();
    SeriesWindow& window = openWindow();
    EXPECT_TRUE(window.state().linearLight);  // the main window's tick
    addSolutions(window);
    measure(window);
    // Checked before the results, so that a refused measurement fails with the window's own
    // message.
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(window.analysis().has_value()) << window.problem().toStdString();

    const Outcome batch = runBatch(path("batch.csv"));
    ASSERT_EQ(batch.exitCode, 0) << batch.err.toStdString();
    // The same lines, to the last digit; shown where a teacher can copy them.
    EXPECT_EQ(window.batchLines() + QLatin1Char('\n'), batch.err);
    EXPECT_EQ(window.findChild<QPlainTextEdit*>(QStringLiteral("seriesLines"))->toPlainText(), window.batchLines());
    prompts.saveAnswers.push_back(path("window.csv"));
    click(window, "seriesSaveTable");
    EXPECT_EQ(read(path("window.csv")), read(path("batch.csv")));
    EXPECT_FALSE(read(path("window.csv")).isEmpty());

    // The table shows each unknown's estimate, and the charts every row.
    auto* table = rows(window);
    // Row 2 is u1, an unknown, and gets an estimate; row 0 is the standard s1, whose estimate cell
    // stays empty.
    EXPECT_TRUE(table->item(2, estimateColumn)->text().startsWith(QStringLiteral("0.2"))) <<
        table->item(2, estimateColumn)->text().toStdString();
    EXPECT_TRUE(table->item(0, estimateColumn)->text().isEmpty());
    auto* spectra = window.findChild<ChartAdapter*>(QStringLiteral("seriesSpectra"));
    EXPECT_EQ(spectra->seriesTitle(0), QStringLiteral("s1.jpg (0.1)"));
    EXPECT_EQ(spectra->seriesTitle(2), QStringLiteral("u1.jpg (unknown)"));
    EXPECT_NE(spectra->seriesColor(0), spectra->seriesColor(1));
    auto* calibration = window.findChild<ChartAdapter*>(QStringLiteral("seriesCalibration"));
    // In this chart series 1 holds the standards in the fit, series 2 those left out of it and
    // series 3 the unknowns.
    EXPECT_EQ(calibration->pointCount(1), 5);  // the standards
    EXPECT_EQ(calibration->pointCount(3), 2);  // the unknowns

    // Both charts are written whole, in the format their names ask for.
    for (const char* button : {"seriesSaveSpectra", "seriesSaveCalibration"}) {
        const QString file = path(QString::fromLatin1(button) + QStringLiteral(".svg"));
        prompts.saveAnswers.push_back(file);
        click(window, button);
        EXPECT_TRUE(read(file).contains("<svg")) << button;
    }
    // An ending that names no chart format is refused with a message listing the accepted ones. It
    // must be the only message, so the two saves above were silent.
    prompts.saveAnswers.push_back(path("chart.txt"));
    click(window, "seriesSaveSpectra");
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages.front().contains(QStringLiteral(".png, .svg or .pdf")));
}

// Photographs whose camera adds a level in the dark read, with that dark
// photograph taken off, what the batch tool reads with --dark.
TEST_F(SeriesWindowTest, TakesTheDarkPhotographOffAsTheBatchToolDoes)
{
    // The reference is not loaded yet, because solvent.jpg is about to be written again with the
    // dark level in it.
    setUpMainWindow(false);
    SeriesWindow& window = openWindow();
    addSolutions(window);
    // Overwrites the photographs under the same names after their rows were added, so the
    // measurement below has to read the new files. The 12 is the level that the dark picture is
    // filled with.
    ASSERT_FALSE(saveSeriesPhotographs(QDir(folder.path()), "JPEG", ".jpg", 12).empty());
    QImage dark(360, 40, QImage::Format_RGB32);
    dark.fill(qRgb(12, 12, 12));
    ASSERT_TRUE(dark.save(path("dark.png")));
    // Loaded only now, so that the reference carries the same added level as the solutions.
    form->Openfile(path("solvent.jpg"), TSpecImData::reference);
    form->setDark(path("dark.png"));
    measure(window);
    ASSERT_TRUE(window.analysis().has_value()) << window.problem().toStdString();
    const Outcome batch = runBatch(path("batch.csv"), {QStringLiteral("--dark"), path("dark.png")});
    ASSERT_EQ(batch.exitCode, 0) << batch.err.toStdString();
    EXPECT_EQ(window.batchLines() + QLatin1Char('\n'), batch.err);

    // Without it the offset flattens the absorbance: another line.
    form->setDark(QString());
    measure(window);
    ASSERT_TRUE(window.analysis().has_value()) << window.problem().toStdString();
    // The tool's output ends in a line break that batchLines() lacks. Without trimming, the two
    // would differ by that alone and the check would prove nothing.
    EXPECT_NE(window.batchLines(), batch.err.trimmed());
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
}

// Cut short, or a few bytes changed in rows below the band that libjpeg
// only notices when it decodes them.
TEST_F(SeriesWindowTest, DamagedPhotographLeavesOnlyItsRowOut)
{
    // The damage is made from a good photograph. For a file of 10000 bytes, the bytes at 9200 to
    // 9203 are changed; XOR with a value other than zero changes a byte whatever it held, so none
    // can stay the same by chance.
    const QByteArray whole = read(path("u1.jpg"));
    QByteArray changed = whole;
    for (qsizetype k = 0; k < 4; ++k)
        changed[whole.size() * 92 / 100 + k] = char(changed[whole.size() * 92 / 100 + k] ^ 0xA5);
    // Confirms the premise first: the decoder itself must report these changed bytes as damage, or
    // the second case below would test an ordinary photograph.
    ASSERT_EQ(decodeJpeg(reinterpret_cast<const std::uint8_t*>(changed.constData()), std::size_t(changed.size()),
                         std::size_t{1} << 30)
                  .outcome,
              JpegOutcome::damaged);
    for (const auto& [what, content] : {std::pair{"cut short", whole.left(whole.size() / 2)}, {"changed", changed}}) {
        SCOPED_TRACE(what);
        QFile damaged(path("damaged.jpg"));
        // Opening for writing empties the file, so nothing of the first case remains in the
        // second; closing it puts the content on disk before the window reads it.
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(content);
        damaged.close();
        prompts.messages.clear();
        // A new form gives each case an empty series table, which addSolutions needs for its row
        // count.
        form = std::make_unique<TForm1>(prompts);
        setUpMainWindow();
        SeriesWindow& window = openWindow();
        addSolutions(window, {QStringLiteral("damaged.jpg")});
        // With a concentration typed, the damaged row would count as a sixth standard if it were
        // used. The five standards expected below show that it was not.
        rows(window)->item(3, concentrationColumn)->setText(QStringLiteral("0.25"));
        measure(window);

        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages.front().contains(QStringLiteral("damaged.jpg")))
            << prompts.messages.front().toStdString();
        for (int row = 0; row < rows(window)->rowCount(); ++row) {
            EXPECT_EQ(window.measured(row), row != 3) << row;
            EXPECT_EQ(window.absorbance(row).has_value(), row != 3) << row;
        }
        EXPECT_EQ(rows(window)->item(3, absorbanceColumn)->text(), QStringLiteral("not measured"));
        ASSERT_TRUE(window.analysis().has_value());
        EXPECT_EQ(window.analysis()->fit.standards, 5);
    }
}

// Each case lacks one thing that a measurement needs. The click must then start no run, give
// exactly one message containing the words in says, and leave the entries as they were set.
TEST_F(SeriesWindowTest, RefusesWhatCannotBeMeasuredAndSaysWhatToDo)
{
    // Builds a row with a single photograph that takes part in the fit; no concentration makes it
    // an unknown.
    const auto entry = [this](const char* name, std::optional<double> concentration) {
        return SeriesEntry{QString::fromLatin1(name), {path(name)}, concentration, true};
    };
    const struct {
        const char* why;
        std::vector<SeriesEntry> entries;
        bool loadReference;
        bool markSample;
        const char* says;
    } cases[] = {
        {"one standard", {entry("s1.jpg", 0.1), entry("u1.jpg", std::nullopt)}, true, true, "at least two standards"},
        {"one concentration", {entry("s1.jpg", 0.2), entry("s2.jpg", 0.2)}, true, true, "Type the standards'"},
        {"no reference", {entry("s1.jpg", 0.1), entry("s2.jpg", 0.2)}, false, true, "into the main window's reference"},
        {"no sample band", {entry("s1.jpg", 0.1), entry("s2.jpg", 0.2)}, true, false, "ends of the sample band"},
        {"no rows", {}, true, true, "Add Photographs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        prompts.messages.clear();
        // Fields and a loaded reference would carry over to the next case, so that "no reference"
        // would find one; hence a new form each time.
        form = std::make_unique<TForm1>(prompts);
        setUpMainWindow(c.loadReference, c.markSample);
        SeriesWindow& window = openWindow();
        SeriesState state;
        state.entries = c.entries;
        window.setState(state);
        measure(window);
        EXPECT_FALSE(window.running());
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages.front().contains(QString::fromLatin1(c.says)))
            << prompts.messages.front().toStdString();
        EXPECT_FALSE(window.analysis().has_value());
        EXPECT_EQ(window.state().entries, c.entries);
    }
}

// Changes the wavelength and the standards in the fit after one measurement, and expects the
// analysis to follow at once without another click on Measure. The photographs are deleted on the
// way, so a step that needed them again would fail.
TEST_F(SeriesWindowTest, ReadsAgainWithoutDecoding)
{
    setUpMainWindow();
    SeriesWindow& window = openWindow();
    // The window has to be shown and laid out, because the click on the chart further down is
    // worked out from the plot's real position.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    addSolutions(window);
    measure(window);
    // The wavelength typed: without it, the peak of the standards left in
    // the fit would move it.
    auto* atNm = window.findChild<QLineEdit*>(QStringLiteral("seriesAtNm"));
    atNm->setText(QStringLiteral("520"));
    // setText does not emit this signal, so it is sent by hand, as leaving the field would do.
    emit atNm->editingFinished();
    ASSERT_TRUE(window.analysis().has_value()) << window.problem().toStdString();
    EXPECT_EQ(window.analysis()->nm, 520.0);
    // A copy, since the window's analysis is replaced by the changes below.
    const SeriesAnalysis before = *window.analysis();
    // Whatever is read again is read from what was measured.
    for (const SeriesSolutionPicture& s : kSeriesSolutions)
        ASSERT_TRUE(QFile::remove(path(QString::fromLatin1(s.name) + QStringLiteral(".jpg"))));

    // s5, the last row, left out of the line.
    rows(window)->item(6, inFitColumn)->setCheckState(Qt::Unchecked);
    ASSERT_TRUE(window.analysis().has_value()) << window.problem().toStdString();
    EXPECT_EQ(window.analysis()->fit.standards, 4);
    EXPECT_NE(window.analysis()->fit.slope, before.fit.slope);
    // Leaving a standard out changes the line but not the readings: s5 keeps its absorbance among
    // the others.
    EXPECT_EQ(window.analysis()->absorbance, before.absorbance);
    EXPECT_FALSE(window.state().entries[6].inFit);
    auto* calibration = window.findChild<ChartAdapter*>(QStringLiteral("seriesCalibration"));
    EXPECT_EQ(calibration->pointCount(1), 4);
    EXPECT_EQ(calibration->pointCount(2), 1);
    EXPECT_EQ(calibration->seriesDots(2), ChartAdapter::Dots::hollow);

    // Two standards left, s1 and s2: the unknowns' estimates have no
    // uncertainty, and every place that shows them says so, not "nan".
    for (const int row : {3, 4})
        rows(window)->item(row, inFitColumn)->setCheckState(Qt::Unchecked);
    ASSERT_TRUE(window.analysis().has_value()) << window.problem().toStdString();
    // Of five standards, s5, s3 and s4 are now out. Two points fix a straight line exactly and
    // leave no scatter (2 - 2 = 0 degrees of freedom) from which to work out an uncertainty.
    EXPECT_EQ(window.analysis()->fit.standards, 2);
    const QString lines = window.findChild<QPlainTextEdit*>(QStringLiteral("seriesLines"))->toPlainText();
    EXPECT_FALSE(lines.contains(QStringLiteral("nan"))) << lines.toStdString();
    // Once for each unknown, u1 and u2.
    EXPECT_EQ(lines.count(QStringLiteral(" (an uncertainty needs three standards)")), 2) << lines.toStdString();
    const QString summary = window.findChild<QLabel*>(QStringLiteral("seriesSummary"))->text();
    EXPECT_FALSE(summary.contains(QStringLiteral("nan"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("no uncertainties"))) << summary.toStdString();
    for (const int row : {2, 5}) {
        const QString estimate = rows(window)->item(row, estimateColumn)->text();
        EXPECT_FALSE(estimate.isEmpty()) << row;
        EXPECT_FALSE(estimate.contains(QStringLiteral("nan"))) << estimate.toStdString();
    }
    for (const int row : {3, 4})
        rows(window)->item(row, inFitColumn)->setCheckState(Qt::Checked);

    // A click on the spectra at 600 nm reads the series there.
    auto* spectra = window.findChild<ChartAdapter*>(QStringLiteral("seriesSpectra"));
    const QRect area = spectra->plotArea();
    const auto [low, high] = spectra->visibleRange(ChartAdapter::Axis::bottom);
    // Turns 600 nm into a pixel by its share of the visible range. With 400 to 700 nm shown over
    // 300 pixels from x = 50, that is 50 + 200/300 * 300 = 250.
    const QPoint at(area.left() + int(std::lround((600.0 - low) / (high - low) * area.width())), area.center().y());
    // The click must go to the child widget that lies under the point, so the position is mapped
    // from the chart's coordinates to that child's.
    QWidget* plot = spectra->childAt(at);
    ASSERT_NE(plot, nullptr);
    QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, plot->mapFrom(spectra, at));
    ASSERT_TRUE(window.analysis().has_value()) << window.problem().toStdString();
    // A click lands on a whole pixel, so the wavelength read is only near 600.
    EXPECT_NEAR(window.analysis()->nm, 600.0, 2.0);
    ASSERT_TRUE(window.state().atNm.has_value());
    EXPECT_EQ(atNm->text(), QLocale::c().toString(*window.state().atNm, 'g', 6));
    // Far off the peak the substance absorbs less.
    EXPECT_LT(window.analysis()->absorbance.back(), 0.5 * before.absorbance.back());
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
}

// Starts a long run over a series already measured and cancels it. The other rows must keep their
// readings, and the changed row must stay unmeasured with its new photographs still listed.
TEST_F(SeriesWindowTest, CancelLeavesTheRowsAsTheyWere)
{
    setUpMainWindow();
    SeriesWindow& window = openWindow();
    addSolutions(window);
    measure(window);
    ASSERT_TRUE(window.analysis().has_value());
    const SeriesAnalysis before = *window.analysis();
    // Many more shots of one solution, then Measure and Cancel at once.
    QStringList more;
    // Enough work that the run is still going when Cancel is clicked.
    for (int i = 0; i < 40; ++i)
        more << path("u2.jpg");
    // The photographs are added to the selected row; row 5 is u2. Adding them drops that row's
    // earlier measurement, as the check below shows.
    rows(window)->selectRow(5);
    prompts.openManyAnswers.push_back(more);
    click(window, "seriesAddToRow");
    EXPECT_FALSE(window.measured(5));

    // The measure helper is not used, because it would wait for the run to end and leave nothing
    // to cancel.
    click(window, "seriesMeasure");
    ASSERT_TRUE(window.running());
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("seriesAdd"))->isEnabled());
    EXPECT_FALSE(rows(window)->isEnabled());
    click(window, "seriesCancel");
    // Cancel only asks the run to stop; the state is settled once the run has ended.
    window.waitForRun();
    EXPECT_FALSE(window.running());
    EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("seriesAdd"))->isEnabled());

    EXPECT_FALSE(window.measured(5));
    ASSERT_TRUE(window.analysis().has_value());
    std::vector<double> kept = before.absorbance;
    // The analysis lists only measured rows, so the seven earlier values without the one at index
    // 5 are the six expected now.
    kept.erase(kept.begin() + 5);
    EXPECT_EQ(window.analysis()->absorbance, kept);
    // The first photograph and the 40 added ones.
    EXPECT_EQ(window.state().entries[5].photographs.size(), 41);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
}

}  // namespace
