// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/layout_rule.h"

#include <gtest/gtest.h>

namespace {

// Only the pixel density varies here, so a test that passes another one sees the effect of density
// alone. The client height is 58 less than the outer height (742 - 58 = 684), a difference the
// tests that resize the window keep by hand.
LayoutMetrics designedMetrics(int ppi)
{
    LayoutMetrics m;
    m.ppi = ppi;
    m.windowWidth = 1208;
    m.outerHeight = 742;
    m.clientHeight = 684;
    m.underscoreWidth = 6;
    m.barLineHeight = 13;
    return m;
}

void expectAt(const Box& b, int left, int top, const char* name)
{
    EXPECT_EQ(b.left, left) << name;
    EXPECT_EQ(b.top, top) << name;
}

}  // namespace

// A gap is its design size times ppi / 96 with the fraction cut off, not rounded: at 120, 6
// becomes 7.5 and then 7, and 34 becomes 42.5 and then 42.
TEST(LayoutRule, GapsScaleWithPixelDensity)
{
    const int ks[] = {4, 6, 8, 10, 12, 14, 34};
    const struct {
        int ppi;
        int gaps[7];
    } rows[] = {{96, {4, 6, 8, 10, 12, 14, 34}}, {120, {5, 7, 10, 12, 15, 17, 42}}, {144, {6, 9, 12, 15, 18, 21, 51}}};
    for (const auto& row : rows)
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(scaledGap(ks[i], row.ppi), row.gaps[i]) << row.ppi << " ppi, g(" << ks[i] << ")";
}

// Positions build on one another, so one wrong step fails several checks. The drive list is
// centred and then moved left by g(6): (1208 - 201) / 2 - 6 = 497.
TEST(LayoutRule, WorkedExampleAt96PixelsPerInch)
{
    LayoutControls c = designedControls();
    placeControls(c, designedMetrics(96));

    expectAt(c.DriveComboBox1, 497, 0, "DriveComboBox1");
    EXPECT_EQ(c.DriveComboBox1.width, 201);
    EXPECT_EQ(c.DirectoryListBox1.top, 20);
    EXPECT_EQ(c.FileListBox1.top, 101);
    EXPECT_EQ(c.FileListBox1.height, 80);
    // The line is made of whole underscores: (201 + 34) / 6 = 39, and 39 * 6 gives a width of 234,
    // one pixel short of the 235 available.
    EXPECT_EQ(c.Label3Text, std::string(39, '_'));
    EXPECT_EQ(c.Label3.width, 234);
    expectAt(c.Label3, 487, 183, "Label3");
    EXPECT_EQ(c.Label5Text.size(), 2u * 14);
    EXPECT_EQ(c.Label5Text.substr(0, 4), "| | ");
    EXPECT_EQ(c.Label5.left, 704);
    EXPECT_EQ(c.Label5.top, 4);  // never moved
    EXPECT_EQ(c.Label4Text, c.Label5Text);
    expectAt(c.Label4, 487, 202, "Label4");
    EXPECT_EQ(c.DriveComboBox2.top, 202);
    EXPECT_EQ(c.FileListBox2.top, 303);
    EXPECT_EQ(c.Label1.left, 472);
    expectAt(c.ScrollBox1, 5, 0, "ScrollBox1");
    // The pane fills the room between the 5-pixel margin and Label1: 472 - 5 = 467.
    EXPECT_EQ(c.ScrollBox1.width, 467);
    EXPECT_EQ(c.ScrollBox1.height, 300);
    expectAt(c.Label2, 704, 222, "Label2");
    EXPECT_EQ(c.ScrollBox2.left, 717);
    EXPECT_EQ(c.RadioGroup1.top, 306);
    EXPECT_EQ(c.RadioGroup2.top, 444);
    expectAt(c.Label22, 8, 444, "Label22");
    expectAt(c.Button1, 47, 517, "Button1");
    EXPECT_EQ(c.Button3.top, 617);
    // The chart ends at the bottom of the client area: 406 + 278 = 684.
    expectAt(c.Chart1, 169, 406, "Chart1");
    EXPECT_EQ(c.Chart1.width, 546);
    EXPECT_EQ(c.Chart1.height, 278);
    expectAt(c.Button4, 723, 509, "Button4");
    EXPECT_EQ(c.Label21.top, 584);
    expectAt(c.CheckBox1, 733, 600, "CheckBox1");
    expectAt(c.CheckBox2, 733, 621, "CheckBox2");
    expectAt(c.CheckBox3, 733, 642, "CheckBox3");
    expectAt(c.Label6, 864, 316, "Label6");
    expectAt(c.Edit1, 802, 336, "Edit1");
    expectAt(c.Edit2, 928, 336, "Edit2");
    expectAt(c.Edit3, 1016, 336, "Edit3");
    expectAt(c.Edit8, 853, 468, "Edit8");
    expectAt(c.Label7, 906, 448, "Label7");
    expectAt(c.Label8, 930, 584, "Label8");
    expectAt(c.Edit7, 930, 604, "Edit7");
    EXPECT_EQ(c.UpDown1.left, 965);
    EXPECT_EQ(c.TrackBar1.top, 655);

    // Running the rule again for the same size changes nothing.
    LayoutControls again = c;
    // The input is now the placed controls, not the designed ones, so a step that shifted a
    // control from its own last position would drift here.
    placeControls(again, designedMetrics(96));
    EXPECT_EQ(again.Chart1.left, c.Chart1.left);
    EXPECT_EQ(again.Edit13.top, c.Edit13.top);
    EXPECT_EQ(again.Label3Text, c.Label3Text);
}

TEST(LayoutRule, PanesFollowTheWindowHeight)
{
    // The pane takes two fifths of the outer height but no less than 300: 1000 gives 400 and 760
    // gives 304, while 742 gives 296 and is raised to 300.
    const struct {
        int outerHeight;
        int paneHeight;
    } cases[] = {{742, 300}, {749, 300}, {760, 304}, {1000, 400}};
    for (const auto& k : cases) {
        LayoutControls c = designedControls();
        LayoutMetrics m = designedMetrics(96);
        m.outerHeight = k.outerHeight;
        m.clientHeight = k.outerHeight - 58;
        placeControls(c, m);
        EXPECT_EQ(c.ScrollBox1.height, k.paneHeight) << k.outerHeight;
        EXPECT_EQ(c.ScrollBox2.height, c.ScrollBox1.height);
        EXPECT_EQ(c.ScrollBox2.width, c.ScrollBox1.width);
        EXPECT_EQ(c.Label2.left, c.Label5.left);
    }
}

// Relations are checked here instead of positions, at 20 widths from 400 to 2889 for each of four
// densities. The outer height follows the width, from 433 to 1263.
TEST(LayoutRule, InvariantsHoldAcrossSizesAndDensities)
{
    for (int ppi : {96, 120, 144, 192})
        for (int width = 400; width <= 3000; width += 131) {
            LayoutControls c = designedControls();
            LayoutMetrics m = designedMetrics(ppi);
            m.windowWidth = width;
            m.outerHeight = 300 + width / 3;
            m.clientHeight = m.outerHeight - 58;
            placeControls(c, m);
            EXPECT_EQ(c.ScrollBox1.width, c.ScrollBox2.width);
            EXPECT_EQ(c.Label2.left, c.Label5.left);
            EXPECT_GE(c.Edit8.left, c.Edit1.left);
            EXPECT_GE(c.Label8.top, c.Label21.top);
            // However little room there is, neither separator may shrink to an empty text.
            EXPECT_GE(c.Label3Text.size(), 2u);
            EXPECT_GE(c.Label5Text.size(), 4u);
        }
}

TEST(LayoutRule, At144PixelsPerInchOnlyTheGapsGrow)
{
    LayoutControls c = designedControls();
    placeControls(c, designedMetrics(144));
    // g(6) = 9: the drive list moves 3 further left of the centre.
    EXPECT_EQ(c.DriveComboBox1.left, 494);
    EXPECT_EQ(c.DirectoryListBox1.top, 20);          // the 1-pixel step stays
    EXPECT_EQ(c.Label3.width, 6 * ((201 + 51) / 6));  // g(34) = 51
    EXPECT_EQ(c.Label3.top, c.FileListBox1.bottom() + 2);
    EXPECT_EQ(c.Label1.left, 494 - 11 - 21);          // g(14) = 21
    EXPECT_EQ(c.ScrollBox1.left, 5);                  // the margin stays
    EXPECT_EQ(c.ScrollBox1.height, 300);              // the minimum stays
    EXPECT_EQ(c.RadioGroup1.top, 309);                // g(6) = 9
    EXPECT_EQ(c.RadioGroup1.left, 12);                // g(8) = 12
    // The 132 is the group's own height, which does not scale: 309 + 132 + 9 = 450, against 306 +
    // 132 + 6 = 444 at 96 pixels per inch.
    EXPECT_EQ(c.RadioGroup2.top, 309 + 132 + 9);
    EXPECT_EQ(c.Button1.top, c.RadioGroup2.bottom() + 12);
    EXPECT_EQ(c.CheckBox2.top - c.CheckBox1.top, 17 + 6);  // g(4) = 6
    EXPECT_EQ(c.Edit2.left, c.Edit1.right() + 9);
    EXPECT_EQ(c.UpDown1.left, c.Edit7.right() + 2);
}
