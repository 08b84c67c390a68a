// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a 24-megapixel JPEG into a pane, from the double-click to the
// picture shown with its band outline, against the floor: libjpeg-turbo
// decoding the same file into memory that is already there.  Then, with
// `--memory` (run it alone), the resident memory of a window holding two such
// photographs with their outlines, against the bytes of the two pictures.
#include "widgets/controls.h"
#include "widgets/file_lists.h"
#include "bare_decode.h"
#include "bench_window.h"
#include "windows/program_windows.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>


namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A band of colour across noise, as a camera gives it, at the quality of a
// phone's photograph.
QString photograph(const QString& folder, const char* name, unsigned seed)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    std::mt19937 rng(seed);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const bool band = y > 1700 && y < 2300;
        for (int x = 0; x < kWidth; ++x) {
            const int noise = static_cast<int>(rng() & 0x1F);
            row[x] = band ? qRgb(x * 255 / kWidth, 128 + noise, 255 - x * 255 / kWidth) : qRgb(noise, noise, noise);
        }
    }
    const QString path = folder + u'/' + QString::fromLatin1(name);
    image.save(path, "JPEG", 90);
    return path;
}

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

const QString& samplePath()
{
    static const QString path = photograph(folder().path(), "sample.jpg", 1);
    return path;
}

std::vector<unsigned char> fileBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

// The floor: the library alone, from bytes in memory into pixels whose
// memory is already there.
void BM_BareDecode(benchmark::State& state)
{
    const std::vector<unsigned char> bytes = fileBytes(samplePath());
    std::vector<unsigned char> pixels(std::size_t(kWidth) * kHeight * 4, 1);
    for (auto _ : state) {
        bareDecode(bytes, pixels.data(), kWidth);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

// The user's double-click on the file list, until the pane has painted.
void doubleClick(TForm1& form, const char* list, const QString& path)
{
    auto* files = form.findChild<FileListBox*>(QString::fromLatin1(list));
    files->setMask(QStringLiteral("*.jpg"));
    files->setDirectory(QFileInfo(path).path());
    const auto items = files->findItems(QFileInfo(path).fileName(), Qt::MatchExactly);
    files->setCurrentItem(items.value(0));
    emit files->fileDoubleClicked();
    QApplication::processEvents();
}

void BM_LoadIntoPane(benchmark::State& state)
{
    const QString& path = samplePath();
    SilentPrompts prompts;
    ProgramWindows windows(prompts);
    showWithBands(windows.form1);
    for (auto _ : state)
        doubleClick(windows.form1, "FileListBox1", path);
    if (prompts.messages || !windows.form1.pic1Loaded())
        state.SkipWithError("the load showed a message");
}
BENCHMARK(BM_LoadIntoPane)->Unit(benchmark::kMillisecond)->UseRealTime();

// A figure of /proc/self/status ("VmRSS", "VmHWM"), in KiB.
long statusKiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

int memoryReport()
{
    // The photographs are made first, in a child, so that their making
    // leaves nothing behind in this process.
    QTemporaryDir where;
    const QString command = QStringLiteral("\"%1\" --make-photographs \"%2\"")
                                .arg(QCoreApplication::applicationFilePath(), where.path());
    if (std::system(command.toLocal8Bit().constData()) != 0)
        return 1;
    SilentPrompts prompts;
    ProgramWindows windows(prompts);
    showWithBands(windows.form1);
    QApplication::processEvents();
    const long empty = statusKiB("VmRSS");
    doubleClick(windows.form1, "FileListBox1", where.filePath(QStringLiteral("sample.jpg")));
    doubleClick(windows.form1, "FileListBox2", where.filePath(QStringLiteral("reference.jpg")));
    if (prompts.messages || !windows.form1.pic1Loaded() || !windows.form1.pic2Loaded()) {
        std::fprintf(stderr, "the loads showed a message\n");
        return 1;
    }
    const long loaded = statusKiB("VmRSS");
    const long peak = statusKiB("VmHWM");
    const double pictures = 2.0 * kWidth * kHeight * 4 / 1024;
    std::printf("two %d x %d photographs: pictures %.0f MiB\n", kWidth, kHeight, pictures / 1024);
    std::printf("resident: empty window %.0f MiB, with both %.0f MiB (%.2f x the pictures), peak %.0f MiB "
                "(%.2f x)\n",
                empty / 1024.0, loaded / 1024.0, loaded / pictures, peak / 1024.0, peak / pictures);
    std::printf("added by the two loads: %.0f MiB (%.2f x the pictures)\n", (loaded - empty) / 1024.0,
                (loaded - empty) / pictures);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "--make-photographs") == 0) {
        photograph(QString::fromLocal8Bit(argv[2]), "sample.jpg", 1);
        photograph(QString::fromLocal8Bit(argv[2]), "reference.jpg", 2);
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--memory") == 0)
        return memoryReport();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
