// The values the refresh derives for controls without a byte of their own, its repairs
// of the digital-output bytes, and the RPM indicator's texts.
#include <gtest/gtest.h>

#include "settings/FunctionTexts.h"
#include "settings/RefreshRules.h"

namespace {

using namespace settings;

// The upper half holds the function code and the lower half the sensor code; the cases accept 7
// but not 8 in the first, and 5 but not 8 in the second. A repair clears just its own half, so
// 0x9A gives 0x0A or 0x90. An empty result means there is nothing to repair.
TEST(RefreshRules, DigitalBytesLoseOnlyTheirInvalidCode) {
    const struct {
        uint8_t byte;
        std::optional<uint8_t> function, sensor;
    } cases[] = {
        {0x9A, 0x0A, 0x90},         {0x75, std::nullopt, std::nullopt},
        {0x85, 0x05, std::nullopt}, {0x78, std::nullopt, 0x70},
        {0xFF, 0x0F, 0xF0},         {0x00, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(repairedDigitalFunction(c.byte), c.function) << int(c.byte);
        EXPECT_EQ(repairedDigitalSensor(c.byte), c.sensor) << int(c.byte);
    }
}

TEST(RefreshRules, CountersFrequencyAndOffsetComeFromTheirBits) {
    EXPECT_EQ(highCounter(0x3A), 3);
    EXPECT_EQ(lowCounter(0x3A), 10);
    EXPECT_EQ(idleFrequencyCode(0xA5), 10);
    EXPECT_EQ(idleFrequencyCode(0x0F), 0);
    // The top two bits of the second byte are bits 8 and 9 of the offset: 3 x 256 + 16 = 784.
    EXPECT_EQ(crankOffset(0x10, 0xC0), 784);
    EXPECT_EQ(crankOffset(0xF4, 0x3F), 244) << "the other bits of byte 216 are not the offset's";
}

// The offset stays within what the crank-offset bar lets a 4-cylinder engine have.
TEST(RefreshRules, CrankAngleAndItsViewHalvesToEven) {
    EXPECT_DOUBLE_EQ(crankAngle(20, 6, 500), 220.0);
    // Exact halves go to the even neighbour, so 42.5 gives 42 but 43.5 gives 44.
    const struct {
        double angle;
        int view;
    } cases[] = {{42.5, 42}, {43.5, 44}, {220.0, 220}, {42.4, 42}, {42.6, 43}};
    for (const auto &c : cases)
        EXPECT_EQ(crankViewAngle(c.angle), c.view) << c.angle;
}

// The indicator starts at 3250 and rises by 50 per step: 60 steps give 6250.
TEST(RefreshRules, RpmIndicatorTextsAndTheTypedLimit) {
    EXPECT_EQ(rpmIndicatorText(0), "3250");
    EXPECT_EQ(rpmIndicatorText(60), "6250");
    EXPECT_EQ(rpmIndicatorText(255), "16000");
    // An empty result leaves the typed text alone. Text that is no number is treated like one
    // above the limit, but an empty field and a negative number are left as they are.
    const struct {
        const char *typed;
        std::optional<QString> after;
    } cases[] = {
        {"12000", "10000"}, {"6000", std::nullopt}, {"", std::nullopt}, {"10000", std::nullopt},
        {"10001", "10000"}, {"abc", "10000"},       {"99999", "10000"}, {"-5", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(limitedRpmText(QString::fromLatin1(c.typed)), c.after) << c.typed;
}

} // namespace
