#pragma once

#include "core/messages.h"
#include "core/spectrum.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Wavelength calibration from a photograph of a lamp with known emission
// lines: the lines are found in the band's intensities, identified against
// the lamp's table without knowing the dispersion beforehand, and a curve
// from band point to wavelength is fitted through them.  Positions are band
// points (0 at the blue end; one point per pixel along the band).

enum class LampKind { fluorescent, neon, hydrogen };

struct LampLine {
    double nm;            // in air
    const char* emitter;  // "Hg", "Tb3+", "Eu3+", "Ne", "H"
    // Two lines closer than a photograph resolves show as one peak at
    // their intensity-weighted centre; such a blend counts for less in
    // the fit.
    bool blend = false;
};

const std::vector<LampLine>& lampLines(LampKind kind);
const char* lampName(LampKind kind);

// A peak of the intensities: sub-pixel centre (the middle of its width at
// half its prominence, so a clipped plateau gives its middle), prominence
// above the higher of its two surrounding minima, and that width (of the
// lightly smoothed intensities), and the intensity at its top.
struct SpectralPeak {
    double position = 0;
    double prominence = 0;
    double width = 0;
    double height = 0;  // the intensity at its top
};

// The peaks that stand out of the noise and are not much wider than most
// (a lamp's lines share the instrument's width), ordered by position.
std::vector<SpectralPeak> findPeaks(const std::vector<double>& intensity);

// position -> wavelength: c0 + c1 p (+ c2 p^2).
struct WavelengthFit {
    std::vector<double> coefficients;
    double rms = 0;           // of the residuals of the lines used, nm
    double leaveOneOut = 0;   // rms of each line predicted without it, nm

    bool quadratic() const { return coefficients.size() == 3; }
    double at(double position) const;
};

struct IdentifiedLine {
    LampLine line;
    double position = 0;   // of its peak
    double prominence = 0;
    double residual = 0;   // measured minus fitted, nm
    bool used = true;      // in the fit
};

struct Calibration {
    LampKind lamp = LampKind::fluorescent;
    std::vector<SpectralPeak> peaks;   // every peak found
    std::vector<IdentifiedLine> lines; // by position
    WavelengthFit fit;
    std::size_t points = 0;            // of the band
};

class CalibrationError final : public VantrelError {
public:
    using VantrelError::VantrelError;
};

// The fewest identified lines a calibration is made from.
inline constexpr std::size_t kMinimumLampLines = 3;

// Finds and identifies the lamp's lines in a band's intensities (the total
// intensity along the band) and fits the wavelengths.  Throws
// CalibrationError when fewer than three lines are identified, or when they
// only fit with the wavelength falling from the blue end to the red end.
Calibration calibrate(const std::vector<double>& intensity, LampKind kind = LampKind::fluorescent);

// The fit through the lines marked used: a straight line, or a quadratic
// when at least four are used and it predicts each left-out line better.
// The lines' residuals are updated.  Throws CalibrationError with fewer
// than two lines used, or with too few distinct positions.
WavelengthFit fitLines(std::vector<IdentifiedLine>& lines);

// One line per identified line and one for the fit, for people and scripts.
std::vector<std::string> calibrationReport(const Calibration& calibration);

// A calibrated lamp band: where it lies on the lamp's photograph, how many
// points it has, and its fit.  Photographs taken with the same set-up share
// its geometry: a point of theirs has the wavelength of the lamp band point
// it falls on, projected across the lamp band.
struct LampBand {
    double xBlue = 0, yBlue = 0, xRed = 0, yRed = 0;
    std::int64_t points = 0;
    WavelengthFit fit;
};

// The lamp band point a point of the photograph falls on.
double lampPosition(const LampBand& lamp, double x, double y);
// The wavelength there.
double lampWavelength(const LampBand& lamp, double x, double y);

// A calibration as a small text file, to use again with photographs of the
// same set-up: the lamp, its band, the fit and the lines.
std::string calibrationFileText(const LampBand& lamp, LampKind kind, const std::vector<IdentifiedLine>& lines);
// Reads such a text back; throws CalibrationError on anything else.
LampBand readCalibrationFile(const std::string& text);

// Gives each point of an extracted band the wavelength of the lamp's curve
// where it falls (for a quadratic fit, which the straight model between the
// ends cannot follow).
void followLampCurve(TSpectrum& band, const LampBand& lamp);
