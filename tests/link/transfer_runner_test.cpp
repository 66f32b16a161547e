// Every transfer of the main window through the one runner, watched by a recording
// observer of its events: a good run, a port that will not open and a silent box.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "boxsim/Box.h"
#include "core/CoreState.h"
#include "core/Failure.h"
#include "link/PortControl.h"
#include "link/PortState.h"
#include "link/TransferRunner.h"
#include "link/TransferState.h"
#include "link/TransferView.h"
#include "link/WriteCommands.h"
#include "logwin/KV_Log_Setup.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainLinkFixture.h"
#include "ui/HandlerScope.h"

namespace {

using boxlink::TransferOutcome;
using boxlink::TransferResult;
using boxsim::Fault;

// Passes every event on to the main window and keeps what the transfers reported.
class RecordingEvents final : public boxlink::TransferView {
public:
    RecordingEvents() : real_(core::Installed<boxlink::TransferView>::get()) {
        core::Installed<boxlink::TransferView>::set(this);
    }
    ~RecordingEvents() override { core::Installed<boxlink::TransferView>::set(&real_); }

    void setStatus(const QString &text) override {
        statuses << text;
        real_.setStatus(text);
    }
    void setStatusColor(const QColor &color) override { real_.setStatusColor(color); }
    void setLog(const QString &text) override { real_.setLog(text); }
    void appendNote(const QString &text) override { real_.appendNote(text); }
    void setLogVisible(bool on) override { real_.setLogVisible(on); }
    void setTrace(const QString &trace) override { real_.setTrace(trace); }
    void appendTrace(const QString &text) override { real_.appendTrace(text); }
    void setTransferButtonsEnabled(bool on) override { real_.setTransferButtonsEnabled(on); }
    void progress(int received, int expected) override {
        ++progressReports;
        real_.progress(received, expected);
    }
    void portScan() override {
        ++portScans;
        portOpenAtScan = boxlink::portState().MSComm1.portOpen();
        buttonsOnAtScan = ui::form<mainwin::BoostProgMain>().commPanel().Read_bin_command_cmd.enabled();
        real_.portScan();
        if (afterScan) afterScan();
    }
    void finished(const QString &transfer, const TransferOutcome &outcome) override {
        outcomes.emplace_back(transfer, outcome.result);
        real_.finished(transfer, outcome);
    }
    void setTimerText(const QString &text) override { real_.setTimerText(text); }
    void setChecksumText(const QString &text) override { real_.setChecksumText(text); }
    void setProtocolText(const QString &text) override { real_.setProtocolText(text); }
    void setDeveloperTrace(const QString &text) override { real_.setDeveloperTrace(text); }
    void appendDeveloperTrace(const QString &text) override { real_.appendDeveloperTrace(text); }

    QStringList statuses;
    std::vector<std::pair<QString, TransferResult>> outcomes;
    int portScans = 0;
    int progressReports = 0;
    bool portOpenAtScan = false;
    bool buttonsOnAtScan = false;
    // Where the scan leaves the port.
    std::function<void()> afterScan;

private:
    boxlink::TransferView &real_;
};

enum class Case { Good, NoPort, SilentBox };

struct Expected {
    QString last;
    TransferResult result;
};

struct TransferRow {
    const char *name;
    std::function<void(mainwin::BoostProgMain &)> press;
    // The first status text; empty: the case's last text is the only one.
    QString first;
    Expected good, noPort, silent;
    // The one transfer that leaves a port it opened open: ERR READ finding no box known.
    bool silentLeavesPortOpen = false;
    // ERR WRITE leaves the port list alone when its port will not open.
    bool noPortScans = true;
    // The transfer buttons are back on while the port scan runs.
    bool buttonsOnAtScan = true;
};

const QString T = QStringLiteral("13:14:15");
const QString kNoCom9 = QStringLiteral("< Failed to open COM9 >");
const QString kNoCom5 = QStringLiteral("< Failed to open COM5 >");

const TransferRow kRows[] = {
    {"READ",
     [](mainwin::BoostProgMain &w) { w.commPanel().Read_bin_command_cmd.click(); },
     "< Read started " + T + " >",
     {"Read finished " + T, TransferResult::Finished},
     {kNoCom9, TransferResult::NoPort},
     {kNoCom5, TransferResult::NoPort},
     false,
     true,
     false},
    {"VERIFY",
     [](mainwin::BoostProgMain &w) { w.commPanel().Verify_bR_Settings.click(); },
     "Verify started " + T,
     {"Verify finished, M", TransferResult::Finished},
     {kNoCom9, TransferResult::NoPort},
     {kNoCom5, TransferResult::NoPort},
     false,
     true,
     false},
    {"LOG READ",
     [](mainwin::BoostProgMain &w) { w.commPanel().Read_Logmem_bin_command_cmd.click(); },
     "< Reading log mem >",
     {"< Read log mem finished >", TransferResult::Finished},
     {kNoCom9, TransferResult::NoPort},
     {kNoCom5, TransferResult::NoPort},
     false,
     true,
     false},
    {"ERR READ",
     [](mainwin::BoostProgMain &w) { w.commPanel().EE_Read_Settings.click(); },
     "",
     {"EERead finished " + T, TransferResult::Finished},
     {kNoCom9, TransferResult::NoPort},
     {"EERead aborted " + T, TransferResult::Aborted},
     true},
    {"ERR WRITE",
     [](mainwin::BoostProgMain &w) { w.commPanel().EE_Write_Settings_Fast.click(); },
     "EE Writing... ",
     {"EE Write finished, M", TransferResult::Finished},
     {kNoCom9, TransferResult::NoPort},
     {"EE Write aborted " + T, TransferResult::Aborted},
     false,
     false},
    {"INFO",
     [](mainwin::BoostProgMain &w) { w.commPanel().Connect_Info.click(); },
     "< .... >",
     {"< Info received OK >", TransferResult::Finished},
     {kNoCom9, TransferResult::NoPort},
     {"DEAD!", TransferResult::Aborted},
     false,
     true,
     false},
    {"POLL",
     [](mainwin::BoostProgMain &w) { w.Check_connection_timer.fire(); },
     "",
     {"< RX30 RX12345 >", TransferResult::Finished},
     {"< No system connected >", TransferResult::Aborted},
     {"< No system RX0 >", TransferResult::Aborted}},
    {"WRITE",
     [](mainwin::BoostProgMain &w) { w.commPanel().Write_bin_command_cmd.click(); },
     "< Write started " + T + " >",
     {"Write finished, M", TransferResult::Finished},
     {kNoCom9, TransferResult::NoPort},
     {kNoCom5, TransferResult::NoPort}},
    {"LOG WRITE",
     [](mainwin::BoostProgMain &w) { w.commPanel().Write_Logmem_bin_command_cmd.click(); },
     "< Writing log mem >",
     {"Write logmem finished, M", TransferResult::Finished},
     {kNoCom9, TransferResult::NoPort},
     {kNoCom5, TransferResult::NoPort}},
};

class TransferRunner : public testing_support::MainLinkFixture,
                       public ::testing::WithParamInterface<std::tuple<int, Case>> {
protected:
    // The window itself: these drive its timers and start-up.
    mainwin::BoostProgMain &w = shell();
    TransferRunner() {
        app().core.Dataset_ID = 210;
        app().box.Quiet_connect_info = true;
        w.Check_connection_timer.setTimerEnabled(true);
        fakes->messages->answers = {platform::Answer::No};
        // The PC image is the box's: VERIFY finds them equal.
        const auto box = sim->with([](boxsim::Box &b) { return b.image; });
        std::copy(box.begin(), box.end(), app().imageState.CardBytes.begin());
    }
    const TransferRow &row() const { return kRows[std::get<0>(GetParam())]; }
    Case which() const { return std::get<1>(GetParam()); }
    const Expected &expected() const {
        return which() == Case::Good ? row().good : which() == Case::NoPort ? row().noPort : row().silent;
    }
};

TEST_P(TransferRunner, TextsOutcomeFlagsAndButtons) {
    RecordingEvents events;
    // A good run knows the box; the others have to find it first.
    app().box.Box_connected = which() == Case::Good;
    if (which() == Case::NoPort) app().core.COM_port = 9;
    if (which() == Case::SilentBox) sim->with([](boxsim::Box &b) { b.addFault(Fault::silent(0, -1)); });
    // The scan has the last word on the port: here it leaves it open.
    if (which() == Case::SilentBox) events.afterScan = [] { boxlink::Control_MSComm(true); };

    row().press(w);

    ASSERT_FALSE(events.statuses.isEmpty());
    if (!row().first.isEmpty()) {
        EXPECT_EQ(events.statuses.first(), row().first);
    }
    EXPECT_EQ(events.statuses.last(), expected().last) << events.statuses.join(" | ").toStdString();
    ASSERT_FALSE(events.outcomes.empty());
    EXPECT_EQ(events.outcomes.back().first, row().name);
    EXPECT_EQ(events.outcomes.back().second, expected().result);
    const bool scanned = expected().result == TransferResult::NoPort && row().noPortScans;
    EXPECT_EQ(events.portScans, scanned ? 1 : 0);
    EXPECT_FALSE(events.portOpenAtScan) << "a port the transfer opened is closed before the scan";
    if (scanned) {
        EXPECT_EQ(events.buttonsOnAtScan, row().buttonsOnAtScan);
    }
    EXPECT_FALSE(app().transfer.transferBusy());
    EXPECT_FALSE(app().transfer.Fast_write_busy);
    EXPECT_TRUE(app().transfer.Deferred_transfers.empty());
    EXPECT_FALSE(w.commPanel().Read_verify_mode);
    for (const ui::CommandButton *button :
         {&w.commPanel().Read_bin_command_cmd, &w.commPanel().Write_bin_command_cmd,
          &w.commPanel().Connect_Info})
        EXPECT_TRUE(button->enabled()) << button->name().toStdString();
    EXPECT_EQ(port().portOpen(), which() == Case::SilentBox && (row().silentLeavesPortOpen || scanned));
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<int, Case>> &info) {
    static const char *cases[] = {"good", "noPort", "silentBox"};
    std::string name = kRows[std::get<0>(info.param)].name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name + "_" + cases[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryTransfer, TransferRunner,
                         testing::Combine(testing::Range(0, int(std::size(kRows))),
                                          testing::Values(Case::Good, Case::NoPort, Case::SilentBox)),
                         caseName);

class TransferWaits : public testing_support::MainLinkFixture {
protected:
    // The window itself: these drive its timers and start-up.
    mainwin::BoostProgMain &w = shell();
};

// The poll yields the port: a READ asked meanwhile runs as soon as its step ends, once
// for each click, against a box that answers only after the poll gave up on it.
TEST_F(TransferWaits, ReadClicksDuringThePollAllRun) {
    RecordingEvents events;
    app().core.Dataset_ID = 210;
    w.Check_connection_timer.setTimerEnabled(true);
    // Silent to the poll's wake-up and query; the READs find it.
    sim->with([](boxsim::Box &b) {
        b.addFault(Fault::silent(' '));
        b.addFault(Fault::silent('v'));
    });
    int clicks = 0;
    fakes->clock->onProcessEvents = [&] {
        if (app().transfer.Connection_check_busy && clicks < 3) {
            ++clicks;
            w.commPanel().Read_bin_command_cmd.click();
        }
    };
    w.Check_connection_timer.fire();
    fakes->clock->onProcessEvents = nullptr;

    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(sim->receivedBytes().count("bR"), 3) << sim->receivedBytes().constData();
    std::vector<std::pair<QString, TransferResult>> expected{{"POLL", TransferResult::Aborted}};
    for (int i = 0; i < 3; ++i)
        expected.emplace_back("READ", TransferResult::Finished);
    EXPECT_EQ(events.outcomes, expected);
    EXPECT_EQ(w.commPanel().rs232_text.text(), "Read finished " + time());
    EXPECT_TRUE(app().transfer.Deferred_transfers.empty());
    EXPECT_FALSE(app().transfer.transferBusy());
}

// A window closed while the 10 KB log memory is on its way goes during the wait for it.
TEST_F(TransferWaits, EventsRunWhileAReplyIsAwaited) {
    RecordingEvents events;
    app().box.Box_connected = true;
    sim->with([](boxsim::Box &b) { b.addFault(Fault::late('Y', 0.5)); });
    auto &setup = ui::form<logwin::KV_Log_Setup>();
    setup.show();
    // As after the log window's close at exit: closing the window unloads it.
    app().logView.Log_window_open = false;
    double askedAt = -1, closedAt = -1;
    fakes->clock->onProcessEvents = [&] {
        const auto received = sim->received();
        if (closedAt >= 0 || received.empty() || received.back().byte != 'Y') return;
        askedAt = received.back().time;
        closedAt = sim->now();
        ui::forms().close(typeid(logwin::KV_Log_Setup));
    };
    {
        const ui::HandlerScope running;
        w.commPanel().Read_Logmem_bin_command_cmd.click();
        fakes->clock->onProcessEvents = nullptr;
        EXPECT_FALSE(setup.shown());
    }
    ASSERT_GE(closedAt, 0) << "no events while the reply was awaited";
    EXPECT_LT(closedAt, askedAt + 0.5) << "taken before the reply was in";
    EXPECT_GT(events.progressReports, 0);
    EXPECT_EQ(w.commPanel().rs232_text.text(), "< Read log mem finished >");
    EXPECT_FALSE(ui::forms().loaded<logwin::KV_Log_Setup>());
}

// A step ended by an exception: its error line under the plan's label (none without one,
// none where the step set an error exit: that shows its text), the outcome flag raised, and
// the busy flag, the buttons and the port given back.
TEST_F(TransferWaits, AnExceptionInAStepWritesTheTransfersErrorLine) {
    const struct {
        const char *name;
        QString label;
        QString exitText;
        QStringList lines;
    } cases[] = {
        {"labelled", "Write while logging", {}, {"Error in Write while logging" + core::kOverflow}},
        {"without a label", {}, {}, {}},
        {"inside an error exit", "Read Settings", "< Card byte error >", {}},
    };
    RecordingEvents events;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        app().debugLog.close();
        QFile::remove(programFile("Debug_file.log"));
        app().debugLog.open(programFile("Debug_file.log"));
        app().transfer.Box_write_error = false;
        events.statuses.clear();
        const boxlink::TransferPlan plan{.name = QStringLiteral("THROWS"),
                                         .label = c.label,
                                         .holds = boxlink::Holds::Write,
                                         .errorFlag = &boxlink::TransferState::Box_write_error,
                                         .scansPorts = false};
        bool busyInside = false;
        const TransferOutcome outcome = boxlink::TransferRunner(events).run(plan, [&](boxlink::Transfer &t) {
            if (!t.openPort()) return TransferResult::NoPort;
            busyInside = app().transfer.Box_write_busy && !w.commPanel().Read_bin_command_cmd.enabled();
            if (!c.exitText.isEmpty()) t.onException(c.exitText);
            core::fail(core::kOverflow);
        });
        EXPECT_TRUE(busyInside);
        EXPECT_EQ(outcome.result, TransferResult::Failed);
        EXPECT_EQ(debugLines(), c.lines);
        EXPECT_EQ(events.statuses, c.exitText.isEmpty() ? QStringList{} : QStringList{c.exitText});
        EXPECT_TRUE(app().transfer.Box_write_error);
        EXPECT_FALSE(app().transfer.Box_write_busy);
        EXPECT_TRUE(w.commPanel().Read_bin_command_cmd.enabled());
        EXPECT_FALSE(port().portOpen());
    }
}

} // namespace
