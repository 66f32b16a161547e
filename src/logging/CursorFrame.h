#pragma once
// Placement of the operating point on a map grid: the marker at the interpolated point,
// the four bars framing the live block and the live cells the live-adjust buttons read,
// and the frame that marks the row of a 2-D table. Positions are twips on the grid's
// page; the grid's geometry is read afresh for every placement.
#include <array>
#include <functional>
#include <optional>

#include "logging/OperatingPoint.h"

namespace logging {

struct GridGeometry {
    int left = 0, top = 0, width = 0, height = 0;
    // Column and row counts, header included.
    int cols = 0, rows = 0;
    // Offsets of a column's left edge and a row's top edge within the grid; empty
    // where the grid cannot tell (outside it).
    std::function<std::optional<int>(int)> colPos;
    std::function<std::optional<int>(int)> rowPos;
    std::optional<int> col2Width;
};

struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipsRect &) const = default;
};

// The live block: 1x1, 2x2 or 3x3 cells.
enum class BlockSize { One = 1, Two = 2, Three = 3 };

struct LiveCells {
    int col = 0, row = 0;
    // Written for 2x2 and 3x3 only: a 1x1 placement keeps the last ends.
    std::optional<int> colEnd, rowEnd;
};

struct CursorPlacement {
    // Left and top of the marker; empty where the grid could not place it.
    std::optional<std::pair<int, int>> marker;
    // Bottom, top, left and right edge; an empty bar keeps its place.
    std::array<std::optional<TwipsRect>, 4> bars;
    LiveCells cells;
};

// c, r: the break-point indexes (0..N, 0..M) and fc, fr their fractions; mapCols and
// mapRows the map's N and M, which hold the live block inside the map.
CursorPlacement placeCursor(const GridGeometry &grid, MapKind kind, BlockSize size, int c, int r, double fc,
                            double fr, int mapCols, int mapRows);

// Left and top of a row frame on `mark`; PWM map 1 sits 10 twips higher.
std::optional<std::pair<int, int>> rowFrameAt(const GridGeometry &grid, const RowMark &mark, bool pwmMap1);

} // namespace logging
