// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/lamp_lines.h"
#include "core/messages.h"
#include "core/spectral_peaks.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// Wavelength calibration from a photograph of a lamp with known emission
// lines: the lines are found in the band's intensities, named against the
// lamp's table without knowing the dispersion beforehand, and a curve from
// band point to wavelength is fitted through them.  Positions are band
// points (0 at the blue end; one point per pixel along the band).

// position -> wavelength: c0 + c1 p (+ c2 p^2).
struct WavelengthFit {
    std::vector<double> coefficients;
    double rms = 0;          // of the residuals of the lines used, nm
    double leaveOneOut = 0;  // rms of each line predicted without it, nm
    // A curve holds between its outermost lines; beyond them it goes on
    // straight along its tangent, since nothing there says how it bends.
    double first = -HUGE_VAL;
    double last = HUGE_VAL;

    bool quadratic() const { return coefficients.size() == 3; }
    double at(double position) const;
};

// How a fit's wavelengths run along a band: their least and greatest, and
// whether they stop rising anywhere.
struct LampSpan {
    double lowest = 0;   // nm
    double highest = 0;  // nm
    // Whether the wavelength stops rising somewhere along the band: where it
    // turns back, and the lowest it reaches after that.
    bool falls = false;
    double fallFrom = 0;
    double fallTo = 0;

    // Every point within 200.0 to 999.9 nm and each above the one before.
    bool usable() const;
    // What is wrong, as a clause ("its points would run from 347.7 to
    // 1652.0 nm, beyond 200.0 to 999.9 nm"); empty when usable.
    std::string problem(const std::string& separator = ".") const;
};
// Along `points` evenly spaced positions from `first` to `last`.
LampSpan fitSpan(const WavelengthFit& fit, double first, double last, std::int64_t points);

inline constexpr std::size_t kNoIndex = std::numeric_limits<std::size_t>::max();

struct IdentifiedLine {
    LampLine line;
    double position = 0;    // of its peak
    double prominence = 0;
    double residual = 0;    // measured minus fitted, nm
    bool used = true;       // in the fit
    double weight = 1;      // of its position in the fit: less for a blurred or blended peak
    std::size_t peak = kNoIndex;       // in the calibration's peaks, when it is one of them
    std::size_t tableLine = kNoIndex;  // in lampLines(kind)
    bool pinned = false;    // named by the user
};

// A line the user names: its wavelength (a line of the lamp's table) at a
// band point.
struct PinnedLine {
    double nm = 0;
    double position = 0;
};

struct Calibration {
    LampKind lamp = LampKind::fluorescent;
    std::vector<SpectralPeak> peaks;    // every peak found
    std::vector<IdentifiedLine> lines;  // by position
    WavelengthFit fit;
    std::size_t points = 0;             // of the band
    // Offered only when sure: the reading leads the next best clearly, fits
    // tightly and keeps every wavelength of the band in range; no other
    // lamp's lines explain the peaks as well, the peaks are no even comb (a
    // ripple), and few strong peaks are left unexplained.  Otherwise `doubt`
    // says why, in a sentence, and the calibration is a best guess.
    bool sure = false;
    std::string doubt;
    // Another lamp whose lines explain the peaks as well or better, and as
    // tightly: the lamp photographed is probably that one, not `lamp`.
    std::optional<LampKind> likelier;
    double lead = 0;  // of the reading's score over the next best distinct one
};

class CalibrationError final : public VantrelError {
public:
    using VantrelError::VantrelError;
};

// The fewest identified lines a calibration is made from.
inline constexpr std::size_t kMinimumLampLines = 3;

// Finds and names the lamp's lines in a band and fits the wavelengths;
// pinned lines are kept as given and the rest named around them.  Throws
// CalibrationError when no reading names three lines, when the lines only
// fit with the wavelength falling from the blue end to the red end, or when
// a pinned line is not one of the lamp's.
Calibration calibrate(const LampTrace& trace, LampKind kind = LampKind::fluorescent,
                      const std::vector<PinnedLine>& pins = {});
Calibration calibrate(const std::vector<double>& intensity, LampKind kind = LampKind::fluorescent,
                      const std::vector<PinnedLine>& pins = {});

// The fit through the lines marked used, each by its weight: a straight
// line, or a quadratic when at least four are used and it predicts each
// left-out line better.  The lines' residuals are updated.  Throws
// CalibrationError with fewer than two lines used, or with too few distinct
// positions.
WavelengthFit fitLines(std::vector<IdentifiedLine>& lines);

// One line per identified line and one for the fit, for people and scripts.
std::vector<std::string> calibrationReport(const Calibration& calibration);
