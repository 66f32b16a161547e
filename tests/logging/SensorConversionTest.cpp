/*
 * Checks the conversion between raw log counts and display values in both directions, for linear,
 * tabulated and status sensors. The fixture writes a fixed set of definitions before each test
 * body, and tests then overwrite a spare number or add higher ones for special cases. Forward
 * calls turn a raw count into a value; reverse calls return a settings number in which one unit
 * equals 128 raw counts. An empty optional means that no conversion exists, so value_or(-1) makes
 * an unexpected empty result fail its comparison. The conversions read shared application state
 * and can also show a message or switch a form's linear frame.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "core/CoreState.h"
#include "logging/SensorConversion.h"
#include "logwin/KV_Sensor_Editor.h"
#include "support/AppFixture.h"
#include "support/SensorFixtures.h"

using logging::Forward_Log_Sensor_Calc;
using logging::Reversed_Log_Sensor_Calc;
using namespace testing_support;

namespace {

constexpr int kLinSensor = 3, kL2cSensor = 4, kRising = 5, kFalling = 6, kTabSensor = 7, kSpare = 8;

class SensorConversion : public AppFixture {
protected:
    SensorConversion() {
        // Gain and offset are texts with a decimal comma: "1,5" acts as 1.5, so raw 256 gives 10 +
        // 1.5 * 256 / 128 = 13.
        setLinearSensor(kLinSensor, "LIN", "1,5", "10");
        // Six decimals let 1 - 2/128 = 0.984375 come through the rounding unchanged.
        setLinearSensor(kL2cSensor, "L2C", "2", "1", "6");
        setTableSensor(kRising, risingTable());
        setTableSensor(kFalling, fallingTable());
        setTableSensor(kTabSensor, risingTable(), "4", "TAB");
    }
    bool linearFrameShown() { return ui::form<logwin::KV_Sensor_Editor>().frame_Linear.visible(); }
};

struct ForwardCase {
    const char *what;
    int sensor;
    double raw;
    double expected;
};

TEST_F(SensorConversion, ForwardLinearAndTable) {
    // LIN yields the bare offset from 32768 up, whereas L2C reads the same counts as negative
    // 16-bit numbers: 65535 is -1 and 32768 is -32768. A table has 33 points, 1024 counts apart.
    // Raw 5632 lies halfway through block 5, between 35 and 46, and gives 40.5. Raw 1023.6 rounds
    // to 1024 and so uses block 1, whose slope is 3, extended back by 0.4 counts. Raw 32767 gives
    // point 32 itself, not the interpolated 1034 - 63/1024.
    const ForwardCase cases[] = {
        {"LIN below the sign bit", kLinSensor, 256, 13.0},
        {"LIN at 32768 is the offset", kLinSensor, 32768, 10.0},
        {"LIN at 65535 is the offset", kLinSensor, 65535, 10.0},
        {"L2C positive", kL2cSensor, 64, 2.0},
        {"L2C 65535 is o - g/128", kL2cSensor, 65535, 1.0 - 2.0 / 128},
        {"L2C 32768 is o - 256 g", kL2cSensor, 32768, 1.0 - 256 * 2.0},
        {"table raw 0 is point 0", kRising, 0, 10.0},
        {"table raw 1023", kRising, 1023, 10.0 + 1.0 * 1023 / 1024},
        {"table raw 960", kRising, 960, 10.0 + 0.9375},
        {"fractional raw takes the block of its rounded count", kRising, 1023.6, 11.0 - 0.4 * 3.0 / 1024},
        {"table mid block 5", kRising, 5 * 1024 + 512, 35.0 + (46.0 - 35.0) / 2},
        {"table block start", kRising, 31 * 1024, 10.0 + 31 * 31},
        {"table raw 32767 is point 32", kRising, 32767, 1034.0},
        {"table above 32767 taken as 0", kRising, 32768, 10.0},
        {"falling table mid block", kFalling, 1024 + 256, 320.0 - 2.5},
        {"TAB like Tab", kTabSensor, 5 * 1024 + 512, 40.5},
        {"TAB raw 32767", kTabSensor, 32767, 1034.0},
    };
    for (const auto &c : cases) {
        auto v = Forward_Log_Sensor_Calc(logging::state(), c.sensor, c.raw);
        ASSERT_TRUE(v.has_value()) << c.what;
        // The tolerance is tight enough to tell the blocks apart: for raw 1023.6, block 0 would
        // give about 10.9996 instead of 10.9988.
        EXPECT_NEAR(*v, c.expected, 1e-4) << c.what;
    }
    // The list includes a table count above 32767, so this also proves that the range warning
    // stays silent by default.
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST_F(SensorConversion, ForwardRoundsToDecimalsHalvesToEven) {
    struct Case {
        const char *decimals;
        double raw;
        double expected;
    } cases[] = {
        {"1", 32, 2.2},  // 2.25
        {"1", 96, 2.8},  // 2.75
        {"1", 160, 3.2}, // 3.25
        {"0", 64, 2.0},  // 2.5
        {"0", 192, 4.0}, // 3.5
        {"2", 1, 2.01},  // 2.0078125
        {"3", 1, 2.008},
    };
    // Gain 1 and offset 2 give 2 + raw / 128. These raws land exactly on binary halves, so 2.25
    // becoming 2.2 and 2.75 becoming 2.8 can come from half-to-even rounding but not from rounding
    // halves up.
    for (const auto &c : cases) {
        setLinearSensor(kSpare, "LIN", "1", "2", c.decimals);
        auto v = Forward_Log_Sensor_Calc(logging::state(), kSpare, c.raw);
        ASSERT_TRUE(v.has_value()) << c.decimals << " " << c.raw;
        EXPECT_DOUBLE_EQ(*v, c.expected) << c.decimals << " " << c.raw;
    }
}

TEST_F(SensorConversion, TableAboveRangeWarnsOnlyInDebugMode) {
    app().core.Debug_mode = true;
    // The count is still converted as raw 0, giving point 0; the warning does not turn the result
    // empty.
    EXPECT_DOUBLE_EQ(Forward_Log_Sensor_Calc(logging::state(), kRising, 40000).value_or(-1), 10.0);
    EXPECT_EQ(fakes->messages->texts(),
              QStringList{"Tab sensor definition can not handle negative in numbers (>32768)"});
}

TEST_F(SensorConversion, ForwardEmptyResults) {
    setLinearSensor(10, "Status3", "1", "0");
    setLinearSensor(11, "lin", "1", "0");
    setLinearSensor(12, "LIN", "1", "0", "");
    setLinearSensor(13, "LIN", "1", "0", "two");
    setLinearSensor(14, "LIN", "1", "0", "-1");
    setTableSensor(15, risingTable(), "x");
    // Raw 128 is a valid count, so the definition number or its text must cause the empty result:
    // numbers outside the range, an unknown kind, a kind in the wrong letter case, and decimals
    // that are blank, not a number or negative.
    for (int sensor : {-1, -2, 151, 1000, 10, 11, 12, 13, 14, 15})
        EXPECT_FALSE(Forward_Log_Sensor_Calc(logging::state(), sensor, 128).has_value()) << sensor;
    // Here the definition is good and the raw text is at fault. Unlike gain and offset texts, an
    // unreadable raw text does not count as zero.
    EXPECT_FALSE(Forward_Log_Sensor_Calc(logging::state(), kLinSensor, "abc").has_value());
}

TEST_F(SensorConversion, ForwardTextsThatAreNotNumbersCountAsZero) {
    setLinearSensor(kSpare, "LIN", "abc", "7,5", "1");
    // The gain "abc" counts as 0, which leaves the offset 7.5 whatever the raw count is.
    EXPECT_DOUBLE_EQ(Forward_Log_Sensor_Calc(logging::state(), kSpare, 1000).value_or(-1), 7.5);
    setLinearSensor(kSpare, "LIN", "2x", "", "1");
    // A leading number is still used: "2x" acts as 2 and the blank offset as 0, so raw 64 gives 2
    // * 64 / 128 = 1.
    EXPECT_DOUBLE_EQ(Forward_Log_Sensor_Calc(logging::state(), kSpare, 64).value_or(-1), 1.0);
    auto points = risingTable();
    setTableSensor(kSpare, points);
    // Index 6 holds point 0 and index 7 point 1. With "junk" as 0 and "11,5" cut to 11, raw 512
    // lies halfway and gives 5.5; a decimal comma would have made it 5.75.
    app::app().log.Log_Sens_Def_Tab[kSpare][6] = "junk";
    app::app().log.Log_Sens_Def_Tab[kSpare][7] = "11,5"; // "." is the only decimal point here
    EXPECT_DOUBLE_EQ(Forward_Log_Sensor_Calc(logging::state(), kSpare, 512).value_or(-1), 5.5);
}

TEST_F(SensorConversion, StatusKindsReadAHexByte) {
    setLinearSensor(20, "Status1", "", "", "0");
    setLinearSensor(21, "Status2", "", "", "0");
    // Status1 gives the place of the highest set bit, counted from 1, in tenths: 3F has bit 5 on
    // top and gives 0.6. Status2 looks at the two lowest bits, giving 0.9 and 1.0, so FC gives 0.
    // An "h" before or after the digits is ignored, and the "0" decimals do not round the tenths
    // away.
    struct Case {
        int sensor;
        const char *raw;
        double expected;
    } cases[] = {
        {20, "00", 0.0}, {20, "01", 0.1}, {20, "3Fh", 0.6}, {20, "h80", 0.8}, {20, "ff", 0.8},
        {21, "00", 0.0}, {21, "01", 0.9}, {21, "02", 1.0},  {21, "FC", 0.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Forward_Log_Sensor_Calc(logging::state(), c.sensor, QString(c.raw)).value_or(-1),
                         c.expected)
            << c.raw;
    // A number is taken as its text: 10 reads as the hexadecimal byte 0x10.
    EXPECT_DOUBLE_EQ(Forward_Log_Sensor_Calc(logging::state(), 20, 10.0).value_or(-1), 0.5);
}

struct ReverseCase {
    const char *what;
    int sensor;
    double value;
    int expected;
};

TEST_F(SensorConversion, ReverseLinearIsLimited) {
    setLinearSensor(30, "LIN", "2", "0");
    setLinearSensor(31, "LIN", "2", "0", "2", "10", "5");
    setLinearSensor(32, "L2C", "0,5", "1");
    setLinearSensor(33, "LIN", "0", "1", "2", "7", "255");
    setLinearSensor(34, "LIN", "x", "1", "2", "7", "255");
    setLinearSensor(35, "LIN", "1", "0", "2", "-40000", "40000");
    setLinearSensor(36, "LIN", "1", "0", "2", "", "");
    // The quotient is (value - offset) / gain, rounded half to even, then limited by max and after
    // that by min. With min 10 and max 5, value 100 gives 50, then 5, then 10. The 16-bit check is
    // separate from the limits: 40000 lies within -40000..40000 and still gives 0.
    const ReverseCase cases[] = {
        {"quotient 300 gives max", 30, 600, 255},
        {"quotient -4 gives min", 30, -8, 0},
        {"half goes to even (2.5)", 30, 5, 2},
        {"half goes to even (3.5)", 30, 7, 4},
        {"min wins over max", 31, 100, 10},
        {"min wins over max, low", 31, 0, 10},
        {"L2C one rule with LIN", 32, 2, 2},
        {"L2C below the offset is limited by min", 32, 0, 0},
        {"gain 0 counts as 0, then min", 33, 50, 7},
        {"gain not a number counts as 0", 34, 50, 7},
        {"quotient beyond 16 bits counts as 0", 35, 40000, 0},
        {"empty limits count as 0", 36, 100, 0},
    };
    for (const auto &c : cases) {
        auto q = Reversed_Log_Sensor_Calc(logging::state(), c.sensor, c.value);
        ASSERT_TRUE(q.has_value()) << c.what;
        EXPECT_EQ(*q, c.expected) << c.what;
    }
}

TEST_F(SensorConversion, ReverseTables) {
    const auto up = risingTable();
    const auto down = fallingTable();
    // A point is worth 8 units, so halfway between points 3 and 4 is 3.5 * 8 = 28, and a quarter
    // into block 10 is 82. Values outside the table give 0 and are not held to the nearest end.
    const ReverseCase cases[] = {
        {"rising point 0", kRising, up[0], 0},
        {"rising point 32", kRising, up[32], 256},
        {"rising half between 3 and 4", kRising, (up[3] + up[4]) / 2, 28},
        {"rising point 5", kRising, up[5], 40},
        {"rising below", kRising, up[0] - 1, 0},
        {"rising above", kRising, up[32] + 1, 0},
        {"rising quarter into block 10", kRising, up[10] + (up[11] - up[10]) / 4, 82},
        {"falling half between 0 and 1", kFalling, (down[0] + down[1]) / 2, 4},
        {"falling point 5", kFalling, down[5], 40},
        {"falling point 32", kFalling, down[32], 256},
        {"falling above point 0", kFalling, down[0] + 1, 0},
        {"falling below point 32", kFalling, down[32] - 1, 0},
        {"TAB like Tab", kTabSensor, (up[3] + up[4]) / 2, 28},
    };
    for (const auto &c : cases) {
        auto q = Reversed_Log_Sensor_Calc(logging::state(), c.sensor, c.value);
        ASSERT_TRUE(q.has_value()) << c.what;
        EXPECT_EQ(*q, c.expected) << c.what;
    }
}

TEST_F(SensorConversion, ReverseUndoesForwardForLinear) {
    setLinearSensor(kSpare, "LIN", "2,5", "-3", "6");
    for (int b : {0, 1, 17, 128, 200, 255}) {
        // The factor 128 turns a settings byte into a raw count; 255 becomes 32640, still below
        // the sign bit.
        double v = Forward_Log_Sensor_Calc(logging::state(), kSpare, 128.0 * b).value_or(-1);
        EXPECT_EQ(Reversed_Log_Sensor_Calc(logging::state(), kSpare, v).value_or(-1), b) << b;
    }
}

TEST_F(SensorConversion, ReverseEmptyAndLinearFrame) {
    setLinearSensor(40, "Status1", "1", "0");
    setLinearSensor(41, "Other", "1", "0");
    Reversed_Log_Sensor_Calc(logging::state(), kLinSensor, 12);
    EXPECT_TRUE(linearFrameShown());
    Reversed_Log_Sensor_Calc(logging::state(), kRising, 12);
    EXPECT_FALSE(linearFrameShown());
    // The frame is hidden at this point, so a call in this loop that wrongly showed it would be
    // noticed below.
    for (int sensor : {-1, 151, -7, 40, 41})
        EXPECT_FALSE(Reversed_Log_Sensor_Calc(logging::state(), sensor, 12).has_value()) << sensor;
    EXPECT_FALSE(linearFrameShown()) << "kinds without a reverse leave the frame as it was";
    Reversed_Log_Sensor_Calc(logging::state(), kL2cSensor, 12);
    EXPECT_TRUE(linearFrameShown());
}

TEST_F(SensorConversion, SettingsByteIsHeldToAByte) {
    setLinearSensor(50, "Status1", "1", "0");
    EXPECT_EQ(logging::reversedSensorByte(logging::state(), kRising, risingTable()[32]),
              255); // the table gives 256
    EXPECT_EQ(logging::reversedSensorByte(logging::state(), kRising, risingTable()[31]), 248);
    // Where the reverse calculation is empty, the byte falls back to 0.
    EXPECT_EQ(logging::reversedSensorByte(logging::state(), 50, 3), 0);
    EXPECT_EQ(logging::reversedSensorByte(logging::state(), -1, 3), 0);
}

TEST_F(SensorConversion, SlotsWithoutDefinition) {
    app().log.an_sel[3] = kLinSensor;
    EXPECT_EQ(logging::sensorOfSlot(logging::state(), 3), kLinSensor);
    for (int slot : {99, -1, 17}) {
        EXPECT_EQ(logging::sensorOfSlot(logging::state(), slot), -1) << slot;
        // The -1 can go straight into the conversion, which answers it with an empty result.
        EXPECT_FALSE(
            Forward_Log_Sensor_Calc(logging::state(), logging::sensorOfSlot(logging::state(), slot), 128)
                .has_value());
    }
}

} // namespace
