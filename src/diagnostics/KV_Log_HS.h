#pragma once
// The high-speed digital logger ("Digital high speed logging 10kHz"): captures the box's
// digital stream on a port of its own into a capture file, loads capture files, and
// shows them as eight traces with the short-pulse detector, range buttons, drag zoom,
// point values and the signal analyzer.
#include <QByteArray>
#include <QFile>
#include <memory>
#include <optional>

#include "link/SerialPort.h"
#include "link/TransferGuard.h"
#include "logging/DigitalChart.h"
#include "logging/DigitalRange.h"
#include "logging/ZoomDrag.h"
#include "ui/Chart.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/OptionButton.h"
#include "ui/RichTextBox.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace diagnostics {

class KV_Log_HS : public ui::Form {
public:
    KV_Log_HS();
    ~KV_Log_HS() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload() override;

    // Capture files (false when nothing was loaded).
    bool Open_File(const QString &path);
    void Save_File(const QString &path);
    void Show_All_Point_Values();
    void Update_HSlog_chart();
    static int Get_Data_ByteVal_bit(int value, int bit) { return logging::bitOf(value, bit); }
    int Get_Data_Byte(qsizetype index) const { return samples().at(index); }
    void Start_HSLogg_Click();
    void Stop_HSLogg_Click();
    void MSComm1_OnComm();
    // One event of the capture's port by its code (2 data, 1006 overrun, 1008 overflow).
    void commEvent(int code);
    void Timer1_Timer();

    void Open_Click();
    void Save_Click();
    void Save_File_As();

    void cmd_Scroll_Left_Click();
    void cmd_Scroll_Right_Click();
    void cmd_ZoomIn_Click();
    void cmd_ZoomOut_Click();
    void cmd_ZoomAll_Click();
    void Osc_Chart_PointSelected(int series, int point);
    void Osc_Chart_KeyUp(int keyCode, int shift);
    void Osc_Chart_MouseDown(int button, int shift, float x, float y);
    void Osc_Chart_MouseMove(int button, int shift, float x, float y);
    void Osc_Chart_MouseUp(int button, int shift, float x, float y);
    void cmd_Analyze_Click();

    // The loaded capture: the whole file, and where its sample lines lie in it.
    QByteArray Osc_File_Text;
    qsizetype Osc_Data_offset = 0;
    qsizetype Osc_Data_length = 0;
    int Osc_Samples = 0;
    logging::DigitalSamples samples() const {
        return {Osc_File_Text.constData() + Osc_Data_offset, Osc_Data_length};
    }
    // The chart's points, drawn by the chart and counted by the analyzer.
    const logging::DigitalPoints &points() const { return points_; }
    // The chart's drag zoom, running while the right button drags its band.
    const logging::ZoomDrag &zoomDrag() const { return zoomDrag_; }

    QString Osc_Folder;
    QString Osc_File_Name;
    bool Osc_Unnamed = false;
    long Osc_Rows = 0;
    int Osc_Seconds = 0;
    bool Osc_Stopped = false;
    // The last capture ended without a stop: the box fell silent or its port went away.
    bool Osc_Failed = false;
    bool Rx_Busy = false;
    double Osc_Last_Point_Time = 0;

    // The capture's own port, on the box link's COM port.
    boxlink::SerialPort MSComm1;

    static constexpr int kControlTop = 6720;

    UI_CONTROL(ui::MenuItem, mnu_File, .caption("&File"));
    UI_CONTROL(ui::MenuItem, Open,
               .menu(mnu_File).caption("Open").shortcut("Ctrl+O").on([this] { Open_Click(); }));
    UI_CONTROL(ui::MenuItem, Save,
               .menu(mnu_File).caption("Save").shortcut("Ctrl+S").on([this] { Save_Click(); }));
    UI_CONTROL(ui::MenuItem, Save_As, .menu(mnu_File).caption("Save As").on([this] { Save_File_As(); }));

    // The large elapsed time, under the chart, seen while the chart is hidden.
    UI_CONTROL(ui::Label, HS_Log_Time_label, .at(1000, 1000, 6000, 3500).caption("0 s").overlaps());
    UI_CONTROL(ui::Chart, Osc_Chart,
               .at(120, 120, 11025, 6495).overlaps().init([this](ui::Control &) { followChart(); }));
    UI_CONTROL(ui::Frame, Frame_Logzoom,
               .at(120, 120, 1455, 1095)
                   .caption("Select area to zoom")
                   .back(QColor(240, 240, 240))
                   .hidden()
                   .overlaps());
    UI_CONTROL(ui::RichTextBox, txt_LineData,
               .at(9840, 8160, 3500, 2000).scrollBars(ui::ScrollBars::Both).hidden().overlaps());

    UI_CONTROL(ui::Frame, Control_frame, .at(120, kControlTop, 11775, 1095));
    // The two buttons share 15 twips of their edges.
    UI_CONTROL(
        ui::CommandButton, Start_HSLogg,
        .in(Control_frame).at(120, 240, 1215, 735).caption("Start").overlaps().init(largeFace).on([this] {
            Start_HSLogg_Click();
        }));
    UI_CONTROL(
        ui::CommandButton, Stop_HSLogg,
        .in(Control_frame).at(1320, 240, 1215, 735).caption("Stop").disabled().init(largeFace).on([this] {
            Stop_HSLogg_Click();
        }));
    UI_CONTROL(ui::CommandButton, cmd_Scroll_Left,
               .in(Control_frame).at(2700, 240, 1035, 735).caption("Scroll left").on([this] {
                   cmd_Scroll_Left_Click();
               }));
    UI_CONTROL(ui::CommandButton, cmd_Scroll_Right,
               .in(Control_frame).at(3780, 240, 1035, 735).caption("Scroll right").on([this] {
                   cmd_Scroll_Right_Click();
               }));
    UI_CONTROL(ui::CommandButton, cmd_ZoomIn,
               .in(Control_frame).at(4860, 240, 1035, 735).caption("Zoom In").on([this] {
                   cmd_ZoomIn_Click();
               }));
    UI_CONTROL(ui::CommandButton, cmd_ZoomOut,
               .in(Control_frame).at(5940, 240, 1035, 735).caption("Zoom Out").on([this] {
                   cmd_ZoomOut_Click();
               }));
    UI_CONTROL(ui::CommandButton, cmd_ZoomAll,
               .in(Control_frame).at(7020, 240, 1035, 735).caption("Zoom out max").on([this] {
                   cmd_ZoomAll_Click();
               }));
    UI_CONTROL(ui::CommandButton, Command6,
               .in(Control_frame).at(8160, 240, 1215, 375).caption("Update Chart").on([this] {
                   Update_HSlog_chart();
               }));
    // Read at every redraw.
    UI_CONTROL(ui::CheckBox, PeakDetect, .in(Control_frame).at(8160, 690, 1215, 255).caption("S-detect"));
    UI_CONTROL(ui::Label, Label1, .in(Control_frame).at(9480, 240, 900, 255).caption("Log time"));
    UI_CONTROL(ui::TextBox, txt_Log_time, .in(Control_frame).at(9480, 540, 900, 315));
    UI_CONTROL(ui::CommandButton, Command2,
               .in(Control_frame).at(10440, 240, 1215, 615).caption("Show analyzer").on([this] {
                   frame_Analyze.setVisible(!frame_Analyze.visible());
               }));

    UI_CONTROL(ui::Frame, frame_Analyze,
               .at(6600, 240, 4440, 6255).caption("Analyze results").hidden().overlaps());
    UI_CONTROL(ui::TextBox, txt_Analyze,
               .in(frame_Analyze)
                   .at(120, 300, 4200, 3840)
                   .multiLine()
                   .scrollBars(ui::ScrollBars::Vertical)
                   .locked());
    UI_CONTROL(ui::Frame, Frame1,
               .in(frame_Analyze).at(120, 4260, 4200, 1215).caption("Base analyze on given data"));
    ui::OptionGroup analyzeGroup_;
    UI_ARRAY(ui::OptionButton, 2, Analyze_option,
             .in(Frame1)
                 .down(120, 300, 2200, 255, 120)
                 .captions({"RPM", "Crank pulses/rev"})
                 .values({0, 1})
                 .group(analyzeGroup_));
    UI_CONTROL(ui::TextBox, txt_RPM, .in(Frame1).at(2640, 420, 1095, 315).text("58"));
    UI_CONTROL(ui::CommandButton, cmd_Analyze,
               .in(frame_Analyze).at(120, 5640, 2400, 435).caption("Analyze Signals").on([this] {
                   cmd_Analyze_Click();
               }));
    UI_CONTROL(ui::CommandButton, Command1,
               .in(frame_Analyze).at(2640, 5640, 1680, 435).caption("OK").on([this] {
                   frame_Analyze.setVisible(false);
               }));

    // The view range and the scroll step.
    UI_CONTROL(ui::TextBox, txt_start, .at(120, 9000, 900, 285).text("1").hidden());
    UI_CONTROL(ui::TextBox, txt_step, .at(1080, 9000, 900, 285).text("10").hidden());
    UI_CONTROL(ui::TextBox, txt_stop, .at(2040, 9000, 900, 285).text("1000").hidden());
    // One dot per skipped receive event.
    UI_CONTROL(ui::TextBox, Text3, .at(3000, 9000, 900, 285).text("3").hidden());
    // Serial events other than data.
    UI_CONTROL(ui::TextBox, txt_Err, .at(3960, 9000, 2400, 855).multiLine().hidden());
    UI_CONTROL(ui::CommandButton, cmd_Open_File,
               .at(6480, 9000, 1215, 375).caption("Open file").hidden().on([this] { Open_Click(); }));
    UI_CONTROL(ui::Timer, Timer1, .interval(1000).on([this] { Timer1_Timer(); }));

private:
    static void largeFace(ui::Control &c) {
        auto &button = static_cast<ui::CommandButton &>(c);
        button.fontName = QStringLiteral("MS Sans Serif");
        button.fontSize = 18;
        button.bold = true;
    }
    void followChart();
    logging::SampleRange boxRange() const;
    void showRange(logging::SampleRange r);
    // The end section, and the file closed; failures left to the caller.
    void finishFile();
    void closeCapture();
    void startFailed(const QString &description);
    // Stores what waits in the port; false after a wrong sync byte, which stops the capture.
    bool storeWaiting();
    void takeTail();
    // Stop: the box leaves the stream, its tail is stored, the file ends and the port
    // closes; `tellUser` adds the summary (or the failure) and loads the capture.
    void stopCapture(bool tellUser);
    void watchSilence();
    void captureFailed();
    void showCapture();

    logging::DigitalPoints points_;
    // The samples the chart draws: the capture's own, never the log window's view.
    logging::SampleRange shown_;
    logging::ZoomDrag zoomDrag_;
    std::unique_ptr<QFile> captureFile_;
    // Logging_busy from Start until the port closes.
    std::optional<boxlink::TransferGuard> portHeld_;
    // Bytes received by the last tick that saw new ones, and its time.
    long receivedSeen_ = 0;
    double receivedAt_ = 0;
};

} // namespace diagnostics
