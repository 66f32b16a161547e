// The user's commands on whole project files: open through the open dialog, save under
// the current name or a chosen one.
#include <QFileInfo>
#include <algorithm>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/FileNames.h"
#include "core/HelpLinks.h"
#include "image/Image.h"
#include "image/KeptImage.h"
#include "link/StreamState.h"
#include "logging/LogFileNames.h"
#include "logging/LogSetupText.h"
#include "logging/LogState.h"
#include "logging/LogView.h"
#include "logwin/ControlsBusy.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogShell.h"
#include "project/BaseMaps.h"
#include "project/DatasetSection.h"
#include "project/ProjectCutter.h"
#include "project/ProjectDocument.h"
#include "project/ProjectOpen.h"
#include "project/ProjectTextFile.h"
#include "project/SettingsSaveLoss.h"
#include "ui/Env.h"

namespace logwin {
using namespace logging;

namespace {

const QString kOpenFilter = QStringLiteral("Kestrin project files (*.vpj);;All (*.*)");
const QString kSaveFilter = QStringLiteral("Logg files (*.vpj);;All (*.*)");

// "run_12.vpj" -> "run_12_settings.vpj".
QString settingsOnlyName(const QString &name) {
    QString base = core::fileNamePart(name);
    if (base.endsWith(QStringLiteral(".vpj"), Qt::CaseInsensitive)) base.chop(4);
    return base + QStringLiteral("_settings.vpj");
}

int recordedRows(const QString &path) {
    const std::optional<QByteArray> bytes = project::readFileBytes(path);
    return bytes ? project::countLines(project::cutLogData(QByteArrayView(*bytes))) : 0;
}

// The project in memory or its file holds log rows.
bool recordingOpen(const QString &folder) {
    const auto &log = project::document().log();
    return log.session.Log_rows > 0 || (!log.Current_file_name.isEmpty() &&
                                        recordedRows(core::joinPath(folder, log.Current_file_name)) > 0);
}

// What a save of the settings alone would take from the file at `path`.
project::SettingsSaveLoss settingsSaveLoss(const QString &path) {
    const auto &log = project::document().log();
    return project::settingsSaveLoss(path,
                                     logging::buildLogSensDefText(log.Log_Sens_Def_Tab, log.Sensor_count));
}

// A settings-only save over a file holding more than the settings loses it: only a Yes
// to a question naming what goes goes on.
bool replacesWhatTheFileHolds(const QString &path) {
    const project::SettingsSaveLoss loss = settingsSaveLoss(path);
    if (!loss.any()) return true;
    return core::messages().show(project::settingsSaveLossQuestion(core::fileNamePart(path), loss),
                                 platform::Buttons::YesNoDefaultNo,
                                 platform::Icon::Exclamation) == platform::Answer::Yes;
}

bool replacesBaseMap(const QString &path) {
    if (!project::isBaseMap(path)) return true;
    return core::messages().show(project::baseMapReplaceQuestion(path), platform::Buttons::YesNoDefaultNo,
                                 platform::Icon::Exclamation) == platform::Answer::Yes;
}

// The settings alone are saved without a name only into the file they were opened from
// or last saved to, while it is there and holds nothing more than they do.
bool savesSettingsInPlace(const QString &path) {
    const QString &source = image::settingsFile();
    return !source.isEmpty() && QFileInfo(path) == QFileInfo(source) && QFileInfo::exists(path) &&
           !project::isBaseMap(path) && !settingsSaveLoss(path).any();
}

// `name`, or with "_2", "_3" ... before its ".vpj" when the folder holds a file of that name.
QString freeName(const QString &folder, const QString &name) {
    QString base = name;
    if (base.endsWith(QStringLiteral(".vpj"), Qt::CaseInsensitive)) base.chop(4);
    QString candidate = base + QStringLiteral(".vpj");
    for (int n = 2; QFileInfo::exists(core::joinPath(folder, candidate)); ++n)
        candidate = base + "_" + QString::number(n) + QStringLiteral(".vpj");
    return candidate;
}

// The file holds tuning settings other than those in memory, which came from elsewhere
// (the file's were not taken): a save under its name would pass them off as its own.
bool replacesOtherSettings(const QString &path) {
    for (const QString &source : {image::settingsFile(), image::settingsProject()})
        if (!source.isEmpty() && QFileInfo(path) == QFileInfo(source)) return false;
    const std::optional<QByteArray> bytes = project::readFileBytes(path);
    if (!bytes) return false;
    const project::DatasetParse held =
        project::parseDatasetSection(project::cutBlock(*bytes, core::kDatasetSection).text);
    const image::Bytes &memory = image::pcImage().bytes();
    return held.valid && !std::equal(held.bytes.begin(), held.bytes.end(), memory.begin());
}

} // namespace

void LogFilePanel::Log_File_Open_Click(core::FileScope scope) {
    auto &doc = project::document();
    core::ErrorScope es(QStringLiteral("Log File open click"));
    // Opening ends a comparison, also when no file is then chosen; Cancel to a question
    // leaves it on. The windows follow each change.
    const bool compare = logging::logView().Compare_mode;
    if (compare) doc.setCompareMode(false);
    bool goOn = true;
    es.step([&] { goOn = Check_If_Unsaved_File(); });
    if (!goOn) {
        if (compare) doc.setCompareMode(true);
        return;
    }
    const std::optional<QString> chosen =
        core::platform().fileDialogs->openFile(QStringLiteral("Open"), core::state().Log_folder, kOpenFilter);
    if (!chosen || chosen->isEmpty()) return;
    // The open ends the comparison once it goes ahead.
    if (compare) doc.setCompareMode(true);
    es.step([&] { open(*chosen, project::OpenFrom::OpenCommand, scope); });
}

void LogFilePanel::saveUnderCurrentName(core::ErrorScope &es, core::FileScope scope) {
    const auto &log = project::document().log();
    es.step([&] { Save_File(log.Log_save_folder + "/" + log.Current_file_name, scope); });
    es.step([&] { refreshFileList(); });
}

void LogFilePanel::Log_File_Save_Click(core::FileScope scope) {
    const auto &log = project::document().log();
    core::ErrorScope es(QStringLiteral("Log file save click"));
    if (logging::logView().Compare_mode) {
        core::messages().show(QStringLiteral("Can not save because two files are open in compare mode."));
        return;
    }
    const QString path = core::joinPath(log.Log_save_folder, log.Current_file_name);
    if (scope == core::FileScope::SettingsOnly) {
        // The settings are saved without a name only where they came from or were saved
        // last, and never over the rows of a recording, in its file or in memory.
        const QString &source = image::settingsFile();
        const bool ownRecording = QFileInfo(source) == QFileInfo(path) && recordingOpen(log.Log_save_folder);
        if (source.isEmpty() || ownRecording || !savesSettingsInPlace(source)) {
            es.step([&] { Log_File_Save_As_Click(scope); });
        } else {
            es.step([&] { Save_File(source, scope); });
        }
        es.step([&] { refreshFileList(); });
        return;
    }
    const bool askName = project::isBaseMap(path) || replacesOtherSettings(path);
    if (log.New_UnSaved_Logg_File || log.Current_file_name.isEmpty() || askName) {
        es.step([&] { Log_File_Save_As_Click(scope); });
        es.step([&] { refreshFileList(); });
        return;
    }
    saveUnderCurrentName(es, scope);
}

void LogFilePanel::Log_File_Save_As_Click(core::FileScope scope) {
    const QString name = logging::proposedProjectName(project::document().log().Current_file_name);
    // The settings alone never go by default under the name of the recording they came with.
    const bool settingsOnly = scope == core::FileScope::SettingsOnly;
    saveAs(settingsOnly && recordingOpen(core::state().Log_folder) ? settingsOnlyName(name) : name, scope);
}

void LogFilePanel::saveSettingsAsked() {
    const auto &log = project::document().log();
    const QString name = log.Current_file_name.isEmpty()
                             ? log.Default_save_name
                             : logging::proposedProjectName(log.Current_file_name);
    saveAs(freeName(core::state().Log_folder, settingsOnlyName(name)), core::FileScope::SettingsOnly);
}

void LogFilePanel::saveAs(const QString &proposed, core::FileScope scope) {
    core::ErrorScope es(QStringLiteral("Log file save as"));
    if (logging::logView().Compare_mode) {
        core::messages().show(QStringLiteral("Can not save, because two files are open in compare mode."));
        return;
    }
    const bool settingsOnly = scope == core::FileScope::SettingsOnly;
    // The proposal keeps its ".vpj": a dialog would take the dots of a generated name's
    // time for an extension and add none.
    const std::optional<QString> chosen = core::platform().fileDialogs->saveFile(
        QStringLiteral("Save As"), core::state().Log_folder,
        core::withDefaultExtension(proposed, QStringLiteral("vpj")), kSaveFilter);
    if (chosen && !chosen->isEmpty()) {
        const QString path = core::withDefaultExtension(*chosen, QStringLiteral("vpj"));
        if (!replacesBaseMap(path) || (settingsOnly && !replacesWhatTheFileHolds(path))) {
            es.step([&] { refreshFileList(); });
            return;
        }
        es.step([&] { Save_File(path, scope); });
    }
    es.step([&] { refreshFileList(); });
}

void LogFilePanel::Help_File_Click() {
    core::openManual();
}

void LogFilePanel::fileStampChanged(const ui::TextBox &box, int row) {
    auto &doc = project::document();
    // A box drawn from its cell changes nothing.
    if (doc.log().Log_Settings_Tab[size_t(row)][2] == box.text()) return;
    // The cell follows its box at every change, a fill's too: a save reads the cell.
    if (controlsReady())
        doc.editCell(row, 2, box.text());
    else
        doc.setCell(row, 2, box.text());
}

void LogFilePanel::showSettings() {
    core::ErrorScope es("Read Log settings");
    // No fill scope: a box drawn from its cell writes nothing back, and the flag stays as
    // whatever fill is under way left it.
    const auto &log = project::document().log();
    const auto &tab = log.Log_Settings_Tab;
    es.step([&] { txt_Log_Date.setText(tab[1][2]); });
    es.step([&] { txt_Log_time.setText(tab[2][2]); });
    // The settings are the open log's; a compared log's note is shown when it is opened.
    es.step([&] { txt_Log_Free_Text.setText(tab[4][2]); });
    es.step([&] { txt_Log_Length.setText(tab[3][2]); });
}

void LogFilePanel::showRecordedLength() {
    if (boxlink::streamState().Box_Online_Recording)
        txt_Log_Length.setText(project::document().log().Log_Settings_Tab[3][2]);
}

void LogFilePanel::fileInfoChanged(const ui::TextBox &box, int row, int cell) {
    auto &doc = project::document();
    if (doc.log().Log_Settings_Tab[size_t(row)][size_t(cell)] == box.text()) return;
    if (controlsReady()) doc.editCell(row, cell, box.text());
}

} // namespace logwin
