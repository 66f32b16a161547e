// The information query against the box simulator, and "Get system info".
#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "link/ConnectInfo.h"
#include "link/PortControl.h"
#include "link/TimeText.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainWindowParts.h"
#include "settings/KV_settings.h"
#include "support/LinkFixture.h"

namespace {

using boxsim::Box;
using boxsim::Fault;
using boxsim::Mode;
using testing_support::LinkFixture;

class InfoQuery : public LinkFixture {
protected:
    InfoQuery() : main(mainwin::MainWindowParts::built()) {
        app().core.COM_port = kSimCom;
        // Long enough for any answer to arrive; only the settling wait goes.
        app().transfer.infoQueryTimes = {1.0, 2.0, 0.5, 1.0, 0.0};
        // Subscribers are also told of colour changes, so only a text that differs from the last
        // is noted. A text written twice in a row is therefore listed once, and a test that clears
        // the list may first have to set another text.
        main.comm().rs232_text.subscribe([this] {
            if (main.comm().rs232_text.text() == lastStatus) return; // a colour change
            lastStatus = main.comm().rs232_text.text();
            statusTexts << lastStatus;
        });
    }
    // The port is opened before the received bytes are cleared, so that afterwards they hold only
    // what this query sent.
    void query() {
        if (!port().portOpen()) openPort();
        sim->clearReceived();
        boxlink::get_connect_info(mainwin::chosenEngineConfig());
    }
    void selectEngineConfig(const QString &requirement) {
        // Column 19 of the entry holds the firmware requirement, such as ">=2.05".
        app().core.Engine_Config_Tab[0][19] = requirement;
        // The entry of the image's configuration: the refresh finds it.
        app().core.Engine_Config_Tab[0][12] = QString::number(app().imageState.CardBytes[6]);
        auto &list = ui::form<settings::KV_settings>().engine().Engine_setup_combo;
        // Adds the list entry only once, so a test can call this again with another requirement.
        if (list.listCount() == 0) list.addItem("1. Example");
        list.setListIndex(0);
    }
    // The box answers "v" with `text` alone.
    void answerInfoWith(const QByteArray &text) {
        // The text is captured by value because the handler stays in the box after this function
        // has returned.
        sim->with([text](Box &b) { b.on(Mode::Plain, 'v', [text](Box &bx, char) { bx.send(text); }); });
    }

    mainwin::MainWindowParts main;
    QStringList statusTexts; // every text the status box showed
    QString lastStatus;
};

// A serial ending in "h" is hexadecimal: 0A1B is 10 * 256 + 27 = 2587. Without the "h" it is taken
// as written. The engine counts as running with status "03" and not with "02".
TEST_F(InfoQuery, SerialAndEngineStateFromTheReply) {
    const struct {
        const char *serial;
        const char *status2;
        const char *boxSerial;
        bool running;
    } cases[] = {{"0A1Bh", "03", "2587", true}, {"12345", "02", "12345", false}};
    for (const auto &c : cases) {
        sim->with([&](Box &b) {
            b.info.serial = c.serial;
            b.info.status2 = c.status2;
        });
        query();
        // A query sends one space and then "v".
        EXPECT_EQ(sim->receivedBytes(), " v");
        EXPECT_TRUE(app().box.Box_connected);
        EXPECT_EQ(app().box.Box_serial, c.boxSerial);
        EXPECT_EQ(app().box.Engine_running, c.running) << c.status2;
        EXPECT_EQ(app().box.Box_status2, c.status2);
    }
    EXPECT_EQ(app().box.Box_model, "RX30");
    EXPECT_EQ(app().box.Box_firmware, "2.05");
    EXPECT_EQ(app().box.Box_dataset_ID, "211");
    EXPECT_EQ(app().box.Box_status1, "001");
    EXPECT_EQ(app().box.Box_mode_text, "Master mode");
    EXPECT_TRUE(statusTexts.contains("< Info received OK >"));
    EXPECT_FALSE(main.comm().rs232_text.backColor().isValid())
        << "the status box gets its normal background back";
}

TEST_F(InfoQuery, MessageListsTheBoxAndEndsWithTheFirstReply) {
    selectEngineConfig(">=2.05");
    sim->with([](Box &b) {
        b.info.smartcard = true;
        b.info.slave = true;
    });
    // Fetched before the query, because the message has to end with this reply unchanged.
    const QByteArray first = sim->with([](Box &b) { return b.infoReply(); });
    query();
    EXPECT_TRUE(app().box.Slave_present);
    EXPECT_TRUE(app().box.Smartcard_present);
    // The whole text is compared, including the blank after "Present" on the smartcard and slave
    // lines.
    EXPECT_EQ(app().box.Box_info_message, "VELMORA RX30\r\n"
                                          "Firmware in system: 2.05\r\n"
                                          "Required firmware: >=2.05\r\n"
                                          "Serial: RX12345\r\n"
                                          "Dataset ID: 211\r\n"
                                          "Smartcard Present \r\n"
                                          "Slave Present \r\n"
                                          "\r\n"
                                          "***************************\r\n"
                                          "Original message:\r\n" +
                                              QString::fromLatin1(first));
    EXPECT_TRUE(fakes->messages->shown.empty()) << "the query itself shows nothing";
}

TEST_F(InfoQuery, GetSystemInfoShowsTheMessageUnlessQuiet) {
    // The quiet flag holds back only the message box: the query still runs, finds the box and
    // closes the port.
    for (bool quiet : {false, true}) {
        fakes->messages->shown.clear();
        app().box.Quiet_connect_info = quiet;
        main.comm().Connect_Info.click();
        EXPECT_TRUE(app().box.Box_connected);
        EXPECT_FALSE(port().portOpen()) << "a port that was closed is closed again";
        EXPECT_FALSE(app().transfer.Box_info_busy);
        EXPECT_TRUE(main.comm().Read_bin_command_cmd.enabled());
        if (quiet) {
            EXPECT_TRUE(fakes->messages->shown.empty());
            continue;
        }
        ASSERT_EQ(fakes->messages->shown.size(), 1u);
        const auto &box = fakes->messages->shown[0];
        EXPECT_EQ(box.title, "Connected box info");
        EXPECT_EQ(box.icon, platform::Icon::None);
        EXPECT_EQ(box.buttons, platform::Buttons::Ok);
        EXPECT_EQ(box.text, app().box.Box_info_message);
    }
    EXPECT_TRUE(statusTexts.contains("< .... >"));

    // The poll or the port scan holds the port: nothing happens.
    sim->clearReceived();
    // While another user holds the port, the click must send nothing and must not mark the
    // information query as busy.
    app().transfer.Connection_check_busy = true;
    main.comm().Connect_Info.click();
    EXPECT_EQ(sim->receivedBytes(), "");
    EXPECT_FALSE(app().transfer.Box_info_busy);

    // Pressing the button writes this text by itself, even while the port is held.
    main.comm().Connect_Info.mouseDown();
    EXPECT_EQ(main.comm().rs232_text.text(), "<------>");
}

TEST_F(InfoQuery, StatusBoxFollowsTheAnswer) {
    // A default QColor is invalid, which here means the normal background. The box is red during
    // the query, turns light green only if an answer comes, and ends normal in each case. "DEAD!"
    // is written even when a check is running, the other texts are not.
    const QColor red(255, 0, 0), lightGreen(192, 255, 192), normal;
    const struct {
        bool answers;
        bool checkRunning; // the poll or the port scan writes its own texts
        QStringList texts;
        QList<QColor> colours;
    } cases[] = {
        {true, false, {"< Info received OK >"}, {red, lightGreen, normal}},
        {true, true, {}, {red, lightGreen, normal}},
        {false, false, {"< No responce >", "DEAD!"}, {red, normal}},
        {false, true, {"DEAD!"}, {red, normal}},
    };
    // Shortened because two of the cases wait until the time runs out.
    app().transfer.infoQueryTimes.info = 0.3;
    for (const auto &c : cases) {
        if (!c.answers) sim->with([](Box &b) { b.addFault(Fault::silent('v')); });
        app().transfer.Connection_check_busy = c.checkRunning;
        // Changes the last text seen, so that a status equal to the one from the case before is
        // noted again. The list is cleared after this, so the empty text does not stay in it.
        main.comm().rs232_text.setText("");
        statusTexts.clear();
        QList<QColor> colours;
        const int id = main.comm().rs232_text.subscribe([&] {
            // Keeps a colour only when it differs from the one before, so text changes add
            // nothing.
            if (colours.isEmpty() || colours.last() != main.comm().rs232_text.backColor())
                colours << main.comm().rs232_text.backColor();
        });
        query();
        // The subscriber refers to `colours`, which ends with this turn of the loop, so it has to
        // be removed here.
        main.comm().rs232_text.unsubscribe(id);
        EXPECT_EQ(app().box.Box_connected, c.answers) << c.answers << c.checkRunning;
        EXPECT_EQ(statusTexts, c.texts) << c.answers << c.checkRunning;
        EXPECT_EQ(colours, c.colours) << c.answers << c.checkRunning;
    }
}

// The report gets the message as a return value and no box is shown. The quiet flag must be off
// again afterwards, or the next click would show nothing either.
TEST_F(InfoQuery, TheSavedReportsQueryShowsNothingAndGetSystemInfoStillShowsItsMessage) {
    const QString answer = main.comm().askBoxInfo();
    EXPECT_TRUE(app().box.Box_connected);
    EXPECT_FALSE(answer.isEmpty());
    EXPECT_EQ(answer, app().box.Box_info_message);
    EXPECT_TRUE(fakes->messages->shown.empty());
    EXPECT_FALSE(app().box.Quiet_connect_info);
    main.comm().Connect_Info.click();
    EXPECT_EQ(fakes->messages->shown.size(), 1u);
}

TEST_F(InfoQuery, GetSystemInfoLeavesThePortAsItFoundIt) {
    app().box.Quiet_connect_info = true;
    for (bool openBefore : {false, true}) {
        if (openBefore) openPort();
        // The opposite of what is expected is set first, so the checks after the click prove that
        // it cleared the old failure and log and found the box.
        app().transfer.Port_open_failed = true;
        main.transferLog().setText("last transfer\r\n");
        app().box.Box_connected = false;
        // What holds while the query waits for the box.
        bool busyInside = false, buttonsInside = true;
        // Runs while the query waits. The first flag turns true if the query was marked busy at
        // any moment, and the second turns false if the button was off at any moment.
        fakes->clock->onProcessEvents = [&] {
            busyInside = busyInside || app().transfer.Box_info_busy;
            buttonsInside = buttonsInside && main.comm().Read_bin_command_cmd.enabled();
        };
        main.comm().Connect_Info.click();
        // The hook refers to variables of this turn of the loop, so it must not outlive them.
        fakes->clock->onProcessEvents = nullptr;
        EXPECT_TRUE(busyInside) << openBefore;
        EXPECT_FALSE(buttonsInside) << openBefore << ": the transfer buttons wait";
        EXPECT_TRUE(app().box.Box_connected) << openBefore;
        EXPECT_EQ(port().portOpen(), openBefore);
        EXPECT_FALSE(app().transfer.Port_open_failed) << openBefore;
        EXPECT_FALSE(main.transferLog().text().contains("last transfer")) << openBefore;
        EXPECT_FALSE(app().transfer.Box_info_busy) << openBefore;
        EXPECT_TRUE(main.comm().Read_bin_command_cmd.enabled()) << openBefore;
    }
}

// With ">=" a higher version such as 2.10 passes, while with "=" even the newer 2.06 is warned
// about. A warning does not undo the connection: the box still counts as found.
TEST_F(InfoQuery, FirmwareBelowOrBesideTheRequirementIsWarned) {
    const struct {
        const char *required;
        const char *firmware;
        const char *warning; // the middle line, or nullptr
    } cases[] = {
        {">=2.05", "2.04", "Minimum is >=2.05, and you have 2.04"},
        {">=2.05", "2.05", nullptr},
        {">=2.05", "2.10", nullptr},
        {"=2.05", "2.06", "You must have =2.05, and you have 2.06"},
    };
    for (const auto &c : cases) {
        fakes->messages->shown.clear();
        selectEngineConfig(c.required);
        sim->with([&](Box &b) { b.info.firmware = c.firmware; });
        query();
        EXPECT_TRUE(app().box.Box_connected);
        if (!c.warning) {
            EXPECT_TRUE(fakes->messages->shown.empty()) << c.required << " vs " << c.firmware;
            continue;
        }
        ASSERT_EQ(fakes->messages->shown.size(), 1u) << c.required << " vs " << c.firmware;
        const auto &box = fakes->messages->shown[0];
        EXPECT_EQ(box.title, "Firmware (FW) alert");
        EXPECT_EQ(box.icon, platform::Icon::Critical);
        EXPECT_EQ(box.text.split("\r\n"),
                  QStringList({"You do not have correct firmware version in the RX system.", c.warning,
                               "Contact Velmora for more information, and to get correct FW"}));
    }

    // Without a chosen configuration there is nothing to check against.
    // (The full refresh would choose the entry of byte 6 again: the list goes.)
    ui::form<settings::KV_settings>().engine().Engine_setup_combo.clear();
    fakes->messages->shown.clear();
    query();
    EXPECT_TRUE(fakes->messages->shown.empty());
    // The line for the requirement stays in the message, with nothing after the colon.
    EXPECT_TRUE(app().box.Box_info_message.contains("Required firmware: \r\n"));
}

// A time-out note makes the query send "v" again, at most twice, and the space is not repeated.
// Three notes therefore use up all three tries and leave no box, while after one or two the next
// reply is the real one.
TEST_F(InfoQuery, ThreeI2cTimeOutsInARow) {
    app().transfer.infoQueryTimes.info = 0.5; // the note is shorter than the reply awaited
    sim->with([](Box &b) { b.i2cTimeouts = 3; });
    query();
    EXPECT_EQ(sim->receivedBytes(), " vvv");
    EXPECT_TRUE(main.transferLog().text().contains("3 I2C time out in row\r\n"));
    EXPECT_FALSE(app().box.Box_connected) << "the third reply is the one examined";

    // One time-out: the repeat finds the box and no note is made beside the status line.
    const QString found = "Info received OK " + boxlink::timeOfDay() + "\r\n";
    main.transferLog().setText("");
    sim->with([](Box &b) { b.i2cTimeouts = 1; });
    query();
    EXPECT_EQ(sim->receivedBytes(), " vv");
    EXPECT_TRUE(app().box.Box_connected);
    EXPECT_EQ(main.transferLog().text(), found);

    // Two: the last repeat finds the box, still no note.
    main.transferLog().setText("");
    sim->with([](Box &b) { b.i2cTimeouts = 2; });
    query();
    EXPECT_EQ(sim->receivedBytes(), " vvv");
    EXPECT_TRUE(app().box.Box_connected);
    EXPECT_EQ(main.transferLog().text(), found);
}

// The answer to "v" shows the boot loader, and the query sends "g" to start the box. This query
// still ends without a box; the next one needs only the usual " v".
TEST_F(InfoQuery, BootLoaderIsStartedAndTheNextQueryFindsTheBox) {
    // The prompt is shorter than the reply awaited, and the boot loader ignores " ".
    app().transfer.infoQueryTimes.info = 0.5;
    app().transfer.infoQueryTimes.wake = 0.3;
    for (const QByteArray &prompt : {QByteArray("v"), QByteArray("bl24>")}) {
        // Set on each turn, because the end of the turn switches it off again.
        app().core.Debug_mode = true;
        fakes->messages->shown.clear();
        sim->with([&](Box &b) {
            b.bootLoaderAnswer = prompt;
            b.setMode(Mode::BootLoader);
        });
        query();
        EXPECT_EQ(sim->receivedBytes(), " vg") << prompt.constData();
        EXPECT_FALSE(app().box.Box_connected);
        EXPECT_TRUE(fakes->messages->sawText(
            "System in Boot loader mode. Automatically reseted and now in normal mode"));

        app().core.Debug_mode = false;
        query();
        EXPECT_EQ(sim->receivedBytes(), " v");
        EXPECT_TRUE(app().box.Box_connected) << prompt.constData();
    }
}

TEST_F(InfoQuery, NoMakerMarkerIsNoBox) {
    // The first query fills the fields with values that differ from the empty state, so the second
    // one shows which are reset and which stay.
    sim->with([](Box &b) {
        b.info.status2 = "03";
        b.info.smartcard = true;
    });
    query();
    ASSERT_TRUE(app().box.Box_connected);
    app().box.Box_mode_text = "Master mode";

    // As long as the bare reply in the next test, but without the maker's marker, so it is the
    // missing marker that makes the query fail.
    answerInfoWith(QByteArray(129, 'x'));
    statusTexts.clear();
    query();
    EXPECT_FALSE(app().box.Box_connected);
    EXPECT_EQ(app().box.Box_info_message, "No responce from system");
    EXPECT_EQ(statusTexts, QStringList({"< No responce >", "DEAD!"}));
    EXPECT_TRUE(main.transferLog().text().endsWith("No responce from system\r\nDEAD! " +
                                                   boxlink::timeOfDay() + "\r\n"));
    EXPECT_EQ(app().box.Box_model, "No system");
    EXPECT_EQ(app().box.Box_serial, "0");
    EXPECT_EQ(app().box.Box_status1, "");
    EXPECT_EQ(app().box.Box_status2, "");
    EXPECT_FALSE(app().box.Smartcard_present);
    // What the failed query cannot tell stays from the last box.
    EXPECT_EQ(app().box.Box_firmware, "2.05");
    EXPECT_EQ(app().box.Box_dataset_ID, "211");
    EXPECT_TRUE(app().box.Engine_running);
    EXPECT_EQ(app().box.Box_mode_text, "Master mode");

    // Under the poll or the port scan the caller writes its own status texts.
    main.comm().rs232_text.setText("");
    statusTexts.clear();
    app().core.Debug_mode = true;
    app().transfer.Connection_check_busy = true;
    query();
    EXPECT_EQ(statusTexts, QStringList({"DEAD!"}));
    EXPECT_TRUE(fakes->messages->sawText("Get info. no response" + QString(129, 'x')));
}

// The box is found by marker and model alone. Fields the reply does not carry must become empty,
// or "0" for the serial, instead of keeping the last box's values as a failed query does.
TEST_F(InfoQuery, BareReplyLeavesNothingOfTheLastBox) {
    sim->with([](Box &b) { b.info.status2 = "03"; });
    query();
    ASSERT_TRUE(app().box.Engine_running);
    // The marker, model and line end take 13 characters, so 116 dots make 129.
    answerInfoWith("VELMORARX20\r\n" + QByteArray(116, '.'));
    query();
    EXPECT_TRUE(app().box.Box_connected);
    EXPECT_EQ(app().box.Box_model, "RX20");
    EXPECT_EQ(app().box.Box_firmware, "");
    EXPECT_EQ(app().box.Box_serial, "0");
    EXPECT_EQ(app().box.Box_dataset_ID, "");
    EXPECT_EQ(app().box.Box_status1, "");
    EXPECT_FALSE(app().box.Engine_running);
}

TEST_F(InfoQuery, SilentBoxIsReportedInDebugMode) {
    // The box never answers this query, so the wait for the reply is kept short.
    app().transfer.infoQueryTimes.info = 0.3;
    sim->with([](Box &b) { b.addFault(Fault::silent('v')); });
    app().core.Debug_mode = true;
    query();
    EXPECT_FALSE(app().box.Box_connected);
    ASSERT_FALSE(fakes->messages->shown.empty());
    EXPECT_EQ(fakes->messages->shown[0].text, "Get info not(rsok), but continued\r\n");
    EXPECT_EQ(fakes->messages->shown[0].icon, platform::Icon::Critical);
}

TEST_F(InfoQuery, GetSystemInfoWithAPortThatWillNotOpen) {
    app().core.COM_port = 9; // no such device: the scan swaps to the one USB port
    sim->with([](Box &b) { b.addFault(Fault::silent('v', -1)); });
    app().transfer.infoQueryTimes.info = 0.3;
    // Set beforehand to show that both are emptied when the port does not open. A query that ran
    // but found no box keeps them.
    app().box.Box_firmware = "2.05";
    app().box.Box_dataset_ID = "211";
    main.comm().Connect_Info.click();
    EXPECT_TRUE(statusTexts.contains("< Failed to open COM9 >"));
    EXPECT_EQ(app().box.Box_info_message, "No responce from system");
    EXPECT_EQ(app().box.Box_model, "No system");
    EXPECT_EQ(app().box.Box_firmware, "");
    EXPECT_EQ(app().box.Box_dataset_ID, "");
    EXPECT_TRUE(sim->receivedBytes().contains('v')) << "the port scan probed the box";
    EXPECT_FALSE(app().transfer.Box_info_busy);
    EXPECT_TRUE(main.comm().Connect_Info.enabled());
    EXPECT_TRUE(fakes->messages->shown.empty());
}

// The flag WRITE reads tells of the last READ, LOG READ or ERR READ only: a failed
// "Get system info" clears it and leaves it clear, and WRITE asks the box itself.
TEST_F(InfoQuery, GetSystemInfoThatFailsDoesNotStopTheNextWrite) {
    app().core.COM_port = 9;
    app().transfer.Port_open_failed = true;
    main.comm().Connect_Info.click();
    EXPECT_TRUE(statusTexts.contains("< Failed to open COM9 >"));
    EXPECT_FALSE(app().transfer.Port_open_failed);

    // The port number is put back, since the attempt with COM9 may have changed it.
    app().core.COM_port = kSimCom;
    // Cleared so that WRITE cannot rely on an earlier answer and has to ask the box itself.
    app().box.Box_connected = false;
    if (port().portOpen()) boxlink::Control_MSComm(false);
    // The port scan may have sent a "v" of its own; after clearing, the "v" found below can only
    // come from the WRITE click.
    sim->clearReceived();
    main.comm().Write_bin_command_cmd.click();
    EXPECT_TRUE(sim->receivedBytes().contains('v')) << "the information query ran";
    EXPECT_TRUE(app().box.Box_connected);
    EXPECT_EQ(main.comm().rs232_text.text(), "Write finished, M");
    EXPECT_FALSE(app().transfer.Box_write_error);
}

} // namespace
