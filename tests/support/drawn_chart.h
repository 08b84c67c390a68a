// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A drawn chart read back from its pixels: where its grid lines stand, and
// whether the tick labels beside an axis keep apart.

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <vector>

inline bool inked(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// The columns (vertical lines) or rows of the plot that a dotted grey grid
// line runs along: at least an eighth of their pixels in its grey, the rest
// perhaps behind the legend.  Those by the axes, where the ticks drawn in
// from them are grey too, are not looked at.
inline std::vector<int> gridLines(const QImage& image, const QRect& plot, Qt::Orientation lines)
{
    const auto grey = [](QRgb p) { return qRed(p) == 169 && qGreen(p) == 169 && qBlue(p) == 169; };
    std::vector<int> found;
    const bool vertical = lines == Qt::Vertical;
    const int ticks = static_cast<int>(std::ceil(6 * image.devicePixelRatio()));
    const int from = vertical ? plot.left() + ticks : plot.top() + 1;
    const int to = vertical ? plot.right() - 1 : plot.bottom() - ticks;
    for (int at = from; at <= to; ++at) {
        int count = 0;
        const int length = vertical ? plot.height() : plot.width();
        for (int along = 0; along < length; ++along)
            count += grey(vertical ? image.pixel(at, plot.top() + along) : image.pixel(plot.left() + along, at)) ? 1 : 0;
        if (8 * count >= length && (found.empty() || found.back() != at - 1))
            found.push_back(at);
    }
    return found;
}

// The bottom axis's tick labels: the rows from the first row under the plot
// inked between its sides (the left axis's lowest label lies beyond them) to
// the blank row that ends them.
inline QRect bottomLabelBand(const QImage& image, const QRect& plot)
{
    const auto blankRow = [&](int y) {
        for (int x = plot.left() + 1; x <= plot.right(); ++x)
            if (inked(image.pixel(x, y)))
                return false;
        return true;
    };
    int top = plot.bottom() + 2;
    while (top < image.height() && blankRow(top))
        ++top;
    int bottom = top;
    while (bottom + 1 < image.height() && !blankRow(bottom + 1))
        ++bottom;
    return QRect(QPoint(0, top), QPoint(image.width() - 1, bottom));
}

// The left axis's tick labels: the columns from the first inked column left
// of the plot back to the blank column that ends them.
inline QRect leftLabelBand(const QImage& image, const QRect& plot)
{
    const auto blankColumn = [&](int x) {
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            if (inked(image.pixel(x, y)))
                return false;
        return true;
    };
    int right = plot.left() - 2;
    while (right >= 0 && blankColumn(right))
        --right;
    int left = right;
    while (left > 0 && !blankColumn(left - 1))
        --left;
    return QRect(QPoint(left, plot.top()), QPoint(right, plot.bottom()));
}

// Whether, between each two neighbouring grid lines, the labels' band holds
// a blank run at least `gap` pixels long across the axis: the labels centred
// on the two lines do not meet.
inline bool labelsApart(const QImage& image, const QRect& band, const std::vector<int>& lines, Qt::Orientation axis,
                        int gap)
{
    const bool horizontal = axis == Qt::Horizontal;
    const auto blank = [&](int at) {
        const int from = horizontal ? band.top() : band.left();
        const int to = horizontal ? band.bottom() : band.right();
        for (int across = from; across <= to; ++across)
            if (inked(horizontal ? image.pixel(at, across) : image.pixel(across, at)))
                return false;
        return true;
    };
    for (std::size_t i = 1; i < lines.size(); ++i) {
        int run = 0;
        int longest = 0;
        for (int at = lines[i - 1] + 1; at < lines[i]; ++at) {
            run = blank(at) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest < gap)
            return false;
    }
    return true;
}

// The chart's title: the ink of the first run of inked rows from the top.
inline QRect titleInk(const QImage& image)
{
    const auto inkedRow = [&image](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (inked(image.pixel(x, y)))
                return true;
        return false;
    };
    int top = 0;
    while (top < image.height() && !inkedRow(top))
        ++top;
    int bottom = top;
    while (bottom + 1 < image.height() && inkedRow(bottom + 1))
        ++bottom;
    QRect ink;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink;
}
