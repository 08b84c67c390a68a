// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controls.h"
#include "widgets/picture_zoom.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <vector>

namespace {

// Every pixel its own colour, so a misplaced pixel shows.
QImage numbered(int width, int height)
{
    // Red and green repeat every 256 pixels, and blue tells the repeats apart: pixel (0, 0) has
    // blue 0, pixel (256, 0) has blue 16. This holds up to 4096 pixels a side.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + (y / 256)));
    return image;
}

TEST(PictureZoom, StepsGoThroughAFixedLadderAndStopAtItsEnds)
{
    struct Case {
        double from, in, out;
    };
    // 0.35 lies between two rungs and goes to its neighbours, 0.5 and 1/3. At 16 and 1/16 a step
    // past the end gives the same zoom back, and 20, above the ladder, comes to 16 either way.
    const Case cases[] = {{1.0, 1.5, 2.0 / 3}, {0.35, 0.5, 1.0 / 3}, {16.0, 16.0, 12.0}, {1.0 / 16, 1.0 / 12, 1.0 / 16},
                          {20.0, 16.0, 16.0}, {2.0, 3.0, 1.5}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(PictureZoom::stepIn(c.from), c.in) << c.from;
        EXPECT_DOUBLE_EQ(PictureZoom::stepOut(c.from), c.out) << c.from;
    }
}

TEST(PictureZoom, ClicksPointerAndOutlineStayInPicturePixelsAtEveryZoom)
{
    const QImage picture = numbered(300, 200);
    PictureView view;
    view.setPicture(picture);
    // An outline pixel in a colour no picture pixel has.
    const QRgb lime = qRgb(0, 255, 0);
    view.setOutline({{150, 100, lime}});
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicks(&view, &PictureView::clicked);
    QSignalSpy moves(&view, &PictureView::pointerMoved);

    for (const double zoom : {3.0, 1.5, 1.0, 2.0 / 3, 0.25, 1.0 / 16}) {
        view.setZoom(zoom);
        // A last row or column that is only partly filled still gets its screen pixel: at 2/3 the
        // 200 rows make 133.3, so the view is 134 high.
        EXPECT_EQ(view.size(), QSize(int(std::ceil(300 * zoom)), int(std::ceil(200 * zoom)))) << zoom;
        // The screen pixel at the middle of picture pixel (150, 100), and
        // its last screen pixel when enlarged.
        for (const QPointF within : {QPointF(0.5, 0.5), QPointF(0.99, 0.99)}) {
            const QPoint at(int((150 + within.x()) * zoom), int((100 + within.y()) * zoom));
            // Below 1 several picture pixels share one screen pixel, so (150, 100) has no last
            // screen pixel of its own to aim at.
            if (zoom < 1 && within.x() > 0.9)
                continue;
            clicks.clear();
            moves.clear();
            // Parking the pointer in the corner makes the next move a real change of position: at
            // zoom 1 both points come to (150, 100), and the second round would otherwise move
            // nothing.
            QTest::mouseMove(&view, QPoint(0, 0));
            QTest::mouseMove(&view, at);
            QTest::mouseClick(&view, Qt::LeftButton, {}, at);
            ASSERT_EQ(clicks.size(), 1) << zoom;
            // Reduced, a screen pixel reads back as the first picture pixel it covers: at 0.25 the
            // pointer is at (37, 25), which gives (148, 100) and not (150, 100).
            const QPoint expected = zoom >= 1 ? QPoint(150, 100) : QPoint(int(at.x() / zoom), int(at.y() / zoom));
            EXPECT_EQ(clicks[0][0].toPoint(), expected) << zoom;
            ASSERT_FALSE(moves.isEmpty());
            EXPECT_EQ(moves.back()[0].toPoint(), expected) << zoom;
        }
        // The outline shows at every zoom, over the whole enlarged pixel.
        const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // At 1.5 a picture pixel is sure of one whole screen pixel only, so the side is rounded
        // down to 1; at 3 the full 3 by 3 block is checked.
        const int side = zoom > 1 ? int(zoom) : 1;
        for (int dy = 0; dy < side; ++dy)
            for (int dx = 0; dx < side; ++dx)
                EXPECT_EQ(shown.pixel(int(150 * zoom) + dx, int(100 * zoom) + dy), lime) << zoom;
        // Enlarged, every screen pixel is its picture pixel.
        if (zoom == 3.0) {
            for (const QPoint p : {QPoint(0, 0), QPoint(299, 199), QPoint(17, 123)})
                for (int d = 0; d < 3; ++d)
                    EXPECT_EQ(shown.pixel(p.x() * 3 + d, p.y() * 3 + 2 - d), picture.pixel(p)) << p.x() << "," << p.y();
        }
    }
}

TEST(PictureZoom, WheelZoomsAroundThePointerAndFitShowsTheWholePicture)
{
    QScrollArea area;
    auto* view = new PictureView;
    view->setPicture(numbered(1200, 800));
    area.setWidget(view);
    area.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area.resize(400, 300);
    PictureZoom zoom(&area, view);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    area.horizontalScrollBar()->setValue(200);
    area.verticalScrollBar()->setValue(100);

    // The picture pixel under the pointer stays under it, zooming in and out.
    const QPoint pointer(123, 77);
    // The 0.5 aims at the middle of the screen pixel. With the bars at 200 and 100 the view sits
    // at (-200, -100), so at zoom 1 the pointer falls on (323.5, 177.5), inside pixel (323, 177).
    const auto under = [&] { return view->toPicture(QPointF(pointer - view->pos()) + QPointF(0.5, 0.5)); };
    const QPoint before = under();
    EXPECT_EQ(before, QPoint(323, 177));
    // A delta of 120 is one wheel notch. From 1 the zoom goes 1.5, 2, 1.5, 1 and ends at 2/3,
    // where the picture, 800 by 534, is still larger than the pane and can be scrolled.
    for (const int delta : {120, 120, -120, -120, -120}) {
        QWheelEvent wheel(QPointF(pointer), area.viewport()->mapToGlobal(QPointF(pointer)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area.viewport(), &wheel);
        EXPECT_EQ(under(), before) << view->zoom();
    }
    EXPECT_DOUBLE_EQ(view->zoom(), 2.0 / 3);
    // Without Ctrl the wheel scrolls as before.
    const double kept = view->zoom();
    QWheelEvent plain(QPointF(pointer), area.viewport()->mapToGlobal(QPointF(pointer)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area.viewport(), &plain);
    EXPECT_EQ(view->zoom(), kept);

    zoom.fitToPane();
    QApplication::processEvents();  // the scroll bars go
    EXPECT_TRUE(zoom.fitting());
    EXPECT_LE(view->width(), area.viewport()->width());
    EXPECT_LE(view->height(), area.viewport()->height());
    EXPECT_GE(view->width(), area.viewport()->width() - 1);
    EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
    // A resized pane, or a new picture, is fitted again until the zoom is set.
    area.resize(600, 300);
    QApplication::processEvents();
    EXPECT_GE(view->height(), area.viewport()->height() - 1);
    view->setPicture(numbered(100, 1000));
    zoom.pictureChanged();
    EXPECT_GE(view->height(), area.viewport()->height() - 1);
    EXPECT_LE(view->height(), area.viewport()->height());
    zoom.actualSize();
    EXPECT_FALSE(zoom.fitting());
    EXPECT_EQ(view->size(), QSize(100, 1000));
}

}  // namespace
