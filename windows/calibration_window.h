#pragma once

#include "core/calibration.h"
#include "core/spectrum.h"

#include <QDialog>

#include <optional>
#include <vector>

class ChartAdapter;
class PictureView;
class Prompts;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TForm1;

// Calibration from a lamp photograph: the band marked on a pane's lamp
// photograph, its spectrum with the lines the program named, a table where
// each peak can be given a line or left out, the fit, and Apply, which
// gives both bands of the main window their wavelengths.  Calibrations are
// saved to small files and loaded again for the same set-up.
class CalibrationWindow final : public QDialog {
    Q_OBJECT

public:
    CalibrationWindow(TForm1& form, Prompts& prompts, QWidget* parent = nullptr);
    ~CalibrationWindow() override;

    // Extracts the chosen pane's band again and finds and names its lines.
    void recalibrate();
    void setSource(TSpecImData which);
    void setLamp(LampKind kind);

    // Gives the peak of a table row a line of the lamp's table (an index
    // into lampLines), which pins it: the other peaks are named again
    // around the pinned ones.  None (-1) takes that peak's line and pin
    // away and leaves the others as they are.
    // And uses a line in the fit or not.
    void assign(int row, int line);
    void setUsed(int row, bool used);

    // The peaks found, the lines they are given, the fit, and what the
    // fit line under the table says.
    const std::vector<SpectralPeak>& peaks() const { return peaks_; }
    const std::vector<int>& assignments() const { return assigned_; }
    const std::vector<bool>& pins() const { return pinned_; }
    // Whether the lines the program named are a best guess it is not sure of.
    bool unsure() const { return !doubt_.isEmpty(); }
    const std::optional<WavelengthFit>& fit() const { return fit_; }
    QString fitText() const;
    QString fitSummary() const;

    // Apply, Save and Load.
    void apply();
    void saveCalibration();
    void loadCalibration();

private:
    void buildControls();
    void identify();
    void refit();
    void showTable();
    void showChart();
    std::vector<IdentifiedLine> identifiedLines() const;
    LampKind lampKind() const;

    TForm1& form_;
    Prompts& prompts_;
    QComboBox* source_ = nullptr;
    QComboBox* lamp_ = nullptr;
    PictureView* picture_ = nullptr;
    ChartAdapter* chart_ = nullptr;
    QTableWidget* table_ = nullptr;
    QObject* wheelScrollsTable_ = nullptr;
    QLabel* fitLabel_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* save_ = nullptr;

    LampBand band_;                  // where the lamp's band lies, and its fit
    LampTrace trace_;                // along it
    std::vector<SpectralPeak> peaks_;
    std::vector<int> assigned_;      // per peak: its line, or -1
    std::vector<bool> used_;         // per peak
    std::vector<bool> pinned_;       // per peak: its line chosen by the user
    QString doubt_;                  // why the lines named are only a guess
    QString from_;                   // the lamp photograph's or the file's name
    std::optional<WavelengthFit> fit_;
    QString problem_;                // why there is no fit
    bool filling_ = false;           // the table is being filled, not edited
};
