// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_editor.h"

#include "chart/chart_accessible.h"
#include "core/identity.h"
#include "widgets/accessible_controls.h"
#include "windows/chart_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace {

// Runs a tabbed dialog that edits a chart in place and prints it or saves it to a file. The chart
// holds the settings and the widgets mirror them: a field's signal goes through applyChange, which
// calls a setter on the chart, replots and reads both axis pages back. Filling widgets from the
// chart raises the same signals, so the load functions set loading_, and applyChange and
// applyLimit return at once while it is set. Showing the dialog reloads its fields and puts back
// its size and place; hiding it records them.
const QString kPositionKey = QStringLiteral("ChartEditor/position");

// The name is the untranslated source text. loadSeries passes it to tr when it fills the colour
// list, so the table can be built before a translator is installed.
struct NamedColour {
    const char* name;
    QColor colour;
};

// The order here is the order of the list on the Series page. The array size must match the number
// of entries: a spare slot would hold a null name and an invalid colour. The context "ChartEditor"
// must stay the one that the class's own tr looks in.
const std::array<NamedColour, 16> kPalette{{
    //: Colour names in the series colour list
    {QT_TRANSLATE_NOOP("ChartEditor", "Red"), QColor(255, 0, 0)},
    {QT_TRANSLATE_NOOP("ChartEditor", "Green"), QColor(0, 128, 0)},
    {QT_TRANSLATE_NOOP("ChartEditor", "Blue"), QColor(0, 0, 255)},
    {QT_TRANSLATE_NOOP("ChartEditor", "Black"), QColor(0, 0, 0)},
    {QT_TRANSLATE_NOOP("ChartEditor", "Maroon"), QColor(128, 0, 0)},
    {QT_TRANSLATE_NOOP("ChartEditor", "Lime"), QColor(0, 255, 0)},
    {QT_TRANSLATE_NOOP("ChartEditor", "Aqua"), QColor(0, 255, 255)},
    {QT_TRANSLATE_NOOP("ChartEditor", "Purple"), QColor(128, 0, 128)},
    {QT_TRANSLATE_NOOP("ChartEditor", "Navy"), QColor(0, 0, 128)},
    {QT_TRANSLATE_NOOP("ChartEditor", "Olive"), QColor(128, 128, 0)},
    {QT_TRANSLATE_NOOP("ChartEditor", "Teal"), QColor(0, 128, 128)},
    {QT_TRANSLATE_NOOP("ChartEditor", "Grey"), QColor(128, 128, 128)},
    {QT_TRANSLATE_NOOP("ChartEditor", "Silver"), QColor(192, 192, 192)},
    {QT_TRANSLATE_NOOP("ChartEditor", "Fuchsia"), QColor(255, 0, 255)},
    {QT_TRANSLATE_NOOP("ChartEditor", "Yellow"), QColor(255, 255, 0)},
    {QT_TRANSLATE_NOOP("ChartEditor", "Orange"), QColor(255, 165, 0)},
}};

// Both directions use this locale: shown writes numbers with it and applyLimit parses them with
// it, so a decimal comma written is a decimal comma read. Leaving out group separators keeps
// 12345.5 from being shown as 12,345.5 in an editable field.
QLocale numberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 appears as 0.3. A limit that
// was typed with up to fifteen digits comes back from this text as the same double, which lets
// applyLimit see that it has not changed.
QString shown(double value)
{
    return numberLocale().toString(value, 'g', 15);
}

QIcon swatch(const QColor& colour)
{
    QPixmap picture(16, 16);
    picture.fill(colour);
    return QIcon(picture);
}

// The box has no parent yet; the form layout it is added to gives it one. A chart size outside 1
// to 72 is shown cut to the range, but loading does not write the cut value back to the chart.
QSpinBox* fontSizeBox(const QString& name)
{
    auto* box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(1, 72);
    //: Unit after a font size, points; keep the space in front
    box->setSuffix(ChartEditor::tr(" pt"));
    return box;
}

QLineEdit* lineField(const QString& name)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    return field;
}

}  // namespace

// Keeps each side between a fifth and three quarters of the client area, in whole pixels. The
// sides are limited separately, so the proportions may change: with a client of 1000 x 800, a
// stored 900 x 100 becomes 750 x 160. The lower limits are applied last.
QSize fitEditorSize(QSize stored, QSize client)
{
    int width = stored.width();
    int height = stored.height();
    const int cw = client.width();
    const int ch = client.height();
    if (width > 3 * cw / 4)
        width = 3 * cw / 4;
    if (height > 3 * ch / 4)
        height = 3 * ch / 4;
    if (width < 2 * cw / 10)
        width = 2 * cw / 10;
    if (height < 2 * ch / 10)
        height = 2 * ch / 10;
    return {width, height};
}

// Gives the largest rectangle with the chart's proportions that fits the page, centred on it. A
// chart of 800 x 600 on a page of 2000 x 1200 becomes 1600 x 1200, moved 200 to the right. An
// empty chart size has no proportions to keep, so 4:3 stands in for it. The page's own top left
// corner is added, since it need not be at zero.
QRect printArea(QSize chart, const QRect& page)
{
    const QSize area = (chart.isEmpty() ? QSize(4, 3) : chart).scaled(page.size(), Qt::KeepAspectRatio);
    return QRect(page.topLeft() + QPoint((page.width() - area.width()) / 2, (page.height() - area.height()) / 2), area);
}

// The chart and the prompts are held by reference and must outlive the dialog. The printer may be
// null, in which case printChart makes one for each print.
ChartEditor::ChartEditor(ChartAdapter& chart, ChartDialogs& prompts, QWidget* parent, QPrinter* printer)
    : QDialog(parent), chart_(chart), prompts_(prompts), printer_(printer)
{
    setWindowTitle(tr("Chart Editor"));

    auto* tabs = new QTabWidget;
    tabs->setAccessibleName(tr("Chart settings"));
    tabs->addTab(buildChartPage(), tr("Chart"));
    tabs->addTab(buildAxisPage(ChartAdapter::Axis::left, left_), tr("Left Axis"));
    tabs->addTab(buildAxisPage(ChartAdapter::Axis::bottom, bottom_), tr("Bottom Axis"));
    tabs->addTab(buildSeriesPage(), tr("Series"));

    auto* print = new QPushButton(tr("Print..."));
    print->setObjectName(QStringLiteral("printButton"));
    auto* save = new QPushButton(tr("Save As..."));
    save->setObjectName(QStringLiteral("saveButton"));
    auto* close = new QPushButton(tr("Close"));
    close->setObjectName(QStringLiteral("closeButton"));
    // Return ends an edit in a field; it must not also press a button.
    for (QPushButton* button : {print, save, close})
        button->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &ChartEditor::printChart);
    connect(save, &QPushButton::clicked, this, &ChartEditor::saveChart);
    // Accepting hides the dialog through setVisible, so the button also records the size and
    // position.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // A PNG is saved this wide, the chart laid out as on screen and drawn
    // larger, so that it stays sharp on a slide or a page.
    pngWidth_ = new QSpinBox;
    pngWidth_->setObjectName(QStringLiteral("pngWidth"));
    pngWidth_->setAccessibleName(tr("PNG width (pixels)"));
    // The range has to come before the value: a new spin box allows 0 to 99 and would cut 1600
    // down to 99.
    pngWidth_->setRange(100, 10000);
    pngWidth_->setSuffix(tr(" px"));
    pngWidth_->setValue(std::max(1600, chart_.width()));
    pngResolution_ = new QSpinBox;
    pngResolution_->setObjectName(QStringLiteral("pngResolution"));
    pngResolution_->setAccessibleName(tr("PNG resolution (dots per inch)"));
    pngResolution_->setRange(72, 1200);
    pngResolution_->setSuffix(tr(" dpi"));
    pngResolution_->setValue(150);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(save);
    buttons->addWidget(new QLabel(QStringLiteral("PNG")));
    buttons->addWidget(pngWidth_);
    //: Between the PNG width and resolution fields: "PNG [800 px] at [96 dpi]"
    buttons->addWidget(new QLabel(tr("at")));
    buttons->addWidget(pngResolution_);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->addWidget(tabs);
    contentLayout->addLayout(buttons);

    // Scrolled, so that the fitted size can be smaller than the pages.
    auto* scroll = new QScrollArea;
    scroll->setAccessibleName(tr("Chart editor"));
    // The pages widen with the dialog, and scroll bars appear once it is smaller than they can
    // shrink to.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    resize(storedSize_);
    // Writes to widgets on all four pages, so it has to follow the building of the tabs.
    loadFromChart();
}

ChartEditor::~ChartEditor() = default;

// Text fields report when an edit ends, by Return or loss of focus, so a half-typed title does not
// replot the chart. Check boxes and spin boxes apply each change as it happens.
QWidget* ChartEditor::buildChartPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);

    title_ = lineField(QStringLiteral("title"));
    connect(title_, &QLineEdit::editingFinished, this,
            [this] { applyChange([this] { chart_.setTitle(title_->text()); }); });
    form->addRow(tr("Title:"), title_);

    titleSize_ = fontSizeBox(QStringLiteral("titleSize"));
    connect(titleSize_, &QSpinBox::valueChanged, this,
            [this](int points) { applyChange([this, points] { chart_.setTitleFontSize(points); }); });
    form->addRow(tr("Title font size:"), titleSize_);

    legendShown_ = new QCheckBox(tr("Show the legend"));
    legendShown_->setObjectName(QStringLiteral("legendShown"));
    connect(legendShown_, &QCheckBox::toggled, this,
            [this](bool on) { applyChange([this, on] { chart_.setLegendVisible(on); }); });
    form->addRow(legendShown_);

    const auto percentBox = [](const QString& name) {
        auto* box = new QSpinBox;
        box->setObjectName(name);
        box->setRange(0, 100);
        box->setSuffix(tr(" %"));
        return box;
    };
    legendLeft_ = percentBox(QStringLiteral("legendLeft"));
    legendTop_ = percentBox(QStringLiteral("legendTop"));
    // The chart takes the legend's place as a pair, so a change in either box sends both values.
    for (QSpinBox* box : {legendLeft_, legendTop_})
        connect(box, &QSpinBox::valueChanged, this, [this] {
            applyChange([this] { chart_.setLegendPosition(legendLeft_->value(), legendTop_->value()); });
        });
    form->addRow(tr("Legend left (%):"), legendLeft_);
    form->addRow(tr("Legend top (%):"), legendTop_);

    legendSize_ = fontSizeBox(QStringLiteral("legendSize"));
    connect(legendSize_, &QSpinBox::valueChanged, this,
            [this](int points) { applyChange([this, points] { chart_.setLegendFontSize(points); }); });
    form->addRow(tr("Legend font size:"), legendSize_);

    peakLabels_ = new QCheckBox(tr("Label the main peaks"));
    peakLabels_->setObjectName(QStringLiteral("peakLabels"));
    connect(peakLabels_, &QCheckBox::toggled, this,
            [this](bool on) { applyChange([this, on] { chart_.setLabelsShown(on); }); });
    form->addRow(peakLabels_);
    return page;
}

// Builds the same page for either axis and stores its widgets in the given fields. The title's
// handler keeps a reference to them, so they must be members that live as long as the dialog, not
// a local copy. Object names start with the axis, as in "leftMinimum" and "bottomMinimum".
QWidget* ChartEditor::buildAxisPage(ChartAdapter::Axis axis, AxisFields& fields)
{
    const QString prefix = axis == ChartAdapter::Axis::left ? QStringLiteral("left") : QStringLiteral("bottom");
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);

    fields.title = lineField(prefix + QStringLiteral("Title"));
    connect(fields.title, &QLineEdit::editingFinished, this, [this, axis, &fields] {
        applyChange([this, axis, &fields] { chart_.setAxisTitle(axis, fields.title->text()); });
    });
    form->addRow(tr("Title:"), fields.title);

    fields.titleShown = new QCheckBox(tr("Show the title"));
    fields.titleShown->setObjectName(prefix + QStringLiteral("TitleShown"));
    connect(fields.titleShown, &QCheckBox::toggled, this,
            [this, axis](bool on) { applyChange([this, axis, on] { chart_.setAxisTitleVisible(axis, on); }); });
    form->addRow(fields.titleShown);

    fields.automatic = new QCheckBox(tr("Automatic scaling"));
    fields.automatic->setObjectName(prefix + QStringLiteral("Automatic"));
    // The reload at the end of applyChange then enables or disables the minimum and maximum fields
    // to match.
    connect(fields.automatic, &QCheckBox::toggled, this,
            [this, axis](bool on) { applyChange([this, axis, on] { chart_.setAxisAutomatic(axis, on); }); });
    form->addRow(fields.automatic);

    fields.minimum = lineField(prefix + QStringLiteral("Minimum"));
    fields.maximum = lineField(prefix + QStringLiteral("Maximum"));
    fields.increment = lineField(prefix + QStringLiteral("Increment"));
    // applyLimit tells the three fields apart by this pointer. It is captured by value because the
    // loop variable is gone when the signal arrives.
    for (QLineEdit* field : {fields.minimum, fields.maximum, fields.increment})
        connect(field, &QLineEdit::editingFinished, this, [this, axis, field] { applyLimit(axis, field); });
    form->addRow(tr("Minimum:"), fields.minimum);
    form->addRow(tr("Maximum:"), fields.maximum);
    form->addRow(tr("Increment (0: automatic):"), fields.increment);

    fields.labelSize = fontSizeBox(prefix + QStringLiteral("LabelSize"));
    connect(fields.labelSize, &QSpinBox::valueChanged, this, [this, axis](int points) {
        applyChange([this, axis, points] { chart_.setAxisLabelFontSize(axis, points); });
    });
    form->addRow(tr("Label font size:"), fields.labelSize);

    fields.titleSize = fontSizeBox(prefix + QStringLiteral("TitleSize"));
    connect(fields.titleSize, &QSpinBox::valueChanged, this, [this, axis](int points) {
        applyChange([this, axis, points] { chart_.setAxisTitleFontSize(axis, points); });
    });
    form->addRow(tr("Title font size:"), fields.titleSize);

    // Both axis pages have the same captions: each field names its axis.
    //: Screen reader names of the axis pages' fields
    const std::tuple<QWidget*, const char*, const char*> spoken[] = {
        {fields.title, QT_TR_NOOP("Left axis title"), QT_TR_NOOP("Bottom axis title")},
        {fields.titleShown, QT_TR_NOOP("Left axis title shown"), QT_TR_NOOP("Bottom axis title shown")},
        {fields.automatic, QT_TR_NOOP("Left axis automatic scaling"), QT_TR_NOOP("Bottom axis automatic scaling")},
        {fields.minimum, QT_TR_NOOP("Left axis minimum"), QT_TR_NOOP("Bottom axis minimum")},
        {fields.maximum, QT_TR_NOOP("Left axis maximum"), QT_TR_NOOP("Bottom axis maximum")},
        {fields.increment, QT_TR_NOOP("Left axis increment (0: automatic)"),
         QT_TR_NOOP("Bottom axis increment (0: automatic)")},
        {fields.labelSize, QT_TR_NOOP("Left axis label font size"), QT_TR_NOOP("Bottom axis label font size")},
        {fields.titleSize, QT_TR_NOOP("Left axis title font size"), QT_TR_NOOP("Bottom axis title font size")},
    };
    // The table holds both names as source text, marked for translation there; tr looks up the one
    // that fits this axis at run time.
    for (const auto& [field, left, bottom] : spoken)
        field->setAccessibleName(tr(axis == ChartAdapter::Axis::left ? left : bottom));
    return page;
}

// The position in the series list is the series' index in the chart. The handlers read it when a
// signal arrives, so they act on the series chosen at that moment.
QWidget* ChartEditor::buildSeriesPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);

    series_ = new QComboBox;
    series_->setObjectName(QStringLiteral("series"));
    // Heard as "Series", each choice by the series' legend text.
    speakNameFirst(series_);
    series_->setAccessibleName(tr("Series"));
    // This also fires while loadFromChart clears and refills the list, so loadSeries has to cope
    // with index -1 and with a load already under way.
    connect(series_, &QComboBox::currentIndexChanged, this, [this] { loadSeries(); });
    form->addRow(tr("Series:"), series_);

    seriesDrawn_ = new QCheckBox(tr("Drawn"));
    seriesDrawn_->setObjectName(QStringLiteral("seriesDrawn"));
    connect(seriesDrawn_, &QCheckBox::toggled, this, [this](bool on) {
        const int index = series_->currentIndex();
        applyChange([this, index, on] { chart_.setSeriesDrawn(index, on); });
    });
    form->addRow(seriesDrawn_);

    seriesColour_ = new QComboBox;
    seriesColour_->setObjectName(QStringLiteral("seriesColour"));
    connect(seriesColour_, &QComboBox::currentIndexChanged, this, [this](int choice) {
        const int index = series_->currentIndex();
        const QColor colour = seriesColour_->itemData(choice).value<QColor>();
        // Clearing the list reports choice -1, which has no colour behind it.
        if (choice >= 0 && colour.isValid())
            applyChange([this, index, colour] { chart_.setSeriesColor(index, colour); });
    });
    form->addRow(tr("Colour:"), seriesColour_);

    penWidth_ = new QSpinBox;
    penWidth_->setObjectName(QStringLiteral("penWidth"));
    penWidth_->setRange(1, 20);
    connect(penWidth_, &QSpinBox::valueChanged, this, [this](int width) {
        const int index = series_->currentIndex();
        applyChange([this, index, width] { chart_.setPenWidth(index, width); });
    });
    form->addRow(tr("Pen width:"), penWidth_);
    return page;
}

ChartEditor::AxisFields& ChartEditor::fieldsOf(ChartAdapter::Axis axis)
{
    return axis == ChartAdapter::Axis::left ? left_ : bottom_;
}

// While the dialog is open this is the size last set or recorded, not the current one; resizing by
// hand is taken over when the dialog is hidden.
QSize ChartEditor::storedSize() const
{
    return storedSize_;
}

// Stored as well as applied, because the next showing resizes to the stored size again. The size
// is taken as given, without the limits of fitEditorSize.
void ChartEditor::setStoredSize(QSize size)
{
    storedSize_ = size;
    resize(size);
}

// Showing, hiding, accepting and rejecting the dialog all pass through here. The isVisible checks
// limit the work to real changes, so showing an open dialog again does not reload its fields or
// move it. When hiding, size and position are read before the base class takes the window away.
void ChartEditor::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        loadFromChart();
        resize(storedSize_);
        // Moved before showing, so the dialog isn't centred over it first.
        restorePosition();
    } else if (!visible && isVisible()) {
        storedSize_ = size();
        rememberPosition();
    }
    QDialog::setVisible(visible);
}

// Does nothing if no position was ever stored, which leaves the placing to Qt. The point tested
// lies 16 pixels inside the top left corner, so a window slightly over the screen's edge still
// counts: with a single screen starting at (0, 0), a position of (-8, 0) is tested at (8, 16) and
// accepted.
void ChartEditor::restorePosition()
{
    const QSettings settings(QString::fromLatin1(kOrganisationName), QString::fromLatin1(kApplicationTitle));
    const QVariant stored = settings.value(kPositionKey);
    if (!stored.isValid())
        return;
    const QPoint position = stored.toPoint();
    // A place on a screen that is gone would hide the dialog.
    if (QGuiApplication::screenAt(position + QPoint(16, 16)) == nullptr)
        return;
    move(position);
}

// pos() and move() both count the window frame, so the dialog does not creep by the height of its
// title bar from one showing to the next. The settings names must match those in restorePosition.
void ChartEditor::rememberPosition()
{
    QSettings settings(QString::fromLatin1(kOrganisationName), QString::fromLatin1(kApplicationTitle));
    settings.setValue(kPositionKey, pos());
}

// Refreshes every page from the chart. Without loading_, the first widget set would send its value
// back and start a replot while the others still show old values.
void ChartEditor::loadFromChart()
{
    loading_ = true;
    title_->setText(chart_.title());
    titleSize_->setValue(chart_.titleFontSize());
    legendShown_->setChecked(chart_.legendVisible());
    // The chart's percentages can have fractions that the boxes cannot show. The rounding stays in
    // the boxes until one is changed: with the legend at 33.4 and 10.6, setting the left box to 40
    // sends 40 and 11.
    legendLeft_->setValue(static_cast<int>(std::lround(chart_.legendLeftPercent())));
    legendTop_->setValue(static_cast<int>(std::lround(chart_.legendTopPercent())));
    legendSize_->setValue(chart_.legendFontSize());
    peakLabels_->setChecked(chart_.labelsShown());

    // Clearing the list loses the choice, so it is kept and set again below. If the chart now has
    // fewer series, the first is chosen instead.
    const int chosen = series_->currentIndex();
    series_->clear();
    for (int i = 0; i < chart_.seriesCount(); ++i) {
        const QString title = chart_.seriesTitle(i);
        // The title is filled in last, so a "%1" inside it stays as it is. Numbering starts at 0,
        // like the chart's index.
        series_->addItem(tr("%1: %2").arg(i).arg(title.isEmpty() ? tr("(untitled)") : title));
        series_->setItemData(i, spokenSeriesName(chart_, i), Qt::AccessibleTextRole);
    }
    series_->setCurrentIndex(chosen >= 0 && chosen < series_->count() ? chosen : 0);
    loading_ = false;

    loadAxis(ChartAdapter::Axis::left);
    loadAxis(ChartAdapter::Axis::bottom);
    // A list that was empty and stays empty raises no signal, so this call is what disables the
    // series fields when the chart has no series.
    loadSeries();
}

// Check boxes and spin boxes emit their signals when set from code too, hence loading_. Limits are
// written through shown, the form that applyLimit can parse back.
void ChartEditor::loadAxis(ChartAdapter::Axis axis)
{
    AxisFields& fields = fieldsOf(axis);
    const bool wasLoading = loading_;
    loading_ = true;
    fields.title->setText(chart_.axisTitle(axis));
    fields.titleShown->setChecked(chart_.axisTitleVisible(axis));
    fields.automatic->setChecked(chart_.axisAutomatic(axis));
    fields.minimum->setText(shown(chart_.axisMinimum(axis)));
    fields.maximum->setText(shown(chart_.axisMaximum(axis)));
    fields.increment->setText(shown(chart_.axisIncrement(axis)));
    // While scaling is automatic the next redraw overwrites the limits.
    fields.minimum->setEnabled(!chart_.axisAutomatic(axis));
    fields.maximum->setEnabled(!chart_.axisAutomatic(axis));
    fields.labelSize->setValue(chart_.axisLabelFontSize(axis));
    fields.titleSize->setValue(chart_.axisTitleFontSize(axis));
    loading_ = wasLoading;
}

// Without a valid series the fields are disabled and keep their last contents. Otherwise the
// colour list is rebuilt from the palette each time, so that an extra colour added for one series
// does not stay in the list for the next.
void ChartEditor::loadSeries()
{
    const int index = series_->currentIndex();
    const bool exists = index >= 0 && index < chart_.seriesCount();
    seriesDrawn_->setEnabled(exists);
    seriesColour_->setEnabled(exists);
    penWidth_->setEnabled(exists);
    if (!exists)
        return;

    // The earlier value is restored, not simply false. When loadFromChart adds the first series,
    // the list's signal runs this function in the middle of that load; ending with false would let
    // the remaining steps there write to the chart.
    const bool wasLoading = loading_;
    loading_ = true;
    seriesDrawn_->setChecked(chart_.seriesDrawn(index));
    penWidth_->setValue(chart_.penWidth(index));
    const QColor colour = chart_.seriesColor(index);
    seriesColour_->clear();
    int chosen = -1;
    for (const NamedColour& entry : kPalette) {
        // The count before an entry is added is the index it will get: blue comes after red and
        // green, so it is found at 2. The comparison is exact and includes the opacity.
        if (entry.colour == colour)
            chosen = seriesColour_->count();
        seriesColour_->addItem(swatch(entry.colour), tr(entry.name), entry.colour);
    }
    // A colour outside the palette gets an entry of its own at the end, named by its code:
    // QColor(10, 20, 30) is added at index 16 as "#0a141e". The list thus shows the series' real
    // colour and not a near match.
    if (chosen < 0) {
        chosen = seriesColour_->count();
        seriesColour_->addItem(swatch(colour), colour.name(), colour);
    }
    seriesColour_->setCurrentIndex(chosen);
    loading_ = wasLoading;
}

// The way from the widgets to the chart. The change runs before this returns, so callers may
// capture locals by reference. If the chart refuses with a ChartError, nothing is replotted, and
// the fields go back to the chart's values before the message opens.
void ChartEditor::applyChange(const std::function<void()>& change)
{
    if (loading_)
        return;
    try {
        change();
    } catch (const ChartError& error) {
        loadFromChart();
        prompts_.message(QString::fromUtf8(error.what()));
        return;
    }
    chart_.replot();
    // Automatic scaling may have moved the limits; series titles stay.
    loadAxis(ChartAdapter::Axis::left);
    loadAxis(ChartAdapter::Axis::bottom);
}

// Handles the end of an edit in a minimum, maximum or increment field. Text that is not a number
// is replaced by the chart's value and reported; a new number goes through applyChange, which also
// deals with a refusal by the chart.
void ChartEditor::applyLimit(ChartAdapter::Axis axis, QLineEdit* field)
{
    if (loading_)
        return;
    const AxisFields& fields = fieldsOf(axis);
    const QString text = field->text().trimmed();
    bool ok = false;
    const double value = numberLocale().toDouble(text, &ok);
    const double current = field == fields.minimum   ? chart_.axisMinimum(axis)
                           : field == fields.maximum ? chart_.axisMaximum(axis)
                                                     : chart_.axisIncrement(axis);
    // Leaving a field without a new value does not touch the chart; the text is only tidied, so
    // "500.0" becomes "500" when the limit is 500. The test of ok matters because a failed
    // conversion yields 0: "abc" would otherwise pass for an unchanged limit of 0 and get no
    // message.
    if (ok && value == current) {
        field->setText(shown(current));
        return;
    }
    if (!ok) {
        // Restored before the message, whose focus change ends the edit again.
        loadAxis(axis);
        prompts_.message(tr("\"%1\" is not a number.").arg(text));
        return;
    }
    applyChange([this, axis, field, &fields, value] {
        if (field == fields.minimum)
            chart_.setAxisMinimum(axis, value);
        else if (field == fields.maximum)
            chart_.setAxisMaximum(axis, value);
        else
            chart_.setAxisIncrement(axis, value);
    });
}

// The caller owns the printer. HighResolution makes it work at the printer's resolution and not
// the screen's.
std::unique_ptr<QPrinter> newChartPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageOrientation(QPageLayout::Landscape);
    return printer;
}

void ChartEditor::printChart()
{
    // Declared out here so that a printer made in this function lives until the drawing is done.
    // It is new for each call, so choices made in its print dialog are not kept for the next,
    // while a printer given to the constructor is used again.
    std::unique_ptr<QPrinter> own;
    if (!printer_)
        own = newChartPrinter();
    QPrinter& printer = printer_ ? *printer_ : *own;
    if (!prompts_.print(printer))
        return;
    // Created after the dialog is accepted, so cancelling starts no print job, and declared after
    // the printer, so it is destroyed first.
    QPainter painter;
    if (!painter.begin(&printer)) {
        prompts_.message(tr("The chart could not be printed: the printer did not start."));
        return;
    }
    // As large as the page allows, with the chart's proportions on screen.
    chart_.print(painter, printArea(chart_.size(), painter.viewport()));
    painter.end();
}

// The file's suffix decides how the chart is saved: PNG, in upper or lower case, uses the width
// and resolution boxes, and other suffixes ignore them. A failure is reported and the dialog stays
// open.
void ChartEditor::saveChart()
{
    const auto chosen = prompts_.saveFile(QStringLiteral("Chart.png"), QStringLiteral("png"),
                                          tr("PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)"));
    if (!chosen)
        return;
    QString path = *chosen;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    // A chart that is not laid out yet, or is very small, is saved at 800 x 600. This also keeps
    // the width that is divided by below from being zero.
    const QSize size = chart_.width() >= 100 && chart_.height() >= 100 ? chart_.size() : QSize(800, 600);
    const bool png = QFileInfo(path).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    try {
        // The layout size stays that of the screen and the wanted width becomes a scale: 1600
        // pixels from a chart 800 wide gives 2. The division is done in double, as whole numbers
        // would turn 1600 / 900 into 1.
        if (png)
            chart_.saveAs(path, size, double(pngWidth_->value()) / size.width(), pngResolution_->value());
        else
            chart_.saveAs(path, size);
    } catch (const ChartError& error) {
        prompts_.message(QString::fromUtf8(error.what()));
    }
}
