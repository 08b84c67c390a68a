// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/file_lists.h"
#include "widgets/native_names.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// GoogleTest calls this to print a QString in a failed comparison. It finds it by
// argument-dependent lookup, so the function has to stay in the global namespace beside QString;
// in the unnamed namespace below it would not be found.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Prints the names in quotes, so that blanks at either end of a name show; an empty list prints as
// "{ }".
void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{';
    for (const QString& text : list)
        *os << ' ' << '"' << text.toStdString() << '"';
    *os << " }";
}

namespace {

// Differs from kJpg only in the description before the "|"; the patterns after it are the same, so
// both must list the same files.
const QString kJpgAtStartUp = QStringLiteral("JPG files (*.jpg)|*.JPG;*.jpg");
const QString kJpg = QStringLiteral("JPG files (*.JPG)|*.JPG;*.jpg");
// Two selections chained by " ;". Cut at the semicolons, this leaves the pattern "*.bmp " with a
// blank at its end, which the table below tests.
const QString kBmpPng = QStringLiteral("BMP files (*.BMP)|*.BMP;*.bmp ;PNG files (*.PNG)|*.PNG;*.png");
const QString kAllThree =
    QStringLiteral("BMP files (*.BMP)|*.BMP;*.bmp;JPG files (*.JPG)|*.JPG;*.jpg ;PNG files (*.PNG)|*.PNG;*.png");

// Gives the rows in display order, so comparing the result checks the sorting as well as the
// contents.
QStringList texts(const QListWidget& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

// Returns the first row with this text, or null, which tests also use to show that a name is not
// listed. In a directory list the parents come first, so a subfolder with a parent's name would be
// passed over for the parent.
QListWidgetItem* itemWithText(const QListWidget& list, const QString& text)
{
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->text() == text)
            return list.item(i);
    return nullptr;
}

// What the platform delivers for a double-click: press, release, double-click, release.
void doubleClickAt(QWidget* viewport, QPoint at)
{
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

void doubleClick(QListWidget& list, QListWidgetItem* item)
{
    // ASSERT_NE leaves only this helper, not the test that called it: the failure is recorded and
    // the test goes on without the click.
    ASSERT_NE(item, nullptr);
    // The item's rectangle is in viewport coordinates, so a row scrolled out of sight would give a
    // point outside the viewport and the click would miss it.
    list.scrollToItem(item);
    doubleClickAt(list.viewport(), list.visualItemRect(item).center());
}

void touch(const QString& path)
{
    // Opening for writing is enough to create the empty file; the QFile closes it when it goes out
    // of scope.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

}  // namespace

TEST(MaskMatches, SelectionStringsAndOddNames)
{
    const struct {
        QString mask;
        const char* name;
        bool shown;
    } cases[] = {
        {kJpgAtStartUp, "a.jpg", true},
        {kJpgAtStartUp, "B.JPG", true},
        {kJpgAtStartUp, "c.Jpg", true},
        {kJpgAtStartUp, "a.png", false},
        {kJpgAtStartUp, "JPG files (a.jpg)", false},  // the description before "|" is no pattern
        {kJpgAtStartUp, "x.jpg.txt", false},
        {kJpgAtStartUp, "a.jpgx", false},
        {kJpgAtStartUp, "a.jpeg", false},
        {kJpgAtStartUp, "jpg", false},
        {kJpgAtStartUp, "photo 2 of 3.jpg", true},
        {kJpgAtStartUp, "a[1].jpg", true},
        {kJpgAtStartUp, "x.jpg.jpg", true},
        {kJpg, "Q.jPg", true},
        {kJpg, "q.bmp", false},
        {kBmpPng, "x.bmp", true},  // through "*.bmp " and its trailing blank
        {kBmpPng, "X.BMP", true},
        {kBmpPng, "y.png", true},
        {kBmpPng, "y.PNG", true},
        {kBmpPng, "y.pNg", true},
        {kBmpPng, "z.jpg", false},
        {kBmpPng, "x.bmp ", false},
        {kAllThree, "a.bmp", true},
        {kAllThree, "a.JPG", true},
        {kAllThree, "a.png", true},
        {kAllThree, "a.gif", false},
        {kAllThree, "BMP files (a.BMP)", false},
        {QStringLiteral(" *.jpg"), "a.jpg", false},  // a leading blank is part of the pattern
        {QStringLiteral(" *.jpg"), " a.jpg", true},
        {QStringLiteral(""), "a.jpg", false},
        {QStringLiteral(";; ;"), "a.jpg", false},
        {QStringLiteral("*|*"), "a|b", false},
        {QStringLiteral("Text (*.txt)|*.txt"), "Text (a.txt)|b.txt", false},
        {QStringLiteral("*"), "anything at all", true},
        {QStringLiteral("a?c.txt"), "abc.txt", true},
        {QStringLiteral("a?c.txt"), "ac.txt", false},
        {QStringLiteral("a?c.txt"), "abbc.txt", false},
        {QStringLiteral("*a*b*c"), "xaYbZc", true},
        {QStringLiteral("*a*b*c"), "xaYbZcW", false},
        {QStringLiteral("[ab].jpg"), "[ab].jpg", true},  // brackets are plain characters
        {QStringLiteral("[ab].jpg"), "a.jpg", false},
        {QStringLiteral("*(1).jpg"), "photo (1).jpg", true},
        {QStringLiteral("a+b.jpg"), "aab.jpg", false},
        {QStringLiteral("\u00C4*.jpg"), "\u00E4pfel.JPG", true},
        {QStringLiteral("?.jpg"), "\U0001F600.jpg", true},  // one character, two UTF-16 units
    };
    // The names are stored as UTF-8 and decoded here. Of the masks with letters beyond ASCII,
    // "Ä*.jpg" has to take "äpfel.JPG", so ignoring case cannot stop at A to Z.
    for (const auto& c : cases)
        EXPECT_EQ(maskMatches(c.mask, QString::fromUtf8(c.name)), c.shown)
            << "mask \"" << c.mask.toStdString() << "\", file \"" << c.name << '"';
}

TEST(NativeNames, AnyBytesComeBackExactAndShowReadably)
{
    // Stands for one byte that cannot be decoded. The table expects one mark for each such byte,
    // not one for a whole broken sequence: the two bytes E2 82 show as two marks.
    const QString bad(QChar::ReplacementCharacter);
    const struct {
        // One literal below is written in two parts, because a hex escape takes in all the hex
        // digits that follow it: "\xFEb" would be read as a single character.
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {"plain.jpg", QStringLiteral("plain.jpg")},
        {"caf\xC3\xA9.jpg", QStringLiteral(u"caf\u00E9.jpg")},
        {"\xF0\x9F\x98\x80.jpg", QStringLiteral(u"\U0001F600.jpg")},
        {"caf\xE9.jpg", "caf" + bad + ".jpg"},              // Latin-1
        {"\xC0\x80.jpg", bad + bad + ".jpg"},               // an overlong NUL
        {"\xED\xA0\x80", bad + bad + bad},                  // an encoded surrogate
        {"\xF4\x90\x80\x80", bad + bad + bad + bad},        // past U+10FFFF
        {"\xE2\x82", bad + bad},                            // cut short
        {"a\xFF\xFE" "b", "a" + bad + bad + "b"},
    };
    for (const auto& c : cases) {
        const QString name = fromNativeName(c.bytes);
        // The name must give back the file's bytes even where its shown form has lost them; the
        // failure message prints the bytes in hex, as they may not be printable.
        EXPECT_EQ(toNativeName(name), c.bytes) << c.bytes.toHex().toStdString();
        EXPECT_EQ(shownName(name), c.shown) << c.bytes.toHex().toStdString();
    }
    // Every pair of bytes survives, and valid UTF-8 decodes as Qt decodes it.
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            const QByteArray bytes{char(a), char(b)};
            const QString name = fromNativeName(bytes);
            // ASSERT ends the test at the first mismatch; EXPECT could report up to 65,536 of them
            // from this double loop.
            ASSERT_EQ(toNativeName(name), bytes) << a << " " << b;
            // Qt puts U+FFFD in place of what it cannot decode, so invalid bytes do not survive
            // this round trip and are held to the exact return above alone.
            if (QString::fromUtf8(bytes).toUtf8() == bytes) {
                ASSERT_EQ(name, QString::fromUtf8(bytes)) << a << " " << b;
            }
        }
}

// Gives each test its own temporary folder tree, made afresh in SetUp() and removed when the
// QTemporaryDir is destroyed, so a test may add, delete or rename entries without touching
// another's.
class FileListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs on a
        // half-made tree.
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        for (const char* name : {"b.jpg", "A.JPG", "c.Jpg", "photo 2.jpg", "a[1].jpg", "x.jpg.txt", "d.png",
                                 "E.PNG", "f.bmp", "notes.txt", ".hidden.jpg"})
            touch(root + u'/' + QString::fromUtf8(name));
        // Sub.jpg is a folder whose name fits the JPG mask, so it must show among the folders and
        // stay out of the file list; .git must stay out of the folder list as a hidden one.
        for (const char* name : {"Beta", "alpha", "Sub.jpg", ".git"})
            ASSERT_TRUE(QDir(root).mkdir(QString::fromUtf8(name)));
        // One file for the JPG mask and one that it must leave out, so that a list which opens
        // Beta under that mask has exactly one entry.
        touch(root + QStringLiteral("/Beta/inside.jpg"));
        touch(root + QStringLiteral("/Beta/inside.png"));
    }

    QTemporaryDir dir;
    QString root;
};

TEST_F(FileListsTest, FileListShowsMatchingFilesSortedAndFollowsTheMask)
{
    FileListBox files;
    files.setMask(kJpgAtStartUp);
    files.setDirectory(root);
    // Missing on purpose are .hidden.jpg (hidden), Sub.jpg (a folder) and x.jpg.txt (the pattern
    // must reach the end of the name).
    EXPECT_EQ(texts(files), (QStringList{"A.JPG", "a[1].jpg", "b.jpg", "c.Jpg", "photo 2.jpg"}));

    // A new mask alone must list the folder again, with no second call of setDirectory().
    files.setMask(kBmpPng);
    EXPECT_EQ(files.mask(), kBmpPng);
    // The order ignores case: by character code E.PNG (E is 69) would come before d.png (d is
    // 100). It also runs across both patterns, so the BMP file comes last although its pattern is
    // first.
    EXPECT_EQ(texts(files), (QStringList{"d.png", "E.PNG", "f.bmp"}));

    files.setMask(kAllThree);
    EXPECT_EQ(texts(files), (QStringList{"A.JPG", "a[1].jpg", "b.jpg", "c.Jpg", "d.png", "E.PNG", "f.bmp",
                                         "photo 2.jpg"}));
}

TEST_F(FileListsTest, SelectedPathJoinsFolderAndNameAndIsEmptyWithoutSelection)
{
    FileListBox files;
    files.setMask(kJpg);
    files.setDirectory(root);
    EXPECT_EQ(files.selectedName(), QString());
    EXPECT_EQ(files.selectedPath(), QString());

    files.setCurrentItem(itemWithText(files, QStringLiteral("photo 2.jpg")));
    EXPECT_EQ(files.selectedName(), QStringLiteral("photo 2.jpg"));
    EXPECT_EQ(files.selectedPath(), root + QStringLiteral("/photo 2.jpg"));

    files.setMask(kAllThree);  // still listed: the selection stays
    EXPECT_EQ(files.selectedPath(), root + QStringLiteral("/photo 2.jpg"));
    // The selected JPG no longer fits the mask and leaves the list, and the selection has to go
    // with it, not move to another row.
    files.setMask(kBmpPng);
    EXPECT_EQ(files.selectedPath(), QString());

    files.setMask(kJpg);
    files.setCurrentItem(itemWithText(files, QStringLiteral("b.jpg")));
    files.setDirectory(root + QStringLiteral("/Beta"));  // a name from another folder must not carry over
    EXPECT_EQ(files.selectedPath(), QString());

    files.setCurrentItem(itemWithText(files, QStringLiteral("inside.jpg")));
    // In Qt, clearSelection() leaves the current item in place, so the empty path shows that
    // selectedPath() goes by the selection and not by the current item.
    files.clearSelection();
    EXPECT_EQ(files.selectedPath(), QString());
}

TEST_F(FileListsTest, DoubleClickOnFileListReportsEvenWithNothingSelected)
{
    FileListBox files;
    files.setMask(kJpg);
    files.setDirectory(root);
    files.resize(200, 300);
    files.show();
    // Mouse events are aimed at positions in the viewport, so the window has to be on screen and
    // laid out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&files));
    QSignalSpy spy(&files, &FileListBox::fileDoubleClicked);

    QStringList handed;
    // Reads the path while the signal is being delivered, as a real receiver would, so it proves
    // that the selection is already set by then; the spy alone counts signals.
    QObject::connect(&files, &FileListBox::fileDoubleClicked, [&] { handed << files.selectedPath(); });
    // The five JPG names do not fill a list 300 pixels high, so a point 5 pixels above the
    // viewport's bottom edge lies on no entry.
    const QPoint belowTheEntries(10, files.viewport()->height() - 5);
    doubleClickAt(files.viewport(), belowTheEntries);
    doubleClick(files, itemWithText(files, QStringLiteral("c.Jpg")));

    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(handed, (QStringList{QString(), root + QStringLiteral("/c.Jpg")}));

    // From the keyboard: Return on the selected entry, as a double-click;
    // Return with nothing selected, or Ctrl+Return (the plot's key), passes by.
    files.setFocus();
    QTest::keyClick(&files, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(spy.count(), 2);
    QTest::keyClick(&files, Qt::Key_Return);
    EXPECT_EQ(handed.size(), 3);
    EXPECT_EQ(handed.back(), root + QStringLiteral("/c.Jpg"));
    files.clearSelection();
    // Deselecting would still leave c.Jpg as the current item, so both are cleared before the key
    // is pressed. Key_Enter is the keypad's key, and the count has to stay at 3.
    files.setCurrentItem(nullptr);
    QTest::keyClick(&files, Qt::Key_Enter);
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(FileListsTest, DirectoryListShowsParentsThenSubfoldersAndFeedsTheFileList)
{
    DirectoryListBox dirs;
    FileListBox files;
    files.setMask(kJpg);
    // From here on the test sets the folder on the directory list alone; the file list must follow
    // through this link.
    dirs.setFileList(&files);
    dirs.setDirectory(root);

    EXPECT_EQ(dirs.directory(), root);
    EXPECT_EQ(files.directory(), root);
    EXPECT_EQ(texts(files), (QStringList{"A.JPG", "a[1].jpg", "b.jpg", "c.Jpg", "photo 2.jpg"}));

    // "/", then each folder down to this one, then its visible subfolders.
    const QStringList parts = root.split(u'/', Qt::SkipEmptyParts);
    // For a root of /tmp/abc the rows are "/", "tmp", "abc", "alpha", "Beta", "Sub.jpg": the
    // subfolders are sorted without regard to case, and .git is left out.
    QStringList expected{QStringLiteral("/")};
    expected << parts << QStringList{"alpha", "Beta", "Sub.jpg"};
    EXPECT_EQ(texts(dirs), expected);
    ASSERT_NE(dirs.currentItem(), nullptr);
    EXPECT_EQ(dirs.currentItem()->text(), QDir(root).dirName());

    // The folders on the way down show open, the subfolders closed, each
    // drawn sharp at the list's size and at twice it.
    const auto picture = [&](int row, qreal scale) {
        // An icon size that was never set is invalid in Qt, so the picture is then asked for at 16
        // x 16.
        const QSize size = dirs.iconSize().isValid() ? dirs.iconSize() : QSize(16, 16);
        return dirs.item(row)->icon().pixmap(size, scale).toImage();
    };
    // Row 0 is "/", so the last part of the path is at row parts.size(). For /tmp/abc that is row
    // 2, and the first subfolder is at row 3.
    const int lastOpen = int(parts.size());
    const int firstClosed = lastOpen + 1;
    for (const qreal scale : {1.0, 2.0}) {
        const QImage open = picture(lastOpen, scale);
        const QImage closed = picture(firstClosed, scale);
        ASSERT_FALSE(open.isNull());
        // The width is counted in device pixels: a 16-pixel icon at scale 2 must come out 32 wide.
        // A smaller image would mean that it is stretched on screen.
        EXPECT_EQ(open.width(), qRound((dirs.iconSize().isValid() ? dirs.iconSize().width() : 16) * scale));
        EXPECT_NE(open, closed);
        EXPECT_EQ(picture(0, scale), open);
        EXPECT_EQ(picture(firstClosed + 1, scale), closed);
        // Not blank: the folder covers much of its square.
        int covered = 0;
        // Counts the pixels that are more than half opaque. At 16 x 16 a third of the square is 85
        // in whole numbers, so at least 86 must be covered.
        for (int y = 0; y < closed.height(); ++y)
            for (int x = 0; x < closed.width(); ++x)
                covered += qAlpha(closed.pixel(x, y)) > 128;
        EXPECT_GT(covered, closed.width() * closed.height() / 3);
    }
}

TEST_F(FileListsTest, DoubleClicksOpenFoldersDownAndUp)
{
    QWidget window;
    // The window owns both lists as their parent and deletes them with itself, so neither is
    // deleted here.
    auto* dirs = new DirectoryListBox(&window);
    auto* files = new FileListBox(&window);
    dirs->setGeometry(0, 0, 300, 400);
    files->setGeometry(300, 0, 200, 400);
    files->setMask(kJpg);
    dirs->setFileList(files);
    dirs->setDirectory(root);
    window.resize(500, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Attached after the first setDirectory(), so that the counts below hold the user's moves
    // alone.
    QSignalSpy changed(dirs, &DirectoryListBox::directoryChanged);

    // A single click only selects.
    QListWidgetItem* beta = itemWithText(*dirs, QStringLiteral("Beta"));
    ASSERT_NE(beta, nullptr);
    QTest::mouseClick(dirs->viewport(), Qt::LeftButton, {}, dirs->visualItemRect(beta).center());
    EXPECT_EQ(dirs->directory(), root);

    doubleClick(*dirs, beta);
    EXPECT_EQ(dirs->directory(), root + QStringLiteral("/Beta"));
    EXPECT_EQ(files->directory(), root + QStringLiteral("/Beta"));
    EXPECT_EQ(texts(*files), QStringList{"inside.jpg"});
    // Beta has no subfolders, so the opened folder itself is the last row.
    EXPECT_EQ(texts(*dirs).constLast(), QStringLiteral("Beta"));
    // One signal for the whole double-click, although it also sends an ordinary press and release,
    // and none for the single click before it.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), root + QStringLiteral("/Beta"));

    // While Beta is open, root is one of the parent rows above it, so this double-click goes up.
    // The row is looked up again because the list's contents have changed.
    doubleClick(*dirs, itemWithText(*dirs, QDir(root).dirName()));
    EXPECT_EQ(dirs->directory(), root);
    EXPECT_EQ(texts(*files), (QStringList{"A.JPG", "a[1].jpg", "b.jpg", "c.Jpg", "photo 2.jpg"}));

    doubleClick(*dirs, itemWithText(*dirs, QStringLiteral("/")));
    EXPECT_EQ(dirs->directory(), QStringLiteral("/"));
    EXPECT_EQ(files->directory(), QStringLiteral("/"));
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(FileListsTest, VanishedFolderFallsBackToWhatIsLeft)
{
    DirectoryListBox dirs;
    FileListBox files;
    dirs.setFileList(&files);

    // Neither "gone" nor "deeper" exists, so the list has to climb two levels before it finds a
    // folder.
    dirs.setDirectory(root + QStringLiteral("/gone/deeper"));
    EXPECT_EQ(dirs.directory(), root);

    dirs.setDirectory(root + QStringLiteral("/alpha"));
    // The folder is deleted while the list stands in it. This works because the fixture leaves
    // alpha empty, and rmdir() refuses a folder with contents.
    ASSERT_TRUE(QDir(root).rmdir(QStringLiteral("alpha")));
    dirs.refresh();
    EXPECT_EQ(dirs.directory(), root);
    EXPECT_EQ(files.directory(), root);
    EXPECT_EQ(itemWithText(dirs, QStringLiteral("alpha")), nullptr);
}

TEST_F(FileListsTest, FileListPicksUpNewFilesOnRefreshAndThroughTheWatcher)
{
    FileListBox files;
    files.setMask(kJpg);
    files.setDirectory(root);

    touch(root + QStringLiteral("/later.JPG"));
    touch(root + QStringLiteral("/later.txt"));
    files.refresh();
    EXPECT_EQ(texts(files), (QStringList{"A.JPG", "a[1].jpg", "b.jpg", "c.Jpg", "later.JPG", "photo 2.jpg"}));

    // No refresh() from here on: the list has to notice by itself. qWaitFor() keeps the event loop
    // running, without which no notice of the change could be delivered, and gives up after a time
    // limit.
    touch(root + QStringLiteral("/watched.jpg"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return itemWithText(files, QStringLiteral("watched.jpg")) != nullptr; }));
    ASSERT_TRUE(QFile::remove(root + QStringLiteral("/b.jpg")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return itemWithText(files, QStringLiteral("b.jpg")) == nullptr; }));
}

TEST_F(FileListsTest, AllThreeStartInTheWorkingFolder)
{
    const QString before = QDir::currentPath();
    // The working folder belongs to the whole process, so it is changed just while the three lists
    // are made and is put back before the checks. That order also shows that they read it when
    // constructed.
    ASSERT_TRUE(QDir::setCurrent(root));
    DriveComboBox drives;
    DirectoryListBox dirs;
    FileListBox files;
    files.setMask(kJpg);
    QDir::setCurrent(before);

    EXPECT_EQ(dirs.directory(), root);
    EXPECT_EQ(files.directory(), root);
    EXPECT_EQ(texts(files), (QStringList{"A.JPG", "a[1].jpg", "b.jpg", "c.Jpg", "photo 2.jpg"}));
    // The volume is asked for, not written as "/", because the temporary folder may lie on a mount
    // of its own.
    EXPECT_EQ(drives.drive(), QStorageInfo(root).rootPath());
}

TEST_F(FileListsTest, DriveListOffersRootAndSendsTheDirectoryListThere)
{
    DriveComboBox drives;
    DirectoryListBox dirs;
    FileListBox files;
    dirs.setFileList(&files);
    dirs.setDirectory(root);
    drives.setDirectoryList(&dirs);

    // The entry is found by its data, which holds the bare path; the text need only start with it
    // and may say more.
    const int rootIndex = drives.findData(QStringLiteral("/"));
    ASSERT_GE(rootIndex, 0);
    EXPECT_TRUE(drives.itemText(rootIndex).startsWith(u'/'));
    EXPECT_EQ(drives.drive(), QStorageInfo(root).rootPath());

    drives.setCurrentIndex(rootIndex);
    // Qt emits activated() when the user picks an entry, not on setCurrentIndex(), so the test
    // sends it by hand.
    emit drives.activated(rootIndex);
    EXPECT_EQ(dirs.directory(), QStringLiteral("/"));
    EXPECT_EQ(files.directory(), QStringLiteral("/"));

    // Opening a folder elsewhere moves the selection to the volume that holds it.
    drives.setCurrentIndex(rootIndex == 0 ? drives.count() - 1 : 0);
    // The selection was just moved to another entry so that this call has something to correct.
    // With a single volume listed, count() - 1 is 0 and the selection stays where it was.
    dirs.setDirectory(root);
    EXPECT_EQ(drives.drive(), QStorageInfo(root).rootPath());
}

TEST_F(FileListsTest, NamesThatAreNotUtf8AreListedAndComeBackExact)
{
    // Paths are built as bytes from here on: a lone E9 or FC byte is not valid UTF-8, and decoding
    // it as such would lose it.
    const QByteArray here = toNativeName(root);
    const auto create = [](const QByteArray& path) {
        // Uses the system call directly so that the bytes reach the file system unchanged. O_EXCL
        // makes it fail if the file is already there.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0) << path.toStdString();
        ::close(fd);
    };
    create(here + "/caf\xE9.jpg");
    ASSERT_EQ(::mkdir((here + "/d\xFCr").constData(), 0700), 0);
    create(here + "/d\xFCr/inner\xFF.jpg");

    DirectoryListBox dirs;
    FileListBox files;
    files.setMask(kJpg);
    dirs.setFileList(&files);
    dirs.setDirectory(root);
    const QString bad(QChar::ReplacementCharacter);
    EXPECT_EQ(texts(files), (QStringList{"A.JPG", "a[1].jpg", "b.jpg", "c.Jpg", "caf" + bad + ".jpg", "photo 2.jpg"}));
    files.setCurrentItem(itemWithText(files, "caf" + bad + ".jpg"));
    // The row was found by its shown text, in which the byte is a replacement mark, yet the path
    // must hold the real E9 byte.
    EXPECT_EQ(toNativeName(files.selectedPath()), here + "/caf\xE9.jpg");

    // The folder is listed, opens, and lists its own files.
    QListWidgetItem* folder = itemWithText(dirs, "d" + bad + "r");
    ASSERT_NE(folder, nullptr);
    dirs.setCurrentItem(folder);
    QTest::keyClick(&dirs, Qt::Key_Return);
    EXPECT_EQ(toNativeName(dirs.directory()), here + "/d\xFCr");
    EXPECT_EQ(texts(files), QStringList{"inner" + bad + ".jpg"});
    files.setCurrentRow(0);
    struct stat info;
    // Asking the system for the file proves that the returned path, with one odd byte in the
    // folder and one in the name, leads to what is on disk.
    EXPECT_EQ(::stat(toNativeName(files.selectedPath()).constData(), &info), 0);
}

TEST(FileListSizes, AcceptTheDesignedSmallSizes)
{
    QWidget window;
    auto* drives = new DriveComboBox(&window);
    auto* dirs = new DirectoryListBox(&window);
    auto* files = new FileListBox(&window);
    // The three are stacked: the directory list starts at 19 and is 80 high, so it ends at 99,
    // where the file list begins.
    drives->setGeometry(526, -1, 145, 19);
    dirs->setGeometry(526, 19, 145, 80);
    files->setGeometry(526, 99, 145, 65);
    window.resize(700, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Qt holds setGeometry() to a widget's minimum size, so a larger minimum set in one of these
    // classes would show here as a different size.
    EXPECT_EQ(drives->size(), QSize(145, 19));
    EXPECT_EQ(dirs->size(), QSize(145, 80));
    EXPECT_EQ(files->size(), QSize(145, 65));
    for (const QWidget* w : {static_cast<QWidget*>(dirs), static_cast<QWidget*>(files)}) {
        // The size hints are checked apart from the sizes, since layouts go by them while
        // setGeometry() does not. Both lists are held to 65, the lower of their two heights.
        EXPECT_LE(w->minimumSizeHint().width(), 145);
        EXPECT_LE(w->minimumSizeHint().height(), 65);
    }
    EXPECT_LE(drives->minimumSizeHint().width(), 145);
}
