#pragma once
// An opened project's blocks into the log tables, in the order an open takes them: the
// sensor definitions, the log settings and channel definitions (the car data among
// their cells), then the rows. What the opener does between the reads (telling the
// windows, asking the user) comes back through the steps.
#include <functional>

#include "logging/CarData.h"
#include "logging/LogCalculator.h"
#include "logging/LogSetupText.h"
#include "logging/LogState.h"
#include "logging/LogTableRules.h"
#include "logging/LogView.h"

namespace logging {

// The sensor-definition block into the sensor table.
void readSensorDefinitions(LogState &log, const Warn &notice = {}, const SensorProgress &progress = {});
// The log-settings block, then the channel definitions with each channel's sensor taken
// as its list offers it; the view the settings store into `view`. A comparison keeps the
// user's view and view choices.
void readSettings(LogState &log, ViewSpan &view, const Warn &warning = {},
                  ReadFor readFor = ReadFor::OpenLog);
// The car data the settings' cells hold, as the car-settings and log windows' boxes take
// them: a unit or gear the cells do not name keeps `car`'s choice.
void takeCarData(const SettingsTable &tab, CarData &car);
// The design's car values (gearing, gear, units, car data, smoothing, the unit's name) into
// their cells, for a program that starts without a default project.
void putDesignCarCells(SettingsTable &tab);

// Empties the calculated rows of the log before.
void clearCalculatedRows(LogState &log);

// Reads the state's car data: what the calculation uses when no other source is given.
class StateCarData : public CarDataSource {
public:
    explicit StateCarData(const LogState &log) : log_(log) {}
    CarData carData() const override { return log_.carData(); }

private:
    const LogState &log_;
};

struct OpenedLogSteps {
    ReadFor readFor = ReadFor::OpenLog;
    // Runs one read; false: the open was given up and nothing more is read.
    std::function<bool(const std::function<void()> &)> step;
    // The calculated rows of the log before are emptied first.
    bool clearRows = false;
    // The file holds a sensor-definition block; without one the sensors stay.
    bool sensorDefinitions = false;
    Warn notice, warning;
    SensorProgress sensorProgress;
    // After the sensor block (whether or not the file had one).
    std::function<void()> definitionsRead;
    // After the settings; the file's tuning settings may be taken here.
    std::function<void()> settingsRead;
    // Taken when the rows are read: the settings taken just before may change them.
    std::function<CalcConditions()> conditions;
    CalcHooks calc;
};

// The whole read, in one pass: the stored view into `view`, or for a comparison the compared
// rows fitted to it.
void readOpenedLog(LogState &log, ViewSpan &view, const OpenedLogSteps &steps);

} // namespace logging
