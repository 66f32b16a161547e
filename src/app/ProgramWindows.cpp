/*
 * Keeps one ordered table of the program's windows and derives both closing orders from it. Each
 * entry pairs a window's type with a function that fetches it. The shut-down order is the table
 * without the main window, and the exit order is cut down further from that, so a window added to
 * the table reaches both unless it is removed by name.
 */
#include "app/ProgramWindows.h"

#include "cards/frm_KalderII.h"
#include "diagnostics/KV_CrankView.h"
#include "diagnostics/KV_Debug.h"
#include "diagnostics/KV_Log_HS.h"
#include "guide/Autoguide_startup_Dialog.h"
#include "guide/KV_AutoSetup_frm.h"
#include "logwin/Display.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_RPM.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/KV_Setting_Summary.h"
#include "logwin/Online_dialog.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/Graph3DWindow.h"
#include "mainwin/KV_Help.h"
#include "mainwin/KV_Verify_frm.h"
#include "mainwin/Map3DWindow.h"
#include "mainwin/frmSplash.h"
#include "prefs/KV_prefs.h"
#include "settings/KV_Transform_3D.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"

namespace app {
namespace {

// The lambda only stores how to reach the window. Building the table therefore loads no window;
// calling an entry's function does.
template <class F> ProgramWindow window() {
    return {typeid(F), []() -> ui::Form & { return ui::form<F>(); }};
}

} // namespace

// The table is built on the first call and the same one is returned from then on, so references to
// it stay valid. The position of a line matters, since both orders below keep it.
const std::vector<ProgramWindow> &programWindows() {
    // One window a line, in the shut-down's order.
    // clang-format off
    static const std::vector<ProgramWindow> windows{
        window<mainwin::BoostProgMain>(),
        window<guide::Autoguide_startup_Dialog>(),
        window<mainwin::Graph3DWindow>(),
        window<mainwin::Map3DWindow>(),
        window<guide::KV_AutoSetup_frm>(),
        window<diagnostics::KV_CrankView>(),
        window<diagnostics::KV_Debug>(),
        window<diagnostics::KV_Log_HS>(),
        window<logwin::KV_Log>(),
        window<logwin::KV_Log_Setup>(),
        window<logwin::KV_CarSettings>(),
        window<prefs::KV_prefs>(),
        window<logwin::KV_RPM>(),
        window<logwin::KV_Sensor_Editor>(),
        window<logwin::KV_Setting_Summary>(),
        window<settings::KV_settings>(),
        window<mainwin::KV_Verify_frm>(),
        window<cards::frm_KalderII>(),
        window<logwin::Display>(),
        window<settings::KV_Transform_3D>(),
        window<logwin::Online_dialog>(),
        window<mainwin::KV_Help>(),
        window<mainwin::frmSplash>(),
    };
    // clang-format on
    return windows;
}

// Returns a fresh copy that the caller may change: the 23 entries of the table give 22 types here.
std::vector<std::type_index> shutDownOrder() {
    std::vector<std::type_index> order;
    for (const ProgramWindow &w : programWindows())
        if (w.type != std::type_index(typeid(mainwin::BoostProgMain))) order.push_back(w.type);
    return order;
}

std::vector<std::type_index> exitOrder() {
    // The guide's question and the splash stay; the main window's unload closes them.
    std::vector<std::type_index> order = shutDownOrder();
    // Erasing by value keeps the rest in order and does nothing if the type is absent. The three
    // erasures take the 22 types down to 19.
    std::erase(order, std::type_index(typeid(guide::Autoguide_startup_Dialog)));
    std::erase(order, std::type_index(typeid(mainwin::frmSplash)));
    // The fuel-verify window goes with the main window.
    std::erase(order, std::type_index(typeid(mainwin::KV_Verify_frm)));
    return order;
}

} // namespace app
