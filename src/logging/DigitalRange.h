#pragma once
// The high-speed chart's view range (first and last sample number, from 1) and the
// buttons, drag and keys that move it. N is the number of samples loaded.
#include <QString>
#include <optional>

namespace logging {

struct SampleRange {
    int start = 1;
    int stop = 1;
    bool operator==(const SampleRange &) const = default;
};

// Stop not below start, both within 1..N (1..1 without samples).
SampleRange normaliseRange(SampleRange r, int n);

// The scroll step: (stop - start) / 3, as its text for the step box and rounded.
struct ScrollStep {
    QString text;
    int step = 0;
};
ScrollStep scrollStep(SampleRange r);
// Nothing when the range cannot move by a whole step.
std::optional<SampleRange> scrollLeft(SampleRange r, int step);
std::optional<SampleRange> scrollRight(SampleRange r, int step, int n);

SampleRange zoomIn(SampleRange r, int n);
SampleRange zoomOut(SampleRange r, int n);

// A right-button drag from x0 to x1 (twips, either order) over a chart showing
// `shown`, whose plot rectangle is p + 2000 twips wide with its data from 1500 on.
// Nothing when p is 0 (the range stays) or the drag did not move.
std::optional<SampleRange> dragZoom(SampleRange shown, double x0, double x1, double p, int n);

// A next (+1) or previous (-1) key at the edge of the drawn rows: the range moves one
// sample within 1..N; nothing at the capture's ends.
std::optional<SampleRange> shiftAtEdge(SampleRange r, int direction, int n);

} // namespace logging
