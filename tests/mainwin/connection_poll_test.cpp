// The connection poll against the box simulator.
#include <gtest/gtest.h>

#include "MainLinkFixture.h"
#include "boxsim/Box.h"
#include "core/CoreState.h"
#include "core/Failure.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/Online_dialog.h"
#include "mainwin/CommPanel.h"
#include "mainwin/FuelPages.h"
#include "mainwin/MainMenus.h"
#include "mainwin/MainTransferView.h"
#include "ui/Env.h"
#include "ui/Timer.h"

namespace {

using boxsim::Fault;
using platform::Answer;

// Fires the connection timer by hand and checks what one tick does to the port, the status text,
// the menus and the timer. A free tick opens the port if needed, asks the box and, when one
// answers, stops the timer and asks whether to go online; without a box the timer keeps running. A
// tick during a capture takes the engine state from the live speed and sends nothing. A tick that
// meets a transfer's flag must leave port, status and flag alone. The shared flags in app()
// therefore decide the path, and the tests set them before each tick.
class ConnectionPoll : public testing_support::MainLinkFixture {
protected:
    ConnectionPoll() { w.connectionTimer().setTimerEnabled(true); }
    void tick() { w.connectionTimer().fire(); }
    // A flag left on after a tick would block later work: the poll itself stays off the port while
    // Box_read_busy is set.
    void expectFlagsClear() {
        EXPECT_FALSE(app().transfer.Connection_check_busy);
        EXPECT_FALSE(app().transfer.Box_read_busy);
    }
};

TEST_F(ConnectionPoll, NoBoxKeepsPolling) {
    EXPECT_EQ(w.connectionTimer().interval(), 1500);
    sim->with([](boxsim::Box &b) { b.addFault(Fault::silent(0, -1)); });
    // The second round shows that a tick without an answer leaves everything ready for the next
    // one. The frame is made visible again each time, so that hiding it is the work of that tick.
    for (int n = 0; n < 2; ++n) {
        w.fuel().Adjust_current_frame[1].setVisible(true);
        tick();
        EXPECT_FALSE(w.fuel().Adjust_current_frame[1].visible()) << "the live box follows: no logging";
        EXPECT_EQ(w.comm().rs232_text.text(), "< No system RX0 >");
        EXPECT_EQ(w.menus().Online_mnu.caption(), "No system connected COM5");
        // The menu stays usable because the port did open; only a port that fails to open disables
        // it.
        EXPECT_TRUE(w.menus().Online_mnu.enabled());
        EXPECT_EQ(w.menus().Engine_OnOff_mnu.caption(), "Engine off");
        EXPECT_FALSE(w.fuel().Adjust_current_frame[0].visible());
        EXPECT_TRUE(w.connectionTimer().timerEnabled());
        EXPECT_TRUE(fakes->messages->shown.empty());
        EXPECT_FALSE(port().portOpen());
        expectFlagsClear();
    }
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ConnectionPoll, ABoxStopsThePollAndIsOfferedOnce) {
    for (Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
        // A box found in the previous pass leaves Box_connected set and the timer stopped, so both
        // are put back before the next answer is tried.
        app().box.Box_connected = false;
        w.connectionTimer().setTimerEnabled(true);
        fakes->messages->shown.clear();
        fakes->messages->answers = {answer};
        calls.clear();
        // Yes goes online: the start's dialog is closed without a choice.
        fakes->clock->onProcessEvents = [this] {
            // Runs while the program processes events and closes the dialog only once it is loaded
            // and still unanswered, standing in for a user who dismisses it.
            if (ui::forms().loaded<logwin::Online_dialog>() && !app().stream.Online_dialog_answered)
                app().forms.close<logwin::Online_dialog>();
        };
        tick();
        // The hook is removed at once, so that later event processing in this test closes no
        // dialog.
        fakes->clock->onProcessEvents = nullptr;
        EXPECT_TRUE(app().box.Box_connected);
        EXPECT_EQ(app().box.Box_model, "RX30");
        EXPECT_EQ(w.comm().rs232_text.text(),
                  "< " + app().box.Box_model + " RX" + app().box.Box_serial + " >");
        EXPECT_EQ(w.menus().Online_mnu.caption(), "RX30 connected COM5");
        EXPECT_TRUE(w.menus().Online_mnu.enabled());
        EXPECT_FALSE(w.connectionTimer().timerEnabled());
        ASSERT_GE(fakes->messages->shown.size(), 1u);
        // The question is counted by its text, because going online may show further messages
        // after it.
        EXPECT_EQ(fakes->messages->texts().count("Do you want to go ONLINE?"), 1);
        EXPECT_EQ(fakes->messages->shown[0].text, "Do you want to go ONLINE?");
        EXPECT_EQ(fakes->messages->shown[0].buttons, platform::Buttons::YesNo);
        EXPECT_EQ(app().stream.Logging_busy, answer == Answer::Yes);
        // The Yes pass leaves the box online, which has to be ended before the flags are checked
        // and the test finishes.
        if (app().stream.Box_Online) log.online().Stop_ONLINE();
        expectFlagsClear();
    }
}

// A port that was open before the tick is left open, whereas in the test without a box the port is
// closed again afterwards.
TEST_F(ConnectionPoll, OpenPortStaysOpen) {
    openPort();
    fakes->messages->answers = {Answer::No};
    tick();
    EXPECT_TRUE(port().portOpen());
    EXPECT_TRUE(app().box.Box_connected);
}

TEST_F(ConnectionPoll, PortThatWillNotOpen) {
    app().core.COM_port = 9;
    // The menu starts with the caption and state of an earlier connection, so the checks below
    // prove that the tick resets both. The timer stays on, and a later tick can try again.
    w.menus().Online_mnu.setCaption("RX30 connected COM5");
    w.menus().Online_mnu.setEnabled(true);
    tick();
    EXPECT_EQ(w.comm().rs232_text.text(), "< No system connected >");
    EXPECT_EQ(w.menus().Online_mnu.caption(), "System not connected");
    EXPECT_FALSE(w.menus().Online_mnu.enabled());
    EXPECT_TRUE(w.connectionTimer().timerEnabled());
    EXPECT_TRUE(fakes->messages->shown.empty());
    expectFlagsClear();
}

// One flag is set at a time, so each must hold the tick back by itself. Box_connected is on as
// well, because a tick that went on would then show the online question.
TEST_F(ConnectionPoll, TicksThatStayOffThePort) {
    struct Case {
        const char *name;
        bool *flag;
    };
    const Case cases[] = {
        {"online", &app().stream.Box_Online},
        {"read busy", &app().transfer.Box_read_busy},
        {"write busy", &app().transfer.Box_write_busy},
        {"info busy", &app().transfer.Box_info_busy},
        {"delayed write", &app().transfer.Fast_write_busy},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The transfer that waits has already found the box.
        app().box.Box_connected = true;
        *c.flag = true;
        w.comm().rs232_text.setText("kept");
        tick();
        EXPECT_TRUE(w.connectionTimer().timerEnabled());
        EXPECT_TRUE(fakes->messages->shown.empty()) << "no online question inside a transfer";
        EXPECT_EQ(w.comm().rs232_text.text(), "kept");
        EXPECT_TRUE(*c.flag) << "the transfer's flag is its own";
        EXPECT_FALSE(app().transfer.Connection_check_busy);
        *c.flag = false;
    }
    // Checked once after the loop, this covers all the cases: not one of the ticks sent a byte.
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ConnectionPoll, DuringACaptureTheEngineMenuFollowsTheLiveSpeed) {
    app().stream.Logging_busy = true;
    // 850 rpm must turn the engine state and menu on, and 0 must turn them off again, so the
    // second pass also shows that the state does not stick.
    for (double rpm : {850.0, 0.0}) {
        app().log.Current_signal_value.RPM = rpm;
        tick();
        EXPECT_EQ(app().box.Engine_running, rpm > 0);
        EXPECT_EQ(w.menus().Engine_OnOff_mnu.caption(), rpm > 0 ? "Engine running" : "Engine off");
        EXPECT_EQ(w.menus().Engine_OnOff_mnu.enabled(), rpm > 0);
    }
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(fakes->messages->shown.empty());
    // A box found before is still offered.
    app().box.Box_connected = true;
    // The capture alone does not hold back the offer: once a box is known, the tick asks the
    // question and stops the timer, still without claiming the read flag.
    tick();
    EXPECT_EQ(fakes->messages->texts(), QStringList{"Do you want to go ONLINE?"});
    EXPECT_FALSE(w.connectionTimer().timerEnabled());
    EXPECT_FALSE(app().transfer.Box_read_busy);
}

TEST_F(ConnectionPoll, TheEngineMenuFollowsTheBoxStatus) {
    struct Case {
        QByteArray status2;
        const char *caption;
        bool running;
    };
    for (const Case &c : {Case{"02", "Engine off", false}, Case{"03", "Engine running", true}}) {
        SCOPED_TRACE(c.caption);
        sim->with([&](boxsim::Box &b) { b.info.status2 = c.status2; });
        // Clearing this makes the tick ask the box again; the box found in the first pass would
        // otherwise still count as connected.
        app().box.Box_connected = false;
        // The frame is shown beforehand, so status 02 must hide it, while status 03 must leave it
        // as it is.
        w.fuel().Adjust_current_frame[0].setVisible(true);
        fakes->messages->answers = {Answer::No};
        tick();
        EXPECT_EQ(app().box.Engine_running, c.running);
        EXPECT_EQ(w.menus().Engine_OnOff_mnu.caption(), c.caption);
        EXPECT_EQ(w.menus().Engine_OnOff_mnu.enabled(), c.running);
        EXPECT_EQ(w.fuel().Adjust_current_frame[0].visible(), c.running) << "hidden only with the engine off";
    }
}

TEST_F(ConnectionPoll, AnErrorInAWorkingTickEndsIt) {
    // Showing the box found fails.
    struct FailingStatus : mainwin::MainTransferView {
        // Fails only for the text of a box that was found, such as "< RX30 RX... >". The text "<
        // No system RX0 >" also contains " RX" and is let through by the second test.
        void setStatus(const QString &text) override {
            if (text.contains(" RX") && !text.contains("No system")) core::fail("Invalid property value");
            MainTransferView::setStatus(text);
        }
        void setDeveloperTrace(const QString &) override {}
        void appendDeveloperTrace(const QString &) override {}
    } view;
    // Remembers the installed view when it is created and puts it back on leaving the test,
    // however that happens. It has to be created before the failing view is installed, and being
    // declared after that view it is destroyed first, so the installed pointer never outlives its
    // object.
    struct Restore {
        boxlink::TransferView *installed = &boxlink::view();
        ~Restore() { core::Installed<boxlink::TransferView>::set(installed); }
    } restore;
    core::Installed<boxlink::TransferView>::set(&view);
    w.menus().Online_mnu.setEnabled(true);
    tick();
    // The box was already marked as found when the status text failed, and that mark stays. The
    // menu is reset, the port closed and the timer kept running all the same.
    EXPECT_TRUE(app().box.Box_connected);
    EXPECT_EQ(w.menus().Online_mnu.caption(), "System not connected");
    EXPECT_FALSE(w.menus().Online_mnu.enabled());
    EXPECT_TRUE(fakes->messages->shown.empty()) << "the tick ends before the online question";
    EXPECT_TRUE(w.connectionTimer().timerEnabled());
    EXPECT_FALSE(port().portOpen());
    EXPECT_TRUE(debugLines().filter("Error in").isEmpty());
    expectFlagsClear();
}

// Each button must send exactly its own requests although the poll fires three times in the middle
// of the transfer. An extra byte from a tick would change the bytes recorded by the simulator.
TEST_F(ConnectionPoll, TicksWhileATransferWaitsStayOffThePort) {
    struct Case {
        const char *name;
        ui::CommandButton &button;
        QByteArray requests;
        QString message; // the transfer's own, at its end
    };
    mainwin::CommPanel &comm = w.comm();
    const Case cases[] = {
        {"READ", comm.Read_bin_command_cmd, "bR", {}},
        {"VERIFY", comm.Verify_bR_Settings, "bR", {}},
        // This program's tables know none of the box's definitions: the names are taken.
        {"LOG READ", comm.Read_Logmem_bin_command_cmd, "bY", "The box's log set-up was taken."},
        {"ERR READ", comm.EE_Read_Settings, "Qrd", {}},
        {"ERR WRITE", comm.EE_Write_Settings_Fast, "Qbw03F3" + QByteArray(24, '0') + "$ue", {}},
    };
    // The transfer knows the box: a tick that went on would offer online logging.
    app().box.Box_connected = true;
    app().core.Dataset_ID = 210;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Ticks during the transfer's first wait, when it waits inside its exchange.
        int ticks = 0;
        fakes->clock->onProcessEvents = [&] {
            if (ticks < 3) {
                // Counted before the tick runs: if the tick processes events itself and enters
                // this hook again, the total still stops at three.
                ++ticks;
                tick();
            }
        };
        sim->clearReceived();
        c.button.click();
        // The hook refers to the local counter, so it is removed before the counter goes out of
        // scope.
        fakes->clock->onProcessEvents = nullptr;
        // Proves that the ticks really fell inside the transfer; without them the checks below
        // would say nothing about the poll.
        EXPECT_EQ(ticks, 3);
        EXPECT_EQ(sent(), c.requests);
        QStringList shown;
        // Each message is cut to the length of the expected one, so only its beginning is
        // compared. Where none is expected, a message would still add an empty entry and fail the
        // comparison with an empty list.
        for (const auto &m : fakes->messages->shown)
            shown << m.text.left(c.message.size());
        fakes->messages->shown.clear();
        EXPECT_EQ(shown, c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << "no online question";
        EXPECT_TRUE(w.connectionTimer().timerEnabled());
        expectFlagsClear();
    }
}

} // namespace
