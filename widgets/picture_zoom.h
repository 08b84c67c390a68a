// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class PictureView;
class QLabel;
class QScrollArea;
class QWidget;

// Zooms a picture view inside its scroll area: Ctrl + wheel over the pane
// zooms around the pointer, keeping the picture pixel under it in place;
// the commands zoom around the pane's centre, fit the whole picture into the
// pane or return to one picture pixel per screen pixel.  While fitting, a
// new picture or a resized pane is fitted again.  The pane's top right
// corner shows the zoom in force.
class PictureZoom final : public QObject {
    Q_OBJECT

public:
    PictureZoom(QScrollArea* area, PictureView* view);

    // The zoom steps, from a sixteenth to sixteen screen pixels a pixel.
    static double stepIn(double zoom);
    static double stepOut(double zoom);

    void zoomIn();
    void zoomOut();
    void actualSize();
    void fitToPane();
    bool fitting() const { return fitting_; }
    // Sets the zoom, the picture point under `viewportPoint` staying there.
    void zoomAround(double zoom, QPoint viewportPoint);
    // The view's picture has changed.
    void pictureChanged();
    // The zoom as the pane's corner shows it ("100 %"); empty without a picture.
    QString shownZoom() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double fittingZoom() const;
    // The corner label: the zoom in force, at the viewport's top right.
    void showZoom();

    QScrollArea* area_;
    PictureView* view_;
    QWidget* viewport_;
    QLabel* shown_;
    bool fitting_ = false;
};
