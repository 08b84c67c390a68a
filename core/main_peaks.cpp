// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/main_peaks.h"

#include "core/dark_stretches.h"
#include "core/plot_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Lowest value of any stretch of a fixed sequence, each question answered
// in constant time (a sparse table: long traces stay quick).
class RangeMinimum {
public:
    // Row k holds at index i the lowest of the 2^k values starting at i, made from two entries of
    // the row below that lie `span` apart. Five values give rows of 5, 4 and 2 entries.
    explicit RangeMinimum(const std::vector<double>& values)
    {
        levels_.push_back(values);
        for (std::size_t span = 1; 2 * span <= values.size(); span *= 2) {
            // Taken afresh each round, since the push_back below may move the rows and leave this
            // reference dangling.
            const std::vector<double>& below = levels_.back();
            std::vector<double> level(below.size() - span);
            for (std::size_t i = 0; i < level.size(); ++i)
                level[i] = std::min(below[i], below[i + span]);
            levels_.push_back(std::move(level));
        }
    }

    // The lowest of values first .. last, first <= last.
    double lowest(std::size_t first, std::size_t last) const
    {
        std::size_t level = 0;
        // Finds the widest power of two that fits the stretch. For values 2 to 7 that is 4, and
        // the windows 2 to 5 and 4 to 7 cover it; their overlap does no harm to a minimum.
        while ((std::size_t{2} << level) <= last - first + 1)
            ++level;
        const std::vector<double>& row = levels_[level];
        return std::min(row[first], row[last + 1 - (std::size_t{1} << level)]);
    }

private:
    std::vector<std::vector<double>> levels_;
};

// Peaks of one finite stretch, indices counted from `offset`.
void peaksOfPart(const std::vector<double>& part, std::size_t offset, std::vector<MainPeak>& found)
{
    // Runs of equal values become one point at the run's middle.
    std::vector<double> level;
    std::vector<std::size_t> middle;
    for (std::size_t i = 0; i < part.size();) {
        std::size_t end = i;
        while (end + 1 < part.size() && part[end + 1] == part[i])
            ++end;
        level.push_back(part[i]);
        // An even run takes the lower of its two middles: 4 to 7 gives 5.
        middle.push_back(offset + (i + end) / 2);
        i = end + 1;
    }
    const std::size_t n = level.size();
    // A peak needs a lower neighbour on both sides, so a run touching either end of the part is
    // never one.
    if (n < 3)
        return;

    // The nearest higher point on either side, n for none.
    std::vector<std::size_t> higherLeft(n, n);
    std::vector<std::size_t> higherRight(n, n);
    // Holds indices whose levels fall strictly from bottom to top. Popping everything equal or
    // lower leaves the nearest strictly higher point on top, and as each index is pushed once the
    // pass stays linear.
    std::vector<std::size_t> stack;
    for (std::size_t i = 0; i < n; ++i) {
        while (!stack.empty() && level[stack.back()] <= level[i])
            stack.pop_back();
        if (!stack.empty())
            higherLeft[i] = stack.back();
        stack.push_back(i);
    }
    stack.clear();
    for (std::size_t i = n; i-- > 0;) {
        while (!stack.empty() && level[stack.back()] <= level[i])
            stack.pop_back();
        if (!stack.empty())
            higherRight[i] = stack.back();
        stack.push_back(i);
    }

    const RangeMinimum minimum(level);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        if (level[i] <= level[i - 1] || level[i] <= level[i + 1])
            continue;
        // Each base is the lowest point before higher ground, or before the end of the part. In
        // levels 0, 5, 2, 8, 1 the 5 has bases 0 and 2, so its prominence is 3. Both neighbours
        // are lower than the peak, so neither stretch is empty, as lowest() requires.
        const double leftBase = minimum.lowest(higherLeft[i] == n ? 0 : higherLeft[i] + 1, i - 1);
        const double rightBase = minimum.lowest(i + 1, higherRight[i] == n ? n - 1 : higherRight[i] - 1);
        found.push_back({middle[i], level[i] - std::max(leftBase, rightBase)});
    }
}

double largestMagnitude(const std::vector<double>& values)
{
    double largest = 0.0;
    for (const double v : values)
        if (std::isfinite(v))
            largest = std::max(largest, std::fabs(v));
    return largest;
}

// How a plot's line is labelled: the name of its trace and the features
// sought in it; none for the lines whose features go unlabelled.
struct LabelledLine {
    const char* name;
    PeakSense sense;
};

std::optional<LabelledLine> labelledLine(Trace trace, SeriesRole role)
{
    // The trace decides first; the role counts only for the other traces.
    if (trace == Trace::transmittance)
        return LabelledLine{"transmittance", PeakSense::dips};
    if (trace == Trace::absorbance)
        return LabelledLine{"absorbance", PeakSense::peaks};
    if (role == SeriesRole::sampleTotal)
        return LabelledLine{"sample total intensity", PeakSense::peaks};
    if (role == SeriesRole::referenceTotal)
        return LabelledLine{"reference total intensity", PeakSense::peaks};
    return std::nullopt;
}

}  // namespace

std::vector<MainPeak> mainPeaks(const std::vector<double>& values, PeakSense sense, std::size_t most, double fraction)
{
    // Taken over all stretches together, so one threshold serves them all. It is zero for empty,
    // all-zero or wholly non-finite input.
    const double largest = largestMagnitude(values);
    std::vector<MainPeak> found;
    if (largest == 0.0 || most == 0)
        return found;

    std::vector<double> part;
    std::size_t start = 0;
    const auto endPart = [&] {
        peaksOfPart(part, start, found);
        part.clear();
    };
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A gap ends the stretch: bases are not sought across it, and `start` keeps the indices
        // counted in `values`.
        if (!std::isfinite(values[i])) {
            endPart();
            start = i + 1;
            continue;
        }
        // Negated, a dip becomes a peak with the same positive prominence.
        part.push_back(sense == PeakSense::peaks ? values[i] : -values[i]);
    }
    // The last stretch has no gap after it to close it.
    endPart();

    const double least = fraction * largest;
    std::erase_if(found, [least](const MainPeak& p) { return !(p.prominence > least); });
    // Equal prominences stay in order of position, so the cut below keeps the leftmost of them.
    std::stable_sort(found.begin(), found.end(),
                     [](const MainPeak& a, const MainPeak& b) { return a.prominence > b.prominence; });
    if (found.size() > most)
        found.resize(most);
    return found;
}

std::vector<PlotPeak> plotPeaks(Trace trace, Abscissa abscissa, const TSpectrum& sample, const TSpectrum& reference,
                                const TTA& ratio)
{
    std::vector<PlotPeak> peaks;
    const std::vector<DarkStretches> dark = plotDarkStretches(trace, abscissa, sample, reference);
    for (const PlotLine& line : plotLines(trace, abscissa, sample, reference, ratio)) {
        const std::optional<LabelledLine> labelled = labelledLine(trace, line.role);
        if (!labelled)
            continue;
        // What is too dark to measure is no feature: it breaks the line, so
        // that its noise neither makes peaks nor hides those beside it.
        std::vector<double> measured = line.ys;
        // Relies on the sample's roles having lower series indices than referenceRed.
        const TSpecImData photograph = seriesIndex(line.role) < seriesIndex(SeriesRole::referenceRed)
                                           ? TSpecImData::sample
                                           : TSpecImData::reference;
        for (const DarkStretches& d : dark) {
            // A ratio suffers from darkness in either photograph, so there both sets of stretches
            // apply.
            if (!needsRatio(trace) && d.photograph != photograph)
                continue;
            for (std::size_t i = 0; i < measured.size(); ++i)
                if (inDarkSpan(d, line.xs[i]))
                    measured[i] = std::numeric_limits<double>::quiet_NaN();
        }
        // The same largest magnitude mainPeaks finds; were it zero, no peaks would come back and
        // nothing would be divided by it.
        const double largest = largestMagnitude(measured);
        for (const MainPeak& p : mainPeaks(measured, labelled->sense))
            peaks.push_back({labelled->name, seriesIndex(line.role), line.xs[p.index], line.ys[p.index],
                             p.prominence / largest});
    }
    return peaks;
}
