#pragma once
// The open log as the box link changes it: the live stream's rows, its row window, the row
// shown live and what it recorded, and LOG WRITE's mark. The project's document is the one implementation
// (each operation tells its event) and the application installs it; the link reads the
// tables through `log()` and changes them only through these operations.
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "core/Installed.h"
#include "logging/LogCalculator.h"
#include "logging/LogState.h"
#include "logging/LogView.h"

namespace core {
class ErrorScope;
}

namespace boxlink {

class LogDocument {
public:
    virtual ~LogDocument() = default;

    virtual const logging::LogState &log() const = 0;
    // The rows the charts show (the log windows' view), which only the document moves.
    virtual const logging::ViewSpan &viewRows() const = 0;

    // A frame the stream reader cut: its body decoded into raw row `row`; `counted`, the
    // log holds the rows up to it now; `gap`, a break that closed before it. What to note of
    // a damaged body (null: none). Told with the read's other rows (`tellStreamRows`), so
    // that a frame every 10 ms is no event of its own.
    virtual QString putStreamRow(int row, QByteArrayView body, bool counted,
                                 const std::optional<logging::StreamGap> &gap) = 0;
    // Raw row `row` converted as a live row; told with the read's rows.
    virtual void calculateStreamRow(int row, const logging::CalcConditions &conditions) = 0;
    // "rows calculated" of the live rows (`logging::LiveRows`): the stream's rows up to
    // `newest` are in the tables.
    virtual void tellStreamRows(int newest, core::ErrorScope &es) = 0;
    // The live display's row: row `row` read into the current values, then "shown row
    // changed" of the live rows, which the value windows and the map cursors follow. Row 0
    // shows nothing; a row outside the tables changes nothing (noted as a failure).
    virtual void showRow(int row) = 0;
    // The channels a stream row holds. This and the other operations below that name no
    // event change what no view draws, and tell nothing.
    virtual void setStreamChannels(int channels) = 0;
    // A recording starts with raw row `shown` (a row inside the table past the
    // first) as its row 1, or with no row; no gaps.
    virtual void beginRecordedRows(int shown) = 0;
    // Recording goes on after a pause: the log holds `rows` rows, after the
    // pause's gap where one closed.
    virtual void resumeRecordedRows(int rows, const std::optional<logging::StreamGap> &gap) = 0;
    // The rows the charts show, as the stream moves them at every read: told with the
    // read's rows, which the recording chart follows.
    virtual void moveStreamView(int start, int stop) = 0;
    // Rows recorded since the last save: the project is unsaved and changed.
    virtual void markRecorded() = 0;
    // ValuesChanged: the log's length as its rows give it (log settings row 3).
    virtual void stateLength() = 0;
    // The box's log setup now matches the tables (false) or not.
    virtual void setLogMemoryChanged(bool changed) = 0;
};

// The installed document.
inline LogDocument &logDocument() {
    return core::Installed<LogDocument>::get();
}

} // namespace boxlink
