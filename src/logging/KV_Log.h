#pragma once
// The log window. Its online start and live display are built with the online
// connection; until then those operations only report their call to `entryHook`.
#include <functional>

#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/Simple.h"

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

    std::function<void(const QString &operation)> entryHook;
};

} // namespace logging
