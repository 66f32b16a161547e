/*
 * Checks the rules behind the sensor editor as plain functions on texts. The fields fill a grid of
 * inputs and outputs, two points give a gain and offset, and the fields are then turned into the
 * numbered properties of a stored definition. The throttle calibration test runs that whole path
 * and converts values through the result. Numbers travel as text and may carry a decimal comma; a
 * result that cannot be computed is an empty optional, meaning that the present content stays.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>
#include <functional>
#include <memory>

#include "logging/SensorConversion.h"
#include "logging/SensorDefProps.h"
#include "logging/SensorEditorRules.h"

using namespace logging;

namespace {

// Leaves name, min and max unset, so a test that looks at them has to fill them in itself.
SensorFields fields(const QString &gain, const QString &offset, const QString &decimals,
                    const QString &unit = "%") {
    SensorFields f;
    f.gain = gain;
    f.offset = offset;
    f.decimals = decimals;
    f.unit = unit;
    return f;
}

// An empty cell is written as "<kept>", which tells a cell the fill leaves alone from one it sets
// to an empty text.
QStringList column(const SensorGridFill &fill, int c) {
    QStringList out;
    for (const auto &row : fill.cells)
        out << row[size_t(c)].value_or("<kept>");
    return out;
}

// The output comes from the voltage as rounded for display, at 51 counts per volt, not from the
// count beside it. Count 8 is shown as 0.16 V, and 0.16 x 51 gives 8.16 instead of 8.
TEST(SensorGrid, LinearReadsTheVoltageAsShown) {
    const SensorGridFill fill = sensorGridFill(SensorKindOption::Linear, fields("1", "0", "2"), nullptr);
    // Two more than the 33 value rows; the value at index 0 stands in grid row 2.
    EXPECT_EQ(fill.rows, 35);
    EXPECT_EQ(fill.header1, (std::array<QString, 4>{"[V]", "[%]", "[A/D]", "[%]"}));
    const QStringList volts = column(fill, 0), counts = column(fill, 2), out = column(fill, 3);
    ASSERT_EQ(volts.size(), 33);
    EXPECT_EQ(volts.mid(0, 3), (QStringList{"0.00", "0.16", "0.31"}));
    // The counts rise by 8, but the last row stops at 255, as 256 would not fit a byte. That makes
    // the last voltage exactly 5.00.
    EXPECT_EQ(volts.mid(31), (QStringList{"4.86", "5.00"}));
    EXPECT_EQ(column(fill, 1).mid(0, 2), (QStringList{"00.0", "03.1"}));
    EXPECT_EQ(counts.mid(0, 2), (QStringList{"0", "8"}));
    EXPECT_EQ(counts.mid(31), (QStringList{"248", "255.0"}));
    EXPECT_EQ(out.mid(0, 3), (QStringList{"0", "8.16", "15.81"}));
    EXPECT_EQ(out.mid(31), (QStringList{"247.86", "255"}));
}

TEST(SensorGrid, OutputsRoundHalvesToEven) {
    const QStringList out =
        column(sensorGridFill(SensorKindOption::Linear, fields("1.5", "0", "0"), nullptr), 3);
    // 5.00 V is 255 counts, and 1.5 x 255 = 382.5, a tie that goes to the even 382.
    EXPECT_EQ(out[32], "382");
    EXPECT_EQ(out[2], "24"); // 0.31 V: 15.81 counts give 23.715
    // Both number fields accept a comma: the gain reads as 1.5, and decimals of "0,4" give whole
    // numbers.
    const QStringList comma =
        column(sensorGridFill(SensorKindOption::Linear, fields("1,5", "0", "0,4"), nullptr), 3);
    EXPECT_EQ(comma[32], "382");
}

// Counts from 128 up stand for the count minus 256, so 248 reads as -8 and 255 as -1. The extra
// row for 127 puts the highest value directly before the lowest, -128; steps of 8 alone would go
// from 120 to 128 and miss it.
TEST(SensorGrid, NegativeLinearReadsTheCountAsASignedByte) {
    const SensorGridFill fill =
        sensorGridFill(SensorKindOption::NegativeLinear, fields("1", "0", "0"), nullptr);
    EXPECT_EQ(fill.rows, 36);
    EXPECT_EQ(fill.header1[0], "[bin]");
    ASSERT_EQ(fill.cells.size(), 34u);
    const QStringList in = column(fill, 0), out = column(fill, 3);
    EXPECT_EQ(in.mid(15, 3), (QStringList{"120", "127", "128"}));
    EXPECT_EQ(in.mid(32), (QStringList{"248", "255"}));
    EXPECT_EQ(out.mid(15, 3), (QStringList{"120", "127", "-128"}));
    EXPECT_EQ(out.mid(32), (QStringList{"-8", "-1"}));
    // Grid row 18.
    EXPECT_EQ((QStringList{in[16], column(fill, 1)[16], column(fill, 2)[16], out[16]}),
              (QStringList{"127", "49.8", "127", "127"}));
}

// The kinds differ on a bad gain: linear leaves the cell alone, while negative linear takes the
// gain as 0 and still writes a result. Unreadable or negative decimals leave the cell alone. The
// null definition matters to the table kind, where it means that no table is chosen.
TEST(SensorGrid, CellsThatCannotBeComputed) {
    struct Case {
        const char *what;
        SensorKindOption kind;
        SensorFields f;
        QString firstOut;
    };
    const Case cases[] = {
        {"linear, gain not a number: kept", SensorKindOption::Linear, fields("x", "0", "2"), "<kept>"},
        {"linear, offset not a number: kept", SensorKindOption::Linear, fields("1", "", "2"), "<kept>"},
        {"negative linear, gain not a number: 0", SensorKindOption::NegativeLinear, fields("x", "0", "2"),
         "0"},
        {"decimals not a number: kept", SensorKindOption::NegativeLinear, fields("1", "0", "two"), "<kept>"},
        {"negative decimals: kept", SensorKindOption::Linear, fields("1", "0", "-1"), "<kept>"},
        {"no table chosen: kept", SensorKindOption::Table, fields("1", "0", "2"), "<kept>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(column(sensorGridFill(c.kind, c.f, nullptr), 3)[0], c.firstOut) << c.what;
}

TEST(SensorGrid, TableShowsTheChosenDefinitionsPoints) {
    SensorDefinition def{};
    // Point i holds i x 1.25, so index 1 is an exact tie at one decimal and index 32 is a whole
    // 40.
    for (int i = 0; i < kTablePoints; ++i)
        def[size_t(kPropFirstPoint + i)] = QString::number(i * 1.25);
    // A point that is no number must leave its own cell alone without disturbing the points after
    // it.
    def[size_t(kPropFirstPoint + 5)] = "open";
    const SensorGridFill fill = sensorGridFill(SensorKindOption::Table, fields("", "", "1", "kPa"), &def);
    EXPECT_EQ(fill.header1, (std::array<QString, 4>{"[row]", "[V]", "[%]", "[kPa]"}));
    EXPECT_EQ(column(fill, 0).first(), "0");
    EXPECT_EQ(column(fill, 0).last(), "32");
    // Unlike the linear grid, the last table row is not held at 255: 32 x 8 = 256 counts give 256
    // / 51 = 5.02 V and 100.4 %.
    EXPECT_EQ(column(fill, 1).last(), "5.02");
    EXPECT_EQ(column(fill, 2).last(), "100.4");
    const QStringList out = column(fill, 3);
    EXPECT_EQ(out[1], "1.2"); // 1.25 at one decimal, half to even
    EXPECT_EQ(out[5], "<kept>");
    EXPECT_EQ(out[32], "40");
}

// The 34th row is dropped. A text that is no number becomes 0 and keeps its place, so later labels
// still stand at their own values.
TEST(SensorGrid, DiagramTakesThirtyThreePoints) {
    std::vector<std::pair<QString, QString>> rows;
    for (int i = 0; i < 34; ++i)
        rows.push_back({QString::number(i), i == 3 ? "n/a" : QString::number(i) + ",5"});
    const auto points = sensorDiagram(rows);
    ASSERT_EQ(points.size(), 33u);
    EXPECT_EQ(points[32].label, "32");
    EXPECT_DOUBLE_EQ(points[1].value, 1.5);
    EXPECT_DOUBLE_EQ(points[3].value, 0);
}

// Exact to the texts' 15 digits, so a saved definition gives both points (a gain rounded to
// six decimals missed them by up to a ten-thousandth).
TEST(CreateSensor, GainAndOffsetFromTwoPoints) {
    // The points are input, output, input, output. The inputs are volts for the linear kind and
    // counts for the negative one.
    struct Case {
        const char *what;
        SensorKindOption kind;
        std::array<QString, 4> points;
        QString gain, offset;
    };
    // Gain is the output difference over the count difference: 0 to 5 V and 0 to 100 give 100 /
    // 255. The offset then takes the first point back to its output. Identical inputs use a gain
    // of 1000, so the offset is 10 - 2 x 51 x 1000 = -101990. For negative linear, 128 reads as
    // -128, which makes the span 255 and the gain 50 / 255. A leading ~ marks an offset compared
    // with a tolerance.
    const Case cases[] = {
        {"the initial points", SensorKindOption::Linear, {"0", "0", "5", "100"}, "0.392156862745098", "0"},
        {"a calibrated throttle",
         SensorKindOption::Linear,
         {"0.49", "0", "4.51", "100"},
         "0.487757291971515",
         "-12.1890547263682"},
        {"0.5 to 4.5 V", SensorKindOption::Linear, {"0.5", "0", "4.5", "100"}, "0.490196078431373", "-12.5"},
        {"falling", SensorKindOption::Linear, {"0", "100", "5", "0"}, "-0.392156862745098", "100"},
        {"identical inputs", SensorKindOption::Linear, {"2", "10", "2", "20"}, "1000", "-101990"},
        {"a decimal comma",
         SensorKindOption::Linear,
         {"0,49", "0", "4,51", "100"},
         "0.487757291971515",
         "-12.1890547263682"},
        {"negative linear",
         SensorKindOption::NegativeLinear,
         {"127", "25", "128", "-25"},
         "0.196078431372549",
         "~0.0980392156862745"},
    };
    for (const Case &c : cases) {
        // The last argument is the present gain. It is 7 here so that a gain kept by mistake would
        // stand out.
        const auto r = createSensor(c.kind, c.points, "7");
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->gain.value_or("<kept>"), c.gain) << c.what;
        if (c.offset.startsWith('~'))
            EXPECT_NEAR(r->offset.toDouble(), c.offset.mid(1).toDouble(), 1e-12) << c.what;
        else
            EXPECT_EQ(r->offset, c.offset) << c.what;
    }
}

// "5" and "5.0" are different texts but the same number, so the rule for identical inputs does not
// apply and the difference is zero. No gain is returned instead of a division by zero.
TEST(CreateSensor, EqualInputsWrittenDifferentlyKeepTheGain) {
    const auto r = createSensor(SensorKindOption::Linear, {"5", "1", "5.0", "2"}, "0,5");
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->gain);
    EXPECT_EQ(r->offset, "-126.5"); // from the kept gain: 1 - 5 x 0.5 x 51
    // A table has neither gain nor offset, so there is nothing to create.
    EXPECT_FALSE(createSensor(SensorKindOption::Table, {"0", "0", "5", "100"}, "1"));
}

// The list is compared with its order. Numbers are stored with a point whatever was typed, an
// unreadable offset becomes 0, and the limits are whole numbers, so a max of "1,5" is saved as 1.
TEST(SaveSensor, LinearKindsWriteNumbersAndTextsInOrder) {
    SensorFields f = fields("1,5", "abc", "2");
    f.name = "X_new";
    f.min = "-3";
    f.max = "1,5";
    const auto props = savedProperties(SensorKindOption::NegativeLinear, f, {});
    const std::vector<std::pair<int, QString>> expected{
        {kPropName, "X_new"}, {kPropKind, "L2C"}, {kPropGain, "1.5"}, {kPropOffset, "0"},
        {kPropMin, "-3"},     {kPropMax, "1"},    {kPropUnit, "%"},   {kPropDecimals, "2"},
    };
    EXPECT_EQ(props, expected);
    EXPECT_EQ(savedProperties(SensorKindOption::Linear, f, {})[1].second, "LIN");
}

// Four entries come first, with the kind second and the decimals fourth. The 34 outputs follow as
// properties 6 to 39, so output 2 lands in property 8. A comma becomes a point, but a text such as
// "open" is stored as it is, and unreadable decimals become 0.
TEST(SaveSensor, TableStoresTheOutColumnAsPoints) {
    SensorFields f = fields("", "", "x", "bar");
    f.name = "T";
    QStringList out;
    for (int i = 0; i < 34; ++i)
        out << (i == 2 ? "2,5" : i == 3 ? "open" : QString::number(i));
    const auto props = savedProperties(SensorKindOption::Table, f, out);
    ASSERT_EQ(props.size(), 4u + 34u);
    EXPECT_EQ(props[1], (std::pair<int, QString>{kPropKind, "Tab"}));
    EXPECT_EQ(props[3], (std::pair<int, QString>{kPropDecimals, "0"}));
    EXPECT_EQ(props[4 + 2], (std::pair<int, QString>{8, "2.5"}));
    EXPECT_EQ(props[4 + 3], (std::pair<int, QString>{9, "open"}));
    EXPECT_EQ(props.back().first, 39);
}

// Plus and minus change the cell by one, and scale takes its argument as a percentage: 200 at 50,5
// gives 101. A cell that is no number is left alone by these three, whereas an unreadable scale
// argument counts as 0 and wipes the value to 0. Set does no parsing and replaces a text as well.
TEST(SensorTools, ValuesOfOneCell) {
    struct Case {
        const char *what;
        SensorTool tool;
        QString cell, argument, expected;
    };
    const Case cases[] = {
        {"plus", SensorTool::Plus, "2.5", "", "3.5"},
        {"minus with a decimal comma", SensorTool::Minus, "2,5", "", "1.5"},
        {"plus on a text", SensorTool::Plus, "abc", "", "<kept>"},
        {"minus on an empty cell", SensorTool::Minus, "", "", "<kept>"},
        {"scale 110 %", SensorTool::Scale, "20", "110", "22"},
        {"scale with a comma", SensorTool::Scale, "200", "50,5", "101"},
        {"scale by a text", SensorTool::Scale, "20", "lots", "0"},
        {"scale by nothing", SensorTool::Scale, "20", "", "0"},
        {"scale a text", SensorTool::Scale, "x", "50", "<kept>"},
        {"set writes the text as typed", SensorTool::Set, "20", "1,5 bar", "1,5 bar"},
        {"set over a text", SensorTool::Set, "x", "7", "7"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sensorToolValue(c.tool, c.cell, c.argument).value_or("<kept>"), c.expected) << c.what;
}

// Each cell gains its distance from the first selected row, so the first keeps its value and the
// third below it rises by 3. Cells without a number are left alone.
TEST(SensorTools, SteeperRisesByTheRowsBelowTheFirst) {
    struct Case {
        QString cell;
        int below;
        QString expected;
    };
    const Case cases[] = {
        {"20", 0, "20"}, {"20", 3, "23"},      {"2,5", 1, "3.5"},
        {"-1", 1, "0"},  {"abc", 2, "<kept>"}, {"", 1, "<kept>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(steeperValue(c.cell, c.below).value_or("<kept>"), c.expected) << c.cell.toStdString();
}

// A group's option number is its index in sensorGroups, so the order matters as much as the slots.
// Codes match by exact case.
TEST(SensorGroups, CodesAndSlots) {
    const int slots[] = {0, 20, 40, 50, 70, 90, 110};
    const char *codes[] = {"Sys", "Wb", "Tps", "Map", "Col", "Iat", "Tmp"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(sensorGroups()[size_t(i)].slot, slots[i]);
        EXPECT_EQ(groupOptionOf(codes[i]), i);
    }
    EXPECT_FALSE(groupOptionOf("tps"));
    EXPECT_FALSE(groupOptionOf(""));
}

// A level is the raw value over 128, with ties to even and a ceiling of 255. 64 gives 0.5 and
// level 0, 192 gives 1.5 and level 2. 32760 would round to 256, so without the ceiling it would no
// longer fit a byte. Volts are the level over 51.
TEST(ThrottleCalibration, LevelsFitOneByte) {
    struct Case {
        uint16_t raw;
        int level;
        const char *volts;
    };
    const Case cases[] = {
        {3200, 25, "0.49"},   {29440, 230, "4.51"}, {64, 0, "0.00"},      {192, 2, "0.04"},
        {32640, 255, "5.00"}, {32760, 255, "5.00"}, {40000, 255, "5.00"}, {65535, 255, "5.00"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(throttleLevel(c.raw), c.level) << c.raw;
        EXPECT_EQ(levelVolts(throttleLevel(c.raw)), c.volts) << c.raw;
    }
}

TEST(ThrottleCalibration, SensorNameCarriesDateAndTime) {
    const QDateTime now(QDate(2024, 5, 1), QTime(12, 34, 56));
    // The date follows the system's short format, so the expected text is built from the same
    // locale; a literal would fail on machines set up differently. The time has a fixed form.
    EXPECT_EQ(userThrottleSensorName(now),
              "USER_TPS_" + QLocale::system().toString(now.date(), QLocale::ShortFormat) + "_12:34:56");
}

TEST(ThrottleCalibration, ASpanTooSmallForWholePercentStepsIsRefused) {
    // The sensor the calibration would save: every whole percent from 0 to 100 must be the
    // value of some level between the two, else the span is refused.
    const auto everyPercentReached = [](int low, int high) {
        // Goes the way a real calibration does, through the two-decimal voltage texts, so their
        // rounding is part of what is tested.
        const auto made =
            createSensor(SensorKindOption::Linear, {levelVolts(low), "0", levelVolts(high), "100"}, "1");
        // Zero decimals make the conversion give whole percents, which is what the check counts.
        const SensorFields fields{"T", made->gain.value_or("1"), made->offset, "0", "255", "%", "0"};
        const SensorDefinition def =
            savedDefinition({}, savedProperties(SensorKindOption::Linear, fields, {}));
        std::vector<bool> seen(101, false);
        // A falling throttle has its low end at the higher level, so the two are ordered first.
        // Multiplying by 128 turns a level back into the raw value the conversion expects.
        for (int level = std::min(low, high); level <= std::max(low, high); ++level)
            if (const auto v = forwardThrough(def, level * 128.0); v && *v >= 0 && *v <= 100)
                seen[size_t(*v)] = true;
        return std::all_of(seen.begin(), seen.end(), [](bool b) { return b; });
    };
    struct Case {
        int low, high;
        const char *refusal; // empty when the span is taken
    };
    // The limit is inclusive: 25 to 125 has exactly 100 steps and is taken, while 124 leaves 99
    // steps of 1.01 % and is refused. Direction does not matter to the limit, but the message
    // names the voltages in the order given.
    const Case cases[] = {
        {25, 230, ""},
        {25, 125, ""},
        {230, 130, ""}, // a throttle that falls with its opening
        {25, 124,
         "The TPS span from 0.49V to 2.43V is too small, so the calibration is aborted.\r\n0 to 100 % in "
         "whole-percent steps needs at least 100 input steps of 0.0196V, a span of 1.96V; this span has 99 "
         "steps (1.01 % each).\r\nPlease retry"},
        {4, 5,
         "The TPS span from 0.08V to 0.10V is too small, so the calibration is aborted.\r\n0 to 100 % in "
         "whole-percent steps needs at least 100 input steps of 0.0196V, a span of 1.96V; this span has 1 "
         "step (100.00 % each).\r\nPlease retry"},
        {130, 60,
         "The TPS span from 2.55V to 1.18V is too small, so the calibration is aborted.\r\n0 to 100 % in "
         "whole-percent steps needs at least 100 input steps of 0.0196V, a span of 1.96V; this span has 70 "
         "steps (1.43 % each).\r\nPlease retry"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
        const std::optional<QString> refusal = throttleSpanRefusal(c.low, c.high);
        EXPECT_EQ(refusal.value_or(""), c.refusal);
        // Ties the refusal to the conversion itself: a span is refused exactly when some whole
        // percent is never reached. Changing the limit or the rounding alone would break this.
        EXPECT_EQ(everyPercentReached(c.low, c.high), !refusal) << "the limit follows from the conversion";
    }
}

TEST(SensorSlots, AReplacedSensorIsNamedWithTheChannelsThatUseIt) {
    auto log = std::make_unique<LogState>();
    SensorDefinition held{};
    held[kPropName] = "USER_TPS";
    held[kPropKind] = "LIN";
    log->Log_Sens_Def_Tab[40] = held;
    SensorDefinition next = held;
    next[kPropName] = "Mine";
    // Column 1 of a channel's row is its name and column 3 its sensor number as text, the two
    // cells the question is built from.
    const auto use = [&](int channel, const char *name, int sensor) {
        log->Log_Row_Def[size_t(channel)][1] = name;
        log->Log_Row_Def[size_t(channel)][3] = QString::number(sensor);
    };
    // Both channels start on sensor 41, so at first none uses slot 40.
    use(2, "AN2 Throttle", 41);
    use(7, "AN7", 41);
    struct Case {
        const char *what;
        std::function<void()> setUp;
        std::optional<QString> question;
    };
    const QString head = "Sensor definition 40 holds \"USER_TPS\", used by ";
    const QString tail = ".\r\n\r\nReplace \"USER_TPS\"?";
    // The cases build on each other and must stay in this order. "Two channels" relies on AN7
    // having been moved to slot 40 by the case before, and the last two change the new definition
    // and the slot. No question is asked when the definition is unchanged or the slot is empty.
    const Case cases[] = {
        {"no channel", [] {}, head + "no channel.\r\nSaving \"Mine\" replaces it" + tail},
        {"one channel", [&] { use(7, "AN7", 40); },
         head + "AN7.\r\nSaving \"Mine\" replaces it, and that channel then converts through the new sensor" +
             tail},
        {"two channels", [&] { use(2, "AN2 Throttle", 40); },
         head +
             "AN2 Throttle, AN7.\r\nSaving \"Mine\" replaces it, and those channels then convert through "
             "the new sensor" +
             tail},
        {"the same definition again", [&] { next = held; }, std::nullopt},
        {"an empty slot", [&] { log->Log_Sens_Def_Tab[40] = {}; }, std::nullopt},
    };
    for (const Case &c : cases) {
        c.setUp();
        EXPECT_EQ(replaceQuestion(*log, 40, next), c.question) << c.what;
    }
    // Channels are listed by number, not in the order they were assigned: AN7 was moved first but
    // comes second.
    EXPECT_EQ(channelsUsing(*log, 40), (QStringList{"AN2 Throttle", "AN7"}));
    // Undoes the last two cases, which left the slot empty and the new definition equal to the
    // held one; either would suppress the question.
    log->Log_Sens_Def_Tab[40] = held;
    next[kPropName] = "Mine";
    // Ten more users make twelve. The question names the first eight and counts the other four.
    for (int c = 10; c < 20; ++c)
        use(c, "Not used", 40);
    EXPECT_TRUE(replaceQuestion(*log, 40, next)
                    .value_or("")
                    .startsWith(head + "AN2 Throttle, AN7, Not used, Not used, Not used, Not used, Not used, "
                                       "Not used and 4 more.\r\n"));
}

} // namespace
