#pragma once
// The log-settings window. It owns the log setup's text blocks (building the project
// file's sections from the tables and reading them back) and the default channel
// layout. Its controls and fills come with the window itself; until then the fills
// only report their call to `entryHook`.
#include <functional>
#include <vector>

#include "logging/LogState.h"
#include "ui/Form.h"
#include "ui/TextBox.h"

namespace logwin {

class KV_Log_Setup : public ui::Form {
    static constexpr int kWidth = 12750, kHeight = 9615;

public:
    KV_Log_Setup();

    // Custom name of each channel, in two columns (channels 0..63 and 64..129). The row
    // definitions show them; until they are laid out they stay hidden.
    UI_ARRAY(ui::TextBox, logging::kLogChannels, txt_CustomSignalName, .places(customNamePlaces()).hidden());
    // The first part of a new project's name; it waits hidden for the window's layout.
    UI_CONTROL(ui::TextBox, txt_Default_Save_Name, .at(120, 120, 1815, 285).text("KVLog-").hidden());

    // Sections from the tables, before a project file is written.
    void Update_All_Log_Setting_Variables();
    void Update_Log_Settings();
    void Update_Log_Row_Def();
    void Update_Log_Sens_Def();
    void Update_Log_Dataset();

    // Tables from the sections, after a project file was cut (sensors first).
    void Read_Log_Sens_Def();
    void Read_Log_Settings();
    void Read_Log_Row_Def();

    // The keyed-line reader over a section text; its warnings show in debug mode only.
    static void get_log_file_setting(const QString &text, const QString &key, QString &setting, QString &data,
                                     int n, int d);

    // The stand-alone channel layout: the Signal_channel family and the group colours.
    void Load_All_Default_Log_Settings();
    void Load_StandAlone_Default_Signal_Names();

    // Fills of the window's controls from the tables.
    void Show_Log_Settings_tab();
    void Show_Log_Row_Def();
    void Calc_Log_Setup_Control_Positions();
    void Update_KV_Log_Setup_controls();

    std::function<void(const QString &operation)> entryHook;

private:
    void report(const char *operation);
    static std::vector<ui::Place> customNamePlaces();
};

} // namespace logwin
