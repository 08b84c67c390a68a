// Runs on a 1366 x 768 screen, once at 100 % and once at 200 % scaling
// (683 x 384 logical pixels): the build registers it for both.
#include "chart/chart_adapter.h"
#include "support/scripted_prompts.h"
#include "windows/calibration_window.h"
#include "windows/program_windows.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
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
        scroller->ensureWidgetVisible(w, 0, 0);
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

// The lamp calibration window opens no larger than the screen's free area,
// its Apply and Close in view, its contents scrolling behind them.
TEST(SmallScreen, TheCalibrationWindowFitsTheScreenWithApplyAndCloseInView)
{
    ScriptedPrompts prompts;
    ProgramWindows windows{prompts};
    TForm1& form = windows.form1;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.findChild<QAction*>(QStringLiteral("calibrateFromLamp"))->trigger();
    CalibrationWindow* window = form.calibrationWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();

    const QRect room = window->screen()->availableGeometry();
    EXPECT_TRUE(room.contains(window->frameGeometry()))
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    for (const char* name : {"lampApply", "lampClose"}) {
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isVisible()) << name;
        EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect()) << name;
        EXPECT_TRUE(room.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()))) << name;
    }
    // The chart keeps a size to click its peaks in; what does not fit scrolls.
    auto* chart = window->findChild<ChartAdapter*>(QStringLiteral("lampChart"));
    EXPECT_GE(chart->width(), 360);
    EXPECT_GE(chart->height(), 220);
    auto* contents = window->findChild<QScrollArea*>(QStringLiteral("lampContents"));
    ASSERT_NE(contents, nullptr);
    const bool tooSmall = contents->widget()->minimumSizeHint().height() > contents->viewport()->height();
    EXPECT_EQ(tooSmall, contents->verticalScrollBar()->isVisible());
    if (window->devicePixelRatioF() > 1.5) {
        EXPECT_TRUE(tooSmall) << "683 x 384 cannot hold the window";
    }
}

}  // namespace
