#pragma once
// The communication panel as the files outside it see it: the steps behind its buttons and on
// its texts, and the transfer settings. Each step runs what pressing or setting its control
// ran. The panel's controls, layout and wiring are in CommPanel.h, which only the panel's own
// files, the shell's constructor and the tests include, so a change there rebuilds neither
// the transfer code nor the parts that call the panel.
#include <QString>
#include <functional>

class QColor;

namespace ui {
class Control;
}

namespace mainwin {

class CommPanelFace {
public:
    CommPanelFace(const CommPanelFace &) = delete;
    CommPanelFace &operator=(const CommPanelFace &) = delete;

    virtual void cmd_ONLINE_Click() = 0;
    // A space on CONNECT marks the live cells of both 3-D maps (the space also presses it).
    virtual void cmd_ONLINE_KeyPress(int keyAscii) = 0;
    // The live cells of both 3-D maps selected and painted red.
    virtual void markLiveCells() = 0;
    // CONNECT usable (it starts off until the program has started up).
    virtual void enableConnect() = 0;
    // Whether a control of the switched set is CONNECT, which the log window's follows.
    virtual bool isConnect(const ui::Control &control) const = 0;
    // "Get system info" and the information query around it.
    virtual void Connect_Info_Click() = 0;
    // The same query telling nothing (for the saved report): the box's answer.
    virtual QString askBoxInfo() = 0;
    // The tune-card commands.
    virtual void cmd_FindKalder_Click() = 0;
    virtual void cmd_WriteKalder_Click() = 0;
    virtual void cmdReadKalder_Click() = 0;
    virtual void Check_Card_Present_cmd_Click() = 0;
    // The card page shows the frame of the card writer chosen in PC settings.
    virtual void showCardWriterFrame() = 0;
    virtual void showCardReaderStatus(const QString &text) = 0;
    // Transfers with the box: READ, WRITE, LOG READ and LOG WRITE pressed.
    virtual void pressRead() = 0;
    virtual void pressWrite() = 0;
    virtual void pressLogRead() = 0;
    virtual void pressLogWrite() = 0;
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

    // The transfers' status box, and the developer labels of the last block written.
    virtual void showStatus(const QString &text) = 0;
    virtual void colourStatus(const QColor &color) = 0;
    virtual void showTimerText(const QString &text) = 0;
    virtual void showChecksumText(const QString &text) = 0;
    // The error-code indicator: its label alone, or the label with its text.
    virtual bool errorCodeShown() const = 0;
    virtual void showErrorCodeLabel(bool shown) = 0;
    virtual void showErrorIndicator(bool shown) = 0;
    // "View fuel verify": offered on the fuel pages, ticked (its click handler runs as on
    // a click), read, and what its click also runs.
    virtual void offerFuelVerifyView(bool offered) = 0;
    virtual void setFuelVerifyView(bool on) = 0;
    virtual bool fuelVerifyViewed() const = 0;
    virtual void whenFuelVerifyViewClicked(std::function<void()> clicked) = 0;
    // "Read autotune", shown once the box reports an autotune.
    virtual void showAutotuneRead(bool shown) = 0;

    // READ compares with the image instead of taking it over (set by VERIFY).
    bool Read_verify_mode = false;
    bool Verify_mismatch = false;
    // Trace lines of the write commands.
    QString Write_trace;
    // Seconds the box gets to send its log-configuration memory.
    double Log_memory_wait = 5.0;
    std::function<void()> portScan;

protected:
    CommPanelFace() = default;
    ~CommPanelFace() = default;
};

} // namespace mainwin
