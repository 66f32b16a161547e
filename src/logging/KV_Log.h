#pragma once
// The log window. Its online start and live display are built with the online
// connection; until then those operations only report their call to `entryHook`.
#include <functional>

#include "ui/Form.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace logging {

class KV_Log : public ui::Form {
public:
    KV_Log();

    ui::CommandButton cmd_ONLINE{"cmd_ONLINE"};

    // Starts online logging.
    void Start_ONLINE();
    // Hides the main window's live-data display and operating-point cursors.
    void cmd_Show_Current_Data_Clear();

    std::function<void(const QString &operation)> entryHook;

    // Live stream: the start handshake, the frame reader over Log_receive_buffer and
    // the row decoder of Stream_row_text into row Online_row_counter of LogRawArray.
    bool Start_Logging_bin();
    void KV_Bin_Log_Row_Data_Read();
    void Convert_BinLog_to_NormalLog();
    // Saves the recording and goes on in the next numbered file (only reported until built).
    void Fast_Save_Long_Log_File();
    // Stream notes, newest on top.
    ui::TextBox txt_Debugg{"txt_Debugg"};
    QString Stream_row_text;
    // The box's text after the last frame, kept for the read that brings the next frame.
    QString Stream_kept_text;
    // Converts a freshly decoded row into calculated values (the log engine's row
    // conversion); empty until that is wired.
    std::function<void(int row)> calculateRow;
};

} // namespace logging
