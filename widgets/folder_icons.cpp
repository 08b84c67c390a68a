// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPolygonF>
#include <QPixmap>

namespace {

// Drawn on a 16-unit square and scaled to the rectangle asked for, so that
// every size and screen scale gets sharp edges of its own.
class FolderIconEngine final : public QIconEngine {
public:
    explicit FolderIconEngine(bool open) : open_(open) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QColor back = mode == QIcon::Disabled ? QColor(200, 200, 200) : QColor(222, 172, 68);
        const QColor front = mode == QIcon::Disabled ? QColor(225, 225, 225) : QColor(247, 208, 110);
        const QColor edge = mode == QIcon::Disabled ? QColor(150, 150, 150) : QColor(145, 104, 26);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        painter->setPen(QPen(edge, 1.0));

        // The back with its tab, then the front: flat when closed, tilted
        // forward when open.
        painter->setBrush(back);
        painter->drawPolygon(QPolygonF({{1.5, 3.5}, {6.0, 3.5}, {7.5, 5.0}, {14.5, 5.0}, {14.5, 13.5}, {1.5, 13.5}}));
        painter->setBrush(front);
        painter->drawPolygon(open_ ? QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}})
                                   : QPolygonF({{1.5, 6.5}, {14.5, 6.5}, {14.5, 13.5}, {1.5, 13.5}}));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` counts the screen's pixels: QIcon has scaled it already.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QIconEngine* clone() const override { return new FolderIconEngine(open_); }
    QString key() const override { return QStringLiteral("VantrelFolder"); }

private:
    bool open_;
};

}  // namespace

QIcon folderIcon(bool open) { return QIcon(new FolderIconEngine(open)); }
