// SPDX-License-Identifier: GPL-3.0-or-later
#include "series_window.h"

#include "core/band_finding.h"
#include "core/dark_frame.h"
#include "core/extraction.h"
#include "core/limits.h"
#include "core/linear_light.h"
#include "core/one_decimal.h"
#include "core/quoting.h"
#include "core/ratio.h"
#include "core/spectrum_average.h"
#include "core/translatable.h"
#include "imaging/parallel_reading.h"
#include "imaging/qt_pictures.h"
#include "widgets/native_names.h"
#include "windows/prompts.h"
#include "windows/series_host.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <new>

// Measure: every row's photographs read on a worker thread, as the batch
// tool's --series run reads them.

namespace {

// A photograph that cannot be read; the text says why.
class ShotError final : public VantrelError {
public:
    using VantrelError::VantrelError;
};

// Messages name a photograph by its file name alone, without the folder.
QString fileName(const QString& path)
{
    return shownName(QFileInfo(path).fileName());
}

// The ends of a band lie in the picture, and are two.
void checkEnds(const TSpectrum& band, const Picture& picture)
{
    // Pixels count from zero, so in a picture 800 wide x runs from 0 to 799.
    const auto inside = [&](std::int32_t x, std::int32_t y) {
        return x >= 0 && y >= 0 && x < picture.width() && y < picture.height();
    };
    if (!inside(band.xminpixel, band.yminpixel) || !inside(band.xmaxpixel, band.ymaxpixel))
        throw ShotError(SeriesWindow::tr("the band's ends, %1,%2 and %3,%4, do not both lie in it (%5 \u00d7 %6 pixels)")
                            .arg(band.xminpixel)
                            .arg(band.yminpixel)
                            .arg(band.xmaxpixel)
                            .arg(band.ymaxpixel)
                            .arg(picture.width())
                            .arg(picture.height())
                            .toStdString());
    // Both coordinates must agree for the ends to be one point: an exactly level or upright band
    // passes.
    if (band.xminpixel == band.xmaxpixel && band.yminpixel == band.ymaxpixel)
        //: Why a photograph was not read, after its name: "• shot1.jpg: %1"
        throw ShotError(SeriesWindow::tr("its band's two ends are one point").toStdString());
}

// Takes the dark photograph, when there is one, off a band just extracted,
// as the batch tool does.  Throws DarkFrameError when it does not hold the
// band.
void takeDark(TSpectrum& band, const Picture& picture, const std::optional<Picture>& dark, std::int32_t width,
              bool linearLight, const std::string& name)
{
    if (dark)
        subtractDarkFrame(band, picture.view(), dark->view(), width, linearLight, name);
}

}  // namespace

// One run of Measure: what it reads, shared with the worker thread, which
// writes only its shots' results and the counters.
struct SeriesWindow::Run {
    // One photograph's slot. A worker writes only to the slot it was given, so the slots need no
    // lock, and endRun reads them once the thread has ended.
    struct Shot {
        // The index into state_.entries when measure began; it holds because setRunning disables
        // the editing controls for the length of the run.
        int row = 0;
        QString path;
        TSpectrum band;
        QString failure;  // empty when read
        // The notes made while reading, kept for a failed photograph too. measure puts the
        // reference's notes in front of the first shot's.
        std::string said;
    };
    // Filled by measure before the thread starts and not resized afterwards, since the workers
    // hold references into it.
    std::vector<Shot> shots;
    SeriesBand sample;
    // Extracted by measure on the window's thread; the workers leave it alone, and endRun divides
    // by it.
    TSpectrum reference;
    std::optional<Picture> dark;  // a copy: the main window may change its own meanwhile
    bool linearLight = false;
    bool ownBands = false;
    // Atomic, as the window sets it while the worker thread polls it.
    std::atomic<bool> cancelled{false};
    std::atomic<int> done{0};

    // Reads a photograph along the sample's band (or its own found band) as
    // the batch tool's series run does; a failure is kept, not thrown.
    void read(Shot& shot) const;
};

void SeriesWindow::Run::read(Shot& shot) const
{
    // Stands outside the try so that notes made before a failure still reach shot.said.
    MessageText sink;
    try {
        const std::int32_t width = sample.width;
        // A copy for this photograph alone: the steps below overwrite its name, ends and
        // wavelengths while other photographs are read from the same sample.
        TSpectrum band = sample.record;
        band.Filename = toNativeName(shot.path).toStdString();
        band.pixheight = width;
        // As the batch tool reads a series: its band's rows, the rest only checked for damage.
        Picture picture = loadPicture(band.Filename, bandRowChoice(band, width, ownBands));
        // Starts as the sample's and may change below, where a band found in the photograph gets
        // its own answer from the lamp.
        bool followsCurve = sample.followsCurve;
        if (ownBands) {
            std::optional<BandProposal> found = findBand(picture.view());
            if (!found)
                throw ShotError(SeriesWindow::tr("no bright strip stands out of it to find its band").toStdString());
            // The run's width is the one extracted: the band must fit the picture at it.
            if (found->width != width)
                found = fittedBand(*found, width, picture.width(), picture.height());
            // fittedBand may give nothing back, so the result has to be tested a second time.
            if (!found)
                throw ShotError(SeriesWindow::tr("the band found does not fit in it at width %1").arg(width).toStdString());
            // Blue goes to the min end and red to the max end; the lamp's wavelengths are set in
            // the same pairing.
            band.xminpixel = found->xBlue;
            band.yminpixel = found->yBlue;
            band.xmaxpixel = found->xRed;
            band.ymaxpixel = found->yRed;
            // Without a lamp the found ends keep the wavelengths copied from the sample's record.
            if (sample.lamp) {
                // Its own ends take their wavelengths from the lamp, as the sample's did.
                const LampEnds ends =
                    lampEnds(*sample.lamp, band.xminpixel, band.yminpixel, band.xmaxpixel, band.ymaxpixel);
                if (ends.problem != LampEnds::Problem::none)
                    throw ShotError(
                        SeriesWindow::tr("the lamp calibration cannot give its band wavelengths").toStdString());
                band.MinLambda = ends.blue;
                band.MaxLambda = ends.red;
                followsCurve = ends.followsCurve;
            }
        }
        // Tested here, where the ends are final whichever way they came, and before extractBand
        // reads pixels along them.
        checkEnds(band, picture);
        extractBand(band, picture.view(), width, linearLight, sink);
        //: Names a band in "smaller than the %3's band reaches"; %1 is the photograph's file in quotes
        takeDark(band, picture, dark, width, linearLight,
                 SeriesWindow::tr("series photograph %1").arg(QString::fromStdString(quotedText(band.Filename))).toStdString());
        // Comes after the extraction and the dark photograph, in the order measure uses for the
        // reference, so that both sides of the ratio are treated alike.
        if (followsCurve && sample.lamp)
            followLampCurve(band, *sample.lamp);
        // Reached only when every step succeeded; a failed shot keeps its default band and has a
        // text in failure.
        shot.band = std::move(band);
    } catch (const ScanLineError&) {
        // The first handler that matches is the one that runs, so the particular errors stand
        // before VantrelError, the base of ShotError.
        shot.failure = SeriesWindow::tr("the band, %1 pixels wide, reaches past its edge").arg(sample.width);
    } catch (const PictureError& e) {
        shot.failure = e.kind() == PictureFailure::notAPicture
                           ? QString::fromStdString(refusalReason(fileName(shot.path).toStdString(), e))
                           : QString::fromStdString(e.what());
    } catch (const VantrelError& e) {
        shot.failure = QString::fromStdString(e.what());
    } catch (const std::bad_alloc&) {
        // Caught for each photograph, so one that is too large costs its own row and not the whole
        // run.
        shot.failure = SeriesWindow::tr("it is too large for the memory there is");
    }
    shot.said = sink.text();
}

// The thread's function uses this window, so it has to end before the members go. The flag is set
// first to shorten the wait. run_ can be used here because it is set whenever worker_ is.
SeriesWindow::~SeriesWindow()
{
    if (worker_) {
        run_->cancelled = true;
        worker_->wait();
    }
}

// Stays true after the thread's work is done until endRun has taken the results, so no new run can
// slip in between.
bool SeriesWindow::running() const
{
    return worker_ != nullptr;
}

// Returns the first thing that stands in the way of a run, or empty text when it may start.
// measure relies on what passes here: there is at least one row, and every row has a photograph.
QString SeriesWindow::refusal()
{
    if (state_.entries.empty())
        return SeriesWindow::tr("Add the solutions' photographs with Add Photographs… first: one row for each solution, "
                                "a concentration for each standard.");
    for (const SeriesEntry& entry : state_.entries)
        if (entry.photographs.isEmpty())
            return SeriesWindow::tr("The row \u201c%1\u201d has no photograph: add its photographs to it or remove it.")
                .arg(entry.name);
    std::vector<SeriesStandard> standards;
    // A trial fit before any photograph is read. No absorbance is known yet, so each concentration
    // stands for both values: 1, 2 and 5 give points on a line of slope 1, and a refusal can only
    // come from the standards' number or their concentrations.
    for (const SeriesEntry& entry : state_.entries)
        if (entry.concentration && entry.inFit)
            standards.push_back({*entry.concentration, *entry.concentration});
    try {
        fitLine(standards, state_.throughOrigin);
    } catch (const SeriesError& e) {
        const QString why = QString::fromStdString(e.what());
        //: %1 says why the standards give no line
        return standards.size() < 2 ? why : tr("%1  Type the standards' concentrations in the table.").arg(why);
    }
    if (!host_.paneLoaded(TSpecImData::reference))
        return SeriesWindow::tr("Load the reference photograph (the solvent alone) into the main window's reference pane "
                                "and mark its band, then Measure.");
    if (!host_.paneBand(TSpecImData::reference).marked)
        return SeriesWindow::tr("Mark both ends of the reference band in the main window, then Measure.");
    // With own bands each photograph's ends are searched for, so the sample's need not be marked;
    // the reference's must be in either case.
    if (!state_.ownBands && !host_.paneBand(TSpecImData::sample).marked)
        return SeriesWindow::tr("Mark both ends of the sample band in the main window (every photograph of the series is "
                                "read along it), or tick \u201c"
                                "Find each photograph's own band\u201d, then Measure.");
    return {};
}

// Checks, reads the reference on the window's thread and lists the photographs, then leaves the
// rest to startRun. run_ is set only at the end, so a reference that cannot be read leaves the
// earlier results as they were.
void SeriesWindow::measure()
{
    // One run at a time: a second would replace run_ while the first is still working.
    if (worker_)
        return;
    if (const QString refused = refusal(); !refused.isEmpty()) {
        prompts_.message(refused);
        return;
    }
    auto run = std::make_shared<Run>();
    // Needed with own bands too: its width, its lamp and its record are the starting point for
    // each photograph.
    run->sample = host_.paneBand(TSpecImData::sample);
    run->linearLight = state_.linearLight;
    run->ownBands = state_.ownBands;
    // The reference, one band of a picture already decoded, is read here.
    const SeriesBand reference = host_.paneBand(TSpecImData::reference);
    run->reference = reference.record;
    run->reference.pixheight = reference.width;
    // Only a reference to the host's picture, used before this call returns and not handed to the
    // thread.
    const Picture& picture = host_.workingPicture(TSpecImData::reference);
    MessageText said;
    try {
        checkEnds(run->reference, picture);
        extractBand(run->reference, picture.view(), reference.width, run->linearLight, said);
        // The same dark photograph, or none, then serves the reference and every shot.
        run->dark = host_.darkPicture();
        takeDark(run->reference, picture, run->dark, reference.width, run->linearLight,
                 filled(VANTREL_TEXT("DarkFrame", "reference")));
    } catch (const ScanLineError&) {
        prompts_.message(SeriesWindow::tr("The band, %1 pixels wide, does not fit the reference photograph at its ends: "
                                          "make the width smaller or mark the band further from the edges.")
                             .arg(reference.width));
        return;
    } catch (const ShotError& e) {
        prompts_.message(SeriesWindow::tr("In the reference photograph %1: mark its band again.")
                             .arg(QString::fromStdString(e.what())));
        return;
    }
    if (reference.lamp && reference.followsCurve)
        followLampCurve(run->reference, *reference.lamp);
    // Flattens the table in row order: rows with 2 and 3 photographs give shots 0 and 1 for row 0,
    // shots 2 to 4 for row 1.
    for (int row = 0; row < int(state_.entries.size()); ++row)
        for (const QString& path : state_.entries[std::size_t(row)].photographs)
            run->shots.push_back({row, path, {}, {}, {}});
    // front() exists because refusal has turned away an empty table and rows without photographs.
    if (!said.text().empty())
        run->shots.front().said.insert(0, said.text());
    run_ = run;
    startRun();
}

// Starts the thread and returns. Its news comes back to the window's thread by queued calls:
// progress after each photograph, then the finished signal, which leads to endRun.
void SeriesWindow::startRun()
{
    // The lambdas hold copies of this pointer, so the run lives until the last of them is gone,
    // even when endRun has already let go of run_.
    const std::shared_ptr<Run> run = run_;
    progress_->setRange(0, int(run->shots.size()));
    progress_->setValue(0);
    setRunning(true);
    // The shots keep their own records; the reference is shared, never written.
    const auto readAll = [this, run] {
        runInParallel(
            run->shots.size(), [run](std::size_t i) { run->read(run->shots[i]); },
            [run] { return run->cancelled.load(); },
            [this, run](std::size_t) {
                const int done = ++run->done;
                // Widgets may be touched only on the window's thread, so a worker queues the
                // progress instead of setting it.
                QMetaObject::invokeMethod(
                    this, [this, run, done] {
                        // A queued call can arrive after its run has ended or another has begun,
                        // and is then dropped. Calls can also overtake each other: a 3 arriving
                        // after a 4 leaves the bar at 4.
                        if (run_ == run)
                            progress_->setValue(std::max(progress_->value(), done));
                    },
                    Qt::QueuedConnection);
            });
    };
    worker_.reset(QThread::create(readAll));
    // Connected before the start, so that even the shortest run's end is noticed. The window as
    // context brings endRun to the window's thread.
    connect(worker_.get(), &QThread::finished, this, [this] { guarded(prompts_, [this] { endRun(); }); });
    worker_->start();
    // A short run may be over already, so not running alone does not mean that the start failed.
    if (!worker_->isRunning() && !worker_->isFinished()) {
        // No thread could be made: the photographs are read here, the
        // window waiting, rather than never.
        readAll();
        // No finished signal comes from a thread that did not start, so the end is called
        // directly; worker_ is still set, which endRun requires.
        endRun();
    }
}

// Only asks for the end: the window stays in its running state until the thread finishes and
// endRun throws the results away. The button goes grey until the next run enables it.
void SeriesWindow::cancel()
{
    if (!run_)
        return;
    run_->cancelled = true;
    cancel_->setEnabled(false);
}

// Finishes the run within this call, results and messages included. The queued finished signal
// that may follow finds no worker_ in endRun and does nothing.
void SeriesWindow::waitForRun()
{
    if (worker_)
        endRun();
}

// Turning it on overwrites the summary, so whoever turns it off has to show the results again, as
// endRun does on both its ways out.
void SeriesWindow::setRunning(bool running)
{
    for (QWidget* control : editing_)
        control->setEnabled(!running);
    cancel_->setEnabled(running);
    progress_->setVisible(running);
    if (running)
        summary_->setText(SeriesWindow::tr("Reading the photographs…"));
}

// Turns the finished shots into measurements_, analyses and shows them. It can be reached twice
// for one run, from waitForRun and from the signal; the first call takes the run and the second
// returns at once.
void SeriesWindow::endRun()
{
    if (!worker_)
        return;
    // The finished signal comes shortly before the thread has really ended, and a QThread must not
    // be destroyed while it runs. The wait also makes every worker's results complete before they
    // are read.
    worker_->wait();
    worker_.reset();
    const std::shared_ptr<Run> run = std::move(run_);
    run_.reset();
    setRunning(false);
    // Even if every photograph was read before the flag was seen, a cancelled run changes nothing:
    // measurements_ has not been touched yet.
    if (run->cancelled) {
        showResults();
        //: %1 is the summary shown before
        summary_->setText(tr("%1  (Measuring was cancelled: the rows are as they were.)").arg(summary_->text()));
        return;
    }

    QStringList failures;
    std::string said;
    for (int row = 0; row < int(state_.entries.size()); ++row) {
        std::vector<TSpectrum> bands;
        bool failed = false;
        for (const Run::Shot& shot : run->shots) {
            if (shot.row != row)
                continue;
            // Gathered in table order, so the notes read the same whichever photograph was
            // finished first.
            said += shot.said;
            if (!shot.failure.isEmpty()) {
                failures << SeriesWindow::tr("\u2022 %1: %2").arg(fileName(shot.path), shot.failure);
                // One unread photograph fails the whole row, but the loop goes on so that each of
                // the row's failures is listed.
                failed = true;
            }
            bands.push_back(shot.band);
        }
        Measurement& m = measurements_[std::size_t(row)];
        // Clears the earlier ratio, so a row that fails now does not go on showing an old
        // measurement.
        m = {};
        m.failed = failed;
        if (failed)
            continue;
        MessageText sink;
        try {
            TTA ratio;
            // averagedSpectrum sees the row's photographs here, and the ratio is moved into the
            // row only when nothing was thrown.
            computeratio(SpectrumPair{averagedSpectrum(bands), run->reference}, ratio, sink);
            m.ratio = std::move(ratio);
        } catch (const ShotsError&) {
            failures << SeriesWindow::tr("\u2022 %1: its photographs have bands of different lengths; photograph one "
                                         "solution through one set-up")
                            .arg(state_.entries[std::size_t(row)].name);
            m.failed = true;
        }
        said += sink.text();
    }
    // Has to come after all the rows are stored and before the results are shown, as showResults
    // draws what it leaves.
    analyse();
    showRows();
    showResults();
    const QString notes = QString::fromStdString(said).trimmed();
    // At most one of these two messages appears; the one about failures carries the notes with it.
    if (!failures.isEmpty())
        prompts_.detailedMessage(SeriesWindow::tr("These photographs could not be read, so their rows are not measured "
                                                  "and are left out; every other row is measured:\n%1")
                                     .arg(failures.join(QLatin1Char('\n'))),
                                 notes);
    else if (!notes.isEmpty())
        prompts_.detailedMessage(SeriesWindow::tr("The photographs were read, with the notes below."), notes);
    // Photographs that were read can still give no line. If no row was measured problem_ is empty,
    // and the list of failures above has said enough.
    if (!analysis_ && !problem_.isEmpty())
        prompts_.message(problem_);
}

