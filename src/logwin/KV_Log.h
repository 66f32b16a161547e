#pragma once
// The log window: its file, chart, online and signal parts and the live display. The
// operations other windows call on it are reported to `entryHook`, where tests listen.
#include <functional>
#include <memory>

#include "core/ErrorScope.h"
#include "link/OnlineSession.h"
#include "logging/CarData.h"
#include "logging/LiveRows.h"
#include "logging/LogCalculator.h"
#include "logging/LogState.h"
#include "logwin/LogDesign.h"
#include "logwin/LogShell.h"
#include "logwin/ProjectViews.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/ProgressBar.h"
#include "ui/TextBox.h"

namespace logwin {

// The shell: the "Views" strip, the progress bar, the developer boxes, the window's
// handlers and layout, the log calculation and the live display. Its parts and the windows
// beside it reach it through LogShell.
class KV_Log : public ui::Form, public LogShell {
public:
    KV_Log();
    ~KV_Log() override;
    LogMenus &menus() const override { return *menus_; }
    LogFilePanel &files() const override { return *files_; }
    LogChartPanel &chart() const override { return *chart_; }
    LogOnlinePanel &online() const override { return *online_; }
    LogSignalSelector &selector() const override { return *selector_; }
    // On first use: the default channel layout only, so that touching the window writes
    // no file.
    void Form_Load() override;
    // The window's load at the program's start-up (WindowPortLinks::showAndHideLogWindow):
    // log folder, default channel layout, default settings file and a new project's name.
    void Start_Up_Load();
    void Form_Activate() override;
    // While the program runs the window only hides; at exit it may ask to save.
    bool Form_QueryUnload() override;
    // Ctrl+D shows or hides the debug box.
    void Form_KeyPress(int keyAscii) override;
    void showRowRangeInText4();
    // Files dropped on the window or its chart: the first one is opened.
    bool acceptsDroppedFiles() const override { return true; }
    void Form_OLEDragDrop(const QStringList &files) override;

private:
    std::unique_ptr<LogMenus> menus_;

public:
    // The "Views" strip: each box shows or hides its panels (viewPanels()). Each is as
    // wide as its caption, so that all six fit the narrowest window.
    UI_ARRAY(ui::CheckBox, 6, Views_chk,
             .places({{50, 0, 1275, 240},
                      {1355, 0, 1305, 240},
                      {2690, 0, 810, 240},
                      {3530, 0, 1200, 240},
                      {4760, 0, 750, 240},
                      {5540, 0, 945, 240}})
                 .captions({"Files/Folders", "Signal select", "Zoom", "Start / stop", "Filter", "File info"})
                 .values({1, 1, 1, 1, 1, 1})
                 .onIndex([this](int i) { Views_chk_Click(i); }));

private:
    std::unique_ptr<LogFilePanel> files_;
    std::unique_ptr<LogChartPanel> chart_;
    std::unique_ptr<LogOnlinePanel> online_;
    std::unique_ptr<LogSignalSelector> selector_;

public:
    // Below the selector and the strip: an open stretches it over the window's width.
    UI_CONTROL(ui::ProgressBar, ProgressBar1,
               .at(120, design::kSelectorBottom + 50, design::kWidth - 400, 255).hidden());

    // Developer boxes over the chart's area (hidden until asked for): the counts of lines
    // that did not become rows, and the stream notes, newest on top.
    UI_CONTROL(ui::TextBox, Text4,
               .at(4815, 2760, 3000, 1215).multiLine().hidden().text("Text4 For debugging only\r\n"));
    UI_CONTROL(ui::TextBox, txt_Debugg, .at(120, 2760, 4575, 3615).multiLine().hidden());

    // Applies the stored window state, size and place ("Log_Window_Size").
    void Get_Default_Window_Size();
    // Hides the main window's live-data display and operating-point cursors.
    void cmd_Show_Current_Data_Clear() override;

    // Panels and layout (KV_LogLayout.cpp).
    void Views_chk_Click(int index);
    // The "Views" boxes as the log settings hold them (18, 2..7).
    void showViewChoices();
    void Form_Resize() override;
    void Save_Log_Window_Size();

    // The live display (KV_LogLiveDisplay.cpp): row `Row_2_Show` of the log becomes the
    // current values and the live rows' shown row (the main window's "Current log data"
    // panel, its map cursors and the gauges follow it); row 0 shows nothing.
    void cmd_Show_Current_DataPoint(int Row_2_Show) override;
    // The bar scales: each analog input's sensor at raw 0 (min) and raw 32767 (max),
    // and the fuel map's top rpm.
    void Read_Sensor_max_min() override;
    static QString Create_Format(const QString &decimals);

    std::function<void(const QString &operation)> entryHook;

    // Log calculation: each handler runs the log calculator (logging/LogCalculator.h)
    // on the project document's rows.
    void KV_Log_Data_Read() override;
    void KV_Show_LogArray_Data() override;
    void Clear_Data_Arrays() override;
    void rowCalculation(project::OpenHooks &hooks) override;
    void Clear_Compare_Data_Arrays() override;
    // Converts one raw row (1..6500) into calculated values; row 0 writes the channel
    // names and loads the car data.
    void Calculate_Data(int row);
    // Loads the session's power parameters from the car data.
    void Get_power_parameters();
    void Calculate_Power_Data();
    // Trailing (n + 1 rows) and centred (2n + 1 rows) averages of one column.
    void RPM2_Filter4(int n, int input, int output);
    void RPM2_Filter3(int n, int input, int output);

    // Where the car data comes from; null: the log settings' cells, which the car-settings
    // window, this window's gear choice and smoothing boxes write.
    const logging::CarDataSource *carDataSource = nullptr;
    // Both progress bars follow the passes through this.
    std::function<void(int value)> progressHook;
    // Moves the progress bar for steps outside the log passes (reading a project's sections).
    void chooseShownData(int option) override;
    void startOnline() override;
    void stopOnline() override;
    void showLineText(const QString &text) override;

    void setProgress(int value) override;
    void showProgress(int value) override;
    void hideProgress() override;

    logging::LiveRows::Subscription errorCodeRows_;

    // The name made valid as a file name.
    static QString Check_File_Name(const QString &name);

private:
    void report(const char *operation);
    // The log folder at the start: the stored one, else the per-user one (made when
    // missing, with its marker line), else the program folder with a debug-log line.
    void chooseLogFolder();
    // The folder lists show `folder` and it becomes the log and save folder, stored.
    void useLogFolder(const QString &folder);

    struct StateCarData : logging::CarDataSource {
        logging::CarData carData() const override;
    };
    StateCarData stateCarData_;

    // The log calculator with the conditions of the moment.
    logging::LogCalculator calculator();
    logging::CalcConditions conditions() const;
    logging::CalcHooks calcHooks();
    void showRowCounts();
    void reportProgress(int value);
    int lastProgress_ = -1;

    // The "ERROR CODE" entry shows while the shown row flags an error code.
    void showErrorCodeEntry(int row);
    using Event = project::ProjectNotice::Event;
    project::ProjectNotice::Subscription settingsShown_ =
        drawOn(Event::SettingsChanged, [this] { showViewChoices(); });

    // The caption (KV_LogCaption.cpp), from the document and the connection: the open log's
    // name (marked while a recording's next part is in no file yet) with a compared log's
    // beside it, or the unit while the stream runs with nothing recorded.
    void showCaption();
    // A fresh log's rows come with its name; a recalculation leaves an open's note (a
    // repair, settings not loaded) in the caption.
    void showCaptionOfRows();
    QString captionName_;
    project::ProjectNotice::Subscription namesShown_ = drawOn(Event::Named, [this] { showCaption(); });
    project::ProjectNotice::Subscription compareShown_ =
        drawOn(Event::ViewChanged, [this] { showCaption(); });
    project::ProjectNotice::Subscription rowsShown_ =
        drawOn(Event::RowsChanged, [this] { showCaptionOfRows(); });
    boxlink::OnlineSession::Notice::Subscription stateShown_;
};

} // namespace logwin
