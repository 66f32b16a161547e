// The stream watchdog's decision per tick: the period's data, the resynchronisation
// flags, a transfer holding the port, and a port closed because its device went away.
#include <gtest/gtest.h>

#include "link/StreamWatchdog.h"

namespace {

using boxlink::WatchdogStep;
using boxlink::WatchdogView;

TEST(StreamWatchdog, EveryTickDecidesFromTheFlagsThePortAndTheTransfers) {
    struct Case {
        const char *name;
        WatchdogView view;
        WatchdogStep step;
    };
    // Each case names just the flags that are set, so the empty view has a closed port and expects
    // Reconnect. A closed port outranks the other flags; next comes fresh data, where a busy
    // transfer holds back the resync. On a silent open port, synced separates a stream to restart
    // from one that never ran, and a busy transfer turns Restart into ReopenBusy and DelayedStart
    // into Wait.
    const Case cases[] = {
        {"data flowed", {.dataSeen = true, .synced = true, .portOpen = true}, WatchdogStep::Blink},
        {"fresh data during a resync",
         {.dataSeen = true, .resync = true, .synced = true, .portOpen = true},
         WatchdogStep::Resync},
        {"fresh data during a resync, a transfer busy",
         {.dataSeen = true, .resync = true, .synced = true, .busy = true, .portOpen = true},
         WatchdogStep::Blink},
        {"silent after data", {.synced = true, .portOpen = true}, WatchdogStep::Restart},
        {"silent after data, a transfer busy",
         {.synced = true, .busy = true, .portOpen = true},
         WatchdogStep::ReopenBusy},
        {"silent while the resync waits",
         {.synced = true, .resyncWait = true, .portOpen = true},
         WatchdogStep::Flush},
        {"never streamed", {.portOpen = true}, WatchdogStep::DelayedStart},
        {"never streamed, a transfer busy", {.busy = true, .portOpen = true}, WatchdogStep::Wait},
        // The port's device went away: reopened whatever else holds.
        {"port gone after data", {.synced = true}, WatchdogStep::Reconnect},
        {"port gone, data seen before the loss", {.dataSeen = true, .synced = true}, WatchdogStep::Reconnect},
        {"port gone before any data", {}, WatchdogStep::Reconnect},
        {"port gone, a transfer busy", {.synced = true, .busy = true}, WatchdogStep::Reconnect},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(boxlink::watchdogStep(c.view), c.step);
        // isSilentStep() gets the step without the view, so the step alone must tell. Blink and
        // Resync are the two that are not silent; Reconnect is silent even when dataSeen is set,
        // because the port is closed.
        EXPECT_EQ(boxlink::isSilentStep(c.step), !c.view.dataSeen || !c.view.portOpen);
    }
}

} // namespace
