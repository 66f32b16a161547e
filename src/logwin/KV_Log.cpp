#include "logwin/KV_Log.h"
#include "logging/LiveRows.h"
#include "logging/LogView.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogMenus.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/FileNameText.h"
#include "core/IniStore.h"
#include "link/StreamState.h"
#include "logging/LogFileNames.h"
#include "logwin/ControlsBusy.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/LogSignalSelector.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFileCheck.h"
#include "project/ProjectTextFile.h"
#include "ui/Env.h"

namespace logwin {
using namespace logging;

namespace {

const QString kMarkerFile = QStringLiteral("Velmora_log_folder_creator.vpj");
constexpr int kCtrlD = 4;

QString dateText(const QDateTime &t) {
    return QLocale::system().toString(t.date(), QLocale::ShortFormat);
}
QString timeText(const QDateTime &t) {
    return t.time().toString(QStringLiteral("HH:mm:ss"));
}

// The per-user log folder, with a trailing "/": under the documents folder the desktop
// names, or "Documents" in the home folder.
QString userLogFolder() {
    QString documents = core::folders().documentsFolder();
    if (documents.isEmpty())
        documents = QDir(core::folders().userProfile()).filePath(QStringLiteral("Documents"));
    return QDir(documents).filePath(QStringLiteral("Velmora/Logfiles")) + "/";
}

// One line in the marker file of the per-user folder, made first when missing; fails
// when the folder cannot be made or written.
void appendMarkerLine(const QString &folder) {
    QFile marker(folder + kMarkerFile);
    if (!QDir().mkpath(folder)) core::fail(QStringLiteral("Path not found"));
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Append)) core::fail(marker.errorString());
    const QDateTime now = core::clock().now();
    const QByteArray line = ("RX30 File created: " + dateText(now) + " " + timeText(now) + "\r\n").toLatin1();
    if (marker.write(line) != line.size()) core::fail(marker.errorString());
}

} // namespace

// The parts are built between the shell's controls, in the order they are declared.
KV_Log::KV_Log()
    : ui::Form("KV_Log"), LogShell(*this, ProgressBar1, Text4, txt_Debugg, Views_chk),
      menus_(std::make_unique<LogMenus>(*this)), files_(std::make_unique<LogFilePanel>(*this)),
      chart_(std::make_unique<LogChartPanel>(*this, *files_)),
      online_(std::make_unique<LogOnlinePanel>(
          *this, OnlineMenuItems{menus_->Redraw, menus_->Clear_Log, menus_->mnu_ONLINE_Status}, *files_,
          *chart_)),
      selector_(std::make_unique<LogSignalSelector>(*this, *chart_)) {
    buildControls();
    // The gear and smoothing boxes start from the cells the calculation reads.
    selector().showSettings();
    setWidth(design::kWidth);
    setHeight(design::kHeight);
    progressHook = [this](int value) { showProgress(value); };
    // Debug aids: a press on the background lists the row range in Text4; a double click
    // hides a developer box or the alert.
    mouse.onMouseDown = [this](int, int, int, int) { showRowRangeInText4(); };
    for (ui::TextBox *box : {&Text4, &txt_Debugg, &online().txt_NoConnection_alert})
        box->onDblClick = [box] { box->setVisible(false); };
    errorCodeRows_ = logging::liveRows().subscribe(logging::LiveRows::Event::ShownRowChanged,
                                                   [this](int row) { showErrorCodeEntry(row); });
    stateShown_ = boxlink::onlineSession().subscribe([this](boxlink::SessionState) { showCaption(); });
}

KV_Log::~KV_Log() = default;

LogShell &logWindow() {
    return ui::form<KV_Log>();
}

LogShell *loadedLogWindow() {
    return ui::forms().loaded<KV_Log>() ? &ui::form<KV_Log>() : nullptr;
}

void KV_Log::showRowRangeInText4() {
    const logging::ViewSpan &v = project::document().viewRows();
    QString text;
    for (int n : {v.StartRow, v.StopRow, v.Compare_start_row, v.Compare_stop_row,
                  project::document().log().session.Log_rows})
        text += QString::number(n) + QStringLiteral("\r\n");
    Text4.setText(text);
}

void KV_Log::report(const char *operation) {
    if (entryHook) entryHook(QString::fromLatin1(operation));
}

void KV_Log::chooseShownData(int option) {
    core::at(online().Log_data_option, option).setValue(true);
}

void KV_Log::startOnline() {
    online().Start_ONLINE();
}

void KV_Log::stopOnline() {
    online().Stop_ONLINE();
}

void KV_Log::showLineText(const QString &text) {
    chart().txt_LineData.setText(text);
}

void KV_Log::setProgress(int value) {
    reportProgress(value);
}

void KV_Log::Form_Load() {
    core::ErrorScope es(QString{});
    // The setup window lives as long as this one: made with it, closed at its unload.
    es.step([] { ui::form<KV_Log_Setup>(); });
    es.step([] { project::document().takeStandAloneChannels(); });
    // A project opened before this window was made: the chart follows "opened" only from now.
    es.step([this] { chart().drawAtLoad(); });
}

void KV_Log::Start_Up_Load() {
    auto &core = core::state();
    auto &doc = project::document();
    const auto &log = doc.log();
    core::ErrorScope es(QStringLiteral("KVLog form load"));
    es.step([&] { Get_Default_Window_Size(); });
    es.step([&] { setCaption(core.Title_prefix + "Log window"); });
    doc.setViewRows(1, 2);
    ControlsBusy::takeEdits();
    logging::logView().Default_file_allowed = true;
    es.step([&] { Clear_Data_Arrays(); });
    es.step([&] { chooseLogFolder(); });
    es.step([] { project::document().takeStandAloneChannels(); });
    doc.clearChanges();

    const QString defaultFile = QDir(core::folders().programFolder()).filePath(core.Default_settings_file);
    es.step([&] {
        // A missing file would go through the repair and its failure message at every start.
        if (!QFile::exists(defaultFile)) return;
        // A damaged one would be repaired in place or half taken: it is named and left alone.
        if (const std::optional<QByteArray> bytes = project::readFileBytes(defaultFile)) {
            if (const std::optional<QString> fault = project::defaultProjectFault(*bytes)) {
                core::messages().show(core.Default_settings_file + " is damaged: " + *fault +
                                          ". Orvex starts with its built-in settings and leaves the file as "
                                          "it is.",
                                      platform::Buttons::Ok, platform::Icon::Exclamation);
                return;
            }
        }
        files().Default_file_mode = true;
        doc.setFileName(core.Default_settings_file);
        files().Open_File(defaultFile);
    });
    files().Default_file_mode = false;

    doc.setLogMemoryChanged(false);
    doc.clearChanges();
    es.step([&] {
        const QDateTime now = core::clock().now();
        doc.setFileName(newProjectFileName(log.Default_save_name, now));
    });
    es.step([&] { Form_Resize(); });
}

void KV_Log::chooseLogFolder() {
    QString stored;
    // No preference file yet (a first run before it is made): no stored folder.
    if (QFile::exists(core::iniFilePath())) core::Read_ini_value(QStringLiteral("Default_Logdir"), stored);
    core::ErrorScope es(QString{});
    // A stored folder that is gone leads to the user's folder, as a first start does.
    if (!stored.isEmpty() &&
        es.step([&] { useLogFolder(stored.endsWith('/') || stored.endsWith('\\') ? stored : stored + "/"); }))
        return;
    const QString folder = userLogFolder();
    const bool chosen = es.step([&] {
        appendMarkerLine(folder);
        useLogFolder(folder);
    });
    if (chosen) {
        es.forget();
        return;
    }
    if (core::state().Debug_mode) core::messages().show(es.lastDescription());
    // The program folder may not be writable, and nobody looks there: say why it is used.
    core::debugLog().write("Log folder " + folder + " could not be used (" + es.lastDescription() +
                           "); logs are saved in the program folder");
    es.forget();
    const QString program = core::folders().programFolder();
    const QString before = files().Dir1.path();
    es.step([&] { useLogFolder(program + "/"); });
    // The folder list's change stores the folder; a list already there changed nothing.
    if (files().Dir1.path() == before) es.step([&] { files().Dir1_Change(); });
    es.forget();
}

void KV_Log::useLogFolder(const QString &folder) {
    // Setting the folder list runs its change, which stores the folder as a user's choice would.
    files().Dir1.setPath(folder);
    core::state().Log_folder = files().Dir1.path();
    // Saving before any open or recording writes here too, not to the drive's root.
    project::document().setSaveFolder(files().Dir1.path());
    files().listFolder(files().Dir1.path());
    files().Drive1.setDrive(ui::DriveListBox::driveOf(files().Dir1.path()));
}

void KV_Log::Form_Activate() {
    Form_Resize();
}

bool KV_Log::Form_QueryUnload() {
    const auto &log = project::document().log();
    core::ErrorScope es(QStringLiteral("KV_Log Query Unload"));
    if (boxlink::streamState().Box_Online) es.step([&] { online().stopForClose(); });
    if (!core::state().Exiting) {
        // Hidden, not closed: the log, the chart and the folder stay for the whole run.
        hide();
        return false;
    }
    const bool toSave =
        log.Unsaved_Log_File && log.First_Important_Log_File_Change && !logging::logView().Compare_mode;
    if (toSave &&
        core::messages().show("Do you want to save current project file: " + log.Current_file_name + "?",
                              platform::Buttons::YesNo) == platform::Answer::Yes)
        es.step([&] { files().Log_File_Save_Click(); });
    logging::logView().Log_window_open = false;
    es.step([] {
        if (ui::forms().loaded<KV_Log_Setup>()) ui::forms().close<KV_Log_Setup>();
    });
    if (!toSave)
        es.step([] {
            if (ui::forms().loaded<KV_CarSettings>()) ui::forms().close<KV_CarSettings>();
        });
    es.step([&] { Save_Log_Window_Size(); });
    return true;
}

void KV_Log::Form_KeyPress(int keyAscii) {
    if (keyAscii == kCtrlD) Text4.setVisible(!Text4.visible());
}

void KV_Log::Form_OLEDragDrop(const QStringList &files) {
    // A drop that carries no file (text, say) opens nothing.
    if (files.isEmpty()) return;
    this->files().Open_File(files.first());
}

QString KV_Log::Check_File_Name(const QString &name) {
    return core::checkFileName(name);
}

} // namespace logwin
