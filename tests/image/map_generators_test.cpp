// The auto setup's base maps: the injection-time code, the fuel map's row and column
// passes, the ignition map's load part, rpm slope and idle block.
#include <gtest/gtest.h>

#include "image/MapGenerators.h"

namespace {

using namespace image::autosetup;
using Points = std::vector<std::optional<double>>;

// Checks the generators that fill a whole fuel or ignition map from a few engine figures. The axes
// arrive as optional numbers, empty where a label could not be read, and the cells as a flat
// row-by-row array that the caller sizes to loads times rpm points and the generator overwrites in
// place. Fuel goes through a row pass by load and then a column pass by VE; ignition combines load
// and rpm parts and reports the size of its idle block. Prefilled cells show which ones a failed
// step left alone.
Points points(std::initializer_list<double> values) {
    return Points(values.begin(), values.end());
}

// load and rpm must be points that axes really holds, written with the same literals, because the
// search compares exactly and has no end check.
int cell(const Cells &cells, const ShownAxes &axes, double load, double rpm) {
    size_t r = 0, c = 0;
    while (*axes.load[r] != load)
        ++r;
    while (*axes.rpm[c] != rpm)
        ++c;
    return cells[r * axes.rpm.size() + c];
}

TEST(MapGenerators, InjectionTimesBecomeCodes) {
    // The code is cut, not rounded: 1.2 ms gives 3.33 and so 3, and 17.575 ms gives 175. Results
    // are held within 0 and 255.
    const std::pair<double, int> cases[] = {{0.5, 0},      {0.53, 0},   {0.6, 1},   {1.0, 1},
                                            {1.2, 3},      {2.0, 16},   {2.49, 24}, {2.5, 25},
                                            {17.575, 175}, {25.6, 255}, {-3, 0},    {0, 0}};
    for (const auto &[ms, code] : cases)
        EXPECT_EQ(injectionCode(ms), code) << ms;
}

FuelMapInputs fuelDefaults() {
    return {13.1, 1.0, 0.2, 1.2, {800, 2000, 4000, 6500, 7000}, {65, 70, 80, 75, 60}};
}

TEST(MapGenerators, FuelRowsRiseInMapAndColumnsFollowVe) {
    const ShownAxes axes{points({500, 800, 2000, 3000, 4000, 6500, 7000, 8000}),
                         points({0.1, 0.2, 0.6, 1.0, 1.4})};
    // The start value 77 is not among the expected codes, so a cell that was never written would
    // fail.
    Cells cells(axes.load.size() * axes.rpm.size(), 77);
    generateFuelMap(fuelDefaults(), axes, cells);
    // At 1.0 bar the time is 13.1 / 0.80 + 1.2 = 17.575 ms, code 175. The column pass then takes
    // the VE percentage and cuts: 65 % is 113.75, so 113, and 3000 rpm lies midway between 70 and
    // 80 %, so 131. At 1.4 bar the 25.76 ms are capped at 255 before the 80 %, which gives 204.
    const struct {
        double load, rpm;
        int code;
    } cases[] = {
        {1.0, 500, 113},  {1.0, 800, 113},  {1.0, 2000, 122}, {1.0, 3000, 131}, {1.0, 4000, 140},
        {1.0, 6500, 131}, {1.0, 7000, 105}, {1.0, 8000, 105}, {0.6, 4000, 74},  {1.4, 4000, 204},
        {0.2, 800, 1},    {0.2, 4000, 2},   {0.1, 500, 0},    {0.1, 4000, 0},   {0.1, 8000, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cell(cells, axes, c.load, c.rpm), c.code) << c.load << " bar, " << c.rpm << " rpm";
}

TEST(MapGenerators, FuelAxesOutsideTheRpmPointsTakeTheEndFactors) {
    FuelMapInputs in = fuelDefaults();
    // The 1.0 bar row's code is 175 before the column pass.
    const struct {
        Points rpm;
        // Below 800 rpm the first VE of 65 % holds and above 7000 the last of 60 %, even when no
        // shown column lies between the points.
        int code;
    } cases[] = {{points({300, 500, 700}), 113}, {points({7500, 9000}), 105}};
    for (const auto &c : cases) {
        const ShownAxes axes{c.rpm, points({1.0})};
        Cells cells(c.rpm.size(), 0);
        generateFuelMap(in, axes, cells);
        for (uint8_t v : cells)
            EXPECT_EQ(v, c.code);
    }
}

TEST(MapGenerators, FuelCellsWhoseStepFailsAreLeftAlone) {
    const ShownAxes axes{points({800, 4000}), {0.2, std::nullopt, 1.0}};
    struct Case {
        const char *name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(FuelMapInputs &);
        std::vector<int> cells;
    } cases[] = {
        // The unreadable load row keeps its cells.
        {"load text", [](FuelMapInputs &) {}, {1, 2, 9, 9, 113, 140}},
        {"max MAP equal to the lowest",
         [](FuelMapInputs &in) { in.maxMap = in.idleMap; },
         {9, 9, 9, 9, 9, 9}},
        {"VE 0 at maxM", [](FuelMapInputs &in) { in.ve[2] = 0; }, {9, 9, 9, 9, 9, 9}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FuelMapInputs in = fuelDefaults();
        c.change(in);
        Cells cells(6, 9);
        generateFuelMap(in, axes, cells);
        EXPECT_EQ(std::vector<int>(cells.begin(), cells.end()), c.cells);
    }
}

TEST(MapGenerators, NonIncreasingRpmPointsSkipTheirSegments) {
    FuelMapInputs in = fuelDefaults();
    // The segments 5000 to 4000 and 4000 to 3000 run backwards and cannot be interpolated. At 6000
    // rpm the line from 3000 gives 75.7 % of 175, which is cut to 132.
    in.rpm = {5000, 4000, 3000, 6500, 7000};
    const ShownAxes axes{points({1000, 4000, 6000, 6500, 8000}), points({1.0})};
    Cells cells(5, 0);
    generateFuelMap(in, axes, cells);
    // 1000 and 4000 in segment 0 (65 %), 6000 and 6500 on the line 3000..6500 (80..75 %).
    const int expected[] = {113, 113, 132, 131, 105};
    for (size_t j = 0; j < 5; ++j)
        EXPECT_EQ(cells[j], expected[j]) << j;
}

// Ten rpm points by eight loads, hence the 80 cells in the test below.
const ShownAxes kMapAxes{points({500, 1000, 1500, 2000, 3000, 4000, 5000, 6000, 7000, 8000}),
                         points({0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.6, 2.0})};

IgnitionMapInputs ignitionDefaults(IgnitionLoad load = IgnitionLoad::Map) {
    return {34, 20, 10, 10, 7000, load};
}

TEST(MapGenerators, IgnitionOnAMapAxis) {
    Cells cells(80, 0);
    const auto idle = generateIgnitionMap(ignitionDefaults(), kMapAxes, cells);
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->cols, 3);
    EXPECT_EQ(idle->rows, 4);
    // At 1.0 bar the advance runs from 20 degrees at 1000 rpm to 34 at 7000, 70 steps apart. The
    // part lost to rpm is cut to whole steps: at 3000 it is 46.67, so 0.2 bar gets 170 + 40 - 46 =
    // 164. At 2.0 bar the retard takes another 10 degrees, 170 - 50 = 120.
    const struct {
        double load, rpm;
        int value;
    } cases[] = {
        {0.2, 500, 75},  {0.8, 1500, 75},  {1.0, 4000, 135}, {1.0, 1000, 100},
        {1.0, 500, 95},  {0.2, 7000, 210}, {0.2, 8000, 210}, {2.0, 7000, 120},
        {2.0, 1000, 50}, {0.2, 2000, 152}, {0.2, 3000, 164}, {1.0, 1500, 106},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cell(cells, kMapAxes, c.load, c.rpm), c.value) << c.load << " bar, " << c.rpm << " rpm";

    Cells again(80, 200);
    // The other start value proves that no cell depends on what was there before.
    generateIgnitionMap(ignitionDefaults(), kMapAxes, again);
    EXPECT_EQ(again, cells) << "every cell is recomputed";
}

TEST(MapGenerators, IgnitionOnAThrottleAxisIgnoresTheRetard) {
    const ShownAxes axes{points({1000, 7000}), points({0, 1.5, 2.5, 5})};
    IgnitionMapInputs in = ignitionDefaults(IgnitionLoad::Throttle);
    Cells cells(8, 0), noRetard(8, 0);
    const auto idle = generateIgnitionMap(in, axes, cells);
    // Only the retard differs between the two runs, so equal cells show that a throttle axis does
    // not use it.
    in.retard = 0;
    generateIgnitionMap(in, axes, noRetard);
    EXPECT_EQ(cells, noRetard);
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->cols, 1);
    EXPECT_EQ(idle->rows, 3);
    EXPECT_EQ(cells[3 * 2 + 1], 170) << "the highest row gets a at the max rpm point";
    EXPECT_EQ(cells[3 * 2 + 0], 100) << "a - b at 1000 rpm";
    EXPECT_EQ(cells[0 * 2 + 0], 75) << "the idle block";
    EXPECT_EQ(cells[0 * 2 + 1], 220) << "zero load: a + v = 44 degrees";
}

TEST(MapGenerators, IgnitionEdges) {
    struct Case {
        const char *name;
        IgnitionMapInputs in;
        ShownAxes axes;
        std::optional<IdleBlock> idle;
        std::vector<int> cells;
    } cases[] = {
        {"neither throttle nor MAP",
         ignitionDefaults(IgnitionLoad::Other),
         {points({500, 7000}), points({1.0})},
         std::nullopt,
         {9, 9}},
        // R = 1000: no rpm retard at all.
        {"max rpm 1000",
         {34, 20, 10, 10, 1000, IgnitionLoad::Map},
         {points({2000, 7000}), points({1.0})},
         IdleBlock{0, 0},
         {170, 170}},
        {"throttle axis ending at 0",
         ignitionDefaults(IgnitionLoad::Throttle),
         {points({2000, 7000}), points({0, 0})},
         IdleBlock{0, 2},
         {9, 9, 9, 9}},
        {"no idle column or row",
         ignitionDefaults(),
         {points({2000, 7000}), points({1.0})},
         IdleBlock{0, 0},
         {112, 170}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Cells cells(c.cells.size(), 9);
        const auto idle = generateIgnitionMap(c.in, c.axes, cells);
        ASSERT_EQ(idle.has_value(), c.idle.has_value());
        if (idle) {
            EXPECT_EQ(idle->cols, c.idle->cols);
            EXPECT_EQ(idle->rows, c.idle->rows);
        }
        EXPECT_EQ(std::vector<int>(cells.begin(), cells.end()), c.cells);
    }
}

TEST(MapGenerators, DegreesBecomeBytes) {
    // A degree is five steps; 60 degrees would be 300 and stops at 255.
    const std::pair<double, int> cases[] = {{34, 170}, {15, 75}, {51, 255}, {60, 255}, {-2, 0}, {27.0, 135}};
    for (const auto &[deg, b] : cases)
        EXPECT_EQ(degreeByte(deg), b) << deg;
}

} // namespace
