// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "windows/calibration_window.h"
#include "windows/series_window.h"

#include "chart/chart_adapter.h"
#include "chart/chart_filling.h"
#include "core/identity.h"
#include "widgets/accessible_controls.h"
#include "widgets/controls.h"
#include "widgets/file_lists.h"
#include "widgets/forced_colours.h"
#include "widgets/picture_zoom.h"
#include "windows/about_window.h"
#include "windows/chart_editor.h"
#include "windows/pixel_info_window.h"
#include "windows/prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>

namespace {

// Made when asked for: a translation is installed after start-up.
QString jpgOnly()
{
    //: File type filter: translate "JPG files" only; keep the patterns from the | on
    return QCoreApplication::translate("TForm1", "JPG files (*.jpg)|*.JPG;*.jpg");
}

template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A word-wrapped label just wide enough for its widest letter, so that each
// letter of a spaced-out caption takes a line of its own.
void fitOneLetterALine(QLabel* label)
{
    const QFontMetrics metrics(label->font());
    int widest = 1;
    for (const QString& letter : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(letter));
    label->resize(widest + 2, 1);
    label->resize(widest + 2, label->heightForWidth(widest + 2));
}

QFont sized(QFont font, int points, bool bold = false)
{
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

}  // namespace

TForm1::TForm1(Prompts& prompts, QWidget* parent) : QMainWindow(parent), prompts_(prompts)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    setWindowIcon(spectrumPicture(32, 32));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    createMenu();
    createControls();
    FormCreate();
    connectHandlers();
}

TForm1::~TForm1() = default;

void TForm1::setSecondaryWindows(TForm2* about, TPtInfo* pixelInfo)
{
    about_ = about;
    pixelInfo_ = pixelInfo;
}

void TForm1::calibrateFromLamp()
{
    guarded(prompts_, [this] {
        if (!calibration_)
            calibration_ = std::make_unique<CalibrationWindow>(*this, prompts_, this);
        calibration_->setSource(TSpecImData::sample);
        calibration_->recalibrate();
        // The pane's read-out has nothing to say over the calibration window.
        if (pixelInfo_)
            pixelInfo_->hide();
        calibration_->show();
        calibration_->raise();
    });
}

void TForm1::openSeries()
{
    guarded(prompts_, [this] {
        if (!series_) {
            series_ = std::make_unique<SeriesWindow>(*this, prompts_, this);
            // A series kept (from a session) is the window's; otherwise it
            // starts with the main window's choices.
            if (!(seriesState_ == SeriesState{}))
                series_->setState(seriesState_);
        }
        if (pixelInfo_)
            pixelInfo_->hide();
        series_->show();
        series_->raise();
        series_->activateWindow();
    });
}

SeriesState TForm1::seriesState() const
{
    return series_ ? series_->state() : seriesState_;
}

void TForm1::setSeriesState(SeriesState state)
{
    seriesState_ = std::move(state);
    if (series_)
        series_->setState(seriesState_);
}

bool TForm1::sumsLinearLight() const
{
    return linearLight_->isChecked();
}

void TForm1::createMenu()
{
    createFileMenu();
    createEditMenu();
    createViewMenu();

    About1 = named(menuBar()->addAction(tr("&About")), "About1");

    Print1->setShortcut(QKeySequence::Print);
    Exit1->setShortcut(QKeySequence::Quit);
    // Ctrl+Return plots, as a click on the plot button would: the focus
    // moves to the button first, so a field being typed in is left (and
    // read) as a click would leave it.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* plot = new QShortcut(keys, this);
        connect(plot, &QShortcut::activated, this, [this] {
            if (!Button1->isVisible() || !Button1->isEnabled())
                return;
            Button1->setFocus(Qt::ShortcutFocusReason);
            Button1->click();
        });
    }
    connect(Print1, &QAction::triggered, this, &TForm1::Print1Click);
    connect(PrintSetup1, &QAction::triggered, this, &TForm1::PrintSetup1Click);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
}

// Loading, sessions, finding the band, calibrating, printing and leaving.
void TForm1::createFileMenu()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    File1 = named(file->menuAction(), "File1");
    LoadSampleLeft1 = named(file->addAction(tr("Load Sample (&Left)")), "LoadSampleLeft1");
    LoadReferenceRight1 = named(file->addAction(tr("Load Reference (&Right)")), "LoadReferenceRight1");
    // Both file lists at the photographs installed to try the program with.
    QAction* examples = file->addAction(tr("Open the Ex&ample Photographs"));
    examples->setObjectName(QStringLiteral("openExamples"));
    connect(examples, &QAction::triggered, this, &TForm1::openExamples);
    // A lab prepared once, opened by every student.
    QAction* saveSession = file->addAction(tr("Save Sessio&n…"));
    saveSession->setObjectName(QStringLiteral("saveSession"));
    connect(saveSession, &QAction::triggered, this, &TForm1::saveSession);
    QAction* openSession = file->addAction(tr("&Open Session…"));
    openSession->setObjectName(QStringLiteral("openSession"));
    connect(openSession, &QAction::triggered, this, &TForm1::openSession);
    QAction* findSample = file->addAction(tr("Find the Band in the &Sample"));
    findSample->setObjectName(QStringLiteral("findSampleBand"));
    connect(findSample, &QAction::triggered, this, [this] { findBandIn(TSpecImData::sample); });
    QAction* findReference = file->addAction(tr("Find the Band in the R&eference"));
    findReference->setObjectName(QStringLiteral("findReferenceBand"));
    connect(findReference, &QAction::triggered, this, [this] { findBandIn(TSpecImData::reference); });
    QAction* calibrate = file->addAction(tr("&Calibrate from Lamp Photograph…"));
    calibrate->setObjectName(QStringLiteral("calibrateFromLamp"));
    connect(calibrate, &QAction::triggered, this, &TForm1::calibrateFromLamp);
    QAction* dark = file->addAction(tr("&Dark Photograph…"));
    dark->setObjectName(QStringLiteral("darkPhotograph"));
    connect(dark, &QAction::triggered, this, &TForm1::openDark);
    QAction* series = file->addAction(tr("C&oncentration Series…"));
    series->setObjectName(QStringLiteral("concentrationSeries"));
    connect(series, &QAction::triggered, this, &TForm1::openSeries);
    named(file->addSeparator(), "N1");
    Print1 = named(file->addAction(tr("&Print")), "Print1");
    PrintSetup1 = named(file->addAction(tr("Print Setup")), "PrintSetup1");
    named(file->addSeparator(), "N2");
    // The spectra of the last plot, comma-separated, with the settings they were made with.
    CSVFileExport1 = named(file->addAction(tr("CS&V File Export")), "CSVFileExport1");
    connect(CSVFileExport1, &QAction::triggered, this, &TForm1::exportCsv);
    named(file->addSeparator(), "N3");
    Exit1 = named(file->addAction(tr("E&xit")), "Exit1");
}

// Undoing a mark, removing the lamp calibration, sharing a band between the
// panes.
void TForm1::createEditMenu()
{
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    undoMark_ = edit->addAction(tr("&Undo Mark"));
    undoMark_->setObjectName(QStringLiteral("undoMark"));
    undoMark_->setShortcut(QKeySequence::Undo);
    undoMark_->setEnabled(false);
    connect(undoMark_, &QAction::triggered, this, &TForm1::undoMark);
    removeLamp_ = edit->addAction(tr("&Remove the Lamp Calibration"));
    removeLamp_->setObjectName(QStringLiteral("removeLamp"));
    removeLamp_->setEnabled(false);
    connect(removeLamp_, &QAction::triggered, this, [this] { guarded(prompts_, [this] { removeLamp(); }); });
    removeDark_ = edit->addAction(tr("Remove the Dar&k Photograph"));
    removeDark_->setObjectName(QStringLiteral("removeDark"));
    removeDark_->setEnabled(false);
    connect(removeDark_, &QAction::triggered, this, [this] { guarded(prompts_, [this] { setDark(QString()); }); });
    // One set-up has one band: the two panes' photographs may share it.
    edit->addSeparator();
    QAction* referenceToSample = edit->addAction(tr("Use the Reference's Band for the &Sample"));
    referenceToSample->setObjectName(QStringLiteral("referenceBandToSample"));
    connect(referenceToSample, &QAction::triggered, this,
            [this] { guarded(prompts_, [this] { takeBand(TSpecImData::reference, TSpecImData::sample); }); });
    QAction* sampleToReference = edit->addAction(tr("Use the Sample's Band for the &Reference"));
    sampleToReference->setObjectName(QStringLiteral("sampleBandToReference"));
    connect(sampleToReference, &QAction::triggered, this,
            [this] { guarded(prompts_, [this] { takeBand(TSpecImData::sample, TSpecImData::reference); }); });
    // Off unless asked: the plot and the export then sum the camera's values.
    edit->addSeparator();
    //: Menu item, a check mark beside it: add up the light itself, not the camera's gamma-encoded values
    linearLight_ = edit->addAction(tr("Sum &Linear Light (Undo the sRGB Curve)"));
    linearLight_->setObjectName(QStringLiteral("linearLight"));
    linearLight_->setCheckable(true);
    linearLight_->setToolTip(tr("Camera JPEGs are gamma-encoded: undone, the sums follow the light and "
                                "absorbances follow Beer-Lambert.  Takes effect at the next plot."));
}

// Both panes zoom together, so the two photographs stay comparable.
void TForm1::createViewMenu()
{
    QMenu* view = menuBar()->addMenu(tr("&View"));
    const auto zoomCommand = [this, view](const QString& text, const char* name, const QKeySequence& keys,
                                          const std::function<void(PictureZoom&)>& command) {
        QAction* action = view->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, [this, command] { zoomBoth(command); });
    };
    zoomCommand(tr("Zoom &In"), "zoomIn", QKeySequence::ZoomIn, [](PictureZoom& z) { z.zoomIn(); });
    // Ctrl+= as well: on most keyboards + needs Shift over =.
    findChild<QAction*>(QStringLiteral("zoomIn"))
        ->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomCommand(tr("Zoom &Out"), "zoomOut", QKeySequence::ZoomOut, [](PictureZoom& z) { z.zoomOut(); });
    zoomCommand(tr("&Actual Size (100 %)"), "actualSize", QKeySequence(Qt::CTRL | Qt::Key_0),
                [](PictureZoom& z) { z.actualSize(); });
    zoomCommand(tr("&Fit to Pane"), "fitToPane", QKeySequence(Qt::CTRL | Qt::Key_9),
                [](PictureZoom& z) { z.fitToPane(); });
}

void TForm1::zoomBoth(const std::function<void(PictureZoom&)>& command)
{
    guarded(prompts_, [&] {
        command(*zoom1_);
        command(*zoom2_);
    });
}

// What a screen reader says for each control: the captions under the fields
// repeat ("x (pixels)" four times), so each field names its photograph and
// end; the captions are the fields' labels all the same.  Tab goes through
// the window in reading order: the lists, the photographs, the sample's
// fields, the reference's, the width, then the plot's controls.
void TForm1::nameForScreenReaders()
{
    const auto name = [](QWidget* w, const QString& text) { w->setAccessibleName(text); };
    name(centralWidget(), "Spectrometer controls");
    name(ScrollBox1, tr("Sample pane"));
    name(ScrollBox2, tr("Reference pane"));
    // The photographs are images; the file shown is in the description.
    name(Image1, tr("Sample photograph"));
    name(Image2, tr("Reference photograph"));
    describePhotograph(TSpecImData::sample, QString());
    describePhotograph(TSpecImData::reference, QString());
    // The side names and the red strips only guide the eye.
    for (QLabel* decoration : {Label1, Label2, Label3, Label4, Label5})
        hideFromScreenReaders(decoration);
    name(DriveComboBox1, tr("Sample drive"));
    name(DirectoryListBox1, tr("Sample folders"));
    name(FileListBox1, tr("Sample photographs"));
    name(DriveComboBox2, tr("Reference drive"));
    name(DirectoryListBox2, tr("Reference folders"));
    name(FileListBox2, tr("Reference photographs"));
    name(TrackBar1, tr("Plot font size"));
    name(Edit14, tr("Plot font size (points)"));
    name(UpDown1->findChild<QWidget*>(QStringLiteral("up")), tr("Increase spectrum width"));
    name(UpDown1->findChild<QWidget*>(QStringLiteral("down")), tr("Decrease spectrum width"));
    Label8->setBuddy(edits[spectrumWidth]);
    Label23->setBuddy(TrackBar1);

    // Edit1 to Edit13 and the captions Label9 to Label20 under them.
    //: Screen reader names of the band's fields
    static const char* const fieldNames[13] = {
        QT_TR_NOOP("Sample blue end wavelength (nm)"),    QT_TR_NOOP("Sample blue end x (pixels)"),
        QT_TR_NOOP("Sample blue end y (pixels)"),         QT_TR_NOOP("Sample red end wavelength (nm)"),
        QT_TR_NOOP("Sample red end x (pixels)"),          QT_TR_NOOP("Sample red end y (pixels)"),
        QT_TR_NOOP("Spectrum width (pixels)"),            QT_TR_NOOP("Reference blue end wavelength (nm)"),
        QT_TR_NOOP("Reference blue end x (pixels)"),      QT_TR_NOOP("Reference blue end y (pixels)"),
        QT_TR_NOOP("Reference red end wavelength (nm)"),  QT_TR_NOOP("Reference red end x (pixels)"),
        QT_TR_NOOP("Reference red end y (pixels)")};
    for (std::size_t i = 0; i < edits.size(); ++i)
        name(edits[i], tr(fieldNames[i]));
    for (std::size_t i = 0; i < fieldCaptions.size(); ++i)
        fieldCaptions[i]->setBuddy(edits[kCaptionedFields[i]]);

    QList<QWidget*> order = {DriveComboBox1, DirectoryListBox1, FileListBox1, DriveComboBox2, DirectoryListBox2,
                             FileListBox2,   ScrollBox1,        ScrollBox2};
    for (const Field field : {sampleBlueWavelength, sampleBlueX, sampleBlueY, sampleRedWavelength, sampleRedX,
                              sampleRedY, referenceBlueWavelength, referenceBlueX, referenceBlueY,
                              referenceRedWavelength, referenceRedX, referenceRedY, spectrumWidth})
        order << edits[field];
    for (const RadioGroup* group : {RadioGroup1, RadioGroup2})
        for (int i = 0; i < group->count(); ++i)
            order << group->item(i);
    order << Button1 << Button2 << CheckBox1 << CheckBox2 << CheckBox3 << Button4 << TrackBar1 << Button3;
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void TForm1::createControls()
{
    // The controls sit on one client widget; when the window is smaller than
    // they need (a small screen, large scaling) the client scrolls in it.
    auto* client = named(new ControlPanel, "client");
    client->setAutoFillBackground(true);
    auto* scroller = named(new QScrollArea(this), "clientScroll");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);  // Tab scrolls each control into view itself
    scroller->setWidgetResizable(true);
    scroller->setWidget(client);
    setCentralWidget(scroller);
    client_ = client;

    createPanes(client);
    createFileLists(client);
    createGuides(client);
    createPlotChoices(client);
    createChart(client);
    createTypeBoxes(client);
    createFontSize(client);
    createFields(client);

    // Designed places; the layout rule moves them once the window is shown.
    // Labels take the size of their text in the fonts this machine has.
    placeControls(designedControls());
    for (QLabel* label : {Label21, Label23, Label6, Label7, Label8})
        label->adjustSize();
    for (QLabel* caption : fieldCaptions)
        caption->adjustSize();
    for (QLabel* vertical : {Label1, Label2})
        fitOneLetterALine(vertical);
    Label22->resize(Label22->width(), Label22->heightForWidth(Label22->width()));
    client->setMinimumSize(0, 0);
    nameForScreenReaders();
    resize(1192, 684 + menuBar()->sizeHint().height());
}

// The two photograph panes, each with its picture and zoom.
void TForm1::createPanes(QWidget* client)
{
    for (auto [pane, image, name, imageName] :
         {std::tuple{&ScrollBox1, &Image1, "ScrollBox1", "Image1"}, std::tuple{&ScrollBox2, &Image2, "ScrollBox2", "Image2"}}) {
        *pane = named(new QScrollArea(client), name);
        *image = named(new PictureView(), imageName);
        (*image)->resize(105, 105);
        (*pane)->setWidget(*image);
        (*pane)->setWidgetResizable(false);
        (*pane)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    zoom1_ = new PictureZoom(ScrollBox1, Image1);
    zoom2_ = new PictureZoom(ScrollBox2, Image2);
}

// Each pane's drive, folder and file lists, linked top to bottom.
void TForm1::createFileLists(QWidget* client)
{
    DriveComboBox1 = named(new DriveComboBox(client), "DriveComboBox1");
    DirectoryListBox1 = named(new DirectoryListBox(client), "DirectoryListBox1");
    FileListBox1 = named(new FileListBox(client), "FileListBox1");
    DriveComboBox2 = named(new DriveComboBox(client), "DriveComboBox2");
    DirectoryListBox2 = named(new DirectoryListBox(client), "DirectoryListBox2");
    FileListBox2 = named(new FileListBox(client), "FileListBox2");
    DriveComboBox1->setDirectoryList(DirectoryListBox1);
    DirectoryListBox1->setFileList(FileListBox1);
    DriveComboBox2->setDirectoryList(DirectoryListBox2);
    DirectoryListBox2->setFileList(FileListBox2);
}

// The spaced-out side names and the red bars that guide the eye from each
// pane to its lists.
void TForm1::createGuides(QWidget* client)
{
    const QFont bold10 = sized(font(), 10, true);
    //: Side name written one letter a line down a narrow strip: keep a space between letters, and the < marks
    Label1 = named(new QLabel(tr("< S a m p l e <"), client), "Label1");
    //: Side name written one letter a line down a narrow strip: keep a space between letters, and the > marks
    Label2 = named(new QLabel(tr("> R e f e r e n c e >"), client), "Label2");
    for (QLabel* vertical : {Label1, Label2}) {
        vertical->setFont(bold10);
        vertical->setWordWrap(true);  // narrow enough for one letter a line
        vertical->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }

    QPalette red = palette();
    red.setColor(QPalette::Window, Qt::red);
    red.setColor(QPalette::WindowText, Qt::red);
    Label3 = named(new QLabel(QString(27, QLatin1Char('_')), client), "Label3");
    // The strip's underscores draw its dark lower edge.
    Label3->setPalette(forcedColours(palette(), Qt::red, Qt::black));
    Label3->setAutoFillBackground(true);
    const QString bars = QStringLiteral("| ").repeated(15);
    Label4 = named(new QLabel(bars, client), "Label4");
    Label5 = named(new QLabel(bars, client), "Label5");
    for (QLabel* bar : {Label4, Label5}) {
        bar->setPalette(red);
        bar->setAutoFillBackground(true);
        bar->setWordWrap(true);
    }
}

// The trace and abscissa choices, the guidance shown in their place until
// both photographs are loaded, and the plot, export and exit buttons.
void TForm1::createPlotChoices(QWidget* client)
{
    RadioGroup1 = named(new RadioGroup(tr("Plot Trace Selection"),
                                       {tr("Intensity (Sample)"), tr("Intensity (Reference)"),
                                        tr("Intensity (Both)"), tr("Transmittance"),
                                        tr("Absorbance")},
                                       client),
                        "RadioGroup1");
    RadioGroup2 = named(new RadioGroup(tr("Abscissa Selection"),
                                       {tr("Pixel Number"), tr("Wavelength (nm)")}, client),
                        "RadioGroup2");
    //: Guide over the panes; the next step to take
    Label22 = named(new QLabel(tr("Load Sample and Reference Images"), client), "Label22");
    Label22->setFont(sized(font(), 12));
    Label22->setWordWrap(true);

    //: Button of fixed size, the text wrapped over three lines: Make Plot / Compute T (transmittance) / Compute A (absorbance)
    Button1 = named(new WrapButton(tr("Make Plot Compute T Compute A"), client), "Button1");
    //: Button of fixed size, the text wrapped over lines; Excel is the spreadsheet program
    Button2 = named(new WrapButton(tr("Generate Tab-delimited TXT File for Excel"), client), "Button2");
    //: Button of fixed size, about 75 px wide
    Button3 = named(new QPushButton(tr("Exit"), client), "Button3");
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
}

// The chart and the button that opens its editor.
void TForm1::createChart(QWidget* client)
{
    Chart1 = named(new ChartAdapter(client), "Chart1");
    designChart(*Chart1);

    //: Button of fixed size, about 75 px wide
    Button4 = named(new QPushButton(tr("Edit Chart"), client), "Button4");
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    Chart1->setLegendCoverNote(
        //: %1 is the Edit Chart button's text
        tr("The legend covers part of the plot: move or hide it with %1.")
            .arg(Button4->text()));
}

// The picture types the file lists and the open dialog show.
void TForm1::createTypeBoxes(QWidget* client)
{
    Label21 = named(new QLabel(tr("Input Image Formats"), client), "Label21");
    Label21->setFont(sized(font(), 10));
    CheckBox1 = named(new QCheckBox(QStringLiteral("BMP"), client), "CheckBox1");
    CheckBox2 = named(new QCheckBox(QStringLiteral("JPG"), client), "CheckBox2");
    CheckBox3 = named(new QCheckBox(QStringLiteral("PNG"), client), "CheckBox3");
    CheckBox2->setChecked(true);
}

// The plot's font size: a slider, and its value beside it.
void TForm1::createFontSize(QWidget* client)
{
    Label23 = named(new QLabel(tr("Plot Font Size"), client), "Label23");
    TrackBar1 = named(new QSlider(Qt::Horizontal, client), "TrackBar1");
    TrackBar1->setRange(4, 36);
    TrackBar1->setValue(14);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    Edit14 = named(new QLineEdit(QStringLiteral("14"), client), "Edit14");
    Edit14->setEnabled(false);
    connect(TrackBar1, &QSlider::valueChanged, this, &TForm1::TrackBar1Change);
}

// Each spectrum's fields with their headings and captions, and the width
// field both share with its arrows.
void TForm1::createFields(QWidget* client)
{
    Label6 = named(new QLabel(tr("Sample Spectrum Parameters"), client), "Label6");
    Label7 = named(new QLabel(tr("Reference Spectrum Parameters"), client), "Label7");
    Label8 = named(new QLabel(tr("Spectrum Width (Pixels)"), client), "Label8");
    for (QLabel* heading : {Label6, Label7, Label8})
        heading->setFont(sized(font(), 10));

    const QString blue = tr("Blue Wavelength (nm)");
    const QString redText = tr("Red Wavelength (nm)");
    //: Caption under a small field of about 60 px: the horizontal position in the photograph
    const QString x = tr("x (pixels)");
    //: Caption under a small field of about 60 px: the vertical position in the photograph
    const QString y = tr("y (pixels)");
    const QString captions[12] = {blue, redText, x, y, x, y, blue, x, y, redText, x, y};
    for (int i = 0; i < 12; ++i)
        fieldCaptions[i] = named(new QLabel(captions[i], client), QStringLiteral("Label%1").arg(9 + i).toLatin1().constData());
    for (int i = 0; i < 13; ++i) {
        edits[i] = named(new EntryField(client), QStringLiteral("Edit%1").arg(1 + i).toLatin1().constData());
        edits[i]->setText(QStringLiteral("0"));
    }
    edits[spectrumWidth]->setText(QStringLiteral("1"));
    UpDown1 = named(new UpDown(edits[spectrumWidth], 1, 100, 1, client), "UpDown1");
}

void TForm1::FormCreate()
{
    dataopendialogFilter = jpgOnly();
    FileListBox1->setMask(dataopendialogFilter);
    FileListBox2->setMask(dataopendialogFilter);

    ScratchPicture1 = Picture();
    ScratchPicture2 = Picture();
    Pic1Loaded = false;
    Pic2Loaded = false;

    RadioGroup1->hide();
    RadioGroup2->hide();
    Button1->hide();
    Button2->hide();
    Label22->show();

    // In the order of the slots (SpecInput).
    SampleSpectrum.SpecInputs = {edits[sampleBlueWavelength], edits[sampleRedWavelength], edits[sampleBlueX],
                                 edits[sampleBlueY],          edits[sampleRedX],          edits[sampleRedY],
                                 edits[spectrumWidth]};

    VantrelFormatSettings = QLocale::system();
    VantrelFormatSettings.setNumberOptions(QLocale::OmitGroupSeparator);

    MyFileNameCache = QStringLiteral("TabDelimitedVantrelData.txt");

    const auto number = [this](const char* text) { return VantrelFormatSettings.toDouble(QString::fromLatin1(text)); };
    const auto shown = [this](double value) { return VantrelFormatSettings.toString(value, 'f', 1); };
    SampleSpectrum.MinLambda = number("400");
    edits[sampleBlueWavelength]->setText(shown(400));
    SampleSpectrum.MaxLambda = number("720");
    edits[sampleRedWavelength]->setText(shown(720));

    SampleSpectrum.xminpixel = SampleSpectrum.xmaxpixel = SampleSpectrum.yminpixel = SampleSpectrum.ymaxpixel = 0;
    SampleSpectrum.pixheight = 1;
    SampleSpectrum.Speccurrent = false;

    ReferenceSpectrum.SpecInputs = {edits[referenceBlueWavelength], edits[referenceRedWavelength],
                                    edits[referenceBlueX],          edits[referenceBlueY],
                                    edits[referenceRedX],           edits[referenceRedY],
                                    edits[spectrumWidth]};
    ReferenceSpectrum.MinLambda = number("400");
    edits[referenceBlueWavelength]->setText(shown(400));
    RatioSpec.wavelength.clear();
    ReferenceSpectrum.MaxLambda = number("720");
    edits[referenceRedWavelength]->setText(shown(720));

    ReferenceSpectrum.xminpixel = ReferenceSpectrum.xmaxpixel = ReferenceSpectrum.yminpixel = ReferenceSpectrum.ymaxpixel = 0;
    ReferenceSpectrum.pixheight = 1;
    ReferenceSpectrum.Speccurrent = false;

    Button1->setEnabled(false);
    Button2->setEnabled(false);

    checkboxlist = {CheckBox1, CheckBox2, CheckBox3};

    seriesSetup();
    TrackBar1Change();
}

void TForm1::seriesSetup()
{
    ::seriesSetup(*Chart1);
}

void TForm1::TrackBar1Change()
{
    guarded(prompts_, [this] {
        const int p = TrackBar1->value();
        Edit14->setText(QString::number(p));
        setPlotFontSize(*Chart1, p);
        Chart1->replot();
    });
}

void TForm1::Button4Click()
{
    guarded(prompts_, [this] {
        chartEditorSize_ = fitEditorSize(chartEditorSize_, centralWidget()->size());
        ChartEditor editor(*Chart1, prompts_, this, &printer());
        editor.resize(chartEditorSize_);
        prompts_.exec(editor);
    });
}

// The application's printer: the set-up dialog chooses it, and both the
// print command and the chart editor print on it.
QPrinter& TForm1::printer()
{
    if (!printer_)
        printer_ = newChartPrinter();
    return *printer_;
}

void TForm1::Print1Click()
{
    guarded(prompts_, [this] {
        if (!prompts_.print(printer()))
            return;
        // Intended: the print command opens and ends an empty job; the chart
        // editor is where the chart is printed.
        QPainter job;
        const bool opened = job.begin(&printer());
        prompts_.message(tr("Printing numbers not coded.\r"
                            "Click the \"Generate Tab-delimited TXT\" button to send data to a spreadsheet.\r"
                            "To print the plot, use the print function in the chart editor."));
        if (opened)
            job.end();  // an empty document
    });
}

void TForm1::PrintSetup1Click()
{
    guarded(prompts_, [this] {
        prompts_.printSetup(printer());
    });
}

void TForm1::About1Click()
{
    guarded(prompts_, [this] {
        if (about_)
            about_->showOver(this);
    });
}

// Ends the event loop outright: a quit request would first ask every window
// to close, and the About window only hides when asked.
void TForm1::Button3Click()
{
    QCoreApplication::exit(0);
}

void TForm1::Exit1Click()
{
    close();
    QCoreApplication::exit(0);
}
