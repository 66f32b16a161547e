#include "logging/OpenedLog.h"

#include <optional>

#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "logging/CarUnits.h"
#include "logging/LogSetupEdits.h"
#include "logging/LogSetupLayout.h"
#include "logging/LogTableRules.h"
#include "logging/ViewChoices.h"

namespace logging {
namespace {

// A number cell as its box shows it: the leading number ("." as the point).
QString cellNumberText(const QString &cell) {
    return core::plainNumber(core::numberValue(cell));
}

} // namespace

void readSensorDefinitions(LogState &log, const Warn &notice, const SensorProgress &progress) {
    core::ErrorScope es("Read Log sens def");
    es.step([&] {
        log.Sensor_count =
            readLogSensDef(log.texts.Log_sens_def_text, log.Log_Sens_Def_Tab, notice, progress);
    });
}

void readSettings(LogState &log, const Warn &warning) {
    core::ErrorScope es("Read Log settings");
    std::optional<ViewChoices> kept;
    if (log.Compare_mode) kept = keptViewChoices(log);
    es.step([&] { readLogSettings(log.texts.Log_settings_text, log.Log_Settings_Tab, warning); });
    if (kept) restoreViewChoices(log, *kept);
    takeStoredView(log);
    log.Log_start_command = logStartCommand(log.Log_Settings_Tab[19][2]);
    {
        core::ErrorScope rows("Update Log sens tab");
        rows.step([&] { readLogRowDef(log.texts.Log_row_def_text, log.Log_Row_Def, warning); });
    }
    if (kept) restoreViewChoices(log, *kept);
    // A code ("POW", "ST1") or a number the list lacks keeps the attribute.
    for (int c = 0; c < kSetupChannels; ++c) {
        const QString &sensorText = log.Log_Row_Def[size_t(c)][3];
        const int listed = listedSensors(log, c);
        const std::optional<int> sensor = sensorText.trimmed() == QLatin1String("-1")
                                              ? std::optional<int>(-1)
                                              : sensorListPosition(sensorText, listed);
        if (sensor) takeSensorChoice(log, c, *sensor, listed);
    }
}

void takeCarData(const SettingsTable &tab, CarData &car) {
    const std::pair<CarUnit, int CarData::*> units[] = {{CarUnit::Speed, &CarData::Speed_option},
                                                        {CarUnit::Weight, &CarData::Weight_option},
                                                        {CarUnit::Torque, &CarData::Torque_option}};
    for (size_t u = 0; u < std::size(units); ++u)
        if (const std::optional<int> option = carUnitOption(units[u].first, tab[9 + u][2]))
            car.*units[u].second = *option;
    for (size_t g = 1; g <= 6; ++g)
        car.txt_Gearing[g] = QString(tab[8][g + 1]).replace(',', '.');
    const std::pair<size_t, QString CarData::*> values[] = {
        {2, &CarData::txt_Weight},        {3, &CarData::txt_Min_Hp},       {4, &CarData::txt_Max_Hp},
        {6, &CarData::txt_AirResistance}, {7, &CarData::txt_FrontalArea},  {8, &CarData::txt_AirDensity},
        {9, &CarData::txt_Transloss_0k},  {10, &CarData::txt_Transloss_6k}};
    for (const auto &[cell, field] : values)
        car.*field = cellNumberText(tab[12][cell]);
    const int gear = static_cast<int>(core::numberValue(tab[8][8]));
    if (gear >= 1 && gear <= 6) car.Gear_option = gear;
    car.txt_FIR = {tab[17][2], tab[17][3]};
}

void clearCalculatedRows(LogState &log) {
    core::ErrorScope es("Clear data arrays");
    es.step([&] { LogCalculator::clearTable(log.session.LogArray); });
}

void readOpenedLog(LogState &log, const OpenedLogSteps &steps) {
    const auto step = [&](const std::function<void()> &f) {
        return steps.step ? steps.step(f) : (f(), true);
    };
    if (steps.clearRows && !step([&] { clearCalculatedRows(log); })) return;
    if (steps.sensorDefinitions &&
        !step([&] { readSensorDefinitions(log, steps.notice, steps.sensorProgress); }))
        return;
    if (steps.definitionsRead) steps.definitionsRead();
    if (!step([&] {
            readSettings(log, steps.warning);
            takeCarData(log.Log_Settings_Tab, log.carData);
        }))
        return;
    if (steps.settingsRead) steps.settingsRead();
    step([&] {
        const StateCarData stateCar(log);
        CalcConditions conditions = steps.conditions ? steps.conditions() : CalcConditions{};
        if (!conditions.carData) conditions.carData = &stateCar;
        LogCalculator(log, conditions, steps.calc).readLogData();
    });
}

} // namespace logging
