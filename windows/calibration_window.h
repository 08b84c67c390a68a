// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calibration.h"
#include "core/spectrum.h"
#include "imaging/picture.h"

#include <QDialog>
#include <QLocale>
#include <QPoint>

#include <cstdint>
#include <optional>
#include <vector>

class CalibrationHost;
class ChartAdapter;
class PictureView;
class PictureZoom;
class Prompts;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;

// Calibration from a lamp photograph: the band marked on a pane's lamp
// photograph, or on one opened in this window, its spectrum with the lines
// the program named, a table where each peak can be given a line or left
// out, the fit, and Apply, which gives both bands of the main window their
// wavelengths.  Calibrations are saved to small files and loaded again for
// the same set-up.
class CalibrationWindow final : public QDialog {
    Q_OBJECT

public:
    CalibrationWindow(CalibrationHost& host, Prompts& prompts, QWidget* parent = nullptr);
    ~CalibrationWindow() override;

    // Where the lamp photograph comes from, in the order of the chooser.
    enum class Source { samplePane, referencePane, openedHere };

    // Extracts the chosen photograph's band again and finds and names its lines.
    void recalibrate();
    void setSource(TSpecImData which);
    void setLamp(LampKind kind);

    // Opens a lamp photograph of this window's own (the panes keep theirs)
    // and offers the band the program finds on it; without one, its ends
    // are marked by clicks on the picture.
    void openLampPhotograph();
    // A click on the window's own photograph: the band's blue end, then its
    // red end.
    void markEnd(QPoint at);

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
    // Numbers as the main window's fields write them.
    QLocale numberFormat() const;
    QString number(double value, int decimals) const;
    // What the line at the top of the window says: what was found and what
    // to do next.
    QString guide() const;

    // Apply, Save and Load.
    void apply();
    void saveCalibration();
    void loadCalibration();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The lamp photograph opened in this window and its band's ends.
    struct OwnPhotograph {
        Picture picture;
        QString path;
        std::optional<QPoint> blue, red;
        std::int32_t width = 1;
        bool noBandFound = false;  // the program's band finding found none
    };

    void buildControls();
    QHBoxLayout* buildChoosers(QWidget* inner);
    QScrollArea* buildPhotographBox(QWidget* inner);
    ChartAdapter* buildLampChart(QWidget* inner);
    QTableWidget* buildLinesTable(QWidget* inner);
    QHBoxLayout* buildButtonsRow();
    void selectPeakNear(double x);
    Source source() const;
    void chooseSource(Source source);
    void clearReading();
    void readPane(TSpecImData which);
    void readOwnPhotograph();
    void takeLampPhotograph(const LampBand& loaded, const QString& calibrationFile);
    void readBand(TSpectrum band, const Picture& picture, std::int32_t width);
    void showPhotograph(const QImage& image, const std::optional<TSpectrum>& band);
    void identify();
    void refit();
    void showTable();
    void showChart();
    std::vector<IdentifiedLine> identifiedLines() const;
    LampKind lampKind() const;

    CalibrationHost& host_;
    Prompts& prompts_;
    QLabel* guide_ = nullptr;
    QScrollArea* contents_ = nullptr;
    QComboBox* source_ = nullptr;
    QComboBox* lamp_ = nullptr;
    PictureView* picture_ = nullptr;
    PictureZoom* zoom_ = nullptr;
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
    OwnPhotograph own_;
    QString loadedFrom_;             // the calibration file whose fit is shown, if one is
    QString notShown_;               // why a loaded calibration's photograph is not shown
    bool fittedToScreen_ = false;
};
