#include "lamp_lines.h"

#include <charconv>
#include <cmath>

namespace {

// Wavelengths in air.  Mercury, neon and hydrogen: the NIST Atomic Spectra
// Database (strong lines of Hg I, Ne I and H I).  The phosphor lines of a
// fluorescent lamp (terbium green and blue, europium red and orange in the
// usual triphosphor blend) are narrow bands whose centres are those of the
// published spectra of tri-phosphor lamps (Tb3+ 5D4 -> 7F6, 7F5; Eu3+ 5D0 ->
// 7F1, 7F2); they vary by a few tenths of a nanometre with the phosphor.
const std::vector<LampLine> fluorescentLines = {
    {404.656, "Hg"},
    {435.833, "Hg", false, true},
    {487.7, "Tb3+", false, false, 1},
    {542.4, "Tb3+", false, false, 1},
    {546.074, "Hg", false, true},
    {576.960, "Hg"},
    {578.0, "Hg (576.96 + 579.07)", true},  // the yellow pair, unresolved
    {579.066, "Hg"},
    {587.6, "Eu3+", false, false, 0.5},
    {611.6, "Eu3+", false, true, 1},
};

// The neon lines a camera sees; the yellow 585.25 nm line and the red
// 640.22 nm one stand out of every neon glow lamp's spectrum.
const std::vector<LampLine> neonLines = {
    {540.056, "Ne"}, {585.249, "Ne", false, true}, {588.190, "Ne"}, {594.483, "Ne"}, {597.553, "Ne"},
    {602.999, "Ne"}, {607.434, "Ne"}, {609.616, "Ne"}, {614.306, "Ne"}, {616.359, "Ne"},
    {621.728, "Ne"}, {626.650, "Ne"}, {630.479, "Ne"}, {633.443, "Ne"}, {638.299, "Ne"},
    {640.225, "Ne", false, true}, {650.653, "Ne"}, {653.288, "Ne"}, {659.895, "Ne"}, {667.828, "Ne"},
    {671.704, "Ne"}, {692.947, "Ne"}, {703.241, "Ne"},
};

const std::vector<LampLine> hydrogenLines = {
    {410.174, "H (delta)"},
    {434.047, "H (gamma)"},
    {486.133, "H (beta)", false, true},
    {656.279, "H (alpha)", false, true},
};

// Each lamp's lines, its name for people and its word in the calibration file.
struct Lamp {
    LampKind kind;
    const std::vector<LampLine>* lines;
    const char* name;
    const char* word;
};

const Lamp lamps[] = {
    {LampKind::fluorescent, &fluorescentLines, "fluorescent lamp", "fluorescent"},
    {LampKind::neon, &neonLines, "neon lamp", "neon"},
    {LampKind::hydrogen, &hydrogenLines, "hydrogen lamp", "hydrogen"},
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

const char* lampName(LampKind kind) { return lampOf(kind).name; }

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
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, line.nm, std::chars_format::fixed, 2).ptr;
        names.emplace_back(buffer, end);
    }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text + " nm";
}
