#pragma once
// Two drawings of one curve by different line walkers: their pixels may differ by one
// where the walkers round differently, never by more.
#include <QImage>
#include <QRect>

namespace test {

// Pixels of `from` within `within` (null: all) other than `paper` with no such pixel of
// `to` at most one pixel away.
inline int strayPixels(const QImage &from, const QImage &to, QRgb paper, QRect within = {}) {
    int n = 0;
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x) {
            if (from.pixel(x, y) == paper || (!within.isNull() && !within.contains(x, y))) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = to.valid(x + dx, y + dy) && to.pixel(x + dx, y + dy) != paper;
            n += !near;
        }
    return n;
}

} // namespace test
