// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calibration.h"
#include "core/clipping.h"
#include "core/spectrum.h"
#include "imaging/picture.h"
#include "widgets/location_overlay.h"
#include "windows/calibration_host.h"
#include "windows/layout_rule.h"
#include "windows/prompts.h"
#include "windows/series_state.h"
#include "windows/series_host.h"

#include <QLocale>
#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CalibrationWindow;
class SeriesWindow;
struct BandProposal;
struct Session;
class ChartAdapter;
class DirectoryListBox;
class DriveComboBox;
class EntryField;
class FileListBox;
class PictureView;
class PictureZoom;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSlider;
class RadioGroup;
class TForm2;
class TPtInfo;
class UpDown;

// The main window: owns the two spectra, the ratio, the photographs and
// every control, and runs the event handlers.
class TForm1 final : public QMainWindow, public CalibrationHost, public SeriesHost {
    Q_OBJECT

public:
    explicit TForm1(Prompts& prompts, QWidget* parent = nullptr);
    ~TForm1() override;

    // The About and pixel read-out windows, created after this one.
    void setSecondaryWindows(TForm2* about, TPtInfo* pixelInfo);

    const TSpectrum& sampleSpectrum() const { return SampleSpectrum; }
    const TSpectrum& referenceSpectrum() const { return ReferenceSpectrum; }
    const TTA& ratioSpec() const { return RatioSpec; }
    // Where each photograph's last extraction met a channel at 255.
    const BandClipping& sampleClipping() const { return sampleClipping_; }
    const BandClipping& referenceClipping() const { return referenceClipping_; }
    const QLocale& formatSettings() const override { return VantrelFormatSettings; }
    const QString& fileNameCache() const { return MyFileNameCache; }
    const QString& openDialogFilter() const { return dataopendialogFilter; }
    bool pic1Loaded() const { return Pic1Loaded; }
    bool pic2Loaded() const { return Pic2Loaded; }
    bool paneLoaded(TSpecImData which) const override { return which == TSpecImData::sample ? Pic1Loaded : Pic2Loaded; }
    const TSpectrum& paneSpectrum(TSpecImData which) const override
    {
        return which == TSpecImData::sample ? SampleSpectrum : ReferenceSpectrum;
    }
    QPoint lastPointerPosition() const { return memxy; }
    ChartAdapter& chart() const { return *Chart1; }
    // The chart editor's stored size, fitted at each opening.
    QSize chartEditorSize() const { return chartEditorSize_; }

    // Places the controls as the layout rule says for the given metrics;
    // the window calls it on every size change with its own.
    void applyLayout(const LayoutMetrics& metrics);
    LayoutMetrics currentLayoutMetrics() const;
    // The metrics the window would have at this size (frame and menu bar
    // as they are now).
    LayoutMetrics layoutMetricsAt(QSize windowSize) const;

    // Loads a picture file into a pane; a file rejected as a picture is
    // reported and the pane marked not loaded, any other failure is thrown.
    void Openfile(const QString& filename, TSpecImData Whichone);
    // The photographs named on the command line, the sample's first and the
    // reference's second, each loaded (or reported) as from a file list.
    void openPhotographs(const QStringList& files);
    // The folder File ▸ Open the Example Photographs shows in both file
    // lists; empty when the program found none.
    void setExamplesFolder(const QString& folder) { examplesFolder_ = folder; }
    // Reads a spectrum's seven fields into its record; throws on text that
    // does not convert, keeping the fields read before it.
    void readinputs(TSpecImData which);
    void inputschanged(TSpecImData which);
    // The band width the extraction uses: the spinner's position, which
    // follows the width field's text.
    int bandWidth() const override;
    QImage displayedPicture(TSpecImData which) const;
    QPrinter& printer();
    const Picture& workingPicture(TSpecImData which) const override;

    // Puts a lamp calibration of the same set-up in force (`from` names
    // its lamp photograph or file): both bands take its wavelengths at their
    // marked ends (the wavelength fields), and so does every band marked or
    // found afterwards, until that photograph's wavelength is typed or the
    // calibration removed; with a bent curve every band point follows it.
    // A band whose ends would not run from blue to red keeps its
    // wavelengths, with a message.
    void applyLamp(const LampBand& lamp, const QString& from = QString()) override;
    void removeLamp();
    bool followsLamp(TSpecImData which) const { return followsLamp_[static_cast<int>(which)]; }
    // Whether a band's wavelengths come from the lamp calibration in force.
    bool takesLamp(TSpecImData which) const { return lamp_ && takesLamp_[static_cast<int>(which)]; }
    const std::optional<LampBand>& lamp() const { return lamp_; }
    // What the window says of the calibration in force; empty without one.
    QString lampNote() const;
    CalibrationWindow* calibrationWindow() const { return calibration_.get(); }
    SeriesWindow* seriesWindow() const { return series_.get(); }
    SeriesBand paneBand(TSpecImData which) override;
    bool sumsLinearLight() const override;
    std::optional<Picture> darkPicture() const override { return dark_; }

    // The concentration series as its window edits it; a session keeps it.
    // The series window's own while it is open.
    SeriesState seriesState() const;
    void setSeriesState(SeriesState state);

    // A lab prepared once and opened by every student: the photographs,
    // their fields, the lamp calibration, the chart's settings and the
    // series.  Writing refuses fields that do not read; opening reads and
    // checks the whole file before anything in the window changes.
    void writeSession(const QString& path);
    void openSessionFile(const QString& path);

    // The dark photograph taken off both bands at each plot (the same set-up
    // with the light blocked): its file, empty when none.  setDark loads it
    // whole (an empty path removes it); a file that is not a picture is
    // reported and the one in force kept; any other failure is thrown.
    QString darkPath() const { return darkPath_; }
    void setDark(const QString& path);
    // What the window says of the dark photograph in force; empty without one.
    QString darkNote() const;

public slots:
    void TrackBar1Change();
    void FileListBox1DblClick();
    void FileListBox2DblClick();
    void LoadSampleLeft1Click();
    void LoadReferenceRight1Click();
    void CheckBox1Click();
    void Image1Click(QPoint position);
    void Image2Click(QPoint position);
    void Image1MouseEnter(QObject* sender);
    void Image1MouseMove(QObject* sender, QPoint position);
    void Image1MouseLeave();
    void Button1Click();
    void Button2Click();
    // Writes the last plot's spectra as CSV, the settings in comment lines first.
    void exportCsv();
    void Button3Click();
    void Button4Click();
    void Exit1Click();
    void About1Click();
    void Print1Click();
    void PrintSetup1Click();
    // File ▸ Save Session… and Open Session…, through the file dialogs.
    void saveSession();
    void openSession();
    // Opens the lamp calibration window on the sample pane's band.
    void calibrateFromLamp();
    // Asks for a dark photograph and puts it in force for the next plot.
    void openDark();
    // Opens the concentration series window (one, kept between openings).
    void openSeries();
    // Proposes the band of the pane's photograph, shown as its outline, and
    // marks it when the user accepts.
    void findBandIn(TSpecImData which);
    // Gives the `to` pane the band of the `from` pane: its ends, and their
    // wavelengths unless a lamp calibration gives `to` its own; undone as a
    // mark is.  Refused, with a message, when `to` has no photograph, the
    // band is not marked or does not lie in that photograph.
    void takeBand(TSpecImData from, TSpecImData to);
    // Takes back the last end marked (by a click or an accepted proposal):
    // its fields, its record and the outline as they were before.
    void undoMark();
    bool canUndoMark() const { return !marks_.empty(); }
    // The two panes' zoom: both at once from the View menu, one under the
    // pointer with Ctrl + wheel.
    PictureZoom& zoomOf(TSpecImData which) { return which == TSpecImData::sample ? *zoom1_ : *zoom2_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Edit1 to Edit13 by what each holds: the indices of edits.
    enum Field : std::size_t {
        sampleBlueWavelength,     // Edit1
        sampleBlueX,              // Edit2
        sampleBlueY,              // Edit3
        sampleRedWavelength,      // Edit4
        sampleRedX,               // Edit5
        sampleRedY,               // Edit6
        spectrumWidth,            // Edit7, both spectra's
        referenceBlueWavelength,  // Edit8
        referenceBlueX,           // Edit9
        referenceBlueY,           // Edit10
        referenceRedWavelength,   // Edit11
        referenceRedX,            // Edit12
        referenceRedY,            // Edit13
    };
    // Label9 to Label20, the captions, by the field each is under.
    static constexpr Field kCaptionedFields[12] = {
        sampleBlueWavelength,    sampleRedWavelength, sampleBlueX,    sampleBlueY,
        sampleRedX,              sampleRedY,          referenceBlueWavelength, referenceBlueX,
        referenceBlueY,          referenceRedWavelength, referenceRedX,  referenceRedY,
    };
    QLabel* captionUnder(Field field) const;

    // What the two panes hold, indexed by TSpecImData.
    struct Pane {
        QScrollArea* box;
        PictureView* image;
        Picture* scratch;
        bool* loaded;
        TSpectrum* record;
        LocationOverlay* overlay;
    };
    Pane pane(TSpecImData which);

    void connectHandlers();
    void updateGuidance();
    void openFromList(FileListBox* list, TSpecImData which);
    // Openfile, the record keeping the name as the file system holds it.
    void loadPhotograph(const QString& name, TSpecImData which);
    void openExamples();
    // The parts of Openfile after decoding: the pane shows the photograph
    // (the records and outline follow its fields), or shows none.
    void showPhotograph(Picture loaded, TSpecImData which);
    void emptyPane(TSpecImData which);
    // What a screen reader hears of a pane's photograph: its file (empty for
    // none), its size and what a click does.
    void describePhotograph(TSpecImData which, const QString& filename);
    // The parts of a session: what the window holds now; the fields'
    // texts made to read in this window's number format, or a refusal
    // naming the one that does not read; the session put in force.
    Session currentSession() const;
    // `refusal`: %1 the field's name, %2 its text, %3 what it should hold.
    void checkSessionFields(Session& session, const QString& refusal) const;
    void applySession(const Session& session, std::array<std::optional<Picture>, 2> photographs,
                      std::optional<Picture> dark);
    void openFromDialog(TSpecImData which);
    void Markpoint(PictureView* image, TSpectrum& spectrum, TSpecImData Whichone, QPoint position);
    void Drawlocation(TSpecImData which);
    // The parts of findBandIn: the proposal drawn as the pane's outline; the
    // question asked of it (the other pane's band added to answers where it
    // is offered instead); the proposal marked, undone as a mark is.
    void showProposal(TSpecImData which, const BandProposal& band);
    QString proposalQuestion(TSpecImData which, const BandProposal& band, QStringList& answers);
    void acceptProposal(TSpecImData which, const BandProposal& band);
    // Why `from`'s band cannot be given to `to`; empty when it can.
    QString bandRefusal(TSpecImData from, TSpecImData to);
    // Where a stretch of a pane's picture (picture pixels) shows on the
    // screen, cut to the pane's view; the view itself when none of it shows.
    QRect onScreen(TSpecImData which, const QRect& pictureArea);
    void positionFieldExit(EntryField* field, TSpecImData which, bool horizontal);
    void wavelengthFieldExit(EntryField* field, EntryField* partner, TSpecImData which, bool blue);
    void Edit7Exit();
    void returnFocus(EntryField* field);

    void createControls();
    // The parts of createControls, in the order they are made.
    void createPanes(QWidget* client);
    void createFileLists(QWidget* client);
    void createGuides(QWidget* client);
    void createPlotChoices(QWidget* client);
    void createChart(QWidget* client);
    void createTypeBoxes(QWidget* client);
    void createFontSize(QWidget* client);
    void createFields(QWidget* client);
    void createMenu();
    void createFileMenu();
    void createEditMenu();
    void createViewMenu();
    void FormCreate();
    void seriesSetup();
    void FormResize();
    // Each place of the layout rule with the control it belongs to.
    std::vector<std::pair<Box LayoutControls::*, QWidget*>> layoutPlaces() const;
    LayoutControls currentControls() const;
    // The rule's places for these metrics, the chart kept usable; how far
    // right and down they reach.
    LayoutControls laidOut(const LayoutMetrics& metrics) const;
    QSize extentOf(const LayoutControls& c) const;
    void placeControls(const LayoutControls& places);

    Prompts& prompts_;

    // Fields, in declaration order.
    Picture ScratchPicture1;
    Picture ScratchPicture2;
    bool Pic1Loaded = false;
    bool Pic2Loaded = false;
    TSpectrum SampleSpectrum;
    TSpectrum ReferenceSpectrum;
    TTA RatioSpec;
    QLocale VantrelFormatSettings;
    QString MyFileNameCache;
    QString dataopendialogFilter;  // the open dialog's filter
    QPoint memxy;
    std::array<QCheckBox*, 3> checkboxlist{};

    QSize chartEditorSize_{700, 500};
    BandClipping sampleClipping_;
    BandClipping referenceClipping_;
    LocationOverlay overlay1_;
    LocationOverlay overlay2_;
    std::optional<LampBand> lamp_;
    std::unique_ptr<CalibrationWindow> calibration_;
    std::unique_ptr<SeriesWindow> series_;
    std::array<bool, 2> followsLamp_{};  // by TSpecImData
    std::array<bool, 2> takesLamp_{};    // by TSpecImData
    QString lampFrom_;
    SeriesState seriesState_;
    QAction* removeLamp_ = nullptr;
    QAction* linearLight_ = nullptr;  // sums of the light, the sRGB curve undone
    QLabel* lampNote_ = nullptr;
    std::optional<Picture> dark_;
    QString darkPath_;
    QString examplesFolder_;
    QAction* removeDark_ = nullptr;
    QLabel* darkNote_ = nullptr;
    void showDarkNote();
    // The foot of the window shows while it has a note to show.
    void showNotesBar();
    // Gives a band the lamp's wavelengths at its ends when it takes them;
    // says so when they would not run from blue to red.
    void followLamp(TSpecImData which);
    void showLampNote();
    std::unique_ptr<QPrinter> printer_;
    TForm2* about_ = nullptr;
    TPtInfo* pixelInfo_ = nullptr;
    // What a mark changed, to be put back by undoMark.
    struct MarkUndo {
        TSpecImData which = TSpecImData::sample;
        std::vector<std::pair<QLineEdit*, QString>> fields;
        std::vector<std::pair<std::int32_t*, std::int32_t>> values;
        bool bothPanes = false;  // the shared width changed too
    };
    std::vector<MarkUndo> marks_;
    QWidget* client_ = nullptr;  // holds the controls, inside the central scroll area
    bool fittedToScreen_ = false;
    // On first showing: no larger than the screen's available area, and on it.
    void fitIntoScreen();
    PictureZoom* zoom1_ = nullptr;
    PictureZoom* zoom2_ = nullptr;
    QAction* undoMark_ = nullptr;
    void rememberMark(MarkUndo mark);
    void nameForScreenReaders();
    void zoomBoth(const std::function<void(PictureZoom&)>& command);

    // Controls.
    QScrollArea* ScrollBox1 = nullptr;
    QScrollArea* ScrollBox2 = nullptr;
    PictureView* Image1 = nullptr;
    PictureView* Image2 = nullptr;
    DriveComboBox* DriveComboBox1 = nullptr;
    DriveComboBox* DriveComboBox2 = nullptr;
    DirectoryListBox* DirectoryListBox1 = nullptr;
    DirectoryListBox* DirectoryListBox2 = nullptr;
    FileListBox* FileListBox1 = nullptr;
    FileListBox* FileListBox2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    RadioGroup* RadioGroup1 = nullptr;
    RadioGroup* RadioGroup2 = nullptr;
    QLabel* Label22 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    ChartAdapter* Chart1 = nullptr;
    QPushButton* Button4 = nullptr;
    QLabel* Label21 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QLabel* Label23 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLineEdit* Edit14 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    std::array<QLabel*, 12> fieldCaptions{};  // Label9 to Label20
    std::array<EntryField*, 13> edits{};     // Edit1 to Edit13
    UpDown* UpDown1 = nullptr;

    QAction* File1 = nullptr;
    QAction* LoadSampleLeft1 = nullptr;
    QAction* LoadReferenceRight1 = nullptr;
    QAction* Print1 = nullptr;
    QAction* PrintSetup1 = nullptr;
    QAction* CSVFileExport1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* About1 = nullptr;
};
