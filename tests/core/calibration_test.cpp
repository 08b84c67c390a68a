// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calibration.h"
#include "core/limits.h"
#include "support/lamp_band.h"
#include "support/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// A change to the usual lamp band: a fluorescent lamp over the visible at
// 0.5 nm a point, lines 1.5 points wide, not clipped.
template <typename Change>
LampScene lamp(Change change)
{
    LampScene scene;
    change(scene);
    return scene;
}

// What a band must give.
enum class Expect {
    sure,         // named, sure and right
    rightOrNone,  // sure and right, or refused
    notSure,      // too little to go on: refused, or a guess that says so
};

// Tolerances tighter than the usual ones (lamp_band.h), nm; 0 for the usual.
struct Limits {
    double fitNm = 0;
    double lineNm = 0;
    double rmsNm = 0;  // of the fit's own residuals
};

// The limits the first, simpler synthetic lamp was held to, with its fit's tolerance.
constexpr Limits earlier(double fitNm) { return {fitNm, 1.2, 0.6}; }

struct LampCase {
    const char* name;
    LampScene scene;
    Expect expect;
    Limits limits = {};
};

// Every lamp and every way a photograph can show it.
const LampCase kLampCases[] = {
    // A fluorescent lamp.
    {"sharp, visible", LampScene{}, Expect::sure, earlier(0.3)},
    {"curved dispersion", lamp([](LampScene& s) { s.blueNm = 370, s.redNm = 720, s.bend = -0.25; }), Expect::sure,
     earlier(0.3)},
    {"curved the other way", lamp([](LampScene& s) { s.bend = 0.3; }), Expect::sure},
    {"noisy", lamp([](LampScene& s) { s.noise = 6, s.rows = 2; }), Expect::sure, earlier(0.5)},
    {"clipped", lamp([](LampScene& s) { s.brightest = 600; }), Expect::sure, earlier(0.4)},
    {"clipped hard, blurred", lamp([](LampScene& s) { s.brightest = 1200, s.sigma = 4, s.dispersion = 0.3; }),
     Expect::sure},
    {"strong phosphor glow", lamp([](LampScene& s) { s.glow = 3; }), Expect::sure},
    {"missing lines", lamp([](LampScene& s) { s.dropped = {404.656, 487.7, 587.6}; }), Expect::sure, earlier(0.4)},
    {"stray light", lamp([](LampScene& s) { s.stray = {{418, 0.25}, {515, 0.3}, {562, 0.25}, {668, 0.3}}; }),
     Expect::sure, earlier(0.4)},
    {"fine, many points", lamp([](LampScene& s) { s.blueNm = 395, s.redNm = 700, s.dispersion = 0.09, s.sigma = 4; }),
     Expect::sure, earlier(0.3)},
    {"fine 0.15 nm, sharp", lamp([](LampScene& s) { s.dispersion = 0.15, s.sigma = 2; }), Expect::sure},
    {"coarse, lines merged", lamp([](LampScene& s) { s.blueNm = 385, s.redNm = 730, s.dispersion = 1.05, s.sigma = 1.2; }),
     Expect::sure, earlier(0.8)},
    {"coarse 1.5 nm", lamp([](LampScene& s) { s.dispersion = 1.5, s.sigma = 1.2; }), Expect::rightOrNone},
    {"phone, blurred", lamp([](LampScene& s) { s.blueNm = 390, s.redNm = 730, s.dispersion = 0.17, s.sigma = 9, s.noise = 3; }),
     Expect::sure, earlier(0.8)},
    {"phone, very blurred", lamp([](LampScene& s) { s.dispersion = 0.2, s.sigma = 15, s.noise = 2; }), Expect::sure},
    {"phone, blurred, clipped, curved",
     lamp([](LampScene& s) { s.dispersion = 0.18, s.sigma = 8, s.brightest = 500, s.bend = -0.2; }), Expect::sure},
    {"a single row, noisy", lamp([](LampScene& s) { s.rows = 1, s.noise = 3; }), Expect::sure},
    // Bands that show only part of the spectrum.
    {"DVD strip cut at 426 nm", lamp([](LampScene& s) { s.blueNm = 426, s.dispersion = 0.35, s.sigma = 3; }),
     Expect::sure},
    {"blue half", lamp([](LampScene& s) { s.redNm = 560; }), Expect::sure},
    {"red half", lamp([](LampScene& s) { s.blueNm = 520, s.dispersion = 0.3; }), Expect::sure},
    {"middle, 420-600 nm", lamp([](LampScene& s) { s.blueNm = 420, s.redNm = 600, s.sigma = 3; }), Expect::sure},
    {"black light", lamp([](LampScene& s) { s.source = LampSource::blackLight, s.redNm = 600, s.dispersion = 0.35, s.sigma = 3; }),
     Expect::sure},
    // Past 611.6 nm the europium line of a fluorescent lamp is missing: with
    // three clear lines only, that is reason enough to doubt.
    {"black light, band past the red europium line",
     lamp([](LampScene& s) { s.source = LampSource::blackLight, s.redNm = 620, s.dispersion = 0.35, s.sigma = 3; }),
     Expect::rightOrNone},
    // Neon.
    {"neon, sharp", lamp([](LampScene& s) { s.source = LampSource::neon, s.blueNm = 530, s.dispersion = 0.3; }),
     Expect::sure},
    {"neon, over the visible", lamp([](LampScene& s) { s.source = LampSource::neon; }), Expect::sure},
    {"neon, blurred", lamp([](LampScene& s) { s.source = LampSource::neon, s.blueNm = 530, s.dispersion = 0.2, s.sigma = 6; }),
     Expect::sure},
    {"neon, clipped", lamp([](LampScene& s) { s.source = LampSource::neon, s.blueNm = 520, s.brightest = 700; }),
     Expect::sure},
    {"neon, its red part", lamp([](LampScene& s) { s.source = LampSource::neon, s.blueNm = 600, s.dispersion = 0.25, s.sigma = 2; }),
     Expect::sure},
    {"neon, its yellow and orange part",
     lamp([](LampScene& s) { s.source = LampSource::neon, s.blueNm = 560, s.redNm = 645, s.dispersion = 0.2, s.sigma = 3; }),
     Expect::sure},
    {"neon, coarse and blurred",
     lamp([](LampScene& s) { s.source = LampSource::neon, s.blueNm = 520, s.dispersion = 0.8, s.sigma = 3; }),
     Expect::rightOrNone},
    // Hydrogen.
    {"hydrogen", lamp([](LampScene& s) { s.source = LampSource::hydrogen, s.noise = 0.5; }), Expect::sure},
    {"hydrogen, blurred", lamp([](LampScene& s) { s.source = LampSource::hydrogen, s.dispersion = 0.25, s.sigma = 6; }),
     Expect::sure},
    {"hydrogen without its violet line",
     lamp([](LampScene& s) { s.source = LampSource::hydrogen, s.blueNm = 420, s.redNm = 700, s.sigma = 3; }),
     Expect::sure},
    {"hydrogen, noisy", lamp([](LampScene& s) { s.source = LampSource::hydrogen, s.noise = 6; }), Expect::rightOrNone},
    // Too little to name.
    {"two lines only", lamp([](LampScene& s) { s.blueNm = 505, s.redNm = 570; }), Expect::notSure},
    {"hydrogen's red line only",
     lamp([](LampScene& s) { s.source = LampSource::hydrogen, s.blueNm = 600, s.redNm = 700; }), Expect::notSure},
    {"neon's yellow only", lamp([](LampScene& s) { s.source = LampSource::neon, s.blueNm = 560, s.redNm = 592; }),
     Expect::notSure},
};

// A calibration of a scene, or nothing when it is refused outright.
std::optional<Calibration> calibrated(const LampTrace& trace, const LampScene& scene)
{
    try {
        return calibrate(trace, lampKindOf(scene.source));
    } catch (const CalibrationError&) {
        return std::nullopt;
    }
}

// The lower of a usual tolerance and a case's own, when it has one.
double tighter(double usual, double own) { return own > 0 ? std::min(usual, own) : usual; }

void expectRight(const Calibration& c, const LampScene& scene, const Limits& limits)
{
    ASSERT_GE(c.lines.size(), kMinimumLampLines);
    for (const IdentifiedLine& line : c.lines) {
        EXPECT_TRUE(namedAsNearest(line, scene)) << line.line.nm << " named at " << line.position << ", truly "
                                                 << scene.wavelengthAt(line.position);
        EXPECT_LE(lineMiss(line, scene), tighter(lineTolerance(scene, line.position), limits.lineNm))
            << line.line.nm << " named at " << line.position << ", truly " << scene.wavelengthAt(line.position);
    }
    EXPECT_LE(calibrationMiss(c, scene).worstFitNm, tighter(fitTolerance(scene), limits.fitNm));
    if (limits.rmsNm > 0) {
        EXPECT_LT(c.fit.rms, limits.rmsNm);
    }
    for (std::size_t i = 1; i < c.lines.size(); ++i)
        EXPECT_LT(c.lines[i - 1].position, c.lines[i].position);
}

}  // namespace

// The outcome that matters: a band is named right, or the program says it
// cannot; never offered as sure with a line misnamed.
TEST(LampCalibration, NamesRealisticLampBandsRightOrSaysItCannot)
{
    for (const LampCase& c : kLampCases) {
        SCOPED_TRACE(c.name);
        const std::optional<Calibration> result = calibrated(c.scene.render(), c.scene);
        if (result) {
            EXPECT_FALSE(sureAndWrong(*result, c.scene)) << "sure of a misnamed line";
            if (result->sure) {
                expectRight(*result, c.scene, c.limits);
            } else {
                EXPECT_FALSE(result->doubt.empty());
            }
        }
        if (c.expect == Expect::sure) {
            EXPECT_TRUE(result && result->sure) << (result ? result->doubt : "refused");
        }
        if (c.expect == Expect::notSure) {
            EXPECT_FALSE(result && result->sure);
        }
    }
}

// A band without its colours (an old extraction, a grey picture) is named
// from its total alone.
TEST(LampCalibration, TheTotalAloneNamesTheEasyBands)
{
    for (const LampCase& c : kLampCases) {
        if (c.expect != Expect::sure)
            continue;
        SCOPED_TRACE(c.name);
        const LampScene& scene = c.scene;
        try {
            const Calibration result = calibrate(scene.render().total, lampKindOf(scene.source));
            EXPECT_FALSE(sureAndWrong(result, scene));
            if (result.sure) {
                expectRight(result, scene, c.limits);
            }
        } catch (const CalibrationError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(LampCalibration, AMirrorImageOfABandItNamesIsRefusedAsReversed)
{
    for (const LampCase& c : kLampCases) {
        if (c.expect != Expect::sure)
            continue;
        SCOPED_TRACE(c.name);
        LampScene backwards = c.scene;
        backwards.reversed = true;
        for (const LampTrace& trace : {mirrored(c.scene.render()), backwards.render()}) {
            try {
                const Calibration result = calibrate(trace, lampKindOf(c.scene.source));
                ADD_FAILURE() << "named a band marked backwards" << (result.sure ? ", and sure" : "");
            } catch (const CalibrationError& e) {
                EXPECT_NE(std::string(e.what()).find("reverse order"), std::string::npos) << e.what();
            }
        }
    }
}

// Where the program cannot choose between readings, naming one line at its
// peak settles it: the pinned line is kept and the others are named around it.
TEST(LampCalibration, APinnedLineSettlesABandItCouldNotName)
{
    const struct {
        const char* name;
        LampScene scene;
        double pinNm;
    } cases[] = {
        {"coarse and blurred", lamp([](LampScene& s) { s.dispersion = 1.0, s.sigma = 5, s.noise = 0.7, s.brightest = 500; }),
         546.074},
        {"neon 520-665 nm", lamp([](LampScene& s) { s.source = LampSource::neon, s.blueNm = 520, s.redNm = 665, s.sigma = 2.5, s.noise = 2; }),
         585.249},
        {"hydrogen without its red line, blurred",
         lamp([](LampScene& s) {
             s.source = LampSource::hydrogen, s.blueNm = 393, s.redNm = 610, s.dispersion = 0.16, s.sigma = 10.8, s.noise = 5.9,
             s.glow = 2.6;
         }),
         486.133},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LampTrace trace = c.scene.render();
        const LampKind kind = lampKindOf(c.scene.source);
        // Unpinned, the band is refused or at most a guess.
        const std::optional<Calibration> alone = calibrated(trace, c.scene);
        EXPECT_FALSE(alone && alone->sure);

        const PinnedLine pin{c.pinNm, c.scene.positionOf(c.pinNm)};
        const Calibration result = calibrate(trace, kind, {pin});
        EXPECT_FALSE(sureAndWrong(result, c.scene));
        const auto pinned = std::find_if(result.lines.begin(), result.lines.end(),
                                         [](const IdentifiedLine& line) { return line.pinned; });
        ASSERT_NE(pinned, result.lines.end());
        EXPECT_EQ(pinned->line.nm, c.pinNm);
        EXPECT_NEAR(pinned->position, pin.position, 2 + c.scene.sigma);  // at its peak, found near the pin
        ASSERT_GE(result.lines.size(), kMinimumLampLines);
        for (const IdentifiedLine& line : result.lines) {
            EXPECT_TRUE(namedAsNearest(line, c.scene)) << line.line.nm << " truly " << c.scene.wavelengthAt(line.position);
            EXPECT_LE(lineMiss(line, c.scene), lineTolerance(c.scene, line.position)) << line.line.nm;
        }
        EXPECT_LE(calibrationMiss(result, c.scene).worstFitNm, fitTolerance(c.scene));
    }

    // A pin must name one of the lamp's lines.
    const LampScene scene;
    EXPECT_THROW(calibrate(scene.render(), LampKind::fluorescent, {PinnedLine{500.0, scene.positionOf(500.0)}}),
                 CalibrationError);
}

// A pin beyond the band is refused with its band point written whole,
// however far out: digits, a point and one decimal, which read back as it.
TEST(LampCalibration, APinBeyondTheBandNamesItsBandPoint)
{
    const std::vector<double> band = LampScene{}.render().total;
    const std::string last = std::to_string(band.size() - 1);
    for (const double point : {-2.5, 1e5, 1e62, 1e300}) {
        SCOPED_TRACE(point);
        try {
            calibrate(band, LampKind::fluorescent, {PinnedLine{546.07, point}});
            ADD_FAILURE() << "calibrated with a pin outside the band";
        } catch (const CalibrationError& e) {
            const std::string said = e.what();
            const std::string head = "The line pinned at band point ";
            const std::string tail = " lies outside the band (0 to " + last + ").";
            ASSERT_EQ(said.rfind(head, 0), 0u) << said;
            ASSERT_GE(said.size(), head.size() + tail.size()) << said;
            EXPECT_EQ(said.substr(said.size() - tail.size()), tail) << said;
            const std::string number = said.substr(head.size(), said.size() - head.size() - tail.size());
            EXPECT_EQ(number.find_first_not_of("-0123456789."), std::string::npos) << said;
            ASSERT_GE(number.size(), 3u);
            EXPECT_EQ(number[number.size() - 2], '.') << said;
            double back = 0;
            const auto read = std::from_chars(number.data(), number.data() + number.size(), back);
            EXPECT_EQ(read.ptr, number.data() + number.size()) << said;
            EXPECT_EQ(back, point) << said;
        }
    }
}

TEST(LampCalibration, ACurvedDispersionGetsAQuadraticAStraightOneALine)
{
    const LampScene curved = lamp([](LampScene& s) { s.blueNm = 370, s.bend = -0.25, s.noise = 0.3; });
    EXPECT_TRUE(calibrate(curved.render()).fit.quadratic());
    const LampScene straight = lamp([](LampScene& s) { s.noise = 0.3; });
    EXPECT_FALSE(calibrate(straight.render()).fit.quadratic());
}

TEST(LampCalibration, RefusesBandsWithoutLinesOrMarkedBackwards)
{
    std::vector<double> reversed = LampScene{}.render().total;
    std::reverse(reversed.begin(), reversed.end());
    try {
        calibrate(reversed);
        ADD_FAILURE() << "calibrated a band marked backwards";
    } catch (const CalibrationError& e) {
        EXPECT_NE(std::string(e.what()).find("reverse order"), std::string::npos) << e.what();
    }

    // A tungsten lamp's smooth glow with noise; two lines only; nothing.
    std::vector<double> glow(900);
    std::mt19937 rng(3);
    std::normal_distribution<double> noise(0, 0.01);
    for (std::size_t p = 0; p < glow.size(); ++p)
        glow[p] = 0.2 + 0.6 * double(p) / 900 + noise(rng);
    const LampScene two = lamp([](LampScene& s) { s.dropped = {404.656, 487.7, 542.4, 576.960, 579.066, 587.6, 611.6}; });
    // White light through a solution: bright, with a few broad swells that
    // some line triple's spacing would match.
    std::vector<double> swells(640);
    for (std::size_t p = 0; p < swells.size(); ++p) {
        const double x = double(p);
        swells[p] = 1.0 + 0.15 * std::exp(-std::pow((x - 244) / 14, 2)) + 0.17 * std::exp(-std::pow((x - 404) / 10, 2)) +
                    0.12 * std::exp(-std::pow((x - 492) / 11, 2)) + noise(rng) * 0.2;
    }
    // Refused outright, or at most a guess that says it is not sure.
    for (const auto& band : {glow, swells, two.render().total, std::vector<double>(50, 1.0), std::vector<double>{}}) {
        try {
            const Calibration guess = calibrate(band);
            EXPECT_FALSE(guess.sure) << "calibrated a band of " << band.size() << " points without lines";
            EXPECT_FALSE(guess.doubt.empty());
        } catch (const CalibrationError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("No lamp lines found", 0), 0u) << e.what();
        }
    }
}

// A lamp calibrated with another lamp's table is never named: its peaks
// look more like their own lamp's lines, which the calibration says, or
// the reading is refused some other way.  With and without the camera's
// colours (a grey picture gives the total alone).
TEST(LampCalibration, ALampIsNotNamedWithAnotherLampsLines)
{
    const struct {
        const char* name;
        LampScene scene;
    } cases[] = {
        {"neon over the visible", lamp([](LampScene& s) { s.source = LampSource::neon, s.dispersion = 0.3; })},
        {"neon from 540 nm", lamp([](LampScene& s) { s.source = LampSource::neon, s.blueNm = 540, s.dispersion = 0.3; })},
        {"neon, coarser", lamp([](LampScene& s) { s.source = LampSource::neon, s.blueNm = 520, s.redNm = 700; })},
        {"hydrogen", lamp([](LampScene& s) { s.source = LampSource::hydrogen; })},
        {"hydrogen, coarse", lamp([](LampScene& s) { s.source = LampSource::hydrogen, s.dispersion = 1.0; })},
        {"fluorescent", LampScene{}},
        {"fluorescent, fine", lamp([](LampScene& s) { s.dispersion = 0.3; })},
    };
    for (const auto& c : cases) {
        const LampKind truth = lampKindOf(c.scene.source);
        LampTrace grey = c.scene.render();
        grey.red.clear(), grey.green.clear(), grey.blue.clear();
        for (const LampTrace& trace : {c.scene.render(), grey})
            for (const LampKind kind : kLampKinds) {
                if (kind == truth)
                    continue;
                SCOPED_TRACE(std::string(c.name) + " as a " + lampName(kind) +
                             (trace.red.empty() ? ", grey" : ", in colour"));
                try {
                    const Calibration wrong = calibrate(trace, kind);
                    EXPECT_FALSE(wrong.sure) << "named with the " << lampName(kind) << "'s lines";
                    EXPECT_FALSE(wrong.doubt.empty());
                    if (wrong.likelier) {
                        EXPECT_EQ(*wrong.likelier, truth) << wrong.doubt;
                        EXPECT_NE(wrong.doubt.find(std::string("like a ") + lampName(truth) + "'s lines"),
                                  std::string::npos)
                            << wrong.doubt;
                        EXPECT_NE(wrong.doubt.find(std::string("choose the ") + lampName(truth)), std::string::npos)
                            << wrong.doubt;
                    }
                } catch (const CalibrationError&) {
                }
            }
    }
    // Where the lamp's own lines are clear, the refusal names it.
    const LampScene neon = lamp([](LampScene& s) { s.source = LampSource::neon, s.dispersion = 0.3; });
    const Calibration asFluorescent = calibrate(neon.render(), LampKind::fluorescent);
    ASSERT_TRUE(asFluorescent.likelier.has_value()) << asFluorescent.doubt;
    EXPECT_EQ(*asFluorescent.likelier, LampKind::neon);
    EXPECT_EQ(asFluorescent.doubt, "These peaks look more like a neon lamp's lines than a fluorescent lamp's: choose the "
                                   "neon lamp.");
    // The lamp's own table names it, and no other lamp is said to be likelier.
    const Calibration asNeon = calibrate(neon.render(), LampKind::neon);
    EXPECT_TRUE(asNeon.sure) << asNeon.doubt;
    EXPECT_FALSE(asNeon.likelier.has_value());
}

// Lines named that leave many strong peaks unexplained have not found the
// lamp, however well they fit: light of another source as strong as the
// lamp's.  A few weaker stray lines beside a lamp's are no reason (the
// "stray light" case above is named).
TEST(LampCalibration, ManyStrongPeaksLeftUnexplainedMakeItUnsure)
{
    const std::vector<EmissionLine> strays[] = {
        {{418, 0.7}, {515, 0.8}, {562, 0.7}, {668, 0.9}},
        {{460, 0.8}, {515, 0.8}, {630, 0.9}},
        {{450, 1.0}, {470, 0.8}, {520, 1.0}, {640, 0.9}, {660, 0.8}},
    };
    for (const auto& stray : strays) {
        LampScene scene;
        scene.stray = stray;
        LampTrace grey = scene.render();
        grey.red.clear(), grey.green.clear(), grey.blue.clear();
        for (const LampTrace& trace : {scene.render(), grey}) {
            SCOPED_TRACE(std::to_string(stray.size()) + " strong stray lines" + (trace.red.empty() ? ", grey" : ""));
            const Calibration c = calibrate(trace);
            EXPECT_FALSE(c.sure);
            EXPECT_NE(c.doubt.find(std::to_string(stray.size()) + " strong peaks unexplained, at band points "),
                      std::string::npos)
                << c.doubt;
        }
    }
}

// Peaks evenly spaced and of one height are no lamp's, whatever their
// spacing, width or shape: never a calibration, and said to be a ripple.
TEST(LampCalibration, ARegularRippleIsNoLamp)
{
    int combs = 0;
    for (const double period : {12.0, 33.0, 90.0})
        for (const std::size_t points : {300u, 1000u})
            for (const bool sharp : {true, false}) {
                SCOPED_TRACE("every " + std::to_string(period) + " points over " + std::to_string(points) +
                             (sharp ? ", sharp" : ", a smooth wave"));
                std::vector<double> ripple(points);
                for (std::size_t i = 0; i < points; ++i) {
                    const double d = std::fmod(double(i), period) - period / 2;
                    ripple[i] = sharp ? 10 + 200 * std::exp(-d * d / (2 * 1.8 * 1.8))
                                      : 100 + 80 * std::cos(2 * 3.14159265358979 * double(i) / period);
                }
                for (const LampKind kind : kLampKinds)
                    try {
                        const Calibration c = calibrate(ripple, kind);
                        EXPECT_FALSE(c.sure) << lampName(kind) << " lines named in a ripple";
                        combs += c.doubt.rfind("The peaks are evenly spaced and equally bright", 0) == 0 ? 1 : 0;
                    } catch (const CalibrationError&) {
                    }
            }
    EXPECT_GT(combs, 0);
}

// A peak's colour comes from its unclipped flanks; a peak the band's end
// cuts is marked, its middle not being the line's.
TEST(LampCalibration, PeaksKnowTheirColourAndWhetherTheBandCutsThem)
{
    LampTrace trace;
    const struct {
        double centre, red, green, blue;
    } lines[] = {{2.5, 0, 0, 1}, {60, 0.1, 0.2, 1}, {120, 0.1, 1, 0.1}, {180, 1, 0.3, 0.05}};
    trace.clipping.points.assign(240, 0);
    for (std::size_t p = 0; p < 240; ++p) {
        double r = 5, g = 5, b = 5;
        for (const auto& l : lines) {
            const double light = 400 * std::exp(-std::pow((double(p) - l.centre) / 3, 2) / 2);
            r += l.red * light, g += l.green * light, b += l.blue * light;
        }
        // The green line's top saturates its channel, and spills into the others there.
        if (g > 255) {
            g = 255, r = 255, b = 255;
            trace.clipping.points[p] = 7;
        }
        trace.red.push_back(r), trace.green.push_back(g), trace.blue.push_back(b);
        trace.total.push_back(r + g + b);
    }
    const std::vector<SpectralPeak> peaks = findPeaks(trace);
    ASSERT_EQ(peaks.size(), 4u);
    EXPECT_TRUE(peaks[0].cut);
    const char* leads[] = {"blue", "blue", "green", "red"};
    for (std::size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(peaks[i].cut);
        ASSERT_TRUE(peaks[i].colour.known);
        const PeakColour& c = peaks[i].colour;
        const char* lead = c.red > std::max(c.green, c.blue) ? "red" : c.green > c.blue ? "green" : "blue";
        EXPECT_STREQ(lead, leads[i]);
        EXPECT_NEAR(c.red + c.green + c.blue, 1.0, 1e-9);
    }
    // Read on the flanks, the clipped green line is still green, not white.
    EXPECT_GT(peaks[2].colour.green, 0.6);
}

TEST(LampCalibration, PeaksHaveSubPixelCentresAndClippedTopsTheirMiddle)
{
    std::vector<double> v(200, 0.0);
    const double centres[] = {40.3, 100.0, 150.75};
    for (std::size_t p = 0; p < v.size(); ++p)
        for (const double c : centres)
            v[p] += std::exp(-(double(p) - c) * (double(p) - c) / (2 * 2.0 * 2.0));
    std::vector<double> clipped = v;
    for (double& x : clipped)
        x = std::min(x, 0.5);
    for (const auto* band : {&v, &clipped}) {
        const std::vector<SpectralPeak> peaks = findPeaks(*band);
        ASSERT_EQ(peaks.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(peaks[i].position, centres[i], 0.1);
    }
    // Full width at half maximum of a Gaussian of sigma 2 after the light
    // smoothing (variance 1): 2.355 x sqrt(5) = 5.27.
    EXPECT_NEAR(findPeaks(v)[1].width, 5.27, 0.15);
}

TEST(LampCalibration, LinesCanBeLeftOutAndTheFitFollows)
{
    Calibration result = calibrate(lamp([](LampScene& s) { s.noise = 0.3; }).render());
    ASSERT_GE(result.lines.size(), 5u);
    // A line assigned the wrong wavelength spoils the fit; left out, it does not.
    result.lines[1].line.nm += 5;
    const WavelengthFit spoiled = fitLines(result.lines);
    EXPECT_GT(spoiled.rms, 1.0);
    result.lines[1].used = false;
    const WavelengthFit mended = fitLines(result.lines);
    EXPECT_LT(mended.rms, 0.3);
    EXPECT_NEAR(result.lines[1].residual, 5, 0.5);  // still reported, against the fit of the others
    for (auto& line : result.lines)
        line.used = false;
    result.lines[0].used = true;
    EXPECT_THROW(fitLines(result.lines), CalibrationError);
}

TEST(LampCalibration, ReportIsOneLinePerLineAndOneForTheFit)
{
    const Calibration result = calibrate(LampScene{}.render());
    const std::vector<std::string> report = calibrationReport(result);
    ASSERT_EQ(report.size(), result.lines.size() + 1);
    EXPECT_EQ(report.front().rfind("lamp line ", 0), 0u) << report.front();
    EXPECT_NE(report.front().find(" nm at band point "), std::string::npos) << report.front();
    EXPECT_EQ(report.back().rfind("lamp fit straight: nm = ", 0), 0u) << report.back();
    EXPECT_NE(report.back().find("; rms "), std::string::npos);
}

// Another photograph of the same set-up takes its wavelengths from the lamp
// band: each point across from the lamp band point it lies against.
TEST(LampCalibration, OtherBandsTakeTheWavelengthsOfTheLampBandAcrossFromThem)
{
    const LampBand lamp = lampAlongRow(100, 700, 50, {400, 0.5});
    const struct {
        double x, y, nm;
    } points[] = {{100, 50, 400}, {700, 50, 700}, {150, 200, 425}, {650, -30, 675}, {90, 10, 395}};
    for (const auto& p : points)
        EXPECT_NEAR(lampWavelength(lamp, p.x, p.y), p.nm, 1e-9) << p.x << "," << p.y;

    // A lamp band tilted by 3-4-5: along it 5 pixels are 5 points.
    LampBand tilted = lamp;
    tilted.xRed = 100 + 480, tilted.yRed = 50 + 360;  // 600 pixels long
    EXPECT_NEAR(lampPosition(tilted, 100 + 4, 50 + 3), 5.0, 1e-9);
    EXPECT_NEAR(lampPosition(tilted, 100 + 4 - 30, 50 + 3 + 40), 5.0, 1e-9);  // across the band: the same

    // A curve is followed point by point along another band.
    LampBand bent = lamp;
    bent.fit.coefficients = {400, 0.5, 0.0001};
    TSpectrum band;
    band.xminpixel = 200, band.yminpixel = 120, band.xmaxpixel = 600, band.ymaxpixel = 120;
    band.numlambda = 401;
    followLampCurve(band, bent);
    ASSERT_EQ(band.wavelength.size(), 401u);
    for (const int i : {0, 1, 200, 400}) {
        const double p = 100 + i;
        EXPECT_NEAR(band.wavelength[std::size_t(i)], 400 + 0.5 * p + 0.0001 * p * p, 1e-9) << i;
    }
}

TEST(LampCalibration, AFileGivesBackTheSameBandAndFit)
{
    const LampScene scene = lamp([](LampScene& s) { s.blueNm = 370, s.bend = -0.25, s.noise = 0.3; });
    const LampTrace trace = scene.render();
    // A line pinned at its peak is kept and marked so.
    const double at = scene.positionOf(546.074);
    const Calibration c = calibrate(trace, LampKind::fluorescent, {{546.074, at}});
    ASSERT_TRUE(c.fit.quadratic());
    LampBand lamp;
    lamp.xBlue = 12.5, lamp.yBlue = 40, lamp.xRed = 811, lamp.yRed = 33;
    lamp.points = std::int64_t(trace.total.size());
    lamp.fit = c.fit;
    const std::string text = calibrationFileText(lamp, c.lines);
    const LampBand back = readCalibrationFile(text);
    EXPECT_EQ(back.xBlue, 12.5);
    EXPECT_EQ(back.yRed, 33);
    EXPECT_EQ(back.points, lamp.points);
    EXPECT_EQ(back.fit.coefficients, lamp.fit.coefficients);  // every digit
    EXPECT_EQ(back.fit.rms, lamp.fit.rms);
    EXPECT_EQ(back.lamp, LampKind::fluorescent);
    EXPECT_EQ(readCalibrationFile(std::string(text).replace(text.find("fluorescent"), 11, "neon")).lamp, LampKind::neon);
    // The curve holds between the same outermost lines, and goes on straight beyond them.
    EXPECT_EQ(back.fit.first, lamp.fit.first);
    EXPECT_EQ(back.fit.last, lamp.fit.last);
    const double beyond = back.fit.last + 100;
    const double tangent = back.fit.at(back.fit.last) + (back.fit.at(back.fit.last) - back.fit.at(back.fit.last - 1e-3)) / 1e-3 * 100;
    EXPECT_NEAR(back.fit.at(beyond), tangent, 1e-3);
    ASSERT_EQ(back.pinned.size(), 1u);
    EXPECT_EQ(back.pinned[0].nm, 546.074);
    const auto pinnedLine = std::find_if(c.lines.begin(), c.lines.end(), [](const IdentifiedLine& l) { return l.pinned; });
    ASSERT_NE(pinnedLine, c.lines.end());
    EXPECT_EQ(back.pinned[0].position, pinnedLine->position);

    // A file written before curves were held to their lines holds them to its used lines.
    std::string older = text;
    older.erase(older.find("curve\t"), older.find('\n', older.find("curve\t")) - older.find("curve\t") + 1);
    const LampBand held = readCalibrationFile(older);
    EXPECT_EQ(held.fit.first, lamp.fit.first);
    EXPECT_EQ(held.fit.last, lamp.fit.last);

    // The lamp photograph's name comes back whole, whatever it holds; one
    // that would break its line is left out, as is a name never known.
    EXPECT_EQ(back.photograph, "");
    for (const auto& [name, kept] : std::vector<std::pair<std::string, std::string>>{
             {"/home/class/lamp 2.jpg", "/home/class/lamp 2.jpg"},
             {"C:\\lamps\\tab\there.png", "C:\\lamps\\tab\there.png"},
             {"l\xc3\xa4mp.png", "l\xc3\xa4mp.png"},
             {"two\nlines.png", ""}}) {
        LampBand named = lamp;
        named.photograph = name;
        const std::string written = calibrationFileText(named, c.lines);
        EXPECT_EQ(readCalibrationFile(written).photograph, kept) << name;
        EXPECT_EQ(readCalibrationFile(written).fit.coefficients, lamp.fit.coefficients) << name;
    }

    for (const std::string& bad : {std::string(), std::string("hello\n"), text.substr(0, text.find("\nfit")),
                                   std::string(text).replace(text.find("band\t") + 5, 4, "x2.5"),
                                   std::string(text).replace(text.find("fluorescent"), 11, "argon")})
        EXPECT_THROW(readCalibrationFile(bad), CalibrationError) << bad;
}

// A lamp's wavelengths are given to a band only where every point of it lies
// in range and each rises above the one before, not its ends alone.
TEST(LampCalibration, EveryPointOfABandIsCheckedNotItsEndsAlone)
{
    const LampBand lamp = lampAlongRow(100, 700, 50, {400, 0.5});  // 400 nm at the blue end, 700 at the red
    LampBand turning = lamp;             // 400 nm, up to 850 at point 450, back to 800
    turning.fit.coefficients = {400, 2.0, -2.0 / 900};
    turning.fit.first = 0, turning.fit.last = 600;
    const struct {
        const char* what;
        const LampBand* lamp;
        double x0, x1;
        bool usable;
        std::string problem;
    } cases[] = {
        {"within the lamp's band", &lamp, 150, 650, true, ""},
        {"wider than the lamp's band", &lamp, -1500, 2000, false,
         "its points would run from -400.0 to 1350.0 nm, beyond 200.0 to 999.9 nm"},
        {"offset beyond its red end", &lamp, 650, 1800, false,
         "its points would run from 675.0 to 1250.0 nm, beyond 200.0 to 999.9 nm"},
        {"marked red to blue", &lamp, 650, 150, false,
         "its wavelengths would turn back along it, from 675.0 down to 425.0 nm"},
        {"a curve turning back between ends in range", &turning, 100, 700, false,
         "its wavelengths would turn back along it, from 850.0 down to 800.0 nm"},
    };
    for (const auto& c : cases) {
        const LampSpan span = lampSpanAlong(*c.lamp, c.x0, 50, c.x1, 50, bandPointsBetween(c.x0, 50, c.x1, 50));
        EXPECT_EQ(span.usable(), c.usable) << c.what;
        EXPECT_EQ(span.problem(), c.problem) << c.what;
    }
    // The ends of the turning curve alone would pass.
    EXPECT_TRUE(wavelengthsInRange(turning.fit.at(0), turning.fit.at(600)));
    EXPECT_EQ(bandPointsBetween(0, 0, 3, 4), 6);
    EXPECT_EQ(bandPointsBetween(5, 5, 5, 5), 2);

    // A file whose fit runs out of range, or back, between its ends is refused
    // on reading, as is a number of points no band has.
    const std::string good = calibrationFileText(lamp, {});
    ASSERT_NO_THROW(readCalibrationFile(good));
    const auto withFit = [&good](const std::string& fit) {
        std::string text = good;
        const std::size_t at = text.find("fit\t");
        return text.replace(at, text.find('\n', at) - at, fit);
    };
    const auto withRms = [&good](const std::string& rms) {
        std::string text = good;
        const std::size_t at = text.find("rms\t") + 4;
        return text.replace(at, text.find('\n', at) - at, rms);
    };
    const auto withPoints = [&good](const std::string& points) {
        std::string text = good;
        const std::size_t end = text.find('\n', text.find("band\t"));
        const std::size_t at = text.rfind('\t', end) + 1;
        return text.replace(at, end - at, points);
    };
    const struct {
        std::string text;
        std::string says;
    } refused[] = {
        {withFit("fit\t400\t2\t-0.0022222"), "turn back along it"},
        {withFit("fit\t400\t4"), "beyond 200.0 to 999.9 nm"},
        {withPoints("1e19"), "2 to 1000000"},
        {withPoints("-5"), "2 to 1000000"},
        {withPoints("600.5"), "a whole number"},
        // Lines miss a fit by a few nm, never by more than the whole range.
        {withRms("1e308"), "an rms of 1e308 nm, which no fit of lamp lines has: calibrate with the lamp's photograph "
                           "again."},
        {withRms("800"), "an rms of 800 nm"},
        {withRms("-0.5"), "an rms of -0.5 nm"},
    };
    for (const auto& r : refused) {
        try {
            readCalibrationFile(r.text);
            ADD_FAILURE() << "read: " << r.text;
        } catch (const CalibrationError& e) {
            EXPECT_NE(std::string(e.what()).find(r.says), std::string::npos) << e.what();
        }
    }
}
