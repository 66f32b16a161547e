// LOG READ against the box simulator: the log-configuration memory into the tables.
#include <gtest/gtest.h>

#include "MainLinkFixture.h"
#include "boxsim/Box.h"
#include "core/CoreState.h"
#include "core/Failure.h"
#include "diagnostics/KV_Debug.h"
#include "link/LogMemory.h"
#include "logging/LogTableRules.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "mainwin/CommPanel.h"
#include "project/ProjectNotice.h"
#include "support/MapLayoutCalls.h"
#include "support/RefreshProbe.h"

namespace {

using boxsim::Fault;

// The box's frame with its closing "@" replaced: the last "@" is one among the data.
void misplaceTheClosingAt(boxsim::Box &b) {
    // Registered for Y in binary mode, in place of the box's own reply. The frame keeps its full
    // length and only its last byte changes, so the reader can't refuse it for a short count and
    // has to notice where the last "@" stands.
    b.on(boxsim::Mode::Binary, 'Y', [](boxsim::Box &bx, char) {
        bx.setMode(boxsim::Mode::Plain);
        QByteArray r = bx.logMemoryBlocks();
        r.back() = 'x';
        bx.send(r);
    });
}

// The constructor prepares both ends of the transfer: the program's tables get sensor and setting
// names, and the simulated box gets a memory that refers to those names. It then keeps a copy of
// the tables, so a refused read can be shown to have changed nothing. Each test clicks the read
// button and checks the tables, the texts, the port and the idle state.
class LogMemoryRead : public testing_support::MainLinkFixture {
protected:
    LogMemoryRead() {
        app().box.Box_connected = true;
        auto &t = app().log;
        const char *names[] = {"Off", "AFR_Std", "TPS_Std", "MAP_250", "CLT_NTC", "IAT_NTC"};
        for (int s = 0; s < 6; ++s)
            t.Log_Sens_Def_Tab[size_t(s)][1] = names[s];
        // Six names are stored but only entries 0 to 4 count. IAT_NTC, entry 5, can therefore be
        // found by name in the table while the channels' sensor lists don't offer it; the channel
        // 42 checks depend on that gap.
        t.Sensor_count = 5;
        t.Log_Settings_Tab[0][1] = "Gear ratio";
        t.Log_Settings_Tab[19][1] = "Wheel";
        // Set beforehand so that both outcomes show: a finished read clears the flag, a refused
        // one leaves it set.
        t.Changed_LogMem_Sensors = true;

        // Blanks fill whatever no text below covers. The memory is addressed as 1024-byte blocks
        // of two 512-byte halves, so block 4, half 1 starts at byte 4608.
        QByteArray memory(boxsim::kLogMemorySize, ' ');
        auto put = [&](int block, int half, const QByteArray &text) {
            // As many bytes are replaced as the text has, so the memory keeps its size and later
            // offsets don't move.
            memory.replace(1024 * block + 512 * half, text.size(), text);
        };
        // The tab-separated fields land in the sensor's columns from 1 on: the name in column 1,
        // "2,5" in column 6 and "7,35" in column 7.
        put(0, 0, "AFR_Std\tLIN\tV\tAFR\t2\t2,5\t7,35\t10\t20\t");
        put(0, 1, "CLT_NTC\tTab\tV\tC\t0\t-40,5\t-30\t");
        put(4, 1, "IAT_NTC\tLIN\tV\tC\t1\t1\t0\t");
        put(5, 0, "Lambda\tThrottle\tBoost\t");
        put(8, 0, "Saab 900  ");
        put(9, 0, "Gear ratio\t3,45\t1\t");
        put(9, 1, "Wheel\t205\t");
        // "@" bytes in the data are no frame end.
        memory[7000] = '@';
        // The whole array is overwritten, so the box's logMemory must hold at least kLogMemorySize
        // bytes.
        sim->with([&](boxsim::Box &b) { std::copy(memory.begin(), memory.end(), b.logMemory.begin()); });
        // The channels' sensor lists hold definitions 0..4.
        ui::form<logwin::KV_Log_Setup>().Update_KV_Log_Setup_controls();
        // Taken last, after the list update, so that anything the setup itself changes is already
        // in the copy and isn't blamed on the read.
        tables = snapshot();
    }
    struct Tables {
        logging::SensorDefTable sensors;
        logging::RowDefTable rows;
        logging::SettingsTable settings;
        // The defaulted comparison covers all three tables, so a single changed cell in one of
        // them makes a snapshot differ.
        bool operator==(const Tables &) const = default;
    };
    Tables snapshot() {
        return {app().log.Log_Sens_Def_Tab, app().log.Log_Row_Def, app().log.Log_Settings_Tab};
    }
    const QString &developerText() { return ui::form<diagnostics::KV_Debug>().Text1.text(); }
    // Holds after a finished read as well as after a refused or aborted one. The loops below rely
    // on it, since a button left disabled or a busy flag left set would spoil the next case's
    // click.
    void expectIdle() {
        EXPECT_FALSE(app().transfer.Box_read_busy);
        EXPECT_TRUE(w.comm().Read_Logmem_bin_command_cmd.enabled());
    }
    Tables tables;
};

TEST_F(LogMemoryRead, FillsTheTablesFromTheBox) {
    // A stray byte sent with the Y reply must not spoil the read: everything below is the result
    // of a finished one.
    sim->with([](boxsim::Box &b) { b.addFault(Fault::extraBytes('Y', "x")); });
    w.comm().Read_Logmem_bin_command_cmd.click();

    // One request and no probe, so the first reply was accepted without a retry.
    EXPECT_EQ(sent(), "bY");
    const auto &t = app().log;
    // The box stores sensor names and the rows store table indexes: AFR_Std is entry 1, CLT_NTC
    // entry 4 and IAT_NTC entry 5. The last is found although Sensor_count is 5.
    EXPECT_EQ(t.Log_Row_Def[1][3], "1");
    EXPECT_EQ(t.Log_Row_Def[2][3], "4");
    EXPECT_EQ(t.Log_Row_Def[42][3], "5");
    // Column 6 of a LIN sensor keeps its comma, while column 7 gets a point. In a Tab sensor
    // column 6 is converted too, as the CLT_NTC check shows.
    EXPECT_EQ(t.Log_Sens_Def_Tab[1][6], "2,5");
    EXPECT_EQ(t.Log_Sens_Def_Tab[1][7], "7.35");
    EXPECT_EQ(t.Log_Sens_Def_Tab[4][6], "-40.5") << "a table point reads with either separator";
    EXPECT_EQ(t.Log_Row_Def[1][2], "Lambda");
    EXPECT_EQ(t.Log_Row_Def[3][2], "Boost");
    // The stored text has two trailing blanks and more filler behind it; they are cut off on the
    // way into the table.
    EXPECT_EQ(t.Log_Settings_Tab[20][2], "Saab 900");
    EXPECT_EQ(t.Log_Settings_Tab[0][2], "3.45");
    EXPECT_EQ(t.Log_Settings_Tab[19][2], "205");
    EXPECT_FALSE(t.Changed_LogMem_Sensors);
    EXPECT_TRUE(app().logView.Log_controls_ready);
    EXPECT_EQ(w.comm().rs232_text.text(), "< Read log mem finished >");
    EXPECT_EQ(w.transferLog().text(), "Read log mem started " + time() + "\r\nReading log mem " + time() +
                                          "\r\nRead log mem finished " + time() + "\r\n");
    EXPECT_TRUE(developerText().startsWith("READ_BINY\r\nAFR_Std\t"));
    // The order is part of the check: one full refresh, the re-layout, then a second full refresh.
    EXPECT_EQ(calls, testing_support::refreshCalls() + testing_support::relayoutCalls() +
                         testing_support::refreshCalls());
    // Each channel's choice went through the log setup's sensor lists: the inputs and
    // their twins follow; sensor 5 is not in the lists (definitions 0..4), so channel 42
    // keeps its list and input.
    auto &setup = ui::form<logwin::KV_Log_Setup>();
    EXPECT_EQ(t.an_sel[1], 1);
    EXPECT_EQ(t.an_sel[2], 4);
    // Combos 35 and 36 are the twins of channels 1 and 2 and take the same choices, 1 and 4. The
    // row of a twin follows as well, as row 36 shows.
    EXPECT_EQ(setup.Log_Sensor_combo[35].listIndex(), 1);
    EXPECT_EQ(setup.Log_Sensor_combo[36].listIndex(), 4);
    EXPECT_EQ(t.Log_Row_Def[36][3], "4");
    EXPECT_EQ(setup.Log_Sensor_combo[42].listIndex(), -1);
    EXPECT_EQ(t.an_sel[16], 0);
    // Then shown: the rows and the settings.
    EXPECT_EQ(setup.txt_CustomSignalName[1].text(), "Lambda");
    EXPECT_EQ(ui::form<logwin::KV_CarSettings>().txt_Unitname.text(), "Saab 900");
    EXPECT_FALSE(app().transfer.Box_read_error);
    // The port was closed before the click, so the read closes what it opened. AnOpenPortStaysOpen
    // covers the other case.
    EXPECT_FALSE(port().portOpen());
    expectIdle();
}

// With the log family closed the read still takes the view and the start command its
// settings store: the document's operation, not a window's.
TEST_F(LogMemoryRead, WithTheLogWindowsClosedTheReadTakesTheStoredView) {
    app().forms.unload<logwin::KV_CarSettings>();
    app().forms.unload<logwin::KV_Log_Setup>();
    app().forms.unload<logwin::KV_Log>();
    // A value the read can't produce. After the click the command must be the one derived from
    // settings row 19, "205", which proves it was computed with no log window loaded.
    app().log.Log_start_command = "stale";
    w.comm().Read_Logmem_bin_command_cmd.click();

    EXPECT_EQ(w.comm().rs232_text.text(), "< Read log mem finished >");
    EXPECT_EQ(app().log.Log_Settings_Tab[19][2], "205");
    EXPECT_EQ(app().log.Log_start_command, logging::logStartCommand("205"));
    EXPECT_NE(app().log.Log_start_command, "stale");
    expectIdle();
}

// Both faults must be found before anything is stored: a table filled block by block would already
// hold the blocks ahead of the bad one when the checksum fails.
TEST_F(LogMemoryRead, ABadFrameChangesNoTable) {
    struct Case {
        const char *name;
        std::function<void(boxsim::Box &)> fault;
    };
    const Case cases[] = {
        {"bad checksum in block 6", [](boxsim::Box &b) { b.addFault(Fault::badChecksum('Y', 1, 6)); }},
        {"closing character not an at sign", misplaceTheClosingAt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sim->with([&](boxsim::Box &b) {
            // The standard commands go in first and the case's fault on top. In the other order
            // they would take the place of the Y handler that misplaceTheClosingAt installs.
            installCommands(b);
            c.fault(b);
        });
        calls.clear();
        w.comm().Read_Logmem_bin_command_cmd.click();
        EXPECT_TRUE(snapshot() == tables);
        EXPECT_EQ(w.comm().rs232_text.text(), "<Err in logmem read>");
        EXPECT_TRUE(app().transfer.Box_read_error);
        // The flag stays set because the memory still counts as unread.
        EXPECT_TRUE(app().log.Changed_LogMem_Sensors);
        EXPECT_TRUE(calls.isEmpty()) << "no selection, no redraw";
        EXPECT_TRUE(fakes->messages->shown.empty()) << "protocol boxes only in the debug mode";
        EXPECT_FALSE(port().portOpen());
        expectIdle();
    }
}

// The same two faults as above, now with Debug_mode on: one message box per refused read, giving
// the reason followed by the complete reply.
TEST_F(LogMemoryRead, TheDebugModeShowsWhyAReplyWasRefused) {
    struct Case {
        const char *name;
        std::function<void(boxsim::Box &)> fault;
        QString text;
    };
    const Case cases[] = {
        {"bad checksum", [](boxsim::Box &b) { b.addFault(Fault::badChecksum('Y', 1, 6)); },
         "Error in bY received checksum\r\n"},
        {"misplaced at sign", misplaceTheClosingAt,
         "Error in bY reception. @ not in position 10272. NumberofData:10272\r\n"},
    };
    app().core.Debug_mode = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sim->with([&](boxsim::Box &b) {
            installCommands(b);
            c.fault(b);
        });
        fakes->messages->shown.clear();
        w.comm().Read_Logmem_bin_command_cmd.click();
        // An assertion that stops the test, because the next line takes element 0.
        ASSERT_EQ(fakes->messages->shown.size(), 1u);
        const QString &shown = fakes->messages->shown[0].text;
        EXPECT_TRUE(shown.startsWith(c.text)) << shown.left(80).toStdString();
        // The reply is appended one character per byte, so the length is the reason's text plus
        // the full reply. Comparing lengths avoids spelling out thousands of characters.
        EXPECT_EQ(shown.size(), c.text.size() + boxlink::kLogMemoryReplyLength) << "followed by the reply";
        EXPECT_EQ(w.comm().rs232_text.text(), "<Err in logmem read>");
    }
}

// A view that fails to draw the channels the read changed writes its own line and stops
// neither the read nor the views after it: the tables hold what the box holds, so the
// memory counts as read.
TEST_F(LogMemoryRead, AFailingViewLeavesTheReadFinished) {
    auto failing = app().projectNotice.subscribe(project::ProjectNotice::Event::ChannelsChanged, [] {
        // The scope catches what its step throws and writes one line: "Error in ", the scope's
        // name and the message, joined without a separator. That is the run-together text looked
        // for below.
        core::ErrorScope es(QStringLiteral("Show Right Log signals"));
        es.step([] { core::fail("Invalid property value"); });
    });
    // Only lines written after this point are searched, so earlier entries can't satisfy the
    // check.
    const qsizetype linesBefore = debugLines().size();
    w.comm().Read_Logmem_bin_command_cmd.click();
    EXPECT_EQ(w.comm().rs232_text.text(), "< Read log mem finished >");
    EXPECT_TRUE(w.transferLog().text().contains("finished"));
    EXPECT_TRUE(
        debugLines().mid(linesBefore).contains("Error in Show Right Log signalsInvalid property value"));
    EXPECT_EQ(app().log.Log_Settings_Tab[20][2], "Saab 900") << "the tables were filled";
    EXPECT_FALSE(app().log.Changed_LogMem_Sensors) << "the memory was read";
    EXPECT_EQ(ui::form<logwin::KV_Log_Setup>().txt_CustomSignalName[1].text(), "Lambda")
        << "the settings' views drew after it";
    EXPECT_EQ(ui::form<logwin::KV_CarSettings>().txt_Unitname.text(), "Saab 900");
    EXPECT_FALSE(app().transfer.Box_read_error);
    EXPECT_FALSE(port().portOpen());
    expectIdle();
}

// The re-layout and the refresh report their own failures and go on: the read still
// finishes.
TEST_F(LogMemoryRead, AFailingRelayoutOrRefreshStepLeavesTheReadFinished) {
    const struct {
        const char *failing;
        QStringList errorLines;
    } cases[] = {
        // The PWM maps' loads, asked by the re-layout between the refreshes.
        {"pwmFunction", {"Error in Update tabsInvalid property value"}},
        {"Update_Option_buttons", QStringList(2, "Error in Update AllInvalid property value")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.failing);
        const qsizetype linesBefore = debugLines().size();
        const auto failAt = [&c, this](const QString &op) {
            // The pwmFunction load is also reached from inside Update All. Failing there would add
            // refresh errors to the list, so only the call made by the re-layout fails, which
            // leaves exactly one line.
            if (op == "pwmFunction" && app().core.Update_All_running) return;
            if (op == c.failing) core::fail("Invalid property value");
        };
        // The one function hangs on both hooks, since a step's name may arrive through the
        // window's entry hook or through the refresh probe.
        onEntry = failAt;
        testing_support::RefreshProbe probe;
        probe.onStep = failAt;
        w.comm().Read_Logmem_bin_command_cmd.click();
        EXPECT_EQ(w.comm().rs232_text.text(), "< Read log mem finished >");
        EXPECT_FALSE(app().log.Changed_LogMem_Sensors);
        EXPECT_EQ(debugLines().mid(linesBefore).filter("Error in"), c.errorLines);
        expectIdle();
    }
}

TEST_F(LogMemoryRead, AnOpenPortStaysOpen) {
    openPort();
    w.comm().Read_Logmem_bin_command_cmd.click();
    EXPECT_EQ(w.comm().rs232_text.text(), "< Read log mem finished >");
    EXPECT_TRUE(port().portOpen());
}

TEST_F(LogMemoryRead, ASilentYIsAskedFiveTimesWithProbesBetween) {
    // A short wait keeps the five timeouts from slowing the test down.
    w.comm().Log_memory_wait = 0.3;
    app().core.Debug_mode = true;
    // A count of -1 keeps Y silent on every attempt.
    sim->with([](boxsim::Box &b) { b.addFault(Fault::silent('Y', -1)); });
    w.comm().Read_Logmem_bin_command_cmd.click();
    // Five requests with two v probes between neighbours. The probes are answered here, and that
    // is what allows the next attempt; the log counts retries, so the fifth attempt is retry 4.
    EXPECT_EQ(sent(), "bYvvbYvvbYvvbYvvbY");
    EXPECT_TRUE(w.transferLog().text().endsWith("Read log mem retry no: 3\r\nRead log mem retry no: 4\r\n"
                                                "Err in logmem read " +
                                                time() + "\r\n"));
    EXPECT_TRUE(developerText().startsWith("Error in bY reception, not rsok (timeout or not 10272 "
                                           "bytes).NumberofData: 0\r\nReceived data:\r\n"));
    // The list has a single entry: the earlier timeouts show no box of their own, even in debug
    // mode.
    EXPECT_EQ(fakes->messages->texts(), QStringList{developerText()}) << "after the fifth attempt";
    EXPECT_EQ(w.comm().rs232_text.text(), "<Err in logmem read>");
    EXPECT_TRUE(snapshot() == tables);
}

TEST_F(LogMemoryRead, AnUnansweredProbeEndsTheRead) {
    w.comm().Log_memory_wait = 0.3;
    // With both v probes unanswered the read gives up at once: no second bY is sent, and the log
    // has a retry error instead of a retry number.
    sim->with([](boxsim::Box &b) {
        b.addFault(Fault::silent('Y'));
        b.addFault(Fault::silent('v', 2));
    });
    w.comm().Read_Logmem_bin_command_cmd.click();
    EXPECT_EQ(sent(), "bYvv");
    EXPECT_TRUE(w.transferLog().text().endsWith("Read log mem retry error: 1\r\nErr in logmem read " +
                                                time() + "\r\n"));
    EXPECT_EQ(w.comm().rs232_text.text(), "<Err in logmem read>");
}

TEST_F(LogMemoryRead, NoBoxTakesTheNoConnectionExit) {
    app().box.Box_connected = false;
    // Set explicitly so that the check further down means something: this exit reports through
    // Port_open_failed and leaves Box_read_error alone.
    app().transfer.Box_read_error = false;
    sim->with([](boxsim::Box &b) { b.addFault(Fault::silent(0, -1)); });
    w.comm().Write_trace = QStringLiteral("Write finished M 12:00:00");
    w.comm().Read_Logmem_bin_command_cmd.click();
    EXPECT_EQ(w.comm().rs232_text.text(), "< Failed to open COM5 >");
    // The text is appended directly, with no line break between the old trace and the new entry.
    EXPECT_EQ(w.comm().Write_trace, "Write finished M 12:00:00Read log mem aborted " + time() + "\r\n")
        << "added to the last write's trace";
    EXPECT_TRUE(app().transfer.Port_open_failed);
    EXPECT_FALSE(app().transfer.Box_read_error) << "left as it was";
    EXPECT_EQ(calls, QStringList{"KV_prefs.Form_Activate"});
    EXPECT_FALSE(port().portOpen());
    EXPECT_TRUE(snapshot() == tables);
    expectIdle();
}

TEST_F(LogMemoryRead, NothingWhileTheConnectionCheckTalks) {
    // The click must return before it sends a byte or makes a recorded call, because the
    // connection check is using the same link.
    app().transfer.Connection_check_busy = true;
    w.comm().Read_Logmem_bin_command_cmd.click();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(calls.isEmpty());
}

} // namespace
