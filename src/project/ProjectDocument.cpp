#include "project/ProjectDocument.h"

#include "core/ErrorScope.h"
#include "image/Image.h"
#include "image/KeptImage.h"
#include "logging/LogSetupEdits.h"
#include "logging/OpenedLog.h"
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
    logging::readSensorDefinitions(log_, notice, progress);
}

void ProjectDocument::readSettings(const logging::Warn &warning) {
    logging::readSettings(log_, warning);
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
