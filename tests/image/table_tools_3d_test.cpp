// The 3-D map tools' rules: the map the visible tabs offer, the cells a selection or
// the live block covers (never outside the map's cells), and the byte each tool makes.
#include <gtest/gtest.h>

#include "image/MapConversion.h"
#include "image/TableTools3D.h"

namespace {

namespace t3d = image::tools3d;
using t3d::Map;
using t3d::Rect;

// Image positions where the two map blocks begin; the cells start further on, behind the axis
// steps.
constexpr int kFuelBase = 256, kIgnBase = 653;

image::MapBlock block(int base, int cols, int rows) {
    return {base, cols, rows};
}

// Keeps the order in which cells() delivers, so the comparisons below check the order of the cells
// as well as their positions.
std::vector<int> bytesOf(const image::MapBlock &b, const Rect &r) {
    std::vector<int> out;
    for (const t3d::CellAt &c : t3d::cells(b, r))
        out.push_back(c.byte);
    return out;
}

// Each main tab looks at its own sub-tab alone: ignition with fuel tab 3 is still a target, and so
// is fuel with ignition tab 2.
TEST(TableTools3D, OnlyTheTwo3DMapPagesAreTargets) {
    struct Case {
        image::tools2d::VisibleTabs tabs;
        std::optional<Map> map;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {}},        {{1, 0, 0, 0}, Map::Ignition},
        {{1, 1, 0, 0}, {}},        {{2, 0, 0, 0}, Map::Fuel},
        {{2, 0, 1, 0}, {}},        {{2, 0, 4, 0}, {}},
        {{3, 0, 0, 0}, {}},        {{1, 0, 3, 0}, Map::Ignition},
        {{2, 2, 0, 0}, Map::Fuel},
    };
    for (const Case &c : cases)
        EXPECT_EQ(t3d::target(c.tabs), c.map) << c.tabs.main << "/" << c.tabs.ignition << "/" << c.tabs.fuel;
}

// The first cell lies at base + 2 + cols + rows, since the block holds two bytes and one step per
// column and row before its cells. For 21 x 16 at 256 that is 295; for 18 x 11 at 653 it is 684.
// The start therefore moves whenever the size changes.
TEST(TableTools3D, AWholeMapCoversExactlyItsCellsAtEverySize) {
    struct Case {
        int base, cols, rows, first, last;
    };
    const Case cases[] = {
        {kFuelBase, 19, 18, 295, 636}, {kFuelBase, 21, 16, 295, 630}, {kFuelBase, 16, 21, 295, 630},
        {kFuelBase, 25, 13, 296, 620}, {kFuelBase, 13, 25, 296, 620}, {kFuelBase, 18, 11, 287, 484},
        {kFuelBase, 11, 11, 280, 400}, {kFuelBase, 15, 13, 286, 480}, {kIgnBase, 18, 11, 684, 881},
        {kIgnBase, 11, 18, 684, 881},  {kIgnBase, 15, 13, 683, 877},  {kIgnBase, 11, 11, 677, 797},
    };
    for (const Case &c : cases) {
        const auto b = block(c.base, c.cols, c.rows);
        // The corners are passed bottom right first, so the whole map must come out in rising
        // order even from a backward selection.
        const std::vector<int> bytes = bytesOf(b, t3d::selection(c.rows, c.cols, 1, 1));
        // The count is asserted because front() and back() below need at least one element.
        ASSERT_EQ(int(bytes.size()), c.cols * c.rows) << c.cols << "x" << c.rows;
        EXPECT_EQ(bytes.front(), c.first) << c.cols << "x" << c.rows;
        EXPECT_EQ(bytes.back(), c.last) << c.cols << "x" << c.rows;
        for (size_t i = 1; i < bytes.size(); ++i)
            ASSERT_EQ(bytes[i], bytes[i - 1] + 1) << "row by row, left to right";
    }
    const auto fuel = block(kFuelBase, 21, 16);
    EXPECT_EQ(fuel.cellByte(1, 1), 295);
    EXPECT_EQ(fuel.cellByte(2, 1), 316);
    EXPECT_EQ(fuel.cellByte(16, 21), 630);
    // Cell (row, col) is the first cell + (row - 1) x cols + col - 1: 684 + 2 x 18 + 3 = 723.
    EXPECT_EQ(block(kIgnBase, 18, 11).cellByte(3, 4), 723);
}

// selection() takes row, column, row, column, while a Rect holds first row, last row, first
// column, last column. Ordering happens in selection(), clipping later, when the block's size is
// known.
TEST(TableTools3D, SelectionsAreOrderedAndClippedToTheMapsCells) {
    const auto ign = block(kIgnBase, 18, 11);
    EXPECT_EQ(t3d::selection(3, 5, 2, 4), (Rect{2, 3, 4, 5})) << "from the bottom right";
    // Rows 2 to 3 and columns 4 to 5: 684 + 18 + 3 = 705 begins the first row, and 705 + 18 = 723
    // the second.
    EXPECT_EQ(bytesOf(ign, t3d::selection(3, 5, 2, 4)), (std::vector<int>{705, 706, 723, 724}));
    // The header row and column hold axis steps; rows and columns past the map other settings.
    struct Case {
        Rect sel, cells;
    };
    // A last index below the first marks an empty result, as in {1, 0, 1, 0}. Rows 10 to 13 and
    // columns 17 to 20 keep their part inside 18 x 11: rows 10 to 11, columns 17 to 18.
    const Case cases[] = {
        {t3d::selection(1, 0, 0, 2), {1, 1, 1, 2}},
        {t3d::selection(0, 0, 0, 0), {1, 0, 1, 0}},
        {t3d::selection(10, 17, 13, 20), {10, 11, 17, 18}},
        {t3d::selection(12, 19, 12, 19), {12, 11, 19, 18}},
    };
    for (const Case &c : cases) {
        const Rect in = t3d::clipped(c.sel, ign);
        // Emptiness is compared by itself because an empty rectangle has no one right set of
        // numbers.
        EXPECT_EQ(in.empty(), c.cells.empty());
        if (!in.empty()) {
            EXPECT_EQ(in, c.cells);
        }
        // The unclipped selection goes in on purpose: cells() has to clip by itself. 684 to 881
        // are the 18 x 11 = 198 cells.
        for (int b : bytesOf(ign, c.sel))
            EXPECT_TRUE(b >= 684 && b <= 881) << b;
    }
}

// Unlike the 2-D step, a step at the limit returns the limit, so a cell at 255 stays 255 instead
// of giving no value.
TEST(TableTools3D, StepsAndRampsAreClampedPerCell) {
    EXPECT_EQ(t3d::stepped(255, +1), 255);
    EXPECT_EQ(t3d::stepped(0, -1), 0);
    EXPECT_EQ(t3d::stepped(24, +1), 25);
    EXPECT_EQ(t3d::stepped(100, -1), 99);

    // Rows 2..4 x columns 5..7, all 100: down the first column, then along the first row.
    const Rect sel{2, 4, 5, 7};
    // byRow reads rows 2 to 4 in column 5, and byCol reads columns 5 to 7 in row 2; both contain
    // the corner (2, 5).
    struct Case {
        t3d::Ramp ramp;
        uint8_t byte;
        std::vector<int> byRow, byCol;
    };
    // Load ramps change from row to row and Rpm ramps from column to column. The plain forms
    // anchor at the first row or column, the B and L forms at the last. SteepLoadB therefore adds
    // 2 to the whole of row 2, which lies two rows from row 4.
    const Case cases[] = {
        {t3d::Ramp::SteepLoad, 100, {100, 101, 102}, {100, 100, 100}},
        {t3d::Ramp::SteepLoadB, 100, {102, 101, 100}, {102, 102, 102}},
        {t3d::Ramp::FlatLoad, 100, {100, 99, 98}, {100, 100, 100}},
        {t3d::Ramp::FlatLoadB, 100, {98, 99, 100}, {98, 98, 98}},
        {t3d::Ramp::SteepRpm, 100, {100, 100, 100}, {100, 101, 102}},
        {t3d::Ramp::SteepRpmL, 100, {102, 102, 102}, {102, 101, 100}},
        {t3d::Ramp::FlatRpm, 100, {100, 100, 100}, {100, 99, 98}},
        {t3d::Ramp::FlatRpmL, 100, {98, 98, 98}, {98, 99, 100}},
        {t3d::Ramp::FlatLoad, 1, {1, 0, 0}, {1, 1, 1}},
    };
    for (const Case &c : cases) {
        std::vector<int> byRow, byCol;
        for (int r = 2; r <= 4; ++r)
            byRow.push_back(t3d::ramped(c.ramp, c.byte, sel, r, 5));
        for (int col = 5; col <= 7; ++col)
            byCol.push_back(t3d::ramped(c.ramp, c.byte, sel, 2, col));
        EXPECT_EQ(byRow, c.byRow) << int(c.ramp);
        EXPECT_EQ(byCol, c.byCol) << int(c.ramp);
    }
    // The added 0, 1, 2, 3 on 254 would give 256 and 257 in the last two columns; each is held at
    // 255 by itself.
    std::vector<int> row;
    for (int col = 1; col <= 4; ++col)
        row.push_back(t3d::ramped(t3d::Ramp::SteepRpm, 254, Rect{1, 1, 1, 4}, 1, col));
    EXPECT_EQ(row, (std::vector<int>{254, 255, 255, 255}));
}

// Ignition scales the byte directly and cuts the result: 3 at 50 % is 1.5, so 1. Fuel scales the
// time's distance from the offset: byte 120 is 12.0 ms, and 1.2 + 10.8 x 0.5 = 6.6 ms is byte 66.
TEST(TableTools3D, ScaleWorksInDegreesOrInMillisecondsAboutTheInjectorOffset) {
    struct Case {
        Map map;
        uint8_t byte;
        double percent, offset;
        uint8_t result;
    };
    // At 0 % a fuel cell falls to the offset itself, so 120 and 200 both end at byte 3. Byte 0
    // lies below the offset, which is why 50 % raises it to 1 and 150 % pushes it down to 0.
    const Case cases[] = {
        {Map::Ignition, 3, 50, 0, 1},    {Map::Ignition, 255, 50, 0, 127}, {Map::Ignition, 200, 200, 0, 255},
        {Map::Ignition, 200, 0, 0, 0},   {Map::Ignition, 200, -20, 0, 0},  {Map::Ignition, 77, 100, 0, 77},
        {Map::Fuel, 120, 50, 1.2, 66},   {Map::Fuel, 0, 50, 1.2, 1},       {Map::Fuel, 0, 150, 1.2, 0},
        {Map::Fuel, 120, 0, 1.2, 3},     {Map::Fuel, 200, 0, 1.2, 3},      {Map::Fuel, 24, 100, 1.2, 24},
        {Map::Fuel, 250, 200, 1.2, 255},
    };
    for (const Case &c : cases) {
        const uint8_t v = c.map == Map::Fuel ? t3d::scaledFuel(c.byte, c.percent, c.offset)
                                             : t3d::scaledIgnition(c.byte, c.percent);
        EXPECT_EQ(v, c.result) << int(c.map) << " " << int(c.byte) << " at " << c.percent;
    }
}

// Ignition has five bytes per unit, so the cap is 51 and 10.19 x 5 = 50.95 is cut to 50. Fuel
// above the lowest bytes has ten per unit, with the cap at 25.5. Text that is no number gives byte
// 0, and a comma works as the decimal point.
TEST(TableTools3D, SetValueCapsItsTextAndCutsToTheByteBelow) {
    struct Case {
        Map map;
        const char *typed, *shown;
        uint8_t byte;
    };
    const Case cases[] = {
        {Map::Fuel, "0.5", "0.5", 0},        {Map::Fuel, "0.6", "0.6", 1},
        {Map::Fuel, "1.1", "1.1", 1},        {Map::Fuel, "1.12", "1.12", 2},
        {Map::Fuel, "2.45", "2.45", 24},     {Map::Fuel, "2.5", "2.5", 25},
        {Map::Fuel, "30", "25.5", 255},      {Map::Fuel, "", "", 0},
        {Map::Fuel, "abc", "abc", 0},        {Map::Ignition, "10.19", "10.19", 50},
        {Map::Ignition, "10.2", "10.2", 51}, {Map::Ignition, "12,4", "12,4", 62},
        {Map::Ignition, "60", "51", 255},    {Map::Ignition, "-5", "-5", 0},
    };
    for (const Case &c : cases) {
        // The byte is taken from the capped text, not from the typed one, so what is shown and
        // what is stored agree. A negative number is left in the text and becomes 0 in the byte.
        const QString shown = t3d::setValueText(c.map, QString::fromLatin1(c.typed));
        EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(t3d::setValueByte(c.map, shown), c.byte) << c.typed;
    }
}

TEST(TableTools3D, EveryFuelByteSurvivesItsTimeAndBack) {
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int b = 0; b <= 255; ++b)
        EXPECT_EQ(image::fuelTimeByte(t3d::fuelTime(uint8_t(b))), b) << b;
}

// The inner cells lie on the straight line between the two ends. From 10 to 20 over four steps
// that is 12.5, 15 and 17.5, and halves to even give 12, 15 and 18.
TEST(TableTools3D, SmoothingSetsTheInnerCellsOnTheLineHalvesToEven) {
    struct Case {
        std::vector<uint8_t> ends; // first, last
        // The distance between the end cells, so there are apart - 1 inner cells.
        int apart;
        std::vector<uint8_t> inner;
    };
    const Case cases[] = {
        {{10, 13}, 2, {12}},         {{10, 11}, 2, {10}}, {{200, 100}, 2, {150}},
        {{10, 20}, 4, {12, 15, 18}}, {{20, 30}, 2, {25}}, {{7, 7}, 3, {7, 7}},
    };
    for (const Case &c : cases) {
        for (t3d::Along along : {t3d::Along::Columns, t3d::Along::Rows}) {
            const bool cols = along == t3d::Along::Columns;
            const Rect sel = cols ? Rect{1, 1, 1, 1 + c.apart} : Rect{1, 1 + c.apart, 1, 1};
            // Inner cells read as 0, so a result that drew on their old values would miss the
            // expected line.
            auto byteAt = [&](int r, int col) {
                const int at = cols ? col : r;
                return at == 1 ? c.ends[0] : at == 1 + c.apart ? c.ends[1] : uint8_t(0);
            };
            std::vector<uint8_t> inner;
            // The returned list holds the inner cells without the ends, so writing it leaves the
            // two ends as they were.
            for (const t3d::Cell &cell : t3d::smoothed(along, sel, byteAt))
                inner.push_back(cell.value);
            EXPECT_EQ(inner, c.inner) << int(c.ends[0]) << ".." << int(c.ends[1]);
        }
    }
    auto any = [](int, int) { return uint8_t(9); };
    // At least three cells are needed along the smoothing direction; five rows or nine columns
    // across the other way do not help.
    EXPECT_TRUE(t3d::smoothed(t3d::Along::Columns, Rect{1, 5, 2, 3}, any).empty()) << "two wide";
    EXPECT_TRUE(t3d::smoothed(t3d::Along::Rows, Rect{4, 4, 1, 9}, any).empty()) << "one high";
    // Each row between its own ends.
    auto byRow = [](int r, int c) { return uint8_t(c == 4 ? 10 * r : c == 6 ? 10 * r + 2 : 0); };
    // Row 2 has 20 and 22 at its ends and gets 21 between them, independent of rows 1 and 3.
    EXPECT_EQ(t3d::smoothed(t3d::Along::Columns, Rect{1, 3, 4, 6}, byRow),
              (std::vector<t3d::Cell>{{1, 5, 11}, {2, 5, 21}, {3, 5, 31}}));
}

// The arguments are the first row and column, then the last. Cell (5, 7) is 295 + 4 x 21 + 6 =
// 385, and size One stays on it although the last corner says (6, 8).
TEST(TableTools3D, TheLiveBlockFollowsItsSizeAndStaysInTheMap) {
    const auto fuel = block(kFuelBase, 21, 16);
    using t3d::BlockSize;
    EXPECT_EQ(bytesOf(fuel, t3d::liveBlock(BlockSize::One, 5, 7, 6, 8)), std::vector<int>{385});
    EXPECT_EQ(bytesOf(fuel, t3d::liveBlock(BlockSize::Two, 5, 7, 6, 8)),
              (std::vector<int>{385, 386, 406, 407}));
    EXPECT_EQ(bytesOf(fuel, t3d::liveBlock(BlockSize::Three, 5, 7, 7, 9)),
              (std::vector<int>{385, 386, 387, 406, 407, 408, 427, 428, 429}));
    EXPECT_TRUE(bytesOf(fuel, t3d::liveBlock(BlockSize::One, 0, 0, 0, 0)).empty()) << "never placed";
    // Points count from 1, so 0 means no place yet. A block of two that simply grew from (0, 0)
    // would reach cell (1, 1) after clipping, and this must not happen.
    EXPECT_TRUE(bytesOf(fuel, t3d::liveBlock(BlockSize::Two, 0, 0, 0, 0)).empty()) << "never placed";
    EXPECT_TRUE(bytesOf(fuel, t3d::liveBlock(BlockSize::One, 17, 22, 0, 0)).empty())
        << "past the last points";
    // Rows 15 to 17 and columns 20 to 22 overlap the 21 x 16 map in four cells, starting at 295 +
    // 14 x 21 + 19 = 608.
    EXPECT_EQ(bytesOf(fuel, t3d::liveBlock(BlockSize::Three, 15, 20, 17, 22)),
              (std::vector<int>{608, 609, 629, 630}))
        << "the part inside the map";
}

} // namespace
