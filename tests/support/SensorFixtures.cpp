/*
 * Writes a linear or a point-table definition into one row of the sensor table, and makes two
 * point tables to pass in. Both setters empty the whole row first, so cells they do not set keep
 * nothing of an earlier definition.
 */
#include "support/SensorFixtures.h"

#include "app/App.h"
#include "logging/SensorDefProps.h"

namespace testing_support {
using namespace logging;
namespace {
auto &definitionRow(int sensor) {
    return app::app().log.Log_Sens_Def_Tab.at(static_cast<size_t>(sensor));
}
} // namespace

void setLinearSensor(int sensor, const QString &kind, const QString &gain, const QString &offset,
                     const QString &decimals, const QString &min, const QString &max) {
    auto &row = definitionRow(sensor);
    row.fill(QString());
    row[kPropNumber] = QString::number(sensor);
    row[kPropName] = "Linear " + QString::number(sensor);
    row[kPropKind] = kind;
    row[kPropUnit] = "V";
    row[kPropDecimals] = decimals;
    row[kPropGain] = gain;
    row[kPropOffset] = offset;
    row[kPropMin] = min;
    row[kPropMax] = max;
}

void setTableSensor(int sensor, const TablePoints &points, const QString &decimals, const QString &kind) {
    auto &row = definitionRow(sensor);
    row.fill(QString());
    row[kPropNumber] = QString::number(sensor);
    row[kPropName] = "Table " + QString::number(sensor);
    row[kPropKind] = kind;
    row[kPropUnit] = "C";
    row[kPropDecimals] = decimals;
    // Fifteen digits, as the default of six would store 1234.567 as 1234.57.
    for (size_t j = 0; j < points.size(); ++j)
        row[kPropFirstPoint + j] = QString::number(points[j], 'g', 15);
}

// Runs from 10 to 1034; the steps are 1, 3, 5 and so on up to 63.
TablePoints risingTable() {
    TablePoints p{};
    for (size_t j = 0; j < p.size(); ++j)
        p[j] = 10.0 + double(j * j);
    return p;
}

// Equal steps of 10, from 330 at the first point to 10 at the last.
TablePoints fallingTable() {
    TablePoints p{};
    for (size_t j = 0; j < p.size(); ++j)
        p[j] = 330.0 - 10.0 * double(j);
    return p;
}

} // namespace testing_support
