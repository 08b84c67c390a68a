// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_accessible.h"

#include "chart/chart_adapter.h"

#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QLocale>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {

// The context of what a screen reader is told of a chart, for translators.
struct ChartAccessible {
    Q_DECLARE_TR_FUNCTIONS(ChartAccessible)
};


using Axis = ChartAdapter::Axis;

// Six significant digits: enough to tell neighbouring points apart, short
// enough to listen to.
QString spokenNumber(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 6);
}

QString axisName(const ChartAdapter& chart, Axis axis)
{
    const QString title = chart.axisTitle(axis);
    if (!title.isEmpty())
        return title;
    //: What a screen reader calls an untitled axis
    return axis == Axis::left ? ChartAccessible::tr("Value") : ChartAccessible::tr("Abscissa");
}

// The series drawn with points, in series order.
std::vector<int> tracesDrawn(const ChartAdapter& chart)
{
    std::vector<int> drawn;
    for (int i = 0; i < chart.seriesCount(); ++i)
        if (chart.seriesDrawn(i) && chart.pointCount(i) > 0)
            drawn.push_back(i);
    return drawn;
}

std::vector<ChartLabel> peaksShown(const ChartAdapter& chart)
{
    return chart.labelsShown() ? chart.labels() : std::vector<ChartLabel>{};
}

// "a", "a and b", "a, b and c".
QString listed(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    //: The end of a list heard by a screen reader: "a, b and c"; %1 is "a, b"
    return ChartAccessible::tr("%1 and %2").arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.back());
}

QRect globalRect(const QWidget* widget)
{
    return widget ? QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()) : QRect();
}

// The tables and their cells are read, never edited.
QAccessible::State readOnly()
{
    QAccessible::State state;
    state.readOnly = true;
    return state;
}

class ChartTable;

// One number (or name) of a chart's table.
class ChartCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    ChartCell(ChartTable* table, int row, int column) : table_(table), row_(row), column_(column) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override { return readOnly(); }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    ChartTable* table_;
    int row_;
    int column_;
};

// A trace's points, or the labelled peaks (series -1), read from the chart
// as it stands; what it read last is kept until the chart is redrawn.
class ChartTable final : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    static constexpr int kPeaks = -1;

    ChartTable(ChartAdapter* chart, int series) : chart_(chart), series_(series) {}
    ~ChartTable() override { forgetCells(); }

    // The chart was redrawn: its numbers are read afresh.
    void refresh()
    {
        forgetCells();
        points_.reset();
        peaks_.reset();
    }

    bool isValid() const override { return !chart_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return chart_ ? chart_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(chart_.data()); }
    QAccessibleInterface* child(int index) const override
    {
        const int columns = columnCount();
        return index >= 0 && columns > 0 ? cellAt(index / columns, index % columns) : nullptr;
    }
    int childCount() const override { return rowCount() * columnCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        if (!cell || cell->table() != this)
            return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QString text(QAccessible::Text t) const override
    {
        if (!chart_)
            return {};
        if (t == QAccessible::Name)
            return series_ == kPeaks ? ChartAccessible::tr("Labelled peaks") : spokenSeriesName(*chart_, series_);
        if (t == QAccessible::Description)
            return series_ == kPeaks ? ChartAccessible::tr("%1 peaks").arg(rowCount())
                                     : ChartAccessible::tr("%1 points").arg(rowCount());
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return globalRect(chart_.data()); }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override { return readOnly(); }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        const int index = row * columnCount() + column;
        const auto known = cells_.find(index);
        if (known != cells_.end())
            return QAccessible::accessibleInterface(known->second);
        auto* cell = new ChartCell(const_cast<ChartTable*>(this), row, column);
        cells_[index] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        if (!chart_ || column < 0 || column >= columnCount())
            return {};
        if (series_ != kPeaks)
            return axisName(*chart_, column == 0 ? Axis::bottom : Axis::left);
        switch (column) {
        case 0:
            //: A column of the table of peaks a screen reader reads
            return ChartAccessible::tr("Label");
        case 1:
            return axisName(*chart_, Axis::bottom);
        case 2:
            return axisName(*chart_, Axis::left);
        default:
            return ChartAccessible::tr("Trace");
        }
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return series_ == kPeaks ? 4 : 2; }
    int rowCount() const override
    {
        if (!chart_)
            return 0;
        return static_cast<int>(series_ == kPeaks ? peaks().size() : points().size());
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QString cellText(int row, int column) const
    {
        if (!chart_ || row < 0 || row >= rowCount())
            return {};
        if (series_ != kPeaks) {
            const QPointF& point = points()[row];
            return spokenNumber(column == 0 ? point.x() : point.y());
        }
        const ChartLabel& peak = peaks()[static_cast<std::size_t>(row)];
        switch (column) {
        case 0:
            return peak.text;
        case 1:
            return spokenNumber(peak.x);
        case 2:
            return spokenNumber(peak.y);
        default:
            return peak.series >= 0 ? spokenSeriesName(*chart_, peak.series) : QString();
        }
    }

private:
    const QVector<QPointF>& points() const
    {
        if (!points_)
            points_ = chart_->seriesPoints(series_);
        return *points_;
    }
    const std::vector<ChartLabel>& peaks() const
    {
        if (!peaks_)
            peaks_ = peaksShown(*chart_);
        return *peaks_;
    }
    void forgetCells()
    {
        for (const auto& [index, id] : cells_)
            QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    QPointer<ChartAdapter> chart_;
    int series_;
    mutable std::map<int, QAccessible::Id> cells_;
    mutable std::optional<QVector<QPointF>> points_;
    mutable std::optional<std::vector<ChartLabel>> peaks_;
};

bool ChartCell::isValid() const
{
    return table_->isValid() && row_ < table_->rowCount();
}

QAccessibleInterface* ChartCell::parent() const
{
    return table_;
}

QString ChartCell::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? table_->cellText(row_, column_) : QString();
}

QRect ChartCell::rect() const
{
    return table_->rect();
}

QAccessibleInterface* ChartCell::table() const
{
    return table_;
}

// The chart itself: its tables are its children, the drawing library's
// widget inside it is not shown.
class ChartFace final : public QAccessibleWidget {
public:
    explicit ChartFace(ChartAdapter* chart) : QAccessibleWidget(chart, QAccessible::Chart)
    {
        redrawn_ = QObject::connect(chart, &ChartAdapter::redrawn, chart, [this] { redrawn(); });
    }
    ~ChartFace() override
    {
        QObject::disconnect(redrawn_);
        for (const auto& [series, id] : tables_)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return chartDescription(*chart());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return static_cast<int>(shownTables().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<int> shown = shownTables();
        return index >= 0 && index < static_cast<int>(shown.size()) ? table(shown[static_cast<std::size_t>(index)])
                                                                      : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<int> shown = shownTables();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (table(shown[i]) == child)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

private:
    ChartAdapter* chart() const { return static_cast<ChartAdapter*>(widget()); }

    std::vector<int> shownTables() const
    {
        std::vector<int> shown = tracesDrawn(*chart());
        if (!peaksShown(*chart()).empty())
            shown.push_back(ChartTable::kPeaks);
        return shown;
    }

    ChartTable* table(int series) const
    {
        const auto known = tables_.find(series);
        if (known != tables_.end())
            return static_cast<ChartTable*>(QAccessible::accessibleInterface(known->second));
        auto* made = new ChartTable(chart(), series);
        tables_[series] = QAccessible::registerAccessibleInterface(made);
        return made;
    }

    void redrawn()
    {
        for (const auto& [series, id] : tables_)
            static_cast<ChartTable*>(QAccessible::accessibleInterface(id))->refresh();
        QAccessibleEvent described(chart(), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
        QAccessibleEvent reordered(chart(), QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }

    mutable std::map<int, QAccessible::Id> tables_;
    QMetaObject::Connection redrawn_;
};

QAccessibleInterface* chartFace(const QString& className, QObject* object)
{
    if (className == QLatin1String("ChartAdapter") && object)
        return new ChartFace(static_cast<ChartAdapter*>(object));
    return nullptr;
}

}  // namespace

void installChartAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(chartFace);
        return true;
    }();
    (void)installed;
}

QString spokenSeriesName(const ChartAdapter& chart, int series)
{
    const QString title = chart.seriesTitle(series);
    if (chart.seriesInLegend(series) && !title.isEmpty())
        return title;
    if (!chart.seriesInLegend(series) && chart.seriesDrawn(series) && chart.pointCount(series) > 0)
        return axisName(chart, Axis::left);
    return title.isEmpty() ? ChartAccessible::tr("Series %1").arg(series + 1) : title;
}

QString chartDescription(const ChartAdapter& chart)
{
    const std::vector<int> traces = tracesDrawn(chart);
    if (traces.empty())
        return ChartAccessible::tr("Nothing plotted yet.");
    QStringList names;
    std::vector<int> counts;
    for (const int series : traces) {
        names << spokenSeriesName(chart, series);
        counts.push_back(chart.pointCount(series));
    }
    const QString bottom = axisName(chart, Axis::bottom);
    const QString left = axisName(chart, Axis::left);

    // The first sentence: the traces against the abscissa and their points.
    QString said;
    if (std::all_of(counts.begin(), counts.end(), [&](int n) { return n == counts.front(); })) {
        //: A chart heard by a screen reader: %1 the traces, %2 the abscissa, %3 a number of points
        said = traces.size() == 1 ? ChartAccessible::tr("%1 against %2, %3 points.")
                                        .arg(listed(names), bottom, QString::number(counts.front()))
                                  //: A chart heard by a screen reader: %1 the traces, %2 the abscissa
                                  : ChartAccessible::tr("%1 against %2, %3 traces of %4 points each.")
                                        .arg(listed(names), bottom, QString::number(traces.size()),
                                             QString::number(counts.front()));
    } else {
        QStringList each;
        for (std::size_t i = 0; i < traces.size(); ++i)
            //: A trace and its number of points, one of a list
            each << ChartAccessible::tr("%1 %2 points").arg(names[static_cast<qsizetype>(i)]).arg(counts[i]);
        //: A chart heard by a screen reader: %1 the traces, %2 the abscissa, %3 each trace's points
        said = ChartAccessible::tr("%1 against %2, %3.").arg(listed(names), bottom, listed(each));
    }
    if (!chart.title().isEmpty())
        //: The chart's title before what is plotted
        said = ChartAccessible::tr("%1: %2").arg(chart.title(), said);
    const auto [bottomFrom, bottomTo] = chart.visibleRange(Axis::bottom);
    const auto [leftFrom, leftTo] = chart.visibleRange(Axis::left);
    said += QLatin1Char(' ') + ChartAccessible::tr("Bottom axis %1 from %2 to %3; left axis %4 from %5 to %6.")
                                   .arg(bottom, spokenNumber(bottomFrom), spokenNumber(bottomTo), left,
                                        spokenNumber(leftFrom), spokenNumber(leftTo));

    const std::vector<ChartLabel> peaks = peaksShown(chart);
    if (!peaks.empty()) {
        QStringList at;
        for (const ChartLabel& peak : peaks)
            at << peak.text;
        // A transmittance labels its dips, below their points.
        const bool dips = std::all_of(peaks.begin(), peaks.end(), [](const ChartLabel& p) { return p.below; });
        said += QLatin1Char(' ') + (dips ? ChartAccessible::tr("Dips labelled at %1.").arg(listed(at))
                                         : ChartAccessible::tr("Peaks labelled at %1.").arg(listed(at)));
    }
    return said;
}
