// The fixture's event loop ticks only the timers that are on, as the program's loop does: a test
// that switched the watchdog off gets no alert and no restart from it.
#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogOnlinePanel.h"
#include "mainwin/MainLinkFixture.h"

using namespace testing_support;

namespace {

class FixtureWatchdog : public MainLinkFixture, public ::testing::WithParamInterface<bool> {
protected:
    FixtureWatchdog() {
        app().log.Log_Settings_Tab[logging::kUnitNameRow][logging::kUnitNameCell] = "RX:30";
        app().core.Settings_valid = true;
        log.files().File1.setPath(tmp.path());
    }
};

TEST_P(FixtureWatchdog, TicksOnlyWhileItsTimerIsOn) {
    const bool on = GetParam();
    goOnline();
    run(1);
    ASSERT_FALSE(log.online().txt_NoConnection_alert.visible());
    boxlink::onlineSession().timer_LogAlert.setTimerEnabled(on);
    sim->freeze();
    run(6);
    EXPECT_EQ(log.online().txt_NoConnection_alert.visible(), on);
    sim->thaw();
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, FixtureWatchdog, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "On" : "Off"; });

} // namespace
