// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main_window.h"

#include "chart/chart_adapter.h"
#include "chart/chart_filling.h"
#include "core/plot_rules.h"
#include "core/identity.h"
#include "core/one_decimal.h"
#include "export/csv_export.h"
#include "export/decimal_separator.h"
#include "export/tab_export.h"
#include "widgets/busy_cursor.h"
#include "widgets/controls.h"
#include "widgets/native_names.h"
#include "windows/prompts.h"
#include "windows/whole_file.h"

#include <QDateTime>
#include <QFileInfo>

#include <QPushButton>

#include <algorithm>

namespace {

// Messages of the computation, shown one by one as they come.
class PromptSink final : public MessageSink {
public:
    explicit PromptSink(Prompts& prompts) : prompts_(prompts) {}
    // The computation's text is taken as UTF-8, which is what fromStdString expects.
    void message(const std::string& text) override { prompts_.message(QString::fromStdString(text)); }

private:
    // Borrowed, not owned: the Prompts object must outlive the sink, which Button1Click ensures by
    // keeping the sink local.
    Prompts& prompts_;
};

}  // namespace

// Makes the plot: reads the settings, computes the spectra into the records, sets the horizontal
// axis and then draws the traces. The records stay filled afterwards, and both exports take their
// data from them.
void TForm1::Button1Click()
{
    guarded(prompts_, [this] {
        // The cast depends on the radio buttons standing in the order of the enum's values; the
        // abscissa below does the same.
        const auto trace = static_cast<Trace>(RadioGroup1->itemIndex());
        const auto abscissa = static_cast<Abscissa>(RadioGroup2->itemIndex());
        PromptSink sink(prompts_);

        // Only the panes the chosen trace uses have their inputs read. A ratio trace that needs
        // both reads both.
        if (needsSample(trace))
            readinputs(TSpecImData::sample);
        if (needsReference(trace))
            readinputs(TSpecImData::reference);

        // Widened before multiplying: 50000 by 50000 is 2,500,000,000, more than a 32-bit int can
        // hold.
        const auto pixels = [](const Picture& p) { return static_cast<long long>(p.width()) * p.height(); };
        // The larger loaded photograph decides, and an empty pane counts as 0. The object is named
        // so that it lives to the end of the lambda, through computing and drawing.
        const BusyCursor busy(std::max(Pic1Loaded ? pixels(ScratchPicture1) : 0, Pic2Loaded ? pixels(ScratchPicture2) : 0)
                              >= kBusyPixels);
        // The computation receives pointers to these views, so they have to stay in scope until
        // computePlot returns.
        const RasterView sampleView = ScratchPicture1.view();
        const RasterView referenceView = ScratchPicture2.view();
        const RasterView darkView = dark_ ? dark_->view() : RasterView{};
        PlotComputation computation;
        computation.trace = trace;
        computation.width = bandWidth();
        // A null view tells computePlot that the pane has no photograph; the record and the
        // clipping are passed in either case.
        computation.sample = {&SampleSpectrum, Pic1Loaded ? &sampleView : nullptr, &sampleClipping_};
        computation.reference = {&ReferenceSpectrum, Pic2Loaded ? &referenceView : nullptr, &referenceClipping_};
        computation.ratio = &RatioSpec;
        computation.linearLight = linearLight_->isChecked();
        computation.dark = dark_ ? &darkView : nullptr;
        computePlot(computation, sink, [this](TSpecImData which) {
            // A bent lamp curve gives each band point its own wavelength,
            // before the ratio merges the two bands'.
            if (lamp_ && followsLamp(which))
                followLampCurve(which == TSpecImData::sample ? SampleSpectrum : ReferenceSpectrum, *lamp_);
        });

        // Comes after computePlot, so it is given the freshly computed records. A false result
        // ends the run with no traces drawn.
        if (!setAbscissa(*Chart1, abscissa, SampleSpectrum, ReferenceSpectrum, sink))
            return;
        // Tested only now, so the computation and the axis have had their turn, and their messages
        // have been shown, even when a photograph is missing.
        if ((needsReference(trace) && !Pic2Loaded) || (needsSample(trace) && !Pic1Loaded))
            return;
        // The shading and its note follow the records the traces are drawn from.
        drawTraces(*Chart1, trace, abscissa, SampleSpectrum, ReferenceSpectrum, RatioSpec,
                   {&sampleClipping_, &referenceClipping_});
    });
}

void TForm1::Button2Click()
{
    guarded(prompts_, [this] {
        // The export adds a block at the file's end: nothing to replace.
        const std::optional<QString> path = prompts_.appendFile(
            MyFileNameCache, QStringLiteral("TXT"),
            //: File dialog filter: translate the names, keep the patterns in brackets
            tr("Text files (*.txt *.TXT);;All files (*)"));
        if (!path)
            return;
        // Remembered before the export is written, so the next dialog gets this name even if the
        // writing fails.
        MyFileNameCache = *path;
        // The name as the file system holds it, byte for byte.
        const std::string file = toNativeName(*path).toStdString();
        // Has to be asked before appendExport runs, since that call itself leaves data in the
        // file.
        if (exportAppends(file))
            prompts_.message(tr("Appending new data to pre-existing file."));
        // The block is built from the records as the last plot left them, with the decimal
        // separator of the user's settings.
        const ExportAppended appended =
            appendExport(file, tabDelimitedBlock(SampleSpectrum, ReferenceSpectrum, RatioSpec, userDecimalSeparator()));
        // The export's clauses, each said as a sentence of its own.
        const auto say = [this](const std::string& clause) {
            // Makes a sentence of a clause by raising its first letter and adding a full stop. The
            // clause must not be empty, because its first character is accessed directly.
            QString said = QString::fromStdString(clause);
            said[0] = said[0].toUpper();
            prompts_.message(said + QLatin1Char('.'));
        };
        if (appended.cutShortRemoved > 0)
            say(cutShortRemovedText(shownName(*path).toStdString(), appended.cutShortRemoved));
        if (appended.endKept)
            say(endKeptText(shownName(*path).toStdString()));
        prompts_.message(tr("TXT tab-delimited output data reflect most recent plot."));
    });
}

namespace {

// One photograph's settings as a comment line of the CSV export.
std::string photographComment(const char* name, const TSpectrum& s, bool loaded)
{
    // An empty pane still gets its line, such as "sample: none", so the comments have the same
    // number of lines each time.
    if (!loaded)
        return QStringLiteral("%1: none").arg(QLatin1String(name)).toStdString();
    // The wavelengths are written with a point whatever the user's separator, unlike those in the
    // tab-delimited export. A line begins like "sample: a.jpg; blue end x 12 y 40; red end x 610 y
    // 44".
    return QStringLiteral("%1: %2; blue end x %3 y %4; red end x %5 y %6; wavelengths %7 to %8 nm")
        .arg(QLatin1String(name), QString::fromStdString(s.Filename))
        .arg(s.xminpixel)
        .arg(s.yminpixel)
        .arg(s.xmaxpixel)
        .arg(s.ymaxpixel)
        .arg(QString::fromStdString(oneDecimalText(s.MinLambda, ".")),
             QString::fromStdString(oneDecimalText(s.MaxLambda, ".")))
        .toStdString();
}

}  // namespace

void TForm1::exportCsv()
{
    guarded(prompts_, [this] {
        // One computed spectrum is enough to export; only when both are empty is there nothing to
        // write.
        if (SampleSpectrum.numlambda <= 0 && ReferenceSpectrum.numlambda <= 0) {
            prompts_.message(tr("Make a plot first: the CSV file holds the spectra of the last plot."));
            return;
        }
        const std::optional<QString> path = prompts_.saveFile(QStringLiteral("spectrum.csv"), QStringLiteral("csv"),
                                                              //: File dialog filter: keep the patterns in brackets
                                                              tr("CSV files (*.csv *.CSV);;All files (*)"));
        if (!path)
            return;
        // Three cases: no lamp, a lamp whose origin is not known, and a lamp with its origin
        // named.
        const QString wavelengths = !lamp_ ? QStringLiteral("wavelengths from the fields")
                                    : lampFrom_.isEmpty()
                                        ? QStringLiteral("wavelengths from the lamp calibration")
                                        : QStringLiteral("wavelengths from the lamp calibration %1").arg(lampFrom_);
        // These lines are not passed through tr(), so the file reads the same in every interface
        // language.
        const std::vector<std::string> comments = {
            QStringLiteral("%1 %2").arg(QLatin1String(kApplicationTitle), QLatin1String(kVersion)).toStdString(),
            QStringLiteral("written %1").arg(QDateTime::currentDateTime().toString(Qt::ISODate)).toStdString(),
            photographComment("sample", SampleSpectrum, Pic1Loaded),
            photographComment("reference", ReferenceSpectrum, Pic2Loaded),
            QStringLiteral("width %1 pixels").arg(bandWidth()).toStdString(),
            wavelengths.toStdString(),
            linearLight_->isChecked() ? "linear light: on" : "linear light: off",
            dark_ ? QStringLiteral("dark frame: %1").arg(darkPath_).toStdString() : std::string("dark frame: none"),
        };
        // The last argument is a pattern whose %1 and %2 are still open here; they are left for
        // the file name and the cause of a failure.
        writeWholeFile(toNativeName(*path), csvExport(SampleSpectrum, ReferenceSpectrum, RatioSpec, comments),
                       shownName(*path),
                       tr("Cannot write the CSV file to \"%1\": %2; the file there, if any, is unchanged."));
        // Reached only when writeWholeFile has returned normally, since a failure thrown there
        // leaves the lambda.
        prompts_.message(tr("CSV file written: %1").arg(shownName(*path)));
    });
}
