// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The emission lines of the lamps a photograph can be calibrated from.

enum class LampKind { fluorescent, neon, hydrogen };

inline constexpr LampKind kLampKinds[] = {LampKind::fluorescent, LampKind::neon, LampKind::hydrogen};

struct LampLine {
    double nm;            // in air
    const char* emitter;  // "Hg", "Tb3+", "Eu3+", "Ne", "H"
    // Two lines closer than a photograph resolves show as one peak at
    // their intensity-weighted centre; such a blend counts for less in
    // the fit.
    bool blend = false;
    // One of the lamp's brightest lines: a reading that puts it inside
    // the band where the photograph shows nothing is unlikely.
    bool strong = false;
    // How closely its peak's centre gives its wavelength, 0 to 1: a
    // phosphor's line is the middle of a narrow band with weaker lines
    // beside it, which blur into its peak and move it.
    double precision = 1;
    // Its light as a camera sees it, relative to the lamp's brightest line:
    // a reading that names some lines expects the others as bright as this.
    double strength = 1;
};

// Ordered by wavelength.
const std::vector<LampLine>& lampLines(LampKind kind);
// "fluorescent lamp", "neon lamp", "hydrogen lamp": in English, for the
// batch tool; lampTitle in the user's language, for the window's sentences.
const char* lampName(LampKind kind);
std::string lampTitle(LampKind kind);
// "fluorescent", "neon", "hydrogen": the word of the calibration file.
const char* lampWord(LampKind kind);
std::optional<LampKind> lampKindNamed(std::string_view word);

// The index of the lamp's line (not a blend) within `within` nm of `nm`.
std::optional<std::size_t> lampLineNear(LampKind kind, double nm, double within = 0.5);

// The lamp's lines for people: "404.66, 435.83, ... and 611.60 nm" (blends left out).
std::string lampLineList(LampKind kind);
