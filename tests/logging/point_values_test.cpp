// The values box of a clicked chart point and the key steps of the selected point.
#include <gtest/gtest.h>

#include <cmath>

#include "logging/PointValues.h"

namespace {

using namespace logging;

// The tab count falls as the label grows: up to 9 characters give three tabs, 11 to 18 give two,
// and 22 give one. Whole numbers need the 9-character length and the rpm unit together, which is
// why "Revs  [rpm]" keeps two decimals. A series suffix is left out of the count: "RPM [rpm](2)"
// has 12 characters but is treated as the 9 of "RPM [rpm]".
TEST(PointValues, TabsAndDecimalsFollowTheLabelsLength) {
    struct Case {
        const char *label;
        int tabs;
        int decimals;
    };
    const Case cases[] = {
        {"", 3, 2},
        {"A [V]", 3, 2},
        {"RPM [rpm]", 3, 0},          // 9 characters, the rpm unit: whole numbers
        {"MAP [kPa]", 3, 2},          // 9 characters, another unit
        {"Revs  [rpm]", 2, 2},        // 11 characters
        {"Engine RPM [rpm]", 2, 2},   // 16 characters
        {"Throttle pos   [%]", 2, 2}, // 18 characters
        {"Intake air temp [degC]", 1, 2},
        // A compare series lines up with its main series: before, its value stood a tab short,
        // under the other lines' names.
        {"RPM [rpm](2)", 3, 0},
        {"AFR [AFR](2)", 3, 2},
        {"Engine RPM [rpm](12)", 2, 2},
    };
    for (const Case &c : cases) {
        const ValueColumns v = valueColumns(QString::fromLatin1(c.label));
        EXPECT_EQ(v.tabs, c.tabs) << c.label;
        EXPECT_EQ(v.decimals, c.decimals) << c.label;
    }
}

// The name runs up to the first opening bracket and keeps its trailing space, which the box text
// then shows before the tabs. The first bracket pair is the unit and what follows is dropped.
// Without a pair in the right order, as in "Odd ] [x", both parts are empty.
TEST(PointValues, NameAndUnitComeFromTheBrackets) {
    struct Case {
        const char *label, *name, *unit;
    };
    const Case cases[] = {
        {"RPM [rpm]", "RPM ", "[rpm]"},
        // A compare series shows its main series' name and unit.
        {"RPM [rpm](2)", "RPM ", "[rpm]"},
        {"Select a signal to view", "", ""},
        {"Odd ] [x", "", ""},
        {"Two [a] [b]", "Two ", "[a]"},
    };
    for (const Case &c : cases) {
        const LabelParts p = splitSeriesLabel(QString::fromLatin1(c.label));
        EXPECT_EQ(p.name, QString::fromLatin1(c.name)) << c.label;
        EXPECT_EQ(p.unit, QString::fromLatin1(c.unit)) << c.label;
    }
}

TEST(PointValues, TheBoxListsTimeThenEachSeriesInItsColour) {
    // 3456.5 lies halfway between two whole numbers, so it tells rounding to even (3456) from
    // rounding up (3457). The NaN stands for a cell without a value, and the default QColor for a
    // series without a colour, which must come out black.
    const PointValuesBox box = pointValuesBox("5.20", {{"RPM [rpm]", 3456.5, QColor(255, 0, 0)},
                                                       {"Engine RPM [rpm]", 3456.456, QColor(255, 255, 0)},
                                                       {"RPM [rpm](2)", std::nan(""), QColor()}});
    // An assertion that stops the test, because the checks below index the lines directly.
    ASSERT_EQ(box.lines.size(), 4u);
    EXPECT_EQ(box.lines[0].text, "Time: 5.20s\r\n");
    EXPECT_EQ(box.lines[0].color, QColor(Qt::black));
    EXPECT_EQ(box.lines[1].text, "RPM \t\t\t3456\t[rpm]\r\n") << "halves to even";
    EXPECT_EQ(box.lines[1].color, QColor(255, 0, 0));
    EXPECT_EQ(box.lines[2].text, "Engine RPM \t\t3456.46\t[rpm]\r\n");
    EXPECT_EQ(box.lines[2].color, QColor(192, 192, 0)) << "yellow is darkened";
    EXPECT_EQ(box.lines[3].text, "RPM \t\t\t0\t[rpm]\r\n") << "an empty cell shows 0";
    EXPECT_EQ(box.lines[3].color, QColor(Qt::black));
    // The plain text must be exactly the coloured lines joined, with no separator, since each line
    // carries its own line break.
    EXPECT_EQ(box.text(), box.lines[0].text + box.lines[1].text + box.lines[2].text + box.lines[3].text);
}

TEST(PointValues, TheBoxSizeHasMinimaAndGrowsWithTheLines) {
    const std::vector<PointSeries> three(3, PointSeries{"RPM [rpm]", 1, {}});
    const PointValuesBox small = pointValuesBox("1.00", three);
    EXPECT_EQ(small.height, 2155);
    EXPECT_EQ(small.width, 4150);
    const std::vector<PointSeries> twelve(12, PointSeries{"RPM [rpm]", 1, {}});
    EXPECT_EQ(pointValuesBox("1.00", twelve).height, 3090);
    // A long label (30 characters) gets one tab; each tab counts four characters.
    const PointValuesBox wide = pointValuesBox("1.00", {{"A very long signal name [unit]", 1234.5, {}}});
    EXPECT_EQ(wide.lines[1].text, "A very long signal name \t1234.5\t[unit]\r\n");
    // The text has 40 characters, two of them tabs. Counting a tab as four adds three for each, so
    // 120 x (40 + 6) + 200 gives 5720, above the minimum width.
    EXPECT_EQ(wide.width, 120 * (int(wide.lines[1].text.size()) + 6) + 200);
}

// A channel's value shows with its sensor's decimals, as the live displays show it; a
// smoothed engine speed has two of its own.
TEST(PointValues, AChannelsSensorDecimalsWinOverTheLabelsRule) {
    // The fourth member holds the sensor's decimals. "Engine speed [rpm]" has 18 characters, so
    // the label's rule alone would show 2802.86; the sensor's 0 turns it into 2803. With nullopt
    // the label decides again, and "Power [hp]", at 10 characters, already gets two tabs instead
    // of three.
    const PointValuesBox box = pointValuesBox("1.00", {{"Engine speed [rpm]", 2802.86, {}, 0},
                                                       {"AFR [AFR]", 14.6789, {}, 2},
                                                       {"Power [hp]", 123.456, {}, std::nullopt}});
    EXPECT_EQ(box.lines[1].text, "Engine speed \t\t2803\t[rpm]\r\n");
    EXPECT_EQ(box.lines[2].text, "AFR \t\t\t14.68\t[AFR]\r\n");
    EXPECT_EQ(box.lines[3].text, "Power \t\t123.46\t[hp]\r\n") << "no sensor: by the label";
}

// The lookup takes two steps: column 3 of the channel's row names the sensor, and column 5 of that
// sensor's definition holds the decimals as text. A sensor name that is no number, a negative one,
// or decimals that are unreadable or negative give nullopt, so the label's rule applies.
TEST(PointValues, AChannelsDecimalsAreItsSensorDefinitions) {
    RowDefTable rows{};
    SensorDefTable sensors{};
    sensors[5][5] = "0";
    sensors[6][5] = "2";
    sensors[7][5] = "abc";
    sensors[8][5] = "-1";
    struct Case {
        const char *sensor;
        std::optional<int> decimals;
    };
    const Case cases[] = {{"5", 0},
                          {"6", 2},
                          {"7", std::nullopt},
                          {"8", std::nullopt},
                          {"POW", std::nullopt},
                          {"ST1", std::nullopt},
                          {"-1", std::nullopt}};
    for (const Case &c : cases) {
        // The same row is rewritten for each case, so the channel number stays 10 while its sensor
        // changes.
        rows[10][3] = c.sensor;
        EXPECT_EQ(channelDecimals(rows, sensors, 10), c.decimals) << c.sensor;
    }
    EXPECT_EQ(channelDecimals(rows, sensors, 130), std::nullopt);
    // A negative channel cannot index the table, so it has to be answered before the row is read.
    EXPECT_EQ(channelDecimals(rows, sensors, -1), std::nullopt);
}

// The separator affects the formatted value; the other tests leave the argument out and get a
// point.
TEST(PointValues, TheValueTakesTheGivenDecimalPoint) {
    const PointValuesBox box = pointValuesBox("1.00", {{"AFR [l]", 14.75, {}}}, QLatin1Char(','));
    EXPECT_EQ(box.lines[1].text, "AFR \t\t\t14,75\t[l]\r\n");
}

// Codes outside the two groups and 27 must give None, even direct neighbours such as 51 beside 50.
TEST(PointStepping, KeysChooseTheDirection) {
    for (int k : {33, 50, 102})
        EXPECT_EQ(pointKey(k), PointKey::Next) << k;
    for (int k : {34, 49, 100})
        EXPECT_EQ(pointKey(k), PointKey::Previous) << k;
    EXPECT_EQ(pointKey(27), PointKey::Escape);
    for (int k : {13, 37, 39, 51})
        EXPECT_EQ(pointKey(k), PointKey::None) << k;
}

// A point counts from 1 inside the window, so its log row is start + point - 1. Inside the window
// the point moves; at an edge the point stays and the window moves by one row. For example, point
// 100 of 101..200 is row 200, and Next shows 102..201 with row 201 at point 100. The flag asks for
// a redraw and can be true although the bound left the window where it was.
TEST(PointStepping, StepsInsideTheWindowAndShiftsItAtTheEdges) {
    struct Case {
        const char *what;
        PointKey key;
        int point;
        ViewWindow window;
        int logRows;
        PointStep expected;
    };
    // One hundred rows, so point 100 is the last. The two trailing members must come back
    // unchanged from a step.
    const ViewWindow w101{101, 200, 1, 2};
    const Case cases[] = {
        {"next inside", PointKey::Next, 5, w101, 1000, {6, w101, false}},
        {"previous inside", PointKey::Previous, 5, w101, 1000, {4, w101, false}},
        {"next on the last point shifts", PointKey::Next, 100, w101, 1000, {100, {102, 201, 1, 2}, true}},
        {"previous on the first point shifts",
         PointKey::Previous,
         1,
         w101,
         1000,
         {1, {100, 199, 1, 2}, true}},
        // At the log's last row the shift is undone by the bound, but still redraws.
        {"next at the log's end",
         PointKey::Next,
         100,
         {901, 1000, 1, 2},
         1000,
         {100, {901, 1000, 1, 2}, true}},
        {"previous at row 1", PointKey::Previous, 1, {1, 100, 1, 2}, 1000, {1, {1, 100, 1, 2}, false}},
        // Never a row past the log: a window reaching beyond Log_rows stops the cursor.
        {"next past Log_rows", PointKey::Next, 1, {1, 2, 1, 2}, 1, {1, {1, 2, 1, 2}, false}},
        {"next to the last row", PointKey::Next, 1, {1, 2, 1, 2}, 2, {2, {1, 2, 1, 2}, false}},
        // Nor past the tables' last row.
        {"next past 6500", PointKey::Next, 100, {6401, 6500, 1, 2}, 9000, {100, {6401, 6500, 1, 2}, true}},
        {"none", PointKey::None, 5, w101, 1000, {5, w101, false}},
    };
    for (const Case &c : cases) {
        // The number of points is derived from the window, both ends included: 200 - 101 + 1 =
        // 100.
        const PointStep s =
            stepPoint(c.key, c.point, c.window.stop - c.window.start + 1, c.window, c.logRows);
        EXPECT_EQ(s.point, c.expected.point) << c.what;
        EXPECT_EQ(s.window, c.expected.window) << c.what;
        EXPECT_EQ(s.shifted, c.expected.shifted) << c.what;
    }
}

} // namespace
