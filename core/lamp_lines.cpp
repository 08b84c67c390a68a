// SPDX-License-Identifier: GPL-3.0-or-later
#include "lamp_lines.h"

#include "core/number_format.h"
#include "core/translatable.h"

#include <cmath>

namespace {

// Wavelengths in air.  Mercury, neon and hydrogen: the NIST Atomic Spectra
// Database (strong lines of Hg I, Ne I and H I).  The phosphor lines of a
// fluorescent lamp (terbium green and blue, europium red and orange in the
// usual triphosphor blend) are narrow bands whose centres are those of the
// published spectra of tri-phosphor lamps (Tb3+ 5D4 -> 7F6, 7F5; Eu3+ 5D0 ->
// 7F1, 7F2); they vary by a few tenths of a nanometre with the phosphor.
// Strengths are the lines' light through a colour camera, the brightest 1:
// the databases' relative intensities for neon and hydrogen, those of
// published tri-phosphor spectra for a fluorescent lamp, dimmed where the
// camera's infrared filter cuts in above 650 nm.
const std::vector<LampLine> fluorescentLines = {
    {.nm = 404.656, .emitter = "Hg", .strength = 0.3},
    {.nm = 435.833, .emitter = "Hg", .strong = true, .strength = 0.7},
    {.nm = 487.7, .emitter = "Tb3+", .strength = 0.35},
    {.nm = 542.4, .emitter = "Tb3+", .strength = 0.3},
    {.nm = 546.074, .emitter = "Hg", .strong = true, .strength = 1},
    {.nm = 576.960, .emitter = "Hg", .strength = 0.15},
    // the yellow pair, unresolved
    {.nm = 578.0, .emitter = "Hg (576.96 + 579.07)", .blend = true, .strength = 0.3},
    {.nm = 579.066, .emitter = "Hg", .strength = 0.15},
    {.nm = 587.6, .emitter = "Eu3+", .precision = 0.5, .strength = 0.15},
    {.nm = 611.6, .emitter = "Eu3+", .strong = true, .strength = 0.9},
};

// The neon lines a camera sees; the yellow 585.25 nm line and the red
// 640.22 nm one stand out of every neon glow lamp's spectrum.
const std::vector<LampLine> neonLines = {
    {.nm = 540.056, .emitter = "Ne", .strength = 0.08},
    {.nm = 585.249, .emitter = "Ne", .strong = true, .strength = 0.8},
    {.nm = 588.190, .emitter = "Ne", .strength = 0.45},
    {.nm = 594.483, .emitter = "Ne", .strength = 0.5},
    {.nm = 597.553, .emitter = "Ne", .strength = 0.15},
    {.nm = 602.999, .emitter = "Ne", .strength = 0.25},
    {.nm = 607.434, .emitter = "Ne", .strength = 0.45},
    {.nm = 609.616, .emitter = "Ne", .strength = 0.55},
    {.nm = 614.306, .emitter = "Ne", .strength = 0.7},
    {.nm = 616.359, .emitter = "Ne", .strength = 0.3},
    {.nm = 621.728, .emitter = "Ne", .strength = 0.3},
    {.nm = 626.650, .emitter = "Ne", .strength = 0.45},
    {.nm = 630.479, .emitter = "Ne", .strength = 0.3},
    {.nm = 633.443, .emitter = "Ne", .strength = 0.55},
    {.nm = 638.299, .emitter = "Ne", .strength = 0.65},
    {.nm = 640.225, .emitter = "Ne", .strong = true, .strength = 1},
    {.nm = 650.653, .emitter = "Ne", .strength = 0.6},
    {.nm = 653.288, .emitter = "Ne", .strength = 0.25},
    {.nm = 659.895, .emitter = "Ne", .strength = 0.35},
    {.nm = 667.828, .emitter = "Ne", .strength = 0.25},
    {.nm = 671.704, .emitter = "Ne", .strength = 0.2},
    {.nm = 692.947, .emitter = "Ne", .strength = 0.15},
    {.nm = 703.241, .emitter = "Ne", .strength = 0.15},
};

const std::vector<LampLine> hydrogenLines = {
    {.nm = 410.174, .emitter = "H (delta)", .strength = 0.05},
    {.nm = 434.047, .emitter = "H (gamma)", .strength = 0.1},
    {.nm = 486.133, .emitter = "H (beta)", .strong = true, .strength = 0.3},
    {.nm = 656.279, .emitter = "H (alpha)", .strong = true, .strength = 1},
};

// Each lamp's lines, its name for people and its word in the calibration file.
struct Lamp {
    LampKind kind;
    const std::vector<LampLine>* lines;
    TextTemplate name;
    const char* word;
};

const Lamp lamps[] = {
    {LampKind::fluorescent, &fluorescentLines, VANTREL_TEXT("Lamps", "fluorescent lamp"), "fluorescent"},
    {LampKind::neon, &neonLines, VANTREL_TEXT("Lamps", "neon lamp"), "neon"},
    {LampKind::hydrogen, &hydrogenLines, VANTREL_TEXT("Lamps", "hydrogen lamp"), "hydrogen"},
};

const Lamp& lampOf(LampKind kind)
{
    for (const Lamp& lamp : lamps)
        if (lamp.kind == kind)
            return lamp;
    return lamps[0];
}

}  // namespace

const std::vector<LampLine>& lampLines(LampKind kind) { return *lampOf(kind).lines; }

const char* lampName(LampKind kind) { return lampOf(kind).name.english; }

std::string lampTitle(LampKind kind) { return filled(lampOf(kind).name); }

const char* lampWord(LampKind kind) { return lampOf(kind).word; }

std::optional<LampKind> lampKindNamed(std::string_view word)
{
    for (const LampKind kind : kLampKinds)
        if (word == lampWord(kind))
            return kind;
    return std::nullopt;
}

std::optional<std::size_t> lampLineNear(LampKind kind, double nm, double within)
{
    const std::vector<LampLine>& lines = lampLines(kind);
    std::optional<std::size_t> nearest;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].blend && std::fabs(lines[i].nm - nm) <= within &&
            (!nearest || std::fabs(lines[i].nm - nm) < std::fabs(lines[*nearest].nm - nm)))
            nearest = i;
    return nearest;
}

std::string lampLineList(LampKind kind)
{
    std::vector<std::string> names;
    for (const LampLine& line : lampLines(kind)) {
        if (line.blend)
            continue;
        names.push_back(fixedText(line.nm, 2));
    }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text + " nm";
}
