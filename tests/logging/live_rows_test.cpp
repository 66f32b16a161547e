// The live-row notice: who hears of a calculated, a shown and a cleared row, in which
// order, and for how long.
#include <gtest/gtest.h>

#include <optional>

#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "logging/LiveRows.h"

namespace {

using logging::LiveRows;
using Event = LiveRows::Event;

TEST(LiveRows, ListenersHearTheirEventInOrderWhileSubscribed) {
    LiveRows rows;
    std::vector<QString> heard;
    // Makes a listener that writes its name and the row into heard. It holds heard by reference,
    // so heard is declared before the subscriptions and outlives them.
    const auto note = [&](const char *who) {
        return [&heard, who](int row) { heard.push_back(QString("%1 %2").arg(QLatin1String(who)).arg(row)); };
    };
    LiveRows::Subscription gauges = rows.subscribe(Event::ShownRowChanged, note("gauges"));
    // Held in an optional so that it can be ended halfway through the test: a listener is heard
    // for as long as its Subscription object lives.
    std::optional<LiveRows::Subscription> panel = rows.subscribe(Event::ShownRowChanged, note("panel"));
    LiveRows::Subscription chart = rows.subscribe(Event::RowsCalculated, note("chart"));
    LiveRows::Subscription cursors = rows.subscribe(Event::ShownRowCleared, note("cursors"));
    core::ErrorScope es(QString{});
    rows.rowsCalculated(7, es);
    rows.showRow(6, es);
    panel.reset();
    rows.showRow(7, es);
    // Row 7 was calculated before row 6 was shown, so "chart 7" leads. Within one event the order
    // is that of subscribing, gauges before panel, and the panel misses row 7 because its
    // subscription had ended by then.
    EXPECT_EQ(heard, (std::vector<QString>{"chart 7", "gauges 6", "panel 6", "gauges 7"}));
    EXPECT_EQ(rows.newestRow(), 7);
    EXPECT_EQ(rows.shownRow(), 7);

    // Clearing tells only its own listeners; no row is shown after it.
    heard.clear();
    // Listeners of a clearing are called with row 0, the same number shownRow() then returns. The
    // newest calculated row is kept apart and stays 7.
    rows.clearShown(es);
    EXPECT_EQ(heard, (std::vector<QString>{"cursors 0"}));
    EXPECT_EQ(rows.shownRow(), 0);
    EXPECT_EQ(rows.newestRow(), 7);

    // A subscription moved keeps hearing; the one it replaced stops.
    heard.clear();
    // The new subscription exists before the assignment ends the old one. A single entry for row 8
    // shows that the old listener was really dropped and not left beside the new one.
    gauges = rows.subscribe(Event::ShownRowChanged, note("new gauges"));
    rows.showRow(8, es);
    EXPECT_EQ(heard, (std::vector<QString>{"new gauges 8"}));
}

// The failing listener is subscribed first, so the second one is reached only if the failure is
// caught per listener and not around the whole round. The failure ends up in the scope passed to
// showRow.
TEST(LiveRows, AFailingListenerLeavesTheOthersAndIsRecordedOnce) {
    LiveRows rows;
    int after = 0;
    LiveRows::Subscription failing =
        rows.subscribe(Event::ShownRowChanged, [](int) { core::fail(core::kDivisionByZero); });
    LiveRows::Subscription next = rows.subscribe(Event::ShownRowChanged, [&](int) { ++after; });
    core::ErrorScope es(QString{});
    rows.showRow(3, es);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(es.failed());
    // The failure was expected, so it is dropped before the scope ends.
    es.forget();
}

TEST(LiveRows, AListenerMayEndAnotherSubscriptionWhileTheRowIsTold) {
    LiveRows rows;
    // Declared ahead of the first listener, which captures it by reference while it is still
    // empty. It is filled afterwards, so its listener comes second in the round and is ended just
    // before its turn.
    std::optional<LiveRows::Subscription> second;
    int secondHeard = 0;
    LiveRows::Subscription first = rows.subscribe(Event::ShownRowChanged, [&](int) { second.reset(); });
    second = rows.subscribe(Event::ShownRowChanged, [&](int) { ++secondHeard; });
    core::ErrorScope es(QString{});
    rows.showRow(1, es);
    EXPECT_EQ(secondHeard, 0);
}

TEST(LiveRows, ASubscriptionOutlivingTheNoticeEndsQuietly) {
    // The optional lets the notice be destroyed while s still exists. The test has no expectation:
    // it passes if the destructor of s, run afterwards, does not touch the notice that is gone.
    std::optional<LiveRows> rows(std::in_place);
    LiveRows::Subscription s = rows->subscribe(Event::RowsCalculated, [](int) {});
    rows.reset();
}

} // namespace
