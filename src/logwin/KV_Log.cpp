#include "logwin/KV_Log.h"

#include "core/ErrorScope.h"
#include "logwin/KV_Log_Setup.h"
#include "ui/Env.h"

namespace logwin {
using namespace logging;

KV_Log::KV_Log() : ui::Form("KV_Log") {
    buildControls();
    setWidth(kWidth);
    setHeight(kHeight);
    progressHook = [this](int value) { showProgress(value); };
}

void KV_Log::Start_ONLINE() {
    if (entryHook) entryHook(QStringLiteral("Start_ONLINE"));
}

void KV_Log::Calc_Select_Signal_Control_Positions() {
    if (entryHook) entryHook(QStringLiteral("Calc_Select_Signal_Control_Positions"));
}

void KV_Log::Fast_Save_Long_Log_File() {
    if (entryHook) entryHook(QStringLiteral("Fast_Save_Long_Log_File"));
}

void KV_Log::cmd_Show_Current_Data_Clear() {
    if (entryHook) entryHook(QStringLiteral("cmd_Show_Current_Data_Clear"));
}

void KV_Log::setProgress(int value) {
    reportProgress(value);
}

void KV_Log::Form_Load() {
    core::ErrorScope es("");
    es.step([] { ui::form<KV_Log_Setup>().Load_All_Default_Log_Settings(); });
}

void KV_Log::Log_File_Save_Click() {
    if (entryHook) entryHook(QStringLiteral("Log_File_Save_Click"));
}

void KV_Log::Update_Chart() {
    if (entryHook) entryHook(QStringLiteral("Update_Chart"));
}

} // namespace logwin
