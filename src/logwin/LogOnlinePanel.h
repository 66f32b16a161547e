#pragma once
// The log window's online panel: the logging control (connect, CLEAR, REC and PAUS, the
// live or clicked row, the recording display's seconds and interval), the live stream it
// starts and stops (the stream ticks by itself), and the stream watchdog with its alert.
#include <functional>

#include <QColor>

#include "link/OnlineSession.h"
#include "logging/LiveRows.h"
#include "logwin/LogDesign.h"
#include "logwin/ProjectViews.h"
#include "ui/FormPart.h"
#include "ui/MenuItem.h"
#include "ui/OptionButton.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace logwin {

class LogShell;
class LogChartPanel;
class LogFilePanel;

// The menu bar's entries the online panel writes.
struct OnlineMenuItems {
    ui::MenuItem &Redraw;
    ui::MenuItem &Clear_Log;
    ui::MenuItem &mnu_ONLINE_Status;
};

class LogOnlinePanel : public ui::FormPart {
    LogShell &log_;
    OnlineMenuItems menus_;
    LogFilePanel &files_;
    LogChartPanel &chart_;
    static std::function<void(ui::Control &)> tip(const char *text) {
        return [text](ui::Control &c) { c.setToolTip(QString::fromLatin1(text)); };
    }

public:
    LogOnlinePanel(LogShell &log, OnlineMenuItems menus, LogFilePanel &files, LogChartPanel &chart);
    ~LogOnlinePanel();

    // Right column: the logging control.
    UI_CONTROL(ui::Frame, frame_Logging, .at(design::kColumn, 250, 3180, 1455).caption("Logging control"));
    UI_CONTROL(ui::CommandButton, cmd_ONLINE,
               .in(frame_Logging).at(120, 220, 1455, 285).caption("CONNECT").on([this] {
                   cmd_ONLINE_Click();
               }));
    // Empties the log.
    UI_CONTROL(ui::CommandButton, cmd_Clear_Logg,
               .in(frame_Logging).at(1065, 530, 600, 285).caption("CLEAR").on([this] {
                   cmd_Clear_Logg_Click();
               }));
    // Which row the main window's live display shows: the newest, or a clicked one.
    UI_CONTROL(ui::Frame, Frame_Log_function,
               .in(frame_Logging).at(1695, 120, 1440, 690).caption("Log function"));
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
               .in(fram_Log_Interval).at(2400, 30, 450, 270).text(boxlink::kShownSecondsDesign).on([this] {
                   infoBoxChanged(txt_Show_Log_Sek, 16, 2);
               }));
    UI_CONTROL(ui::Label, Label_Show_Log_Interval,
               .in(fram_Log_Interval).at(60, 320, 2280, 255).caption("Update interval (seconds)"));
    UI_CONTROL(ui::TextBox, txt_Show_Log_Interval,
               .in(fram_Log_Interval).at(2400, 300, 450, 270).text("0.2").on([this] {
                   infoBoxChanged(txt_Show_Log_Interval, 16, 3);
               }));
    // The recording display's seconds and interval as the log settings hold them.
    void showSettings();

    // The online connection (LogOnlinePanelConnection.cpp): recording on and off under the connect
    // button, and the session watchdog's alert over the chart.
    UI_CONTROL(ui::CommandButton, cmd_Start_Recording,
               .in(frame_Logging)
                   .at(120, 530, 420, 285)
                   .caption("REC")
                   .back(QColor(255, 0, 0))
                   .on([this] { cmd_Start_Recording_Click(); })
                   .init(tip("Starts recording of log data, and saves it to 5 minutes files")));
    UI_CONTROL(ui::CommandButton, cmd_Stop_Recording,
               .in(frame_Logging)
                   .at(555, 530, 495, 285)
                   .caption("PAUS")
                   .disabled()
                   .on([this] { cmd_Stop_Recording_Click(); })
                   .init(tip("temporarely paus the recording of log data.")));
    UI_CONTROL(ui::TextBox, txt_NoConnection_alert,
               .at(1500, design::kChartTop + 1200, 7200, 1215)
                   .multiLine()
                   .locked()
                   .text("No response from system! \r\nPlease check connection.\r\n")
                   .back(QColor(255, 0, 0))
                   .centred()
                   .hidden()
                   .overlaps()
                   .init([](ui::Control &c) {
                       auto &alert = static_cast<ui::TextBox &>(c);
                       alert.fontName = QStringLiteral("Verdana");
                       alert.fontSize = 18;
                       alert.bold = true;
                   }));

    // Goes online, or offline when online.
    void cmd_ONLINE_Click();
    // Starts online logging. A toggle while the start waits is ignored.
    void Start_ONLINE();
    // Ends online logging (not while it starts).
    void Stop_ONLINE();
    // Every window's online controls back to offline, the online flags cleared.
    void Enable_Buttons_after_log();
    void cmd_Start_Recording_Click();
    void cmd_Stop_Recording_Click();
    // CLEAR: empties the log and the file information; the view shows rows 1..2.
    void cmd_Clear_Logg_Click();
    // The same without the question about an unsaved log.
    void clearLog();
    void Log_data_option_Click(int index);
    // The window closes: a start that waits ends offline.
    void stopForClose();

    // The row decoder of Stream_row_text into row Online_row_counter of LogRawArray.
    void Convert_BinLog_to_NormalLog();
    // Saves the recording's part (a long recording's at its length, or at PAUS) and goes on
    // in the next numbered file while recording.
    void Fast_Save_Long_Log_File();
    // The document saves the recording's part into the save folder; the file panel and the
    // captions show it as any save, and a failure is said. A comparison is not saved.
    void saveRecordingPart();
    QString Stream_row_text;
    // The session's live stream: its tick, the reader, the rows and the watchdog's work.
    boxlink::Streamer &stream() { return boxlink::onlineSession().stream(); }
    // The unit the connection was started for, as its captions name it whatever a READ
    // brings in meanwhile.
    const QString &streamUnit() const { return streamUnit_; }

private:
    QString streamUnit_;
    // The toggle, CLEAR, Log > Clear log and Redraw as the session's state allows them.
    void showSessionState(boxlink::SessionState state);
    // The watchdog's blink of the toggle, REC and the status entry while data flows.
    void showBlink();
    boxlink::OnlineSession::Notice::Subscription sessionShown_, blinkShown_, silenceShown_, dataShown_;
    // The online start's steps (LogOnlinePanelConnection.cpp).
    bool onlineStarting_ = false;
    // The window was closed while the start waited: the start ends offline.
    bool stopAfterStart_ = false;
    bool stopRequestedDuringStart() const { return stopAfterStart_; }
    QString unitName() const;
    bool runStartTransfers();
    void abortStart(const QString &text, const QString &debugLine);
    void endStartOffline();
    bool clearingSafe() const;
    void enterOnline(const QString &unit);
    // A box of the recording display changed: its log-settings cell follows.
    void infoBoxChanged(const ui::TextBox &box, int row, int cell);

    // Recording (LogOnlinePanelStream.cpp). The date and time of the current part's first row,
    // stamped in the log settings' cells as the log's.
    struct PartStart {
        QString date, time;
    } partStart_;
    void stampPartStart();

    boxlink::StreamerHooks streamerHooks();
    void streamNote(const QString &text);
    project::ProjectNotice::Subscription settingsShown_ =
        drawOn(project::ProjectNotice::Event::SettingsChanged, [this] { showSettings(); });
};

} // namespace logwin
