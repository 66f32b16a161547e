// ERR READ and ERR WRITE against the box simulator.
#include <gtest/gtest.h>

#include "MainLinkFixture.h"
#include "boxsim/Box.h"
#include "core/CoreState.h"
#include "core/Failure.h"
#include "diagnostics/KV_Debug.h"
#include "link/PortControl.h"
#include "link/TransferState.h"
#include "logwin/LogMenus.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainMenus.h"
#include "support/MapLayoutCalls.h"
#include "support/RefreshProbe.h"

namespace {

using boxsim::Fault;

// Clicks the comm panel's read and write buttons against a simulated box and compares what
// follows: the bytes sent, the counters at addresses 1011 to 1022, the status line, the transfer
// log and the port. The constructor plants values in the simulator's EEPROMs and sets the app's
// connected flag; a test then adds its own flags or faults, clicks, and checks the result as soon
// as the click returns. Reads that reach the redraw are compared with one shared call list, and
// the three error indicators are set and checked together.
class ErrorCounters : public testing_support::MainLinkFixture {
protected:
    ErrorCounters() {
        app().box.Box_connected = true;
        sim->with([](boxsim::Box &b) {
            // Address 1010 lies one below the first counter, so a read that starts too early would
            // bring this 0xFF into the master array. 1011 and 1022 are the two ends of the range
            // that is taken.
            b.masterEeprom[1010] = 0xFF;
            b.masterEeprom[1011] = 0x12;
            b.masterEeprom[1022] = 0x0F;
            b.slaveEeprom[1015] = 0x30;
        });
    }
    // Called before a click to put the indicators in a known state, so that a later
    // expectIndicators() shows what the read did and not what was left over.
    void showIndicators(bool shown) {
        w.comm().ErrCode_label[0].setVisible(shown);
        w.menus().mnu_Error_Code.setVisible(shown);
        log.menus().mnu_Error_code.setVisible(shown);
    }
    void expectIndicators(bool shown) {
        EXPECT_EQ(w.comm().ErrCode_label[0].visible(), shown);
        EXPECT_EQ(w.menus().mnu_Error_Code.visible(), shown);
        EXPECT_EQ(log.menus().mnu_Error_code.visible(), shown);
    }
    // The index is the EEPROM address, not a counter's number: the twelve counters are
    // master(1011) to master(1022).
    uint8_t master(int k) { return app().box.Error_counters_master[size_t(k)]; }
    uint8_t slave(int k) { return app().box.Error_counters_slave[size_t(k)]; }
    // Replaces the box's dump after "r" + `command` by `reply`.
    void dumpReply(char command, const QByteArray &reply) {
        sim->with([&](boxsim::Box &b) {
            b.on(boxsim::Mode::ReadPrefix, command, [reply](boxsim::Box &bx, char) {
                // The handler stands in for the whole command, so it has to leave the prefix mode
                // itself; otherwise the box would take the next byte as another letter after "r".
                bx.setMode(boxsim::Mode::Plain);
                bx.send(reply);
            });
        });
    }
    // The whole sequence is compared, so a step that is missing, doubled or out of order fails a
    // test.
    const QStringList redraw =
        testing_support::refreshCalls() + testing_support::relayoutCalls() + testing_support::refreshCalls();
};

TEST_F(ErrorCounters, ReadsMasterAndSlave) {
    struct Case {
        bool slavePresent;
        QByteArray requests;
        uint8_t slave1015;
    };
    // The request bytes show the order: "Q" first, then "rd" for the master, and "rs" only when
    // the app believes a slave is present.
    for (const Case &c : {Case{false, "Qrd", 0}, Case{true, "Qrdrs", 0x30}}) {
        SCOPED_TRACE(c.slavePresent ? "with slave" : "master only");
        app().box.Slave_present = c.slavePresent;
        sim->with([&](boxsim::Box &b) { b.info.slave = c.slavePresent; });
        // A stale value. Without a slave the read must end with 0 here, so 0x77 shows that the old
        // slave counters are cleared; with a slave it must be replaced by 0x30.
        app().box.Error_counters_slave[1015] = 0x77;
        sim->clearReceived();
        calls.clear();
        // Hidden first, because the planted counters are not zero and the read itself has to bring
        // the indicators up.
        showIndicators(false);
        w.comm().EE_Read_Settings.click();
        EXPECT_EQ(sent(), c.requests);
        // The simulator holds 0xFF at this address, so 0 means that the byte came with the dump
        // but was not copied.
        EXPECT_EQ(master(1010), 0) << "only the counters are taken";
        EXPECT_EQ(master(1011), 0x12);
        EXPECT_EQ(master(1022), 0x0F);
        EXPECT_EQ(slave(1015), c.slave1015);
        expectIndicators(true);
        EXPECT_EQ(w.comm().rs232_text.text(), "EERead finished " + time());
        EXPECT_EQ(w.transferLog().text(),
                  "EE Read started " + time() + "\r\nEE Read finished " + time() + "\r\n");
        EXPECT_EQ(calls, redraw);
        // The port was closed before the click, so the read has to close it again.
        EXPECT_FALSE(port().portOpen());
        EXPECT_FALSE(app().transfer.Box_read_busy);
        EXPECT_TRUE(w.comm().Read_bin_command_cmd.enabled());
    }
}

TEST_F(ErrorCounters, IndicatorsFollowAnyNibbleOfEitherBox) {
    struct Case {
        const char *name;
        int masterByte, slaveByte;
        bool shown;
    };
    const Case cases[] = {
        {"all zero", 0, 0, false},
        {"master high nibble", 0x10, 0, true},
        {"slave low nibble", 0, 0x01, true},
    };
    app().box.Slave_present = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sim->with([&](boxsim::Box &b) {
            b.info.slave = true;
            // Clears the values planted by the constructor; 0x12 at 1011 alone would show the
            // indicators in each case.
            b.masterEeprom.fill(0);
            b.slaveEeprom.fill(0);
            // The two test bytes sit at addresses inside the range, 1019 and 1012. 0x10 has only
            // its high nibble set and 0x01 only its low one, so a check that looks at one nibble
            // misses one of the cases.
            b.masterEeprom[1019] = uint8_t(c.masterByte);
            b.slaveEeprom[1012] = uint8_t(c.slaveByte);
        });
        // Starts from the opposite of the expected state, so the read must switch the indicators
        // both on and off.
        showIndicators(!c.shown);
        w.comm().EE_Read_Settings.click();
        expectIndicators(c.shown);
    }
}

// Covers a wrong lead character and a missing answer for each of the two dumps. A master that
// times out leaves the "started" status in place, while the other three cases end with "aborted".
TEST_F(ErrorCounters, AFailedDumpLeavesCountersAndIndicators) {
    struct Case {
        const char *name;
        bool slavePresent;
        std::function<void()> fault;
        QString status;
    };
    // As long as a dump, so that only its lead character is wrong.
    const QByteArray digits = QByteArray(2048, '1') + "\r\nOK\r\n";
    const Case cases[] = {
        {"master without at sign", false, [&] { dumpReply('d', "x" + digits); }, "EERead aborted "},
        {"master timed out", false,
         [&] { sim->with([](boxsim::Box &b) { b.addFault(Fault::silent('d')); }); }, "EE Read started "},
        {"slave timed out", true, [&] {}, "EERead aborted "},
        {"slave without hash", true, [&] { dumpReply('s', "x" + digits); }, "EERead aborted "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the standard command handlers back, since dumpReply() in an earlier case has
        // replaced one of them.
        sim->with([](boxsim::Box &b) { installCommands(b); });
        c.fault();
        // Only the app's flag is set here, not the simulator's own slave setting. That is why the
        // "slave timed out" case needs no fault of its own.
        app().box.Slave_present = c.slavePresent;
        app().box.Error_counters_slave[1011] = 0x05;
        // The master's value is planted and checked only without a slave. In the slave cases the
        // master's dump has already succeeded by the time the slave's fails, so its counters may
        // have changed.
        if (!c.slavePresent) app().box.Error_counters_master[1011] = 0x05;
        showIndicators(false);
        calls.clear();
        w.comm().EE_Read_Settings.click();
        EXPECT_EQ(w.comm().rs232_text.text(), c.status + time());
        EXPECT_EQ(slave(1011), 0x05) << "the slave's counters stay as they were";
        if (!c.slavePresent) {
            EXPECT_EQ(master(1011), 0x05);
        }
        expectIndicators(false);
        // A failed dump still goes through the full redraw; only the counters and indicators are
        // left alone.
        EXPECT_EQ(calls, redraw);
        EXPECT_FALSE(port().portOpen());
    }
}

TEST_F(ErrorCounters, NoBoxKnownAsksNothingAndKeepsThePortOpen) {
    app().box.Box_connected = false;
    w.comm().EE_Read_Settings.click();
    // The "Q" goes out before the connected flag stops the read, so one byte is expected and no
    // dump request.
    EXPECT_EQ(sent(), "Q");
    EXPECT_EQ(w.comm().rs232_text.text(), "EERead aborted " + time());
    EXPECT_EQ(w.transferLog().text(), "EE Read aborted " + time() + "\r\n");
    EXPECT_TRUE(calls.isEmpty());
    // Unlike a read that reaches its dumps, this early end does not close the port it opened.
    EXPECT_TRUE(port().portOpen());
}

// The port must end as it was found: still open if it was open before the click, closed if the
// read opened it.
TEST_F(ErrorCounters, ReadKeepsOrRestoresThePort) {
    struct Case {
        const char *name;
        bool openBefore;
        bool verifyMode;
        QByteArray requests;
        uint8_t master1011;
    };
    const Case cases[] = {
        {"open port", true, false, "Qrd", 0x12},
        // In verify mode no dump is asked for; the views are still redrawn.
        {"verify mode", false, true, "Q", 0x00},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.openBefore) openPort();
        w.comm().Read_verify_mode = c.verifyMode;
        // Zeroed in each round, so 0x12 proves that a dump was taken and 0x00 that none was.
        app().box.Error_counters_master[1011] = 0;
        // Drops whatever opening the port has sent; the "Q" expected below therefore comes from
        // the read, even on an open port.
        sim->clearReceived();
        calls.clear();
        w.comm().EE_Read_Settings.click();
        EXPECT_EQ(sent(), c.requests);
        EXPECT_EQ(master(1011), c.master1011);
        EXPECT_EQ(calls, redraw);
        EXPECT_EQ(port().portOpen(), c.openBefore);
        // Verify mode holds for one read only: the click clears it, also when no dump was asked
        // for.
        EXPECT_FALSE(w.comm().Read_verify_mode);
        EXPECT_FALSE(app().transfer.Box_read_busy);
        // The next case expects to start with a closed port.
        if (c.openBefore) boxlink::Control_MSComm(false);
    }
}

TEST_F(ErrorCounters, ReadOnAPortThatWillNotOpenScansThePorts) {
    app().core.COM_port = 9;
    // Set so that the check below shows the flag being cleared on the failure path too.
    w.comm().Read_verify_mode = true;
    app().box.Error_counters_master[1011] = 0x05;
    w.comm().EE_Read_Settings.click();
    EXPECT_EQ(w.comm().rs232_text.text(), "< Failed to open COM9 >");
    EXPECT_TRUE(app().transfer.Port_open_failed);
    EXPECT_FALSE(w.comm().Read_verify_mode);
    EXPECT_FALSE(app().transfer.Box_read_busy);
    EXPECT_TRUE(w.comm().Read_bin_command_cmd.enabled());
    // A failed open swaps the redraw for one activation of the preferences form. The write on the
    // same port does not do this.
    EXPECT_EQ(calls, QStringList{"KV_prefs.Form_Activate"}) << "the port scan, no redraw";
    EXPECT_EQ(master(1011), 0x05);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(debugLines().filter("Error in").isEmpty());
}

// The second refresh and the re-layout between the two refreshes report their own
// failures and let the read finish.
TEST_F(ErrorCounters, AFailingRedrawIsReportedAndTheReadFinishes) {
    const struct {
        const char *failing;
        QString status;
        QStringList errorLines;
    } cases[] = {
        {"Update_Crank_view", "EERead finished " + time(), {"Error in Update AllInvalid property value"}},
        // The PWM maps' loads, asked by the re-layout between the refreshes.
        {"pwmFunction", "EERead finished " + time(), {"Error in Update tabsInvalid property value"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.failing);
        // The debug log grows over both cases, so each one looks only at the lines added after
        // this point.
        const qsizetype linesBefore = debugLines().size();
        // A new probe for each case starts its refresh count again, which the "second refresh"
        // condition below relies on.
        testing_support::RefreshProbe probe;
        const auto failAt = [&](const QString &op) {
            // Only in the second refresh, after the re-layout.
            if (op == "Update_Crank_view" && probe.refreshes < 2) return;
            // The same step also runs inside a full refresh. Skipping it while Update_All_running
            // is set leaves the failure to the re-layout, which reports it as "Update tabs" and
            // not as "Update All".
            if (op == "pwmFunction" && app().core.Update_All_running) return;
            if (op == c.failing) core::fail("Invalid property value");
        };
        // Steps are announced through two hooks, the fixture's and the probe's, so the failure is
        // planted in both.
        onEntry = failAt;
        probe.onStep = failAt;
        calls.clear();
        w.comm().EE_Read_Settings.click();
        EXPECT_EQ(w.comm().rs232_text.text(), c.status);
        EXPECT_EQ(master(1011), 0x12) << "the counters were read before";
        // The list is the same as without a failure: the failing step is recorded before it fails,
        // and the steps after it still run.
        EXPECT_EQ(calls, redraw);
        EXPECT_EQ(debugLines().mid(linesBefore).filter("Error in"), c.errorLines);
        EXPECT_FALSE(app().transfer.Box_read_busy);
        EXPECT_TRUE(w.comm().Read_bin_command_cmd.enabled());
        EXPECT_FALSE(port().portOpen());
    }
}

TEST_F(ErrorCounters, NothingStartsWhileATransferWaits) {
    const bool boxlink::TransferState::*flags[] = {
        &boxlink::TransferState::Connection_check_busy, &boxlink::TransferState::Box_read_busy,
        &boxlink::TransferState::Box_write_busy, &boxlink::TransferState::Box_info_busy,
        &boxlink::TransferState::Fast_write_busy};
    for (auto flag : flags) {
        // The array points to const members, so the cast is needed to set the flag. One flag is
        // raised at a time, which shows that each of them alone blocks both buttons.
        app().transfer.*const_cast<bool boxlink::TransferState::*>(flag) = true;
        w.comm().rs232_text.setText("kept");
        w.comm().EE_Read_Settings.click();
        w.comm().EE_Write_Settings_Fast.click();
        EXPECT_EQ(w.comm().rs232_text.text(), "kept");
        app().transfer.*const_cast<bool boxlink::TransferState::*>(flag) = false;
    }
    // Checked once after the loop, so it covers both clicks under all five flags.
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ErrorCounters, CleanWriteIsThirtyFourRequests) {
    for (int k = 1011; k <= 1022; ++k)
        app().box.Error_counters_master[size_t(k)] = uint8_t(k == 1011 ? 0xA5 : k - 1000);
    // This flag, not the zero or non-zero values written, is what brings up the "cleared" message
    // after a finished write.
    app().transfer.Clearing_error_codes = true;
    w.comm().EE_Write_Settings_Fast.click();

    QByteArray digits;
    // Two upper-case hex digits per byte, padded with zero: 0xA5 gives "A5", and 1012 holds 12,
    // which gives "0C".
    for (int k = 1011; k <= 1022; ++k)
        digits += QByteArray::number(master(k), 16).toUpper().rightJustified(2, '0');
    // 03F3 is 1011 in hex, the address of the first counter. The length adds up as 1 for "Q", 6
    // for "bw03F3", 24 digits, 1 for "$" and 2 for "ue", which makes 34.
    EXPECT_EQ(sent(), "Qbw03F3" + digits + "$ue");
    EXPECT_EQ(sent().size(), 34);
    for (int k = 1011; k <= 1022; ++k)
        EXPECT_EQ(sim->with([k](boxsim::Box &b) { return b.masterEeprom[size_t(k)]; }), master(k)) << k;
    EXPECT_EQ(w.comm().rs232_text.text(), "EE Write finished, M");
    EXPECT_EQ(w.transferLog().text(), "EE Write started " + time() + "\r\nEE Writing... " + time() +
                                          "\r\nUE OK OK\r\nEE Write finished, M " + time() +
                                          "\r\n12byte EE Write finished M " + time());
    EXPECT_EQ(fakes->messages->texts(), QStringList{"All error codes are cleared"});
    EXPECT_EQ(fakes->messages->shown[0].icon, platform::Icon::Information);
    EXPECT_FALSE(app().transfer.Box_write_error);
    EXPECT_FALSE(app().transfer.Box_write_busy);
    EXPECT_FALSE(port().portOpen());
    EXPECT_TRUE(w.comm().EE_Write_Settings_Fast.enabled());
}

TEST_F(ErrorCounters, AFailedByteRestartsTheWrite) {
    app().box.Slave_present = true;
    app().transfer.Fast_write_busy = false;
    openPort();
    sim->with([](boxsim::Box &b) { b.addFault(Fault::byteError(3)); });
    w.comm().EE_Write_Settings_Fast.click();
    const QByteArray zeros(24, '0');
    // The third byte fails, at address 1011 + 2 = 1013, so the first attempt stops after six
    // digits. It is still closed with "$ue", and the restart sends all twelve bytes again from
    // 1011.
    EXPECT_EQ(sent(), "Qbw03F3000000$uebw03F3" + zeros + "$ue");
    const QString text = w.transferLog().text();
    EXPECT_TRUE(text.contains("B: 1013  W_ERR 0 0\r\nUE OK OK\r\nWrite_W_Error. Restart write 1\r\n"));
    EXPECT_TRUE(text.endsWith("UE OK OK\r\nEE Write finished, M&S " + time() +
                              "\r\n12 EE Write finished M&S " + time()));
    EXPECT_EQ(w.comm().rs232_text.text(), "EE Write finished, M&S ");
    EXPECT_TRUE(fakes->messages->shown.empty()) << "no clear command asked";
    EXPECT_TRUE(port().portOpen()) << "an open port stays open";
}

TEST_F(ErrorCounters, AMissingFinishAnswerIsOnlyTraced) {
    // Only the answer to the closing "ue" is missing. The bytes themselves were accepted, so the
    // write counts as finished and the log alone shows "UE error".
    sim->with([](boxsim::Box &b) { b.addFault(Fault::silent('e')); });
    w.comm().EE_Write_Settings_Fast.click();
    EXPECT_EQ(sent(), "Qbw03F3" + QByteArray(24, '0') + "$ue");
    EXPECT_EQ(w.transferLog().text(), "EE Write started " + time() + "\r\nEE Writing... " + time() +
                                          "\r\nUE error \r\nEE Write finished, M " + time() +
                                          "\r\n12byte EE Write finished M " + time());
    EXPECT_EQ(w.comm().rs232_text.text(), "EE Write finished, M");
    EXPECT_FALSE(app().transfer.Box_write_error);
}

TEST_F(ErrorCounters, ASilentBoxEndsAbortedAfterFourAttempts) {
    app().transfer.Clearing_error_codes = true;
    sim->with([](boxsim::Box &b) { b.addFault(Fault::silent(0, -1)); });
    w.comm().EE_Write_Settings_Fast.click();
    QByteArray attempts;
    for (int i = 0; i < 4; ++i)
        attempts += "bw03F300$ue";
    EXPECT_EQ(sent(), "Q" + attempts);
    EXPECT_EQ(w.comm().rs232_text.text(), "EE Write aborted " + time());
    EXPECT_TRUE(
        w.transferLog().text().endsWith("Write_W_Error. Restart write 3\r\nB: 1011  W_ERR  \r\nUE error \r\n"
                                        "B: 1011  W_ERR  \r\nUE error \r\nB: 1011  W_ERR  \r\nUE error \r\n"
                                        "B: 1011  W_ERR  \r\nUE error \r\nEE Write aborted " +
                                        time()));
    EXPECT_TRUE(w.transferLog().visible());
    // The debug form shows the same text as the transfer log after an aborted write.
    EXPECT_EQ(ui::form<diagnostics::KV_Debug>().Text1.text(), w.transferLog().text());
    EXPECT_TRUE(app().transfer.Box_write_error);
    // The clear was asked for, but the message must not appear when the write was aborted.
    EXPECT_TRUE(fakes->messages->shown.empty());
    EXPECT_FALSE(port().portOpen());
}

// Nothing is sent, noted beside the status lines or scanned: the write only puts its flags
// and the port back.
TEST_F(ErrorCounters, WriteOnAPortThatWillNotOpen) {
    app().core.COM_port = 9;
    app().transfer.Fast_write_busy = false;
    // Text from an earlier write, planted so that the empty trace below proves it was cleared even
    // though the port never opened.
    w.comm().Write_trace = QStringLiteral("last write");
    w.comm().EE_Write_Settings_Fast.click();
    EXPECT_EQ(w.comm().rs232_text.text(), "< Failed to open COM9 >");
    EXPECT_FALSE(app().transfer.Box_write_busy);
    EXPECT_FALSE(app().transfer.Fast_write_busy);
    EXPECT_FALSE(app().transfer.Box_write_error);
    EXPECT_FALSE(port().portOpen());
    EXPECT_TRUE(w.comm().EE_Write_Settings_Fast.enabled());
    EXPECT_TRUE(w.comm().Read_bin_command_cmd.enabled());
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(calls.isEmpty()) << "no port scan";
    EXPECT_EQ(w.comm().Write_trace, "");
    EXPECT_EQ(w.transferLog().text(), "EE Write started " + time() + "\r\nEE Writing... " + time() +
                                          "\r\nOpen/Close port error " + time() + "\r\nFailed to open COM9 " +
                                          time() + "\r\n");
}

} // namespace
