#pragma once
// The setting summary viewer: shows the readable settings report or the project's
// log-file settings, opens and exports them as RTF and prints them.
#include "logwin/ProjectViews.h"
#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/RichTextBox.h"
#include "ui/Simple.h"

namespace logwin {

class KV_Setting_Summary : public ui::Form {
    // The report fills the window, the two view buttons side by side at its bottom right.
    // The window is not resizable, so the places are fixed (twips).
    static constexpr int kWidth = 10455, kHeight = 7290;
    static constexpr int kMargin = 120, kGap = 120;
    // The menu bar takes this much of the form's height.
    static constexpr int kMenuHeight = 300;
    static constexpr int kButtonWidth = 2400, kButtonHeight = 375;
    static constexpr int kButtonTop = kHeight - kMenuHeight - kMargin - kButtonHeight;
    static constexpr int kRight = kWidth - kMargin;

public:
    KV_Setting_Summary();

    void Form_Load() override;
    void Form_Activate() override;
    bool closesOnEscape() const override { return true; }
    void Form_GotFocus();

    UI_CONTROL(ui::RichTextBox, txt_SettingSummary,
               .at(kMargin, kMargin, kWidth - 2 * kMargin, kButtonTop - kGap - kMargin)
                   .scrollBars(ui::ScrollBars::Both));
    UI_CONTROL(ui::CommandButton, cmd_View_Box_Settings,
               .at(kRight - 2 * kButtonWidth - kGap, kButtonTop, kButtonWidth, kButtonHeight)
                   .caption("View box file settings")
                   .on([this] { cmd_View_Box_Settings_Click(); }));
    UI_CONTROL(ui::CommandButton, cmd_View_Log_Settings,
               .at(kRight - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight)
                   .caption("View log file settings")
                   .on([this] { cmd_View_Log_Settings_Click(); }));
    UI_CONTROL(ui::MenuItem, mnu_File, .caption("&File"));
    UI_CONTROL(ui::MenuItem, Open,
               .menu(mnu_File).caption("Open").shortcut("Ctrl+O").on([this] { Open_Click(); }));
    UI_CONTROL(ui::MenuItem, SaveAs,
               .menu(mnu_File).caption("Export to textfile").shortcut("Ctrl+S").on([this] {
                   SaveAs_Click();
               }));
    UI_CONTROL(ui::MenuItem, Print,
               .menu(mnu_File).caption("Print").shortcut("Ctrl+P").on([this] { Print_Click(); }));
    UI_CONTROL(ui::MenuItem, mnu_View, .caption("&View"));
    UI_CONTROL(ui::MenuItem, View_box_settings,
               .menu(mnu_View).caption("Box Settings").on([this] { View_box_settings_Click(); }));
    UI_CONTROL(ui::MenuItem, View_Log_file_settings,
               .menu(mnu_View).caption("Log Settings").on([this] { View_Log_file_settings_Click(); }));

    // Set while the viewer shows the log-file settings rather than the report.
    bool Log_view_shown = false;

    // Builds the report anew and shows it.
    void Update_Readable_Setting_Window();
    // Shows the report the last save wrote.
    void showSavedReport();

    void cmd_View_Box_Settings_Click();
    void View_box_settings_Click();
    void cmd_View_Log_Settings_Click();
    void View_Log_file_settings_Click();
    void Open_Click();
    void SaveAs_Click();
    void Print_Click();

    // The export's proposed file name: base name, "_", date and time, safe as a file name.
    QString proposedExportName() const;

private:
    project::ProjectNotice::Subscription savedShown_ =
        drawOn(project::ProjectNotice::Event::Saved, [this] { showSavedReport(); });
};

} // namespace logwin
