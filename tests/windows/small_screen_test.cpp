// Runs on a 1366 x 768 screen, once at 100 % and once at 200 % scaling
// (683 x 384 logical pixels): the build registers it for both.
#include "support/scripted_prompts.h"
#include "windows/program_windows.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(SmallScreen, TheWindowFitsTheScreenAndEveryControlCanBeScrolledTo)
{
    ScriptedPrompts prompts;
    ProgramWindows windows{prompts};
    TForm1& form = windows.form1;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();

    const QRect room = form.screen()->availableGeometry();
    ASSERT_EQ(room.width(), 1366 / std::lround(form.devicePixelRatioF())) << "the screen this test is registered for";
    EXPECT_TRUE(room.contains(form.frameGeometry())) << form.frameGeometry().width() << "x" << form.frameGeometry().height();

    auto* scroller = form.findChild<QScrollArea*>(QStringLiteral("clientScroll"));
    ASSERT_NE(scroller, nullptr);
    QWidget* client = scroller->widget();
    ASSERT_NE(client, nullptr);

    // The layout keeps its proportions for the window's size.
    const int frameWidth = form.frameGeometry().width();
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("DriveComboBox1"))->width(), frameWidth / 6);
    const QRect left = form.findChild<QWidget*>(QStringLiteral("ScrollBox1"))->geometry();
    EXPECT_EQ(left.size(), form.findChild<QWidget*>(QStringLiteral("ScrollBox2"))->size());
    EXPECT_EQ(left.height(), std::max(2 * form.frameGeometry().height() / 5, 300));
    EXPECT_GE(form.findChild<QWidget*>(QStringLiteral("Chart1"))->height(), 200);

    // Nothing is cut off: every control lies on the client, and scrolling
    // brings each one into view.
    int controls = 0;
    for (QWidget* w : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isHidden())
            continue;
        ++controls;
        EXPECT_TRUE(client->rect().contains(w->geometry())) << w->objectName().toStdString();
        // Its whole rectangle: for a line edit ensureWidgetVisible() brings
        // only the text cursor into view.
        const QRect place = w->geometry();
        scroller->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1, place.height() / 2 + 1);
        const QRect shown(w->mapTo(scroller->viewport(), QPoint(0, 0)), w->size());
        const QRect view = scroller->viewport()->rect();
        if (w->width() <= view.width() && w->height() <= view.height()) {
            EXPECT_TRUE(view.contains(shown)) << w->objectName().toStdString();
        } else {
            EXPECT_TRUE(view.contains(shown.topLeft())) << w->objectName().toStdString();
        }
    }
    EXPECT_GT(controls, 50);

    // Where the screen is too small for the window, the client scrolls.
    const bool tooSmall = client->minimumWidth() > scroller->viewport()->width()
        || client->minimumHeight() > scroller->viewport()->height();
    EXPECT_EQ(tooSmall, scroller->horizontalScrollBar()->isVisible() || scroller->verticalScrollBar()->isVisible());
    if (form.devicePixelRatioF() > 1.5) {
        EXPECT_TRUE(tooSmall) << "683 x 384 cannot hold the window";
    }
}

}  // namespace
