// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

// A palette whose background and text colours are both fixed, in every
// state (active, inactive, disabled): a window that insists on a light
// background must insist on dark text too, or a dark desktop palette puts
// light text on it.  Buttons keep the desktop's own colours.
QPalette forcedColours(QPalette palette, const QColor& background, const QColor& text);
