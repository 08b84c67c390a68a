// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_chart.h"

#include "cli/qt_module.h"
#include "core/main_peaks.h"
#include "core/number_format.h"
#include "core/plot_rules.h"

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

}  // namespace

int writeChartAndPeaks(const BatchOptions& options, const TSpectrum& sample, const TSpectrum& reference,
                       const TTA& ratio, const PlotClipping& clipping, MessageSink& sink, std::ostream& err)
{
    int status = 0;
    bool plotted = true;
    if (!options.plotPath.empty())
        status = qtModule().writeFigure(options, sample, reference, ratio, clipping, sink, err, plotted);
    else
        plotted = sayAxisMessages(options.abscissa, sample, reference, sink);
    if (options.peaks && plotted)
        sayPeaks(options, sample, reference, ratio, err);
    return status;
}
