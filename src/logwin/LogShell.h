#pragma once
// The log window as its parts and the windows beside it reach it: the window itself, the
// parts, the shell's controls they write, the log calculation's entry points and the live
// display. The window (KV_Log.h) implements it; only the files that define its members
// include that header, so a change to the shell rebuilds none of the parts.
#include <QString>
#include <utility>

#include "ui/CheckBox.h"
#include "ui/ControlArray.h"
#include "ui/ProgressBar.h"
#include "ui/TextBox.h"

namespace ui {
class Form;
}

namespace project {
struct OpenHooks;
}

namespace logwin {

class LogChartPanel;
class LogFilePanel;
class LogMenus;
class LogOnlinePanel;
class LogSignalSelector;

class LogShell {
public:
    LogShell(const LogShell &) = delete;
    LogShell &operator=(const LogShell &) = delete;

    // Caption, size and showing.
    ui::Form &form() const { return form_; }

    // The parts; each is built in the shell's constructor in this order.
    virtual LogMenus &menus() const = 0;
    virtual LogFilePanel &files() const = 0;
    virtual LogChartPanel &chart() const = 0;
    virtual LogOnlinePanel &online() const = 0;
    virtual LogSignalSelector &selector() const = 0;

    // The log calculation, with the conditions of the moment (car data, live rows). The
    // calculated values go to LogCompareArray while a compared log is read, else to LogArray.
    // Reads the session's Log_data_text into LogRawArray and recalculates the log.
    virtual void KV_Log_Data_Read() = 0;
    // Recalculates rows 1..Log_rows from LogRawArray, then speed, power and duty.
    virtual void KV_Show_LogArray_Data() = 0;
    virtual void Clear_Data_Arrays() = 0;
    // An open's row calculation takes the shell's conditions, progress and row counts.
    virtual void rowCalculation(project::OpenHooks &hooks) = 0;
    virtual void Clear_Compare_Data_Arrays() = 0;

    // The live display: row `Row_2_Show` of the log becomes the current values and the live
    // rows' shown row; row 0 shows nothing. Clear hides what follows the shown row.
    virtual void cmd_Show_Current_DataPoint(int Row_2_Show) = 0;
    virtual void cmd_Show_Current_Data_Clear() = 0;
    // The bar scales of the live display.
    virtual void Read_Sensor_max_min() = 0;

    // What a part or window built before a part takes from that part through the shell,
    // so that it need not include it: the live display's choice ("Live data" 0, "Click
    // data" 1), going online and offline, and the chart's line text.
    virtual void chooseShownData(int option) = 0;
    virtual void startOnline() = 0;
    virtual void stopOnline() = 0;
    virtual void showLineText(const QString &text) = 0;

    // The progress bar: through the shell's progress hook (repeats dropped), or shown
    // directly; both move the main window's bar too.
    virtual void setProgress(int value) = 0;
    virtual void showProgress(int value) = 0;
    virtual void hideProgress() = 0;

    // The shell's controls of the same names: the progress bar below the selector, the
    // developer boxes over the chart and the "Views" strip.
    ui::ProgressBar &ProgressBar1;
    ui::TextBox &Text4;
    ui::TextBox &txt_Debugg;
    ui::ControlArray<ui::CheckBox, 6> &Views_chk;

protected:
    LogShell(ui::Form &form, ui::ProgressBar &progressBar, ui::TextBox &text4, ui::TextBox &debugBox,
             ui::ControlArray<ui::CheckBox, 6> &views)
        : ProgressBar1(progressBar), Text4(text4), txt_Debugg(debugBox), Views_chk(views), form_(form) {}
    ~LogShell() = default;

private:
    ui::Form &form_;
};

// The program's log window, loaded on first use as ui::form loads it.
LogShell &logWindow();
// The log window when it is loaded, else null (touching it would load it).
LogShell *loadedLogWindow();

} // namespace logwin
