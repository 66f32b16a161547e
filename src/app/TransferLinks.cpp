/*
 * Replaces or extends the text in the debug window's Text1 box, creating that window on first use.
 */
#include "app/TransferLinks.h"

#include "diagnostics/KV_Debug.h"
#include "ui/Env.h"

namespace app {

void TransferLinks::setDeveloperTrace(const QString &text) {
    ui::form<diagnostics::KV_Debug>().Text1.setText(text);
}
void TransferLinks::appendDeveloperTrace(const QString &text) {
    auto &box = ui::form<diagnostics::KV_Debug>().Text1;
    box.setText(box.text() + text);
}

} // namespace app
