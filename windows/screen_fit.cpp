// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_fit.h"

#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

// Shrinks a window until it and its frame fit the free area of its screen, then shifts it inside;
// a first showing does this at once and again from the event loop.
void fitOnScreen(QWidget& window, QSize wanted)
{
    const QScreen* monitor = window.screen();
    if (monitor == nullptr)
        return;
    const QRect room = monitor->availableGeometry();
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize largest(std::max(1, room.width() - frame.width()), std::max(1, room.height() - frame.height()));
    wanted = wanted.boundedTo(largest);
    if (wanted != window.size())
        window.resize(wanted);
    const QRect outer = window.frameGeometry();
    // QRect::right() is left + width - 1, hence the + 1: in a room 1920 wide from 0, a frame 1000
    // wide keeps x within 0 to 920. The inner max keeps clamp's bounds in order when the frame is
    // the wider.
    const int x = std::clamp(outer.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width()));
    const int y = std::clamp(outer.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height()));
    if (x != outer.x() || y != outer.y())
        window.move(x, y);
}

void fitOnFirstShow(QWidget& window, bool& fitted)
{
    if (fitted)
        return;
    fitted = true;
    fitOnScreen(window, window.size());
    QTimer::singleShot(0, &window, [&window] { fitOnScreen(window, window.size()); });
}
