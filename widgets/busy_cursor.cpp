// SPDX-License-Identifier: GPL-3.0-or-later
#include "busy_cursor.h"

#include <QApplication>
#include <QCursor>

BusyCursor::BusyCursor(bool expectedLong) : shown_(expectedLong)
{
    if (shown_)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor()
{
    // Override cursors are a stack: pop only what this object pushed.
    if (shown_)
        QApplication::restoreOverrideCursor();
}

OrdinaryCursor::OrdinaryCursor()
{
    while (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
        ++lifted_;
    }
}

OrdinaryCursor::~OrdinaryCursor()
{
    // As many entries go back as were lifted, so each BusyCursor still alive finds one to pop.
    for (int i = 0; i < lifted_; ++i)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}
