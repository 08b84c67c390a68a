#include "calibration_window.h"

#include "chart/chart_adapter.h"
#include "core/extraction.h"
#include "core/limits.h"
#include "widgets/controls.h"
#include "widgets/location_overlay.h"
#include "windows/main_window.h"
#include "windows/prompts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A fit whose lines miss it by more than this (nm, RMS) has a line given to
// the wrong peak.
constexpr double kLooseFitNm = 1.5;

enum Column { useColumn, pointColumn, lineColumn, residualColumn };

// The wheel over a line chooser scrolls the table, never turns the chooser:
// a user scrolling down the list must not rename the lines under the pointer.
class WheelScrollsTable final : public QObject {
public:
    WheelScrollsTable(QTableWidget* table) : QObject(table), table_(table) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        QCoreApplication::sendEvent(table_->viewport(), event);
        return true;
    }

private:
    QTableWidget* table_;
};

QString lineName(const LampLine& line)
{
    return QStringLiteral("%1 %2 nm").arg(QString::fromUtf8(line.emitter), QString::number(line.nm, 'f', 2));
}

}  // namespace

CalibrationWindow::CalibrationWindow(TForm1& form, Prompts& prompts, QWidget* parent)
    : QDialog(parent), form_(form), prompts_(prompts)
{
    setWindowTitle(QStringLiteral("Calibrate from Lamp Photograph"));
    buildControls();
    resize(760, 720);
}

CalibrationWindow::~CalibrationWindow() = default;

void CalibrationWindow::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* choices = new QHBoxLayout;
    auto* sourceLabel = new QLabel(QStringLiteral("Lamp photograph:"), this);
    choices->addWidget(sourceLabel);
    source_ = new QComboBox(this);
    source_->setObjectName(QStringLiteral("lampSource"));
    source_->setAccessibleName(QStringLiteral("Lamp photograph"));
    sourceLabel->setBuddy(source_);
    source_->addItems({QStringLiteral("the sample pane's, with its band"),
                       QStringLiteral("the reference pane's, with its band")});
    choices->addWidget(source_);
    choices->addSpacing(16);
    auto* lampLabel = new QLabel(QStringLiteral("Lamp:"), this);
    choices->addWidget(lampLabel);
    lamp_ = new QComboBox(this);
    lamp_->setObjectName(QStringLiteral("lampKind"));
    lamp_->setAccessibleName(QStringLiteral("Lamp"));
    lampLabel->setBuddy(lamp_);
    for (const LampKind kind : {LampKind::fluorescent, LampKind::neon, LampKind::hydrogen}) {
        QString name = QString::fromLatin1(lampName(kind));
        name[0] = name[0].toUpper();
        lamp_->addItem(name);
    }
    choices->addWidget(lamp_);
    choices->addStretch();
    layout->addLayout(choices);

    auto* box = new QScrollArea(this);
    picture_ = new PictureView(box);
    picture_->setObjectName(QStringLiteral("lampPicture"));
    box->setWidget(picture_);
    box->setAccessibleName(QStringLiteral("Lamp photograph"));
    box->setFixedHeight(150);
    layout->addWidget(box);

    chart_ = new ChartAdapter(this);
    chart_->setObjectName(QStringLiteral("lampChart"));
    chart_->setSpokenName(QStringLiteral("Lamp spectrum"));
    chart_->appendSeries();
    chart_->setSeriesColor(0, Qt::black);
    chart_->setPenColor(0, Qt::black);
    chart_->setAxisTitle(ChartAdapter::Axis::bottom, QStringLiteral("Band point"));
    chart_->setAxisTitle(ChartAdapter::Axis::left, QStringLiteral("Intensity"));
    chart_->setMinimumHeight(220);
    layout->addWidget(chart_, 1);

    table_ = new QTableWidget(0, 4, this);
    table_->setObjectName(QStringLiteral("lampLines"));
    table_->setAccessibleName(QStringLiteral("Lamp lines"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Use"), QStringLiteral("Band point"), QStringLiteral("Line"), QStringLiteral("Residual (nm)")});
    table_->horizontalHeader()->setSectionResizeMode(lineColumn, QHeaderView::Stretch);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setMinimumHeight(160);
    wheelScrollsTable_ = new WheelScrollsTable(table_);
    layout->addWidget(table_, 1);

    fitLabel_ = new QLabel(this);
    fitLabel_->setObjectName(QStringLiteral("lampFit"));
    fitLabel_->setWordWrap(true);
    layout->addWidget(fitLabel_);

    auto* buttons = new QHBoxLayout;
    apply_ = new QPushButton(QStringLiteral("Apply"), this);
    apply_->setObjectName(QStringLiteral("lampApply"));
    apply_->setDefault(true);
    save_ = new QPushButton(QStringLiteral("Save Calibration…"), this);
    auto* load = new QPushButton(QStringLiteral("Load Calibration…"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    buttons->addWidget(apply_);
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(load);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(source_, &QComboBox::currentIndexChanged, this, [this] { guarded(prompts_, [this] { recalibrate(); }); });
    connect(lamp_, &QComboBox::currentIndexChanged, this, [this] { guarded(prompts_, [this] { recalibrate(); }); });
    connect(apply_, &QPushButton::clicked, this, [this] { guarded(prompts_, [this] { apply(); }); });
    connect(save_, &QPushButton::clicked, this, [this] { guarded(prompts_, [this] { saveCalibration(); }); });
    connect(load, &QPushButton::clicked, this, [this] { guarded(prompts_, [this] { loadCalibration(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!filling_ && item->column() == useColumn)
            guarded(prompts_, [&] { setUsed(item->row(), item->checkState() == Qt::Checked); });
    });
    // A click on the chart picks the nearest peak's row, to give it a line.
    connect(chart_, &ChartAdapter::clickedAt, this, [this](double x) {
        int nearest = -1;
        for (int i = 0; i < int(peaks_.size()); ++i)
            if (nearest < 0 || std::fabs(peaks_[i].position - x) < std::fabs(peaks_[nearest].position - x))
                nearest = i;
        if (nearest < 0)
            return;
        table_->selectRow(nearest);
        if (QWidget* choice = table_->cellWidget(nearest, lineColumn))
            choice->setFocus();
    });
}

LampKind CalibrationWindow::lampKind() const
{
    return static_cast<LampKind>(lamp_->currentIndex());
}

void CalibrationWindow::setSource(TSpecImData which)
{
    source_->setCurrentIndex(which == TSpecImData::sample ? 0 : 1);
}

void CalibrationWindow::setLamp(LampKind kind)
{
    lamp_->setCurrentIndex(static_cast<int>(kind));
}

void CalibrationWindow::recalibrate()
{
    const TSpecImData which = source_->currentIndex() == 0 ? TSpecImData::sample : TSpecImData::reference;
    const bool loaded = which == TSpecImData::sample ? form_.pic1Loaded() : form_.pic2Loaded();
    TSpectrum band = which == TSpecImData::sample ? form_.sampleSpectrum() : form_.referenceSpectrum();
    const Picture& picture = form_.workingPicture(which);
    trace_ = LampTrace{};
    peaks_.clear();
    assigned_.clear();
    used_.clear();
    pinned_.clear();
    fit_.reset();
    problem_.clear();
    doubt_.clear();
    band_ = LampBand{};
    band_.xBlue = band.xminpixel;
    band_.yBlue = band.yminpixel;
    band_.xRed = band.xmaxpixel;
    band_.yRed = band.ymaxpixel;
    band_.lamp = lampKind();
    from_ = QFileInfo(QString::fromStdString(band.Filename)).fileName();

    picture_->setPicture(loaded ? picture.image() : QImage());
    LocationOverlay outline;
    outline.draw(picture_->picture().size(), band);
    picture_->setOutline(outline.pixels());

    if (!loaded) {
        problem_ = QStringLiteral("Load the lamp photograph into the %1 pane and mark its band.")
                       .arg(which == TSpecImData::sample ? QStringLiteral("sample") : QStringLiteral("reference"));
    } else {
        MessageLog messages;
        BandClipping clipping;
        extractspectrum(band, picture.view(), form_.bandWidth(), messages, &clipping);
        trace_ = lampTraceOf(band, &clipping);
        band_.points = band.numlambda;
        peaks_ = findPeaks(trace_);
        assigned_.assign(peaks_.size(), -1);
        used_.assign(peaks_.size(), true);
        pinned_.assign(peaks_.size(), false);
        identify();
    }
    showTable();
    refit();
}

// Names the lines around those the user pinned (all of them when none
// is); a band the program cannot read keeps what the user gave it.
void CalibrationWindow::identify()
{
    std::vector<PinnedLine> pins;
    const std::vector<LampLine>& table = lampLines(lampKind());
    for (std::size_t i = 0; i < peaks_.size(); ++i)
        if (pinned_[i] && assigned_[i] >= 0)
            pins.push_back({table[std::size_t(assigned_[i])].nm, peaks_[i].position});
    doubt_.clear();
    try {
        const Calibration found = calibrate(trace_, lampKind(), pins);
        for (std::size_t i = 0; i < peaks_.size(); ++i)
            if (!pinned_[i]) {
                assigned_[i] = -1;
                used_[i] = true;
            }
        for (const IdentifiedLine& line : found.lines)
            if (line.peak < peaks_.size()) {
                assigned_[line.peak] = int(line.tableLine);
                used_[line.peak] = line.used;
            }
        if (!found.sure)
            doubt_ = QString::fromStdString(found.doubt);
        problem_.clear();
    } catch (const CalibrationError& e) {
        problem_ = QString::fromStdString(e.what());
    }
}

std::vector<IdentifiedLine> CalibrationWindow::identifiedLines() const
{
    std::vector<IdentifiedLine> lines;
    const std::vector<LampLine>& table = lampLines(lampKind());
    for (std::size_t i = 0; i < peaks_.size(); ++i) {
        if (assigned_[i] < 0)
            continue;
        IdentifiedLine line;
        line.line = table[std::size_t(assigned_[i])];
        line.position = peaks_[i].position;
        line.prominence = peaks_[i].prominence;
        line.used = used_[i];
        line.weight = peaks_[i].sharpness;
        line.peak = i;
        line.tableLine = std::size_t(assigned_[i]);
        line.pinned = pinned_[i];
        lines.push_back(line);
    }
    return lines;
}

void CalibrationWindow::assign(int row, int line)
{
    if (row < 0 || row >= int(peaks_.size()))
        return;
    assigned_[std::size_t(row)] = line;
    pinned_[std::size_t(row)] = line >= 0;
    problem_.clear();
    // A line taken away is the user's word on that peak alone.
    if (line >= 0)
        identify();
    showTable();
    refit();
}

void CalibrationWindow::setUsed(int row, bool used)
{
    if (row < 0 || row >= int(peaks_.size()))
        return;
    used_[std::size_t(row)] = used;
    if (QTableWidgetItem* item = table_->item(row, useColumn)) {
        const bool was = filling_;
        filling_ = true;
        item->setCheckState(used ? Qt::Checked : Qt::Unchecked);
        filling_ = was;
    }
    refit();
}

void CalibrationWindow::refit()
{
    std::vector<IdentifiedLine> lines = identifiedLines();
    std::size_t used = 0;
    for (const IdentifiedLine& l : lines)
        used += l.used ? 1 : 0;
    fit_.reset();
    if (problem_.isEmpty() && used < 2)
        problem_ = QStringLiteral("Give at least two peaks a lamp line, in the table or by clicking them in the chart.");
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
    std::size_t next = 0;
    for (int row = 0; row < table_->rowCount(); ++row) {
        QString residual;
        if (assigned_[std::size_t(row)] >= 0) {
            if (fit_)
                residual = QString::number(lines[next].residual, 'f', 2);
            ++next;
        }
        table_->item(row, residualColumn)->setText(residual);
    }
    filling_ = false;
    if (fit_)
        band_.fit = *fit_;
    fitLabel_->setText(fitText());
    fitLabel_->setAccessibleDescription(unsure() ? QStringLiteral("Not sure") : QString());
    apply_->setEnabled(fit_.has_value());
    save_->setEnabled(fit_.has_value());
    showChart();
}

QString CalibrationWindow::fitText() const
{
    if (!fit_)
        return problem_;
    if (unsure())
        return QStringLiteral("Not sure of these lines, a best guess only: %1  Click a peak you know in the chart, "
                              "choose its line, and the others are named around it.  %2")
            .arg(doubt_, fitSummary());
    return fitSummary();
}

QString CalibrationWindow::fitSummary() const
{
    const std::vector<IdentifiedLine> lines = identifiedLines();
    const auto used = std::count_if(lines.begin(), lines.end(), [](const IdentifiedLine& l) { return l.used; });
    const QString over = lines.empty() ? QString() : QStringLiteral(" over %1 lines").arg(used);
    const double red = fit_->at(double(std::max<std::int64_t>(band_.points, 1) - 1));
    return QStringLiteral("%1 fit%2: %3 nm at the blue end, %4 nm at the red end; RMS residual %5 nm.")
        .arg(fit_->quadratic() ? QStringLiteral("Curved") : QStringLiteral("Straight"), over,
             QString::number(fit_->at(0), 'f', 1), QString::number(red, 'f', 1), QString::number(fit_->rms, 'f', 2));
}

void CalibrationWindow::showTable()
{
    filling_ = true;
    table_->setRowCount(int(peaks_.size()));
    const std::vector<LampLine>& table = lampLines(lampKind());
    for (int row = 0; row < int(peaks_.size()); ++row) {
        auto* use = new QTableWidgetItem;
        use->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        use->setCheckState(used_[std::size_t(row)] ? Qt::Checked : Qt::Unchecked);
        table_->setItem(row, useColumn, use);
        auto* point = new QTableWidgetItem(QString::number(peaks_[std::size_t(row)].position, 'f', 2));
        point->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table_->setItem(row, pointColumn, point);
        if (pinned_[std::size_t(row)])
            point->setText(point->text() + QStringLiteral(" (pinned)"));
        auto* choice = new QComboBox;
        choice->setFocusPolicy(Qt::StrongFocus);
        choice->installEventFilter(wheelScrollsTable_);
        choice->addItem(QStringLiteral("—"));
        for (const LampLine& line : table)
            choice->addItem(lineName(line));
        choice->setCurrentIndex(assigned_[std::size_t(row)] + 1);
        connect(choice, &QComboBox::currentIndexChanged, this, [this, row](int index) {
            if (!filling_)
                guarded(prompts_, [&] { assign(row, index - 1); });
        });
        table_->setCellWidget(row, lineColumn, choice);
        auto* residual = new QTableWidgetItem;
        residual->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table_->setItem(row, residualColumn, residual);
    }
    filling_ = false;
}

void CalibrationWindow::showChart()
{
    const std::vector<double>& intensity = trace_.total;
    std::vector<double> xs(intensity.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        xs[i] = double(i);
    chart_->setSeriesPoints(0, xs, intensity);
    std::vector<ChartLabel> labels;
    const std::vector<LampLine>& table = lampLines(lampKind());
    for (std::size_t i = 0; i < peaks_.size(); ++i) {
        if (assigned_[i] < 0 || intensity.empty())
            continue;
        const auto at = std::min(intensity.size() - 1, std::size_t(std::lround(std::max(0.0, peaks_[i].position))));
        labels.push_back({peaks_[i].position, intensity[at], QString::number(table[std::size_t(assigned_[i])].nm, 'f', 1)});
    }
    chart_->setLabels(labels);
    chart_->setAxisAutomatic(ChartAdapter::Axis::bottom, true);
    chart_->setAxisAutomatic(ChartAdapter::Axis::left, true);
    // Room above the highest peak for its line's name.
    if (!intensity.empty()) {
        const auto [low, high] = std::minmax_element(intensity.begin(), intensity.end());
        if (*high > *low) {
            chart_->setAxisAutomatic(ChartAdapter::Axis::left, false);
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
    if (!(blue >= kShortestWavelength && red <= kLongestWavelength && blue < red)) {
        prompts_.message(QStringLiteral("This fit puts the lamp band's ends at %1 and %2 nm, outside %3 to %4 nm, so "
                                        "it is not applied.  Check the line given to each peak in the table.")
                             .arg(QString::number(blue, 'f', 1), QString::number(red, 'f', 1),
                                  QString::number(kShortestWavelength, 'f', 1), QString::number(kLongestWavelength, 'f', 1)));
        return;
    }
    QString doubt;
    if (fit_->rms > kLooseFitNm)
        doubt = QStringLiteral("The lines miss this fit by %1 nm (RMS): a line is probably given to the wrong peak.")
                    .arg(QString::number(fit_->rms, 'f', 2));
    else if (unsure())
        doubt = QStringLiteral("The program is not sure of these lines: %1").arg(doubt_);
    if (!doubt.isEmpty() && !prompts_.ask(doubt + QStringLiteral("  Apply this calibration all the same?")))
        return;
    form_.applyLamp(band_, from_);
    accept();
}

void CalibrationWindow::saveCalibration()
{
    if (!fit_)
        return;
    const std::optional<QString> path = prompts_.saveFile(QStringLiteral("lamp.calibration"),
                                                          QStringLiteral("calibration"),
                                                          QStringLiteral("Calibrations (*.calibration);;All files (*)"));
    if (!path)
        return;
    QFile file(*path);
    const QByteArray text = QByteArray::fromStdString(calibrationFileText(band_, identifiedLines()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() || !file.flush())
        throw VantrelError("Cannot write the calibration to \"" + path->toStdString() + "\": " +
                           file.errorString().toStdString());
}

void CalibrationWindow::loadCalibration()
{
    const std::optional<QString> path = prompts_.openFile(QStringLiteral("Calibrations (*.calibration);;All files (*)"));
    if (!path)
        return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        throw VantrelError("Cannot read the calibration \"" + path->toStdString() + "\": " +
                           file.errorString().toStdString());
    const LampBand loaded = readCalibrationFile(file.read(1 << 20).toStdString());
    band_ = loaded;
    from_ = QFileInfo(*path).fileName();
    trace_ = LampTrace{};
    peaks_.clear();
    assigned_.clear();
    used_.clear();
    pinned_.clear();
    doubt_.clear();
    showTable();
    fit_ = loaded.fit;
    fitLabel_->setText(QStringLiteral("Loaded from \"%1\": %2").arg(*path, fitText()));
    apply_->setEnabled(true);
    save_->setEnabled(true);
    showChart();
}
