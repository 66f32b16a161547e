/*
 * Fills a LogState from the texts of an opened project and moves car values between the settings
 * cells and CarData. readOpenedLog clears the old rows, reads the sensor definitions, then the
 * settings with the channel definitions, and last calculates the rows from the tables filled
 * before. A false from the caller's step ends the open there and leaves what was already read in
 * place. takeCarData and putDesignCarCells are counterparts: units and row 12 share the cell lists
 * below, but the gearing and filter cells are written out in both and must be changed together.
 */
#include "logging/OpenedLog.h"

#include <optional>
#include <utility>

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

// The unit options, in cells (9..11, 2), and the car values of row 12, by cell.
const std::pair<CarUnit, int CarData::*> kCarUnitCells[] = {{CarUnit::Speed, &CarData::Speed_option},
                                                            {CarUnit::Weight, &CarData::Weight_option},
                                                            {CarUnit::Torque, &CarData::Torque_option}};
// Column 5 of row 12 has no entry, so neither takeCarData nor putDesignCarCells touches it.
const std::pair<size_t, QString CarData::*> kCarValueCells[] = {
    {2, &CarData::txt_Weight},        {3, &CarData::txt_Min_Hp},       {4, &CarData::txt_Max_Hp},
    {6, &CarData::txt_AirResistance}, {7, &CarData::txt_FrontalArea},  {8, &CarData::txt_AirDensity},
    {9, &CarData::txt_Transloss_0k},  {10, &CarData::txt_Transloss_6k}};

// What a file says of its own recording: date, time, length, description and view rows.
// A file without log settings says none of it, and the previous file's must not pass for
// it (a save would write it into this one).
constexpr std::pair<size_t, size_t> kRecordingCells[] = {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {7, 2}, {7, 3}};

} // namespace

void readSensorDefinitions(LogState &log, const Warn &notice, const SensorProgress &progress) {
    core::ErrorScope es("Read Log sens def");
    es.step([&] {
        log.Sensor_count =
            readLogSensDef(log.texts.Log_sens_def_text, log.Log_Sens_Def_Tab, notice, progress);
    });
}

void readSettings(LogState &log, ViewSpan &view, const Warn &warning, ReadFor readFor) {
    core::ErrorScope es("Read Log settings");
    std::optional<ViewChoices> kept;
    // The choices must be copied before readLogSettings overwrites the cells. From here on, a
    // filled `kept` also marks the read as a comparison.
    if (readFor == ReadFor::Comparison) kept = keptViewChoices(log);
    es.step([&] {
        // The recording cells are emptied only when an open log brings no settings. This has to
        // happen before takeStoredView, which would otherwise take the previous file's view rows.
        if (readLogSettings(log.texts.Log_settings_text, log.Log_Settings_Tab, warning) || kept) return;
        for (const auto &[row, cell] : kRecordingCells)
            log.Log_Settings_Tab[row][cell].clear();
    });
    if (kept)
        restoreViewChoices(log, *kept);
    else
        takeStoredView(log, view);
    log.Log_start_command = logStartCommand(log.Log_Settings_Tab[19][2]);
    {
        core::ErrorScope rows("Update Log sens tab");
        rows.step([&] { readLogRowDef(log.texts.Log_row_def_text, log.Log_Row_Def, warning); });
    }
    // readLogRowDef ran after the first restore, so the choices are put back a second time over
    // what it read.
    if (kept) restoreViewChoices(log, *kept);
    // A code ("POW", "ST1") or a number the list lacks keeps the attribute.
    for (int c = 0; c < kSetupChannels; ++c) {
        const QString &sensorText = log.Log_Row_Def[size_t(c)][3];
        const int listed = listedSensors(log, c);
        // -1 needs its own case because sensorListPosition yields only 0 and up. With 40 listed
        // sensors "7" gives 7, while "40" gives nothing and the channel is left alone.
        const std::optional<int> sensor = sensorText.trimmed() == QLatin1String("-1")
                                              ? std::optional<int>(-1)
                                              : sensorListPosition(sensorText, listed);
        if (sensor) takeSensorChoice(log, c, *sensor, listed);
    }
}

void takeCarData(const SettingsTable &tab, CarData &car) {
    for (size_t u = 0; u < std::size(kCarUnitCells); ++u)
        if (const std::optional<int> option = carUnitOption(kCarUnitCells[u].first, tab[9 + u][2]))
            car.*kCarUnitCells[u].second = *option;
    // Gearing g sits in column g + 1, so gear 1 is in column 2 and gear 6 in column 7. The replace
    // works on a copy, which keeps the table's own text.
    for (size_t g = 1; g <= 6; ++g)
        car.txt_Gearing[g] = QString(tab[8][g + 1]).replace(',', '.');
    for (const auto &[cell, field] : kCarValueCells)
        car.*field = cellNumberText(tab[12][cell]);
    // The cast cuts decimals off, so 3.7 picks gear 3. An empty cell reads as 0 and, like 7,
    // leaves Gear_option alone.
    const int gear = static_cast<int>(core::numberValue(tab[8][8]));
    if (gear >= 1 && gear <= 6) car.Gear_option = gear;
    car.txt_FIR = {tab[17][2], tab[17][3]};
}

void putDesignCarCells(SettingsTable &tab) {
    const CarData design;
    for (size_t g = 1; g <= 6; ++g)
        tab[8][g + 1] = design.txt_Gearing[g];
    tab[8][8] = QString::number(design.Gear_option);
    // The calculator's inputs as the car window's design shows them.
    tab[8][9] = QStringLiteral("135");
    tab[8][10] = QStringLiteral("4000");
    for (size_t u = 0; u < std::size(kCarUnitCells); ++u)
        tab[9 + u][2] = carUnitTexts(kCarUnitCells[u].first).value(design.*kCarUnitCells[u].second);
    for (const auto &[cell, field] : kCarValueCells)
        tab[12][cell] = design.*field;
    tab[17][2] = design.txt_FIR[0];
    tab[17][3] = design.txt_FIR[1];
    // The hidden filter boxes hold "0" in the design.
    for (size_t c = 4; c <= 6; ++c)
        tab[17][c] = QStringLiteral("0");
    tab[kUnitNameRow][kUnitNameCell] = QStringLiteral("Unit name");
}

CarData LogState::carData() const {
    // Starting from a new CarData means that a unit or gear cell naming nothing gives the design's
    // choice, not one from an earlier call.
    CarData car;
    takeCarData(Log_Settings_Tab, car);
    return car;
}

void clearCalculatedRows(LogState &log) {
    core::ErrorScope es("Clear data arrays");
    es.step([&] { LogCalculator::clearTable(log.session.LogArray); });
}

void readOpenedLog(LogState &log, ViewSpan &view, const OpenedLogSteps &steps) {
    const auto step = [&](const std::function<void()> &f) {
        // Without a caller's step the read runs directly and counts as not given up.
        return steps.step ? steps.step(f) : (f(), true);
    };
    if (steps.clearRows && !step([&] { clearCalculatedRows(log); })) return;
    if (steps.sensorDefinitions &&
        !step([&] { readSensorDefinitions(log, steps.notice, steps.sensorProgress); }))
        return;
    if (steps.definitionsRead) steps.definitionsRead();
    if (!step([&] { readSettings(log, view, steps.warning, steps.readFor); })) return;
    if (steps.settingsRead) steps.settingsRead();
    step([&] {
        // `conditions` may point to stateCar, so stateCar has to live until readLogData returns.
        // It reads the cells when asked and so sees what settingsRead changed.
        const StateCarData stateCar(log);
        CalcConditions conditions = steps.conditions ? steps.conditions() : CalcConditions{};
        if (!conditions.carData) conditions.carData = &stateCar;
        if (!conditions.compareView) conditions.compareView = &view;
        LogCalculator(log, conditions, steps.calc).readLogData();
    });
}

} // namespace logging
