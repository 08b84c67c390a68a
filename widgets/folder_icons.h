// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// A folder, open or closed, drawn at whatever size and scale it is shown.
// The directory list's own icons: the style's come from the desktop's icon
// theme, whose index files take longer to read at start-up than the rest
// of the window takes to build.
QIcon folderIcon(bool open);
