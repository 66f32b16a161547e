#include "project/ProjectDocument.h"

#include <optional>

#include "core/ErrorScope.h"
#include "image/Image.h"
#include "logging/LogSetupLayout.h"
#include "logging/LogTableRules.h"
#include "logging/SensorSlots.h"
#include "logging/ViewChoices.h"
#include "project/ProjectWriter.h"

namespace project {
namespace {

// The channels whose sensor lists are filled with the sensor names.
constexpr int kListedChannels = 64;

} // namespace

int ProjectDocument::listedSensors(const logging::LogState &log, int channel) {
    return channel < kListedChannels ? log.Sensor_count : 0;
}

bool ProjectDocument::takeSensorChoice(logging::LogState &log, int channel, int sensor, int listed) {
    if (channel < 0 || channel >= logging::kSetupChannels || sensor < -1 || sensor >= listed) return false;
    log.Log_Row_Def[size_t(channel)][3] = QString::number(sensor);
    if (const std::optional<int> slot = logging::analogSlot(log, channel)) {
        log.an_sel[size_t(*slot)] = sensor;
        if (const std::optional<int> twin = logging::twinChannel(log, channel))
            takeSensorChoice(log, *twin, sensor, listedSensors(log, *twin));
    }
    return true;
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
    {
        core::ErrorScope es("Update Log sens def");
        log.texts.Log_row_def_text = logging::buildLogRowDefText(log.Log_Row_Def);
    }
    {
        core::ErrorScope es("Update Log Settings");
        auto &table = log.Log_Settings_Tab;
        table[5][2] = QStringLiteral("RX30");
        table[7][2] = QString::number(log.session.StartRow);
        table[7][3] = QString::number(log.session.StopRow);
        log.texts.Log_settings_text = logging::buildLogSettingsText(table);
    }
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

} // namespace project
