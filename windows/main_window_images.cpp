// SPDX-License-Identifier: GPL-3.0-or-later
#include "imaging/qt_pictures.h"
#include "windows/main_window.h"

#include "widgets/controls.h"
#include "widgets/picture_zoom.h"
#include "widgets/file_lists.h"
#include "widgets/native_names.h"
#include "windows/picture_file.h"
#include "windows/prompts.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QUrl>

namespace {

// A single local file in a drag, or nothing.
QString droppedFile(const QMimeData* data)
{
    // An empty result covers every unsuitable drag alike: no data, no address, several files at
    // once, or something that is not a local file.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    // Read from the encoded form: bytes of a name that are not UTF-8 stay
    // percent-encoded there, where toLocalFile() would replace them.
    const QUrl& url = data->urls().front();
    // The fully encoded path is plain ASCII, so toLatin1 loses nothing, and decoding then restores
    // the name's own bytes; %20 becomes a space.
    return fromNativeName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

// The filter each type box adds, in the order of checkboxlist (BMP, JPG,
// PNG), and what joins it to those before it.  PNG's joint keeps its
// space: the filter texts are the design's.
struct TypeFilter {
    // Holds the untranslated text. QT_TRANSLATE_NOOP only marks it for translation, and
    // CheckBox1Click passes it through tr when the filter is built.
    const char* filter;
    const char* joint;
};
//: File type filters: translate "... files" only; keep the patterns from the | on
constexpr TypeFilter kTypeFilters[] = {
    {QT_TRANSLATE_NOOP("TForm1", "BMP files (*.BMP)|*.BMP;*.bmp"), ""},
    {QT_TRANSLATE_NOOP("TForm1", "JPG files (*.JPG)|*.JPG;*.jpg"), ";"},
    {QT_TRANSLATE_NOOP("TForm1", "PNG files (*.PNG)|*.PNG;*.png"), " ;"},
};
// The type turned back on when the user turns all three off.
constexpr std::size_t kJpgType = 1;

}  // namespace

// Gathers what belongs to one side, so the other methods need no branches of their own. Apart from
// the two widgets, the entries point at the form's members, and writing through them changes the
// form itself.
TForm1::Pane TForm1::pane(TSpecImData which)
{
    if (which == TSpecImData::sample)
        return {ScrollBox1, Image1, &ScratchPicture1, &Pic1Loaded, &SampleSpectrum, &overlay1_};
    return {ScrollBox2, Image2, &ScratchPicture2, &Pic2Loaded, &ReferenceSpectrum, &overlay2_};
}

// Returns what the view currently shows, which can differ from the loaded photograph, for instance
// in zoom.
QImage TForm1::displayedPicture(TSpecImData which) const
{
    return (which == TSpecImData::sample ? Image1 : Image2)->shownPicture();
}

// Returns a reference to the form's own member, whose contents change at the next showPhotograph
// or emptyPane for that side. Copy it if it has to outlast a load.
const Picture& TForm1::workingPicture(TSpecImData which) const
{
    return which == TSpecImData::sample ? ScratchPicture1 : ScratchPicture2;
}

// The file is read before the pane is touched, which gives three outcomes. A picture replaces the
// old one, no picture empties the pane, and a PictureError leaves the earlier photograph in place
// and goes on to the caller.
void TForm1::Openfile(const QString& filename, TSpecImData Whichone)
{
    std::optional<Picture> read;
    try {
        read = readPictureFile(prompts_, filename);
    } catch (const PictureError&) {
        updateGuidance();
        throw;
    }
    if (read) {
        // The view must have the new picture before it is described, because describePhotograph
        // takes the width and height from the view.
        showPhotograph(std::move(*read), Whichone);
        describePhotograph(Whichone, filename);
    } else {
        emptyPane(Whichone);
    }
}

// Sets the text a screen reader gives for the pane. An empty file name means that no photograph is
// loaded, which is how emptyPane calls it.
void TForm1::describePhotograph(TSpecImData which, const QString& filename)
{
    PictureView* image = pane(which).image;
    const QString instruction = tr("Click the band's blue and red ends.");
    image->setAccessibleDescription(
        filename.isEmpty() ? tr("No photograph loaded.")
                           //: A photograph described to a screen reader: its file name, width, height, then what to do
                           : tr("%1, %2 by %3 pixels. %4")
                                 .arg(shownName(QFileInfo(filename).fileName()))
                                 .arg(image->picture().width())
                                 .arg(image->picture().height())
                                 .arg(instruction));
}

// The pane is empty, and shows it: no earlier photograph stays on view that
// the program no longer uses.
void TForm1::emptyPane(TSpecImData which)
{
    Pane p = pane(which);
    *p.loaded = false;
    *p.scratch = Picture();
    p.image->setPicture(QImage());
    describePhotograph(which, QString());
    // Called once the view holds its new, empty picture, so the zoom does not work from the old
    // one.
    zoomOf(which).pictureChanged();
    p.overlay->reset();
    updateGuidance();
}

// Takes the picture by value and moves it into the working copy. The view's image is made from it
// before that move, since afterwards the parameter no longer holds the pixels.
void TForm1::showPhotograph(Picture loaded, TSpecImData which)
{
    Pane p = pane(which);
    // The decoder already made the top-left pixel black.  The pane shows
    // the working copy itself (shared, never written), the outline over it.
    p.image->setPicture(pictureImage(loaded));
    zoomOf(which).pictureChanged();
    *p.scratch = std::move(loaded);
    *p.loaded = true;
    // The outline was drawn for the previous photograph; inputschanged below brings it up to date
    // for this one.
    p.overlay->reset();
    updateGuidance();

    // A spectrum taken from the previous photograph no longer counts. The flag is cleared before
    // inputschanged, which can throw on an unreadable field.
    p.record->Speccurrent = false;
    // Relies on the loaded flag set above; without it inputschanged would skip Drawlocation.
    inputschanged(which);
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    p.image->repaint();
}

// An empty path removes the dark photograph. If the reading gives no picture, or throws, the one
// in use stays together with its path, so dark_ and darkPath_ keep describing the same file.
void TForm1::setDark(const QString& path)
{
    if (path.isEmpty()) {
        dark_.reset();
        darkPath_.clear();
    } else if (std::optional<Picture> read = readPictureFile(prompts_, path)) {
        dark_ = std::move(*read);
        darkPath_ = path;
    }
    showDarkNote();
}

// Offers the same file types as the photograph dialogs. Cancelling changes nothing; it does not
// count as the empty path that would remove the dark photograph.
void TForm1::openDark()
{
    guarded(prompts_, [this] {
        const std::optional<QString> name = prompts_.openPicture(dataopendialogFilter);
        if (name)
            setDark(*name);
    });
}

QString TForm1::darkNote() const
{
    if (!dark_)
        return {};
    return tr("Dark photograph: %1 subtracted").arg(shownName(QFileInfo(darkPath_).fileName()));
}

// Works like showLampNote, with the label made on first use, and has to run after each change to
// dark_.
void TForm1::showDarkNote()
{
    if (!darkNote_) {
        darkNote_ = new QLabel(this);
        darkNote_->setObjectName(QStringLiteral("darkNote"));
        statusBar()->addWidget(darkNote_, 1);
    }
    darkNote_->setText(darkNote());
    // The label is hidden as well as emptied, so it takes no room beside the lamp's note.
    darkNote_->setVisible(dark_.has_value());
    showNotesBar();
    if (removeDark_)
        removeDark_->setEnabled(dark_.has_value());
}

// The status bar is shared by the lamp's and the dark photograph's notes, so removing one keeps
// the bar in view while the other is in force.
void TForm1::showNotesBar()
{
    statusBar()->setVisible(lamp_.has_value() || dark_.has_value());
}

void TForm1::updateGuidance()
{
    if (Pic1Loaded && Pic2Loaded) {
        Label22->hide();
        RadioGroup1->show();
        RadioGroup2->show();
        Button1->show();
        Button2->show();
    } else {
        // The sample is asked for first: with both panes empty the label names the sample, and
        // once that is loaded it names the reference.
        Label22->setText(Pic1Loaded ? tr("Load Reference Image") : tr("Load Sample Image"));
    }
}

// The list, the dialog, the command's file names and dropped files all load through here. The name
// is stored after Openfile returns, so a PictureError leaves the earlier name with the earlier
// photograph.
void TForm1::loadPhotograph(const QString& name, TSpecImData which)
{
    Openfile(name, which);
    pane(which).record->Filename = toNativeName(name).toStdString();
}

void TForm1::openFromList(FileListBox* list, TSpecImData which)
{
    guarded(prompts_, [&] { loadPhotograph(list->selectedPath(), which); });
}

// The first file goes to the sample pane, the second to the reference pane, and further ones are
// ignored. A single file leaves the reference as it was.
void TForm1::openPhotographs(const QStringList& files)
{
    const TSpecImData panes[] = {TSpecImData::sample, TSpecImData::reference};
    // guarded wraps each file separately rather than the whole loop, so the two loads are handled
    // independently.
    for (qsizetype i = 0; i < files.size() && i < 2; ++i)
        guarded(prompts_, [&] { loadPhotograph(files[i], panes[i]); });
}

// Points both folder lists at the examples and loads nothing; the user still picks the
// photographs.
void TForm1::openExamples()
{
    guarded(prompts_, [this] {
        if (examplesFolder_.isEmpty() || !isNativeFolder(examplesFolder_)) {
            prompts_.message(tr("The example photographs are not installed with this copy of the "
                                "program (they belong in share/vantrel/examples beside its bin "
                                "folder)."));
            return;
        }
        DirectoryListBox1->setDirectory(examplesFolder_);
        DirectoryListBox2->setDirectory(examplesFolder_);
    });
}

void TForm1::FileListBox1DblClick()
{
    openFromList(FileListBox1, TSpecImData::sample);
}

void TForm1::FileListBox2DblClick()
{
    openFromList(FileListBox2, TSpecImData::reference);
}

void TForm1::openFromDialog(TSpecImData which)
{
    guarded(prompts_, [&] {
        const std::optional<QString> name = prompts_.openPicture(dataopendialogFilter);
        if (name)
            loadPhotograph(*name, which);
    });
}

void TForm1::LoadSampleLeft1Click()
{
    openFromDialog(TSpecImData::sample);
}

void TForm1::LoadReferenceRight1Click()
{
    openFromDialog(TSpecImData::reference);
}

// Rebuilds the filter from the boxes and gives the same text to the open dialog and both file
// lists, so they offer the same types.
void TForm1::CheckBox1Click()
{
    guarded(prompts_, [this] {
        QString selection;
        for (std::size_t i = 0; i < checkboxlist.size(); ++i) {
            if (!checkboxlist[i]->isChecked())
                continue;
            // A joint goes in only when something precedes it. With BMP off and JPG and PNG on,
            // JPG's ";" is skipped and the result is the JPG filter, " ;" and the PNG filter.
            if (!selection.isEmpty())
                selection += QLatin1String(kTypeFilters[i].joint);
            selection += tr(kTypeFilters[i].filter);
        }
        if (selection.isEmpty()) {
            prompts_.message(tr("At least one file type must be enabled. Defaulting to JPG."));
            // setChecked does not emit clicked, so this does not start the handler again; the
            // selection is therefore set by hand below.
            checkboxlist[kJpgType]->setChecked(true);
            selection = tr(kTypeFilters[kJpgType].filter);
        }
        dataopendialogFilter = selection;
        FileListBox1->setMask(selection);
        FileListBox2->setMask(selection);
    });
}

// A picture file dropped onto a pane loads into that pane.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    const bool onSample = watched == ScrollBox1->viewport();
    const bool onReference = watched == ScrollBox2->viewport();
    if (!onSample && !onReference)
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // The enter and move events both derive from QDropEvent, so one cast serves for the two.
        auto* drag = static_cast<QDropEvent*>(event);
        if (!droppedFile(drag->mimeData()).isEmpty())
            drag->acceptProposedAction();
        // The event ends here even when the drag was not accepted, so the viewport does not handle
        // it a second time.
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString name = droppedFile(drop->mimeData());
        if (name.isEmpty())
            return true;
        drop->acceptProposedAction();
        const TSpecImData which = onSample ? TSpecImData::sample : TSpecImData::reference;
        // The local file name is captured by reference, which holds because guarded is given the
        // lambda for use within this call.
        guarded(prompts_, [&] { loadPhotograph(name, which); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
