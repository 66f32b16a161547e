#include "logwin/KV_Log.h"

#include "ui/Env.h"
#include "core/ErrorScope.h"
#include "logwin/KV_Log_Setup.h"

namespace logging {

KV_Log::KV_Log() : ui::Form("KV_Log") {
    cmd_ONLINE.setCaption(QStringLiteral("CONNECT"));
    txt_Log_Date.setText(QStringLiteral("00000-00-00"));
    txt_Log_time.setText(QStringLiteral("00:00:00"));
    add({&txt_Log_Date, &txt_Log_time});
    for (size_t c = 0; c < Check_SignalsToView.size(); ++c) {
        Check_SignalsToView[c].setName(QStringLiteral("Check_SignalsToView"));
        Check_SignalsToView[c].setIndex(int(c));
        add(Check_SignalsToView[c]);
    }
    mnu_Error_code.setCaption(QStringLiteral("ERROR CODE"));
    mnu_Error_code.setVisible(false);
    add(mnu_Error_code);
    Text4.multiLine = true;
    Text4.setVisible(false);
    add({&cmd_ONLINE, &Text4, &txt_Debugg});
    txt_Debugg.multiLine = true;
    txt_Debugg.setVisible(false);

    frame_File.setCaption(QStringLiteral("Select log file to open"));
    File1.pattern = QStringLiteral("*.vpj");
    Views_chk5.setIndex(5);
    Views_chk5.setCaption(QStringLiteral("File info"));
    File_Info_Frame.setCaption(QStringLiteral("File information"));
    File_Info_Frame_tmp.setCaption(QStringLiteral("File information for selected file"));
    File_Info_Frame_tmp.setVisible(false);
    txt_Log_Date_tmp.setText(QStringLiteral("00000-00-00"));
    txt_Log_Time_tmp.setText(QStringLiteral("00:00:00"));
    txt_Log_Length_tmp.setText(QStringLiteral("0.0"));
    for (ui::Control *c : std::initializer_list<ui::Control *>{&Drive1, &Dir1, &File1})
        c->placeIn(&frame_File);
    for (ui::Control *c : {&txt_Log_Date_tmp, &txt_Log_Time_tmp, &txt_Log_Length_tmp, &txt_Log_Free_Text_tmp})
        c->placeIn(&File_Info_Frame_tmp);
    txt_Log_Free_Text.placeIn(&File_Info_Frame);
    txt_Log_Free_Text.multiLine = true;
    txt_Log_Free_Text_compare.multiLine = true;
    txt_Log_Free_Text_compare.setVisible(false);
    ProgressBar1.setVisible(false);
    cmd_Scroll_Left_Comp.setCaption(QStringLiteral("< Move 2"));
    cmd_Scroll_Right_Comp.setCaption(QStringLiteral("Move 2 >"));
    cmd_Scroll_Left_Comp.setVisible(false);
    cmd_Scroll_Right_Comp.setVisible(false);
    cmd_Export_Log_vbc_settings.setCaption(QStringLiteral("Export these box settings to main program"));
    cmd_Export_Log_vbc_settings.onClick = [this] { cmd_Export_Log_vbc_settings_Click(); };
    add({&frame_File, &Drive1, &Dir1, &File1, &Views_chk5, &File_Info_Frame, &File_Info_Frame_tmp,
         &txt_Log_Date_tmp, &txt_Log_Time_tmp, &txt_Log_Length_tmp, &txt_Log_Free_Text_tmp,
         &txt_Log_Free_Text, &txt_Log_Free_Text_compare, &ProgressBar1, &cmd_Scroll_Left_Comp,
         &cmd_Scroll_Right_Comp, &cmd_Export_Log_vbc_settings});
    wireFileList();
    progressHook = [this](int value) { showProgress(value); };
    layOut();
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

} // namespace logging
