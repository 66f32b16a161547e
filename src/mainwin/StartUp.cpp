// Start-up and shut-down of the program: the main window's load, first activation
// and unload, File > Exit, the branding and the debug log's first line.
#include <QDir>
#include <QLocale>
#include <functional>
#include <typeindex>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/IniCheck.h"
#include "core/IniStore.h"
#include "core/SaveLeftovers.h"
#include "image/CardImage.h"
#include "image/KeepChanges.h"
#include "image/KeptImage.h"
#include "link/BoxState.h"
#include "link/OsCaption.h"
#include "link/PortControl.h"
#include "link/PortState.h"
#include "link/StreamState.h"
#include "link/TransferState.h"
#include "link/Waits.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanelFace.h"
#include "mainwin/FuelPages.h"
#include "mainwin/GeneralPage.h"
#include "mainwin/IgnitionPagesFace.h"
#include "mainwin/MainMenus.h"
#include "mainwin/MainState.h"
#include "mainwin/PwmPagesFace.h"
#include "mainwin/frmSplash.h"
#include "ui/ChoicesPort.h"
#include "ui/Env.h"
#include "ui/OnlinePort.h"
#include "ui/ProjectFilePort.h"
#include "ui/TransferPort.h"
#include "ui/WindowPort.h"

namespace mainwin {
namespace {

const QString kWebHost = QStringLiteral("www.velmora.se");
const QString kUnkeptChangesQuestion =
    QStringLiteral("The settings hold changes that are neither written to the box nor saved to a file.\r\n"
                   "Save them to a file before closing?\r\n\r\n"
                   "Yes: save them, No: close without them, Cancel: keep working.");

void applyPortDefaults(boxlink::SerialPort &port) {
    port.setDTREnable(false);
    port.setHandshaking(boxlink::Handshake::None);
    port.setInBufferSize(16384);
    port.setInputLen(0);
    port.setNullDiscard(false);
    port.setOutBufferSize(16384);
    port.setRThreshold(100);
    port.setRTSEnable(false);
}

void Init_Debug_File() {
    core::ErrorScope es(QStringLiteral("Init Debug file\r\n"));
    es.step([&] {
        if (!core::debugLog().open(QDir(core::folders().programFolder()).filePath("Debug_file.log"))) return;
        const QDateTime now = core::clock().now();
        core::debugLog().write(
            "Kestrin started: " + QLocale::system().toString(now.date(), QLocale::ShortFormat) + " " +
            now.time().toString("HH:mm:ss"));
    });
}

void Set_custom_logfilename() {
    core::ErrorScope es(QStringLiteral("Set custom logfilename"));
    es.step(
        [&] { core::state().Default_settings_file = QStringLiteral("RX30_Default_Project_Settings.vpj"); });
}

} // namespace

void BoostProgMain::EnumerateList(int, bool, bool) {
    core::ErrorScope es("Enumerate list");
    es.step([] {
        boxlink::portState().OS_version = core::platform().os->detect();
        const auto caption = boxlink::osCaption(boxlink::portState().OS_version);
        if (!caption) return;
        ui::choicesPort().setOsCaption(*caption);
    });
}

void BoostProgMain::Set_Custom(int16_t customer) {
    core::CoreState &core = core::state();
    core::ErrorScope es(QStringLiteral("Set custom"));
    es.step([&] { mainState().Company_text = QStringLiteral("Velmora AB"); });
    es.step([&] { general().White_background.setVisible(true); });
    es.step([&] {
        SSTab_Communication.setTabCaption(1, QStringLiteral("TuneCard"));
        SSTab_Communication.setTabCaption(0, QStringLiteral("RX-box"));
    });
    es.step([&] {
        core.Title_prefix = QStringLiteral("VELMORA RX20 and RX30 Interface Software - ");
        core.Ini_file_name = QStringLiteral("RX30.ini");
        mainState().Product_text = QStringLiteral("RX30 Interface Software");
    });
    es.step([&] {
        menus().Help_wwwlink.setCaption("Goto " + kWebHost);
        mainState().Web_link_text = kWebHost;
    });
    es.step([&] { core.User_Preset_index = 0; });
    es.step([&] {
        general().CompLogo.setVisible(true);
        general().CompLogo2.setVisible(false);
    });
    es.step([&] { mainState().Custom_customer = customer; });
    es.step([&] { Set_custom_logfilename(); });
}

void BoostProgMain::Form_Load() {
    core::CoreState &core = core::state();
    auto &port = boxlink::portState();
    auto &transfers = boxlink::transferState();
    auto &box = boxlink::boxState();
    core::ErrorScope es(QStringLiteral("BostProgMain Form Load"));
    startedUp_ = true;

    es.step([&] { ui::form<frmSplash>().show(); });
    es.step([&] { Init_Debug_File(); });
    // A failure before the log was open goes in under the log's own label.
    if (es.failed()) {
        core::debugLog().write("Error in Init Debug file\r\n" + es.lastDescription());
        es.forget();
    }
    // Before the first preference is read, so a damaged file is named once, not by its effects.
    es.step([] { core::checkIniFile(); });
    es.step([&] {
        port.Baud_rate = 115200;
        applyPortDefaults(port.MSComm1);
    });
    es.step([&] {
        core.Starting_up = true;
        core.Debug_mode = false;
    });
    es.step([&] { boxlink::Dummy_Wait(); });
    es.step([&] {
        transfers.Box_read_busy = false;
        transfers.Box_write_busy = false;
    });
    // Its first use loads the PC-settings window, before the branding is set.
    es.step([&] {
        ui::choicesPort().loadPrefs();
        EnumerateList(0, false, false);
    });
    es.step([&] { KeyPreview = true; });
    es.step([&] {
        general().Label_Comments.setCaption(kProgramComment);
        general().Version_label.setCaption("Ver. " + programVersion() + " RX20/30");
    });
    es.step([&] {
        mainState().Custom_customer = 0;
        mainState().Custom_variant = 2;
    });
    es.step([&] { Set_Custom(mainState().Custom_customer); });
    es.step([&] { box.Quiet_connect_info = false; });
    es.step([&] { ui::choicesPort().applyStoredInterfaceLanguageAndGuide(); });
    es.step([&] { mainState().Version_text = programVersion(); });
    es.step([&] { fuelPages().tblctrl.setVisible(false); });
    es.step([&] { mainState().Undo_suppress = false; });
    es.step([&] { core::Init_ini_file(); });
    es.step([&] { ui::choicesPort().loadUserPreset(); });
    es.step([&] { image::Init_Cardbyte(); });
    es.step([&] { Init_Tabs(); });
    es.step([&] {
        fuelPages().tblctrl.setLeft(4450);
        fuelPages().tblctrl.setTop(1080);
    });
    es.step([&] {
        sstab_Main.setTab(0);
        fuel().showPage(0);
        ignition().showPage(0);
        pwm().showPage(0);
        SSTab_Communication.setTab(0);
    });
    es.step([&] {
        fuelPages().SSTab_Fuel.setTabVisible(3, false);
        SSTab_Communication.setTabVisible(1, false);
    });
    es.step([&] { Show_Right_Tabs(); });
    // The log window names what killed saves left in the log folder as it lists it; the
    // default project's are in the program folder.
    es.step([&] { ui::windowPort().showAndHideLogWindow(); });
    es.step([] { core::nameSaveLeftovers(core::folders().programFolder()); });
    es.step([&] { ui::choicesPort().applyStoredComSpeed(); });
    es.step([&] { ui::choicesPort().applyStoredManualUsbDetect(); });
    es.step([&] { ui::transferPort().scanPorts(); });
    es.step([&] { Get_Default_Window_Size(); });
    es.step([&] { Update_All(); });
    // What the program started with is nothing to save at exit.
    es.step([&] { image::keepImage(); });
    es.step([&] {
        menus().mnu_Error_Code.setVisible(false);
        menus().mnu_Error_Code.setChecked(true);
        ui::onlinePort().setErrorCodeMenuVisible(false);
    });
    es.step([&] { core.Settings_valid = false; });
    es.step([&] { comm().enableConnect(); });
    es.step([&] { Check_connection_timer.fire(); });
    es.step([&] {
        if (box.Box_connected) return;
        Check_connection_timer.setInterval(1500);
        Check_connection_timer.setTimerEnabled(true);
    });
    es.step([&] { ui::forms().unload<frmSplash>(); });
    es.step([&] { core.Starting_up = false; });
}

void BoostProgMain::Form_Activate() {
    core::CoreState &core = core::state();
    if (core.Autoguide_at_start != 1) return;
    ui::choicesPort().showStartupGuide();
    // In memory only: the stored choice keeps offering it at the next start.
    core.Autoguide_at_start = 0;
}

bool BoostProgMain::Form_QueryUnload() {
    return keepUnkeptChanges();
}

bool BoostProgMain::keepUnkeptChanges() {
    if (!startedUp_ || exitAnswered_) return true;
    // A cancelled or failed save keeps the program and the changes.
    if (!image::goesOn(image::askToKeepChanges(kUnkeptChangesQuestion),
                       [] { ui::projectFilePort().saveSettingsAsked(); }))
        return false;
    exitAnswered_ = true;
    return true;
}

void BoostProgMain::Form_Unload() {
    if (!startedUp_) return;
    // Errors of the shut-down itself are not logged; the other windows log theirs.
    auto quietly = [](auto &&f) {
        try {
            f();
        } catch (const std::exception &) {
        }
    };
    quietly([&] { Save_Display_Window_Size(); });
    core::state().Exiting = true;
    // Online, the stream stops ("Q") while the port is still open.
    if (boxlink::streamState().Box_Online) quietly([] { ui::onlinePort().stopOnline(); });
    quietly([&] {
        boxlink::SerialPort &port = boxlink::portState().MSComm1;
        if (!port.portOpen()) return;
        port.output(QStringLiteral("v"));
        boxlink::Control_MSComm(false);
    });
    for (const std::type_index &t : ui::windowPort().shutDownOrder())
        quietly([&] { ui::forms().close(t); });
    // A window without an entry above must not keep the program alive.
    for (const std::type_index &t : ui::forms().loadedTypes())
        if (t != std::type_index(typeid(BoostProgMain))) quietly([&] { ui::forms().close(t); });
    core::debugLog().close();
}

void MainMenus::File_exit_Click() {
    // Before anything closes: the answer may keep the program running.
    if (!static_cast<BoostProgMain &>(main_.form()).keepUnkeptChanges()) return;
    core::state().Exiting = true;
    for (const std::type_index &t : ui::windowPort().exitOrder()) {
        try {
            ui::forms().close(t);
        } catch (const std::exception &) {
        }
    }
    // Like the close box: a handler still running (the poll, a transfer) keeps the
    // window until it returns; the shut-down runs then.
    ui::forms().close<BoostProgMain>();
}

} // namespace mainwin
