// The user's commands on whole project files: open through the open dialog, save under
// the current name or a chosen one, and the automatic save of a recording.
#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/FileNames.h"
#include "core/HelpLinks.h"
#include "logging/LogFileNames.h"
#include "logging/LogState.h"
#include "logwin/ControlsBusy.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogShell.h"
#include "project/ProjectCutter.h"
#include "project/ProjectOpen.h"
#include "project/ProjectTextFile.h"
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

// "6401" -> "6,401".
QString groupedCount(int n) {
    QString digits = QString::number(n);
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return digits;
}

int recordedRows(const QString &path) {
    const std::optional<QByteArray> bytes = project::readFileBytes(path);
    return bytes ? project::countLines(project::cutLogData(QByteArrayView(*bytes))) : 0;
}

// The project in memory or its file holds log rows.
bool recordingOpen(const QString &folder) {
    const auto &log = logging::state();
    return log.session.Log_rows > 0 || (!log.Current_file_name.isEmpty() &&
                                        recordedRows(core::joinPath(folder, log.Current_file_name)) > 0);
}

// A settings-only save over a file holding log rows loses them: only a Yes to a question
// naming them goes on.
bool replacesRecording(const QString &path) {
    const int rows = recordedRows(path);
    if (rows == 0) return true;
    return core::messages().show(core::fileNamePart(path) + " holds a recording of " + groupedCount(rows) +
                                     " rows; replacing it keeps only the engine settings.\r\n"
                                     "Replace it and lose the rows?",
                                 platform::Buttons::YesNoDefaultNo,
                                 platform::Icon::Exclamation) == platform::Answer::Yes;
}

} // namespace

void LogFilePanel::Log_File_Open_Click() {
    auto &log = logging::state();
    core::ErrorScope es(QStringLiteral("Log File open click"));
    // Opening ends a comparison, also when no file is then chosen.
    log.Compare_mode = false;
    es.step([&] { txt_Log_Free_Text_compare.setVisible(false); });
    es.step([&] { txt_Log_Free_Text.setHeight(1455); });
    es.step([&] { Check_If_Unsaved_File(); });
    const std::optional<QString> chosen =
        core::platform().fileDialogs->openFile(QStringLiteral("Open"), core::state().Log_folder, kOpenFilter);
    if (!chosen || chosen->isEmpty()) return;
    es.step([&] { open(*chosen, project::OpenFrom::OpenCommand); });
}

void LogFilePanel::saveUnderCurrentName(core::ErrorScope &es) {
    es.step([&] { Save_File(Log_save_folder + "/" + logging::state().Current_file_name); });
    es.step([&] { refreshFileList(); });
}

void LogFilePanel::Log_File_Save_Click() {
    const auto &log = logging::state();
    core::ErrorScope es(QStringLiteral("Log file save click"));
    if (log.Compare_mode) {
        core::messages().show(QStringLiteral("Can not save because two files are open in compare mode."));
        return;
    }
    // A settings-only save never writes over the log rows of the current file: it goes
    // to a name the user gives.
    if (log.New_UnSaved_Logg_File || (core::state().Engine_tuning_only && recordingOpen(Log_save_folder))) {
        es.step([&] { Log_File_Save_As_Click(); });
        es.step([&] { refreshFileList(); });
        return;
    }
    saveUnderCurrentName(es);
}

void LogFilePanel::Log_File_Save_As_Click() {
    core::ErrorScope es(QStringLiteral("Log file save as"));
    auto &log = logging::state();
    if (log.Compare_mode) {
        core::messages().show(QStringLiteral("Can not save, because two files are open in compare mode."));
        return;
    }
    const bool settingsOnly = core::state().Engine_tuning_only;
    // The settings alone never go by default under the name of the recording they came with.
    const QString proposed = settingsOnly && recordingOpen(core::state().Log_folder)
                                 ? settingsOnlyName(log.Current_file_name)
                                 : log.Current_file_name;
    // The proposal keeps its ".vpj": a dialog would take the dots of a generated name's
    // time for an extension and add none.
    const std::optional<QString> chosen = core::platform().fileDialogs->saveFile(
        QStringLiteral("Save As"), core::state().Log_folder,
        core::withDefaultExtension(proposed, QStringLiteral("vpj")), kSaveFilter);
    if (chosen && !chosen->isEmpty()) {
        const QString path = core::withDefaultExtension(*chosen, QStringLiteral("vpj"));
        if (settingsOnly && !replacesRecording(path)) {
            es.step([&] { refreshFileList(); });
            return;
        }
        log.Current_file_name = path;
        es.step([&] { Save_File(path); });
    }
    es.step([&] { refreshFileList(); });
}

void LogFilePanel::Log_File_Auto_Save() {
    core::ErrorScope es(QStringLiteral("Log file auto save"));
    if (Log_part_counter == 0) {
        Log_part_counter = 1;
        es.step([&] {
            const auto &tab = logging::state().Log_Settings_Tab;
            const QString unit = core::at(core::at(tab, kUnitNameRow), kUnitNameCell);
            logging::state().Current_file_name =
                autoSaveFileName(unit, tab[1][2], tab[2][2], Log_part_counter);
        });
    }
    saveUnderCurrentName(es);
}

void LogFilePanel::Help_File_Click() {
    core::openManual();
}

void LogFilePanel::fileStampChanged(const ui::TextBox &box, int row) {
    auto &log = logging::state();
    // The cell follows its box at every change, a fill's too: a save reads the cell.
    log.Log_Settings_Tab[size_t(row)][2] = box.text();
    if (log.Log_controls_ready) log.Unsaved_Log_File = true;
}

void LogFilePanel::showSettings() {
    core::ErrorScope es("Read Log settings");
    ControlsBusy busy;
    const auto &log = logging::state();
    const auto &tab = log.Log_Settings_Tab;
    es.step([&] { txt_Log_Date.setText(tab[1][2]); });
    es.step([&] { txt_Log_time.setText(tab[2][2]); });
    // A log opened for comparison keeps the first log's note where it was.
    es.step([&] { (log.Compare_mode ? txt_Log_Free_Text_compare : txt_Log_Free_Text).setText(tab[4][2]); });
    es.step([&] { txt_Log_Length.setText(tab[3][2]); });
}

void LogFilePanel::fileInfoChanged(const ui::TextBox &box, int row, int cell) {
    auto &log = logging::state();
    if (!log.Log_controls_ready) return;
    log.Unsaved_Log_File = true;
    log.Log_Settings_Tab[size_t(row)][size_t(cell)] = box.text();
}

} // namespace logwin
