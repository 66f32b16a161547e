#pragma once
// The sensor editor's arithmetic, without its controls: the grid and diagram of a
// definition being built, a definition's properties from the editor's fields, the
// two-point linear definition ("Create sensor"), the table tools and the throttle
// calibration's levels. Texts use "." as the decimal point; a "," typed into a field
// or a cell is read as one.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "logging/LogState.h"

namespace logging {

using SensorDefinition = SensorDefTable::value_type;

// The editor's kind options, by index.
enum class SensorKindOption { Linear = 0, Table = 1, NegativeLinear = 2 };

// The sensor groups of the editor's group options (index = option): the group code a
// definition carries and the slot a save writes.
struct SensorGroup {
    const char *code;
    int slot;
};
const std::array<SensorGroup, 7> &sensorGroups();
std::optional<int> groupOptionOf(const QString &code);
inline constexpr int kThrottleGroupOption = 2;
inline constexpr int kUserThrottleSlot = 40;

// The editor's fields as typed.
struct SensorFields {
    QString name, gain, offset, min, max, unit, decimals;
};

// One fill of the grid: its row count, both header rows, and the texts of the data
// rows from grid row 2 on; a cell without a text keeps what the grid holds.
inline constexpr int kSensorGridFirstRow = 2;
struct SensorGridFill {
    int rows = 35;
    std::array<QString, 4> header0, header1;
    std::vector<std::array<std::optional<QString>, 4>> cells;
};
// `table` is the definition chosen in the editor's list (none for "< Not used >").
SensorGridFill sensorGridFill(SensorKindOption kind, const SensorFields &fields,
                              const SensorDefinition *table);

// The diagram's 33 points from the grid's rows 2..34: column 0 labels, column 3 values
// (a cell that is not a number draws as 0).
struct SensorDiagramPoint {
    QString label;
    double value = 0;
};
inline constexpr int kSensorDiagramPoints = 33;
std::vector<SensorDiagramPoint> sensorDiagram(const std::vector<std::pair<QString, QString>> &labelAndOut);

// "Create sensor": gain and offset through the points (V1, W1) and (V2, W2) of the
// linear frame's boxes 0..3, exact (up to 15 significant digits), so the definition
// gives both points. Nothing for the Table kind. A gain left empty keeps the field's
// text (equal inputs written differently); the offset is then computed from `gain`,
// the field's present text.
struct LinearFromPoints {
    std::optional<QString> gain;
    QString offset;
};
std::optional<LinearFromPoints> createSensor(SensorKindOption kind, const std::array<QString, 4> &points,
                                             const QString &gain);

// A save's properties, in the order written: (property, text). `outColumn` is the grid's
// column 3 from row 2 to its last row (a table's points).
std::vector<std::pair<int, QString>> savedProperties(SensorKindOption kind, const SensorFields &fields,
                                                     const QStringList &outColumn);

// The definition a save leaves in its slot: what the slot held with `props` written over it.
SensorDefinition savedDefinition(const SensorDefinition &held,
                                 const std::vector<std::pair<int, QString>> &props);
// The names of the channels that convert through definition `sensor`.
QStringList channelsUsing(const LogState &log, int sensor);
// The question before a save puts `next` into `slot`: names the sensor that goes and the
// channels that use it. None when the slot holds nothing or the save changes nothing.
std::optional<QString> replaceQuestion(const LogState &log, int slot, const SensorDefinition &next);

// The value tools of "Table Control"; the new text of an Out cell, none leaves it.
enum class SensorTool { Plus, Minus, Scale, Set };
std::optional<QString> sensorToolValue(SensorTool tool, const QString &cell, const QString &argument);
// "steep": a selected Out cell `rowsBelowFirst` rows under the first selected one rises by
// as many units, so the selection's slope grows by one unit per row; none leaves it.
std::optional<QString> steeperValue(const QString &cell, int rowsBelowFirst);

// Throttle calibration: a raw 16-bit word as a level in counts (raw / 128, halves to
// even), held to the one byte a load step can take.
int throttleLevel(uint16_t raw);
// A level as volts in the point boxes ("0.00").
QString levelVolts(int level);
// The calibrated sensor turns one level count into 100 / span percent: a span of fewer
// than 100 counts (1.96 V) cannot give whole-percent steps. The refusal names both levels'
// volts and the limit; none for a span that is wide enough (either direction).
inline constexpr int kThrottleSpanCounts = 100;
std::optional<QString> throttleSpanRefusal(int low, int high);
// The name of a calibrated throttle sensor.
QString userThrottleSensorName(const QDateTime &now);

} // namespace logging
