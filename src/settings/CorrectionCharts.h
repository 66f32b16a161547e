#pragma once
// The correction charts of the tuning-settings window as data: axes and the cells of
// an X-Y grid (columns in pairs, X then Y of each series), worked out from the display
// texts of the settings. A cell left out is not written (it keeps what it had).
#include <QString>
#include <functional>
#include <vector>

namespace settings {

struct ChartScale {
    double minimum, maximum;
    int divisions;
};

struct ChartCell {
    int row, column; // 1-based
    double value;
};

struct ChartPlan {
    ChartScale x, y;
    int rows, columns;
    std::vector<ChartCell> cells;
};

// The display text of image byte i.
using SettingTextOf = std::function<QString(int byte)>;

// Coolant and air-temperature fuel correction, crank fuel and the fan and AFR marks.
ChartPlan temperatureChart(const SettingTextOf &text);
// Extra injection time at low battery voltage.
ChartPlan batteryChart(const SettingTextOf &text);
// Start-up fuel and idle air after cranking.
ChartPlan startUpChart(const SettingTextOf &text);

} // namespace settings
