// Start-up and shut-down of the program through the main window's load and unload.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>

#include "app/App.h"
#include "app/ChoicesPortLinks.h"
#include "core/CoreState.h"
#include "diagnostics/KV_Debug.h"
#include "guide/Autoguide_startup_Dialog.h"
#include "image/ByteDefinitionState.h"
#include "image/ImageState.h"
#include "link/PortSource.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/KV_Setting_Summary.h"
#include "logwin/LogMenus.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/Online_dialog.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanel.h"
#include "mainwin/FuelPages.h"
#include "mainwin/GeneralPage.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/MainMenus.h"
#include "mainwin/PwmPages.h"
#include "mainwin/frmSplash.h"
#include "prefs/KV_prefs.h"
#include "settings/KV_settings.h"
#include "support/AppFixture.h"
#include "support/LinkFixture.h"
#include "support/MapLayoutCalls.h"
#include "support/QuietCommands.h"
#include "support/RecordedFastWrite.h"
#include "support/RefreshProbe.h"
#include "ui/ViewHost.h"

namespace {

using mainwin::BoostProgMain;

// What a normal window at 300, 400 sized 9000 x 7000 stores.
const QString kStoredNormal = "Main_Window_Size=0\t9000\t7000\t300\t400\t;";
// failedReads() compares the whole message with this text, so the two must agree to the letter.
const QString kFailedRead = "Orvex could not open the RX30.ini file. The installation folder is corrupted.";

// A window the shut-down order does not name.
class OtherWindow : public ui::Form {};

// Stands in for the screen: notes each unloaded window and can fail to show one.
class RecordingViews : public ui::ViewHost {
public:
    // Only a reference to the list is kept, so the list must outlive the view host. The fixture's
    // `calls` does, because the application is uninstalled in the fixture's destructor.
    explicit RecordingViews(QStringList &events) : events_(events) {}
    // Runs before each unload is noted (what the program folder holds at that moment).
    std::function<void(QStringList &)> probe;
    void formShown(ui::Form &f) override {
        // The failure is raised while the window is being shown, so it reaches the code that asked
        // for the window.
        if (f.name() == refuseToShow) core::fail("Cannot show " + f.name());
    }
    void formHidden(ui::Form &) override {}
    void formUnloaded(ui::Form &f) override {
        // Whatever the probe adds stands ahead of this window's own unload entry.
        if (probe) probe(events_);
        events_ << "unload " + f.name();
    }
    // Name of the one window whose showing fails.
    QString refuseToShow;

private:
    QStringList &events_;
};

// A PC without serial ports unless a test lists one.
class StartUp : public testing_support::AppFixture {
    // Edits that ask for the fast write are counted among the main window's calls.
    testing_support::RecordedFastWrite recordedFastWrite_;

protected:
    // The source lists no port, so the start finds no box, whatever is plugged into the PC that
    // runs the test.
    StartUp() { app().port.portSource = std::make_unique<boxlink::ListedPortSource>(); }
    // The shut-down reports to `calls`: it runs while they still exist.
    ~StartUp() override { app::App::uninstall(); }

    // Runs a full start with the hook in place beforehand, so the start's own operations are
    // recorded. Tests that call Form_Load themselves skip the hook unless they set it.
    BoostProgMain &startProgram() {
        BoostProgMain &w = ui::form<BoostProgMain>();
        w.entryHook = [this](const QString &op) { calls << op; };
        w.Form_Load();
        return w;
    }
    prefs::KV_prefs &prefs() { return ui::form<prefs::KV_prefs>(); }
    // A new run of the program on the same program folder.
    void restart() {
        // The folder name is copied first, because `fakes` is pointed at a new platform below.
        const QString folder = fakes->folders->program;
        // The old application must go before next_ is replaced: after an earlier restart it still
        // runs on the platform that next_ owns.
        app::App::uninstall();
        next_ = std::make_unique<testing_support::FakePlatform>(tmp.path());
        fakes = next_.get();
        // The new platform takes over the old folder, so the next run finds the INI file and the
        // log of the run before.
        fakes->folders->program = folder;
        app::App::install(std::make_unique<app::App>(next_->release()));
        // The port source belongs to the application, so the new one needs its own empty list.
        app().port.portSource = std::make_unique<boxlink::ListedPortSource>();
    }
    int failedReads() const {
        int n = 0;
        for (const auto &m : fakes->messages->shown)
            n += m.text == kFailedRead ? 1 : 0;
        return n;
    }
    // Holds the main window's operations and the requests for the fast write, and in tests that
    // install RecordingViews the unload events too, all in one order.
    QStringList calls;

private:
    // Owns the platform that `fakes` points to after a restart.
    std::unique_ptr<testing_support::FakePlatform> next_;
};

TEST_F(StartUp, EveryRunAddsItsFirstLineToTheDebugLogAndKeepsTheOlderContent) {
    writeProgramFile("Debug_file.log", "older line\r\n");
    startProgram();
    // Unloading the main window is the shut-down; it closes the log, so the second run has to open
    // the existing file again and append to it.
    app().forms.unload<BoostProgMain>();
    restart();
    ui::form<BoostProgMain>().Form_Load();
    app().forms.unload<BoostProgMain>();

    const QStringList lines = debugLines();
    // One older line and one first line for each of the two runs make at least three.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "older line");
    // The pattern asks for some date text and a time such as 09:05:00 at the end of the line.
    // Exactly two matches mean one such line per run.
    EXPECT_EQ(lines.filter(QRegularExpression("^Kestrin started: \\S.* \\d\\d:\\d\\d:\\d\\d$")).size(), 2);
}

TEST_F(StartUp, FirstStartWithoutIniUsesTheDefaultsAndCompletes) {
    BoostProgMain &w = startProgram();
    const core::CoreState &core = app().core;

    // The missing file is told once, not once for every key the start reads.
    EXPECT_EQ(failedReads(), 1);
    // With nothing stored, speed, language and interface fall back to their first options, and
    // both number choices to 0.
    EXPECT_EQ(app().port.Baud_rate, 115200);
    EXPECT_TRUE(core.Language_code.isEmpty());
    EXPECT_TRUE(prefs().Language[0].value());
    EXPECT_TRUE(prefs().interface_option_a.value());
    EXPECT_EQ(core.Autoguide_at_start, 0);
    EXPECT_EQ(app().prefs.Manual_USB_detect, 0);
    EXPECT_FALSE(core.Starting_up);
    EXPECT_FALSE(core.Settings_valid);
    EXPECT_FALSE(app().forms.loaded<mainwin::frmSplash>());
    // No box was found, so the timer that looks for one stays on, every 1500 ms. When the start
    // finds a box, the timer is off.
    EXPECT_TRUE(w.Check_connection_timer.timerEnabled());
    EXPECT_EQ(w.Check_connection_timer.interval(), 1500);
    EXPECT_TRUE(w.commPanel().cmd_ONLINE.enabled());
    EXPECT_FALSE(w.menus().mnu_Error_Code.visible());
    EXPECT_TRUE(w.menus().mnu_Error_Code.checked());
    EXPECT_FALSE(ui::form<logwin::KV_Log>().menus().mnu_Error_code.visible());
    EXPECT_FALSE(ui::form<logwin::KV_Log>().shown());
    EXPECT_FALSE(w.fuelPages().tblctrl.visible());
    EXPECT_EQ(w.fuelPages().tblctrl.left(), 4450);
    EXPECT_EQ(w.fuelPages().tblctrl.top(), 1080);
    EXPECT_FALSE(w.fuelPages().SSTab_Fuel.tabVisible(3));
    EXPECT_FALSE(w.SSTab_Communication.tabVisible(1));
    EXPECT_EQ(w.SSTab_Communication.tabCaption(0), "RX-box");

    // Branding and program texts.
    EXPECT_EQ(core.Title_prefix, "VELMORA RX20 and RX30 Interface Software - ");
    EXPECT_EQ(app().mainwin.Product_text, "RX30 Interface Software");
    EXPECT_EQ(app().mainwin.Company_text, "Velmora AB");
    EXPECT_EQ(core.Default_settings_file, "RX30_Default_Project_Settings.vpj");
    EXPECT_EQ(app().mainwin.Version_text, "6.0.81");
    EXPECT_EQ(w.general().Version_label.caption(), "Ver. 6.0.81 RX20/30");
    // The caption is checked against the stored link text instead of a literal, so the two cannot
    // drift apart.
    EXPECT_EQ(w.menus().Help_wwwlink.caption(), "Goto " + app().mainwin.Web_link_text);
    // Loaded before the branding: no title prefix.
    EXPECT_EQ(prefs().caption(), "PC settings");

    // The neighbours' steps in their order. The default image holds no function the
    // compensation list accepts: the refresh's list forces "COMPENSATE %" and asks once for
    // the write; the crank-offset bar moving to the default offset asks once more.
    EXPECT_EQ(calls.count("Write_Fast_while_logging"), 2);
    // The requests for the fast write fall between the other steps. Their number is checked above
    // and they are taken out here, so the remaining order can be compared exactly.
    calls.removeAll("Write_Fast_while_logging");
    // The build has to be complete before the refresh, which shows the image's choices on the
    // lists that the build fills.
    EXPECT_EQ(calls, testing_support::buildCalls() + testing_support::refreshCalls());
    // The right-hand panels follow the first tab: "General" shows no tool panel.
    for (const ui::Frame *panel :
         {&w.fuelPages().tblctrl, &w.fuelPages().tblctrl_3D, &w.fuelPages().Adjust_current_frame[0],
          &w.fuelPages().Adjust_current_frame[1]})
        EXPECT_FALSE(panel->visible()) << panel->name().toStdString();
    // The refresh showed the image's defaults on the setting bars.
    EXPECT_EQ(ui::form<settings::KV_settings>().tabs().scroll.byIndex(7).value(),
              image::imageState().CardBytes[7]);
    // Nothing stored: the window keeps its designed state.
    EXPECT_EQ(w.windowState(), ui::WindowState::Maximized);
    // The map views were built on the defaults: lists filled, lengths set, and the
    // refresh showed the image's choice on them.
    const settings::KV_settings &tuning = ui::form<settings::KV_settings>();
    // The start fills the tuning-settings window without bringing it on screen.
    EXPECT_FALSE(tuning.shown());
    EXPECT_EQ(tuning.FUEL_3D_MAP_Size_Combo.listCount(), 8);
    EXPECT_EQ(tuning.FUEL_3D_MAP_Size_Combo.listIndex(), tuning.FUEL_3D_MAP_Size_Combo.imageField());
    EXPECT_EQ(tuning.an_sync_check[0].caption(), "AFR sync");
    EXPECT_EQ(tuning.engine().Engine_setup_combo.listCount(), 0) << "no INI, no configurations";
    EXPECT_EQ(app().mainwin.Fuel_MAP_table_rows, 21);
    EXPECT_EQ(image::byteDefinitions().Fuel_RPM_table_rows, 21);
    EXPECT_FALSE(core.Init_Tabs_running);
    // Missing choices are stored by the handlers of the options start-up selects.
    const QString ini = QString::fromLatin1(readProgramFile("RX30.ini"));
    EXPECT_TRUE(ini.contains("Autoguide=0"));
    EXPECT_TRUE(ini.contains("ManualUSBDetect=0"));
    // The start-up image has its defaults.
    EXPECT_EQ(app().imageState.CardBytes[255], app().core.Dataset_ID);
}

TEST_F(StartUp, StoredChoicesSelectTheirOptions) {
    struct Case {
        const char *ini;
        int baud;
        int speedOption; // selected ComSpeed option
        const char *interfaceOption;
        int languageOption;
        int autoguide;
        int manualUsb;
    };
    // A speed of 1 gives 625000, while the unknown 7 falls back to 115200. A blank before "="
    // makes the key unknown, but its letter case does not matter. Interface names without an
    // option select "a", and text in place of a number counts as 0.
    const Case cases[] = {
        {"ComSpeed=1\r\n", 625000, 1, "a", 0, 0, 0},
        {"ComSpeed=7\r\n", 115200, 0, "a", 0, 0, 0},
        {"ComSpeed = 1\r\n", 115200, 0, "a", 0, 0, 0},
        {"Default_interface=Serial\r\n", 115200, 0, "a", 0, 0, 0},
        {"default_interface=KV_TuneCard\r\n", 115200, 0, "c", 0, 0, 0},
        {"Default_interface=KalderII_Reader\r\n", 115200, 0, "d", 0, 0, 0},
        {"Default_interface=Other\r\n", 115200, 0, "a", 0, 0, 0},
        {"Language=SWE\r\n", 115200, 0, "a", 1, 0, 0},
        {"Autoguide=1\r\nManualUSBDetect=1\r\n", 115200, 0, "a", 0, 1, 1},
        {"Autoguide=abc\r\nManualUSBDetect=x\r\n", 115200, 0, "a", 0, 0, 0},
        {"comport1=abc\r\n", 115200, 0, "a", 0, 0, 0},
    };
    for (const Case &c : cases) {
        // Each case needs a fresh application, since options and state of the case before would
        // otherwise carry over.
        restart();
        // The removal comes after restart(), because that shuts the earlier run down on this same
        // folder. Only the case's own line may be in the file.
        QFile::remove(programFile("RX30.ini"));
        writeProgramFile("RX30.ini", c.ini);

        BoostProgMain &w = ui::form<BoostProgMain>();
        w.Form_Load();
        prefs::KV_prefs &p = prefs();
        EXPECT_EQ(app().port.Baud_rate, c.baud) << c.ini;
        EXPECT_TRUE(p.ComSpeed_option[c.speedOption].value()) << c.ini;
        // Maps the letter in the table to its option button; at() throws for a letter that is not
        // listed, so a typing error in a case cannot pass unnoticed.
        const std::map<QString, ui::OptionButton *> interfaces{
            {"a", &p.interface_option_a}, {"c", &p.interface_option_c}, {"d", &p.interface_option_d}};
        EXPECT_TRUE(interfaces.at(c.interfaceOption)->value()) << c.ini;
        EXPECT_TRUE(p.Language[c.languageOption].value()) << c.ini;
        EXPECT_EQ(app().core.Autoguide_at_start, c.autoguide) << c.ini;
        EXPECT_TRUE(p.Autoguide[c.autoguide].value()) << c.ini;
        EXPECT_EQ(app().prefs.Manual_USB_detect, c.manualUsb) << c.ini;
        EXPECT_EQ(p.ManualUSBDetect_Check.value(), c.manualUsb) << c.ini;
        // This holds for each row, also for "comport1=abc", where the text is no number and port 1
        // is used.
        EXPECT_EQ(app().core.COM_port, 1) << c.ini;
        EXPECT_FALSE(app().core.Starting_up) << c.ini;
    }
}

TEST_F(StartUp, StoredValuesBeyondTheOptions) {
    struct Case {
        const char *ini;
        const char *languageCode;
        int languageOption;
        int autoguide;   // Autoguide_at_start after the start
        int guideOption; // selected Autoguide option
        bool question;   // the first activation offers the start-up question
        int manualUsb;
        int manualUsbBox; // the check box's value
        bool errorLine;   // the start-up's one line for a failed step
    };
    // The stored value and the selected option are separate. "xyz" stays as the language code
    // while option 0 is selected; 2 and -1 stay in Autoguide_at_start and select option 1, but
    // only a stored 1 leads to the question.
    const Case cases[] = {
        {"Language=ENG\r\n", "ENG", 0, 0, 0, false, 0, 0, false},
        {"Language=xyz\r\n", "xyz", 0, 0, 0, false, 0, 0, false},
        {"LANGUAGE=SWE\r\n", "SWE", 1, 0, 0, false, 0, 0, false},
        {"Autoguide=1\r\n", "", 0, 1, 1, true, 0, 0, false},
        {"Autoguide=2\r\n", "", 0, 2, 1, false, 0, 0, false},
        {"Autoguide=-1\r\n", "", 0, -1, 1, false, 0, 0, false},
        {"Autoguide=0\r\n", "", 0, 0, 0, false, 0, 0, false},
        {"ManualUSBDetect=2\r\n", "", 0, 0, 0, false, 2, 2, false},
        // A value no check box holds: the box keeps its design state and start-up goes on.
        {"ManualUSBDetect=5\r\n", "", 0, 0, 0, false, 5, 1, true},
    };
    for (const Case &c : cases) {
        restart();
        QFile::remove(programFile("RX30.ini"));
        // The log is removed too, so the count of error lines below belongs to this case alone.
        QFile::remove(programFile("Debug_file.log"));
        writeProgramFile("RX30.ini", c.ini);

        BoostProgMain &w = ui::form<BoostProgMain>();
        w.Form_Load();
        const core::CoreState &core = app().core;
        prefs::KV_prefs &p = prefs();
        EXPECT_EQ(core.Language_code, QString(c.languageCode)) << c.ini;
        EXPECT_TRUE(p.Language[c.languageOption].value()) << c.ini;
        EXPECT_EQ(core.Autoguide_at_start, c.autoguide) << c.ini;
        EXPECT_TRUE(p.Autoguide[c.guideOption].value()) << c.ini;
        EXPECT_EQ(app().prefs.Manual_USB_detect, c.manualUsb) << c.ini;
        EXPECT_EQ(p.ManualUSBDetect_Check.value(), c.manualUsbBox) << c.ini;
        // Only the value 5 fails, when it is put into the check box. That leaves one line in the
        // log, and the start still runs to its end.
        EXPECT_EQ(debugLines().filter("Error in BostProgMain Form Load").size(), c.errorLine ? 1 : 0)
            << c.ini;
        EXPECT_FALSE(core.Starting_up) << c.ini;
        // The question belongs to the first activation and not to the load, so the window has to
        // be activated before the dialog can be expected.
        w.Form_Activate();
        EXPECT_EQ(app().forms.loaded<guide::Autoguide_startup_Dialog>(), c.question) << c.ini;
    }
}

TEST_F(StartUp, GivesTheSerialPortItsDefaultsBeforeAnythingOpensIt) {
    boxlink::SerialPort &port = app().port.MSComm1;
    // Every property is first set to something other than its default, for instance a buffer of
    // 1024 against 16384, so each check proves that the start wrote the value.
    port.setDTREnable(true);
    port.setRTSEnable(true);
    port.setHandshaking(boxlink::Handshake::RtsCts);
    port.setInBufferSize(1024);
    port.setOutBufferSize(512);
    port.setInputLen(5);
    port.setNullDiscard(true);
    port.setRThreshold(1);
    app().port.Baud_rate = 9600;
    startProgram();
    EXPECT_EQ(app().port.Baud_rate, 115200);
    EXPECT_FALSE(port.dtrEnable());
    EXPECT_FALSE(port.rtsEnable());
    EXPECT_EQ(port.handshaking(), boxlink::Handshake::None);
    EXPECT_EQ(port.inBufferSize(), 16384);
    EXPECT_EQ(port.outBufferSize(), 16384);
    EXPECT_EQ(port.inputLen(), 0);
    EXPECT_FALSE(port.nullDiscard());
    EXPECT_EQ(port.rThreshold(), 100);
}

TEST_F(StartUp, AFailureBeforeTheLogIsOpenGoesInUnderTheLogsLabel) {
    auto views = std::make_unique<RecordingViews>(calls);
    // The splash is shown before the log is open, so this failure happens at a moment when it
    // cannot be written yet.
    views->refuseToShow = "frmSplash";
    app().setViews(std::move(views));
    startProgram();
    const QStringList lines = debugLines();
    // Three lines: the start line, then the label and the message on lines of their own. The
    // joined log is printed if the count differs.
    ASSERT_EQ(lines.size(), 3) << lines.join(" | ").toStdString();
    EXPECT_TRUE(lines[0].startsWith("Kestrin started: "));
    // The label ends with a line break; the failure is forgotten, so Form Load adds no line.
    EXPECT_EQ(lines[1], "Error in Init Debug file");
    EXPECT_EQ(lines[2], "Cannot show frmSplash");
    // A splash that cannot be shown must not keep the start from finishing.
    EXPECT_FALSE(app().core.Starting_up);
}

TEST_F(StartUp, ShutDownAndFileExitUnloadTheWindowsInTheirOrder) {
    struct Case {
        const char *way;
        std::function<void(BoostProgMain &)> close;
        QStringList events;
    };
    // The tail of File > Exit: what is left for the main window's own unload once the menu command
    // has closed the other windows. The entry without a name is OtherWindow, which goes after the
    // named windows and before the main window.
    const QStringList mainUnload{"unload Autoguide_startup_Dialog", "unload KV_Verify_frm",
                                 "unload frmSplash", "unload ", "unload BoostProgMain"};
    // The log window's close takes the log-setup window with it.
    const Case cases[] = {
        {"close box", [](BoostProgMain &) { app::app().forms.unload<BoostProgMain>(); },
         QStringList{"stored", "unload Autoguide_startup_Dialog", "unload KV_3D_MAP", "unload KV_CrankView",
                     "unload KV_Debug", "unload KV_Log_Setup", "unload KV_Log", "unload KV_prefs",
                     "unload KV_Sensor_Editor", "unload KV_Setting_Summary", "unload KV_settings",
                     "unload KV_Verify_frm", "unload frmSplash", "unload ", "unload BoostProgMain"}},
        {"File > Exit", [](BoostProgMain &w) { w.menus().File_exit_Click(); },
         QStringList{"unload KV_3D_MAP", "unload KV_CrankView", "unload KV_Debug", "unload KV_Log_Setup",
                     "unload KV_Log", "unload KV_prefs", "unload KV_Sensor_Editor",
                     "unload KV_Setting_Summary", "unload KV_settings", "stored"} +
             mainUnload},
    };
    for (const Case &c : cases) {
        // Both ways out end with no window left, so each case needs a program of its own.
        restart();
        BoostProgMain &w = startProgram();
        // Touched in another order than the shut-down's.
        ui::form<OtherWindow>();
        ui::form<mainwin::frmSplash>();
        ui::form<settings::KV_settings>();
        ui::form<logwin::KV_Setting_Summary>();
        ui::form<logwin::KV_Sensor_Editor>();
        ui::form<logwin::KV_Log_Setup>();
        ui::form<diagnostics::KV_Debug>();
        ui::form<guide::Autoguide_startup_Dialog>();
        // Drops the entries of the start; with the hook removed on the next line, the main
        // window's operations stay out of the compared list.
        calls.clear();
        w.entryHook = nullptr;
        // A normal window stores its geometry at the shut-down; noted when it appears.
        QFile::remove(programFile("RX30.ini"));
        // A maximised window with no stored geometry stores nothing, so the state has to be normal
        // for "stored" to appear.
        w.setWindowState(ui::WindowState::Normal);
        // The order here is left, top, width, height, whereas the stored line has width and height
        // first: 9000, 7000, 300, 400.
        w.move(300, 400, 9000, 7000);
        auto views = std::make_unique<RecordingViews>(calls);
        // Looks at the file before each unload and adds "stored" once, at the first moment the
        // line is there. Its place in the list shows whether the geometry was saved before or
        // after the other windows closed.
        views->probe = [this, stored = false](QStringList &events) mutable {
            if (stored || !QString::fromLatin1(readProgramFile("RX30.ini")).contains(kStoredNormal)) return;
            stored = true;
            events << "stored";
        };
        app().setViews(std::move(views));
        // The main window is gone after this call, so `w` must not be used again in this round.
        c.close(w);
        EXPECT_EQ(calls, c.events) << c.way;
        EXPECT_TRUE(app().forms.empty()) << c.way;
    }
}

TEST_F(StartUp, BrandingAndTabsTakeTheirValuesWhateverWasThere) {
    BoostProgMain &w = ui::form<BoostProgMain>();
    core::CoreState &core = app().core;
    // Every value starts out wrong, so the checks show that Set_Custom writes it and does not rely
    // on what was there.
    core.Ini_file_name = "Other.ini";
    core.Default_settings_file = "other.vpj";
    core.User_Preset_index = 4;
    w.general().White_background.setVisible(false);
    w.general().CompLogo.setVisible(false);
    w.general().CompLogo2.setVisible(true);
    // The 7 is kept as the customer number, but texts and logos come out the same as for the
    // normal start. Form_Load later sets the number back to 0.
    w.Set_Custom(7);
    EXPECT_EQ(core.Ini_file_name, "RX30.ini");
    EXPECT_EQ(core.Default_settings_file, "RX30_Default_Project_Settings.vpj");
    EXPECT_EQ(core.User_Preset_index, 0);
    EXPECT_EQ(app().mainwin.Custom_customer, 7);
    EXPECT_TRUE(w.general().White_background.visible());
    EXPECT_TRUE(w.general().CompLogo.visible());
    EXPECT_FALSE(w.general().CompLogo2.visible());
    EXPECT_EQ(w.SSTab_Communication.tabCaption(1), "TuneCard");

    const std::vector<ui::TabControl *> tabSets{&w.sstab_Main, &w.fuelPages().SSTab_Fuel,
                                                &w.ignitionPages().SSTab_Ignition, &w.pwmPages().SSTab_PWM,
                                                &w.SSTab_Communication};
    // Moves each tab set off its first page; otherwise the check for page 0 would also pass if the
    // load did nothing.
    for (ui::TabControl *t : tabSets)
        t->setTab(1);
    w.entryHook = [this](const QString &op) { calls << op; };
    w.Form_Load();
    for (ui::TabControl *t : tabSets)
        EXPECT_EQ(t->tab(), 0) << t->name().toStdString();
    EXPECT_EQ(app().mainwin.Custom_customer, 0);
    EXPECT_EQ(app().mainwin.Custom_variant, 2);
    EXPECT_EQ(w.general().Label_Comments.caption(),
              "Velmora Stand Alone configuration software for RX20 and RX30");
    EXPECT_TRUE(w.KeyPreview);
}

TEST_F(StartUp, TheSplashLaysItsLogoAndLabelsOutForItsSize) {
    mainwin::frmSplash &splash = ui::form<mainwin::frmSplash>();
    EXPECT_EQ(splash.lblComment.caption(), "Velmora Stand Alone configuration software for RX20 and RX30");
    // Read from the label itself, because its centred position depends on its width.
    const int labelWidth = splash.lblProductName.width();
    // width, height -> logo width, logo height, product label left, version top, comment top
    const std::array<int, 7> cases[] = {
        {9600, 7200, 9120, 6720, 4800 - labelWidth / 2, 6200, 6500},
        {19200, 14400, 18720, 13920, 9600 - labelWidth / 2, 13400, 13700},
    };
    // The logo is 480 smaller than the window both ways: 9600 - 480 = 9120 and 7200 - 480 = 6720.
    // The product label is centred on half the width, 4800. The version stands 1000 above the
    // bottom edge (6200) and the comment 700 above it (6500).
    for (const auto &[width, height, logoW, logoH, productLeft, versionTop, commentTop] : cases) {
        splash.setWidth(width);
        splash.setHeight(height);
        splash.Form_Resize();
        EXPECT_EQ(splash.imgLogo.width(), logoW) << width;
        EXPECT_EQ(splash.imgLogo.height(), logoH) << width;
        EXPECT_EQ(splash.lblProductName.left(), productLeft) << width;
        EXPECT_EQ(splash.lblVersion.top(), versionTop) << width;
        EXPECT_EQ(splash.lblComment.top(), commentTop) << width;
    }
}

TEST_F(StartUp, TheStartUpQuestionIsOfferedAtTheFirstActivationOnly) {
    writeProgramFile("RX30.ini", "Autoguide=1\r\n");
    BoostProgMain &w = startProgram();
    // Loading alone must not create the dialog.
    EXPECT_FALSE(app().forms.loaded<guide::Autoguide_startup_Dialog>());
    w.Form_Activate();
    ASSERT_TRUE(app().forms.loaded<guide::Autoguide_startup_Dialog>());
    EXPECT_TRUE(ui::form<guide::Autoguide_startup_Dialog>().shown());
    // Hidden by hand, so a second offer would be noticed as the dialog being shown again.
    ui::form<guide::Autoguide_startup_Dialog>().hide();
    w.Form_Activate();
    EXPECT_FALSE(ui::form<guide::Autoguide_startup_Dialog>().shown());
    // The stored choice stays for the next run.
    EXPECT_TRUE(QString::fromLatin1(readProgramFile("RX30.ini")).contains("Autoguide=1"));
}

TEST_F(StartUp, AFailingStepIsSkippedAndTheLastFailureLoggedAtTheEnd) {
    BoostProgMain &w = ui::form<BoostProgMain>();
    testing_support::RefreshProbe probe;
    // One failure falls in the build and one in the refresh. Both handle their own, so neither may
    // turn up in the line of the start itself.
    probe.onStep = [](const QString &step) {
        if (step == "initAxisGrids") core::fail("first");
        if (step == "Update_Crank_view") core::fail("second");
    };
    // A step of the start-up itself, after the refresh's and the build's.
    struct FailingComSpeed : app::ChoicesPortLinks {
        // This step is called by the start directly, so its failure is the one reported under the
        // Form Load label.
        void applyStoredComSpeed() override { core::fail("third"); }
    } links;
    testing_support::InstalledCommands installed(&links);
    // The fields are state, width, height, left and top. The restore is used as the sign that the
    // steps after the failures still ran.
    writeProgramFile("RX30.ini", "Main_Window_Size=0\t9000\t7000\t300\t400\t;\r\n");
    w.Form_Load();
    // The steps after a failure still run: the stored geometry was restored.
    EXPECT_EQ(w.windowState(), ui::WindowState::Normal);
    EXPECT_EQ(w.width(), 9000);
    EXPECT_EQ(w.left(), 300);
    EXPECT_FALSE(app().core.Starting_up);
    const QStringList lines = debugLines();
    // The first line of the run and one line each for the build, the refresh and the start. Label
    // and message join without a separator, as in "Init tabs" and "first".
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("Kestrin started: "));
    // The build and the refresh report their own failures and go on; the start-up
    // reports its last one.
    EXPECT_EQ(lines[1], "Error in Init tabsfirst");
    EXPECT_EQ(lines[2], "Error in Update Allsecond");
    EXPECT_EQ(lines[3], "Error in BostProgMain Form Loadthird");
}

TEST_F(StartUp, AnUnwritableProgramFolderStartsWithoutALog) {
    // A program folder below a plain file can hold neither the log nor the INI.
    writeProgramFile("blocker", "x");
    fakes->folders->program = programFile("blocker") + "/program";
    BoostProgMain &w = startProgram();
    // The log stays closed, yet the start has to finish and leave the timer running, so no step
    // may depend on an open log.
    EXPECT_FALSE(app().debugLog.isOpen());
    EXPECT_FALSE(app().core.Starting_up);
    EXPECT_TRUE(w.Check_connection_timer.timerEnabled());
}

TEST_F(StartUp, ShutDownMarksExitingUnloadsTheWindowsAndClosesTheLog) {
    startProgram();
    ui::form<logwin::KV_Log>();
    ui::form<OtherWindow>();
    // Makes sure the start loaded this window; otherwise the check after the shut-down would pass
    // without proving anything.
    ASSERT_TRUE(app().forms.loaded<prefs::KV_prefs>());
    calls.clear();
    app().forms.unload<BoostProgMain>();
    EXPECT_TRUE(app().core.Exiting);
    EXPECT_FALSE(app().forms.loaded<prefs::KV_prefs>());
    EXPECT_FALSE(app().forms.loaded<logwin::KV_Log>());
    EXPECT_TRUE(app().forms.empty());
    EXPECT_FALSE(app().debugLog.isOpen());
    // The hook is still in place, so the empty list shows that the shut-down runs none of the main
    // window's recorded operations and asks for no fast write.
    EXPECT_TRUE(calls.isEmpty());
    // A maximised window without a stored geometry stores nothing.
    EXPECT_FALSE(QString::fromLatin1(readProgramFile("RX30.ini")).contains("Main_Window_Size"));
}

TEST_F(StartUp, FileExitClosesTheWindowsBeforeTheMainWindowSavesItsGeometry) {
    BoostProgMain &w = startProgram();
    w.setWindowState(ui::WindowState::Normal);
    w.move(300, 400, 9000, 7000);
    // Starts as true, so the test also fails if the probe never sees the PC settings window
    // loaded.
    bool storedBeforePrefsGone = true;
    auto views = std::make_unique<RecordingViews>(calls);
    views->probe = [&](QStringList &) {
        // The probe runs at each unload. The value that remains is from the last one noted while
        // the PC settings window was still loaded, and by then the geometry must not be in the
        // file.
        if (!app().forms.loaded<prefs::KV_prefs>()) return;
        storedBeforePrefsGone = QString::fromLatin1(readProgramFile("RX30.ini")).contains(kStoredNormal);
    };
    app().setViews(std::move(views));
    w.menus().File_exit_Click();
    EXPECT_FALSE(storedBeforePrefsGone);
    EXPECT_TRUE(QString::fromLatin1(readProgramFile("RX30.ini")).contains(kStoredNormal));
    EXPECT_TRUE(app().forms.empty());
}

TEST_F(StartUp, WhileRunningThePcSettingsWindowHidesInsteadOfClosing) {
    startProgram();
    prefs().show();
    // The close is refused while the program runs: the window stays loaded and is only hidden. The
    // shut-down does unload it.
    EXPECT_FALSE(app().forms.close<prefs::KV_prefs>());
    EXPECT_TRUE(app().forms.loaded<prefs::KV_prefs>());
    EXPECT_FALSE(prefs().shown());
}

TEST_F(StartUp, AKeyOnTheSplashClosesItAndStartUpGoesOn) {
    mainwin::frmSplash &splash = ui::form<mainwin::frmSplash>();
    EXPECT_EQ(splash.lblVersion.caption(), "Version 6.0.81");
    EXPECT_EQ(splash.lblProductName.caption(), "Orvex 20/30");
    // The key closes the splash before the start has even run.
    splash.Form_KeyPress('a');
    EXPECT_FALSE(app().forms.loaded<mainwin::frmSplash>());
    // The start must cope with a splash that is already gone and leave none behind at its end.
    startProgram();
    EXPECT_FALSE(app().forms.loaded<mainwin::frmSplash>());
}

// With the simulator as the one USB port.
class StartUpWithBox : public testing_support::LinkFixture {};

TEST_F(StartUpWithBox, TouchingTheWindowsScansNoPortAndWritesNoFile) {
    // The windows are only created here and Form_Load is not called, so whatever the simulator
    // received or the folder holds would come from their constructors.
    ui::form<BoostProgMain>();
    ui::form<prefs::KV_prefs>();
    ui::form<logwin::KV_Log>();
    EXPECT_EQ(sim->receivedBytes(), "");
    EXPECT_EQ(QDir(fakes->folders->program).entryList(QDir::Files), QStringList{});
    EXPECT_FALSE(app().port.MSComm1.portOpen());
}

TEST_F(StartUpWithBox, ABoxFoundByTheProbeLeavesThePollTimerOffAndShutDownSaysGoodbye) {
    BoostProgMain &w = ui::form<BoostProgMain>();
    w.Form_Load();
    EXPECT_TRUE(app().box.Box_connected);
    // The start takes over the port on which the simulator answered and stores it, which is the
    // "comport1=5" checked below.
    EXPECT_EQ(app().core.COM_port, kSimCom);
    // The timer serves to look for a box, and one has been found.
    EXPECT_FALSE(w.Check_connection_timer.timerEnabled());
    EXPECT_TRUE(w.menus().Online_mnu.enabled());
    EXPECT_TRUE(QString::fromLatin1(readProgramFile("RX30.ini")).contains("comport1=5"));
    // The probe closes the port again.
    EXPECT_FALSE(port().portOpen());

    // The probe left the port closed, but the goodbye needs an open one.
    openPort();
    // Drops the bytes of the probe, so what is read later comes from the shut-down alone.
    sim->clearReceived();
    app().forms.unload<BoostProgMain>();
    // The byte arrives at the simulator with some delay, so the test waits for it before it
    // compares.
    EXPECT_TRUE(sim->waitForReceived(1, 2.0));
    EXPECT_EQ(sim->receivedBytes(), "v");
    EXPECT_FALSE(port().portOpen());
}

// The box must not keep streaming after the program has gone.
TEST_F(StartUpWithBox, ExitWhileOnlineStopsTheStreamBeforeThePortCloses) {
    BoostProgMain &w = ui::form<BoostProgMain>();
    w.Form_Load();
    // Start_ONLINE waits for an answer to its dialog while it processes events, so the test has to
    // answer from inside that wait. Closing the dialog serves as the answer.
    fakes->clock->onProcessEvents = [this] {
        // loaded() is asked first, because form() would create the dialog. Once the answer is in,
        // nothing more is closed.
        if (!app().forms.loaded<logwin::Online_dialog>() || app().stream.Online_dialog_answered) return;
        if (ui::form<logwin::Online_dialog>().shown()) app().forms.close<logwin::Online_dialog>();
    };
    ui::form<logwin::KV_Log>().online().Start_ONLINE();
    // Taken out again, so events processed during the shut-down no longer touch the dialog.
    fakes->clock->onProcessEvents = nullptr;
    // Both conditions must hold before the exit; without a running stream and an open port the
    // checks below would prove nothing.
    ASSERT_TRUE(app().stream.Box_Online);
    ASSERT_TRUE(port().portOpen());
    // Going online has sent bytes of its own; they are dropped so that the first one seen is from
    // the exit.
    sim->clearReceived();
    app().forms.unload<BoostProgMain>();
    EXPECT_TRUE(sim->waitForReceived(1, 2.0));
    // Online the first byte has to be "Q", unlike the lone "v" of an exit while offline. Only the
    // start is compared, since more bytes may follow it.
    EXPECT_TRUE(sim->receivedBytes().startsWith("Q")) << sim->receivedBytes().toStdString();
    EXPECT_FALSE(port().portOpen());
    EXPECT_FALSE(app().stream.Box_Online);
}

} // namespace
