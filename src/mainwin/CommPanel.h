#pragma once
// The communication panel of the main window, on the shell's tab set
// `SSTab_Communication`: tab 0 "Box" (direct link), tab 1 "Card". Its buttons start
// the transfers with the box or a card; the texts show their status. Its controls, for the
// panel's own files and the tests; other files take the steps of CommPanelFace.
#include <functional>
#include <vector>

#include "link/OnlineSession.h"
#include "link/WriteCommands.h"
#include "mainwin/CommPanelFace.h"
#include "mainwin/MainTransferView.h"
#include "mainwin/SwitchedSet.h"
#include "ui/CheckBox.h"
#include "ui/ControlArray.h"
#include "ui/FormPart.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"

namespace mainwin {

class MainShell;
class MainMenus;

class CommPanel : public ui::FormPart, public CommPanelFace {
    MainShell &main_;
    MainMenus &menus_;
    ui::TabControl &panel_;
    SwitchedSet &switched_;
    // The status entry's caption the stream alert covers.
    QString statusBeforeAlert_;
    // CONNECT and the status entry follow the online session: its caption as the connection
    // starts and ends, and the alert while the box is silent (until data flows again or the
    // connection ends).
    void showOnlineState(bool online);
    void showStreamAlert(bool silent);
    boxlink::OnlineSession::Notice::Subscription sessionShown_, silenceShown_, blinkShown_, dataShown_;
    bool logMemoryHeldNoSetup_ = false;
    std::vector<int> logMemoryUnknownRows_;

    // A row's tool tip and what pressing the button shows at once.
    static std::function<void(ui::Control &)> tipAndPress(const char *tip, std::function<void()> pressed) {
        return [tip, pressed = std::move(pressed)](ui::Control &c) {
            c.setToolTip(QString::fromLatin1(tip));
            if (pressed) static_cast<ui::CommandButton &>(c).onMouseDown = pressed;
        };
    }
    std::function<void()> kalderPressed() {
        return [this] { txt_KalderStatus.setText("<------>"); };
    }

public:
    CommPanel(MainShell &main, MainMenus &menus);
    // The steps of CommPanelFace.
    void cmd_ONLINE_Click() override;
    void cmd_ONLINE_KeyPress(int keyAscii) override;
    void markLiveCells() override;
    void Connect_Info_Click() override;
    QString askBoxInfo() override;
    void cmd_FindKalder_Click() override;
    void cmd_WriteKalder_Click() override;
    void cmdReadKalder_Click() override;
    void Check_Card_Present_cmd_Click() override;
    void showCardWriterFrame() override;
    void Read_bin_command_cmd_Click() override;
    void Verify_bR_Settings_Click() override;
    void Read_Logmem_bin_command_cmd_Click() override;
    bool Read_binY() override;
    // The last Read_binY found a memory that holds no log set-up and took nothing.
    bool logMemoryHeldNoSetup() const { return logMemoryHeldNoSetup_; }
    // The channel rows whose sensor the last Read_binY found no definition for.
    const std::vector<int> &logMemoryUnknownRows() const { return logMemoryUnknownRows_; }
    void EE_Read_Settings_Click() override;
    bool EE_Write_Settings_Fast_Click() override;
    void Port_scan() override;
    void enableConnect() override;
    bool isConnect(const ui::Control &control) const override;
    void showCardReaderStatus(const QString &text) override;
    void pressRead() override;
    void pressWrite() override;
    void pressLogRead() override;
    void pressLogWrite() override;
    void showStatus(const QString &text) override;
    void colourStatus(const QColor &color) override;
    void showTimerText(const QString &text) override;
    void showChecksumText(const QString &text) override;
    bool errorCodeShown() const override;
    void showErrorCodeLabel(bool shown) override;
    void showErrorIndicator(bool shown) override;
    void offerFuelVerifyView(bool offered) override;
    void setFuelVerifyView(bool on) override;
    bool fuelVerifyViewed() const override;
    void whenFuelVerifyViewClicked(std::function<void()> clicked) override;
    void showAutotuneRead(bool shown) override;

    // A mouse release on CONNECT: the main window back in front once the box had its moment.
    void cmd_ONLINE_MouseUp();
    // "Manual R/W" uncovers the frame of the raw transfer buttons, and covers it again.
    void Manual_RW_cmd_Click();
    // "Read autotune": the fuel verify view ticked, then VERIFY.
    void Read_Autotune_cmd_Click();
    // "Real" and "Map" write the main window's dump box.
    void dumpReal();
    void dumpMap();
    void Connect_Info_MouseDown();
    void txt_Chipdrive_status_Change();
    void cmd_DisConnectKalder_Click();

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
    UI_CONTROL(ui::CommandButton, Manual_RW_cmd,
               .in(panel_, 0).at(60, 1395, 2220, 375).caption("Manual R/W").on([this] {
                   Manual_RW_cmd_Click();
               }));
    UI_CONTROL(ui::Frame, Manual_Read_Write_frame,
               .in(panel_, 0).at(60, 1800, 2220, 1455).caption("Manual Read / Write").hidden());
    UI_CONTROL(
        ui::CommandButton, Write_bin_command_cmd,
        .in(Manual_Read_Write_frame).at(1140, 210, 960, 375).caption("WRITE").init(switched_.joins()).on([] {
            boxlink::Write_bin_command_cmd_Click(chosenEngineConfig());
        }));
    UI_CONTROL(ui::CommandButton, Read_bin_command_cmd,
               .in(Manual_Read_Write_frame)
                   .at(120, 210, 960, 375)
                   .caption("READ")
                   .init(switched_.joins())
                   .on([this] { Read_bin_command_cmd_Click(); }));
    UI_CONTROL(ui::CommandButton, Verify_bR_Settings,
               .in(Manual_Read_Write_frame)
                   .at(120, 615, 960, 375)
                   .caption("VERIFY")
                   .init(switched_.joins())
                   .on([this] { Verify_bR_Settings_Click(); }));
    UI_CONTROL(ui::CommandButton, Write_Logmem_bin_command_cmd,
               .in(Manual_Read_Write_frame)
                   .at(1140, 1020, 960, 375)
                   .caption("LOG WRITE")
                   .init(switched_.joins())
                   .on([] { boxlink::Write_Logmem_bin_command_cmd_Click(chosenEngineConfig()); }));
    UI_CONTROL(ui::CommandButton, Read_Logmem_bin_command_cmd,
               .in(Manual_Read_Write_frame)
                   .at(120, 1020, 960, 375)
                   .caption("LOG READ")
                   .init(switched_.joins())
                   .on([this] { Read_Logmem_bin_command_cmd_Click(); }));
    // Hidden beside VERIFY: the error counters and the developer dumps.
    UI_CONTROL(ui::CommandButton, EE_Read_Settings,
               .in(Manual_Read_Write_frame)
                   .at(1140, 615, 480, 375)
                   .caption("ERR READ")
                   .hidden()
                   .init(switched_.joins())
                   .on([this] { EE_Read_Settings_Click(); }));
    UI_CONTROL(ui::CommandButton, EE_Write_Settings_Fast,
               .in(Manual_Read_Write_frame)
                   .at(1620, 615, 480, 375)
                   .caption("ERR WRITE")
                   .hidden()
                   .init(switched_.joins())
                   .on([this] { EE_Write_Settings_Fast_Click(); }));
    UI_CONTROL(ui::CommandButton, Command5,
               .in(Manual_Read_Write_frame).at(1140, 615, 480, 375).caption("Map").hidden().on([this] {
                   dumpMap();
               }));
    UI_CONTROL(ui::CommandButton, Command1,
               .in(Manual_Read_Write_frame).at(1620, 615, 480, 375).caption("Real").hidden().on([this] {
                   dumpReal();
               }));
    UI_CONTROL(ui::CommandButton, Com_write,
               .in(panel_, 1).at(820, 120, 700, 375).caption("W old").hidden().init(switched_.joins()));
    UI_CONTROL(ui::CommandButton, Com_Read,
               .in(panel_, 1).at(60, 120, 700, 375).caption("R old").hidden().init(switched_.joins()));
    UI_CONTROL(ui::CommandButton, Com_Verify,
               .in(panel_, 1).at(1580, 120, 700, 375).caption("V old").hidden().init(switched_.joins()));
    UI_CONTROL(ui::CommandButton, Read_Card_Inbox_cmd,
               .in(panel_, 1).at(60, 555, 2220, 375).caption("Read Card").hidden().init(switched_.joins()));
    // The card writers, one frame shown at a time (the PC settings' choice).
    UI_CONTROL(ui::Frame, frame_Kalder,
               .in(panel_, 1).at(60, 120, 2220, 2505).caption("Kalder reader/writer"));
    UI_CONTROL(ui::TextBox, txt_KalderStatus,
               .in(frame_Kalder).at(120, 300, 1980, 345).text("< Kalder status >").locked().centred());
    UI_CONTROL(ui::CommandButton, cmd_FindKalder,
               .in(frame_Kalder)
                   .at(120, 765, 1980, 375)
                   .caption("Find writer")
                   .init(tipAndPress("Connect smartcard reader before reading card", kalderPressed()))
                   .on([this] { cmd_FindKalder_Click(); }));
    UI_CONTROL(ui::CommandButton, cmdReadKalder,
               .in(frame_Kalder)
                   .at(120, 1200, 1980, 375)
                   .caption("Read Card")
                   .init(tipAndPress("Read data from smartcard in reader", kalderPressed()))
                   .on([this] { cmdReadKalder_Click(); }));
    UI_CONTROL(ui::CommandButton, cmd_WriteKalder,
               .in(frame_Kalder)
                   .at(120, 1635, 1980, 375)
                   .caption("Write Card")
                   .init(tipAndPress("Write current data to smartcard in reader", kalderPressed()))
                   .on([this] { cmd_WriteKalder_Click(); }));
    UI_CONTROL(ui::CommandButton, cmd_DisConnectKalder,
               .in(frame_Kalder)
                   .at(120, 2070, 1980, 375)
                   .caption("Disc")
                   .hidden()
                   .init(tipAndPress("Disconnect smartcard reader, and then remove card from drive", {}))
                   .on([this] { cmd_DisConnectKalder_Click(); }));
    UI_CONTROL(ui::Frame, kv_crw_frame,
               .in(panel_, 1).at(60, 120, 2220, 2505).caption("Box as card writer").hidden());
    UI_CONTROL(ui::TextBox, kv_crw_text,
               .in(kv_crw_frame).at(120, 300, 1980, 345).text("< KV writer info >").locked().centred());
    UI_CONTROL(ui::CommandButton, Check_Card_Present_cmd,
               .in(kv_crw_frame)
                   .at(120, 765, 1980, 375)
                   .caption("Check if card present")
                   .init([this](ui::Control &c) {
                       switched_.join(c);
                       static_cast<ui::CommandButton &>(c).onMouseDown = [this] {
                           kv_crw_text.setText("<------>");
                       };
                   })
                   .on([this] { Check_Card_Present_cmd_Click(); }));
    // Pressing it only clears the status.
    UI_CONTROL(ui::CommandButton, Write_Card_Inbox_cmd,
               .in(kv_crw_frame)
                   .at(120, 1200, 1980, 375)
                   .caption("Write to card in box")
                   .init(tipAndPress("Write data direct to smartcard in socket",
                                     [this] { kv_crw_text.setText("<------>"); }))
                   .on([] {}));
    // The Chipdrive reader has no driver here: its buttons stay off.
    UI_CONTROL(ui::Frame, Chipdrive_frame,
               .in(panel_, 1).at(60, 120, 2220, 2505).caption("Chipdrive reader/writer").hidden());
    UI_CONTROL(ui::TextBox, txt_Chipdrive_status,
               .in(Chipdrive_frame)
                   .at(120, 300, 1980, 345)
                   .text("< Chipdrive status >")
                   .locked()
                   .centred()
                   .on([this] { txt_Chipdrive_status_Change(); }));
    UI_CONTROL(ui::CommandButton, Chipdrive_Connect,
               .in(Chipdrive_frame)
                   .at(120, 765, 1980, 375)
                   .caption("Find writer")
                   .disabled()
                   .init(tipAndPress("Check Comports for connected smartcard reader", {})));
    UI_CONTROL(ui::CommandButton, Read_Chipdrive_cmd,
               .in(Chipdrive_frame)
                   .at(120, 1200, 1980, 375)
                   .caption("Read Card")
                   .disabled()
                   .init(tipAndPress("Read data from smartcard in reader", {})));
    UI_CONTROL(ui::CommandButton, Write_Chipdrive_cmd,
               .in(Chipdrive_frame)
                   .at(120, 1635, 1980, 375)
                   .caption("Write Card")
                   .disabled()
                   .init(tipAndPress("Write current data to smartcard in reader", {})));
    // "View fuel verify", and "Read autotune" shown once the box reports an autotune.
    UI_CONTROL(ui::CheckBox, Verify_Check,
               .in(panel_, 0).at(60, 3300, 2220, 300).caption("View fuel verify"));
    UI_CONTROL(ui::CommandButton, Read_Autotune_cmd,
               .in(panel_, 0).at(60, 3660, 2220, 375).caption("Read autotune").hidden().on([this] {
                   Read_Autotune_cmd_Click();
               }));
    // Checksum, then duration and size, of the last block written: developer labels, never
    // shown; the error-code indicator.
    UI_CONTROL(ui::Label, Write_bin_checksum_labell, .in(panel_, 0).at(60, 4095, 780, 255).hidden());
    UI_ARRAY(ui::Label, 1, ErrCode_label,
             .in(panel_, 0).at(900, 4095, 1380, 255).caption("ERROR CODE").fore(Qt::red).hidden());
    // The indicator's text: hidden with it, never shown by this program.
    UI_CONTROL(ui::TextBox, Error_Codes_txt,
               .in(panel_, 0).at(900, 4095, 1380, 255).locked().hidden().overlaps());
    UI_CONTROL(ui::Label, Timer_label, .in(panel_, 0).at(60, 4410, 2220, 255).hidden());
};

} // namespace mainwin
