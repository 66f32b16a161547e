// The PC-settings window: port list, choice and probe, and the stored preferences.
#include <gtest/gtest.h>

#include <functional>

#include "core/CoreState.h"
#include "link/PortControl.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainMenus.h"
#include "prefs/KV_prefs.h"
#include "settings/KV_settings.h"
#include "support/LinkFixture.h"
#include "support/MapLayoutCalls.h"

namespace {

using boxsim::Box;
using boxsim::Fault;
using mainwin::BoostProgMain;
using prefs::KV_prefs;
using testing_support::LinkFixture;

// The two windows are the program's shared form objects, not copies, so the tests act on them and
// then read the results from the application state, the menus, RX30.ini and the bytes the
// simulated box received.
class PcSettings : public LinkFixture {
protected:
    PcSettings() : prefs(ui::form<KV_prefs>()), main(ui::form<BoostProgMain>()) {
        // COM1 of another kind first, then the box on the USB adapter COM5.
        auto source = std::make_unique<boxlink::ListedPortSource>();
        // The application takes ownership of the source below, so this pointer is good only while
        // that source stays installed. Tests that install their own source must not use it
        // afterwards.
        ports = source.get();
        ports->add(1, QString(), "Communications Port", false);
        ports->add(kSimCom, sim->slavePath());
        app().port.portSource = std::move(source);
        app().transfer.infoQueryTimes = {1.0, 2.0, 0.5, 1.0, 0.0};
        // Records the operations the main window enters, in order. The OK test compares this list
        // with the expected refresh.
        main.entryHook = [this](const QString &op) { calls << op; };
    }
    QStringList iniLines() {
        // Skipping empty parts drops the piece after the final line break, and makes an empty file
        // an empty list.
        return QString::fromLatin1(readProgramFile("RX30.ini")).split("\r\n", Qt::SkipEmptyParts);
    }
    // Sets the port both in memory and in the file, so that a test can tell a swap that was merely
    // selected from one that was also stored.
    void storePort(int com) {
        app().core.COM_port = com;
        writeProgramFile("RX30.ini", "comport1=" + QByteArray::number(com) + "\r\n");
    }

    KV_prefs &prefs;
    BoostProgMain &main;
    QStringList calls;
};

// The whole path in one run: COM7 is not listed, COM5 is the one USB port and takes its place, the
// probe sends its query there, the box answers, and then the menus and the file are updated.
TEST_F(PcSettings, StoredPortMissingSwapsToTheOneUsbPortAndProbesIt) {
    storePort(7);
    // The two notes checked below appear in debug mode only.
    app().core.Debug_mode = true;
    prefs.Form_Activate();
    EXPECT_EQ(prefs.Combo1.items(),
              QStringList({"Other com port COM1  Communications Port", "COM5  USB Serial Port"}));
    EXPECT_EQ(prefs.Combo1.listIndex(), 1);
    EXPECT_EQ(app().core.COM_port, 5);
    EXPECT_EQ(sim->receivedBytes(), " v");
    EXPECT_FALSE(port().portOpen()) << "the probe closes the port";
    EXPECT_EQ(main.menus().Online_mnu.caption(), "RX30 connected COM5");
    EXPECT_TRUE(main.menus().Online_mnu.enabled());
    EXPECT_EQ(main.menus().Engine_OnOff_mnu.caption(), "Engine off");
    EXPECT_EQ(iniLines(), QStringList({"comport1=5"}));
    EXPECT_EQ(fakes->messages->texts(), QStringList({"Did not find selected COM-port. But swap to COM5",
                                                     "Did not find selected COM-port. Please check again"}));
    // Both flags must be down again after the probe; left up, they would keep later probes from
    // running.
    EXPECT_FALSE(app().transfer.Connection_check_busy);
    EXPECT_FALSE(app().transfer.Box_info_busy);
}

TEST_F(PcSettings, PortIsStoredOnlyWhenTheBoxAnswers) {
    storePort(7);
    app().transfer.infoQueryTimes.info = 0.3;
    // The box is present and the port opens, but the query stays unanswered.
    sim->with([](Box &b) { b.addFault(Fault::silent('v', -1)); });
    prefs.Form_Activate();
    // The swap holds in memory while the file keeps COM7, since storing waits for an answer from
    // the box.
    EXPECT_EQ(app().core.COM_port, 5);
    EXPECT_TRUE(sim->receivedBytes().contains('v'));
    EXPECT_EQ(iniLines(), QStringList({"comport1=7"}));
    EXPECT_EQ(main.menus().Online_mnu.caption(), "System not connected");
    EXPECT_FALSE(main.menus().Online_mnu.enabled());
    EXPECT_EQ(main.menus().Engine_OnOff_mnu.caption(), "");
    EXPECT_FALSE(main.menus().Engine_OnOff_mnu.enabled());
}

TEST_F(PcSettings, NoSwapAmongSeveralUsbPorts) {
    storePort(7);
    // A port added without a description counts as a second USB port. With two candidates nothing
    // tells which one has the box, so no entry is selected and no byte is sent.
    ports->add(6, QString());
    prefs.Form_Activate();
    EXPECT_EQ(prefs.Combo1.listCount(), 3);
    EXPECT_EQ(prefs.Combo1.listIndex(), -1);
    EXPECT_EQ(app().core.COM_port, 7) << "the stored port is kept for when it comes back";
    EXPECT_EQ(sim->receivedBytes(), "");
    EXPECT_EQ(main.menus().Online_mnu.caption(), "System not connected");
    EXPECT_EQ(iniLines(), QStringList({"comport1=7"}));
}

TEST_F(PcSettings, ListEntriesByPortAndDescription) {
    storePort(7);
    ports->add(17, QString());                                    // beyond the fixed list
    ports->add(3, QString(), "USB serial port", false);           // other letter case
    ports->addDevice({"Bluetooth (COM4)", QString(), QString()}); // no description
    prefs.Form_Activate();
    // An entry gets the plain form only if its description is exactly "USB Serial Port" and its
    // number is within the fixed list. COM17 fails on the number and COM3 on the letter case. COM4
    // has its number taken from the device name and nothing after the two blanks. That leaves COM5
    // as the one candidate for the swap.
    EXPECT_EQ(prefs.Combo1.items(),
              QStringList({"Other com port COM1  Communications Port", "COM5  USB Serial Port",
                           "Other com port COM17  USB Serial Port", "Other com port COM3  USB serial port",
                           "Other com port COM4  "}));
    EXPECT_EQ(app().core.COM_port, 5) << "COM17 does not count as a second USB port";
    // The list box counts from 0 and the port list from 1, so entry 1 is port 2.
    EXPECT_EQ(prefs.Serial_port_list->port(prefs.Combo1.listIndex() + 1).COMx, 5);

    // The stored port present: no swap; the last of several equal numbers stays selected.
    ports->addDevice({"Twin (COM5)", "Twin", QString()});
    prefs.Form_Activate();
    // Entries 1 and 5 both stand for COM5 now, and the later one wins.
    EXPECT_EQ(prefs.Combo1.listIndex(), 5);
}

TEST_F(PcSettings, NoProbeWithoutTheStoredPortOrASwap) {
    const struct {
        const char *name;
        std::vector<int> usbPorts; // besides COM1 of another kind
        bool withCom1;
    } cases[] = {
        {"no port at all", {}, false},
        {"no USB port", {}, true},
        {"two USB ports", {5, 6}, true},
    };
    for (const auto &c : cases) {
        auto source = std::make_unique<boxlink::ListedPortSource>();
        if (c.withCom1) source->add(1, QString(), "Communications Port", false);
        // COM5 leads to the simulated box even where no probe is expected, so a probe sent by
        // mistake would get an answer and show in the menus.
        for (int com : c.usbPorts)
            source->add(com, com == kSimCom ? sim->slavePath() : QString());
        app().port.portSource = std::move(source);
        storePort(7);
        // What the last probe found must not pass for this one.
        app().box.Box_connected = true;
        main.menus().Online_mnu.setCaption("RX30 connected COM5");
        main.menus().Online_mnu.setEnabled(true);
        main.menus().Engine_OnOff_mnu.setEnabled(true);
        sim->clearReceived();

        prefs.Form_Activate();
        EXPECT_EQ(prefs.Combo1.listIndex(), -1) << c.name;
        EXPECT_EQ(app().core.COM_port, 7) << c.name;
        EXPECT_FALSE(port().portOpen()) << c.name;
        EXPECT_EQ(main.menus().Online_mnu.caption(), "System not connected") << c.name;
        EXPECT_FALSE(main.menus().Online_mnu.enabled()) << c.name;
        EXPECT_EQ(main.menus().Engine_OnOff_mnu.caption(), "") << c.name;
        EXPECT_FALSE(main.menus().Engine_OnOff_mnu.enabled()) << c.name;
        EXPECT_EQ(iniLines(), QStringList({"comport1=7"})) << c.name;
        EXPECT_TRUE(fakes->messages->shown.empty()) << c.name << ": notes only in debug mode";
    }
    EXPECT_EQ(sim->receivedBytes(), "");
}

// The stored port is COM5 in every case, so no swap is involved and the outcome depends on whether
// the port opens and the box answers.
TEST_F(PcSettings, ProbeOutcomeByPortAndBox) {
    enum class Port { Listed, OpenBefore, NoDevice, FixedList };
    const struct {
        const char *name;
        Port port;
        bool connected;
    } cases[] = {
        {"the box answers", Port::Listed, true},
        // Closed after the probe even though it was open before.
        {"the port was open", Port::OpenBefore, true},
        {"the port cannot be opened", Port::NoDevice, false},
        // The device walk failed: COM1..COM16 stand in, without descriptions.
        {"fixed list", Port::FixedList, true},
    };
    for (const auto &c : cases) {
        auto source = std::make_unique<boxlink::ListedPortSource>();
        if (c.port == Port::NoDevice)
            source->addDevice({"USB Serial Port (COM5)", "USB Serial Port", "USB"});
        else
            source->add(kSimCom, sim->slavePath());
        source->walkFails = c.port == Port::FixedList;
        app().port.portSource = std::move(source);
        app().core.COM_port = kSimCom;
        // Starting from an empty file, a comport1 line afterwards can come only from this probe.
        // It is expected when the box answered, even though the port number itself did not change.
        writeProgramFile("RX30.ini", QByteArray());
        // The case before may have left a connection behind, which would hide a probe that fails
        // to set the flag.
        app().box.Box_connected = false;
        app().core.Card_data_dir = QStringLiteral("/cards/") + c.name;
        if (c.port == Port::OpenBefore) {
            ASSERT_TRUE(boxlink::Control_MSComm(true));
        }
        // Cleared after the port may have been opened above, so that just the bytes of the probe
        // are counted.
        sim->clearReceived();

        prefs.Form_Activate();
        EXPECT_EQ(prefs.Text1.text(), app().core.Card_data_dir) << c.name;
        if (c.port == Port::FixedList) {
            ASSERT_EQ(prefs.Combo1.listCount(), 16) << c.name;
            EXPECT_EQ(prefs.Combo1.items().first(), "Other com port COM1  ");
            // With COM1 to COM16 in the list, COM5 is entry 4 counting from 0.
            EXPECT_EQ(prefs.Combo1.listIndex(), 4) << c.name;
        }
        EXPECT_EQ(app().box.Box_connected, c.connected) << c.name;
        // The query goes out whenever the port can be opened, whether it was listed, already open
        // or taken from the fixed list.
        EXPECT_EQ(sim->receivedBytes().contains('v'), c.port != Port::NoDevice) << c.name;
        EXPECT_FALSE(port().portOpen()) << c.name;
        EXPECT_EQ(main.menus().Online_mnu.caption(),
                  c.connected ? "RX30 connected COM5" : "System not connected")
            << c.name;
        EXPECT_EQ(main.menus().Online_mnu.enabled(), c.connected) << c.name;
        EXPECT_EQ(iniLines(), c.connected ? QStringList({"comport1=5"}) : QStringList()) << c.name;
        EXPECT_FALSE(app().transfer.Connection_check_busy) << c.name;
    }
}

// One flag is raised at a time, with the port open as its owner would have it. The window may
// rebuild its list and select the stored port, but it must leave the port, the menu texts and the
// flag as they are.
TEST_F(PcSettings, NoProbeWhileStreamingOrATransferHoldsThePort) {
    // Each flag stands for an owner of the port; a probe would send on its port and close it.
    bool *flags[] = {
        &app().stream.Box_Online,
        &app().stream.Logging_busy,
        &app().transfer.Box_read_busy,
        &app().transfer.Box_write_busy,
        &app().transfer.Box_info_busy,
        &app().transfer.Fast_write_busy,
        &app().transfer.Connection_check_busy,
    };
    app().core.COM_port = kSimCom;
    ASSERT_TRUE(boxlink::Control_MSComm(true));
    for (auto flag : flags) {
        *flag = true;
        // Emptying the list first makes the count of 2 proof that it was filled again during this
        // activation.
        prefs.Combo1.clear();
        main.menus().Online_mnu.setCaption("RX30 connected COM5");
        prefs.Form_Activate();
        EXPECT_TRUE(port().portOpen());
        EXPECT_EQ(prefs.Combo1.listCount(), 2) << "the list is rebuilt";
        EXPECT_EQ(prefs.Combo1.listIndex(), 1);
        // A probe would reset this text before asking the box, so the unchanged caption shows that
        // none was started.
        EXPECT_EQ(main.menus().Online_mnu.caption(), "RX30 connected COM5");
        EXPECT_TRUE(*flag) << "the owner's flag stays";

        // The stored port gone: the one USB port is not swapped in either.
        app().core.COM_port = 7;
        prefs.Form_Activate();
        EXPECT_EQ(app().core.COM_port, 7);
        EXPECT_EQ(prefs.Combo1.listIndex(), -1);
        EXPECT_TRUE(port().portOpen());
        app().core.COM_port = kSimCom;
        *flag = false;
    }
    // No byte may have gone out in the 14 activations, two for each of the seven flags.
    EXPECT_EQ(sim->receivedBytes(), "");
}

TEST_F(PcSettings, PollTicksInsideTheProbeFindThePortTaken) {
    app().core.COM_port = kSimCom;
    int ticks = 0;
    int pollWouldQuery = 0;
    // The hook runs while the probe waits for the box and lets other events through, which is when
    // the connection poll could fire.
    fakes->clock->onProcessEvents = [&] {
        const auto &transfers = app().transfer;
        if (!transfers.Connection_check_busy) return; // outside the scan
        ++ticks;
        // What the connection poll tests before it asks the box.
        if (!(app().stream.Box_Online || transfers.Box_read_busy || transfers.Box_write_busy ||
              transfers.Box_info_busy))
            ++pollWouldQuery;
    };
    prefs.Form_Activate();
    EXPECT_TRUE(app().box.Box_connected);
    // Without at least one tick inside the scan, the zero below would prove nothing.
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(pollWouldQuery, 0);
    EXPECT_FALSE(app().transfer.Box_info_busy);
}

// Here the real poll handler runs inside the waits, for the scan as well as for the system info
// button, instead of just having its condition tested.
TEST_F(PcSettings, ThePollInsideAQueryLeavesTheBoxAlone) {
    app().core.COM_port = kSimCom;
    app().box.Quiet_connect_info = true;
    const struct {
        const char *name;
        std::function<void()> query;
    } cases[] = {
        {"port scan", [this] { prefs.Form_Activate(); }},
        {"Get system info", [this] { main.commPanel().Connect_Info.click(); }},
    };
    for (const auto &c : cases) {
        int ticks = 0;
        bool inPoll = false;
        fakes->clock->onProcessEvents = [&] {
            // A query started by the poll would wait and pump events itself. The guard keeps the
            // hook from calling the handler again from within it.
            if (inPoll) return;
            inPoll = true;
            ++ticks;
            main.Check_connection_timer_Timer(); // the poll timer fires in a pumped wait
            inPoll = false;
        };
        // With no connection noted, the poll has a reason to ask the box, so its silence must come
        // from the busy flags.
        app().box.Box_connected = false;
        sim->clearReceived();
        c.query();
        // The hook refers to ticks and inPoll, which end with this pass, so it has to be removed
        // before they do.
        fakes->clock->onProcessEvents = nullptr;
        EXPECT_GT(ticks, 0) << c.name;
        // A query from the poll would add its own bytes to the single " v".
        EXPECT_EQ(sim->receivedBytes(), " v") << c.name << ": one query only";
        EXPECT_TRUE(app().box.Box_connected) << c.name;
        EXPECT_FALSE(app().transfer.transferBusy()) << c.name;
    }
}

// Choosing a speed sets the rate and writes the file at once, but an open port keeps the settings
// it was opened with. It has to be closed and opened again before 625000 is in use.
TEST_F(PcSettings, NewSpeedAppliesFromTheNextOpening) {
    app().core.COM_port = kSimCom;
    ASSERT_TRUE(boxlink::Control_MSComm(true));
    prefs.ComSpeed_option[1].setValue(true);
    EXPECT_EQ(app().port.Baud_rate, 625000);
    EXPECT_EQ(port().settings(), "115200,n,8,1");
    EXPECT_EQ(iniLines(), QStringList({"ComSpeed=1"}));
    ASSERT_TRUE(boxlink::Control_MSComm(false));
    ASSERT_TRUE(boxlink::Control_MSComm(true));
    EXPECT_EQ(port().settings(), "625000,n,8,1");

    prefs.ComSpeed_option[0].setValue(true);
    EXPECT_EQ(app().port.Baud_rate, 115200);
    // The new value replaces the old line instead of being added after it.
    EXPECT_EQ(iniLines(), QStringList({"ComSpeed=0"}));
}

TEST_F(PcSettings, EachOptionStoresItsPreference) {
    prefs.Language[1].setValue(true);
    EXPECT_EQ(app().core.Language_code, "SWE");
    prefs.Autoguide[0].setValue(true);
    EXPECT_EQ(app().core.Autoguide_at_start, 0);
    prefs.ManualUSBDetect_Check.setValue(0);
    // Nothing waits for OK here: the options are stored as soon as they are set.
    EXPECT_EQ(iniLines(), QStringList({"Language=SWE", "Autoguide=0", "ManualUSBDetect=0"}));
    // The grey state is neither yes nor no, so it must not change the stored preference.
    prefs.ManualUSBDetect_Check.setValue(2); // grey: nothing
    prefs.ManualUSBDetect_Check.setValue(1);
    EXPECT_EQ(app().prefs.Manual_USB_detect, 1);
    prefs.Language[0].setValue(true);
    prefs.Autoguide[1].setValue(true);
    // The keys are rewritten in place, so the order from the first round is kept.
    EXPECT_EQ(iniLines(), QStringList({"Language=ENG", "Autoguide=1", "ManualUSBDetect=1"}));

    // The card writer waits for Apply.
    const struct {
        ui::OptionButton *option;
        const char *kind;
    } writers[] = {{&prefs.interface_option_c, "KV_TuneCard"},
                   {&prefs.interface_option_d, "KalderII_Reader"},
                   {&prefs.interface_option_a, "SC_Reader"}};
    for (const auto &w : writers) {
        w.option->setValue(true);
        EXPECT_EQ(prefs.Card_interface, w.kind);
    }
    // The three choices changed Card_interface in memory alone; a fourth line would mean that one
    // of them had been stored early.
    EXPECT_EQ(iniLines().size(), 3);
}

TEST_F(PcSettings, OkStoresTheChosenPortAndCardWriter) {
    storePort(7);
    ports->add(6, QString()); // two USB ports: nothing is chosen by the scan
    prefs.Form_Activate();
    prefs.show();
    prefs.OKButton.click();
    // With no entry selected the port in memory is written back, and the card writer is stored as
    // an empty value because none has been picked.
    EXPECT_EQ(iniLines(), QStringList({"comport1=7", "Default_Interface="}))
        << "no entry chosen: the old port";
    EXPECT_FALSE(prefs.shown());
    EXPECT_EQ(calls, testing_support::refreshCalls());
    EXPECT_EQ(ui::form<settings::KV_settings>().tabs().scroll.byIndex(7).value(),
              app().imageState.CardBytes[7])
        << "the refresh shows the image";

    // Entry 2 is COM6, after COM1 and COM5. It has no device behind it and is stored all the same:
    // a port the user picks does not have to pass the probe first.
    prefs.Combo1.setListIndex(2);
    prefs.interface_option_c.setValue(true);
    prefs.ApplyButton_Click();
    EXPECT_EQ(app().core.COM_port, 6);
    EXPECT_EQ(iniLines(), QStringList({"comport1=6", "Default_Interface=KV_TuneCard"}));
}

TEST_F(PcSettings, StoredValuesChooseTheOptionsAtStartUp) {
    // At start-up 115200 is already chosen, so these values must simply change nothing.
    for (const char *odd : {"2", "fast", " 1"}) {
        prefs.Select_stored_ComSpeed(odd);
        EXPECT_TRUE(prefs.ComSpeed_option[0].value()) << odd;
        EXPECT_EQ(app().port.Baud_rate, 115200) << odd;
    }
    prefs.Select_stored_ComSpeed("1");
    EXPECT_TRUE(prefs.ComSpeed_option[1].value());
    EXPECT_EQ(app().port.Baud_rate, 625000);

    // From the other option too: odd values leave it, "0" and nothing choose 115200.
    const struct {
        const char *stored;
        int option;
    } speeds[] = {{"2", 1}, {"fast", 1}, {"0", 0}, {"1", 1}, {"", 0}};
    for (const auto &sp : speeds) {
        prefs.Select_stored_ComSpeed(sp.stored);
        EXPECT_TRUE(prefs.ComSpeed_option[sp.option].value()) << sp.stored;
        EXPECT_EQ(app().port.Baud_rate, sp.option == 0 ? 115200 : 625000) << sp.stored;
    }

    const struct {
        const char *stored;
        ui::OptionButton *option;
    } kinds[] = {{"KV_TuneCard", &prefs.interface_option_c},
                 {"Serial", &prefs.interface_option_a},
                 {"KalderII_Reader", &prefs.interface_option_d},
                 {"SC_Reader", &prefs.interface_option_a},
                 {"kalderii_reader", &prefs.interface_option_a},
                 {"", &prefs.interface_option_a},
                 // Away from the designed choice: an unknown value leaves the option chosen.
                 {"KalderII_Reader", &prefs.interface_option_d},
                 {"kalderii_reader", &prefs.interface_option_d},
                 {"", &prefs.interface_option_d},
                 {"Chipdrive", &prefs.interface_option_d},
                 {"Serial", &prefs.interface_option_a}};
    for (const auto &k : kinds) {
        prefs.Select_stored_interface(k.stored);
        EXPECT_TRUE(k.option->value()) << k.stored;
    }
}

TEST_F(PcSettings, ClosingHidesUntilTheProgramExits) {
    EXPECT_EQ(prefs.caption(), "PC settings");
    prefs.show();
    // False refuses the unload: the window is just hidden, so its object and its settings stay
    // usable. Once the program is exiting it has to return true, or the window would hold up the
    // shutdown.
    EXPECT_FALSE(prefs.Form_QueryUnload());
    EXPECT_FALSE(prefs.shown());
    app().core.Exiting = true;
    EXPECT_TRUE(prefs.Form_QueryUnload());
}

} // namespace
