// The correction charts worked out from the settings' texts.
#include <cmath>
#include <map>

#include "settings/CorrectionCharts.h"
#include "settings/SettingsFixture.h"

namespace {

using settings::ChartPlan;

// The texts of the settings a chart reads; missing ones are "0".
settings::SettingTextOf texts(std::map<int, QString> t) {
    // The map is captured by value, so the returned function stays usable after the argument is
    // gone.
    return [t](int b) {
        auto it = t.find(b);
        return it == t.end() ? QStringLiteral("0") : it->second;
    };
}

// An empty result means the plan names no such cell, which differs from a cell holding 0. Rows and
// columns count from 1.
std::optional<double> cell(const ChartPlan &p, int row, int col) {
    std::optional<double> v;
    for (const auto &c : p.cells)
        if (c.row == row && c.column == col) v = c.value;
    return v;
}

TEST(CorrectionCharts, TheTemperatureAxisFollowsTheHighestCorrection) {
    struct Case {
        const char *choke, *lowAir, *highAir, *crank;
        double marks, top;
        int divisions;
    };
    // With 40 the highest, the axis runs from -20 to 50 in seven divisions of ten. In the third
    // case a crank text of 240 counts as 24 and lifts the top to 30, while the marks stay at 10.
    // The last case spans 130 yet has only six divisions.
    for (const Case &c :
         {Case{"40.0", "10.0", "5.0", "30", 40, 50, 7}, Case{"5.0", "3.0", "20.0", "0", 17, 20, 4},
          Case{"0.0", "0.0", "0.0", "240", 10, 30, 5}, Case{"100.0", "0.0", "0.0", "0", 100, 110, 6}}) {
        const ChartPlan p = settings::temperatureChart(
            texts({{173, c.choke}, {221, c.lowAir}, {223, c.highAir}, {36, c.crank}}));
        EXPECT_EQ(cell(p, 2, 4), c.marks) << c.choke;  // "Fan start" point 2
        EXPECT_EQ(cell(p, 2, 10), c.marks) << c.choke; // "AFR start" point 2
        EXPECT_EQ(p.y.minimum, -20);
        EXPECT_EQ(p.y.maximum, c.top) << c.choke;
        EXPECT_EQ(p.y.divisions, c.divisions) << c.choke;
    }
}

TEST(CorrectionCharts, TheCoolantCurveRunsThroughItsLimits) {
    const ChartPlan p =
        settings::temperatureChart(texts({{173, "40.0"}, {171, "-10.0"}, {172, "60.0"}, {36, "30"}}));
    EXPECT_EQ(p.rows, 4);
    EXPECT_EQ(p.columns, 10);
    // The curve holds the full correction of setting 173 at the temperature in 171, then falls to
    // zero at the temperature in 172.
    EXPECT_EQ(cell(p, 2, 1), -10);
    EXPECT_EQ(cell(p, 2, 2), 40);
    EXPECT_EQ(cell(p, 3, 1), 60);
    EXPECT_EQ(cell(p, 3, 2), 0);
    EXPECT_EQ(cell(p, 1, 8), 3) << "crank fuel at a tenth";
    EXPECT_FALSE(cell(p, 4, 3)) << "the marks have three points";
}

TEST(CorrectionCharts, TheBatteryCurveMeetsItsLimit) {
    struct Case {
        const char *k;
        double u0, y;
    };
    // The line reaches zero at 13.5 and rises by k per volt below it, up to 8.4. For k = 1 the
    // limit is met at 13.5 - 8.4 = 5.1. For 0.5 that point would be -3.3, so the curve starts at 0
    // with 0.5 * 13.5 = 6.75. A k of zero must not be divided by.
    for (const Case &c : {Case{"1.0", 5.1, 8.4}, Case{"0.5", 0, 6.75}, Case{"0.0", 0, 0}}) {
        const ChartPlan p = settings::batteryChart(texts({{219, c.k}}));
        EXPECT_NEAR(*cell(p, 2, 1), c.u0, 1e-9) << c.k;
        EXPECT_NEAR(*cell(p, 2, 2), c.y, 1e-9) << c.k;
        EXPECT_EQ(cell(p, 1, 2), 8.4);
        EXPECT_EQ(cell(p, 3, 1), 13.5);
    }
}

TEST(CorrectionCharts, TheStartUpFuelLeavesRowThreeEmpty) {
    const ChartPlan p =
        settings::startUpChart(texts({{37, "30.0"}, {38, "10.0"}, {89, "20.0"}, {90, "5.0"}}));
    EXPECT_EQ(cell(p, 1, 2), 30);
    EXPECT_EQ(cell(p, 2, 1), 10);
    // The first curve has a gap in row 3, while the second, in columns 3 and 4, uses that row for
    // its own point. A zero here would draw a false point.
    EXPECT_FALSE(cell(p, 3, 1));
    EXPECT_FALSE(cell(p, 3, 2));
    EXPECT_EQ(cell(p, 4, 1), 15);
    EXPECT_EQ(cell(p, 2, 4), 20);
    EXPECT_EQ(cell(p, 3, 3), 5);
    EXPECT_FALSE(cell(p, 4, 3));
}

TEST(CorrectionCharts, AnUnreadableTextLeavesOnlyItsCells) {
    const ChartPlan p = settings::temperatureChart(texts({{173, "abc"}, {223, "x"}, {171, "-10.0"}}));
    // Setting 173 feeds both of these cells, so both go missing, while the temperature from
    // setting 171 beside them stays.
    EXPECT_FALSE(cell(p, 1, 2));
    EXPECT_FALSE(cell(p, 2, 2));
    EXPECT_EQ(cell(p, 2, 1), -10);
    EXPECT_EQ(p.y.maximum, 20) << "the marks keep their height of 10";
    const ChartPlan b = settings::batteryChart(texts({{219, "?"}}));
    EXPECT_FALSE(cell(b, 2, 1));
    EXPECT_EQ(cell(b, 4, 1), 20);
}

class ChartViewTest : public testing_support::SettingsFixture {};

TEST_F(ChartViewTest, TheStartUpChartKeepsItsEmptyCellEmpty) {
    auto &w = window();
    w.tabs().scroll_text.byIndex(37).setText("30.0");
    w.tabs().scroll_text.byIndex(38).setText("10.0");
    // The texts were set directly, without moving a bar, so the chart is redrawn by an explicit
    // call.
    w.tabs().Update_Startup_Chart();
    const ui::Chart &c = w.tabs().Start_fuel_chart;
    EXPECT_EQ(c.kind, ui::Chart::Kind::LineXY);
    EXPECT_EQ(c.data(1, 2), 30);
    // The chart control stores a cell the plan leaves out as NaN.
    EXPECT_TRUE(std::isnan(c.data(3, 1)));
    EXPECT_EQ(c.data(4, 1), 15);
    EXPECT_FALSE(c.axisY.autoScale);
    EXPECT_EQ(c.axisY.maximum, 100);
    EXPECT_EQ(c.columnLabel(3), "Idle air");
}

} // namespace
