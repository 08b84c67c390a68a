// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout_rule.h"

#include <algorithm>

// Computes where the main window's controls go, as plain boxes without any widget. A run starts
// from a filled set of boxes, such as the designed one, takes the sizes it does not set from
// there, and overwrites places in the same struct. Control passes from the middle columns outwards
// to the panes, then down to the plot choices and the chart, and last to the fields on the right.
// Later steps hang from edges set earlier, so moving one box shifts those after it. Fixed gaps
// grow with the pixel density; the columns and panes follow the window's width.
LayoutControls designedControls()
{
    LayoutControls c;
    c.ScrollBox1 = {0, 0, 500, 300};
    c.ScrollBox2 = {690, 0, 500, 300};
    c.DriveComboBox1 = {526, -1, 145, 19};
    c.DirectoryListBox1 = {526, 19, 145, 80};
    c.FileListBox1 = {526, 99, 145, 65};
    c.DriveComboBox2 = {526, 182, 145, 19};
    c.DirectoryListBox2 = {526, 202, 145, 80};
    c.FileListBox2 = {526, 278, 145, 65};
    c.Label1 = {509, 19, 11, 128};
    c.Label2 = {673, 182, 11, 176};
    c.Label3 = {515, 170, 162, 13};
    c.Label4 = {515, 170, 7, 195};
    c.Label5 = {677, 4, 4, 195};
    c.RadioGroup1 = {8, 306, 153, 132};
    c.RadioGroup2 = {8, 444, 153, 65};
    c.Label22 = {8, 444, 127, 38};
    c.Button1 = {38, 515, 75, 42};
    c.Button2 = {38, 577, 99, 42};
    c.Button3 = {38, 640, 75, 25};
    c.Chart1 = {167, 306, 418, 313};
    c.Button4 = {609, 397, 75, 25};
    c.Label21 = {609, 466, 120, 16};
    c.CheckBox1 = {624, 488, 60, 17};
    c.CheckBox2 = {624, 512, 60, 17};
    c.CheckBox3 = {624, 540, 60, 17};
    c.Label23 = {664, 580, 65, 13};
    c.TrackBar1 = {609, 599, 150, 45};
    c.Edit14 = {757, 587, 65, 21};
    c.Label6 = {935, 307, 172, 16};
    c.Label9 = {877, 355, 105, 13};
    c.Label10 = {877, 402, 101, 13};
    c.Label11 = {998, 355, 47, 13};
    c.Label12 = {1086, 355, 47, 13};
    c.Label13 = {999, 402, 47, 13};
    c.Label14 = {1086, 402, 47, 13};
    c.Edit1 = {872, 329, 120, 21};
    c.Edit2 = {998, 329, 82, 21};
    c.Edit3 = {1086, 329, 82, 21};
    c.Edit4 = {872, 375, 121, 21};
    c.Edit5 = {999, 375, 81, 21};
    c.Edit6 = {1086, 375, 82, 21};
    c.Label7 = {935, 443, 187, 16};
    c.Label15 = {877, 492, 105, 13};
    c.Label18 = {877, 538, 101, 13};
    c.Label16 = {998, 492, 47, 13};
    c.Label17 = {1086, 492, 47, 13};
    c.Label19 = {998, 538, 47, 13};
    c.Label20 = {1086, 538, 47, 13};
    c.Edit8 = {871, 465, 121, 21};
    c.Edit9 = {998, 465, 82, 21};
    c.Edit10 = {1086, 465, 82, 21};
    c.Edit11 = {871, 511, 121, 21};
    c.Edit12 = {998, 511, 82, 21};
    c.Edit13 = {1086, 511, 82, 21};
    c.Label8 = {942, 577, 138, 16};
    c.Edit7 = {936, 599, 33, 21};
    c.UpDown1 = {969, 599, 15, 21};
    // The bar texts agree with their boxes at the default metrics: 27 underscores of 6 pixels make
    // Label3's width of 162, and 15 pieces of 13 pixels make the height of 195 of Label4 and
    // Label5.
    c.Label3Text = std::string(27, '_');
    c.Label4Text = "| | | | | | | | | | | | | | | ";
    c.Label5Text = c.Label4Text;
    return c;
}

// Multiplies before dividing, so that densities between whole multiples of 96 count: 6 at 120
// gives 720 / 96 = 7, the fraction dropped, where dividing first would leave 6.
int scaledGap(int k, int ppi)
{
    return k * ppi / 96;
}

namespace {

// The label sizes itself to its text: count glyphs of the given size.
std::string repeated(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// The two file-list columns in the middle, one above the other, with the
// red guide bars between and beside them and the side names.
void placeFileLists(LayoutControls& c, const LayoutMetrics& m)
{
    const auto g = [&m](int k) { return scaledGap(k, m.ppi); };
    const int W = m.windowWidth;

    c.DriveComboBox1.top = 0;
    c.DriveComboBox1.width = W / 6;
    // Centred, then moved a little to the left. A window 1192 wide at 96 pixels per inch gives a
    // width of 198 and a left edge of 497 - 6 = 491, which the other lists copy.
    c.DriveComboBox1.left = (W - c.DriveComboBox1.width) / 2 - g(6);

    c.DirectoryListBox1.width = c.DriveComboBox1.width;
    c.DirectoryListBox1.left = c.DriveComboBox1.left;
    c.DirectoryListBox1.top = c.DriveComboBox1.bottom() + 1;

    c.FileListBox1.width = c.DirectoryListBox1.width;
    c.FileListBox1.left = c.DirectoryListBox1.left;
    c.FileListBox1.top = c.DirectoryListBox1.bottom() + 1;
    c.FileListBox1.height = c.DirectoryListBox1.height;

    c.Label3.width = c.DirectoryListBox1.width + g(34);
    c.Label3.top = c.FileListBox1.bottom() + 2;
    // The width set above is only a target; the bar then shrinks to whole underscores. A target of
    // 232 with 6-pixel glyphs gives 38 of them and a final width of 228, and centring has to wait
    // for that. A glyph width of zero skips the division and leaves two underscores.
    const int underscores = m.underscoreWidth > 0 ? c.Label3.width / m.underscoreWidth : 0;
    c.Label3Text = repeated("_", underscores >= 2 ? underscores : 2);
    c.Label3.width = static_cast<int>(c.Label3Text.size()) * m.underscoreWidth;
    c.Label3.left = (W - c.Label3.width) / 2;

    c.Label1.top = c.DirectoryListBox1.top;
    c.Label1.left = c.DriveComboBox1.left - c.Label1.width - g(14);

    // One piece more than fits, to make up for the rounding down: heights of 80 + 80 + 19 = 179
    // over lines of 13 give 13, so 14 pieces cover 182. The text holds two characters a piece,
    // hence the halved size below.
    const int bars = m.barLineHeight > 0
        ? (c.DirectoryListBox1.height + c.FileListBox1.height + c.DriveComboBox1.height) / m.barLineHeight
        : 0;
    c.Label5Text = repeated("| ", bars >= 1 ? bars + 1 : 2);
    c.Label5.height = static_cast<int>(c.Label5Text.size() / 2) * m.barLineHeight;
    c.Label5.left = c.DriveComboBox1.right() + g(6);

    // One and a half bar heights below the bar's top, rounded down: 19 for a height of 13.
    // Label4.top further down comes to the same value, so the vertical bar starts level with this
    // box.
    c.DriveComboBox2.top = c.Label3.top + (15 * c.Label3.height) / 10;
    c.DriveComboBox2.width = c.DriveComboBox1.width;
    c.DriveComboBox2.left = c.DriveComboBox1.left;

    c.DirectoryListBox2.width = c.DirectoryListBox1.width;
    c.DirectoryListBox2.left = c.DirectoryListBox1.left;
    c.DirectoryListBox2.top = c.DriveComboBox2.bottom() + 1;

    c.FileListBox2.width = c.FileListBox1.width;
    c.FileListBox2.height = c.FileListBox1.height;
    c.FileListBox2.left = c.FileListBox1.left;
    c.FileListBox2.top = c.DirectoryListBox2.bottom() + 1;

    c.Label4Text = c.Label5Text;
    c.Label4.height = c.Label5.height;
    c.Label4.left = c.Label3.left;
    c.Label4.top = c.Label3.top + (3 * c.Label3.height) / 2;
}

// The two photograph panes on either side of the lists.
void placePanes(LayoutControls& c, const LayoutMetrics& m)
{
    const auto g = [&m](int k) { return scaledGap(k, m.ppi); };

    c.ScrollBox1.top = 0;
    c.ScrollBox1.left = 5;
    // The pane fills the space up to Label1, so the file lists must be placed first. The second
    // pane copies this width and height, which keeps the two photographs' panes equal.
    c.ScrollBox1.width = c.Label1.left - 5;
    // Two fifths of the outer height, but at least 300: the pane starts to grow once the window is
    // taller than 750, and is 400 high at 1000.
    c.ScrollBox1.height = std::max((2 * m.outerHeight) / 5, 300);

    c.Label2.top = c.DirectoryListBox2.top;
    c.Label2.left = c.DirectoryListBox2.right() + g(6);

    c.ScrollBox2.top = 0;
    c.ScrollBox2.left = c.Label2.right() + 2;
    c.ScrollBox2.width = c.ScrollBox1.width;
    c.ScrollBox2.height = c.ScrollBox1.height;
}

// The column under the sample pane: the trace and abscissa choices, the
// guidance in their place, the plot, export and exit buttons.
void placePlotChoices(LayoutControls& c, const LayoutMetrics& m)
{
    const auto g = [&m](int k) { return scaledGap(k, m.ppi); };

    c.RadioGroup1.top = c.ScrollBox1.bottom() + g(6);
    c.RadioGroup2.top = c.RadioGroup1.bottom() + g(6);
    c.RadioGroup1.left = g(8);
    c.RadioGroup2.left = c.RadioGroup1.left;

    // Shares the corner of RadioGroup2, because the two are shown in turn.
    c.Label22.top = c.RadioGroup2.top;
    c.Label22.left = c.RadioGroup2.left;

    c.Button1.top = c.RadioGroup2.bottom() + g(8);
    c.Button2.top = c.Button1.bottom() + g(8);
    // Only Button1 is centred under the group; the buttons below take its left edge, whatever
    // their own widths.
    c.Button1.left = c.RadioGroup1.left + (c.RadioGroup1.width - c.Button1.width) / 2;
    c.Button2.left = c.Button1.left;

    c.Button3.top = c.Button2.bottom() + g(8);
    c.Button3.left = c.Button2.left;
}

// The chart below the lists, and right of it the chart editor's button
// and the picture-type boxes.
void placeChart(LayoutControls& c, const LayoutMetrics& m)
{
    const auto g = [&m](int k) { return scaledGap(k, m.ppi); };

    // Clears both the lists with their side name and the sample pane. Usually the lists reach
    // lower, but a tall window's pane can pass them, and the chart starts beside the radio groups,
    // under that pane.
    c.Chart1.top = std::max(std::max(c.FileListBox2.bottom(), c.Label2.bottom()) + g(8), c.ScrollBox1.bottom());
    c.Chart1.left = c.RadioGroup1.right() + g(8);
    c.Chart1.width = c.Label2.right() - c.Chart1.left;
    c.Chart1.height = m.clientHeight - c.Chart1.top;

    c.Button4.top = c.RadioGroup2.bottom();
    c.Button4.left = c.Chart1.right() + g(8);

    c.Label21.top = c.Button4.top + 3 * c.Button4.height;
    c.Label21.left = c.Button4.left;

    Box* const boxes[] = {&c.CheckBox1, &c.CheckBox2, &c.CheckBox3};
    for (int i = 0; i < 3; ++i) {
        // The first box's height sets the step for all three: 17 + 4 puts them 21 pixels apart at
        // 96 pixels per inch.
        boxes[i]->top = c.Label21.bottom() + i * (c.CheckBox1.height + g(4));
        boxes[i]->left = c.Label21.left + g(10);
    }
}

// A row of captions under a row of fields, or the next row of fields under
// the captions: first, second and third go under a, b and d.
void placeRowUnder(Box& first, Box& second, Box& third, const Box& a, const Box& b, const Box& d, int gap)
{
    // Only the first box above sets the height of the new row, so the row stays level even if the
    // other two differ in height.
    first.top = a.bottom() + gap;
    first.left = a.left;
    second.top = first.top;
    second.left = b.left;
    third.top = first.top;
    third.left = d.left;
}

// The sample's fields under the reference pane: heading, wavelength, x and
// y of the blue end, their captions, the same for the red end.
void placeSampleFields(LayoutControls& c, const LayoutMetrics& m)
{
    const auto g = [&m](int k) { return scaledGap(k, m.ppi); };

    // Centred under the reference pane, unless that would run into Label21 on the left; then it
    // starts just right of it.
    c.Label6.top = c.ScrollBox2.bottom() + c.Label6.height;
    c.Label6.left = std::max(c.Label21.right() + g(4),
                             (2 * c.ScrollBox2.left + c.ScrollBox2.width - c.Label6.width) / 2);

    // Centres the three fields as one block under the heading; g(12) stands for the two gaps of
    // g(6) between them.
    c.Edit1.left = (2 * c.Label6.left + c.Label6.width - (c.Edit1.width + c.Edit2.width + c.Edit3.width + g(12))) / 2;
    c.Edit2.left = c.Edit1.right() + g(6);
    c.Edit3.left = c.Edit2.right() + g(6);
    c.Edit1.top = c.Label6.bottom() + g(4);
    c.Edit2.top = c.Edit1.top;
    c.Edit3.top = c.Edit1.top;

    placeRowUnder(c.Label9, c.Label11, c.Label12, c.Edit1, c.Edit2, c.Edit3, g(4));
    // Hangs from the captions the call before has just placed, and the next call hangs from these
    // fields, so the three calls cannot change places.
    placeRowUnder(c.Edit4, c.Edit5, c.Edit6, c.Label9, c.Edit2, c.Edit3, g(4));
    placeRowUnder(c.Label10, c.Label13, c.Label14, c.Edit4, c.Edit5, c.Edit6, g(4));
}

// The reference's fields under the sample's, in the same pattern.
void placeReferenceFields(LayoutControls& c, const LayoutMetrics& m)
{
    const auto g = [&m](int k) { return scaledGap(k, m.ppi); };

    // Five caption heights down leave room for the heading, which is set afterwards, upwards from
    // these fields.
    c.Edit8.top = c.Label10.top + 5 * c.Label10.height;
    c.Edit9.top = c.Edit8.top;
    c.Edit10.top = c.Edit8.top;
    // Lines up with the sample's fields unless Label21 reaches too far right. With Edit1 at 790
    // and Label21 ending at 834, the row starts at 844.
    c.Edit8.left = std::max(c.Edit1.left, c.Label21.right() + g(10));
    c.Edit9.left = c.Edit8.right() + g(4);
    c.Edit10.left = c.Edit9.right() + g(4);

    c.Label7.top = c.Edit8.top - c.Label7.height - g(4);
    c.Label7.left = (c.Edit8.left + c.Edit10.right() - c.Label7.width) / 2;

    placeRowUnder(c.Label15, c.Label16, c.Label17, c.Edit8, c.Edit9, c.Edit10, g(4));
    placeRowUnder(c.Edit11, c.Edit12, c.Edit13, c.Label15, c.Edit9, c.Edit10, g(4));
    placeRowUnder(c.Label18, c.Label19, c.Label20, c.Edit11, c.Edit12, c.Edit13, g(4));
}

// The width field with its arrows under the reference's fields, and the
// font-size slider with its caption and value under them.
void placeWidthAndFontSize(LayoutControls& c, const LayoutMetrics& m)
{
    const auto g = [&m](int k) { return scaledGap(k, m.ppi); };

    // Not above Label21, and pushed further down when the reference's last captions reach below
    // that.
    c.Label8.top = std::max(c.Label21.top, c.Label18.bottom() + g(4));
    c.Label8.left = (2 * c.Label7.left + c.Label7.width - c.Label8.width) / 2;

    c.Edit7.top = c.Label8.bottom() + g(4);
    c.Edit7.left = c.Label8.left;
    c.UpDown1.top = c.Edit7.top;
    c.UpDown1.left = c.Edit7.right() + 2;

    c.TrackBar1.left = c.Edit7.left;
    c.TrackBar1.top = c.Edit7.top + 3 * c.CheckBox3.height;
    // The caption sits directly on top of the slider, so the slider is placed first, far enough
    // below the width field to leave room for it.
    c.Label23.top = c.TrackBar1.top - c.Label23.height;
    c.Label23.left = c.TrackBar1.left + c.TrackBar1.width / 2 - c.Label23.width / 2;
    c.Edit14.top = c.TrackBar1.top;
    c.Edit14.left = c.TrackBar1.right();
}

}  // namespace

// No step reads a place before this run has set it, so a second run with the same metrics and
// sizes changes nothing.
void placeControls(LayoutControls& c, const LayoutMetrics& m)
{
    placeFileLists(c, m);
    placePanes(c, m);
    placePlotChoices(c, m);
    placeChart(c, m);
    placeSampleFields(c, m);
    placeReferenceFields(c, m);
    placeWidthAndFontSize(c, m);
}
