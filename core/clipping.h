// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A camera channel at 255 has saturated: the sums there understate the light.
// The bits follow the picture's byte order, so the walk stores them as found.
enum class ClippedChannel : std::uint8_t { blue = 1, green = 2, red = 4 };

inline constexpr ClippedChannel kClippedChannels[] = {ClippedChannel::red, ClippedChannel::green,
                                                      ClippedChannel::blue};

// Which channels reached 255 in any pixel summed into each band point; one
// entry per point of the extraction that filled it.
struct BandClipping {
    std::vector<std::uint8_t> points;  // ClippedChannel bits

    bool clipped(std::size_t point, ClippedChannel channel) const
    {
        return point < points.size() && (points[point] & static_cast<std::uint8_t>(channel)) != 0;
    }
    bool any() const;
};

// The points where each photograph's last extraction met a channel at 255;
// null where nothing is known.
struct PlotClipping {
    const BandClipping* sample = nullptr;
    const BandClipping* reference = nullptr;
};

// A run of consecutive band points, both ends included.
struct PointRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
};

// The runs of points clipped in one channel, ascending.
std::vector<PointRange> clippedRanges(const BandClipping& clipping, ClippedChannel channel);

const char* channelName(ClippedChannel channel);

// "red 481-528, 700-702; green 301-309": the clipped channels in the order
// red, green, blue with their runs of points; empty when nothing is clipped.
std::string clippedPointsText(const BandClipping& clipping);
