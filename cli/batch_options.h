// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/line_identification.h"
#include "core/messages.h"
#include "core/plot_rules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>


struct PixelPosition {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// One photograph's settings, with the window's start-up values.
struct PhotographOptions {
    std::string file;
    // Further photographs of the same sample (or reference) through the same
    // set-up, averaged with the first along its band: the rest of a list
    // joined by commas.
    std::vector<std::string> moreFiles;
    bool given = false;
    PixelPosition blue;
    PixelPosition red;
    double blueNm = 400.0;  // already rounded to one decimal, as the window's fields hold it
    double redNm = 720.0;
    std::vector<std::string> optionsGiven;  // the settings options used, for the checks
};

// A concentration series: its photographs are the samples, each read
// against the reference at one wavelength, and a line fitted to the
// standards.
struct SeriesOptions {
    std::string file;             // --series: photograph,concentration lines
    std::optional<double> atNm;   // --at; the most concentrated standard's peak without it
    double averageNm = 2.0;       // --average-nm: the absorbance averaged over +- this
    std::string outPath;          // --series-out: the table as CSV
    bool throughOrigin = false;   // --through-origin
};

struct BatchOptions {
    PhotographOptions sample;
    PhotographOptions reference;
    // A lamp photograph of the same set-up whose band calibrates the others'
    // wavelengths (its own wavelength settings are not used).
    PhotographOptions lamp;
    // The lamp photographed (--lamp-kind): whose table of lines names its peaks.
    LampKind lampKind = LampKind::fluorescent;
    // Lines of the lamp the user names (--lamp-line NM@POINT): the rest are
    // named around them.
    std::vector<PinnedLine> lampPins;
    std::int32_t width = 1;
    // The window's trace and abscissa a run reproduces: they decide which
    // photographs are needed, whether the ratio is computed and the figure.
    Trace trace = Trace::intensityBoth;
    Abscissa abscissa = Abscissa::wavelength;
    std::string exportPath;  // "-" for standard output; empty when not asked for
    std::string plotPath;    // .png, .svg or .pdf; empty when not asked for
    std::int32_t plotWidth = 1200;  // pixels
    std::int32_t plotHeight = 800;
    bool help = false;
    bool version = false;
    // Photographs given without ends get the band the program proposes.
    bool findBand = false;
    bool widthGiven = false;
    // The plot's main peaks, one line each on standard error.
    bool peaks = false;
    // Sums of the light, the sRGB curve undone (--linear).
    bool linearLight = false;
    // A photograph of the same set-up with the light blocked, taken off
    // every band (--dark); empty for none.
    std::string darkFile;
    SeriesOptions series;
};

// The run's photographs with their options.  The checks and the list of
// the run's inputs go through this table, so a photograph added here is
// checked and protected alike.
struct PhotographRole {
    const char* option;  // "--sample"; its settings options start with it
    const char* name;    // "sample"
    PhotographOptions BatchOptions::*member;
};
inline constexpr PhotographRole kPhotographs[] = {
    {"--sample", "sample", &BatchOptions::sample},
    {"--reference", "reference", &BatchOptions::reference},
    {"--lamp", "lamp", &BatchOptions::lamp},
};

// A file a run reads or writes, the option that names it and what it is.
struct RunFile {
    std::string option;
    std::string path;
    std::string what;  // "the lamp photograph", "the export file"
};

// Every file the run reads: the photographs given (an input a new option
// brings is added here).  No output may be one of them.
std::vector<RunFile> runInputs(const BatchOptions& options);

// Every file the run writes: the export (unless "-") and the plot.
std::vector<RunFile> runOutputs(const BatchOptions& options);

// Input the tool refuses; the text is one line that starts with the option.
class BadInput final : public VantrelError {
public:
    using VantrelError::VantrelError;
};

// Reads and checks the arguments (without the program's name); everything
// that can be checked before the photographs are decoded is checked here.
// Throws BadInput.
BatchOptions parseBatchOptions(const std::vector<std::string>& args);

// The photograph's files: the first, then the rest of its list.
std::vector<std::string> shotFiles(const PhotographOptions& photograph);

// Whether the photograph's ends were given (--sample-blue, --sample-red).
bool endsGiven(const PhotographOptions& photograph);

// Whether the photograph's wavelengths were given (--sample-nm, ...).
bool wavelengthsGiven(const PhotographOptions& photograph);

// Sets a photograph's end wavelengths from a lamp calibration, rounded as
// given ones are; refuses ends whose wavelengths are not 1 nm apart and
// rising (a band marked backwards against the lamp's).  Throws BadInput.
void takeLampWavelengths(PhotographOptions& photograph, const std::string& option, double blueNm, double redNm);

// The position checks that need each photograph's size.  Throws BadInput.
void checkPositions(const PhotographOptions& photograph, const std::string& option, std::int32_t width,
                    std::int32_t height);

// The text of --help.
const std::string& batchUsage();
