// SPDX-License-Identifier: GPL-3.0-or-later
// The session file: a lab prepared in one window, saved, and opened in
// another (the folder moved first); photographs missing; files refused.
#include "core/calibration.h"
#include "imaging/qt_pictures.h"
#include "support/fifo_watch.h"
#include "support/scripted_prompts.h"
#include "widgets/controls.h"
#include "widgets/file_lists.h"
#include "widgets/native_names.h"
#include "windows/program_windows.h"
#include "windows/session_file.h"
#include "support/records.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <sys/stat.h>

// Failures show the state's lines as text.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Set before the application starts, where the system locale is read: the
// fields write a point.
const bool pointLocale = qputenv("LC_ALL", "C");

// Finds a child of the window at any depth by its object name and its class, so W must be a class
// the control really has. The check is an EXPECT because a fatal ASSERT can only return from a
// void function; a wrong name therefore fails the test and yields null.
template <class W = QWidget>
W* control(const QObject& window, const char* name)
{
    W* found = window.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// A picture with a colour of its own at every pixel, `tint` telling two apart.
QImage pattern(int tint)
{
    // Both sides stay under 256 so that x and y each fit a colour byte without wrapping: pixel
    // (20, 60) with tint 7 is rgb(20, 60, 7), and no other pixel in any pattern shares it unless
    // the tint is the same.
    QImage image(200, 120, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, tint));
    return image;
}

// A straight lamp fit along the photographs' rows: 400 nm at x = 0, 1.5 nm a pixel.
LampBand straightLamp()
{
    // At x = 20, where prepare() clicks the sample's blue end, the fit gives 400 + 1.5 * 20 = 430
    // nm, the "430.0" that prepare() then expects in Edit1. Changing either the fit or the click
    // means changing that text and the refusal messages that quote it.
    return lampAlongRow(0, 199, 60, {400, 1.5}, 0.04);
}

// The series that goes into the session and must come back equal. Its entries hold a concentration
// of zero, one above zero and none at all, so a zero read back as "no concentration" would show,
// as would the loss of the second photograph of "Standard 2".
SeriesState twoStandardsAndAnUnknown(const QString& photos)
{
    SeriesState series;
    series.entries = {{QStringLiteral("Blank"), {photos + QStringLiteral("/s0.png")}, 0.0, true},
                      {QStringLiteral("Standard 2"),
                       {photos + QStringLiteral("/s2a.png"), photos + QStringLiteral("/s2b.png")}, 0.25, false},
                      {QStringLiteral("Unknown"), {photos + QStringLiteral("/u.png")}, std::nullopt, true}};
    series.atNm = 520.5;
    series.averageNm = 3.0;
    series.throughOrigin = true;
    series.ownBands = true;
    series.linearLight = true;
    return series;
}

// What the window shows and holds, one line each, for comparing two windows
// or one window before and after.
QStringList stateOf(const TForm1& form)
{
    // The wording of these lines is relied on elsewhere: tests turn "loaded 1" into "loaded 0" and
    // "can undo 1" into "can undo 0", and find lines by "record 0:" or "file 0:". Change the text
    // here and there together.
    QStringList state;
    // The name's bytes are a temporary that lives until the end of the whole statement, long
    // enough for control() to use the pointer. The fields are numbered without a gap, so a missing
    // one fails inside control().
    for (int i = 1; i <= 14; ++i)
        state << QStringLiteral("Edit%1=").arg(i) + control<QLineEdit>(form, QStringLiteral("Edit%1").arg(i).toLatin1().constData())->text();
    for (const TSpecImData which : {TSpecImData::sample, TSpecImData::reference}) {
        const TSpectrum& s = form.paneSpectrum(which);
        // Flags print as 1 or 0, since a bool passes to arg() as a number. Qt reads %10 as marker
        // ten, not as %1 followed by a zero, so the tenth value lands in its own place.
        state << QStringLiteral("record %1: %2 %3 nm, (%4, %5) to (%6, %7), width %8, loaded %9, takes lamp %10")
                     .arg(int(which))
                     .arg(s.MinLambda)
                     .arg(s.MaxLambda)
                     .arg(s.xminpixel)
                     .arg(s.yminpixel)
                     .arg(s.xmaxpixel)
                     .arg(s.ymaxpixel)
                     .arg(s.pixheight)
                     .arg(form.paneLoaded(which))
                     .arg(form.takesLamp(which));
        // The path is joined on after arg() has run, so a percent sign in a folder's name cannot
        // be taken for a marker.
        state << QStringLiteral("file %1: ").arg(int(which)) + fromNativeName(QByteArray::fromStdString(s.Filename));
    }
    state << QStringLiteral("lamp: ") + form.lampNote();
    state << QStringLiteral("trace %1, abscissa %2")
                 .arg(control<RadioGroup>(form, "RadioGroup1")->itemIndex())
                 .arg(control<RadioGroup>(form, "RadioGroup2")->itemIndex());
    for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3"})
        state << QString::fromLatin1(box) + QLatin1Char('=') + QString::number(control<QCheckBox>(form, box)->isChecked());
    state << QStringLiteral("filter ") + form.openDialogFilter();
    state << QStringLiteral("font %1").arg(control<QSlider>(form, "TrackBar1")->value());
    state << QStringLiteral("linear light %1").arg(control<QAction>(form, "linearLight")->isChecked());
    state << QStringLiteral("dark ") + form.darkPath();
    state << QStringLiteral("can undo %1").arg(form.canUndoMark());
    return state;
}

// Gives each test a temporary lab folder of its own, scripted answers in place of dialogs, and a
// shown main window. Tests usually call prepare(), then save(), then alter the file or the
// photographs, then open() in this window or a second one, and compare stateOf() before and after.
class SessionTest : public ::testing::Test {
protected:
    SessionTest()
    {
        // True when the locale variable could be set. In a locale with a decimal comma the fields
        // would write "430,0", and the texts compared in these tests would not match.
        EXPECT_TRUE(pointLocale);
        // Makes both levels, lab and lab/photos. It has to come before the first write(), because
        // saving an image does not create folders.
        QDir(folder.path()).mkpath(QStringLiteral("lab/photos"));
        // The two panes' photographs have different tints, 7 and 200, so a session that swapped
        // them would fail the comparison of pictures. PNG loses nothing, so pixels can be compared
        // exactly.
        write(QStringLiteral("sample.png"), pattern(7));
        write(QStringLiteral("reference.png"), pattern(200));
        for (const char* name : {"s0.png", "s2a.png", "s2b.png", "u.png"})
            write(QString::fromLatin1(name), pattern(50));
        write(QStringLiteral("dark.png"), pattern(3));
        form.show();
    }

    QString lab() const { return folder.filePath(QStringLiteral("lab")); }
    QString photos() const { return lab() + QStringLiteral("/photos"); }
    QString sessionPath() const { return lab() + QStringLiteral("/lab.vantrel-session"); }

    void write(const QString& name, const QImage& image) { EXPECT_TRUE(image.save(photos() + QLatin1Char('/') + name)); }

    // A double-click on the file in a pane's list.
    static void openFromList(TForm1& window, const char* list, const QString& folderPath, const QString& name)
    {
        // The mask and folder are set first so that the list holds the file, and exactly one entry
        // must match the name. A failed ASSERT here returns from this helper only, and the calling
        // test goes on to its next line.
        auto* files = control<FileListBox>(window, list);
        files->setMask(QStringLiteral("*"));
        files->setDirectory(folderPath);
        const QList<QListWidgetItem*> found = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        files->setCurrentItem(found.front());
        // The signal carries no file name, so the item has to be made current before it is
        // emitted.
        emit files->fileDoubleClicked();
    }

    static void type(TForm1& window, const char* field, const QString& text)
    {
        // Selecting everything first makes the typed text replace the old one instead of joining
        // it. Sending keys to a field does not move the focus in or out, so leaving the field is
        // signalled by hand.
        auto* edit = control<EntryField>(window, field);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        emit edit->exited();
    }

    // Marks one pixel of the sample's photograph as the given end of the band. The position is in
    // the photograph's pixels; the mouse needs the view's, and half a zoom step aims at the
    // pixel's middle. At zoom 2, pixel (20, 60) is clicked at (41, 121).
    void click(QPoint pixel, TSpecButVal meaning)
    {
        auto* image = control<PictureView>(form, "Image1");
        // The answer must be waiting before the click, because the window asks what the point
        // means while it handles the mouse event.
        prompts.pointAnswers = {meaning};
        const double zoom = image->zoom();
        QTest::mouseClick(image, Qt::LeftButton, {},
                          QPoint(int(pixel.x() * zoom + zoom / 2), int(pixel.y() * zoom + zoom / 2)));
    }

    // A lab as a teacher prepares it, through the window's controls: both
    // photographs, the sample's band clicked, the reference's typed, the
    // width, the lamp (the reference's blue end typed over it), the chart's
    // settings and a series.
    void prepare()
    {
        // Order matters below: the band ends are in place before the lamp is applied, and the
        // reference's blue wavelength is typed after it. That leaves the sample taking the lamp's
        // wavelengths and the reference not, the two cases a session has to keep apart.
        openFromList(form, "FileListBox1", photos(), QStringLiteral("sample.png"));
        openFromList(form, "FileListBox2", photos(), QStringLiteral("reference.png"));
        click(QPoint(20, 60), TSpecButVal::blue);
        click(QPoint(180, 64), TSpecButVal::red);
        type(form, "Edit9", QStringLiteral("15"));
        type(form, "Edit10", QStringLiteral("50"));
        type(form, "Edit12", QStringLiteral("170"));
        type(form, "Edit13", QStringLiteral("70"));
        type(form, "Edit7", QStringLiteral("5"));
        form.applyLamp(straightLamp(), QStringLiteral("lamp.calibration"));
        type(form, "Edit8", QStringLiteral("431.5"));
        // The enum's value serves as the button's index, so the buttons must stand in the order of
        // Trace, and in the next group in that of Abscissa.
        QTest::mouseClick(control<RadioGroup>(form, "RadioGroup1")->item(static_cast<int>(Trace::transmittance)),
                          Qt::LeftButton);
        QTest::mouseClick(control<RadioGroup>(form, "RadioGroup2")->item(static_cast<int>(Abscissa::wavelength)),
                          Qt::LeftButton);
        QTest::mouseClick(control<QCheckBox>(form, "CheckBox3"), Qt::LeftButton);
        control<QSlider>(form, "TrackBar1")->setValue(20);
        control<QAction>(form, "linearLight")->trigger();
        form.setSeriesState(twoStandardsAndAnUnknown(photos()));
        form.setDark(photos() + QStringLiteral("/dark.png"));
        ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
        // The later tests depend on this: they expect "can undo 1" to become "can undo 0" on
        // opening, which would show nothing if there had been no mark to undo beforehand.
        ASSERT_TRUE(form.canUndoMark());
        ASSERT_TRUE(form.takesLamp(TSpecImData::sample));
        ASSERT_FALSE(form.takesLamp(TSpecImData::reference));
        ASSERT_EQ(control<QLineEdit>(form, "Edit1")->text(), QStringLiteral("430.0"));  // from the lamp
    }

    // Saves through the menu action with the path answered in advance. It requires exactly one
    // save request in all and no message so far, so it works once for a given set of prompts.
    void save()
    {
        prompts.saveAnswers = {sessionPath()};
        control<QAction>(form, "saveSession")->trigger();
        ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(prompts.saveRequests.size(), 1);
        EXPECT_TRUE(prompts.saveRequests.front().endsWith(QStringLiteral("|vantrel-session|Vantrel Session (*.vantrel-session)")));
    }

    // Opens a session through the menu action. The answers must be the ones the window was built
    // with, or its file dialog would not find the path. Nothing is checked here, since some
    // callers expect a refusal; they look at the messages themselves.
    static void open(TForm1& window, ScriptedPrompts& answers, const QString& path)
    {
        answers.openAnswers = {path};
        control<QAction>(window, "openSession")->trigger();
    }

    // Each line of the state, with the lab's folder named as it is after a move.
    QStringList expectedAfterMove(const QString& movedLab) const
    {
        // The window that saved the lab still shows the old folder's paths, in its file names and
        // the dark photograph. Replacing the folder in every line gives what another window should
        // show after opening the moved copy.
        QStringList state = stateOf(form);
        state.replaceInStrings(lab(), movedLab);
        return state;
    }

    // The order of these members counts. The windows are built with the prompts and form refers
    // into the windows, so each must follow what it uses; destruction runs in reverse, and the
    // folder outlives the windows whose photographs lie in it.
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    ProgramWindows windows{prompts};
    TForm1& form = windows.form1;
};

TEST_F(SessionTest, ALabSavedOpensInAnotherWindowWithEverythingAfterItsFolderMoved)
{
    prepare();
    save();
    // Read inside a lambda so that the file is closed again before the folder is renamed.
    const QByteArray text = [&] {
        QFile file(sessionPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }();
    // The photographs are named from the session's folder, never whole.
    EXPECT_TRUE(text.contains("\"photos/sample.png\"")) << text.toStdString();
    EXPECT_FALSE(text.contains(lab().toUtf8())) << text.toStdString();

    const QString moved = folder.filePath(QStringLiteral("copied to a student"));
    // After the rename nothing lies at the old paths, so a session holding whole paths could not
    // load a single photograph. The first window keeps its pictures in memory and still serves for
    // comparison.
    ASSERT_TRUE(QDir().rename(lab(), moved));

    ScriptedPrompts studentPrompts;
    ProgramWindows student(studentPrompts);
    student.form1.show();
    open(student.form1, studentPrompts, moved + QStringLiteral("/lab.vantrel-session"));
    EXPECT_TRUE(studentPrompts.messages.isEmpty()) << studentPrompts.messages.join(QLatin1Char('|')).toStdString();

    QStringList expected = expectedAfterMove(moved);
    // The only difference expected between the windows: marks made by the teacher cannot be undone
    // in the window that opened the file.
    expected.replaceInStrings(QStringLiteral("can undo 1"), QStringLiteral("can undo 0"));
    EXPECT_EQ(stateOf(student.form1), expected);
    EXPECT_EQ(student.form1.seriesState(), twoStandardsAndAnUnknown(moved + QStringLiteral("/photos")));
    for (const TSpecImData which : {TSpecImData::sample, TSpecImData::reference})
        EXPECT_EQ(pictureImage(student.form1.workingPicture(which)), pictureImage(form.workingPicture(which)));
    EXPECT_EQ(student.form1.darkPath(), moved + QStringLiteral("/photos/dark.png"));
    EXPECT_EQ(student.form1.darkNote(), QStringLiteral("Dark photograph: dark.png subtracted"));
    ASSERT_TRUE(student.form1.lamp().has_value());
    // stateOf() has only the lamp's note, so the fit itself is compared here, coefficient by
    // coefficient.
    EXPECT_EQ(student.form1.lamp()->fit.coefficients, straightLamp().fit.coefficients);
    // The outline is drawn over the sample's photograph as it was.
    EXPECT_EQ(student.form1.displayedPicture(TSpecImData::sample), form.displayedPicture(TSpecImData::sample));
}

// What harms the lab's photographs after it is saved, and what the message
// then names.
struct Harm {
    // Also becomes part of the test's name, for which GoogleTest wants letters and digits without
    // spaces, different for each case.
    const char* name;
    // Takes the photographs' folder as an argument because the table is built before any test has
    // made its temporary folder.
    std::function<void(const QString& photos)> harm;
    TSpecImData lost;
    QStringList named;  // parts of the message
    int lines;          // the message's lines: the sentence, then one a photograph
};

const Harm kHarms[] = {
    {"sampleGone",
     [](const QString& photos) { QFile::remove(photos + QStringLiteral("/sample.png")); },
     TSpecImData::sample,
     {QStringLiteral("Sample: \""), QStringLiteral("/lab/photos/sample.png\" is not there.")},
     2},
    {"referenceNotAPictureAndASeriesPhotographGone",
     [](const QString& photos) {
         // The file stays in place but holds plain text, which gives a different message from a
         // file that is gone. With the missing series photograph that makes two named photographs,
         // so three lines with the sentence.
         QFile file(photos + QStringLiteral("/reference.png"));
         ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
         file.write("not a picture at all");
         QFile::remove(photos + QStringLiteral("/s2b.png"));
     },
     TSpecImData::reference,
     {QStringLiteral("Reference: Cannot read the picture"), QStringLiteral("/lab/photos/reference.png"),
      QStringLiteral("Series \"Standard 2\": \""), QStringLiteral("/lab/photos/s2b.png\" is not there.")},
     3},
};

void PrintTo(const Harm& harm, std::ostream* out)
{
    *out << harm.name;
}

// WithParamInterface adds the parameter to the fixture. TestWithParam would bring in a second
// ::testing::Test base beside the one SessionTest already has.
class MissingPhotographs : public SessionTest, public ::testing::WithParamInterface<Harm> {};

// Opening in the window the teacher worked in: the photographs that will
// not load are named in one message, and all the rest is restored.
TEST_P(MissingPhotographs, AreNamedInOneMessageAndTheRestIsRestored)
{
    const Harm& c = GetParam();
    prepare();
    save();
    // Taken before the harm and the extra mark, so it describes what was written to the file.
    const QStringList saved = stateOf(form);
    c.harm(photos());
    // A mark of another band, which the session's opening puts back and
    // leaves nothing to undo.
    click(QPoint(40, 30), TSpecButVal::blue);
    // Makes sure the new mark really changed the window; otherwise the comparison after opening
    // could pass without anything having been restored.
    ASSERT_NE(stateOf(form), saved);

    open(form, prompts, sessionPath());
    ASSERT_EQ(prompts.messages.size(), 1) << prompts.messages.join(QLatin1Char('|')).toStdString();
    for (const QString& part : c.named)
        EXPECT_TRUE(prompts.messages.front().contains(part)) << prompts.messages.front().toStdString();
    EXPECT_EQ(prompts.messages.front().split(QLatin1Char('\n')).size(), c.lines) << prompts.messages.front().toStdString();

    // Only the lost pane differs: no photograph, no file name.
    QStringList expected = saved;
    const int lost = static_cast<int>(c.lost);
    for (QString& line : expected) {
        if (line.startsWith(QStringLiteral("record %1:").arg(lost)))
            line.replace(QStringLiteral("loaded 1"), QStringLiteral("loaded 0"));
        // A pane that lost its photograph shows an empty name, and the space after the colon stays
        // because stateOf() writes it in every case.
        if (line.startsWith(QStringLiteral("file %1:").arg(lost)))
            line = QStringLiteral("file %1: ").arg(lost);
    }
    expected.replaceInStrings(QStringLiteral("can undo 1"), QStringLiteral("can undo 0"));
    EXPECT_EQ(stateOf(form), expected);
    // The series keeps the names of all its photographs, s2b.png among them even when that file is
    // gone. A missing photograph is reported, not dropped from the list.
    EXPECT_EQ(form.seriesState(), twoStandardsAndAnUnknown(photos()));
    EXPECT_TRUE(form.paneLoaded(c.lost == TSpecImData::sample ? TSpecImData::reference : TSpecImData::sample));
}

// A dark photograph gone is named like the others, and the session opens
// without one rather than with the window's own.
TEST_F(SessionTest, AMissingDarkPhotographIsNamedAndNotSubtracted)
{
    prepare();
    save();
    QFile::remove(photos() + QStringLiteral("/dark.png"));
    ScriptedPrompts studentPrompts;
    ProgramWindows student(studentPrompts);
    student.form1.show();
    write(QStringLiteral("other-dark.png"), pattern(4));
    // The window gets a dark photograph of its own first. Were it empty from the start, the empty
    // path checked below would not show that opening the session clears the old one.
    student.form1.setDark(photos() + QStringLiteral("/other-dark.png"));
    open(student.form1, studentPrompts, sessionPath());
    ASSERT_EQ(studentPrompts.messages.size(), 1) << studentPrompts.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(studentPrompts.messages.front().contains(QStringLiteral("Dark photograph: \"")))
        << studentPrompts.messages.front().toStdString();
    EXPECT_TRUE(student.form1.darkPath().isEmpty());
    EXPECT_TRUE(student.form1.darkNote().isEmpty());
    EXPECT_TRUE(student.form1.paneLoaded(TSpecImData::sample));
    EXPECT_TRUE(student.form1.paneLoaded(TSpecImData::reference));
}

INSTANTIATE_TEST_SUITE_P(Session, MissingPhotographs, ::testing::ValuesIn(kHarms),
                         [](const ::testing::TestParamInfo<Harm>& info) { return std::string(info.param.name); });

// Each refused file is refused whole, with a sentence, before anything in the
// window changes: its photographs, fields, lamp, settings, series and the
// marks to undo stay as they were.
TEST_F(SessionTest, ARefusedFileLeavesTheWindowAsItWas)
{
    prepare();
    save();
    QFile file(sessionPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    const QJsonObject top = QJsonDocument::fromJson(good).object();
    // Every case starts from a copy of the saved session and alters it, leaving top as it was, so
    // no fault carries over into the next case.
    const auto changed = [&top](const std::function<void(QJsonObject&)>& change) {
        QJsonObject o = top;
        change(o);
        return QJsonDocument(o).toJson();
    };
    // toObject() returns a copy, so the altered part has to be put back under its key, or the
    // change would be lost. The series cases below do the same at each level, from the inside out.
    const auto inner = [](QJsonObject& o, const char* key, const char* member, const QJsonValue& value) {
        QJsonObject part = o.value(QLatin1String(key)).toObject();
        part.insert(QLatin1String(member), value);
        o.insert(QLatin1String(key), part);
    };

    struct Case {
        const char* name;
        QByteArray text;
        const char* says;
    };
    // Two cases turn on size. The version 3e9 lies above the largest 32-bit int, 2147483647, yet
    // the message must show it in full. The last adds 1 << 20 = 1048576 spaces to a good session:
    // still valid JSON, but over 1 MiB by the length of the session itself.
    const Case cases[] = {
        {"not JSON", "sample.png, 430, 670", "does not read as JSON"},
        {"JSON of something else", "[1, 2, 3]", "not a session file of this program"},
        {"another format", changed([](QJsonObject& o) { o.insert(QStringLiteral("format"), QStringLiteral("csv")); }),
         "not a session file of this program"},
        {"newer version", changed([](QJsonObject& o) { o.insert(QStringLiteral("version"), 2); }),
         "newer version of the program (session version 2; this one reads up to 1): open it there, or update"},
        {"a version past any int", changed([](QJsonObject& o) { o.insert(QStringLiteral("version"), 3e9); }),
         "newer version of the program (session version 3000000000; this one reads up to 1): open it there, or update"},
        {"a field as a number", changed([&](QJsonObject& o) { inner(o, "sample", "blueX", 20); }),
         "Its \"sample.blueX\" should be text, so the file is damaged"},
        {"a setting as text", changed([&](QJsonObject& o) { inner(o, "chart", "fontSize", QStringLiteral("20")); }),
         "Its \"chart.fontSize\" should be a number"},
        {"a font too large", changed([&](QJsonObject& o) { inner(o, "chart", "fontSize", 99); }),
         "Its \"chart.fontSize\" is 99, outside 4 to 36"},
        {"a series missing its flag", changed([&](QJsonObject& o) {
             QJsonObject series = o.value(QStringLiteral("series")).toObject();
             series.remove(QStringLiteral("throughOrigin"));
             o.insert(QStringLiteral("series"), series);
         }),
         "Its \"series.throughOrigin\" is missing"},
        {"a negative concentration", changed([&](QJsonObject& o) {
             QJsonObject series = o.value(QStringLiteral("series")).toObject();
             QJsonArray entries = series.value(QStringLiteral("entries")).toArray();
             QJsonObject first = entries[0].toObject();
             first.insert(QStringLiteral("concentration"), -0.5);
             entries[0] = first;
             series.insert(QStringLiteral("entries"), entries);
             o.insert(QStringLiteral("series"), series);
         }),
         "Its \"series.entries[0].concentration\" is -0.5, below 0"},
        {"a position out of range", changed([&](QJsonObject& o) { inner(o, "reference", "redY", QStringLiteral("-3")); }),
         "The field \"Reference red end y (pixels)\" holds \"-3\", not a whole number from 0 to"},
        {"wavelengths the wrong way round",
         changed([&](QJsonObject& o) { inner(o, "sample", "redWavelength", QStringLiteral("420.0")); }),
         "The field \"Sample blue end wavelength (nm)\" holds \"430.0\", not a wavelength at least 1 nm below"},
        {"a width out of range", changed([](QJsonObject& o) { o.insert(QStringLiteral("width"), QStringLiteral("100")); }),
         "The field \"Spectrum width (pixels)\" holds \"100\", not a whole number from 1 to 99"},
        {"a broken calibration", changed([&](QJsonObject& o) { inner(o, "lamp", "calibration", QStringLiteral("fit\t1")); }),
         "Its lamp calibration cannot be used"},
        {"too large", good + QByteArray(1 << 20, ' '), "larger than a session file can be (1 MiB)"},
    };
    const QStringList before = stateOf(form);
    const SeriesState series = form.seriesState();
    // The drawn picture is kept as well, because stateOf() does not see the outline over the
    // photograph.
    const QImage shown = form.displayedPicture(TSpecImData::sample);
    const QString bad = lab() + QStringLiteral("/bad.vantrel-session");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile out(bad);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.text);
        // Closing writes out what is still buffered, so the window reads the whole text.
        out.close();
        // Cleared for each case, so that the count of one below means this refusal alone.
        prompts.messages.clear();
        open(form, prompts, bad);
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages.front().startsWith(QStringLiteral("Cannot open \"%1\".  ").arg(bad)))
            << prompts.messages.front().toStdString();
        EXPECT_TRUE(prompts.messages.front().contains(QString::fromUtf8(c.says))) << prompts.messages.front().toStdString();
        EXPECT_EQ(stateOf(form), before);
        EXPECT_EQ(form.seriesState(), series);
        EXPECT_EQ(form.displayedPicture(TSpecImData::sample), shown);
    }
    // The good file still opens, so the refusals above came from the faults.
    prompts.messages.clear();
    open(form, prompts, sessionPath());
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
}

// What is no file of text is refused at once, a FIFO that no program
// writes to included, and the window stays as it was.
TEST_F(SessionTest, APipeADeviceOrAFolderIsRefusedWithoutWaiting)
{
    prepare();
    const QStringList before = stateOf(form);
    const QString fifo = lab() + QStringLiteral("/fifo.vantrel-session");
    // A FIFO opened for reading normally blocks until some program opens it for writing, and here
    // none does. Reading /dev/zero to its end would never finish either. Both must be recognised
    // before any ordinary read.
    ASSERT_EQ(::mkfifo(toNativeName(fifo).constData(), 0600), 0);
    const QString folderPath = lab() + QStringLiteral("/folder.vantrel-session");
    ASSERT_TRUE(QDir().mkpath(folderPath));
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), folderPath}) {
        SCOPED_TRACE(path.toStdString());
        prompts.messages.clear();
        // Set up before the open() it observes, and anew for each path.
        FifoWatch watch(fifo.toStdString());
        open(form, prompts, path);
        EXPECT_FALSE(watch.released()) << "the window waited on the FIFO";
        EXPECT_EQ(prompts.messages,
                  QStringList{QStringLiteral("Cannot open \"%1\".  It is not a regular file but a pipe, a device or a "
                                             "folder: open a file saved with File \u25b8 Save Session.")
                                  .arg(path)});
        EXPECT_EQ(stateOf(form), before);
    }
}

// A session written where a comma separates decimals opens where a point does.
TEST_F(SessionTest, WavelengthsWrittenWithACommaReadWithThisWindowsPoint)
{
    prepare();
    save();
    QFile file(sessionPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject top = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    // The file states which decimal sign its texts use. Only the reference's blue wavelength is
    // rewritten to match, "431,5"; the other wavelengths stay as they were saved.
    top.insert(QStringLiteral("decimalPoint"), QStringLiteral(","));
    QJsonObject reference = top.value(QStringLiteral("reference")).toObject();
    reference.insert(QStringLiteral("blueWavelength"), QStringLiteral("431,5"));
    top.insert(QStringLiteral("reference"), reference);
    const QString comma = lab() + QStringLiteral("/comma.vantrel-session");
    QFile out(comma);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(top).toJson());
    out.close();

    ScriptedPrompts studentPrompts;
    ProgramWindows student(studentPrompts);
    open(student.form1, studentPrompts, comma);
    EXPECT_TRUE(studentPrompts.messages.isEmpty()) << studentPrompts.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(control<QLineEdit>(student.form1, "Edit8")->text(), QStringLiteral("431.5"));
    // Checks the number as well as the text: the comma has to be read as a decimal sign for the
    // spectrum to start at 431.5 nm.
    EXPECT_EQ(student.form1.referenceSpectrum().MinLambda, 431.5);
}

// The file alone: names relative to its folder, whichever way they lie.
TEST(SessionFile, PhotographsAreNamedFromTheFilesFolderAndTakenFromWhereverItIs)
{
    // The folders are only names here; the test creates none of them and passes the session as
    // text from one function to the other.
    Session session;
    session.sample.photograph = QStringLiteral("/school/lab/photos/sample.png");
    session.reference.photograph = QStringLiteral("/school/shared/reference.png");
    session.series.entries = {{QStringLiteral("Blank"), {QStringLiteral("/school/lab/s0.png")}, 0.0, true}};
    const QByteArray text = sessionText(session, QStringLiteral("/school/lab"));
    for (const char* name : {"\"photos/sample.png\"", "\"../shared/reference.png\"", "\"s0.png\""})
        EXPECT_TRUE(text.contains(name)) << name << '\n' << text.toStdString();

    // Reading under another folder resolves each name from there. "../shared/reference.png",
    // written from /school/lab, goes up one level from /home/student/lab and becomes
    // /home/student/shared/reference.png.
    const Session back = readSessionText(text, QStringLiteral("/home/student/lab"));
    EXPECT_EQ(back.sample.photograph, QStringLiteral("/home/student/lab/photos/sample.png"));
    EXPECT_EQ(back.reference.photograph, QStringLiteral("/home/student/shared/reference.png"));
    EXPECT_EQ(back.series.entries.front().photographs, QStringList{QStringLiteral("/home/student/lab/s0.png")});
    EXPECT_FALSE(back.lamp.has_value());

    // A name whose bytes are not UTF-8 cannot be written as JSON text.
    session.sample.photograph = fromNativeName("/school/lab/caf\xE9.png");
    // The byte E9 opens a longer sequence in UTF-8, but a full stop follows it, so the name has no
    // valid reading. Writing must fail with SessionError rather than store a name that would not
    // lead back to the file.
    EXPECT_THROW(sessionText(session, QStringLiteral("/school/lab")), SessionError);
}

}  // namespace
