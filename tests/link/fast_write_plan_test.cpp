/*
 * Checks the planning behind the fast write with plain arrays, without a port or a simulator. One
 * function turns change marks into the range to send, another works out which marks must remain
 * once the write is over, and a third turns the interval text into milliseconds. The first two
 * belong together: the range sent, with copies of image and marks taken before and after, decides
 * which marks may go.
 */
#include <gtest/gtest.h>

#include <array>

#include "link/FastWritePlan.h"

using namespace boxlink;

namespace {

using Image = std::array<uint8_t, 2048>;

// Starts from an image of zeros, so just the listed bytes carry the mark.
Image marked(std::initializer_list<int> bytes) {
    Image m{};
    for (int b : bytes)
        m[b] = kChangedMark;
    return m;
}

// One range covers the unmarked bytes between the marks as well: marks at 10 and 900 give 900 - 10
// + 1 = 891 bytes. No usable mark gives 0..-1, whose count is 0. In the last row 1011 is ignored,
// so the range shrinks to byte 5 alone.
TEST(FastWritePlan, MarkedRangeSpansFirstToLastMarkOfTheFirstKilobyte) {
    struct Case {
        std::initializer_list<int> marks;
        ByteRange range;
    };
    const Case cases[] = {
        {{}, {0, -1}},
        {{300}, {300, 300}},
        {{10, 900}, {10, 900}},
        {{0, 1010}, {0, 1010}},
        // Marks past 1010 (counters, the second kilobyte) are not the fast write's.
        {{1011, 1023, 1500}, {0, -1}},
        {{5, 1011}, {5, 5}},
    };
    for (const Case &c : cases) {
        const ByteRange r = markedRange(marked(c.marks));
        EXPECT_EQ(r, c.range) << r.first << ".." << r.last;
    }
    EXPECT_EQ(markedRange(marked({10, 900})).count(), 891);
    EXPECT_TRUE(markedRange(marked({})).empty());
}

TEST(FastWritePlan, MarksAfterAWriteKeepWhatTheBoxDoesNotHold) {
    Image sent{}, now{};
    sent[300] = now[300] = 7;
    sent[301] = 1;
    now[301] = 2; // edited during the write's waits
    now[40] = 9;  // edited outside the written range
    const Image before = marked({300, 301, 1015});
    // A successful block write cleared every mark; the edit at 40 marked again.
    const Image nowMarks = marked({40});

    // A mark may go only where the byte was in the written range and still has the value that was
    // sent. Byte 1015 shows why the earlier marks are passed in: the block write cleared its mark
    // without this range having covered it.
    const auto ok = marksAfterFastWrite({300, 301}, sent, before, now, nowMarks);
    EXPECT_EQ(ok[300], 0) << "written and unchanged";
    EXPECT_EQ(ok[301], kChangedMark) << "changed after it was sent";
    EXPECT_EQ(ok[40], kChangedMark);
    EXPECT_EQ(ok[1015], kChangedMark) << "never sent by the fast write";

    // Nothing was written here, and the current marks are the earlier ones, which lack byte 40. It
    // ends up marked all the same, because its value went from 0 to 9 since the copy was taken.
    const auto failed = marksAfterFastWrite({}, sent, before, now, before);
    EXPECT_EQ(failed[300], kChangedMark) << "a refused block keeps its marks";
    EXPECT_EQ(failed[301], kChangedMark);
    EXPECT_EQ(failed[40], kChangedMark);
    EXPECT_EQ(failed[0], 0);
}

// The text is in seconds, with point or comma: "0,5" gives 500. Both limits are valid, and what is
// outside them or no number gives 200; "0.0004" would be 0.4 ms, below the lower limit.
TEST(FastWritePlan, UpdateIntervalFallsBackOutsideOneTo32767Ms) {
    struct Case {
        const char *text;
        int ms;
    };
    const Case cases[] = {
        {"0.2", 200}, {"0,5", 500}, {"1", 1000},    {"0.001", 1}, {"32.767", 32767}, {"0", 200},
        {"-1", 200},  {"abc", 200}, {"99999", 200}, {"", 200},    {"0.0004", 200},
    };
    for (const Case &c : cases)
        EXPECT_EQ(updateIntervalMs(c.text), c.ms) << c.text;
}

} // namespace
