// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/busy_cursor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>

namespace {

// The shape the program shows over every window, or -1 for the ordinary one.
int shown()
{
    // With no override set, Qt returns a null pointer. The -1 for that case cannot be mistaken for
    // a shape, since Qt::ArrowCursor is 0.
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? static_cast<int>(cursor->shape()) : -1;
}

}  // namespace

TEST(BusyCursor, OnlyLongWorkShowsItAndDialogsLiftIt)
{
    ASSERT_EQ(shown(), -1);
    {
        const BusyCursor quick(false);
        EXPECT_EQ(shown(), -1);
    }
    {
        const BusyCursor busy(true);
        EXPECT_EQ(shown(), Qt::WaitCursor);
        {
            const BusyCursor inner(true);  // a load inside a plot, say
            EXPECT_EQ(shown(), Qt::WaitCursor);
            {
                // Two busy scopes are open here, so -1 means that the lift covers both, not just
                // the inner one.
                const OrdinaryCursor dialog;
                EXPECT_EQ(shown(), -1);
            }
            EXPECT_EQ(shown(), Qt::WaitCursor);
        }
        EXPECT_EQ(shown(), Qt::WaitCursor);
        {
            const OrdinaryCursor dialog;
            EXPECT_EQ(shown(), -1);
        }
        EXPECT_EQ(shown(), Qt::WaitCursor);
    }
    EXPECT_EQ(shown(), -1);
    {
        // Lifting nothing must also put nothing back: the check after this scope would see a wait
        // cursor left by the destructor.
        const OrdinaryCursor nothingToLift;
        EXPECT_EQ(shown(), -1);
    }
    EXPECT_EQ(shown(), -1);
}
