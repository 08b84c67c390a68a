/*
 * Runs two button handlers: one turns the loaded photographs into spectra, forms their ratio and
 * draws the chosen trace, the other appends those results to a text file. They share
 * SampleSpectrum, ReferenceSpectrum and RatioSpec, so the export writes what those records hold
 * and computes nothing itself. Each body runs inside guarded, so an exception ends the action with
 * a message.
 */
#include "main_window.h"

#include "chart_adapter.h"
#include "controls.h"
#include "extraction.h"
#include "plot_request.h"
#include "qt_prompts.h"
#include "ratio.h"
#include "tab_export.h"

#include <QPushButton>

namespace {

// Messages of the computation, shown one by one as they come.
class PromptSink final : public MessageSink {
public:
    explicit PromptSink(Prompts& prompts) : prompts_(prompts) {}
    void message(const std::string& text) override { prompts_.message(QString::fromStdString(text)); }

private:
    Prompts& prompts_;
};

}  // namespace

void TForm1::Button1Click()
{
    guarded(prompts_, [this] {
        const auto trace = static_cast<Trace>(RadioGroup1->itemIndex());
        const auto abscissa = static_cast<Abscissa>(RadioGroup2->itemIndex());
        PromptSink sink(prompts_);

        // The two tests exclude rather than select: intensityReference skips the sample's inputs,
        // intensitySample skips the reference's, and the other traces read both.
        if (trace != Trace::intensityReference)
            readinputs(TSpecImData::sample);
        if (trace != Trace::intensitySample)
            readinputs(TSpecImData::reference);

        // Extraction goes by which pictures are loaded, not by the trace, so both records and
        // their clipping stay in step.
        if (Pic1Loaded)
            extractspectrum(SampleSpectrum, ScratchPicture1.view(), bandWidth(), sink, &sampleClipping_);
        if (Pic2Loaded)
            extractspectrum(ReferenceSpectrum, ScratchPicture2.view(), bandWidth(), sink, &referenceClipping_);

        // Must follow both extractions, whose records it divides.
        if (Pic1Loaded && Pic2Loaded && (trace == Trace::transmittance || trace == Trace::absorbance))
            computeratio(SpectrumPair{SampleSpectrum, ReferenceSpectrum}, RatioSpec, sink);

        if (!setabscissa(*Chart1, abscissa, SampleSpectrum, ReferenceSpectrum, sink))
            return;
        if ((needsreference(trace) && !Pic2Loaded) || (needssample(trace) && !Pic1Loaded))
            return;
        // The shading and its note follow the records the traces are drawn from.
        drawtraces(*Chart1, trace, abscissa, SampleSpectrum, ReferenceSpectrum, RatioSpec,
                   {&sampleClipping_, &referenceClipping_});
    });
}

void TForm1::Button2Click()
{
    guarded(prompts_, [this] {
        const std::optional<QString> path = prompts_.saveFile(
            MyFileNameCache, QStringLiteral("TXT"), QStringLiteral("Text files (*.txt *.TXT);;All files (*)"));
        if (!path)
            return;
        MyFileNameCache = *path;
        const std::string file = path->toStdString();
        // Asked before the write, while the answer still describes the file as the user left it.
        if (exportappends(file))
            prompts_.message(QStringLiteral("Appending new data to pre-existing file."));
        appendexport(file, tabdelimitedblock(SampleSpectrum, ReferenceSpectrum, RatioSpec, userdecimalseparator()));
        prompts_.message(QStringLiteral("TXT tab-delimited output data reflect most recent plot."));
    });
}
