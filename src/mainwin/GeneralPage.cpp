/*
 * Opens the program's other windows from the general page and stores which of two views starts
 * automatically. Window buttons are told apart by index and go through the window port or the
 * menus. The two auto-start boxes exclude each other, and their state is written to the ini store
 * at each click.
 */
#include "mainwin/GeneralPage.h"

#include "core/ErrorScope.h"
#include "core/IniStore.h"
#include "mainwin/MainMenus.h"
#include "mainwin/MainShell.h"
#include "ui/Form.h"
#include "ui/WindowPort.h"

namespace mainwin {

GeneralPage::GeneralPage(MainShell &main, MainMenus &menus)
    : ui::FormPart(main.form()), menus_(menus), mainTabs_(main.mapTabs()) {}

void GeneralPage::Command11_Click() {
    core::ErrorScope es(QString{});
    es.step([] { ui::windowPort().otherWindow(ui::OtherWindow::CardConsole).show(); });
}

void GeneralPage::Start_Logg_cmd_Click(int index) {
    core::ErrorScope es(QStringLiteral("Start Logg cmd Click"));
    es.step([&] {
        // Showing a window does not undo a minimized state, so that is reset afterwards; a
        // maximized window keeps its size.
        auto restore = [](ui::OtherWindow which) {
            ui::Form &w = ui::windowPort().otherWindow(which);
            w.show();
            if (w.windowState() == ui::WindowState::Minimized) w.setWindowState(ui::WindowState::Normal);
        };
        switch (index) {
        case 0:
            restore(ui::OtherWindow::Log);
            break;
        case 1:
            restore(ui::OtherWindow::Gauges);
            break;
        case 2:
            menus_.Ocilloscope_Click();
            break;
        case 3:
            ui::windowPort().showTuningSettings();
            break;
        case 4:
            ui::windowPort().otherWindow(ui::OtherWindow::LogSetup).show();
            break;
        case 5:
            ui::windowPort().otherWindow(ui::OtherWindow::CarSettings).show();
            break;
        case 6:
            // Shown whatever the model preset did to the menu entry.
            ui::windowPort().otherWindow(ui::OtherWindow::SensorEditor).show();
            break;
        default:
            break;
        }
    });
}

// The index must be 0 or 1, since the other box is found as 1 - index. Ticking box 0 stores
// Autostart_Log as "1" and Autostart_Live as "0", then clears box 1. Both boxes may be off, but a
// click never leaves both keys at "1".
void GeneralPage::Auto_Start_option_Click(int index) {
    core::ErrorScope es(QStringLiteral("Auto start option\r\n"));
    const bool checked = Auto_Start_option[static_cast<size_t>(index)].checked();
    const QString own = index == 0 ? QStringLiteral("Autostart_Log") : QStringLiteral("Autostart_Live");
    // This branch writes only the box's own key and returns without touching the other box, which
    // ends the chain when one box clears the other.
    if (!checked) {
        es.step([&] { core::Write_ini_value(own, QStringLiteral("0")); });
        return;
    }
    es.step([&] {
        core::Write_ini_value(QStringLiteral("Autostart_Log"),
                              index == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    });
    if (index == 0)
        es.step([] { core::Write_ini_value(QStringLiteral("Autostart_Live"), QStringLiteral("0")); });
    else
        es.step([] { core::Write_ini_value(QStringLiteral("Autostart_Live"), QStringLiteral("1")); });
    // Clearing the other box runs its handler, which stores its key as "0" once more.
    es.step([&] { Auto_Start_option[static_cast<size_t>(1 - index)].setValue(0); });
}

} // namespace mainwin
