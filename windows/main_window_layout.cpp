// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main_window.h"

#include "chart/chart_adapter.h"
#include "widgets/controls.h"
#include "widgets/file_lists.h"
#include "windows/prompts.h"
#include "windows/screen_fit.h"

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// The geometry is relative to the widget's parent, so boxes can be compared only between widgets
// that share one.
Box boxOf(const QWidget* w)
{
    const QRect r = w->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace

// This one table pairs each place in LayoutControls with its widget, and reading, placing and
// measuring all loop over it. A new control needs an entry here; without one it is neither moved
// nor counted in the extent of the window's contents.
std::vector<std::pair<Box LayoutControls::*, QWidget*>> TForm1::layoutPlaces() const
{
    return {
        {&LayoutControls::DriveComboBox1, DriveComboBox1},
        {&LayoutControls::DirectoryListBox1, DirectoryListBox1},
        {&LayoutControls::FileListBox1, FileListBox1},
        {&LayoutControls::DriveComboBox2, DriveComboBox2},
        {&LayoutControls::DirectoryListBox2, DirectoryListBox2},
        {&LayoutControls::FileListBox2, FileListBox2},
        {&LayoutControls::Label1, Label1},
        {&LayoutControls::Label2, Label2},
        {&LayoutControls::Label3, Label3},
        {&LayoutControls::Label4, Label4},
        {&LayoutControls::Label5, Label5},
        {&LayoutControls::ScrollBox1, ScrollBox1},
        {&LayoutControls::ScrollBox2, ScrollBox2},
        {&LayoutControls::RadioGroup1, RadioGroup1},
        {&LayoutControls::RadioGroup2, RadioGroup2},
        {&LayoutControls::Label22, Label22},
        {&LayoutControls::Button1, Button1},
        {&LayoutControls::Button2, Button2},
        {&LayoutControls::Button3, Button3},
        {&LayoutControls::Button4, Button4},
        {&LayoutControls::Chart1, Chart1},
        {&LayoutControls::Label21, Label21},
        {&LayoutControls::CheckBox1, CheckBox1},
        {&LayoutControls::CheckBox2, CheckBox2},
        {&LayoutControls::CheckBox3, CheckBox3},
        {&LayoutControls::Label6, Label6},
        {&LayoutControls::Label7, Label7},
        {&LayoutControls::Label8, Label8},
        {&LayoutControls::Label9, captionUnder(sampleBlueWavelength)},
        {&LayoutControls::Label10, captionUnder(sampleRedWavelength)},
        {&LayoutControls::Label11, captionUnder(sampleBlueX)},
        {&LayoutControls::Label12, captionUnder(sampleBlueY)},
        {&LayoutControls::Label13, captionUnder(sampleRedX)},
        {&LayoutControls::Label14, captionUnder(sampleRedY)},
        {&LayoutControls::Label15, captionUnder(referenceBlueWavelength)},
        {&LayoutControls::Label16, captionUnder(referenceBlueX)},
        {&LayoutControls::Label17, captionUnder(referenceBlueY)},
        {&LayoutControls::Label18, captionUnder(referenceRedWavelength)},
        {&LayoutControls::Label19, captionUnder(referenceRedX)},
        {&LayoutControls::Label20, captionUnder(referenceRedY)},
        {&LayoutControls::Edit1, edits[sampleBlueWavelength]},
        {&LayoutControls::Edit2, edits[sampleBlueX]},
        {&LayoutControls::Edit3, edits[sampleBlueY]},
        {&LayoutControls::Edit4, edits[sampleRedWavelength]},
        {&LayoutControls::Edit5, edits[sampleRedX]},
        {&LayoutControls::Edit6, edits[sampleRedY]},
        {&LayoutControls::Edit7, edits[spectrumWidth]},
        {&LayoutControls::Edit8, edits[referenceBlueWavelength]},
        {&LayoutControls::Edit9, edits[referenceBlueX]},
        {&LayoutControls::Edit10, edits[referenceBlueY]},
        {&LayoutControls::Edit11, edits[referenceRedWavelength]},
        {&LayoutControls::Edit12, edits[referenceRedX]},
        {&LayoutControls::Edit13, edits[referenceRedY]},
        {&LayoutControls::UpDown1, UpDown1},
        {&LayoutControls::TrackBar1, TrackBar1},
        {&LayoutControls::Label23, Label23},
        {&LayoutControls::Edit14, Edit14},
    };
}

// Finds the field's index in kCaptionedFields and uses it in fieldCaptions, so the two must keep
// the same order: the third captioned field has its caption at index 2. The field has to be in the
// list, as a failed search gives an index past its end.
QLabel* TForm1::captionUnder(Field field) const
{
    const auto* at = std::find(std::begin(kCaptionedFields), std::end(kCaptionedFields), field);
    return fieldCaptions[static_cast<std::size_t>(at - std::begin(kCaptionedFields))];
}

// Takes a snapshot of the widgets as they stand, the reverse of placeControls. Three label texts
// go along with the boxes because placeControls writes those back too.
LayoutControls TForm1::currentControls() const
{
    LayoutControls c;
    for (auto [place, widget] : layoutPlaces())
        c.*place = boxOf(widget);
    c.Label3Text = Label3->text().toStdString();
    c.Label4Text = Label4->text().toStdString();
    c.Label5Text = Label5->text().toStdString();
    return c;
}

// Applies a computed layout to the widgets. The free function ::placeControls is a different step:
// it works out the places on a LayoutControls and is called by laidOut.
void TForm1::placeControls(const LayoutControls& places)
{
    for (auto [place, widget] : layoutPlaces()) {
        const Box& b = places.*place;
        widget->setGeometry(b.left, b.top, b.width, b.height);
    }
    Label3->setText(QString::fromStdString(places.Label3Text));
    Label4->setText(QString::fromStdString(places.Label4Text));
    Label5->setText(QString::fromStdString(places.Label5Text));
}

LayoutMetrics TForm1::currentLayoutMetrics() const
{
    return layoutMetricsAt(size());
}

// Describes the window as it would be at the given size, without resizing it. That lets
// fitIntoScreen try out sizes; the parts around the contents are measured from the present window
// and assumed to stay the same.
LayoutMetrics TForm1::layoutMetricsAt(QSize windowSize) const
{
    LayoutMetrics m;
    const QScreen* monitor = screen();
    // Falls back to 96 dots per inch when the window has no screen.
    m.ppi = monitor ? qRound(monitor->logicalDotsPerInch()) : 96;
    // The window manager's border and title bar, which can still be zero before the window has
    // been framed.
    const QSize frame = frameGeometry().size() - size();
    m.windowWidth = windowSize.width() + frame.width();
    m.outerHeight = windowSize.height() + frame.height();
    // Subtracts what the menu and status bars take now. With a window 800 high and a central
    // widget of 740, they take 60, so a height of 900 leaves 840.
    m.clientHeight = windowSize.height() - (height() - centralWidget()->height());
    m.underscoreWidth = Label3->fontMetrics().horizontalAdvance(QLatin1Char('_'));
    m.barLineHeight = Label5->fontMetrics().height();
    return m;
}

// The smallest chart height kept when the window is too low for the chart
// below the panes (pixels at 96 per inch).
constexpr int kSmallestChartHeight = 200;

// Computes a layout without moving a widget, starting from the present boxes and label texts.
LayoutControls TForm1::laidOut(const LayoutMetrics& metrics) const
{
    LayoutControls c = currentControls();
    ::placeControls(c, metrics);
    // Applied after the placing rule, so a low window gets a chart that reaches below its edge
    // instead of one squeezed flat; applyLayout's minimum size then makes it reachable by
    // scrolling.
    c.Chart1.height = std::max(c.Chart1.height, scaledGap(kSmallestChartHeight, metrics.ppi));
    return c;
}

// Measures the far right and bottom edges over the whole table. Visibility is not checked, so
// controls that are hidden for now keep their room.
QSize TForm1::extentOf(const LayoutControls& c) const
{
    int right = 0;
    int bottom = 0;
    for (const auto& [place, widget] : layoutPlaces()) {
        right = std::max(right, (c.*place).right());
        bottom = std::max(bottom, (c.*place).bottom());
    }
    return {right, bottom};
}

// The single place where a computed layout reaches the window. The minimum size comes from the
// same computed boxes, not from the widgets, so the two agree.
void TForm1::applyLayout(const LayoutMetrics& metrics)
{
    const LayoutControls c = laidOut(metrics);
    placeControls(c);
    // The client holds every control: where the window is smaller, it
    // scrolls rather than cut them off.
    client_->setMinimumSize(extentOf(c));
}

void TForm1::fitIntoScreen()
{
    // Large enough for every control where the screen allows (the rule
    // moves some controls with the height, so a few rounds settle it), and
    // no larger than the screen.
    QSize wanted = size();
    // What the window needs beyond its central widget, added because extentOf measures the
    // contents alone.
    const QSize around = size() - centralWidget()->size();
    // Stops as soon as the tried size holds everything, and after four rounds at the latest, so a
    // layout that keeps growing cannot loop forever.
    for (int round = 0; round < 4; ++round) {
        const QSize need = extentOf(laidOut(layoutMetricsAt(wanted))) + around;
        if (need.width() <= wanted.width() && need.height() <= wanted.height())
            break;
        // Grows each dimension separately and shrinks neither: 1000 by 700 with a need of 1100 by
        // 650 becomes 1100 by 700.
        wanted = wanted.expandedTo(need);
    }
    // The size wanted may be larger than the screen; limiting it is left to fitOnScreen.
    fitOnScreen(*this, wanted);
}

// Lays the controls out for the size the window has now. Both resizeEvent and showEvent come
// through here.
void TForm1::FormResize()
{
    guarded(prompts_, [this] { applyLayout(currentLayoutMetrics()); });
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

// Fits the window to the screen at its first showing only, so a size the user chose later survives
// hiding and showing again. The layout itself is redone each time.
void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!fittedToScreen_) {
        // Set before the fitting, so a show event arriving during it does not start it again.
        fittedToScreen_ = true;
        fitIntoScreen();
        // Once more when the window manager has framed the window.
        QTimer::singleShot(0, this, [this] { fitIntoScreen(); });
    }
    FormResize();
}
