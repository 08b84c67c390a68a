// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/series_analysis.h"
#include "core/spectrum.h"
#include "windows/series_state.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class ChartAdapter;
class Prompts;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;
class SeriesHost;

// The Beer-Lambert lab in one window: a row per solution (its photographs,
// averaged; its concentration, none for an unknown), measured against the
// reference pane's photograph along the sample pane's band, each row's
// absorbance spectrum drawn over the others, the line fitted to the
// standards and the unknowns' concentrations read off it.  It computes what
// the batch tool's --series run does, with the same functions in the same
// order.  It reaches the main window only through SeriesHost.
class SeriesWindow final : public QDialog {
    Q_OBJECT

public:
    SeriesWindow(SeriesHost& host, Prompts& prompts, QWidget* parent = nullptr);
    ~SeriesWindow() override;

    // What the window edits; a new state forgets every measurement.
    SeriesState state() const;
    void setState(const SeriesState& state);

    // The buttons under the table.
    void addPhotographs();
    void addPhotographsToRow();
    void removeRow();

    // Reads every row's photographs on a worker thread; the window stays
    // usable, its editing controls off until the run ends.
    void measure();
    void cancel();
    bool running() const;
    // Blocks until a run under way has ended and its results are shown.
    void waitForRun();

    // Reads the rows measured again, without decoding anything: at a
    // wavelength (none: the most concentrated standard's peak), with a
    // standard in the fit or not.
    void setWavelength(std::optional<double> nm);
    void setInFit(int row, bool inFit);

    // A row's absorbance at the wavelength read; none while it is not
    // measured or not read.
    std::optional<double> absorbance(int row) const;
    bool measured(int row) const;
    // The series read, when it could be; else why not.
    const std::optional<SeriesAnalysis>& analysis() const { return analysis_; }
    QString problem() const { return problem_; }
    // The lines the batch tool prints for the same series.
    QString batchLines() const;

    void saveTable();
    void saveSpectraChart();
    void saveCalibrationChart();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Run;
    // A row's measurement: its ratio to the reference.
    struct Measurement {
        std::optional<TTA> ratio;
        bool failed = false;  // a photograph of it could not be read
    };

    void buildControls();
    QWidget* buildRows(QWidget* parent);
    QWidget* buildOptions(QWidget* parent);
    QWidget* buildCharts(QWidget* parent);
    void showRows();
    void showRow(int row);
    void readCell(int row, int column);
    int selectedRow() const;
    void forgetMeasurements();
    // Why the series cannot be measured as it stands; empty when it can.
    QString refusal();
    void startRun();
    void endRun();
    void setRunning(bool running);
    void analyse();
    void showResults();
    void showSpectra();
    void showCalibration();
    void showSummary();
    void saveChart(ChartAdapter& chart, const QString& name);
    std::vector<SeriesSolution> solutions() const;
    QString number(double value) const;
    std::optional<double> numberOf(const QString& text) const;

    SeriesHost& host_;
    Prompts& prompts_;
    SeriesState state_;
    std::vector<Measurement> measurements_;  // by row
    std::optional<SeriesAnalysis> analysis_;
    std::vector<int> analysed_;              // the rows the analysis read, in its order
    QString problem_;
    std::shared_ptr<Run> run_;
    std::unique_ptr<QThread> worker_;
    bool filling_ = false;  // the table is being filled, not edited
    bool fittedToScreen_ = false;

    QTableWidget* table_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* addToRow_ = nullptr;
    QPushButton* remove_ = nullptr;
    QCheckBox* ownBands_ = nullptr;
    QCheckBox* linearLight_ = nullptr;
    QCheckBox* throughOrigin_ = nullptr;
    QDoubleSpinBox* averageNm_ = nullptr;
    QLineEdit* atNm_ = nullptr;
    QPushButton* measure_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    ChartAdapter* spectra_ = nullptr;
    ChartAdapter* calibration_ = nullptr;
    QLabel* summary_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
    std::vector<QWidget*> editing_;  // off while a run is under way
};
