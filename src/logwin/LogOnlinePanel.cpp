// The online panel's controls: the connect toggle, CLEAR, the live or clicked row and
// the recording display's boxes.
#include "logwin/LogOnlinePanel.h"
#include <QDateTime>
#include <QLocale>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Installed.h"
#include "link/StreamState.h"
#include "logging/LogFileNames.h"
#include "logging/LogState.h"
#include "logging/LogView.h"
#include "logwin/ControlsBusy.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogShell.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"

namespace logwin {
using namespace logging;

LogOnlinePanel::LogOnlinePanel(LogShell &log, OnlineMenuItems menus, LogFilePanel &files,
                               LogChartPanel &chart)
    : ui::FormPart(log.form()), log_(log), menus_(menus), files_(files), chart_(chart) {
    auto &session = boxlink::onlineSession();
    session.setStreamHooks(streamerHooks());
    sessionShown_ = session.subscribe([this](boxlink::SessionState state) { showSessionState(state); });
    using Event = boxlink::OnlineSession::Event;
    blinkShown_ = session.subscribe(Event::Blinked, [this](boxlink::SessionState) { showBlink(); });
    silenceShown_ = session.subscribe(
        Event::FellSilent, [this](boxlink::SessionState) { txt_NoConnection_alert.setVisible(true); });
    dataShown_ = session.subscribe(
        Event::DataAgain, [this](boxlink::SessionState) { txt_NoConnection_alert.setVisible(false); });
    showSessionState(session.state());
}

LogOnlinePanel::~LogOnlinePanel() {
    // The stream tells no one once this panel is gone.
    if (core::Installed<boxlink::OnlineSession>::exists()) boxlink::onlineSession().setStreamHooks({});
}

// Clearing empties the live rows at most, never a recording's; a recalculation waits for
// the end of the connection. The toggle waits while the connection starts or ends.
void LogOnlinePanel::showSessionState(boxlink::SessionState state) {
    const boxlink::ToggleFace face = boxlink::toggleFace(state);
    cmd_ONLINE.setEnabled(face.enabled);
    cmd_ONLINE.setCaption(face.caption);
    const bool clearing = boxlink::onlineSession().clearingSafe();
    cmd_Clear_Logg.setEnabled(clearing);
    menus_.Clear_Log.setEnabled(clearing);
    menus_.Redraw.setEnabled(state == boxlink::SessionState::Offline);
}

bool LogOnlinePanel::clearingSafe() const {
    return !onlineStarting_ && boxlink::onlineSession().clearingSafe();
}

void LogOnlinePanel::cmd_ONLINE_Click() {
    if (boxlink::streamState().Box_Online)
        Stop_ONLINE();
    else
        Start_ONLINE();
}

void LogOnlinePanel::Log_data_option_Click(int index) {
    logging::logView().Click_data_mode = index == 1;
}

void LogOnlinePanel::cmd_Clear_Logg_Click() {
    // The shortcut reaches here whatever the menu shows.
    if (!clearingSafe()) return;
    // An unsaved recording is asked about first: Cancel (or Escape) keeps it.
    if (files_.Check_If_Unsaved_File(platform::Buttons::YesNoCancel)) clearLog();
}

void LogOnlinePanel::clearLog() {
    auto &doc = project::document();
    core::ErrorScope es(QStringLiteral("cmd Clear Log"));
    es.step([&] { log_.Text4.setText(QString()); });
    boxlink::onlineSession().clear();
    es.step([&] { log_.txt_Debugg.setVisible(false); });
    es.step([&] { txt_NoConnection_alert.setVisible(false); });
    es.step([&] {
        cmd_Start_Recording.setEnabled(true);
        cmd_Stop_Recording.setEnabled(false);
    });
    // A fresh log as at start-up: the cleared rows are gone, and its name is a new one
    // that no earlier save wrote.
    QString name = doc.log().Current_file_name;
    es.step([&] {
        const QDateTime now = core::clock().now();
        name = newProjectFileName(doc.log().Default_save_name,
                                  QLocale::system().toString(now.date(), QLocale::ShortFormat),
                                  now.time().toString(QStringLiteral("HH:mm:ss")));
    });
    // As at start-up, the controls take the user's edits on the fresh log.
    ControlsBusy::takeEdits();
    doc.startNewLog(name);
    es.step([&] { chart_.Clear_LineTextWindow(); });
    es.step([&] { log_.Clear_Data_Arrays(); });
}

} // namespace logwin
