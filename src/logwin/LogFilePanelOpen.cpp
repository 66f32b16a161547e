// Opening a project file: refused while online, repaired when it cannot be read as
// text, then cut and handed to the log setup, the dataset import and the log engine.
#include <array>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/FileNames.h"
#include "image/KeepChanges.h"
#include "image/KeptImage.h"
#include "link/StreamState.h"
#include "logging/LogState.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogShell.h"
#include "logwin/ProjectViews.h"
#include "project/DatasetSection.h"
#include "project/ProjectCutter.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFileCheck.h"
#include "project/ProjectNotice.h"
#include "project/ProjectReader.h"
#include "project/ProjectTextFile.h"
#include "ui/Env.h"
#include "ui/MainDisplays.h"
#include "ui/RefreshPort.h"

namespace logwin {
using namespace logging;

void LogFilePanel::readSensorDefinitions() {
    // An empty sensor list is a valid block; a file without the block (an older log)
    // must not wipe the definitions in memory.
    if (!sensDefInFile_) return;
    project::ProjectDocument(logging::state()).readSensorDefinitions(readerNotice(), [this](int nextLine) {
        log_.setProgress(20 + 20 * nextLine / 130);
    });
    core::ErrorScope es(QString{});
    project::projectNotice().tell(project::ProjectNotice::Event::DefinitionsRead, es);
}

void LogFilePanel::readSettings() {
    project::ProjectDocument(logging::state()).readSettings(readerWarning());
    core::ErrorScope es(QString{});
    project::projectNotice().tell(project::ProjectNotice::Event::SettingsChanged, es);
}

bool LogFilePanel::refusedAsNoProject(const QString &path) {
    const std::optional<QByteArray> bytes = project::readFileBytes(path);
    return bytes && refusedAsNoProject(*bytes, project::readableAsText(*bytes));
}

bool LogFilePanel::refusedAsNoProject(const QByteArray &bytes, bool readable) {
    // Opening a file with nothing of a project in it would only empty the loaded log.
    if (project::holdsProjectSection(readable ? bytes : project::repairedText(bytes))) return false;
    core::messages().show(QStringLiteral("This file contains no project data!"), platform::Buttons::Ok,
                          platform::Icon::Critical);
    return true;
}

bool LogFilePanel::keepChangesBeforeTaking(const QString &path, const QString &openedBefore) {
    auto &log = logging::state();
    // A file without settings to take replaces nothing.
    if (!image::hasUnkeptChanges() || !project::parseDatasetSection(log.texts.Log_dataset_text).valid)
        return true;
    // A save asked for here writes the settings as they stand under a name the earlier
    // project gave, and must not rebuild the sections just cut from the opened file.
    const std::array<QString *, 5> cut{&log.texts.Log_row_def_text, &log.texts.Log_sens_def_text,
                                       &log.texts.Log_settings_text, &log.texts.Log_dataset_text,
                                       &log.texts.Readable_settings_text};
    std::array<QString, 5> kept;
    for (size_t i = 0; i < cut.size(); ++i)
        kept[i] = *cut[i];
    log.Current_file_name = openedBefore;
    const bool goOn = image::keepChangesBeforeReplacing(core::fileNamePart(path));
    for (size_t i = 0; i < cut.size(); ++i)
        *cut[i] = kept[i];
    Update_Current_Dir(path);
    return goOn;
}

void LogFilePanel::Open_File(const QString &path) {
    auto &log = logging::state();
    if (boxlink::streamState().Box_Online) {
        core::messages().show(QStringLiteral("Can not open log file during Online mode"));
        return;
    }
    const QString &prefix = core::state().Title_prefix;
    // The line is written by hand: an open ended by a failed repair writes none.
    core::ErrorScope es("");
    bool repaired = false;
    bool aborted = false;
    // After a repair, a failing step ends the open.
    auto step = [&](auto &&f) {
        if (aborted) return false;
        if (es.step(f) || !repaired) return true;
        aborted = true;
        log.Current_file_name.clear();
        log_.form().setCaption(prefix);
        log_.hideProgress();
        core::messages().show(QStringLiteral("System could not repair the file"), platform::Buttons::Ok,
                              platform::Icon::Critical, es.lastDescription());
        return false;
    };

    step([&] { Check_If_Unsaved_File(); });
    if (!path.isEmpty()) {
        // Read once: the same bytes are tested here and then opened.
        std::optional<QByteArray> bytes = project::readFileBytes(path);
        if (const std::optional<qsizetype> line =
                bytes ? project::overlongProjectLine(*bytes) : std::nullopt) {
            core::messages().show(project::overlongLineText(core::fileNamePart(path), *line),
                                  platform::Buttons::Ok, platform::Icon::Exclamation);
            return;
        }
        const bool readable = bytes && project::readableAsText(*bytes);
        if (bytes && refusedAsNoProject(*bytes, readable)) return;
        // These opens always take the file's settings: asked before anything changes.
        if ((core::state().Engine_tuning_only || Default_file_mode) &&
            !image::keepChangesBeforeReplacing(core::fileNamePart(path)))
            return;
        const QString openedBefore = log.Current_file_name;
        step([&] {
            log_.ProgressBar1.setWidth(log_.form().width() - 400);
            log_.ProgressBar1.setVisible(true);
            ui::mainDisplays().showProgressBar(300);
            log_.showProgress(0);
        });
        step([&] { showInfoFrame(File_Info_Frame); });
        if (!Default_file_mode) step([&] { Update_Current_Dir(path); });

        project::ProjectReader reader(log);
        if (readable)
            reader.takeText(std::move(*bytes));
        else if (!reader.readText(path)) {
            repaired = true;
            step([&] {
                const qint64 lengthChange = reader.repair(path);
                log_.form().setCaption(prefix + log.Current_file_name + "  *repaired w. " +
                                       QString::number(lengthChange) + " err");
            });
            if (aborted) return;
        }
        step([&] { log_.showProgress(5); });

        bool imported = false;
        if (core::state().Engine_tuning_only) {
            step([&] { KV_Info_Data_File_Test(); });
            step([&] { log_.showProgress(50); });
            const bool takeSetup =
                !aborted &&
                core::messages().show(
                    QStringLiteral(
                        "Do you want to use log settings and sensor definitons from this project file?"),
                    platform::Buttons::YesNo) == platform::Answer::Yes;
            if (takeSetup) {
                step([&] { readSensorDefinitions(); });
                step([&] { readSettings(); });
                step([&] { log_.KV_Log_Data_Read(); });
            } else {
                rowsCutShort_.reset(); // no rows are taken
                step([&] {
                    log_.form().setCaption(
                        prefix + " Log data and sensordefinition not loaded from current Tuning settings");
                });
            }
            step([&] { imported = importDataset(); });
        } else {
            step([&] { KV_Info_Data_File_Test(); });
            step([&] { log_.showProgress(10); });
            step([&] { readSensorDefinitions(); });
            step([&] { log_.showProgress(60); });
            step([&] { readSettings(); });
            if (Default_file_mode) {
                step([&] { imported = importDataset(); });
            } else if (!aborted) {
                if (core::messages().show(
                        QStringLiteral("Do you want to use tuning settings from this project file?"),
                        platform::Buttons::YesNo) == platform::Answer::Yes &&
                    keepChangesBeforeTaking(path, openedBefore))
                    step([&] { imported = importDataset(); });
                else
                    step([&] {
                        ui::mainDisplays().setCaption(prefix +
                                                      "Tuning settings do not come from current log file");
                    });
            }
            step([&] { log_.showProgress(65); });
            step([&] { log_.KV_Log_Data_Read(); });
        }

        step([&] { log_.showProgress(95); });
        step([&] {
            core::ErrorScope opened(QString{});
            project::projectNotice().tell(project::ProjectNotice::Event::Opened, opened);
        });
        if (aborted) return;
        if (rowsCutShort_) {
            // The length the file states is the whole recording's.
            log.Log_Settings_Tab[3][2] = project::logLengthText(*rowsCutShort_);
            txt_Log_Length.setText(log.Log_Settings_Tab[3][2]);
            core::messages().show(project::rowsCutShortText(core::fileNamePart(path), *rowsCutShort_),
                                  platform::Buttons::Ok, platform::Icon::Exclamation);
        }
        log.New_UnSaved_Logg_File = false;
        log.Unsaved_Log_File = false;
        log.First_Important_Log_File_Change = true;
        log_.chart().cmd_Scroll_Left_Comp.setVisible(log.Compare_mode);
        log_.chart().cmd_Scroll_Right_Comp.setVisible(log.Compare_mode);

        step([&] { ui::refreshPort().showRightTabs(); });
        step([&] { ui::refreshPort().updateAll(); });
        if (aborted) return;
        // Only settings the user chose and that really went into the image count.
        if (Default_file_mode)
            core::state().Settings_valid = false;
        else if (imported)
            core::state().Settings_valid = true;
    }
    step([&] { log_.showProgress(100); });
    if (aborted) return;
    log_.hideProgress();
    if (es.failed()) core::debugLog().write("Error in Open File" + es.lastDescription());
}

} // namespace logwin
