#pragma once
// The log window's chart panel: the chart and its zoom band, the strip of chart controls
// below it (scroll, zoom, Y scales, the point cursor), navigation and the clicked point's
// values in the line box.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "logging/ChartNavigation.h"
#include "logging/LiveRows.h"
#include "logging/LogChartScale.h"
#include "logging/LogChartSeries.h"
#include "logging/ZoomDrag.h"
#include "logwin/LogDesign.h"
#include "logwin/ProjectViews.h"
#include "ui/Chart.h"
#include "ui/FormPart.h"
#include "ui/RichTextBox.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace logwin {

class LogShell;
class LogFilePanel;

class LogChartPanel : public ui::FormPart {
    LogShell &log_;
    LogFilePanel &files_;

public:
    LogChartPanel(LogShell &log, LogFilePanel &files);
    ~LogChartPanel();

    // The chart of the view window (Update_Chart draws it).
    UI_CONTROL(ui::Chart, MSChart1,
               .at(120, design::kChartTop, design::kColumn - 100, design::kChartHeight)
                   .overlaps()
                   .init([this](ui::Control &) {
                       followChartMouse();
                       followChartPoints();
                   }));
    // The rubber band of a drag zoom, over the chart while the right button is held.
    UI_CONTROL(ui::Frame, Frame_Logzoom,
               .at(120, design::kChartTop, 15, 240)
                   .caption("Select area to zoom")
                   .back(QColor(240, 240, 240))
                   .hidden()
                   .overlaps());

    // Bottom strip, below the chart: "Log window controls".
    UI_CONTROL(ui::Frame, frame_Log_Controls,
               .at(0, design::kStripTop, design::kColumn - 100, 1095).caption("Log window controls"));
    // The view window's buttons: the scroll buttons act on the press, a step of n/8 rows
    // for the left mouse button and n/64 for another (the compare log's n/32 and n/128).
    UI_CONTROL(ui::CommandButton, cmd_Scroll_Left_Comp,
               .in(frame_Log_Controls)
                   .at(120, design::kStripButtonTop, 1095, 375)
                   .caption("< Move 2")
                   .hidden()
                   .init([this](ui::Control &b) {
                       onPress(b, [this](int button) { cmd_Scroll_Left_Comp_MouseDown(button); });
                   }));
    UI_CONTROL(ui::CommandButton, cmd_Scroll_Right_Comp,
               .in(frame_Log_Controls)
                   .at(1275, design::kStripButtonTop, 1095, 375)
                   .caption("Move 2 >")
                   .hidden()
                   .init([this](ui::Control &b) {
                       onPress(b, [this](int button) { cmd_Scroll_Right_Comp_MouseDown(button); });
                   }));
    UI_CONTROL(ui::CommandButton, cmd_Scroll_Left,
               .in(frame_Log_Controls)
                   .at(2490, design::kStripButtonTop, 1095, 375)
                   .caption("Scroll left")
                   .init([this](ui::Control &b) {
                       onPress(b, [this](int button) { cmd_Scroll_Left_MouseDown(button); });
                   }));
    UI_CONTROL(ui::CommandButton, cmd_Scroll_Right,
               .in(frame_Log_Controls)
                   .at(3645, design::kStripButtonTop, 1095, 375)
                   .caption("Scroll right")
                   .init([this](ui::Control &b) {
                       onPress(b, [this](int button) { cmd_Scroll_Right_MouseDown(button); });
                   }));
    UI_CONTROL(
        ui::CommandButton, Command9,
        .in(frame_Log_Controls).at(4800, design::kStripButtonTop, 1095, 375).caption("RPM graph").on([this] {
            Command9_Click();
        }));
    UI_CONTROL(ui::CommandButton, cmd_Export_Log_vbc_settings,
               .in(frame_Log_Controls)
                   .at(design::kColumn - 100 - 4800 - 120, design::kStripButtonTop, 4800, 375)
                   .caption("Export these box settings to main program")
                   .on([this] { exportBoxSettings(); }));
    // The limits of the two Y axes: "Auto" (or empty) or a number.
    UI_CONTROL(ui::Label, Label_1stYScale_Max,
               .in(frame_Log_Controls).at(120, design::kStripScaleTop, 1035, 255).caption("1st Y max"));
    UI_CONTROL(ui::TextBox, txt_1stYScale_Max,
               .in(frame_Log_Controls)
                   .at(1170, design::kStripScaleTop - 15, 735, 285)
                   .text("Auto")
                   .init([this](ui::Control &) {
                       txt_1stYScale_Max.onKeyUp = [this](int key, int) { txt_1stYScale_Max_KeyUp(key); };
                   })
                   .on([this] { scaleChanged(txt_1stYScale_Max, 3); }));
    UI_CONTROL(ui::Label, Label_1stYScale_Min,
               .in(frame_Log_Controls).at(2025, design::kStripScaleTop, 435, 255).caption("min"));
    UI_CONTROL(ui::TextBox, txt_1stYScale_Min,
               .in(frame_Log_Controls)
                   .at(2475, design::kStripScaleTop - 15, 735, 285)
                   .text("Auto")
                   .init([this](ui::Control &) {
                       txt_1stYScale_Min.onKeyUp = [this](int key, int) { txt_1stYScale_Min_KeyUp(key); };
                   })
                   .on([this] { scaleChanged(txt_1stYScale_Min, 2); }));
    UI_CONTROL(ui::Label, Label_2ndYScale_Max,
               .in(frame_Log_Controls).at(3450, design::kStripScaleTop, 1035, 255).caption("2nd Y max"));
    UI_CONTROL(ui::TextBox, txt_2ndYScale_Max,
               .in(frame_Log_Controls)
                   .at(4500, design::kStripScaleTop - 15, 735, 285)
                   .text("Auto")
                   .init([this](ui::Control &) {
                       txt_2ndYScale_Max.onKeyUp = [this](int key, int) { txt_2ndYScale_Max_KeyUp(key); };
                   })
                   .on([this] { scaleChanged(txt_2ndYScale_Max, 5); }));
    UI_CONTROL(ui::Label, Label_2ndYScale_Min,
               .in(frame_Log_Controls).at(5355, design::kStripScaleTop, 435, 255).caption("min"));
    UI_CONTROL(ui::TextBox, txt_2ndYScale_Min,
               .in(frame_Log_Controls)
                   .at(5805, design::kStripScaleTop - 15, 735, 285)
                   .text("Auto")
                   .init([this](ui::Control &) {
                       txt_2ndYScale_Min.onKeyUp = [this](int key, int) { txt_2ndYScale_Min_KeyUp(key); };
                   })
                   .on([this] { scaleChanged(txt_2ndYScale_Min, 4); }));
    UI_CONTROL(ui::CommandButton, cmd_ZoomAll,
               .in(frame_Log_Controls)
                   .at(6700, design::kStripScaleTop - 60, 975, 375)
                   .caption("Zoom all")
                   .on([this] { cmd_ZoomAll_Click(); }));
    UI_CONTROL(
        ui::CommandButton, cmd_ZoomIn,
        .in(frame_Log_Controls).at(7735, design::kStripScaleTop - 60, 975, 375).caption("Zoom In").on([this] {
            cmd_ZoomIn_Click();
        }));
    UI_CONTROL(ui::CommandButton, cmd_ZoomOut,
               .in(frame_Log_Controls)
                   .at(8770, design::kStripScaleTop - 60, 975, 375)
                   .caption("Zoom Out")
                   .on([this] { cmd_ZoomOut_Click(); }));
    // The cursor buttons step the selected point; while one is selected they cover the
    // scroll buttons.
    UI_CONTROL(ui::CommandButton, Scroll_Data_Left_cmd,
               .in(frame_Log_Controls)
                   .at(2490, design::kStripButtonTop, 1095, 375)
                   .caption("Curser left")
                   .hidden()
                   .overlaps()
                   .on([this] { Scroll_Data_Left_cmd_Click(); }));
    UI_CONTROL(ui::CommandButton, Scroll_Data_Right_cmd,
               .in(frame_Log_Controls)
                   .at(3645, design::kStripButtonTop, 1095, 375)
                   .caption("Curser right")
                   .hidden()
                   .overlaps()
                   .on([this] { Scroll_Data_Right_cmd_Click(); }));
    // Lists the project and connection flags (shown in the debug mode only).
    UI_CONTROL(ui::CommandButton, Status_flag_cmd,
               .in(frame_Log_Controls)
                   .at(9800, design::kStripScaleTop - 60, 975, 375)
                   .caption("Status flag")
                   .hidden()
                   .on([this] { showStatusFlags(); }));
    // Below the chart the help line; over the file information the clicked point's values.
    // Its size counts 120 twips a character and a tab as four: the design font and tab
    // stops 480 twips apart keep every line whole.
    UI_CONTROL(ui::RichTextBox, txt_LineData,
               .at(120 + 250, design::kChartTop + design::kChartHeight - 550, 7095, 285)
                   .text(design::kLineDataHelp)
                   .scrollBars(ui::ScrollBars::Both)
                   .overlaps()
                   .init([this](ui::Control &) {
                       txt_LineData.fontName.clear();
                       txt_LineData.tabTwips = 480;
                   }));

    // The one drawing of the chart: the ticked signals over the view window, with the
    // compare log's "(2)" series, two Y scales and time labels on the division ticks. It
    // runs on the document's events that change what the chart reads, and at the window's
    // load for a project opened before the window was made.
    void Update_Chart();
    void drawAtLoad();
    // What the chart reads while a signal is ticked (null otherwise).
    const logging::LogChartSeries *chartSeries() const { return chartSeries_.get(); }
    // Writes what the chart shows to a "csv" or "bmp" file.
    void Log_Picture_File_Save_As_Click();

    // The axes' limits as the log settings hold them.
    void showScales();
    // Enter in a scale box stores its limit ("Auto" or a number) and redraws.
    void txt_1stYScale_Max_KeyUp(int keyCode);
    void txt_1stYScale_Min_KeyUp(int keyCode);
    void txt_2ndYScale_Max_KeyUp(int keyCode);
    void txt_2ndYScale_Min_KeyUp(int keyCode);
    void Command9_Click();
    // The RPM graph follows the chart while it is shown.
    void refreshRpmGraph();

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
    const logging::ZoomDrag &zoomDrag() const { return zoomDrag_; }

    // Point values (LogChartPanelPointValues.cpp): a click on a chart point shows the values of
    // every charted signal at its row and drives the main window's live display for it;
    // the cursor buttons and keys step the point.
    void MSChart1_PointSelected(int series, int dataPoint);
    void MSChart1_KeyUp(int keyCode, int shift);
    void Show_All_Point_Values();
    // Back to the help line below the chart.
    void Clear_LineTextWindow();
    void Scroll_Data_Left_cmd_Click();
    void Scroll_Data_Right_cmd_Click();
    // The chart's indexes of the part last located: series, point and two passed back.
    std::array<int, 4> Selected_part_indexes{};
    // The chart marks the selected row (and the clicked series' point) while the values
    // box shows it, wherever the view window has moved; none once the box is the help line.
    void placePointMark();

private:
    // A recording tick that only added rows at the end: the view adds them.
    bool appendChartRows(const std::vector<logging::LogChartSeries::Series> &series,
                         const logging::ChartRows &rows, int compareOffset);
    void applyChartScales();
    void followChartMouse();
    void followChartPoints();
    static void onPress(ui::Control &button, std::function<void(int button)> handler);
    void scaleKeyUp(ui::TextBox &box, int keyCode, int cell, const char *label);
    // The chart's end of cell (6, cell) follows its box at every change, a fill's too.
    void scaleChanged(const ui::TextBox &box, int cell);
    void navigate(const char *label,
                  const std::function<logging::ViewWindow(const logging::ViewWindow &)> &step);
    void markViewChanged();
    // The strip's buttons for the file panel's commands.
    void exportBoxSettings();
    void showStatusFlags();
    // The chart's marks of the session's gaps over the view's rows, made anew only when
    // either changes: the chart is updated at every recording tick.
    void markGaps(const logging::ChartRows &rows, bool marked);
    std::unique_ptr<logging::LogChartSeries> chartSeries_;
    struct MarkedGaps {
        std::vector<logging::StreamGap> gaps;
        int first = 0, last = -1;
        bool operator==(const MarkedGaps &) const = default;
    };
    MarkedGaps markedGaps_;
    // The two Y axes' ends as their boxes set them; Enter stores a box's text in its cell.
    std::array<logging::AxisScale, 2> scales_{};
    logging::ZoomDrag zoomDrag_;
    bool chartRunning_ = false;
    // The series of the point the values box shows; 0 while it shows the help line.
    int markedSeries_ = 0;
    project::ProjectNotice::Subscription settingsShown_ =
        drawOn(project::ProjectNotice::Event::SettingsChanged, [this] { showScales(); });
    // The log with a compared one beside it, its "(2)" series and "Move 2" buttons, or alone.
    void drawLogs();
    project::ProjectNotice::Subscription openedShown_ =
        drawOn(project::ProjectNotice::Event::Opened, [this] { drawLogs(); });
    project::ProjectNotice::Subscription rowsShown_ =
        drawOn(project::ProjectNotice::Event::RowsChanged, [this] { drawLogs(); });
    project::ProjectNotice::Subscription compareShown_ =
        drawOn(project::ProjectNotice::Event::ViewChanged, [this] { drawLogs(); });
    project::ProjectNotice::Subscription viewShown_ =
        drawOn(project::ProjectNotice::Event::ViewMoved, [this] { Update_Chart(); });
    // A recording's part is saved with the view on all its rows.
    project::ProjectNotice::Subscription savedShown_ =
        drawOn(project::ProjectNotice::Event::Saved, [this] { Update_Chart(); });
    // A recording's rows as the stream calculates them; the redraw tick paints them once.
    void recordedRows();
    logging::LiveRows::Subscription recordedShown_ = logging::liveRows().subscribe(
        logging::LiveRows::Event::RowsCalculated, [this](int) { recordedRows(); });
    // A channel renamed, charted or moved to the other axis by the user is drawn at once,
    // legend included; a fill of the controls draws once it is done.
    void channelsChanged();
    project::ProjectNotice::Subscription channelsShown_ =
        drawOn(project::ProjectNotice::Event::ChannelsChanged, [this] { channelsChanged(); });
};

} // namespace logwin
