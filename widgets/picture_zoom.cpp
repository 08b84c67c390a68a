// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/picture_zoom.h"

#include "widgets/controls.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Keeps a picture view's zoom, its scroll position and the corner label in step. The commands and
// Ctrl + wheel take a zoom from this table, from fittingZoom or as 1.0, and all go through
// zoomAround, which ends fitting; fitToPane sets the flag again afterwards, so resizes and
// pictureChanged refit until another zoom is asked for. The table must stay ascending, since
// stepIn and stepOut search it by halves.
constexpr std::array<double, 17> kSteps = {1.0 / 16, 1.0 / 12, 1.0 / 8, 1.0 / 6, 1.0 / 4, 1.0 / 3, 1.0 / 2, 2.0 / 3,
                                           1.0,      1.5,      2.0,     3.0,     4.0,     6.0,     8.0,     12.0,
                                           16.0};

}  // namespace

PictureZoom::PictureZoom(QScrollArea* area, PictureView* view)
    : QObject(area), area_(area), view_(view), viewport_(area->viewport()), shown_(new QLabel(area))
{
    viewport_->installEventFilter(this);
    // Over the viewport but not in it, so it does not scroll; clicks go
    // through to the picture.
    shown_->setObjectName(QStringLiteral("zoomShown"));
    shown_->setAttribute(Qt::WA_TransparentForMouseEvents);
    shown_->setAutoFillBackground(true);
    shown_->setContentsMargins(4, 1, 4, 1);
    QPalette colours = shown_->palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 255, 200));
    colours.setColor(QPalette::WindowText, Qt::black);
    shown_->setPalette(colours);
    showZoom();
}

QString PictureZoom::shownZoom() const
{
    if (view_->picture().isNull())
        return {};
    const double percent = view_->zoom() * 100;
    // Below 10 % a whole percent says too little.
    return QLocale().toString(percent, 'f', percent < 10 ? 1 : 0) + QStringLiteral(" %");
}

void PictureZoom::showZoom()
{
    const QString text = shownZoom();
    shown_->setVisible(!text.isEmpty());
    if (text.isEmpty())
        return;
    shown_->setText(text);
    shown_->adjustSize();
    const QRect room = viewport_->geometry();
    // right() is the last column inside the rectangle, hence the + 1: a viewport 400 wide at x = 0
    // puts a label 50 wide at 350.
    shown_->move(room.right() + 1 - shown_->width(), room.top());
    shown_->raise();
}

double PictureZoom::stepIn(double zoom)
{
    // Finds the first step above the zoom, so 0.4 gives 0.5. The tiny margin makes a zoom a
    // rounding error below a step count as that step, instead of moving to it with no visible
    // change.
    const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), zoom * (1 + 1e-9));
    return next == kSteps.end() ? kSteps.back() : *next;
}

double PictureZoom::stepOut(double zoom)
{
    const auto next = std::lower_bound(kSteps.begin(), kSteps.end(), zoom * (1 - 1e-9));
    return next == kSteps.begin() ? kSteps.front() : *(next - 1);
}

void PictureZoom::zoomIn()
{
    zoomAround(stepIn(view_->zoom()), area_->viewport()->rect().center());
}

void PictureZoom::zoomOut()
{
    zoomAround(stepOut(view_->zoom()), area_->viewport()->rect().center());
}

void PictureZoom::actualSize()
{
    zoomAround(1.0, area_->viewport()->rect().center());
}

void PictureZoom::fitToPane()
{
    zoomAround(fittingZoom(), QPoint());
    // Must follow zoomAround, which clears the flag.
    fitting_ = true;
}

double PictureZoom::fittingZoom() const
{
    const QSize picture = view_->picture().size();
    // The viewport's size as if no scroll bars were shown, so bars that vanish once the picture
    // fits don't affect the result.
    const QSize room = area_->maximumViewportSize();
    // Returning the current zoom avoids a division by zero and makes zoomAround change nothing.
    if (picture.isEmpty() || room.isEmpty())
        return view_->zoom();
    // The tighter side decides: 4000 x 3000 in 800 x 450 gives 0.2 and 0.15, so 0.15.
    return std::min(double(room.width()) / picture.width(), double(room.height()) / picture.height());
}

void PictureZoom::zoomAround(double zoom, QPoint viewportPoint)
{
    fitting_ = false;
    const double old = view_->zoom();
    // Written as a negation so that NaN is refused too.
    if (!(zoom > 0) || zoom == old)
        return;
    // The picture point under the viewport point, in picture pixels.
    const QPointF picture = QPointF(viewportPoint - view_->pos()) / old;
    view_->setZoom(zoom);
    showZoom();
    // With the pointer at x = 100, the view at -300 and zoom going from 1 to 2, the picture point
    // is 400 and the bar goes to 400 * 2 - 100 = 700.
    area_->horizontalScrollBar()->setValue(static_cast<int>(std::lround(picture.x() * zoom - viewportPoint.x())));
    area_->verticalScrollBar()->setValue(static_cast<int>(std::lround(picture.y() * zoom - viewportPoint.y())));
}

void PictureZoom::pictureChanged()
{
    if (fitting_)
        fitToPane();
    // Needed even after fitting, as zoomAround returns before updating the label when the zoom
    // stays the same.
    showZoom();
}

bool PictureZoom::eventFilter(QObject* watched, QEvent* event)
{
    // Only these two events are looked at: others come while the pane is
    // being taken down, when it must not be called.
    if (watched == viewport_ && (event->type() == QEvent::Wheel || event->type() == QEvent::Resize)) {
        if (event->type() == QEvent::Wheel) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if (wheel->modifiers() & Qt::ControlModifier) {
                const int steps = wheel->angleDelta().y();
                if (steps != 0)
                    zoomAround(steps > 0 ? stepIn(view_->zoom()) : stepOut(view_->zoom()),
                               wheel->position().toPoint());
                // Consumed even without a vertical delta, so Ctrl + wheel never scrolls the pane;
                // a plain wheel falls through.
                return true;
            }
        } else if (event->type() == QEvent::Resize) {
            if (fitting_)
                fitToPane();
            showZoom();
        }
    }
    return QObject::eventFilter(watched, event);
}
