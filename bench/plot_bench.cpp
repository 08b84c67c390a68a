// SPDX-License-Identifier: GPL-3.0-or-later
// The whole plot request on two 24-megapixel photographs with width-99
// bands, from the click to the chart's redraw, for each trace.
#include "chart/chart_filling.h"
#include "widgets/controls.h"
#include "bench_window.h"
#include "windows/program_windows.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Answers nothing: the benchmark shows no dialog.
QString photograph(const QTemporaryDir& folder, const char* name, int seed)
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    std::mt19937 rng(static_cast<unsigned>(seed));
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Red climbs from 0 to 254 and blue falls from 255 to 1 across the width, while green is
        // noise from 0 to 127.
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb(x * 255 / 6000, static_cast<int>(rng() & 0x7F), 255 - x * 255 / 6000);
    }
    const QString path = folder.filePath(QString::fromLatin1(name));
    image.save(path, "BMP");
    return path;
}

void BM_PlotRequest(benchmark::State& state)
{
    // Static, because the benchmark function is entered repeatedly, for each trace and while the
    // library settles the iteration count; the photographs are made only once.
    static QTemporaryDir folder;
    static const QString sample = photograph(folder, "sample.bmp", 1);
    static const QString reference = photograph(folder, "reference.bmp", 2);

    SilentPrompts prompts;
    ProgramWindows windows(prompts);
    TForm1& form = windows.form1;
    showWithBands(form);
    auto* spinner = form.findChild<UpDown*>(QStringLiteral("UpDown1"));
    // Ninety-eight steps, which end at width 99 when the spinner starts at 1.
    for (int i = 1; i < 99; ++i)
        spinner->stepUp();
    // Both pictures are opened before the loop, so reading the files is not part of the measured
    // time.
    form.Openfile(sample, TSpecImData::sample);
    form.Openfile(reference, TSpecImData::reference);
    // The benchmark's argument, 0 to 4, selects the trace; the second group stays at 1 for all
    // five.
    form.findChild<RadioGroup*>(QStringLiteral("RadioGroup1"))->setItemIndex(static_cast<int>(state.range(0)));
    form.findChild<RadioGroup*>(QStringLiteral("RadioGroup2"))->setItemIndex(1);

    for (auto _ : state)
        form.Button1Click();
    state.counters["points"] = form.sampleSpectrum().numlambda + form.referenceSpectrum().numlambda;
    // Checked after the loop, so that a request which ended in a message is reported as an error
    // and not as a fast timing.
    if (prompts.messages)
        state.SkipWithError("the plot request showed a message");
}

}  // namespace

BENCHMARK(BM_PlotRequest)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Has to come before QApplication, which reads the variable when it is constructed. A platform
    // already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
