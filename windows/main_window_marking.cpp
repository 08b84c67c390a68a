// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main_window.h"

#include "core/band_finding.h"
#include "imaging/qt_pictures.h"

#include "widgets/controls.h"
#include "widgets/field_text.h"
#include "windows/pixel_info_window.h"
#include "windows/prompts.h"

#include <QAction>
#include <QCoreApplication>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

// Turns clicks, a band found in the picture, or the other pane's band into the two ends held by a
// pane's spectrum record and its entry fields. Each of these routes first hands rememberMark the
// old field texts and record values, and only then writes the new ones, so undoMark can put them
// back in reverse order. Drawlocation turns a record into the outline over the picture, and the
// lamp calibration, where it applies, is followed afterwards. Hovering over a pane drives a
// separate pixel read-out that changes no record.
void TForm1::Image1Click(QPoint position)
{
    guarded(prompts_, [&] { Markpoint(Image1, SampleSpectrum, TSpecImData::sample, position); });
}

void TForm1::Image2Click(QPoint position)
{
    guarded(prompts_, [&] { Markpoint(Image2, ReferenceSpectrum, TSpecImData::reference, position); });
}

// The click's position is in the picture's own pixels, whatever the pane's
// scroll position.
void TForm1::Markpoint(PictureView*, TSpectrum& spectrum, TSpecImData Whichone, QPoint position)
{
    // Asking what the click means comes first: with neither, the method leaves before anything is
    // remembered or written.
    const TSpecButVal meaning = prompts_.pointMeaning();
    if (meaning == TSpecButVal::neither)
        return;
    const QString x = QString::number(position.x());
    const QString y = QString::number(position.y());
    // Writing the fields runs none of their checks: the record is set here.
    const bool blue = meaning == TSpecButVal::blue;
    // The fields and record values of the one end being marked, so that the undo entry covers this
    // end and leaves the other alone.
    QLineEdit* fieldX = spectrum.SpecInputs[blue ? SpecInput::blueX : SpecInput::redX];
    QLineEdit* fieldY = spectrum.SpecInputs[blue ? SpecInput::blueY : SpecInput::redY];
    std::int32_t* recordX = blue ? &spectrum.xminpixel : &spectrum.xmaxpixel;
    std::int32_t* recordY = blue ? &spectrum.yminpixel : &spectrum.ymaxpixel;
    // Must run before the writes below, because it reads the old texts and values here. With the
    // blue end at 10,20 and a click at 120,40, the entry keeps 10 and 20 while the record goes on
    // to hold 120 and 40.
    rememberMark({Whichone, {{fieldX, fieldX->text()}, {fieldY, fieldY->text()}}, {{recordX, *recordX}, {recordY, *recordY}}});
    if (meaning == TSpecButVal::blue) {
        // Blue goes to the min pair and red to the max pair whichever lies further left or higher
        // up, so xminpixel may be larger than xmaxpixel.
        spectrum.xminpixel = position.x();
        spectrum.yminpixel = position.y();
        spectrum.SpecInputs[SpecInput::blueX]->setText(x);
        spectrum.SpecInputs[SpecInput::blueY]->setText(y);
    } else {
        spectrum.xmaxpixel = position.x();
        spectrum.ymaxpixel = position.y();
        spectrum.SpecInputs[SpecInput::redX]->setText(x);
        spectrum.SpecInputs[SpecInput::redY]->setText(y);
    }
    Drawlocation(Whichone);
    followLamp(Whichone);
}

void TForm1::Drawlocation(TSpecImData which)
{
    Pane p = pane(which);
    // Cleared whenever the outline is drawn, whether a new mark or an undo led here.
    p.record->Speccurrent = false;
    const bool fits = p.overlay->draw(pictureSize(*p.scratch), *p.record);
    // The outline is handed over even when draw reports that it does not fit, so the image takes
    // the overlay's present pixels and not those of an earlier call.
    p.image->setOutline(p.overlay->pixels());
    if (!fits)
        prompts_.message(tr("Not showing spectrum location in image.  Current drawing parameters exceed "
                            "image size.  Please retry setting spectrum location."));
    p.image->repaint();
}

void TForm1::Image1MouseEnter(QObject* sender)
{
    guarded(prompts_, [&] {
        if (!pixelInfo_)
            return;
        // The sender is matched by address against the two pictures. For another sender the box
        // stays null, a message is shown, and the read-out then appears wherever it last was.
        QScrollArea* box = sender == Image1 ? ScrollBox1 : sender == Image2 ? ScrollBox2 : nullptr;
        if (!box) {
            prompts_.message(tr("Sender was not an image."));
        } else {
            // Under the pane, a tenth of its width in; but always wholly on
            // the screen, where a pane low in the window would push it off.
            const QPoint corner = box->mapToGlobal(QPoint(0, 0));
            // For a pane 400 wide and 300 high with its corner at 100,50, and a read-out 80 high,
            // this gives 140,390.
            QPoint at(corner.x() + box->width() / 10, corner.y() + box->height() + pixelInfo_->height() / 2);
            if (const QScreen* screen = this->screen()) {
                const QRect room = screen->availableGeometry();
                // QRect's right() is the last pixel inside, hence the + 1: on a screen from 0 to
                // 1919 a read-out 200 wide may start at 1720 at most. The inner max keeps the
                // upper bound from falling below the lower one when the read-out is larger than
                // the screen, which std::clamp does not allow; the left or top edge then wins.
                at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - pixelInfo_->width())));
                at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - pixelInfo_->height())));
            }
            pixelInfo_->move(at);
        }
        pixelInfo_->show();
    });
}

void TForm1::Image1MouseMove(QObject* sender, QPoint position)
{
    guarded(prompts_, [&] {
        // Repeated events for one position end here, before the picture is touched.
        if (position == memxy)
            return;
        memxy = position;
        const PictureView* view = sender == Image2 ? Image2 : Image1;
        const QImage& shown = view->picture();
        // Over a pane without a picture (or at its very edge) there is no
        // pixel to read: the read-out stays as it is.
        if (!pixelInfo_ || position.x() < 0 || position.y() < 0 || position.x() >= shown.width()
            || position.y() >= shown.height())
            return;
        // Read only after the bounds test. A null QImage has width and height 0, so an empty pane
        // fails that test at every position.
        const QRgb pixel = view->shownPixel(position);
        pixelInfo_->showPixel(position.x(), position.y(), qRed(pixel), qGreen(pixel), qBlue(pixel));
    });
}

void TForm1::Image1MouseLeave()
{
    // The window is only hidden, not destroyed, so the next Image1MouseEnter can show it again.
    if (pixelInfo_)
        pixelInfo_->hide();
}

namespace {

// A free function has no tr() of its own, so the names are looked up under the TForm1 context
// explicitly.
QString paneName(TSpecImData which)
{
    //: The pane's name, put into sentences such as "Load a photograph into the %1 pane first."
    return which == TSpecImData::sample ? QCoreApplication::translate("TForm1", "sample")
                                        //: The pane's name, put into sentences such as "Mark both ends of the %1 band first."
                                        : QCoreApplication::translate("TForm1", "reference");
}

TSpecImData otherPane(TSpecImData which)
{
    return which == TSpecImData::sample ? TSpecImData::reference : TSpecImData::sample;
}

// An end still at (0, 0), where the fields start, is not marked yet.
bool bandMarked(const TSpectrum& s)
{
    // One coordinate other than 0 is enough for an end: 0,35 counts as marked, and only exactly
    // 0,0 does not. Both ends must pass.
    return (s.xminpixel != 0 || s.yminpixel != 0) && (s.xmaxpixel != 0 || s.ymaxpixel != 0);
}

// The band's ends and its width, in picture pixels.
QRect bandArea(int x0, int y0, int x1, int y1, int width)
{
    // Half the width reaches from the line between the ends to the band's edge, but at least 4 is
    // kept for the end squares. Width 20 gives a margin of 11, width 3 gives 5.
    const int margin = std::max(width / 2, 4) + 1;  // the width lines, or the ends' squares
    // The ends may come in either order, so the rectangle is normalized before it grows. Ends
    // 40,50 and 200,60 with width 20 give 29,39 to 211,71.
    return QRect(QPoint(x0, y0), QPoint(x1, y1)).normalized().adjusted(-margin, -margin, margin, margin);
}

// Writes a band's ends into its record's position fields; the record's
// values are the caller's to set.
void writeEndFields(const TSpectrum& record, std::int32_t xBlue, std::int32_t yBlue, std::int32_t xRed,
                    std::int32_t yRed)
{
    // The record can be const because only the widgets its SpecInputs point to are changed.
    record.SpecInputs[SpecInput::blueX]->setText(QString::number(xBlue));
    record.SpecInputs[SpecInput::blueY]->setText(QString::number(yBlue));
    record.SpecInputs[SpecInput::redX]->setText(QString::number(xRed));
    record.SpecInputs[SpecInput::redY]->setText(QString::number(yRed));
}

}  // namespace

SeriesBand TForm1::paneBand(TSpecImData which)
{
    // Comes before the record is copied, so that the copy and the marked flag derived from it rest
    // on what has just been read in.
    readinputs(which);
    SeriesBand band;
    band.record = *pane(which).record;
    band.width = bandWidth();
    band.marked = bandMarked(band.record);
    // As the plot reads it: the lamp's wavelengths, and its curve when bent.
    if (lamp_ && (takesLamp(which) || followsLamp(which))) {
        // Set when the pane takes the lamp's wavelengths or follows its curve, while followsCurve
        // tells the two apart. With no lamp in force both members keep their defaults.
        band.lamp = lamp_;
        band.followsCurve = followsLamp(which);
    }
    return band;
}

// Converts an area in picture pixels to the part of it visible on the screen, in global
// coordinates.
QRect TForm1::onScreen(TSpecImData which, const QRect& pictureArea)
{
    const Pane p = pane(which);
    const double zoom = p.image->zoom();
    // Rounding goes outwards so that a partly covered screen pixel still counts. The right and
    // bottom edges are inclusive in QRect, so 1 is added before scaling and taken off afterwards:
    // at zoom 0.5, left 29 becomes 14 and right 211 becomes 105.
    const QRect zoomed(QPoint(static_cast<int>(std::floor(pictureArea.left() * zoom)),
                              static_cast<int>(std::floor(pictureArea.top() * zoom))),
                       QPoint(static_cast<int>(std::ceil((pictureArea.right() + 1) * zoom)) - 1,
                              static_cast<int>(std::ceil((pictureArea.bottom() + 1) * zoom)) - 1));
    const QRect view(p.box->viewport()->mapToGlobal(QPoint(0, 0)), p.box->viewport()->size());
    // Mapping through the image widget takes the scroll position into account; the intersection
    // then cuts off what is scrolled out of view.
    const QRect shown = QRect(p.image->mapToGlobal(zoomed.topLeft()), zoomed.size()) & view;
    // When no part of the area is visible, the whole viewport stands in for it.
    return shown.isEmpty() ? view : shown;
}

// Gives the reason why one pane's band cannot be used in the other, or an empty string when it
// can. takeBand shows the reason; proposalQuestion only tests for emptiness, to decide whether to
// offer the band.
QString TForm1::bandRefusal(TSpecImData from, TSpecImData to)
{
    const Pane target = pane(to);
    const TSpectrum& band = *pane(from).record;
    if (!*target.loaded)
        return tr("Load a photograph into the %1 pane first.").arg(paneName(to));
    if (!bandMarked(band))
        return tr("Mark both ends of the %1 band first.").arg(paneName(from));
    const QSize size = pictureSize(*target.scratch);
    // Positions count from 0, so in a photograph of 800 × 600 pixels 799,599 is inside and 800,599
    // is not.
    const auto inside = [&size](int x, int y) { return x >= 0 && y >= 0 && x < size.width() && y < size.height(); };
    // Only the two end points are tested; the band's width plays no part.
    if (!inside(band.xminpixel, band.yminpixel) || !inside(band.xmaxpixel, band.ymaxpixel))
        return tr("The %1 band's ends, %2,%3 and %4,%5, do not both lie in the %6 photograph (%7 \u00d7 %8 "
                  "pixels): mark the %6 band by hand.")
            .arg(paneName(from))
            .arg(band.xminpixel)
            .arg(band.yminpixel)
            .arg(band.xmaxpixel)
            .arg(band.ymaxpixel)
            .arg(paneName(to))
            .arg(size.width())
            .arg(size.height());
    return {};
}

void TForm1::takeBand(TSpecImData from, TSpecImData to)
{
    const QString refusal = bandRefusal(from, to);
    if (!refusal.isEmpty()) {
        prompts_.message(refusal);
        return;
    }
    const TSpectrum& band = *pane(from).record;
    TSpectrum& record = *pane(to).record;
    MarkUndo mark{to, {}, {}, false};
    // Six fields are kept, not just the four positions, because the wavelength texts may change
    // below as well.
    for (const SpecInput::Slot slot : {SpecInput::blueWavelength, SpecInput::redWavelength, SpecInput::blueX,
                                       SpecInput::blueY, SpecInput::redX, SpecInput::redY})
        mark.fields.emplace_back(record.SpecInputs[slot], record.SpecInputs[slot]->text());
    for (std::int32_t* value : {&record.xminpixel, &record.yminpixel, &record.xmaxpixel, &record.ymaxpixel})
        mark.values.emplace_back(value, *value);
    // The mark is complete before it is moved away, and the record is overwritten only after this.
    rememberMark(std::move(mark));
    record.xminpixel = band.xminpixel;
    record.yminpixel = band.yminpixel;
    record.xmaxpixel = band.xmaxpixel;
    record.ymaxpixel = band.ymaxpixel;
    writeEndFields(record, band.xminpixel, band.yminpixel, band.xmaxpixel, band.ymaxpixel);
    // A pane that takes the lamp gets its wavelengths from the calibration at the new ends, so the
    // other band's wavelengths are copied only where no lamp applies.
    if (takesLamp(to)) {
        followLamp(to);
    } else {
        // The same set-up: the same wavelengths at the same ends.
        record.MinLambda = band.MinLambda;
        record.MaxLambda = band.MaxLambda;
        record.SpecInputs[SpecInput::blueWavelength]->setText(formatF(band.MinLambda, VantrelFormatSettings));
        record.SpecInputs[SpecInput::redWavelength]->setText(formatF(band.MaxLambda, VantrelFormatSettings));
    }
    // Drawn last, from the ends set above.
    Drawlocation(to);
}

void TForm1::findBandIn(TSpecImData which)
{
    guarded(prompts_, [&] {
        const Pane p = pane(which);
        const QString name = paneName(which);
        if (!*p.loaded) {
            prompts_.message(tr("Load a photograph into the %1 pane first.").arg(name));
            return;
        }
        // The search runs on the pane's scratch picture and yields nothing when no strip stands
        // out; the record is untouched up to this point.
        const std::optional<BandProposal> band = findBand(p.scratch->view());
        if (!band) {
            prompts_.message(tr("No bright strip stands out of the %1 photograph: mark the band's ends by "
                                "hand.").arg(name));
            return;
        }
        // Shown before the question is asked, since the question speaks of the band in the pane.
        showProposal(which, *band);
        //: Button in a question box
        QStringList answers{tr("Use This Band")};
        // May append a second answer to the list, so it has to run before the list goes to choose.
        const QString question = proposalQuestion(which, *band, answers);
        const int answer = prompts_.choose(
            question, answers, onScreen(which, bandArea(band->xBlue, band->yBlue, band->xRed, band->yRed, band->width)));
        // Answer 0 accepts the proposal and 1 takes the other pane's band, which exists only if
        // proposalQuestion added it. For every answer but 0 the pane's own outline is put back
        // first, as the proposal was never stored in p.overlay.
        if (answer != 0) {
            p.image->setOutline(p.overlay->pixels());
            p.image->repaint();
            if (answer == 1)
                takeBand(otherPane(which), which);
            return;
        }
        acceptProposal(which, *band);
    });
}

// The proposal as the outline, while the user decides.
void TForm1::showProposal(TSpecImData which, const BandProposal& band)
{
    const Pane p = pane(which);
    // A copy, so that the real record keeps its ends and width until the user accepts.
    TSpectrum proposal = *p.record;
    proposal.xminpixel = band.xBlue;
    proposal.yminpixel = band.yBlue;
    proposal.xmaxpixel = band.xRed;
    proposal.ymaxpixel = band.yRed;
    proposal.pixheight = band.width;
    // A local overlay for the same reason: the pane's own still holds the outline that findBandIn
    // restores on a refusal.
    LocationOverlay shown;
    shown.draw(pictureSize(*p.scratch), proposal);
    p.image->setOutline(shown.pixels());
    p.image->repaint();
}

QString TForm1::proposalQuestion(TSpecImData which, const BandProposal& band, QStringList& answers)
{
    const Pane p = pane(which);
    QString question =
        tr("Use the band shown in the %1 pane: blue end at %2,%3, red end at %4,%5, %6 pixels wide?")
            .arg(paneName(which))
            .arg(band.xBlue)
            .arg(band.yBlue)
            .arg(band.xRed)
            .arg(band.yRed)
            .arg(band.width);
    // A band found has places, not wavelengths: say where its ends' come from.
    if (takesLamp(which))
        //: Follows the question "Use the band shown...?"; keep the two spaces in front
        question += tr("  Its ends take their wavelengths from the lamp calibration in force.");
    else
        //: Follows the question "Use the band shown...?"; keep the two spaces in front
        question += tr("  Its ends keep the wavelengths in the fields, %1 and %2 nm, until you type "
                       "the true ones or calibrate from a lamp photograph (File \u25b8 Calibrate from "
                       "Lamp Photograph\u2026).")
                        .arg(p.record->SpecInputs[SpecInput::blueWavelength]->text(),
                             p.record->SpecInputs[SpecInput::redWavelength]->text());
    // One set-up has one band: the other pane's, where it lies in this
    // photograph too and differs from the proposal.
    const TSpecImData other = otherPane(which);
    const TSpectrum& theirs = *pane(other).record;
    // A single differing coordinate is enough. When all four agree, offering the other band would
    // change nothing about the ends.
    const bool differs = theirs.xminpixel != band.xBlue || theirs.yminpixel != band.yBlue
        || theirs.xmaxpixel != band.xRed || theirs.ymaxpixel != band.yRed;
    // An empty refusal also means that the other band has both ends marked and that they lie
    // inside this photograph.
    if (*pane(other).loaded && differs && bandRefusal(other, which).isEmpty()) {
        //: Follows the question "Use the band shown...?"; keep the two spaces in front
        question += tr("  The %1 pane's band runs from %2,%3 to %4,%5.")
                        .arg(paneName(other))
                        .arg(theirs.xminpixel)
                        .arg(theirs.yminpixel)
                        .arg(theirs.xmaxpixel)
                        .arg(theirs.ymaxpixel);
        // Becomes answer 1, after the one findBandIn put in the list; findBandIn relies on that
        // position.
        answers << (which == TSpecImData::sample ? tr("Use the Reference's Band for the Sample")
                                                 : tr("Use the Sample's Band for the Reference"));
    }
    return question;
}

// As two clicks and a typed width would.
void TForm1::acceptProposal(TSpecImData which, const BandProposal& band)
{
    const Pane p = pane(which);
    // The last member is bothPanes: the width belongs to both records, so undoing must redraw the
    // other pane too.
    MarkUndo mark{which, {}, {}, true};
    for (const SpecInput::Slot slot : {SpecInput::blueX, SpecInput::blueY, SpecInput::redX, SpecInput::redY})
        mark.fields.emplace_back(p.record->SpecInputs[slot], p.record->SpecInputs[slot]->text());
    mark.fields.emplace_back(edits[spectrumWidth], edits[spectrumWidth]->text());
    // The four ends of this pane, and the width in both records.
    for (std::int32_t* value : {&p.record->xminpixel, &p.record->yminpixel, &p.record->xmaxpixel,
                                &p.record->ymaxpixel, &SampleSpectrum.pixheight, &ReferenceSpectrum.pixheight})
        mark.values.emplace_back(value, *value);
    rememberMark(std::move(mark));
    writeEndFields(*p.record, band.xBlue, band.yBlue, band.xRed, band.yRed);
    edits[spectrumWidth]->setText(QString::number(band.width));
    SampleSpectrum.pixheight = band.width;
    ReferenceSpectrum.pixheight = band.width;
    // Called once the fields and both widths hold their new values, and for both panes because
    // both use the width.
    inputschanged(TSpecImData::sample);
    inputschanged(TSpecImData::reference);
    // Only this pane's ends have moved.
    followLamp(which);
}

void TForm1::rememberMark(MarkUndo mark)
{
    // A long afternoon of marking keeps the last hundred.
    if (marks_.size() >= 100)
        marks_.erase(marks_.begin());
    // The newest mark is at the back, where undoMark takes it; the oldest is dropped from the
    // front.
    marks_.push_back(std::move(mark));
    undoMark_->setEnabled(true);
}

void TForm1::undoMark()
{
    guarded(prompts_, [this] {
        if (marks_.empty())
            return;
        // Moved out before pop_back destroys the element. From here on the entry is gone from the
        // list.
        const MarkUndo mark = std::move(marks_.back());
        marks_.pop_back();
        undoMark_->setEnabled(!marks_.empty());
        // Texts and values are restored separately, since setting a field's text does not by
        // itself set the record.
        for (const auto& [field, text] : mark.fields)
            field->setText(text);
        for (const auto& [value, old] : mark.values)
            *value = old;
        // Needs the restored values, so it follows both loops.
        Drawlocation(mark.which);
        followLamp(mark.which);
        if (mark.bothPanes) {
            const TSpecImData other = mark.which == TSpecImData::sample ? TSpecImData::reference : TSpecImData::sample;
            // The other pane is redrawn for its old width, but only if it holds a photograph.
            if (*pane(other).loaded)
                Drawlocation(other);
        }
    });
}
