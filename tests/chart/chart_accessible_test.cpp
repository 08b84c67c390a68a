// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of a chart: a description of what is plotted,
// and tables of each trace's points and of the labelled peaks, which follow
// the chart at every redraw.
#include "chart/chart_accessible.h"
#include "chart/chart_adapter.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLocale>
#include <QStringList>

#include <functional>
#include <vector>

namespace {

using Axis = ChartAdapter::Axis;

// The texts of a table interface: its column headers, then its rows.
QStringList tableText(QAccessibleInterface* table)
{
    QStringList text;
    QAccessibleTableInterface* cells = table->tableInterface();
    QStringList headers;
    for (int c = 0; c < cells->columnCount(); ++c)
        headers << cells->columnDescription(c);
    // Headers and cells are joined with a bar, so one point of a trace reads as 500.5|0.123457.
    text << headers.join(QLatin1Char('|'));
    for (int r = 0; r < cells->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < cells->columnCount(); ++c)
            row << cells->cellAt(r, c)->text(QAccessible::Name);
        text << row.join(QLatin1Char('|'));
    }
    return text;
}

// Gives each test a chart with eight empty series, numbered 0 to 7, under the C locale, so that
// numbers are written with a decimal point whatever the machine's settings. Tests fill series by
// number, replot, and then read the chart back through its accessible interface.
class ChartAccessibleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        for (int i = 0; i < 8; ++i)
            chart.appendSeries();
        chart.resize(500, 400);
        designed();
    }

    // Fixed axes, so that the ranges heard are known; the title.
    void designed()
    {
        chart.setTitle(QStringLiteral("Data"));
        // With automatic scaling off, the ranges stay 400 to 700 and 0 to 1 whatever points a test
        // adds, and the expected sentences can spell them out.
        for (const auto& [axis, from, to] : {std::tuple{Axis::bottom, 400.0, 700.0}, std::tuple{Axis::left, 0.0, 1.0}}) {
            chart.setAxisAutomatic(axis, false);
            chart.setAxisMaximum(axis, to);
            chart.setAxisMinimum(axis, from);
        }
        chart.setAxisTitle(Axis::bottom, QStringLiteral("Wavelength (nm)"));
    }
    // The default locale belongs to the whole process, and one test switches it to German, which
    // later tests would otherwise inherit.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // A transmittance as the main window draws it: one line on series 0,
    // without a legend entry, its dips labelled below it.
    void drawTransmittance()
    {
        chart.setAxisTitle(Axis::left, QStringLiteral("Transmittance"));
        chart.setSeriesTitle(0, QStringLiteral("Sample Red I"));  // left from an earlier plot
        chart.setSeriesInLegend(0, false);
        // The long second value shows the rounding in the tables: 0.123456789 is expected as
        // 0.123457.
        chart.setSeriesPoints(0, {450.25, 500.5, 600.125}, {0.5, 0.123456789, 0.75});
        // The fifth value puts the label below its point, which the description reports as a dip;
        // the sixth is the number of the series it belongs to.
        chart.setLabels({{500.5, 0.123456789, QStringLiteral("500.5"), Qt::black, true, 0, true}});
        chart.replot();
    }

    QAccessibleInterface* face() { return QAccessible::queryAccessibleInterface(&chart); }

    ChartAdapter chart;
};

TEST_F(ChartAccessibleTest, TheDescriptionSaysWhatIsPlotted)
{
    const struct {
        const char* what;
        std::function<void(ChartAdapter&)> draw;
        QString said;
    } cases[] = {
        {"nothing", [](ChartAdapter&) {}, QStringLiteral("Nothing plotted yet.")},
        {"a transmittance", nullptr,
         QStringLiteral("Data: Transmittance against Wavelength (nm), 3 points. Bottom axis Wavelength (nm) from 400 to "
                        "700; left axis Transmittance from 0 to 1. Dips labelled at 500.5.")},
        {"two intensities of one length, peaks labelled above",
         [](ChartAdapter& c) {
             c.setAxisTitle(Axis::left, QStringLiteral("Intensity"));
             // The empty series around 3 and 7 must not be counted: two traces are expected out of
             // eight series.
             for (const auto& [series, title] : {std::pair{3, QStringLiteral("Sample Intensity")},
                                                 std::pair{7, QStringLiteral("Reference Intensity")}}) {
                 c.setSeriesTitle(series, title);
                 c.setSeriesPoints(series, {410, 420}, {0.25, 0.5});
             }
             c.setLabels({{410, 0.25, QStringLiteral("410.0"), Qt::black, false, 3, true},
                          {420, 0.5, QStringLiteral("420.0"), Qt::black, false, 7, true}});
         },
         QStringLiteral("Data: Sample Intensity and Reference Intensity against Wavelength (nm), 2 traces of 2 points "
                        "each. Bottom axis Wavelength (nm) from 400 to 700; left axis Intensity from 0 to 1. Peaks "
                        "labelled at 410.0 and 420.0.")},
        {"traces of different lengths, labels hidden, no title",
         [](ChartAdapter& c) {
             // An empty title removes the leading "Data: " from the expected text. Lengths of 3
             // and 2 make each trace state its own count, the undrawn third series is left out
             // though it has a point, and the hidden labels leave no sentence on peaks.
             c.setTitle(QString());
             c.setAxisTitle(Axis::left, QStringLiteral("Intensity"));
             c.setSeriesTitle(0, QStringLiteral("Red"));
             c.setSeriesPoints(0, {410, 420, 430}, {0.25, 0.5, 0.5});
             c.setSeriesTitle(1, QStringLiteral("Green"));
             c.setSeriesPoints(1, {410, 420}, {0.25, 0.5});
             c.setSeriesTitle(2, QStringLiteral("Blue, hidden"));
             c.setSeriesPoints(2, {410}, {0.25});
             c.setSeriesDrawn(2, false);
             c.setLabels({{410, 0.25, QStringLiteral("410.0"), Qt::black, false, 0, true}});
             c.setLabelsShown(false);
         },
         QStringLiteral("Red and Green against Wavelength (nm), Red 3 points and Green 2 points. Bottom axis Wavelength "
                        "(nm) from 400 to 700; left axis Intensity from 0 to 1.")},
    };
    for (const auto& c : cases) {
        // This sets the title, the ranges and the bottom axis title again, but not the left axis
        // title, which each case that draws points sets itself.
        designed();
        // An empty function stands for drawTransmittance, a member of the fixture that these
        // lambdas, given only the chart, cannot reach.
        if (c.draw) {
            c.draw(chart);
            chart.replot();
        } else {
            drawTransmittance();
        }
        EXPECT_EQ(face()->text(QAccessible::Description), c.said) << c.what;
        EXPECT_EQ(chartDescription(chart), c.said) << c.what;
        // Back to an empty chart for the next case.
        for (int i = 0; i < chart.seriesCount(); ++i) {
            chart.clearSeries(i);
            chart.setSeriesDrawn(i, true);
            chart.setSeriesInLegend(i, true);
            chart.setSeriesTitle(i, QString());
        }
        chart.setLabels({});
        chart.setLabelsShown(true);
    }
}

TEST_F(ChartAccessibleTest, ItsTablesHoldThePointsAndPeaksAndFollowEachRedraw)
{
    drawTransmittance();
    QAccessibleInterface* chartFace = face();
    EXPECT_EQ(chartFace->role(), QAccessible::Chart);
    EXPECT_EQ(chartFace->text(QAccessible::Name), QStringLiteral("Chart"));
    // "Chart" is the name until a spoken name is set, and the new name is expected without a
    // redraw.
    chart.setSpokenName(QStringLiteral("Lamp spectrum"));
    EXPECT_EQ(chartFace->text(QAccessible::Name), QStringLiteral("Lamp spectrum"));

    ASSERT_EQ(chartFace->childCount(), 2);
    QAccessibleInterface* points = chartFace->child(0);
    QAccessibleInterface* peaks = chartFace->child(1);
    EXPECT_EQ(points->role(), QAccessible::Table);
    EXPECT_EQ(points->parent(), chartFace);
    EXPECT_EQ(chartFace->indexOfChild(peaks), 1);
    // The ratio is named by its axis, not by the series' stale title.
    EXPECT_EQ(points->text(QAccessible::Name), QStringLiteral("Transmittance"));
    EXPECT_EQ(tableText(points), (QStringList{QStringLiteral("Wavelength (nm)|Transmittance"), QStringLiteral("450.25|0.5"),
                                              QStringLiteral("500.5|0.123457"), QStringLiteral("600.125|0.75")}));
    EXPECT_EQ(peaks->text(QAccessible::Name), QStringLiteral("Labelled peaks"));
    // A row holds the label's text, its point's two coordinates and the trace's name, which is
    // again taken from the axis.
    EXPECT_EQ(tableText(peaks), (QStringList{QStringLiteral("Label|Wavelength (nm)|Transmittance|Trace"),
                                             QStringLiteral("500.5|500.5|0.123457|Transmittance")}));
    // The cells are the table's children, row by row, and know their place.
    ASSERT_EQ(points->childCount(), 6);
    // With two columns, child 3 is row 3 / 2 = 1 and column 3 % 2 = 1, the value of the second
    // point. The headers are not counted among the 6 children.
    QAccessibleInterface* cell = points->child(3);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("0.123457"));
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 1);
    EXPECT_EQ(points->indexOfChild(cell), 3);
    EXPECT_EQ(cell->parent(), points);

    // Nothing changes until the chart is redrawn; then the tables read the
    // new points in the user's number format, and hidden peaks go.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    chart.setSeriesPoints(0, {450.5, 460.75}, {0.25, 1.5});
    chart.setLabelsShown(false);
    // The series has two points by now, but the table still has the three rows of the last redraw.
    EXPECT_EQ(points->tableInterface()->rowCount(), 3);
    chart.replot();
    ASSERT_EQ(chartFace->childCount(), 1);
    // The table object is the same one after the redraw, so a reader that holds on to it gets the
    // new points.
    EXPECT_EQ(chartFace->child(0), points);
    EXPECT_EQ(tableText(points), (QStringList{QStringLiteral("Wavelength (nm)|Transmittance"), QStringLiteral("450,5|0,25"),
                                              QStringLiteral("460,75|1,5")}));
    // Row 2 existed before the redraw; now that two points remain, asking for it yields null.
    EXPECT_EQ(points->tableInterface()->cellAt(2, 0), nullptr);

    // A trace no longer drawn has no table.
    chart.setSeriesDrawn(0, false);
    chart.replot();
    EXPECT_EQ(chartFace->childCount(), 0);
}

}  // namespace
