#include "app/WindowLinks.h"

#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/KV_Setting_Summary.h"
#include "prefs/KV_prefs.h"
#include "prefs/StoredChoices.h"
#include "ui/Env.h"

namespace app {
namespace {
boxlink::KV_prefs &prefs() { return ui::form<boxlink::KV_prefs>(); }
logging::KV_Log &logWindow() { return ui::form<logging::KV_Log>(); }
} // namespace

core::OtherWindowTypes WindowLinks::types() {
    return {typeid(logging::KV_Log), typeid(logging::KV_Log_Setup), typeid(boxlink::KV_prefs),
            typeid(logging::KV_Sensor_Editor), typeid(logging::KV_Setting_Summary)};
}

void WindowLinks::loadPrefs() { prefs(); }
void WindowLinks::applyStoredInterfaceLanguageAndGuide() { boxlink::applyStoredInterfaceLanguageAndGuide(prefs()); }
void WindowLinks::applyStoredComSpeed() { boxlink::applyStoredComSpeed(prefs()); }
void WindowLinks::applyStoredManualUsbDetect() { boxlink::applyStoredManualUsbDetect(prefs()); }

void WindowLinks::showAndHideLogWindow() {
    logging::KV_Log &log = logWindow();
    log.show();
    log.hide();
}

void WindowLinks::scanPorts() { prefs().Form_Activate(); }

void WindowLinks::setOsCaption(const QString &caption) {
    auto &label = prefs().Label_OS;
    label.setCaption(QString());
    label.setCaption(caption);
}

bool WindowLinks::switchCardInterfaceToWriter() {
    auto &p = prefs();
    if (!p.interface_option_a.value() && !p.interface_option_c.value() && !p.interface_option_d.value())
        return false;
    p.interface_option_d.setValue(true);
    return true;
}

void WindowLinks::startOnline() { logWindow().Start_ONLINE(); }
void WindowLinks::setErrorCodeMenuVisible(bool shown) { logWindow().mnu_Error_code.setVisible(shown); }
void WindowLinks::setOnlineButtonEnabled(bool on) { logWindow().cmd_ONLINE.setEnabled(on); }
void WindowLinks::clearCurrentData() { logWindow().cmd_Show_Current_Data_Clear(); }
void WindowLinks::showLogRowDef() { ui::form<logging::KV_Log_Setup>().Show_Log_Row_Def(); }
void WindowLinks::showLogSettingsTab() { ui::form<logging::KV_Log_Setup>().Show_Log_Settings_tab(); }

} // namespace app
