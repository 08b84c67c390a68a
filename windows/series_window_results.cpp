// SPDX-License-Identifier: GPL-3.0-or-later
#include "series_window.h"

#include "chart/chart_adapter.h"
#include "core/one_decimal.h"
#include "core/plot_model.h"
#include "widgets/native_names.h"
#include "windows/prompts.h"
#include "windows/series_host.h"
#include "windows/whole_file.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>
#include <limits>

// What a measured series gives: the rows read at the wavelength, the
// charts, the summary, and the files saved from them.

namespace {

// Qt file dialogs split such a string at the double semicolons, so a translation has to keep those
// as well as the patterns.
QString chartFiles()
{
    //: File dialog filter: keep the patterns in brackets
    return SeriesWindow::tr("PNG pictures (*.png);;SVG drawings (*.svg);;PDF documents (*.pdf)");
}

// showSpectra puts this in the place of an absorbance that was not measured.
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// Distinct colours for the rows' spectra, the most distinct first.
QColor rowColour(int row)
{
    static const QColor colours[] = {QColor(31, 119, 180), QColor(214, 39, 40),  QColor(44, 160, 44),
                                     QColor(148, 103, 189), QColor(255, 127, 14), QColor(23, 190, 207),
                                     QColor(140, 86, 75),  QColor(227, 119, 194), QColor(127, 127, 127),
                                     QColor(188, 189, 34)};
    constexpr int count = int(std::size(colours));
    // Rows 0 to 9 take the table's colours; rows count from zero and must not be negative.
    if (row < count)
        return colours[row];
    // From row 10 on the hue steps by 137 degrees round the circle, which sets neighbours far
    // apart: row 10 gets 1370 % 360 = 290, row 11 gets 67. As 137 and 360 share no factor, a hue
    // comes back only after 360 rows.
    return QColor::fromHsv((row * 137) % 360, 200, 190);
}

}  // namespace

// Builds the analysis's input from analysed_, so an index into it is an index into
// analysis_->absorbance and analysis_->estimate, not a table row. With rows 0 and 2 measured,
// index 1 is row 2. analyse must have filled analysed_ from the present measurements_, since each
// listed row's ratio is dereferenced unchecked.
std::vector<SeriesSolution> SeriesWindow::solutions() const
{
    std::vector<SeriesSolution> solutions;
    for (const int row : analysed_) {
        const SeriesEntry& entry = state_.entries[std::size_t(row)];
        solutions.push_back({entry.name.toStdString(), entry.concentration, entry.inFit,
                             *measurements_[std::size_t(row)].ratio});
    }
    return solutions;
}

// Rebuilds analysed_ and then either analysis_ or problem_ from the present measurements and
// settings. It draws nothing: showResults has to follow for the window to show the outcome.
void SeriesWindow::analyse()
{
    // Cleared before anything can fail, so that a failed fit does not leave the earlier analysis
    // standing, whose indices would no longer match analysed_.
    analysis_.reset();
    problem_.clear();
    analysed_.clear();
    for (int row = 0; row < int(measurements_.size()); ++row)
        if (measurements_[std::size_t(row)].ratio)
            analysed_.push_back(row);
    // Nothing measured is no error: problem_ stays empty, and showSummary then tells the user how
    // to begin.
    if (analysed_.empty())
        return;
    const std::vector<SeriesSolution> measured = solutions();
    SeriesReading reading;
    reading.atNm = state_.atNm;
    reading.averageNm = state_.averageNm;
    reading.throughOrigin = state_.throughOrigin;
    try {
        try {
            // The wavelength found goes into the local reading only; state_.atNm keeps the user's
            // own choice, or none.
            reading.atNm = seriesWavelength(measured, reading);
        } catch (const SeriesError&) {
            // Replaces the reason with what to do in this window. Thrown inside a handler, it
            // passes to the outer try's handler, which stores it in problem_.
            throw SeriesError(tr("The most concentrated standard has no absorbance to find its peak in: click the "
                                 "spectra chart at the wavelength to read the series at.")
                                  .toStdString());
        }
        analysis_ = analyseSeries(measured, reading);
    } catch (const SeriesError& e) {
        problem_ = QString::fromStdString(e.what());
    }
}

// The fit's line comes first, then one line for each solution with an estimate. The text is empty
// without an analysis, which makes showResults clear the box.
QString SeriesWindow::batchLines() const
{
    if (!analysis_)
        return {};
    QStringList lines{QString::fromStdString(seriesFitText(*analysis_))};
    const std::vector<SeriesSolution> measured = solutions();
    for (std::size_t i = 0; i < measured.size(); ++i)
        if (analysis_->estimate[i])
            lines << QString::fromStdString(seriesUnknownText(measured[i].name, *analysis_->estimate[i]));
    return lines.join(QLatin1Char('\n'));
}

// Redraws all from analysis_, problem_, measurements_ and state_ and changes none of them, so it
// can be called again at will. endRun relies on this after a cancelled run, to bring back the
// summary that setRunning replaced.
void SeriesWindow::showResults()
{
    showSpectra();
    showCalibration();
    showSummary();
    lines_->setPlainText(batchLines());
}

// Draws every row that has a ratio, even when the analysis failed: the message from analyse may
// ask the user to click a wavelength on these very spectra.
void SeriesWindow::showSpectra()
{
    // The adapter keeps its series: those left over are emptied, hidden and unlisted.
    int series = 0;
    // Hands out the chart's series in turn, appending one only when those it has are used up, and
    // undoes the hiding an earlier call left. It returns the number before the increment, so
    // afterwards `series` is the count in use.
    const auto next = [&] {
        if (series == spectra_->seriesCount())
            spectra_->appendSeries();
        spectra_->setSeriesDrawn(series, true);
        spectra_->setSeriesInLegend(series, true);
        return series++;
    };
    // The range starts reversed, so the first absorbance sets both ends. If there is none, low
    // stays above high and the wavelength marker below is skipped.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (int row = 0; row < int(measurements_.size()); ++row) {
        const Measurement& m = measurements_[std::size_t(row)];
        if (!m.ratio)
            continue;
        const SeriesEntry& entry = state_.entries[std::size_t(row)];
        PlotLine line = plotLines(Trace::absorbance, Abscissa::wavelength, TSpectrum(), TSpectrum(), *m.ratio).front();
        // Points without a measured absorbance are gaps, not the export's placeholders.
        for (std::size_t i = 0; i < line.ys.size(); ++i) {
            // One index serves the ratio and the line, so plotLines has to give one point for each
            // of the ratio's, in the same order.
            const std::optional<double> a = measuredAbsorbance(*m.ratio, i);
            line.ys[i] = a ? *a : kNotANumber;
            if (a) {
                low = std::min(low, *a);
                high = std::max(high, *a);
            }
        }
        // Taken only once the row is known to have a ratio, so an unmeasured row uses up no
        // series.
        const int s = next();
        spectra_->setSeriesPoints(s, line.xs, line.ys);
        // Coloured by row and not by series number: a row keeps its colour when one above it is
        // not measured.
        spectra_->setSeriesColor(s, rowColour(row));
        //: A legend entry: the solution's name and its concentration
        spectra_->setSeriesTitle(s, tr("%1 (%2)").arg(
                                        entry.name, entry.concentration ? number(*entry.concentration)
                                                                        : tr("unknown")));
    }
    // The wavelength really analysed goes first; without an analysis the one the user set is still
    // marked.
    const std::optional<double> at = analysis_ ? std::optional<double>(analysis_->nm) : state_.atNm;
    if (at && low <= high) {
        const int s = next();
        // The marker overshoots the spectra by 5% of their range: from 0.10 to 0.90 the margin is
        // 0.04 and the line runs from 0.06 to 0.94. The floor of 0.01 keeps it visible when the
        // spectra are flat.
        const double margin = std::max(0.05 * (high - low), 0.01);
        spectra_->setSeriesPoints(s, {*at, *at}, {low - margin, high + margin});
        spectra_->setSeriesColor(s, Qt::darkGray);
        // The series may carry a row's title from an earlier drawing, and next() has just listed
        // it in the legend; both are undone here.
        spectra_->setSeriesTitle(s, QString());
        spectra_->setSeriesInLegend(s, false);
    }
    for (int unused = series; unused < spectra_->seriesCount(); ++unused) {
        spectra_->clearSeries(unused);
        spectra_->setSeriesDrawn(unused, false);
        spectra_->setSeriesInLegend(unused, false);
    }
    spectra_->setLegendVisible(series > 0);
    spectra_->setAxisAutomatic(ChartAdapter::Axis::bottom, true);
    spectra_->setAxisAutomatic(ChartAdapter::Axis::left, true);
    spectra_->replot();
}

// Refills four fixed series on every call. Without an analysis their points stay empty, and
// handing those over clears the chart.
void SeriesWindow::showCalibration()
{
    // These are both the chart's series numbers and the indices of xs and ys, so another kind of
    // point also needs the arrays and the loop over s to grow.
    enum { lineSeries, standardSeries, leftOutSeries, unknownSeries };
    std::vector<double> xs[4], ys[4];
    if (analysis_) {
        const std::vector<SeriesSolution> measured = solutions();
        double highest = 0.0;
        for (std::size_t i = 0; i < measured.size(); ++i) {
            const double a = analysis_->absorbance[i];
            if (measured[i].concentration) {
                // A standard left out of the fit is still drawn, as a series of its own.
                const int s = measured[i].inFit ? standardSeries : leftOutSeries;
                xs[s].push_back(*measured[i].concentration);
                ys[s].push_back(a);
                highest = std::max(highest, *measured[i].concentration);
            } else if (analysis_->estimate[i]) {
                // On the line, where its absorbance puts it.
                xs[unknownSeries].push_back(analysis_->estimate[i]->concentration);
                ys[unknownSeries].push_back(a);
                highest = std::max(highest, analysis_->estimate[i]->concentration);
            }
        }
        const LineFit& fit = analysis_->fit;
        // The line ends 5% beyond the highest concentration: 10 gives 10.5. With intercept 0.02
        // and slope 0.08 it ends at absorbance 0.86.
        const double end = highest * 1.05;
        xs[lineSeries] = {0.0, end};
        ys[lineSeries] = {fit.intercept, fit.intercept + fit.slope * end};
    }
    for (int s = 0; s < 4; ++s) {
        calibration_->setSeriesPoints(s, xs[s], ys[s]);
        calibration_->setSeriesInLegend(s, !xs[s].empty());
    }
    // An empty legend would be a stray box on the empty chart.
    calibration_->setLegendVisible(analysis_.has_value());
    // From zero, with room around the highest point so that none sits on the frame.
    double top = 0.0;
    // Starts at zero and moves only for a value below it, such as a negative intercept.
    double bottom = 0.0;
    for (const std::vector<double>& values : ys)
        for (const double y : values) {
            top = std::max(top, y);
            bottom = std::min(bottom, y);
        }
    // All values at zero would give an axis of no height, so the axes then stay automatic, as they
    // do without an analysis.
    const bool drawn = analysis_.has_value() && top > bottom;
    calibration_->setAxisAutomatic(ChartAdapter::Axis::bottom, !drawn);
    calibration_->setAxisAutomatic(ChartAdapter::Axis::left, !drawn);
    // The adapter refuses a minimum above the maximum it has: the order depends on the old range.
    const auto setRange = [this](ChartAdapter::Axis axis, double low, double high) {
        // From 0–1 to 2–3 the maximum must move first; from 0–1 to -0.1–0.5 the minimum can, and
        // the new maximum then lies above it.
        if (low > calibration_->axisMaximum(axis)) {
            calibration_->setAxisMaximum(axis, high);
            calibration_->setAxisMinimum(axis, low);
        } else {
            calibration_->setAxisMinimum(axis, low);
            calibration_->setAxisMaximum(axis, high);
        }
    };
    if (drawn) {
        // `drawn` implies an analysis, which gave the line its two points, so back() has one to
        // return.
        setRange(ChartAdapter::Axis::bottom, 0.0, xs[lineSeries].back() * 1.05);
        // A tenth of the height is left free above: from -0.02 to 0.86 the axis ends at 0.948.
        setRange(ChartAdapter::Axis::left, bottom, top + 0.1 * (top - bottom));
    }
    calibration_->replot();
}

// Shows the fit with its estimates, or else the reason there is none, or else how to begin.
void SeriesWindow::showSummary()
{
    if (!analysis_) {
        summary_->setText(problem_.isEmpty() ? tr("Add the solutions' photographs, type the standards' "
                                                  "concentrations, and Measure.")
                                             : problem_);
        return;
    }
    const LineFit& fit = analysis_->fit;
    const QString decimal = host_.formatSettings().decimalPoint();
    // Rounds a value together with its error and leaves the error out when it is not finite. The
    // decimal point is replaced after the two are joined, so both numbers get it.
    const auto withError = [&](double value, double error) {
        const RoundedEstimate rounded = roundedEstimate(value, error);
        QString text = QString::fromStdString(rounded.value);
        if (std::isfinite(error))
            text += QStringLiteral(" \u00b1 ") + QString::fromStdString(rounded.uncertainty);
        return text.replace(QLatin1Char('.'), decimal);
    };
    // One arg call fills %1 to %4 in a single pass; the count of standards, a number, then takes
    // the %5 that remains.
    QString text = tr("Slope %1, intercept %2, R\u00b2 %3, at %4 nm over %5 standards.")
                       .arg(withError(fit.slope, fit.slopeError),
                            fit.throughOrigin ? tr("0 (through the origin)")
                                              : withError(fit.intercept, fit.interceptError),
                            QLocale(host_.formatSettings()).toString(fit.r2, 'f', 5),
                            QString::fromStdString(oneDecimalText(analysis_->nm, decimal.toStdString())))
                       .arg(fit.standards);
    if (!std::isfinite(fit.slopeError))
        //: Follows the fit's summary; keep the two spaces in front
        text += tr("  Two standards leave no degree of freedom: no uncertainties.");
    const std::vector<SeriesSolution> measured = solutions();
    // Name and value go in by one arg call, so a solution named "%2" is not mistaken for a
    // placeholder.
    for (std::size_t i = 0; i < measured.size(); ++i)
        if (const auto& estimate = analysis_->estimate[i])
            text += QStringLiteral("\n%1: %2").arg(QString::fromStdString(measured[i].name),
                                                   withError(estimate->concentration, estimate->uncertainty));
    summary_->setText(text);
}

// Needs an analysis, whose entries pair up by index with what solutions() gives. A dialog closed
// without a name ends it silently.
void SeriesWindow::saveTable()
{
    if (!analysis_) {
        prompts_.message(tr("Measure the series first: the table holds its absorbances."));
        return;
    }
    const std::optional<QString> path = prompts_.saveFile(QStringLiteral("series.csv"), QStringLiteral("csv"),
                                                          tr("CSV files (*.csv *.CSV);;All files (*)"));
    if (!path)
        return;
    writeWholeFile(toNativeName(*path), seriesTableText(solutions(), *analysis_), shownName(*path),
                   tr("Cannot write the series table to \"%1\": %2; the file there, if any, is unchanged."));
}

void SeriesWindow::saveSpectraChart()
{
    saveChart(*spectra_, QStringLiteral("series_spectra.png"));
}

void SeriesWindow::saveCalibrationChart()
{
    saveChart(*calibration_, QStringLiteral("series_calibration.png"));
}

// Serves both charts. A dialog closed without a name writes nothing, and a ChartError ends here as
// a message instead of reaching the caller.
void SeriesWindow::saveChart(ChartAdapter& chart, const QString& name)
{
    if (!analysis_) {
        prompts_.message(tr("Measure the series first: the chart is empty."));
        return;
    }
    const std::optional<QString> path = prompts_.saveFile(name, QStringLiteral("png"), chartFiles());
    if (!path)
        return;
    // At least a readable size, whatever the window's.
    const QSize size = chart.size().expandedTo(QSize(800, 500));
    try {
        chart.saveAs(*path, size);
    } catch (const ChartError& error) {
        prompts_.message(QString::fromUtf8(error.what()));
    }
}
