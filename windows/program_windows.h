// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/about_window.h"
#include "windows/main_window.h"
#include "windows/pixel_info_window.h"
#include "windows/point_meaning_dialog.h"

// The program's four windows, created in this order: the main window
// first, then the About window, the click-meaning dialog and the pixel
// read-out; the three secondary ones start hidden.
struct ProgramWindows {
    explicit ProgramWindows(Prompts& prompts) : form1(prompts), form3(&form1), ptInfo(&form1)
    {
        form1.setSecondaryWindows(&form2, &ptInfo);
    }

    TForm1 form1;
    TForm2 form2;
    TForm3 form3;
    TPtInfo ptInfo;
};
