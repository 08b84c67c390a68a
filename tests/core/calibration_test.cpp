#include "core/calibration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// A fluorescent lamp as a camera sees it: the lines with their usual
// strengths over the phosphors' broad glow.
struct LampSpectrum {
    int points = 800;
    double a = 380, b = 0.5, c = 0;  // true wavelength at a point: a + b p + c p^2
    double sigma = 1.5;              // a line's width, points
    double noise = 0.01;             // of the strongest line
    double clipAt = HUGE_VAL;        // the sensor's ceiling
    std::vector<double> missing;     // lines left out
    int spurious = 0;                // narrow peaks at no line
    unsigned seed = 7;

    double truth(double p) const { return a + b * p + c * p * p; }
    double positionOf(double nm) const
    {
        if (c == 0)
            return (nm - a) / b;
        return (-b + std::sqrt(b * b - 4 * c * (a - nm))) / (2 * c);
    }

    std::vector<double> render() const
    {
        const std::vector<std::pair<double, double>> lines = {
            {404.656, 0.25}, {435.833, 0.6}, {487.7, 0.35}, {542.4, 0.22}, {546.074, 1.0},
            {576.960, 0.12}, {579.066, 0.14}, {587.6, 0.12}, {611.6, 0.8}};
        std::mt19937 rng(seed);
        std::normal_distribution<double> gauss(0, noise);
        std::uniform_real_distribution<double> anywhere(0, points - 1);
        std::vector<double> v(static_cast<std::size_t>(points));
        std::vector<double> extra;
        // Extra peaks (another gas, a reflection) away from the lamp's lines.
        while (int(extra.size()) < spurious) {
            const double at = anywhere(rng);
            if (std::all_of(lines.begin(), lines.end(),
                            [&](const auto& line) { return std::fabs(at - positionOf(line.first)) > 6 * sigma; }))
                extra.push_back(at);
        }
        for (int p = 0; p < points; ++p) {
            const double nm = truth(p);
            // The phosphors' glow: broad humps in the blue-green and the red.
            double value = 0.08 * std::exp(-std::pow((nm - 490) / 40, 2)) + 0.1 * std::exp(-std::pow((nm - 600) / 30, 2));
            for (const auto& [line, height] : lines) {
                if (std::find(missing.begin(), missing.end(), line) != missing.end())
                    continue;
                const double d = p - positionOf(line);
                value += height * std::exp(-d * d / (2 * sigma * sigma));
            }
            for (const double e : extra)
                value += 0.3 * std::exp(-(p - e) * (p - e) / (2 * sigma * sigma));
            v[static_cast<std::size_t>(p)] = std::min(value + gauss(rng), clipAt);
        }
        return v;
    }
};

// The worst error of the fitted wavelengths between the outermost lines
// used (beyond them a curve goes on straight, and the truth may bend on).
double worstError(const Calibration& c, const LampSpectrum& s)
{
    double first = s.points, last = 0;
    for (const IdentifiedLine& l : c.lines)
        if (l.used) {
            first = std::min(first, l.position);
            last = std::max(last, l.position);
        }
    double worst = 0;
    for (int p = int(std::ceil(first)); p <= int(last); ++p)
        worst = std::max(worst, std::fabs(c.fit.at(p) - s.truth(p)));
    return worst;
}

}  // namespace

TEST(LampCalibration, FindsNamesAndFitsTheLinesOfSyntheticLamps)
{
    // Each case changes the default lamp (800 points, 0.5 nm a point) in one way.
    const auto lamp = [](auto change) {
        LampSpectrum s;
        change(s);
        return s;
    };
    const struct Case {
        const char* name;
        LampSpectrum spectrum;
        double tolerance;  // nm, over the whole band
    } cases[] = {
        {"straight", LampSpectrum{}, 0.3},
        {"curved", lamp([](LampSpectrum& s) { s.a = 370, s.b = 0.56, s.c = -0.00008; }), 0.3},
        {"noisy", lamp([](LampSpectrum& s) { s.noise = 0.04; }), 0.5},
        {"clipped", lamp([](LampSpectrum& s) { s.clipAt = 0.45; }), 0.4},
        {"missing lines", lamp([](LampSpectrum& s) { s.missing = {404.656, 487.7, 587.6}; }), 0.4},
        {"spurious peaks", lamp([](LampSpectrum& s) { s.spurious = 4, s.seed = 11; }), 0.4},
        {"fine, many points", lamp([](LampSpectrum& s) { s.points = 3500, s.a = 395, s.b = 0.09, s.sigma = 4; }), 0.3},
        {"coarse, lines merged", lamp([](LampSpectrum& s) { s.points = 330, s.a = 385, s.b = 1.05, s.sigma = 1.2; }),
         0.8},
        {"phone, blurred",
         lamp([](LampSpectrum& s) { s.points = 2000, s.a = 390, s.b = 0.17, s.sigma = 9, s.noise = 0.02; }), 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Calibration result = calibrate(c.spectrum.render());
        ASSERT_GE(result.lines.size(), kMinimumLampLines);
        // Every line is named for what lies at its peak.
        for (const IdentifiedLine& line : result.lines)
            EXPECT_NEAR(c.spectrum.truth(line.position), line.line.nm, 1.2) << line.line.nm;
        EXPECT_LT(worstError(result, c.spectrum), c.tolerance);
        EXPECT_LT(result.fit.rms, 0.6);
        for (std::size_t i = 1; i < result.lines.size(); ++i)
            EXPECT_LT(result.lines[i - 1].position, result.lines[i].position);
    }
}

TEST(LampCalibration, ACurvedDispersionGetsAQuadraticAStraightOneALine)
{
    LampSpectrum curved;
    curved.a = 370, curved.b = 0.56, curved.c = -0.00008, curved.noise = 0.002;
    const Calibration bent = calibrate(curved.render());
    EXPECT_TRUE(bent.fit.quadratic());
    LampSpectrum straight;
    straight.noise = 0.002;
    EXPECT_FALSE(calibrate(straight.render()).fit.quadratic());
}

TEST(LampCalibration, RefusesBandsWithoutLinesOrMarkedBackwards)
{
    LampSpectrum lamp;
    std::vector<double> reversed = lamp.render();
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
    LampSpectrum two;
    two.missing = {404.656, 487.7, 542.4, 576.960, 579.066, 587.6, 611.6};
    // White light through a solution: bright, with a few broad swells that
    // some line triple's spacing would match.
    std::vector<double> swells(640);
    for (std::size_t p = 0; p < swells.size(); ++p) {
        const double x = double(p);
        swells[p] = 1.0 + 0.15 * std::exp(-std::pow((x - 244) / 14, 2)) + 0.17 * std::exp(-std::pow((x - 404) / 10, 2)) +
                    0.12 * std::exp(-std::pow((x - 492) / 11, 2)) + noise(rng) * 0.2;
    }
    // Refused outright, or at most a guess that says it is not sure.
    for (const auto& band : {glow, swells, two.render(), std::vector<double>(50, 1.0), std::vector<double>{}}) {
        try {
            const Calibration guess = calibrate(band);
            EXPECT_FALSE(guess.sure) << "calibrated a band of " << band.size() << " points without lines";
            EXPECT_FALSE(guess.doubt.empty());
        } catch (const CalibrationError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("No lamp lines found", 0), 0u) << e.what();
        }
    }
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
    LampSpectrum lamp;
    lamp.noise = 0.002;
    Calibration result = calibrate(lamp.render());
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
    LampSpectrum lamp;
    const Calibration result = calibrate(lamp.render());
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
    LampBand lamp;
    lamp.xBlue = 100, lamp.yBlue = 50, lamp.xRed = 700, lamp.yRed = 50;
    lamp.points = 601;
    lamp.fit.coefficients = {400, 0.5};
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
    LampSpectrum bentLamp;
    bentLamp.a = 370, bentLamp.b = 0.56, bentLamp.c = -0.00008, bentLamp.noise = 0.002;
    const Calibration c = calibrate(bentLamp.render());
    LampBand lamp;
    lamp.xBlue = 12.5, lamp.yBlue = 40, lamp.xRed = 811, lamp.yRed = 33;
    lamp.points = 800;
    lamp.fit = c.fit;
    const std::string text = calibrationFileText(lamp, c.lines);
    const LampBand back = readCalibrationFile(text);
    EXPECT_EQ(back.xBlue, 12.5);
    EXPECT_EQ(back.yRed, 33);
    EXPECT_EQ(back.points, 800);
    EXPECT_EQ(back.fit.coefficients, lamp.fit.coefficients);  // every digit
    EXPECT_EQ(back.fit.rms, lamp.fit.rms);

    for (const std::string& bad : {std::string(), std::string("hello\n"), text.substr(0, text.find("\nfit")),
                                   std::string(text).replace(text.find("band\t") + 5, 4, "x2.5")})
        EXPECT_THROW(readCalibrationFile(bad), CalibrationError) << bad;
}
