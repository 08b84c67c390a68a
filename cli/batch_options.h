#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Which of the window's plot traces a run reproduces; it decides which
// photographs are needed and whether the ratio is computed.
enum class BatchTrace { intensitySample, intensityReference, intensityBoth, transmittance, absorbance };

// What the figure's bottom axis counts; it also decides the scale messages.
enum class BatchAbscissa { pixelNumber, wavelength };

struct PixelPosition {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// One photograph's settings, with the window's start-up values.
struct PhotographOptions {
    std::string file;
    bool given = false;
    PixelPosition blue;
    PixelPosition red;
    double blueNm = 400.0;  // already rounded to one decimal, as the window's fields hold it
    double redNm = 720.0;
    std::vector<std::string> optionsGiven;  // the settings options used, for the checks
};

struct BatchOptions {
    PhotographOptions sample;
    PhotographOptions reference;
    std::int32_t width = 1;
    BatchTrace trace = BatchTrace::intensityBoth;
    BatchAbscissa abscissa = BatchAbscissa::wavelength;
    std::string exportPath;  // "-" for standard output; empty when not asked for
    std::string plotPath;    // .png, .svg or .pdf; empty when not asked for
    std::int32_t plotWidth = 1200;  // pixels
    std::int32_t plotHeight = 800;
    bool help = false;
};

// Input the tool refuses; the text is one line that starts with the option.
class BadInput final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads and checks the arguments (without the program's name); everything
// that can be checked before the photographs are decoded is checked here.
// Throws BadInput.
BatchOptions parsebatchoptions(const std::vector<std::string>& args);

// The position checks that need each photograph's size.  Throws BadInput.
void checkpositions(const PhotographOptions& photograph, const std::string& option, std::int32_t width,
                    std::int32_t height);

bool needsratio(BatchTrace trace);

extern const char* const batchUsage;
