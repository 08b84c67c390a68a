// SPDX-License-Identifier: GPL-3.0-or-later
// Runs on a 1366 x 768 screen, once at 100 % and once at 200 % scaling
// (683 x 384 logical pixels): the build registers it for both.
#include "chart/chart_adapter.h"
#include "core/plot_rules.h"
#include "support/drawn_chart.h"
#include "support/lamp_picture.h"
#include "support/scripted_prompts.h"
#include "widgets/controls.h"
#include "windows/calibration_window.h"
#include "windows/program_windows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

// The chart as the window lays it out on this screen: smaller than usable at
// 200 %, its texts drawn smaller in proportion while the sizes set stay; its
// tick labels apart; its legend whole and, over the plot, named in the note.
TEST(SmallScreen, TheChartDrawsItsTextsToFitItsSize)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString lamp = folder.filePath(QStringLiteral("lamp.png"));
    ASSERT_TRUE(lampPicture().save(lamp));
    ScriptedPrompts prompts;
    ProgramWindows windows{prompts};
    TForm1& form = windows.form1;
    const char* ends[] = {"Edit2", "Edit3", "Edit5", "Edit6", "Edit9", "Edit10", "Edit12", "Edit13"};
    const char* values[] = {"0", "30", "599", "30"};
    for (int i = 0; i < 8; ++i)
        form.findChild<QLineEdit*>(QString::fromLatin1(ends[i]))->setText(QString::fromLatin1(values[i % 4]));
    for (const char* wavelength : {"Edit1", "Edit8"})
        form.findChild<QLineEdit*>(QString::fromLatin1(wavelength))->setText(QStringLiteral("380.0"));
    for (const char* wavelength : {"Edit4", "Edit11"})
        form.findChild<QLineEdit*>(QString::fromLatin1(wavelength))->setText(QStringLiteral("679.5"));
    form.Openfile(lamp, TSpecImData::sample);
    form.Openfile(lamp, TSpecImData::reference);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.findChild<RadioGroup*>(QStringLiteral("RadioGroup1"))->setItemIndex(static_cast<int>(Trace::intensityBoth));
    form.findChild<RadioGroup*>(QStringLiteral("RadioGroup2"))->setItemIndex(static_cast<int>(Abscissa::wavelength));
    form.Button1Click();
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    QApplication::processEvents();

    ChartAdapter& chart = form.chart();
    const QSize usable = ChartAdapter::kUsableChartSize;
    const double scale = std::min({1.0, double(chart.width()) / usable.width(), double(chart.height()) / usable.height()});
    if (form.devicePixelRatioF() > 1.5) {
        EXPECT_LT(scale, 0.7) << chart.width() << " x " << chart.height();
    }
    EXPECT_EQ(chart.titleFontSize(), 14) << "the slider's size, kept";
    EXPECT_EQ(chart.legendFontSize(), 14);
    EXPECT_EQ(chart.axisLabelFontSize(ChartAdapter::Axis::bottom), 14);

    // The legend's frame, a pixel beyond its right and bottom, on the chart;
    // over the plot, named in the note, which it leaves in view.
    const QRect logical = chart.plotArea();
    const QRect legend = chart.legendArea();
    EXPECT_TRUE(chart.rect().contains(legend.adjusted(0, 0, 1, 1)));
    const QRect covered = legend & logical;
    if (4 * covered.width() * covered.height() > logical.width() * logical.height()) {
        EXPECT_TRUE(chart.shownNote().startsWith(QStringLiteral("The legend covers part of the plot")))
            << chart.shownNote().toStdString();
        const QImage withLegend = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The note's dark red, under the plot.
        int noteTop = withLegend.height();
        for (int y = withLegend.height() - 1; y > (logical.bottom() + 1) * chart.devicePixelRatioF(); --y)
            for (int x = 0; x < withLegend.width(); ++x) {
                const QRgb p = withLegend.pixel(x, y);
                if (qRed(p) >= 140 && qRed(p) <= 160 && qGreen(p) < 20 && qBlue(p) < 20)
                    noteTop = y;
            }
        ASSERT_LT(noteTop, withLegend.height());
        EXPECT_LT((legend.bottom() + 1) * chart.devicePixelRatioF(), noteTop) << "clear of the note";
    }

    // Hidden in the chart editor, the plot shows its grid and its labels.
    prompts.onDialog = [](QDialog& editor) { editor.findChild<QCheckBox*>(QStringLiteral("legendShown"))->setChecked(false); };
    form.findChild<QPushButton*>(QStringLiteral("Button4"))->click();
    ASSERT_FALSE(chart.legendVisible());

    // In device pixels, as the screen shows it.
    const double ratio = chart.devicePixelRatioF();
    const QImage image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect plot = chart.plotArea();
    const QRect area(QPoint(std::lround(plot.left() * ratio), std::lround(plot.top() * ratio)),
                     QPoint(std::lround((plot.right() + 1) * ratio) - 1, std::lround((plot.bottom() + 1) * ratio) - 1));
    const std::vector<int> columns = gridLines(image, area, Qt::Vertical);
    const std::vector<int> rows = gridLines(image, area, Qt::Horizontal);
    ASSERT_GE(columns.size(), 2u);
    ASSERT_GE(rows.size(), 2u);
    const int gap = static_cast<int>(std::lround(6 * ratio));
    EXPECT_TRUE(labelsApart(image, bottomLabelBand(image, area), columns, Qt::Horizontal, gap));
    EXPECT_TRUE(labelsApart(image, leftLabelBand(image, area), rows, Qt::Vertical, gap));

    // The title against the same chart saved at a usable size.
    const QString saved = folder.filePath(QStringLiteral("chart.png"));
    chart.saveAs(saved, QSize(800, 600));
    const int full = titleInk(QImage(saved).convertToFormat(QImage::Format_RGB32)).height();
    EXPECT_NEAR(titleInk(image).height() / ratio, full * std::max(scale, 8.0 / 14), 2.0);
}

}  // namespace
