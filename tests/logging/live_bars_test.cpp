// The live display's bar and text rules, and the raw words of the current values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Failure.h"
#include "logging/CurrentSignalValue.h"
#include "logging/LiveBars.h"
#include "logging/LogTable.h"

namespace {

using logging::GaugeBar;

// The count may come as a number or as text, and both go through the same rule: 3 gives "0."
// followed by three zeros. Zero or fewer decimals drop the point as well, so -1 yields a plain "0"
// and not an error.
TEST(CreateFormat, DecimalsGiveZerosAfterThePoint) {
    EXPECT_EQ(logging::createFormat(0), "0");
    EXPECT_EQ(logging::createFormat(3), "0.000");
    EXPECT_EQ(logging::createFormat(QStringLiteral("2")), "0.00");
    EXPECT_EQ(logging::createFormat(-1), "0");
    EXPECT_EQ(logging::createFormat(QStringLiteral("-1")), "0");
}

// The whole text has to be a number. "2x" fails instead of being read as 2, and an empty text
// fails instead of counting as 0.
TEST(CreateFormat, DecimalsThatAreNoNumberFail) {
    for (const char *text : {"", "two", "2x"})
        EXPECT_THROW(logging::createFormat(QString::fromLatin1(text)), core::Failure) << text;
}

// Every divisor of a bar: floating-point division would give infinity, the bar must
// fail instead so that its step keeps the old width.
TEST(ScaledBar, AZeroOrUnusableScaleFails) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A plain test for zero would not cover this list: NaN compares unequal to everything, and 10
    // divided by infinity is 0, which would pass for an ordinary empty bar. -0.0 does equal 0.0.
    for (double scale : {0.0, -0.0, nan, inf})
        EXPECT_THROW(logging::scaledBar(10, 0, scale, 2000), core::Failure) << scale;
}

// The width is (value - bottom) / scale * full width: 26 over 52 of 2000 is 1000. A value at the
// bottom still has a bar, of width 0, while one below it has no bar at all, so callers must tell 0
// from nullopt.
TEST(ScaledBar, WidthFromTheBottomAndBelowItNothing) {
    EXPECT_EQ(logging::scaledBar(3000, 0, 6000, 2000), 1000);
    EXPECT_EQ(logging::scaledBar(26, 0, 52, 2000), 1000);
    EXPECT_EQ(logging::scaledBar(12.5, 0, 25, 2000), 1000);
    EXPECT_EQ(logging::scaledBar(-1, 0, 25, 2000), std::nullopt);
    // A falling temperature: from the raw-32767 end over the span.
    EXPECT_EQ(logging::scaledBar(-40, -40, 120 - -40, 2000), 0);
    EXPECT_EQ(logging::scaledBar(120, -40, 120 - -40, 2000), 2000);
    // The scale is finite and not zero here, so checking the divisor is not enough: the quotient
    // itself overflows to infinity and has to be caught before it is turned into an integer width.
    EXPECT_THROW(logging::scaledBar(1e300, 0, 1e-300, 2000), core::Failure) << "beyond any width";
}

// The centre lies at 1000 and one unit of trim is 40 wide, so -5 gives a width of 5 * 40 = 200 and
// a left of 1000 - 200 = 800. A trim of 25 either way fills its half. Zero belongs to the right
// side: it has the red fill and no width.
TEST(FuelTrimBar, GrowsFromTheCentreBlueLeftRedRight) {
    struct Case {
        double trim;
        int left, width;
        QColor fill;
    } cases[] = {{-5, 800, 200, QColor(192, 192, 255)},
                 {5, 1000, 200, QColor(255, 192, 192)},
                 {0, 1000, 0, QColor(255, 192, 192)},
                 {-25, 0, 1000, QColor(192, 192, 255)},
                 {25, 1000, 1000, QColor(255, 192, 192)}};
    for (const Case &c : cases) {
        const logging::CentredBar bar = logging::fuelTrimBar(c.trim);
        EXPECT_EQ(bar.left, c.left) << c.trim;
        EXPECT_EQ(bar.width, c.width) << c.trim;
        EXPECT_EQ(bar.fill, c.fill) << c.trim;
    }
}

// Sensors by their value at raw 0, 32767 and 32768.
double l2c100(double raw) {
    return raw == 32768 ? -100 : raw == 32767 ? 100 : 0;
}
// The value falls as raw rises, so the bottom of the scale, -40, is found at raw 32767 and the
// top, 120, at raw 0. The span is 160.
double fallingLin(double raw) {
    return raw == 0 ? 120 : raw == 32767 ? -40 : 0;
}
// With the same value at each raw end the span is 7 - 7 = 0. That makes it a sensor without a
// usable scale, and a harmless argument for the kinds that take their scale from elsewhere.
double flat(double) {
    return 7;
}

// L2C grows from the centre, 2500: -50 of a span of 200 over half the width is 625, so left is
// 2500 - 625 = 1875. LIN and Tab start at 0: 40 is 80 above -40, half of 160. The others divide by
// a fixed full scale, such as 320 for SPE, or by maxHp. The spelling of the kind matters: "lin" is
// not treated as "LIN" but shares the 1.2 scale of ST1, where 1 / 1.2 * 5000 rounds to 4167.
TEST(GaugeBar, EachKindByItsScale) {
    const double W = 5000;
    struct Case {
        const char *kind;
        double v;
        double (*sensor)(double);
        // Matters to POW and TRQ, which divide by it; the other rows pass 0 and still get their
        // bar.
        double maxHp;
        // Two levels of absence: no GaugeBar means that there is no bar, while a GaugeBar whose
        // left is nullopt has a width but states no left edge.
        std::optional<GaugeBar> bar;
    } cases[] = {
        {"L2C", -50, l2c100, 0, GaugeBar{1875, 625}},
        {"L2C", 50, l2c100, 0, GaugeBar{2500, 625}},
        {"L2C", -100, l2c100, 0, GaugeBar{1250, 1250}},
        {"L2C", 0, l2c100, 0, GaugeBar{2500, 0}},
        {"LIN", 40, fallingLin, 0, GaugeBar{0, 2500}},
        {"Lin", 120, fallingLin, 0, GaugeBar{0, 5000}},
        {"Tab", -40, fallingLin, 0, GaugeBar{0, 0}},
        {"TAB", -50, fallingLin, 0, std::nullopt},
        {"POW", 250, flat, 500, GaugeBar{std::nullopt, 2500}},
        {"TRQ", 250, flat, 500, GaugeBar{std::nullopt, 2500}},
        {"SPE", 160, flat, 0, GaugeBar{std::nullopt, 2500}},
        {"ACC", 1.5, flat, 0, GaugeBar{std::nullopt, 2500}},
        {"ST1", 1, flat, 0, GaugeBar{std::nullopt, 4167}},
        {"lin", 1.2, flat, 0, GaugeBar{std::nullopt, 5000}},
        {"Status1", -1, flat, 0, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto bar = logging::gaugeBar(QString::fromLatin1(c.kind), c.v, c.sensor, c.maxHp, W);
        // An ASSERT, because the lines below dereference both optionals. Once it holds, a missing
        // bar is missing on both sides and the case is done.
        ASSERT_EQ(bar.has_value(), c.bar.has_value()) << c.kind << " " << c.v;
        if (!bar) continue;
        EXPECT_EQ(bar->left, c.bar->left) << c.kind << " " << c.v;
        EXPECT_EQ(bar->width, c.bar->width) << c.kind << " " << c.v;
    }
}

// L2C and LIN get their divisor from the sensor, so a flat one leaves them nothing to divide by.
// POW and TRQ fail through maxHp instead, whatever the sensor gives.
TEST(GaugeBar, AScaleOfNoWidthFails) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(logging::gaugeBar("L2C", 5, flat, 0, 5000), core::Failure);
    EXPECT_THROW(logging::gaugeBar("LIN", 5, flat, 0, 5000), core::Failure);
    EXPECT_THROW(logging::gaugeBar("POW", 5, flat, 0, 5000), core::Failure) << "Max hp 0";
    EXPECT_THROW(logging::gaugeBar("TRQ", 5, flat, nan, 5000), core::Failure) << "Max hp not a number";
}

// The letters count as capitals, which is why "st1" is no code. Plain numbers, a negative one and
// the empty text are not codes either.
TEST(SignalCode, AnyOfSATPMakesACode) {
    for (const char *id : {"ST1", "ST2", "ST3", "POW", "TRQ", "SPE", "ACC"})
        EXPECT_TRUE(logging::isSignalCode(QString::fromLatin1(id))) << id;
    for (const char *id : {"0", "12", "-1", "st1", ""})
        EXPECT_FALSE(logging::isSignalCode(QString::fromLatin1(id))) << id;
}

TEST(CurrentSignalValue, RawWordsThatDoNotFitLeaveTheMember) {
    struct Case {
        double cell;
        int16_t expected;
    } cases[] = {{1234, 1234}, {32767, 32767}, {40000, 99}, {65535, 99}, {logging::kEmptyCell, 0}, {-5, -5}};
    for (const Case &c : cases) {
        // 99 is not the stored result of any case, so finding it afterwards proves that nothing
        // was written. 40000 and 65535 are above the int16_t limit of 32767 and must not wrap to
        // negative numbers; an empty cell does write, as 0.
        int16_t member = 99;
        logging::storeRawWord(member, c.cell);
        EXPECT_EQ(member, c.expected) << c.cell;
    }
}

TEST(CellNumber, AnEmptyCellCountsAsZero) {
    EXPECT_EQ(logging::cellNumber(logging::kEmptyCell), 0);
    EXPECT_EQ(logging::cellNumber(-2.5), -2.5);
}

} // namespace
