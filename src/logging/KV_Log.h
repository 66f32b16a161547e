#pragma once
// The log window. Its online start and live display are built with the online
// connection; until then those operations only report their call to `entryHook`.
#include <array>
#include <functional>

#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace logging {

class KV_Log : public ui::Form {
public:
    KV_Log();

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
};

} // namespace logging
