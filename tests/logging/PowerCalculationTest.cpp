/*
 * Runs the power pass over small made-up logs and compares the calculated cells with values worked
 * out by hand. A test changes the car data in a box that the calculator reads through a pointer,
 * fills the engine speed column, sets the row count and then starts the pass, which derives speed,
 * acceleration, power, torque and duty from that column. The car data is read again on every pass,
 * so one test can change a field and run again on the same log. The reading of the text fields
 * into numbers is also tested alone, without a log.
 */
#include <gtest/gtest.h>

#include "LogCalcFixture.h"
#include "core/CoreState.h"
#include "logging/CarData.h"
#include "support/SensorFixtures.h"

using namespace testing_support;
using logging::CarData;
using logging::PowerParameters;

namespace {

// Columns of the calculated table. A channel's value lands one column to the right of its channel
// number, so engine speed, channel 0, is column 1, and the duty in column 70 belongs to channel
// 69.
constexpr int kRpm = 1, kInj = 15, kPower = 66, kTorque = 67, kSpeed = 68, kAcc = 69, kDuty = 70;

class CarDataBox : public logging::CarDataSource {
public:
    CarData data;
    // Returns a copy, so a change to data shows only in what is read after it; the tests set their
    // fields before they start a pass.
    CarData carData() const override { return data; }
};

class PowerCalculation : public LogCalcFixture {
protected:
    // The member car is already constructed when this body runs, so its address can be handed over
    // here. The calculator keeps the pointer, not the values.
    PowerCalculation() { kv().carDataSource = &car; }
    // A log of `rows` rows, engine speed `rpm` in each, then the whole-log pass.
    void runConstant(int rows, double rpm) {
        session().Log_rows = rows;
        fillColumn(calc(), kRpm, rows, rpm);
        kv().Calculate_Power_Data();
    }
    CarDataBox car;
};

// Speed is gearing times engine speed over 1000: 26.72 x 3000 / 1000 = 80.16 km/h. Acceleration
// compares a row with the one five rows earlier, so row 6 is the first to have one.
TEST_F(PowerCalculation, ConstantSpeedWithTheDefaults) {
    runConstant(100, 3000);
    for (int r = 1; r <= 100; ++r) {
        ASSERT_DOUBLE_EQ(calc().at(r, kSpeed), 80.16) << r;
        ASSERT_DOUBLE_EQ(calc().at(r, kRpm), 3000) << r;
    }
    for (int r = 6; r <= 100; ++r)
        ASSERT_DOUBLE_EQ(calc().at(r, kAcc), 0) << r;
    // The power of rows 1..5 is 0 before the smoothing; from row 12 on every
    // centred window holds only the 8 hp rows.
    for (int r = 12; r <= 100; ++r) {
        ASSERT_DOUBLE_EQ(calc().at(r, kPower), 8) << r;
        ASSERT_DOUBLE_EQ(calc().at(r, kTorque), 19) << r;
    }
    EXPECT_DOUBLE_EQ(calc().at(7, kPower), 4.923) << "(5 x 0 + 8 x 8) / 13";
    // Row 1 has no full window around it and takes the value of row 7, the first row that has six
    // neighbours on either side.
    EXPECT_DOUBLE_EQ(calc().at(1, kPower), 4.923);
}

// Smoothing factors of 0 let the single step reach row 6 undiluted. From 3000 to 3100 rpm the
// speed rises by 2.672 km/h, or 0.742 m/s; over five rows at 20 rows per second, 0.25 s, that is
// 2.969 m/s², shown as 3.0.
TEST_F(PowerCalculation, AccelerationAndPowerOfOneStep) {
    car.data.txt_FIR = {"0", "0"};
    session().Log_rows = 6;
    fillColumn(calc(), kRpm, 5, 3000);
    calc().at(6, kRpm) = 3100;
    kv().Calculate_Power_Data();
    EXPECT_DOUBLE_EQ(calc().at(6, kAcc), 3.0);
    EXPECT_DOUBLE_EQ(calc().at(6, kPower), 127);
    EXPECT_DOUBLE_EQ(calc().at(6, kSpeed), 82.832);

    session().Log_rows = 6;
    fillColumn(compare(), kRpm, 5, 3000);
    compare().at(6, kRpm) = 3100;
    // The same step in the comparison log goes through its own calculator and table; 2.969 rounds
    // to 2.97 there.
    compareCalculator().calculatePower();
    EXPECT_DOUBLE_EQ(compare().at(6, kAcc), 2.97) << "the comparison log keeps two decimals";
}

TEST_F(PowerCalculation, SpeedAndTorqueUnits) {
    // The speed column stays in the chosen unit; acceleration and power work in m/s.
    const struct {
        const char *what;
        int speedOption, torqueOption;
        double acceleration, power, torque;
    } cases[] = {
        {"km/h, Nm", 0, 0, 3.0, 127, 289},
        {"mph, ft-lbs", 1, 1, 4.8, 343, 575},
        {"m/s, Nm: the power held at the maximum", 2, 0, 10.7, 500, 1136},
    };
    car.data.txt_FIR = {"0", "0"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        car.data.Speed_option = c.speedOption;
        car.data.Torque_option = c.torqueOption;
        session().Log_rows = 6;
        fillColumn(calc(), kRpm, 5, 3000);
        calc().at(6, kRpm) = 3100;
        kv().Calculate_Power_Data();
        EXPECT_DOUBLE_EQ(calc().at(6, kSpeed), 82.832);
        EXPECT_DOUBLE_EQ(calc().at(6, kAcc), c.acceleration);
        EXPECT_DOUBLE_EQ(calc().at(6, kPower), c.power);
        EXPECT_DOUBLE_EQ(calc().at(6, kTorque), c.torque);
    }
}

TEST_F(PowerCalculation, PowerLimitsTorqueAndSpeedGate) {
    car.data.txt_FIR = {"0", "0"};
    car.data.txt_Min_Hp = "-5";
    car.data.txt_Max_Hp = "100";
    session().Log_rows = 12;
    // Rows 7 and 12 are each compared with the row five before: 3000 to 6000 rpm gives a huge
    // positive power, 6000 to 0 rpm a huge negative one, so both limits are reached in one log.
    const double rpm[] = {3000, 3000, 3000, 3000, 3000, 3000, 6000, 0, 0, 0, 0, 0};
    for (int r = 1; r <= 12; ++r)
        calc().at(r, kRpm) = rpm[r - 1];
    kv().Calculate_Power_Data();
    EXPECT_DOUBLE_EQ(calc().at(7, kPower), 100) << "above the maximum";
    EXPECT_DOUBLE_EQ(calc().at(12, kPower), -5) << "braking below the minimum";
    // Torque falls as engine speed rises for the same power, so 0 rpm has no meaningful quotient
    // and must give 0.
    EXPECT_DOUBLE_EQ(calc().at(8, kTorque), 0) << "engine off";
    EXPECT_DOUBLE_EQ(calc().at(8, kSpeed), 0);

    car.data.txt_Gearing[5] = "200"; // 600 km/h at 3000 rpm
    kv().Calculate_Power_Data();
    EXPECT_DOUBLE_EQ(calc().at(1, kSpeed), 0) << "500 and more is no speed";
}

// At 3000 rpm two revolutions take 40 ms and one takes 20 ms. An injection time of 10 is therefore
// 25 % with Sequential_fuel at -1 and 50 % with it at 0, each multiplied by the gain of channel
// 69's sensor.
TEST_F(PowerCalculation, DutyTakesTheGainOfTheDutyChannelsSensor) {
    setLinearSensor(30, "LIN", "1", "0");
    setChannelSensor(69, "30");
    session().Log_rows = 4;
    fillColumn(calc(), kRpm, 4, 3000);
    fillColumn(calc(), kInj, 4, 10);
    calc().at(4, kDuty) = 12.5; // the row conversion's value of the last row
    app().core.Sequential_fuel = -1;
    kv().Calculate_Power_Data();
    EXPECT_DOUBLE_EQ(calc().at(1, kDuty), 25.0);
    // The pass leaves the last row's duty alone, so the value put there beforehand has to survive.
    EXPECT_DOUBLE_EQ(calc().at(4, kDuty), 12.5);
    app().core.Sequential_fuel = 0;
    kv().Calculate_Power_Data();
    EXPECT_DOUBLE_EQ(calc().at(3, kDuty), 50.0);
    setLinearSensor(30, "LIN", "0,5", "0");
    kv().Calculate_Power_Data();
    EXPECT_DOUBLE_EQ(calc().at(3, kDuty), 25.0);
    setChannelSensor(69, "-1");
    kv().Calculate_Power_Data();
    EXPECT_DOUBLE_EQ(calc().at(3, kDuty), 0) << "no sensor: gain 0";
}

// With five rows no row has a partner five rows back. Power and torque are still written as 0, but
// the acceleration column is not touched, which the 9s show.
TEST_F(PowerCalculation, ShortLogs) {
    session().Log_rows = 5;
    for (int r = 1; r <= 5; ++r)
        calc().at(r, kAcc) = 9;
    runConstant(5, 3000);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_DOUBLE_EQ(calc().at(r, kPower), 0) << r;
        EXPECT_DOUBLE_EQ(calc().at(r, kTorque), 0) << r;
        EXPECT_DOUBLE_EQ(calc().at(r, kAcc), 9) << r;
    }
    runConstant(0, 3000); // no rows: nothing to do, no crash
}

// Each case starts from fresh car data, changes a few fields and checks only the parameters those
// fields affect.
TEST_F(PowerCalculation, ReadingTheCarData) {
    struct Case {
        const char *what;
        std::function<void(CarData &)> change;
        std::function<void(const PowerParameters &)> check;
    } cases[] = {
        {"design values", [](CarData &) {},
         [](const PowerParameters &p) {
             EXPECT_DOUBLE_EQ(p.Speed_unit_factor, 3.6);
             EXPECT_DOUBLE_EQ(p.Gearing, 26.72);
             EXPECT_DOUBLE_EQ(p.Car_mass, 1000);
             EXPECT_DOUBLE_EQ(p.Drag_constant, 1.225 * 2 * 0.35 / 2);
             EXPECT_DOUBLE_EQ(p.Transloss_0k, 0.2);
             EXPECT_DOUBLE_EQ(p.Transloss_6k, 0.4);
             EXPECT_EQ(p.RPM_smoothing_factor, 6);
             EXPECT_EQ(p.Rows_per_second, 20);
         }},
        {"gearing with a decimal comma", [](CarData &c) { c.txt_Gearing[5] = "26,72"; },
         [](const PowerParameters &p) { EXPECT_DOUBLE_EQ(p.Gearing, 26.72); }},
        {"weight with a decimal comma", [](CarData &c) { c.txt_Weight = "950,5"; },
         [](const PowerParameters &p) { EXPECT_DOUBLE_EQ(p.Car_mass, 950.5); }},
        {"no gear: the calculator's result",
         [](CarData &c) {
             c.Gear_option = 0;
             c.txt_Gearing[0] = "33.75";
         },
         [](const PowerParameters &p) { EXPECT_DOUBLE_EQ(p.Gearing, 33.75); }},
        {"no gear and no result", [](CarData &c) { c.Gear_option = 0; },
         [](const PowerParameters &p) { EXPECT_DOUBLE_EQ(p.Gearing, 0); }},
        {"negative smoothing factor",
         [](CarData &c) {
             c.txt_FIR = {"-3", "2.5"};
         },
         [](const PowerParameters &p) {
             EXPECT_EQ(p.RPM_smoothing_factor, 0);
             EXPECT_EQ(p.Power_smoothing_factor, 2);
         }},
        {"smoothing factors as typed: a comma ends the number, a half goes to even",
         [](CarData &c) {
             c.txt_FIR = {"6,5", "7.5"};
         },
         [](const PowerParameters &p) {
             EXPECT_EQ(p.RPM_smoothing_factor, 6);
             EXPECT_EQ(p.Power_smoothing_factor, 8);
         }},
        {"smoothing factor beyond 16 bits; the others still read",
         [](CarData &c) {
             c.txt_FIR = {"99999", ""};
             c.txt_Weight = "1200";
         },
         [](const PowerParameters &p) {
             EXPECT_EQ(p.RPM_smoothing_factor, 32767);
             EXPECT_EQ(p.Power_smoothing_factor, 0);
             EXPECT_DOUBLE_EQ(p.Car_mass, 1200);
         }},
        {"no weight unit chosen counts as kg; later fields still read",
         [](CarData &c) {
             c.Weight_option = -1;
             c.txt_Transloss_6k = "50";
         },
         [](const PowerParameters &p) {
             EXPECT_DOUBLE_EQ(p.Car_mass, 1000);
             EXPECT_DOUBLE_EQ(p.Transloss_6k, 0.5);
         }},
        {"pounds", [](CarData &c) { c.Weight_option = 1; },
         [](const PowerParameters &p) { EXPECT_DOUBLE_EQ(p.Car_mass, 1000 / 2.205); }},
        {"units", [](CarData &c) { c.Speed_option = 1, c.Torque_option = 1; },
         [](const PowerParameters &p) {
             EXPECT_DOUBLE_EQ(p.Speed_unit_factor, 3.6 / 1.609344);
             EXPECT_DOUBLE_EQ(p.Torque_unit_factor, 1.35582);
         }},
        {"no unit chosen keeps the last one", [](CarData &c) { c.Speed_option = -1, c.Torque_option = -1; },
         [](const PowerParameters &p) {
             EXPECT_DOUBLE_EQ(p.Speed_unit_factor, 2.0);
             EXPECT_DOUBLE_EQ(p.Torque_unit_factor, 3.0);
         }},
        {"no air resistance: no drag, the others kept",
         [](CarData &c) {
             c.txt_AirResistance.clear();
             c.txt_FrontalArea = "9";
         },
         [](const PowerParameters &p) {
             EXPECT_DOUBLE_EQ(p.Drag_constant, 0);
             EXPECT_DOUBLE_EQ(p.Frontal_area, 7.0);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CarData in;
        c.change(in);
        PowerParameters p;
        // These differ from the values the car data would give, so a check for 2.0, 3.0 or 7.0
        // proves that the reading left the parameter as it was.
        p.Speed_unit_factor = 2.0;
        p.Torque_unit_factor = 3.0;
        p.Frontal_area = 7.0;
        logging::readPowerParameters(in, p);
        c.check(p);
    }
}

// At a steady speed there is no force from acceleration, so drag is all that needs power. Without
// it the 8 hp of the default car becomes 0.
TEST_F(PowerCalculation, EmptyAirResistanceLeavesNoDrag) {
    car.data.txt_FIR = {"0", "0"};
    car.data.txt_AirResistance.clear();
    runConstant(20, 3000);
    EXPECT_DOUBLE_EQ(calc().at(10, kPower), 0);
}

TEST_F(PowerCalculation, WholeLogRecalculationUsesTheCarData) {
    setLinearSensor(31, "LIN", "128", "0", "0");
    setChannelSensor(0, "31");
    session().Log_channel_count = 47;
    session().Log_rows = 30;
    for (int r = 1; r <= 30; ++r)
        raw().at(r, 0) = 3000;
    // Another gear picks another gearing text: 44.43 km/h at 3000 rpm means 14.81 km/h per 1000
    // rpm, instead of the 26.72 of the default gear.
    car.data.Gear_option = 3;
    kv().KV_Show_LogArray_Data();
    EXPECT_DOUBLE_EQ(calc().at(15, kSpeed), 44.43);
    // Thirty rows span 29 intervals of 1/20 s, which makes 1.45 s.
    EXPECT_EQ(app().log.Log_Settings_Tab[3][2], "1.45 s");
}

} // namespace
