// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_adapter.h"

#include <QDialog>
#include <QSize>

#include <functional>
#include <memory>

class ChartDialogs;
class QPrinter;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

// A printer for charts: high resolution, landscape.
std::unique_ptr<QPrinter> newChartPrinter();

// The size the chart editor opens at: at most three quarters and at least one
// fifth of the main window's client area in each direction, the upper bound
// applied first.
QSize fitEditorSize(QSize stored, QSize client);

// Where a chart of this size is printed on a page's printable area: as large
// as fits with the chart's proportions (4 : 3 for an empty size), centred.
QRect printArea(QSize chart, const QRect& page);

// The chart editor: every change applies to the bound chart at once.  It
// reopens at the size it was given and where the user last left it, also in
// a later run.  It prints on the given printer (the application's, as the
// printer set-up left it), or on one of its own when none is given.
class ChartEditor final : public QDialog {
    Q_OBJECT

public:
    ChartEditor(ChartAdapter& chart, ChartDialogs& prompts, QWidget* parent = nullptr, QPrinter* printer = nullptr);
    ~ChartEditor() override;

    QSize storedSize() const;
    void setStoredSize(QSize size);

    void setVisible(bool visible) override;

    // Both commands of the editor's buttons, also for a caller without clicks.
    void printChart();
    void saveChart();

private:
    struct AxisFields {
        QLineEdit* title = nullptr;
        QCheckBox* titleShown = nullptr;
        QCheckBox* automatic = nullptr;
        QLineEdit* minimum = nullptr;
        QLineEdit* maximum = nullptr;
        QLineEdit* increment = nullptr;
        QSpinBox* labelSize = nullptr;
        QSpinBox* titleSize = nullptr;
    };

    QWidget* buildAxisPage(ChartAdapter::Axis axis, AxisFields& fields);
    QWidget* buildSeriesPage();
    QWidget* buildChartPage();
    AxisFields& fieldsOf(ChartAdapter::Axis axis);

    void loadFromChart();
    void loadAxis(ChartAdapter::Axis axis);
    void loadSeries();
    void applyLimit(ChartAdapter::Axis axis, QLineEdit* field);
    void applyChange(const std::function<void()>& change);
    void restorePosition();
    void rememberPosition();

    ChartAdapter& chart_;
    ChartDialogs& prompts_;
    QPrinter* printer_;
    QSize storedSize_{700, 500};
    bool loading_ = false;

    QLineEdit* title_ = nullptr;
    QCheckBox* legendShown_ = nullptr;
    QSpinBox* legendLeft_ = nullptr;  // percent of the chart's width
    QSpinBox* legendTop_ = nullptr;   // and height
    QSpinBox* titleSize_ = nullptr;
    QSpinBox* pngWidth_ = nullptr;       // a saved PNG's width, pixels
    QSpinBox* pngResolution_ = nullptr;  // and resolution, dots per inch
    QSpinBox* legendSize_ = nullptr;
    QCheckBox* peakLabels_ = nullptr;
    AxisFields left_;
    AxisFields bottom_;
    QComboBox* series_ = nullptr;
    QCheckBox* seriesDrawn_ = nullptr;
    QComboBox* seriesColour_ = nullptr;
    QSpinBox* penWidth_ = nullptr;
};
