/*
 * Builds the log window's menu bar as a set of control members and routes each command to the code
 * that does the work. A click goes through the shell to the file, chart or online panel, to the
 * window port, or to one of the methods declared at the end of the class. Headings stand before
 * the entries that name them in .menu(), so a new entry belongs below its heading. State also
 * flows the other way: the online panel holds references to Redraw, Clear_Log and
 * mnu_ONLINE_Status, and enables the first two as the session state changes.
 */
#pragma once
// The log window's menu bar: the commands in the bar's order, each window a command
// shows loaded on first use, and the two status entries (online state, error code).
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/LogShell.h"
#include "ui/FormPart.h"
#include "ui/MenuItem.h"
#include "ui/WindowPort.h"

namespace logwin {

class LogMenus : public ui::FormPart {
    // Kept as a reference, so the shell must outlive the menus. Handlers ask it for a panel at the
    // moment of the click, not during construction, which is what lets the menus be built before
    // the panels.
    LogShell &log_;

public:
    // Built first: every sibling is reached through the shell.
    explicit LogMenus(LogShell &log) : ui::FormPart(log.form()), log_(log) {}

    // Menus, in the menu bar's order; each window a command shows is loaded on first use.
    UI_CONTROL(ui::MenuItem, mnu_Log_File, .caption("&File"));
    // Passes no scope, so the default of Log_File_Open_Click applies; the next entry is the one
    // that names a scope.
    UI_CONTROL(ui::MenuItem, Log_File_Open,
               .menu(mnu_Log_File).caption("Open Velmora project").shortcut("Ctrl+O").on([this] {
                   log_.files().Log_File_Open_Click();
               }));
    UI_CONTROL(ui::MenuItem, Log_File_Open_OnlySettings_mnu,
               .menu(mnu_Log_File).caption("Open engine tuning only").on([this] {
                   Log_File_Open_OnlySettings_mnu_Click();
               }));
    // A lone dash as caption and no command: it parts the open entries from the save entries.
    UI_CONTROL(ui::MenuItem, mnu_File_sep1, .menu(mnu_Log_File).caption("-"));
    // The file panel's unsaved check calls the same Log_File_Save_Click when the user answers Yes,
    // then reads Unsaved_Log_File to decide whether the waiting command may go on. A change to
    // that handler therefore also reaches CLEAR.
    UI_CONTROL(ui::MenuItem, Log_File_Save,
               .menu(mnu_Log_File).caption("&Save").shortcut("Ctrl+S").on([this] {
                   log_.files().Log_File_Save_Click();
               }));
    UI_CONTROL(ui::MenuItem, Log_File_Save_As,
               .menu(mnu_Log_File).caption("Save As").on([this] { log_.files().Log_File_Save_As_Click(); }));
    // Handled by the chart panel, unlike its neighbours in this menu, which go to the file panel.
    UI_CONTROL(ui::MenuItem, Log_Picture_File_Save_As,
               .menu(mnu_Log_File).caption("Export log data").on([this] {
                   log_.chart().Log_Picture_File_Save_As_Click();
               }));
    UI_CONTROL(ui::MenuItem, print, .menu(mnu_Log_File).caption("Print Chart").shortcut("Ctrl+P").on([this] {
        log_.files().print_Click();
    }));
    // While Compare_mode is set, Save_File refuses with a message and the unsaved check lets
    // commands pass without a question.
    UI_CONTROL(ui::MenuItem, Compare_mnu, .menu(mnu_Log_File).caption("Open and compare").on([this] {
        log_.files().Compare_mnu_Click();
    }));
    UI_CONTROL(ui::MenuItem, mnu_Log_View, .caption("&View"));
    UI_CONTROL(ui::MenuItem, Log_View_Main,
               .menu(mnu_Log_View).caption("Main Window").shortcut("F7").on([this] {
                   Log_View_Main_Click();
               }));
    UI_CONTROL(ui::MenuItem, mnu_Live_Data,
               .menu(mnu_Log_View).caption("Log gauges").shortcut("Shift+F8").on([this] {
                   showGaugeWindow();
               }));
    // The handler captures nothing because the window port, not the shell, supplies the window;
    // Box_Settings_mnu works the same way.
    UI_CONTROL(ui::MenuItem, Oscilloscope,
               .menu(mnu_Log_View).caption("Digital high speed logging").shortcut("Ctrl+F8").on([] {
                   ui::windowPort().otherWindow(ui::OtherWindow::HighSpeedLog).show();
               }));
    UI_CONTROL(ui::MenuItem, View_open_file_window,
               .menu(mnu_Log_View).caption("Open file window").on([this] { View_open_file_window_Click(); }));
    UI_CONTROL(ui::MenuItem, System_settings,
               .menu(mnu_Log_View).caption("System settings").shortcut("F12").on([this] {
                   System_settings_Click();
               }));
    UI_CONTROL(ui::MenuItem, mnu_Log, .caption("&Log"));
    // Acts as a toggle despite its caption: cmd_ONLINE_Click stops the connection when Box_Online
    // is set and starts one otherwise, so F9 pressed twice can connect and then disconnect.
    UI_CONTROL(ui::MenuItem, Start_Logg, .menu(mnu_Log).caption("Go Online").shortcut("F9").on([this] {
        log_.online().cmd_ONLINE_Click();
    }));
    // The online panel enables this entry together with its CLEAR button. The handler tests
    // clearingSafe again, also refusing while a start is under way, and then offers to save an
    // unsaved recording.
    UI_CONTROL(ui::MenuItem, Clear_Log, .menu(mnu_Log).caption("Clear log").shortcut("Shift+F9").on([this] {
        log_.online().cmd_Clear_Logg_Click();
    }));
    // Enabled by the online panel in the Offline state and disabled in any other.
    UI_CONTROL(ui::MenuItem, Redraw,
               .menu(mnu_Log).caption("Redraw").shortcut("F11").on([this] { Redraw_Click(); }));
    UI_CONTROL(ui::MenuItem, mnu_Log_Settings, .caption("&Settings"));
    UI_CONTROL(ui::MenuItem, Box_Settings_mnu,
               .menu(mnu_Log_Settings).caption("Tuning Settings").shortcut("F2").on([] {
                   ui::windowPort().showTuningSettings();
               }));
    // Easily confused with Sensor_settings_mnu: this one is captioned "Sensor Settings" and shows
    // KV_Log_Setup, while that one is captioned "Sensor Editor" and shows KV_Sensor_Editor.
    UI_CONTROL(ui::MenuItem, setup_log,
               .menu(mnu_Log_Settings).caption("Sensor Settings").shortcut("F4").on([this] {
                   setup_log_Click();
               }));
    // Shortcuts are unique across the whole bar, with modified keys counted apart: F4 opens the
    // sensor settings and Shift+F4 this window.
    UI_CONTROL(ui::MenuItem, Car_Settings_mnu,
               .menu(mnu_Log_Settings).caption("Car Settings").shortcut("Shift+F4").on([this] {
                   Car_Settings_mnu_Click();
               }));
    UI_CONTROL(ui::MenuItem, Sensor_settings_mnu,
               .menu(mnu_Log_Settings).caption("Sensor Editor").shortcut("F5").on([this] {
                   Sensor_settings_mnu_Click();
               }));
    UI_CONTROL(ui::MenuItem, mnu_Settings_sep1, .menu(mnu_Log_Settings).caption("-"));
    UI_CONTROL(ui::MenuItem, Open_Default_File,
               .menu(mnu_Log_Settings).caption("Open Default settings").on([this] {
                   log_.files().Open_Default_File_Click();
               }));
    UI_CONTROL(ui::MenuItem, Save_as_Default_File,
               .menu(mnu_Log_Settings).caption("Save as Default settings").on([this] {
                   log_.files().Save_as_Default_File_Click();
               }));
    UI_CONTROL(ui::MenuItem, mnu_Log_Help, .caption("&Help"));
    UI_CONTROL(ui::MenuItem, Help_File, .menu(mnu_Log_Help).caption("Help").shortcut("F1").on([this] {
        log_.files().Help_File_Click();
    }));
    // Status entries of the menu bar: the online state (set by the online logging) and
    // the error-code indicator (a menu entry without a command).
    UI_CONTROL(ui::MenuItem, mnu_ONLINE_Status, .caption("OFFLINE").disabled());
    // Starts hidden, where the online state before it starts shown but disabled.
    UI_CONTROL(ui::MenuItem, mnu_Error_code, .caption("ERROR CODE").hidden());

    // The commands of the bar that are its own (LogMenus.cpp).
    void Log_File_Open_OnlySettings_mnu_Click();
    // Runs for mnu_Live_Data; the other methods in this list carry the name of their menu entry.
    void showGaugeWindow();
    void Log_View_Main_Click();
    void View_open_file_window_Click();
    void System_settings_Click();
    void Redraw_Click();
    void setup_log_Click();
    void Sensor_settings_mnu_Click();
    void Car_Settings_mnu_Click();
};

} // namespace logwin
