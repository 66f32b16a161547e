// A break in the live stream until a recorded row closes it as a gap: where it starts,
// when the stream is back, and breaks that follow before any row came.
#include <gtest/gtest.h>

#include <functional>

#include "link/StreamBreak.h"

namespace {

using boxlink::StreamBreak;

TEST(StreamBreak, OneGapFromTheLastDataBeforeToTheFirstDataAfter) {
    const QTime noon(12, 0, 10);
    struct Case {
        const char *name;
        std::function<void(StreamBreak &)> events;
        bool gap;
        double seconds;
        QTime at;
    };
    const Case cases[] = {
        {"no break", [](StreamBreak &) {}, false, 0, {}},
        {"data back 5 s after the last before",
         [&](StreamBreak &b) {
             // The last data came 1.5 s before the break was noticed at 12:00:10, so the gap
             // starts at 12:00:08.5.
             boxlink::noteBreak(b, 100, 101.5, noon);
             boxlink::noteData(b, 105);
             // Later data does not move the end: the gap stays 105 - 100 = 5 s.
             boxlink::noteData(b, 105.05);
         },
         true, 5, QTime(12, 0, 8, 500)},
        {"broken again before the data brought a row",
         [&](StreamBreak &b) {
             boxlink::noteBreak(b, 100, 101.5, noon);
             boxlink::noteData(b, 102);
             // No row has closed the first break, so this one extends it: the start stays at 100
             // and the end moves to 103, giving 3 s.
             boxlink::noteBreak(b, 102, 102.1, noon);
             boxlink::noteData(b, 103);
         },
         true, 3, QTime(12, 0, 8, 500)},
        {"no data before the row: until the row",
         [&](StreamBreak &b) { boxlink::noteBreak(b, -1, 104, noon); }, true, 2, noon},
        {"data without a break", [](StreamBreak &b) { boxlink::noteData(b, 103); }, false, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StreamBreak b;
        c.events(b);
        // The row comes at 106, a time that counts only if no data was noted after the break. With
        // -1 for no earlier data the gap runs from the noticing at 104, so 2 s.
        const auto gap = boxlink::closeBreak(b, 42, 106);
        ASSERT_EQ(gap.has_value(), c.gap);
        EXPECT_FALSE(b.pending) << "the row ends the break";
        EXPECT_FALSE(boxlink::closeBreak(b, 43, 107)) << "one gap per break";
        // The assertion above has already matched this to the case, so only the cases without a
        // gap stop here.
        if (!gap) continue;
        EXPECT_EQ(gap->row, 42);
        EXPECT_DOUBLE_EQ(gap->seconds, c.seconds);
        EXPECT_EQ(gap->at, c.at);
    }
}

} // namespace
