// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

// Gives a top-level window the size it wants, no larger than the area its
// screen leaves for windows (its frame included), and moves it onto that
// area.
void fitOnScreen(QWidget& window, QSize wanted);

// At a window's first showing (`fitted` false, and then set): fitOnScreen
// at its size, and once more when the window manager has framed it.
void fitOnFirstShow(QWidget& window, bool& fitted);
