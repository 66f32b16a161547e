#include "support/SensorFixtures.h"

#include "core/App.h"

namespace testing_support {
namespace {
auto &definitionRow(int sensor) {
    return core::app().log.Log_Sens_Def_Tab.at(static_cast<size_t>(sensor));
}
} // namespace

void setLinearSensor(int sensor, const QString &kind, const QString &gain, const QString &offset,
                     const QString &decimals, const QString &min, const QString &max) {
    auto &row = definitionRow(sensor);
    row.fill(QString());
    row[0] = QString::number(sensor);
    row[1] = "Linear " + QString::number(sensor);
    row[2] = kind;
    row[4] = "V";
    row[5] = decimals;
    row[6] = gain;
    row[7] = offset;
    row[8] = min;
    row[9] = max;
}

void setTableSensor(int sensor, const TablePoints &points, const QString &decimals, const QString &kind) {
    auto &row = definitionRow(sensor);
    row.fill(QString());
    row[0] = QString::number(sensor);
    row[1] = "Table " + QString::number(sensor);
    row[2] = kind;
    row[4] = "C";
    row[5] = decimals;
    for (size_t j = 0; j < points.size(); ++j)
        row[6 + j] = QString::number(points[j], 'g', 15);
}

TablePoints risingTable() {
    TablePoints p{};
    for (size_t j = 0; j < p.size(); ++j)
        p[j] = 10.0 + double(j * j);
    return p;
}

TablePoints fallingTable() {
    TablePoints p{};
    for (size_t j = 0; j < p.size(); ++j)
        p[j] = 330.0 - 10.0 * double(j);
    return p;
}

} // namespace testing_support
