// SPDX-License-Identifier: GPL-3.0-or-later
// The batch tool's Qt module (see qt_module.h).
#include "qt_module.h"

#include "chart/chart_adapter.h"
#include "chart/chart_filling.h"
#include "cli/qt_quiet.h"
#include "core/quoting.h"
#include "export/stand_in_file.h"

#include <QApplication>
#include <QSize>
#include <QString>

#include <iostream>
#include <system_error>

namespace {

QApplication* application = nullptr;

// The chart is a widget, drawn into a file and never shown.
void startApplication(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(argc, argv);
}

void endApplication()
{
    delete application;
    application = nullptr;
}

// The window's chart as start-up leaves it, then one plot request on the
// records; false when the request stops at the axis step.
bool drawChart(ChartAdapter& chart, const BatchOptions& options, const TSpectrum& sample,
               const TSpectrum& reference, const TTA& ratio, const PlotClipping& clipping, MessageSink& sink)
{
    designChart(chart);
    seriesSetup(chart);
    setPlotFontSize(chart, 14);  // the font-size slider's start-up position
    chart.replot();              // as the slider's handler does
    if (!setAbscissa(chart, options.abscissa, sample, reference, sink))
        return false;
    drawTraces(chart, options.trace, options.abscissa, sample, reference, ratio, clipping);
    return true;
}

int writeFigure(const BatchOptions& options, const TSpectrum& sample, const TSpectrum& reference, const TTA& ratio,
                const PlotClipping& clipping, MessageSink& sink, std::ostream& err, bool& plotted)
{
    const QSize size(options.plotWidth, options.plotHeight);
    ChartAdapter chart;
    chart.resize(size);
    try {
        plotted = drawChart(chart, options, sample, reference, ratio, clipping, sink);
        if (!plotted) {
            err << "--plot: the plot stopped; no chart is written to " << quotedText(options.plotPath) << std::endl;
            return 1;
        }
    } catch (const ChartError& e) {
        err << "--plot: " << e.what() << std::endl;
        return 1;
    }
    const std::string failed = "--plot: the chart could not be written to " + quotedText(options.plotPath);
    try {
        // Qt gets an ASCII name; the file takes the name's own bytes.
        StandInFile file(options.plotPath);
        chart.saveAs(QString::fromStdString(file.path()), size);
        file.commit();
    } catch (const ChartWriteError& e) {
        err << failed << ": " << e.reason() << std::endl;
        return 1;
    } catch (const ChartError&) {
        err << failed << std::endl;
        return 1;
    } catch (const std::system_error& e) {
        err << failed << ": " << e.code().message() << std::endl;
        return 1;
    }
    return 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const QtModule* vantrelBatchQtModule()
{
    static const QtModule module{startApplication, endApplication, writeFigure};
    keepQtQuiet();
    return &module;
}
