// SPDX-License-Identifier: GPL-3.0-or-later
// A lamp band's trace made of peaks at arbitrary places and heights over an
// arbitrary ground, with or without its colours, and lines pinned anywhere.
// Whatever it is, a calibration is either offered as sure, with a fit that
// gives every point of the band a wavelength in range and rising, or says
// why it is not sure; nothing else escapes.

#include "core/calibration.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_calibration: %s\n", what);
        std::abort();
    }
}

std::vector<double> traceOf(FuzzedDataProvider& in, std::size_t points)
{
    std::vector<double> trace(points, in.ConsumeFloatingPointInRange<double>(0.0, 60.0));
    // Raw values now and then: steps, spikes, plateaus.
    if (in.ConsumeBool()) {
        for (double& v : trace)
            v = in.ConsumeIntegralInRange<int>(0, 765);
        return trace;
    }
    const int peaks = in.ConsumeIntegralInRange<int>(0, 24);
    for (int k = 0; k < peaks; ++k) {
        const double at = in.ConsumeFloatingPointInRange<double>(-20.0, double(points) + 20.0);
        const double height = in.ConsumeFloatingPointInRange<double>(0.0, 900.0);
        const double sigma = in.ConsumeFloatingPointInRange<double>(0.3, 40.0);
        for (std::size_t i = 0; i < points; ++i) {
            const double d = (double(i) - at) / sigma;
            trace[i] += height * std::exp(-0.5 * d * d);
        }
    }
    // A camera clips at 255 a channel, 765 in all.
    if (in.ConsumeBool())
        for (double& v : trace)
            v = std::min(v, 765.0);
    return trace;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const auto kind = static_cast<LampKind>(in.ConsumeIntegralInRange<int>(0, 2));
    const std::size_t points = in.ConsumeIntegralInRange<std::size_t>(0, 3000);
    LampTrace trace;
    trace.total = traceOf(in, points);
    if (in.ConsumeBool()) {
        trace.red = traceOf(in, points);
        trace.green = traceOf(in, points);
        trace.blue = traceOf(in, points);
    }
    std::vector<PinnedLine> pins;
    const int pinned = in.ConsumeIntegralInRange<int>(0, 3);
    const std::vector<LampLine>& table = lampLines(kind);
    for (int k = 0; k < pinned && !table.empty(); ++k) {
        const double nm = in.ConsumeBool()
            ? table[in.ConsumeIntegralInRange<std::size_t>(0, table.size() - 1)].nm
            : in.ConsumeFloatingPointInRange<double>(-100.0, 2000.0);
        pins.push_back({nm, in.ConsumeFloatingPointInRange<double>(-50.0, double(points) + 50.0)});
    }

    Calibration c;
    try {
        c = calibrate(trace, kind, pins);
    } catch (const CalibrationError&) {
        return 0;
    }
    require(c.sure == c.doubt.empty(), "sure exactly when there is no doubt");
    if (!c.sure)
        return 0;
    require(c.fit.coefficients.size() == 2 || c.fit.coefficients.size() == 3, "a line or a curve");
    for (const double k : c.fit.coefficients)
        require(std::isfinite(k), "finite coefficients");
    require(std::isfinite(c.fit.rms) && c.fit.rms >= 0, "a finite RMS");
    const double last = double(std::max<std::size_t>(points, 2) - 1);
    require(fitSpan(c.fit, 0, last, static_cast<std::int64_t>(last) + 1).usable(),
            "a sure fit gives every point of its band a wavelength in range, rising");
    std::size_t used = 0;
    for (const IdentifiedLine& l : c.lines) {
        require(std::isfinite(l.position) && std::isfinite(l.residual), "finite lines");
        used += l.used ? 1 : 0;
    }
    require(used >= kMinimumLampLines || !pins.empty(), "a sure fit stands on enough lines");
    return 0;
}
