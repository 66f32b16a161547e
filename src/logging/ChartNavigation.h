#pragma once
// The arithmetic of the log chart's navigation: zoom, scroll, the compare log's slide
// and the drag zoom move the view window (StartRow..StopRow) and the compare window.
// Whole rows are rounded halves to the even neighbour; n is the number of rows shown
// before the step. The windows may end past Log_rows (and past the tables' 6500 rows):
// what reads them bounds its reads.
#include <optional>

namespace logging {

struct ViewWindow {
    int start = 1;
    int stop = 2;
    int compareStart = 1;
    int compareStop = 2;
    bool operator==(const ViewWindow &) const = default;
};

// The whole log; the compare window too.
ViewWindow zoomAll(const ViewWindow &w, int logRows);
// Half the rows, about the middle; the compare window moves by the same amounts.
ViewWindow zoomIn(const ViewWindow &w, int logRows);
// Twice the rows, about the middle.
ViewWindow zoomOut(const ViewWindow &w, int logRows);
// One step back or forward: n/8 rows for the left mouse button, n/64 for another;
// never before row 1 or past Log_rows. The compare window stays.
ViewWindow scrollLeft(const ViewWindow &w, int logRows, bool leftButton);
ViewWindow scrollRight(const ViewWindow &w, int logRows, bool leftButton);
// Slides the compare log: "< Move 2" shows later compare rows (n/32 rows for the left
// button, n/128 for another), "Move 2 >" earlier ones; unbounded.
ViewWindow moveCompareLeft(const ViewWindow &w, bool leftButton);
ViewWindow moveCompareRight(const ViewWindow &w, bool leftButton);

// A drag over the chart from `fromX` to `toX`, places along the rows (1500 at the
// first row shown, 1500 + span at the last). Nothing when the places are equal or
// the span is not positive (a plot too narrow to map onto rows).
std::optional<ViewWindow> dragZoom(const ViewWindow &w, int logRows, double fromX, double toX, double span);

} // namespace logging
