// The operating point on the maps: the bracket search on both axes with the ignition and
// fuel rules, closeness to a cell, the map loads, the rows of the 2-D tables, and the
// placement of the marker, the live-block frame, the live cells and the row frames.
#include <gtest/gtest.h>

#include <cmath>

#include "logging/CursorFrame.h"
#include "logging/LogState.h"
#include "logging/OperatingPoint.h"
#include "support/AppFixture.h"
#include "support/SensorFixtures.h"

namespace {

using namespace logging;
using Points = std::vector<std::optional<double>>;

constexpr MapKind kIgn = MapKind::Ignition;
constexpr MapKind kFuel = MapKind::Fuel;

// Wraps plain values as break-points that could all be read. An unreadable one is an empty
// optional, as breakPoints gives for "abc".
Points numbers(std::initializer_list<double> v) {
    return Points(v.begin(), v.end());
}

// index names the upper end of the bracket that holds x: 0 lies below the first break-point, and
// the axis length lies above the last. fraction says how far x has come from the lower end to the
// upper one.
struct AxisCase {
    double x;
    MapKind kind;
    int index;
    double fraction;
    bool above;
};

// settled must be true here, so this helper suits only values for which some bracket test holds.
void expectAxis(const AxisPoint &p, const AxisCase &c) {
    EXPECT_EQ(p.index, c.index) << c.x;
    EXPECT_NEAR(p.fraction, c.fraction, 1e-9) << c.x;
    EXPECT_EQ(p.above, c.above) << c.x;
    EXPECT_TRUE(p.settled) << c.x;
}

TEST(OperatingPointAxes, RpmBracketsTakeABreakPointUpForIgnitionAndDownForFuel) {
    const Points axis = numbers({500, 1000, 1500, 2000});
    // At the first break-point the kinds differ: 500 is index 1 with fraction 0 for ignition and
    // index 0 with fraction 1 for fuel, the same place told in two ways. 1030 gives 30 / 500 =
    // 0.06 in the bracket up to 1500. Above the last point the fraction is a fixed 0.6, for 2001
    // as for 2500.
    const AxisCase cases[] = {
        {500, kIgn, 1, 0.0, false},   {500, kFuel, 0, 1.0, false}, {1000, kIgn, 1, 1.0, false},
        {1000, kFuel, 1, 1.0, false}, {1250, kIgn, 2, 0.5, false}, {1250, kFuel, 2, 0.5, false},
        {1030, kIgn, 2, 0.06, false}, {250, kIgn, 0, 0.5, false},  {250, kFuel, 0, 0.5, false},
        {2000, kIgn, 3, 1.0, false},  {2001, kIgn, 4, 0.6, true},  {2500, kFuel, 4, 0.6, true},
        {-100, kIgn, 0, 0.0, false},
    };
    for (const AxisCase &c : cases)
        expectAxis(rpmAxisPoint(axis, c.x, c.kind), c);
}

TEST(OperatingPointAxes, RpmTestsUseBreakPointsRoundedToWholeRpmAndFractionsTheExactOnes) {
    // 999.6 shows as 1000: an rpm of 1000 lies in the first bracket, its fraction held at 1.
    const Points axis = numbers({500, 999.6, 1500});
    // The exact fraction would be 500 / 499.6, just over 1, which is why it has to be held.
    expectAxis(rpmAxisPoint(axis, 1000, kFuel), {1000, kFuel, 1, 1.0, false});
    // 1500.4 rounds to 1500: 1500.2 is above the last point.
    expectAxis(rpmAxisPoint(numbers({500, 1000, 1500.4}), 1500.2, kIgn), {1500.2, kIgn, 3, 0.6, true});
}

TEST(OperatingPointAxes, LoadBracketsTakeABreakPointDownForIgnitionAndUpForFuel) {
    const Points axis = numbers({20, 40, 60});
    // The kinds swap sides compared with rpm: 20 ends the part below the axis for ignition and
    // opens the first bracket for fuel. Above the last point the fixed fraction is 0.8, not 0.6.
    const AxisCase cases[] = {
        {20, kIgn, 0, 1.0, false},  {20, kFuel, 1, 0.0, false}, {30, kIgn, 1, 0.5, false},
        {40, kIgn, 1, 1.0, false},  {40, kFuel, 1, 1.0, false}, {0, kIgn, 0, 0.0, false},
        {10, kFuel, 0, 0.5, false}, {70, kIgn, 3, 0.8, true},   {60.01, kFuel, 3, 0.8, true},
        {-5, kFuel, 0, 0.0, false},
    };
    for (const AxisCase &c : cases)
        expectAxis(loadAxisPoint(axis, c.x, c.kind), c);
}

TEST(OperatingPointAxes, BadBreakPointsSkipTheirTestsAndNeverLeaveTheAxis) {
    // A text that is no number fails only the tests that read it.
    const Points texts = breakPoints({"500", "abc", "1500", "2000"});
    // The unreadable point spoils the brackets on both sides of it, but 1750 lies between 1500 and
    // 2000 and needs neither.
    EXPECT_FALSE(texts[1]);
    expectAxis(rpmAxisPoint(texts, 1750, kIgn), {1750, kIgn, 3, 0.5, false});
    // A zero first break-point: fraction 0.
    expectAxis(rpmAxisPoint(numbers({0, 500}), 0, kFuel), {0, kFuel, 0, 0.0, false});
    expectAxis(loadAxisPoint(numbers({0, 50}), -3, kIgn), {-3, kIgn, 0, 0.0, false});
    // Equal neighbours: no division by zero.
    expectAxis(rpmAxisPoint(numbers({1000, 1000, 1500}), 1000, kIgn), {1000, kIgn, 1, 0.0, false});

    // No test holds: fewer than two break-points, or nothing readable around the point.
    for (const Points &axis : {numbers({1000}), Points{}, breakPoints({"1000", ""}), breakPoints({"x", "y"})})
        for (MapKind kind : {kIgn, kFuel}) {
            // An unsettled point looks like the very start of the axis, index 0 and fraction 0. By
            // closeness alone it would pass for a hit, so onCell has to refuse it, and settled has
            // to be read before index and fraction mean anything.
            for (const AxisPoint p : {rpmAxisPoint(axis, 1500, kind), loadAxisPoint(axis, 1500, kind)}) {
                EXPECT_FALSE(p.settled);
                EXPECT_EQ(p.index, 0);
                EXPECT_EQ(p.fraction, 0);
                EXPECT_FALSE(onCell(p, {1, 0}, 0.3)) << "never on a cell";
            }
        }
}

TEST(OperatingPointAxes, OnACellWhenBothFractionsAreNearAndNeitherAxisIsAbove) {
    EXPECT_EQ(cellNearThreshold(true), 0.125);
    EXPECT_EQ(cellNearThreshold(false), 0.3);
    // Near means close to either end of the bracket: 0.9 is 0.1 from the upper end and passes
    // 0.125, while 0.8 is 0.2 away and does not. The load fraction 0.8 above the axis would pass
    // 0.3 by distance, so the above flag is what refuses it.
    const struct {
        AxisPoint col, row;
        double threshold;
        bool on;
    } cases[] = {
        {{2, 0.06}, {1, 0.9}, 0.125, true},     {{2, 0.06}, {1, 0.8}, 0.125, false},
        {{2, 0.5}, {1, 0.0}, 0.3, false},       {{2, 0.5}, {1, 0.0}, 0.125, false},
        {{2, 0.2}, {0, 0.0}, 0.3, true},        {{2, 0.2}, {0, 0.0}, 0.125, false},
        {{4, 0.6, true}, {1, 0.0}, 0.3, false}, {{1, 0.0}, {3, 0.8, true}, 0.3, false},
        {{1, 1.0}, {1, 0.71}, 0.3, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(onCell(c.col, c.row, c.threshold), c.on) << c.col.fraction << " " << c.row.fraction;
}

class MapLoads : public testing_support::AppFixture {
protected:
    MapLoads() {
        for (int slot = 1; slot <= 3; ++slot) {
            logging::state().an_sel[size_t(slot)] = 30 + slot;
            // Raw 128 x b reads b x slot.
            testing_support::setLinearSensor(30 + slot, "LIN", QString::number(slot), "0");
        }
        // 1280 is 128 x 10 and the same for the three inputs, so the loads 10, 20 and 30 differ by
        // the factor of the slot's sensor alone.
        now.Raw_AFR = 1280, now.Raw_Throttle = 1280, now.Raw_MAP = 1280;
        now.Coolant = 85, now.Aux1 = 12.5, now.Aux2 = 30;
    }
    CurrentSignalValue now;
};

TEST_F(MapLoads, InputsThroughTheirSensorsTemperaturesAndAuxAsShown) {
    const struct {
        int slot;
        double ignition, fuel;
    } cases[] = {{0, 0, 0},    {1, 10, 10}, {2, 20, 20},  {3, 30, 30}, {4, 85, 85},
                 {5, 0, 12.5}, {6, 0, 30},  {7, 0, 12.5}, {8, 0, 0},   {99, 0, 0}};
    // Slots 5 to 7 give a load to the fuel map but 0 to the ignition map, and slot 7 repeats the
    // 12.5 of Aux1. Slots without a load, such as 8 and 99, give 0 rather than fail.
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(mapLoad(logging::state(), c.slot, now, kIgn), c.ignition) << c.slot;
        EXPECT_DOUBLE_EQ(mapLoad(logging::state(), c.slot, now, kFuel), c.fuel) << c.slot;
    }
    // The raw value is still 1280, so the 0 comes from the missing sensor.
    logging::state().an_sel[3] = -1;
    EXPECT_EQ(mapLoad(logging::state(), 3, now, kFuel), 0) << "no sensor";
}

TEST(TableRows, RawWordsAndRpmToRows) {
    // Rows count from 1, so a value of 0 gives row 1. The rpm cases fit steps of 500 with halves
    // going to the even step: 1250 is 2.5 steps, taken as 2, row 3, and 1750 is 3.5 steps, taken
    // as 4, row 5.
    const struct {
        int (*rule)(double);
        double x;
        int row;
    } cases[] = {
        {pwmRow, 16320, 11},  {pwmRow, 0, 1},          {pwmRow, 32767, 21},
        {fuelTableRow, 0, 1}, {fuelTableRow, 1152, 2}, {fuelTableRow, 32640, 20},
        {lambdaRow, 0, 1},    {lambdaRow, 1024, 2},    {lambdaRow, 32640, 17},
        {rpmRow, 1499, 4},    {rpmRow, 1250, 3},       {rpmRow, 1750, 5},
        {rpmRow, 0, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.rule(c.x), c.row) << c.x;
}

TEST(TableRows, EachTableMarksTheColumnAndRowOfItsLoad) {
    CurrentSignalValue now;
    now.RPM = 1250;
    // These values must be set before the table below, because the marks are computed while it is
    // being filled.
    now.Raw_AFR = 0, now.Raw_Throttle = 1152, now.Raw_MAP = 16320, now.Raw_Coolant = 32767;
    now.Raw_Aux1 = 1024, now.Raw_Aux2 = 32640;
    using Mark = std::optional<RowMark>;
    // A mark is a column and a row: column 2 for a raw load, column 1 for rpm. The choice numbers
    // belong to their table: 2 is MAP for PWM but throttle for the fuel table, 6 is an empty entry
    // for PWM but AUX2 for the fuel table, and rpm is 7 in one and 99 in the other.
    const struct {
        const char *what;
        Mark got, want;
    } cases[] = {
        {"PWM by MAP", pwmRowMark(2, now), RowMark{2, 11}},
        {"PWM by AFR", pwmRowMark(0, now), RowMark{2, 1}},
        {"PWM by coolant", pwmRowMark(3, now), RowMark{2, 21}},
        {"PWM by RPM", pwmRowMark(7, now), RowMark{1, 3}},
        {"PWM empty entry", pwmRowMark(6, now), std::nullopt},
        {"PWM nothing chosen", pwmRowMark(-1, now), std::nullopt},
        {"2nd ignition by MAP", ignition2ndRowMark(2, now), RowMark{2, 11}},
        {"2nd ignition by RPM", ignition2ndRowMark(7, now), std::nullopt},
        {"2nd ignition empty entry", ignition2ndRowMark(6, now), std::nullopt},
        {"fuel table slot 0", fuelTableRowMark(0, now), RowMark{2, 0}},
        {"fuel table by throttle", fuelTableRowMark(2, now), RowMark{2, 2}},
        {"fuel table by AUX2", fuelTableRowMark(6, now), RowMark{2, 20}},
        {"fuel table slot 7 reads AUX1", fuelTableRowMark(7, now), RowMark{2, 1}},
        {"fuel table by RPM", fuelTableRowMark(99, now), RowMark{1, 3}},
        {"fuel table slot 8", fuelTableRowMark(8, now), std::nullopt},
        {"fuel table slot 98", fuelTableRowMark(98, now), std::nullopt},
        {"lambda by MAP", lambdaRowMark(now), RowMark{2, 9}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

// A map of N = 4 columns and M = 3 rows: header column 600 wide, the others 1000; header
// row 300 high, the others 240.
class CursorPlacing : public ::testing::Test {
protected:
    static constexpr int kN = 4, kM = 3;
    GridGeometry grid() const {
        // The grid starts at 120, 840 and is 4800 wide and 1100 high. Its columns start at 0, 600,
        // 1600, 2600 and 3600 and its rows at 0, 300, 540 and 780, relative to that corner. A
        // position outside them is unknown.
        GridGeometry g{120, 840, 4800, 1100, kN + 1, kM + 1, {}, {}, 1000};
        g.colPos = [](int c) -> std::optional<int> {
            if (c < 0 || c > kN) return std::nullopt;
            return c == 0 ? 0 : 600 + (c - 1) * 1000;
        };
        g.rowPos = [](int r) -> std::optional<int> {
            if (r < 0 || r > kM) return std::nullopt;
            return r == 0 ? 0 : 300 + (r - 1) * 240;
        };
        return g;
    }
    CursorPlacement place(BlockSize size, int c, int r, double fc = 0, double fr = 0,
                          MapKind kind = kIgn) const {
        return placeCursor(grid(), kind, size, c, r, fc, fr, kN, kM);
    }
    // The same positions without the range check, used for expected values; they have to change
    // together with grid().
    static int colPos(int c) { return c == 0 ? 0 : 600 + (c - 1) * 1000; }
    static int rowPos(int r) { return r == 0 ? 0 : 300 + (r - 1) * 240; }
};

TEST_F(CursorPlacing, MarkerSitsAtTheInterpolatedPoint) {
    const CursorPlacement p = place(BlockSize::Two, 1, 2, 0.5, 0.2);
    ASSERT_TRUE(p.marker);
    // x is 120 + 600 + 275 + 245 = 1240 and y is 840 + 540 + 115 + 39 = 1534. The last terms are
    // what the fractions 0.5 and 0.2 add.
    EXPECT_EQ(p.marker->first, 120 + colPos(1) + 275 + 245);
    EXPECT_EQ(p.marker->second, 840 + rowPos(2) + 115 + 39);
}

TEST_F(CursorPlacing, BarLengthsFollowTheBlockSizeAndTheMap) {
    const struct {
        BlockSize size;
        MapKind kind;
        int across, down;
    } cases[] = {{BlockSize::One, kIgn, 540, 220},    {BlockSize::One, kFuel, 525, 225},
                 {BlockSize::Two, kIgn, 1070, 440},   {BlockSize::Two, kFuel, 1050, 425},
                 {BlockSize::Three, kIgn, 1600, 640}, {BlockSize::Three, kFuel, 1550, 620}};
    for (const auto &c : cases) {
        const CursorPlacement p = place(c.size, 1, 1, 0, 0, c.kind);
        // Bars 0 and 1 are the bottom and top ones and carry their length in width; bars 2 and 3
        // are the left and right ones and carry it in height.
        for (int bar : {0, 1}) {
            ASSERT_TRUE(p.bars[size_t(bar)]);
            EXPECT_EQ(p.bars[size_t(bar)]->width, c.across);
            EXPECT_EQ(p.bars[size_t(bar)]->height, 50);
        }
        for (int bar : {2, 3}) {
            ASSERT_TRUE(p.bars[size_t(bar)]);
            EXPECT_EQ(p.bars[size_t(bar)]->width, 50);
            EXPECT_EQ(p.bars[size_t(bar)]->height, c.down);
        }
    }
}

TEST_F(CursorPlacing, BarsFrameTheBlockFromItsFirstCell) {
    // 1x1 past the middle of both brackets: the block starts one column and row on.
    const CursorPlacement p = place(BlockSize::One, 1, 1, 0.7, 0.6);
    // 0.7 and 0.6 both round up, so the block starts at x 120 + 1600 = 1720 and y 840 + 540 =
    // 1380. The bottom and right bars sit where row 3 and column 3 begin.
    const int left = 120 + colPos(2), top = 840 + rowPos(2);
    EXPECT_EQ(p.bars[1], (TwipsRect{left, top, 540, 50}));
    EXPECT_EQ(p.bars[2], (TwipsRect{left, top, 50, 220}));
    EXPECT_EQ(p.bars[0], (TwipsRect{left, 840 + rowPos(3), 540, 50}));
    EXPECT_EQ(p.bars[3], (TwipsRect{120 + colPos(3), top, 50, 220}));
}

TEST_F(CursorPlacing, RightBarHasThreeCasesAndBottomBarFallsToTheGridBottom) {
    // c + ec against cols = 5.
    const struct {
        BlockSize size;
        int c;
        int left;
    } right[] = {{BlockSize::Two, 2, 120 + colPos(4)},
                 {BlockSize::Two, 3, 120 + colPos(4) + 1000},
                 {BlockSize::Two, 4, 120 + 4800 + 1000 - 100},
                 {BlockSize::Three, 3, 120 + 4800 + 1000 - 100}};
    // Start column plus block size decides: 4 is below 5 and uses the start of column 4, 3720; 5
    // has no column of its own, so one column width is added, 4720; beyond that the bar goes to
    // the right side of the grid, 5820.
    for (const auto &c : right) {
        const CursorPlacement p = place(c.size, c.c, 1);
        ASSERT_TRUE(p.bars[3]) << c.c;
        EXPECT_EQ(p.bars[3]->left, c.left) << c.c;
    }
    // r + er against rows = 4.
    EXPECT_EQ(place(BlockSize::Two, 1, 1).bars[0]->top, 840 + rowPos(3));
    // 2 + 2 = 4 is no row of the grid, so the bar drops to the grid's own bottom, 840 + 1100 =
    // 1940. That is lower than the end of row 3 at 1860.
    EXPECT_EQ(place(BlockSize::Two, 1, 2).bars[0]->top, 840 + 1100);
    EXPECT_EQ(place(BlockSize::Three, 1, 3).bars[0]->top, 840 + 1100);
}

TEST_F(CursorPlacing, LiveCellsStayInsideTheMap) {
    using Ends = std::optional<int>;
    const struct {
        const char *what;
        BlockSize size;
        int c;
        double fc;
        int col;
        Ends colEnd;
    } cases[] = {
        {"1x1 half rounds to even", BlockSize::One, 2, 0.5, 2, std::nullopt},
        {"1x1 past the half", BlockSize::One, 2, 0.7, 3, std::nullopt},
        {"1x1 below the first point", BlockSize::One, 0, 0.3, 1, std::nullopt},
        {"1x1 above the last point", BlockSize::One, kN, 0.6, kN, std::nullopt},
        {"2x2", BlockSize::Two, 2, 0.9, 2, 3},
        {"2x2 below the first point", BlockSize::Two, 0, 0.9, 1, 1},
        {"2x2 on the last point", BlockSize::Two, kN, 0.0, kN, kN},
        {"3x3 at N - 1", BlockSize::Three, kN - 1, 0.0, kN - 1, kN},
        {"3x3 above the last point", BlockSize::Three, kN, 0.6, kN, kN},
    };
    // A 1x1 block rounds column plus fraction and has no end: 2.5 goes to 2, 2.7 to 3. In the
    // larger blocks the fraction plays no part. Both ends are held to 1 to N, so a 2x2 block at 0,
    // which spans 0 and 1, comes out as 1 to 1.
    for (const auto &c : cases) {
        const LiveCells cells = place(c.size, c.c, 1, c.fc).cells;
        EXPECT_EQ(cells.col, c.col) << c.what;
        EXPECT_EQ(cells.colEnd, c.colEnd) << c.what;
    }
    // The rows alike: above the last load point, and a block reaching past it.
    EXPECT_EQ(place(BlockSize::One, 1, kM, 0, 0.8).cells.row, kM);
    // The block spans rows 2 to 4 and the map has three, so its end is held at 3.
    const LiveCells rows = place(BlockSize::Three, 1, kM - 1).cells;
    EXPECT_EQ(rows.row, kM - 1);
    EXPECT_EQ(rows.rowEnd, kM);
    EXPECT_EQ(place(BlockSize::Two, 1, 0).cells.row, 1);
}

TEST_F(CursorPlacing, AboveTheLastPointThe1x1FrameStartsOnTheLastColumn) {
    // 4.6 and 3.8 round to 5 and 4, one past the map, so the frame start is held at column 4 and
    // row 3. The right bar still goes to 5820, the place for a block reaching beyond the grid, not
    // to 4720 for one that ends with the last column.
    const CursorPlacement p = place(BlockSize::One, kN, kM, 0.6, 0.8);
    ASSERT_TRUE(p.bars[1]);
    EXPECT_EQ(p.bars[1]->left, 120 + colPos(kN));
    EXPECT_EQ(p.bars[1]->top, 840 + rowPos(kM));
    EXPECT_EQ(p.bars[0]->top, 840 + 1100);
    EXPECT_EQ(p.bars[3]->left, 120 + 4800 + 1000 - 100);
}

TEST_F(CursorPlacing, AnUnplaceableBarIsSkippedAndTheRestGoOn) {
    GridGeometry g = grid();
    g.rowPos = [](int r) -> std::optional<int> {
        if (r == 3) return std::nullopt;
        return r == 0 ? 0 : 300 + (r - 1) * 240;
    };
    g.col2Width.reset();
    // The bottom bar needs row 1 + 2 = 3, which is unknown. The right bar meets the sum 3 + 2 = 5,
    // the case that needs the width of column 2. The marker and the other bars use column 3 and
    // row 1, which are known.
    const CursorPlacement p = placeCursor(g, kFuel, BlockSize::Two, 3, 1, 0, 0, kN, kM);
    EXPECT_TRUE(p.marker);
    EXPECT_TRUE(p.bars[1]);
    EXPECT_TRUE(p.bars[2]);
    EXPECT_FALSE(p.bars[0]) << "row 3 unknown";
    EXPECT_FALSE(p.bars[3]) << "no width of column 2";
    EXPECT_EQ(p.cells.col, 3);
    EXPECT_EQ(p.cells.colEnd, 4);

    // Without column positions neither the marker nor a bar can be placed, but the live cells come
    // from the point and the map size and stay the same.
    g.colPos = nullptr;
    const CursorPlacement none = placeCursor(g, kFuel, BlockSize::Two, 3, 1, 0, 0, kN, kM);
    EXPECT_FALSE(none.marker);
    for (const auto &bar : none.bars)
        EXPECT_FALSE(bar);
    EXPECT_EQ(none.cells.col, 3);
}

TEST_F(CursorPlacing, RowFrameSitsAtTheStartOfItsCell) {
    const auto at = rowFrameAt(grid(), {2, 3}, false);
    ASSERT_TRUE(at);
    // x is 120 + 1600 + 25 = 1745 and y is 840 + 780 + 100 = 1720.
    EXPECT_EQ(*at, std::pair(120 + colPos(2) + 25, 840 + rowPos(3) + 100));
    EXPECT_EQ(rowFrameAt(grid(), {1, 0}, true), std::pair(120 + colPos(1) + 25, 840 + 90));
    // Row 4 is past the last row, so its position is unknown and there is no frame.
    EXPECT_FALSE(rowFrameAt(grid(), {2, kM + 1}, false));
}

} // namespace
