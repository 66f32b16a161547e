// The auto setup's fuel calculator: figures, analysis captions and rpm points.
#include <gtest/gtest.h>

#include "image/EngineFigures.h"

namespace {

using namespace image::autosetup;

// The figures and the texts made from them, kept together so that a case can check both.
struct Shown {
    EngineFigures figures;
    Analysis text;
};

// Air power comes first because the pulse length is worked out from it. The figures are passed by
// value: the caller's copy stays as it was, and a step that is skipped keeps whatever figure came
// in.
Shown calculate(const FuelCalcInputs &in, EngineFigures f = {}) {
    updateAirPower(in, f);
    updateFuelPower(in, f);
    return {f, analysis(f, in)};
}

// The reachable rpm follows from the pulse plus 1.2 ms, the same sum that the text shows.
// Sequential: 120000 / (13.10 + 1.2) = 8392, shown as 14.3 ms. Semi-sequential has half the pulse
// and half the time: 60000 / (6.55 + 1.2) = 7742. On E85 the fuel power of 173 still exceeds the
// 159 of the air, so the 6% shortfall comes from the rpm.
TEST(EngineFigures, DefaultsAndFuelTypesAndModes) {
    struct Case {
        const char *name;
        bool e85, sequential;
        int capacity, fuelHp;
        double pulse;
        int reachable;
        const char *under, *underValue, *pulseCaption, *pulseValue;
    } cases[] = {
        {"petrol sequential", false, true, 240, 224, 13.10, 8392, "", "",
         "Max fuel pulse length at max MAP: ", "14.3 ms"},
        {"petrol semi-sequential", false, false, 240, 224, 6.55, 7742, "", "",
         "Max fuel pulse length at max MAP: ", "7.8 ms"},
        {"E85 sequential", true, true, 185, 173, 16.97, 6604, "Not enough fuel capacity by: ", "6%",
         "You can only rev to: ", "6604 rpm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FuelCalcInputs in;
        in.e85 = c.e85;
        in.sequential = c.sequential;
        const Shown s = calculate(in);
        EXPECT_EQ(s.figures.airHp, 159);
        EXPECT_EQ(s.figures.fuelCapacity, c.capacity);
        EXPECT_EQ(s.figures.fuelHp, c.fuelHp);
        // EXPECT_DOUBLE_EQ allows almost no tolerance, so the pulse has to be rounded to two
        // decimals in the figures themselves.
        EXPECT_DOUBLE_EQ(s.figures.pulseAtMaxMap, c.pulse);
        EXPECT_EQ(s.figures.reachableRpm, c.reachable);
        EXPECT_EQ(s.text.airHp, "159hp");
        EXPECT_EQ(s.text.fuelCaption, "The fuel is enough for: ");
        EXPECT_EQ(s.text.fuelHp, QString::number(c.fuelHp) + "hp");
        EXPECT_EQ(s.text.underCaption, c.under);
        EXPECT_EQ(s.text.underValue, c.underValue);
        EXPECT_EQ(s.text.pulseCaption, c.pulseCaption);
        EXPECT_EQ(s.text.pulseValue, c.pulseValue);
    }
}

// Shows the state between the two steps. Doubling the air power to 318 at once leaves the 224 hp
// of fuel 30% short, while pulse and reachable rpm are still those of the last fuel calculation
// and raise no rpm warning.
TEST(EngineFigures, AnAirChangeKeepsThePulseUntilTheNextFuelCalculation) {
    FuelCalcInputs in;
    EngineFigures f = calculate(in).figures;
    in.maxMap = "2.0";
    updateAirPower(in, f);
    EXPECT_EQ(f.airHp, 318);
    Analysis a = analysis(f, in);
    EXPECT_EQ(a.underCaption, "Not enough fuel capacity by: ");
    EXPECT_EQ(a.underValue, "30%");
    EXPECT_EQ(a.pulseCaption, "");
    EXPECT_EQ(a.pulseValue, "");

    // Now the pulse follows the doubled air power, and 120000 / (26.21 + 1.2) gives 4378 rpm.
    updateFuelPower(in, f);
    EXPECT_DOUBLE_EQ(f.pulseAtMaxMap, 26.21);
    EXPECT_EQ(f.reachableRpm, 4378);
    a = analysis(f, in);
    // With both limits exceeded the rpm shortfall comes first and the fuel shortfall second.
    EXPECT_EQ(a.underValue, "37%/30%");
    EXPECT_EQ(a.pulseCaption, "You can only rev to: ");
    EXPECT_EQ(a.pulseValue, "4378 rpm");
}

// Each case starts from the figures of the default inputs, so an expected value equal to the
// default (240, 224, 13.10, 8392) usually means the step was skipped, and a 0 means the figure was
// reset. With an empty volume the pulse is 0, and 120000 / 1.2 = 100000 rpm does not fit 16 bits,
// so 8392 stays.
TEST(EngineFigures, BadInputsSkipOnlyTheirStep) {
    const FuelCalcInputs defaults;
    const EngineFigures before = calculate(defaults).figures;
    struct Case {
        const char *name;
        // A plain function pointer is enough, since the lambdas capture nothing and get the inputs
        // to spoil as their argument.
        void (*change)(FuelCalcInputs &);
        int airHp, capacity, fuelHp;
        double pulse;
        int reachable;
        const char *underValue;
    } cases[] = {
        // No injectors: no fuel power; the pulse and reachable rpm keep the last figures.
        {"empty injector count", [](FuelCalcInputs &in) { in.injectors.clear(); }, 159, 240, 0, 13.10, 8392,
         "100%"},
        // No air power: a pulse of 0, whose reachable rpm is beyond 16 bits and not taken.
        {"empty volume", [](FuelCalcInputs &in) { in.volume.clear(); }, 0, 240, 224, 0, 8392, ""},
        {"injector size not a number", [](FuelCalcInputs &in) { in.injectorSize = "3x0"; }, 159, 240, 224,
         13.10, 8392, ""},
        // 40 x 1000 is beyond the 16-bit product: the capacity stays as it was.
        {"product above 32767",
         [](FuelCalcInputs &in) {
             in.injectors = "40";
             in.injectorSize = "1000";
         },
         159, 240, 224, 13.10, 8392, ""},
        {"maxP rpm 0", [](FuelCalcInputs &in) { in.rpm[3] = "0"; }, 0, 240, 0, 13.10, 8392, ""},
        {"text instead of a number", [](FuelCalcInputs &in) { in.lambda = "abc"; }, 159, 0, 0, 13.10, 8392,
         "100%"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FuelCalcInputs in;
        c.change(in);
        const Shown s = calculate(in, before);
        EXPECT_EQ(s.figures.airHp, c.airHp);
        EXPECT_EQ(s.figures.fuelCapacity, c.capacity);
        EXPECT_EQ(s.figures.fuelHp, c.fuelHp);
        EXPECT_DOUBLE_EQ(s.figures.pulseAtMaxMap, c.pulse);
        EXPECT_EQ(s.figures.reachableRpm, c.reachable);
        EXPECT_EQ(s.text.underValue, c.underValue);
    }
}

TEST(EngineFigures, MaxRpmEqualToTheReachableRpmWarnsOfNothing) {
    FuelCalcInputs in;
    // The last of the five rpm points is the engine's maximum rpm, set here to the default
    // reachable figure.
    in.rpm[4] = "8392";
    in.maxMap = "1.2"; // the fuel falls short, but the rpm limit is met exactly
    // Only the air step runs on the changed inputs, so 8392 rpm and the 13.10 ms pulse remain from
    // the defaults.
    EngineFigures f = calculate(FuelCalcInputs{}).figures;
    updateAirPower(in, f);
    const Analysis a = analysis(f, in);
    EXPECT_EQ(a.underCaption, "");
    EXPECT_EQ(a.underValue, "");
    EXPECT_EQ(a.pulseValue, "14.3 ms");
}

TEST(EngineFigures, RpmPointsAreMadeIncreasing) {
    using P = std::array<QString, 5>;
    // A point not above the one before it becomes that point plus 1, measured against the already
    // raised value: 5000, 4000, 3000 turns into 5000, 5001, 5002. Points that already increase are
    // left alone. After "8x" there is nothing to add 1 to, so the "0" stays.
    const struct {
        P in, out;
    } cases[] = {
        {{"5000", "4000", "3000", "6500", "7000"}, {"5000", "5001", "5002", "6500", "7000"}},
        {{"800", "2000", "4000", "6500", "7000"}, {"800", "2000", "4000", "6500", "7000"}},
        {{"800", "800", "4000", "6500", "6500"}, {"800", "801", "4000", "6500", "6501"}},
        // A point that is no whole number cannot be carried on.
        {{"8x", "0", "4000", "6500", "7000"}, {"8x", "0", "4000", "6500", "7000"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(increasingRpmPoints(c.in), c.out) << c.in[0].toStdString();
}

// The text is changed in place, and the result tells whether anything was replaced, so a second
// call returns false.
TEST(EngineFigures, DecimalCommaBecomesAPoint) {
    QString t = "1,5";
    EXPECT_TRUE(decimalPoint(t));
    EXPECT_EQ(t, "1.5");
    EXPECT_FALSE(decimalPoint(t));
}

} // namespace
