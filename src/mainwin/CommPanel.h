#pragma once
// The communication panel of the main window, on the shell's tab set
// `SSTab_Communication`: tab 0 "Box" (direct link), tab 1 "Card". Its buttons start
// the transfers with the box or a card; the texts show their status.
#include <functional>

#include "link/WriteCommands.h"
#include "mainwin/MainTransferView.h"
#include "mainwin/SwitchedSet.h"
#include "ui/CheckBox.h"
#include "ui/FormPart.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"

namespace mainwin {

class BoostProgMain;

class CommPanel : public ui::FormPart {
    BoostProgMain &main_;
    ui::TabControl &panel_;
    SwitchedSet &switched_;

public:
    explicit CommPanel(BoostProgMain &main);
    BoostProgMain &main() { return main_; }
    void cmd_ONLINE_Click();

    // "Get system info" and the information query around it.
    void Connect_Info_Click();
    void Connect_Info_MouseDown();
    void txt_Chipdrive_status_Change();
    // Transfers with the box.
    void Read_bin_command_cmd_Click();
    void Verify_bR_Settings_Click();
    void Read_Logmem_bin_command_cmd_Click();
    bool Read_binY();
    void EE_Read_Settings_Click();
    void EE_Write_Settings_Fast_Click();
    // READ compares with the image instead of taking it over (set by VERIFY).
    bool Read_verify_mode = false;
    bool Verify_mismatch = false;
    // Trace lines of the write commands.
    QString Write_trace;
    // Seconds the box gets to send its log-configuration memory.
    double Log_memory_wait = 5.0;
    // The port scan after a transfer that could not reach the box (the PC-settings
    // window's); `portScan` takes its place where a caller must not touch the ports (tests).
    void Port_scan();
    std::function<void()> portScan;

    // The transfers' status box.
    UI_CONTROL(ui::TextBox, rs232_text, .in(panel_, 0).at(60, 120, 2220, 345).locked());
    // Buttons that start a transfer with the box or a card.
    UI_CONTROL(ui::CommandButton, Connect_Info,
               .in(panel_, 0)
                   .at(60, 525, 2220, 375)
                   .caption("Get system info")
                   .init([this](ui::Control &c) {
                       switched_.join(c);
                       static_cast<ui::CommandButton &>(c).onMouseDown = [this] { Connect_Info_MouseDown(); };
                   })
                   .on([this] { Connect_Info_Click(); }));
    // Usable only after the first enabling call; goes online or offline as F9 does.
    UI_CONTROL(ui::CommandButton, cmd_ONLINE,
               .in(panel_, 0)
                   .at(60, 960, 2220, 375)
                   .caption("CONNECT")
                   .disabled()
                   .init(switched_.joins())
                   .on([this] { cmd_ONLINE_Click(); }));
    UI_CONTROL(ui::CommandButton, Write_bin_command_cmd,
               .in(panel_, 0).at(1200, 1395, 1080, 375).caption("WRITE").init(switched_.joins()).on([] {
                   boxlink::Write_bin_command_cmd_Click(chosenEngineConfig());
               }));
    UI_CONTROL(ui::CommandButton, Read_bin_command_cmd,
               .in(panel_, 0).at(60, 1395, 1080, 375).caption("READ").init(switched_.joins()).on([this] {
                   Read_bin_command_cmd_Click();
               }));
    UI_CONTROL(ui::CommandButton, Verify_bR_Settings,
               .in(panel_, 0).at(60, 1830, 1080, 375).caption("VERIFY").init(switched_.joins()).on([this] {
                   Verify_bR_Settings_Click();
               }));
    UI_CONTROL(ui::CommandButton, Write_Logmem_bin_command_cmd,
               .in(panel_, 0).at(1200, 2265, 1080, 375).caption("LOG WRITE").init(switched_.joins()).on([] {
                   boxlink::Write_Logmem_bin_command_cmd_Click(chosenEngineConfig());
               }));
    UI_CONTROL(ui::CommandButton, Read_Logmem_bin_command_cmd,
               .in(panel_, 0).at(60, 2265, 1080, 375).caption("LOG READ").init(switched_.joins()).on([this] {
                   Read_Logmem_bin_command_cmd_Click();
               }));
    UI_CONTROL(ui::CommandButton, EE_Read_Settings,
               .in(panel_, 0)
                   .at(60, 2700, 1080, 375)
                   .caption("ERR READ")
                   .hidden()
                   .init(switched_.joins())
                   .on([this] { EE_Read_Settings_Click(); }));
    UI_CONTROL(ui::CommandButton, EE_Write_Settings_Fast,
               .in(panel_, 0)
                   .at(1200, 2700, 1080, 375)
                   .caption("ERR WRITE")
                   .hidden()
                   .init(switched_.joins())
                   .on([this] { EE_Write_Settings_Fast_Click(); }));
    UI_CONTROL(ui::CommandButton, Com_write,
               .in(panel_, 1).at(820, 120, 700, 375).caption("W old").hidden().init(switched_.joins()));
    UI_CONTROL(ui::CommandButton, Com_Read,
               .in(panel_, 1).at(60, 120, 700, 375).caption("R old").hidden().init(switched_.joins()));
    UI_CONTROL(ui::CommandButton, Com_Verify,
               .in(panel_, 1).at(1580, 120, 700, 375).caption("V old").hidden().init(switched_.joins()));
    UI_CONTROL(ui::CommandButton, Read_Card_Inbox_cmd,
               .in(panel_, 1).at(60, 555, 2220, 375).caption("Read Card").hidden().init(switched_.joins()));
    UI_CONTROL(
        ui::CommandButton, Check_Card_Present_cmd,
        .in(panel_, 1).at(60, 990, 2220, 375).caption("Check if card present").init(switched_.joins()));
    // The card writer's status.
    UI_CONTROL(ui::TextBox, txt_Chipdrive_status,
               .in(panel_, 1).at(60, 1425, 2220, 345).text("< Chipdrive status >").locked().on([this] {
                   txt_Chipdrive_status_Change();
               }));
    // "View fuel verify", and "Read autotune" shown once the box reports an autotune.
    UI_CONTROL(ui::CheckBox, Verify_Check,
               .in(panel_, 0).at(60, 3135, 2220, 300).caption("View fuel verify"));
    UI_CONTROL(ui::CommandButton, Read_Autotune_cmd,
               .in(panel_, 0).at(60, 3495, 2220, 375).caption("Read autotune").hidden());
    // Checksum, then duration and size, of the last block written; the error-code indicator.
    UI_CONTROL(ui::Label, Write_bin_checksum_labell, .in(panel_, 0).at(60, 3930, 780, 255));
    UI_ARRAY(ui::Label, 1, ErrCode_label,
             .in(panel_, 0).at(900, 3930, 1380, 255).caption("ERROR CODE").fore(Qt::red).hidden());
    UI_CONTROL(ui::Label, Timer_label, .in(panel_, 0).at(60, 4245, 2220, 255));
};

} // namespace mainwin
