// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main_window.h"

#include "core/extraction.h"
#include "core/limits.h"
#include "widgets/controls.h"
#include "widgets/field_text.h"
#include "widgets/native_names.h"
#include "windows/picture_file.h"
#include "windows/prompts.h"
#include "windows/session_file.h"

#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QDir>
#include <QSlider>

#include <sys/stat.h>

namespace {

// Saves the window's state to a session file and brings it back. Saving gathers fields, lamp, plot
// choices and series into a Session, checks the fields and then writes. Opening runs read, check,
// decode and apply in that order, so an error thrown in the first three leaves the window as it
// was. Photographs that will not load do not stop the opening: their panes are left empty and one
// message at the end names them. The enum's values serve as indexes into two-element arrays
// throughout, sample first and reference second.
constexpr TSpecImData kPanes[] = {TSpecImData::sample, TSpecImData::reference};

bool exists(const QString& path)
{
    struct stat info;
    // Any failure of stat counts as not there, including a directory that may not be searched. A
    // directory of that name, on the other hand, counts as existing.
    return ::stat(toNativeName(path).constData(), &info) == 0;
}

}  // namespace

void TForm1::saveSession()
{
    guarded(prompts_, [this] {
        const std::optional<QString> path = prompts_.saveFile(QStringLiteral("lab.vantrel-session"),
                                                              QString::fromLatin1(kSessionSuffix),
                                                              QCoreApplication::translate("SessionFile", kSessionFilter));
        if (path)
            writeSession(*path);
    });
}

void TForm1::openSession()
{
    guarded(prompts_, [this] {
        const std::optional<QString> path = prompts_.openFile(QCoreApplication::translate("SessionFile", kSessionFilter));
        if (path)
            openSessionFile(*path);
    });
}

// The check throws on the first bad field, so the session file is not touched until all the fields
// have passed.
void TForm1::writeSession(const QString& path)
{
    Session session = currentSession();
    //: %1 is a field's name, %2 its text, %3 what it should hold ("a whole number from 0 to 10000")
    checkSessionFields(session, tr("Cannot save the session.  The field \"%1\" holds \"%2\", not %3: correct it and "
                                   "save again."));
    writeSessionFile(path, session);
}

Session TForm1::currentSession() const
{
    Session session;
    // In the order of the enum's values, since the loop indexes it with the pane cast to int.
    SessionPane* panes[] = {&session.sample, &session.reference};
    for (const TSpecImData which : kPanes) {
        SessionPane& kept = *panes[static_cast<int>(which)];
        const TSpectrum& record = paneSpectrum(which);
        // Stored as an absolute path, because a relative one would depend on the directory the
        // program is next started in. cleanPath then shortens it: /lab/run/../a.jpg becomes
        // /lab/a.jpg. A pane without a photograph keeps an empty path.
        if (paneLoaded(which) && !record.Filename.empty())
            kept.photograph =
                QDir::cleanPath(QDir::current().absoluteFilePath(fromNativeName(QByteArray::fromStdString(record.Filename))));
        // The texts are taken as they stand, valid or not; writeSession has them checked
        // afterwards.
        for (std::size_t slot = 0; slot < kept.fields.size(); ++slot)
            kept.fields[slot] = record.SpecInputs[slot]->text();
    }
    session.width = edits[spectrumWidth]->text();
    // Kept with the texts so that checkSessionFields can convert them in a window that uses
    // another separator.
    session.decimalPoint = VantrelFormatSettings.decimalPoint();
    // Besides the calibration and its origin, each pane's choice to take the lamp is kept, as
    // typed wavelengths can override it in one pane alone.
    if (lamp_)
        session.lamp = SessionLamp{*lamp_, lampFrom_, takesLamp_[0], takesLamp_[1]};
    session.trace = static_cast<Trace>(RadioGroup1->itemIndex());
    session.abscissa = static_cast<Abscissa>(RadioGroup2->itemIndex());
    for (std::size_t i = 0; i < checkboxlist.size(); ++i)
        session.types[i] = checkboxlist[i]->isChecked();
    session.fontSize = TrackBar1->value();
    session.linearLight = linearLight_->isChecked();
    session.series = seriesState();
    session.dark = darkPath_.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(darkPath_));
    return session;
}

// The fields must read as the window reads them, within the ranges their
// exits hold them to (a position to any size of photograph: the session's
// may be missing).  A session written where the decimal separator is
// another has its wavelengths given this window's.
void TForm1::checkSessionFields(Session& session, const QString& refusal) const
{
    // Does not return: it throws, which is why the callers below may use *value straight after
    // their test.
    const auto refuse = [&](const EntryField* field, const QString& text, const QString& wanted) {
        throw SessionError(refusal.arg(field->accessibleName(), text, wanted).toStdString());
    };
    const QString point = VantrelFormatSettings.decimalPoint();
    SessionPane* panes[] = {&session.sample, &session.reference};
    for (const TSpecImData which : kPanes) {
        SessionPane& kept = *panes[static_cast<int>(which)];
        const auto& fields = paneSpectrum(which).SpecInputs;
        double nm[2] = {};
        for (const std::size_t slot : {SpecInput::blueWavelength, SpecInput::redWavelength}) {
            QString& text = kept.fields[slot];
            // Done before the text is parsed. A session saved with a comma and opened where the
            // point is used has "656,3" turned into "656.3", and the changed text is what reaches
            // the field later.
            text.replace(session.decimalPoint, point);
            const std::optional<double> value = textToReal(text, VantrelFormatSettings);
            // Both limits are themselves allowed.
            if (!value || *value < kShortestWavelength || *value > kLongestWavelength)
                refuse(fields[slot], text,
                       //: What a field should hold, put into "The field ... holds ..., not %3"
                       tr("a wavelength from %1 to %2 nm")
                           .arg(formatF(kShortestWavelength, VantrelFormatSettings),
                                formatF(kLongestWavelength, VantrelFormatSettings)));
            // Uses the slot as the index, so blueWavelength and redWavelength must be 0 and 1.
            nm[slot] = *value;
        }
        // The blue end must lie below the red one by at least the gap, so equal or swapped ends
        // are refused too. Were the gap 1 nm and red 500, blue 499 would pass and 499.5 would not.
        if (nm[0] > nm[1] - kLeastWavelengthGap)
            refuse(fields[SpecInput::blueWavelength], kept.fields[SpecInput::blueWavelength],
                   tr("a wavelength at least %1 nm below the red end's").arg(kLeastWavelengthGap));
        for (const std::size_t slot : {SpecInput::blueX, SpecInput::blueY, SpecInput::redX, SpecInput::redY}) {
            const std::optional<std::int32_t> value = textToInt(kept.fields[slot]);
            if (!value || *value < 0 || *value > kMaxBandCoordinate)
                refuse(fields[slot], kept.fields[slot], tr("a whole number from 0 to %1").arg(kMaxBandCoordinate));
        }
    }
    // Changed only after both panes are converted, as each conversion still needs the separator
    // the file was written with.
    session.decimalPoint = point;
    // Checked once, outside the loop, because the two panes share one width.
    const std::optional<std::int32_t> width = textToInt(session.width);
    if (!width || *width < kNarrowestBand || *width > kWidestBand)
        refuse(edits[spectrumWidth], session.width,
               tr("a whole number from %1 to %2").arg(kNarrowestBand).arg(kWidestBand));
}

void TForm1::openSessionFile(const QString& path)
{
    Session session = readSessionFile(path);
    //: %4 is the session file's name; %1 a field's name, %2 its text, %3 what it should hold
    QString refusal = tr("Cannot open \"%4\".  The field \"%1\" holds \"%2\", not %3: the file is damaged; save "
                         "the session again.");
    // %4 filled first, as a value: the other places are the fields'.
    refusal.replace(QLatin1String("%4"), shownName(path));
    // Also rewrites the wavelength texts in session, so it must come before applySession as well
    // as before any decoding.
    checkSessionFields(session, refusal);

    // Every photograph that will not load is named in one message, after
    // the rest of the session is in force.
    QStringList notLoaded;
    const auto notThere = [&notLoaded](const QString& owner, const QString& photograph) {
        notLoaded << //: A line of a list: %1 is whose photograph ("Sample", "Dark photograph"), %2 its file
        tr("%1: \"%2\" is not there.").arg(owner, shownName(photograph));
    };
    // Gives the picture, or nothing along with a line in notLoaded. An empty path means that none
    // was saved, so it yields nothing without adding a line.
    const auto decoded = [&](const QString& owner, const QString& photograph) -> std::optional<Picture> {
        if (photograph.isEmpty())
            return std::nullopt;
        if (!exists(photograph)) {
            notThere(owner, photograph);
            return std::nullopt;
        }
        try {
            return decodePictureFile(photograph);
        } catch (const PictureError& error) {
            // For a file that is not a picture the reason is worded with the file's name; other
            // failures bring their own text. Only PictureError is caught, so a different exception
            // ends the opening before the window changes.
            const std::string why = error.kind() == PictureFailure::notAPicture
                                        ? refusalReason(shownName(photograph).toStdString(), error)
                                        : std::string(error.what());
            //: A line of a list: %1 is whose photograph, %2 why it did not load
            notLoaded << tr("%1: %2.").arg(owner, QString::fromStdString(why));
            return std::nullopt;
        }
    };
    // Both photographs and the dark one are decoded before applySession touches the window.
    std::array<std::optional<Picture>, 2> photographs;
    for (const TSpecImData which : kPanes) {
        const QString& photograph = (which == TSpecImData::sample ? session.sample : session.reference).photograph;
        const QString owner = which == TSpecImData::sample ? tr("Sample") : tr("Reference");
        photographs[static_cast<int>(which)] = decoded(owner, photograph);
    }
    std::optional<Picture> dark = decoded(tr("Dark photograph"), session.dark);
    // The photographs of a series are only looked for, not decoded, and entries with missing ones
    // stay in the series.
    for (const SeriesEntry& entry : session.series.entries)
        for (const QString& photograph : entry.photographs)
            if (!exists(photograph))
                notThere(tr("Series \"%1\"").arg(entry.name), photograph);

    applySession(session, std::move(photographs), std::move(dark));
    // Comes after applySession, so the user reads it with the session already in place.
    if (!notLoaded.isEmpty())
        //: %1 is the list of photographs, one a line
        prompts_.message(tr("The session is open without these photographs.  Put them back beside the session file, "
                            "or load others in their place:\n%1")
                             .arg(notLoaded.join(QLatin1Char('\n'))));
}

void TForm1::applySession(const Session& session, std::array<std::optional<Picture>, 2> photographs,
                          std::optional<Picture> dark)
{
    for (std::size_t i = 0; i < checkboxlist.size(); ++i)
        checkboxlist[i]->setChecked(session.types[i]);
    // setChecked does not emit clicked, so the handler is called directly, once all the boxes have
    // their new state.
    CheckBox1Click();

    // The fields are set before the photographs load, so that loading reads
    // the session's fields, never what the window held before.
    const SessionPane* panes[] = {&session.sample, &session.reference};
    for (const TSpecImData which : kPanes) {
        const SessionPane& kept = *panes[static_cast<int>(which)];
        for (std::size_t slot = 0; slot < kept.fields.size(); ++slot)
            pane(which).record->SpecInputs[slot]->setText(kept.fields[slot]);
    }
    // Set before the loop below as well, since loading either photograph may need the width the
    // two share.
    edits[spectrumWidth]->setText(session.width);
    for (const TSpecImData which : kPanes) {
        std::optional<Picture>& photograph = photographs[static_cast<int>(which)];
        TSpectrum& record = *pane(which).record;
        if (photograph) {
            // The picture is moved out of the array, so photograph must not be used after this
            // line.
            showPhotograph(std::move(*photograph), which);
            describePhotograph(which, panes[static_cast<int>(which)]->photograph);
            record.Filename = toNativeName(panes[static_cast<int>(which)]->photograph).toStdString();
        } else {
            // With no picture to show, the old one is removed and its name cleared, and the
            // session's fields are read in explicitly.
            emptyPane(which);
            record.Filename.clear();
            readinputs(which);
        }
    }

    // The old lamp goes first, so a session saved without one ends with none in force.
    removeLamp();
    if (session.lamp) {
        // Applied to the window as a whole; the loop below then takes it back from the panes that
        // did not use it.
        applyLamp(session.lamp->band, session.lamp->from);
        const bool takes[] = {session.lamp->sample, session.lamp->reference};
        for (const TSpecImData which : kPanes) {
            const int i = static_cast<int>(which);
            if (takes[i])
                continue;
            // As when its wavelengths were typed over the lamp's.
            takesLamp_[i] = false;
            followsLamp_[i] = false;
            // Puts the session's own wavelengths back over whatever applying the lamp left in the
            // fields, and readinputs then takes them up.
            for (const std::size_t slot : {SpecInput::blueWavelength, SpecInput::redWavelength})
                pane(which).record->SpecInputs[slot]->setText(panes[i]->fields[slot]);
            readinputs(which);
        }
    }

    RadioGroup1->setItemIndex(static_cast<int>(session.trace));
    RadioGroup2->setItemIndex(static_cast<int>(session.abscissa));
    TrackBar1->setValue(session.fontSize);
    linearLight_->setChecked(session.linearLight);
    setSeriesState(session.series);
    dark_ = std::move(dark);
    // The path is kept only when the dark photograph was decoded, so that darkPath_ does not name
    // a frame that is not in use.
    darkPath_ = dark_ ? session.dark : QString();
    // Follows both assignments above, so that it sees the new frame and path together.
    showDarkNote();
    // The marks of the photographs before are not this session's to undo.
    marks_.clear();
    // The list is empty now, so the action is disabled, as undoMark does after its last entry.
    undoMark_->setEnabled(false);
}
