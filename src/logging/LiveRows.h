#pragma once
// The live rows as one notice: the stream reader's row hook tells each row once it is
// calculated, the stream engine's tick (or a clicked point) the row the displays show, and the
// log window when no row is shown any more. Displays subscribe and draw their own
// controls from the log tables; the notice knows no control.
#include <cstdint>

#include "core/Notice.h"

namespace logging {

// The block of map cells the live-adjust buttons change: the operating point's cells as
// the cursors last placed them (columns and rows 1-based; the ends of a 2x2 or 3x3 block).
struct LiveCellBlock {
    int16_t Live_cell_ign_col = 0;
    int16_t Live_cell_ign_row = 0;
    int16_t Live_cell_ign_col_end = 0;
    int16_t Live_cell_ign_row_end = 0;
    int16_t Live_cell_fuel_col = 0;
    int16_t Live_cell_fuel_row = 0;
    int16_t Live_cell_fuel_col_end = 0;
    int16_t Live_cell_fuel_row_end = 0;
};

enum class LiveRowsEvent { RowsCalculated, ShownRowChanged, ShownRowCleared };

class LiveRows {
    using Rows = core::Notice<LiveRowsEvent, 3, int>;

public:
    using Event = LiveRowsEvent;
    using Listener = Rows::Listener;
    // Ends its subscription when it goes: a window that closes takes its listener along.
    using Subscription = Rows::Subscription;

    // Listeners of an event run in the order they subscribed.
    [[nodiscard]] Subscription subscribe(Event event, Listener listener) {
        return rows_.subscribe(event, std::move(listener));
    }
    // The stream's rows up to `row` of the log tables are freshly calculated (told once
    // per stream read that brought rows, the newest row last).
    void rowsCalculated(int row, core::ErrorScope &es);
    // The displays are to show row `row`. Each listener runs as a step of `es`: one that
    // fails leaves the others to run.
    void showRow(int row, core::ErrorScope &es);
    // No row is shown any more (offline, a cleared log, Esc on the chart): the displays
    // hide what follows the row. Listeners hear row 0, each as a step of `es`.
    void clearShown(core::ErrorScope &es);
    // Where the shown row put the operating point on the 3-D maps.
    LiveCellBlock cells;
    int newestRow() const { return newest_; }
    int shownRow() const { return shown_; }

private:
    Rows rows_;
    int newest_ = 0;
    int shown_ = 0;
};

// The program's live rows.
LiveRows &liveRows();

} // namespace logging
