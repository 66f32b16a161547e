#pragma once
// The 3-D map tools' rules as pure functions: which map the visible tabs offer, the
// rectangle of cells a grid selection or the live block covers (always inside the
// map's cells), and the byte each tool makes of a cell.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "image/MapBlock.h"
#include "image/TableTools2D.h"

namespace image::tools3d {

enum class Map { Ignition, Fuel };

// Nothing unless a 3-D map page is in front.
std::optional<Map> target(const tools2d::VisibleTabs &tabs);

// Rows r1..r2 and columns c1..c2, both inclusive; empty when either range is.
struct Rect {
    int r1 = 1, r2 = 0, c1 = 1, c2 = 0;
    bool empty() const { return r1 > r2 || c1 > c2; }
    bool operator==(const Rect &) const = default;
};

// The corners of a grid selection in ascending order, whichever corner came first.
Rect selection(int row, int col, int rowSel, int colSel);
// The part of `r` on the map's cells, rows 1..M and columns 1..N: the fixed header row
// and column and anything past the map hold axis steps or other settings.
Rect clipped(const Rect &r, const MapBlock &b);
// The cells of `r` (clipped first) with their image bytes, row by row, left to right.
struct CellAt {
    int row, col, byte;
};
std::vector<CellAt> cells(const MapBlock &b, const Rect &r);

// "+" and "-": one raw unit, clamped to the byte (a cell at its limit keeps its value).
uint8_t stepped(uint8_t byte, int direction);

// The eight ramps: steep adds, flat takes away one unit per row (Load) or column (Rpm)
// from the anchor: the first row or column, or the last for the "B" and "L" buttons.
enum class Ramp { SteepLoad, SteepLoadB, SteepRpm, SteepRpmL, FlatLoad, FlatLoadB, FlatRpm, FlatRpmL };
uint8_t ramped(Ramp ramp, uint8_t byte, const Rect &sel, int row, int col);

// Injection time of a fuel byte in ms.
double fuelTime(uint8_t byte);
// "Scale %": degrees scaled about 0; fuel time scaled about the injector offset (ms).
uint8_t scaledIgnition(uint8_t byte, double percent);
uint8_t scaledFuel(uint8_t byte, double percent, double offset);

// "Set value": the text as the map's limit caps it (what the cells show until the
// refresh), and the byte of a capped text; a text that is no number gives 0.
QString setValueText(Map map, const QString &typed);
uint8_t setValueByte(Map map, const QString &capped);

// The inner cells of each row ("Smoothern columns") or column ("Smoothern rows") set on
// the line between its end cells, halves to the even byte. No inner cell: nothing.
enum class Along { Columns, Rows };
struct Cell {
    int row, col;
    uint8_t value;
    bool operator==(const Cell &) const = default;
};
std::vector<Cell> smoothed(Along along, const Rect &sel,
                           const std::function<uint8_t(int row, int col)> &byteAt);

// The block of the live adjustment: the live cell alone (1x1) or from it to its end.
enum class BlockSize { One, Two, Three };
Rect liveBlock(BlockSize size, int row, int col, int rowEnd, int colEnd);

} // namespace image::tools3d
