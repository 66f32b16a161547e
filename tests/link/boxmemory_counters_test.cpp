// Error counters from the box's memory dump.
#include <gtest/gtest.h>

#include "boxsim/Box.h"
#include "link/ErrorCounters.h"

namespace {

using boxlink::countersFromDigits;
using boxlink::dumpDigits;

// 2048 "0" digits with `at` (0-based digit index) replaced by `text`.
QString digitsWith(int at, const QString &text) {
    // Overwriting as many digits as the text holds keeps the length at 2048, so the digits after
    // it do not shift.
    QString d(2048, QLatin1Char('0'));
    d.replace(at, text.size(), text);
    return d;
}

// Byte n stands at 0-based digits 2n and 2n+1: byte 1011 starts at digit 2022 and byte 1022 at
// 2044. The case names count digits from 1. With 2044 zeros and a "6", byte 1022 has only its high
// digit, which gives 0x60.
TEST(ErrorCounterDump, CountersStandAtTheirDigits) {
    const struct {
        const char *name;
        QString digits;
        int counter;
        int value;
    } cases[] = {
        {"1011 from digits 2023/2024", digitsWith(2022, "A5"), 1011, 0xA5},
        {"1022 from digits 2045/2046", digitsWith(2044, "0f"), 1022, 0x0F},
        {"1016 high nibble", digitsWith(2032, "30"), 1016, 0x30},
        {"one digit missing counts 0", QString(2044, QLatin1Char('0')) + "6", 1022, 0x60},
        {"both digits missing", QString(2044, QLatin1Char('0')), 1022, 0},
        {"non-hex digits clamp high", digitsWith(2022, "GG"), 1011, 255},
        {"a blank digit clamps low", digitsWith(2022, " 1"), 1011, 0},
    };
    for (const auto &c : cases) {
        const auto counters = countersFromDigits(c.digits);
        // Each case checks all the counters, so a value that also leaks into a neighbour fails.
        for (int k = boxlink::kFirstErrorCounter; k <= boxlink::kLastErrorCounter; ++k)
            EXPECT_EQ(counters[size_t(k - boxlink::kFirstErrorCounter)], k == c.counter ? c.value : 0)
                << c.name << ", byte " << k;
    }
    // The digits just outside the counters belong to bytes 1010 and 1023.
    QString d(2048, QLatin1Char('F'));
    // 24 digits from 2022 are the 12 bytes 1011 to 1022. The rest is F, so reading even one digit
    // too far gives a nonzero counter.
    d.replace(2022, 24, QString(24, QLatin1Char('0')));
    for (uint8_t b : countersFromDigits(d))
        EXPECT_EQ(b, 0);
}

TEST(ErrorCounterDump, DigitsFollowTheFirstLeadCharacter) {
    EXPECT_FALSE(dumpDigits("0123", '@').has_value());
    // Only the first lead character is cut off; a later one stays in the digits.
    EXPECT_EQ(*dumpDigits("xx@12@34", '@'), "12@34");
    EXPECT_EQ(dumpDigits("#" + QString(3000, 'A'), '#')->size(), 2048);

    boxsim::Box box;
    box.masterEeprom[1011] = 0x12;
    box.masterEeprom[1022] = 0xF0;
    box.slaveEeprom[1015] = 0x07;
    // The master dump is led by '@' and the slave dump by '#'. Index 0 is byte 1011, so slave byte
    // 1015 comes out at index 4.
    const auto master = countersFromDigits(*dumpDigits(QString::fromLatin1(box.eepromDump(false)), '@'));
    EXPECT_EQ(master.front(), 0x12);
    EXPECT_EQ(master.back(), 0xF0);
    const auto slave = countersFromDigits(*dumpDigits(QString::fromLatin1(box.eepromDump(true)), '#'));
    EXPECT_EQ(slave[4], 0x07);
}

TEST(ErrorCounterDump, CountsLookOnlyAtTheCounterBytes) {
    std::array<uint8_t, boxlink::kErrorCounterArraySize> a{};
    // Both neighbours of the counter range are set, so a range one byte too wide would report
    // counts here.
    a[1010] = a[1023] = 1;
    EXPECT_FALSE(boxlink::hasCounts(a));
    for (int k : {1011, 1017, 1022}) {
        auto b = a;
        b[size_t(k)] = 0x10;
        EXPECT_TRUE(boxlink::hasCounts(b)) << k;
    }
}

} // namespace
