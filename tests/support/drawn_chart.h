#pragma once

// A drawn chart read back from its pixels.

#include <QImage>
#include <QRect>

inline bool inked(QRgb pixel)
{
    return qGray(pixel) < 128;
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
