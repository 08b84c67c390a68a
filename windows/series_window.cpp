// SPDX-License-Identifier: GPL-3.0-or-later
#include "series_window.h"

#include "chart/chart_adapter.h"
#include "core/limits.h"
#include "core/one_decimal.h"
#include "widgets/native_names.h"
#include "windows/prompts.h"
#include "windows/screen_fit.h"
#include "windows/series_host.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// The window's controls and the rows it edits; series_window_run.cpp
// measures them, series_window_results.cpp shows what they give.

namespace {

// Builds the dialog's controls and carries edits into state_, from which the table, the charts and
// the summary are then analysed and shown again. measurements_ runs parallel to state_.entries,
// one for each row, so the two must grow and shrink together. filling_ marks the writes the code
// itself makes to the controls, whose signals would otherwise come back as edits. Options that
// change how photographs are read drop the measurements, while the others only analyse again what
// was measured.
constexpr QSize kWantedSize(1000, 720);

// Every kind of picture the program reads: a series is rarely photographed
// in the format the main window's type boxes happen to show.
QString seriesPictures()
{
    //: File type filter: translate "Pictures" only; keep the patterns from the | on
    return SeriesWindow::tr("Pictures|*.bmp;*.BMP;*.jpg;*.JPG;*.jpeg;*.JPEG;*.png;*.PNG");
}

// Used as plain column numbers, so the order must match the header labels in buildRows, and the
// count the table's six columns. readCell takes edits from the name, concentration and in-fit
// columns only; showRow fills the rest.
enum Column { nameColumn, photographsColumn, concentrationColumn, inFitColumn, absorbanceColumn, estimateColumn };

QString fileName(const QString& path)
{
    return shownName(QFileInfo(path).fileName());
}

// A row's name as the batch tool gives it: its photographs' names joined.
QString defaultName(const QStringList& photographs)
{
    // Two files x.png and y.png give "x.png;y.png", whatever their folders. The names do not go
    // through shownName, and addPhotographsToRow compares a row's name with this text to tell
    // whether the user has renamed the row.
    QStringList names;
    for (const QString& path : photographs)
        names << QFileInfo(path).fileName();
    return names.join(QLatin1Char(';'));
}

}  // namespace

SeriesWindow::SeriesWindow(SeriesHost& host, Prompts& prompts, QWidget* parent)
    : QDialog(parent), host_(host), prompts_(prompts)
{
    setObjectName(QStringLiteral("seriesWindow"));
    setWindowTitle(tr("Concentration Series"));
    // Taken from the host once, as a starting value; the check box later changes state_ and leaves
    // the host's choice alone.
    state_.linearLight = host_.sumsLinearLight();
    buildControls();
    // buildControls must have run by now: showRows writes through the member pointers it sets.
    showRows();
    showResults();
    // A wish only: showEvent cuts it down to the screen at the first showing.
    resize(kWantedSize);
}

// Widgets belong to their Qt parents, which delete them; the member pointers and editing_ only
// refer to them and must not delete anything.
void SeriesWindow::buildControls()
{
    // Everything scrolls as one when the screen is smaller than the window
    // can be (a small screen, a large scale): no button is ever out of reach.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* contents = new QScrollArea(this);
    contents->setWidgetResizable(true);
    contents->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(contents);
    auto* layout = new QVBoxLayout(inner);
    // The table and the options beside the charts; either side gives way
    // to the other, and scrolls on a small screen.
    auto* splitter = new QSplitter(Qt::Horizontal, inner);
    auto* left = new QScrollArea(splitter);
    left->setWidgetResizable(true);
    left->setFrameShape(QFrame::NoFrame);
    auto* leftInner = new QWidget(left);
    auto* leftColumn = new QVBoxLayout(leftInner);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->addWidget(buildRows(leftInner), 1);
    leftColumn->addWidget(buildOptions(leftInner));
    left->setWidget(leftInner);
    // The left side must go in before the charts: the stretch factors below go by index, 0 for the
    // rows and options, 1 for the charts.
    splitter->addWidget(left);
    splitter->addWidget(buildCharts(splitter));
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout;
    measure_ = new QPushButton(tr("&Measure"), this);
    measure_->setObjectName(QStringLiteral("seriesMeasure"));
    measure_->setDefault(true);
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("seriesCancel"));
    cancel_->setEnabled(false);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("seriesProgress"));
    progress_->setVisible(false);
    auto* saveTableButton = new QPushButton(tr("Save &Table…"), this);
    saveTableButton->setObjectName(QStringLiteral("seriesSaveTable"));
    auto* saveSpectra = new QPushButton(tr("Save &Spectra Chart…"), this);
    saveSpectra->setObjectName(QStringLiteral("seriesSaveSpectra"));
    auto* saveCalibration = new QPushButton(tr("Save &Calibration Chart…"), this);
    saveCalibration->setObjectName(QStringLiteral("seriesSaveCalibration"));
    auto* close = new QPushButton(tr("Close"), this);
    buttons->addWidget(measure_);
    buttons->addWidget(cancel_);
    buttons->addWidget(progress_, 1);
    buttons->addStretch();
    buttons->addWidget(saveTableButton);
    buttons->addWidget(saveSpectra);
    buttons->addWidget(saveCalibration);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // Set once the inner layout is filled, since QScrollArea wants the widget's layout in place
    // before setWidget.
    contents->setWidget(inner);
    outer->addWidget(contents);

    connect(measure_, &QPushButton::clicked, this, [this] { guarded(prompts_, [this] { measure(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] { guarded(prompts_, [this] { cancel(); }); });
    connect(saveTableButton, &QPushButton::clicked, this, [this] { guarded(prompts_, [this] { saveTable(); }); });
    connect(saveSpectra, &QPushButton::clicked, this, [this] { guarded(prompts_, [this] { saveSpectraChart(); }); });
    connect(saveCalibration, &QPushButton::clicked, this,
            [this] { guarded(prompts_, [this] { saveCalibrationChart(); }); });
    // The same way out as the Escape key. reject hides the dialog; by itself it does not clear the
    // series.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    editing_.push_back(measure_);
}

QWidget* SeriesWindow::buildRows(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    table_ = new QTableWidget(0, 6, box);
    table_->setObjectName(QStringLiteral("seriesRows"));
    table_->setAccessibleName(tr("Solutions"));
    table_->setHorizontalHeaderLabels({tr("Name"), tr("Photographs"),
                                       tr("Concentration"), tr("In fit"),
                                       tr("Absorbance"), tr("Estimated concentration")});
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call without a column, which sets the mode of all columns and would undo
    // this one.
    table_->horizontalHeader()->setSectionResizeMode(photographsColumn, QHeaderView::Stretch);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setMinimumHeight(160);
    // The signal also comes when code changes an item already in the table, as showRow does with
    // tooltips and check boxes. Without the filling_ test, readCell would be entered from the
    // refill that it started itself.
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!filling_)
            guarded(prompts_, [&] { readCell(item->row(), item->column()); });
    });
    column->addWidget(table_, 1);

    auto* buttons = new QHBoxLayout;
    add_ = new QPushButton(tr("&Add Photographs…"), box);
    add_->setObjectName(QStringLiteral("seriesAdd"));
    add_->setToolTip(tr("One row for each photograph chosen"));
    addToRow_ = new QPushButton(tr("Add Photographs to This &Row…"), box);
    addToRow_->setObjectName(QStringLiteral("seriesAddToRow"));
    addToRow_->setToolTip(tr("More shots of the selected solution, averaged with its others"));
    remove_ = new QPushButton(tr("Remo&ve"), box);
    remove_->setObjectName(QStringLiteral("seriesRemove"));
    buttons->addWidget(add_);
    buttons->addWidget(addToRow_);
    buttons->addWidget(remove_);
    buttons->addStretch();
    column->addLayout(buttons);
    connect(add_, &QPushButton::clicked, this, [this] { guarded(prompts_, [this] { addPhotographs(); }); });
    connect(addToRow_, &QPushButton::clicked, this, [this] { guarded(prompts_, [this] { addPhotographsToRow(); }); });
    connect(remove_, &QPushButton::clicked, this, [this] { guarded(prompts_, [this] { removeRow(); }); });
    editing_.insert(editing_.end(), {table_, add_, addToRow_, remove_});
    return box;
}

QWidget* SeriesWindow::buildOptions(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    ownBands_ = new QCheckBox(tr("Find each photograph's own band"), box);
    ownBands_->setObjectName(QStringLiteral("seriesOwnBands"));
    ownBands_->setToolTip(tr("Off: every photograph is read along the sample pane's band"));
    linearLight_ = new QCheckBox(tr("Sum linear light (undo the sRGB curve)"), box);
    linearLight_->setObjectName(QStringLiteral("seriesLinearLight"));
    throughOrigin_ = new QCheckBox(tr("Line through the origin"), box);
    throughOrigin_->setObjectName(QStringLiteral("seriesThroughOrigin"));
    averageNm_ = new QDoubleSpinBox(box);
    averageNm_->setObjectName(QStringLiteral("seriesAverageNm"));
    // Gives the box the decimal separator of the main window's fields. It is taken once, here,
    // while number() and numberOf() ask the host at each call.
    averageNm_->setLocale(host_.formatSettings());
    averageNm_->setRange(0.0, 100.0);
    averageNm_->setDecimals(1);
    averageNm_->setSingleStep(0.5);
    //: Unit after a number; keep the space in front
    averageNm_->setSuffix(tr(" nm"));
    averageNm_->setAccessibleName(tr("Averaged over plus or minus"));
    atNm_ = new QLineEdit(box);
    atNm_->setObjectName(QStringLiteral("seriesAtNm"));
    atNm_->setAccessibleName(tr("Analysis wavelength"));
    atNm_->setPlaceholderText(tr("the most concentrated standard's peak"));
    atNm_->setToolTip(tr("Empty: the peak of the most concentrated standard.  A click on the spectra chart "
                         "sets it."));
    form->addRow(ownBands_);
    form->addRow(linearLight_);
    form->addRow(throughOrigin_);
    form->addRow(tr("Average over \u00b1"), averageNm_);
    form->addRow(tr("Wavelength (nm)"), atNm_);

    // Another band or another sum of the light needs the photographs read again.
    const auto needsMeasuring = [this](QCheckBox* box, bool SeriesState::*option) {
        // The pointer to member says which field of state_ the box sets, so one slot body serves
        // both boxes. It is captured by value because the slot outlives this function.
        connect(box, &QCheckBox::toggled, this, [this, option](bool on) {
            // showRows sets these boxes from state_; without this test, showing a state with the
            // option on would throw away the measurements that go with it.
            if (filling_)
                return;
            guarded(prompts_, [&] {
                state_.*option = on;
                forgetMeasurements();
            });
        });
    };
    needsMeasuring(ownBands_, &SeriesState::ownBands);
    needsMeasuring(linearLight_, &SeriesState::linearLight);
    // The rest only read what was measured again.
    const auto readAgain = [this](auto& setting, auto value) {
        // setting refers to a field of state_, which lives as long as the window. Nothing is
        // written while filling_ is set, since the control is then following the state and not
        // changing it.
        if (filling_)
            return;
        guarded(prompts_, [&] {
            setting = value;
            analyse();
            showRows();
            showResults();
        });
    };
    // readAgain is local to this function, so the slots keep copies of it; a reference would
    // dangle once the controls are built.
    connect(throughOrigin_, &QCheckBox::toggled, this,
            [this, readAgain](bool on) { readAgain(state_.throughOrigin, on); });
    // With the spin box's default keyboard tracking this fires while the user types: typing 12
    // analyses at 1 and then at 12.
    connect(averageNm_, &QDoubleSpinBox::valueChanged, this,
            [this, readAgain](double nm) { readAgain(state_.averageNm, nm); });
    // Fires on Enter and when the field loses the focus, but not on setText, so showRows can fill
    // the field without a filling_ test here.
    connect(atNm_, &QLineEdit::editingFinished, this, [this] {
        guarded(prompts_, [this] {
            const QString text = atNm_->text().trimmed();
            if (text.isEmpty()) {
                setWavelength(std::nullopt);
                return;
            }
            const std::optional<double> nm = numberOf(text);
            // Both ends of the range are allowed. numberOf has already refused what is not a
            // finite number.
            if (!nm || !(*nm >= kShortestWavelength && *nm <= kLongestWavelength)) {
                // The last accepted value goes back before the message is shown: if the message
                // takes the focus, editingFinished can fire again, and it must not find the
                // refused text still there.
                atNm_->setText(state_.atNm ? number(*state_.atNm) : QString());
                prompts_.message(tr("\u201c%1\u201d is not a wavelength the series can be read at: type one "
                                    "from %2 to %3 nm, or leave the field empty for the most "
                                    "concentrated standard's peak.")
                                     .arg(text, number(kShortestWavelength), number(kLongestWavelength)));
                return;
            }
            setWavelength(*nm);
        });
    });
    // editing_ gathers the controls that change the rows or the way photographs are read;
    // buildRows and buildControls add theirs too. The origin, averaging and wavelength controls
    // stay out of it, because they only analyse what is already measured.
    editing_.insert(editing_.end(), {ownBands_, linearLight_});
    return box;
}

QWidget* SeriesWindow::buildCharts(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    spectra_ = new ChartAdapter(box);
    spectra_->setObjectName(QStringLiteral("seriesSpectra"));
    spectra_->setSpokenName(tr("Absorbance spectra"));
    spectra_->setAxisTitle(ChartAdapter::Axis::bottom, tr("Wavelength (nm)"));
    spectra_->setAxisTitle(ChartAdapter::Axis::left, tr("Absorbance"));
    spectra_->setMinimumSize(300, 180);
    connect(spectra_, &ChartAdapter::clickedAt, this,
            [this](double nm) { guarded(prompts_, [&] { setWavelength(oneDecimalValue(nm)); }); });
    calibration_ = new ChartAdapter(box);
    calibration_->setObjectName(QStringLiteral("seriesCalibration"));
    calibration_->setSpokenName(tr("Calibration line"));
    calibration_->setAxisTitle(ChartAdapter::Axis::bottom, tr("Concentration"));
    calibration_->setAxisTitle(ChartAdapter::Axis::left, tr("Absorbance"));
    calibration_->setMinimumSize(300, 180);
    // The line first, so that the points stand over it.
    const struct {
        // QT_TR_NOOP only marks the text for translation; the loop below looks it up with tr()
        // when it names the series.
        const char* title;
        QColor colour;
        ChartAdapter::Dots dots;
    } calibrationSeries[] = {{//: A legend entry of the calibration chart
                              QT_TR_NOOP("Fitted line"), Qt::black, ChartAdapter::Dots::none},
                             {QT_TR_NOOP("Standards"), QColor(31, 119, 180), ChartAdapter::Dots::filled},
                             {QT_TR_NOOP("Left out"), Qt::gray, ChartAdapter::Dots::hollow},
                             {QT_TR_NOOP("Unknowns"), QColor(214, 39, 40), ChartAdapter::Dots::hollow}};
    for (const auto& s : calibrationSeries) {
        const int series = calibration_->appendSeries();
        calibration_->setSeriesTitle(series, tr(s.title));
        calibration_->setSeriesColor(series, s.colour);
        calibration_->setSeriesDots(series, s.dots);
    }
    calibration_->setLegendVisible(true);
    // Bottom right: the line rises from bottom left to top right.
    calibration_->setLegendPosition(70, 40);
    summary_ = new QLabel(box);
    summary_->setObjectName(QStringLiteral("seriesSummary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The batch tool's own lines, to be compared with its output.
    lines_ = new QPlainTextEdit(box);
    lines_->setObjectName(QStringLiteral("seriesLines"));
    lines_->setAccessibleName(tr("The batch tool's lines"));
    lines_->setReadOnly(true);
    lines_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Room for about four lines, with longer output scrolled: a line spacing of 15 pixels gives at
    // most 15 * 4 + 12 = 72.
    lines_->setMaximumHeight(lines_->fontMetrics().lineSpacing() * 4 + 12);
    column->addWidget(spectra_, 1);
    column->addWidget(calibration_, 1);
    column->addWidget(summary_);
    column->addWidget(lines_);
    return box;
}

void SeriesWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // fittedToScreen_ makes this happen once, so hiding and showing the window again keeps the
    // size and place the user gave it.
    fitOnFirstShow(*this, fittedToScreen_);
}

SeriesState SeriesWindow::state() const
{
    return state_;
}

void SeriesWindow::setState(const SeriesState& state)
{
    // A run must end before state_ is replaced, since it belongs to the old rows. waitForRun still
    // shows that run's results; the lines below then discard them.
    if (worker_) {
        cancel();
        waitForRun();
    }
    state_ = state;
    // One empty measurement for each new row, made before showRows, which indexes measurements_ by
    // row without a check.
    measurements_.assign(state_.entries.size(), {});
    analyse();
    showRows();
    showResults();
}

QString SeriesWindow::number(double value) const
{
    QLocale format = host_.formatSettings();
    // These texts go into fields that numberOf reads back, and it refuses group separators: 1234.5
    // must not come out as 1,234.5. Six significant digits are kept, so 532.12345 is shown as
    // 532.123.
    format.setNumberOptions(QLocale::OmitGroupSeparator);
    return format.toString(value, 'g', 6);
}

std::optional<double> SeriesWindow::numberOf(const QString& text) const
{
    // The user's separator, or a point whatever the locale.
    // No group separators: "1.000" is not a thousand to a user who types points.
    QLocale format = host_.formatSettings();
    format.setNumberOptions(format.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    double value = format.toDouble(text, &ok);
    // Where the comma is the decimal separator, "0,25" is read above, while "0.25" fails there and
    // is read here.
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void SeriesWindow::showRows()
{
    // Stays set until the last control is filled, so the table's and the options' slots ignore
    // what is written here.
    filling_ = true;
    table_->setRowCount(int(state_.entries.size()));
    for (int row = 0; row < table_->rowCount(); ++row)
        showRow(row);
    const QSignalBlocker blockAverage(averageNm_);
    ownBands_->setChecked(state_.ownBands);
    linearLight_->setChecked(state_.linearLight);
    throughOrigin_->setChecked(state_.throughOrigin);
    averageNm_->setValue(state_.averageNm);
    atNm_->setText(state_.atNm ? number(*state_.atNm) : QString());
    filling_ = false;
}

void SeriesWindow::showRow(int row)
{
    // The earlier value is put back at the end, not false: showRows calls this with filling_
    // already set and fills the option boxes after the rows, when their signals must still be
    // ignored.
    const bool filling = filling_;
    filling_ = true;
    // row is not checked here: it must be an index into state_.entries and measurements_, and a
    // row the table already has.
    const SeriesEntry& entry = state_.entries[std::size_t(row)];
    const auto cell = [&](int column, const QString& text, bool editable) {
        auto* item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags));
        // The table takes ownership of the item and deletes the one it replaces, so a pointer to a
        // cell's item must not be used after its row is shown again.
        table_->setItem(row, column, item);
        return item;
    };
    cell(nameColumn, entry.name, true);
    QStringList names;
    for (const QString& path : entry.photographs)
        names << fileName(path);
    // The cell has the bare names and the tooltip the full paths, one to a line, which tells apart
    // files of the same name in different folders.
    cell(photographsColumn, names.join(QStringLiteral("; ")), false)
        ->setToolTip(entry.photographs.join(QLatin1Char('\n')));
    cell(concentrationColumn, entry.concentration ? number(*entry.concentration) : QString(), true)
        ->setToolTip(tr("Empty for an unknown"));
    auto* inFit = cell(inFitColumn, QString(), false);
    // Only a standard gets a check box; an unknown has neither the flag nor a check state. Its
    // inFit value is kept and counts again as soon as a concentration is typed.
    if (entry.concentration) {
        inFit->setFlags(inFit->flags() | Qt::ItemIsUserCheckable);
        inFit->setCheckState(entry.inFit ? Qt::Checked : Qt::Unchecked);
    }
    const Measurement& m = measurements_[std::size_t(row)];
    // Starting text, which an analysed absorbance replaces below. A row that has a ratio but no
    // place in an analysis says "measured" instead.
    QString absorbanceText = m.failed ? tr("not measured") : QString();
    QString estimateText;
    // The analysis numbers only the rows it read. With analysed_ holding 0, 2 and 3, row 2 is
    // found at position 1 and takes absorbance[1], while row 1 is not found and gets no figure.
    const auto at = std::find(analysed_.begin(), analysed_.end(), row);
    if (analysis_ && at != analysed_.end()) {
        const std::size_t i = std::size_t(at - analysed_.begin());
        absorbanceText = QLocale(host_.formatSettings()).toString(analysis_->absorbance[i], 'f', 4);
        // A solution may have no estimate even when the analysis succeeded; its cell then stays
        // empty.
        if (const auto& estimate = analysis_->estimate[i]) {
            const RoundedEstimate rounded = roundedEstimate(estimate->concentration, estimate->uncertainty);
            // Without one (two standards) the value stands alone; the summary says why.
            estimateText = std::isfinite(estimate->uncertainty)
                               ? tr("%1 \u00b1 %2").arg(QString::fromStdString(rounded.value),
                                                        QString::fromStdString(rounded.uncertainty))
                               : QString::fromStdString(rounded.value);
        }
    } else if (m.ratio) {
        absorbanceText = tr("measured");
    }
    cell(absorbanceColumn, absorbanceText, false);
    cell(estimateColumn, estimateText, false);
    filling_ = filling;
}

void SeriesWindow::readCell(int row, int column)
{
    if (row < 0 || row >= int(state_.entries.size()))
        return;
    SeriesEntry& entry = state_.entries[std::size_t(row)];
    const QTableWidgetItem* item = table_->item(row, column);
    if (column == nameColumn) {
        // The name is also used outside the table, in the legend for one, so the results are made
        // again. The cell already holds the new text and no other cell depends on it, so showRows
        // is not needed.
        entry.name = item->text();
        analyse();
        showResults();
    } else if (column == concentrationColumn) {
        const QString text = item->text().trimmed();
        // An empty cell is valid and makes the row an unknown. Zero is a concentration like any
        // other, so "0" makes a standard, while "-1" and "abc" are refused below.
        const std::optional<double> value = text.isEmpty() ? std::nullopt : numberOf(text);
        if (!text.isEmpty() && (!value || *value < 0.0)) {
            // Puts the stored concentration back in the cell; state_ has not been touched. This
            // deletes item, which is why the message uses the copied text.
            showRow(row);
            prompts_.message(tr("\u201c%1\u201d is not a concentration: type a number of zero or more, "
                                "such as %2, or leave it empty for an unknown.")
                                 .arg(text, number(0.25)));
            return;
        }
        // One changed standard can move the line and with it the other rows' estimates, so the
        // whole table is filled again. That also gives this row its In fit box, or takes it away.
        entry.concentration = value;
        analyse();
        showRows();
        showResults();
    } else if (column == inFitColumn && entry.concentration) {
        // The check state is read before the call, which refills the table and deletes item.
        setInFit(row, item->checkState() == Qt::Checked);
    }
}

int SeriesWindow::selectedRow() const
{
    // Single selection leaves at most one range, so the first one is enough; -1 stands for no
    // selection.
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.front().topRow();
}

void SeriesWindow::addPhotographs()
{
    const QStringList files = prompts_.openPictures(seriesPictures());
    for (const QString& file : files) {
        // Each file becomes a row of its own, an unknown until a concentration is typed. inFit
        // starts true, so the row joins the fit as soon as it becomes a standard.
        state_.entries.push_back({defaultName({file}), {file}, std::nullopt, true});
        measurements_.push_back({});
    }
    if (files.isEmpty())
        return;
    // No new analysis: the added rows have no ratio yet, and as they stand at the end, the row
    // numbers in analysed_ still hold.
    showRows();
    // Selects the last row added, so that Add Photographs to This Row applies to it next.
    table_->selectRow(int(state_.entries.size()) - 1);
}

void SeriesWindow::addPhotographsToRow()
{
    const int row = selectedRow();
    if (row < 0) {
        prompts_.message(tr("Select the row of the solution the photographs show first."));
        return;
    }
    const QStringList files = prompts_.openPictures(seriesPictures());
    if (files.isEmpty())
        return;
    SeriesEntry& entry = state_.entries[std::size_t(row)];
    // Must be tested before the files are added. A row still called "a.png" becomes "a.png;b.png"
    // when b.png joins it, while one the user named "Blank" keeps its name.
    const bool namedByFiles = entry.name == defaultName(entry.photographs);
    entry.photographs << files;
    if (namedByFiles)
        entry.name = defaultName(entry.photographs);
    // Its average changes: it is read again at the next Measure.
    measurements_[std::size_t(row)] = {};
    // The row has just lost its ratio, so an analysis that counted it no longer holds and must be
    // made again before the table is filled.
    analyse();
    showRows();
    showResults();
    table_->selectRow(row);
}

void SeriesWindow::removeRow()
{
    const int row = selectedRow();
    if (row < 0) {
        prompts_.message(tr("Select the row to remove first."));
        return;
    }
    state_.entries.erase(state_.entries.begin() + row);
    // Both vectors lose the same index, or later rows would show a neighbour's measurement.
    // analyse() must come before showRows: after row 1 goes, the old row 2 is row 1, and analysed_
    // still has the old numbers.
    measurements_.erase(measurements_.begin() + row);
    analyse();
    showRows();
    showResults();
}

void SeriesWindow::forgetMeasurements()
{
    // Looked up before the next line empties the measurements. Without any there is nothing to
    // measure again, and the note below is left out.
    const bool any = std::any_of(measurements_.begin(), measurements_.end(),
                                 [](const Measurement& m) { return m.ratio.has_value() || m.failed; });
    measurements_.assign(state_.entries.size(), {});
    analyse();
    showRows();
    showResults();
    // Comes after showResults, so that whatever that puts in the summary does not replace this
    // note.
    if (any)
        summary_->setText(tr("Measure again: the photographs are read differently now."));
}

void SeriesWindow::setInFit(int row, bool inFit)
{
    if (row < 0 || row >= int(state_.entries.size()))
        return;
    // Kept even when the row is an unknown. The measurement stays, so a standard left out can come
    // back into the line without its photographs being read again.
    state_.entries[std::size_t(row)].inFit = inFit;
    analyse();
    showRows();
    showResults();
}

void SeriesWindow::setWavelength(std::optional<double> nm)
{
    // The wavelength field and a click on the spectra chart both end here. measurements_ is left
    // as it is, because a ratio holds the whole spectrum and not one wavelength.
    state_.atNm = nm;
    atNm_->setText(nm ? number(*nm) : QString());
    analyse();
    showRows();
    showResults();
}

std::optional<double> SeriesWindow::absorbance(int row) const
{
    // Rows are looked up by number as in showRow, so a negative row or one past the end is just
    // not found and gives none.
    const auto at = std::find(analysed_.begin(), analysed_.end(), row);
    if (!analysis_ || at == analysed_.end())
        return std::nullopt;
    return analysis_->absorbance[std::size_t(at - analysed_.begin())];
}

bool SeriesWindow::measured(int row) const
{
    // The range is tested first, so a row number that does not exist gives false and never reaches
    // the vector.
    return row >= 0 && row < int(measurements_.size()) && measurements_[std::size_t(row)].ratio.has_value();
}
