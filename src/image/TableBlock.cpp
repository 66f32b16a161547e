/*
 * Describes the tables of the settings image as TableBlock values and maps their grid cells to
 * image bytes. Two builders cover the two shapes, a value column and a map block, and the public
 * factories add place, size and codec. Places and sizes are functions called at each query, so a
 * table built once follows later changes of the state they read.
 */
#include "image/TableBlock.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ImageSize.h"
#include "image/ByteDefinitionState.h"
#include "image/MapConversion.h"
#include "image/PwmFuelCorrCells.h"
#include "image/SettingsState.h"
#include "image/TableCodecs.h"

namespace image {
namespace {

std::function<int()> fixedCount(int n) {
    return [n] { return n; };
}

// The codec keeps only the address of `keys`, so the key set must outlive every copy of the table.
TableBlock columnTable(int first, std::function<int()> rows, const std::vector<int> &keys) {
    TableBlock t;
    t.first = fixedCount(first);
    t.rows = std::move(rows);
    t.cols = fixedCount(1);
    t.valueCol = fixedCount(kTableValueCol);
    t.codec.keys = &keys;
    return t;
}

CellCodec mapCodec(const MapCodec &codec) {
    CellCodec c;
    c.byte = [typed = codec.typed](const QString &t) -> std::optional<uint8_t> { return typed(t); };
    c.cap = codec.cap;
    c.keys = &typing::unsignedKeys();
    return c;
}

TableBlock mapTable(std::function<int()> first, std::function<int()> cols, std::function<int()> rows,
                    const std::vector<int> &keys) {
    TableBlock t;
    t.shape = TableBlock::Shape::Map;
    t.first = std::move(first);
    t.cols = std::move(cols);
    t.rows = std::move(rows);
    t.codec.keys = &keys;
    t.axis = AxisSource::BlockSteps;
    return t;
}

// A main 3-D map: its first byte read by the box, its size set by the settings.
TableBlock mainMap3D(int16_t core::CoreState::*base, int16_t SettingsState::*cols,
                     int16_t SettingsState::*rows, const MapCodec &codec) {
    // The lambdas hold member pointers, not values, and read the state at each call.
    TableBlock t =
        mapTable([base] { return int(core::state().*base); }, [cols] { return int(settingsState().*cols); },
                 [rows] { return int(settingsState().*rows); }, typing::unsignedKeys());
    // This replaces the whole codec, including the keys mapTable() set, which is why mapCodec()
    // sets them again.
    t.codec = mapCodec(codec);
    return t;
}

} // namespace

bool TableBlock::placed() const {
    // Only a map block can be without a place; its first byte is then 0 or less.
    return shape == Shape::Column || first() > 0;
}

std::optional<int> TableBlock::cellByte(int r, int c) const {
    if (!placed() || r < 1 || r > rows()) return std::nullopt;
    int i = -1;
    if (shape == Shape::Column) {
        // The value's grid column is compared, not cols(): a column table has one column of bytes
        // but shows it in grid column 2 by default.
        if (c != valueCol()) return std::nullopt;
        // Rows count from 1, so row 3 of the fuel MAP table is byte 100 + 3 - 1 = 102.
        i = first() + r - 1;
    } else {
        if (c < 1 || c > cols()) return std::nullopt;
        i = layout().cellByte(r, c);
    }
    if (i < 0 || i >= core::kImageSize) return std::nullopt;
    return i;
}

// Cellbyte()'s checks are not made here, so for a map block the result has a meaning only while
// placed() holds. The lambda table ends at 154 + 17 - 1 = 170.
int TableBlock::lastByte() const {
    if (shape == Shape::Column) return first() + rows() - 1;
    return layout().cellByte(rows(), cols());
}

TableBlock ig2ndTable() {
    TableBlock t = columnTable(kIg2ndFirst, fixedCount(kTableRows), typing::signedKeys());
    t.codec.byte = [](const QString &text) -> std::optional<uint8_t> { return ig2ndByte(text); };
    t.codec.cap = ig2ndCap;
    return t;
}

TableBlock fuelMapTable() {
    return columnTable(kFuelMapFirst, fixedCount(kTableRows), typing::allKeys());
}

// The row count is read from the byte definitions at each call. From byte 133, 21 rows end at 153,
// just before the lambda table.
TableBlock fuelRpmTable() {
    return columnTable(
        kFuelRpmFirst, [] { return int(byteDefinitions().Fuel_RPM_table_rows); }, typing::allKeys());
}

TableBlock lambdaTable() {
    return columnTable(kLambdaFirst, fixedCount(kLambdaRows), typing::allKeys());
}

// Map 3 starts at 896 + 21 * 2 = 938. `valueCol` moves only the grid column, never the bytes.
TableBlock pwmTable(int k, std::function<int()> valueCol) {
    TableBlock t = columnTable(pwmMapFirst(k), fixedCount(kTableRows), typing::allKeys());
    t.valueCol = std::move(valueCol);
    return t;
}

TableBlock fuelMap3D() {
    return mainMap3D(&core::CoreState::Fuel_3D_base, &SettingsState::Fuel_3D_cols,
                     &SettingsState::Fuel_3D_rows, kFuelCodec);
}

TableBlock ignitionMap3D() {
    return mainMap3D(&core::CoreState::Ign_3D_base, &SettingsState::Ign_3D_cols, &SettingsState::Ign_3D_rows,
                     kIgnitionCodec);
}

TableBlock pwm2FuelCorrTable() {
    TableBlock t = mapTable([] { return pwm2::block().base; }, fixedCount(1), fixedCount(pwm2::kRows),
                            typing::allKeys());
    // A text that is no number gives 128 here, so this codec answers with a byte for every text.
    t.codec.byte = [](const QString &text) -> std::optional<uint8_t> { return pwm2::correctionByte(text); };
    t.codec.cap = pwm2::correctionCap;
    return t;
}

std::vector<NamedTable> imageTables() {
    std::vector<NamedTable> tables = {
        {"ignition correction", ig2ndTable()},
        {"fuel MAP", fuelMapTable()},
        {"fuel RPM", fuelRpmTable()},
        {"lambda", lambdaTable()},
    };
    const char *pwmNames[kPwmMaps] = {"PWM1", "PWM2", "PWM3", "PWM4"};
    // Maps count from 1 and the names from 0. These entries keep the default value column,
    // whatever load a map uses.
    for (int k = 1; k <= kPwmMaps; ++k)
        tables.push_back({pwmNames[k - 1], pwmTable(k, [] { return kTableValueCol; })});
    tables.push_back({"fuel 3-D map", fuelMap3D()});
    tables.push_back({"ignition 3-D map", ignitionMap3D()});
    tables.push_back({"PWM2 fuel correction", pwm2FuelCorrTable()});
    return tables;
}

} // namespace image
