/*
 * Calculates new view ranges for scrolling, zooming, dragging and key steps on the sample chart.
 * Each function takes a range by value and returns the new one, or nothing when the move is
 * refused, so the caller holds the only state.
 */
#include "logging/DigitalRange.h"

#include "core/Numbers.h"

namespace logging {
namespace {

int whole(double x) {
    return int(core::roundHalfEven(x));
}

// The clamps the buttons and the drag share.
SampleRange keepOrdered(SampleRange r, int n) {
    if (r.start < 1) r.start = 1;
    if (r.stop > n) r.stop = n;
    if (r.start >= r.stop) r.stop = r.start + 1;
    return r;
}

} // namespace

SampleRange normaliseRange(SampleRange r, int n) {
    // The lower limits come after the upper ones, so n = 0 still ends at 1..1.
    if (r.stop < r.start) r.stop = r.start;
    if (r.stop > n) r.stop = n;
    if (r.stop < 1) r.stop = 1;
    if (r.start > n) r.start = n;
    if (r.start < 1) r.start = 1;
    return r;
}

ScrollStep scrollStep(SampleRange r) {
    const double third = (r.stop - r.start) / 3.0;
    return {core::plainNumber(third), whole(third)};
}

std::optional<SampleRange> scrollLeft(SampleRange r, int step) {
    // A start equal to the step would land on sample 0, so it is refused as well.
    if (r.start <= step) return std::nullopt;
    return SampleRange{r.start - step, r.stop - step};
}

std::optional<SampleRange> scrollRight(SampleRange r, int step, int n) {
    if (r.stop >= n - step) return std::nullopt;
    return SampleRange{r.start + step, r.stop + step};
}

SampleRange zoomIn(SampleRange r, int n) {
    const double quarter = (r.stop - r.start + 1) / 4.0;
    // Cuts a quarter off each side: 1..1000 becomes 251..750, and zoomOut takes that back to
    // 1..1000.
    SampleRange z{whole(r.start + quarter), whole(r.stop - quarter)};
    if (z.start < 1) z.start = 1;
    if (z.start > n) z.start = n;
    if (z.stop > n) z.stop = n;
    if (z.start >= z.stop) z.stop = z.start + 1;
    return z;
}

SampleRange zoomOut(SampleRange r, int n) {
    const double half = (r.stop - r.start + 1) / 2.0;
    return keepOrdered({whole(r.start - half), whole(r.stop + half)}, n);
}

std::optional<SampleRange> dragZoom(SampleRange shown, double x0, double x1, double p, int n) {
    if (x0 > x1) std::swap(x0, x1);
    // Equal ends would select nothing, and p is the divisor below.
    if (x0 == x1 || p == 0) return std::nullopt;
    const double a = shown.start, w = shown.stop - shown.start;
    // Maps twips to samples in proportion: with 1..1001 shown and p = 10000, a drag from 2500 to
    // 6500 selects 101..501.
    return keepOrdered({whole(a + (x0 - 1500) * w / p), whole(a + (x1 - 1500) * w / p)}, n);
}

std::optional<SampleRange> shiftAtEdge(SampleRange r, int direction, int n) {
    // Both ends move together, so the range keeps its length.
    if (direction > 0 && r.stop >= n) return std::nullopt;
    if (direction < 0 && r.start <= 1) return std::nullopt;
    return SampleRange{r.start + direction, r.stop + direction};
}

} // namespace logging
