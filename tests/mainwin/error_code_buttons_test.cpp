// The tuning window's error-code buttons against the box simulator: "Clear all error
// codes" through ERR WRITE, and "CLEAR DIST/FUEL".
#include <gtest/gtest.h>

#include "MainLinkFixture.h"
#include "boxsim/Box.h"
#include "core/CoreState.h"
#include "mainwin/CommPanel.h"
#include "settings/KV_settings.h"
#include "support/RefreshProbe.h"

namespace {

using boxsim::Fault;

// Each test starts with a connected box, counters above zero and the error indicator showing, so a
// clear has something visible to remove. Clicks go through the tuning window's real buttons;
// results are read from the application state, the label captions and the bytes the simulator
// received.
class ErrorCodeButtons : public testing_support::MainLinkFixture {
protected:
    ErrorCodeButtons() {
        app().box.Box_connected = true;
        for (int k = 1011; k <= 1022; ++k) {
            // Gives 11 to 22 for the master, so counter 1017 holds 17, which is 0x11. The slave's
            // counters all hold 0x21, whose two hex digits differ.
            app().box.Error_counters_master[size_t(k)] = uint8_t(k - 1000);
            app().box.Error_counters_slave[size_t(k)] = 0x21;
        }
        w.comm().ErrCode_label[0].setVisible(true);
        w.comm().Error_Codes_txt.setVisible(true);
    }
    settings::KV_settings &kv() { return ui::form<settings::KV_settings>(); }
    void clearAll() {
        // The flag is already reset when the click returns, so its value during the clear has to
        // be caught as the refresh starts.
        probe.onStart = [this] { clearingDuringRefresh = app().transfer.Clearing_error_codes; };
        kv().functions().Clear_Err_Counters_cmd[0].click();
    }
    // True when all twelve master and all twelve slave counters are zero; a single one left over
    // makes it false.
    bool countersCleared() {
        for (int k = 1011; k <= 1022; ++k)
            if (app().box.Error_counters_master[size_t(k)] || app().box.Error_counters_slave[size_t(k)])
                return false;
        return true;
    }
    testing_support::RefreshProbe probe;
    bool clearingDuringRefresh = false;
};

TEST_F(ErrorCodeButtons, ClearingWritesZeroesHidesTheIndicatorAndRefreshes) {
    clearAll();
    // 03F3 is 1011 in hex, the first counter, and 24 zeros are two hex digits for each of the
    // twelve counters 1011 to 1022.
    EXPECT_EQ(sent(), "Qbw03F3" + QByteArray(24, '0') + "$ue");
    EXPECT_TRUE(countersCleared());
    EXPECT_EQ(fakes->messages->texts(), QStringList{"All error codes are cleared"});
    EXPECT_FALSE(w.comm().ErrCode_label[0].visible());
    EXPECT_FALSE(w.comm().Error_Codes_txt.visible());
    EXPECT_EQ(probe.refreshes, 1);
    EXPECT_TRUE(clearingDuringRefresh) << "set for the whole clear";
    EXPECT_FALSE(app().transfer.Clearing_error_codes);
    EXPECT_EQ(kv().functions().Warning_label.byIndex(1017).caption(), "0");
    EXPECT_EQ(kv().functions().Warning_label_high_slave.byIndex(1017).caption(), "0");
}

// What the box still holds stays shown: no success, counters and indicator as before.
TEST_F(ErrorCodeButtons, AClearThatDoesNotReachTheBoxKeepsTheCounters) {
    const struct {
        const char *name;
        // The step that makes the clear fail, run inside the loop just before the click.
        std::function<void()> arrange;
    } cases[] = {
        {"no box", [this] { app().core.COM_port = 9; }},
        {"a refused digit", [this] { sim->with([](boxsim::Box &b) { b.addFault(Fault::silent(0, -1)); }); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Whole arrays are copied before the click, so a change to any entry would be noticed,
        // including those outside 1011 to 1022.
        const auto master = app().box.Error_counters_master;
        const auto slave = app().box.Error_counters_slave;
        clearAll();
        EXPECT_TRUE(app().box.Error_counters_master == master);
        EXPECT_TRUE(app().box.Error_counters_slave == slave);
        EXPECT_TRUE(w.comm().ErrCode_label[0].visible());
        EXPECT_TRUE(fakes->messages->texts().filter("cleared").isEmpty());
        EXPECT_FALSE(app().transfer.Clearing_error_codes);
        // The labels show one hex digit each: 17 is 0x11, hence "1" and "1", and the slave's 0x21
        // gives "2" here.
        EXPECT_EQ(kv().functions().Warning_label.byIndex(1017).caption(), "1");
        EXPECT_EQ(kv().functions().Warning_label_high.byIndex(1017).caption(), "1");
        EXPECT_EQ(kv().functions().Warning_label_slave.byIndex(1017).caption(), "2");
    }
}

TEST_F(ErrorCodeButtons, ReadingShowsTheBoxCounters) {
    // Two different digits tell the labels apart: Warning_label shows the upper one, 5, and
    // Warning_label_high the lower one, 2.
    sim->with([](boxsim::Box &b) { b.masterEeprom[1017] = 0x52; });
    kv().functions().Clear_Err_Counters_cmd[1].click();
    EXPECT_EQ(app().box.Error_counters_master[1017], 0x52);
    EXPECT_EQ(kv().functions().Warning_label.byIndex(1017).caption(), "5");
    EXPECT_EQ(kv().functions().Warning_label_high.byIndex(1017).caption(), "2");
}

TEST_F(ErrorCodeButtons, ClearDistanceAndFuelSendsRcOnThePort) {
    // A port that was closed must be closed again after the command, and one that was open must
    // stay open.
    for (bool wasOpen : {false, true}) {
        SCOPED_TRACE(wasOpen);
        if (wasOpen) openPort();
        const int before = sim->with([](boxsim::Box &b) { return b.countersCleared; });
        // Drops what the simulator has received so far, so sent() holds just the bytes of this
        // click.
        sim->clearReceived();
        kv().functions().Command5.click();
        EXPECT_EQ(sent(), "rc");
        EXPECT_EQ(sim->with([](boxsim::Box &b) { return b.countersCleared; }), before + 1);
        EXPECT_EQ(port().portOpen(), wasOpen);
        EXPECT_EQ(port().commPort(), kSimCom);
        EXPECT_TRUE(fakes->messages->shown.empty());
    }
}

// The command is simply lost: no retries, no text, no port scan, no error line.
TEST_F(ErrorCodeButtons, ClearDistanceAndFuelOnAPortThatWillNotOpenReportsNothing) {
    app().core.COM_port = 9;
    // Taken before the click, since the test asks for an unchanged status text and not for a
    // particular one.
    const QString status = w.comm().rs232_text.text();
    kv().functions().Command5.click();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(port().portOpen());
    EXPECT_EQ(w.comm().rs232_text.text(), status);
    EXPECT_FALSE(calls.contains("KV_prefs.Form_Activate"));
    EXPECT_TRUE(fakes->messages->shown.empty());
    EXPECT_TRUE(debugLines().isEmpty());
}

// The port belongs to someone else: nothing is sent, their input stays and the port open.
TEST_F(ErrorCodeButtons, ClearDistanceAndFuelLeavesABusyPortAlone) {
    const struct {
        const char *name;
        // Points at the live flag, which is set just for the click and reset before the checks, so
        // each case runs with its own flag alone.
        bool *flag;
    } cases[] = {
        {"online", &app().stream.Box_Online},
        {"logging", &app().stream.Stream_owns_port},
        {"connection check", &app().transfer.Connection_check_busy},
        {"reading", &app().transfer.Box_read_busy},
    };
    openPort();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        *c.flag = true;
        // Counted right before the click: the same number afterwards shows that the command did
        // not read or discard input belonging to the port's current user.
        const int waiting = port().inBufferCount();
        kv().functions().Command5.click();
        *c.flag = false;
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_EQ(port().inBufferCount(), waiting);
        EXPECT_TRUE(port().portOpen());
    }
}

} // namespace
