// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_filling.h"

#include "chart/chart_adapter.h"
#include "core/dark_stretches.h"
#include "core/geometry.h"
#include "core/main_peaks.h"
#include "core/number_format.h"
#include "core/plot_model.h"
#include "core/rounding.h"
#include "export/decimal_separator.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The context of the chart's texts, for translators.  The batch tool's
// charts stay English: it installs no translation.
struct ChartFilling {
    // Supplies a static tr() without deriving from QObject. The class name is the lookup key in
    // the translation files, so renaming the struct loses the translations of its texts.
    Q_DECLARE_TR_FUNCTIONS(ChartFilling)
};


using Axis = ChartAdapter::Axis;

// Starts from 0, so an empty spectrum or one with only negative values gives 0, and a value that
// is not a number is passed over because it never compares as larger.
double largestTotal(const TSpectrum& s)
{
    double largest = 0.0;
    // The count is raised to 0 before the cast, since a negative one would turn into a huge
    // unsigned number, and is then held to the values stored: a numlambda of 500 with 400 totals
    // reads 400.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(s.numlambda, 0)), s.totalintense.size());
    for (std::size_t i = 0; i < n; ++i)
        largest = std::max(largest, s.totalintense[i]);
    return largest;
}

// Touches only the series that have a line in the list. The others keep their points, which is why
// drawTraces clears all series first.
void fillLines(ChartAdapter& chart, const std::vector<PlotLine>& lines)
{
    for (const PlotLine& line : lines)
        chart.setSeriesPoints(seriesIndex(line.role), line.xs, line.ys);
}

QString leftAxisTitle(Trace trace)
{
    return trace == Trace::transmittance ? ChartFilling::tr("Transmittance")
         : trace == Trace::absorbance    ? ChartFilling::tr("Absorbance")
                                         : ChartFilling::tr("Intensity");
}

// The bottom axis title shown, and the left axis sized to the intensities.
void prepareAxes(ChartAdapter& chart, Trace trace, const TSpectrum& sample, const TSpectrum& reference)
{
    // setAbscissa hides this title when it refuses a pixel range, so it has to be shown again
    // here.
    chart.setAxisTitleVisible(Axis::bottom, true);
    // The ratio lives on the merged wavelength list: its axis counts
    // nanometres whatever the abscissa chosen, and says so.
    if (needsRatio(trace))
        chart.setAxisTitle(Axis::bottom, ChartFilling::tr("Wavelength (nm)"));
    else
        chart.setAxisMaximum(Axis::left,
                             intensityAxisMaximum(std::max({0.0, largestTotal(sample), largestTotal(reference)})));
}

// Relies on seriesSetup having appended kSeriesCount series, as the indexes run over all of them.
void clearAllSeries(ChartAdapter& chart)
{
    for (int i = 0; i < kSeriesCount; ++i)
        if (chart.pointCount(i) > 0)
            chart.clearSeries(i);
}

// Has to run before showRatio, which hides the legend and takes the ratio's series out of it; the
// other way round, a ratio would be drawn with its legend showing.
void resetLegend(ChartAdapter& chart)
{
    chart.setLegendVisible(true);
    chart.setLegendPosition(60, 10);
    // Back in the legend, should a ratio have left it out.
    chart.setSeriesInLegend(seriesIndex(kRatioSeries), true);
}

QString seriesTitle(Trace trace, SeriesRole role)
{
    switch (role) {
    case SeriesRole::sampleRed:
        return ChartFilling::tr("Sample Red I");
    case SeriesRole::sampleGreen:
        return ChartFilling::tr("Sample Green I");
    case SeriesRole::sampleBlue:
        return ChartFilling::tr("Sample Blue I");
    case SeriesRole::sampleTotal:
        return trace == Trace::intensityBoth ? ChartFilling::tr("Sample Total Intensity")
                                             : ChartFilling::tr("Sample Intensity");
    case SeriesRole::referenceRed:
        return ChartFilling::tr("Reference Red I");
    case SeriesRole::referenceGreen:
        return ChartFilling::tr("Reference Green I");
    case SeriesRole::referenceBlue:
        return ChartFilling::tr("Reference Blue I");
    case SeriesRole::referenceTotal:
        // Leaves the switch for the return below it, so the function ends in a title on every
        // path.
        break;
    }
    return trace == Trace::intensityBoth ? ChartFilling::tr("Reference Total Intensity")
                                         : ChartFilling::tr("Reference Intensity");
}

// The intensity series the trace shows titled, drawn and listed; the others hidden.
void showIntensities(ChartAdapter& chart, Trace trace)
{
    // Only the series about to be shown get a title; a hidden one keeps its old title until a
    // trace shows it again.
    for (const SeriesRole role : kSeriesRoles)
        if (showsSeries(trace, role))
            chart.setSeriesTitle(seriesIndex(role), seriesTitle(trace, role));
    // Goes through every role, not just the shown ones, so that lines left over from the previous
    // trace disappear and those a ratio had hidden come back.
    for (const SeriesRole role : kSeriesRoles) {
        const bool shown = showsSeries(trace, role);
        chart.setSeriesDrawn(seriesIndex(role), shown);
        chart.setSeriesInLegend(seriesIndex(role), shown);
    }
}

// The ratio's one line drawn, with no legend, on a left axis of its own
// range; the order of the calls is kept for the state an axis refusal leaves.
void showRatio(ChartAdapter& chart, Trace trace)
{
    const bool trans = trace == Trace::transmittance;
    chart.setAxisTitle(Axis::left, leftAxisTitle(trace));
    chart.setSeriesDrawn(seriesIndex(kRatioSeries), true);
    chart.setSeriesInLegend(seriesIndex(kRatioSeries), false);
    // The axis refuses a minimum above its maximum with a ChartError. If the stored maximum were
    // below 0, the call would throw here, with the title and the ratio's line already set but the
    // other series and the legend still as they were.
    chart.setAxisMinimum(Axis::left, 0);
    chart.setAxisMaximum(Axis::left, trans ? 1 : 2);
    // Gives five steps from 0 to 1. Absorbance, on 0 to 2, leaves the stored increment alone.
    if (trans)
        chart.setAxisIncrement(Axis::left, 0.2);
    for (const SeriesRole role : kSeriesRoles) {
        if (role == kRatioSeries)
            continue;
        chart.setSeriesDrawn(seriesIndex(role), false);
        chart.setSeriesInLegend(seriesIndex(role), false);
    }
    chart.setLegendVisible(false);
}

// "284–398" in whole units, or one number where both ends round to it.
QString wholeRange(double low, double high)
{
    // Halves round away from zero: 284.4 and 397.5 give "284–398", while 300.2 and 300.4 both give
    // 300 and so the single number.
    const QString a = QString::number(std::lround(low));
    const QString b = QString::number(std::lround(high));
    return a == b ? a : a + QChar(0x2013) + b;
}

// A channel's name as the user reads it, in the chart's note.
QString channelWord(ClippedChannel channel)
{
    switch (channel) {
    case ClippedChannel::red:
        return ChartFilling::tr("red");
    case ClippedChannel::green:
        return ChartFilling::tr("green");
    case ClippedChannel::blue:
        return ChartFilling::tr("blue");
    }
    // Reached only by a value outside the three enumerators, which yields an empty word.
    return {};
}

// One photograph's clipped stretches as shadings and as parts of the note.
void addClipped(TSpecImData which, const TSpectrum& s, const BandClipping& clipping, Abscissa abscissa,
                const QColor& colour, std::vector<ChartShading>& shadings, QStringList& parts)
{
    const bool byWavelength = abscissa == Abscissa::wavelength;
    constexpr std::size_t kNamedRanges = 3;
    for (const ClippedChannel channel : kClippedChannels) {
        QStringList named;
        // Each span is shaded from its from and to, while the note is worded from its first and
        // last.
        for (const AbscissaSpan& span : pointSpans(s, abscissa, clippedRanges(clipping, channel))) {
            shadings.push_back({span.from, span.to, colour});
            // The note names at most three ranges for a channel and every further one is only
            // shaded. The fourth adds an ellipsis, which brings the list to four entries, so that
            // neither branch matches from the fifth on.
            if (named.size() < static_cast<qsizetype>(kNamedRanges))
                named << wholeRange(span.first, span.last);
            else if (named.size() == static_cast<qsizetype>(kNamedRanges))
                named << QStringLiteral("\u2026");
        }
        if (named.isEmpty())
            continue;
        const QString list = named.join(QStringLiteral(", "));
        //: Clipped ranges in the chart's note: %1 a channel (red, green, blue), %2 a list of ranges
        const QString part = which == TSpecImData::sample
                                 ? (byWavelength ? ChartFilling::tr("sample %1 %2 nm") : ChartFilling::tr("sample %1 pixels %2"))
                                 : (byWavelength ? ChartFilling::tr("reference %1 %2 nm")
                                                 : ChartFilling::tr("reference %1 pixels %2"));
        // Both texts go in with one arg() call, so a percent sign and digit inside the first could
        // not be taken for a place marker by the second.
        parts << part.arg(channelWord(channel), list);
    }
}

// The note's sentence on one photograph's dark stretches, %1 for their list.
QString darkSentence(TSpecImData photograph, bool byWavelength)
{
    // These sentences are looked up in the context "Chart", not "ChartFilling", so their
    // translations must stand under that name. The %1 is returned unfilled, for the caller to
    // replace.
    if (photograph == TSpecImData::sample)
        return byWavelength ? QCoreApplication::translate("Chart", "The sample photograph is too dark to measure at %1 nm")
                            : QCoreApplication::translate("Chart", "The sample photograph is too dark to measure at pixels %1");
    return byWavelength ? QCoreApplication::translate("Chart", "The reference photograph is too dark to measure at %1 nm")
                        : QCoreApplication::translate("Chart", "The reference photograph is too dark to measure at pixels %1");
}

}  // namespace

void designChart(ChartAdapter& chart)
{
    //: The chart's title before anything is plotted
    chart.setTitle(ChartFilling::tr("Data"));
    chart.setAxisTitle(Axis::left, ChartFilling::tr("Signal"));
    chart.setAxisTitle(Axis::bottom, ChartFilling::tr("Pixel"));
}

// Call once, before any function here that addresses a series: the indexes from seriesIndex()
// count on these series being the chart's first. A second call would append another full set.
void seriesSetup(ChartAdapter& chart)
{
    for (int i = 0; i < kSeriesCount; ++i)
        chart.appendSeries();
    // In role order: the sample's red, green, blue and total, then the reference's.
    const QColor colours[kSeriesCount] = {QColor(255, 0, 0), QColor(0, 128, 0),   QColor(0, 0, 255),   QColor(0, 0, 0),
                                          QColor(128, 0, 0), QColor(0, 255, 0), QColor(0, 255, 255), QColor(128, 0, 128)};
    for (int i = 0; i < kSeriesCount; ++i)
        chart.setSeriesColor(i, colours[i]);
    // The reference's lines three times as wide as the sample's.
    for (const SeriesChannel channel : kSeriesChannels) {
        // The reference's width is worked out from the sample pen as it stands now, so a sample
        // width of 1 gives 3. Changing the sample's width later does not carry over.
        const int sampleSeries = seriesIndex(seriesRole(TSpecImData::sample, channel));
        chart.setPenWidth(seriesIndex(seriesRole(TSpecImData::reference, channel)), 3 * chart.penWidth(sampleSeries));
    }
    // Series colour and pen colour are separate settings; labelPeaks takes its label colours from
    // the pen.
    for (int i = 0; i < kSeriesCount; ++i)
        chart.setPenColor(i, chart.seriesColor(i));
}

void setPlotFontSize(ChartAdapter& chart, int points)
{
    chart.setTitleFontSize(points);
    chart.setLegendFontSize(points);
    chart.setAxisLabelFontSize(Axis::left, points);
    chart.setAxisLabelFontSize(Axis::bottom, points);
    chart.setAxisTitleFontSize(Axis::left, points);
    chart.setAxisTitleFontSize(Axis::bottom, points);
}


// Returns false when the range check fails. A refused pixel range leaves a plain stand-by axis; a
// refused wavelength range leaves the old limits, though the axis title has already changed.
bool setAbscissa(ChartAdapter& chart, Abscissa abscissa, const TSpectrum& sample, const TSpectrum& reference,
                 MessageSink& sink)
{
    if (abscissa == Abscissa::pixelNumber) {
        chart.setAxisTitle(Axis::bottom, ChartFilling::tr("Pixel"));
        if (!pixelRangeOk(sample, reference, sink)) {
            // The stand-by axis runs from 0 to 100 in steps of 20, its title hidden until
            // prepareAxes shows it again.
            chart.setAxisMinimum(Axis::bottom, 0);
            chart.setAxisMaximum(Axis::bottom, 100);
            chart.setAxisIncrement(Axis::bottom, 20);
            chart.setAxisTitleVisible(Axis::bottom, false);
            return false;
        }
        const double ls = roundHalfEven(pixdistance(sample.xminpixel, sample.yminpixel, sample.xmaxpixel, sample.ymaxpixel));
        const double lr = roundHalfEven(
            pixdistance(reference.xminpixel, reference.yminpixel, reference.xmaxpixel, reference.ymaxpixel));
        // The longer of the two lengths sets the axis so that both spectra fit: 640 and 800 give 0
        // to 800 in steps of 160.
        const double h = std::max(ls, lr);
        chart.setAxisMinimum(Axis::bottom, 0);
        chart.setAxisMaximum(Axis::bottom, h);
        chart.setAxisIncrement(Axis::bottom, h / 5);
        return true;
    }

    chart.setAxisTitle(Axis::bottom, ChartFilling::tr("Wavelength (nm)"));
    // The range spans both spectra: 380 to 720 and 390 to 750 give 380 to 750, in steps of 74.
    const double lo = sample.MinLambda < reference.MinLambda ? sample.MinLambda : reference.MinLambda;
    const double hi = sample.MaxLambda > reference.MaxLambda ? sample.MaxLambda : reference.MaxLambda;
    if (!wavelengthRangeOk(lo, hi, sink))
        return false;
    // The order keeps the axis from ever being asked for a minimum above its
    // maximum or a maximum below its minimum.
    const double m = chart.axisMinimum(Axis::bottom);
    // The new minimum is no higher than the present one, so it cannot pass the present maximum and
    // may go first.
    if (m >= lo) {
        chart.setAxisMinimum(Axis::bottom, lo);
        chart.setAxisMaximum(Axis::bottom, hi);
        chart.setAxisIncrement(Axis::bottom, (hi - lo) / 5);
    } else if (hi > m) {
        // Here the minimum rises, and may pass the old maximum. Going from 0–100 to 380–750, a
        // minimum of 380 would be refused while the maximum is still 100, so the maximum goes up
        // first.
        chart.setAxisMaximum(Axis::bottom, hi);
        chart.setAxisMinimum(Axis::bottom, lo);
        chart.setAxisIncrement(Axis::bottom, (hi - lo) / 5);
    } else {
        // Ordered limits never get here: it takes hi at or below m and m below lo, or a limit that
        // is not a number. The axis limits stay untouched and the message gives both numbers with
        // the user's decimal separator.
        const char separator = userDecimalSeparator();
        sink.message(ChartFilling::tr("Something is wrong with the abscissa scaling. Requested min =%1, Requested max = %2")
                         .arg(QString::fromStdString(formatGeneral(lo, separator)),
                              QString::fromStdString(formatGeneral(hi, separator)))
                         .toStdString());
    }
    return true;
}

void markClipping(ChartAdapter& chart, Trace trace, Abscissa abscissa, const TSpectrum& sample,
                  const TSpectrum& reference, const PlotClipping& clipping)
{
    // A ratio is drawn over wavelength whatever was chosen, so the spans must be worked out for
    // the abscissa actually drawn, or the shading would lie in the wrong units.
    const Abscissa drawn = drawnAbscissa(trace, abscissa);
    std::vector<ChartShading> shadings;
    QStringList parts;
    if (needsSample(trace) && clipping.sample)
        addClipped(TSpecImData::sample, sample, *clipping.sample, drawn, QColor(255, 120, 0, 60), shadings, parts);
    if (needsReference(trace) && clipping.reference)
        addClipped(TSpecImData::reference, reference, *clipping.reference, drawn, QColor(150, 60, 255, 60), shadings, parts);
    // Set even when the list is empty, as is the note below: this is what removes the marks of the
    // previous plot.
    chart.setShadings(shadings);
    chart.setNote(parts.isEmpty() ? QString()
                                  //: A note on the chart; %1 lists the clipped ranges
                                  : ChartFilling::tr("Clipped (a channel at 255): %1").arg(parts.join(QStringLiteral("; "))));
}

// Adds to the marks markClipping has set and so must follow it; run first, its shadings and note
// would be overwritten.
void markDarkStretches(ChartAdapter& chart, Trace trace, Abscissa abscissa, const TSpectrum& sample,
                       const TSpectrum& reference)
{
    const std::vector<DarkStretches> dark = plotDarkStretches(trace, abscissa, sample, reference);
    if (dark.empty())
        return;
    const bool byWavelength = drawnAbscissa(trace, abscissa) == Abscissa::wavelength;
    // setShadings replaces the whole list, so the present shadings are read back and extended.
    std::vector<ChartShading> shadings = chart.shadings();
    QStringList sentences;
    constexpr qsizetype kNamedRanges = 3;
    for (const DarkStretches& d : dark) {
        QStringList named;
        for (const AbscissaSpan& span : d.spans) {
            shadings.push_back({span.from, span.to, QColor(70, 70, 70, 45)});
            if (named.size() < kNamedRanges)
                named << wholeRange(span.first, span.last);
            else if (named.size() == kNamedRanges)
                named << QStringLiteral("\u2026");
        }
        if (named.isEmpty())
            continue;
        sentences << darkSentence(d.photograph, byWavelength).arg(named.join(QStringLiteral(", ")));
    }
    if (sentences.isEmpty())
        return;
    chart.setShadings(shadings);
    const QString note = chart.note();
    // Joined as the clipping note joins its parts.
    if (!note.isEmpty())
        sentences.prepend(note);
    // With both kinds present the note reads, for example, "Clipped (a channel at 255): sample red
    // 610–625 nm; The sample photograph is too dark to measure at 380–395 nm".
    chart.setNote(sentences.join(QStringLiteral("; ")));
}

void drawTraces(ChartAdapter& chart, Trace trace, Abscissa abscissa, const TSpectrum& sample,
                const TSpectrum& reference, const TTA& ratio, const PlotClipping& clipping)
{
    // Sets no limits on the bottom axis; those come from setAbscissa. It may throw a ChartError
    // over the left maximum, in which case the old points are still in place.
    prepareAxes(chart, trace, sample, reference);
    clearAllSeries(chart);
    resetLegend(chart);
    if (needsRatio(trace))
        showRatio(chart, trace);
    else
        showIntensities(chart, trace);
    chart.setAxisTitle(Axis::left, leftAxisTitle(trace));
    chart.setAxisTitleVisible(Axis::left, true);
    // The points go in after the axis and legend calls, so a refusal in showRatio leaves the
    // series cleared, not filled with the new lines on an unfit axis.
    fillLines(chart, plotLines(trace, abscissa, sample, reference, ratio));
    markClipping(chart, trace, abscissa, sample, reference, clipping);
    markDarkStretches(chart, trace, abscissa, sample, reference);
    labelPeaks(chart, trace, abscissa, sample, reference, ratio);
    // One redraw at the end, once lines, shadings, note and labels all belong to the new trace.
    chart.replot();
}

void labelPeaks(ChartAdapter& chart, Trace trace, Abscissa abscissa, const TSpectrum& sample,
                const TSpectrum& reference, const TTA& ratio)
{
    std::vector<PlotPeak> peaks = plotPeaks(trace, abscissa, sample, reference, ratio);
    // Pixels are labelled whole, wavelengths to one decimal, as in 546.1.
    const int decimals = drawnAbscissa(trace, abscissa) == Abscissa::pixelNumber ? 0 : 1;
    // Each trace's most prominent feature first, always labelled; then the
    // traces take turns by how much each feature stands out of its own trace.
    std::vector<bool> leading(peaks.size(), false);
    // A peak leads when no earlier one in the list has its trace; prominence is not compared here.
    // This relies on plotPeaks listing each trace's most prominent peak first.
    for (std::size_t i = 0; i < peaks.size(); ++i)
        leading[i] = std::none_of(peaks.begin(), peaks.begin() + static_cast<std::ptrdiff_t>(i),
                                  [&](const PlotPeak& p) { return p.trace == peaks[i].trace; });
    // Indexes are sorted instead of the peaks, so that leading and peaks keep matching positions.
    std::vector<std::size_t> order(peaks.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // This order is the priority in which setLabels places the texts. Peaks of trace A with
    // prominence 0.9 and 0.5 and one of trace B with 0.3 come out as 0.9, 0.3, 0.5, because B's
    // leader goes before A's second. Equal prominences keep the order of plotPeaks.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // The cast is needed because a vector of bool hands out a proxy object; without it the
        // lambda's two returns would differ in type and not compile.
        if (leading[a] != leading[b])
            return static_cast<bool>(leading[a]);
        return peaks[a].prominence > peaks[b].prominence;
    });
    QLocale locale;
    // Keeps pixel 1234 from being written as "1,234"; the decimal sign still follows the user's
    // locale.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    std::vector<ChartLabel> labels;
    for (const std::size_t i : order) {
        const PlotPeak& p = peaks[i];
        // The values are matched to ChartLabel's fields by position, so reordering that struct
        // breaks this line. Transmittance labels go below their points, and a leading peak is
        // marked to be shown always.
        labels.push_back({p.abscissa, p.value, locale.toString(p.abscissa, 'f', decimals), chart.penColor(p.series),
                          trace == Trace::transmittance, p.series, leading[i]});
    }
    chart.setLabels(labels);
}
