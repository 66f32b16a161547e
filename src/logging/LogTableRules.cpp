/*
 * Turns cell texts of the log setup tables into checked numbers and keeps the shown row range
 * within the rows a log holds. Sensor texts are rejected when out of range, while view rows are
 * clamped into the table. A stored view passes through both steps: its cells are parsed, then
 * fitted to the session's row count, which must be set by then. For a session, the view and the
 * gap notes are corrected in place, and the result tells whether rows past the end were dropped.
 */
#include "logging/LogTableRules.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "logging/LogState.h"
#include "logging/LogTable.h"
#include "logging/LogView.h"

namespace logging {
namespace {

const QString kCodes[] = {QStringLiteral("ST1"), QStringLiteral("ST2"), QStringLiteral("ST3"),
                          QStringLiteral("POW"), QStringLiteral("TRQ"), QStringLiteral("SPE"),
                          QStringLiteral("ACC")};

// Blank text counts as 0, not as a failure. A NaN differs from its own floor and is refused, so
// the cast sees only 0..last.
std::optional<int> wholeIn(const QString &text, int last) {
    if (text.trimmed().isEmpty()) return 0;
    const std::optional<double> v = core::wholeNumber(text);
    if (!v || *v != std::floor(*v) || *v < 0 || *v > last) return std::nullopt;
    return static_cast<int>(*v);
}

} // namespace

// Codes match exactly and are tried first. A blank attribute becomes definition 0; text that fits
// neither keeps the default kind.
ChannelSensor channelSensor(const QString &attribute) {
    ChannelSensor s;
    for (const QString &code : kCodes)
        if (attribute == code) {
            s.kind = ChannelSensor::Kind::Code;
            s.code = code;
            return s;
        }
    if (const std::optional<int> n = sensorDefinition(attribute)) {
        s.kind = ChannelSensor::Kind::Definition;
        s.number = *n;
    }
    return s;
}

std::optional<int> sensorDefinition(const QString &text) {
    return wholeIn(text, kSensorDefs - 1);
}

// Positions count from 0: with 5 sensors "4" passes and "5" does not. With none, even a blank text
// gives no position.
std::optional<int> sensorListPosition(const QString &text, int sensorCount) {
    const std::optional<int> n = sensorDefinition(text);
    if (!n || *n >= sensorCount) return std::nullopt;
    return n;
}

int viewRowFromSetting(const QString &cell) {
    const double v = core::numberValue(cell);
    // std::clamp would let a NaN through to the integer cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(std::trunc(v), 0.0, double(kLogTableRows - 1)));
}

// With 100 rows, 50..300 becomes 50..100, and 200..300 becomes 1..100.
ViewRows viewInsideRows(ViewRows view, int logRows) {
    if (logRows < 1 || (view.stop <= logRows && view.start <= logRows)) return view;
    view.stop = std::min(view.stop, logRows);
    if (view.start > view.stop) view.start = 1;
    return view;
}

bool keepInsideHeldRows(LogSession &s, ViewSpan &view) {
    const int held = std::max(s.Log_rows, 0);
    const int lines = held + s.Distorted_row_count;
    if (lines <= 0) {
        // No rows, no view: a longer one would draw rows that are not there. The view of an
        // empty log (rows 1..2, as CLEAR leaves it and the shipped projects store it) stays,
        // so such a file saves as it was.
        const bool viewPast = view.StartRow != 1 || view.StopRow > kEmptyLogViewStop;
        if (viewPast) {
            view.StartRow = 1;
            view.StopRow = 0;
        }
        const bool notes = !s.gaps.empty();
        s.gaps.clear();
        return viewPast || notes;
    }
    // A view to the last line is the whole log: it ends with the last row.
    if (view.StopRow == lines) view.StopRow = held;
    // An empty log's view is rows 1..0.
    const bool viewPast = view.StopRow > held || view.StartRow > std::max(held, 1);
    // With 100 held and 5 distorted rows, a stop at 105 has already become 100 and does not count
    // as past.
    if (viewPast) {
        view.StopRow = std::min(view.StopRow, held);
        if (view.StartRow > view.StopRow) view.StartRow = 1;
    }
    const auto past =
        std::remove_if(s.gaps.begin(), s.gaps.end(), [&](const StreamGap &g) { return g.row > held; });
    // Must be tested before the erase, which invalidates `past`.
    const bool gapsPast = past != s.gaps.end();
    s.gaps.erase(past, s.gaps.end());
    return viewPast || gapsPast;
}

// A blank cell keeps the caller's row.
void takeStoredView(const LogState &log, ViewSpan &view) {
    const auto &tab = log.Log_Settings_Tab;
    if (!tab[7][2].isEmpty()) view.StartRow = viewRowFromSetting(tab[7][2]);
    if (!tab[7][3].isEmpty()) view.StopRow = viewRowFromSetting(tab[7][3]);
    const ViewRows inside = viewInsideRows({view.StartRow, view.StopRow}, log.session.Log_rows);
    view.StartRow = inside.start;
    view.StopRow = inside.stop;
}

// Row 0 holds the channel names, so it falls back to 1, as does 6501.
int compareStartRow(int viewStartRow) {
    return viewStartRow >= 1 && viewStartRow < kLogTableRows ? viewStartRow : 1;
}

QString logStartCommand(const QString &cell) {
    return cell.isEmpty() ? QStringLiteral("La") : cell;
}

} // namespace logging
