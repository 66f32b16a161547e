// The 3-D map window's computed maps: their labels, values and bad-input cells, and the
// data table printed from them.
#include <gtest/gtest.h>

#include <QStringList>

#include "image/Map3DData.h"

namespace {

using image::GridColumn;
using image::Map3DCells;

GridColumn repeat(const QString &text, int n) {
    return GridColumn(size_t(n), text);
}

// Labels in steps of 500 rpm from 0, so 21 of them end at 10000.
GridColumn rpmTexts(int n) {
    GridColumn out;
    for (int i = 0; i < n; ++i)
        out.push_back(QString::number(i * 500));
    return out;
}

QStringList tableLines(const QString &table) {
    QStringList lines = table.split("\r\n");
    EXPECT_EQ(lines.takeLast(), "") << "every line ends in CR LF";
    return lines;
}

// A cell is the row's value times factor / 200, so a factor of 200 passes 40 unchanged and 100
// halves it to 20. With A at 51 and B at 153, q = 5 and q = 13 hit the break points exactly. At q
// = 9, x is 102, halfway, so the factor is 150 and the cell 30.
TEST(PwmMap3D, TheFactorRunsFlatThenStraightThenFlat) {
    struct Case {
        int a, fa, b, fb;
        int q; // load point: x = (q - 1) * 12.75
        const char *value;
    };
    const Case cases[] = {
        {51, 100, 153, 200, 1, "20"},
        {51, 100, 153, 200, 5, "20"},
        {51, 100, 153, 200, 9, "30"},
        {51, 100, 153, 200, 13, "40"},
        {51, 100, 153, 200, 17, "40"},
        // Equal break points: no slope, FA up to them, FB above.
        {102, 100, 102, 200, 9, "20"},
        {102, 100, 102, 200, 10, "40"},
        // B below A: FA below A, FB from A up.
        {153, 100, 51, 200, 12, "20"},
        {153, 100, 51, 200, 13, "40"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "/" << c.b << " q=" << c.q);
        // The first and last rpm rows are both checked and must agree, since each row has the same
        // value of 40.
        const Map3DCells cells = image::pwmMap3D({rpmTexts(21), repeat("40", 21), c.a, c.fa, c.b, c.fb});
        EXPECT_EQ(cells.at(1, c.q), c.value);
        EXPECT_EQ(cells.at(21, c.q), c.value);
    }
}

// Index 0 holds labels in both directions, so 21 points and 21 loads make a 22 by 22 grid with an
// empty corner. Load labels go up by 0.25 from 0.00 to 5.00.
TEST(PwmMap3D, LabelsAndShape) {
    const Map3DCells cells = image::pwmMap3D({rpmTexts(21), repeat("40", 21), 0, 200, 255, 200});
    EXPECT_EQ(cells.points(), 22);
    EXPECT_EQ(cells.loads(), 22);
    EXPECT_EQ(cells.at(0, 0), "");
    EXPECT_EQ(cells.at(0, 1), "<0.00");
    EXPECT_EQ(cells.at(0, 2), "<0.25");
    EXPECT_EQ(cells.at(0, 21), "<5.00");
    EXPECT_EQ(cells.at(1, 0), "0>");
    EXPECT_EQ(cells.at(21, 0), "10000>");
}

// The input columns count from 0 and the grid rows from 1, so values[2] and values[3] empty rows 3
// and 4. "4," is not read as 4. Row 5 shows that the rows after them are still filled.
TEST(PwmMap3D, AnUnreadableValueLeavesItsRowEmptyInEveryBand) {
    GridColumn values = repeat("40", 21);
    values[2] = "";
    values[3] = "4,";
    const Map3DCells cells = image::pwmMap3D({rpmTexts(21), values, 51, 100, 153, 200});
    for (int q = 1; q <= 21; ++q) {
        EXPECT_EQ(cells.at(3, q), "") << q;
        EXPECT_EQ(cells.at(4, q), "") << q;
        EXPECT_FALSE(cells.at(5, q).isEmpty()) << q;
    }
}

// Threshold 1.0 V, fast change 3.0 V, fuel 1.0 and 3.0 ms, 2000 and 6000 rpm,
// factors 1.0 and 0.5.
const image::AccFuelSettings kAcc{51, 153, 40, 120, 32, 96, 128, 64};

// The load voltage is x = (q - 1) * 5 / 32, and rpm is (p - 1) * 500. Between 1.0 and 3.0 V the
// fuel rises from 1.0 to 3.0 ms, so it equals x here: 2.03125 at q = 14. At 4000 rpm the factor is
// halfway between 1.0 and 0.5, and 2.03125 * 0.75 = 1.5234375 reads "1.52344" with six significant
// digits.
TEST(AccFuelMap3D, LoadAndRpmPartsMultiply) {
    struct Case {
        int q, p;
        const char *value;
    };
    const Case cases[] = {
        {1, 1, "0"},         {6, 21, "0"},        // below 1.0 V
        {14, 1, "2.03125"},  {14, 5, "2.03125"},  // x = 2.03125 at 0 and 2000 rpm
        {14, 9, "1.52344"},  {14, 13, "1.01562"}, // 4000 rpm; an exact half to even
        {14, 21, "1.01562"}, {33, 1, "3"},        // x = 5: G1
        {33, 13, "1.5"},     {33, 21, "1.5"},
    };
    const Map3DCells cells = image::accFuelMap3D(kAcc);
    for (const Case &c : cases)
        EXPECT_EQ(cells.at(c.p, c.q), c.value) << "q=" << c.q << " p=" << c.p;
}

// Labels have two decimals and round a half up: at q = 21 the voltage of 3.125 reads "<3.13",
// whereas an exact half in a cell goes to even. The 34 loads are 33 load points plus the label
// column.
TEST(AccFuelMap3D, Labels) {
    const Map3DCells cells = image::accFuelMap3D(kAcc);
    EXPECT_EQ(cells.points(), 22);
    EXPECT_EQ(cells.loads(), 34);
    const std::pair<int, const char *> loads[] = {{2, "<0.16"},  {3, "<0.31"},  {4, "<0.47"},
                                                  {14, "<2.03"}, {21, "<3.13"}, {33, "<5.00"}};
    for (auto [q, label] : loads)
        EXPECT_EQ(cells.at(0, q), label);
    EXPECT_EQ(cells.at(1, 0), "0>");
    EXPECT_EQ(cells.at(2, 0), "500>");
    EXPECT_EQ(cells.at(21, 0), "10000>");
}

// With equal or crossed break points the slope's divisor would be zero or negative, so the map
// jumps instead. N0 = N1 = 64 lies at 4000 rpm: p = 9 is exactly there and keeps the factor 1.0, p
// = 10 at 4500 rpm gets 0.5. With T0 at 3.0 V, q = 20 (2.97 V) is still 0 and q = 21 (3.13 V) is
// G1.
TEST(AccFuelMap3D, EqualOrCrossedBreakPointsNeverDivideByZero) {
    const struct {
        image::AccFuelSettings s;
        int q, p;
        const char *value;
    } cases[] = {
        // T0 = T1 = 1.0 V: G0 at the threshold, G1 above it.
        {{51, 51, 40, 120, 32, 96, 128, 64}, 33, 1, "3"},
        // N0 = N1: C0 up to it, C1 above.
        {{51, 153, 40, 120, 64, 64, 128, 64}, 33, 9, "3"},
        {{51, 153, 40, 120, 64, 64, 128, 64}, 33, 10, "1.5"},
        // T1 below T0: from T0 up every point is G1.
        {{153, 51, 40, 120, 32, 96, 128, 128}, 21, 1, "3"},
        {{153, 51, 40, 120, 32, 96, 128, 128}, 20, 1, "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(image::accFuelMap3D(c.s).at(c.p, c.q), c.value) << "q=" << c.q << " p=" << c.p;
}

// A plain starting point whose cells are all 2.5, with loads 10 to 210 and rpm 0 to 10000. Each
// test changes just the entries it is about.
image::FuelTables fuelTables() {
    image::FuelTables t;
    for (int i = 1; i <= 21; ++i)
        t.mapLoad.push_back(QString::number(i * 10));
    t.mapValue = repeat("2.5", 21);
    t.rpmLabel = rpmTexts(21);
    t.rpmPercent = repeat("100.0", 21);
    return t;
}

// Percentages belong to rpm rows and map values to load columns, each one index lower than in the
// grid. rpmPercent[1] scales row 2 to 2.5 * 0.8 = 2, and mapValue[4] sets load 5 to 0.
TEST(FuelMap3D, TheMapValueScaledByTheRpmPercentage) {
    image::FuelTables t = fuelTables();
    t.rpmPercent[1] = "80.0";
    t.mapValue[4] = "";    // counts as 0
    t.rpmPercent[6] = "x"; // no number: that RPM row stays empty
    const Map3DCells cells = image::fuelMap3D(t);
    EXPECT_EQ(cells.points(), 22);
    EXPECT_EQ(cells.loads(), 34);
    EXPECT_EQ(cells.at(1, 1), "2.5");
    EXPECT_EQ(cells.at(2, 1), "2");
    for (int p = 1; p <= 21; ++p) {
        // Where the two bad inputs meet, at row 7 and load 5, the unreadable percentage wins and
        // the cell is empty, not 0.
        EXPECT_EQ(cells.at(p, 5), p == 7 ? "" : "0") << p;
        // There are only 21 fuel loads, and the rest of the 33 load points stay blank.
        for (int q = 22; q <= 33; ++q)
            EXPECT_EQ(cells.at(p, q), "") << p << "," << q;
    }
    EXPECT_EQ(cells.at(7, 1), "");
    EXPECT_EQ(cells.at(0, 1), "<10");
    EXPECT_EQ(cells.at(1, 0), "0>");
    EXPECT_EQ(cells.at(21, 0), "10000>");
}

// Label texts are taken over without being read as numbers: an empty load label leaves just "<",
// and a voltage gets the same ">" as an rpm.
TEST(FuelMap3D, AnRpmAxisLeavesTheLoadLabelsBare) {
    image::FuelTables t = fuelTables();
    t.mapLoad = repeat("", 21);
    t.rpmLabel = repeat("1.25", 21); // a sensor axis: voltages
    const Map3DCells cells = image::fuelMap3D(t);
    EXPECT_EQ(cells.at(0, 3), "<");
    EXPECT_EQ(cells.at(4, 0), "1.25>");
}

TEST(Map3DDataTable, LinesHighestLoadFirstWithTwoDecimals) {
    const QStringList acc = tableLines(image::map3DDataTable(image::accFuelMap3D(kAcc), 22));
    ASSERT_EQ(acc.size(), 34);
    EXPECT_TRUE(acc[0].startsWith("<5.00\t3.00\t"));
    // The corner cell is empty, so the label line begins with a bare tab.
    QString last = "\t";
    for (int p = 0; p <= 20; ++p)
        last += QString::number(p * 500) + ">\t";
    EXPECT_EQ(acc[33], last);
    // The "<2.03" line: 2.03125 reads 2.03, 1.5 below it 1.50.
    EXPECT_TRUE(acc[33 - 14].startsWith("<2.03\t2.03\t2.03\t2.03\t2.03\t2.03\t")) << acc[19].toStdString();
    EXPECT_TRUE(acc[0].endsWith("\t1.50\t"));

    const QStringList fuel = tableLines(image::map3DDataTable(image::fuelMap3D(fuelTables()), 22));
    ASSERT_EQ(fuel.size(), 34);
    for (int line = 0; line < 12; ++line)
        EXPECT_EQ(fuel[line], QString(22, '\t')) << line;
    EXPECT_TRUE(fuel[12].startsWith("<210\t2.50\t"));

    const QStringList pwm = tableLines(
        image::map3DDataTable(image::pwmMap3D({rpmTexts(21), repeat("40", 21), 51, 100, 153, 200}), 22));
    ASSERT_EQ(pwm.size(), 34);
    // The pwm map ends at load 21, so the lines above it have no cells at all and are empty,
    // without the tabs of the fuel table.
    for (int line = 0; line < 12; ++line)
        EXPECT_EQ(pwm[line], "") << line;
    EXPECT_TRUE(pwm[12].startsWith("<5.00\t40.00\t"));
}

} // namespace
