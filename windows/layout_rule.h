// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A control's place in the main window's client area.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

// What the layout reads from the window besides the controls themselves.
struct LayoutMetrics {
    int ppi = 96;             // pixel density of the window's monitor
    int windowWidth = 0;      // outer width, frame included
    int outerHeight = 0;      // frame, title and menu bar included
    int clientHeight = 0;
    int underscoreWidth = 6;  // width of "_" in the horizontal bar's font
    int barLineHeight = 13;   // height of "|" in the vertical bars' font
};

// Every control the layout places, as it stands before and after a run.
struct LayoutControls {
    Box DriveComboBox1, DirectoryListBox1, FileListBox1;
    Box DriveComboBox2, DirectoryListBox2, FileListBox2;
    Box Label1, Label2, Label3, Label4, Label5;
    Box ScrollBox1, ScrollBox2;
    Box RadioGroup1, RadioGroup2, Label22;
    Box Button1, Button2, Button3, Button4;
    Box Chart1;
    Box Label21, CheckBox1, CheckBox2, CheckBox3;
    Box Label6, Label7, Label8;
    Box Label9, Label10, Label11, Label12, Label13, Label14;
    Box Label15, Label16, Label17, Label18, Label19, Label20;
    Box Edit1, Edit2, Edit3, Edit4, Edit5, Edit6;
    Box Edit8, Edit9, Edit10, Edit11, Edit12, Edit13;
    Box Edit7, UpDown1, TrackBar1, Label23, Edit14;
    std::string Label3Text;  // the horizontal guide bar: underscores
    std::string Label4Text;  // the vertical guide bars: "| " pieces
    std::string Label5Text;
};

// The places of the designed window (1192 x 684 client area, 96 pixels per
// inch), before the first layout run.
LayoutControls designedControls();

// A gap of k pixels at 96 pixels per inch, at the given density.
int scaledGap(int k, int ppi);

// Places the controls for the window's current size.  Each step reads the
// places set by the steps before it, so the order is part of the rule.
void placeControls(LayoutControls& c, const LayoutMetrics& m);
