// SPDX-License-Identifier: GPL-3.0-or-later
// Measures lamp calibration on random hard bands from the tests' lamp
// generator: every dispersion, range, blur, noise, clipping, glow and curve
// a photograph may bring.  Prints each case as right, wrong (sure with a
// line misnamed), loose (sure and no line misnamed, but a line or the fit
// further off than a careful reading allows) or refused, then the totals.  The seeds are fixed, so a
// run repeats exactly.
//
//   lamp_sweep [cases] [first seed]
//
// A single case (`lamp_sweep 1 SEED`) also lists its lines: the wavelength
// named and the one truly at the peak.

#include "support/lamp_band.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>

namespace {

const char* sourceName(LampSource source)
{
    switch (source) {
    case LampSource::fluorescent:
        return "fluorescent";
    case LampSource::blackLight:
        return "black-light";
    case LampSource::neon:
        return "neon";
    case LampSource::hydrogen:
        break;
    }
    return "hydrogen";
}

LampScene randomScene(unsigned seed)
{
    std::mt19937 rng(seed);
    const auto uniform = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(rng); };
    const auto logUniform = [&](double from, double to) { return std::exp(uniform(std::log(from), std::log(to))); };
    const auto chance = [&](double p) { return uniform(0, 1) < p; };

    LampScene scene;
    const double pick = uniform(0, 1);
    scene.source = pick < 0.5    ? LampSource::fluorescent
                   : pick < 0.7  ? LampSource::neon
                   : pick < 0.85 ? LampSource::hydrogen
                                 : LampSource::blackLight;
    // Where the lamp has anything to show.
    double blue = 380, red = 720;
    if (scene.source == LampSource::neon)
        blue = 500;
    if (scene.source == LampSource::blackLight)
        red = 620;
    const double span = red - blue;
    // Half the bands are cut short at one end or both.
    scene.blueNm = chance(0.5) ? blue : blue + uniform(0, 0.35 * span);
    scene.redNm = chance(0.5) ? red : red - uniform(0, 0.35 * span);
    scene.dispersion = logUniform(0.15, 1.5);
    scene.sigma = logUniform(1, 18);
    scene.noise = uniform(0.5, 8);
    scene.brightest = logUniform(100, 1000);
    scene.glow = uniform(0, 3);
    scene.bend = chance(0.5) ? 0 : uniform(-0.35, 0.35);
    scene.rows = int(uniform(1, 20));
    // A band marked the wrong way round must be refused, never named.
    scene.reversed = chance(0.1);
    scene.seed = seed;
    return scene;
}

// The lamp's tabled lines (blends aside) that fall inside the band.
int tabledLinesWithin(const LampScene& scene)
{
    int count = 0;
    for (const LampLine& line : lampLines(lampKindOf(scene.source)))
        count += !line.blend && line.nm > scene.blueNm && line.nm < scene.redNm;
    return count;
}

}  // namespace

int main(int argc, char** argv)
{
    const int cases = argc > 1 ? std::atoi(argv[1]) : 300;
    const unsigned first = argc > 2 ? unsigned(std::atoi(argv[2])) : 1;
    int right = 0, loose = 0, wrong = 0, refused = 0, refusedWithThree = 0;
    // A ~ before the range marks a band marked from red to blue.
    std::printf("seed  lamp          nm        nm/pt  points sigma noise bright glow  bend  rows lines  outcome\n");
    for (int i = 0; i < cases; ++i) {
        const unsigned seed = first + unsigned(i);
        const LampScene scene = randomScene(seed);
        const int within = tabledLinesWithin(scene);
        std::printf("%4u  %-11s %c%3.0f-%3.0f  %5.3f  %5zu  %5.1f %5.1f %6.0f %4.2f %5.2f  %3d  %4d  ", seed,
                    sourceName(scene.source), scene.reversed ? '~' : ' ', scene.blueNm, scene.redNm, scene.dispersion, scene.points(),
                    scene.sigma, scene.noise, scene.brightest, scene.glow, scene.bend, scene.rows, within);
        std::string outcome;
        try {
            const Calibration c = calibrate(scene.render(), lampKindOf(scene.source));
            const CalibrationMiss miss = calibrationMiss(c, scene);
            char numbers[96];
            std::snprintf(numbers, sizeof numbers, " (%zu lines, worst line %.2f nm / %.1f pt, fit %.2f nm)",
                          c.lines.size(), miss.worstLineNm, miss.worstLinePoints, miss.worstFitNm);
            if (cases == 1)
                for (const IdentifiedLine& line : c.lines)
                    std::printf("\n    %s %.2f at point %.1f, truly %.2f%s", line.line.emitter, line.line.nm,
                                line.position, scene.wavelengthAt(line.position), line.used ? "" : " (not used)");
            if (cases == 1)
                std::printf("\n    ");
            if (sureAndWrong(c, scene)) {
                ++wrong;
                outcome = "WRONG" + std::string(numbers);
            } else if (c.sure && !closeEnough(c, scene)) {
                ++loose;
                outcome = "loose" + std::string(numbers);
            } else if (c.sure) {
                ++right;
                outcome = "right" + std::string(numbers);
            } else {
                ++refused;
                refusedWithThree += within >= 3;
                outcome = "refused: " + c.doubt + numbers;
            }
        } catch (const std::exception& e) {
            ++refused;
            refusedWithThree += within >= 3;
            outcome = std::string("refused: ") + e.what();
        }
        std::printf("%s\n", outcome.c_str());
    }
    std::printf("\n%d cases: %d right, %d loose, %d wrong, %d refused (%d of them with 3 or more tabled lines in the "
                "band)\n",
                cases, right, loose, wrong, refused, refusedWithThree);
    return wrong == 0 ? 0 : 1;
}
