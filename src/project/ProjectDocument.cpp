#include "project/ProjectDocument.h"

#include <optional>

#include "core/ErrorScope.h"
#include "image/Image.h"
#include "image/KeptImage.h"
#include "logging/LogSetupEdits.h"
#include "logging/LogSetupLayout.h"
#include "logging/LogTableRules.h"
#include "logging/ViewChoices.h"
#include "project/ProjectNotice.h"
#include "project/ProjectWriter.h"
#include "project/ReadableReport.h"

namespace project {
int ProjectDocument::listedSensors(const logging::LogState &log, int channel) {
    return logging::listedSensors(log, channel);
}

bool ProjectDocument::takeSensorChoice(logging::LogState &log, int channel, int sensor, int listed) {
    return logging::takeSensorChoice(log, channel, sensor, listed);
}

void ProjectDocument::readSensorDefinitions(const logging::Warn &notice,
                                            const logging::SensorProgress &progress) {
    core::ErrorScope es("Read Log sens def");
    es.step([&] {
        log_.Sensor_count =
            logging::readLogSensDef(log_.texts.Log_sens_def_text, log_.Log_Sens_Def_Tab, notice, progress);
    });
}

void ProjectDocument::readSettings(const logging::Warn &warning) {
    core::ErrorScope es("Read Log settings");
    auto &log = log_;
    std::optional<logging::ViewChoices> kept;
    if (log.Compare_mode) kept = logging::keptViewChoices(log);
    es.step([&] { logging::readLogSettings(log.texts.Log_settings_text, log.Log_Settings_Tab, warning); });
    if (kept) logging::restoreViewChoices(log, *kept);
    const auto &tab = log.Log_Settings_Tab;
    logging::takeStoredView(log);
    log.Log_start_command = logging::logStartCommand(tab[19][2]);
    {
        core::ErrorScope rows("Update Log sens tab");
        rows.step([&] { logging::readLogRowDef(log.texts.Log_row_def_text, log.Log_Row_Def, warning); });
    }
    if (kept) logging::restoreViewChoices(log, *kept);
    // A code ("POW", "ST1") or a number the list lacks keeps the attribute.
    for (int c = 0; c < logging::kSetupChannels; ++c) {
        const QString &sensorText = log.Log_Row_Def[size_t(c)][3];
        const int listed = listedSensors(log, c);
        const std::optional<int> sensor = sensorText.trimmed() == QLatin1String("-1")
                                              ? std::optional<int>(-1)
                                              : logging::sensorListPosition(sensorText, listed);
        if (sensor) takeSensorChoice(log, c, *sensor, listed);
    }
}

void ProjectDocument::readRows(const logging::CalcConditions &conditions, logging::CalcHooks hooks) {
    logging::LogCalculator(log_, conditions, std::move(hooks)).readLogData();
}

void ProjectDocument::prepareRecordingSave() {
    auto &log = log_;
    log.Log_Settings_Tab[13][2] = QStringLiteral("1");
    log.session.StopRow = log.session.Log_rows;
    log.session.StartRow = 1;
    log.Log_Settings_Tab[7][2] = QString::number(log.session.StartRow);
    log.Log_Settings_Tab[7][3] = QString::number(log.session.StopRow);
}

void ProjectDocument::buildSectionTexts(const QString &readableReport) {
    auto &log = log_;
    logging::updateLogRowDefText(log);
    logging::updateLogSettingsText(log);
    {
        core::ErrorScope es("Update Log sens def");
        log.texts.Log_sens_def_text = logging::buildLogSensDefText(log.Log_Sens_Def_Tab, log.Sensor_count);
    }
    {
        core::ErrorScope es("Update Log dataset");
        log.texts.Log_dataset_text = logging::buildLogDatasetText(image::pcImage().bytes().data());
    }
    log.texts.Readable_settings_text = readableReport;
}

bool ProjectDocument::write(const QString &path, bool settingsOnly) const {
    return ProjectWriter(log_).write(path, settingsOnly);
}

platform::SaveResult ProjectDocument::save(const QString &path, bool settingsOnly) const {
    return ProjectWriter(log_).save(path, settingsOnly);
}

platform::SaveResult ProjectDocument::saveProject(const QString &path, bool settingsOnly,
                                                  core::ErrorScope &es) {
    es.step([&] { buildSectionTexts(updateReadableReport()); });
    const platform::SaveResult saved = save(path, settingsOnly);
    // A failed write leaves the old file and the change flags as they were.
    if (saved != platform::SaveResult::Saved) return saved;
    log_.New_UnSaved_Logg_File = false;
    log_.Unsaved_Log_File = false;
    image::keepImage();
    es.step([] {
        core::ErrorScope told(QString{});
        projectNotice().tell(ProjectNotice::Event::Saved, told);
    });
    return saved;
}

} // namespace project
