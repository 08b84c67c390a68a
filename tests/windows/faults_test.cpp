// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_adapter.h"
#include "chart/chart_filling.h"
#include "imaging/qt_pictures.h"
#include "support/file_size_limit.h"
#include "support/scripted_prompts.h"
#include "widgets/controls.h"
#include "widgets/file_lists.h"
#include "windows/program_windows.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <tuple>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <jpeglib.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The program's messages word for word, since the tests compare whole texts and often whole lists
// of them.
const QString kRejected = QStringLiteral("When is a graphic file not a graphic file?");
const QString kExported = QStringLiteral("TXT tab-delimited output data reflect most recent plot.");
const QString kAppending = QStringLiteral("Appending new data to pre-existing file.");
const QString kScanLine = QStringLiteral("Scan line index out of range");

// A file that cannot be opened gives the same empty result as an empty file, so a comparison means
// something only when content is expected.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. A failed ASSERT_ returns from this helper only; the calling test
// goes on with the failure recorded.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Encodes in memory, so that a test can cut the bytes at a chosen place before they reach a file.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

// Red 1, green 2, blue 3 everywhere, so that a channel sum counts the pixels read.
QImage countingPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    return image;
}

QImage gradient(int width, int height)
{
    // The channels change along both axes and wrap at 256, so neighbouring pixels differ. Pixel
    // (40, 20) has red 280 % 256 = 24, green 260 % 256 = 4 and blue 60.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x + y) % 256));
    return image;
}

// A BMP whose header claims the given size, followed by a few bytes only.
QByteArray bmpClaiming(std::int32_t width, std::int32_t height)
{
    QByteArray b;
    // BMP numbers are little-endian; writing byte by byte gives that order on every machine.
    const auto put16 = [&b](std::uint16_t v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    const auto put32 = [&](std::uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
    b.append("BM");
    // The 14-byte file header: the file's size, a reserved field, and the offset 54 at which the
    // pixels begin, 14 + 40.
    put32(54 + 32);
    put32(0);
    put32(54);
    // The 40-byte picture header: its own size, width, height, one plane and 24 bits a pixel, with
    // the remaining six fields zero.
    put32(40);
    put32(static_cast<std::uint32_t>(width));
    // A negative height keeps its two's complement bits. In a BMP it says that the rows are stored
    // from the top down.
    put32(static_cast<std::uint32_t>(height));
    put16(1);
    put16(24);
    for (int i = 0; i < 6; ++i)
        put32(0);
    // 32 bytes of pixels, where 100000 x 100000 at three bytes each would need 30 GB.
    b.append(QByteArray(32, '\x55'));
    return b;
}

// Root ignores file modes; without the two overriding capabilities in
// its effective set (this thread only) it meets them like anyone else.
class FileModesApply final {
public:
    FileModesApply()
    {
        // Any user but root is taken to be bound by file modes already, so there is nothing to
        // lower or to restore.
        if (geteuid() != 0) {
            active = true;
            return;
        }
        // Version 3 of the interface passes two structures of 32 capability bits each, hence the
        // arrays of two. Both capabilities lowered here have numbers below 32 and lie in the
        // first.
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        // When the capabilities cannot be read, active stays false and the caller has to leave its
        // case out.
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2];
        std::memcpy(lowered, saved_, sizeof lowered);
        // Only the effective set loses the two bits. They stay in the permitted set, which is what
        // allows the destructor to raise them again.
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        active = syscall(SYS_capset, &header_, lowered) == 0;
        restore_ = active;
    }
    ~FileModesApply()
    {
        if (restore_)
            syscall(SYS_capset, &header_, saved_);
    }
    // A copy would restore the saved capabilities a second time, and possibly while the original
    // still needs them lowered.
    FileModesApply(const FileModesApply&) = delete;
    FileModesApply& operator=(const FileModesApply&) = delete;

    // True when file modes bind this thread, from the start or through the lowering. A test has to
    // look at it before it relies on a mode.
    bool active = false;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool restore_ = false;
};

// A JPEG of one colour, written a row at a time so that making it needs
// no memory of the picture's size.
void writeUniformJpeg(const QString& path, int width, int height)
{
    std::FILE* out = std::fopen(path.toLocal8Bit().constData(), "wb");
    ASSERT_NE(out, nullptr);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler has to be in place before jpeg_create_compress, which can already report
    // an error. This standard one ends the process on a fatal error, so the calls below need no
    // checks.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Reads in_color_space, so the input fields above have to be filled in first.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // The same row serves for the whole picture: at 8000 x 6000 that is 24000 bytes instead of 144
    // MB.
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3, 120);
    // jpeg_write_scanlines moves next_scanline on by the rows it took, which ends the loop after
    // exactly image_height rows.
    while (info.next_scanline < info.image_height) {
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&info, &p, 1);
    }
    // Writes out what is still buffered, so it has to come before the file is closed.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(out);
}

// The address space this process holds, in bytes.
[[maybe_unused]] rlim_t addressSpaceInUse()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0)
            return static_cast<rlim_t>(std::strtoull(line.c_str() + 7, nullptr, 10)) * 1024;
    return 0;
}

// Works the main form through its own fields, lists and buttons, with scripted answers in place of
// dialogs and a temporary folder for the files.
class FaultTest : public ::testing::Test {
protected:
    FaultTest()
    {
        // The members, the windows among them, are already built when this body runs; the C locale
        // holds from here on, not during their construction.
        QLocale::setDefault(QLocale::c());
        form.show();
    }
    ~FaultTest() override { QLocale::setDefault(QLocale::system()); }

    QString path(const QString& name) const { return folder.filePath(name); }

    void setField(const char* name, const QString& text)
    {
        form.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
    }

    // Fills the four end fields of one pane, the red end last. Nothing is checked against the
    // picture: BandsLeftBeyondASmallerPictureNeverReadOutsideIt needs ends that lie outside it.
    void setEnds(TSpecImData which, int xB, int yB, int xR, int yR)
    {
        const bool sample = which == TSpecImData::sample;
        const char* names[] = {sample ? "Edit2" : "Edit9", sample ? "Edit3" : "Edit10", sample ? "Edit5" : "Edit12",
                               sample ? "Edit6" : "Edit13"};
        const int values[] = {xB, yB, xR, yR};
        for (int i = 0; i < 4; ++i)
            setField(names[i], QString::number(values[i]));
    }

    void setWidth(int width)
    {
        // Goes one step at a time, so the wanted width has to be one the control can reach. At
        // most one of the two loops has work to do, and the last check makes sure that the form
        // follows the control.
        auto* updown = form.findChild<UpDown*>(QStringLiteral("UpDown1"));
        while (updown->position() < width)
            updown->stepUp();
        while (updown->position() > width)
            updown->stepDown();
        ASSERT_EQ(form.bandWidth(), width);
    }

    void plot(Trace trace, Abscissa abscissa)
    {
        // The enum values serve as item indexes, so their order has to match the order of the
        // buttons in both groups.
        form.findChild<RadioGroup*>(QStringLiteral("RadioGroup1"))->setItemIndex(static_cast<int>(trace));
        form.findChild<RadioGroup*>(QStringLiteral("RadioGroup2"))->setItemIndex(static_cast<int>(abscissa));
        form.Button1Click();
    }

    // Double-clicks the named entry of a pane's file list; between the
    // listing and the click, meanwhile runs.
    void openFromList(TSpecImData which, const QString& name, const std::function<void()>& meanwhile = {})
    {
        auto* files = form.findChild<FileListBox*>(
            QString::fromLatin1(which == TSpecImData::sample ? "FileListBox1" : "FileListBox2"));
        files->setMask(QStringLiteral("*"));
        files->setDirectory(folder.path());
        // Lists the folder again, so that files written since the last listing appear even though
        // the folder is the same.
        files->refresh();
        const auto items = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        files->setCurrentItem(items.front());
        if (meanwhile)
            meanwhile();
        // Takes the place of a real double click. The form's handler has run by the time this
        // returns, so callers can check messages and pane straight away.
        emit files->fileDoubleClicked();
    }

    QTemporaryDir folder;
    // The order of these members matters: windows is given prompts and so must be built after it
    // and destroyed before it, while form and chart are references into windows.
    ScriptedPrompts prompts;
    ProgramWindows windows{prompts};
    TForm1& form = windows.form1;
    ChartAdapter& chart = form.chart();
};

// What a failed load must leave alone in a pane.
struct PaneState {
    QImage shown;
    QImage working;
    std::string filename;
    std::int32_t xminpixel, yminpixel, xmaxpixel, ymaxpixel;
    double minLambda, maxLambda;

    static PaneState of(const TForm1& form, TSpecImData which)
    {
        const TSpectrum& s = which == TSpecImData::sample ? form.sampleSpectrum() : form.referenceSpectrum();
        // copy() gives the snapshot pixels of its own, so a load that wrote into the form's
        // pictures could not change it as well.
        return {form.displayedPicture(which).copy(), pictureImage(form.workingPicture(which)).copy(), s.Filename,
                s.xminpixel, s.yminpixel, s.xmaxpixel, s.ymaxpixel, s.MinLambda, s.MaxLambda};
    }

    void expectSame(const PaneState& o) const
    {
        // QImage compares contents, so equal pictures in different memory match. All checks are
        // non-fatal, and one run shows every part that changed.
        EXPECT_EQ(shown, o.shown);
        EXPECT_EQ(working, o.working);
        EXPECT_EQ(filename, o.filename);
        EXPECT_EQ(std::tie(xminpixel, yminpixel, xmaxpixel, ymaxpixel),
                  std::tie(o.xminpixel, o.yminpixel, o.xmaxpixel, o.ymaxpixel));
        // Exact comparison of doubles is right here: a value that was left alone has not been
        // calculated again.
        EXPECT_EQ(minLambda, o.minLambda);
        EXPECT_EQ(maxLambda, o.maxLambda);
    }
};

class ExportFaultTest : public FaultTest {
protected:
    // A real plot first, so that the export writes a block of some size.
    void SetUp() override
    {
        gradient(60, 30).save(path(QStringLiteral("s.png")));
        gradient(70, 30).save(path(QStringLiteral("r.png")));
        setEnds(TSpecImData::sample, 5, 15, 55, 15);
        setEnds(TSpecImData::reference, 3, 15, 66, 14);
        form.Openfile(path(QStringLiteral("s.png")), TSpecImData::sample);
        form.Openfile(path(QStringLiteral("r.png")), TSpecImData::reference);
        plot(Trace::transmittance, Abscissa::wavelength);
        ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
        // More than 40 rows make a block longer than the 1000 bytes that the size-limit cases
        // leave room for.
        ASSERT_GT(form.ratioSpec().numlambda, 40);
    }
};

TEST_F(ExportFaultTest, AFailedWriteIsReportedAndKeepsWhatWasThere)
{
    // Ending in a block's closing blank row, as a whole export does: the next
    // block follows it directly.
    const QByteArray earlier = "earlier measurement\r\n1\t2\t3\r\n \t \t \t \t \t \t  \t \t \t \t \t \t  \t \t \r\n";
    // How the failure comes about. With none, a folder in the way or a missing one is enough;
    // fileModes takes a permission away; sizeLimit lets the write begin and then stops it.
    enum class Obstacle { none, fileModes, sizeLimit };
    const struct {
        const char* name;
        QString target;
        bool existing;    // a file of earlier content is there
        bool appending;   // the appending message comes before the error
        // The errno value of the failed call; its system text ends the expected message.
        int error;
        Obstacle setup;
    } cases[] = {
        {"read-only file", QStringLiteral("kept.txt"), true, true, EACCES, Obstacle::fileModes},
        {"read-only folder", QStringLiteral("locked/new.txt"), false, false, EACCES, Obstacle::fileModes},
        {"folder in the way", QStringLiteral("in the way.txt"), false, false, EISDIR, Obstacle::none},
        {"missing folder", QStringLiteral("not here/new.txt"), false, false, ENOENT, Obstacle::none},
        {"existing file, full part way", QStringLiteral("partial.txt"), true, true, EFBIG, Obstacle::sizeLimit},
        {"new file, full part way", QStringLiteral("partial-new.txt"), false, false, EFBIG, Obstacle::sizeLimit},
    };
    QStringList unchecked;  // cases this process cannot bring about
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("locked")));
    // This folder bears the very name of a case's target, so opening that for writing fails with
    // EISDIR.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("in the way.txt")));

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = path(c.target);
        if (c.existing)
            writeAll(target, earlier);
        prompts.messages.clear();
        prompts.saveAnswers = {target};
        switch (c.setup) {
        case Obstacle::none:
            form.Button2Click();
            break;
        case Obstacle::fileModes: {
            // An existing file loses its own write permission. For a new file the folder loses it,
            // since creating an entry needs write permission there; its execute bit stays, so that
            // the way into it is still open.
            const QString lockedPath = c.existing ? target : QFileInfo(target).path();
            const auto mode = c.existing ? QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                         : QFileDevice::ReadOwner | QFileDevice::ExeOwner;
            ASSERT_TRUE(QFile::setPermissions(lockedPath, mode));
            {
                // Lowered for the export alone; the checks and the cleaning up run with the former
                // rights.
                FileModesApply modes;
                if (modes.active)
                    form.Button2Click();
            }
            // Put back before the checks, which read the file or look into the folder.
            QFile::setPermissions(lockedPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            // If the modes could not be made to apply, the export was not run and left no message.
            // The case is then noted for the skip at the end and not counted as passed.
            if (prompts.messages.isEmpty()) {
                unchecked << QString::fromLatin1(c.name);
                continue;
            }
            break;
        }
        case Obstacle::sizeLimit: {
            // Room for a part of the block only.
            FileSizeLimit limit(static_cast<rlim_t>(c.existing ? earlier.size() : 0) + 1000);
            // The limit is on the whole file, so the earlier content is added to the 1000 bytes
            // for the new block. It has to end with this scope, because the later exports write
            // more than that.
            ASSERT_TRUE(limit.active);
            form.Button2Click();
            break;
        }
        }

        QStringList expected;
        if (c.appending)
            expected << kAppending;
        expected << QStringLiteral("Cannot write to ") + target + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(c.error));
        // The whole list is compared, so an extra message or a wrong order fails as well.
        EXPECT_EQ(prompts.messages, expected);
        EXPECT_FALSE(prompts.messages.contains(kExported));
        // The chosen name is remembered although the export failed.
        EXPECT_EQ(form.fileNameCache(), target);
        if (c.existing) {
            // For the size-limit case this means that the bytes already written were taken away
            // again.
            EXPECT_EQ(readAll(target), earlier);
        } else if (QFileInfo(target).isDir()) {
            EXPECT_TRUE(QDir(target).isEmpty());
        } else {
            // A new file that was begun and could not be finished must not stay behind.
            EXPECT_FALSE(QFileInfo::exists(target));
        }
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("not here"))));

    // Nothing was left half-done: the same file takes the next export whole.
    const QString partial = path(QStringLiteral("partial.txt"));
    prompts.messages.clear();
    prompts.saveAnswers = {partial};
    form.Button2Click();
    EXPECT_EQ(prompts.messages, (QStringList{kAppending, kExported}));
    const QByteArray after = readAll(partial);
    EXPECT_TRUE(after.startsWith(earlier + "pixel number\twavelength\t"));
    EXPECT_GT(after.size(), earlier.size() + 1000);
    // One heading only: the block that the size limit cut short has left no trace in the file.
    EXPECT_EQ(after.count("pixel number\twavelength\tIsample(red)"), 1);

    // A file that can be written but not read is still appended to, never
    // made anew over what it held.
    const QString writeOnly = path(QStringLiteral("write-only.txt"));
    writeAll(writeOnly, earlier);
    ASSERT_TRUE(QFile::setPermissions(writeOnly, QFileDevice::WriteOwner));
    prompts.messages.clear();
    prompts.saveAnswers = {writeOnly};
    {
        FileModesApply modes;
        if (modes.active) {
            QFile probe(writeOnly);
            // Makes sure that this process really cannot read the file; otherwise the append would
            // prove nothing.
            EXPECT_FALSE(probe.open(QIODevice::ReadOnly));
            form.Button2Click();
        } else {
            unchecked << QStringLiteral("write-only file");
        }
    }
    QFile::setPermissions(writeOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!prompts.messages.isEmpty()) {
        EXPECT_EQ(prompts.messages, (QStringList{kAppending, kExported}));
        const QByteArray appended = readAll(writeOnly);
        EXPECT_TRUE(appended.startsWith(earlier + "pixel number\twavelength\t"));
        // Both blocks come from the same plot and must agree byte for byte. Both files begin with
        // the same earlier bytes, so one offset serves for both.
        EXPECT_EQ(appended.mid(earlier.size()), readAll(partial).mid(earlier.size()));
    }

    // The skip comes last, so that every case that could be brought about has been checked by now,
    // and the report names the others.
    if (!unchecked.isEmpty())
        GTEST_SKIP() << "file modes do not apply to this process: " << unchecked.join(QStringLiteral(", ")).toStdString();
}

TEST_F(FaultTest, AFailedLoadKeepsThePaneOrRejectsThePicture)
{
    const QImage good = gradient(24, 18);
    good.save(path(QStringLiteral("good.png")));
    const QByteArray jpeg = encoded(gradient(64, 48), "JPEG");
    const QByteArray png = encoded(gradient(64, 48), "PNG");
    // Far longer than the 150 bytes kept for the cut inside the header.
    ASSERT_GT(jpeg.size(), 600);

    // Rejected files give the fixed text, empty the pane and still leave their name in the record.
    // Unreadable ones give a message with the file's path, and the pane keeps everything.
    enum class Kind { rejected, unreadable };
    const struct {
        const char* name;
        QString file;
        QByteArray bytes;
        Kind kind;
        bool locked = false;   // no read permission
        bool vanish = false;   // removed after the list showed it
    } cases[] = {
        {"vanished", QStringLiteral("gone.png"), png, Kind::unreadable, false, true},
        {"no read permission", QStringLiteral("locked.jpg"), jpeg, Kind::unreadable, true},
        {"JPEG cut inside its header", QStringLiteral("header-cut.jpg"), jpeg.left(150), Kind::rejected},
        {"PNG cut in half", QStringLiteral("half.png"), png.left(png.size() / 2), Kind::unreadable},
        {"PNG cut after its signature", QStringLiteral("signature.png"), png.left(12), Kind::unreadable},
        {"BMP claiming 100000 x 100000", QStringLiteral("huge.bmp"), bmpClaiming(100000, 100000), Kind::rejected},
        {"BMP claiming -100000 rows", QStringLiteral("upside.bmp"), bmpClaiming(100000, -100000), Kind::rejected},
    };

    QStringList unchecked;  // cases this process cannot bring about
    for (const TSpecImData which : {TSpecImData::sample, TSpecImData::reference}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (which == TSpecImData::sample ? " (sample)" : " (reference)"));
            const QString file = path(c.file);
            // A lambda, so that the flag is read anew at each use, before and after the load.
            const auto loaded = [&] { return which == TSpecImData::sample ? form.pic1Loaded() : form.pic2Loaded(); };

            // Each case begins with a good picture in the pane, so that there is something to keep
            // or to lose.
            openFromList(which, QStringLiteral("good.png"));
            ASSERT_TRUE(loaded());
            const PaneState before = PaneState::of(form, which);
            writeAll(file, c.bytes);
            // Filled only for the locked case. The lowered rights then last until the reset below,
            // over both ways of loading.
            std::optional<FileModesApply> modes;
            if (c.locked) {
                ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
                modes.emplace();
                if (!modes->active) {
                    unchecked << QString::fromLatin1(c.name);
                    continue;
                }
            }
            prompts.messages.clear();
            // The file is removed after the list has shown it and before the double click, so the
            // load meets a name that no longer exists.
            openFromList(which, c.file, [&] {
                if (c.vanish)
                    QFile::remove(file);
            });

            ASSERT_EQ(prompts.messages.size(), 1) << prompts.messages.join(QLatin1Char('|')).toStdString();
            PaneState expected = before;
            if (c.kind == Kind::rejected) {
                EXPECT_EQ(prompts.messages.front(), kRejected);
                EXPECT_FALSE(loaded());
                // A rejection changes the name and the pictures only; the ends and wavelengths in
                // the record stay as they were.
                expected.filename = file.toStdString();
                // Rejected, the pane is empty, and shows no earlier photograph.
                expected.shown = QImage();
                expected.working = QImage();
            } else {
                EXPECT_NE(prompts.messages.front(), kRejected);
                EXPECT_TRUE(prompts.messages.front().contains(file)) << prompts.messages.front().toStdString();
                EXPECT_TRUE(loaded());
            }
            PaneState::of(form, which).expectSame(expected);

            // Called directly, the load reports a rejected picture itself and
            // passes any other failure on without a message.
            if (c.vanish)
                continue;
            // The load through the list may have emptied the pane, so the direct call starts from
            // a good picture again.
            openFromList(which, QStringLiteral("good.png"));
            prompts.messages.clear();
            if (c.kind == Kind::rejected) {
                EXPECT_NO_THROW(form.Openfile(file, which));
                EXPECT_EQ(prompts.messages, QStringList{kRejected});
            } else {
                EXPECT_THROW(form.Openfile(file, which), PictureError);
                EXPECT_TRUE(prompts.messages.isEmpty());
            }
            modes.reset();
            QFile::remove(file);
        }
        // Leaves this pane with the good picture. When the reference pane has had its turn, the
        // sizes checked below show that the sample pane still holds its own.
        openFromList(which, QStringLiteral("good.png"));
    }

    // The other pane was never touched by the failures of this one.
    EXPECT_EQ(form.displayedPicture(TSpecImData::sample).size(), good.size());
    EXPECT_EQ(pictureImage(form.workingPicture(TSpecImData::sample)).size(), good.size());
    if (!unchecked.isEmpty())
        GTEST_SKIP() << "file modes do not apply to this process: " << unchecked.join(QStringLiteral(", ")).toStdString();
}

TEST_F(FaultTest, AJpegCutInItsPixelsIsRejected)
{
    // The decoder would fill the missing rows with grey: a half-copied
    // photograph is refused instead of measured.
    const QByteArray jpeg = encoded(gradient(64, 48), "JPEG");
    // Two thirds keep the header whole and end within the pixel data, unlike the cut at 150 bytes
    // in the test above.
    writeAll(path(QStringLiteral("cut.jpg")), jpeg.left(jpeg.size() * 2 / 3));
    openFromList(TSpecImData::sample, QStringLiteral("cut.jpg"));
    EXPECT_FALSE(form.pic1Loaded());
    EXPECT_EQ(prompts.messages, QStringList{kRejected});
    EXPECT_EQ(form.sampleSpectrum().Filename, path(QStringLiteral("cut.jpg")).toStdString());

    // The whole file still loads.
    prompts.messages.clear();
    writeAll(path(QStringLiteral("whole.jpg")), jpeg);
    openFromList(TSpecImData::sample, QStringLiteral("whole.jpg"));
    EXPECT_TRUE(form.pic1Loaded());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(FaultTest, OneRowAndOnePixelPicturesLoadAndPlot)
{
    // 30000 x 1: a one-pixel line along the whole row sums every pixel once.
    QImage wide = countingPicture(30000, 1);
    wide.save(path(QStringLiteral("wide.png")));
    setEnds(TSpecImData::sample, 0, 0, 29999, 0);
    // The same line as the sample's, from right to left: index 0 of the sample and index 29999 of
    // the reference are the same pixel.
    setEnds(TSpecImData::reference, 29999, 0, 0, 0);
    openFromList(TSpecImData::sample, QStringLiteral("wide.png"));
    openFromList(TSpecImData::reference, QStringLiteral("wide.png"));
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form.displayedPicture(TSpecImData::sample).size(), QSize(30000, 1));
    EXPECT_EQ(pictureImage(form.workingPicture(TSpecImData::reference)).size(), QSize(30000, 1));

    plot(Trace::intensityBoth, Abscissa::pixelNumber);
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    const TSpectrum& s = form.sampleSpectrum();
    ASSERT_EQ(s.numlambda, 30000);
    // In this plot series 3 holds the sample's points and series 7 the reference's, one for each
    // pixel along the band.
    EXPECT_EQ(chart.pointCount(3), 30000);
    EXPECT_EQ(chart.pointCount(7), 30000);
    double red = 0;
    for (double v : s.redintense)
        red += v;
    EXPECT_EQ(red, 29999.0);  // the first pixel was made black
    // The total adds the three channels of a pixel: 1 + 2 + 3.
    EXPECT_EQ(s.totalintense[1], 6.0);
    EXPECT_EQ(form.referenceSpectrum().totalintense[29999], 0.0);  // the red end there is the black pixel

    // Any band wider than the single row reaches rows that are not there.
    setWidth(5);
    // Width 5 takes two rows on either side of the line, so rows -2 to 2, of which only row 0
    // exists.
    const QVector<QPointF> before = chart.seriesPoints(3);
    plot(Trace::intensityBoth, Abscissa::pixelNumber);
    EXPECT_EQ(prompts.messages, QStringList{kScanLine});
    // The stopped request leaves the earlier points in the chart.
    EXPECT_EQ(chart.seriesPoints(3), before);

    // 1 x 1: the band is the single (black) pixel.
    setWidth(1);
    countingPicture(1, 1).save(path(QStringLiteral("dot.png")));
    setEnds(TSpecImData::sample, 0, 0, 0, 0);
    setEnds(TSpecImData::reference, 0, 0, 0, 0);
    prompts.messages.clear();
    openFromList(TSpecImData::sample, QStringLiteral("dot.png"));
    openFromList(TSpecImData::reference, QStringLiteral("dot.png"));
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(pictureImage(form.workingPicture(TSpecImData::sample)).size(), QSize(1, 1));
    // Used after both requests: the spectrum is calculated each time, even when the plot itself is
    // refused.
    const auto expectOnePoint = [&] {
        ASSERT_EQ(form.sampleSpectrum().numlambda, 1);
        EXPECT_EQ(form.sampleSpectrum().totalintense[0], 0.0);
        EXPECT_EQ(form.referenceSpectrum().numlambda, 1);
    };
    // On pixels a single pixel has no range to show: the request says so and stops.
    prompts.messages.clear();
    const QVector<QPointF> wideTrace = chart.seriesPoints(3);
    plot(Trace::intensityBoth, Abscissa::pixelNumber);
    expectOnePoint();
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Scale parameters must allow a finite range of pixels or "
                                                           "wavelengths to be displayed.  Please assign spectral "
                                                           "range. Possible cause: missing image.")});
    // The trace still shown is the one of the 30000-pixel picture.
    EXPECT_EQ(chart.seriesPoints(3), wideTrace);
    // On wavelengths the axis comes from the fields and the single point,
    // its wavelength 0 / 0, is drawn.
    prompts.messages.clear();
    plot(Trace::intensityBoth, Abscissa::wavelength);
    expectOnePoint();
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(chart.pointCount(3), 1);
    // NaN is unequal to everything, itself included, so it cannot be checked with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(chart.seriesPoints(3).front().x()));
    EXPECT_EQ(chart.seriesPoints(7).front().y(), 0.0);
}

TEST_F(FaultTest, BandsLeftBeyondASmallerPictureNeverReadOutsideIt)
{
    const int W = 12;
    const int H = 9;
    gradient(60, 40).save(path(QStringLiteral("large.png")));
    countingPicture(W, H).save(path(QStringLiteral("small.png")));
    // The last entry is also used as allowed.back() below, to tell a refused scale from a drawn
    // plot. A new text therefore has to go before it.
    const QStringList allowed = {kScanLine, QStringLiteral("Is the box a point?"),
                                 QStringLiteral("Not showing spectrum location in image.  Current drawing "
                                                "parameters exceed image size.  Please retry setting spectrum "
                                                "location."),
                                 QStringLiteral("Scale parameters must allow a finite range of pixels or "
                                                "wavelengths to be displayed.  Please assign spectral range. "
                                                "Possible cause: missing image.")};

    const struct {
        // All ends lie within the large picture's 60 x 40 pixels, while the small one has columns
        // 0 to 11 and rows 0 to 8. Horizontal, vertical and slanted bands and single points occur,
        // each kind both inside the small picture and beyond it.
        int xB, yB, xR, yR;
    } bands[] = {
        {0, 0, 59, 0},    {0, 4, 59, 4},   {59, 8, 0, 8},   {3, 39, 3, 0},  {11, 0, 11, 39}, {30, 2, 30, 20},
        {0, 0, 59, 39},   {59, 0, 0, 39},  {11, 8, 0, 0},   {3, 39, 5, 0},  {0, 2, 59, 5},   {20, 20, 50, 30},
        {0, 0, 0, 0},     {40, 30, 40, 30}, {2, 4, 9, 4},   {6, 0, 6, 8},
    };
    const int widths[] = {1, 2, 5, 50, 99};

    int drawn = 0;
    int stopped = 0;
    for (const auto& b : bands) {
        // Marked on the large picture, then the smaller one loaded over it.
        setWidth(1);
        setEnds(TSpecImData::sample, b.xB, b.yB, b.xR, b.yR);
        setEnds(TSpecImData::reference, b.xB, b.yB, b.xR, b.yR);
        form.Openfile(path(QStringLiteral("large.png")), TSpecImData::sample);
        form.Openfile(path(QStringLiteral("large.png")), TSpecImData::reference);
        form.Openfile(path(QStringLiteral("small.png")), TSpecImData::sample);
        form.Openfile(path(QStringLiteral("small.png")), TSpecImData::reference);

        for (const int w : widths) {
            SCOPED_TRACE(testing::Message() << "band (" << b.xB << ", " << b.yB << ") to (" << b.xR << ", " << b.yR
                                            << "), width " << w);
            setWidth(w);
            prompts.messages.clear();
            const QVector<QPointF> before = chart.seriesPoints(3);
            plot(Trace::intensityBoth, Abscissa::pixelNumber);
            // Other texts than these fail the test, so a new message for such bands has to be
            // allowed here first.
            for (const QString& m : prompts.messages)
                EXPECT_TRUE(allowed.contains(m) || m.startsWith(QStringLiteral("Unexpected x span. y = ")))
                    << m.toStdString();

            const TSpectrum& s = form.sampleSpectrum();
            // The band covers h rows on either side of its line, 2 * h + 1 in all: width 5 gives
            // five rows, and width 2 gives three.
            const int h = w / 2;
            const bool horizontal = b.yB == b.yR && b.xB != b.xR;
            const bool vertical = b.xB == b.xR && b.yB != b.yR;
            // A horizontal band at y 4 with width 5 covers rows 2 to 6 and stays inside; with
            // width 50 it would run from -21 to 29. A vertical band spreads sideways, so its width
            // does not count, and only its lower end can leave the picture.
            const bool rowsOutside = horizontal ? b.yB - h < 0 || b.yB + h > H - 1
                                                : vertical && std::max(b.yB, b.yR) > H - 1;
            // For slanted bands and single points both flags are false, and the test asks for
            // neither outcome.
            const bool rowsInside = horizontal ? !rowsOutside : vertical && !rowsOutside;
            if (rowsOutside) {
                EXPECT_TRUE(prompts.messages.contains(kScanLine));
            }
            if (rowsInside) {
                EXPECT_FALSE(prompts.messages.contains(kScanLine));
            }

            if (prompts.messages.contains(kScanLine)) {
                ++stopped;
                // The walk stopped: nothing after it, the plot left as it was,
                // the record without totals and wavelengths.
                EXPECT_EQ(prompts.messages.back(), kScanLine);
                EXPECT_EQ(chart.seriesPoints(3), before);
                for (const SpectrumArray* a : {&s.totalintense, &s.wavelength})
                    for (double v : *a)
                        EXPECT_EQ(v, 0.0);
            } else if (!prompts.messages.contains(allowed.back())) {
                // Neither the walk nor the scale check stopped this request, so each entry of the
                // two spectra must have become a point.
                ++drawn;
                EXPECT_EQ(chart.pointCount(3), s.numlambda);
                EXPECT_EQ(chart.pointCount(7), form.referenceSpectrum().numlambda);
            }

            // Every pixel is read at most once, and only pixels of the picture.
            double red = 0;
            double green = 0;
            for (std::size_t i = 0; i < s.redintense.size(); ++i) {
                red += s.redintense[i];
                green += s.greenintense[i];
            }
            // Each pixel has red 1 except the black one at the top left, so the 12 x 9 picture can
            // give 107 at most. A larger sum would mean pixels read twice or from elsewhere.
            EXPECT_LE(red, W * H - 1.0);
            // Green is 2 where red is 1, and the black pixel adds nothing to either.
            EXPECT_EQ(green, 2 * red);
            if (horizontal && rowsInside) {
                // Columns beyond the picture are passed over without a message. The band from x 0
                // to 59 at y 4 keeps columns 0 to 11; with width 5 that makes 5 * 12 = 60 pixels.
                const int columns = std::min(std::max(b.xB, b.xR), W - 1) - std::max(std::min(b.xB, b.xR), 0) + 1;
                // The black pixel at the top left adds nothing, so a band that covers it sums to
                // one less: y 0 with width 1 gives 12 - 1 = 11.
                const bool corner = b.yB - h <= 0 && std::min(b.xB, b.xR) <= 0;
                EXPECT_EQ(red, (2 * h + 1) * columns - (corner ? 1 : 0));
            }
        }
    }
    // The sample of bands covers both outcomes.
    EXPECT_GT(drawn, 10);
    EXPECT_GT(stopped, 10);
}

}  // namespace

// A photograph larger than the memory the process may still take is refused
// with a message, and the pane keeps its picture, flag, name and ends.  Run
// in a child process, whose memory is limited: through the allocator's
// options under AddressSanitizer (whose shadow memory rules out a limit on
// the address space), otherwise through the address-space limit, at several
// heights so that each allocation of the load in turn is the one that fails.
TEST_F(FaultTest, APhotographBeyondTheMemoryIsRefusedAndThePaneKept)
{
    constexpr int width = 8000, height = 6000;  // 192 MB decoded
#if defined(__SANITIZE_ADDRESS__)
    const std::string previous = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    // AddressSanitizer reads its options when a process starts, so this reaches the child and not
    // the running test. The 192 MB picture is above the 160 MB allowed for one allocation, and
    // with the first option the allocator then returns null instead of ending the process.
    setenv("ASAN_OPTIONS", (previous + ":allocator_may_return_null=1:max_allocation_size_mb=160").c_str(), 1);
    const std::vector<rlim_t> headroom = {0};  // the allocator's option is the limit
#else
    constexpr rlim_t pictureBytes = rlim_t{width} * height * 4;
    // 96, 288 and 480 MB above what the process already holds: too little for one decoded picture,
    // enough for one, and enough for two.
    const std::vector<rlim_t> headroom = {pictureBytes / 2, pictureBytes * 3 / 2, pictureBytes * 5 / 2};
#endif
    // In this style the child is the test program started afresh, which runs this test from its
    // beginning up to the death test. It therefore has a folder, pictures and windows of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");

    gradient(24, 18).save(path(QStringLiteral("good.png")));
    // Written row by row, so that making the file does not itself need the memory whose lack is
    // being tested.
    writeUniformJpeg(path(QStringLiteral("large.jpg")), width, height);
    for (const TSpecImData which : {TSpecImData::sample, TSpecImData::reference}) {
        openFromList(which, QStringLiteral("good.png"));
        // These ends lie inside the 24 x 18 picture; they are part of what a refused load must
        // leave alone.
        setEnds(which, 2, 3, 20, 15);
    }

    for (const rlim_t extra : headroom) {
        for (const TSpecImData which : {TSpecImData::sample, TSpecImData::reference}) {
            SCOPED_TRACE(std::to_string(extra >> 20) + " MB to spare, " +
                         (which == TSpecImData::sample ? "sample" : "reference"));
            // Runs in the child only and ends it on every path: code 0 for an accepted outcome, 1
            // for a failed check, 3 when the limit could not be set.
            const auto attempt = [&] {
                if (extra > 0) {
                    // The limit counts all address space, so what is in use already is added to
                    // the room to be left.
                    const rlimit limit{addressSpaceInUse() + extra, RLIM_INFINITY};
                    if (setrlimit(RLIMIT_AS, &limit) != 0)
                        std::_Exit(3);
                }
                const PaneState before = PaneState::of(form, which);
                const auto loaded = [&] {
                    return which == TSpecImData::sample ? form.pic1Loaded() : form.pic2Loaded();
                };
                prompts.messages.clear();
                openFromList(which, QStringLiteral("large.jpg"));
                // The good picture is 24 pixels wide, so this width can only come from the large
                // one.
                if (form.workingPicture(which).width() == width) {
                    // Enough memory after all: loaded whole.
                    std::fprintf(stderr, "loaded\n");
                    // Ends the child at once, without destructors or exit handlers running under
                    // the memory limit.
                    std::_Exit(loaded() && prompts.messages.isEmpty() ? 0 : 1);
                }
                EXPECT_EQ(prompts.messages.size(), 1);
                EXPECT_TRUE(prompts.messages.value(0).startsWith(QStringLiteral("Not enough memory")))
                    << prompts.messages.join(QLatin1Char('|')).toStdString();
                EXPECT_TRUE(loaded());
                // Pictures, name, ends and wavelengths must all be as before the attempt.
                before.expectSame(PaneState::of(form, which));
                std::fprintf(stderr, "refused\n");
                // Failed checks in the child do not reach the parent by themselves, so they are
                // passed on through the exit code.
                std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
            };
            // With the least room the load must be refused; with more it may succeed.
            EXPECT_EXIT(attempt(), ::testing::ExitedWithCode(0), extra == headroom.front() ? "refused" : "");
        }
    }
}
