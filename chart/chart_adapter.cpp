// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_adapter.h"

#include "chart/chart_accessible.h"
#include "core/axis_ticks.h"

#include <qcustomplot.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QFontMetrics>
#include <QLocale>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

const QColor kAxisLineColour(64, 64, 64);
const QColor kGridColour(169, 169, 169);

QString axisName(ChartAdapter::Axis axis)
{
    //: An axis, put into "The %1 axis minimum ..."
    return axis == ChartAdapter::Axis::left ? ChartAdapter::tr("left") : ChartAdapter::tr("bottom");
}

QString number(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

// A range the library accepts around a single value.
QCPRange widenedAround(double value)
{
    const double half = value != 0.0 ? std::abs(value) * 0.1 : 1.0;
    QCPRange range(value - half, value + half);
    if (!QCPRange::validRange(range))
        range = QCPRange(value - 1.0, value + 1.0);
    return range;
}

// Labels round steps, 4 to 8 of them (tickStep): the increment asked for
// where it gives such an axis, else the round step nearest it; fewer only
// where the labels, in the font they are drawn in, would not stand apart.
class SpacedTicker final : public QCPAxisTicker {
public:
    explicit SpacedTicker(QCPAxis* axis) : axis_(axis) {}

    double increment = 0.0;

protected:
    double getTickStep(const QCPRange& range) override
    {
        const bool horizontal = axis_->orientation() == Qt::Horizontal;
        const int length = horizontal ? axis_->axisRect()->width() : axis_->axisRect()->height();
        // Before the first layout the length is unknown.
        if (length <= 0 || !(range.size() > 0.0))
            return labelled(tickStep(range.lower, range.upper, increment));
        for (int most = kMostTicks; most > 1; --most) {
            const double step = tickStep(range.lower, range.upper, increment, most);
            if (length * step / range.size() >= labelRoom(range, step, length))
                return labelled(step);
        }
        return labelled(tickStep(range.lower, range.upper, increment, 1));
    }

    // With the digits that tell one tick from the next, however fine the
    // step against the values.
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override
    {
        if (formatChar == QLatin1Char('g') && step_ > 0.0 && std::isfinite(step_)) {
            const double magnitude = std::max(std::fabs(tick), step_);
            const int needed = static_cast<int>(std::floor(std::log10(magnitude)) - std::floor(std::log10(step_))) + 1;
            precision = std::clamp(std::max(precision, needed), 1, 15);
        }
        return QCPAxisTicker::getTickLabel(tick, locale, formatChar, precision);
    }

private:
    double labelled(double step)
    {
        step_ = step;
        return step;
    }

    // Pixels between ticks that the labels of this step need, a gap
    // included: the widest of them across the axis, one line's height and a
    // half along a vertical one.  Unbounded when the ticks would crowd closer
    // than a pixel apart.
    double labelRoom(const QCPRange& range, double step, int length)
    {
        const QFontMetricsF metrics(axis_->tickLabelFont());
        if (axis_->orientation() == Qt::Vertical)
            return metrics.height() * 1.5;
        if (!(step > 0.0) || range.size() / step > length + 1.0)
            return std::numeric_limits<double>::infinity();
        const QLocale locale = axis_->parentPlot()->locale();
        const QString format = axis_->numberFormat();
        const QChar formatChar = format.isEmpty() ? QLatin1Char('g') : format.at(0);
        const int precision = axis_->numberPrecision();
        step_ = step;
        double widest = 0.0;
        // As the ticker places them: whole steps from the origin, 0.
        const double last = std::floor(range.upper / step);
        for (double k = std::ceil(range.lower / step); k <= last; ++k)
            widest = std::max(widest, metrics.horizontalAdvance(getTickLabel(k * step, locale, formatChar, precision)));
        return widest + 2.0 * metrics.averageCharWidth();
    }

    QCPAxis* axis_;
    double step_ = 0.0;  // the step the labels are written for
};

// The plot widget, with the legend kept at its place in percent of the whole
// chart rather than of the axis rectangle the library measures insets in.
class PlotWidget final : public QCustomPlot {
public:
    using QCustomPlot::QCustomPlot;

    std::function<void()> left;         // the pointer left the plot
    std::function<void()> sizing;       // before a layout: the texts for the chart's size
    std::function<bool()> legendPlaced;  // true when that changed the layout: laid out again
    std::function<void()> laidOut;      // the axes and the legend have their places

    double legendLeftPercent = 60.0;
    double legendTopPercent = 10.0;
    QCPLayoutElement* foot = nullptr;  // the note, which the legend keeps clear of

protected:
    void leaveEvent(QEvent* event) override
    {
        QCustomPlot::leaveEvent(event);
        if (left)
            left();
    }

    void updateLayout() override
    {
        if (sizing)
            sizing();
        // Ticks are spaced against the axis rectangle of the last layout:
        // at a new size (a picture saved, the window resized) lay out once
        // first, so that they are spaced for this one.
        if (viewport() != laidOutAt_) {
            QCustomPlot::updateLayout();
            laidOutAt_ = viewport();
        }
        placeLegend();
        if (legendPlaced && legendPlaced())
            placeLegend();
        if (laidOut)
            laidOut();
    }

private:
    QRect laidOutAt_;  // the viewport of the last layout

    void placeLegend()
    {
        QCustomPlot::updateLayout();
        QCPLayoutInset* insets = axisRect()->insetLayout();
        const QRect inner = insets->rect();
        if (inner.width() <= 0 || inner.height() <= 0)
            return;
        const int index = insets->elements(false).indexOf(legend);
        if (index < 0)
            return;
        // At its place, or moved in as far as it must to lie on the chart
        // above the note; its frame is drawn a pixel beyond its right and
        // bottom.
        QRect whole = viewport();
        if (foot != nullptr && plotLayout()->elements(false).contains(foot))
            whole.setBottom(std::max(whole.top(), foot->outerRect().top() - 1));
        const QSize size = legend->minimumOuterSizeHint() + QSize(1, 1);
        const auto within = [](double at, int from, int room, int length) {
            return std::max(double(from), std::min(at, double(from + room - length)));
        };
        const double x = within(whole.left() + whole.width() * legendLeftPercent / 100.0, whole.left(), whole.width(),
                                size.width());
        const double y = within(whole.top() + whole.height() * legendTopPercent / 100.0, whole.top(), whole.height(),
                                size.height());
        // Zero size: the legend takes its own minimum size.
        insets->setInsetRect(index, QRectF((x - inner.left()) / inner.width(), (y - inner.top()) / inner.height(), 0.0, 0.0));
        insets->update(QCPLayoutElement::upLayout);
    }
};

// A legend over more than this share of the plot is said to cover it.
constexpr double kLegendCoverShare = 0.25;
// A legend line's sample of its series, on a chart of usable size.
constexpr QSizeF kLegendIconSize(32, 18);
// Pixels between a label and the ticks drawn in from the axes.
constexpr int kLabelClearance = 2;

// The sizes of the chart's texts as set, in points.
struct TextSizes {
    int title = 9;
    int legend = 9;
    int note = 10;
    int labels = 9;
    int tickLabels[2] = {9, 9};  // by side()
    int axisTitles[2] = {9, 9};
};

int side(ChartAdapter::Axis axis)
{
    return axis == ChartAdapter::Axis::left ? 0 : 1;
}

// The text broken at its spaces into lines no wider than `width` where a
// word allows.
QString wrapped(const QString& text, const QFontMetricsF& metrics, double width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

struct AxisState {
    QString title;
    bool titleVisible = true;
    double minimum = 0.0;
    double maximum = 1.0;
    double increment = 0.0;
    bool automatic = true;
    QSharedPointer<SpacedTicker> ticker;
};

struct SeriesState {
    QCPCurve* curve = nullptr;
    QColor colour;
    bool inLegend = true;
};

}  // namespace

struct ChartAdapter::Impl {
    PlotWidget* plot = nullptr;
    QCPTextElement* title = nullptr;
    QCPTextElement* note = nullptr;  // the layout's last row, only while it has text
    QString noteText;                // as set
    QString legendCoverNote;
    QString shownNote;               // as drawn, before wrapping
    TextSizes sizes;
    QFont labelFont;                 // as drawn
    std::vector<QCPItemRect*> shadingItems;
    std::vector<ChartShading> shadings;
    std::vector<QCPItemText*> labelItems;
    std::vector<ChartLabel> labels;
    bool labelsShown = true;
    std::vector<ShownLabel> shownLabels;
    QCPItemStraightLine* crossX = nullptr;  // the read-out's cross-hair and text
    QCPItemStraightLine* crossY = nullptr;
    QCPItemText* readOut = nullptr;
    bool userView = false;  // zoomed or panned by the user
    bool output = false;    // drawing into a file or onto paper

    // Output shows the plotted range without the read-out; the view the
    // user zoomed to comes back afterwards.
    std::pair<QCPRange, QCPRange> plottedRangeForOutput()
    {
        const std::pair<QCPRange, QCPRange> view{plot->xAxis->range(), plot->yAxis->range()};
        applyScaling();
        hideReadOut();
        output = true;
        return view;
    }

    void restoreView(const std::pair<QCPRange, QCPRange>& view)
    {
        output = false;
        // Laid out for the screen again: the output's size had the last layout.
        plot->replot(QCustomPlot::rpQueuedReplot);
        if (!userView)
            return;
        plot->xAxis->setRange(view.first);
        plot->yAxis->setRange(view.second);
    }

    // Every text at its set size, or smaller in proportion on a chart drawn
    // smaller than is usable; the note without the legend's line.
    void sizeTexts()
    {
        const QRect whole = plot->viewport();
        const double scale = whole.isEmpty() ? 1.0
                                             : std::min({1.0, double(whole.width()) / kUsableChartSize.width(),
                                                         double(whole.height()) / kUsableChartSize.height()});
        const auto drawn = [scale](QFont font, int points) {
            font.setPointSizeF(std::min<double>(points, std::max(kSmallestDrawnPoints, points * scale)));
            return font;
        };
        title->setFont(drawn(title->font(), sizes.title));
        note->setFont(drawn(note->font(), sizes.note));
        plot->legend->setFont(drawn(plot->legend->font(), sizes.legend));
        plot->legend->setIconSize((kLegendIconSize * scale).toSize().expandedTo(QSize(8, 4)));
        for (const Axis which : {Axis::left, Axis::bottom}) {
            QCPAxis* a = axis(which);
            a->setTickLabelFont(drawn(a->tickLabelFont(), sizes.tickLabels[side(which)]));
            a->setLabelFont(drawn(a->labelFont(), sizes.axisTitles[side(which)]));
        }
        labelFont = drawn(labelFont, sizes.labels);
        showNote(noteText);
    }

    // The note's row holds the text, wrapped to the chart's width, while
    // there is any.
    void showNote(const QString& text)
    {
        shownNote = text;
        const QMargins margins = note->margins();
        note->setText(wrapped(text, QFontMetricsF(note->font()),
                              plot->viewport().width() - margins.left() - margins.right()));
        QCPLayoutGrid* layout = plot->plotLayout();
        const bool shown = layout->elements(false).contains(note);
        if (!text.isEmpty() && !shown) {
            // Under the axis: the legend keeps to the top of the chart.
            layout->insertRow(layout->rowCount());
            layout->addElement(layout->rowCount() - 1, 0, note);
        } else if (text.isEmpty() && shown) {
            layout->take(note);
            layout->simplify();
        }
    }

    // On screen, a legend over more than a quarter of the plot adds its line
    // to the note; true when it did, and the chart must be laid out again.
    bool sayLegendCovers()
    {
        if (output || legendCoverNote.isEmpty() || !plot->legend->visible() || plot->legend->itemCount() == 0)
            return false;
        const QRect inside = plot->axisRect()->rect();
        const QRect covered = plot->legend->outerRect() & inside;
        if (double(covered.width()) * covered.height() <= kLegendCoverShare * inside.width() * inside.height())
            return false;
        showNote(noteText.isEmpty() ? legendCoverNote : noteText + QStringLiteral("; ") + legendCoverNote);
        return true;
    }

    QColor labelColour(const ChartLabel& label) const
    {
        if (label.series >= 0 && label.series < static_cast<int>(series.size()))
            return series[static_cast<std::size_t>(label.series)].curve->pen().color();
        return label.colour;
    }

    // Each label above its point (below when it asks), else on the other
    // side, where it overlaps neither the legend nor a label placed before
    // it and stays inside the plot, clear of the axes; a label shown always
    // takes the nearest free place otherwise.  Else it is left out.
    void placeLabels()
    {
        shownLabels.clear();
        QCPAxis* horizontal = plot->xAxis;
        QCPAxis* vertical = plot->yAxis;
        // Clear of the axis lines and of the ticks drawn inward from them.
        const int clearance = std::max({horizontal->tickLengthIn(), horizontal->subTickLengthIn(),
                                        vertical->tickLengthIn(), vertical->subTickLengthIn(), 0})
            + kLabelClearance;
        const QRect inside = plot->axisRect()->rect().adjusted(clearance, clearance, -clearance, -clearance);
        std::vector<QRect> taken;
        if (plot->legend->visible())
            taken.push_back(plot->legend->outerRect());
        const auto free = [&](const QRect& candidate) {
            return inside.contains(candidate)
                && std::none_of(taken.begin(), taken.end(), [&candidate](const QRect& r) { return r.intersects(candidate); });
        };
        const QFontMetrics metrics(labelFont);
        std::vector<double> shownAt;  // the shown labels' points across
        for (std::size_t i = 0; i < labelItems.size(); ++i) {
            QCPItemText* item = labelItems[i];
            const ChartLabel& label = labels[i];
            item->setFont(labelFont);
            item->setColor(labelColour(label));
            std::optional<QRect> area;
            if (labelsShown && horizontal->range().contains(label.x) && vertical->range().contains(label.y)) {
                const QPointF at(horizontal->coordToPixel(label.x), vertical->coordToPixel(label.y));
                const QMargins pad = item->padding();
                const QRect text = metrics.boundingRect(0, 0, 0, 0, Qt::TextDontClip, label.text);
                const QSize size(text.width() + pad.left() + pad.right(), text.height() + pad.top() + pad.bottom());
                // Near the plot's side a label slides inward rather than out.
                const int left = std::clamp(static_cast<int>(std::lround(at.x() - size.width() / 2.0)), inside.left(),
                                            std::max(inside.left(), inside.right() + 1 - size.width()));
                const int y = static_cast<int>(std::lround(at.y()));
                // One feature seen in two traces is named once.
                bool named = false;
                for (std::size_t j = 0; j < shownLabels.size(); ++j)
                    named = named || (shownLabels[j].text == label.text && std::abs(shownAt[j] - at.x()) < size.width());
                for (const bool below : {label.below, !label.below}) {
                    if (named || area)
                        break;
                    // A point in the margin along the plot's edge has its
                    // label start where the margin ends.
                    const int top = below ? std::max(y, inside.top())
                                          : std::min(y, inside.bottom() + 1) - size.height();
                    const QRect candidate(QPoint(left, top), size);
                    if (free(candidate))
                        area = candidate;
                }
                // A peak at the plot's top has no room above it: its label
                // goes beside the peak, or just under the top edge, rather
                // than nowhere.
                if (!named && !area && y - size.height() < inside.top()) {
                    const int gap = std::max(1, metrics.averageCharWidth() / 2);
                    const int besideTop = std::clamp(y - size.height() / 2, inside.top(),
                                                     std::max(inside.top(), inside.bottom() + 1 - size.height()));
                    const int peakX = static_cast<int>(std::lround(at.x()));
                    for (const QRect& candidate : {QRect(QPoint(peakX + gap, besideTop), size),
                                                   QRect(QPoint(peakX - gap - size.width(), besideTop), size),
                                                   QRect(QPoint(left, inside.top()), size)}) {
                        if (free(candidate)) {
                            area = candidate;
                            break;
                        }
                    }
                }
                if (!named && !area && label.always)
                    area = nearestPlace(at, size, left, inside, free);
            }
            item->setVisible(area.has_value());
            if (area) {
                // Centred on its place: a device measuring the text a little
                // differently still draws it there, not at the plot's edge.
                item->position->setCoords(QRectF(*area).center());
                taken.push_back(*area);
                shownLabels.push_back({label.text, area->translated(plot->pos()), item->color()});
                shownAt.push_back(horizontal->coordToPixel(label.x));
            }
        }
    }

    // The free place of this size nearest the point, moving up or down the
    // label's column before moving sideways; none when the plot has none.
    static std::optional<QRect> nearestPlace(QPointF at, QSize size, int column, const QRect& inside,
                                             const std::function<bool(const QRect&)>& free)
    {
        std::vector<int> lefts{column};
        const int sideways = std::max(1, size.width() / 4);
        for (int step = sideways; column - step >= inside.left() || column + step + size.width() <= inside.right() + 1;
             step += sideways) {
            if (column - step >= inside.left())
                lefts.push_back(column - step);
            if (column + step + size.width() <= inside.right() + 1)
                lefts.push_back(column + step);
        }
        std::optional<QRect> best;
        double bestCost = std::numeric_limits<double>::infinity();
        // The columns come nearest first: once moving sideways alone costs
        // more than the best place found, none further can do better.
        for (const int left : lefts) {
            const double across = std::abs(left + size.width() / 2.0 - at.x());
            if (2.0 * across >= bestCost)
                break;
            for (int top = inside.top(); top + size.height() <= inside.bottom() + 1; ++top) {
                const double above = at.y() - (top + size.height());
                const double below = top - at.y();
                // Over the point itself costs a label's height more.
                const double upDown = above >= 0 ? above : below >= 0 ? below : size.height() - std::max(above, below);
                const double cost = 2.0 * across + upDown;
                const QRect candidate(QPoint(left, top), size);
                if (cost < bestCost && free(candidate)) {
                    bestCost = cost;
                    best = candidate;
                }
            }
        }
        return best;
    }

    void hideReadOut()
    {
        if (!readOut->visible())
            return;
        for (QCPAbstractItem* item : {static_cast<QCPAbstractItem*>(crossX), static_cast<QCPAbstractItem*>(crossY),
                                      static_cast<QCPAbstractItem*>(readOut)})
            item->setVisible(false);
        plot->replot(QCustomPlot::rpQueuedReplot);
    }

    void showReadOut(QPoint at)
    {
        if (!plot->axisRect()->rect().contains(at)) {
            hideReadOut();
            return;
        }
        const double x = plot->xAxis->pixelToCoord(at.x());
        const double y = plot->yAxis->pixelToCoord(at.y());
        const double span = plot->xAxis->range().size();
        const int decimals = span > 100 ? 1 : span > 10 ? 2 : 3;
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        crossX->point1->setCoords(x, 0);
        crossX->point2->setCoords(x, 1);
        crossY->point1->setCoords(0, y);
        crossY->point2->setCoords(1, y);
        readOut->position->setCoords(x, y);
        // A comma separates the two numbers unless it is the decimal separator.
        const QString between = locale.decimalPoint() == QLatin1String(",") ? QStringLiteral("; ") : QStringLiteral(", ");
        readOut->setText(locale.toString(x, 'f', decimals) + between + locale.toString(y, 'g', 4));
        for (QCPAbstractItem* item : {static_cast<QCPAbstractItem*>(crossX), static_cast<QCPAbstractItem*>(crossY),
                                      static_cast<QCPAbstractItem*>(readOut)})
            item->setVisible(true);
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
    std::vector<SeriesState> series;
    AxisState left;
    AxisState bottom;

    AxisState& state(Axis axis) { return axis == Axis::left ? left : bottom; }
    const AxisState& state(Axis axis) const { return axis == Axis::left ? left : bottom; }
    QCPAxis* axis(Axis which) const { return which == Axis::left ? plot->yAxis : plot->xAxis; }

    SeriesState& at(int index)
    {
        if (index < 0 || index >= static_cast<int>(series.size()))
            throw std::out_of_range("no chart series " + std::to_string(index));
        return series[static_cast<std::size_t>(index)];
    }
    const SeriesState& at(int index) const { return const_cast<Impl*>(this)->at(index); }

    // The text sizes as designed, which small charts scale down from.
    void keepDesignedTextSizes()
    {
        sizes.title = title->font().pointSize();
        sizes.legend = plot->legend->font().pointSize();
        sizes.note = note->font().pointSize();
        labelFont = plot->font();
        sizes.labels = labelFont.pointSize();
        for (const Axis which : {Axis::left, Axis::bottom}) {
            sizes.tickLabels[side(which)] = axis(which)->tickLabelFont().pointSize();
            sizes.axisTitles[side(which)] = axis(which)->labelFont().pointSize();
        }
    }

    void setupAxis(Axis which)
    {
        QCPAxis* a = axis(which);
        a->setBasePen(QPen(kAxisLineColour, 1));
        a->setTickPen(QPen(kGridColour, 1));
        a->setSubTickPen(QPen(kGridColour, 1));
        a->grid()->setPen(QPen(kGridColour, 1, Qt::DotLine));
        a->grid()->setZeroLinePen(QPen(kGridColour, 1, Qt::DotLine));
        a->grid()->setSubGridVisible(false);
        AxisState& s = state(which);
        s.ticker.reset(new SpacedTicker(a));
        a->setTicker(s.ticker);
        a->setRange(s.minimum, s.maximum);
    }

    void rebuildLegend()
    {
        plot->legend->clearItems();
        for (const SeriesState& s : series)
            if (s.inLegend)
                s.curve->addToLegend(plot->legend);
    }

    // The finite extent of the drawn points along one axis; none without any.
    std::optional<QCPRange> dataRange(Axis which) const
    {
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        for (const SeriesState& s : series) {
            if (!s.curve->visible())
                continue;
            const QCPCurveDataContainer& data = *s.curve->data();
            for (auto point = data.constBegin(); point != data.constEnd(); ++point) {
                const double v = which == Axis::bottom ? point->key : point->value;
                if (!std::isfinite(v))
                    continue;
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
        if (low > high)
            return std::nullopt;
        return QCPRange(low, high);
    }

    void applyScaling()
    {
        for (const Axis which : {Axis::left, Axis::bottom}) {
            AxisState& s = state(which);
            QCPAxis* a = axis(which);
            s.ticker->increment = s.increment;
            if (s.automatic) {
                if (const auto range = dataRange(which)) {
                    a->setRange(range->lower < range->upper ? *range : widenedAround(range->lower));
                    s.minimum = a->range().lower;
                    s.maximum = a->range().upper;
                    continue;
                }
            }
            a->setRange(s.minimum < s.maximum ? QCPRange(s.minimum, s.maximum) : widenedAround(s.minimum));
        }
    }

    void checkFinite(Axis which, const char* what, double value) const
    {
        if (!std::isfinite(value))
            //: %1 is the axis (left, bottom), %2 minimum, maximum or increment
        throw ChartError(ChartAdapter::tr("The %1 axis %2 %3 is not a number the axis can show.")
                                 .arg(axisName(which), ChartAdapter::tr(what), number(value))
                                 .toStdString());
    }
};

ChartAdapter::ChartAdapter(QWidget* parent) : QWidget(parent), d_(std::make_unique<Impl>())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d_->plot = new PlotWidget(this);
    layout->addWidget(d_->plot);

    installChartAccessibility();
    QCustomPlot* plot = d_->plot;
    setSpokenName(ChartAdapter::tr("Chart"));
    plot->setBackground(Qt::white);
    plot->setAutoAddPlottableToLegend(false);
    // Segments drawn one by one and without smoothing, as a fast line chart
    // looks: an order of magnitude quicker for tens of thousands of points.
    plot->setPlottingHint(QCP::phFastPolylines, true);
    // Nothing is drawn on the overlay layer, which would otherwise have a
    // window-sized buffer of its own to allocate and clear at every resize.
    plot->layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);

    d_->title = new QCPTextElement(plot, QString());
    plot->plotLayout()->insertRow(0);
    plot->plotLayout()->addElement(0, 0, d_->title);

    d_->setupAxis(Axis::left);
    d_->setupAxis(Axis::bottom);
    connect(plot, &QCustomPlot::mousePress, this, [this](QMouseEvent* event) {
        if (event->button() == Qt::LeftButton)
            emit clickedAt(d_->plot->xAxis->pixelToCoord(event->position().x()));
    });

    setupReadOut();
    d_->plot->left = [this] { d_->hideReadOut(); };
    d_->plot->sizing = [this] { d_->sizeTexts(); };
    d_->plot->legendPlaced = [this] { return d_->sayLegendCovers(); };
    d_->plot->laidOut = [this] { d_->placeLabels(); };
    setupLegendAndNote();
    d_->keepDesignedTextSizes();

    // Every redraw, queued ones from resizing included, scales first.
    // The plotted range, unless the user has zoomed or panned since the
    // program last set the series or the axes.
    connect(plot, &QCustomPlot::beforeReplot, this, [this] {
        if (!d_->userView)
            d_->applyScaling();
    });
}

// The cross-hair read-out, and zooming and panning by the user.
void ChartAdapter::setupReadOut()
{
    QCustomPlot* plot = d_->plot;
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    plot->setMouseTracking(true);
    const QPen hair(QColor(120, 120, 120), 1, Qt::DashLine);
    d_->crossX = new QCPItemStraightLine(plot);
    d_->crossY = new QCPItemStraightLine(plot);
    for (QCPItemStraightLine* line : {d_->crossX, d_->crossY}) {
        line->setPen(hair);
        line->setVisible(false);
    }
    d_->readOut = new QCPItemText(plot);
    d_->readOut->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
    d_->readOut->setPadding(QMargins(4, 2, 4, 2));
    d_->readOut->setBrush(QColor(255, 255, 225));
    d_->readOut->setPen(QPen(QColor(120, 120, 120)));
    d_->readOut->setVisible(false);
    connect(plot, &QCustomPlot::mouseMove, this, [this](QMouseEvent* event) {
        if (event->buttons() & Qt::LeftButton)
            d_->userView = true;  // a drag pans
        d_->showReadOut(event->position().toPoint());
    });
    connect(plot, &QCustomPlot::mouseWheel, this, [this](QWheelEvent*) { d_->userView = true; });
    connect(plot, &QCustomPlot::mouseDoubleClick, this, [this](QMouseEvent*) {
        d_->userView = false;
        d_->applyScaling();
        d_->hideReadOut();
        d_->plot->replot();
    });
}

// The legend, the shading layer and the note line under the plot.
void ChartAdapter::setupLegendAndNote()
{
    QCustomPlot* plot = d_->plot;
    plot->legend->setVisible(false);
    plot->legend->setBrush(Qt::white);
    plot->axisRect()->insetLayout()->setInsetPlacement(0, QCPLayoutInset::ipFree);

    // Shadings lie under the grid and the series.
    plot->addLayer(QStringLiteral("shading"), plot->layer(QStringLiteral("grid")), QCustomPlot::limBelow);
    d_->note = new QCPTextElement(plot, QString(), QFont(plot->font().family(), 10));
    d_->note->setTextColor(QColor(150, 0, 0));
    d_->note->setTextFlags(Qt::AlignLeft | Qt::AlignVCenter);
    d_->note->setMargins(QMargins(8, 0, 8, 4));
    d_->plot->foot = d_->note;
}

// The note, in the layout or taken out of it, stays a child of the plot.
ChartAdapter::~ChartAdapter() = default;

int ChartAdapter::appendSeries()
{
    SeriesState s;
    s.curve = new QCPCurve(d_->plot->xAxis, d_->plot->yAxis);
    s.curve->setLineStyle(QCPCurve::lsLine);
    s.curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    s.curve->setAntialiased(false);
    s.colour = s.curve->pen().color();
    d_->series.push_back(s);
    d_->rebuildLegend();
    return static_cast<int>(d_->series.size()) - 1;
}

int ChartAdapter::seriesCount() const
{
    return static_cast<int>(d_->series.size());
}

void ChartAdapter::setSeriesColor(int series, const QColor& colour)
{
    SeriesState& s = d_->at(series);
    s.colour = colour;
    setPenColor(series, colour);
}

QColor ChartAdapter::seriesColor(int series) const
{
    return d_->at(series).colour;
}

void ChartAdapter::setPenColor(int series, const QColor& colour)
{
    QCPCurve* curve = d_->at(series).curve;
    QPen pen = curve->pen();
    pen.setColor(colour);
    curve->setPen(pen);
}

QColor ChartAdapter::penColor(int series) const
{
    return d_->at(series).curve->pen().color();
}

void ChartAdapter::setPenWidth(int series, int width)
{
    QCPCurve* curve = d_->at(series).curve;
    if (width < 1)
        throw ChartError(ChartAdapter::tr("The pen width %1 of a series must be at least 1.").arg(width).toStdString());
    QPen pen = curve->pen();
    pen.setWidth(width);
    curve->setPen(pen);
}

int ChartAdapter::penWidth(int series) const
{
    return std::max(1, d_->at(series).curve->pen().width());
}

void ChartAdapter::setSeriesDots(int series, Dots dots, int diameter)
{
    QCPCurve* curve = d_->at(series).curve;
    curve->setLineStyle(dots == Dots::none ? QCPCurve::lsLine : QCPCurve::lsNone);
    // A disc takes the pen's colour, a circle is left unfilled.
    const auto shape = dots == Dots::filled   ? QCPScatterStyle::ssDisc
                       : dots == Dots::hollow ? QCPScatterStyle::ssCircle
                                              : QCPScatterStyle::ssNone;
    curve->setScatterStyle(QCPScatterStyle(shape, diameter));
    // Dots are drawn smooth; a line stays as the start draws it.
    curve->setAntialiasedScatters(dots != Dots::none);
}

ChartAdapter::Dots ChartAdapter::seriesDots(int series) const
{
    const QCPCurve* curve = d_->at(series).curve;
    switch (curve->scatterStyle().shape()) {
    case QCPScatterStyle::ssDisc:
        return Dots::filled;
    case QCPScatterStyle::ssCircle:
        return Dots::hollow;
    default:
        return Dots::none;
    }
}

void ChartAdapter::setSeriesTitle(int series, const QString& title)
{
    d_->at(series).curve->setName(title);
}

QString ChartAdapter::seriesTitle(int series) const
{
    return d_->at(series).curve->name();
}

void ChartAdapter::setSeriesDrawn(int series, bool drawn)
{
    d_->at(series).curve->setVisible(drawn);
}

bool ChartAdapter::seriesDrawn(int series) const
{
    return d_->at(series).curve->visible();
}

void ChartAdapter::setSeriesInLegend(int series, bool listed)
{
    SeriesState& s = d_->at(series);
    if (s.inLegend == listed)
        return;
    s.inLegend = listed;
    // Rebuilt rather than appended, so the legend keeps the series order.
    d_->rebuildLegend();
}

bool ChartAdapter::seriesInLegend(int series) const
{
    return d_->at(series).inLegend;
}

void ChartAdapter::setSeriesPoints(int series, const std::vector<double>& xs, const std::vector<double>& ys)
{
    d_->userView = false;
    QCPCurve* curve = d_->at(series).curve;
    if (xs.size() != ys.size())
        throw ChartError(ChartAdapter::tr("A series needs as many x values (%1) as y values (%2).")
                             .arg(xs.size())
                             .arg(ys.size())
                             .toStdString());
    // The curve joins the points in the order given, whatever their x order.
    QVector<QCPCurveData> points;
    points.reserve(static_cast<qsizetype>(xs.size()));
    for (std::size_t i = 0; i < xs.size(); ++i)
        points.append(QCPCurveData(static_cast<double>(i), xs[i], ys[i]));
    curve->data()->set(points, true);
}

void ChartAdapter::clearSeries(int series)
{
    d_->userView = false;
    d_->at(series).curve->data()->clear();
}

int ChartAdapter::pointCount(int series) const
{
    return d_->at(series).curve->data()->size();
}

QVector<QPointF> ChartAdapter::seriesPoints(int series) const
{
    const auto& data = *d_->at(series).curve->data();
    QVector<QPointF> points;
    points.reserve(data.size());
    for (auto point = data.constBegin(); point != data.constEnd(); ++point)
        points.append(QPointF(point->key, point->value));
    return points;
}

void ChartAdapter::setTitle(const QString& title)
{
    d_->title->setText(title);
}

QString ChartAdapter::title() const
{
    return d_->title->text();
}

namespace {

int checkedPoints(int points)
{
    if (points < 1)
        throw ChartError(ChartAdapter::tr("The font size %1 must be at least 1 point.").arg(points).toStdString());
    return points;
}

}  // namespace

void ChartAdapter::setTitleFontSize(int points)
{
    d_->sizes.title = checkedPoints(points);
}

void ChartAdapter::setLegendFontSize(int points)
{
    d_->sizes.legend = checkedPoints(points);
}

void ChartAdapter::setAxisLabelFontSize(Axis axis, int points)
{
    d_->sizes.tickLabels[side(axis)] = checkedPoints(points);
}

void ChartAdapter::setAxisTitleFontSize(Axis axis, int points)
{
    d_->sizes.axisTitles[side(axis)] = checkedPoints(points);
}

int ChartAdapter::titleFontSize() const
{
    return d_->sizes.title;
}

int ChartAdapter::legendFontSize() const
{
    return d_->sizes.legend;
}

int ChartAdapter::axisLabelFontSize(Axis axis) const
{
    return d_->sizes.tickLabels[side(axis)];
}

int ChartAdapter::axisTitleFontSize(Axis axis) const
{
    return d_->sizes.axisTitles[side(axis)];
}

void ChartAdapter::setAxisTitle(Axis axis, const QString& text)
{
    AxisState& s = d_->state(axis);
    s.title = text;
    d_->axis(axis)->setLabel(s.titleVisible ? text : QString());
}

QString ChartAdapter::axisTitle(Axis axis) const
{
    return d_->state(axis).title;
}

void ChartAdapter::setAxisTitleVisible(Axis axis, bool visible)
{
    AxisState& s = d_->state(axis);
    s.titleVisible = visible;
    d_->axis(axis)->setLabel(visible ? s.title : QString());
}

bool ChartAdapter::axisTitleVisible(Axis axis) const
{
    return d_->state(axis).titleVisible;
}

void ChartAdapter::setAxisMinimum(Axis axis, double value)
{
    d_->userView = false;
    d_->checkFinite(axis, QT_TRANSLATE_NOOP("ChartAdapter", "minimum"), value);
    AxisState& s = d_->state(axis);
    if (value > s.maximum)
        throw ChartError(ChartAdapter::tr("The %1 axis minimum %2 cannot be above its maximum %3.")
                             .arg(axisName(axis), number(value), number(s.maximum))
                             .toStdString());
    s.minimum = value;
}

void ChartAdapter::setAxisMaximum(Axis axis, double value)
{
    d_->userView = false;
    d_->checkFinite(axis, QT_TRANSLATE_NOOP("ChartAdapter", "maximum"), value);
    AxisState& s = d_->state(axis);
    if (value < s.minimum)
        throw ChartError(ChartAdapter::tr("The %1 axis maximum %2 cannot be below its minimum %3.")
                             .arg(axisName(axis), number(value), number(s.minimum))
                             .toStdString());
    s.maximum = value;
}

void ChartAdapter::setAxisIncrement(Axis axis, double value)
{
    d_->userView = false;
    d_->checkFinite(axis, QT_TRANSLATE_NOOP("ChartAdapter", "increment"), value);
    if (value < 0.0)
        throw ChartError(ChartAdapter::tr("The %1 axis increment %2 cannot be negative.")
                             .arg(axisName(axis), number(value))
                             .toStdString());
    d_->state(axis).increment = value;
}

double ChartAdapter::axisMinimum(Axis axis) const
{
    return d_->state(axis).minimum;
}

double ChartAdapter::axisMaximum(Axis axis) const
{
    return d_->state(axis).maximum;
}

QStringList ChartAdapter::tickLabels(Axis axis) const
{
    const QVector<QString> labels = d_->axis(axis)->tickVectorLabels();
    return QStringList(labels.begin(), labels.end());
}

double ChartAdapter::axisIncrement(Axis axis) const
{
    return d_->state(axis).increment;
}

void ChartAdapter::setAxisAutomatic(Axis axis, bool automatic)
{
    d_->userView = false;
    d_->state(axis).automatic = automatic;
}

bool ChartAdapter::axisAutomatic(Axis axis) const
{
    return d_->state(axis).automatic;
}

void ChartAdapter::setLegendVisible(bool visible)
{
    d_->plot->legend->setVisible(visible);
}

bool ChartAdapter::legendVisible() const
{
    return d_->plot->legend->visible();
}

void ChartAdapter::setLegendPosition(double leftPercent, double topPercent)
{
    d_->plot->legendLeftPercent = leftPercent;
    d_->plot->legendTopPercent = topPercent;
}

double ChartAdapter::legendLeftPercent() const
{
    return d_->plot->legendLeftPercent;
}

double ChartAdapter::legendTopPercent() const
{
    return d_->plot->legendTopPercent;
}

void ChartAdapter::setShadings(const std::vector<ChartShading>& shadings)
{
    for (QCPItemRect* item : d_->shadingItems)
        d_->plot->removeItem(item);
    d_->shadingItems.clear();
    for (const ChartShading& shading : shadings) {
        auto* item = new QCPItemRect(d_->plot);
        item->setLayer(QStringLiteral("shading"));
        for (QCPItemPosition* corner : {item->topLeft, item->bottomRight}) {
            corner->setTypeX(QCPItemPosition::ptPlotCoords);
            corner->setTypeY(QCPItemPosition::ptAxisRectRatio);
        }
        item->topLeft->setCoords(shading.from, 0.0);
        item->bottomRight->setCoords(shading.to, 1.0);
        item->setPen(Qt::NoPen);
        item->setBrush(shading.colour);
        d_->shadingItems.push_back(item);
    }
    d_->shadings = shadings;
}

std::vector<ChartShading> ChartAdapter::shadings() const
{
    return d_->shadings;
}

void ChartAdapter::setLabels(const std::vector<ChartLabel>& labels)
{
    for (QCPItemText* item : d_->labelItems)
        d_->plot->removeItem(item);
    d_->labelItems.clear();
    for (const ChartLabel& label : labels) {
        auto* item = new QCPItemText(d_->plot);
        // Placed in pixels at each layout, centred on the place found.
        item->position->setType(QCPItemPosition::ptAbsolute);
        item->setPositionAlignment(Qt::AlignCenter);
        item->setText(label.text);
        item->setColor(d_->labelColour(label));
        // A gap between the point and the text.
        item->setPadding(QMargins(1, 3, 1, 3));
        item->setVisible(false);  // until placed
        d_->labelItems.push_back(item);
    }
    d_->labels = labels;
}

std::vector<ChartLabel> ChartAdapter::labels() const
{
    return d_->labels;
}

void ChartAdapter::setLabelsShown(bool shown)
{
    d_->labelsShown = shown;
}

bool ChartAdapter::labelsShown() const
{
    return d_->labelsShown;
}

std::vector<ShownLabel> ChartAdapter::shownLabels() const
{
    return d_->shownLabels;
}

void ChartAdapter::setSpokenName(const QString& name)
{
    setAccessibleName(name);
    // The library's widget takes the focus on a click, and is heard then.
    d_->plot->setAccessibleName(name);
}

QRect ChartAdapter::legendArea() const
{
    return d_->plot->legend->visible() ? d_->plot->legend->outerRect().translated(d_->plot->pos()) : QRect();
}

void ChartAdapter::setNote(const QString& text)
{
    d_->noteText = text;
    d_->showNote(text);
}

QString ChartAdapter::note() const
{
    return d_->noteText;
}

void ChartAdapter::setLegendCoverNote(const QString& text)
{
    d_->legendCoverNote = text;
}

QString ChartAdapter::shownNote() const
{
    return d_->shownNote;
}

QString ChartAdapter::readOut() const
{
    return d_->readOut->visible() ? d_->readOut->text() : QString();
}

QRect ChartAdapter::plotArea() const
{
    return d_->plot->axisRect()->rect().translated(d_->plot->pos());
}

std::pair<double, double> ChartAdapter::visibleRange(Axis axis) const
{
    const QCPRange range = d_->axis(axis)->range();
    return {range.lower, range.upper};
}

void ChartAdapter::replot()
{
    d_->plot->replot(QCustomPlot::rpRefreshHint);
    emit redrawn();
}

namespace {

// The chart as a PNG file's bytes; an empty problem when it is made.
QString pngBytes(QCustomPlot* plot, const QSize& size, double scale, int dotsPerInch, QByteArray& bytes)
{
    QImage image = plot->toPixmap(size.width(), size.height(), scale).toImage();
    if (image.isNull())
        //: Why a chart file was not written, put into "The chart could not be written to ...: %2."
        return ChartAdapter::tr("there is not enough memory to draw it at %1 x %2 pixels")
            .arg(std::lround(size.width() * scale))
            .arg(std::lround(size.height() * scale));
    if (dotsPerInch > 0) {
        const int perMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
        image.setDotsPerMeterX(perMetre);
        image.setDotsPerMeterY(perMetre);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(image))
        return ChartAdapter::tr("it could not be encoded as PNG");
    return {};
}

// Draws the chart as vectors on a PDF or SVG device; `window` maps the
// chart's pixels onto the page when the device counts in other units.
QString drawVectors(QCustomPlot* plot, QPaintDevice& device, const QSize& size, bool window, const QString& format)
{
    QCPPainter painter;
    if (!painter.begin(&device))
        return ChartAdapter::tr("it could not be drawn as %1").arg(format);
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    if (window)
        painter.setWindow(QRect(QPoint(0, 0), size));
    plot->toPainter(&painter, size.width(), size.height());
    if (!painter.end())
        return ChartAdapter::tr("it could not be drawn as %1").arg(format);
    return {};
}

// One page the chart's size in points, drawn as the library's own PDF
// output draws it, into memory where no write can fail unseen.
QString pdfBytes(QCustomPlot* plot, const QSize& size, const QString& title, QByteArray& bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(plot->logicalDpiX());
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Vantrel Spectrometer"));
    QPageLayout page(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch),
                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    page.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(page);
    return drawVectors(plot, writer, size, true, QStringLiteral("PDF"));
}

QString svgBytes(QCustomPlot* plot, const QSize& size, const QString& title, QByteArray& bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // Text sized in points as on screen: at the generator's own 72 dots per
    // inch it would come out smaller against the chart than in a PNG.
    generator.setResolution(plot->logicalDpiX());
    generator.setTitle(title);
    return drawVectors(plot, generator, size, false, QStringLiteral("SVG"));
}

// Written beside the target and renamed over it only when every byte is on
// the disk: a failure leaves the file that was there as it was.
// Unbuffered, so that a short write (a full disk) is seen here: the
// buffered path can commit a file cut short as if it were whole.  Returns
// the problem, empty when the file is written.
QString writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString reason = n < 0 ? file.errorString() : ChartAdapter::tr("the disk took no more");
            file.cancelWriting();
            return reason;
        }
        done += n;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

}  // namespace

void ChartAdapter::saveAs(const QString& path, const QSize& size, double scale, int dotsPerInch)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg") && suffix != QLatin1String("pdf"))
        throw ChartError(ChartAdapter::tr("The chart cannot be saved as \"%1\": the name must end in .png, .svg or .pdf.")
                             .arg(path)
                             .toStdString());
    if (size.width() <= 0 || size.height() <= 0)
        throw ChartError(ChartAdapter::tr("The chart cannot be saved at %1 x %2 pixels.")
                             .arg(size.width())
                             .arg(size.height())
                             .toStdString());

    const auto failed = [&path](const QString& reason) {
        return ChartWriteError(ChartAdapter::tr("The chart could not be written to \"%1\": %2.").arg(path, reason).toStdString(),
                               reason.toStdString());
    };
    // The whole file is made in memory first: a chart too large for memory
    // is said to be so, and no encoder meets a full disk half-way.
    const auto view = d_->plottedRangeForOutput();
    QByteArray bytes;
    QString problem = suffix == QLatin1String("png")   ? pngBytes(d_->plot, size, scale, dotsPerInch, bytes)
                      : suffix == QLatin1String("pdf") ? pdfBytes(d_->plot, size, title(), bytes)
                                                       : svgBytes(d_->plot, size, title(), bytes);
    d_->restoreView(view);
    if (problem.isEmpty() && bytes.isEmpty())
        problem = ChartAdapter::tr("nothing was drawn");
    if (problem.isEmpty())
        problem = writeWhole(path, bytes);
    if (!problem.isEmpty())
        throw failed(problem);
}

void ChartAdapter::print(QPainter& painter, const QRect& area)
{
    if (area.width() <= 0 || area.height() <= 0)
        return;
    const auto view = d_->plottedRangeForOutput();
    // Laid out at the on-screen width so text keeps its size relative to the
    // chart, then scaled onto the area as vectors.
    const int width = std::max(400, d_->plot->width());
    const int height = std::max(1, static_cast<int>(std::lround(double(width) * area.height() / area.width())));
    QPicture picture;
    {
        QCPPainter recorder(&picture);
        recorder.setMode(QCPPainter::pmVectorized);
        recorder.setMode(QCPPainter::pmNoCaching);
        d_->plot->toPainter(&recorder, width, height);
    }
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(double(area.width()) / width, double(area.height()) / height);
    // Playing a picture back scales it by the target's resolution over its own.
    const QPaintDevice* target = painter.device();
    if (target != nullptr && target->logicalDpiX() > 0 && target->logicalDpiY() > 0)
        painter.scale(double(picture.logicalDpiX()) / target->logicalDpiX(),
                      double(picture.logicalDpiY()) / target->logicalDpiY());
    painter.drawPicture(0, 0, picture);
    painter.restore();
    d_->restoreView(view);
}
