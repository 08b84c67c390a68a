// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_chart.h"

#include "chart/chart_adapter.h"
#include "cli/stand_in_file.h"
#include "core/main_peaks.h"
#include "core/number_format.h"
#include "core/plot_rules.h"
#include "core/quoting.h"

#include <QSize>
#include <QString>

#include <system_error>

namespace {

// What the axis step of the plot request says when no chart is made.  Only
// the pixel abscissa's message can arise: the options keep each blue end at
// least 1 nm below its red end, so the wavelength range is never empty and
// never lies below the minimum (0) of a chart just set up.
bool sayAxisMessages(Abscissa abscissa, const TSpectrum& sample, const TSpectrum& reference, MessageSink& sink)
{
    return abscissa != Abscissa::pixelNumber || pixelRangeOk(sample, reference, sink);
}

// The peaks the chart labels, in the words scripts read.
void sayPeaks(const BatchOptions& options, const TSpectrum& sample, const TSpectrum& reference, const TTA& ratio,
              std::ostream& err)
{
    for (const PlotPeak& p : plotPeaks(options.trace, options.abscissa, sample, reference, ratio))
        err << "peak: " << p.trace << ", " << formatGeneral(p.abscissa, '.') << ", " << formatGeneral(p.value, '.')
            << '\n';
    err.flush();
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

// Needs the application object.  Returns the exit status.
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

int writeChartAndPeaks(const BatchOptions& options, const TSpectrum& sample, const TSpectrum& reference,
                       const TTA& ratio, const PlotClipping& clipping, MessageSink& sink, std::ostream& err)
{
    int status = 0;
    bool plotted = true;
    if (!options.plotPath.empty())
        status = writeFigure(options, sample, reference, ratio, clipping, sink, err, plotted);
    else
        plotted = sayAxisMessages(options.abscissa, sample, reference, sink);
    if (options.peaks && plotted)
        sayPeaks(options, sample, reference, ratio, err);
    return status;
}
