#pragma once
// The log window. Its online start and live display are built with the online
// connection; until then those operations only report their call to `entryHook`.
#include <array>
#include <functional>
#include <memory>

#include "core/ErrorScope.h"
#include "link/LiveStreamReader.h"
#include "logging/CarData.h"
#include "logging/ChartNavigation.h"
#include "logging/LogCalculator.h"
#include "logging/LogChartSeries.h"
#include "logging/LogState.h"
#include "logging/PointValues.h"
#include "ui/Chart.h"
#include "ui/CheckBox.h"
#include "ui/Commands.h"
#include "ui/FileSystemLists.h"
#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/OptionButton.h"
#include "ui/ProgressBar.h"
#include "ui/RichTextBox.h"
#include "ui/ScrollBar.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace logwin {

class LogFilePanel;
class LogMenus;

class KV_Log : public ui::Form {
    friend class LogFilePanel;
    friend class LogMenus;

    // The window as designed (twips): the file browser and the file information at the
    // top left, the chart's area below them (empty until the chart comes), the right-hand
    // column with the online controls and the signal selector, the chart-control strip
    // at the bottom and the progress bar under it.
    static constexpr int kWidth = 14415, kHeight = 10650;
    static constexpr int kSelectorWidth = 3300;
    static constexpr int kColumn = kWidth - kSelectorWidth - 150;
    static constexpr int kInfoLeft = 50 + 6375 + 50;
    // Logging control (top 250, 1455 high) and signal filter (855 high) stand above the selector.
    static constexpr int kSelectorTop = 250 + 1455 + 50 + 855 + 50;
    static constexpr int kSelectorBottom = kHeight - 850;
    static constexpr int kSelectorHeight = kSelectorBottom - kSelectorTop;
    // Inside the selector's frame: the signal rows, and the gear choice below them.
    static constexpr int kFirstSignalRow = 645;
    static constexpr int kSignalPitch = 240;
    static constexpr int kGearHeight = 495;
    static constexpr int kGearTop = kSelectorHeight - kGearHeight;
    static constexpr int kStripTop = kHeight - 1095 - 850;
    // Inside the strip: the buttons' row and the scales' row.
    static constexpr int kStripButtonTop = 180, kStripScaleTop = 630;
    // The chart fills what the file panels, the selector column and the strip leave.
    static constexpr int kChartTop = 2415 + 50;
    static constexpr const char *kLineDataHelp =
        "Show value by clicking at a line. Zoom by clicking on the right mouse button.";
    static constexpr int kChartHeight = kHeight - 750 - 2415 - 1095;
    static std::function<void(ui::Control &)> tip(const char *text) {
        return [text](ui::Control &c) { c.setToolTip(QString::fromLatin1(text)); };
    }

public:
    KV_Log();
    ~KV_Log() override;
    LogMenus &menus() const { return *menus_; }
    LogFilePanel &files() const { return *files_; }
    // On first use: the default channel layout only, so that touching the window writes
    // no file.
    void Form_Load() override;
    // The window's load at the program's start-up (WindowLinks::showAndHideLogWindow):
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

public:
    // The chart of the view window (Update_Chart draws it).
    UI_CONTROL(ui::Chart, MSChart1,
               .at(120, kChartTop, kColumn - 100, kChartHeight).overlaps().init([this](ui::Control &) {
                   followChartMouse();
                   followChartPoints();
               }));
    // The rubber band of a drag zoom, over the chart while the right button is held.
    UI_CONTROL(ui::Frame, Frame_Logzoom,
               .at(120, kChartTop, 15, 240)
                   .caption("Select area to zoom")
                   .back(QColor(240, 240, 240))
                   .hidden()
                   .overlaps());

    // Right column: the logging control.
    UI_CONTROL(ui::Frame, frame_Logging, .at(kColumn, 250, 3180, 1455).caption("Logging control"));
    UI_CONTROL(ui::CommandButton, cmd_ONLINE,
               .in(frame_Logging).at(120, 220, 1455, 285).caption("CONNECT").on([this] {
                   cmd_ONLINE_Click();
               }));
    // Empties the log.
    UI_CONTROL(ui::CommandButton, cmd_Clear_Logg,
               .in(frame_Logging).at(1080, 530, 495, 285).caption("CLEAR").on([this] {
                   cmd_Clear_Logg_Click();
               }));
    // Which row the main window's live display shows: the newest, or a clicked one.
    UI_CONTROL(ui::Frame, Frame_Log_function,
               .in(frame_Logging).at(1650, 120, 1440, 690).caption("Log function"));
    ui::OptionGroup logDataGroup_;
    UI_ARRAY(ui::OptionButton, 2, Log_data_option,
             .in(Frame_Log_function)
                 .down(100, 200, 1240, 225, 15)
                 .captions({"Live data", "Click data"})
                 .values({1, 0})
                 .group(logDataGroup_)
                 .onIndex([this](int i) { Log_data_option_Click(i); }));
    // The recording display: how many seconds of the newest rows the chart shows, and
    // how often it is drawn.
    UI_CONTROL(ui::Frame, fram_Log_Interval, .in(frame_Logging).at(120, 840, 2940, 585));
    UI_CONTROL(ui::Label, Label_Show_Log_Sek,
               .in(fram_Log_Interval).at(60, 50, 2280, 255).caption("Seconds to show while logging"));
    UI_CONTROL(ui::TextBox, txt_Show_Log_Sek,
               .in(fram_Log_Interval).at(2400, 30, 450, 270).text("5").on([this] {
                   infoBoxChanged(txt_Show_Log_Sek, 16, 2);
               }));
    UI_CONTROL(ui::Label, Label_Show_Log_Interval,
               .in(fram_Log_Interval).at(60, 320, 2280, 255).caption("Update interval (seconds)"));
    UI_CONTROL(ui::TextBox, txt_Show_Log_Interval,
               .in(fram_Log_Interval).at(2400, 300, 450, 270).text("0.2").on([this] {
                   infoBoxChanged(txt_Show_Log_Interval, 16, 3);
               }));
    // The smoothing factors of the log calculation; the last three are kept hidden.
    UI_CONTROL(ui::Frame, frame_Signal_Smoothing,
               .at(kColumn, 250 + 1455 + 50, 3180, 855).caption("Signal filter"));
    UI_ARRAY(ui::Label, 2, Label_FIR,
             .in(frame_Signal_Smoothing)
                 .down(120, 270, 2220, 255, 15)
                 .captions({"RPM smoothing factor", "Power smoothing factor"}));
    UI_ARRAY(ui::TextBox, 5, txt_FIR,
             .in(frame_Signal_Smoothing)
                 .places({{2400, 240, 615, 285},
                          {2400, 540, 615, 285},
                          {2400, 540, 615, 285},
                          {2400, 540, 615, 285},
                          {2400, 540, 615, 285}})
                 .each([](ui::Row &row, size_t i) {
                     row.text(i < 2 ? "6" : "0");
                     if (i >= 2) row.hidden();
                 })
                 .init([this](ui::Control &box) {
                     static_cast<ui::TextBox &>(box).onKeyUp = [this, i = box.index()](int key, int) {
                         txt_FIR_KeyUp(i, key);
                     };
                 }));
    // Shows the newest received row on the main window while online.
    UI_CONTROL(ui::Timer, ShowCurser_Timer, .interval(200).on([this] { ShowCurser_Timer_Timer(); }));
    // The signal selector: box c draws channel c. Rows below the selector's area wait
    // hidden for the selector's scrolling.
    UI_CONTROL(ui::Frame, frame_Select_Signals,
               .at(kColumn, kSelectorTop, kSelectorWidth, kSelectorHeight).caption("Select signals to view"));
    UI_ARRAY(ui::CheckBox, logging::kLogChannels, Check_SignalsToView,
             .in(frame_Select_Signals)
                 .down(20, kFirstSignalRow, 2400, kSignalPitch, 0)
                 .onIndex([this](int c) { Check_SignalsToView_Click(c); })
                 .init([](ui::Control &box) {
                     if (box.top() + box.height() > kGearTop) box.setVisible(false);
                 }));
    // Beside each signal box: its curves go against the second Y axis.
    UI_ARRAY(ui::CheckBox, logging::kLogChannels, Secondary_Check,
             .in(frame_Select_Signals)
                 .down(2500, kFirstSignalRow, 300, kSignalPitch, 0)
                 .onIndex([this](int c) { Secondary_Check_Click(c); })
                 .init([](ui::Control &box) {
                     if (box.top() + box.height() > kGearTop) box.setVisible(false);
                 }));
    // Scrolls the logged channels through the rows when not all fit.
    UI_CONTROL(ui::ScrollBar, Signal_Select_scroll,
               .in(frame_Select_Signals)
                   .at(2880, kFirstSignalRow, 255, kSelectorHeight - kFirstSignalRow - 900)
                   .disabled()
                   .on([this] { Signal_Select_scroll_Change(); }));
    // The gear choice of the power calculation, one row below the last signal row.
    UI_CONTROL(ui::Frame, Frame_Select_Gear,
               .in(frame_Select_Signals).at(20, kGearTop, 2800, kGearHeight).caption("Current gear"));
    // The gear whose gearing the speed and power calculation uses.
    ui::OptionGroup gearGroup_;
    UI_ARRAY(ui::OptionButton, 6, Gear_option,
             .in(Frame_Select_Gear)
                 .across(120, 210, 400, 240, 40)
                 .firstIndex(1)
                 .captions({"1", "2", "3", "4", "5", "6"})
                 .values({0, 0, 0, 0, 1, 0})
                 .group(gearGroup_)
                 .onIndex([this](int g) { Gear_option_Click(g); }));

    // Bottom strip, below the chart: "Log window controls".
    UI_CONTROL(ui::Frame, frame_Log_Controls,
               .at(0, kStripTop, kColumn - 100, 1095).caption("Log window controls"));
    // The view window's buttons: the scroll buttons act on the press, a step of n/8 rows
    // for the left mouse button and n/64 for another (the compare log's n/32 and n/128).
    UI_CONTROL(ui::CommandButton, cmd_Scroll_Left_Comp,
               .in(frame_Log_Controls)
                   .at(120, kStripButtonTop, 1095, 375)
                   .caption("< Move 2")
                   .hidden()
                   .init([this](ui::Control &b) {
                       onPress(b, [this](int button) { cmd_Scroll_Left_Comp_MouseDown(button); });
                   }));
    UI_CONTROL(ui::CommandButton, cmd_Scroll_Right_Comp,
               .in(frame_Log_Controls)
                   .at(1275, kStripButtonTop, 1095, 375)
                   .caption("Move 2 >")
                   .hidden()
                   .init([this](ui::Control &b) {
                       onPress(b, [this](int button) { cmd_Scroll_Right_Comp_MouseDown(button); });
                   }));
    UI_CONTROL(ui::CommandButton, cmd_Scroll_Left,
               .in(frame_Log_Controls)
                   .at(2490, kStripButtonTop, 1095, 375)
                   .caption("Scroll left")
                   .init([this](ui::Control &b) {
                       onPress(b, [this](int button) { cmd_Scroll_Left_MouseDown(button); });
                   }));
    UI_CONTROL(ui::CommandButton, cmd_Scroll_Right,
               .in(frame_Log_Controls)
                   .at(3645, kStripButtonTop, 1095, 375)
                   .caption("Scroll right")
                   .init([this](ui::Control &b) {
                       onPress(b, [this](int button) { cmd_Scroll_Right_MouseDown(button); });
                   }));
    UI_CONTROL(ui::CommandButton, Command9,
               .in(frame_Log_Controls).at(4800, kStripButtonTop, 1095, 375).caption("RPM graph").on([this] {
                   Command9_Click();
               }));
    UI_CONTROL(ui::CommandButton, cmd_Export_Log_vbc_settings,
               .in(frame_Log_Controls)
                   .at(kColumn - 100 - 4800 - 120, kStripButtonTop, 4800, 375)
                   .caption("Export these box settings to main program")
                   .on([this] { exportBoxSettings(); }));
    // The limits of the two Y axes: "Auto" (or empty) or a number.
    UI_CONTROL(ui::Label, Label_1stYScale_Max,
               .in(frame_Log_Controls).at(120, kStripScaleTop, 1035, 255).caption("1st Y max"));
    UI_CONTROL(ui::TextBox, txt_1stYScale_Max,
               .in(frame_Log_Controls)
                   .at(1170, kStripScaleTop - 15, 735, 285)
                   .text("Auto")
                   .init([this](ui::Control &) {
                       txt_1stYScale_Max.onKeyUp = [this](int key, int) { txt_1stYScale_Max_KeyUp(key); };
                   }));
    UI_CONTROL(ui::Label, Label_1stYScale_Min,
               .in(frame_Log_Controls).at(2025, kStripScaleTop, 435, 255).caption("min"));
    UI_CONTROL(ui::TextBox, txt_1stYScale_Min,
               .in(frame_Log_Controls)
                   .at(2475, kStripScaleTop - 15, 735, 285)
                   .text("Auto")
                   .init([this](ui::Control &) {
                       txt_1stYScale_Min.onKeyUp = [this](int key, int) { txt_1stYScale_Min_KeyUp(key); };
                   }));
    UI_CONTROL(ui::Label, Label_2ndYScale_Max,
               .in(frame_Log_Controls).at(3450, kStripScaleTop, 1035, 255).caption("2nd Y max"));
    UI_CONTROL(ui::TextBox, txt_2ndYScale_Max,
               .in(frame_Log_Controls)
                   .at(4500, kStripScaleTop - 15, 735, 285)
                   .text("Auto")
                   .init([this](ui::Control &) {
                       txt_2ndYScale_Max.onKeyUp = [this](int key, int) { txt_2ndYScale_Max_KeyUp(key); };
                   }));
    UI_CONTROL(ui::Label, Label_2ndYScale_Min,
               .in(frame_Log_Controls).at(5355, kStripScaleTop, 435, 255).caption("min"));
    UI_CONTROL(ui::TextBox, txt_2ndYScale_Min,
               .in(frame_Log_Controls)
                   .at(5805, kStripScaleTop - 15, 735, 285)
                   .text("Auto")
                   .init([this](ui::Control &) {
                       txt_2ndYScale_Min.onKeyUp = [this](int key, int) { txt_2ndYScale_Min_KeyUp(key); };
                   }));
    UI_CONTROL(ui::CommandButton, cmd_ZoomAll,
               .in(frame_Log_Controls).at(6700, kStripScaleTop - 60, 975, 375).caption("Zoom all").on([this] {
                   cmd_ZoomAll_Click();
               }));
    UI_CONTROL(ui::CommandButton, cmd_ZoomIn,
               .in(frame_Log_Controls).at(7735, kStripScaleTop - 60, 975, 375).caption("Zoom In").on([this] {
                   cmd_ZoomIn_Click();
               }));
    UI_CONTROL(ui::CommandButton, cmd_ZoomOut,
               .in(frame_Log_Controls).at(8770, kStripScaleTop - 60, 975, 375).caption("Zoom Out").on([this] {
                   cmd_ZoomOut_Click();
               }));
    // The cursor buttons step the selected point; while one is selected they cover the
    // scroll buttons.
    UI_CONTROL(ui::CommandButton, Scroll_Data_Left_cmd,
               .in(frame_Log_Controls)
                   .at(2490, kStripButtonTop, 1095, 375)
                   .caption("Curser left")
                   .hidden()
                   .overlaps()
                   .on([this] { Scroll_Data_Left_cmd_Click(); }));
    UI_CONTROL(ui::CommandButton, Scroll_Data_Right_cmd,
               .in(frame_Log_Controls)
                   .at(3645, kStripButtonTop, 1095, 375)
                   .caption("Curser right")
                   .hidden()
                   .overlaps()
                   .on([this] { Scroll_Data_Right_cmd_Click(); }));
    // Lists the project and connection flags (shown in the debug mode only).
    UI_CONTROL(ui::CommandButton, Status_flag_cmd,
               .in(frame_Log_Controls)
                   .at(9800, kStripScaleTop - 60, 975, 375)
                   .caption("Status flag")
                   .hidden()
                   .on([this] { showStatusFlags(); }));
    // Below the chart the help line; over the file information the clicked point's values.
    // Its size counts 120 twips a character and a tab as four: the design font and tab
    // stops 480 twips apart keep every line whole.
    UI_CONTROL(ui::RichTextBox, txt_LineData,
               .at(120 + 250, kChartTop + kChartHeight - 550, 7095, 285)
                   .text(kLineDataHelp)
                   .scrollBars(ui::ScrollBars::Both)
                   .overlaps()
                   .init([this](ui::Control &) {
                       txt_LineData.fontName.clear();
                       txt_LineData.tabTwips = 480;
                   }));

    // Below the selector and the strip: an open stretches it over the window's width.
    UI_CONTROL(ui::ProgressBar, ProgressBar1, .at(120, kSelectorBottom + 50, kWidth - 400, 255).hidden());

    // Developer boxes over the chart's area (hidden until asked for): the counts of lines
    // that did not become rows, and the stream notes, newest on top.
    UI_CONTROL(ui::TextBox, Text4,
               .at(4815, 2760, 3000, 1215).multiLine().hidden().text("Text4 For debugging only\r\n"));
    UI_CONTROL(ui::TextBox, txt_Debugg, .at(120, 2760, 4575, 3615).multiLine().hidden());

    // The online connection (KV_LogOnline.cpp): recording on and off under the connect
    // button, the parse tick, the stream watchdog and its alert over the chart.
    UI_CONTROL(ui::CommandButton, cmd_Start_Recording,
               .in(frame_Logging)
                   .at(120, 530, 465, 285)
                   .caption("REC")
                   .back(QColor(255, 0, 0))
                   .on([this] { cmd_Start_Recording_Click(); })
                   .init(tip("Starts recording of log data, and saves it to 5 minutes files")));
    UI_CONTROL(ui::CommandButton, cmd_Stop_Recording,
               .in(frame_Logging)
                   .at(600, 530, 465, 285)
                   .caption("PAUS")
                   .disabled()
                   .on([this] { cmd_Stop_Recording_Click(); })
                   .init(tip("temporarely paus the recording of log data.")));
    UI_CONTROL(ui::Timer, Timer1, .interval(100).on([this] { Timer1_Timer(); }));
    UI_CONTROL(ui::Timer, timer_LogAlert, .interval(1500).on([this] { timer_LogAlert_Timer(); }));
    UI_CONTROL(ui::TextBox, txt_NoConnection_alert,
               .at(1500, kChartTop + 1200, 7200, 1215)
                   .multiLine()
                   .locked()
                   .text("No response from system! \r\nPlease check connection.\r\n")
                   .back(QColor(255, 0, 0))
                   .hidden()
                   .overlaps());

    // Starts online logging. A toggle while the start waits is ignored.
    void Start_ONLINE();
    // Ends online logging (not while it starts).
    void Stop_ONLINE();
    // Every window's online controls back to offline, the online flags cleared.
    void Enable_Buttons_after_log();
    void cmd_Start_Recording_Click();
    void cmd_Stop_Recording_Click();
    void Timer1_Timer();
    void timer_LogAlert_Timer();
    // The watchdog and the parse tick stopped or running (around the fast write).
    void setStreamTimers(bool on);
    // Phase of the blinking online indicators.
    bool Online_blink = false;
    // Goes online, or offline when online.
    void cmd_ONLINE_Click();
    // Applies the stored window state, size and place ("Log_Window_Size").
    void Get_Default_Window_Size();
    // Hides the main window's live-data display and operating-point cursors.
    void cmd_Show_Current_Data_Clear();

    // Point values (KV_LogPointValues.cpp): a click on a chart point shows the values of
    // every charted signal at its row and drives the main window's live display for it;
    // the cursor buttons and keys step the point.
    void MSChart1_PointSelected(int series, int dataPoint);
    void MSChart1_KeyUp(int keyCode, int shift);
    void Show_All_Point_Values();
    // Back to the help line below the chart.
    void Clear_LineTextWindow();
    void Clear_FileTextWindow();
    void Scroll_Data_Left_cmd_Click();
    void Scroll_Data_Right_cmd_Click();
    // CLEAR: empties the log and the file information; the view shows rows 1..2.
    void cmd_Clear_Logg_Click();
    // The chart's indexes of the part last located: series, point and two passed back.
    std::array<int, 4> Selected_part_indexes{};

    // Panels and layout (KV_LogLayout.cpp).
    void Views_chk_Click(int index);
    void Form_Resize() override;
    void Save_Log_Window_Size();

    // The live display (KV_LogLiveDisplay.cpp): row `Row_2_Show` of the log becomes the
    // current values and the live rows' shown row (the main window's "Current log data"
    // panel, its map cursors and the gauges follow it); row 0 shows nothing.
    void cmd_Show_Current_DataPoint(int Row_2_Show);
    // The bar scales: each analog input's sensor at raw 0 (min) and raw 32767 (max),
    // and the fuel map's top rpm.
    void Read_Sensor_max_min();
    static QString Create_Format(const QString &decimals);
    // Kept with the live rows, where the main window's panel reads them.
    logging::LiveScales &scales_ = logging::state().liveScales;
    double &AFR_sensor_min = scales_.AFR_sensor_min, &AFR_sensor_max = scales_.AFR_sensor_max;
    double &Throttle_sensor_min = scales_.Throttle_sensor_min,
           &Throttle_sensor_max = scales_.Throttle_sensor_max;
    double &MAP_sensor_min = scales_.MAP_sensor_min, &MAP_sensor_max = scales_.MAP_sensor_max;
    double &Coolant_sensor_min = scales_.Coolant_sensor_min, &Coolant_sensor_max = scales_.Coolant_sensor_max;
    double &Aux1_sensor_min = scales_.Aux1_sensor_min, &Aux1_sensor_max = scales_.Aux1_sensor_max;
    double &Aux2_sensor_min = scales_.Aux2_sensor_min, &Aux2_sensor_max = scales_.Aux2_sensor_max;

    // Lays the signal selector out again after the channel definitions change: the
    // logged channels from the scroll bar's value on, the gear choice below them.
    void Calc_Select_Signal_Control_Positions();
    // Counts the logged channels and sets the scroll bar for those that do not fit.
    void Calc_Signal_Select_Scroll_Value();
    int Logged_signal_count = 0;
    int Hidden_signal_rows = 0;

    // The chart's controls: Enter in a scale box stores its limit ("Auto" or a number)
    // and redraws; Enter in a smoothing box recalculates the log; the signal boxes
    // store their channel's flags (also while the log setup fills them) and redraw.
    void txt_1stYScale_Max_KeyUp(int keyCode);
    void txt_1stYScale_Min_KeyUp(int keyCode);
    void txt_2ndYScale_Max_KeyUp(int keyCode);
    void txt_2ndYScale_Min_KeyUp(int keyCode);
    void txt_FIR_KeyUp(int index, int keyCode);
    void Check_SignalsToView_Click(int channel);
    void Secondary_Check_Click(int channel);
    void Signal_Select_scroll_Change();
    void Command9_Click();

    // Navigation of the view window (StartRow..StopRow) and of the compare window.
    void cmd_ZoomAll_Click();
    void cmd_ZoomIn_Click();
    void cmd_ZoomOut_Click();
    void cmd_Scroll_Left_MouseDown(int button);
    void cmd_Scroll_Right_MouseDown(int button);
    void cmd_Scroll_Left_Comp_MouseDown(int button);
    void cmd_Scroll_Right_Comp_MouseDown(int button);
    // The drag zoom: the right button drags a band over the rows to show.
    void MSChart1_MouseDown(int button, int shift, float x, float y);
    void MSChart1_MouseMove(int button, int shift, float x, float y);
    void MSChart1_MouseUp(int button, int shift, float x, float y);

    // Writes what the chart shows to a "csv" or "bmp" file.
    void Log_Picture_File_Save_As_Click();

    std::function<void(const QString &operation)> entryHook;

    // Log calculation: each handler runs the log calculator (logging/LogCalculator.h)
    // on logging::state(); the calculated values go to LogCompareArray while
    // Compare_mode is set, else to LogArray.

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

    // Where the car data comes from; null: the car-settings window with this window's
    // gear choice and smoothing boxes.
    const logging::CarDataSource *carDataSource = nullptr;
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
    QString Stream_row_text;
    // Takes the place of the row conversion (Calculate_Data) for a freshly decoded row
    // where a caller only watches the decoder (tests).
    std::function<void(int row)> calculateRow;
    // The stream's bytes not yet cut into frames, and the reader that cuts them.
    boxlink::LiveStreamReader liveStream{liveStreamHooks()};
    // The newest row the current stream read calculated (0: none); the tick tells the
    // live rows once the chart's window is set. The recording chart follows them.
    int newestCalculatedRow_ = 0;
    logging::LiveRows::Subscription chartRows_;

    void Log_File_Open_OnlySettings_mnu_Click();

    // The one drawing of the chart: the ticked signals over the view window, with the
    // compare log's "(2)" series, two Y scales and time labels on the division ticks.
    void Update_Chart();
    // What the chart reads while a signal is ticked (null otherwise).
    const logging::LogChartSeries *chartSeries() const { return chartSeries_.get(); }

    // The name made valid as a file name.
    static QString Check_File_Name(const QString &name);
    void Log_data_option_Click(int index);
    void showGaugeWindow();
    void ShowCurser_Timer_Timer();
    void Log_View_Main_Click();
    void View_open_file_window_Click();
    void System_settings_Click();
    void Redraw_Click();
    void setup_log_Click();
    void Sensor_settings_mnu_Click();
    void Car_Settings_mnu_Click();
    // A user's gear choice is stored with the log settings and recalculates the log.
    void Gear_option_Click(int gear);

private:
    void report(const char *operation);
    // The file panel's steps for controls of the shell.
    void infoBoxChanged(const ui::TextBox &box, int row, int cell);
    void exportBoxSettings();
    void showStatusFlags();
    // The online start's steps (KV_LogOnline.cpp).
    bool onlineStarting_ = false;
    // The window was closed while the start waited: the start ends offline.
    bool stopAfterStart_ = false;
    bool stopRequestedDuringStart() const { return stopAfterStart_; }
    void stopForClose();
    QString unitName() const;
    void setToggleButtons(bool enabled, const QString &caption);
    bool runStartTransfers();
    void abortStart(const QString &text, const QString &debugLine);
    void endStartOffline();
    void setClearAndRedrawEnabled(bool on);
    void enterOnline(const QString &unit);
    // The log folder at the start: the stored one, else the per-user one (with its
    // marker line), else the program folder.
    void chooseLogFolder();
    void showLogFolder(const QString &folder);
    // A recording tick that only added rows at the end: the view adds them.
    bool appendChartRows(const std::vector<logging::LogChartSeries::Series> &series,
                         const logging::ChartRows &rows, int compareOffset);
    void applyChartScales();
    // The chart controls' common steps (KV_LogChartControls.cpp, KV_LogNavigation.cpp).
    void followChartMouse();
    void followChartPoints();
    static void onPress(ui::Control &button, std::function<void(int button)> handler);
    void scaleKeyUp(ui::TextBox &box, int keyCode, int cell, const char *label);
    void storeSignalFlag(const ui::CheckBox &box, int channel, int attribute, const char *label);
    void navigate(const char *label,
                  const std::function<logging::ViewWindow(const logging::ViewWindow &)> &step);
    void markViewChanged();
    // The RPM graph follows the chart while it is shown.
    void refreshRpmGraph();
    std::unique_ptr<logging::LogChartSeries> chartSeries_;
    bool chartRunning_ = false;

    class WindowCarData : public logging::CarDataSource {
    public:
        explicit WindowCarData(const KV_Log &window) : window_(window) {}
        logging::CarData carData() const override;

    private:
        const KV_Log &window_;
    };
    WindowCarData windowCarData_{*this};

    // The log calculator with the conditions of the moment.
    logging::LogCalculator calculator();
    void showRowCounts();
    void reportProgress(int value);
    int lastProgress_ = -1;
    void showProgress(int value);
    void hideProgress();

    // Steps of the live display.
    void readCurrentValues(int row, core::ErrorScope &es);

    boxlink::LiveStreamHooks liveStreamHooks();
    void streamNote(const QString &text);
    // The box's own text between frames: noted; an autotune report is shown too.
    void boxText(const QString &text);
};

} // namespace logwin
