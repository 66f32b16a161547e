// The high-speed stream's sync counts and its decoding into capture lines.
#include <gtest/gtest.h>

#include "link/DigitalStream.h"

namespace {

using namespace boxlink;

// The first sync falls at count 11522 and the following ones 11520 apart: 11522 + 11520 = 23042,
// then 34562. The neighbours on both sides are listed because an error of one would take a sample
// for a sync byte.
TEST(DigitalStream, SyncCountsFallEverySecondFrom11522) {
    const struct {
        long count;
        bool sync;
    } cases[] = {{1, false},    {2, false},     {11521, false},
                 {11522, true}, {11523, false}, {23041, false},
                 {23042, true}, {34562, true},  {11522 + 11520 * 99L, true}};
    for (const auto &c : cases)
        EXPECT_EQ(isSyncCount(c.count), c.sync) << c.count;
}

TEST(DigitalStream, EachSampleBecomesAFiveCharacterLine) {
    // The length 4 is passed because the first sample is a zero byte, at which a plain C string
    // would end.
    const DigitalChunk out = decodeDigitalChunk(QByteArray("\x00\x07\x2a\xff", 4), 0);
    EXPECT_EQ(out.lines, QByteArray("000\r\n007\r\n042\r\n255\r\n"));
    EXPECT_EQ(out.rows, 4);
    EXPECT_FALSE(out.badSync);
}

TEST(DigitalStream, AGoodSyncByteIsCountedButNotStored) {
    // Counts 11521, 11522 (sync), 11523.
    const DigitalChunk out = decodeDigitalChunk(QByteArray("\x01\xff\x02", 3), 11520);
    EXPECT_EQ(out.lines, QByteArray("001\r\n002\r\n"));
    // The row count runs over sync bytes too: 11520 + 3 = 11523, though just two lines come out.
    EXPECT_EQ(out.rows, 11523);
    EXPECT_FALSE(out.badSync);
}

TEST(DigitalStream, AWrongSyncByteDropsTheRestOfTheChunk) {
    const DigitalChunk out = decodeDigitalChunk(QByteArray("\x01\xfe\x02\x03", 4), 11520);
    EXPECT_EQ(out.lines, QByteArray("001\r\n"));
    // The wrong sync byte itself is still counted, 11520 + 2; the two bytes behind it are neither
    // counted nor decoded.
    EXPECT_EQ(out.rows, 11522);
    EXPECT_TRUE(out.badSync);
}

TEST(DigitalStream, AnEmptyChunkChangesNothing) {
    const DigitalChunk out = decodeDigitalChunk({}, 77);
    EXPECT_TRUE(out.lines.isEmpty());
    EXPECT_EQ(out.rows, 77);
}

} // namespace
