/*
 * Turns an operating point, given as break-point indexes and fractions, into live cells and twip
 * positions on a map grid. placeCursor first settles the cells, then the marker, then each bar,
 * asking the grid for column and row offsets as it goes. Each offset may be missing, and then only
 * the parts that depend on it stay empty. The live cells are limited to the map's size, while the
 * bars are limited by the grid's own column and row counts.
 */
#include "logging/CursorFrame.h"

#include <algorithm>

#include "core/Numbers.h"

namespace logging {
namespace {

constexpr int kBarThickness = 50;
constexpr int kMarkerLeft = 275, kMarkerSpanX = 490;
constexpr int kMarkerTop = 115, kMarkerSpanY = 195;
constexpr int kRightOverhang = 100;
constexpr int kRowFrameLeft = 25, kRowFrameTop = 100, kPwmMap1RowFrameTop = 90;

// Bar lengths by block size: the horizontal bars' width and the vertical bars' height,
// ignition then fuel.
struct BarLengths {
    int across[2];
    int down[2];
};
// Indexed by block size minus 1, then by bar direction, then by map kind.
constexpr BarLengths kLengths[] = {
    {{540, 525}, {220, 225}}, {{1070, 1050}, {440, 425}}, {{1600, 1550}, {640, 620}}};

int nearest(double x) {
    return int(core::roundHalfEven(x));
}

// An unset position function counts as an unknown position, since calling an empty std::function
// would throw.
std::optional<int> at(const std::function<std::optional<int>(int)> &pos, int i) {
    return pos ? pos(i) : std::nullopt;
}

std::optional<int> shifted(std::optional<int> v, int by) {
    if (v) *v += by;
    return v;
}

LiveCells liveCells(BlockSize size, int c, int r, double fc, double fr, int mapCols, int mapRows) {
    LiveCells cells;
    const int span = int(size);
    // A 1x1 block goes to the nearest break-point: index 4 with fraction 0.6 gives cell 5, and
    // exactly 0.5 rounds to the even 0 and stays on 4. Larger blocks ignore the fractions and
    // start at the index itself, so 2x2 at 4 covers 4 and 5.
    if (size == BlockSize::One) {
        cells.col = c + nearest(fc);
        cells.row = r + nearest(fr);
    } else {
        cells.col = c;
        cells.row = r;
        cells.colEnd = c + span - 1;
        cells.rowEnd = r + span - 1;
    }
    // The block stays inside the map, whatever the point: the buttons address its bytes.
    const auto inside = [](int v, int n) { return std::clamp(v, 1, std::max(1, n)); };
    // The lower limit is 1 even for a map size of 0. Start and end are limited separately, so a
    // block over the edge shrinks: 3x3 at column 0 covers columns 1 to 2.
    cells.col = inside(cells.col, mapCols);
    cells.row = inside(cells.row, mapRows);
    if (cells.colEnd) cells.colEnd = std::max(cells.col, inside(*cells.colEnd, mapCols));
    if (cells.rowEnd) cells.rowEnd = std::max(cells.row, inside(*cells.rowEnd, mapRows));
    return cells;
}

} // namespace

CursorPlacement placeCursor(const GridGeometry &g, MapKind kind, BlockSize size, int c, int r, double fc,
                            double fr, int mapCols, int mapRows) {
    CursorPlacement p;
    p.cells = liveCells(size, c, r, fc, fr, mapCols, mapRows);

    const std::optional<int> markerX = at(g.colPos, c), markerY = at(g.rowPos, r);
    // The fraction moves the marker along a fixed span: 0.5 across puts it 275 + 245 = 520 twips
    // right of the column's left edge.
    if (markerX && markerY)
        p.marker = {g.left + *markerX + kMarkerLeft + nearest(kMarkerSpanX * fc),
                    g.top + *markerY + kMarkerTop + nearest(kMarkerSpanY * fr)};

    const bool one = size == BlockSize::One;
    const int oc = one ? nearest(fc) : 0, orow = one ? nearest(fr) : 0;
    // Steps from the index to the first column or row past the block, where the closing bar goes.
    // A 1x1 block at fraction 0.6 starts 1 further on and ends at 2; a 3x3 block ends at 3.
    const int ec = one ? 1 + nearest(fc) : int(size), er = one ? 1 + nearest(fr) : int(size);
    const BarLengths &len = kLengths[int(size) - 1];
    const int which = kind == MapKind::Ignition ? 0 : 1;
    const int across = len.across[which], down = len.down[which];

    // Above the last break-point the block's first column (row) would lie past the grid:
    // the frame then starts on the last one, where the live cell is.
    const int startCol = std::min(c + oc, g.cols - 1), startRow = std::min(r + orow, g.rows - 1);
    const std::optional<int> left = at(g.colPos, startCol), top = at(g.rowPos, startRow);
    // The top and left bars share the block's upper left corner, so both need both offsets. The
    // bottom bar can do without the top offset, and the right bar without the left one.
    if (left && top) {
        p.bars[1] = TwipsRect{g.left + *left, g.top + *top, across, kBarThickness};
        p.bars[2] = TwipsRect{g.left + *left, g.top + *top, kBarThickness, down};
    }
    if (left) {
        // When no row follows the block, the grid's bottom edge takes the place of the next row's
        // top.
        const std::optional<int> bottom =
            r + er < g.rows ? shifted(at(g.rowPos, r + er), g.top) : std::optional<int>(g.top + g.height);
        if (bottom) p.bars[0] = TwipsRect{g.left + *left, *bottom, across, kBarThickness};
    }
    if (top) {
        // The right bar sits on the next column's left edge if there is one. A block ending with
        // the last column adds the column width to that column's left edge, and one reaching
        // further is measured from the grid's right edge. Without a column width the last two
        // cases give no bar.
        std::optional<int> right;
        if (c + ec < g.cols)
            right = shifted(at(g.colPos, c + ec), g.left);
        else if (c + ec == g.cols && g.col2Width)
            right = shifted(at(g.colPos, c + ec - 1), g.left + *g.col2Width);
        else if (c + ec > g.cols && g.col2Width)
            right = g.left + g.width + *g.col2Width - kRightOverhang;
        if (right) p.bars[3] = TwipsRect{*right, g.top + *top, kBarThickness, down};
    }
    return p;
}

std::optional<std::pair<int, int>> rowFrameAt(const GridGeometry &g, const RowMark &mark, bool pwmMap1) {
    const std::optional<int> x = at(g.colPos, mark.col), y = at(g.rowPos, mark.row);
    // Both offsets are needed, so a mark outside the grid yields no frame.
    if (!x || !y) return std::nullopt;
    return std::pair{g.left + *x + kRowFrameLeft,
                     g.top + *y + (pwmMap1 ? kPwmMap1RowFrameTop : kRowFrameTop)};
}

} // namespace logging
