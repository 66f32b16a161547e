/*
 * Builds the menu tree from UI_CONTROL declarations and ties its entries to commands. An entry
 * without .menu sits on the bar itself; one with .menu hangs under a parent declared above it. A
 * click runs the lambda given to .on, which calls a handler of this class or goes straight to the
 * undo part or another window. The status entries at the end have no command; LiveDataPanel shows
 * and hides mnu_Error_Code with the live row. No shortcut is used twice in this tree, so a new
 * entry needs a free one.
 */
#pragma once
// The main window's menu bar: the menus in the bar's order, then the status entries
// (connection, engine, online state) and the error-code indicator. The commands that
// only show another window or run another family's command live here; the rest are
// the window's.
#include "mainwin/FastWriteUndo.h"
#include "mainwin/MainShell.h"
#include "ui/FormPart.h"
#include "ui/MenuItem.h"
#include "ui/WindowPort.h"

namespace mainwin {

// The entries' lambdas keep this, so a MainMenus must stay where it was built; in a copy they
// would still call the old object.
class MainMenus : public ui::FormPart {
    MainShell &main_;

public:
    explicit MainMenus(MainShell &main);

    // File > Exit: every window closed in the exit order, the main window last.
    void File_exit_Click();
    // The communication panel's tab and the card interface, from the hidden menu entries.
    void toggle_interface_box_chip_Click();
    void toggle_interface_Click();
    // View > "3D-view": the 3-D map window, then the 3-D graph window as "3D View" shows it.
    void View_3D_map_Click();
    // "View write status": the transfer log shown or hidden.
    void View_write_debug_Click();

    // Project files: the log window's commands, the whole project or the settings alone.
    void mnu_OpenProject_Click();
    void mnu_Save_As_Project_Click();
    void File_open_Click();
    void File_save_Click();
    void File_save_as_Click();
    // Serves the entry Go Online / Offline; starting and stopping a recording is the separate
    // command after it.
    void Direct_startlog_Click();
    void mnu_Start_Recording_Click();
    void log_window_Click();
    // The high-speed capture window, maximised (Ctrl+F8 and its "General" button).
    void Ocilloscope_Click();
    // This and the next two serve View entries that start hidden.
    void Setting_Summary_Click();
    void Crank_view_Click();
    void Debug_View_Click();
    void Settings_Config_Click();
    void Settings_prefs_Click();
    // Serves the entry captioned Sensor Settings; the handler named Sensor_Settings_Click after it
    // serves Sensor Editor.
    void Log_Preferenses_Click();
    void Sensor_Settings_Click();
    void Car_settings_mnu_Click();
    void Help_wwwlink_Click();
    void Help_Kestrin_Click();
    void Help_About_Click();
    void Associate_file_mnu_Click();

    // The menu tree (menus first, then the status entries of the bar). Entries of windows
    // not built yet stay disabled; those of hidden menus keep their shortcuts.
    UI_CONTROL(ui::MenuItem, File_menu, .caption("&File"));
    UI_CONTROL(ui::MenuItem, mnu_OpenProject,
               .menu(File_menu).caption("Open Velmora project").on([this] { mnu_OpenProject_Click(); }));
    UI_CONTROL(ui::MenuItem, File_open,
               .menu(File_menu).caption("&Open Engine tuning only").shortcut("Ctrl+O").on([this] {
                   File_open_Click();
               }));
    UI_CONTROL(ui::MenuItem, Space, .menu(File_menu).caption(""));
    UI_CONTROL(ui::MenuItem, mnu_Save_As_Project,
               .menu(File_menu).caption("Save As, Velmora Project").on([this] {
                   mnu_Save_As_Project_Click();
               }));
    UI_CONTROL(ui::MenuItem, File_save,
               .menu(File_menu).caption("&Save Engine tuning only").shortcut("Ctrl+S").on([this] {
                   File_save_Click();
               }));
    UI_CONTROL(ui::MenuItem, File_save_As,
               .menu(File_menu).caption("&Save As,  Engine tuning only").on([this] {
                   File_save_as_Click();
               }));
    UI_CONTROL(ui::MenuItem, separator, .menu(File_menu).caption("-"));
    UI_CONTROL(ui::MenuItem, File_exit,
               .menu(File_menu).caption("E&xit").shortcut("Ctrl+Q").on([this] { File_exit_Click(); }));
    // Hidden as a whole, so undo and redo are reached by Ctrl+Z and Ctrl+Y.
    UI_CONTROL(ui::MenuItem, Edit_menu, .caption("&Edit").hidden());
    // The undo part is asked for at the click and not kept from the constructor, so it may be
    // built after the menus.
    UI_CONTROL(ui::MenuItem, edit_undo, .menu(Edit_menu).caption("Undo").shortcut("Ctrl+Z").on([this] {
        main_.fastWriteUndo().edit_undo_Click();
    }));
    UI_CONTROL(ui::MenuItem, edit_redo, .menu(Edit_menu).caption("Redo").shortcut("Ctrl+Y").on([this] {
        main_.fastWriteUndo().edit_redo_Click();
    }));
    // Cut, Copy and Paste carry a caption and a shortcut but no command, and start disabled.
    UI_CONTROL(ui::MenuItem, Edit_Cut, .menu(Edit_menu).caption("Cut").shortcut("Ctrl+X").disabled());
    UI_CONTROL(ui::MenuItem, Edit_Copy, .menu(Edit_menu).caption("Copy").shortcut("Ctrl+C").disabled());
    UI_CONTROL(ui::MenuItem, Edit_Paste, .menu(Edit_menu).caption("Paste").shortcut("Ctrl+V").disabled());
    UI_CONTROL(ui::MenuItem, KV_Communication, .caption("&Communication"));
    UI_CONTROL(ui::MenuItem, toggle_interface_box_chip,
               .menu(KV_Communication)
                   .caption("Tune Card or Direct communication")
                   .shortcut("Ctrl+R")
                   .hidden()
                   .on([this] { toggle_interface_box_chip_Click(); }));
    UI_CONTROL(ui::MenuItem, toggle_interface,
               .menu(KV_Communication)
                   .caption("Toggle between Card writers ")
                   .shortcut("Ctrl+T")
                   .hidden()
                   .on([this] { toggle_interface_Click(); }));
    // F9 and Ctrl+F9 are a pair: the plain key goes online or offline, the one with Ctrl starts or
    // stops the recording.
    UI_CONTROL(ui::MenuItem, Direct_startlog,
               .menu(KV_Communication).caption("Go Online / Offline").shortcut("F9").on([this] {
                   Direct_startlog_Click();
               }));
    UI_CONTROL(ui::MenuItem, mnu_Start_Recording,
               .menu(KV_Communication).caption("Start/Stop Recording").shortcut("Ctrl+F9").on([this] {
                   mnu_Start_Recording_Click();
               }));
    UI_CONTROL(ui::MenuItem, View_menu, .caption("&View"));
    UI_CONTROL(ui::MenuItem, View_3D_map,
               .menu(View_menu).caption("3D-view").shortcut("F6").on([this] { View_3D_map_Click(); }));
    UI_CONTROL(ui::MenuItem, log_window,
               .menu(View_menu).caption("Log window").shortcut("F8").on([this] { log_window_Click(); }));
    // Needs nothing from this object, so the lambda captures nothing. A double click on the live
    // data frame opens the same gauges window.
    UI_CONTROL(ui::MenuItem, mnu_Live_Data,
               .menu(View_menu).caption("Log gauges").shortcut("Shift+F8").on([] {
                   ui::windowPort().otherWindow(ui::OtherWindow::Gauges).show();
               }));
    UI_CONTROL(ui::MenuItem, Ocilloscope,
               .menu(View_menu).caption("Digital high speed logging").shortcut("Ctrl+F8").on([this] {
                   Ocilloscope_Click();
               }));
    UI_CONTROL(ui::MenuItem, Setting_Summary,
               .menu(View_menu).caption("Setting Summary").shortcut("F12").hidden().on([this] {
                   Setting_Summary_Click();
               }));
    // Not to be mixed up with Auto_Setup in the Settings menu: both show the same window, but this
    // one starts hidden and disabled, so the user gets there by the other.
    UI_CONTROL(ui::MenuItem, AutoSetup, .menu(View_menu).caption("Auto Setup").hidden().disabled().on([] {
        ui::windowPort().otherWindow(ui::OtherWindow::AutoSetup).show();
    }));
    UI_CONTROL(ui::MenuItem, Crank_view,
               .menu(View_menu).caption("Crank viewer").shortcut("Ctrl+F1").hidden().on([this] {
                   Crank_view_Click();
               }));
    // Stands for the card bytes, going by its caption; the transfer log is View_write_debug below,
    // in spite of the like names.
    UI_CONTROL(ui::MenuItem, Debug_View,
               .menu(View_menu).caption("View cardbytes").shortcut("Ctrl+D").hidden().on([this] {
                   Debug_View_Click();
               }));
    UI_CONTROL(ui::MenuItem, View_write_debug,
               .menu(View_menu).caption("View write status").shortcut("Ctrl+E").on([this] {
                   View_write_debug_Click();
               }));
    // The first four entries take F2 to F5 in their order in the menu, so moving one breaks that
    // row.
    UI_CONTROL(ui::MenuItem, Settings_menu, .caption("&Settings"));
    UI_CONTROL(ui::MenuItem, Settings_Config,
               .menu(Settings_menu).caption("Tuning Settings").shortcut("F2").on([this] {
                   Settings_Config_Click();
               }));
    UI_CONTROL(ui::MenuItem, Settings_prefs,
               .menu(Settings_menu).caption("PC Settings").shortcut("F3").on([this] {
                   Settings_prefs_Click();
               }));
    UI_CONTROL(ui::MenuItem, Log_Preferenses,
               .menu(Settings_menu).caption("Sensor Settings").shortcut("F4").on([this] {
                   Log_Preferenses_Click();
               }));
    // Its caption is Sensor Editor; the text Sensor Settings belongs to Log_Preferenses above. A
    // search by caption and one by name lead to different entries.
    UI_CONTROL(ui::MenuItem, Sensor_Settings,
               .menu(Settings_menu).caption("Sensor Editor").shortcut("F5").on([this] {
                   Sensor_Settings_Click();
               }));
    UI_CONTROL(ui::MenuItem, Car_settings_mnu,
               .menu(Settings_menu).caption("Car Settings").shortcut("Shift+F4").on([this] {
                   Car_settings_mnu_Click();
               }));
    // Opens its window straight from the lambda, so no Click method of the class goes with it.
    UI_CONTROL(ui::MenuItem, Auto_Setup, .menu(Settings_menu).caption("Auto setup guide").on([] {
        ui::windowPort().otherWindow(ui::OtherWindow::AutoSetup).show();
    }));
    UI_CONTROL(ui::MenuItem, Help_menu, .caption("&Help"));
    UI_CONTROL(ui::MenuItem, Help_wwwlink,
               .menu(Help_menu).caption("to www.velmora.se").on([this] { Help_wwwlink_Click(); }));
    UI_CONTROL(ui::MenuItem, Help_Kestrin,
               .menu(Help_menu).caption("Help").shortcut("F1").on([this] { Help_Kestrin_Click(); }));
    UI_CONTROL(ui::MenuItem, Help_About,
               .menu(Help_menu).caption("About").on([this] { Help_About_Click(); }));
    // Starts hidden with its command already tied, so making it visible is enough to offer it.
    UI_CONTROL(ui::MenuItem, Associate_file_mnu,
               .menu(Help_menu).caption("Associate file").hidden().on([this] {
                   Associate_file_mnu_Click();
               }));
    // Has no parent and no command: it stands on the bar between the menus and the status entries.
    UI_CONTROL(ui::MenuItem, Space_mnu, .caption("--"));
    // Connection poll and its displays (top-level entries used as status lines).
    UI_CONTROL(ui::MenuItem, Online_mnu, .caption("System not connected").disabled());
    // Disabled, so it can be read but not picked; the caption is what shows until it is first
    // changed.
    UI_CONTROL(ui::MenuItem, Engine_OnOff_mnu, .caption("Engine off").disabled());
    // Starts as OFFLINE beside System not connected and Engine off, so the three agree before the
    // first poll.
    UI_CONTROL(ui::MenuItem, mnu_ONLINE_Status, .caption("OFFLINE").disabled());
    // An indicator entry without a command.
    UI_CONTROL(ui::MenuItem, mnu_Error_Code, .caption("ERROR CODE").hidden());
};

} // namespace mainwin
