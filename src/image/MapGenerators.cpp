/*
 * Computes base maps in a row-major byte vector and moves such vectors between a block and the
 * image. A generator changes the vector in place and touches no image byte; writeCells carries the
 * result over. Each generator first gives whole rows one code from the load axis, then adjusts the
 * columns over rpm. The second pass works on the bytes the first one stored, so the passes can't
 * be swapped or merged without changing the rounding. Rows the first pass skipped are left out of
 * the second.
 */
#include "image/MapGenerators.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"

namespace image::autosetup {
namespace {

std::optional<double> finiteValue(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

uint8_t clamped(double v) {
    return core::byte_chk(v);
}

// The code of a value read back from its text form, clamped to a byte.
uint8_t codeOf(double v) {
    return clamped(core::val_chk(v));
}

// Row and column are 0-based here, while MapBlock::cellByte is called with 1-based ones.
size_t cellIndex(size_t row, size_t col, size_t cols) {
    return row * cols + col;
}

bool withoutSteps(const std::vector<std::optional<double>> &points) {
    if (points.size() < 2 || !points.front()) return false;
    // The points are compared as optionals, so one empty point among equal numbers makes the
    // answer false.
    return std::all_of(points.begin(), points.end(), [&](const auto &p) { return p == points.front(); });
}

} // namespace

MissingSteps missingSteps(const ShownAxes &axes) {
    return {withoutSteps(axes.rpm), withoutSteps(axes.load)};
}

Cells readCells(const Image &image, const MapBlock &block) {
    Cells cells;
    cells.reserve(size_t(block.rows * block.cols));
    for (int r = 1; r <= block.rows; ++r)
        for (int c = 1; c <= block.cols; ++c)
            cells.push_back(uint8_t(image.byte(block.cellByte(r, c))));
    return cells;
}

int writeCells(Image &image, const MapBlock &block, const Cells &cells) {
    size_t i = 0;
    int changed = 0;
    for (int r = 1; r <= block.rows; ++r)
        for (int c = 1; c <= block.cols; ++c) {
            const int b = block.cellByte(r, c);
            // The cells must come in readCells' order and cover the whole block: at() throws when
            // the vector is too short.
            const uint8_t v = cells.at(i++);
            if (image.byte(b) == v) continue;
            image.edit(b, v, effect::Mark);
            ++changed;
        }
    return changed;
}

uint8_t injectionCode(double ms) {
    if (ms <= 0) return 0;
    // Both bounds are excluded; from 1.06 on the formula below yields 1 by itself. Further up, 2.2
    // ms gives 20 and 5 ms gives 50.
    if (ms > 0.53 && ms < 1.06) return 1;
    if (ms < 2.5) return codeOf((ms - 1) / 0.06);
    return codeOf(ms / 0.1);
}

uint8_t degreeByte(double degrees) {
    return codeOf(degrees / 0.2);
}

void generateFuelMap(const FuelMapInputs &in, const ShownAxes &axes, Cells &cells) {
    const size_t cols = axes.rpm.size();
    const size_t rows = axes.load.size();
    if (cells.size() != rows * cols) return;

    // Row pass: the time rises linearly in MAP, scaled to 100 % VE, plus the opening time.
    std::vector<bool> rowDone(rows, false);
    const double span = in.maxMap - in.idleMap;
    for (size_t i = 0; i < rows; ++i) {
        // A zero span or a zero middle VE point would divide by zero, so the row keeps its
        // incoming codes.
        if (!axes.load[i] || span == 0 || in.ve[2] == 0) continue;
        const std::optional<double> raw = finiteValue(in.pulseAtMaxMap / span * (*axes.load[i] - in.idleMap));
        if (!raw) continue;
        // The middle VE point is the reference. With a pulse of 10 ms over 0.2 to 1.2 bar, a load
        // of 0.7 gives 5 ms; at ve[2] = 80 that becomes 6.25, and an offset of 0.75 makes it 7 ms,
        // code 70. The column pass later multiplies by 0.8 where VE is 80, which gives 56.
        const double t = core::roundHalfEven(*raw, 2) * 100 / in.ve[2] + in.offset;
        if (!std::isfinite(t)) continue;
        const uint8_t code = injectionCode(t);
        for (size_t j = 0; j < cols; ++j)
            cells[cellIndex(i, j, cols)] = code;
        rowDone[i] = true;
    }

    // Column pass: VE over rpm, flat below the first point and above the last, by six
    // segments taken in turn; a segment whose condition fails at once takes no column.
    std::vector<std::optional<double>> factor(cols);
    // Shared by all segments and never moved back, so a column on a common end point belongs to
    // the earlier segment. An empty rpm point stops every segment, and the final loop then gives
    // that column and all after it the last VE.
    size_t j = 0;
    const auto take = [&](auto inSegment, auto factorAt) {
        while (j < cols && axes.rpm[j] && inSegment(*axes.rpm[j])) {
            factor[j] = factorAt(*axes.rpm[j]);
            ++j;
        }
    };
    const auto &R = in.rpm;
    const auto &E = in.ve;
    take([&](double s) { return s <= R[0]; }, [&](double) { return std::optional<double>(E[0] / 100); });
    for (size_t k = 1; k <= 4; ++k)
        take([&](double s) { return R[k - 1] <= s && s <= R[k]; },
             [&](double s) -> std::optional<double> {
                 // Equal points would divide by zero. The column is still used up, but without a
                 // factor, so it keeps its row-pass codes.
                 if (R[k] == R[k - 1]) return std::nullopt;
                 return finiteValue((E[k - 1] + (E[k] - E[k - 1]) / (R[k] - R[k - 1]) * (s - R[k - 1])) /
                                    100);
             });
    for (; j < cols; ++j)
        factor[j] = E[4] / 100;

    for (size_t i = 0; i < rows; ++i) {
        if (!rowDone[i]) continue;
        for (size_t c = 0; c < cols; ++c)
            if (factor[c]) {
                uint8_t &cell = cells[cellIndex(i, c, cols)];
                cell = clamped(cell * *factor[c]);
            }
    }
}

std::optional<IdleBlock> generateIgnitionMap(const IgnitionMapInputs &in, const ShownAxes &axes,
                                             Cells &cells) {
    if (in.load == IgnitionLoad::Other) return std::nullopt;
    const size_t cols = axes.rpm.size();
    const size_t rows = axes.load.size();
    // An empty result therefore also means that the cells don't match the axes; nothing has been
    // written in that case either.
    if (cells.size() != rows * cols) return std::nullopt;
    const double a = in.maxRpmAdvance;

    // Load part: advance towards zero load, retard under boost (MAP only).
    std::vector<bool> rowDone(rows, false);
    const auto setRow = [&](size_t i, double degrees) {
        if (!std::isfinite(degrees)) return;
        const uint8_t b = degreeByte(degrees);
        for (size_t c = 0; c < cols; ++c)
            cells[cellIndex(i, c, cols)] = b;
        rowDone[i] = true;
    };
    if (in.load == IgnitionLoad::Throttle) {
        // The last load row is the reference: it gets a, and load 0 would get a plus the zero load
        // advance. With a = 30, 10 extra and a top of 100, load 20 gives 38 degrees. If the top is
        // empty or 0, no row is set and the slope has no effect, yet the idle block below is still
        // written.
        const std::optional<double> top = rows ? axes.load[rows - 1] : std::nullopt;
        for (size_t i = 0; i < rows; ++i)
            if (top && *top != 0 && axes.load[i])
                setRow(i, core::roundHalfEven(a + ((*top - *axes.load[i]) * in.zeroLoadAdvance) / *top, 2));
    } else {
        bool boost = false;
        for (size_t i = 0; i < rows; ++i) {
            if (!axes.load[i]) continue;
            const double load = *axes.load[i];
            // Boost latches: after the first row above 1.0, all later rows use the retard formula.
            // With a = 30 and a retard of 5, load 1.4 gives 28 degrees.
            boost = boost || load > 1.0;
            setRow(i, boost ? a - core::roundHalfEven((load - 1) * in.retard, 2)
                            : core::roundHalfEven(a + (1 - load) * in.zeroLoadAdvance, 2));
        }
    }

    // Rpm slope: nothing lost at the max rpm point, a - b at 1000 rpm, flat above.
    if (in.maxRpm != 1000) {
        const double slope = (a - in.idleAdvance) / (in.maxRpm - 1000);
        for (size_t c = 0; c < cols; ++c) {
            if (!axes.rpm[c]) continue;
            const double degrees = slope * (in.maxRpm - *axes.rpm[c]);
            if (!std::isfinite(degrees)) continue;
            // Above the max rpm point the degrees are negative and clamp to 0, which keeps the map
            // flat there. With a = 30, b = 10 and a max rpm of 6000, the slope is 0.004, so 3500
            // rpm loses 10 degrees, or 50 units.
            const uint8_t retard = degreeByte(degrees);
            for (size_t i = 0; i < rows; ++i)
                if (rowDone[i]) {
                    uint8_t &cell = cells[cellIndex(i, c, cols)];
                    cell = clamped(double(cell) - retard);
                }
        }
    }

    // The 15 degree idle block: columns up to 1500 rpm, rows up to the idle load.
    const double idleLoad = in.load == IgnitionLoad::Throttle ? 2.5 : 0.8;
    IdleBlock block;
    // Counting stops at the first empty or larger point, so the block is one rectangle from the
    // low corner.
    while (size_t(block.cols) < cols && axes.rpm[size_t(block.cols)] && *axes.rpm[size_t(block.cols)] <= 1500)
        ++block.cols;
    while (size_t(block.rows) < rows && axes.load[size_t(block.rows)] &&
           *axes.load[size_t(block.rows)] <= idleLoad)
        ++block.rows;
    // Written last, so it overrides both passes, even in rows they skipped. 15 degrees are byte
    // 75.
    const uint8_t idle = degreeByte(15);
    for (int i = 0; i < block.rows; ++i)
        for (int c = 0; c < block.cols; ++c)
            cells[cellIndex(size_t(i), size_t(c), cols)] = idle;
    return block;
}

} // namespace image::autosetup
