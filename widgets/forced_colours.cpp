// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/forced_colours.h"

// Overwrites four background and text roles in each of the three colour groups of a by-value copy,
// leaving the caller's palette and the other roles unchanged.
QPalette forcedColours(QPalette palette, const QColor& background, const QColor& text)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::Base, background);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
    }
    return palette;
}
