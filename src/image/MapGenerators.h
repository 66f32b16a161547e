#pragma once
// The auto setup's base maps: the fuel map from the calculator's pulse and VE points, the
// ignition map from four advance figures. Both fill every cell of their 3-D block from
// the axis points as the grids show them; a cell whose step cannot be computed is left
// as that step found it. The cells reach the image as edits: each changed byte is marked.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "image/Image.h"
#include "image/MapBlock.h"

namespace image::autosetup {

// The axis points as the map grids show them: rpm per column, load per row (row 1, the
// lowest load, first); empty where a point has no number.
struct ShownAxes {
    std::vector<std::optional<double>> rpm;
    std::vector<std::optional<double>> load;
};

// An axis whose points all show one value has no steps (a fresh image's maps): a map
// generated over it would be alike in every column or row. One point has no steps to miss.
struct MissingSteps {
    bool rpm = false;
    bool load = false;
    bool any() const { return rpm || load; }
};
MissingSteps missingSteps(const ShownAxes &axes);

// A block's cells row by row, row 1 first.
using Cells = std::vector<uint8_t>;
Cells readCells(const Image &image, const MapBlock &block);
// Stores the cells that differ from the image's, each marked as an edit (the caller asks
// for the write once); how many bytes changed.
int writeCells(Image &image, const MapBlock &block, const Cells &cells);

// An injection time in ms as a fuel cell's code (0 = 0 ms, 1..24 = 1 + 0.06 x code,
// from 25 on 0.1 x code).
uint8_t injectionCode(double ms);
// Degrees of advance as an ignition cell's byte (0.2 degree units).
uint8_t degreeByte(double degrees);

struct FuelMapInputs {
    double pulseAtMaxMap = 0; // ms, without the opening time
    double maxMap = 0;        // bar
    double idleMap = 0;       // bar
    double offset = 0;        // injector opening time, ms
    std::array<double, 5> rpm{};
    std::array<double, 5> ve{}; // %
};
void generateFuelMap(const FuelMapInputs &in, const ShownAxes &axes, Cells &cells);

enum class IgnitionLoad { Throttle, Map, Other };
struct IgnitionMapInputs {
    double maxRpmAdvance = 0;   // a: at the reference load and the max rpm point
    double idleAdvance = 0;     // b: at the reference load and 1000 rpm
    double retard = 0;          // r: per bar above 1 bar (MAP only)
    double zeroLoadAdvance = 0; // v: extra at zero load
    double maxRpm = 0;
    IgnitionLoad load = IgnitionLoad::Other;
};
// The 15 degree block in the map's low corner: its columns and rows from 1.
struct IdleBlock {
    int cols = 0;
    int rows = 0;
};
// Nothing for a load sensor that is neither throttle nor MAP (no cell written).
std::optional<IdleBlock> generateIgnitionMap(const IgnitionMapInputs &in, const ShownAxes &axes,
                                             Cells &cells);

} // namespace image::autosetup
