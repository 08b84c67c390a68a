// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/location_overlay.h"

#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <vector>

class QRadioButton;
class QToolButton;

// A text field whose text feeds a spectrum record.
class EntryField final : public QLineEdit {
    Q_OBJECT

public:
    explicit EntryField(QWidget* parent = nullptr);

    // Text put in by other means than the keyboard (a screen reader's
    // editing, through the accessible interface): it replaces the field's
    // text as typing over all of it would, and the exit check follows once
    // the caller has its answer, as when the user leaves the field.
    void enterText(const QString& text);

signals:
    // The field lost the input focus, whether or not its text changed.
    void exited();

protected:
    // Undo takes back typing in the field; with none to take back, the
    // window's own undo command has the key.
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// A push button whose caption wraps onto several lines when it is narrow.
class WrapButton final : public QPushButton {
    Q_OBJECT

public:
    WrapButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A captioned group of radio buttons with one selected item.
class RadioGroup final : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);
    int count() const;
    QRadioButton* item(int index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QRadioButton*> items_;
};

// Up and down arrows bound to a text field, as a platform spin button is:
// the position follows the field's text whenever it holds a whole number in
// range, so a step goes on from what the user typed; each step writes the
// new position into the field and does nothing else.
class UpDown final : public QWidget {
    Q_OBJECT

public:
    UpDown(QLineEdit* buddy, int minimum, int maximum, int position, QWidget* parent = nullptr);

    int position() const { return position_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void stepUp();
    void stepDown();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(int delta);

    QLineEdit* buddy_;
    int minimum_;
    int maximum_;
    int position_;
    QToolButton* up_;
    QToolButton* down_;
};

// Shows a picture with a band's outline over it, at one image pixel per
// screen pixel unless zoomed, and takes the picture's size at that zoom.
// Positions it reports are the picture's own pixels at any zoom.  The
// picture is shared, never written: the pane shows the working copy itself.
class PictureView final : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    // A new picture, without outline, at the zoom in force.
    void setPicture(QImage picture);
    // Pixels ordered by row and then column, each once (as LocationOverlay
    // gives them); shows after update().
    void setOutline(std::vector<OutlinePixel> outline);
    const std::vector<OutlinePixel>& outline() const { return outline_; }

    // Screen pixels per picture pixel; 1 at the start.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    // The picture pixel under a point of this widget.
    QPoint toPicture(QPointF at) const;

    // The colour shown at a point of the picture, outline included.
    QRgb shownPixel(QPoint at) const;
    // What the pane shows, as one picture at one pixel per pixel.
    QImage shownPicture() const { return withOutline(picture_, outline_); }

signals:
    void clicked(QPoint position);
    void pointerEntered();
    void pointerMoved(QPoint position);
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintZoomed(QPainter& painter, const QRect& exposed);
    QSize zoomedSize() const;

    QImage picture_;
    std::vector<OutlinePixel> outline_;
    double zoom_ = 1.0;
};
