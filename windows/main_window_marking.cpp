#include "windows/main_window.h"

#include "core/band_finding.h"

#include "widgets/controls.h"
#include "windows/pixel_info_window.h"
#include "windows/prompts.h"

#include <QAction>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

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
    const TSpecButVal meaning = prompts_.pointMeaning();
    if (meaning == TSpecButVal::neither)
        return;
    const QString x = QString::number(position.x());
    const QString y = QString::number(position.y());
    // Writing the fields runs none of their checks: the record is set here.
    const bool blue = meaning == TSpecButVal::blue;
    QLineEdit* fieldX = spectrum.SpecInputs[blue ? 2 : 4];
    QLineEdit* fieldY = spectrum.SpecInputs[blue ? 3 : 5];
    std::int32_t* recordX = blue ? &spectrum.xminpixel : &spectrum.xmaxpixel;
    std::int32_t* recordY = blue ? &spectrum.yminpixel : &spectrum.ymaxpixel;
    rememberMark({Whichone, {{fieldX, fieldX->text()}, {fieldY, fieldY->text()}}, {{recordX, *recordX}, {recordY, *recordY}}});
    if (meaning == TSpecButVal::blue) {
        spectrum.xminpixel = position.x();
        spectrum.yminpixel = position.y();
        spectrum.SpecInputs[2]->setText(x);
        spectrum.SpecInputs[3]->setText(y);
    } else {
        spectrum.xmaxpixel = position.x();
        spectrum.ymaxpixel = position.y();
        spectrum.SpecInputs[4]->setText(x);
        spectrum.SpecInputs[5]->setText(y);
    }
    Drawlocation(Whichone);
    followLamp(Whichone);
}

void TForm1::Drawlocation(TSpecImData which)
{
    Pane p = pane(which);
    p.record->Speccurrent = false;
    const bool fits = p.overlay->draw(p.scratch->image().size(), *p.record);
    p.image->setOutline(p.overlay->pixels());
    if (!fits)
        prompts_.message(QStringLiteral("Not showing spectrum location in image.  Current drawing parameters exceed "
                                        "image size.  Please retry setting spectrum location."));
    p.image->repaint();
}

void TForm1::Image1MouseEnter(QObject* sender)
{
    guarded(prompts_, [&] {
        if (!pixelInfo_)
            return;
        QScrollArea* box = sender == Image1 ? ScrollBox1 : sender == Image2 ? ScrollBox2 : nullptr;
        if (!box) {
            prompts_.message(QStringLiteral("Sender was not an image."));
        } else {
            // Under the pane, a tenth of its width in; but always wholly on
            // the screen, where a pane low in the window would push it off.
            const QPoint corner = box->mapToGlobal(QPoint(0, 0));
            QPoint at(corner.x() + box->width() / 10, corner.y() + box->height() + pixelInfo_->height() / 2);
            if (const QScreen* screen = this->screen()) {
                const QRect room = screen->availableGeometry();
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
        const QRgb pixel = view->shownPixel(position);
        pixelInfo_->showPixel(position.x(), position.y(), qRed(pixel), qGreen(pixel), qBlue(pixel));
    });
}

void TForm1::Image1MouseLeave()
{
    if (pixelInfo_)
        pixelInfo_->hide();
}

void TForm1::findBandIn(TSpecImData which)
{
    guarded(prompts_, [&] {
        const Pane p = pane(which);
        const QString name = which == TSpecImData::sample ? QStringLiteral("sample") : QStringLiteral("reference");
        if (!*p.loaded) {
            prompts_.message(QStringLiteral("Load a photograph into the %1 pane first.").arg(name));
            return;
        }
        const std::optional<BandProposal> band = findBand(p.scratch->view());
        if (!band) {
            prompts_.message(QStringLiteral("No bright strip stands out of the %1 photograph: mark the band's ends by "
                                            "hand.").arg(name));
            return;
        }
        // The proposal as the outline, while the user decides.
        TSpectrum proposal = *p.record;
        proposal.xminpixel = band->xBlue;
        proposal.yminpixel = band->yBlue;
        proposal.xmaxpixel = band->xRed;
        proposal.ymaxpixel = band->yRed;
        proposal.pixheight = band->width;
        LocationOverlay shown;
        shown.draw(p.scratch->image().size(), proposal);
        p.image->setOutline(shown.pixels());
        p.image->repaint();
        const bool accepted = prompts_.ask(
            QStringLiteral("Use the band shown in the %1 pane: blue end at %2,%3, red end at %4,%5, %6 pixels wide?")
                .arg(name)
                .arg(band->xBlue)
                .arg(band->yBlue)
                .arg(band->xRed)
                .arg(band->yRed)
                .arg(band->width));
        if (!accepted) {
            p.image->setOutline(p.overlay->pixels());
            p.image->repaint();
            return;
        }
        // As two clicks and a typed width would.
        MarkUndo mark{which, {}, {}, true};
        for (int i = 2; i <= 5; ++i)
            mark.fields.emplace_back(p.record->SpecInputs[static_cast<std::size_t>(i)], p.record->SpecInputs[static_cast<std::size_t>(i)]->text());
        mark.fields.emplace_back(edits[6], edits[6]->text());
        for (std::int32_t* value : {&p.record->xminpixel, &p.record->yminpixel, &p.record->xmaxpixel,
                                    &p.record->ymaxpixel, &SampleSpectrum.pixheight, &ReferenceSpectrum.pixheight})
            mark.values.emplace_back(value, *value);
        rememberMark(std::move(mark));
        p.record->SpecInputs[2]->setText(QString::number(band->xBlue));
        p.record->SpecInputs[3]->setText(QString::number(band->yBlue));
        p.record->SpecInputs[4]->setText(QString::number(band->xRed));
        p.record->SpecInputs[5]->setText(QString::number(band->yRed));
        edits[6]->setText(QString::number(band->width));
        SampleSpectrum.pixheight = band->width;
        ReferenceSpectrum.pixheight = band->width;
        inputschanged(TSpecImData::sample);
        inputschanged(TSpecImData::reference);
        followLamp(which);
    });
}

void TForm1::rememberMark(MarkUndo mark)
{
    // A long afternoon of marking keeps the last hundred.
    if (marks_.size() >= 100)
        marks_.erase(marks_.begin());
    marks_.push_back(std::move(mark));
    undoMark_->setEnabled(true);
}

void TForm1::undoMark()
{
    guarded(prompts_, [this] {
        if (marks_.empty())
            return;
        const MarkUndo mark = std::move(marks_.back());
        marks_.pop_back();
        undoMark_->setEnabled(!marks_.empty());
        for (const auto& [field, text] : mark.fields)
            field->setText(text);
        for (const auto& [value, old] : mark.values)
            *value = old;
        Drawlocation(mark.which);
        followLamp(mark.which);
        if (mark.bothPanes) {
            const TSpecImData other = mark.which == TSpecImData::sample ? TSpecImData::reference : TSpecImData::sample;
            if (*pane(other).loaded)
                Drawlocation(other);
        }
    });
}
