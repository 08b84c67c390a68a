// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"

#include "widgets/accessible_controls.h"
#include "widgets/field_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <utility>

EntryField::EntryField(QWidget* parent) : QLineEdit(parent)
{
    installControlAccessibility();
}

void EntryField::enterText(const QString& text)
{
    // Inserted over a selection of everything, as typing is: textEdited
    // follows, and so does the undo history.
    selectAll();
    insert(text);
    // Queued: a failed check opens a message box, which must not hold up the
    // screen reader's call that set the text.
    QTimer::singleShot(0, this, [this] { emit exited(); });
}

// Qt offers a key to the focused widget first, as a ShortcutOverride, and an accepted one never
// reaches the window's shortcuts. With nothing to undo here, the undo key is left unaccepted, so a
// shortcut elsewhere can have it. Returning at once matters, because QLineEdit could otherwise
// claim the key.
bool EntryField::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)
        && !isUndoAvailable()) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void EntryField::focusOutEvent(QFocusEvent* event)
{
    // The base class finishes its own focus work before the receivers of exited run.
    QLineEdit::focusOutEvent(event);
    // Leaving the field for another control of the window is an exit; the
    // window losing the focus (to a message box, say) is not.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit exited();
}

WrapButton::WrapButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

// Push button styles draw a caption on one line, so the button is drawn in two passes: the style
// paints it without text, then the caption is painted over it with word wrap.
void WrapButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Cleared after the copy is taken; left in place, the caption would be painted twice.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // The mnemonic flag turns an ampersand into an underlined letter instead of printing it.
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent)
{
    for (const QString& text : items) {
        auto* button = new QRadioButton(text, this);
        items_.append(button);
    }
    // Radio buttons under one parent exclude each other, so from here on one item is checked and
    // itemIndex returns -1 only for a group without items.
    if (!items_.isEmpty())
        items_.front()->setChecked(true);
}

int RadioGroup::itemIndex() const
{
    for (int i = 0; i < items_.size(); ++i)
        if (items_[i]->isChecked())
            return i;
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    // An index out of range, -1 included, leaves the choice as it is.
    if (index >= 0 && index < items_.size())
        items_[index]->setChecked(true);
}

int RadioGroup::count() const
{
    return static_cast<int>(items_.size());
}

QRadioButton* RadioGroup::item(int index) const
{
    return items_.value(index);
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    // The items share the space under the caption evenly, as a radio group's do.
    const int top = fontMetrics().height() + 2;
    // At least one row, so that an empty group does not divide by zero.
    const int rows = std::max<int>(1, static_cast<int>(items_.size()));
    // With height 100, a font 16 high and three items, top is 18 and the step (100 - 18 - 4) / 3 =
    // 26, which puts the items at 18, 44 and 70. The lower bound keeps the step positive in a
    // group too low for its items.
    const int step = std::max(1, (height() - top - 4) / rows);
    for (int i = 0; i < items_.size(); ++i)
        items_[i]->setGeometry(8, top + i * step, width() - 12, step);
}

UpDown::UpDown(QLineEdit* buddy, int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent), buddy_(buddy), minimum_(minimum), maximum_(maximum), position_(position),
      up_(new QToolButton(this)), down_(new QToolButton(this))
{
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    up_->setAutoRepeat(true);
    down_->setAutoRepeat(true);
    up_->setFocusPolicy(Qt::NoFocus);
    down_->setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(down_, &QToolButton::clicked, this, &UpDown::stepDown);
    // Follows what is typed into the buddy, so the arrows go on from there: after typing 12 within
    // the range, up gives 13. Text that is no integer or lies outside the range leaves the last
    // good position, and the next click steps from that.
    if (buddy_)
        connect(buddy_, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (const std::optional<std::int32_t> value = textToInt(text); value && *value >= minimum_ && *value <= maximum_)
                position_ = *value;
        });
}

void UpDown::stepUp()
{
    step(1);
}

void UpDown::stepDown()
{
    step(-1);
}

void UpDown::step(int delta)
{
    // Stops at the ends instead of wrapping, and needs minimum_ not above maximum_. The text is
    // written even when the position did not move, which replaces an unusable entry in the buddy.
    position_ = std::clamp(position_ + delta, minimum_, maximum_);
    if (buddy_)
        buddy_->setText(QString::number(position_));
}

void UpDown::resizeEvent(QResizeEvent*)
{
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: a height of 21 splits into 10 and 11.
    down_->setGeometry(0, half, width(), height() - half);
}

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    installControlAccessibility();
    // Without tracking, move events come only while a button is held, and pointerMoved would stay
    // silent on plain hovering.
    setMouseTracking(true);
}

void PictureView::setPicture(QImage picture)
{
    picture_ = std::move(picture);
    // The outline's coordinates and colours belong to the previous picture.
    outline_.clear();
    resize(zoomedSize());
    update();
}

QSize PictureView::zoomedSize() const
{
    if (picture_.isNull())
        return size();
    // Rounded up so that a partly covered last pixel still has room: 101 wide at zoom 0.5 gives
    // 51. A tiny picture keeps at least one pixel each way.
    return {std::max(1, static_cast<int>(std::ceil(picture_.width() * zoom_))),
            std::max(1, static_cast<int>(std::ceil(picture_.height() * zoom_)))};
}

void PictureView::setZoom(double zoom)
{
    // Written as a negation so that NaN is refused along with zero and negative values; toPicture
    // divides by the zoom.
    if (!(zoom > 0) || zoom == zoom_)
        return;
    zoom_ = zoom;
    resize(zoomedSize());
    update();
}

QPoint PictureView::toPicture(QPointF at) const
{
    // floor, not a bare cast: a point at -0.5 must land on -1, outside the picture, where
    // truncation would give column 0.
    return {static_cast<int>(std::floor(at.x() / zoom_)), static_cast<int>(std::floor(at.y() / zoom_))};
}

void PictureView::setOutline(std::vector<OutlinePixel> outline)
{
    // The pixels must come sorted by y and, within a row, by x, because painting and shownPixel
    // find them by binary search. No repaint is requested here.
    outline_ = std::move(outline);
}

namespace {

// The outline pixels of rows top to bottom, inclusive.
std::pair<std::vector<OutlinePixel>::const_iterator, std::vector<OutlinePixel>::const_iterator>
rowsOf(const std::vector<OutlinePixel>& outline, int top, int bottom)
{
    const auto first = std::lower_bound(outline.begin(), outline.end(), top,
                                        [](const OutlinePixel& p, int y) { return p.y < y; });
    // Gives a half-open range, so equal iterators mean that no outline pixel lies in these rows.
    // The search starts at first because the last row cannot come before the top one.
    const auto last = std::upper_bound(first, outline.end(), bottom,
                                       [](int y, const OutlinePixel& p) { return y < p.y; });
    return {first, last};
}

}  // namespace

QRgb PictureView::shownPixel(QPoint at) const
{
    const auto [first, last] = rowsOf(outline_, at.y(), at.y());
    // Within one row the pixels are ordered by x, so a second binary search settles the column.
    const auto hit = std::lower_bound(first, last, at.x(), [](const OutlinePixel& p, int x) { return p.x < x; });
    if (hit != last && hit->x == at.x())
        return hit->colour;
    // The outline had nothing at this place; the point must then lie inside the picture for the
    // lookup to be valid.
    return picture_.pixel(at);
}

void PictureView::paintEvent(QPaintEvent* event)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (zoom_ != 1.0) {
        paintZoomed(painter, event->rect());
        return;
    }
    // At zoom 1 widget and picture coordinates are the same, so the exposed area can be cut
    // directly to the picture.
    const QRect exposed = event->rect() & picture_.rect();
    const auto [first, last] = rowsOf(outline_, exposed.top(), exposed.bottom());
    if (first == last) {
        painter.drawImage(exposed, picture_, exposed);
        return;
    }
    // Only the exposed part is copied, and the outline drawn into that.
    QImage part = picture_.copy(exposed);
    // The loop below writes QRgb values straight into the scan lines, which needs this 32-bit
    // layout. If the copy failed or has another format, the picture is drawn without the outline.
    if (part.isNull() || part.format() != QImage::Format_RGB32) {
        painter.drawImage(exposed, picture_, exposed);
        return;
    }
    // rowsOf limits only the rows, so the column is tested here. Subtracting the exposed corner
    // turns picture coordinates into those of the copy.
    for (auto p = first; p != last; ++p)
        if (exposed.contains(p->x, p->y))
            reinterpret_cast<QRgb*>(part.scanLine(p->y - exposed.top()))[p->x - exposed.left()] = p->colour;
    painter.drawImage(exposed.topLeft(), part);
}

// The picture pixels behind the exposed part, each drawn as a square of
// the zoom's size; an outline pixel covers at least one screen pixel, so
// the outline shows however far the view is zoomed out.
void PictureView::paintZoomed(QPainter& painter, const QRect& exposed)
{
    // Whole picture pixels are taken, even those partly exposed. At zoom 4 an exposed span from 5
    // to 10 covers pixels 1 and 2, which are drawn from 4 to 12, so squares stay aligned between
    // partial repaints.
    const QRect source = QRect(toPicture(exposed.topLeft()), toPicture(exposed.bottomRight())) & picture_.rect();
    if (source.isEmpty())
        return;
    const QRectF target(source.x() * zoom_, source.y() * zoom_, source.width() * zoom_, source.height() * zoom_);
    // Enlarged pixels stay sharp squares; a reduced picture is smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, zoom_ < 1.0);
    painter.drawImage(target, picture_, source);
    // At zoom 3 an outline pixel is a square of 3, at 0.25 still one of 1.
    const double side = std::max(1.0, zoom_);
    const auto [first, last] = rowsOf(outline_, source.top(), source.bottom());
    for (auto p = first; p != last; ++p)
        if (p->x >= source.left() && p->x <= source.right())
            painter.fillRect(QRectF(std::floor(p->x * zoom_), std::floor(p->y * zoom_), side, side), QColor(p->colour));
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    // A widget pressed on keeps receiving the mouse, so the release may fall outside it; that does
    // not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        const QPoint at = toPicture(event->position());
        // The size is rounded up, so the edge can map just past the last picture pixel; such
        // clicks are dropped. Without a picture every position is reported.
        if (picture_.isNull() || picture_.rect().contains(at))
            emit clicked(at);
    }
}

void PictureView::mouseMoveEvent(QMouseEvent* event)
{
    // Unlike a click, the position is not checked against the picture, so receivers must expect
    // coordinates outside it.
    emit pointerMoved(toPicture(event->position()));
}

void PictureView::enterEvent(QEnterEvent*)
{
    emit pointerEntered();
}

void PictureView::leaveEvent(QEvent*)
{
    emit pointerLeft();
}
