#pragma once
// The log window. Its online start and live display are built with the online
// connection; until then those operations only report their call to `entryHook`.
#include <array>
#include <functional>

#include "logging/CarData.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace logging {

class KV_Log : public ui::Form {
public:
    KV_Log();
    // Sets the default channel layout; the rest of the window's start comes with its shell.
    void Form_Load() override;

    ui::CommandButton cmd_ONLINE{"cmd_ONLINE"};
    // Error-code indicator (a menu entry without a command).
    ui::MenuItem mnu_Error_code{"mnu_Error_code"};

    // Starts online logging.
    void Start_ONLINE();
    // Hides the main window's live-data display and operating-point cursors.
    void cmd_Show_Current_Data_Clear();

    // The current log's date and time, stored with the log settings at every save.
    ui::TextBox txt_Log_Date{"txt_Log_Date"};
    ui::TextBox txt_Log_time{"txt_Log_time"};
    // The signal selector: box c draws channel c.
    std::array<ui::CheckBox, 130> Check_SignalsToView;
    // Lays the signal selector out again after the channel definitions change.
    void Calc_Select_Signal_Control_Positions();

    std::function<void(const QString &operation)> entryHook;

    // Log calculation (KV_Log_Calculation.cpp). The tables and counts live in
    // core::app().log.session; the calculated values go to LogCompareArray while
    // Compare_mode is set, else to LogArray.

    // Hidden box with the counts of lines that did not become rows.
    ui::TextBox Text4{"Text4"};

    // Reads the session's Log_data_text into LogRawArray and recalculates the log.
    void KV_Log_Data_Read();
    // Recalculates rows 1..Log_rows from LogRawArray, then speed, power and duty.
    void KV_Show_LogArray_Data();
    void Clear_Data_Arrays();
    void Clear_Compare_Data_Arrays();
    // Converts one raw row (1..6500) into calculated values; row 0 writes the channel
    // names and loads the car data. The live stream calls this for each decoded row.
    void Calculate_Data(int row);
    // Loads the session's power parameters from the car data.
    void Get_power_parameters();
    void Calculate_Power_Data();
    // Trailing (n + 1 rows) and centred (2n + 1 rows) averages of one column.
    void RPM2_Filter4(int n, int input, int output);
    void RPM2_Filter3(int n, int input, int output);

    // Where the car data comes from (the car-settings window); null: its design values.
    const CarDataSource *carDataSource = nullptr;
    // Both progress bars follow the passes through this.
    std::function<void(int value)> progressHook;
    // Moves the progress bar for steps outside the log passes (reading a project's sections).
    void setProgress(int value);

private:
    void showRowCounts();
    void writeLengthText();
    void adjustCompareRange();
    int calculatedRows() const;
    void reportProgress(int value);
    int lastProgress_ = -1;
};

} // namespace logging
