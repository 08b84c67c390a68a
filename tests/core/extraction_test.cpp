// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extraction.h"
#include "core/geometry.h"
#include "core/rounding.h"
#include "support/test_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Every pixel counts itself in blue and names its column in green and its
// row in red, so the sums tell exactly which pixels an index received.
TestRaster codedRaster(std::int32_t width, std::int32_t height)
{
    // Columns and rows are stored modulo 256, so on wider or taller rasters the expected values
    // have to wrap too: column 600 reads as 88.
    TestRaster r(width, height);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            r.set(x, y, 1, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));
    return r;
}

// On a coded raster the sum of the blue array is the number of pixels read.
double sum(const SpectrumArray& a) { return std::accumulate(a.begin(), a.end(), 0.0); }

// A failed ASSERT here leaves only this helper, not the test that called it, so callers check the
// length themselves before they index.
void expectConsistent(const TSpectrum& s)
{
    const auto n = static_cast<std::size_t>(s.numlambda);
    ASSERT_GE(s.numlambda, 1);
    for (const SpectrumArray* a : {&s.wavelength, &s.redintense, &s.greenintense, &s.blueintense, &s.totalintense})
        ASSERT_EQ(a->size(), n);
    // Exact equality holds because the sums are whole numbers small enough for a double.
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_EQ(s.totalintense[i], s.redintense[i] + s.greenintense[i] + s.blueintense[i]);
}

}  // namespace

// An even width reads as many rows as the next odd one, since half the width is rounded down and
// taken on both sides of the centre: 2 and 3 both give three rows, 3 * 255 = 765.
TEST(Extraction, HorizontalBandsOnWhite)
{
    const TestRaster white(40, 80, 255, 255, 255);
    const struct {
        int width;
        TOrient cls;
        double perChannel;
    } cases[] = {{1, TOrient::lineright, 255}, {3, TOrient::areahoriz, 765}, {2, TOrient::areahoriz, 765},
                 {5, TOrient::areahoriz, 1275}};
    for (const auto& c : cases) {
        TSpectrum s = bandRecord(10, 50, 20, 50);
        MessageLog log;
        extractspectrum(s, white.view(), c.width, log);
        expectConsistent(s);
        EXPECT_EQ(s.extorient, c.cls);
        // Both end columns count: 10 to 20 are 11 points, which puts the wavelengths (720 - 400) /
        // 10 = 32 nm apart.
        ASSERT_EQ(s.numlambda, 11);
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(s.redintense[i], c.perChannel);
            EXPECT_EQ(s.greenintense[i], c.perChannel);
            EXPECT_EQ(s.blueintense[i], c.perChannel);
            EXPECT_EQ(s.totalintense[i], 3 * c.perChannel);
            EXPECT_EQ(s.wavelength[i], 400.0 + 32.0 * i);
        }
        EXPECT_TRUE(log.messages.empty());
    }
}

// The bands run in different directions, so the sums also show that index 0 lies at the blue end
// whichever way the red end is. The last case is a single pixel, which is read once even at width
// 7.
TEST(Extraction, AxisBandsSumExactlyTheirPixels)
{
    const TestRaster coded = codedRaster(120, 120);
    // For each band: class, length, and for index i the pixels expected there
    // as (count, sum of columns, sum of rows).
    const struct {
        TSpectrum s;
        int width;
        TOrient cls;
        int length;
        // Lambdas without captures convert to these function pointers, which lets each row of the
        // table carry its own formula.
        double (*count)(int);
        double (*columns)(int);
        double (*rows)(int);
    } cases[] = {
        {bandRecord(10, 50, 20, 50), 3, TOrient::areahoriz, 11, [](int) { return 3.0; },
         [](int i) { return 3.0 * (10 + i); }, [](int) { return 49.0 + 50 + 51; }},
        {bandRecord(20, 50, 10, 50), 1, TOrient::lineleft, 11, [](int) { return 1.0; },
         [](int i) { return 20.0 - i; }, [](int) { return 50.0; }},
        {bandRecord(30, 90, 30, 60), 5, TOrient::areavert, 31, [](int) { return 5.0; },
         [](int) { return 28.0 + 29 + 30 + 31 + 32; }, [](int i) { return 5.0 * (90 - i); }},
        {bandRecord(30, 60, 30, 90), 1, TOrient::linedown, 31, [](int) { return 1.0; },
         [](int) { return 30.0; }, [](int i) { return 60.0 + i; }},
        {bandRecord(30, 90, 30, 60), 1, TOrient::lineup, 31, [](int) { return 1.0; },
         [](int) { return 30.0; }, [](int i) { return 90.0 - i; }},
        {bandRecord(44, 44, 44, 44), 7, TOrient::areavert, 1, [](int) { return 1.0; },
         [](int) { return 44.0; }, [](int) { return 44.0; }},
    };
    for (const auto& c : cases) {
        // The extraction writes into the record, so each case works on a copy.
        TSpectrum s = c.s;
        MessageLog log;
        extractspectrum(s, coded.view(), c.width, log);
        expectConsistent(s);
        EXPECT_EQ(s.extorient, c.cls);
        ASSERT_EQ(s.numlambda, c.length);
        for (int i = 0; i < c.length; ++i) {
            EXPECT_EQ(s.blueintense[i], c.count(i)) << "index " << i;
            // The raster is 120 pixels a side, so no coordinate wraps and the sums name the
            // columns and rows outright.
            EXPECT_EQ(s.greenintense[i], c.columns(i)) << "index " << i;
            EXPECT_EQ(s.redintense[i], c.rows(i)) << "index " << i;
        }
    }
}

// With one point there is no spacing to share the wavelength range over: 320 / (n - 1) has a zero
// divisor. The pixel itself must still be read, once, at either width.
TEST(Extraction, OnePixelBandHasANotANumberWavelength)
{
    const TestRaster coded = codedRaster(20, 20);
    for (int width : {1, 3}) {
        TSpectrum s = bandRecord(5, 7, 5, 7);
        MessageLog log;
        extractspectrum(s, coded.view(), width, log);
        ASSERT_EQ(s.numlambda, 1);
        EXPECT_EQ(s.extorient, width == 1 ? TOrient::lineleft : TOrient::areavert);
        // A NaN compares unequal even to itself, so only isnan can test for it.
        EXPECT_TRUE(std::isnan(s.wavelength[0]));
        EXPECT_EQ(s.blueintense[0], 1.0);
        EXPECT_EQ(s.greenintense[0], 5.0);
        EXPECT_EQ(s.redintense[0], 7.0);
        EXPECT_EQ(s.totalintense[0], 13.0);
    }
}

// A line takes one pixel per column or per row, but its indices count distance along the band. On
// the diagonal the pixels lie 1.414 apart and round to 0, 1, 3, 4, 6, so 2 and 5 stay empty. The
// length is 141.4 rounded plus 1 = 142, of which 101 are filled and 41 are not.
TEST(Extraction, SlantedLinesLeaveIndicesEmpty)
{
    const TestRaster coded = codedRaster(1100, 1300);
    const struct {
        TSpectrum s;
        TOrient cls;
        int length;
        double visited;
        int empty;
    } cases[] = {
        {bandRecord(0, 100, 100, 0), TOrient::lineydominant, 142, 101, 41},
        {bandRecord(100, 0, 0, 100), TOrient::linexdominant, 142, 101, 41},
        {bandRecord(0, 10, 1001, 9), TOrient::lineright, 1002, 1002, 0},
        {bandRecord(0, 10, 1001, 11), TOrient::linexdominant, 1002, 1002, 0},
        {bandRecord(10, 5, 11, 1200), TOrient::linedown, 1196, 1196, 0},
    };
    for (const auto& c : cases) {
        TSpectrum s = c.s;
        MessageLog log;
        extractspectrum(s, coded.view(), 1, log);
        expectConsistent(s);
        EXPECT_EQ(s.extorient, c.cls);
        ASSERT_EQ(s.numlambda, c.length);
        // Each pixel adds 1 to blue, so this is the number of pixels on the line.
        EXPECT_EQ(sum(s.blueintense), c.visited);
        int empty = 0;
        for (int i = 0; i < s.numlambda; ++i)
            empty += s.totalintense[i] == 0.0;
        EXPECT_EQ(empty, c.empty);
        // The blue end is index 0 and the red end the last index.
        EXPECT_EQ(s.blueintense[0], 1.0);
        EXPECT_EQ(s.blueintense[static_cast<std::size_t>(s.numlambda) - 1], 1.0);
        // xminpixel holds the blue end's column even when it is the larger one, as in the second
        // case, where it is 100 and the red end's is 0.
        EXPECT_EQ(s.greenintense[0], c.s.xminpixel % 256);
        EXPECT_EQ(s.wavelength[0], 400.0);
        EXPECT_EQ(s.wavelength[static_cast<std::size_t>(s.numlambda) - 1], 720.0);
    }
}

// The red end is one column to the right, yet a band classed as linedown stays in column 10 all
// the way down, so green is 10 at every point.
TEST(Extraction, VerticalLineSamplesOnlyTheBlueEndColumn)
{
    const TestRaster coded = codedRaster(20, 1300);
    TSpectrum s = bandRecord(10, 5, 11, 1200);
    MessageLog log;
    extractspectrum(s, coded.view(), 1, log);
    ASSERT_EQ(s.numlambda, 1196);
    for (int i = 0; i < s.numlambda; ++i) {
        EXPECT_EQ(s.greenintense[i], 10.0);
        // Rows beyond 255 wrap in the raster's red byte, so the expected row wraps as well.
        EXPECT_EQ(s.redintense[i], (5 + i) % 256);
    }
}

// The band falls only 2 rows over 500 columns. Its length is 500.004 rounded plus 1 = 501, and
// because of the slant an index may get 4 pixels instead of 5.
TEST(Extraction, TiltedBoxesShareIndicesAmongPixels)
{
    const TestRaster coded = codedRaster(700, 400);
    TSpectrum s = bandRecord(100, 200, 600, 198);
    MessageLog log;
    extractspectrum(s, coded.view(), 5, log);
    expectConsistent(s);
    EXPECT_EQ(s.extorient, TOrient::xdominant);
    ASSERT_EQ(s.numlambda, 501);
    for (int i = 0; i < 501; ++i)
        EXPECT_TRUE(s.blueintense[i] == 4.0 || s.blueintense[i] == 5.0) << "index " << i << ": " << s.blueintense[i];
    EXPECT_TRUE(log.messages.empty());

    // The same band walked from the red end numbers its pixels the other way.
    TSpectrum reversed = bandRecord(600, 198, 100, 200);
    extractspectrum(reversed, coded.view(), 5, log);
    ASSERT_EQ(reversed.numlambda, 501);
    // Both directions must read the same number of pixels; only the numbering is turned round.
    EXPECT_EQ(sum(reversed.blueintense), sum(s.blueintense));
    // Index 0 holds five pixels of column 600 (green 88), the last index
    // five of column 100.
    EXPECT_EQ(reversed.greenintense[0], 5 * 88.0);
    EXPECT_EQ(reversed.greenintense[500], 5 * 100.0);
    EXPECT_EQ(s.greenintense[0], 5 * 100.0);
    EXPECT_EQ(s.greenintense[500], 5 * 88.0);
}

// The band is 202.2 pixels long, so it has 202 + 1 = 203 points. Lighting a single row isolates
// the pixels the walk takes from it, both at the corners and in the middle of the box.
TEST(Extraction, SteepBoxCoversItsRows)
{
    // One lit row at a time: the blue sum counts the pixels taken from it.
    const struct {
        int row;
        double pixels;
        double columns;
    } rows[] = {{99, 1, 125}, {100, 6, 125 + 126 + 127 + 128 + 129 + 130}, {200, 11, 11 * 115}, {301, 1, 105}};
    for (const auto& r : rows) {
        TestRaster lit(300, 400);
        // Green holds the column less 50, so the columns near the band, 105 to 130, fit a byte.
        // The expected sum is lowered by 50 for every pixel read to match.
        for (std::int32_t x = 0; x < 300; ++x)
            lit.set(x, r.row, 1, static_cast<std::uint8_t>(x - 50), 0);
        TSpectrum s = bandRecord(100, 300, 130, 100);
        MessageLog log;
        extractspectrum(s, lit.view(), 11, log);
        expectConsistent(s);
        EXPECT_EQ(s.extorient, TOrient::ydominant);
        ASSERT_EQ(s.numlambda, 203);
        EXPECT_EQ(sum(s.blueintense), r.pixels) << "row " << r.row;
        // Row 200 has 11 pixels centred on column 115: 11 * 115 - 50 * 11 = 715.
        EXPECT_EQ(sum(s.greenintense), r.columns - 50 * r.pixels) << "row " << r.row;
        EXPECT_TRUE(log.messages.empty());
    }
}

// A row whose span ends left of the picture is reported and skipped, and the walk goes on with the
// next one. Columns off the picture are therefore no error, unlike missing rows.
TEST(Extraction, SpanMessagesWhereATiltedBoxLeavesThePicture)
{
    const TestRaster coded = codedRaster(300, 400);
    // The nearly horizontal worked example moved 400 columns to the left.
    TSpectrum flat = bandRecord(-300, 200, 200, 198);
    MessageLog log;
    extractspectrum(flat, coded.view(), 5, log);
    EXPECT_EQ(flat.extorient, TOrient::xdominant);
    EXPECT_EQ(log.messages, std::vector<std::string>{"Unexpected x span. y = 201, x values 0, -50"});
    // Only columns 0 to 200 of rows 196 to 200 can have been read.
    EXPECT_GT(sum(flat.blueintense), 0.0);
    // At most five rows of 201 columns lie both in the box and in the picture.
    EXPECT_LE(sum(flat.blueintense), 5.0 * 201);

    // The steep worked example moved so that its top corner is in column 0.
    TSpectrum steep = bandRecord(-25, 300, 5, 100);
    MessageLog steepLog;
    extractspectrum(steep, coded.view(), 11, steepLog);
    EXPECT_EQ(steep.extorient, TOrient::ydominant);
    // front() needs a non-empty vector, so an empty log has to end the test here.
    ASSERT_FALSE(steepLog.messages.empty());
    EXPECT_EQ(steepLog.messages.front(), "Unexpected x span. y = 99, x values 0, 0");
}

// Width 5 around row 38 asks for rows 36 to 40, and the picture ends at row 39. The walk goes
// downwards, so four rows are summed before it stops.
TEST(Extraction, RowOutsideThePictureStopsTheWalk)
{
    const TestRaster white(40, 40, 255, 255, 255);
    TSpectrum s = bandRecord(10, 38, 30, 38);
    // A class the band does not have, so the check after the throw shows that the class was set
    // before the walk began.
    s.extorient = TOrient::ydominant;
    MessageLog log;
    EXPECT_THROW(extractspectrum(s, white.view(), 5, log), ScanLineError);
    // Rows 36 to 39 were summed before row 40 stopped the walk.
    EXPECT_EQ(s.numlambda, 21);
    EXPECT_EQ(s.extorient, TOrient::areahoriz);
    // The arrays already have their full length when the walk stops, so a caller can index them
    // after the exception.
    ASSERT_EQ(s.redintense.size(), 21u);
    ASSERT_EQ(s.totalintense.size(), 21u);
    ASSERT_EQ(s.wavelength.size(), 21u);
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(s.redintense[i], 4 * 255.0);
        EXPECT_EQ(s.blueintense[i], 4 * 255.0);
        // Totals and wavelengths are filled in after the walk, so a stopped one leaves them at
        // zero while the channels keep 4 * 255 = 1020.
        EXPECT_EQ(s.totalintense[i], 0.0);
        EXPECT_EQ(s.wavelength[i], 0.0);
    }

    // Here the missing row is the first, -1, so the walk stops before anything is summed.
    TSpectrum top = bandRecord(10, 1, 30, 1);
    EXPECT_THROW(extractspectrum(top, white.view(), 5, log), ScanLineError);
    EXPECT_EQ(sum(top.redintense), 0.0);
    // The call above has shown that this throws; the second one is only there to read the text.
    try {
        extractspectrum(top, white.view(), 5, log);
    } catch (const ScanLineError& e) {
        EXPECT_STREQ(e.what(), "Scan line index out of range");
    }
}

// When the box fits no class, the one already in the record is used. Each case sets a different
// class beforehand, and the number of pixels read shows which walk was taken.
TEST(Extraction, PointBoxWalksTheKeptClass)
{
    const TestRaster coded = codedRaster(120, 200);
    // Near vertical, h = 5 and 3 columns over 100 rows: the box comes out
    // with horizontal and vertical edges.
    const struct {
        TOrient kept;
        double visited;
    } cases[] = {
        {TOrient::lineup, 101},        // the blue end's column, rows 50 to 150
        {TOrient::ydominant, 101 * 11},  // the parallelogram between the end rows
        {TOrient::xdominant, 101 * 11},
        {TOrient::areahoriz, 11 * 4},  // the blue end's rows, columns 50 to 53
        {TOrient::areavert, 101 * 11},
    };
    for (const auto& c : cases) {
        TSpectrum s = bandRecord(50, 150, 53, 50);
        // Has to be set before the extraction, which reads it as the class to fall back on.
        s.extorient = c.kept;
        MessageLog log;
        extractspectrum(s, coded.view(), 11, log);
        EXPECT_EQ(log.messages, std::vector<std::string>{"Is the box a point?"});
        EXPECT_EQ(s.extorient, c.kept);
        expectConsistent(s);
        // The length comes from the band's ends alone, 100.04 rounded plus 1, so it is the same
        // for every kept class.
        EXPECT_EQ(s.numlambda, 101);
        EXPECT_EQ(sum(s.blueintense), c.visited) << static_cast<int>(c.kept);
    }
}

// A width below 1 and a band of about two billion points are both refused by an exception, the
// latter before any length is recorded.
TEST(Extraction, RefusesWidthsAndEndsBeyondReach)
{
    const TestRaster white(10, 10, 255, 255, 255);
    MessageLog log;
    TSpectrum s = bandRecord(1, 1, 5, 5);
    EXPECT_THROW(extractspectrum(s, white.view(), 0, log), VantrelError);
    TSpectrum far = bandRecord(1, 1, 5, 2000000000);
    EXPECT_THROW(extractspectrum(far, white.view(), 1, log), VantrelError);
    EXPECT_EQ(far.numlambda, 0);
}

// Bands over and beyond every edge of a small picture: each extraction either
// finishes or stops on a missing row, reads each pixel at most once, and
// never touches memory outside the picture (the sanitizer build checks that).
TEST(Extraction, BandsOverEveryEdgeStayInsideThePicture)
{
    const std::int32_t W = 7;
    const std::int32_t H = 5;
    const TestRaster coded = codedRaster(W, H);
    // Positions well outside, just outside, on and inside the edges of a picture 7 wide and 5
    // high. Combined with the widths and classes they make 117612 bands.
    const std::int32_t positions[] = {-30, -3, -1, 0, 1, 3, 4, 6, 7, 9, 40};
    int finished = 0;
    for (int width : {1, 2, 3, 4, 7, 12, 50, 99, 100})
        for (std::int32_t xB : positions)
            for (std::int32_t yB : {-2, 0, 2, 4, 5, 9})
                for (std::int32_t xR : positions)
                    for (std::int32_t yR : {-4, 0, 1, 4, 6, 30}) {
                        // The kept class matters only for boxes that fit no class, so several are
                        // tried to send such boxes through different walks.
                        for (TOrient kept : {TOrient::lineup, TOrient::xdominant, TOrient::ydominant}) {
                            TSpectrum s = bandRecord(xB, yB, xR, yR);
                            s.extorient = kept;
                            MessageLog log;
                            try {
                                extractspectrum(s, coded.view(), width, log);
                                ++finished;
                                expectConsistent(s);
                            } catch (const ScanLineError&) {
                                // A stopped extraction has sized arrays but no totals, so only the
                                // size can be checked here.
                                ASSERT_EQ(s.redintense.size(), static_cast<std::size_t>(s.numlambda));
                            }
                            // Blue counts pixels, so a pixel read twice in a band that covers the
                            // whole picture would exceed 7 * 5 = 35.
                            EXPECT_LE(sum(s.blueintense), W * H);
                            for (const std::string& m : log.messages)
                                EXPECT_TRUE(m == "Is the box a point?" || m.rfind("Unexpected x span. y = ", 0) == 0)
                                    << m;
                        }
                    }
    // Guards against a run in which every band stopped and expectConsistent was not reached.
    EXPECT_GT(finished, 0);
}

namespace {

// The walk table followed pixel by pixel in the plainest way, to hold the
// fast walk to: same pixels, same indices, same order of failure.
class PlainWalk {
public:
    // Everything is derived from the ends here, before the extraction under test changes the
    // record. The sums hold three doubles for each index, in the order blue, green, red.
    PlainWalk(const TSpectrum& s, const RasterView& image, int w)
        : image_(image), xB_(s.xminpixel), yB_(s.yminpixel), xR_(s.xmaxpixel), yR_(s.ymaxpixel), w_(w),
          dir_(bandDirection(xB_, yB_, xR_, yR_)), n_(bandLength(xB_, yB_, xR_, yR_)), sums_(3 * n_, 0.0),
          clipped_(static_cast<std::size_t>(n_), 0)
    {
    }

    // Returns the class walked, or throws ScanLineError like the real one.
    TOrient run(TOrient kept, std::vector<std::string>& messages)
    {
        const std::int64_t h = w_ / 2;
        TOrient cls = TOrient::lineup;
        BandBox box;
        // Width 1 is walked as a line and has no box; the box stays unset in that case and the
        // line classes do not use it.
        if (w_ == 1) {
            cls = classifyLine(dir_, xB_, yB_, xR_, yR_);
        } else {
            box = orderBox(findcorners(xB_, yB_, xR_, yR_, w_ / 2, dir_));
            const auto c = classifyBox(box, dir_, xB_, yB_, xR_, yR_);
            if (!c)
                messages.push_back("Is the box a point?");
            cls = c ? *c : kept;
            // Returns without reading a pixel, so all sums stay zero. The comparing test has to
            // recognise this result and skip it.
            if (!box.tilted && (cls == TOrient::xdominant || cls == TOrient::ydominant))
                return cls;  // the parallelogram has tests of its own
        }
        // The distance from the blue end along the band, rounded half to even. Rows grow
        // downwards, hence yB_ - y. From (0, 100) towards (100, 0), pixel (2, 98) gives 2 * 0.7071
        // + 2 * 0.7071 = 2.83, so index 3.
        auto D = [&](std::int64_t x, std::int64_t y) {
            return roundHalfEven(static_cast<double>(x - xB_) * dir_.c + static_cast<double>(yB_ - y) * dir_.s);
        };
        // Either end may be the upper or the left one, so the loops run from the smaller to the
        // larger coordinate.
        const std::int64_t ylo = std::min(yB_, yR_), yhi = std::max(yB_, yR_);
        const std::int64_t xlo = std::min(xB_, xR_), xhi = std::max(xB_, xR_);
        switch (cls) {
        case TOrient::lineup:
        case TOrient::linedown:
            for (std::int64_t y = ylo; y <= yhi; ++y)
                add(y, xB_, static_cast<double>(std::abs(y - yB_)));
            break;
        case TOrient::lineleft:
        case TOrient::lineright:
            for (std::int64_t x = xlo; x <= xhi; ++x)
                add(yB_, x, static_cast<double>(std::abs(x - xB_)));
            break;
        case TOrient::linexdominant:
            for (std::int64_t x = xlo; x <= xhi; ++x) {
                // One pixel per column on the nearest row. From (0, 10) to (1001, 11) column 500
                // gives 10.4995, row 10, and column 501 gives 10.5005, row 11.
                const std::int64_t y = static_cast<std::int64_t>(roundHalfEven(yB_ - static_cast<double>(x - xB_) * dir_.t));
                add(y, x, D(x, y));
            }
            break;
        case TOrient::lineydominant:
            for (std::int64_t y = ylo; y <= yhi; ++y) {
                // One pixel per row, found by dividing by the slope. From (2, 2) to (4, 17) the
                // slope is -7.5, so row 17 gives 2 + 15 / 7.5 = 4.
                const std::int64_t x = static_cast<std::int64_t>(roundHalfEven(xB_ + static_cast<double>(yB_ - y) / dir_.t));
                add(y, x, D(x, y));
            }
            break;
        case TOrient::areahoriz:
            // The rows go from top to bottom, so the rows above a missing one are already in the
            // sums when it throws.
            for (std::int64_t y = yB_ - h; y <= yB_ + h; ++y)
                for (std::int64_t x = xlo; x <= xhi; ++x)
                    add(y, x, static_cast<double>(std::abs(x - xB_)));
            break;
        case TOrient::areavert:
            for (std::int64_t y = ylo; y <= yhi; ++y) {
                // Tests the row even if the column loop has nothing to visit, since add only tests
                // rows it is called for.
                check(y);
                for (std::int64_t x = box.corners[0].x; x <= box.corners[1].x; ++x)
                    add(y, x, static_cast<double>(std::abs(y - yB_)));
            }
            break;
        case TOrient::xdominant:
        case TOrient::ydominant:
            // A flat box, at most 3 rows between its outermost corners, is read as a plain
            // rectangle. The corner rows are left out: corners at rows 10 and 13 give rows 11 and
            // 12. The index is the column distance instead of the distance along the band.
            if (cls == TOrient::xdominant && box.corners[3].y - box.corners[0].y <= 3) {
                for (std::int64_t y = box.corners[0].y + 1; y <= box.corners[3].y - 1; ++y) {
                    check(y);
                    for (std::int64_t x = box.corners[1].x; x <= box.corners[2].x; ++x)
                        add(y, x, static_cast<double>(std::abs(x - xB_)));
                }
                break;
            }
            for (std::int64_t y = box.corners[0].y; y <= box.corners[3].y; ++y) {
                // Takes up whatever spanydominant logs, because the message is composed below for
                // both classes.
                MessageLog ignored;
                const ColumnSpan span = cls == TOrient::xdominant ? spanxdominant(box, y, image_.width)
                                                                  : spanydominant(box, y, ignored);
                // A span that starts at column 0 and ends there or further left is reported and
                // skipped. This comes before the row check, so such a row is no failure even when
                // it lies outside the picture.
                if (span.first == 0 && span.last <= 0) {
                    messages.push_back("Unexpected x span. y = " + std::to_string(y) + ", x values "
                                       + std::to_string(span.first) + ", " + std::to_string(span.last));
                    continue;
                }
                check(y);
                for (std::int64_t x = span.first; x <= span.last; ++x)
                    add(y, x, D(x, y));
            }
            break;
        }
        return cls;
    }

    // Channels are numbered as the bytes lie in a pixel: 0 is blue, 1 green, 2 red.
    double sum(int channel, std::int64_t i) const { return sums_[static_cast<std::size_t>(3 * i + channel)]; }
    // ClippedChannel bits of index i.
    std::uint8_t clipped(std::int64_t i) const { return clipped_[static_cast<std::size_t>(i)]; }
    std::int64_t length() const { return n_; }

private:
    void check(std::int64_t y) const
    {
        if (y < 0 || y >= image_.height)
            throw ScanLineError();
    }

    void add(std::int64_t y, std::int64_t x, double d)
    {
        // The row is tested before the column, so a missing row throws even for a pixel that is
        // also off to the side. A column outside the picture is merely ignored.
        check(y);
        if (x < 0 || x >= image_.width)
            return;
        // Pixels at the corners of a slanted box can project a little beyond either end of the
        // band; they are counted in the first or the last index.
        const std::int64_t i = std::clamp<std::int64_t>(static_cast<std::int64_t>(d), 0, n_ - 1);
        // Pixels take four bytes each, and the fourth is neither summed nor tested for clipping.
        const std::uint8_t* p = image_.row(static_cast<std::int32_t>(y)) + 4 * x;
        for (int c = 0; c < 3; ++c)
            sums_[static_cast<std::size_t>(3 * i + c)] += p[c];
        // The bits are only ever set, so one pixel at 255 marks its index for good, however many
        // darker pixels follow.
        const ClippedChannel byByte[3] = {ClippedChannel::blue, ClippedChannel::green, ClippedChannel::red};
        for (int c = 0; c < 3; ++c)
            if (p[c] == 255)
                clipped_[static_cast<std::size_t>(i)] |= static_cast<std::uint8_t>(byByte[c]);
    }

    // A view does not own its pixels, so the raster has to outlive the walk.
    RasterView image_;
    // Members are initialised in the order of declaration. The ends must stay ahead of dir_ and
    // n_, and n_ ahead of the two vectors sized by it.
    std::int64_t xB_, yB_, xR_, yR_;
    int w_;
    BandDirection dir_;
    std::int64_t n_;
    std::vector<double> sums_;
    std::vector<std::uint8_t> clipped_;
};

}  // namespace

// Runs random bands through both walks and demands equal sums, clipping bits, messages and stops.
TEST(Extraction, MatchesAPlainPixelByPixelWalk)
{
    const std::int32_t W = 260;
    const std::int32_t H = 180;
    TestRaster noise(W, H);
    // A fixed seed, so the noise is the same on every run.
    std::uint32_t state = 12345;
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    // Noise below 255, with a channel at 255 here and there, so that wide
    // bands have clipped and unclipped points alike.
    auto level = [&next] {
        const std::uint32_t v = next();
        // About one value in 1500 becomes 255. The others come from the upper bits, as the low
        // bits of such a generator repeat quickly, and the remainder keeps them at 254 or less.
        return static_cast<std::uint8_t>(v % 1500 == 0 ? 255 : (v >> 16) % 255);
    };
    for (std::int32_t y = 0; y < H; ++y)
        for (std::int32_t x = 0; x < W; ++x) {
            // Blue and green are drawn in statements of their own because the order in which
            // function arguments are evaluated is unspecified.
            const std::uint8_t blue = level();
            const std::uint8_t green = level();
            noise.set(x, y, blue, green, level());
        }
    int clippedPoints = 0;
    int cleanPoints = 0;
    int compared = 0;
    for (int trial = 0; trial < 600; ++trial) {
        // The ends lie inside the picture's rows but up to 30 columns past its sides, so a missing
        // row is met only through the width of the band.
        TSpectrum s = bandRecord(static_cast<std::int32_t>(next() % (W + 60)) - 30, static_cast<std::int32_t>(next() % H),
                           static_cast<std::int32_t>(next() % (W + 60)) - 30, static_cast<std::int32_t>(next() % H));
        // Every third band is a line; the others have widths from 1 to 99.
        const int width = trial % 3 == 0 ? 1 : static_cast<int>(next() % 99) + 1;
        s.extorient = trial % 2 ? TOrient::xdominant : TOrient::lineup;
        const TOrient kept = s.extorient;

        PlainWalk plain(s, noise.view(), width);
        std::vector<std::string> plainMessages;
        bool plainStopped = false;
        TOrient cls = kept;
        try {
            cls = plain.run(kept, plainMessages);
        } catch (const ScanLineError&) {
            plainStopped = true;
        }
        // Leaves out the boxes that the plain walk returned from without reading, whose zero sums
        // say nothing about the real ones.
        if ((cls == TOrient::xdominant || cls == TOrient::ydominant) && !plainStopped
            && plainMessages == std::vector<std::string>{"Is the box a point?"})
            continue;

        MessageLog log;
        bool stopped = false;
        BandClipping clipping;
        try {
            extractspectrum(s, noise.view(), width, log, &clipping);
        } catch (const ScanLineError&) {
            stopped = true;
        }
        ASSERT_EQ(stopped, plainStopped) << "trial " << trial;
        if (plainStopped)
            continue;  // messages after the stop are not compared
        ASSERT_EQ(log.messages, plainMessages) << "trial " << trial;
        ASSERT_EQ(s.numlambda, plain.length());
        for (std::int64_t i = 0; i < plain.length(); ++i) {
            const auto k = static_cast<std::size_t>(i);
            // Whole-number sums are exact in a double whatever order the pixels are added in, so
            // the two walks have to agree to the last digit.
            ASSERT_EQ(s.blueintense[k], plain.sum(0, i)) << "trial " << trial << " index " << i;
            ASSERT_EQ(s.greenintense[k], plain.sum(1, i)) << "trial " << trial << " index " << i;
            ASSERT_EQ(s.redintense[k], plain.sum(2, i)) << "trial " << trial << " index " << i;
            ASSERT_EQ(clipping.points.at(k), plain.clipped(i)) << "trial " << trial << " index " << i;
            // Counts the points of each kind, so that the checks after the loop can show that both
            // really occurred.
            ++(plain.clipped(i) ? clippedPoints : cleanPoints);
        }
        ++compared;
    }
    // A test that skipped nearly every trial, or met no clipped point, would prove nothing.
    EXPECT_GT(compared, 100);
    EXPECT_GT(clippedPoints, 1000);
    EXPECT_GT(cleanPoints, 1000);
}

TEST(Extraction, ClippedPointsOfEachKindOfBand)
{
    // A dim picture whose unused bytes are all 255, with a few channels at
    // 255 placed on known points of each band.
    TestRaster picture(30, 20, 10, 10, 10);
    // The fourth byte of each pixel is at 255 as well, so a clipping check that looked at it would
    // mark every point.
    picture.fillUnused(255);
    picture.set(7, 9, 10, 10, 255);    // red
    picture.set(12, 11, 10, 255, 10);  // green
    picture.set(13, 10, 10, 255, 10);  // green, on the row of the horizontal line
    picture.set(11, 5, 255, 10, 10);   // blue, in the vertical box
    const BandDirection tilt = bandDirection(14, 4, 28, 9);
    // The pixel is 7 columns right of and 2 rows below the blue end: 7 * 0.942 + 2 * 0.336 = 7.26,
    // so index 7.
    const auto tiltedIndex = static_cast<long long>(roundHalfEven((21 - 14) * tilt.c + (4 - 6) * tilt.s));
    picture.set(21, 6, 10, 10, 255);  // red, on the tilted band's centre line
    const struct {
        TSpectrum band;
        int width;
        TOrient cls;
        // Indices count from the blue end. The red pixel in column 7 is point 5 of the band that
        // starts at column 2 and point 18 of the one that starts at column 25. The band of width 1
        // misses the pixels in rows 9 and 11.
        std::string clipped;
    } cases[] = {
        {bandRecord(2, 10, 25, 10), 3, TOrient::areahoriz, "red 5-5; green 10-11"},
        {bandRecord(2, 10, 25, 10), 1, TOrient::lineright, "green 11-11"},
        {bandRecord(25, 10, 2, 10), 3, TOrient::areahoriz, "red 18-18; green 12-13"},
        {bandRecord(10, 2, 10, 17), 3, TOrient::areavert, "blue 3-3"},
        {bandRecord(11, 17, 11, 2), 1, TOrient::lineup, "blue 12-12"},
        {bandRecord(14, 4, 28, 9), 5, TOrient::xdominant,
         "red " + std::to_string(tiltedIndex) + "-" + std::to_string(tiltedIndex)},
        {bandRecord(2, 2, 4, 17), 1, TOrient::lineydominant, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clipped);
        TSpectrum s = c.band;
        MessageLog log;
        BandClipping clipping;
        extractspectrum(s, picture.view(), c.width, log, &clipping);
        EXPECT_EQ(s.extorient, c.cls);
        ASSERT_EQ(clipping.points.size(), static_cast<std::size_t>(s.numlambda));
        EXPECT_EQ(clippedPointsText(clipping), c.clipped)
            << c.band.xminpixel << "," << c.band.yminpixel << " width " << c.width;
        // An empty text and any() have to agree on whether something was clipped.
        EXPECT_EQ(clipping.any(), !c.clipped.empty());
    }

    // A bright picture just short of saturation, unused bytes at 255, is silent.
    TestRaster bright(30, 20, 254, 254, 254);
    bright.fillUnused(255);
    for (const int width : {1, 3, 7, 15}) {
        // A slightly slanted band, so that the widths lead through line and box walks. A value of
        // 254 does not count as clipped, even when the sums are large.
        TSpectrum s = bandRecord(3, 10, 26, 8);
        MessageLog log;
        BandClipping clipping;
        extractspectrum(s, bright.view(), width, log, &clipping);
        EXPECT_FALSE(clipping.any()) << "width " << width;
    }
}

TEST(Extraction, ClippedPointsTextJoinsRunsAndChannels)
{
    BandClipping c;
    const auto r = static_cast<std::uint8_t>(ClippedChannel::red);
    const auto g = static_cast<std::uint8_t>(ClippedChannel::green);
    const auto b = static_cast<std::uint8_t>(ClippedChannel::blue);
    // Point 3 has two channels set and appears under both. Point 7 belongs to the green run 6-8
    // and is also a red run of its own, so the runs of one channel do not depend on the others.
    c.points = {r, r, 0, r | b, 0, 0, g, g | r, g, 0, b};
    EXPECT_EQ(clippedPointsText(c), "red 0-1, 3-3, 7-7; green 6-8; blue 3-3, 10-10");
    const std::vector<PointRange> green = clippedRanges(c, ClippedChannel::green);
    ASSERT_EQ(green.size(), 1u);
    // Both ends of a range are inclusive.
    EXPECT_EQ(green[0].first, 6);
    EXPECT_EQ(green[0].last, 8);
    // Points without any bit set and no points at all both give an empty text.
    EXPECT_EQ(clippedPointsText(BandClipping{{0, 0, 0}}), "");
    EXPECT_EQ(clippedPointsText(BandClipping{}), "");
}

TEST(Extraction, TallHorizontalBoxKeepsExactSumsAndClippedPoints)
{
    // More rows than one pass of the column sums takes: the sums stay exact
    // and a saturated pixel far down is still found.
    TestRaster tall(6, 8300, 200, 200, 200);
    tall.fillUnused(255);
    tall.set(3, 8000, 200, 200, 255);
    // Half of 8201 is 4100, so the band reads rows 50 to 8250, all inside the picture, and row
    // 8000 is among the last of them.
    TSpectrum s = bandRecord(0, 4150, 5, 4150);
    MessageLog log;
    BandClipping clipping;
    extractspectrum(s, tall.view(), 8201, log, &clipping);
    ASSERT_EQ(s.extorient, TOrient::areahoriz);
    ASSERT_EQ(s.numlambda, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s.blueintense[i], 200.0 * 8201);
        // The saturated pixel replaces a 200 by 255, which adds 55 to the red sum of its column
        // alone.
        EXPECT_EQ(s.redintense[i], 200.0 * 8201 + (i == 3 ? 55 : 0));
    }
    EXPECT_EQ(clippedPointsText(clipping), "red 3-3");
}

// A view holding only the rows bandRows names, copied into memory of their
// own, gives what the whole picture gives; a read of any other row would
// leave that memory (the sanitizer build stops on it).
TEST(Extraction, BandRowsAreAllTheRowsABandReads)
{
    constexpr std::int32_t width = 97, height = 83;
    const TestRaster coded = codedRaster(width, height);
    const RasterView whole = coded.view();
    std::uint32_t state = 2024;
    const auto next = [&state](int lo, int hi) {
        state = state * 1664525u + 1013904223u;
        // Drops the weak low bits of the generator; both lo and hi can come up.
        return lo + int((state >> 8) % std::uint32_t(hi - lo + 1));
    };
    const TOrient classes[] = {TOrient::lineup, TOrient::xdominant, TOrient::ydominant, TOrient::areahoriz,
                               TOrient::areavert};
    int windowed = 0;
    for (int round = 0; round < 3000; ++round) {
        // The ends may lie up to 20 pixels outside on any side, so some bands miss rows and some
        // miss the picture altogether.
        TSpectrum s = bandRecord(next(-20, width + 20), next(-20, height + 20), next(-20, width + 20), next(-20, height + 20));
        s.extorient = classes[next(0, 4)];
        s.MinLambda = 400;
        s.MaxLambda = 700;
        const std::int32_t w = next(0, 3) == 0 ? 1 : next(1, 60);
        const RowRange rows = bandRows(s, w, height);
        std::vector<std::uint8_t> held;
        RasterView part = whole;
        if (!rows.empty()) {
            ASSERT_TRUE(rows.first >= 0 && rows.last < height) << round;
            // Copies from the start of the first row to the end of the last, padding included, so
            // the stride stays valid. The buffer has to live as long as the view that points into
            // it.
            held.assign(whole.row(rows.first), whole.row(rows.last) + whole.stride);
            part.pixels = held.data();
            // Tells the view which picture row its memory starts at. Its height remains that of
            // the whole picture, so row checks come out the same for both views.
            part.firstRow = rows.first;
            windowed += rows.last - rows.first + 1 < height;
        } else {
            part.pixels = nullptr;  // no row may be read at all
        }

        // Each extraction gets its own copy, because it overwrites the class it would fall back
        // on.
        TSpectrum fromWhole = s;
        TSpectrum fromPart = s;
        MessageLog wholeLog;
        MessageLog partLog;
        bool wholeStopped = false;
        bool partStopped = false;
        try {
            extractspectrum(fromWhole, whole, w, wholeLog);
        } catch (const ScanLineError&) {
            wholeStopped = true;
        }
        try {
            extractspectrum(fromPart, part, w, partLog);
        } catch (const ScanLineError&) {
            partStopped = true;
        }
        ASSERT_EQ(partStopped, wholeStopped) << "round " << round;
        ASSERT_EQ(partLog.messages, wholeLog.messages) << "round " << round;
        ASSERT_EQ(fromPart.numlambda, fromWhole.numlambda) << "round " << round;
        ASSERT_EQ(fromPart.extorient, fromWhole.extorient) << "round " << round;
        // Stopped bands are compared too: the sums made before the stop must not depend on which
        // view was read.
        for (std::int32_t i = 0; i < fromWhole.numlambda; ++i) {
            ASSERT_EQ(fromPart.redintense[i], fromWhole.redintense[i]) << "round " << round << ", point " << i;
            ASSERT_EQ(fromPart.greenintense[i], fromWhole.greenintense[i]) << "round " << round << ", point " << i;
            ASSERT_EQ(fromPart.blueintense[i], fromWhole.blueintense[i]) << "round " << round << ", point " << i;
        }
    }
    EXPECT_GT(windowed, 1000);  // most rounds really held fewer rows than the picture

    // Rows wholly above or below the picture: none to hold.
    EXPECT_TRUE(bandRows(bandRecord(5, -30, 50, -20), 9, height).empty());
    EXPECT_TRUE(bandRows(bandRecord(5, 200, 50, 120), 9, height).empty());
    // Width 99 around row 40 would reach from -9 to 89, and the range is cut to the picture's rows
    // 0 to 82.
    const RowRange flat = bandRows(bandRecord(5, 40, 90, 40), 99, height);
    EXPECT_EQ(flat.first, 0);
    EXPECT_EQ(flat.last, height - 1);
}
