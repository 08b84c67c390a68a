// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_filling.h"

#include "chart/chart_adapter.h"
#include "support/records.h"

#include <gtest/gtest.h>

#include <QLocale>


namespace {

using Axis = ChartAdapter::Axis;

// White light through a sample absorbing half of it at 560 nm and through
// the solvent alone, on wavelengths 400 + point nm, the ends of both bands
// dark as `dark` says (or lit throughout).
struct Photographs {
    explicit Photographs(bool dark)
    {
        DarkEndedBand throughSample;
        throughSample.dipDepth = 0.5;
        throughSample.seed = 2;
        DarkEndedBand throughSolvent;
        if (!dark) {
            throughSample.litFrom = throughSolvent.litFrom = 0;
            throughSample.litTo = throughSolvent.litTo = 299;
        }
        sample = darkEndedRecord(throughSample);
        reference = darkEndedRecord(throughSolvent);
        ratio = ratioOf(sample, reference);
    }
    TSpectrum sample, reference;
    TTA ratio;
};

class ChartFilling : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        designChart(chart);
        seriesSetup(chart);
        chart.resize(640, 420);
    }

    ChartAdapter chart;
};

TEST_F(ChartFilling, StretchesTooDarkToMeasureAreShadedNamedAndNotLabelled)
{
    const Photographs dark(true);
    drawTraces(chart, Trace::absorbance, Abscissa::wavelength, dark.sample, dark.reference, dark.ratio);
    const std::vector<ChartShading> shadings = chart.shadings();
    ASSERT_EQ(shadings.size(), 2u);
    EXPECT_EQ(shadings[0].from, 399.5);
    EXPECT_EQ(shadings[0].to, 459.5);
    EXPECT_EQ(shadings[1].from, 659.5);
    EXPECT_EQ(shadings[1].to, 699.5);
    EXPECT_EQ(chart.note(), QStringLiteral("The reference photograph is too dark to measure at 400\u2013459, 660\u2013699 nm"));
    const std::vector<ChartLabel> labels = chart.labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_NEAR(labels[0].x, 560.0, 2.0);

    // After the clipping's note; an intensity on pixels names each photograph.
    BandClipping clipped;
    clipped.points.assign(300, 0);
    for (std::size_t i = 100; i <= 105; ++i)
        clipped.points[i] = static_cast<std::uint8_t>(ClippedChannel::red);
    drawTraces(chart, Trace::absorbance, Abscissa::wavelength, dark.sample, dark.reference, dark.ratio,
               {nullptr, &clipped});
    EXPECT_EQ(chart.note(), QStringLiteral("Clipped (a channel at 255): reference red 500\u2013505 nm; The reference "
                                           "photograph is too dark to measure at 400\u2013459, 660\u2013699 nm"));
    EXPECT_EQ(chart.shadings().size(), 3u);
    drawTraces(chart, Trace::intensityBoth, Abscissa::pixelNumber, dark.sample, dark.reference, dark.ratio);
    EXPECT_EQ(chart.note(), QStringLiteral("The sample photograph is too dark to measure at pixels 0\u201359, "
                                           "260\u2013299; The reference photograph is too dark to measure at pixels "
                                           "0\u201359, 260\u2013299"));
    EXPECT_EQ(chart.shadings().size(), 4u);
}

TEST_F(ChartFilling, ABandLitThroughoutIsDrawnAsBefore)
{
    const Photographs lit(false);
    for (const Trace trace : {Trace::intensityBoth, Trace::transmittance, Trace::absorbance}) {
        drawTraces(chart, trace, Abscissa::wavelength, lit.sample, lit.reference, lit.ratio);
        EXPECT_TRUE(chart.shadings().empty());
        EXPECT_EQ(chart.note(), QString());
    }
    EXPECT_EQ(chart.labels().size(), 1u);
}

// A reference with no light at all (a black photograph, or one taken off
// itself as its dark photograph): the ratio over it is shown, shaded from
// end to end, and the note says so.
TEST_F(ChartFilling, AReferenceWithNoLightIsNamedDarkFromEndToEnd)
{
    const Photographs lit(false);
    DarkEndedBand none;
    none.lit = none.dark = none.noise = 0;
    const TSpectrum black = darkEndedRecord(none);
    drawTraces(chart, Trace::absorbance, Abscissa::wavelength, lit.sample, black, ratioOf(lit.sample, black));
    ASSERT_EQ(chart.shadings().size(), 1u);
    EXPECT_EQ(chart.shadings()[0].from, 399.5);
    EXPECT_EQ(chart.shadings()[0].to, 699.5);
    EXPECT_EQ(chart.note(), QStringLiteral("The reference photograph is too dark to measure at 400\u2013699 nm"));
}

}  // namespace
