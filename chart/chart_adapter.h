// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/messages.h"

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class QPainter;

// A limit or an increment the chart refuses; the text says which and why.
class ChartError : public VantrelError {
public:
    using VantrelError::VantrelError;
};

// A chart that could not be written: the text says where and why, the
// reason alone says why.
class ChartWriteError final : public ChartError {
public:
    ChartWriteError(const std::string& text, std::string reason) : ChartError(text), reason_(std::move(reason)) {}
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// A stretch of the bottom axis shaded behind the series, in axis units.
struct ChartShading {
    double from = 0.0;
    double to = 0.0;
    QColor colour;
};

// A short text at a point of the chart, in axis units; it stands above
// the point (or below it), centred on it, in its colour, or in the pen colour
// of its series (as that is at each redraw) when it names one.
struct ChartLabel {
    double x = 0.0;
    double y = 0.0;
    QString text;
    QColor colour = Qt::black;
    bool below = false;
    int series = -1;      // none
    bool always = false;  // shown whenever its point lies in the plot
};

// A label as drawn, in the chart widget's pixels.
struct ShownLabel {
    QString text;
    QRect area;
    QColor colour;
};

// The main window's line chart: line series in a fixed order, a title, a
// legend, a left and a bottom axis.  The only door to the plotting library.
class ChartAdapter final : public QWidget {
    Q_OBJECT

public:
    enum class Axis { left, bottom };

    static constexpr QSize kUsableChartSize{400, 300};
    static constexpr double kSmallestDrawnPoints = 8.0;

    explicit ChartAdapter(QWidget* parent = nullptr);
    ~ChartAdapter() override;

    // Series: appended in order, drawn as straight lines without point marks.
    int appendSeries();
    int seriesCount() const;
    void setSeriesColor(int series, const QColor& colour);
    QColor seriesColor(int series) const;
    void setPenColor(int series, const QColor& colour);
    QColor penColor(int series) const;
    void setPenWidth(int series, int width);
    int penWidth(int series) const;
    void setSeriesTitle(int series, const QString& title);
    QString seriesTitle(int series) const;
    void setSeriesDrawn(int series, bool drawn);
    bool seriesDrawn(int series) const;
    void setSeriesInLegend(int series, bool listed);
    bool seriesInLegend(int series) const;
    // A series drawn as its points alone, as round dots, filled or hollow, of
    // the given diameter in pixels; a line through them (the start) otherwise.
    enum class Dots { none, filled, hollow };
    void setSeriesDots(int series, Dots dots, int diameter = 9);
    Dots seriesDots(int series) const;
    // All points of a series at once: a long spectrum redraws in one go.
    void setSeriesPoints(int series, const std::vector<double>& xs, const std::vector<double>& ys);
    void clearSeries(int series);
    int pointCount(int series) const;
    QVector<QPointF> seriesPoints(int series) const;

    // Title and text sizes (points), as set.  A chart drawn smaller than
    // kUsableChartSize draws its texts smaller in proportion, down to
    // kSmallestDrawnPoints, and keeps these sizes.
    void setTitle(const QString& title);
    QString title() const;
    void setTitleFontSize(int points);
    void setLegendFontSize(int points);
    void setAxisLabelFontSize(Axis axis, int points);
    void setAxisTitleFontSize(Axis axis, int points);
    int titleFontSize() const;
    int legendFontSize() const;
    int axisLabelFontSize(Axis axis) const;
    int axisTitleFontSize(Axis axis) const;

    // Axes.  While automatic scaling is on (the start-up state) the shown
    // range follows the drawn points at every redraw and the stored limits
    // take that range; while it is off the axis shows the stored limits.
    void setAxisTitle(Axis axis, const QString& text);
    QString axisTitle(Axis axis) const;
    void setAxisTitleVisible(Axis axis, bool visible);
    bool axisTitleVisible(Axis axis) const;
    void setAxisMinimum(Axis axis, double value);    // ChartError above the maximum
    void setAxisMaximum(Axis axis, double value);    // ChartError below the minimum
    void setAxisIncrement(Axis axis, double value);  // ChartError when negative
    double axisMinimum(Axis axis) const;
    double axisMaximum(Axis axis) const;
    double axisIncrement(Axis axis) const;
    void setAxisAutomatic(Axis axis, bool automatic);
    bool axisAutomatic(Axis axis) const;
    // The tick labels the axis showed at the last redraw, in order.
    QStringList tickLabels(Axis axis) const;

    // Legend, placed in percent of the chart's width and height, moved in
    // only as far as it must to lie wholly on the chart.
    void setLegendVisible(bool visible);
    bool legendVisible() const;
    void setLegendPosition(double leftPercent, double topPercent);
    double legendLeftPercent() const;
    double legendTopPercent() const;

    // Shaded stretches behind the series and grid, replacing any earlier.
    void setShadings(const std::vector<ChartShading>& shadings);
    std::vector<ChartShading> shadings() const;
    // One short line of text along the chart's foot; empty for none.
    void setNote(const QString& text);
    QString note() const;
    // A line added to the note while the legend covers more than a quarter
    // of the plot; empty (the start) for none.  Never drawn into a file or
    // on paper.
    void setLegendCoverNote(const QString& text);
    // The note as drawn at the last redraw, wrapped to the chart's width.
    QString shownNote() const;
    // Texts at points of the chart, replacing any earlier, the most
    // important first: a label that would overlap one before it or the
    // legend, or leave the plot (less a margin that keeps it off the axes and
    // their ticks), is tried on the point's other side, then (for a point
    // too near the plot's top to have it above) beside the point and just
    // under the top edge, and otherwise left out, unless it is to be shown
    // always: then it moves up or down its column, then sideways, to the
    // nearest free place.  They may be hidden as a whole.
    void setLabels(const std::vector<ChartLabel>& labels);
    std::vector<ChartLabel> labels() const;
    void setLabelsShown(bool shown);
    bool labelsShown() const;
    // The labels drawn at the last redraw, and where the legend stood (empty
    // when hidden).
    std::vector<ShownLabel> shownLabels() const;
    QRect legendArea() const;

    // What a screen reader calls the chart ("Chart" unless set); what it
    // is told besides is in chart_accessible.h.
    void setSpokenName(const QString& name);

    // Redraws now.
    void replot();
    // Draws the chart as it stands into a picture or document of the given
    // size; the format follows the extension (.png, .svg, .pdf).
    // A PNG may be drawn `scale` times larger than laid out (so that its
    // text keeps its size against the chart) and carry a resolution.
    void saveAs(const QString& path, const QSize& size, double scale = 1.0, int dotsPerInch = 0);
    void print(QPainter& painter, const QRect& area);

    // The pointer's read-out: the abscissa and value under it, in the
    // user's number format, beside a cross-hair; empty while the pointer is
    // not over the plot.  The wheel zooms, dragging pans and a double-click
    // returns to the plotted range; printing and saving show that range.
    QString readOut() const;
    // Where the plot's axes enclose it, in this widget's pixels; the axis
    // range shown there now.
    QRect plotArea() const;
    std::pair<double, double> visibleRange(Axis axis) const;

signals:
    // A left click in the plot, at this value of the bottom axis.
    void clickedAt(double x);
    // After each replot(): what the chart shows may have changed.
    void redrawn();

private:
    void setupReadOut();
    void setupLegendAndNote();

    struct Impl;
    std::unique_ptr<Impl> d_;
};
