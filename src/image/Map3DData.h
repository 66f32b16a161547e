#pragma once
// The maps the 3-D map window computes from what other windows show (none of them is a
// block of the image): "2nd Fuel", "PWM 1" and "Acc fuel" as arrays of text cells, and
// the data table printed from such an array. Pure: the window hands in the grid texts
// and bar values it reads.
#include <QString>
#include <cstdint>
#include <vector>

namespace image {

// Map3D_cells: [p, q], p over the RPM points, q over the load points, both from 0;
// column p = 0 holds the load labels ("<" + text), row q = 0 the RPM labels (text +
// ">"), [0, 0] stays empty. Values are general number texts; a cell no step filled is
// empty.
class Map3DCells {
public:
    Map3DCells() = default;
    Map3DCells(int lastP, int lastQ)
        : points_(lastP + 1), loads_(lastQ + 1), cells_(size_t(points_) * size_t(loads_)) {}
    // Counts including the label row and column.
    int points() const { return points_; }
    int loads() const { return loads_; }
    bool has(int p, int q) const { return p >= 0 && p < points_ && q >= 0 && q < loads_; }
    const QString &at(int p, int q) const { return cells_[index(p, q)]; }
    void set(int p, int q, const QString &text) {
        if (has(p, q)) cells_[index(p, q)] = text;
    }
    bool operator==(const Map3DCells &) const = default;

private:
    size_t index(int p, int q) const { return size_t(p) * size_t(loads_) + size_t(q); }
    int points_ = 0, loads_ = 0;
    std::vector<QString> cells_;
};

// One grid column read from row 1 down: texts[i] is grid row i + 1.
using GridColumn = std::vector<QString>;

// The fuel MAP table (load texts, column 1; values in ms, column 2) and the fuel RPM
// table (RPM texts, column 0; percentages, column 2). The RPM table's rows give the
// RPM points.
struct FuelTables {
    GridColumn mapLoad, mapValue;
    GridColumn rpmLabel, rpmPercent;
};
Map3DCells fuelMap3D(const FuelTables &t);

// The PWM 1 table (RPM texts, column 0; values, its value column) and the load
// compensation: the load points a and b (raw byte units) with their factors fa and fb
// (200 is a factor of 1).
struct PwmTable {
    GridColumn rpmLabel, value;
    int a = 0, fa = 200, b = 0, fb = 200;
};
Map3DCells pwmMap3D(const PwmTable &t);

// The acceleration-fuel settings as their bars hold them (0..255 each): threshold
// change and fast load change, their fuels, low and high RPM, and the RPM factors.
struct AccFuelSettings {
    int thr0 = 0, thr1 = 0, gain0 = 0, gain1 = 0, rpm0 = 0, rpm1 = 0, comp0 = 128, comp1 = 128;
};
Map3DCells accFuelMap3D(const AccFuelSettings &s);

// The data table: one line per load point, the highest first, each with the cells of
// columns 0..columns-1 that the array has, numbers with two decimals, every cell
// followed by a tab and the line by CR LF.
QString map3DDataTable(const Map3DCells &cells, int columns);

} // namespace image
