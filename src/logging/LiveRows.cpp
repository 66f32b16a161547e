/*
 * Holds the newest and the shown row number and passes each change on to the subscribed listeners.
 */
#include "logging/LiveRows.h"

#include "core/ErrorScope.h"
#include "core/Installed.h"

namespace logging {

LiveRows &liveRows() {
    return core::Installed<LiveRows>::get();
}

void LiveRows::rowsCalculated(int row, core::ErrorScope &es) {
    // Set before the listeners run, so one that asks newestRow() gets this row.
    newest_ = row;
    rows_.tell(Event::RowsCalculated, es, row);
}

void LiveRows::showRow(int row, core::ErrorScope &es) {
    shown_ = row;
    rows_.tell(Event::ShownRowChanged, es, row);
}

void LiveRows::clearShown(core::ErrorScope &es) {
    shown_ = 0;
    rows_.tell(Event::ShownRowCleared, es, 0);
}

} // namespace logging
