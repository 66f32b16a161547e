#pragma once
// The communication panel as the files outside it see it: the controls they read or press,
// the transfer settings and the steps behind the buttons. The panel's layout and wiring are in
// CommPanel.h, which only the panel's own files and the shell's constructor include, so a
// change there rebuilds neither the transfer code nor its tests.
#include <QString>
#include <functional>

#include "ui/CheckBox.h"
#include "ui/ControlArray.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace mainwin {

class CommPanelFace {
public:
    CommPanelFace(const CommPanelFace &) = delete;
    CommPanelFace &operator=(const CommPanelFace &) = delete;

    virtual void cmd_ONLINE_Click() = 0;
    // The online toggle's caption and the status entry, as the online connection sets them.
    virtual void showOnlineState(bool online, const QString &status) = 0;
    // The box fell silent while online: the status entry says so and the toggle turns
    // red until data flows again (or the connection ends).
    virtual void showStreamAlert(bool silent) = 0;
    // A space on CONNECT marks the live cells of both 3-D maps (the space also presses it).
    virtual void cmd_ONLINE_KeyPress(int keyAscii) = 0;
    // The live cells of both 3-D maps selected and painted red.
    virtual void markLiveCells() = 0;
    // "Get system info" and the information query around it.
    virtual void Connect_Info_Click() = 0;
    // The tune-card commands.
    virtual void cmd_FindKalder_Click() = 0;
    virtual void cmd_WriteKalder_Click() = 0;
    virtual void cmdReadKalder_Click() = 0;
    virtual void Check_Card_Present_cmd_Click() = 0;
    // The card page shows the frame of the card writer chosen in PC settings.
    virtual void showCardWriterFrame() = 0;
    // Transfers with the box.
    virtual void Read_bin_command_cmd_Click() = 0;
    virtual void Verify_bR_Settings_Click() = 0;
    virtual void Read_Logmem_bin_command_cmd_Click() = 0;
    virtual bool Read_binY() = 0;
    virtual void EE_Read_Settings_Click() = 0;
    // True only when the box confirmed every counter byte.
    virtual bool EE_Write_Settings_Fast_Click() = 0;
    // The port scan after a transfer that could not reach the box (the PC-settings
    // window's); `portScan` takes its place where a caller must not touch the ports (tests).
    virtual void Port_scan() = 0;

    // READ compares with the image instead of taking it over (set by VERIFY).
    bool Read_verify_mode = false;
    bool Verify_mismatch = false;
    // Trace lines of the write commands.
    QString Write_trace;
    // Seconds the box gets to send its log-configuration memory.
    double Log_memory_wait = 5.0;
    std::function<void()> portScan;

    // The controls other files read or press, built here and declared by their rows in CommPanel.h.
    ui::TextBox rs232_text;
    ui::CommandButton Connect_Info;
    ui::CommandButton cmd_ONLINE;
    ui::CommandButton Manual_RW_cmd;
    ui::Frame Manual_Read_Write_frame;
    ui::CommandButton Write_bin_command_cmd;
    ui::CommandButton Read_bin_command_cmd;
    ui::CommandButton Verify_bR_Settings;
    ui::CommandButton Write_Logmem_bin_command_cmd;
    ui::CommandButton Read_Logmem_bin_command_cmd;
    ui::CommandButton EE_Read_Settings;
    ui::CommandButton EE_Write_Settings_Fast;
    ui::CommandButton Command5;
    ui::CommandButton Command1;
    ui::CommandButton Com_write;
    ui::CommandButton Com_Read;
    ui::CommandButton Com_Verify;
    ui::CommandButton Read_Card_Inbox_cmd;
    ui::Frame frame_Kalder;
    ui::TextBox txt_KalderStatus;
    ui::CommandButton cmd_FindKalder;
    ui::CommandButton cmdReadKalder;
    ui::CommandButton cmd_WriteKalder;
    ui::Frame kv_crw_frame;
    ui::TextBox kv_crw_text;
    ui::CommandButton Check_Card_Present_cmd;
    ui::CommandButton Write_Card_Inbox_cmd;
    ui::Frame Chipdrive_frame;
    ui::CheckBox Verify_Check;
    ui::CommandButton Read_Autotune_cmd;
    ui::Label Write_bin_checksum_labell;
    ui::ControlArray<ui::Label, 1> ErrCode_label;
    ui::TextBox Error_Codes_txt;
    ui::Label Timer_label;

protected:
    CommPanelFace() = default;
    ~CommPanelFace() = default;
};

} // namespace mainwin
