// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main_window.h"

#include "core/limits.h"
#include "core/one_decimal.h"
#include "widgets/controls.h"
#include "widgets/field_text.h"
#include "widgets/file_lists.h"
#include "windows/field_checks.h"
#include "windows/prompts.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

namespace {

// Parses the field's text in the caller's number format and throws VantrelError, carrying a
// message about that text, when it is not a number. A caller that assigns the result therefore
// keeps its old value on failure; no default stands in for a bad entry.
double realOf(const EntryField* field, const QLocale& format)
{
    const std::optional<double> value = textToReal(field->text(), format);
    if (!value)
        throw VantrelError(realConversionError(field->text()).toStdString());
    return *value;
}

// Works as realOf does for whole numbers, but without a locale.
std::int32_t integerOf(const EntryField* field)
{
    const std::optional<std::int32_t> value = textToInt(field->text());
    if (!value)
        throw VantrelError(integerConversionError(field->text()).toStdString());
    return *value;
}

}  // namespace

// Copies the band's fields into its record in a fixed order, with no range check here; the exit
// handlers do that beforehand. A field that fails to convert throws at its own line, so the
// assignments before it stand and those after it are not made.
void TForm1::readinputs(TSpecImData which)
{
    TSpectrum& s = *pane(which).record;
    s.MinLambda = realOf(s.SpecInputs[SpecInput::blueWavelength], VantrelFormatSettings);
    s.MaxLambda = realOf(s.SpecInputs[SpecInput::redWavelength], VantrelFormatSettings);
    s.xminpixel = integerOf(s.SpecInputs[SpecInput::blueX]);
    s.yminpixel = integerOf(s.SpecInputs[SpecInput::blueY]);
    s.xmaxpixel = integerOf(s.SpecInputs[SpecInput::redX]);
    s.ymaxpixel = integerOf(s.SpecInputs[SpecInput::redY]);
    s.pixheight = integerOf(s.SpecInputs[SpecInput::width]);
}

// The record is refreshed even while the pane is empty, so positions and wavelengths entered
// before loading are kept. Drawlocation comes second, once the record holds the new values, and is
// left out until a photograph is loaded.
void TForm1::inputschanged(TSpecImData which)
{
    readinputs(which);
    if (*pane(which).loaded)
        Drawlocation(which);
}

// Takes the width from the position of the up-down control rather than from the text of the width
// field, so no conversion that could throw is involved.
int TForm1::bandWidth() const
{
    return UpDown1->position();
}

// Gives the focus back once the focus change that ran the exit is over.
void TForm1::returnFocus(EntryField* field)
{
    // The field is also the timer's context object, so Qt drops the call if the field is destroyed
    // before the event loop reaches it.
    QTimer::singleShot(0, field, [field] { field->setFocus(Qt::OtherFocusReason); });
}

// Checks one pixel coordinate when its field loses the focus. An accepted value goes into the
// record and may then move the band's wavelengths along the lamp's fit; a refused one leaves the
// record alone and brings the user back to the field.
void TForm1::positionFieldExit(EntryField* field, TSpecImData which, bool horizontal)
{
    guarded(prompts_, [&] {
        // The photograph's own size, whatever the zoom shows of it; the
        // empty pane's size while none is loaded.
        const PictureView* image = pane(which).image;
        const QSize bounds = image->picture().isNull() ? image->size() : image->picture().size();
        const int size = horizontal ? bounds.width() : bounds.height();
        // Pixels count from 0, so the upper limit is one less than the size: a photograph 640
        // pixels wide gives the limits 0 and 639.
        if (validateint(*field, 0, size - 1, prompts_)) {
            inputschanged(which);
            // Has to follow inputschanged, because followLamp takes the band's ends from the
            // record and would otherwise work with the old position.
            followLamp(which);
        } else
            returnFocus(field);
    });
}

// Checks one end's wavelength against the other end's, so the permitted range moves with the
// partner field. The partner is read first, and if its text is not a number realOf throws before
// this field is checked at all.
void TForm1::wavelengthFieldExit(EntryField* field, EntryField* partner, TSpecImData which, bool blue)
{
    guarded(prompts_, [&] {
        const double other = realOf(partner, VantrelFormatSettings);
        // The gap keeps the two ends apart and in order. With the partner at 700 and a gap of g, a
        // blue end is checked against an upper limit of 700 - g, a red end against a lower limit
        // of 700 + g.
        const bool converted =
            blue ? validatereal(*field, kShortestWavelength, other - kLeastWavelengthGap, VantrelFormatSettings, prompts_)
                 : validatereal(*field, other + kLeastWavelengthGap, kLongestWavelength, VantrelFormatSettings, prompts_);
        // No followLamp here, unlike in positionFieldExit: it would overwrite the wavelength the
        // user has just entered.
        if (converted)
            inputschanged(which);
        else
            returnFocus(field);
    });
}

// One width field serves both photographs, so a change has to reach both records and both panes. A
// refused width returns early and leaves both records with the old one.
void TForm1::Edit7Exit()
{
    guarded(prompts_, [&] {
        EntryField* width = edits[spectrumWidth];
        if (!validateint(*width, kNarrowestBand, kWidestBand, prompts_)) {
            returnFocus(width);
            return;
        }
        const std::int32_t value = integerOf(width);
        // Both records get the width before either pane is refreshed. inputschanged can throw on
        // another field of the sample, and the reference would then be left with a different
        // width.
        SampleSpectrum.pixheight = value;
        ReferenceSpectrum.pixheight = value;
        inputschanged(TSpecImData::sample);
        inputschanged(TSpecImData::reference);
    });
}

// Puts a calibration in force for both bands, including one that had dropped out because a
// wavelength was typed. An earlier lamp is simply replaced, and a band the new one cannot serve is
// reported by followLamp.
void TForm1::applyLamp(const LampBand& lamp, const QString& from)
{
    lamp_ = lamp;
    lampFrom_ = from;
    // Set ahead of the loop, since followLamp returns at once for a band that does not take the
    // lamp.
    takesLamp_ = {true, true};
    for (const TSpecImData which : {TSpecImData::sample, TSpecImData::reference})
        followLamp(which);
    showLampNote();
}

// Ends the calibration but leaves the wavelengths it wrote in the fields and records. With
// followsLamp_ cleared, they count as the ends of a straight line from here on.
void TForm1::removeLamp()
{
    lamp_.reset();
    lampFrom_.clear();
    takesLamp_ = {false, false};
    followsLamp_ = {false, false};
    showLampNote();
}

// Turns the band's marked pixel ends into wavelengths through lampEnds, writes them into the
// fields and reads them back into the record. Runs when a lamp is applied and after a position
// field is accepted. Where the lamp cannot serve the band, the user gets a message and the fields
// keep the wavelengths they had.
void TForm1::followLamp(TSpecImData which)
{
    // This check also guards the use of *lamp_ below, so takesLamp must be false whenever no lamp
    // is held.
    if (!takesLamp(which))
        return;
    // Until the lamp gives this band its wavelengths, the plot draws it on
    // its fields' straight line, never on a curve it was refused.
    followsLamp_[static_cast<int>(which)] = false;
    // The ends come from the record, not from the fields, so a position just typed counts only
    // after readinputs has run.
    TSpectrum& record = *pane(which).record;
    // A band still a point (one end marked) waits for its other end.
    if (record.xminpixel == record.xmaxpixel && record.yminpixel == record.ymaxpixel)
        return;
    // The ends are passed as blue x, blue y, red x, red y. The order matters, because the record's
    // minimum is the blue end and its maximum the red end, whichever has the larger pixel number.
    const LampEnds ends = lampEnds(*lamp_, record.xminpixel, record.yminpixel, record.xmaxpixel, record.ymaxpixel);
    const double blue = ends.blue;
    const double red = ends.red;
    // Both computed ends go into this message, so the user can see which of them is out of range
    // or whether the two are reversed.
    if (ends.problem == LampEnds::Problem::endsOutOfRange) {
        const QString text =
            which == TSpecImData::sample
                ? tr("The lamp gives the sample band's ends %1 and %2 nm: mark the band from its blue end to its red "
                     "end, between 200 and 999.9 nm, and apply again.")
                : tr("The lamp gives the reference band's ends %1 and %2 nm: mark the band from its blue end to its "
                     "red end, between 200 and 999.9 nm, and apply again.");
        prompts_.message(text.arg(formatF(blue, VantrelFormatSettings), formatF(red, VantrelFormatSettings)));
        return;
    }
    // Here the trouble lies along the lamp's band rather than in the two end values. The decimal
    // mark is handed over so that numbers in the explanation look like those in the fields.
    if (ends.problem == LampEnds::Problem::span) {
        //: %1 says what is wrong along the lamp's band
        const QString text = which == TSpecImData::sample
                                 ? tr("The lamp calibration cannot give the sample band its wavelengths: %1.  Mark "
                                      "the band within the lamp's band, or type its wavelengths.")
                                 : tr("The lamp calibration cannot give the reference band its wavelengths: %1.  "
                                      "Mark the band within the lamp's band, or type its wavelengths.");
        prompts_.message(
            text.arg(QString::fromStdString(ends.span.problem(VantrelFormatSettings.decimalPoint().toStdString()))));
        return;
    }
    // setText does not emit textEdited, so the handlers in connectHandlers do not mistake this for
    // typing and take the band off the lamp.
    record.SpecInputs[SpecInput::blueWavelength]->setText(formatF(blue, VantrelFormatSettings));
    record.SpecInputs[SpecInput::redWavelength]->setText(formatF(red, VantrelFormatSettings));
    // Reads the wavelengths back from the fields, so the record holds the numbers as shown there
    // instead of the unformatted results of lampEnds.
    readinputs(which);
    // Set last, so a throw from readinputs leaves the band on the straight line. It can also stay
    // false after success, when lampEnds reports that the band does not follow the curve.
    followsLamp_[static_cast<int>(which)] = ends.followsCurve;
}

// Builds the status text from the lamp's fit, and returns an empty string when no lamp is in
// force. The wording that names a file is used only when lampFrom_ holds a name.
QString TForm1::lampNote() const
{
    if (!lamp_)
        return {};
    // In the fields' number format.
    QLocale format = VantrelFormatSettings;
    // Changes the local copy only. Without this option a residual of 1234.5 could appear with a
    // thousands separator.
    format.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString rms = format.toString(lamp_->fit.rms, 'f', 2);
    const bool curved = lamp_->fit.quadratic();
    //: Status line; %1 is the calibration file's name, %2 the fit's shape (curved or straight), %3 its RMS residual
    const QString from = tr("Lamp calibration in force (from %1): %2 fit, RMS residual %3 nm.  The bands' "
                            "wavelengths follow it until one is typed (Edit \u25b8 Remove the Lamp Calibration ends it).");
    //: Status line; %1 is the fit's shape (curved or straight), %2 its RMS residual
    const QString unnamed = tr("Lamp calibration in force: %1 fit, RMS residual %2 nm.  The bands' wavelengths follow "
                               "it until one is typed (Edit \u25b8 Remove the Lamp Calibration ends it).");
    //: The shape of the wavelength fit, in "Lamp calibration in force: %1 fit"
    const QString shape = curved ? tr("curved") : tr("straight");
    // The arguments go in through one arg call, which replaces all the markers in a single pass; a
    // file name that itself contains %2 is therefore left as it is.
    return lampFrom_.isEmpty() ? unnamed.arg(shape, rms) : from.arg(lampFrom_, shape, rms);
}

// Creates the label on the first call and reuses it afterwards. Call it after each change to lamp_
// or lampFrom_, as applyLamp and removeLamp do, because the text, the bar and the action follow
// those members only here.
void TForm1::showLampNote()
{
    if (!lampNote_) {
        lampNote_ = new QLabel(this);
        lampNote_->setObjectName(QStringLiteral("lampNote"));
        lampNote_->setWordWrap(true);
        statusBar()->addWidget(lampNote_, 1);
    }
    lampNote_->setText(lampNote());
    showNotesBar();
    // The action pointer may be null, and then only the note and the bar are updated.
    if (removeLamp_)
        removeLamp_->setEnabled(lamp_.has_value());
}

// Wires the controls to their handlers. The widgets, the edits array and checkboxlist must be
// filled before this runs, because their pointers are used at once or captured by value.
void TForm1::connectHandlers()
{
    using S = TSpecImData;
    // The lambda inside captures copies, since the connection outlives both this helper's
    // arguments and the helper itself.
    const auto wavelength = [this](EntryField* field, EntryField* partner, S which, bool blue) {
        connect(field, &EntryField::exited, this,
                [this, field, partner, which, blue] { wavelengthFieldExit(field, partner, which, blue); });
    };
    // A wavelength typed over the lamp's returns that photograph to the
    // straight model between its fields, and its bands no longer take the
    // lamp's wavelengths.
    for (const auto& [field, which] :
         {std::pair{sampleBlueWavelength, S::sample}, {sampleRedWavelength, S::sample},
          {referenceBlueWavelength, S::reference}, {referenceRedWavelength, S::reference}})
        connect(edits[field], &QLineEdit::textEdited, this, [this, which = which] {
            // Happens at the first keystroke, well before the field's exit is checked. Later
            // position changes then leave the typed wavelength alone until applyLamp turns the
            // band on again.
            followsLamp_[static_cast<int>(which)] = false;
            takesLamp_[static_cast<int>(which)] = false;
        });
    // Each field is given the other end of its own band as partner; the last argument tells
    // whether the field itself is the blue end.
    wavelength(edits[sampleBlueWavelength], edits[sampleRedWavelength], S::sample, true);
    wavelength(edits[sampleRedWavelength], edits[sampleBlueWavelength], S::sample, false);
    wavelength(edits[referenceBlueWavelength], edits[referenceRedWavelength], S::reference, true);
    wavelength(edits[referenceRedWavelength], edits[referenceBlueWavelength], S::reference, false);
    // The last argument picks the dimension the coordinate is checked against: true for x and the
    // width, false for y and the height.
    const auto position = [this](EntryField* field, S which, bool horizontal) {
        connect(field, &EntryField::exited, this,
                [this, field, which, horizontal] { positionFieldExit(field, which, horizontal); });
    };
    position(edits[sampleBlueX], S::sample, true);
    position(edits[sampleBlueY], S::sample, false);
    position(edits[sampleRedX], S::sample, true);
    position(edits[sampleRedY], S::sample, false);
    position(edits[referenceBlueX], S::reference, true);
    position(edits[referenceBlueY], S::reference, false);
    position(edits[referenceRedX], S::reference, true);
    position(edits[referenceRedY], S::reference, false);
    connect(edits[spectrumWidth], &EntryField::exited, this, &TForm1::Edit7Exit);

    connect(FileListBox1, &FileListBox::fileDoubleClicked, this, &TForm1::FileListBox1DblClick);
    connect(FileListBox2, &FileListBox::fileDoubleClicked, this, &TForm1::FileListBox2DblClick);
    connect(LoadSampleLeft1, &QAction::triggered, this, &TForm1::LoadSampleLeft1Click);
    connect(LoadReferenceRight1, &QAction::triggered, this, &TForm1::LoadReferenceRight1Click);
    for (QCheckBox* box : checkboxlist)  // set by FormCreate, which runs first
        connect(box, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Image1, &PictureView::clicked, this, &TForm1::Image1Click);
    connect(Image2, &PictureView::clicked, this, &TForm1::Image2Click);
    // Both views share the enter and move handlers, so the lambdas pass along the view that sent
    // the signal.
    for (PictureView* image : {Image1, Image2}) {
        connect(image, &PictureView::pointerEntered, this, [this, image] { Image1MouseEnter(image); });
        connect(image, &PictureView::pointerMoved, this, [this, image](QPoint at) { Image1MouseMove(image, at); });
        connect(image, &PictureView::pointerLeft, this, &TForm1::Image1MouseLeave);
    }
    // A scroll area gets its drag events through its viewport, so drops are enabled and filtered
    // there; eventFilter tells the panes apart by these same viewports.
    for (QScrollArea* box : {ScrollBox1, ScrollBox2}) {
        box->viewport()->setAcceptDrops(true);
        box->viewport()->installEventFilter(this);
    }
}
