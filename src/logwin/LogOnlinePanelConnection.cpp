// The online connection of the log window: its start and end, recording on and off,
// the watchdog's alert and blink, and the numbered files of a long recording.
#include <QDateTime>
#include <QLocale>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/FileNames.h"
#include "core/Numbers.h"
#include "core/ProjectFileFormat.h"
#include "image/KeepChanges.h"
#include "link/OnlineSession.h"
#include "link/PortControl.h"
#include "link/PortState.h"
#include "link/ReceiveHandler.h"
#include "link/Request.h"
#include "link/StreamBreak.h"
#include "link/StreamState.h"
#include "link/TransferGuard.h"
#include "link/TransferState.h"
#include "link/TransferView.h"
#include "logging/LogState.h"
#include "logging/LogView.h"
#include "logwin/ControlsBusy.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/LogShell.h"
#include "logwin/Online_dialog.h"
#include "project/BaseMaps.h"
#include "project/LongLogNames.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"
#include "ui/MainDisplays.h"
#include "ui/ProjectFilePort.h"
#include "ui/TransferPort.h"

namespace logwin {
namespace {

const QString kStartLabel = QStringLiteral("cmd Open Com (Start logg)");
const QString kPortText = QStringLiteral("Could not open Com port. Please check settings");
const QString kTransferText = QStringLiteral("Could not read/write settings, so logging is aborted");
const QString kNoChoiceText = QStringLiteral(
    "You did not select either READ or WRITE, so the data in PC and in RX-system might differ");
const QColor kButtonFace;
const QColor kLightYellow(255, 255, 192);
const QColor kRed(255, 0, 0);

QString dateNow() {
    return QLocale::system().toString(core::clock().now().date(), QLocale::ShortFormat);
}
QString timeNow() {
    return core::clock().now().time().toString(QStringLiteral("HH:mm:ss"));
}

void debugLine(const QString &text) {
    core::debugLog().write(text);
}

// The log settings' auto-save choice (its box ticked).
bool autoSaveChosen() {
    return static_cast<int>(core::numberValue(project::document().log().Log_Settings_Tab[13][2])) == 1;
}

const QString kSaveRefused = QStringLiteral("Can not save because two files are open in compare mode.");

} // namespace

QString LogOnlinePanel::unitName() const {
    return core::at(core::at(project::document().log().Log_Settings_Tab, logging::kUnitNameRow),
                    logging::kUnitNameCell);
}

void LogOnlinePanel::infoBoxChanged(const ui::TextBox &box, int row, int cell) {
    auto &doc = project::document();
    const QString &stored = core::at(core::at(doc.log().Log_Settings_Tab, row), cell);
    // The cell follows its box at every change, as the ticks read it; a fill that only
    // showed "," as "." keeps the stored text.
    if (QString(stored).replace(',', '.') != box.text()) doc.setCell(row, cell, box.text());
    if (controlsReady()) doc.markUnsaved();
}

void LogOnlinePanel::showSettings() {
    core::ErrorScope es("Read Log settings");
    ControlsBusy busy;
    const auto &display = project::document().log().Log_Settings_Tab[16];
    es.step([&] { txt_Show_Log_Sek.setText(display[2]); });
    es.step([&] { txt_Show_Log_Interval.setText(QString(display[3]).replace(',', '.')); });
}

void LogOnlinePanel::Start_ONLINE() {
    auto &session = boxlink::onlineSession();
    // F9 or a toggle pressed while the start waits for the dialog or a transfer.
    if (onlineStarting_) return;
    boxlink::TransferGuard starting(onlineStarting_);
    stopAfterStart_ = false;
    core::ErrorScope es(kStartLabel);
    // The connection starts with an empty log: an unsaved one is asked about once, here, and
    // Cancel stays offline with it.
    bool goOn = true;
    es.step([&] { goOn = files_.Check_If_Unsaved_File(); });
    if (!goOn) return;
    streamUnit_ = unitName();
    const QString unit = streamUnit_;
    es.step([&] {
        boxlink::view().setTransferButtonsEnabled(false);
        files_.File1.setEnabled(false);
    });
    session.beginStart();
    es.step([&] {
        menus_.mnu_ONLINE_Status.setCaption(unit + " ONLINE");
        cmd_Stop_Recording.setEnabled(false);
    });
    project::document().setCompareMode(false);
    if (!boxlink::Control_MSComm(true)) return abortStart(kPortText, kPortText);

    session.askStart();
    es.step([] {
        Online_dialog &dialog = ui::form<Online_dialog>();
        // In front of the window the connection was asked from, which waits for it.
        dialog.setOwner(ui::forms().active());
        dialog.show();
        dialog.Form_Activate();
    });
    while (!session.startAnswered() && !stopAfterStart_)
        core::clock().processEvents();
    if (stopAfterStart_) return endStartOffline();
    // READ replaces the PC's settings: Cancel to its question keeps them and stays offline,
    // so the PC and the box never go online apart unsaid.
    if (session.startChoice() == boxlink::StartChoice::Read &&
        !image::goesOn(image::askBeforeReplacing(QStringLiteral("the box")),
                       [] { ui::projectFilePort().saveSettingsAsked(); }))
        return endStartOffline();
    if (!runStartTransfers()) return;
    if (stopAfterStart_) return endStartOffline();

    if (!boxlink::Control_MSComm(true)) return abortStart(kPortText, kPortText);
    es.step([&] { enterOnline(unit); });
    es.step([] { boxlink::view().setTransferButtonsEnabled(true); });
}

bool LogOnlinePanel::runStartTransfers() {
    const boxlink::StartChoice choice = boxlink::onlineSession().startChoice();
    auto &transfers = boxlink::transferState();
    using ui::BoxTransfer;
    struct Pair {
        bool chosen;
        BoxTransfer config, settings;
        bool &failed;
    };
    const Pair pairs[] = {{choice == boxlink::StartChoice::Read, BoxTransfer::LogRead, BoxTransfer::Read,
                           transfers.Box_read_error},
                          {choice == boxlink::StartChoice::Write, BoxTransfer::LogWrite, BoxTransfer::Write,
                           transfers.Box_write_error}};
    bool any = false;
    for (const Pair &p : pairs) {
        if (!p.chosen) continue;
        any = true;
        for (BoxTransfer t : {p.config, p.settings}) {
            core::ErrorScope es(kStartLabel);
            es.step([&] { ui::transferPort().runBoxTransfer(t); });
            // Closed meanwhile: the caller ends the start offline.
            if (stopAfterStart_) return true;
            if (p.failed) {
                abortStart(kTransferText, QStringLiteral("Could not start logging"));
                return false;
            }
        }
    }
    if (!any) core::messages().show(kNoChoiceText, platform::Buttons::Ok, platform::Icon::Critical);
    return true;
}

void LogOnlinePanel::abortStart(const QString &text, const QString &line) {
    core::messages().show(text, platform::Buttons::Ok, platform::Icon::Critical);
    debugLine(line);
    Enable_Buttons_after_log();
}

// Closed while starting: the box is told to stop and the port is let go.
void LogOnlinePanel::endStartOffline() {
    core::ErrorScope es(kStartLabel);
    QString reply;
    es.step([&] { boxlink::Send_Wait_Rec(QStringLiteral("Q"), 0.2, 1, reply); });
    es.step([] { boxlink::Control_MSComm(false); });
    es.step([&] { Enable_Buttons_after_log(); });
}

void LogOnlinePanel::enterOnline(const QString &unit) {
    core::ErrorScope es(kStartLabel);
    es.step([&] { clearLog(); });
    es.step([&] { files_.showInfoFrame(files_.File_Info_Frame); });
    es.step([&] {
        QString folder = files_.File1.path();
        if (folder.endsWith('/') || folder.endsWith('\\')) folder.chop(1);
        project::document().setSaveFolder(folder);
    });
    es.step([&] { project::document().setFileName(project::onlineFileName(unit, dateNow())); });
    es.step([&] { log_.Read_Sensor_max_min(); });
    chart_.MSChart1.setVisible(true);
    // The stream is set up once, after every transfer of the start.
    boxlink::onlineSession().streamUp();
}

void LogOnlinePanel::stopForClose() {
    if (onlineStarting_)
        stopAfterStart_ = true;
    else
        Stop_ONLINE();
}

void LogOnlinePanel::Stop_ONLINE() {
    auto &stream = boxlink::streamState();
    auto &doc = project::document();
    const auto &log = doc.log();
    // A toggle while the start waits: the start runs to its end first.
    if (onlineStarting_) return;
    core::ErrorScope es(kStartLabel);
    es.step([] { boxlink::view().setTransferButtonsEnabled(false); });
    boxlink::onlineSession().beginStop();
    while (boxlink::transferState().Connection_check_busy)
        core::clock().processEvents();
    es.step([&] { this->stream().stop(); });
    es.step([] { boxlink::Control_MSComm(false); });
    chart_.MSChart1.setVisible(true);
    es.step([&] { log_.KV_Show_LogArray_Data(); });
    es.step([&] { doc.stateLength(); });
    es.step([&] { doc.viewWholeLog(); });
    Stream_row_text.clear();
    if (autoSaveChosen() && stream.Box_Online_Recording) es.step([&] { saveRecordingPart(); });
    if (log.Changed_LogMem_Sensors &&
        core::messages().show(
            QStringLiteral("You have changed log sensor settings since you started the log.\r\n"
                           "Do you want to write current log settings to the system?"),
            platform::Buttons::YesNo) == platform::Answer::Yes)
        es.step([] { ui::transferPort().runBoxTransfer(ui::BoxTransfer::LogWrite); });
    es.step([&] { log_.cmd_Show_Current_Data_Clear(); });
    QString trouble;
    if (stream.Log_delayed_start && stream.Log_interrupted)
        trouble = QStringLiteral("There were both a delayed start, and some interruption of log. Current box "
                                 "settings were therefore not read.");
    else if (stream.Log_delayed_start)
        trouble = QStringLiteral(
            "There were a delay before logging started. Current box settings were therefore not read.");
    else if (stream.Log_interrupted)
        trouble = QStringLiteral("There were some interruptions during the log");
    if (!trouble.isEmpty()) {
        debugLine(trouble);
        if (core::state().Debug_mode)
            core::messages().show(trouble, platform::Buttons::Ok, platform::Icon::Information);
    }
    es.step([&] { Enable_Buttons_after_log(); });
}

void LogOnlinePanel::Enable_Buttons_after_log() {
    core::ErrorScope es(QStringLiteral("Enable Buttons after logg"));
    boxlink::onlineSession().end();
    es.step([] { boxlink::view().setTransferButtonsEnabled(true); });
    cmd_ONLINE.setBackColor(kButtonFace);
    menus_.mnu_ONLINE_Status.setCaption(QStringLiteral("OFFLINE"));
    cmd_Start_Recording.setBackColor(kRed);
    cmd_Stop_Recording.setEnabled(false);
    cmd_Start_Recording.setEnabled(true);
    files_.File1.setEnabled(true);
}

void LogOnlinePanel::cmd_Start_Recording_Click() {
    auto &session = boxlink::onlineSession();
    auto &doc = project::document();
    core::ErrorScope es(QStringLiteral("Start recording"));
    if (session.state() == boxlink::SessionState::Offline) {
        core::messages().show(QStringLiteral("System will first go ONLINE"));
        es.step([&] { Start_ONLINE(); });
    }
    // Cancelled or failed, or still starting: nothing is recorded, and REC says so by
    // staying REC.
    const auto state = session.state();
    if (state != boxlink::SessionState::Online && state != boxlink::SessionState::Paused) return;
    bool resumed = false;
    es.step([&] { resumed = session.record(); });
    // A resumed part keeps the date and time of its first row.
    if (!resumed) partStart_ = {dateNow(), timeNow()};
    stampPartStart();
    if (doc.log().Log_part_counter == 0)
        es.step([&] {
            const auto &tab = doc.log().Log_Settings_Tab;
            doc.setFileName(project::recordingFileName(unitName(), tab[1][2], tab[2][2]));
        });
    cmd_Stop_Recording.setEnabled(true);
    cmd_Start_Recording.setEnabled(false);
}

void LogOnlinePanel::cmd_Stop_Recording_Click() {
    auto &stream = boxlink::streamState();
    core::ErrorScope es(QStringLiteral("Stop recording"));
    if (stream.Box_Online) {
        auto &session = boxlink::onlineSession();
        if (session.state() == boxlink::SessionState::Recording) es.step([&] { session.pause(); });
        // The recorded rows as a recalculation gives them: speed, power and torque over the
        // whole recording, as after closing the car settings.
        es.step([&] { log_.KV_Show_LogArray_Data(); });
        es.step([&] { Fast_Save_Long_Log_File(); });
    } else {
        core::messages().show(QStringLiteral("Error, Can not stop because the system was never ONLINE"));
    }
    cmd_Stop_Recording.setEnabled(false);
    cmd_Start_Recording.setEnabled(true);
    cmd_Start_Recording.setBackColor(kRed);
}

void LogOnlinePanel::Fast_Save_Long_Log_File() {
    auto &link = boxlink::streamState();
    auto &core = core::state();
    auto &doc = project::document();
    const auto &log = doc.log();
    core::ErrorScope es(QStringLiteral("Fast save long project file"));
    es.step([&] {
        cmd_ONLINE.setCaption(QStringLiteral("AUTO SAVING"));
        cmd_ONLINE.setBackColor(kRed);
    });
    es.step([&] { saveRecordingPart(); });
    // The bytes after the boundary frame stay with the stream reader: they become the
    // first rows of the next file.
    if (link.Box_Online && link.Box_Online_Recording) {
        // The next file's information starts here. After a pause the saved part's stays
        // shown: a resumed recording goes on in that part.
        partStart_ = {dateNow(), timeNow()};
        es.step([&] { stampPartStart(); });
        es.step([&] { doc.beginNextRecordingPart(); });
        boxlink::onlineSession().nextPart();
        es.step([&] { ui::mainDisplays().setCaption(core.Title_prefix + log.Current_file_name + "*"); });
    } else if (link.Box_Online) {
        es.step([&] {
            doc.setFileName(project::continuationFileName(log.Current_file_name, log.Log_part_counter));
            ui::mainDisplays().setCaption(core.Title_prefix + log.Current_file_name);
        });
    }
    cmd_ONLINE.setCaption(QStringLiteral("DISCONNECT"));
    cmd_ONLINE.setBackColor(kButtonFace);
}

void LogOnlinePanel::saveRecordingPart() {
    auto &doc = project::document();
    if (logging::logView().Compare_mode) {
        core::messages().show(kSaveRefused);
        return;
    }
    core::ErrorScope es(QString{});
    const platform::SaveResult saved = doc.saveRecordingPart(doc.log().Log_save_folder, es);
    if (saved != platform::SaveResult::Saved) {
        core::messages().show(core::saveFailureText(saved), platform::Buttons::Ok, platform::Icon::Critical);
    } else if (const QString path = core::joinPath(doc.log().Log_save_folder, doc.log().Current_file_name);
               !project::isBaseMap(path)) {
        // Shown as any save shows its file: the file panel on it, the main window's caption.
        es.step([&] { files_.Update_Current_Dir(path); });
        es.step(
            [&] { ui::mainDisplays().setCaption(core::state().Title_prefix + doc.log().Current_file_name); });
        if (es.failed()) core::debugLog().write("Error in Save File" + es.lastDescription());
    }
    files_.refreshFileList();
}

// Data flowed since the watchdog's last tick: the toggle (and REC while recording) blink, and
// the status entry with them.
void LogOnlinePanel::showBlink() {
    const bool on = boxlink::onlineSession().blinkOn();
    txt_NoConnection_alert.setVisible(false);
    cmd_ONLINE.setBackColor(on ? kButtonFace : kLightYellow);
    if (boxlink::onlineSession().state() == boxlink::SessionState::Recording)
        cmd_Start_Recording.setBackColor(on ? kButtonFace : kRed);
    menus_.mnu_ONLINE_Status.setEnabled(!on);
    if (!on) menus_.mnu_ONLINE_Status.setCaption(unitName() + " ONLINE");
}

} // namespace logwin
