#include "logging/KV_Log.h"

namespace logging {

KV_Log::KV_Log() : ui::Form("KV_Log") {
    cmd_ONLINE.setCaption(QStringLiteral("CONNECT"));
    add({&cmd_ONLINE});
    mnu_Error_code.setCaption(QStringLiteral("ERROR CODE"));
    mnu_Error_code.setVisible(false);
    add(mnu_Error_code);
}

void KV_Log::Start_ONLINE() {
    if (entryHook) entryHook(QStringLiteral("Start_ONLINE"));
}

void KV_Log::cmd_Show_Current_Data_Clear() {
    if (entryHook) entryHook(QStringLiteral("cmd_Show_Current_Data_Clear"));
}

} // namespace logging
