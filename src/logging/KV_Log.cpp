#include "logging/KV_Log.h"

namespace logging {

KV_Log::KV_Log() : ui::Form("KV_Log") {
    cmd_ONLINE.setCaption(QStringLiteral("CONNECT"));
    txt_Debugg.multiLine = true;
    txt_Debugg.setVisible(false);
    add({&cmd_ONLINE, &txt_Debugg});
}

void KV_Log::Start_ONLINE() {
    if (entryHook) entryHook(QStringLiteral("Start_ONLINE"));
}

void KV_Log::Fast_Save_Long_Log_File() {
    if (entryHook) entryHook(QStringLiteral("Fast_Save_Long_Log_File"));
}

void KV_Log::cmd_Show_Current_Data_Clear() {
    if (entryHook) entryHook(QStringLiteral("cmd_Show_Current_Data_Clear"));
}

} // namespace logging
