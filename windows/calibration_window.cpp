// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration_window.h"

#include "chart/chart_adapter.h"
#include "core/band_finding.h"
#include "core/extraction.h"
#include "core/limits.h"
#include "export/text_file.h"
#include "imaging/qt_pictures.h"
#include "widgets/controls.h"
#include "widgets/location_overlay.h"
#include "widgets/native_names.h"
#include "widgets/picture_zoom.h"
#include "windows/calibration_host.h"
#include "windows/picture_file.h"
#include "windows/prompts.h"
#include "windows/screen_fit.h"
#include "windows/whole_file.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A fit whose lines miss it by more than this (nm, RMS) has a line given to
// the wrong peak.
constexpr double kLooseFitNm = 1.5;

// The size the window asks for, where the screen has room.
constexpr QSize kWantedSize(760, 720);

// Every kind of picture the program reads, whatever the main window's file
// types: a lamp photograph is rarely taken in the sample's format.
QString lampPictures()
{
    //: File type filter: translate "Pictures" only; keep the patterns from the | on
    return CalibrationWindow::tr("Pictures|*.bmp;*.BMP;*.jpg;*.JPG;*.jpeg;*.JPEG;*.png;*.PNG");
}

// A peak standing out by this share of the tallest one's prominence is
// plainly seen: the chart names it, or marks it "?" while it has no line,
// for the user to give it one.
constexpr double kClearShare = 0.1;

// Kept in one function because guide() gives this instruction on its own and also appends it to
// two other messages.
QString clickEnds()
{
    return CalibrationWindow::tr("Click the band's blue end, then its red end, on the picture.");
}

// The order must match the header labels set in buildLinesTable(), which also makes exactly four
// columns; a column added or moved here has to be moved there too.
enum Column { useColumn, pointColumn, lineColumn, residualColumn };

// The wheel over a line chooser scrolls the table, never turns the chooser:
// a user scrolling down the list must not rename the lines under the pointer.
class WheelScrollsTable final : public QObject {
public:
    // The table is the parent and so deletes the filter with itself, which keeps table_ valid for
    // as long as the filter lives.
    WheelScrollsTable(QTableWidget* table) : QObject(table), table_(table) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Clicks, keys and the rest go on to the chooser as usual; the wheel alone is diverted.
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        // A scroll area takes its wheel events through its viewport, so that is where the event is
        // sent, not to the table itself.
        QCoreApplication::sendEvent(table_->viewport(), event);
        // True ends the event's delivery; otherwise the chooser would handle it as well and change
        // the line.
        return true;
    }

private:
    QTableWidget* table_;
};

// The wavelength has two decimals and the decimal sign of the format given, so the choosers agree
// with the numbers elsewhere in the window.
QString lineName(const LampLine& line, const QLocale& format)
{
    return QStringLiteral("%1 %2 nm").arg(QString::fromUtf8(line.emitter), format.toString(line.nm, 'f', 2));
}

// One and many only, as the English has them: "1 peak", "3 peaks".
//: Put into "Found %1 ..."
QString peaksCounted(std::size_t count)
{
    return count == 1 ? CalibrationWindow::tr("1 peak") : CalibrationWindow::tr("%1 peaks").arg(count);
}

//: Put into "... and named %1 ..."
QString linesCounted(std::size_t count)
{
    return count == 1 ? CalibrationWindow::tr("1 line") : CalibrationWindow::tr("%1 lines").arg(count);
}

QString paneName(CalibrationWindow::Source source)
{
    //: The pane's name, put into "Load the lamp photograph into the %1 pane ..."
    return source == CalibrationWindow::Source::samplePane ? CalibrationWindow::tr("sample")
                                                           : CalibrationWindow::tr("reference");
}

// The lamp photograph a calibration file names, as a path to try: a
// relative name, or one no longer where it was, is looked for beside the
// file.
QString photographOf(const LampBand& lamp, const QString& calibrationFile)
{
    // An empty result tells takeLampPhotograph() that the file names no photograph, which it
    // reports differently from one that cannot be read.
    if (lamp.photograph.empty())
        return {};
    // The name is stored as the file system's bytes, so it is converted back before Qt's path
    // classes see it.
    const QString named = fromNativeName(QByteArray::fromStdString(lamp.photograph));
    const QDir beside = QFileInfo(calibrationFile).dir();
    // Taken from the calibration file's folder, not the process's working directory. Whether it
    // exists is not checked here; the caller finds out when it tries to read it.
    if (QFileInfo(named).isRelative())
        return beside.filePath(named);
    if (QFileInfo::exists(named))
        return named;
    // Lets a calibration and its photograph move together: a file in /b that names /a/lamp.png
    // finds /b/lamp.png once /a/lamp.png is gone. When neither exists the original name is
    // returned, so that the message can still quote it.
    const QString there = beside.filePath(QFileInfo(named).fileName());
    return QFileInfo::exists(there) ? there : named;
}

// A calibration file read whole by the bytes of its name; a calibration is
// a few hundred bytes, so more than a megabyte is not one.
std::string readCalibrationText(const QByteArray& native, const QString& shown)
{
    // The limit is 1 << 20, or 1,048,576 bytes. Each fault below becomes an exception carrying
    // text for the user, thrown before loadCalibration() has changed anything, so the reading on
    // show survives a file that cannot be read.
    const TextFile file = readTextFile(native.toStdString(), 1 << 20);
    switch (file.fault) {
    case TextFile::Fault::none:
        break;
    case TextFile::Fault::unreadable:
        throw VantrelError(CalibrationWindow::tr("Cannot read the calibration \"%1\": %2")
                               .arg(shown, QString::fromLocal8Bit(std::strerror(file.error)))
                               .toStdString());
    case TextFile::Fault::notRegular:
        throw VantrelError(CalibrationWindow::tr("\"%1\" is not a regular file but a pipe, a device or a folder: load "
                                                 "a file saved with Save Calibration.")
                               .arg(shown)
                               .toStdString());
    case TextFile::Fault::tooLarge:
        throw VantrelError(CalibrationWindow::tr("\"%1\" is larger than a calibration file can be (1 MiB): load a file "
                                                 "saved with Save Calibration.")
                               .arg(shown)
                               .toStdString());
    }
    return file.text;
}

}  // namespace

// Builds the controls but reads no band; that waits for a choice of source or lamp, or an opened
// or loaded file. The host is held by reference and must outlive the window.
CalibrationWindow::CalibrationWindow(CalibrationHost& host, Prompts& prompts, QWidget* parent)
    : QDialog(parent), host_(host), prompts_(prompts)
{
    setWindowTitle(tr("Calibrate from Lamp Photograph"));
    buildControls();
    resize(kWantedSize);
}

CalibrationWindow::~CalibrationWindow() = default;

void CalibrationWindow::buildControls()
{
    // The guide and the buttons belong to the dialog itself; only what lies between them goes into
    // the scroll area.
    auto* layout = new QVBoxLayout(this);
    guide_ = new QLabel(this);
    guide_->setObjectName(QStringLiteral("lampGuide"));
    guide_->setWordWrap(true);
    layout->addWidget(guide_);

    // Everything between the guide and the buttons scrolls where the screen
    // is too small for it; the buttons stay in view.
    contents_ = new QScrollArea(this);
    contents_->setObjectName(QStringLiteral("lampContents"));
    // Lets the inner widget grow with the window, so that the stretch given to the chart and the
    // table has an effect.
    contents_->setWidgetResizable(true);
    contents_->setFrameShape(QFrame::NoFrame);
    contents_->setAccessibleName(tr("Lamp calibration"));
    auto* inner = new QWidget(contents_);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(buildChoosers(inner));
    column->addWidget(buildPhotographBox(inner));
    column->addWidget(buildLampChart(inner), 1);
    column->addWidget(buildLinesTable(inner), 1);
    fitLabel_ = new QLabel(inner);
    fitLabel_->setObjectName(QStringLiteral("lampFit"));
    fitLabel_->setWordWrap(true);
    column->addWidget(fitLabel_);
    // Set last, once the inner widget has its layout: a scroll area needs the layout in place
    // before it takes the widget. From here the scroll area owns it.
    contents_->setWidget(inner);
    layout->addWidget(contents_, 1);

    layout->addLayout(buildButtonsRow());
}

// Which lamp photograph, and which lamp: either choice reads the band again.
QHBoxLayout* CalibrationWindow::buildChoosers(QWidget* inner)
{
    auto* choices = new QHBoxLayout;
    auto* sourceLabel = new QLabel(tr("Lamp photograph:"), inner);
    choices->addWidget(sourceLabel);
    source_ = new QComboBox(inner);
    source_->setObjectName(QStringLiteral("lampSource"));
    source_->setAccessibleName(tr("Lamp photograph"));
    sourceLabel->setBuddy(source_);
    // The order must be that of the Source values, because source() and chooseSource() cast
    // between the list's index and the enumeration.
    source_->addItems({tr("the sample pane's, with its band"),
                       tr("the reference pane's, with its band"),
                       tr("a lamp photograph opened here")});
    choices->addWidget(source_);
    choices->addSpacing(16);
    auto* lampLabel = new QLabel(tr("Lamp:"), inner);
    choices->addWidget(lampLabel);
    lamp_ = new QComboBox(inner);
    lamp_->setObjectName(QStringLiteral("lampKind"));
    lamp_->setAccessibleName(tr("Lamp"));
    lampLabel->setBuddy(lamp_);
    // Listed in the order of the LampKind values, because lampKind() casts the list's index
    // straight to one; a new lamp has to be added at the matching place.
    for (const LampKind kind : {LampKind::fluorescent, LampKind::neon, LampKind::hydrogen}) {
        QString name = QString::fromStdString(lampTitle(kind));
        // The titles are written for the middle of a sentence, as in "fluorescent lamp", so the
        // first letter is raised for the list. This needs a title that is not empty.
        name[0] = name[0].toUpper();
        lamp_->addItem(name);
    }
    choices->addWidget(lamp_);
    choices->addStretch();
    // Connected once filled: filling them is not the user's choice.
    connect(source_, &QComboBox::currentIndexChanged, this, [this] { guarded(prompts_, [this] { recalibrate(); }); });
    // Another lamp means a full reading, not just new names: the line numbers in assigned_ index
    // the table of the lamp they were made with, and pins on them mean nothing for another lamp.
    connect(lamp_, &QComboBox::currentIndexChanged, this, [this] { guarded(prompts_, [this] { recalibrate(); }); });
    return choices;
}

QScrollArea* CalibrationWindow::buildPhotographBox(QWidget* inner)
{
    auto* box = new QScrollArea(inner);
    box->setObjectName(QStringLiteral("lampPictureBox"));
    picture_ = new PictureView(box);
    picture_->setObjectName(QStringLiteral("lampPicture"));
    box->setWidget(picture_);
    box->setAccessibleName(tr("Lamp photograph"));
    box->setFixedHeight(150);
    // The whole photograph in view, its band's ends to click; Ctrl + wheel
    // zooms for a finer click.
    zoom_ = new PictureZoom(box, picture_);
    // Connected for every source; markEnd() itself ignores clicks while a pane's photograph is
    // shown.
    connect(picture_, &PictureView::clicked, this, [this](QPoint at) { guarded(prompts_, [&] { markEnd(at); }); });
    return box;
}

ChartAdapter* CalibrationWindow::buildLampChart(QWidget* inner)
{
    chart_ = new ChartAdapter(inner);
    chart_->setObjectName(QStringLiteral("lampChart"));
    chart_->setSpokenName(tr("Lamp spectrum"));
    // The one series has to exist before the colours below can be given to number 0; showChart()
    // refills that same series.
    chart_->appendSeries();
    chart_->setSeriesColor(0, Qt::black);
    chart_->setPenColor(0, Qt::black);
    chart_->setAxisTitle(ChartAdapter::Axis::bottom, tr("Band point"));
    chart_->setAxisTitle(ChartAdapter::Axis::left, tr("Intensity"));
    // Small enough for a laptop's screen, large enough to click a peak.
    chart_->setMinimumSize(360, 220);
    // The clicked x is compared directly with peak positions, since both count band points along
    // the bottom axis.
    connect(chart_, &ChartAdapter::clickedAt, this, [this](double x) { selectPeakNear(x); });
    return chart_;
}

QTableWidget* CalibrationWindow::buildLinesTable(QWidget* inner)
{
    table_ = new QTableWidget(0, 4, inner);
    table_->setObjectName(QStringLiteral("lampLines"));
    table_->setAccessibleName(tr("Lamp lines"));
    table_->setHorizontalHeaderLabels(
        {tr("Use"), tr("Band point"), tr("Line"), tr("Residual (nm)")});
    // The line's name is the widest text and holds the chooser, so this column takes the spare
    // width.
    table_->horizontalHeader()->setSectionResizeMode(lineColumn, QHeaderView::Stretch);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setMinimumHeight(160);
    wheelScrollsTable_ = new WheelScrollsTable(table_);
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // itemChanged also comes when the program writes a cell. Without the filling_ test, the
        // check marks set by showTable() would each run setUsed() and a new fit while the table is
        // still half built.
        if (!filling_ && item->column() == useColumn)
            guarded(prompts_, [&] { setUsed(item->row(), item->checkState() == Qt::Checked); });
    });
    return table_;
}

QHBoxLayout* CalibrationWindow::buildButtonsRow()
{
    auto* buttons = new QHBoxLayout;
    // Apply and Save are kept as members because refit() enables them only while there is a fit;
    // the other buttons can be used at any time.
    apply_ = new QPushButton(tr("Apply"), this);
    apply_->setObjectName(QStringLiteral("lampApply"));
    apply_->setDefault(true);
    auto* open = new QPushButton(tr("Open Lamp Photograph…"), this);
    open->setObjectName(QStringLiteral("lampOpen"));
    save_ = new QPushButton(tr("Save Calibration…"), this);
    save_->setObjectName(QStringLiteral("lampSave"));
    auto* load = new QPushButton(tr("Load Calibration…"), this);
    load->setObjectName(QStringLiteral("lampLoad"));
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("lampClose"));
    buttons->addWidget(apply_);
    buttons->addStretch();
    buttons->addWidget(open);
    buttons->addWidget(save_);
    buttons->addWidget(load);
    buttons->addWidget(close);
    connect(apply_, &QPushButton::clicked, this, [this] { guarded(prompts_, [this] { apply(); }); });
    connect(open, &QPushButton::clicked, this, [this] { guarded(prompts_, [this] { openLampPhotograph(); }); });
    connect(save_, &QPushButton::clicked, this, [this] { guarded(prompts_, [this] { saveCalibration(); }); });
    connect(load, &QPushButton::clicked, this, [this] { guarded(prompts_, [this] { loadCalibration(); }); });
    // Closing rejects the dialog without calling the host, so the calibration in force stays as it
    // was.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    return buttons;
}

// A click on the chart picks the nearest peak's row, to give it a line.
void CalibrationWindow::selectPeakNear(double x)
{
    // A plain search over the peaks. The strict comparison leaves a tie with the earlier peak:
    // with peaks at 100 and 140, a click at 120 picks the one at 100. The index is also the table
    // row, since showTable() makes one row for each peak in the same order.
    int nearest = -1;
    for (int i = 0; i < int(peaks_.size()); ++i)
        if (nearest < 0 || std::fabs(peaks_[i].position - x) < std::fabs(peaks_[nearest].position - x))
            nearest = i;
    // Without peaks, as after a calibration is loaded from a file, there is no row to pick.
    if (nearest < 0)
        return;
    table_->selectRow(nearest);
    // The table may be scrolled out of the window's view when the chart is clicked, so the chooser
    // is brought into view; with the focus it can be set from the keyboard at once.
    if (QWidget* choice = table_->cellWidget(nearest, lineColumn)) {
        contents_->ensureWidgetVisible(choice);
        choice->setFocus();
    }
}

void CalibrationWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitOnFirstShow(*this, fittedToScreen_);
}

LampKind CalibrationWindow::lampKind() const
{
    // Valid only while the list is filled in the order of the enumeration, as buildChoosers()
    // does.
    return static_cast<LampKind>(lamp_->currentIndex());
}

CalibrationWindow::Source CalibrationWindow::source() const
{
    // A combo box with nothing selected reports -1, which is read here as the first source.
    return static_cast<Source>(std::max(0, source_->currentIndex()));
}

// Without the blocked signals the change of index would run recalibrate(), which in
// loadCalibration() would throw away the calibration just read. The earlier blocking state is put
// back, so a caller that had blocked the signals itself still has them blocked.
void CalibrationWindow::chooseSource(Source source)
{
    // Chosen by the program, which reads the photograph itself.
    const bool was = source_->blockSignals(true);
    source_->setCurrentIndex(static_cast<int>(source));
    source_->blockSignals(was);
}

// Unlike chooseSource(), this leaves the signal on, so a change of pane reads its band through
// recalibrate(). Setting the index already shown sends no signal and so reads nothing again.
void CalibrationWindow::setSource(TSpecImData which)
{
    source_->setCurrentIndex(static_cast<int>(which == TSpecImData::sample ? Source::samplePane : Source::referencePane));
}

// A change sends the list's signal and so reads the band again; loadCalibration() blocks that
// signal around its call.
void CalibrationWindow::setLamp(LampKind kind)
{
    lamp_->setCurrentIndex(static_cast<int>(kind));
}

// Empties all that was read or worked out from a band, including any trace of a loaded file. It
// leaves own_ alone, so the photograph opened here and its clicked ends survive a change of lamp
// or source.
void CalibrationWindow::clearReading()
{
    trace_ = LampTrace{};
    peaks_.clear();
    assigned_.clear();
    used_.clear();
    pinned_.clear();
    fit_.reset();
    problem_.clear();
    doubt_.clear();
    loadedFrom_.clear();
    notShown_.clear();
    band_ = LampBand{};
    // The new record has to be told its lamp again, since the line above has just reset it.
    band_.lamp = lampKind();
}

// The order matters: the old reading goes first, the source then fills the peaks or sets problem_,
// showTable() makes the rows, and refit() writes residuals into those rows and brings the labels,
// buttons and chart up to date. Pins and check marks do not survive it.
void CalibrationWindow::recalibrate()
{
    clearReading();
    switch (source()) {
    case Source::samplePane:
        readPane(TSpecImData::sample);
        break;
    case Source::referencePane:
        readPane(TSpecImData::reference);
        break;
    case Source::openedHere:
        readOwnPhotograph();
        break;
    }
    showTable();
    refit();
}

void CalibrationWindow::readPane(TSpecImData which)
{
    const bool loaded = host_.paneLoaded(which);
    // A copy, so nothing done with it here touches the host's own record of the pane.
    const TSpectrum band = host_.paneSpectrum(which);
    const Picture& picture = host_.workingPicture(which);
    from_ = QFileInfo(QString::fromStdString(band.Filename)).fileName();
    band_.photograph = band.Filename;
    // Shown before the check below, so that an empty pane also clears the photograph and outline
    // of the source shown before.
    showPhotograph(loaded ? pictureImage(picture) : QImage(), band);
    if (!loaded) {
        // Returning here leaves the trace and the peaks empty; refit() then finds no fit and shows
        // this text.
        problem_ = tr("Load the lamp photograph into the %1 pane and mark its band.")
                       .arg(paneName(which == TSpecImData::sample ? Source::samplePane : Source::referencePane));
        return;
    }
    // The width comes from the host at each reading, so the lamp's band is as wide as the one the
    // extraction uses.
    readBand(band, picture, host_.bandWidth());
}

void CalibrationWindow::readOwnPhotograph()
{
    from_ = QFileInfo(own_.path).fileName();
    band_.photograph = toNativeName(own_.path).toStdString();
    TSpectrum band;
    band.Filename = band_.photograph;
    // The ends and the width go into a band record because the outline and the extraction both
    // take one.
    band.pixheight = own_.width;
    if (own_.blue) {
        // After the first click both ends sit on it: blue at 40,80 gives a band from 40,80 to
        // 40,80, and a red click at 600,90 then replaces only the second pair.
        band.xminpixel = band.xmaxpixel = own_.blue->x();
        band.yminpixel = band.ymaxpixel = own_.blue->y();
    }
    if (own_.red) {
        band.xmaxpixel = own_.red->x();
        band.ymaxpixel = own_.red->y();
    }
    // Comes before the checks below, so that the photograph and whatever is marked so far are on
    // show even when the band cannot be read yet.
    showPhotograph(pictureImage(own_.picture), own_.blue ? std::optional<TSpectrum>(band) : std::nullopt);
    if (own_.picture.isNull()) {
        problem_ = tr("No lamp photograph is open in this window.");
        return;
    }
    if (!own_.red) {
        problem_ = tr("The lamp band's ends are not marked yet.");
        return;
    }
    // Ends clicked near an edge with a wide band: say so rather than stop.
    try {
        readBand(band, own_.picture, own_.width);
    } catch (const ScanLineError&) {
        // The ends are already in band_ when the extraction throws, so the partial reading is
        // emptied. own_ keeps its clicks and the outline stays drawn; the next click starts a new
        // pair.
        clearReading();
        from_ = QFileInfo(own_.path).fileName();
        problem_ = tr("The band, %1 pixels wide, runs off the photograph.  Mark its ends further inside.")
                       .arg(own_.width);
    }
}

// The band is taken by value because the extraction fills it in; the trace and the number of
// points are then read from this copy.
void CalibrationWindow::readBand(TSpectrum band, const Picture& picture, std::int32_t width)
{
    // In a band record the "min" pair is the blue end and the "max" pair the red one, whichever
    // coordinate is larger: a band clicked from right to left has xminpixel above xmaxpixel.
    band_.xBlue = band.xminpixel;
    band_.yBlue = band.yminpixel;
    band_.xRed = band.xmaxpixel;
    band_.yRed = band.ymaxpixel;
    MessageLog messages;
    BandClipping clipping;
    extractspectrum(band, picture.view(), width, messages, &clipping);
    trace_ = lampTraceOf(band, &clipping);
    band_.points = band.numlambda;
    peaks_ = findPeaks(trace_);
    // peaks_, assigned_, used_ and pinned_ run in parallel, one entry for each peak, and must be
    // resized together. assigned_ holds an index into the current lamp's line table, or -1 for no
    // line. They are sized before identify(), which writes into them.
    assigned_.assign(peaks_.size(), -1);
    used_.assign(peaks_.size(), true);
    pinned_.assign(peaks_.size(), false);
    identify();
}

void CalibrationWindow::showPhotograph(const QImage& image, const std::optional<TSpectrum>& band)
{
    picture_->setPicture(image);
    // No photograph leaves nothing to scroll to.
    if (image.isNull())
        picture_->resize(0, 0);
    // Fitted after the picture is set, since the zoom that shows the whole photograph depends on
    // its size.
    zoom_->fitToPane();
    // Starts empty each time, so that without a band the outline of the previous one is replaced
    // by nothing.
    LocationOverlay outline;
    if (band)
        outline.draw(picture_->picture().size(), *band);
    picture_->setOutline(outline.pixels());
    picture_->update();
}

void CalibrationWindow::openLampPhotograph()
{
    const std::optional<QString> path = prompts_.openPicture(lampPictures());
    // Up to here nothing has changed: a cancelled prompt or a picture that was not read leaves the
    // window with what it showed before.
    if (!path)
        return;
    std::optional<Picture> picture = readPictureFile(prompts_, *path);
    if (!picture)
        return;
    // A fresh record drops the ends, the width and the "no band found" mark of the photograph
    // opened before.
    own_ = OwnPhotograph{};
    own_.picture = std::move(*picture);
    own_.path = *path;
    own_.width = host_.bandWidth();
    // Chosen quietly, as the reading has to wait until the user has answered about the proposed
    // band.
    chooseSource(Source::openedHere);
    // The band the program finds, shown and offered as Find the Band offers
    // it; declined or not found, the user clicks its ends.
    if (const std::optional<BandProposal> found = findBand(own_.picture.view())) {
        TSpectrum proposal;
        proposal.xminpixel = found->xBlue;
        proposal.yminpixel = found->yBlue;
        proposal.xmaxpixel = found->xRed;
        proposal.ymaxpixel = found->yRed;
        proposal.pixheight = found->width;
        // Empties the table, the chart and the fit while the question is open, so that the lines
        // of the previous photograph do not stand beside the new one and Apply is off.
        clearReading();
        showTable();
        refit();
        // Must follow the calls above and come before the question, which refers to the band shown
        // on the photograph.
        showPhotograph(pictureImage(own_.picture), proposal);
        if (prompts_.ask(tr("Use the band shown on the lamp photograph: blue end at %1,%2, red end at %3,%4, "
                            "%5 pixels wide?")
                             .arg(found->xBlue)
                             .arg(found->yBlue)
                             .arg(found->xRed)
                             .arg(found->yRed)
                             .arg(found->width))) {
            // Only a yes stores the proposal. After a no, own_ has no ends and keeps the host's
            // band width, so the reading below removes the outline and the guide asks for the two
            // clicks.
            own_.blue = QPoint(found->xBlue, found->yBlue);
            own_.red = QPoint(found->xRed, found->yRed);
            own_.width = found->width;
        }
    } else {
        // Changes only the wording of the guide, which then says that the search failed before it
        // asks for the ends.
        own_.noBandFound = true;
    }
    recalibrate();
}

// Clicks alternate: the first sets the blue end, the second the red, and a third starts over with
// a new blue end and no red one. Each accepted state is read again at once.
void CalibrationWindow::markEnd(QPoint at)
{
    // A pane's band belongs to the host, so clicks count only for a photograph opened in this
    // window.
    if (source() != Source::openedHere || own_.picture.isNull())
        return;
    if (!own_.blue || own_.red) {
        own_.blue = at;
        own_.red.reset();
    } else if (at != *own_.blue) {
        // A second click on the very same pixel is not taken as the red end, since the band would
        // have no length; the window goes on waiting for the red end.
        own_.red = at;
    }
    recalibrate();
}

// Names the lines around those the user pinned (all of them when none
// is); a band the program cannot read keeps what the user gave it.
void CalibrationWindow::identify()
{
    // Each pin pairs a wavelength with the position of the peak it was given to, which is what
    // ties the naming to the user's choices.
    std::vector<PinnedLine> pins;
    const std::vector<LampLine>& table = lampLines(lampKind());
    for (std::size_t i = 0; i < peaks_.size(); ++i)
        if (pinned_[i] && assigned_[i] >= 0)
            pins.push_back({table[std::size_t(assigned_[i])].nm, peaks_[i].position});
    doubt_.clear();
    try {
        // This call may throw, so nothing is cleared before it returns; on failure the lines named
        // earlier are still in assigned_.
        const Calibration found = calibrate(trace_, lampKind(), pins);
        for (std::size_t i = 0; i < peaks_.size(); ++i)
            if (!pinned_[i]) {
                // Unpinned peaks start from no line, so that a name from an earlier attempt does
                // not linger on a peak the new result leaves out.
                assigned_[i] = -1;
                used_[i] = true;
            }
        // The result names peaks by their index in the trace's peak list; an index outside peaks_
        // is passed over rather than written past the end of the arrays.
        for (const IdentifiedLine& line : found.lines)
            if (line.peak < peaks_.size()) {
                assigned_[line.peak] = int(line.tableLine);
                used_[line.peak] = line.used;
            }
        if (!found.sure)
            doubt_ = QString::fromStdString(found.doubt);
        problem_.clear();
    } catch (const CalibrationError& e) {
        // Not final: refit() still tries the lines already assigned, and clears this text if they
        // give a fit.
        problem_ = QString::fromStdString(e.what());
    }
}

// Returns the named peaks in peak order, leaving out those without a line. With assigned_ at {-1,
// 4, 2} the result has two entries, for peaks 1 and 2. refit() depends on this order to match
// residuals with rows.
std::vector<IdentifiedLine> CalibrationWindow::identifiedLines() const
{
    // A calibration loaded from a file has no peaks here: its lines are the
    // file's, to be written again whole.
    if (peaks_.empty() && !loadedFrom_.isEmpty())
        return band_.lines;
    std::vector<IdentifiedLine> lines;
    const std::vector<LampLine>& table = lampLines(lampKind());
    for (std::size_t i = 0; i < peaks_.size(); ++i) {
        if (assigned_[i] < 0)
            continue;
        IdentifiedLine line;
        line.line = table[std::size_t(assigned_[i])];
        line.position = peaks_[i].position;
        line.prominence = peaks_[i].prominence;
        // Unchecked lines stay in the list with used false, so they still show a residual and are
        // still saved.
        line.used = used_[i];
        line.weight = peaks_[i].sharpness;
        line.peak = i;
        line.tableLine = std::size_t(assigned_[i]);
        line.pinned = pinned_[i];
        lines.push_back(line);
    }
    return lines;
}

// A row's chooser passes a line's index, or -1 for the dash. Giving a line pins that peak and
// names the others around it; the dash removes both line and pin and leaves the other peaks alone.
void CalibrationWindow::assign(int row, int line)
{
    if (row < 0 || row >= int(peaks_.size()))
        return;
    assigned_[std::size_t(row)] = line;
    // Set before identify(), which reads the pins and must not rename the peak the user has just
    // chosen.
    pinned_[std::size_t(row)] = line >= 0;
    problem_.clear();
    // A line taken away is the user's word on that peak alone.
    if (line >= 0)
        identify();
    showTable();
    refit();
}

// Takes a line in or out of the fit without changing its name or pin, so the peaks are not named
// again.
void CalibrationWindow::setUsed(int row, bool used)
{
    if (row < 0 || row >= int(peaks_.size()))
        return;
    used_[std::size_t(row)] = used;
    if (QTableWidgetItem* item = table_->item(row, useColumn)) {
        const bool was = filling_;
        // Stops itemChanged from calling back into this method while the mark is written. The
        // earlier value is restored, not simply false, in case the caller was already filling the
        // table.
        filling_ = true;
        item->setCheckState(used ? Qt::Checked : Qt::Unchecked);
        filling_ = was;
    }
    refit();
}

// Works out the fit from the lines now assigned and brings everything that depends on it up to
// date. The table must already have one row for each peak, so after a change of peaks or lines
// showTable() goes first.
void CalibrationWindow::refit()
{
    std::vector<IdentifiedLine> lines = identifiedLines();
    std::size_t used = 0;
    for (const IdentifiedLine& l : lines)
        used += l.used ? 1 : 0;
    fit_.reset();
    if (problem_.isEmpty() && used < 2)
        problem_ = tr("Give at least two peaks a lamp line, in the table or by clicking them in the chart.");
    // Two used lines are the least that fix a straight fit. When the naming failed, lines the user
    // gave are still tried, and if they fit, the failure's text is dropped.
    if (used >= 2 && (problem_.isEmpty() || !assigned_.empty())) {
        try {
            fit_ = fitLines(lines);
            problem_.clear();
        } catch (const CalibrationError& e) {
            problem_ = QString::fromStdString(e.what());
        }
    }
    // Residuals beside their peaks.
    filling_ = true;
    // Counts through the named lines while row counts through all peaks. With assigned_ at {3, -1,
    // 5}, row 0 takes lines[0], row 1 stays blank and row 2 takes lines[1].
    std::size_t next = 0;
    for (int row = 0; row < table_->rowCount(); ++row) {
        QString residual;
        if (assigned_[std::size_t(row)] >= 0) {
            if (fit_)
                residual = number(lines[next].residual, 2);
            // Advances even when there is no fit, as it follows the names and not the residuals
            // shown.
            ++next;
        }
        table_->item(row, residualColumn)->setText(residual);
    }
    filling_ = false;
    // apply() and saveCalibration() pass band_ on, so it must carry the new fit. Without one the
    // old value stays in band_, but both return early while fit_ is empty.
    if (fit_)
        band_.fit = *fit_;
    // From here on fit_ and problem_ are settled, which the texts, the buttons and the chart all
    // read.
    fitLabel_->setText(fitText());
    fitLabel_->setAccessibleDescription(unsure() ? tr("Not sure") : QString());
    apply_->setEnabled(fit_.has_value());
    save_->setEnabled(fit_.has_value());
    guide_->setText(guide());
    showChart();
}

QLocale CalibrationWindow::numberFormat() const
{
    // The main window's fields' format, so that the two agree.
    QLocale format = host_.formatSettings();
    // Set on a copy, so the host's format is unchanged. It writes 1234.5 without a separator
    // between the thousands.
    format.setNumberOptions(QLocale::OmitGroupSeparator);
    return format;
}

QString CalibrationWindow::number(double value, int decimals) const
{
    return numberFormat().toString(value, 'f', decimals);
}

// Gives the reason when there is no fit, the summary when there is one, and the summary with the
// doubt in front when the naming is unsure.
QString CalibrationWindow::fitText() const
{
    if (!fit_)
        return problem_;
    if (unsure())
        return tr("Not sure of these lines, a best guess only: %1  Click a peak you know in the chart, "
                  "choose its line, and the others are named around it.  %2")
            .arg(doubt_, fitSummary());
    return fitSummary();
}

// Reads fit_ without a test, so it may be called only while there is a fit, as fitText() makes
// sure.
QString CalibrationWindow::fitSummary() const
{
    const std::vector<IdentifiedLine> lines = identifiedLines();
    const auto used = std::count_if(lines.begin(), lines.end(), [](const IdentifiedLine& l) { return l.used; });
    // Points count from 0, so the red end is the last index: 1000 points give at(999). The lower
    // bound of 1 turns a band without points into index 0 instead of -1.
    const double red = fit_->at(double(std::max<std::int64_t>(band_.points, 1) - 1));
    //: The fit's shape, put into "%1 fit: ..."
    const QString shape = fit_->quadratic() ? tr("Curved") : tr("Straight");
    // A calibration loaded from a file may list no lines; its fit is then described without a
    // count of them.
    if (lines.empty())
        return tr("%1 fit: %2 nm at the blue end, %3 nm at the red end; RMS residual %4 nm.")
            .arg(shape, number(fit_->at(0), 1), number(red, 1), number(fit_->rms, 2));
    //: %1 is the fit's shape (Curved, Straight), %2 a number of lines
    return tr("%1 fit over %2 lines: %3 nm at the blue end, %4 nm at the red end; RMS residual %5 nm.")
        .arg(shape, QString::number(used), number(fit_->at(0), 1), number(red, 1), number(fit_->rms, 2));
}

// The tests follow the steps the user goes through, and the first that applies decides the text.
// Later ones rely on the earlier: past the trace test, for example, a band has been read.
QString CalibrationWindow::guide() const
{
    // Comes first because a loaded calibration has a fit but no trace or peaks, and would
    // otherwise be told to mark a band or look for peaks.
    if (!loadedFrom_.isEmpty()) {
        const QString loaded = tr("Loaded the calibration \"%1\": Apply puts it in force.").arg(loadedFrom_);
        return notShown_.isEmpty() ? loaded : loaded + QLatin1String("  ") + notShown_;
    }
    const Source from = source();
    const bool own = from == Source::openedHere;
    if (own && own_.picture.isNull())
        return tr("Open the lamp photograph with Open Lamp Photograph…, or choose a pane's photograph as "
                  "the lamp photograph.");
    if (!own && !host_.paneLoaded(from == Source::samplePane ? TSpecImData::sample : TSpecImData::reference))
        return tr("Load the lamp photograph into the %1 pane and mark its band, or open it in this window "
                  "with Open Lamp Photograph…")
            .arg(paneName(from));
    if (own && !own_.blue)
        return own_.noBandFound ? tr("The program found no band on this photograph.  %1").arg(clickEnds())
                                : clickEnds();
    if (own && !own_.red)
        return tr("Now click the band's red end on the picture.");
    // The ends are marked but nothing was read, as when the band runs off the photograph; problem_
    // already says why.
    if (trace_.total.empty())
        return problem_;

    // The band's own fault, or the naming's: each says what the user can do.
    if (peaks_.empty())
        return own ? tr("Found no peaks in this band.  %1").arg(clickEnds())
                   : tr("Found no peaks in this band.  Check that the band marked in the %1 pane runs along the lamp's "
                        "spectrum, from its blue end to its red end.")
                         .arg(paneName(from));
    const QString found = peaksCounted(peaks_.size());
    // Counts each peak that has a line, checked for use or not, so the number can be larger than
    // the one in the fit's summary.
    const auto named = std::size_t(std::count_if(assigned_.begin(), assigned_.end(), [](int line) { return line >= 0; }));
    const QString lamp = QString::fromStdString(lampTitle(lampKind()));
    //: %1 is a number of peaks ("3 peaks")
    if (fit_ && unsure())
        return tr("Found %1, but the lines named are only a guess.  Click a peak whose line you know in the chart and "
                  "choose that line in the table: the others are named around it.")
            .arg(found);
    //: %1 is a number of peaks ("3 peaks"), %2 of lines ("2 lines"), %3 the lamp ("fluorescent lamp")
    if (fit_)
        return tr("Found %1 and named %2 of the %3.  If a line is named wrongly, click its peak in the chart and choose "
                  "its line in the table.")
            .arg(found, linesCounted(named), lamp);
    //: %1 is a number of peaks ("3 peaks"), %2 the lamp ("fluorescent lamp")
    if (named < 2)
        return tr("Found %1 but could not name the lines of the %2.  Click a peak whose line you know in the chart and "
                  "choose that line in the table.")
            .arg(found, lamp);
    //: %1 is a number of peaks ("3 peaks"), %2 of lines ("2 lines")
    return tr("Found %1 and named %2, but they give no fit: check the line given to each peak in the table.")
        .arg(found, linesCounted(named));
}

// Builds the rows anew from the parallel arrays, with the residual cells left blank for refit().
// Without peaks it leaves an empty table.
void CalibrationWindow::showTable()
{
    // Keeps the signals of the cells written below from being taken for the user's own changes.
    filling_ = true;
    table_->setRowCount(int(peaks_.size()));
    const std::vector<LampLine>& table = lampLines(lampKind());
    for (int row = 0; row < int(peaks_.size()); ++row) {
        auto* use = new QTableWidgetItem;
        use->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        use->setCheckState(used_[std::size_t(row)] ? Qt::Checked : Qt::Unchecked);
        table_->setItem(row, useColumn, use);
        auto* point = new QTableWidgetItem(number(peaks_[std::size_t(row)].position, 2));
        point->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table_->setItem(row, pointColumn, point);
        if (pinned_[std::size_t(row)])
            point->setText(point->text() + tr(" (pinned)"));
        auto* choice = new QComboBox;
        // Takes the focus by click or Tab but not by the wheel, which belongs to the table.
        choice->setFocusPolicy(Qt::StrongFocus);
        choice->installEventFilter(wheelScrollsTable_);
        choice->addItem(QStringLiteral("—"));
        for (const LampLine& line : table)
            choice->addItem(lineName(line, numberFormat()));
        choice->setCurrentIndex(assigned_[std::size_t(row)] + 1);
        // Chosen by the user, even the line already shown: that pins it.
        connect(choice, &QComboBox::activated, this, [this, row](int index) {
            if (!filling_)
                guarded(prompts_, [&] { assign(row, index - 1); });
        });
        table_->setCellWidget(row, lineColumn, choice);
        // Created even though it is empty, because refit() sets the text of this cell in each row
        // without testing that it exists.
        auto* residual = new QTableWidgetItem;
        residual->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table_->setItem(row, residualColumn, residual);
    }
    filling_ = false;
}

// Draws the trace against the band point's index and labels its peaks. An empty trace, as after
// loading a file, clears the curve and the labels.
void CalibrationWindow::showChart()
{
    const std::vector<double>& intensity = trace_.total;
    std::vector<double> xs(intensity.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        xs[i] = double(i);
    chart_->setSeriesPoints(0, xs, intensity);
    // The most prominent peaks first: where two labels would overlap, the
    // chart keeps the one before, so the tallest line is never left unlabelled.
    double tallest = 0;
    for (const SpectralPeak& peak : peaks_)
        tallest = std::max(tallest, peak.prominence);
    std::vector<std::size_t> labelled;
    // Named peaks are labelled whatever their height; unnamed ones need a tenth of the greatest
    // prominence. With the tallest at 200, an unnamed peak of 25 gets a "?" and one of 15 gets
    // nothing. The test for an empty trace also protects the size() - 1 below from wrapping round.
    for (std::size_t i = 0; i < peaks_.size(); ++i)
        if (!intensity.empty() && (assigned_[i] >= 0 || peaks_[i].prominence >= kClearShare * tallest))
            labelled.push_back(i);
    // The stable sort keeps peaks of equal prominence in band order, so the choice between
    // overlapping labels does not change from one drawing to the next.
    std::stable_sort(labelled.begin(), labelled.end(),
                     [this](std::size_t a, std::size_t b) { return peaks_[a].prominence > peaks_[b].prominence; });
    std::vector<ChartLabel> labels;
    const std::vector<LampLine>& table = lampLines(lampKind());
    for (const std::size_t i : labelled) {
        // Over the peak's top, which a lopsided peak has off its centre.
        const auto point = [&](double p) { return std::min(intensity.size() - 1, std::size_t(std::lround(std::max(0.0, p)))); };
        // Searches the peak's whole span, both edges included, hence the + 1 on the end. Edges at
        // 10.4 and 14.6 give points 10 to 15; in a trace of 15 points the second is held to 14,
        // the last one.
        const double top = *std::max_element(intensity.begin() + std::ptrdiff_t(point(peaks_[i].left)),
                                             intensity.begin() + std::ptrdiff_t(point(peaks_[i].right)) + 1);
        if (assigned_[i] >= 0)
            labels.push_back({peaks_[i].position, top, number(table[std::size_t(assigned_[i])].nm, 1)});
        else
            labels.push_back({peaks_[i].position, top, QStringLiteral("?"), Qt::darkGray});
    }
    chart_->setLabels(labels);
    // Both axes go back to automatic first, so that an empty or flat trace does not keep the
    // limits of the one before.
    chart_->setAxisAutomatic(ChartAdapter::Axis::bottom, true);
    chart_->setAxisAutomatic(ChartAdapter::Axis::left, true);
    // Room above the highest peak for its line's name.
    if (!intensity.empty()) {
        const auto [low, high] = std::minmax_element(intensity.begin(), intensity.end());
        if (*high > *low) {
            chart_->setAxisAutomatic(ChartAdapter::Axis::left, false);
            // The margin is 15 percent of the trace's range. For values from 10 to 210 the top is
            // 210 + 30 = 240, and the bottom is 0, as the axis starts at zero unless the trace
            // goes below it.
            chart_->setAxisMaximum(ChartAdapter::Axis::left, *high + 0.15 * (*high - *low));
            chart_->setAxisMinimum(ChartAdapter::Axis::left, std::min(0.0, *low));
        }
    }
    chart_->replot();
}

void CalibrationWindow::apply()
{
    if (!fit_)
        return;
    // What the wavelength fields would refuse is refused here too, and a
    // loose or unsure fit is applied only when the user says so.
    const double blue = fit_->at(0);
    const double red = fit_->at(double(std::max<std::int64_t>(band_.points, 1) - 1));
    // Written as a negated "all good" test so that a value that is not a number, which fails each
    // comparison, is refused too. It also refuses a fit that runs backwards, with the blue end at
    // or above the red.
    if (!(blue >= kShortestWavelength && red <= kLongestWavelength && blue < red)) {
        prompts_.message(tr("This fit puts the lamp band's ends at %1 and %2 nm, outside %3 to %4 nm, so "
                            "it is not applied.  Check the line given to each peak in the table.")
                             .arg(number(blue, 1), number(red, 1), number(kShortestWavelength, 1),
                                  number(kLongestWavelength, 1)));
        return;
    }
    QString doubt;
    // The loose fit is reported in preference to the unsure naming, so the user is asked one
    // question at most.
    if (fit_->rms > kLooseFitNm)
        doubt = tr("The lines miss this fit by %1 nm (RMS): a line is probably given to the wrong peak.")
                    .arg(number(fit_->rms, 2));
    else if (unsure())
        doubt = tr("The program is not sure of these lines: %1").arg(doubt_);
    if (!doubt.isEmpty() && !prompts_.ask(tr("%1  Apply this calibration all the same?").arg(doubt)))
        return;
    // band_ already holds the fit, from refit() or from the loaded file. The dialog closes only
    // after the host has returned, so an exception there leaves it open with the reading intact.
    host_.applyLamp(band_, from_);
    accept();
}

// Saves the named lines along with the band, including unchecked ones. A calibration that was
// itself loaded is written with the file's own lines, as identifiedLines() returns them.
void CalibrationWindow::saveCalibration()
{
    if (!fit_)
        return;
    const std::optional<QString> path = prompts_.saveFile(QStringLiteral("lamp.calibration"),
                                                          QStringLiteral("calibration"),
                                                          tr("Calibrations (*.calibration);;All files (*)"));
    if (!path)
        return;
    // The name as the file system holds it, byte for byte.
    writeWholeFile(toNativeName(*path), calibrationFileText(band_, identifiedLines()), shownName(*path),
                   tr("Cannot write the calibration to \"%1\": %2; the file there, if any, is unchanged."));
}

void CalibrationWindow::loadCalibration()
{
    const std::optional<QString> path = prompts_.openFile(tr("Calibrations (*.calibration);;All files (*)"));
    if (!path)
        return;
    // Read and parsed in full before anything is cleared: if either step throws, the window keeps
    // its present reading.
    const LampBand loaded = readCalibrationFile(readCalibrationText(toNativeName(*path), shownName(*path)));
    clearReading();
    band_ = loaded;
    // The list shows the file's lamp, without naming the peaks again.
    {
        // Without this, a change of lamp would run recalibrate() and wipe the record just stored
        // in band_.
        const QSignalBlocker quiet(lamp_);
        setLamp(loaded.lamp);
    }
    from_ = QFileInfo(*path).fileName();
    loadedFrom_ = from_;

    // Has to follow clearReading(), which would empty the notShown_ text that this call may set.
    takeLampPhotograph(loaded, *path);
    chooseSource(Source::openedHere);
    TSpectrum band;
    // The zeros only fill the record when there are no ends; the outline is drawn only if the red
    // end is set, so they never appear.
    band.xminpixel = own_.blue ? own_.blue->x() : 0;
    band.yminpixel = own_.blue ? own_.blue->y() : 0;
    band.xmaxpixel = own_.red ? own_.red->x() : 0;
    band.ymaxpixel = own_.red ? own_.red->y() : 0;
    showPhotograph(pictureImage(own_.picture), own_.red ? std::optional<TSpectrum>(band) : std::nullopt);

    // There are no peaks now, so this empties the table. refit() is not called after it: it would
    // drop the file's fit, and a file with fewer than two used lines would be left with none.
    showTable();
    // Must be set before the two texts below, which would otherwise describe a window without a
    // fit.
    fit_ = loaded.fit;
    fitLabel_->setText(tr("Loaded from \"%1\": %2").arg(*path, fitText()));
    guide_->setText(guide());
    apply_->setEnabled(true);
    save_->setEnabled(true);
    showChart();
}

// The photograph shown is the lamp's own, which becomes this window's,
// or none: never another photograph under the lamp's wavelengths.
void CalibrationWindow::takeLampPhotograph(const LampBand& loaded, const QString& calibrationFile)
{
    // The previous photograph is dropped before anything can fail, so each early return below
    // leaves none on show.
    own_ = OwnPhotograph{};
    own_.width = host_.bandWidth();
    const QString photograph = photographOf(loaded, calibrationFile);
    if (photograph.isEmpty()) {
        notShown_ = tr("The file does not name its lamp photograph, so none is shown.");
        return;
    }
    const QString name = shownName(QFileInfo(photograph).fileName());
    try {
        // A missing file or a folder is not tried; the picture stays null and is reported below in
        // the same way as one that fails to load.
        if (QFileInfo(photograph).isFile())
            own_.picture = loadPicture(toNativeName(photograph).toStdString());
    } catch (const PictureError&) {
        own_.picture = Picture();
    }
    if (own_.picture.isNull()) {
        notShown_ = tr("Its lamp photograph, \"%1\", is not shown: it cannot be read.").arg(name);
        return;
    }
    // The path and the ends are stored only once the picture is there, so own_ never has marks
    // without a photograph.
    own_.path = photograph;
    // Rounded to whole pixels for the outline, 120.6 becoming 121, while band_ keeps the file's
    // values. As both ends are set, the next click on the photograph starts a new blue end, and
    // the reading that follows replaces the loaded calibration.
    own_.blue = QPoint(int(std::lround(loaded.xBlue)), int(std::lround(loaded.yBlue)));
    own_.red = QPoint(int(std::lround(loaded.xRed)), int(std::lround(loaded.yRed)));
}
