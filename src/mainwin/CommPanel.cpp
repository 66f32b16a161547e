#include "mainwin/CommPanel.h"

#include "link/Waits.h"

namespace mainwin {

CommPanelFace::CommPanelFace(CommPanel &panel)
    : rs232_text(panel.rs232_text), Connect_Info(panel.Connect_Info), cmd_ONLINE(panel.cmd_ONLINE),
      Manual_RW_cmd(panel.Manual_RW_cmd), Manual_Read_Write_frame(panel.Manual_Read_Write_frame),
      Write_bin_command_cmd(panel.Write_bin_command_cmd), Read_bin_command_cmd(panel.Read_bin_command_cmd),
      Verify_bR_Settings(panel.Verify_bR_Settings),
      Write_Logmem_bin_command_cmd(panel.Write_Logmem_bin_command_cmd),
      Read_Logmem_bin_command_cmd(panel.Read_Logmem_bin_command_cmd),
      EE_Read_Settings(panel.EE_Read_Settings), EE_Write_Settings_Fast(panel.EE_Write_Settings_Fast),
      Command5(panel.Command5), Command1(panel.Command1), Com_write(panel.Com_write),
      Com_Read(panel.Com_Read), Com_Verify(panel.Com_Verify), Read_Card_Inbox_cmd(panel.Read_Card_Inbox_cmd),
      frame_Kalder(panel.frame_Kalder), txt_KalderStatus(panel.txt_KalderStatus),
      cmd_FindKalder(panel.cmd_FindKalder), cmdReadKalder(panel.cmdReadKalder),
      cmd_WriteKalder(panel.cmd_WriteKalder), kv_crw_frame(panel.kv_crw_frame),
      kv_crw_text(panel.kv_crw_text), Check_Card_Present_cmd(panel.Check_Card_Present_cmd),
      Write_Card_Inbox_cmd(panel.Write_Card_Inbox_cmd), Chipdrive_frame(panel.Chipdrive_frame),
      Verify_Check(panel.Verify_Check), Read_Autotune_cmd(panel.Read_Autotune_cmd),
      Write_bin_checksum_labell(panel.Write_bin_checksum_labell), ErrCode_label(panel.ErrCode_label),
      Error_Codes_txt(panel.Error_Codes_txt), Timer_label(panel.Timer_label) {}

CommPanel::CommPanel(BoostProgMain &main, MainMenus &menus)
    : ui::FormPart(MainWindowParts(main).form()), CommPanelFace(*this), main_(main), menus_(menus),
      panel_(main_.commTabs()), switched_(main_.switched()) {
    cmd_ONLINE.onKeyPress = [this](int keyAscii) { cmd_ONLINE_KeyPress(keyAscii); };
    cmd_ONLINE.onMouseUp = [this](int, int) { cmd_ONLINE_MouseUp(); };
    Manual_Read_Write_frame.bold = true;
}

void CommPanel::cmd_ONLINE_MouseUp() {
    boxlink::Dummy_Wait();
    main_.form().show();
}

} // namespace mainwin
