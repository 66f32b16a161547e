/*
 * Does the arithmetic of the tools that edit the two 3-D maps, without touching the image. The
 * visible tabs give the map, a grid selection or the live block gives a rectangle, and cells()
 * clips it and pairs each cell left with its image byte. Most of the work is then one new byte per
 * cell, while smoothed() takes a whole rectangle and reads its bytes through a callback.
 */
#include "image/TableTools3D.h"

#include <algorithm>

#include "core/Numbers.h"
#include "image/MapConversion.h"

namespace image::tools3d {

namespace {
constexpr int kIgnitionMainTab = 1, kFuelMainTab = 2;
constexpr double kDegreesPerUnit = 0.2;
constexpr double kMsPerTenthCode = 0.1, kMsPerSmallCode = 0.06;
constexpr int kFirstTenthCode = 25;

const MapCodec &codecOf(Map map) {
    return map == Map::Fuel ? kFuelCodec : kIgnitionCodec;
}
} // namespace

std::optional<Map> target(const tools2d::VisibleTabs &tabs) {
    if (tabs.main == kIgnitionMainTab && tabs.ignition == 0) return Map::Ignition;
    if (tabs.main == kFuelMainTab && tabs.fuel == 0) return Map::Fuel;
    return std::nullopt;
}

Rect selection(int row, int col, int rowSel, int colSel) {
    return {std::min(row, rowSel), std::max(row, rowSel), std::min(col, colSel), std::max(col, colSel)};
}

// A rectangle wholly off the map comes back inverted: rows 6..8 on a map of five rows become 6..5,
// which empty() reports.
Rect clipped(const Rect &r, const MapBlock &b) {
    return {std::max(r.r1, 1), std::min(r.r2, b.rows), std::max(r.c1, 1), std::min(r.c2, b.cols)};
}

std::vector<CellAt> cells(const MapBlock &b, const Rect &r) {
    const Rect in = clipped(r, b);
    std::vector<CellAt> out;
    // This must come before the reserve: an inverted range can make the product negative, which
    // size_t would turn into a huge count.
    if (in.empty()) return out;
    out.reserve(size_t((in.r2 - in.r1 + 1) * (in.c2 - in.c1 + 1)));
    for (int row = in.r1; row <= in.r2; ++row)
        for (int col = in.c1; col <= in.c2; ++col)
            out.push_back({row, col, b.cellByte(row, col)});
    return out;
}

// Unlike the 2-D tool, this always gives a byte: 255 stepped up stays 255.
uint8_t stepped(uint8_t byte, int direction) {
    return core::byte_chk(double(byte + direction));
}

// The flat ramps subtract the other way round, so their offset is 0 or negative inside `sel` and
// one addition serves all eight. With rows 2..5 selected, byte 100 in row 4 becomes 102 with
// SteepLoad, 98 with FlatLoad and 99 with FlatLoadB.
uint8_t ramped(Ramp ramp, uint8_t byte, const Rect &sel, int row, int col) {
    int offset = 0;
    switch (ramp) {
    case Ramp::SteepLoad:
        offset = row - sel.r1;
        break;
    case Ramp::SteepLoadB:
        offset = sel.r2 - row;
        break;
    case Ramp::SteepRpm:
        offset = col - sel.c1;
        break;
    case Ramp::SteepRpmL:
        offset = sel.c2 - col;
        break;
    case Ramp::FlatLoad:
        offset = sel.r1 - row;
        break;
    case Ramp::FlatLoadB:
        offset = row - sel.r2;
        break;
    case Ramp::FlatRpm:
        offset = sel.c1 - col;
        break;
    case Ramp::FlatRpmL:
        offset = col - sel.c2;
        break;
    }
    return core::byte_chk(double(byte + offset));
}

// The two scales meet at code 25: 24 gives 1 + 0.06 * 24 = 2.44 ms, 25 gives 2.5 ms. Code 0 needs
// its own case, as the lower scale would make it 1 ms.
double fuelTime(uint8_t byte) {
    if (byte == 0) return 0;
    if (byte < kFirstTenthCode) return 1 + kMsPerSmallCode * byte;
    return kMsPerTenthCode * byte;
}

uint8_t scaledIgnition(uint8_t byte, double percent) {
    const double degrees = kDegreesPerUnit * byte * percent / 100;
    return core::byte_chk(core::val_chk(degrees / kDegreesPerUnit));
}

// Only the time above the offset is scaled: code 100 is 10 ms, so 50 % with an offset of 1 ms
// gives 9 * 0.5 + 1 = 5.5 ms.
uint8_t scaledFuel(uint8_t byte, double percent, double offset) {
    return fuelTimeByte((fuelTime(byte) - offset) * percent / 100 + offset);
}

QString setValueText(Map map, const QString &typed) {
    return codecOf(map).cap(typed);
}

// The text must have been through setValueText() first.
uint8_t setValueByte(Map map, const QString &capped) {
    return codecOf(map).typed(capped);
}

// `sel` is not clipped here, so the caller must pass cells that `byteAt` can read. End cells are
// read but not returned, so they keep their values.
std::vector<Cell> smoothed(Along along, const Rect &sel,
                           const std::function<uint8_t(int row, int col)> &byteAt) {
    std::vector<Cell> out;
    auto line = [](int at, int from, int to, double f, double l) {
        // An inner cell needs ends at least two apart, so the divisor is never 0. Ends 10 and 20
        // in columns 1 and 5 give 12.5, 15 and 17.5, stored as 12, 15 and 18.
        const double k = (l - f) / (to - from);
        return uint8_t(core::roundHalfEven((at - from) * k + f));
    };
    if (along == Along::Columns) {
        for (int r = sel.r1; r <= sel.r2; ++r)
            for (int c = sel.c1 + 1; c < sel.c2; ++c)
                out.push_back({r, c, line(c, sel.c1, sel.c2, byteAt(r, sel.c1), byteAt(r, sel.c2))});
    } else {
        for (int c = sel.c1; c <= sel.c2; ++c)
            for (int r = sel.r1 + 1; r < sel.r2; ++r)
                out.push_back({r, c, line(r, sel.r1, sel.r2, byteAt(sel.r1, c), byteAt(sel.r2, c))});
    }
    return out;
}

// Two and Three are treated alike: the caller's end cell sets their extent. Corners are not
// sorted, so an end before the live cell makes the rectangle empty.
Rect liveBlock(BlockSize size, int row, int col, int rowEnd, int colEnd) {
    if (size == BlockSize::One) return {row, row, col, col};
    return {row, rowEnd, col, colEnd};
}

} // namespace image::tools3d
