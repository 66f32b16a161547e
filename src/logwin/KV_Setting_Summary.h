#pragma once
// The setting summary viewer: shows the readable settings report or the project's
// log-file settings, opens and exports them as RTF and prints them.
#include <functional>

#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/RichTextBox.h"
#include "ui/Simple.h"

namespace logging {

class KV_Setting_Summary : public ui::Form {
public:
    KV_Setting_Summary();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_GotFocus();

    ui::RichTextBox txt_SettingSummary{"txt_SettingSummary"};
    ui::CommandButton cmd_View_Box_Settings{"cmd_View_Box_Settings"};
    ui::CommandButton cmd_View_Log_Settings{"cmd_View_Log_Settings"};
    ui::MenuItem mnu_File{"mnu_File"};
    ui::MenuItem Open{"Open"};
    ui::MenuItem SaveAs{"SaveAs"};
    ui::MenuItem Print{"Print"};
    ui::MenuItem mnu_View{"mnu_View"};
    ui::MenuItem View_box_settings{"View_box_settings"};
    ui::MenuItem View_Log_file_settings{"View_Log_file_settings"};

    // Set while the viewer shows the log-file settings rather than the report.
    bool Log_view_shown = false;

    // Builds the report into Readable_settings_text and the viewer.
    void Update_Readable_Setting_Window();

    void cmd_View_Box_Settings_Click();
    void View_box_settings_Click();
    void cmd_View_Log_Settings_Click();
    void View_Log_file_settings_Click();
    void Open_Click();
    void SaveAs_Click();
    void Print_Click();

    // The export's proposed file name: base name, "_", date and time, safe as a file name.
    QString proposedExportName() const;

    // Refreshes the box information without a message box, as "Get system info" does;
    // called with Quiet_connect_info set, and only while no online logging runs.
    std::function<void()> Connect_Info_Click;
    // The operating-system name the PC-settings window shows.
    std::function<QString()> osCaption;

private:
    // Places the controls and sizes the window.
    void layOut();
};

} // namespace logging
