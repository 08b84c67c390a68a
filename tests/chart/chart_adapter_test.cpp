// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_adapter.h"
#include "support/drawn_chart.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QSet>
#include <QWheelEvent>
#include <QApplication>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>


namespace {

using Axis = ChartAdapter::Axis;

// Full red passes the reddish() test, while the maroon of series 4, at a red value of 128, does
// not, so red pixel counts see series 0 and not series 4.
const QColor kRed(255, 0, 0);
const QColor kMaroon(128, 0, 0);

// Pixels blended at the edge of a red line over white count only when the line covers about two
// thirds of them: at half cover green is near 127 and fails, at 70 percent it is near 77 and
// passes.
bool reddish(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// Counts pixel by pixel through a plain function pointer, so a lambda without captures can be
// passed as well as a named function. The region must lie inside the image.
int countPixels(const QImage& image, const QRect& region, bool (*match)(QRgb))
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= and
    // not <.
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            count += match(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Each value is worked out from its index instead of added up, so rounding does not build up:
// ramp(321, 2.0, 0.25) ends at 2 + 0.25 * 320 = 82.
std::vector<double> ramp(int count, double from, double step)
{
    std::vector<double> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        values[static_cast<std::size_t>(i)] = from + step * i;
    return values;
}

// Shared ground for the tests: a fresh chart of eight series, numbered 0 to 7, and a temporary
// directory for each test. Helpers bring the chart to a known state, and most checks then either
// ask the chart for its geometry or save it as a picture and look at the pixels.
class ChartAdapterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Refusal texts and the read-out follow the default locale, so it is pinned to the C
        // locale with its decimal point, whatever the machine is set to.
        QLocale::setDefault(QLocale::c());
        ASSERT_TRUE(dir_.isValid());
        // The series must exist before they are given colours, as an index with no series behind
        // it throws std::out_of_range.
        for (int i = 0; i < 8; ++i)
            chart_.appendSeries();
        chart_.setSeriesColor(0, kRed);
        chart_.setSeriesColor(4, kMaroon);
        chart_.setPenWidth(4, 3);
    }

    // The default locale belongs to the whole process. A test that sets German and leaves early on
    // a failed ASSERT would otherwise pass it on to the next test.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Only builds a name inside the temporary directory; nothing is created there.
    QString path(const QString& name) const { return dir_.filePath(name); }

    // The chart as a picture, through the same path as a saved file.
    QImage rendered(QSize size)
    {
        // Every call writes to the same file, so a later picture replaces the earlier one on disk;
        // the returned QImage is already in memory and stays valid.
        const QString file = path(QStringLiteral("render.png"));
        chart_.saveAs(file, size);
        QImage image(file);
        // RGB32 gives every pixel full alpha, so pixels can be compared directly with qRgb()
        // values. A file that could not be read comes out as a null image.
        return image.convertToFormat(QImage::Format_RGB32);
    }

    // The chart shown at this size and drawn.
    void showAt(QSize size)
    {
        chart_.resize(size);
        chart_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart_));
        // Lets the pending resize and layout events run before the size is compared, since a
        // window system may deliver them late or choose another size.
        QApplication::processEvents();
        ASSERT_EQ(chart_.size(), size);
        // Plot area, legend area, tick labels and placed labels are read after this, so they must
        // come from a redraw at the new size.
        chart_.replot();
    }

    // Axes fixed at 400 to 700 and 0 to 1, the chart shown at this size.
    void fixedAxesShown(QSize size)
    {
        // Automatic scaling goes off first, or the next replot would overwrite the limits with the
        // range of the drawn points.
        chart_.setAxisAutomatic(Axis::bottom, false);
        chart_.setAxisAutomatic(Axis::left, false);
        // The maximum is set before the minimum because a minimum above the current maximum is
        // refused: with 700 in place, 400 is accepted whatever the maximum was before.
        chart_.setAxisMaximum(Axis::bottom, 700);
        chart_.setAxisMinimum(Axis::bottom, 400);
        chart_.setAxisMaximum(Axis::left, 1);
        chart_.setAxisMinimum(Axis::left, 0);
        showAt(size);
    }

    // The legend at its design place, listing series 0 alone.
    void legendOfSeriesZero()
    {
        // The title gives the one remaining entry its width; the other seven are taken out of the
        // legend but may still be drawn.
        chart_.setSeriesTitle(0, QStringLiteral("Sample Total Intensity"));
        for (int i = 1; i < 8; ++i)
            chart_.setSeriesInLegend(i, false);
        chart_.setLegendVisible(true);
        // These are percentages of the whole chart, not pixels: on a chart 640 wide and 420 high
        // the place is x = 384, y = 42.
        chart_.setLegendPosition(60, 10);
    }

    // Series 0 as a level red line at y across x 0 to 10.
    void levelRedLine(double y)
    {
        // Series that are not drawn take no part in the automatic range, so series 0 alone decides
        // it.
        for (int i = 1; i < 8; ++i)
            chart_.setSeriesDrawn(i, false);
        // Eleven points at x = 0, 1, ... 10. With the axes of fixedAxesShown() the line lies left
        // of 400 and out of view, so tests using both have a plot free of red lines.
        chart_.setSeriesPoints(0, ramp(11, 0.0, 1.0), std::vector<double>(11, y));
    }

    // Declared before the chart, so it is destroyed after it; the directory and the files saved in
    // it are then removed.
    QTemporaryDir dir_;
    ChartAdapter chart_;
};

// Each property is changed on one series and checked on a neighbour too, so a value kept for the
// whole chart instead of per series would show.
TEST_F(ChartAdapterTest, SeriesKeepTheirOwnColourPenAndFlags)
{
    EXPECT_EQ(chart_.seriesCount(), 8);
    EXPECT_EQ(chart_.seriesColor(0), kRed);
    EXPECT_EQ(chart_.penColor(0), kRed) << "the line is drawn in the series colour";
    EXPECT_EQ(chart_.seriesColor(4), kMaroon);
    EXPECT_EQ(chart_.penWidth(4), 3);
    EXPECT_EQ(chart_.penWidth(0), 1);

    // Until now the pen colour came from setSeriesColor(). Setting it directly must not write back
    // to the series colour.
    chart_.setPenColor(0, kMaroon);
    EXPECT_EQ(chart_.penColor(0), kMaroon);
    EXPECT_EQ(chart_.seriesColor(0), kRed) << "the pen colour is set on its own";

    chart_.setSeriesTitle(3, QStringLiteral("Sample Intensity"));
    EXPECT_EQ(chart_.seriesTitle(3), QStringLiteral("Sample Intensity"));
    EXPECT_EQ(chart_.seriesTitle(2), QString());

    EXPECT_TRUE(chart_.seriesDrawn(5));
    EXPECT_TRUE(chart_.seriesInLegend(5));
    // Being drawn and being in the legend are two separate flags; both are switched off for series
    // 5, and then its neighbours 4 and 6 are checked.
    chart_.setSeriesDrawn(5, false);
    chart_.setSeriesInLegend(5, false);
    EXPECT_FALSE(chart_.seriesDrawn(5));
    EXPECT_FALSE(chart_.seriesInLegend(5));
    EXPECT_TRUE(chart_.seriesDrawn(4));
    EXPECT_TRUE(chart_.seriesInLegend(6));
    chart_.setSeriesInLegend(5, true);
    EXPECT_TRUE(chart_.seriesInLegend(5));

    // A refused value gives a ChartError and leaves the old width in place, whereas a wrong series
    // number gives std::out_of_range. With eight series, 8 is the first number past the end.
    EXPECT_THROW(chart_.setPenWidth(1, 0), ChartError);
    EXPECT_EQ(chart_.penWidth(1), 1);
    EXPECT_THROW(chart_.setSeriesColor(8, kRed), std::out_of_range);
    EXPECT_THROW(chart_.seriesDrawn(-1), std::out_of_range);
}

// Besides the order, this covers replacing, clearing and refusing points, each judged by reading
// back what the chart holds.
TEST_F(ChartAdapterTest, PointsAreStoredInTheOrderGiven)
{
    // A zigzag in x must be joined in the given order, not sorted by x.
    const std::vector<double> xs{720.0, 400.0, 560.0, 560.0, 410.0};
    // The y values count up, so each one tells which input point it came from, even for the two
    // points that share x = 560.
    const std::vector<double> ys{1.0, 2.0, 3.0, 4.0, 5.0};
    chart_.setSeriesPoints(2, xs, ys);
    ASSERT_EQ(chart_.pointCount(2), 5);
    const QVector<QPointF> points = chart_.seriesPoints(2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(points[i].x(), xs[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(points[i].y(), ys[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(chart_.pointCount(3), 0);

    // A second fill replaces the first.
    chart_.setSeriesPoints(2, ramp(6000, 0.0, 1.0), ramp(6000, 10.0, 0.5));
    EXPECT_EQ(chart_.pointCount(2), 6000);
    // The last of 6000 points has index 5999, so y is 10 + 0.5 * 5999 = 3009.5. None of the first
    // five points may remain in front.
    EXPECT_EQ(chart_.seriesPoints(2).back(), QPointF(5999.0, 10.0 + 0.5 * 5999));

    chart_.clearSeries(2);
    EXPECT_EQ(chart_.pointCount(2), 0);

    // Two x values against one y value: the whole call is refused and nothing is stored, not even
    // the one complete pair.
    EXPECT_THROW(chart_.setSeriesPoints(1, {1.0, 2.0}, {1.0}), ChartError);
    EXPECT_EQ(chart_.pointCount(1), 0);
}

// One attempt to change one limit of one axis, with the exact refusal text expected or an empty
// string when the value must be accepted.
struct LimitCase {
    const char* name;
    Axis axis;
    // The order matters: the test uses this value as an index into arrays holding minimum, maximum
    // and increment in that order.
    enum Setter { minimum, maximum, increment } setter;
    double value;
    const char* refusal;  // empty when accepted
};

// Joins the chart fixture with the case table, so each row of the table runs on a fresh chart.
class AxisLimitTest : public ChartAdapterTest, public ::testing::WithParamInterface<LimitCase> {};

// Runs one row of the table: it brings both axes to the same start, tries the one setter, and then
// checks either the new value or the refusal together with the untouched limits.
TEST_P(AxisLimitTest, RefusesOnlyWhatBreaksTheOrder)
{
    const LimitCase& c = GetParam();
    for (const Axis axis : {Axis::left, Axis::bottom}) {
        // Taking the minimum down to 0 first keeps the maximum of 2 from being refused; only then
        // can the minimum go up to 1.
        chart_.setAxisMinimum(axis, 0.0);
        chart_.setAxisMaximum(axis, 2.0);
        chart_.setAxisMinimum(axis, 1.0);
        chart_.setAxisIncrement(axis, 0.5);
    }
    // Held in a lambda so that the accepting and the refusing branch make exactly the same call.
    auto set = [&] {
        switch (c.setter) {
        case LimitCase::minimum: chart_.setAxisMinimum(c.axis, c.value); break;
        case LimitCase::maximum: chart_.setAxisMaximum(c.axis, c.value); break;
        case LimitCase::increment: chart_.setAxisIncrement(c.axis, c.value); break;
        }
    };
    // Taken before the attempt, to show afterwards that a refusal changed none of the three
    // values.
    const double stored[] = {chart_.axisMinimum(c.axis), chart_.axisMaximum(c.axis), chart_.axisIncrement(c.axis)};

    if (*c.refusal == '\0') {
        EXPECT_NO_THROW(set());
        const double now[] = {chart_.axisMinimum(c.axis), chart_.axisMaximum(c.axis), chart_.axisIncrement(c.axis)};
        // The setter's enum value picks the entry: maximum is 1, which is the second element.
        EXPECT_EQ(now[c.setter], c.value);
        // Equal limits leave an axis of no width, and drawing it must not throw. The axes are
        // automatic here, but with no points to follow they keep the stored values.
        chart_.replot();
        return;
    }
    try {
        set();
        // Reached only when set() did not throw. FAIL() also returns, so the checks further down
        // run only after a refusal.
        FAIL() << "accepted " << c.value;
    } catch (const ChartError& error) {
        // The text must name the axis, the value and the limit it clashes with. NaN has a text of
        // its own: it compares false with every number, so a check of the order alone would let it
        // through.
        EXPECT_STREQ(error.what(), c.refusal);
    }
    EXPECT_EQ(chart_.axisMinimum(c.axis), stored[0]);
    EXPECT_EQ(chart_.axisMaximum(c.axis), stored[1]);
    EXPECT_EQ(chart_.axisIncrement(c.axis), stored[2]);
}

// Each case starts from minimum 1, maximum 2, increment 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisLimitTest,
    ::testing::Values(
        LimitCase{"MinimumAboveMaximum", Axis::left, LimitCase::minimum, 5.0,
                  "The left axis minimum 5 cannot be above its maximum 2."},
        LimitCase{"MaximumBelowMinimum", Axis::bottom, LimitCase::maximum, 0.25,
                  "The bottom axis maximum 0.25 cannot be below its minimum 1."},
        LimitCase{"NegativeIncrement", Axis::left, LimitCase::increment, -0.2,
                  "The left axis increment -0.2 cannot be negative."},
        LimitCase{"MinimumNotANumber", Axis::bottom, LimitCase::minimum, std::nan(""),
                  "The bottom axis minimum nan is not a number the axis can show."},
        LimitCase{"MinimumEqualToMaximum", Axis::left, LimitCase::minimum, 2.0, ""},
        LimitCase{"MaximumEqualToMinimum", Axis::bottom, LimitCase::maximum, 1.0, ""},
        LimitCase{"ZeroIncrement", Axis::left, LimitCase::increment, 0.0, ""},
        LimitCase{"MinimumBelowMinimum", Axis::bottom, LimitCase::minimum, -400.0, ""}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// The message is checked as a whole, so both the refused value and the limit it is compared with
// must use the decimal comma.
TEST_F(ChartAdapterTest, RefusalTextUsesTheLocaleDecimalSeparator)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The maximum comes down to 1.5 first, so that 2.5 is above it and the refusal has two numbers
    // with decimals to show.
    chart_.setAxisMaximum(Axis::left, 1.5);
    try {
        chart_.setAxisMinimum(Axis::left, 2.5);
        FAIL() << "accepted";
    } catch (const ChartError& error) {
        EXPECT_STREQ(error.what(), "The left axis minimum 2,5 cannot be above its maximum 1,5.");
    }
}

// Covers the life of automatic limits: a stored value holds until the next replot, is then
// replaced by the data range, and stays for good once the axis is no longer automatic.
TEST_F(ChartAdapterTest, StoredLimitsFollowTheDrawnPointsWhileAutomatic)
{
    EXPECT_TRUE(chart_.axisAutomatic(Axis::left));
    EXPECT_TRUE(chart_.axisAutomatic(Axis::bottom));
    // 321 points give x from 400 to 720 and y from 2 to 2 + 0.25 * 320 = 82, the four limits
    // expected after the redraw.
    chart_.setSeriesPoints(0, ramp(321, 400.0, 1.0), ramp(321, 2.0, 0.25));
    // Not drawn, so it must not stretch the range.
    chart_.setSeriesPoints(1, {0.0, 5000.0}, {-100.0, 1000.0});
    chart_.setSeriesDrawn(1, false);
    // Accepted and stored at once although the axis is automatic; the replot below then brings it
    // down to 82.
    chart_.setAxisMaximum(Axis::left, 148.0);

    EXPECT_EQ(chart_.axisMaximum(Axis::left), 148.0) << "overwritten only at a redraw";
    chart_.replot();
    EXPECT_DOUBLE_EQ(chart_.axisMinimum(Axis::bottom), 400.0);
    EXPECT_DOUBLE_EQ(chart_.axisMaximum(Axis::bottom), 720.0);
    EXPECT_DOUBLE_EQ(chart_.axisMinimum(Axis::left), 2.0);
    EXPECT_DOUBLE_EQ(chart_.axisMaximum(Axis::left), 82.0);

    chart_.setAxisAutomatic(Axis::left, false);
    // The redraw has left the minimum at 2, so a maximum of 2 is just allowed, as equal limits are
    // accepted. The minimum follows down to 0.
    chart_.setAxisMaximum(Axis::left, 2.0);
    chart_.setAxisMinimum(Axis::left, 0.0);
    chart_.replot();
    EXPECT_EQ(chart_.axisMinimum(Axis::left), 0.0);
    EXPECT_EQ(chart_.axisMaximum(Axis::left), 2.0);
    EXPECT_DOUBLE_EQ(chart_.axisMaximum(Axis::bottom), 720.0) << "the other axis stays automatic";
}

// Checks both the range and the drawing: values that are not finite are passed over for the
// limits, and a picture still has to come out.
TEST_F(ChartAdapterTest, InfiniteAndMissingValuesDoNotStretchTheAutomaticRange)
{
    // Transmittance over a dark reference pixel is infinite, 0/0 is NaN.
    const double inf = std::numeric_limits<double>::infinity();
    // Only 0.5 and 0.9 are finite and set the left range. The x values are all finite, so the
    // bottom axis still reaches 600.
    chart_.setSeriesPoints(0, {400.0, 450.0, 500.0, 550.0, 600.0}, {0.5, inf, std::nan(""), -inf, 0.9});
    chart_.replot();
    EXPECT_DOUBLE_EQ(chart_.axisMinimum(Axis::left), 0.5);
    EXPECT_DOUBLE_EQ(chart_.axisMaximum(Axis::left), 0.9);
    EXPECT_DOUBLE_EQ(chart_.axisMaximum(Axis::bottom), 600.0);
    EXPECT_FALSE(rendered(QSize(400, 300)).isNull());
}

// Both axes are still automatic here. With no points there is no range to take over, so a replot
// must leave the minimum, maximum and increment as they are stored.
TEST_F(ChartAdapterTest, WithoutDrawnPointsTheStoredLimitsStay)
{
    chart_.setAxisMaximum(Axis::bottom, 100.0);
    chart_.setAxisIncrement(Axis::bottom, 20.0);
    chart_.replot();
    EXPECT_EQ(chart_.axisMinimum(Axis::bottom), 0.0);
    EXPECT_EQ(chart_.axisMaximum(Axis::bottom), 100.0);
    EXPECT_EQ(chart_.axisIncrement(Axis::bottom), 20.0);
}

// Uses one line at y = 5 as a probe: in view on the automatic range, gone on 0 to 1, and half way
// up on 0 to 10.
TEST_F(ChartAdapterTest, AxisShowsItsStoredLimitsOnlyWhenNotAutomatic)
{
    levelRedLine(5.0);
    const QSize size(600, 400);
    // A fixed rectangle well inside a 600 by 400 chart, so the line is looked for in the plot and
    // not among the texts around it.
    const QRect plotArea(60, 40, 480, 300);
    EXPECT_GT(countPixels(rendered(size), plotArea, reddish), 100) << "automatic: the line is in view";

    chart_.setAxisAutomatic(Axis::left, false);
    // The minimum goes down first. Were the automatic range around 5 still stored, a maximum of 1
    // would be below the minimum and refused.
    chart_.setAxisMinimum(Axis::left, 0.0);
    chart_.setAxisMaximum(Axis::left, 1.0);
    EXPECT_EQ(countPixels(rendered(size), QRect(QPoint(0, 0), size), reddish), 0) << "y = 5 is above 0 to 1";

    chart_.setAxisMaximum(Axis::left, 10.0);
    const QImage image = rendered(size);
    // The line at 5 on 0 to 10 sits half way up the plot rectangle.
    int top = size.height();
    // top starts at the height and bottom at 0, so if no red pixel is found top stays above bottom
    // in value and the ASSERT_LE below fails instead of passing on empty data.
    int bottom = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (reddish(image.pixel(x, y))) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_LE(top, bottom);
    // A one-pixel pen may spread over neighbouring rows when smoothed, so a spread of two rows is
    // allowed.
    EXPECT_LE(bottom - top, 2) << "one level line";
    // The middle half of the picture, rows 100 to 300 of 400, is enough: the axis texts shift the
    // plot's centre away from the picture's centre.
    EXPECT_GT(top, size.height() / 4);
    EXPECT_LT(bottom, size.height() * 3 / 4);
}

// The increment is a wish that drawing may override: the picture must come out at its full size,
// while the stored value is still the 0.001 that was set.
TEST_F(ChartAdapterTest, ATinyIncrementOnAWideRangeStillDraws)
{
    // Labels every 0.001 over a million would be a billion ticks.
    chart_.setAxisAutomatic(Axis::bottom, false);
    chart_.setAxisMaximum(Axis::bottom, 1e6);
    chart_.setAxisIncrement(Axis::bottom, 0.001);
    chart_.setSeriesPoints(0, {0.0, 1e6}, {0.0, 1.0});
    chart_.replot();
    EXPECT_EQ(rendered(QSize(400, 300)).size(), QSize(400, 300));
    EXPECT_EQ(chart_.axisIncrement(Axis::bottom), 0.001);
}

// The text and its visibility are kept apart, so a title that is hidden and shown again comes back
// without being set again.
TEST_F(ChartAdapterTest, TitlesAndTheirVisibility)
{
    chart_.setTitle(QStringLiteral("Data"));
    EXPECT_EQ(chart_.title(), QStringLiteral("Data"));
    chart_.setAxisTitle(Axis::bottom, QStringLiteral("Wavelength (nm)"));
    chart_.setAxisTitle(Axis::left, QStringLiteral("Transmittance"));
    EXPECT_TRUE(chart_.axisTitleVisible(Axis::bottom));
    chart_.setAxisTitleVisible(Axis::bottom, false);
    EXPECT_FALSE(chart_.axisTitleVisible(Axis::bottom));
    EXPECT_EQ(chart_.axisTitle(Axis::bottom), QStringLiteral("Wavelength (nm)")) << "hiding keeps the text";
    chart_.setAxisTitleVisible(Axis::bottom, true);
    EXPECT_EQ(chart_.axisTitle(Axis::bottom), QStringLiteral("Wavelength (nm)"));
    EXPECT_EQ(chart_.axisTitle(Axis::left), QStringLiteral("Transmittance"));
}

// Every text gets a different size in each round, for example 14 to 19, so a setter that reached
// the wrong text would be caught by the getters.
TEST_F(ChartAdapterTest, FontSizesAreSetOneByOne)
{
    for (const int points : {4, 14, 36}) {
        chart_.setTitleFontSize(points);
        chart_.setLegendFontSize(points + 1);
        chart_.setAxisLabelFontSize(Axis::left, points + 2);
        chart_.setAxisLabelFontSize(Axis::bottom, points + 3);
        chart_.setAxisTitleFontSize(Axis::left, points + 4);
        chart_.setAxisTitleFontSize(Axis::bottom, points + 5);
        EXPECT_EQ(chart_.titleFontSize(), points);
        EXPECT_EQ(chart_.legendFontSize(), points + 1);
        EXPECT_EQ(chart_.axisLabelFontSize(Axis::left), points + 2);
        EXPECT_EQ(chart_.axisLabelFontSize(Axis::bottom), points + 3);
        EXPECT_EQ(chart_.axisTitleFontSize(Axis::left), points + 4);
        EXPECT_EQ(chart_.axisTitleFontSize(Axis::bottom), points + 5);
    }
    // Zero is refused, and the size is still 36, the value from the last round of the loop.
    EXPECT_THROW(chart_.setTitleFontSize(0), ChartError);
    EXPECT_EQ(chart_.titleFontSize(), 36);
}

// Looks for the legend's frame in the picture itself, so the place is checked as drawn and not
// only as stored.
TEST_F(ChartAdapterTest, LegendSitsAtItsPercentOfTheWholeChart)
{
    chart_.setSeriesTitle(0, QStringLiteral("Sample Red I"));
    chart_.setLegendVisible(true);
    chart_.setLegendPosition(60.0, 10.0);
    EXPECT_TRUE(chart_.legendVisible());
    EXPECT_EQ(chart_.legendLeftPercent(), 60.0);
    EXPECT_EQ(chart_.legendTopPercent(), 10.0);
    // One entry keeps the legend small enough to fit at 60 percent, so it is not moved in from its
    // place.
    for (int i = 1; i < 8; ++i)
        chart_.setSeriesInLegend(i, false);

    // The legend's black frame is the only black in the chart's upper right.
    const QSize size(1000, 600);
    const QImage image = rendered(size);
    // The leftmost and the topmost black pixel are searched for separately; for a frame the two
    // give its left side and its top side.
    int left = size.width();
    int top = size.height();
    // Rows 30 to 299 and columns 500 to 999 are searched, which leaves out the topmost strip and
    // the left axis with its texts.
    for (int y = size.height() / 20; y < size.height() / 2; ++y)
        for (int x = size.width() / 2; x < size.width(); ++x)
            if (image.pixel(x, y) == qRgb(0, 0, 0)) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
    // 60 percent of 1000 is 600 and 10 percent of 600 is 60, with two pixels allowed for rounding
    // and the frame's width.
    EXPECT_NEAR(left, 600, 2);
    EXPECT_NEAR(top, 60, 2);

    chart_.setLegendVisible(false);
    EXPECT_FALSE(chart_.legendVisible());
    const QImage hidden = rendered(size);
    // Five rows below the top corner is a point on the frame's left side, black before and no
    // longer black once the legend is hidden.
    EXPECT_NE(hidden.pixel(left, top + 5), qRgb(0, 0, 0));
}

// Judges each file by its content and not by its name: the PNG is read back and searched for the
// curve, the SVG and PDF are known by their first bytes.
TEST_F(ChartAdapterTest, SavesEachFormatByItsExtension)
{
    chart_.setTitle(QStringLiteral("Data"));
    chart_.setSeriesPoints(0, ramp(100, 400.0, 3.0), ramp(100, 0.0, 1.0));
    chart_.replot();

    // The extension is in capitals on purpose, as the format must be found regardless of case.
    const QString png = path(QStringLiteral("chart.PNG"));
    chart_.saveAs(png, QSize(640, 360));
    const QImage picture(png, "PNG");
    EXPECT_EQ(picture.size(), QSize(640, 360));
    EXPECT_GT(countPixels(picture.convertToFormat(QImage::Format_RGB32), picture.rect(), reddish), 50);

    struct Signature {
        const char* name;
        QByteArray start;
    };
    for (const Signature& s : {Signature{"chart.svg", "<?xml"}, Signature{"chart.pdf", "%PDF"}}) {
        const QString file = path(QString::fromLatin1(s.name));
        chart_.saveAs(file, QSize(640, 360));
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << s.name;
        const QByteArray bytes = written.readAll();
        EXPECT_TRUE(bytes.startsWith(s.start)) << s.name;
        // An XML declaration opens many kinds of file, so the svg element itself is looked for
        // too.
        if (QByteArray(s.name).endsWith("svg")) {
            EXPECT_TRUE(bytes.contains("<svg")) << s.name;
        }
    }
}

// Each refusal must also leave no file behind where one could have been started.
TEST_F(ChartAdapterTest, SaveFailuresAreReported)
{
    // The directory does not exist and must not be created by the save; all three formats have to
    // report this the same way, as a ChartError.
    for (const char* name : {"missing/chart.png", "missing/chart.svg", "missing/chart.pdf"}) {
        const QString file = path(QString::fromLatin1(name));
        EXPECT_THROW(chart_.saveAs(file, QSize(300, 200)), ChartError) << name;
        EXPECT_FALSE(QFile::exists(file)) << name;
    }
    const QString bitmap = path(QStringLiteral("chart.bmp"));
    // A try block instead of EXPECT_THROW, because the text is checked as well: it has to name the
    // file.
    try {
        chart_.saveAs(bitmap, QSize(300, 200));
        FAIL() << "saved a .bmp";
    } catch (const ChartError& error) {
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf(QStringLiteral("chart.bmp")), -1) << error.what();
    }
    EXPECT_FALSE(QFile::exists(bitmap));
    // A name without an extension gives no format to choose, and a width of 0 gives no picture to
    // draw; both are refused.
    EXPECT_THROW(chart_.saveAs(path(QStringLiteral("chart")), QSize(300, 200)), ChartError);
    EXPECT_THROW(chart_.saveAs(path(QStringLiteral("empty.png")), QSize(0, 200)), ChartError);
}

// A disk that fills during a save (a file size limit stands in for it):
// each format fails with its reason, and the chart already there is kept
// whole, with nothing half-written beside it.
TEST_F(ChartAdapterTest, ASaveThatFailsLeavesTheOldChartWhole)
{
    chart_.setTitle(QStringLiteral("Data"));
    chart_.setSeriesPoints(0, ramp(100, 400.0, 3.0), ramp(100, 0.0, 1.0));
    chart_.replot();
    for (const char* name : {"kept.png", "kept.svg", "kept.pdf"}) {
        SCOPED_TRACE(name);
        const QString file = path(QString::fromLatin1(name));
        // The first save runs without a limit and leaves the good file that the failing save must
        // not touch.
        chart_.saveAs(file, QSize(640, 360));
        QFile before(file);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        const QByteArray good = before.readAll();
        before.close();
        // The file has to be larger than the 256 bytes allowed below, otherwise the second save
        // might fit under the limit and succeed.
        ASSERT_GT(good.size(), 256);

        // Kept outside the block so the text can be checked once the limit is gone. It stays empty
        // if nothing is thrown, and the check of its start then fails.
        std::string said;
        {
            // The block confines the limit to this one save, since the next format's first save
            // has to write its file at full size.
            const FileSizeLimit limit(256);
            ASSERT_TRUE(limit.active);
            try {
                chart_.saveAs(file, QSize(800, 500));
            } catch (const ChartWriteError& e) {
                said = e.what();
                EXPECT_FALSE(e.reason().empty());
            }
        }
        // rfind() from position 0 finds the text only at the very start, so this asks whether the
        // message begins this way; the reason that follows depends on the system.
        EXPECT_EQ(said.rfind("The chart could not be written to \"" + file.toStdString() + "\": ", 0), 0u) << said;

        QFile after(file);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), good);
        // Hidden files are listed too, and the filter matches any name that contains this one, so
        // a temporary file such as the name with a suffix would make the count 2.
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).filter(QString::fromLatin1(name)).size(), 1)
            << QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toStdString();
    }
}

// Prints into the lower right quarter of a white page and checks that the curve fills that quarter
// and that the rest of the page stays white.
TEST_F(ChartAdapterTest, PrintsIntoTheGivenAreaAtAnyResolution)
{
    levelRedLine(5.0);
    // Replaces the level line with y = x from 0 to 10. From the first call only the other series
    // being switched off remains.
    chart_.setSeriesPoints(0, ramp(11, 0.0, 1.0), ramp(11, 0.0, 1.0));
    // Any colour but exact white counts, so even a faint smoothed pixel outside the target area is
    // found.
    const auto notWhite = [](QRgb pixel) { return pixel != qRgb(255, 255, 255); };
    // A printer page has many more dots per inch than a screen.
    for (const int dpi : {96, 600}) {
        QImage page(800, 600, QImage::Format_RGB32);
        // QImage keeps its resolution in dots per metre: 96 dpi becomes 3780 and 600 dpi becomes
        // 23622. The pixel size stays 800 by 600, so only the resolution differs between the
        // rounds.
        page.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
        page.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
        page.fill(Qt::white);
        {
            // The painter lives in its own block so that it has finished with the page before the
            // pixels are read.
            QPainter painter(&page);
            chart_.print(painter, QRect(400, 300, 400, 300));
        }
        // The rising line crosses the whole plot: seen in both outer quarters.
        EXPECT_GT(countPixels(page, QRect(400, 300, 100, 300), reddish), 10) << dpi;
        EXPECT_GT(countPixels(page, QRect(700, 300, 100, 300), reddish), 10) << dpi;
        // The upper half of the page, then the left half of the lower part: together everything
        // outside the printed area.
        EXPECT_EQ(countPixels(page, QRect(0, 0, 800, 300), notWhite), 0) << dpi;
        EXPECT_EQ(countPixels(page, QRect(0, 300, 400, 300), notWhite), 0) << dpi;
    }
}

}  // namespace

// The pointer's read-out, the wheel's zoom and the double-click's return, at
// known points of axes fixed from 400 to 700 and 0 to 1.
TEST_F(ChartAdapterTest, ReadOutZoomAndReturnToThePlottedRange)
{
    levelRedLine(0.5);
    fixedAxesShown(QSize(640, 420));
    const QRect area = chart_.plotArea();
    ASSERT_GT(area.width(), 300);
    // The pointer and wheel events go to the inner widget that lies under the plot's centre, so it
    // is looked up by position, and points are mapped into its coordinates from here on.
    QWidget* plot = chart_.childAt(area.center());
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(chart_.readOut(), QString());

    // As the axes count: x from the left edge, y up from the bottom row.
    struct Case {
        QLocale locale;
        QPoint at;
    };
    const Case cases[] = {{QLocale::c(), area.center()},
                          {QLocale::c(), area.topLeft() + QPoint(10, 20)},
                          {QLocale(QLocale::German), area.bottomRight() - QPoint(30, 5)}};
    for (const Case& c : cases) {
        // The read-out is written in the default locale, so it has to be changed before the
        // pointer moves.
        QLocale::setDefault(c.locale);
        QTest::mouseMove(plot, plot->mapFrom(&chart_, c.at));
        // The centre of the plot is half its width from the left, so x comes to about 400 + 0.5 *
        // 300 = 550.
        const double x = 400 + double(c.at.x() - area.left()) / area.width() * 300;
        const double y = double(area.bottom() - c.at.y()) / area.height();
        // Where the comma is the decimal sign the two numbers are parted by a semicolon; with a
        // comma between them, "550,0, 0,5" could not be split into two parts.
        const QString between = c.locale.decimalPoint() == QLatin1String(",") ? QStringLiteral("; ") : QStringLiteral(", ");
        const QStringList parts = chart_.readOut().split(between);
        // Has to stop here on any other count, as both parts are read by index below.
        ASSERT_EQ(parts.size(), 2) << chart_.readOut().toStdString();
        EXPECT_NEAR(c.locale.toDouble(parts[0]), x, 0.051) << chart_.readOut().toStdString();
        EXPECT_NEAR(c.locale.toDouble(parts[1]), y, 0.0011) << chart_.readOut().toStdString();
    }
    QLocale::setDefault(QLocale::c());

    // The wheel zooms in around the pointer; a double-click returns.
    QWheelEvent wheel(QPointF(plot->mapFrom(&chart_, area.center())), QPointF(plot->mapToGlobal(plot->mapFrom(&chart_, area.center()))),
                      QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent() delivers at once, so the new range can be read straight away. A wheel notch is
    // 120 units, so 240 turns the wheel by two.
    QApplication::sendEvent(plot, &wheel);
    const auto [low, high] = chart_.visibleRange(ChartAdapter::Axis::bottom);
    // Both ends must have moved inward by more than half a unit, as the pointer is at the centre
    // and not at one side.
    EXPECT_GT(low, 400.5);
    EXPECT_LT(high, 699.5);
    QTest::mouseDClick(plot, Qt::LeftButton, {}, plot->mapFrom(&chart_, area.center()));
    // Compared exactly: the return must restore the set limits themselves, not values worked back
    // from the zoom.
    EXPECT_EQ(chart_.visibleRange(ChartAdapter::Axis::bottom), (std::pair<double, double>{400, 700}));
    EXPECT_EQ(chart_.visibleRange(ChartAdapter::Axis::left), (std::pair<double, double>{0, 1}));

    // Outside the axes, or gone: no read-out; a saved picture never shows one.
    QTest::mouseMove(plot, plot->mapFrom(&chart_, area.center()));
    EXPECT_FALSE(chart_.readOut().isEmpty());
    // Saved while the read-out is on screen and compared below with a picture saved without one;
    // the two must match in every pixel.
    const QImage withReadOut = rendered(QSize(640, 420));
    QTest::mouseMove(plot, plot->mapFrom(&chart_, area.topLeft() - QPoint(5, 5)));
    EXPECT_EQ(chart_.readOut(), QString());
    EXPECT_EQ(withReadOut, rendered(QSize(640, 420)));
}

namespace {

// Stricter than the red test: over white a pixel needs about three quarters of its area covered by
// blue, so soft edges of letters are left out.
bool pureBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}

}  // namespace

// A peak at the plot's top edge whose place below is taken by a label
// placed before it: it is labelled beside the peak, inside the plot.
TEST_F(ChartAdapterTest, APeakAtTheTopEdgeIsLabelledInsideThePlot)
{
    levelRedLine(0.5);
    // On 0 to 1 a peak of 1.0 lies exactly on the plot's top edge, which leaves no room above it.
    fixedAxesShown(QSize(640, 420));
    const QColor blue(0, 0, 255);
    chart_.setLabels({
        {460.0, 0.93, QStringLiteral("460.0"), blue, false},  // just under the top, placed first
        {450.0, 1.0, QStringLiteral("450.0"), blue, false},   // the tallest, at the top edge
    });
    // Labels are placed during the redraw, so shownLabels() is read only after it.
    chart_.replot();

    const QRect area = chart_.plotArea();
    const std::vector<ShownLabel> shown = chart_.shownLabels();
    ASSERT_EQ(shown.size(), 2u);
    // The placed labels come in the order they were given, so index 1 is the peak at 450.
    EXPECT_EQ(shown[1].text, QStringLiteral("450.0"));
    EXPECT_TRUE(area.contains(shown[1].area));
    EXPECT_FALSE(shown[1].area.intersects(shown[0].area));
    // Beside its peak: level with the top, within a label's width across.
    const double peakX = area.left() + (450.0 - 400.0) / 300.0 * area.width();
    // Near the top within 10 pixels shows it was moved sideways rather than down past the other
    // label; the next check limits how far sideways.
    EXPECT_LE(shown[1].area.top(), area.top() + 10);
    EXPECT_LT(std::abs(shown[1].area.center().x() - peakX), shown[1].area.width() + 4);
}

// The axes show four to eight labelled ticks at round steps whatever the
// range and increment, and at every zoom of the wheel.
TEST_F(ChartAdapterTest, AxesShowFourToEightRoundTicksAtEveryZoom)
{
    levelRedLine(0.5);
    for (const Axis axis : {Axis::left, Axis::bottom})
        chart_.setAxisAutomatic(axis, false);
    // Checks both axes. The text passed in names the range in a failure message, as the same
    // checks run after every change of range.
    const auto checkTicks = [this](const char* when) {
        SCOPED_TRACE(when);
        for (const Axis axis : {Axis::left, Axis::bottom}) {
            const QStringList labels = chart_.tickLabels(axis);
            EXPECT_GE(labels.size(), 4) << labels.join(QLatin1Char(' ')).toStdString();
            EXPECT_LE(labels.size(), 8) << labels.join(QLatin1Char(' ')).toStdString();
            // A set drops equal texts, so it is smaller than the list when two ticks round to the
            // same label, as could happen on an axis from 1000.0002 to 1000.0012 with too few
            // decimals.
            EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size())
                << "labels tell the ticks apart: " << labels.join(QLatin1Char(' ')).toStdString();
        }
    };
    const struct {
        double low, high, increment, leftLow, leftHigh, leftIncrement;
    } cases[] = {
        {283.5, 957.0, 134.7, -0.15, 0.23, 0},   // the design's fifths of a wavelength range
        {0, 639, 127.8, 0, 1, 0.2},               // a pixel axis in fifths, a transmittance
        {1000.0002, 1000.0012, 0, -3, -2.999, 0},  // a thousandth wide
        {-5000, 5000, 7, 0, 10000, 1e6},
    };
    for (const auto& c : cases) {
        // Steps from one range to any other without a refusal: the minimum only goes down at
        // first, then the maximum is set, then the final minimum. From 0 to 639 on to 1000.0002
        // the minimum waits at 0 until the maximum has moved up.
        chart_.setAxisMinimum(Axis::bottom, std::min(c.low, chart_.axisMinimum(Axis::bottom)));
        chart_.setAxisMaximum(Axis::bottom, c.high);
        chart_.setAxisMinimum(Axis::bottom, c.low);
        // The increments run from 0 to far too fine or coarse: 7 on a range of 10000 would give
        // over 1400 ticks, and 1e6 on the left axis not even two.
        chart_.setAxisIncrement(Axis::bottom, c.increment);
        chart_.setAxisMinimum(Axis::left, std::min(c.leftLow, chart_.axisMinimum(Axis::left)));
        chart_.setAxisMaximum(Axis::left, c.leftHigh);
        chart_.setAxisMinimum(Axis::left, c.leftLow);
        chart_.setAxisIncrement(Axis::left, c.leftIncrement);
        showAt(QSize(640, 420));
        checkTicks(std::to_string(c.low).c_str());
    }

    // The wheel in and out over the last range.
    const QRect area = chart_.plotArea();
    QWidget* plot = chart_.childAt(area.center());
    ASSERT_NE(plot, nullptr);
    // Six notches in and then nine out, so the range is followed through narrower and wider views.
    for (const int turn : {240, 240, 240, -120, -480, -480}) {
        // Away from the centre, so the two ends move by different amounts and the limits do not
        // stay at round numbers.
        const QPointF at(plot->mapFrom(&chart_, area.center() + QPoint(37, -21)));
        QWheelEvent wheel(at, plot->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(plot, &wheel);
        QApplication::processEvents();
        // The range in view, which the wheel changes, and not the range that was set; it names the
        // step in a failure message.
        const auto [low, high] = chart_.visibleRange(Axis::bottom);
        checkTicks((std::to_string(low) + " to " + std::to_string(high)).c_str());
    }
}

// The labels are given in order of importance and each is made to meet one rule: above its point,
// below it, left out, or slid inward. General rules are checked for all shown labels first, then
// each one's place.
TEST_F(ChartAdapterTest, LabelsNeverOverlapEachOtherOrTheLegendAndStayInThePlot)
{
    levelRedLine(0.5);
    legendOfSeriesZero();
    fixedAxesShown(QSize(640, 420));

    const QColor blue(0, 0, 255);
    const std::vector<ChartLabel> labels = {
        {450.0, 0.5, QStringLiteral("450.0"), blue, false},   // the most important: always shown
        {451.0, 0.5, QStringLiteral("451.0"), blue, false},   // crowds the first: goes below
        {452.0, 0.52, QStringLiteral("452.0"), blue, false},  // crowds both: left out
        {430.0, 0.99, QStringLiteral("430.0"), blue, false},  // no room above: goes below
        {500.0, 0.3, QStringLiteral("500.0"), blue, true},    // asks to stand below
        {800.0, 0.5, QStringLiteral("800.0"), blue, false},   // outside the axis range
        {400.5, 0.1, QStringLiteral("400.5"), blue, false},   // at the side: slides inward
    };
    chart_.setLabels(labels);
    chart_.replot();

    const QRect area = chart_.plotArea();
    const QRect legend = chart_.legendArea();
    // An empty rectangle intersects nothing, so without this the checks against the legend would
    // pass without testing it.
    ASSERT_FALSE(legend.isEmpty());
    const std::vector<ShownLabel> shown = chart_.shownLabels();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(area.contains(shown[i].area)) << shown[i].text.toStdString();
        EXPECT_FALSE(shown[i].area.intersects(legend)) << shown[i].text.toStdString();
        // Comparing each label with the earlier ones covers every pair once.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(shown[i].area.intersects(shown[j].area))
                << shown[i].text.toStdString() << " over " << shown[j].text.toStdString();
    }
    QStringList texts;
    for (const ShownLabel& s : shown)
        texts << s.text;
    // value(0) gives an empty text when the list is empty, so this fails cleanly instead of
    // reading past the end.
    EXPECT_EQ(texts.value(0), QStringLiteral("450.0"));
    EXPECT_TRUE(texts.contains(QStringLiteral("451.0")));
    EXPECT_FALSE(texts.contains(QStringLiteral("452.0")));
    EXPECT_FALSE(texts.contains(QStringLiteral("800.0")));
    EXPECT_TRUE(texts.contains(QStringLiteral("430.0")));
    EXPECT_TRUE(texts.contains(QStringLiteral("500.0")));
    // An ASSERT, because the position of this text in the list is used as an index next.
    ASSERT_TRUE(texts.contains(QStringLiteral("400.5")));
    // Slid in just past the margin that keeps it off the axis and its ticks.
    const int sideLeft = shown[static_cast<std::size_t>(texts.indexOf(QStringLiteral("400.5")))].area.left();
    // The point at 400.5 is only 1/600 of the width from the left edge, so a centred label would
    // reach over the axis. Its left side must end up 6 to 10 pixels inside.
    EXPECT_GE(sideLeft, area.left() + 6);
    EXPECT_LE(sideLeft, area.left() + 10);

    // Above or below the point, centred on it.
    const auto pixelY = [&area](double y) { return area.bottom() - y * area.height(); };
    for (const ShownLabel& s : shown) {
        if (s.text == QLatin1String("450.0")) {
            // 450.0 stands above its point, so the bottom of its area meets the point's row.
            EXPECT_NEAR(s.area.bottom(), pixelY(0.5), 2);
        }
        if (s.text == QLatin1String("500.0") || s.text == QLatin1String("451.0")) {
            // 500.0 asked to stand below and 451.0 was pushed there by 450.0; in both cases the
            // top of the area meets the row of the point.
            const double y = s.text == QLatin1String("500.0") ? 0.3 : 0.5;
            EXPECT_NEAR(s.area.top(), pixelY(y), 2) << s.text.toStdString();
        }
        if (s.text == QLatin1String("430.0")) {
            // Its point lies in the margin along the top: below it, where the margin ends.
            EXPECT_GE(s.area.top(), pixelY(0.99) - 1);
            EXPECT_LE(s.area.top(), area.top() + 10);
        }
        if (s.text == QLatin1String("500.0")) {
            // 500 is 100 of the 300 units from 400 to 700, a third of the way across.
            EXPECT_NEAR(s.area.center().x(), area.left() + area.width() / 3.0, 2);
        }
    }

    // A label under the legend gives way; drawn in its colour, hidden as a whole.
    const double legendX = 400 + double(legend.center().x() - area.left()) / area.width() * 300;
    // Three pixels below the legend, so a label in its usual place above the point would lie on
    // the legend.
    const double legendY = double(area.bottom() - legend.bottom() - 3) / area.height();
    chart_.setLabels({{legendX, legendY, QStringLiteral("under"), blue, false}});
    chart_.replot();
    ASSERT_EQ(chart_.shownLabels().size(), 1u);
    EXPECT_FALSE(chart_.shownLabels()[0].area.intersects(legend));
    EXPECT_GT(countPixels(rendered(QSize(640, 420)), QRect(0, 0, 640, 420), pureBlue), 10);
    // Hiding the labels must empty the list of shown ones and also remove them from saved
    // pictures, where no blue pixel may remain.
    chart_.setLabelsShown(false);
    chart_.replot();
    EXPECT_TRUE(chart_.shownLabels().empty());
    EXPECT_EQ(countPixels(rendered(QSize(640, 420)), QRect(0, 0, 640, 420), pureBlue), 0);
}

namespace {

// The bounding box of the pixels that match, empty when none does.
QRect inkBox(const QImage& image, const QRect& region, bool (*match)(QRgb))
{
    // A default QRect is empty, and uniting it with the first pixel gives just that pixel, so no
    // special start is needed.
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (match(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Judged by weighted brightness and not only for black: pure red comes to 87 and pure blue to 39,
// so both count as dark too.
bool dark(QRgb pixel)
{
    return qGray(pixel) < 100;
}

const QColor kBlue(0, 0, 255);

}  // namespace

// A label at the plot's side or by an axis is drawn whole, where it was
// placed, and clear of the axis lines and their ticks.
TEST_F(ChartAdapterTest, LabelsAreDrawnWholeWhereTheyArePlacedClearOfTheAxes)
{
    fixedAxesShown(QSize(640, 420));
    const QRect area = chart_.plotArea();
    const QRect whole(QPoint(0, 0), QSize(640, 420));
    // Replaces all labels with this one and redraws, so no other label can influence where it is
    // placed.
    const auto shownAlone = [this](const ChartLabel& label) {
        chart_.setLabels({label});
        chart_.replot();
        return chart_.shownLabels();
    };
    const std::vector<ShownLabel> middle = shownAlone({550.0, 0.5, QStringLiteral("512.5"), kBlue, true});
    ASSERT_EQ(middle.size(), 1u);
    // The height of one label is needed to build the hard case: with a height of 15, a point 14
    // rows above the bottom row makes a label below it end exactly on the axis row.
    const int height = middle[0].area.height();
    // A dip whose label below it would end on the bottom axis's row.
    const double onTheAxis = double(height - 1) / area.height();

    const struct {
        const char* what;
        ChartLabel label;
    } cases[] = {
        {"at the left side", {400.3, 0.6, QStringLiteral("404.7"), kBlue, false}},
        {"at the right side", {699.8, 0.6, QStringLiteral("611.6"), kBlue, false}},
        {"below a dip by the bottom axis", {550.0, onTheAxis, QStringLiteral("512.5"), kBlue, true}},
        {"below a dip at the bottom corner", {400.5, 0.0, QStringLiteral("400.5"), kBlue, true}},
        {"above a peak at the top", {600.0, 1.0, QStringLiteral("600.0"), kBlue, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same text drawn in the middle of the plot, for its ink.
        shownAlone({550.0, 0.5, c.label.text, kBlue, false});
        const int fullInk = countPixels(rendered(whole.size()), whole, pureBlue);
        // Enough blue pixels for the comparison of amounts below to mean something.
        ASSERT_GT(fullInk, 20);

        // The same text at its awkward place; its position and its ink are now compared with those
        // from the middle of the plot.
        const std::vector<ShownLabel> shown = shownAlone(c.label);
        ASSERT_EQ(shown.size(), 1u);
        const QImage image = rendered(whole.size());
        const QRect ink = inkBox(image, whole, pureBlue);
        EXPECT_TRUE(shown[0].area.contains(ink)) << "drawn where placed";
        // Smoothing may change a few pixels when a text moves, so one thirtieth is allowed; a
        // letter cut off at the edge would cost more than that.
        EXPECT_NEAR(countPixels(image, whole, pureBlue), fullInk, fullInk / 30.0) << "drawn whole";
        EXPECT_GE(ink.left(), area.left() + 6) << "clear of the left axis and its ticks";
        EXPECT_LE(ink.bottom(), area.bottom() - 6) << "clear of the bottom axis and its ticks";
        // The reserved area, and not only its ink, keeps at least three pixels from all four
        // edges.
        EXPECT_TRUE(area.adjusted(3, 3, -3, -3).contains(shown[0].area));
    }
}

// A trace's main feature is labelled wherever its point lies in the plot:
// on the top edge the automatic range puts it at, with both sides of it
// taken, or under the legend; a label not shown always gives way there.
TEST_F(ChartAdapterTest, AMainFeatureIsLabelledWhereverItsPointLiesInThePlot)
{
    legendOfSeriesZero();
    fixedAxesShown(QSize(640, 420));

    // The largest value on the top edge of an automatic range.
    chart_.setAxisAutomatic(Axis::left, true);
    chart_.setSeriesPoints(0, ramp(31, 400.0, 10.0), std::vector<double>(31, 0.2));
    std::vector<double> peak(31, 0.2);
    // Point 5 of the ramp lies at x = 400 + 5 * 10 = 450, which is the label's x.
    peak[5] = 1.7;
    chart_.setSeriesPoints(0, ramp(31, 400.0, 10.0), peak);
    chart_.setLabels({{450.0, 1.7, QStringLiteral("450.0"), kBlue, false}});
    chart_.replot();
    // The precondition of this part: the automatic maximum equals the peak exactly, so the point
    // lies on the edge itself.
    ASSERT_EQ(chart_.visibleRange(Axis::left).second, 1.7);
    ASSERT_EQ(chart_.shownLabels().size(), 1u) << "a point on the plot's edge lies in the plot";
    const QRect area = chart_.plotArea();
    EXPECT_GE(chart_.shownLabels()[0].area.top(), area.top()) << "below the top";
    // 450 is 50 of 300 units along the bottom axis, a sixth of the width.
    EXPECT_NEAR(chart_.shownLabels()[0].area.center().x(), area.left() + area.width() / 6.0, 1);
    chart_.setAxisAutomatic(Axis::left, false);
    // The stored minimum is now 0.2 from the data, so a maximum of 1 is accepted before the
    // minimum goes down to 0.
    chart_.setAxisMaximum(Axis::left, 1);
    chart_.setAxisMinimum(Axis::left, 0);
    chart_.replot();
    // Read again, since other tick labels on the left axis can change the room left for the plot.
    const QRect fixedArea = chart_.plotArea();

    // Both sides of the point taken by labels placed before it.
    for (const bool always : {false, true}) {
        // The first label takes the place above and the second the place below, so the third finds
        // neither free. Only its last field, switched by the loop, decides whether it is left out
        // or placed further away.
        chart_.setLabels({{450.0, 0.5, QStringLiteral("450.0"), kBlue, false},
                          {451.0, 0.5, QStringLiteral("451.0"), kBlue, false},
                          {452.0, 0.52, QStringLiteral("452.0"), kBlue, false, -1, always}});
        chart_.replot();
        const std::vector<ShownLabel> shown = chart_.shownLabels();
        ASSERT_EQ(shown.size(), always ? 3u : 2u);
        if (!always)
            continue;
        EXPECT_FALSE(shown[2].area.intersects(shown[0].area));
        EXPECT_FALSE(shown[2].area.intersects(shown[1].area));
        // Up its column, just above the first.
        const double x = fixedArea.left() + 52.0 / 300 * fixedArea.width();
        EXPECT_NEAR(shown[2].area.center().x(), x, 2);
        // One row above the top of the first label: the nearest free place going up.
        EXPECT_NEAR(shown[2].area.bottom(), shown[0].area.top() - 1, 1);
    }

    // Under the middle of a legend taller than two labels.
    for (int i = 1; i < 4; ++i)
        chart_.setSeriesInLegend(i, true);
    chart_.replot();
    const QRect legend = chart_.legendArea();
    // Half of such a legend is taller than one label, so from its middle neither the place above
    // nor the place below gets clear of it.
    ASSERT_GT(legend.height(), 3 * chart_.shownLabels()[0].area.height());
    const double underX = 400 + double(legend.center().x() - fixedArea.left()) / fixedArea.width() * 300;
    // Turns the legend's centre back from pixels into axis values, counting rows up from the
    // plot's bottom because y grows upward.
    const double underY = double(fixedArea.bottom() - legend.center().y()) / fixedArea.height();
    for (const bool always : {false, true}) {
        chart_.setLabels({{underX, underY, QStringLiteral("under"), kBlue, false, -1, always}});
        chart_.replot();
        ASSERT_EQ(chart_.shownLabels().size(), always ? 1u : 0u);
        if (always) {
            EXPECT_FALSE(chart_.shownLabels()[0].area.intersects(legend));
            EXPECT_TRUE(fixedArea.contains(chart_.shownLabels()[0].area));
        }
    }

    // Outside the axis range: never.
    chart_.setLabels({{720.0, 0.5, QStringLiteral("720.0"), kBlue, false, -1, true}});
    // 720 lies past the axis end at 700, and even a label marked to be shown always is left out
    // there.
    chart_.replot();
    EXPECT_TRUE(chart_.shownLabels().empty());
}

// The legend stays at its place in percent where it fits and is moved in
// only as far as it must to be drawn whole, whatever the size or the font.
TEST_F(ChartAdapterTest, TheLegendIsDrawnWholeOnTheChart)
{
    const QString titles[8] = {QStringLiteral("Sample Red I"),       QStringLiteral("Sample Green I"),
                               QStringLiteral("Sample Blue I"),      QStringLiteral("Sample Total Intensity"),
                               QStringLiteral("Reference Red I"),    QStringLiteral("Reference Green I"),
                               QStringLiteral("Reference Blue I"),   QStringLiteral("Reference Total Intensity")};
    for (int i = 0; i < 8; ++i)
        chart_.setSeriesTitle(i, titles[i]);
    chart_.setLegendVisible(true);
    // The rows give the chart's size, the legend's font size and its place in percent. They range
    // from a roomy chart to small ones with large text, and one place at 95 percent in the far
    // corner.
    const struct {
        QSize size;
        int points;
        double left, top;
    } cases[] = {{{1000, 600}, 9, 60, 10}, {{418, 313}, 14, 60, 10}, {{541, 294}, 14, 60, 10},
                 {{640, 420}, 20, 60, 10}, {{640, 420}, 9, 95, 95}, {{242, 200}, 14, 60, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width()) + " x " + std::to_string(c.size.height()) + " at "
                     + std::to_string(c.points));
        chart_.setLegendFontSize(c.points);
        chart_.setLegendPosition(c.left, c.top);
        showAt(c.size);
        const QImage image = rendered(c.size);
        const QRect legend = chart_.legendArea();
        ASSERT_FALSE(legend.isEmpty());
        // Its frame, drawn a pixel beyond its right and bottom, on the chart.
        const QRect frame = legend.adjusted(0, 0, 1, 1);
        EXPECT_TRUE(QRect(QPoint(0, 0), c.size).contains(frame));
        // right() + 1 is the frame's left plus its width, so this asks whether the frame stands
        // left of its percent place, that is, whether it was moved. Then it must touch the chart's
        // right edge; otherwise it must be at its place to within a pixel.
        if (frame.right() + 1 < c.size.width() * c.left / 100.0 + frame.width())
            EXPECT_EQ(frame.right(), c.size.width() - 1) << "moved in no further than it must";
        else
            EXPECT_NEAR(frame.left(), c.size.width() * c.left / 100.0, 1);
        // The frame's right side, and nothing inked against it: the longest
        // entry ends inside the frame.
        EXPECT_EQ(image.pixel(frame.right(), frame.center().y()), qRgb(0, 0, 0));
        // The two columns just inside the right side must be empty; two rows at the top and bottom
        // are skipped because the frame's own lines run there.
        EXPECT_EQ(countPixels(image, QRect(frame.right() - 2, frame.top() + 2, 2, frame.height() - 4), dark), 0);
    }
    // The last row is a small chart at 14 points. Whatever size the legend was drawn at, the size
    // that was set must remain.
    EXPECT_EQ(chart_.legendFontSize(), 14);
}

// A legend over more than a quarter of the plot adds its line to the note
// on screen, after any note of the chart's own; never in a saved picture.
TEST_F(ChartAdapterTest, ALegendOverAQuarterOfThePlotIsSaidInTheNote)
{
    const QString says = QStringLiteral("The legend covers part of the plot.");
    for (int i = 0; i < 8; ++i)
        chart_.setSeriesTitle(i, QStringLiteral("Reference Total Intensity"));
    chart_.setLegendVisible(true);
    chart_.setLegendPosition(60, 10);
    chart_.setLegendFontSize(14);
    fixedAxesShown(QSize(640, 420));
    // Taken before the note's text is given, as the picture that later saves must match exactly.
    const QImage before = rendered(QSize(640, 420));
    // Only supplies the wording; whether it is shown is settled at the redraw, from how much of
    // the plot the legend covers.
    chart_.setLegendCoverNote(says);
    chart_.replot();
    const QRect area = chart_.plotArea();
    // Only the part of the legend over the plot counts, not what reaches past its edge.
    const QRect covered = chart_.legendArea() & area;
    ASSERT_GT(covered.width() * covered.height(), area.width() * area.height() / 4);
    EXPECT_EQ(chart_.shownNote(), says);
    // The added line belongs to what is shown, while note() still returns only what setNote() was
    // given.
    EXPECT_EQ(chart_.note(), QString());
    EXPECT_EQ(rendered(QSize(640, 420)), before) << "not in a saved picture";
    chart_.replot();

    chart_.setNote(QStringLiteral("Clipped (a channel at 255): sample red 490 nm"));
    chart_.replot();
    // The chart's own note comes first and the legend's line follows after a semicolon.
    EXPECT_EQ(chart_.shownNote(), QStringLiteral("Clipped (a channel at 255): sample red 490 nm; ") + says);
    EXPECT_EQ(chart_.note(), QStringLiteral("Clipped (a channel at 255): sample red 490 nm"));

    // Smaller, or hidden: the chart's own note alone.
    for (int i = 1; i < 8; ++i)
        chart_.setSeriesInLegend(i, false);
    // One entry in a small font covers too little, so the line goes away at the next redraw
    // without the text being withdrawn.
    chart_.setLegendFontSize(9);
    chart_.replot();
    EXPECT_EQ(chart_.shownNote(), chart_.note());
    for (int i = 1; i < 8; ++i)
        chart_.setSeriesInLegend(i, true);
    chart_.setLegendFontSize(14);
    chart_.replot();
    EXPECT_EQ(chart_.shownNote(), chart_.note() + QStringLiteral("; ") + says);
    // Hiding a legend that is still large must also drop the line.
    chart_.setLegendVisible(false);
    chart_.replot();
    EXPECT_EQ(chart_.shownNote(), chart_.note());
    chart_.setNote(QString());
    chart_.replot();
    EXPECT_EQ(chart_.shownNote(), QString());
}

// Below a usable size the chart draws its texts smaller in proportion, never
// below 8 points, and keeps the sizes it was given.
TEST_F(ChartAdapterTest, ASmallChartDrawsItsTextsSmallerButKeepsTheirSizes)
{
    chart_.setTitle(QStringLiteral("Data"));
    chart_.setTitleFontSize(14);
    levelRedLine(0.5);
    // The drawn size cannot be read from titleFontSize(), which keeps the set size, so it is
    // measured from the title's ink in a saved picture.
    const auto titleHeight = [this](QSize size) { return titleInk(rendered(size)).height(); };
    const int usable = titleHeight(ChartAdapter::kUsableChartSize);
    ASSERT_GT(usable, 8);
    // The scale stops at 1: a chart above the usable size keeps the set font size.
    EXPECT_EQ(titleHeight(QSize(1000, 700)), usable) << "never drawn larger";
    // The expected sizes fit a usable size of 400 by 300, with the tighter side deciding: 280 of
    // 400 wide and 210 of 300 high both give 0.7. For 120 by 100 the factor 0.3 would give 4.2
    // points, so the lower bound of 8 applies.
    const struct {
        QSize size;
        double points;  // drawn
    } cases[] = {{{280, 300}, 14 * 0.7}, {{400, 210}, 14 * 0.7}, {{240, 200}, 14 * 0.6}, {{120, 100}, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width()) + " x " + std::to_string(c.size.height()));
        // Height in pixels grows with the font size, so the expected height is the measured one
        // scaled by drawn points over 14; whole pixels and hinting need the 1.5.
        EXPECT_NEAR(titleHeight(c.size), usable * c.points / 14, 1.5);
        EXPECT_EQ(chart_.titleFontSize(), 14);
    }
}

// Tick labels stand apart, in the font they are drawn in, at a round step,
// with an increment set or chosen by the chart, on small charts and large.
TEST_F(ChartAdapterTest, TickLabelsNeverOverlap)
{
    for (int i = 1; i < 8; ++i)
        chart_.setSeriesDrawn(i, false);
    // Without axis titles the ink beside and below the plot comes from the tick labels, which are
    // what is compared.
    chart_.setAxisTitleVisible(Axis::bottom, false);
    chart_.setAxisTitleVisible(Axis::left, false);
    for (const Axis axis : {Axis::left, Axis::bottom}) {
        chart_.setAxisLabelFontSize(axis, 14);
        chart_.setAxisAutomatic(axis, false);
    }
    const struct {
        const char* what;
        double low, high, increment;
        QSize size;
    } cases[] = {
        {"a pixel axis in fifths", 0, 1168, 233.6, {242, 200}},
        {"a pixel axis in fifths, wide", 0, 1168, 233.6, {640, 420}},
        {"wavelengths in fifths", 380, 679.5, 59.9, {242, 200}},
        {"wavelengths, automatic", 380, 679.5, 0, {242, 200}},
        {"wavelengths, automatic, wide", 380, 679.5, 0, {640, 420}},
        {"a fine increment", 400, 720, 2.5, {541, 294}},
        {"labels longer than the range's ends", 0, 1, 0.123457, {640, 420}},
        {"thousandths", 0.001, 0.0179, 0.0011, {320, 240}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chart_.setSeriesPoints(0, {c.low, c.high}, {0.0, 1.0});
        // The same three steps as in the tick count test: the minimum only goes down until the new
        // maximum is in place, so no change between rows is refused.
        chart_.setAxisMinimum(Axis::bottom, std::min(c.low, chart_.axisMinimum(Axis::bottom)));
        chart_.setAxisMaximum(Axis::bottom, c.high);
        chart_.setAxisMinimum(Axis::bottom, c.low);
        chart_.setAxisIncrement(Axis::bottom, c.increment);
        chart_.setAxisMaximum(Axis::left, 1168);
        chart_.setAxisMinimum(Axis::left, 0);
        // The rows with an increment above 1 also give the left axis its fifths, 1168 / 5 = 233.6;
        // the others leave the step there to the chart.
        chart_.setAxisIncrement(Axis::left, c.increment > 1 ? 233.6 : 0);
        showAt(c.size);
        const QImage image = rendered(c.size);
        const QRect area = chart_.plotArea();
        // The grid lines found in the picture stand for the tick positions, so the check rests on
        // what was drawn and not on what the chart reports.
        const std::vector<int> columns = gridLines(image, area, Qt::Vertical);
        const std::vector<int> rows = gridLines(image, area, Qt::Horizontal);
        // Two are needed for neighbours to compare, and for the division by the number of gaps
        // below.
        ASSERT_GE(columns.size(), 2u) << "labels to compare";
        ASSERT_GE(rows.size(), 2u);
        EXPECT_TRUE(labelsApart(image, bottomLabelBand(image, area), columns, Qt::Horizontal, 6));
        EXPECT_TRUE(labelsApart(image, leftLabelBand(image, area), rows, Qt::Vertical, 6));
        // A round step (1, 2 or 5 times a power of ten), whatever the
        // increment, known to a pixel.
        const double perPixel = (c.high - c.low) / area.width();
        // The distance from the first to the last line over the number of gaps, which spreads the
        // error of whole pixels over all of them.
        const double step = double(columns.back() - columns.front()) / double(columns.size() - 1) * perPixel;
        const double power = std::pow(10.0, std::floor(std::log10(step)));
        // Between 1 and 10: a step of 200 has a power of 100 and a mantissa of 2.
        const double mantissa = step / power;
        // 10 is accepted beside 1, 2 and 5 because a true step of 100 measured as 99.8 falls under
        // the power 10 and gives 9.98. The margin is two pixels' worth of the axis plus a little
        // for rounding.
        EXPECT_TRUE(std::fabs(mantissa - 1) < 2 * perPixel / power + 0.01 || std::fabs(mantissa - 2) < 2 * perPixel / power + 0.01
                    || std::fabs(mantissa - 5) < 2 * perPixel / power + 0.01 || std::fabs(mantissa - 10) < 2 * perPixel / power + 0.01)
            << step;
    }
}

// A saved SVG's text stands as large against the chart as a saved PNG's.
TEST_F(ChartAdapterTest, SvgTextHasTheSizeOfPngText)
{
    chart_.setTitle(QStringLiteral("Data"));
    // A large title gives enough pixels for a difference in scale to stand out from the tolerance.
    chart_.setTitleFontSize(30);
    chart_.setSeriesPoints(0, ramp(10, 400.0, 30.0), ramp(10, 0.0, 1.0));
    const QSize size(640, 420);
    chart_.resize(size);
    chart_.replot();
    const QRect png = titleInk(rendered(size));
    ASSERT_GT(png.height(), 15);

    const QString svg = path(QStringLiteral("chart.svg"));
    chart_.saveAs(svg, size);
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    QImage drawn(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the ink can only be measured against a known white
    // ground.
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        // Stretched over the whole image, so a text whose size in the file does not match the
        // chart's would come out larger or smaller than in the PNG.
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    const QRect fromSvg = titleInk(drawn);
    // Two renderers smooth letters differently, so a few pixels are allowed in size and in place.
    EXPECT_NEAR(fromSvg.height(), png.height(), 2);
    EXPECT_NEAR(fromSvg.width(), png.width(), 3);
    EXPECT_NEAR(fromSvg.center().x(), png.center().x(), 3);
    EXPECT_NEAR(fromSvg.center().y(), png.center().y(), 3);
}
