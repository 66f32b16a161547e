#pragma once
// Rules for reading cells of the log tables that every user of them shares: a sensor
// number outside the definitions is no definition (never an index), view rows stay
// inside the log, a compare log shows the view's rows, an empty start command is the
// box's default.
#include <QString>
#include <optional>

namespace logging {

struct LogState;
struct LogSession;
struct ViewSpan;

struct ChannelSensor {
    enum class Kind {
        None,       // -1, a text that is no code, or a number no definition has
        Definition, // `number` is a sensor definition 0..150
        Code,       // "ST1", "ST2", "ST3", "POW", "TRQ", "SPE", "ACC"
    };
    Kind kind = Kind::None;
    int number = -1;
    QString code;
};

// An empty attribute reads as 0, as every empty number does.
ChannelSensor channelSensor(const QString &attribute);

// A sensor number from a file or the box as a definition (0..150).
std::optional<int> sensorDefinition(const QString &text);
// The same as a position in the channels' sensor lists (0..Sensor_count - 1).
std::optional<int> sensorListPosition(const QString &text, int sensorCount);

// A view row (StartRow, StopRow) stored in the log settings, clamped to 0..6500.
int viewRowFromSetting(const QString &cell);

// The stored view of a file kept inside the rows it holds: a view past them would draw
// rows that are not there. A file without rows keeps its view.
struct ViewRows {
    int start = 0;
    int stop = 0;
    bool operator==(const ViewRows &) const = default;
};
ViewRows viewInsideRows(ViewRows view, int logRows);
// The last row of an empty log's view (CLEAR's, rows 1..2).
constexpr int kEmptyLogViewStop = 2;
// The view and gap notes of an opened log kept inside the rows it holds once its
// distorted lines are dropped; a file without row lines has no view (rows 1..0) beyond an
// empty log's. True when the view of a file with rows, or a note, pointed past them.
bool keepInsideHeldRows(LogSession &session, ViewSpan &view);
// What a read is for: the open log, which takes the view its file stores; or a comparison,
// which keeps the view and view choices shown (a file read beside the open log, or the open
// log's settings read again while one is shown).
enum class ReadFor { OpenLog, Comparison };
// The view the log settings store (row 7), taken into `view` inside the rows held.
void takeStoredView(const LogState &log, ViewSpan &view);

// The compare log's row shown at the view's first row when it is opened: the first log's
// row there, so both logs show the same rows and the compared one is smoothed there as it
// is on its own. A view outside the tables (a capture's sample range) starts it at 1.
int compareStartRow(int viewStartRow);

// The command that restarts the box's log stream: log settings cell (19,2), "La" when empty.
QString logStartCommand(const QString &cell);

} // namespace logging
