// The tuning window's hot keys, hidden development switches, HELP buttons and the buttons
// that open other windows. None of them reports a failure: each step runs past one.
#include "core/ErrorScope.h"
#include "settings/EngineTabs.h"
#include "ui/WindowPort.h"

namespace settings {
namespace {
// A key press delivers a character, and Ctrl+D arrives as control character 4. The constants below
// are key codes, which only the key-up handler compares, so the two sets must not be mixed.
constexpr int kCtrlD = 4;
constexpr int kF2 = 113, kF3 = 114, kF4 = 115, kF5 = 116, kF6 = 117, kF8 = 119;

// Ends every part with CR LF, the last one too, so an empty part becomes a blank line: "a", "",
// "b" gives a, an empty line, then b. Parts are read as Latin-1, so a UTF-8 literal outside ASCII
// would come out garbled.
QString shortcutLines(std::initializer_list<const char *> parts) {
    QString out;
    for (const char *p : parts)
        out += QString::fromLatin1(p) + QStringLiteral("\r\n");
    return out;
}
} // namespace

QString mapConversionHelpText() {
    return shortcutLines(
        {"If you want to change fuel or ignition map settings in any way, the program can "
         "automatically convert the old map to the new settings. (If you change MAP-sensor, map "
         "size, load or RPM axis etc.",
         "", "1) Start with saving the current settings by click at 'SAVE CURRENT FUEL/IGNITON SETTINGS'", "",
         "2) Make all changes you plan to do, like change map size, sensors (in log settings), axis "
         "settings etc",
         "", "1) Finalize by click at 'CONVERT OLD SETTINGS TO NEW'", "", "",
         "Now the old map is converted, so that the fuel and ignition values is kept at respective "
         "load and rpm."});
}

// The handlers capture this object, so it must outlive their use by the tab set and the window.
// Assigning them replaces any handler set there before.
void EngineTabs::attachShortcuts() {
    ui::TabControl &set = tabs_.KV_Settings_SSTab;
    set.onKeyPress = [this](int ascii) { KV_Settings_SSTab_KeyPress(ascii); };
    set.onKeyUp = [this](int code, int shift) { KV_Settings_SSTab_KeyUp(code, shift); };
    set.mouse.onMouseDown = [this](int button, int shift, int x, int y) {
        KV_Settings_SSTab_MouseDown(button, shift, x, y);
    };
    window_.mouse.onMouseDown = [this](int button, int shift, int x, int y) {
        Form_MouseDown(button, shift, x, y);
    };
}

void EngineTabs::KV_Settings_SSTab_KeyPress(int keyAscii) {
    if (keyAscii == kCtrlD) tabs_.Show_Debug();
}

// F2 needs only this window and is served before the port is looked up; the other keys do nothing
// when no port is installed.
void EngineTabs::KV_Settings_SSTab_KeyUp(int keyCode, int) {
    core::ErrorScope es("");
    if (keyCode == kF2) {
        es.step([&] { window_.show(); });
        es.step([&] { window_.setWindowState(ui::WindowState::Normal); });
        return;
    }
    ui::WindowPort *link = ui::portIfInstalled<ui::WindowPort>();
    if (!link) return;
    // Finding the window and showing it form one step, so a failure in either leaves the steps
    // after it to run.
    auto show = [&](ui::OtherWindow which) { es.step([&] { link->otherWindow(which).show(); }); };
    switch (keyCode) {
    case kF3:
        show(ui::OtherWindow::PcSettings);
        break;
    case kF4:
        show(ui::OtherWindow::LogSetup);
        break;
    case kF5:
        show(ui::OtherWindow::SensorEditor);
        break;
    case kF6:
        es.step([&] { link->showMap3DWindow(); });
        break;
    case kF8:
        show(ui::OtherWindow::Log);
        // A step of its own: if applying the size fails, the second show still runs.
        es.step([&] { link->applyLogWindowStoredSize(); });
        // Shown again: its stored place may have sent it behind this window.
        show(ui::OtherWindow::Log);
        break;
    default: // F7 and every other key
        break;
    }
}

// The area depends on the tab in front, so the same point can switch the mode on one tab and do
// nothing on another.
void EngineTabs::KV_Settings_SSTab_MouseDown(int, int, int x, int y) {
    if (inTabDevelopmentArea(tabs_.KV_Settings_SSTab.tab(), x, y)) tabs_.Show_Debug();
}

void EngineTabs::Form_MouseDown(int, int, int x, int y) {
    if (inWindowDevelopmentArea(x, y)) tabs_.Show_Debug();
}

void EngineTabs::Help_cmd_Click(int index) {
    ui::WindowPort *link = ui::portIfInstalled<ui::WindowPort>();
    if (!link) return;
    core::ErrorScope es("");
    es.step([&] {
        // Buttons 0 and 1 share the pictures, 2 and 3 the conversion text; any other index still
        // calls the help, with no content.
        if (index == 0 || index == 1)
            link->showHelp(ui::HelpContent::TriggerPictures, {});
        else if (index == 2 || index == 3)
            link->showHelp(ui::HelpContent::Text, mapConversionHelpText());
        else
            link->showHelp(ui::HelpContent::Nothing, {});
    });
}

void EngineTabs::Command4_Click() {
    core::ErrorScope es("");
    es.step([] {
        // The port is looked up inside the step, so a failure there is contained as well.
        if (auto *link = ui::portIfInstalled<ui::WindowPort>())
            link->otherWindow(ui::OtherWindow::HighSpeedLog).show();
    });
}

} // namespace settings
