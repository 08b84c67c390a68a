// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

// A fresh Format_RGB32 image of the given size, its contents undefined, or
// a null image when the memory cannot be had.
QImage newRgb32Image(QSize size);
