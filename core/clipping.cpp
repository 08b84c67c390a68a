// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipping.h"

#include <algorithm>

// Turns the channel bits of a band's points into runs of clipped points and then into one line of
// text, going through the channels one at a time, so that a point clipped in two channels is
// listed under both.
bool BandClipping::any() const
{
    return std::any_of(points.begin(), points.end(), [](std::uint8_t bits) { return bits != 0; });
}

std::vector<PointRange> clippedRanges(const BandClipping& clipping, ClippedChannel channel)
{
    std::vector<PointRange> ranges;
    const auto n = static_cast<std::int64_t>(clipping.points.size());
    for (std::int64_t i = 0; i < n; ++i) {
        if (!clipping.clipped(static_cast<std::size_t>(i), channel))
            continue;
        // A run grows only while clipped points are adjacent: points 3, 4 and 6 give 3-4 and 6-6.
        if (!ranges.empty() && ranges.back().last == i - 1)
            ranges.back().last = i;
        else
            ranges.push_back({i, i});
    }
    return ranges;
}

const char* channelName(ClippedChannel channel)
{
    switch (channel) {
    case ClippedChannel::red:
        return "red";
    case ClippedChannel::green:
        return "green";
    case ClippedChannel::blue:
        return "blue";
    }
    return "";
}

std::string clippedPointsText(const BandClipping& clipping)
{
    std::string text;
    for (const ClippedChannel channel : kClippedChannels) {
        const std::vector<PointRange> ranges = clippedRanges(clipping, channel);
        if (ranges.empty())
            continue;
        // The separator depends on text already written, so a band clipped in blue alone does not
        // begin with one.
        if (!text.empty())
            text += "; ";
        text += channelName(channel);
        for (std::size_t k = 0; k < ranges.size(); ++k) {
            text += k == 0 ? " " : ", ";
            text += std::to_string(ranges[k].first) + '-' + std::to_string(ranges[k].last);
        }
    }
    return text;
}
