#pragma once
// Every table of the settings image as a grid edits it: where its cells lie (a column
// of value bytes from a first byte, or the cells of a map block), its rows and columns
// (fixed, or as the image's sizes set them), the codec of a typed text and the source
// of its axis. The windows give the codecs that need a sensor's conversion.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "image/CellCodec.h"
#include "image/MapBlock.h"

namespace image {

enum class AxisSource {
    LoadSpan,   // fixed points over the span of the table's load sensor (or RPM)
    BlockSteps, // the running sums of the block's own step bytes
};

struct TableBlock {
    enum class Shape {
        Column, // row r's value at first + r - 1, shown in grid column valueCol
        Map,    // a map block at first; cell (r, c) in grid row r, column c
    };
    Shape shape = Shape::Column;
    std::function<int()> first;
    std::function<int()> rows;
    std::function<int()> cols;
    std::function<int()> valueCol;
    CellCodec codec;
    AxisSource axis = AxisSource::LoadSpan;

    // A map block's layout (a column table's is no map).
    MapBlock layout() const { return {first(), cols(), rows()}; }
    // Whether the image's layout has the table: a map block without its place would
    // edit settings bytes.
    bool placed() const;
    // The image byte of grid cell (r, c); none for a cell without one.
    std::optional<int> cellByte(int r, int c) const;
    // The bytes the table holds as it is sized now (a map block's from its count byte).
    int firstByte() const { return first(); }
    int lastByte() const;
};

// The tables at their places; the codecs that need a sensor or the shown image's
// scale are the windows'.
constexpr int kTableRows = 21;
constexpr int kLambdaRows = 17;
constexpr int kIg2ndFirst = 191;
constexpr int kFuelMapFirst = 100;
constexpr int kFuelRpmFirst = 133;
constexpr int kLambdaFirst = 154;
// The grid column of the 2-D tables' values.
constexpr int kTableValueCol = 2;
constexpr int kPwmMaps = 4;
constexpr int kPwmFirst = 896;
constexpr int pwmMapFirst(int k) {
    return kPwmFirst + kTableRows * (k - 1);
}

TableBlock ig2ndTable();
TableBlock fuelMapTable();
TableBlock fuelRpmTable();
TableBlock lambdaTable();
// PWM map k (1..4); `valueCol` follows the map's load (RPM or a sensor).
TableBlock pwmTable(int k, std::function<int()> valueCol);
TableBlock fuelMap3D();
TableBlock ignitionMap3D();
// One column and five rows at its fixed place, whatever its count bytes hold.
TableBlock pwm2FuelCorrTable();

struct NamedTable {
    const char *name;
    TableBlock block;
};
// The eleven tables the grids edit.
std::vector<NamedTable> imageTables();

} // namespace image
