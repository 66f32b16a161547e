#include "support/AllWindows.h"

#include "diagnostics/KV_Debug.h"
#include "guide/Autoguide_startup_Dialog.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/KV_Setting_Summary.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/frmSplash.h"
#include "prefs/KV_prefs.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"

namespace testing_support {

std::vector<std::function<ui::Form &()>> allWindows() {
    return {
        []() -> ui::Form & { return ui::form<core::BoostProgMain>(); },
        []() -> ui::Form & { return ui::form<boxlink::KV_prefs>(); },
        []() -> ui::Form & { return ui::form<logging::KV_Log>(); },
        []() -> ui::Form & { return ui::form<logging::KV_Log_Setup>(); },
        []() -> ui::Form & { return ui::form<logging::KV_Sensor_Editor>(); },
        []() -> ui::Form & { return ui::form<logging::KV_Setting_Summary>(); },
        []() -> ui::Form & { return ui::form<settings::KV_settings>(); },
        []() -> ui::Form & { return ui::form<diagnostics::KV_Debug>(); },
        []() -> ui::Form & { return ui::form<core::frmSplash>(); },
        []() -> ui::Form & { return ui::form<guide::Autoguide_startup_Dialog>(); },
    };
}

} // namespace testing_support
