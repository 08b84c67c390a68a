#include "batch_run.h"

#include "extraction.h"
#include "picture.h"
#include "ratio.h"
#include "tab_export.h"

#include <QLocale>

#include <filesystem>
#include <optional>

namespace {

class StreamSink final : public MessageSink {
public:
    explicit StreamSink(std::ostream& stream) : stream_(stream) {}
    void message(const std::string& text) override { stream_ << text << std::endl; }

private:
    std::ostream& stream_;
};

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

Picture decode(const PhotographOptions& photograph, const std::string& option)
{
    try {
        return loadpicture(photograph.file);
    } catch (const PictureError& e) {
        if (e.kind() == PictureFailure::unreadable)
            throw BadInput(option + ": " + e.what());
        const std::string format = pictureformat(photograph.file);
        if (format.empty())
            throw BadInput(option + ": " + quoted(photograph.file) +
                           " is not a picture file (the name must end in .bmp, .jpg, .jpeg or .png)");
        throw BadInput(option + ": " + quoted(photograph.file) + " does not decode as a " +
                       (format == "bmp" ? "BMP" : "JPEG") + " picture");
    }
}

void checkExportPath(const std::string& path)
{
    if (path == "-")
        return;
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path file(path);
    if (fs::is_directory(file, error))
        throw BadInput("--export: " + quoted(path) + " is a folder");
    const fs::path folder = file.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, error))
        throw BadInput("--export: the folder " + quoted(folder.string()) + " does not exist");
}

TSpectrum record(const PhotographOptions& photograph, std::int32_t width)
{
    TSpectrum s;
    s.Filename = photograph.file;
    s.MinLambda = photograph.blueNm;
    s.MaxLambda = photograph.redNm;
    s.xminpixel = photograph.blue.x;
    s.yminpixel = photograph.blue.y;
    s.xmaxpixel = photograph.red.x;
    s.ymaxpixel = photograph.red.y;
    s.pixheight = width;
    return s;
}

bool pointLike(const TSpectrum& s) { return s.xmaxpixel == s.xminpixel && s.ymaxpixel == s.yminpixel; }

// The export is single-byte text: a separator that is not ASCII falls back
// to the point.
char userDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() > 0x20 && point.at(0).unicode() < 0x7F)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

}  // namespace

int runbatch(const BatchOptions& options, std::ostream& out, std::ostream& err)
{
    std::optional<Picture> samplePicture;
    std::optional<Picture> referencePicture;
    try {
        checkExportPath(options.exportPath);
        if (options.sample.given) {
            samplePicture = decode(options.sample, "--sample");
            checkpositions(options.sample, "--sample", samplePicture->width(), samplePicture->height());
        }
        if (options.reference.given) {
            referencePicture = decode(options.reference, "--reference");
            checkpositions(options.reference, "--reference", referencePicture->width(), referencePicture->height());
        }
    } catch (const BadInput& e) {
        err << e.what() << std::endl;
        return 2;
    }

    StreamSink sink(err);
    TSpectrum sample = record(options.sample, options.width);
    TSpectrum reference = record(options.reference, options.width);
    TTA ratio;
    try {
        if (samplePicture)
            extractspectrum(sample, samplePicture->view(), options.width, sink);
        if (referencePicture)
            extractspectrum(reference, referencePicture->view(), options.width, sink);
        if (needsratio(options.trace) && samplePicture && referencePicture)
            computeratio(SpectrumPair{sample, reference}, ratio, sink);
    } catch (const VantrelError& e) {
        err << e.what() << std::endl;
        return 1;
    }
    samplePicture.reset();
    referencePicture.reset();
    if ((options.sample.given && pointLike(sample)) || (options.reference.given && pointLike(reference)))
        sink.message("Scale parameters must allow a finite range of pixels or wavelengths to be displayed.  "
                     "Please assign spectral range. Possible cause: missing image.");

    const std::string block = tabdelimitedblock(sample, reference, ratio, userDecimalSeparator());
    if (options.exportPath == "-") {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
        out.flush();
        if (!out) {
            err << "--export: cannot write to standard output" << std::endl;
            return 1;
        }
        return 0;
    }
    try {
        appendexport(options.exportPath, block);
    } catch (const ExportError& e) {
        err << "--export: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
