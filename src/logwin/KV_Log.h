#pragma once
// The log window. Its online start and live display are built with the online
// connection; until then those operations only report their call to `entryHook`.
#include <array>
#include <functional>

#include "link/LiveStreamReader.h"
#include "logging/CarData.h"
#include "logging/LogCalculator.h"
#include "logging/LogState.h"
#include "ui/CheckBox.h"
#include "ui/FileSystemLists.h"
#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/ProgressBar.h"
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

    // Log calculation: each handler runs the log calculator (logging/LogCalculator.h)
    // on logging::state(); the calculated values go to LogCompareArray while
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

    // Live stream: the start handshake (link/StreamStart.h); the read of what the
    // receive handler collected in Log_receive_buffer through `liveStream`; the row
    // decoder of Stream_row_text into row Online_row_counter of LogRawArray.
    bool Start_Logging_bin();
    void KV_Bin_Log_Row_Data_Read();
    void Convert_BinLog_to_NormalLog();
    // Saves the recording and goes on in the next numbered file (only reported until built).
    void Fast_Save_Long_Log_File();
    // Stream notes, newest on top.
    ui::TextBox txt_Debugg{"txt_Debugg"};
    QString Stream_row_text;
    // Takes the place of the row conversion (Calculate_Data) for a freshly decoded row
    // where a caller only watches the decoder (tests).
    std::function<void(int row)> calculateRow;
    // The stream's bytes not yet cut into frames, and the reader that cuts them.
    boxlink::LiveStreamReader liveStream{liveStreamHooks()};
    // Project files: the browser in "Select log file to open", the open file's
    // information and the preview of a selected one (same place, one in front).
    ui::Frame frame_File{"frame_File"};
    ui::DriveListBox Drive1{"Drive1"};
    ui::DirListBox Dir1{"Dir1"};
    ui::FileListBox File1{"File1"};
    ui::CheckBox Views_chk5{"Views_chk"};
    ui::Frame File_Info_Frame{"File_Info_Frame"};
    ui::Frame File_Info_Frame_tmp{"File_Info_Frame_tmp"};
    ui::TextBox txt_Log_Date_tmp{"txt_Log_Date_tmp"};
    ui::TextBox txt_Log_Time_tmp{"txt_Log_Time_tmp"};
    ui::TextBox txt_Log_Length_tmp{"txt_Log_Length_tmp"};
    ui::TextBox txt_Log_Free_Text_tmp{"txt_Log_Free_Text_tmp"};
    ui::TextBox txt_Log_Free_Text{"txt_Log_Free_Text"};
    ui::TextBox txt_Log_Free_Text_compare{"txt_Log_Free_Text_compare"};
    ui::ProgressBar ProgressBar1{"ProgressBar1"};
    ui::CommandButton cmd_Scroll_Left_Comp{"cmd_Scroll_Left_Comp"};
    ui::CommandButton cmd_Scroll_Right_Comp{"cmd_Scroll_Right_Comp"};
    ui::CommandButton cmd_Export_Log_vbc_settings{"cmd_Export_Log_vbc_settings"};

    // True only while the default settings file is opened or saved.
    bool Default_file_mode = false;
    // Where saving writes, without a trailing "/".
    QString Log_save_folder;

    void Save_File(const QString &path);
    void Open_File(const QString &path);
    void KV_Info_Data_File_Test();
    void Update_Current_Dir(const QString &path);
    void cmd_Export_Log_vbc_settings_Click();
    void Check_If_Unsaved_File();

    void File1_Click();
    void File1_DblClick();
    void File1_KeyDown(int keyCode);
    void Dir1_Change();
    void Drive1_Change();

    // Built with the project file commands and the log chart; until then they
    // report their call to `entryHook`.
    void Log_File_Save_Click();
    void Update_Chart();

private:
    // Gives the form its size and every control its place.
    void layOut();
    // The log calculator with the conditions of the moment.
    LogCalculator calculator();
    void showRowCounts();
    void reportProgress(int value);
    int lastProgress_ = -1;

    void wireFileList();
    // The import; true when the file's bytes went into the image.
    bool importDataset();
    // Shows `front` in the shared place of the two information frames.
    void showInfoFrame(ui::Frame &front);
    void showProgress(int value);
    void hideProgress();
    // The last cut file had a sensor-definition block: without one the sensors stay.
    bool sensDefInFile_ = false;
    void readSensorDefinitions();

    boxlink::LiveStreamHooks liveStreamHooks();
    void streamNote(const QString &text);
    // The box's own text between frames: noted; an autotune report is shown too.
    void boxText(const QString &text);
};

} // namespace logging
