/*
 * Computes new chart windows from old ones without changing its arguments or keeping state. Zooms
 * and drags work out fresh main bounds in double, round them, pass them through bounded() and then
 * shift the compare window by the change that remained. Scrolling and compare moves instead slide
 * one window by a single step, which preserves its width unless a bound saturates.
 */
#include "logging/ChartNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace logging {
namespace {

// Rows held as doubles until stored: windows near the ends of the 32-bit range (a
// capture chart's sample numbers) saturate instead of wrapping.
int toRow(double v) {
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Clamping comes first because casting a double outside the int range is undefined.
    return int(std::clamp(v, lo, hi));
}

int R(double v) {
    // In the default rounding mode halves go to the even neighbour, so 12.5 becomes 12.
    return toRow(std::nearbyint(v));
}

double shown(const ViewWindow &w) {
    // Both ends count, so 1..100 shows 100 rows; subtracting as doubles avoids integer overflow.
    return double(w.stop) - double(w.start) + 1;
}

// Bounds in the fixed order; `capStart` is zoom in's extra rule.
ViewWindow bounded(ViewWindow w, int logRows, bool capStart = false) {
    if (w.start < 1) w.start = 1;
    if (capStart && w.start > logRows) w.start = logRows;
    if (w.stop > logRows) w.stop = logRows;
    // Runs last so that a window spans at least two rows, even if its stop then passes the log's
    // end: a start capped at row 100 of 100 gives 100..101.
    if (w.stop <= w.start) w.stop = toRow(double(w.start) + 1);
    return w;
}

ViewWindow withCompareShift(const ViewWindow &before, ViewWindow after) {
    // Uses the bounded main window, so the compare window follows the movement that really
    // happened, not the one requested.
    after.compareStart = toRow(double(before.compareStart) + double(after.start) - double(before.start));
    after.compareStop = toRow(double(before.compareStop) + double(after.stop) - double(before.stop));
    return after;
}

// The main window, or the compare window, moved by `rows`; the other stays.
ViewWindow movedBy(const ViewWindow &w, double rows, bool compare) {
    ViewWindow next = w;
    int &start = compare ? next.compareStart : next.start;
    int &stop = compare ? next.compareStop : next.stop;
    start = toRow(start + rows);
    stop = toRow(stop + rows);
    return next;
}

} // namespace

ViewWindow zoomAll(const ViewWindow &w, int logRows) {
    (void)w;
    return {1, logRows, 1, logRows};
}

ViewWindow zoomIn(const ViewWindow &w, int logRows) {
    const double n = shown(w);
    ViewWindow next = w;
    // Takes a quarter off each side: 1..100 becomes 26..75.
    next.start = R(w.start + n / 4);
    next.stop = R(w.stop - n / 4);
    return withCompareShift(w, bounded(next, logRows, true));
}

ViewWindow zoomOut(const ViewWindow &w, int logRows) {
    const double n = shown(w);
    ViewWindow next = w;
    // Adds half the shown rows on each side: 101..200 in a log of 1000 becomes 51..250.
    next.start = R(w.start - n / 2);
    next.stop = R(w.stop + n / 2);
    return withCompareShift(w, bounded(next, logRows));
}

ViewWindow scrollLeft(const ViewWindow &w, int logRows, bool leftButton) {
    (void)logRows;
    double step = R(shown(w) / (leftButton ? 8 : 64));
    // Shortens the step to land on row 1 with the width kept: 6..105 has a left-button step of 12,
    // cut to 5, giving 1..100.
    if (step >= w.start) step = double(w.start) - 1;
    return movedBy(w, -step, false);
}

ViewWindow scrollRight(const ViewWindow &w, int logRows, bool leftButton) {
    double step = R(shown(w) / (leftButton ? 8 : 64));
    // Likewise at the end: 1..100 of 105 rows moves by 5 instead of 12, to 6..105.
    if (double(w.stop) + step >= logRows) step = double(logRows) - w.stop;
    return movedBy(w, step, false);
}

ViewWindow moveCompareLeft(const ViewWindow &w, bool leftButton) {
    // The step is measured on the main window's rows, not the compare window's. It can round to 0:
    // with 64 rows shown, another button gives 0.5 and nothing moves.
    return movedBy(w, R(shown(w) / (leftButton ? 32 : 128)), true);
}

ViewWindow moveCompareRight(const ViewWindow &w, bool leftButton) {
    return movedBy(w, -R(shown(w) / (leftButton ? 32 : 128)), true);
}

std::optional<ViewWindow> dragZoom(const ViewWindow &w, int logRows, double fromX, double toX, double span) {
    if (fromX > toX) std::swap(fromX, toX);
    // Written as a negation so that a NaN span is refused along with zero and negative ones.
    if (fromX == toX || !(span > 0)) return std::nullopt;
    // Counts the gaps between rows, one fewer than shown(), because the span runs from the first
    // row to the last. With 1..101 shown and a span of 1000, a drag from 1750 to 2000 selects
    // 26..51.
    const double s = w.start, rows = double(w.stop) - double(w.start);
    ViewWindow next = w;
    next.start = R(s + (fromX - 1500) * rows / span);
    next.stop = R(s + (toX - 1500) * rows / span);
    return withCompareShift(w, bounded(next, logRows));
}

} // namespace logging
