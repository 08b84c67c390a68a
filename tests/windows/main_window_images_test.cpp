// SPDX-License-Identifier: GPL-3.0-or-later
#include "imaging/qt_pictures.h"
#include "support/scripted_prompts.h"
#include "widgets/controls.h"
#include "widgets/file_lists.h"
#include "widgets/native_names.h"
#include "windows/program_windows.h"
#include "windows/qt_prompts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QDragEnterEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <tuple>

namespace {

// With the default type this finds any widget by its object name, enough to ask for its size or
// visibility. The type must match too: a name that belongs to another class gives null.
template <class W = QWidget>
W* control(const QWidget& window, const char* name)
{
    return window.findChild<W*>(QString::fromLatin1(name));
}

// A picture with a known colour at every pixel: red = x, green = y, blue 7.
QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The remainder keeps each channel within 0 to 255 on pictures wider than 256 pixels: at x =
    // 300 the red is 44.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 7));
    return image;
}

// Drops the alpha byte, which an RGB32 picture reports as 255, so that black compares equal to 0.
// Expected colours made with qRgb need the same mask.
QRgb pixelAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// A dark 600 x 180 photograph with a rainbow strip 40 pixels across from
// its blue end to its red end.
QImage rainbowStrip(QPoint blue, QPoint red)
{
    QImage strip(600, 180, QImage::Format_RGB32);
    strip.fill(qRgb(6, 6, 6));
    // The two ends must differ, because the length is a divisor in both measures below.
    const double dx = red.x() - blue.x(), dy = red.y() - blue.y(), length = std::hypot(dx, dy);
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x) {
            // The pixel's place along the axis from blue to red: 0 at the blue end, 1 at the red
            // end, outside that range beyond them.
            const double along = ((x - blue.x()) * dx + (y - blue.y()) * dy) / length / length;
            // The distance from the axis in pixels. Up to 20 on either side counts as strip, which
            // makes a level strip 41 rows high with the axis row.
            const double across = std::fabs((x - blue.x()) * dy - (y - blue.y()) * dx) / length;
            // The colours run from pure blue (0, 0, 220) at the start through green with a little
            // red halfway, about (88, 220, 0), to pure red (220, 0, 0) at the end. The red is at
            // its full value from 0.8 onwards.
            if (along >= 0 && along <= 1 && across <= 20)
                strip.setPixel(x, y, qRgb(int(220 * std::clamp(2 * along - 0.6, 0.0, 1.0)),
                                          int(220 * std::max(0.0, 1 - std::fabs(along - 0.5) * 2.2)),
                                          int(220 * std::clamp(1 - 2 * along, 0.0, 1.0))));
        }
    return strip;
}

// Runs the main window against pictures written to a temporary folder. Members are destroyed in
// reverse order, so the windows go first, then the prompts they refer to, and the folder is
// deleted last. The window is shown at once because a widget inside a hidden window never counts
// as visible, and many tests ask for visibility.
class PaneTest : public ::testing::Test {
protected:
    PaneTest()
    {
        QDir::setCurrent(folder.path());
        form.show();
    }

    // Without a format the suffix of the name decides how the picture is encoded.
    QString write(const QString& name, const QImage& image, const char* format = nullptr)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        // The file is closed when this object goes out of scope, so the bytes are on disk before
        // the caller uses the path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Loads through the file list, as a double-click does.
    void openFromList(const char* list, const QString& name)
    {
        auto* files = control<FileListBox>(form, list);
        files->setMask(QStringLiteral("*"));
        // The folder is set again on every call because tests write files between calls and need
        // them listed.
        files->setDirectory(folder.path());
        // The old selection is dropped first. If the name is not listed, the double-click then
        // goes out with nothing selected instead of loading the previous file a second time.
        files->setCurrentItem(nullptr);
        files->clearSelection();
        for (int i = 0; i < files->count(); ++i)
            if (files->item(i)->text() == name)
                files->setCurrentRow(i);
        emit files->fileDoubleClicked();
    }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    ProgramWindows windows{prompts};
    TForm1& form = windows.form1;
};

}  // namespace

// Each file replaces the one before it in the reference pane, and the sample pane must stay
// unloaded throughout. The suffix in capitals checks that the case of the name does not matter.
TEST_F(PaneTest, EachFormatLoadsIntoItsPane)
{
    const QImage picture = pattern(40, 30);
    const struct {
        QString name;
        const char* format;
    } files[] = {{QStringLiteral("a.bmp"), "BMP"}, {QStringLiteral("b.PNG"), "PNG"}, {QStringLiteral("c.jpg"), "JPG"}};
    for (const auto& f : files) {
        write(f.name, picture, f.format);
        openFromList("FileListBox2", f.name);
        EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('/')).toStdString();
        EXPECT_TRUE(form.pic2Loaded());
        const QImage& working = pictureImage(form.workingPicture(TSpecImData::reference));
        EXPECT_EQ(working.size(), QSize(40, 30));
        // The view is as large as the picture because it is shown at 100 %.
        EXPECT_EQ(control(form, "Image2")->size(), QSize(40, 30));
        // The test pattern has blue 7 at this pixel, so it reads as 0 only if loading really
        // changed it.
        EXPECT_EQ(pixelAt(working, 0, 0), 0u);  // the top-left pixel is made black
        // JPEG does not keep exact colours, so the far corner is compared for the lossless formats
        // only.
        if (QByteArray(f.format) != "JPG") {
            EXPECT_EQ(pixelAt(working, 39, 29), pixelAt(picture, 39, 29));
        }
        EXPECT_EQ(form.referenceSpectrum().Filename, folder.filePath(f.name).toStdString());
        EXPECT_FALSE(form.referenceSpectrum().Speccurrent);
    }
    EXPECT_FALSE(form.pic1Loaded());
}

// Being enabled and being visible are separate states: after the sample alone the Plot button is
// already enabled but stays hidden until the reference arrives. Both are checked at each stage so
// that neither hides a change in the other.
TEST_F(PaneTest, PlotControlsAppearInStages)
{
    auto* guidance = control<QLabel>(form, "Label22");
    auto* plot = control<QPushButton>(form, "Button1");
    auto* exportButton = control<QPushButton>(form, "Button2");
    write(QStringLiteral("s.png"), pattern(20, 10));
    write(QStringLiteral("r.png"), pattern(20, 10));

    openFromList("FileListBox1", QStringLiteral("s.png"));
    EXPECT_EQ(guidance->text(), QStringLiteral("Load Reference Image"));
    EXPECT_TRUE(guidance->isVisible());
    EXPECT_TRUE(plot->isEnabled());
    EXPECT_FALSE(plot->isVisible());
    EXPECT_FALSE(control(form, "RadioGroup1")->isVisible());

    openFromList("FileListBox2", QStringLiteral("r.png"));
    EXPECT_FALSE(guidance->isVisible());
    for (const char* name : {"RadioGroup1", "RadioGroup2", "Button1", "Button2"})
        EXPECT_TRUE(control(form, name)->isVisible()) << name;
    EXPECT_TRUE(exportButton->isEnabled());

    // A later file rejected as a picture clears the flag but hides nothing.
    writeBytes(QStringLiteral("bad.jpg"), "not a picture");
    openFromList("FileListBox1", QStringLiteral("bad.jpg"));
    EXPECT_FALSE(form.pic1Loaded());
    // The guidance text is brought up to date although its label stays hidden, so text and
    // visibility must be checked apart.
    EXPECT_EQ(guidance->text(), QStringLiteral("Load Sample Image"));
    EXPECT_FALSE(guidance->isVisible());
    EXPECT_TRUE(plot->isVisible());
    EXPECT_TRUE(plot->isEnabled());
}

// A file rejected as a picture empties the pane, clears the loaded flag and still leaves its name
// in the spectrum. An error from the decoder or from opening the file leaves flag and name as they
// were. Code that relies on the name must therefore not take it as proof that a picture is loaded.
TEST_F(PaneTest, TheTwoFailureKindsAreReportedDifferently)
{
    const QString rejected = QStringLiteral("When is a graphic file not a graphic file?");
    write(QStringLiteral("good.png"), pattern(12, 12));
    openFromList("FileListBox1", QStringLiteral("good.png"));
    ASSERT_TRUE(form.pic1Loaded());

    // Garbage under a JPEG name: rejected as a picture; the name is kept.
    writeBytes(QStringLiteral("garbage.jpg"), QByteArray(300, 'x'));
    openFromList("FileListBox1", QStringLiteral("garbage.jpg"));
    EXPECT_EQ(prompts.messages, QStringList{rejected});
    // Under the fixed sentence, the box names the file and says why.
    EXPECT_EQ(prompts.details, QStringList{QLatin1Char('"') + folder.filePath(QStringLiteral("garbage.jpg")) +
                                           QStringLiteral("\" does not decode as a JPEG picture: it is not a JPEG file")});
    EXPECT_FALSE(form.pic1Loaded());
    EXPECT_EQ(form.sampleSpectrum().Filename, folder.filePath(QStringLiteral("garbage.jpg")).toStdString());
    // The pane is empty, as the program holds it: no earlier picture shows.
    EXPECT_TRUE(form.displayedPicture(TSpecImData::sample).isNull());
    EXPECT_TRUE(pictureImage(form.workingPicture(TSpecImData::sample)).isNull());

    // Garbage under a PNG name: the decoder's own error; flag and name stay.
    openFromList("FileListBox1", QStringLiteral("good.png"));
    prompts.messages.clear();
    // The eight signature bytes are those of a real PNG, so the file is taken for one and fails
    // only later, in the decoder. A valid picture is loaded just before, which gives the failure a
    // set flag and a name to keep.
    writeBytes(QStringLiteral("damaged.png"), QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(40, 'z'));
    openFromList("FileListBox1", QStringLiteral("damaged.png"));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_NE(prompts.messages.front(), rejected);
    EXPECT_TRUE(form.pic1Loaded());
    EXPECT_EQ(form.sampleSpectrum().Filename, folder.filePath(QStringLiteral("good.png")).toStdString());

    // A file that vanished since the list was filled: the error's own text.
    const QString vanishing = write(QStringLiteral("gone.png"), pattern(5, 5));
    // The steps of openFromList are spelled out because the file must be deleted after the list is
    // filled and before the double-click. Filling the list again would drop the entry.
    auto* files = control<FileListBox>(form, "FileListBox2");
    files->setMask(QStringLiteral("*"));
    files->setDirectory(folder.path());
    const auto items = files->findItems(QStringLiteral("gone.png"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    files->setCurrentItem(items.front());
    QFile::remove(vanishing);
    prompts.messages.clear();
    emit files->fileDoubleClicked();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_NE(prompts.messages.front(), rejected);
    EXPECT_TRUE(prompts.messages.front().contains(QStringLiteral("gone.png")));
    EXPECT_FALSE(form.pic2Loaded());
    EXPECT_TRUE(form.referenceSpectrum().Filename.empty());

    // No entry selected: the empty name is rejected as a picture and kept.
    prompts.messages.clear();
    files->setCurrentItem(nullptr);
    files->clearSelection();
    emit files->fileDoubleClicked();
    EXPECT_EQ(prompts.messages, QStringList{rejected});
    EXPECT_TRUE(form.referenceSpectrum().Filename.empty());
}

// The clear pixels are white with alpha 0: merely dropping the alpha would leave them white, while
// blending onto black gives 0. They are read at (1, 1) because the top-left pixel turns black on
// any load.
TEST_F(PaneTest, TransparencyIsFlattenedOntoBlack)
{
    QImage clear(4, 4, QImage::Format_ARGB32);
    clear.fill(qRgba(255, 255, 255, 0));
    clear.setPixel(2, 2, qRgba(200, 100, 50, 255));
    write(QStringLiteral("clear.png"), clear);
    openFromList("FileListBox1", QStringLiteral("clear.png"));
    const QImage& working = pictureImage(form.workingPicture(TSpecImData::sample));
    EXPECT_EQ(pixelAt(working, 1, 1), 0u);
    EXPECT_EQ(pixelAt(working, 2, 2), qRgb(200, 100, 50) & 0xFFFFFF);
}

// The first dialog is cancelled and must leave the pane untouched; the second gives a path. Both
// calls record their filter, so the cancelled one counts too. The filter only limits what the
// dialog offers: a BMP file chosen through it still loads.
TEST_F(PaneTest, MenuCommandsUseTheOpenDialog)
{
    const QString path = write(QStringLiteral("menu.bmp"), pattern(9, 9), "BMP");
    prompts.openAnswers = {std::nullopt, path};
    form.findChild<QAction*>(QStringLiteral("LoadSampleLeft1"))->trigger();
    EXPECT_FALSE(form.pic1Loaded());
    EXPECT_TRUE(form.sampleSpectrum().Filename.empty());
    form.findChild<QAction*>(QStringLiteral("LoadReferenceRight1"))->trigger();
    EXPECT_TRUE(form.pic2Loaded());
    EXPECT_EQ(form.referenceSpectrum().Filename, path.toStdString());
    EXPECT_EQ(prompts.openFilters,
              (QStringList{QStringLiteral("JPG files (*.jpg)|*.JPG;*.jpg"), QStringLiteral("JPG files (*.jpg)|*.JPG;*.jpg")}));
}

// The separators are uneven and checked to the letter: JPG follows BMP after a bare semicolon,
// while PNG follows either of them after a space and a semicolon. The same string must reach the
// open dialog and the masks of both file lists.
TEST_F(PaneTest, TypeBoxesBuildTheSelectionString)
{
    const QString bmp = QStringLiteral("BMP files (*.BMP)|*.BMP;*.bmp");
    const QString jpg = QStringLiteral("JPG files (*.JPG)|*.JPG;*.jpg");
    const QString png = QStringLiteral("PNG files (*.PNG)|*.PNG;*.png");
    const struct {
        bool b, j, p;
        QString selection;
    } cases[] = {{true, false, false, bmp},
                 {false, true, false, jpg},
                 {false, false, true, png},
                 {true, true, false, bmp + QStringLiteral(";") + jpg},
                 {true, false, true, bmp + QStringLiteral(" ;") + png},
                 {false, true, true, jpg + QStringLiteral(" ;") + png},
                 {true, true, true, bmp + QStringLiteral(";") + jpg + QStringLiteral(" ;") + png}};
    auto* b = control<QCheckBox>(form, "CheckBox1");
    auto* j = control<QCheckBox>(form, "CheckBox2");
    auto* p = control<QCheckBox>(form, "CheckBox3");
    for (const auto& c : cases) {
        b->setChecked(c.b);
        j->setChecked(c.j);
        p->setChecked(c.p);
        // Setting a box from code emits no click, so the handler is called directly, once all
        // three boxes are in their new state.
        form.CheckBox1Click();
        EXPECT_EQ(form.openDialogFilter(), c.selection);
        EXPECT_EQ(control<FileListBox>(form, "FileListBox1")->mask(), c.selection);
        EXPECT_EQ(control<FileListBox>(form, "FileListBox2")->mask(), c.selection);
    }
    EXPECT_TRUE(prompts.messages.isEmpty());

    // Unticking the last box by clicking it.
    b->setChecked(false);
    j->setChecked(false);
    p->setChecked(true);
    // A real click near the left edge, where the box itself is drawn. PNG was the only type still
    // ticked, so this leaves none and forces the fallback to JPG.
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(4, p->height() / 2));
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("At least one file type must be enabled. Defaulting to JPG.")});
    EXPECT_TRUE(j->isChecked());
    EXPECT_EQ(form.openDialogFilter(), jpg);
}

// A click gives only a position; the answer to the question that follows says which end it marks.
// The position then goes to the spectrum, to the pane's two fields for that end and to the outline
// on the displayed picture.
TEST_F(PaneTest, MarkingWritesTheEndAndItsFields)
{
    write(QStringLiteral("m.png"), pattern(60, 40));
    openFromList("FileListBox1", QStringLiteral("m.png"));
    auto* image = control<PictureView>(form, "Image1");

    prompts.pointAnswers = {TSpecButVal::blue};
    emit image->clicked(QPoint(10, 20));
    EXPECT_EQ(form.sampleSpectrum().xminpixel, 10);
    EXPECT_EQ(form.sampleSpectrum().yminpixel, 20);
    EXPECT_EQ(control<QLineEdit>(form, "Edit2")->text(), QStringLiteral("10"));
    EXPECT_EQ(control<QLineEdit>(form, "Edit3")->text(), QStringLiteral("20"));

    prompts.pointAnswers = {TSpecButVal::red};
    emit image->clicked(QPoint(50, 22));
    EXPECT_EQ(form.sampleSpectrum().xmaxpixel, 50);
    EXPECT_EQ(form.sampleSpectrum().ymaxpixel, 22);
    EXPECT_EQ(control<QLineEdit>(form, "Edit5")->text(), QStringLiteral("50"));
    EXPECT_EQ(control<QLineEdit>(form, "Edit6")->text(), QStringLiteral("22"));
    // The outline is on the displayed picture only: lime at the blue end,
    // red on the red end's square; the working copy stays clean.
    const QImage& shown = form.displayedPicture(TSpecImData::sample);
    EXPECT_EQ(pixelAt(shown, 10, 20), qRgb(0, 255, 0) & 0xFFFFFF);
    // The red end is at (50, 22) and its square reaches 4 pixels out from it, so its upper left
    // corner is at (46, 18).
    EXPECT_EQ(pixelAt(shown, 46, 18), qRgb(255, 0, 0) & 0xFFFFFF);
    const QImage& working = pictureImage(form.workingPicture(TSpecImData::sample));
    EXPECT_EQ(pixelAt(working, 10, 20), pixelAt(pattern(60, 40), 10, 20));
    EXPECT_EQ(pixelAt(working, 46, 18), pixelAt(pattern(60, 40), 46, 18));

    // "Neither Cancel" changes nothing; the other pane is never touched.
    const QImage before = shown.copy();
    prompts.pointAnswers = {TSpecButVal::neither};
    emit image->clicked(QPoint(1, 1));
    EXPECT_EQ(form.sampleSpectrum().xminpixel, 10);
    EXPECT_EQ(form.displayedPicture(TSpecImData::sample), before);
    EXPECT_EQ(form.referenceSpectrum().xminpixel, 0);
    EXPECT_EQ(control<QLineEdit>(form, "Edit9")->text(), QStringLiteral("0"));
    // The question was asked for all three clicks, including the cancelled one.
    EXPECT_EQ(prompts.pointQuestions, 3);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// The picture is larger than the pane, so it can scroll. With the view moved by (100, 30), the
// point (2, 2) of the pane shows picture pixel (102, 32), and that is what must be recorded.
TEST_F(PaneTest, ClicksAreInPictureCoordinatesWhateverTheScroll)
{
    write(QStringLiteral("wide.png"), pattern(2000, 900));
    openFromList("FileListBox1", QStringLiteral("wide.png"));
    auto* box = control<QScrollArea>(form, "ScrollBox1");
    // The scroll bars get their range when the pending layout is done; until then a value could be
    // cut back to a smaller range.
    QApplication::processEvents();
    box->horizontalScrollBar()->setValue(100);
    box->verticalScrollBar()->setValue(30);
    QApplication::processEvents();
    prompts.pointAnswers = {TSpecButVal::blue};
    // A click near the pane's visible top-left corner lands on the picture
    // there, which the scrolling has moved up and left.
    auto* image = control<PictureView>(form, "Image1");
    const QPoint visible(2, 2);
    // Makes sure that the point is on the picture itself and not on some widget lying over it.
    EXPECT_EQ(box->viewport()->childAt(visible), image);
    QTest::mouseClick(image, Qt::LeftButton, {}, image->mapFrom(box->viewport(), visible));
    EXPECT_EQ(form.sampleSpectrum().xminpixel, 102);
    EXPECT_EQ(form.sampleSpectrum().yminpixel, 32);
}

// The red end is put at column 31 before a picture only 30 columns wide is loaded. The picture
// still loads; just the outline is left out, so the displayed picture equals the working one.
TEST_F(PaneTest, RedEndBeyondThePictureIsReported)
{
    write(QStringLiteral("small.png"), pattern(30, 20));
    // Only the text is set, without leaving the field, so no check cuts the 31 back beforehand.
    control<QLineEdit>(form, "Edit5")->setText(QStringLiteral("31"));
    openFromList("FileListBox1", QStringLiteral("small.png"));
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Not showing spectrum location in image.  Current drawing "
                                                           "parameters exceed image size.  Please retry setting "
                                                           "spectrum location.")});
    EXPECT_EQ(form.displayedPicture(TSpecImData::sample), pictureImage(form.workingPicture(TSpecImData::sample)));

    // Clicking a pane with no picture records the point all the same.
    prompts.messages.clear();
    prompts.pointAnswers = {TSpecButVal::red};
    emit control<PictureView>(form, "Image2")->clicked(QPoint(3, 4));
    EXPECT_EQ(form.referenceSpectrum().xmaxpixel, 3);
    EXPECT_EQ(control<QLineEdit>(form, "Edit12")->text(), QStringLiteral("3"));
    EXPECT_EQ(prompts.messages.size(), 1);
}

TEST_F(PaneTest, PixelReadOutFollowsThePointer)
{
    write(QStringLiteral("p.png"), pattern(50, 40));
    openFromList("FileListBox1", QStringLiteral("p.png"));
    auto* image = control<PictureView>(form, "Image1");
    TPtInfo& info = windows.ptInfo;
    // The read-out window uses names such as Edit1 that also exist in the main window, so the
    // search must start from the read-out.
    const auto shown = [&](const char* name) { return info.findChild<QLineEdit*>(QString::fromLatin1(name))->text(); };

    emit image->pointerEntered();
    EXPECT_TRUE(info.isVisible());
    // Under the pane, a tenth of its width in; above the main window only.
    const QWidget* box = control(form, "ScrollBox1");
    const QPoint corner = box->mapToGlobal(QPoint(0, 0));
    // A tenth of the pane's width in from its left edge, and half the read-out's own height below
    // its bottom edge.
    EXPECT_EQ(info.pos(), QPoint(corner.x() + box->width() / 10, corner.y() + box->height() + info.height() / 2));
    EXPECT_FALSE(info.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(info.windowFlags() & Qt::Tool);
    EXPECT_EQ(info.parentWidget(), &form);

    // A pane low on the screen: the read-out stays wholly on it.
    const QRect room = form.screen()->availableGeometry();
    QApplication::processEvents();  // the window's own first placement done
    // The pane's left edge is put about a twentieth of its width from the right edge of the
    // screen. The usual place, a tenth of the width in, is then off the screen. The ASSERT below
    // confirms this before the rule is tested.
    form.move(room.right() - box->width() / 20, room.bottom() - box->y() - box->height() / 2);
    QApplication::processEvents();
    const QPoint low = box->mapToGlobal(QPoint(box->width() / 10, box->height() + info.height() / 2));
    ASSERT_FALSE(room.contains(QRect(low, info.size()))) << "the pane is not low enough to show the rule";
    // The read-out gets its place when the pointer enters, so it has to leave and enter again to
    // be placed for the new window position.
    emit image->pointerLeft();
    emit image->pointerEntered();
    EXPECT_TRUE(room.contains(info.geometry())) << info.geometry().x() << "," << info.geometry().y();

    // Edit1 and Edit2 hold the position, Edit3 to Edit5 red, green and blue. In the test pattern
    // red equals x and green equals y, so 12 and 34 appear twice, followed by the constant blue 7.
    emit image->pointerMoved(QPoint(12, 34));
    EXPECT_EQ(form.lastPointerPosition(), QPoint(12, 34));
    EXPECT_EQ(shown("Edit1"), QStringLiteral("12"));
    EXPECT_EQ(shown("Edit2"), QStringLiteral("34"));
    EXPECT_EQ(shown("Edit3"), QStringLiteral("12"));
    EXPECT_EQ(shown("Edit4"), QStringLiteral("34"));
    EXPECT_EQ(shown("Edit5"), QStringLiteral("7"));

    emit image->pointerLeft();
    EXPECT_FALSE(info.isVisible());

    // Over the empty pane: the position is kept, the read-out stays, no box.
    auto* empty = control<PictureView>(form, "Image2");
    emit empty->pointerEntered();
    // Even without a picture the position is remembered. The next check depends on it: moving to
    // the same (5, 6) over the loaded pane then counts as no movement, and the read-out keeps
    // showing 12.
    emit empty->pointerMoved(QPoint(5, 6));
    EXPECT_EQ(form.lastPointerPosition(), QPoint(5, 6));
    EXPECT_EQ(shown("Edit1"), QStringLiteral("12"));
    EXPECT_TRUE(prompts.messages.isEmpty());

    // The same position as last time is not read again.
    emit image->pointerMoved(QPoint(5, 6));
    EXPECT_EQ(shown("Edit1"), QStringLiteral("12"));
    emit image->pointerMoved(QPoint(0, 0));
    EXPECT_EQ(shown("Edit3"), QStringLiteral("0"));  // the black top-left pixel

    // The calibration window opening over the panes takes the read-out away.
    emit image->pointerEntered();
    ASSERT_TRUE(info.isVisible());
    form.findChild<QAction*>(QStringLiteral("calibrateFromLamp"))->trigger();
    EXPECT_FALSE(info.isVisible());
}

// A drop needs two events, first the enter event, which must be accepted, then the drop itself.
// Both go to the viewport, the part of a scroll area that receives them, and sendEvent handles
// them before it returns.
TEST_F(PaneTest, APictureDroppedOnAPaneLoadsIntoIt)
{
    const QString path = write(QStringLiteral("dropped.png"), pattern(25, 15));
    auto* box = control<QScrollArea>(form, "ScrollBox2");
    // The events keep only a pointer to this object, so it must outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &drop);
    EXPECT_TRUE(form.pic2Loaded());
    EXPECT_FALSE(form.pic1Loaded());
    EXPECT_EQ(pictureImage(form.workingPicture(TSpecImData::reference)).size(), QSize(25, 15));
    EXPECT_EQ(form.referenceSpectrum().Filename, path.toStdString());

    // Text that is not a file is refused at the door.
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    QDragEnterEvent refused(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

// A file name on disk is a string of bytes. Here the byte E9 stands alone, which is not valid
// UTF-8, so text made from the name cannot be turned back into it. Loading must carry the original
// bytes, and the spectrum must store them.
TEST_F(PaneTest, NamesThatAreNotUtf8LoadFromTheListAndByDrop)
{
    const QByteArray native = toNativeName(folder.path()) + "/caf\xE9.png";
    // The picture is saved under a plain name and then renamed with the C function, because a
    // QString path could not express the byte.
    ASSERT_EQ(std::rename(write(QStringLiteral("plain.png"), pattern(21, 13)).toUtf8().constData(), native.constData()),
              0);
    // The list shows a replacement character for the byte, so the entry is looked up by that text,
    // while the name stored afterwards must be the native one.
    openFromList("FileListBox1", "caf" + QString(QChar::ReplacementCharacter) + ".png");
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('/')).toStdString();
    EXPECT_TRUE(form.pic1Loaded());
    EXPECT_EQ(form.sampleSpectrum().Filename, native.toStdString());

    // A file manager sends the name's bytes percent-encoded.
    QMimeData data;
    // The slashes are left as they are and the odd byte becomes %E9, which keeps it intact inside
    // the URL.
    data.setUrls({QUrl::fromEncoded("file://" + native.toPercentEncoding("/"))});
    auto* box = control<QScrollArea>(form, "ScrollBox2");
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &drop);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('/')).toStdString();
    EXPECT_TRUE(form.pic2Loaded());
    EXPECT_EQ(form.referenceSpectrum().Filename, native.toStdString());
}

// Finding a band is a proposal: the outline is drawn while the question is open, and spectrum and
// fields change only after a yes. An accepted proposal is one undo step, although it sets two ends
// and a width.
TEST_F(PaneTest, TheBandFoundIsShownAndMarkedOnlyWhenAccepted)
{
    // A rainbow strip 40 pixels across, blue end (60,80), red end (540,100).
    write(QStringLiteral("strip.png"), rainbowStrip(QPoint(60, 80), QPoint(540, 100)));
    const double length = std::hypot(480, 20);
    openFromList("FileListBox1", QStringLiteral("strip.png"));
    const auto text = [&](const char* name) { return control<QLineEdit>(form, name)->text(); };
    auto* find = form.findChild<QAction*>(QStringLiteral("findSampleBand"));
    ASSERT_NE(find, nullptr);

    // Declined: the proposal was shown meanwhile, and nothing is marked.
    bool outlined = false;
    // Runs while the question is being asked, the only moment at which the outline of a declined
    // proposal can be seen.
    prompts.onQuestion = [&] { outlined = form.displayedPicture(TSpecImData::sample) != pictureImage(form.workingPicture(TSpecImData::sample)); };
    prompts.askAnswers = {false};
    const QImage before = form.displayedPicture(TSpecImData::sample);
    find->trigger();
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].startsWith(QStringLiteral("Use the band shown in the sample pane"))) << prompts.questions[0].toStdString();
    EXPECT_TRUE(outlined);
    EXPECT_EQ(text("Edit2"), QStringLiteral("0"));
    EXPECT_EQ(form.displayedPicture(TSpecImData::sample), before);

    // Accepted: the ends and the width are marked as clicks and typing would.
    prompts.askAnswers = {true};
    find->trigger();
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    // Kept as a reference, so the check after the undo sees the spectrum's current values.
    const TSpectrum& s = form.sampleSpectrum();
    // Each end may be off by 3 % of the strip's length, about 14 pixels of 480.
    EXPECT_LT(std::hypot(s.xminpixel - 60, s.yminpixel - 80), 0.03 * length);
    EXPECT_LT(std::hypot(s.xmaxpixel - 540, s.ymaxpixel - 100), 0.03 * length);
    EXPECT_EQ(text("Edit2"), QString::number(s.xminpixel));
    EXPECT_EQ(text("Edit6"), QString::number(s.ymaxpixel));
    // The strip reaches 20 pixels to each side of its axis row, 41 in all. The search may miss
    // this by 6.
    EXPECT_NEAR(form.bandWidth(), 41, 6);
    EXPECT_NE(form.displayedPicture(TSpecImData::sample), pictureImage(form.workingPicture(TSpecImData::sample)));

    // Undo takes the whole proposal back: both ends, the width, the outline.
    const int widthBefore = 1;
    // A single call must take back everything the proposal set. The width is shared, so it has to
    // return to 1 in the reference spectrum as well, although only the sample's band was searched.
    form.undoMark();
    for (const char* name : {"Edit2", "Edit3", "Edit5", "Edit6"})
        EXPECT_EQ(text(name), QStringLiteral("0")) << name;
    EXPECT_EQ(s.xmaxpixel, 0);
    EXPECT_EQ(text("Edit7"), QString::number(widthBefore));
    EXPECT_EQ(form.sampleSpectrum().pixheight, widthBefore);
    EXPECT_EQ(form.referenceSpectrum().pixheight, widthBefore);
    EXPECT_EQ(form.displayedPicture(TSpecImData::sample), before);
    EXPECT_FALSE(form.canUndoMark());

    // An empty pane, or one without a strip, is told so.
    prompts.messages.clear();
    form.findChild<QAction*>(QStringLiteral("findReferenceBand"))->trigger();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0], QStringLiteral("Load a photograph into the reference pane first."));
}

// One set-up has one band: a proposal for one pane offers the other pane's
// band instead, and either pane's band can be given to the other from the
// Edit menu, its wavelengths with it, undone as a mark is.
TEST_F(PaneTest, OnePanesBandIsOfferedToTheOther)
{
    // The two strips differ a little in their ends. If they were equal, the later checks could not
    // tell the sample's own band from the one taken over from the reference.
    write(QStringLiteral("sample.png"), rainbowStrip(QPoint(70, 84), QPoint(530, 100)));
    write(QStringLiteral("reference.png"), rainbowStrip(QPoint(60, 80), QPoint(540, 100)));
    openFromList("FileListBox1", QStringLiteral("sample.png"));
    openFromList("FileListBox2", QStringLiteral("reference.png"));
    const auto field = [&](const char* name) { return control<EntryField>(form, name); };
    auto* findSample = form.findChild<QAction*>(QStringLiteral("findSampleBand"));
    auto* findReference = form.findChild<QAction*>(QStringLiteral("findReferenceBand"));

    // The reference found first: the sample has no band to offer.  The
    // question says where the ends' wavelengths come from.
    prompts.chooseAnswers = {0};
    // With the sample still unmarked there is only one choice, so the scripted answer 0 accepts
    // the band just found.
    findReference->trigger();
    ASSERT_EQ(prompts.offered.size(), 1);
    EXPECT_EQ(prompts.offered[0], QStringList{QStringLiteral("Use This Band")});
    EXPECT_TRUE(prompts.questions[0].contains(QStringLiteral("keep the wavelengths in the fields, 400.0 and 720.0 nm")))
        << prompts.questions[0].toStdString();
    const TSpectrum& reference = form.referenceSpectrum();
    ASSERT_NE(reference.xmaxpixel, 0);
    // A wavelength other than the starting 400.0 shows later that the wavelengths travel with the
    // band and not just its ends.
    field("Edit8")->setText(QStringLiteral("412.5"));
    emit field("Edit8")->exited();
    ASSERT_EQ(reference.MinLambda, 412.5);

    // The sample's proposal offers the reference's band too; choosing it
    // gives the sample the reference's ends and wavelengths.
    prompts.chooseAnswers = {1};
    // The scripted answer 1 picks the second choice, the other pane's band, in place of the one
    // found in this pane.
    findSample->trigger();
    ASSERT_EQ(prompts.offered.size(), 2);
    EXPECT_EQ(prompts.offered[1], (QStringList{QStringLiteral("Use This Band"),
                                               QStringLiteral("Use the Reference's Band for the Sample")}));
    EXPECT_TRUE(prompts.questions[1].contains(QStringLiteral("The reference pane's band runs from %1,%2 to %3,%4.")
                                                  .arg(reference.xminpixel)
                                                  .arg(reference.yminpixel)
                                                  .arg(reference.xmaxpixel)
                                                  .arg(reference.ymaxpixel)));
    const TSpectrum& sample = form.sampleSpectrum();
    // Compares all four coordinates at once. They are exactly equal because the band is copied,
    // not searched for again.
    EXPECT_EQ(std::tie(sample.xminpixel, sample.yminpixel, sample.xmaxpixel, sample.ymaxpixel),
              std::tie(reference.xminpixel, reference.yminpixel, reference.xmaxpixel, reference.ymaxpixel));
    EXPECT_EQ(field("Edit2")->text(), QString::number(reference.xminpixel));
    EXPECT_EQ(field("Edit6")->text(), QString::number(reference.ymaxpixel));
    EXPECT_EQ(field("Edit1")->text(), QStringLiteral("412.5"));
    EXPECT_EQ(sample.MinLambda, 412.5);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();

    // Undo gives the sample back its unmarked band and its wavelength.
    form.undoMark();
    // The undo restores the wavelength along with the ends, so the field goes from 412.5 back to
    // 400.0.
    EXPECT_EQ(field("Edit2")->text(), QStringLiteral("0"));
    EXPECT_EQ(field("Edit1")->text(), QStringLiteral("400.0"));
    EXPECT_EQ(sample.xmaxpixel, 0);

    // The same from the Edit menu, and its refusals.
    form.findChild<QAction*>(QStringLiteral("referenceBandToSample"))->trigger();
    EXPECT_EQ(sample.xmaxpixel, reference.xmaxpixel);
    // Besides testing the undo, this leaves the sample unmarked, which is what makes the next
    // command refuse.
    form.undoMark();
    form.findChild<QAction*>(QStringLiteral("sampleBandToReference"))->trigger();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0], QStringLiteral("Mark both ends of the sample band first."));
    // Cut down to 300 x 100, the sample picture no longer holds the reference's red end near
    // column 540, so taking over that band is refused and nothing is marked.
    write(QStringLiteral("small.png"), rainbowStrip(QPoint(10, 10), QPoint(500, 20)).copy(0, 0, 300, 100));
    openFromList("FileListBox1", QStringLiteral("small.png"));
    form.findChild<QAction*>(QStringLiteral("referenceBandToSample"))->trigger();
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(prompts.messages[1].startsWith(QStringLiteral("The reference band's ends, ")))
        << prompts.messages[1].toStdString();
    EXPECT_TRUE(prompts.messages[1].contains(QStringLiteral("(300 \u00d7 100 pixels): mark the sample band by hand.")))
        << prompts.messages[1].toStdString();
    EXPECT_EQ(sample.xmaxpixel, 0);
}

// The question about a proposal stands beside the band, not over it.
TEST_F(PaneTest, TheBandQuestionIsAskedBesideTheBand)
{
    write(QStringLiteral("strip.png"), rainbowStrip(QPoint(60, 80), QPoint(540, 100)));
    openFromList("FileListBox1", QStringLiteral("strip.png"));
    form.findChild<QAction*>(QStringLiteral("findSampleBand"))->trigger();
    ASSERT_EQ(prompts.besides.size(), 1);
    auto* viewport = control<QScrollArea>(form, "ScrollBox1")->viewport();
    // The area handed to the question is in screen coordinates, so the pane's visible part is
    // converted before the two are compared.
    const QRect view(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    const QRect beside = prompts.besides[0];
    EXPECT_TRUE(view.contains(beside)) << "the part of the band on view";
    // Both ends of the band and its width lie within it.
    auto* image = control<PictureView>(form, "Image1");
    // The two ends, followed by a point 18 pixels to the side of each, just inside the strip's
    // half width of 20.
    for (const QPoint end : {QPoint(60, 80), QPoint(540, 100), QPoint(60, 62), QPoint(540, 118)}) {
        const QPoint at = image->mapToGlobal(end * image->zoom());
        // The strip can be wider than the pane. A point scrolled out of view has no place in the
        // area, which covers only the visible part.
        if (view.contains(at)) {
            EXPECT_TRUE(beside.contains(at)) << end.x() << "," << end.y();
        }
    }

    // Where the box goes: beside the area, on the screen, never over it.
    const QRect screen(0, 0, 1366, 768);
    // The sides are tried against a box of 400 x 150. The first area ends at 500 and leaves 866
    // pixels on its right; the second leaves 6 there but 900 on its left. The third has 468 below,
    // the fourth only 8 below but 400 above. The last has 100 above and 68 below, too little for
    // 150, so no position comes back.
    const struct {
        QRect shown;
        QSize box;
        bool placed;
    } cases[] = {
        {{100, 300, 400, 100}, {400, 150}, true},    // room on the right
        {{900, 300, 460, 100}, {400, 150}, true},    // only on the left
        {{0, 100, 1366, 200}, {400, 150}, true},     // across the screen: below
        {{0, 400, 1366, 360}, {400, 150}, true},     // across the screen, low: above
        {{0, 100, 1366, 600}, {400, 150}, false},    // no room anywhere
    };
    for (const auto& c : cases) {
        const std::optional<QPoint> at = placeBeside(c.box, c.shown, screen);
        EXPECT_EQ(at.has_value(), c.placed) << c.shown.x() << "," << c.shown.y();
        // Without a position there is nothing more to check; whether that was expected has just
        // been tested.
        if (!at)
            continue;
        const QRect box(*at, c.box);
        EXPECT_TRUE(screen.contains(box));
        EXPECT_FALSE(box.intersects(c.shown));
    }
}

// Ctrl+= zooms in as Ctrl++ does: on most keyboards + is Shift with =.
TEST_F(PaneTest, ControlEqualsZoomsIn)
{
    write(QStringLiteral("z.png"), pattern(400, 200));
    openFromList("FileListBox1", QStringLiteral("z.png"));
    auto* image = control<PictureView>(form, "Image1");
    form.show();
    form.activateWindow();
    // Shortcuts are handled only in an active window, so the keys must wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_Equal, Qt::ControlModifier);
    // One step leads from 1.0 to 1.5 and the next to 2.0, so a key that did nothing, or acted
    // twice, would show.
    EXPECT_EQ(image->zoom(), 1.5);
    QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(image->zoom(), 2.0);
}

// Each pane says its zoom in its top right corner, whichever way it changed,
// and says nothing while it holds no picture.
TEST_F(PaneTest, EachPaneShowsItsZoomInItsCorner)
{
    form.show();
    auto* box = control<QScrollArea>(form, "ScrollBox1");
    auto* corner = box->findChild<QLabel*>(QStringLiteral("zoomShown"));
    ASSERT_NE(corner, nullptr);
    EXPECT_FALSE(corner->isVisible()) << "an empty pane shows no zoom";

    // Larger than the pane in both directions, so that fitting has to reduce it below 100 %.
    write(QStringLiteral("z.png"), pattern(1600, 1200));
    openFromList("FileListBox1", QStringLiteral("z.png"));
    auto* image = control<PictureView>(form, "Image1");
    EXPECT_TRUE(corner->isVisible());
    EXPECT_EQ(corner->text(), QStringLiteral("100 %"));

    // Ctrl + wheel over the pane, the View menu, and fitting.
    QWheelEvent wheel(QPointF(20, 20), box->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    // An angle of 120 is one notch of a common mouse wheel, and with Ctrl held it makes one zoom
    // step, from 100 % to 150 %.
    QApplication::sendEvent(box->viewport(), &wheel);
    EXPECT_EQ(corner->text(), QStringLiteral("150 %"));
    form.findChild<QAction*>(QStringLiteral("zoomOut"))->trigger();
    form.findChild<QAction*>(QStringLiteral("zoomOut"))->trigger();
    // Two steps down from 150 % pass through 100 % and end at two thirds, shown rounded as 67 %.
    EXPECT_EQ(corner->text(), QStringLiteral("67 %"));
    form.findChild<QAction*>(QStringLiteral("fitToPane"))->trigger();
    QApplication::processEvents();
    // The fitted zoom depends on the pane's size on this machine, so the expected text is worked
    // out from the view instead of being written down.
    EXPECT_EQ(corner->text(), QString::number(std::lround(image->zoom() * 100)) + QStringLiteral(" %"));
    EXPECT_LT(image->zoom(), 1.0);

    // In the viewport's top right corner, over the picture.
    const QRect viewport = box->viewport()->geometry();
    EXPECT_EQ(corner->geometry().topRight(), viewport.topRight());

    // A file refused as a picture empties the pane, and the corner with it.
    writeBytes(QStringLiteral("bad.jpg"), "not a picture");
    openFromList("FileListBox1", QStringLiteral("bad.jpg"));
    ASSERT_FALSE(form.pic1Loaded());
    EXPECT_FALSE(corner->isVisible());
}

// Marks are stored in picture pixels and undone in reverse order. The pictures kept after each
// stage, clean and then with the blue end marked, let every undo be compared with the exact state
// it should return to.
TEST_F(PaneTest, ZoomedClicksMarkPicturePixelsAndUndoTakesMarksBackOneByOne)
{
    write(QStringLiteral("z.png"), pattern(400, 200));
    openFromList("FileListBox1", QStringLiteral("z.png"));
    auto* image = control<PictureView>(form, "Image1");
    auto* box = control<QScrollArea>(form, "ScrollBox1");
    const auto text = [&](const char* name) { return control<QLineEdit>(form, name)->text(); };
    const QImage clean = form.displayedPicture(TSpecImData::sample);
    EXPECT_EQ(image->zoom(), 1.0) << "the view starts at 100 %";

    // Zoomed in twice from the View menu (both panes), then scrolled.
    for (int i = 0; i < 2; ++i)
        form.findChild<QAction*>(QStringLiteral("zoomIn"))->trigger();
    EXPECT_EQ(image->zoom(), 2.0);
    // The menu command acts on both panes, including the one without a picture.
    EXPECT_EQ(control<PictureView>(form, "Image2")->zoom(), 2.0);
    QApplication::processEvents();
    box->horizontalScrollBar()->setValue(101);
    QApplication::processEvents();
    // A click on the screen pixel showing picture pixel (123, 45).
    prompts.pointAnswers = {TSpecButVal::blue};
    // At zoom 2 picture pixel 123 covers screen pixels 246 and 247. The click goes to the second,
    // so the result must be rounded down: 247 / 2 = 123.5 gives 123. The scroll position plays no
    // part, since the point is relative to the picture.
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(123 * 2 + 1, 45 * 2 + 1));
    EXPECT_EQ(text("Edit2"), QStringLiteral("123"));
    EXPECT_EQ(text("Edit3"), QStringLiteral("45"));
    EXPECT_EQ(form.sampleSpectrum().xminpixel, 123);
    const QImage blueMarked = form.displayedPicture(TSpecImData::sample);
    EXPECT_NE(blueMarked, clean);

    // Fitted, the whole picture is in the pane; clicks still land exactly.
    form.findChild<QAction*>(QStringLiteral("fitToPane"))->trigger();
    QApplication::processEvents();
    ASSERT_LT(image->zoom(), 2.0);
    EXPECT_LE(image->width(), box->viewport()->width());
    prompts.pointAnswers = {TSpecButVal::red};
    // Reduced, a screen pixel covers several picture pixels: the first of them.
    const double zoom = image->zoom();
    const QPoint screen(int(350 * zoom), int(150 * zoom));
    // Repeats the conversion to find the pixel really hit, which need not be the one aimed at. A
    // zoom of 0.75, for example, turns column 350 into screen pixel 262, and that into column 349.
    const QPoint red(int(screen.x() / zoom), int(screen.y() / zoom));
    EXPECT_LE(std::abs(red.x() - 350), int(std::ceil(1 / zoom)));
    QTest::mouseClick(image, Qt::LeftButton, {}, screen);
    EXPECT_EQ(text("Edit5"), QString::number(red.x()));
    EXPECT_EQ(text("Edit6"), QString::number(red.y()));

    // Ctrl+Z, with the focus in a field that has no typing to take back,
    // undoes the red end, then the blue one, fields and outline.
    auto* width = control<QLineEdit>(form, "Edit7");
    width->setFocus();
    // The field has the focus but nothing typed to take back, so the key must reach the undo of
    // marks instead of being used up by the field.
    QTest::keyClick(width, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text("Edit5"), QStringLiteral("0"));
    EXPECT_EQ(text("Edit6"), QStringLiteral("0"));
    EXPECT_EQ(form.sampleSpectrum().xmaxpixel, 0);
    EXPECT_EQ(text("Edit2"), QStringLiteral("123"));
    EXPECT_EQ(form.displayedPicture(TSpecImData::sample), blueMarked);
    // Typing in a field: Ctrl+Z takes back the typing first.
    QTest::keyClicks(width, QStringLiteral("7"));
    const QString typed = width->text();
    QTest::keyClick(width, Qt::Key_Z, Qt::ControlModifier);
    // The typed digit is gone and the blue mark is still there: one press takes back the typing or
    // a mark, not both. The next press reaches the mark.
    EXPECT_EQ(width->text(), QStringLiteral("1"));
    EXPECT_NE(typed, width->text());
    EXPECT_EQ(text("Edit2"), QStringLiteral("123"));
    QTest::keyClick(width, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text("Edit2"), QStringLiteral("0"));
    EXPECT_EQ(text("Edit3"), QStringLiteral("0"));
    EXPECT_EQ(form.displayedPicture(TSpecImData::sample), clean);
    EXPECT_FALSE(form.canUndoMark());
    // With no marks left, the menu entry must be disabled as well as canUndoMark() being false.
    EXPECT_FALSE(form.findChild<QAction*>(QStringLiteral("undoMark"))->isEnabled());
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
}

// The order decides the pane: the first path is the sample, the second the reference. The two
// pictures have different sizes, so swapped panes would be noticed.
TEST_F(PaneTest, PhotographsFromTheCommandLineLoadAsFromTheFileLists)
{
    const QString sample = write(QStringLiteral("s.png"), pattern(30, 20));
    const QString reference = write(QStringLiteral("r.png"), pattern(16, 12));
    form.openPhotographs({sample, reference});
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(pictureImage(form.workingPicture(TSpecImData::sample)).size(), QSize(30, 20));
    EXPECT_EQ(pictureImage(form.workingPicture(TSpecImData::reference)).size(), QSize(16, 12));
    EXPECT_EQ(form.sampleSpectrum().Filename, sample.toStdString());
    EXPECT_EQ(form.referenceSpectrum().Filename, reference.toStdString());
    EXPECT_FALSE(control(form, "Label22")->isVisible());
}

TEST_F(PaneTest, OnePhotographFromTheCommandLineIsTheSample)
{
    form.openPhotographs({write(QStringLiteral("only.png"), pattern(8, 8))});
    EXPECT_TRUE(form.pic1Loaded());
    EXPECT_FALSE(form.pic2Loaded());
    // The missing second photograph is no error, and the guidance asks for it as it does after
    // loading a sample from the list.
    EXPECT_EQ(control<QLabel>(form, "Label22")->text(), QStringLiteral("Load Reference Image"));
}

// The messages from the file list are recorded first and serve as the expected result, so both
// ways of loading must report alike without the wording being repeated here. The two files cover
// both kinds of failure.
TEST_F(PaneTest, ACommandLinePhotographThatDoesNotLoadIsReportedAsTheFileListWould)
{
    // Each failing file, loaded first from the list and then from the
    // command line as the sample, with a good reference after it.
    writeBytes(QStringLiteral("garbage.jpg"), QByteArray(300, 'x'));
    writeBytes(QStringLiteral("damaged.png"), QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(40, 'z'));
    const QString reference = write(QStringLiteral("r.png"), pattern(16, 12));
    for (const QString& name : {QStringLiteral("garbage.jpg"), QStringLiteral("damaged.png")}) {
        SCOPED_TRACE(name.toStdString());
        prompts.messages.clear();
        prompts.details.clear();
        openFromList("FileListBox1", name);
        const QStringList listMessages = prompts.messages;
        const QStringList listDetails = prompts.details;
        ASSERT_EQ(listMessages.size(), 1);

        prompts.messages.clear();
        prompts.details.clear();
        // A good reference follows the failing sample on purpose: the first failure must not end
        // the loading of the rest.
        form.openPhotographs({folder.filePath(name), reference});
        EXPECT_EQ(prompts.messages, listMessages);
        EXPECT_EQ(prompts.details, listDetails);
        // A damaged PNG leaves the flag as it was, and it is still false because no sample has
        // loaded in this test.
        EXPECT_FALSE(form.pic1Loaded());
        // The reference after it loads all the same.
        EXPECT_TRUE(form.pic2Loaded());
    }

    // A file that is not there: one message naming it.
    prompts.messages.clear();
    // The sample is the only path given, so the one message must come from the missing file.
    form.openPhotographs({folder.filePath(QStringLiteral("missing.jpg"))});
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages.front().contains(QStringLiteral("missing.jpg"))) << prompts.messages.front().toStdString();
    EXPECT_FALSE(form.pic1Loaded());
}

TEST_F(PaneTest, TheExamplePhotographsOpenInBothFileLists)
{
    // A folder made for the test stands in for the installed examples, so the result does not
    // depend on what the machine has.
    const QString examples = folder.filePath(QStringLiteral("examples"));
    ASSERT_TRUE(QDir().mkpath(examples));
    ASSERT_TRUE(pattern(10, 10).save(examples + QStringLiteral("/sample.jpg")));
    ASSERT_TRUE(pattern(10, 10).save(examples + QStringLiteral("/reference.jpg")));
    auto* open = form.findChild<QAction*>(QStringLiteral("openExamples"));
    ASSERT_NE(open, nullptr);

    // None found: a message, and the lists stay where they were.
    form.setExamplesFolder(QString());
    open->trigger();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages.front().contains(QStringLiteral("share/vantrel/examples")));
    EXPECT_NE(control<FileListBox>(form, "FileListBox1")->directory(), examples);

    prompts.messages.clear();
    form.setExamplesFolder(examples);
    open->trigger();
    EXPECT_TRUE(prompts.messages.isEmpty());
    for (const char* name : {"FileListBox1", "FileListBox2"}) {
        auto* list = control<FileListBox>(form, name);
        EXPECT_EQ(list->directory(), examples) << name;
        EXPECT_EQ(list->findItems(QStringLiteral("sample.jpg"), Qt::MatchExactly).size(), 1) << name;
    }
    // The folder lists must move together with the file lists, or a pane would show files from a
    // folder other than the one marked.
    for (const char* name : {"DirectoryListBox1", "DirectoryListBox2"}) {
        EXPECT_EQ(control<DirectoryListBox>(form, name)->directory(), examples) << name;
    }
    // And the example loads from there as any photograph would.
    auto* references = control<FileListBox>(form, "FileListBox2");
    // value(0) gives null when nothing was found, so a missing entry leads to failed checks below
    // and not to an access outside the list.
    references->setCurrentItem(references->findItems(QStringLiteral("reference.jpg"), Qt::MatchExactly).value(0));
    emit references->fileDoubleClicked();
    EXPECT_TRUE(form.pic2Loaded());
    EXPECT_EQ(form.referenceSpectrum().Filename, (examples + QStringLiteral("/reference.jpg")).toStdString());
}
