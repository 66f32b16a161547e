/*
 * Builds the plain-text dumps of the log tables by handing image::tableDump a header, a size and a
 * function that yields the text of one cell. The string tables are read through cellsOf, while the
 * two numeric log arrays go through logTableDump, which formats their numbers. Nothing here
 * changes the tables.
 */
#include "logging/TableDumps.h"

#include <algorithm>

#include "core/Numbers.h"
#include "image/ImageDumps.h"

namespace logging {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Channels 0..128 and attributes 0..10: the last channel and attribute were never shown.
constexpr int kRowDefLines = kLogChannels - 1;
constexpr int kRowDefCells = kRowDefAttributes - 1;
constexpr int kSensorDefCells = 37;
constexpr int kSettingsDumpCells = kSettingsCells - 1;
constexpr int kLogArrayCells = 48;

// The returned function holds a reference to the table, so it must not outlive it; each use here
// passes it straight into the tableDump call.
template <class Table> auto cellsOf(const Table &t) {
    return [&t](int r, int c) { return t[size_t(r)][size_t(c)]; };
}

// Row 0 takes its text from `names` and the later rows from the numbers, so `rows` counts the name
// row too.
QString logTableDump(const QString &header, const LogTable &t, int rows) {
    return image::tableDump(header, rows, kLogArrayCells, [&t](int r, int c) {
        if (r == 0) return t.names[size_t(c)];
        const double v = t.at(r, c);
        return isEmptyCell(v) ? QString() : core::plainNumber(v);
    });
}

} // namespace

QString anSelDump(const LogState &s) {
    return image::tableDump(
        QStringLiteral("an_sel, lagrar vilken sensordefinition respektive analog mappningskanal använder"),
        kAnalogMappings, 1, [&s](int r, int) { return QString::number(s.an_sel[size_t(r)]); }, false);
}

QString rowDefDump(const LogState &s) {
    return image::tableDump(
        QStringLiteral("Log_Row_Def, Lagrar vilken sensor som respektive loggkanal använder"), kRowDefLines,
        kRowDefCells, cellsOf(s.Log_Row_Def));
}

QString sensorDefDump(const LogState &s) {
    return image::tableDump(QStringLiteral("Log_Sens_Def_Tab, Alla loggsensordefinitioner"), kSensorDefs,
                            kSensorDefCells, cellsOf(s.Log_Sens_Def_Tab));
}

QString logSettingsDump(const LogState &s) {
    return image::tableDump(QStringLiteral("Log Settings Tab"), kSettingsRows, kSettingsDumpCells,
                            cellsOf(s.Log_Settings_Tab));
}

QString engineConfigDump(const std::array<std::array<QString, 26>, 51> &table) {
    return image::tableDump(QStringLiteral("Engine config"), int(table.size()), int(table[0].size()),
                            cellsOf(table)) +
           kCrLf;
}

// The last row index is held within 0..kLogTableRows - 1, then 1 is added for the name row:
// Log_rows of 0 or below gives 1 line, Log_rows 5 gives 6.
QString logArraysDump(const LogSession &session) {
    // Rows past the tables' end are not there to show.
    const int rows = std::clamp(session.Log_rows, 0, kLogTableRows - 1) + 1;
    return logTableDump(QStringLiteral("LogArray"), session.LogArray, rows) + kCrLf + kCrLf +
           logTableDump(QStringLiteral("LogRawArray"), session.LogRawArray, rows);
}

} // namespace logging
