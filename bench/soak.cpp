// SPDX-License-Identifier: GPL-3.0-or-later
// Long use of the main window: photographs loaded, marked, plotted and
// exported over and over, with the resident memory watched.  Exits non-zero
// when the memory keeps growing after the first cycles or a step fails.
//
//   soak [cycles]      (500 by default)

#include "chart/chart_adapter.h"
#include "chart/chart_filling.h"
#include "widgets/controls.h"
#include "windows/program_windows.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>

#include <unistd.h>

namespace {

// Growth of the resident memory allowed after the first cycles.
constexpr double kAllowedGrowthMegabytes = 16;
constexpr int kSettleCycles = 10;

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Answers for the user: click meanings from a queue, the export file for
// every save dialog; messages other than the export's are counted as faults.
class SoakPrompts final : public Prompts {
public:
    void message(const QString& text) override
    {
        if (text == QLatin1String("Appending new data to pre-existing file.")
            || text == QLatin1String("TXT tab-delimited output data reflect most recent plot.")) {
            ++exportMessages;
            return;
        }
        if (++faults <= 5)
            std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    void detailedMessage(const QString& text, const QString&) override { message(text); }
    TSpecButVal pointMeaning() override
    {
        if (answers.empty())
            return TSpecButVal::neither;
        const TSpecButVal answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QString> openPicture(const QString&) override { return std::nullopt; }
    std::optional<QString> openFile(const QString&) override { return std::nullopt; }
    bool ask(const QString&) override { return false; }
    int choose(const QString&, const QStringList&, const QRect&) override { return -1; }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override { return exportFile; }
    bool print(QPrinter&) override { return false; }
    bool printSetup(QPrinter&) override { return false; }
    int exec(QDialog&) override { return QDialog::Rejected; }

    std::deque<TSpecButVal> answers;
    QString exportFile;
    int exportMessages = 0;
    int faults = 0;
};

// A 12-megapixel "photograph": a spectrum-like band of colours across a
// noisy background.
QImage photograph(int seed)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QRadialGradient glow(QPointF(2000 + 300 * seed, 1500), 2500);
    glow.setColorAt(0, QColor(60 + 40 * seed, 50, 40));
    glow.setColorAt(1, QColor(5, 5, 10));
    painter.fillRect(image.rect(), glow);
    QLinearGradient band(200, 0, 3800, 0);
    band.setColorAt(0.0, QColor(90, 0, 160));
    band.setColorAt(0.3, QColor(0, 80, 255));
    band.setColorAt(0.5, QColor(0, 255, 60));
    band.setColorAt(0.7, QColor(255, 230, 0));
    band.setColorAt(1.0, QColor(230, 0, 0));
    painter.fillRect(QRect(200, 1400 + 50 * seed, 3600, 160), band);
    painter.end();
    std::srand(unsigned(seed + 1));
    for (int i = 0; i < 200000; ++i)
        image.setPixel(std::rand() % 4000, std::rand() % 3000, qRgb(std::rand() % 256, std::rand() % 256, 128));
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 500;
    if (cycles <= kSettleCycles) {
        std::fprintf(stderr, "usage: soak [cycles above %d]\n", kSettleCycles);
        return 2;
    }

    QTemporaryDir folder;
    const QString photos[2] = {folder.filePath(QStringLiteral("first.bmp")), folder.filePath(QStringLiteral("second.bmp"))};
    for (int i = 0; i < 2; ++i)
        if (!photograph(i).save(photos[i], "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(photos[i]));
            return 2;
        }

    SoakPrompts prompts;
    prompts.exportFile = folder.filePath(QStringLiteral("soak.txt"));
    ProgramWindows windows(prompts);
    TForm1& form = windows.form1;
    form.resize(1400, 900);
    form.show();
    auto* trace = form.findChild<RadioGroup*>(QStringLiteral("RadioGroup1"));
    auto* abscissa = form.findChild<RadioGroup*>(QStringLiteral("RadioGroup2"));
    auto* width = form.findChild<UpDown*>(QStringLiteral("UpDown1"));
    const int widths[] = {1, 5, 21, 3};

    std::printf("cycle  resident MB  ms per cycle\n");
    double settled = 0;
    double highest = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 lastReport = 0;
    int lastCycle = 0;
    int exportMessages = 0;  // the export's own, expected
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        const int swap = cycle % 2;
        form.Openfile(photos[swap], TSpecImData::sample);
        form.Openfile(photos[1 - swap], TSpecImData::reference);

        // Marks that move a little every cycle, as a student's would.
        const int dx = cycle % 37;
        const int dy = cycle % 11;
        prompts.answers = {TSpecButVal::blue, TSpecButVal::red, TSpecButVal::blue, TSpecButVal::red};
        form.Image1Click(QPoint(220 + dx, 1480 + dy));
        form.Image1Click(QPoint(3780 - dx, 1470 + dy));
        form.Image2Click(QPoint(210 + dy, 1500 - dx));
        form.Image2Click(QPoint(3790 - dy, 1510));

        const int target = widths[(cycle / 5) % 4];
        while (width->position() < target)
            width->stepUp();
        while (width->position() > target)
            width->stepDown();

        trace->setItemIndex(cycle % 5);
        abscissa->setItemIndex((cycle / 5) % 2);
        form.Button1Click();

        if (cycle % 10 == 0)
            QFile::remove(prompts.exportFile);
        exportMessages += QFile::exists(prompts.exportFile) ? 2 : 1;
        form.Button2Click();
        QCoreApplication::processEvents();

        if (cycle >= kSettleCycles) {
            const double resident = residentMegabytes();
            if (cycle == kSettleCycles)
                settled = resident;
            highest = std::max(highest, resident);
            if (cycle == kSettleCycles || cycle % 50 == 0 || cycle == cycles) {
                const qint64 now = clock.elapsed();
                std::printf("%5d  %11.1f  %12.1f\n", cycle, resident, double(now - lastReport) / (cycle - lastCycle));
                std::fflush(stdout);
                lastReport = now;
                lastCycle = cycle;
            }
        }
    }

    const double final = residentMegabytes();
    std::printf("after cycle %d: %.1f MB; at the end: %.1f MB (growth %.1f MB, highest %.1f MB)\n", kSettleCycles,
                settled, final, final - settled, highest);
    std::printf("export messages: %d, other messages: %d\n", prompts.exportMessages, prompts.faults);
    bool ok = true;
    if (final - settled > kAllowedGrowthMegabytes) {
        std::printf("FAIL: resident memory grew by more than %.0f MB\n", kAllowedGrowthMegabytes);
        ok = false;
    }
    if (prompts.faults > 0 || prompts.exportMessages != exportMessages) {
        std::printf("FAIL: a step did not finish as it should\n");
        ok = false;
    }
    return ok ? 0 : 1;
}
