/*
 * Sets up the log window's controls with their starting texts and visibility, and passes its
 * operations on. The online and display operations hand their own name to entryHook, progress goes
 * to reportProgress, and loading the form has the setup window load the default log settings.
 */
#include "logging/KV_Log.h"

#include "core/App.h"
#include "core/ErrorScope.h"
#include "logging/KV_Log_Setup.h"

namespace logging {

KV_Log::KV_Log() : ui::Form("KV_Log") {
    cmd_ONLINE.setCaption(QStringLiteral("CONNECT"));
    txt_Log_Date.setText(QStringLiteral("00000-00-00"));
    txt_Log_time.setText(QStringLiteral("00:00:00"));
    add({&txt_Log_Date, &txt_Log_time});
    for (size_t c = 0; c < Check_SignalsToView.size(); ++c) {
        Check_SignalsToView[c].setName(QStringLiteral("Check_SignalsToView"));
        // The index equals the array position, which ties each box to its channel number.
        Check_SignalsToView[c].setIndex(int(c));
        add(Check_SignalsToView[c]);
    }
    mnu_Error_code.setCaption(QStringLiteral("ERROR CODE"));
    mnu_Error_code.setVisible(false);
    add(mnu_Error_code);
    Text4.multiLine = true;
    Text4.setVisible(false);
    add({&cmd_ONLINE, &Text4});
}

void KV_Log::Start_ONLINE() {
    // The hook is optional, and calling an empty std::function would throw.
    if (entryHook) entryHook(QStringLiteral("Start_ONLINE"));
}

void KV_Log::Calc_Select_Signal_Control_Positions() {
    if (entryHook) entryHook(QStringLiteral("Calc_Select_Signal_Control_Positions"));
}

void KV_Log::cmd_Show_Current_Data_Clear() {
    if (entryHook) entryHook(QStringLiteral("cmd_Show_Current_Data_Clear"));
}

void KV_Log::setProgress(int value) {
    reportProgress(value);
}

void KV_Log::Form_Load() {
    core::ErrorScope es("");
    // Runs as a step of the error scope, on the KV_Log_Setup form obtained through core::form.
    es.step([] { core::form<KV_Log_Setup>().Load_All_Default_Log_Settings(); });
}

} // namespace logging
