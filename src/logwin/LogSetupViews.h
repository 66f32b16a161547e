#pragma once
// The log setup as the windows beside it change it. The tables are changed through the
// engines; the setup window draws the change only when it is loaded (a setup window that
// is loaded later takes the tables at its load), so no caller loads it to run a rule.
namespace logwin {

// A sensor choice made by code as a user's choice would be (LOG READ, the throttle
// calibration); while no fill runs, every view the input scales is refreshed. False
// when the channel's list lacks the sensor.
bool chooseLogSensor(int channel, int sensor);
// The sensor lists after the sensor definitions changed: the setup window's and the
// sensor editor's.
void showSensorLists();
// A loaded setup window draws the sensor editor's list with its own.
bool setupShowsSensorLists();
// The setup window's channel rows; the log window's signal boxes follow the choices they settle.
void showChannelRows();
// The loaded log window's rows converted again and charted after a saved sensor definition
// changed: a column shows every row through the sensor as it is now, never a mix.
void recalculateShownLog();
// The stand-alone channel layout, its group colours on the loaded windows.
void applyDefaultLayout();

} // namespace logwin
