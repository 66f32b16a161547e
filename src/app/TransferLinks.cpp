#include "app/TransferLinks.h"

#include "diagnostics/KV_Debug.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"

namespace app {

QString TransferLinks::developerTrace() {
    return ui::form<diagnostics::KV_Debug>().Text1.text();
}
void TransferLinks::setDeveloperTrace(const QString &text) {
    ui::form<diagnostics::KV_Debug>().Text1.setText(text);
}
int TransferLinks::chosenEngineConfig() {
    return ui::form<settings::KV_settings>().Engine_setup_combo.listIndex();
}

} // namespace app
