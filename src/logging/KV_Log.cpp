#include "logging/KV_Log.h"

namespace logging {

KV_Log::KV_Log() : ui::Form("KV_Log") {
    cmd_ONLINE.setCaption(QStringLiteral("CONNECT"));
    Text4.multiLine = true;
    Text4.setVisible(false);
    add({&cmd_ONLINE, &Text4});
}

void KV_Log::Start_ONLINE() {
    if (entryHook) entryHook(QStringLiteral("Start_ONLINE"));
}

void KV_Log::cmd_Show_Current_Data_Clear() {
    if (entryHook) entryHook(QStringLiteral("cmd_Show_Current_Data_Clear"));
}

} // namespace logging
