// The main window's menu tree, its window buttons and the commands with logic of their
// own: settings-only files, recording, drops, manual and web page, association,
// the auto-start boxes.
#include <gtest/gtest.h>

#include "link/OnlineSession.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/HelpLinks.h"
#include "core/IniStore.h"
#include "diagnostics/KV_Log_HS.h"
#include "image/ImageState.h"
#include "logging/LogState.h"
#include "logwin/Display.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/KV_Setting_Summary.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogOnlinePanel.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanel.h"
#include "mainwin/FuelPages.h"
#include "mainwin/GeneralPage.h"
#include "mainwin/MainMenus.h"
#include "prefs/KV_prefs.h"
#include "project/ProjectDocument.h"
#include "settings/KV_settings.h"
#include "support/AppFixture.h"
#include "support/FakePlatform.h"
#include "support/QtViews.h"
#include "support/QuietCommands.h"
#include "ui/Shortcuts.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

using mainwin::BoostProgMain;

// Holds the real main window without Qt views. Its entry hook writes the operations it reports
// into calls, so a test can also show that none ran.
class MenuCommands : public testing_support::AppFixture {
protected:
    MenuCommands() : w(ui::form<BoostProgMain>()) {
        app().debugLog.open(programFile("Debug_file.log"));
        w.entryHook = [this](const QString &op) { calls << op; };
    }
    // Fires the shortcut on the form itself, with no key event, and passes on whether it was
    // taken. Tests of a dead key leave the result unchecked and look at the window instead.
    bool press(const char *keys) { return ui::fireShortcut(w, QKeySequence(QString::fromLatin1(keys))); }
    BoostProgMain &w;
    QStringList calls;
};

// Records what the menus ask of the log window, and in which scope.
struct RecordedLog : testing_support::QuietCommands {
    // The three scoped commands go through record, so that one list shows both the command and its
    // scope.
    void openProject(core::FileScope scope) override { record("open", scope); }
    void saveProject(core::FileScope scope) override { record("save", scope); }
    void saveProjectAs(core::FileScope scope) override { record("save as", scope); }
    // Dropped files are kept apart from asked, as they come with a path and no scope.
    void openProjectFile(const QString &path) override { opened << path; }
    // The request is noted before the throw, so a failing command still leaves its entry and can
    // be compared with a successful one.
    void record(const QString &what, core::FileScope scope) {
        asked << what + (scope == core::FileScope::SettingsOnly ? " (settings only)" : "");
        if (failing) throw std::runtime_error("dialog failed");
    }
    QStringList asked, opened;
    bool failing = false;
};

class MenuCommandsRecorded : public MenuCommands {
protected:
    // Declared before installed_, which takes its address. Members are destroyed in reverse, so
    // installed_ goes while the log still exists.
    RecordedLog log;

private:
    testing_support::InstalledCommands installed_{&log};
};

TEST_F(MenuCommands, TheMenuTreeHasItsCaptionsShortcutsAndStates) {
    // One expected menu item. A null menu means a top-level entry, and empty keys stand for no
    // shortcut.
    struct Entry {
        ui::MenuItem *item;
        ui::MenuItem *menu;
        QString caption, keys;
        bool visible, enabled;
    };
    // The order of the rows is part of the expectation. Visible and enabled are separate:
    // Setting_Summary is hidden yet enabled, and its F12 still opens the window in
    // MenusAndFKeysShowTheirWindows.
    const std::vector<Entry> tree{
        {&w.menus().File_menu, nullptr, "&File", "", true, true},
        {&w.menus().mnu_OpenProject, &w.menus().File_menu, "Open Velmora project", "", true, true},
        {&w.menus().File_open, &w.menus().File_menu, "&Open Engine tuning only", "Ctrl+O", true, true},
        {&w.menus().Space, &w.menus().File_menu, "", "", true, true},
        {&w.menus().mnu_Save_As_Project, &w.menus().File_menu, "Save As, Velmora Project", "", true, true},
        {&w.menus().File_save, &w.menus().File_menu, "&Save Engine tuning only", "Ctrl+S", true, true},
        {&w.menus().File_save_As, &w.menus().File_menu, "&Save As,  Engine tuning only", "", true, true},
        {&w.menus().separator, &w.menus().File_menu, "-", "", true, true},
        {&w.menus().File_exit, &w.menus().File_menu, "E&xit", "Ctrl+Q", true, true},
        {&w.menus().Edit_menu, nullptr, "&Edit", "", false, true},
        {&w.menus().edit_undo, &w.menus().Edit_menu, "Undo", "Ctrl+Z", true, true},
        {&w.menus().edit_redo, &w.menus().Edit_menu, "Redo", "Ctrl+Y", true, true},
        {&w.menus().Edit_Cut, &w.menus().Edit_menu, "Cut", "Ctrl+X", true, false},
        {&w.menus().Edit_Copy, &w.menus().Edit_menu, "Copy", "Ctrl+C", true, false},
        {&w.menus().Edit_Paste, &w.menus().Edit_menu, "Paste", "Ctrl+V", true, false},
        {&w.menus().KV_Communication, nullptr, "&Communication", "", true, true},
        {&w.menus().toggle_interface_box_chip, &w.menus().KV_Communication,
         "Tune Card or Direct communication", "Ctrl+R", false, true},
        {&w.menus().toggle_interface, &w.menus().KV_Communication, "Toggle between Card writers ", "Ctrl+T",
         false, true},
        {&w.menus().Direct_startlog, &w.menus().KV_Communication, "Go Online / Offline", "F9", true, true},
        {&w.menus().mnu_Start_Recording, &w.menus().KV_Communication, "Start/Stop Recording", "Ctrl+F9", true,
         true},
        {&w.menus().View_menu, nullptr, "&View", "", true, true},
        {&w.menus().View_3D_map, &w.menus().View_menu, "3D-view", "F6", true, true},
        {&w.menus().log_window, &w.menus().View_menu, "Log window", "F8", true, true},
        {&w.menus().mnu_Live_Data, &w.menus().View_menu, "Log gauges", "Shift+F8", true, true},
        {&w.menus().Ocilloscope, &w.menus().View_menu, "Digital high speed logging", "Ctrl+F8", true, true},
        {&w.menus().Setting_Summary, &w.menus().View_menu, "Setting Summary", "F12", false, true},
        {&w.menus().AutoSetup, &w.menus().View_menu, "Auto Setup", "", false, false},
        {&w.menus().Crank_view, &w.menus().View_menu, "Crank viewer", "Ctrl+F1", false, true},
        {&w.menus().Debug_View, &w.menus().View_menu, "View cardbytes", "Ctrl+D", false, true},
        {&w.menus().View_write_debug, &w.menus().View_menu, "View write status", "Ctrl+E", true, true},
        {&w.menus().Settings_menu, nullptr, "&Settings", "", true, true},
        {&w.menus().Settings_Config, &w.menus().Settings_menu, "Tuning Settings", "F2", true, true},
        {&w.menus().Settings_prefs, &w.menus().Settings_menu, "PC Settings", "F3", true, true},
        {&w.menus().Log_Preferenses, &w.menus().Settings_menu, "Sensor Settings", "F4", true, true},
        {&w.menus().Sensor_Settings, &w.menus().Settings_menu, "Sensor Editor", "F5", true, true},
        {&w.menus().Car_settings_mnu, &w.menus().Settings_menu, "Car Settings", "Shift+F4", true, true},
        {&w.menus().Auto_Setup, &w.menus().Settings_menu, "Auto setup guide", "", true, true},
        {&w.menus().Help_menu, nullptr, "&Help", "", true, true},
        {&w.menus().Help_wwwlink, &w.menus().Help_menu, "to www.velmora.se", "", true, true},
        {&w.menus().Help_Kestrin, &w.menus().Help_menu, "Help", "F1", true, true},
        {&w.menus().Help_About, &w.menus().Help_menu, "About", "", true, true},
        {&w.menus().Associate_file_mnu, &w.menus().Help_menu, "Associate file", "", false, true},
        {&w.menus().Space_mnu, nullptr, "--", "", true, true},
        {&w.menus().Online_mnu, nullptr, "System not connected", "", true, false},
        {&w.menus().Engine_OnOff_mnu, nullptr, "Engine off", "", true, false},
        {&w.menus().mnu_ONLINE_Status, nullptr, "OFFLINE", "", true, false},
        {&w.menus().mnu_Error_Code, nullptr, "ERROR CODE", "", false, true},
    };
    // Picks the menu items out of the window's controls in their declared order, so an item added
    // to the window without a row here changes the count.
    std::vector<const ui::MenuItem *> declared;
    for (const ui::Control *c : w.controls())
        if (auto *m = dynamic_cast<const ui::MenuItem *>(c)) declared.push_back(m);
    // Has to stop the test on a mismatch, because the loop below indexes declared by the position
    // in tree.
    ASSERT_EQ(declared.size(), tree.size());
    for (size_t i = 0; i < tree.size(); ++i) {
        const Entry &e = tree[i];
        SCOPED_TRACE(e.item->name().toStdString());
        // Compares addresses, so two entries with the same caption could not be taken for one
        // another.
        EXPECT_EQ(declared[i], e.item) << "in the tree's order";
        EXPECT_EQ(e.item->parentMenu, e.menu);
        EXPECT_EQ(e.item->caption(), e.caption);
        EXPECT_EQ(e.item->shortcut, QKeySequence(e.keys));
        EXPECT_EQ(e.item->visible(), e.visible);
        EXPECT_EQ(e.item->enabled(), e.enabled);
    }
}

TEST_F(MenuCommands, MenusAndFKeysShowTheirWindows) {
    struct Case {
        ui::MenuItem *item;
        const char *keys;
        // A function rather than a reference, so that a window is asked for when its case runs.
        // The written return type turns the various window classes into ui::Form.
        std::function<ui::Form &()> window;
    };
    const std::vector<Case> cases{
        {&w.menus().Settings_Config, "F2", []() -> ui::Form & { return ui::form<settings::KV_settings>(); }},
        {&w.menus().Settings_prefs, "F3", []() -> ui::Form & { return ui::form<prefs::KV_prefs>(); }},
        {&w.menus().Log_Preferenses, "F4", []() -> ui::Form & { return ui::form<logwin::KV_Log_Setup>(); }},
        {&w.menus().Sensor_Settings, "F5",
         []() -> ui::Form & { return ui::form<logwin::KV_Sensor_Editor>(); }},
        {&w.menus().Car_settings_mnu, "Shift+F4",
         []() -> ui::Form & { return ui::form<logwin::KV_CarSettings>(); }},
        {&w.menus().log_window, "F8", []() -> ui::Form & { return ui::form<logwin::KV_Log>(); }},
        {&w.menus().Setting_Summary, "F12",
         []() -> ui::Form & { return ui::form<logwin::KV_Setting_Summary>(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        // Hidden before both routes, so that a window left open by the menu cannot make the key
        // look as if it worked.
        c.window().hide();
        c.item->click();
        EXPECT_TRUE(c.window().shown()) << "by the menu";
        c.window().hide();
        EXPECT_TRUE(press(c.keys));
        EXPECT_TRUE(c.window().shown()) << "by the key";
    }
}

TEST_F(MenuCommands, F2ShowsTuningSettingsNormalAndF8AppliesTheStoredGeometry) {
    auto &settings = ui::form<settings::KV_settings>();
    // Maximised beforehand, so that the Normal state has to come from F2.
    settings.setWindowState(ui::WindowState::Maximized);
    press("F2");
    EXPECT_EQ(settings.windowState(), ui::WindowState::Normal);

    auto &log = ui::form<logwin::KV_Log>();
    // The fields are split by tabs. The second, 12000, comes back as the window's width and the
    // fifth, 400, as its top.
    core::Write_ini_value("Log_Window_Size", "0\t12000\t9000\t300\t400\t;");
    press("F8");
    EXPECT_TRUE(log.shown());
    EXPECT_EQ(log.width(), 12000) << "the stored geometry is applied";
    EXPECT_EQ(log.top(), 400);
}

TEST_F(MenuCommands, TheGeneralButtonsShowTheirWindowsInTheStatedState) {
    auto &general = w.general();
    auto &log = ui::form<logwin::KV_Log>();
    // The log window's operations go into the same list as the main window's, with a prefix. The
    // list has to stay empty when the button is used, unlike F8, which applies the stored
    // geometry.
    log.entryHook = [this](const QString &op) { calls << "KV_Log." + op; };
    log.setWindowState(ui::WindowState::Minimized);
    general.Start_Logg_cmd[0].click();
    EXPECT_TRUE(log.shown());
    EXPECT_EQ(log.windowState(), ui::WindowState::Normal);
    EXPECT_TRUE(calls.isEmpty()) << "the button leaves the stored geometry alone";
    // The counterpart of the minimised case: a button that set Normal without looking at the state
    // would shrink this window.
    log.setWindowState(ui::WindowState::Maximized);
    general.Start_Logg_cmd[0].click();
    EXPECT_EQ(log.windowState(), ui::WindowState::Maximized) << "only a minimised window is restored";

    auto &settings = ui::form<settings::KV_settings>();
    // Minimised first, so that both the showing and the return to Normal have to come from the
    // button.
    settings.setWindowState(ui::WindowState::Minimized);
    general.Start_Logg_cmd[3].click();
    EXPECT_TRUE(settings.shown());
    EXPECT_EQ(settings.windowState(), ui::WindowState::Normal);
    general.Start_Logg_cmd[4].click();
    EXPECT_TRUE(ui::form<logwin::KV_Log_Setup>().shown());
    general.Start_Logg_cmd[5].click();
    EXPECT_TRUE(ui::form<logwin::KV_CarSettings>().shown());

    general.Start_Logg_cmd[1].click();
    EXPECT_TRUE(ui::form<logwin::Display>().shown());

    // The high-speed button and Ctrl+F8 both leave the capture window maximised.
    auto &capture = ui::form<diagnostics::KV_Log_HS>();
    // The first round goes by the button and the second by the key. Both start from a hidden
    // window in the Normal state, so the maximised state cannot be left over from the round
    // before.
    for (const bool byKey : {false, true}) {
        capture.hide();
        capture.setWindowState(ui::WindowState::Normal);
        if (byKey)
            EXPECT_TRUE(press("Ctrl+F8"));
        else
            general.Start_Logg_cmd[2].click();
        EXPECT_TRUE(capture.shown()) << byKey;
        EXPECT_EQ(capture.windowState(), ui::WindowState::Maximized) << byKey;
    }
    // Listed by button index, 0 to 6, the same numbers the clicks above use; a caption in the
    // wrong place would name another window than the one its button opens.
    const QStringList captions{"LOGGING VIEW (F8)",          "LOGGING GAUGE VIEW (Sh+F8)",
                               "HIGH SPEED LOGGING (Ct+F8)", "TUNING SETTINGS (F2)",
                               "SENSOR SETTINGS (F4)",       "CAR SETTINGS (Sh+F4)",
                               "SENSOR EDITOR (F5)"};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(general.Start_Logg_cmd[i].caption(), captions[static_cast<qsizetype>(i)]);
}

TEST_F(MenuCommands, APresetThatHidesTheSensorEditorLeavesF5DeadButNotItsButton) {
    // The item is both hidden and disabled here. Hiding alone is not the same case, since the
    // hidden but enabled Setting_Summary keeps its key.
    w.menus().Sensor_Settings.setVisible(false);
    w.menus().Sensor_Settings.setEnabled(false);
    auto &editor = ui::form<logwin::KV_Sensor_Editor>();
    editor.hide();
    press("F5");
    EXPECT_FALSE(editor.shown());
    // Button 6 reaches the editor without the menu item, so the state of the item does not hold it
    // back.
    w.general().Start_Logg_cmd[6].click();
    EXPECT_TRUE(editor.shown());
}

TEST_F(MenuCommands, RecordingOfflineIsRefusedAndOnlineAlternates) {
    auto &stream = app().stream;
    // Pressed before the session is up: one message, no recording flag and no hooked operation of
    // the main window.
    press("Ctrl+F9");
    EXPECT_EQ(fakes->messages->texts(), QStringList{"You are not ONLINE, so recording can not start"});
    EXPECT_FALSE(stream.Box_Online_Recording);
    EXPECT_TRUE(calls.isEmpty());

    // Online: REC, then PAUS of the log window.
    auto &log = ui::form<logwin::KV_Log>();
    project::document().setSaveFolder(programFile(QString()));
    // Takes the session online in two steps, the start and then the running stream, without a port
    // being opened. Recording is refused until this has been done.
    app().session.beginStart();
    app().session.streamUp();
    press("Ctrl+F9");
    EXPECT_TRUE(stream.Box_Online_Recording);
    EXPECT_TRUE(log.online().cmd_Stop_Recording.enabled());
    EXPECT_FALSE(log.online().cmd_Start_Recording.enabled());
    // The second press pauses: the recording flag falls while Box_Online stays, and the two log
    // window buttons swap their enabled states again.
    press("Ctrl+F9");
    EXPECT_FALSE(stream.Box_Online_Recording);
    EXPECT_TRUE(stream.Box_Online) << "PAUS stays online";
    EXPECT_FALSE(log.online().cmd_Stop_Recording.enabled());
    EXPECT_TRUE(log.online().cmd_Start_Recording.enabled());
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(MenuCommands, F9AndBothConnectButtonsGoOnlineOrOffline) {
    auto &log = ui::form<logwin::KV_Log>();
    auto &stream = app().stream;
    // Three ways to the same toggle. The loop runs one start and one stop through each of them and
    // names the way in its failures.
    const std::vector<std::pair<const char *, std::function<void()>>> toggles{
        {"F9", [this] { press("F9"); }},
        {"main CONNECT", [this] { w.commPanel().cmd_ONLINE.click(); }},
        {"log CONNECT", [&log] { log.online().cmd_ONLINE.click(); }},
    };
    // A port number that cannot be opened here, so the start ends in its message and leaves the
    // stream offline.
    app().core.COM_port = 99;
    for (const auto &[name, toggle] : toggles) {
        // Cleared in each round, so that a message from the previous way cannot satisfy the check.
        fakes->messages->shown.clear();
        toggle(); // the start, which finds no port here
        EXPECT_TRUE(fakes->messages->sawText("Could not open Com port. Please check settings")) << name;
        EXPECT_FALSE(stream.Box_Online) << name;
        // Since the start failed, the online state is forced through the two flags. The next
        // toggle then has a running session to stop, and the caption has to be back at CONNECT.
        stream.Box_Online = stream.Logging_busy = true;
        toggle();
        EXPECT_FALSE(stream.Box_Online) << name << ": stopped";
        EXPECT_EQ(w.commPanel().cmd_ONLINE.caption(), "CONNECT") << name;
    }
}

TEST_F(MenuCommandsRecorded, EachFileCommandAsksTheLogWindowInItsScope) {
    struct Case {
        ui::MenuItem *item;
        QString asked;
    };
    // The three engine tuning commands ask with the settings-only scope, the two project commands
    // without it; the suffix added by record tells them apart.
    const std::vector<Case> cases{
        {&w.menus().File_open, "open (settings only)"},       {&w.menus().File_save, "save (settings only)"},
        {&w.menus().File_save_As, "save as (settings only)"}, {&w.menus().mnu_OpenProject, "open"},
        {&w.menus().mnu_Save_As_Project, "save as"},
    };
    // The second round makes the dialogs throw. The request has to be the same one entry, so a
    // command that tried again or fell back to another scope after a failure would show up.
    for (bool failing : {false, true}) {
        log.failing = failing;
        for (const Case &c : cases) {
            SCOPED_TRACE(c.item->name().toStdString());
            log.asked.clear();
            // Accepts both outcomes of a failure, a passed-on exception and one handled on the
            // way, as the check concerns what was asked.
            try {
                c.item->click();
            } catch (const std::exception &) {
                // the whole-project commands pass a failure on as the log window's do
            }
            EXPECT_EQ(log.asked, QStringList{c.asked}) << (failing ? "failing" : "");
        }
    }
}

TEST_F(MenuCommands, CancelledSettingsOnlyDialogsKeepTheName) {
    // Ctrl+S of a project never saved writes under its name in the save folder.
    project::document().setSaveFolder(programFile(QString()));
    // Read before the commands run and compared at the end, so a name changed by one of the three
    // would be noticed unless a later one put it back.
    const QString name = logging::state().Current_file_name;
    for (const char *keys : {"Ctrl+O", "Ctrl+S"})
        EXPECT_TRUE(press(keys));
    w.menus().File_save_As.click();
    EXPECT_EQ(logging::state().Current_file_name, name);
}

TEST_F(MenuCommandsRecorded, ADropOpensTheFirstFileOnly) {
    // Three files give one opening, of the first. The empty list afterwards checks that the
    // handler does not reach for a first file that is not there.
    w.Form_OLEDragDrop({"/a/one.vpj", "/a/two.vpj", "/a/three.vpj"});
    w.Form_OLEDragDrop({});
    EXPECT_EQ(log.opened, QStringList{"/a/one.vpj"}) << "a drop without files opens nothing";
    // The fuel tabs let a drop through and the communication tabs refuse it; MenuDropViews sends
    // real drag events to the same two tab sets.
    EXPECT_TRUE(w.fuelPages().SSTab_Fuel.acceptsDrops);
    EXPECT_FALSE(w.SSTab_Communication.acceptsDrops);
}

TEST_F(MenuCommands, HelpOpensTheManualAndTheWebItemTheMakersPage) {
    // Changes the item's caption from "to" to "Goto" before the address; the click below still has
    // to open the full address.
    w.Set_Custom(0);
    EXPECT_EQ(w.menus().Help_wwwlink.caption(), "Goto www.velmora.se");
    EXPECT_TRUE(press("F1"));
    w.menus().Help_wwwlink.click();
    // Compared as a whole list, so the order counts as well: the manual from F1, then the page
    // from the menu item.
    EXPECT_EQ(fakes->shell->opened, (QStringList{fakes->folders->programFolder() + "/Manual/RX30_Manual.pdf",
                                                 "http://www.velmora.se"}));
    // Where nothing can be opened, a message says so.
    fakes->shell->result = false;
    press("F1");
    w.menus().Help_wwwlink.click();
    EXPECT_EQ(fakes->messages->texts(),
              (QStringList{"Could not open " + fakes->folders->programFolder() + "/Manual/RX30_Manual.pdf",
                           "Could not open http://www.velmora.se"}));
}

// The desktop entry starts this program's own executable with the file, not a program
// the folder does not hold.
TEST_F(MenuCommands, TheHiddenAssociationItemRegistersProjectFiles) {
    // Swaps in a program folder and keeps the former one. The path has a space in it, so the
    // quotes around the executable are put to the test.
    const QString installed = std::exchange(fakes->folders->program, tmp.filePath("my programs/Orvex"));
    w.menus().Associate_file_mnu.click();
    // Put back straight after the click, before the expectations, so that a failure below leaves
    // the fake folders as they were.
    fakes->folders->program = installed;
    QStringList values;
    for (const auto &e : fakes->association->entries)
        values << e.value;
    EXPECT_TRUE(values.contains("Velmora File"));
    // Exactly one value may hold the %1 placeholder: the quoted executable, a space, and then the
    // file.
    EXPECT_EQ(values.filter("%1"), QStringList{'"' + tmp.filePath("my programs/Orvex/orvex") + "\" %1"});
    EXPECT_TRUE(values.filter("RX_30.exe").isEmpty()) << values.join(" | ").toStdString();
}

TEST_F(MenuCommands, AutostartBoxesAreExclusive) {
    auto &box = w.general().Auto_Start_option;
    // Reads the ini entry itself, so the steps check what was stored and not just what the boxes
    // show.
    auto stored = [](const char *key) {
        QString v;
        core::Read_ini_value(QString::fromLatin1(key), v);
        return v;
    };
    // One setting of a box with the two stored entries and the value of the other box expected
    // after it.
    struct Step {
        size_t box;
        int value;
        QString log, live;
        int other;
    };
    // Ticking box 0 stores 1 and 0. Ticking box 1 while box 0 is on turns that into 0 and 1 and
    // clears box 0. Unticking box 1 leaves both at 0 and does not bring box 0 back.
    const std::vector<Step> steps{
        {0, 1, "1", "0", 0}, {1, 1, "0", "1", 0}, {1, 0, "0", "0", 0},
        {0, 1, "1", "0", 0}, {0, 0, "0", "0", 0},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(testing::Message() << "box " << s.box << " = " << s.value);
        box[s.box].setValue(s.value);
        EXPECT_EQ(stored("Autostart_Log"), s.log);
        EXPECT_EQ(stored("Autostart_Live"), s.live);
        // With two boxes, 1 - s.box is the index of the one that was not set.
        EXPECT_EQ(box[1 - s.box].value(), s.other);
    }
}

// Drops through the window: a map tab set passes them on, the communication tab set takes none.
class MenuDropViews : public MenuCommandsRecorded {
protected:
    MenuDropViews() : views(testing_support::installQtViews()) {
        // The views' host puts the program's links back.
        testing_support::InstalledCommands::install(&log);
    }
    // Sends a drag into the window and a drop at the centre of the target's widget.
    void dropOn(ui::Control &target, const QStringList &files) {
        ui::qt::FormWindow &win = *views->windowOf(w);
        QWidget *widget = win.widgetOf(target);
        // An ASSERT in a helper leaves just the helper, so the test goes on; it does keep the code
        // below from using a null widget.
        ASSERT_NE(widget, nullptr);
        // Owned by this function. The events keep a bare pointer to it, so it has to live until
        // both have been delivered.
        auto *mime = new QMimeData;
        QList<QUrl> urls;
        for (const QString &f : files)
            urls << QUrl::fromLocalFile(f);
        mime->setUrls(urls);
        // As a real drag: it enters the window, then drops where it entered.
        const QPoint at = widget->mapTo(&win, widget->rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&win, &enter);
        QDropEvent drop(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&win, &drop);
        // May be freed here because sendEvent returns after the event has been handled.
        delete mime;
    }
    ui::qt::QtViewHost *views;
};

TEST_F(MenuDropViews, FilesDroppedOnTheFuelTabsOpenTheFirstAndOnTheCommunicationTabsNothing) {
    w.show();
    // The tab is chosen and the redraws are flushed before the first drop, since the drop point is
    // worked out from where the widget lies in the window.
    w.sstab_Main.setTab(2);
    ui::qt::flushRedraws();
    dropOn(w.fuelPages().SSTab_Fuel, {"/p/one.vpj", "/p/two.vpj", "/p/three.vpj"});
    // The list holds one path at the end, so this drop has to add nothing to it.
    dropOn(w.SSTab_Communication, {"/p/four.vpj"});
    EXPECT_EQ(log.opened, QStringList{"/p/one.vpj"});
}

} // namespace

namespace {

// The user's road through the views: the General buttons' tab order and a tuning bar on
// the keyboard.
class MenuViews : public MenuCommands {
protected:
    MenuViews() : views(testing_support::installQtViews()) {}
    ui::qt::QtViewHost *views;
};

TEST_F(MenuViews, TabReachesReadBeforeWriteAndLogReadBeforeLogWrite) {
    w.show();
    ui::qt::FormWindow &win = *views->windowOf(w);
    QStringList order;
    // The walk starts at this widget and does not examine it. The focus chain is a ring, so coming
    // back to it ends the loop.
    QWidget *first = win.widgetOf(w.commPanel().Connect_Info);
    // Follows Qt's own focus chain, the order the Tab key uses. Widgets between the four buttons
    // are passed over, so what is checked is their order and not that they are neighbours.
    for (QWidget *at = first->nextInFocusChain(); at && at != first; at = at->nextInFocusChain())
        for (ui::Control *c : {static_cast<ui::Control *>(&w.commPanel().Read_bin_command_cmd),
                               static_cast<ui::Control *>(&w.commPanel().Write_bin_command_cmd),
                               static_cast<ui::Control *>(&w.commPanel().Read_Logmem_bin_command_cmd),
                               static_cast<ui::Control *>(&w.commPanel().Write_Logmem_bin_command_cmd)})
            if (win.widgetOf(*c) == at) order << c->name();
    // A button missing from the chain would shorten the list, so the comparison covers presence as
    // well as order.
    EXPECT_EQ(order, (QStringList{"Read_bin_command_cmd", "Write_bin_command_cmd",
                                  "Read_Logmem_bin_command_cmd", "Write_Logmem_bin_command_cmd"}));
}

TEST_F(MenuViews, PageDownOnATuningBarStoresAndMarksItsByte) {
    auto &settings = ui::form<settings::KV_settings>();
    // Shown through the menu first, so that the window's widgets are there to take the key.
    w.menus().Settings_Config.click();
    ui::qt::FormWindow &win = *views->windowOf(settings);
    settings::SettingScroll *bar = nullptr;
    // Looks for the first bar on which a page step has a predictable result: bound to a byte,
    // visible, enabled and not reversed. Its page has to be larger than 1, and a full page has to
    // fit below the maximum, so that the new value is exactly before + largeChange.
    for (size_t i = 0; i < settings.tabs().scroll.size() && !bar; ++i)
        if (settings.tabs().scroll[i].binding().byte >= 0 && settings.tabs().scroll[i].visible() &&
            settings.tabs().scroll[i].enabled() && settings.tabs().scroll[i].largeChange() > 1 &&
            !settings.tabs().scroll[i].reversed() &&
            settings.tabs().scroll[i].value() + settings.tabs().scroll[i].largeChange() <=
                settings.tabs().scroll[i].max())
            bar = &settings.tabs().scroll[i];
    // Stops here if no bar fits, as everything below uses the pointer.
    ASSERT_NE(bar, nullptr);
    const int byte = bar->binding().byte, before = bar->value();
    image::ImageState &image = image::imageState();
    // Cleared first, so that the 255 read at the end has to come from this key press.
    image.CardByte_marks[size_t(byte)] = 0;
    QWidget *widget = win.widgetOf(*bar);
    // Sent straight to the bar's widget, so the test does not depend on which window has the
    // focus.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &key);
    EXPECT_EQ(bar->value(), before + bar->largeChange()) << bar->name().toStdString() << bar->index();
    EXPECT_EQ(image.CardByte_marks[size_t(byte)], 255);
}

} // namespace

namespace {

// Every entry the user opens the menus to: a command with its caption, or a separator line.
TEST_F(MenuViews, TheMenusHoldNoDashOrEmptyEntryTheirSpacersAreSeparators) {
    w.show();
    ui::qt::flushRedraws();
    ui::qt::FormWindow &win = *views->windowOf(w);
    int separators = 0;
    // Goes through one level of actions and adds to the shared separator count. The caller names
    // the place, so a failure tells which menu holds the bad entry.
    const auto check = [&](const QList<QAction *> &actions, const QString &where) {
        for (const QAction *a : actions) {
            // Hidden entries are skipped, because the user does not meet them.
            if (!a->isVisible()) continue;
            // Cuts the text at the first tab, so that a shortcut written after it does not count
            // as part of the caption.
            const QString shown = a->text().section(QLatin1Char('\t'), 0, 0);
            if (a->isSeparator()) {
                ++separators;
                // A separator is to carry no text, which also rules out a dash left over as its
                // title.
                EXPECT_TRUE(shown.isEmpty())
                    << where.toStdString() << ": a separator titled " << shown.toStdString();
                continue;
            }
            EXPECT_FALSE(shown.isEmpty()) << where.toStdString() << ": an empty entry";
            // The number of dashes equals the length when the caption is made of dashes alone; a
            // hyphen inside a word, as in "3D-view", passes.
            EXPECT_NE(shown.count(QLatin1Char('-')), shown.size())
                << where.toStdString() << ": " << shown.toStdString();
        }
    };
    check(win.menuBar()->actions(), QStringLiteral("menu bar"));
    // The menus under the bar are checked as well, one level down. The actions of a hidden menu
    // are included, since just the entries themselves are tested for visibility.
    for (const QAction *top : win.menuBar()->actions())
        if (top->menu()) check(top->menu()->actions(), top->text());
    // "-" and "" in File, "--" between the menus and the status entries.
    EXPECT_EQ(separators, 3);
    // The total alone would not say which entries are separators, so the three spacers are looked
    // up by their own items.
    EXPECT_TRUE(win.actionOf(w.menus().separator)->isSeparator());
    EXPECT_TRUE(win.actionOf(w.menus().Space)->isSeparator());
    EXPECT_TRUE(win.actionOf(w.menus().Space_mnu)->isSeparator());
}

} // namespace
