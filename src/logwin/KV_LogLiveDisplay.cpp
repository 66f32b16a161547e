// The live display: one row of the log on the main window's "Current log data" panel,
// its error-code indicators and the gauge window.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "core/Numbers.h"
#include "image/MapBlock.h"
#include "image/SettingsState.h"
#include "logging/LiveBars.h"
#include "logging/LogState.h"
#include "logging/MapAxisPoints.h"
#include "logging/SensorConversion.h"
#include "logging/SensorDefProps.h"
#include "logging/SignalSelector.h"
#include "logwin/KV_Log.h"
#include "ui/Env.h"
#include "ui/Grid.h"
#include "ui/MainDisplays.h"
#include "ui/MenuItem.h"
#include "ui/TabControl.h"

namespace logwin {
using namespace logging;
namespace {

constexpr int kBarFull = 2000;
// Bits 15 of the status words ST2 and ST3 flag an error code.
constexpr int kSt2LastBit = 15;

enum Bar { kRpmBar, kMapBar, kThrottleBar, kAfrBar, kAirBar, kCoolantBar, kIgnitionBar, kFuelBar, kTrimBar };

double cell(const LogTable &t, int row, int column) {
    return cellNumber(t.at(row, column));
}

// The unit of the sensor serving an analog slot; empty for a slot without a definition.
std::optional<QString> unitOfSlot(int slot) {
    const auto &defs = logging::state().Log_Sens_Def_Tab;
    const int sensor = core::sensorOfSlot(slot);
    if (sensor < 0 || sensor >= int(defs.size())) return std::nullopt;
    return defs[size_t(sensor)][kPropUnit];
}

// Rounded to 2 decimals first (halves to even), then written in the pattern; blank for
// a value that is no finite number.
QString valueText(double v, const QString &pattern) {
    if (!std::isfinite(v)) return {};
    return core::formatNumber(core::roundHalfEven(v, 2), pattern);
}

double sensorEnd(int slot, double raw) {
    return core::Forward_Log_Sensor_Calc(core::sensorOfSlot(slot), raw).value_or(0);
}

// A bar's width by its rule: a scale of no use (a sensor without a usable definition)
// or a value that is no finite number empties the bar; below 0 the bar stays as it is.
std::optional<int> liveBarWidth(double v, const std::function<std::optional<int>(double)> &rule) {
    if (!std::isfinite(v)) return 0;
    try {
        return rule(v);
    } catch (const core::Failure &) {
        return 0;
    }
}

} // namespace

QString KV_Log::Create_Format(const QString &decimals) {
    return createFormat(decimals);
}

void KV_Log::Read_Sensor_max_min() {
    const core::CoreState &core = core::state();
    core::ErrorScope es(QStringLiteral("Read Sensor max min"));
    es.step([&] {
        // The fuel map's last rpm break-point as the image holds it.
        const std::vector<std::optional<double>> rpm =
            logging::rpmBreakPoints(image::pcImage(), image::fuelMapBlock());
        if (rpm.empty() || !rpm.back()) return;
        image::settingsState().Fuel_grid_top_rpm = int16_t(std::clamp(*rpm.back(), 0.0, double(INT16_MAX)));
    });
    const struct {
        int slot;
        double *min, *max;
    } inputs[] = {{core.Slot_AFR, &AFR_sensor_min, &AFR_sensor_max},
                  {core.Slot_Throttle, &Throttle_sensor_min, &Throttle_sensor_max},
                  {core.Slot_MAP, &MAP_sensor_min, &MAP_sensor_max},
                  {core.Slot_Coolant, &Coolant_sensor_min, &Coolant_sensor_max},
                  {core.Slot_Aux1, &Aux1_sensor_min, &Aux1_sensor_max},
                  {core.Slot_Aux2, &Aux2_sensor_min, &Aux2_sensor_max}};
    for (const auto &input : inputs) {
        es.step([&] { *input.min = sensorEnd(input.slot, 0); });
        es.step([&] { *input.max = sensorEnd(input.slot, 32767); });
    }
}

void KV_Log::cmd_Show_Current_DataPoint(int Row_2_Show) {
    if (Row_2_Show == 0) return;
    core::ErrorScope es(QStringLiteral("Show Current Data"));
    // Outside the log tables every read fails: nothing changes.
    if (Row_2_Show < 0 || Row_2_Show >= kLogTableRows) {
        es.record(core::kSubscriptOutOfRange);
        return;
    }
    const ui::LiveDataControls main = ui::mainDisplays().liveDataControls();
    es.step([&] { main.frame.setVisible(true); });
    // The gauges and whatever else follows the shown row.
    logging::state().liveRows.showRow(Row_2_Show, es);
    showErrorCode(Row_2_Show, main, es);
    showDataBars(Row_2_Show, main, es);
    es.step([&] {
        auto &log = logging::state();
        const LogTable &raw = log.session.LogRawArray;
        CurrentSignalValue &now = log.Current_signal_value;
        const struct {
            int16_t &member;
            int column;
        } words[] = {{now.Raw_AFR, log.Signal_channel_AFR},   {now.Raw_Throttle, log.Signal_channel_Throttle},
                     {now.Raw_MAP, log.Signal_channel_MAP},   {now.Raw_Coolant, log.Signal_channel_Coolant},
                     {now.Raw_Aux1, log.Signal_channel_Aux1}, {now.Raw_Aux2, log.Signal_channel_Aux2}};
        for (const auto &w : words)
            es.step([&] { storeRawWord(w.member, raw.at(Row_2_Show, w.column - 1)); });
    });
    es.step([&] { showOperatingPoints(main); });
}

void KV_Log::showErrorCode(int row, const ui::LiveDataControls &main, core::ErrorScope &es) {
    es.step([&] {
        const auto &log = logging::state();
        const LogTable &values = log.session.LogArray;
        const bool shown = cell(values, row, log.Signal_channel_ST2 + kSt2LastBit) != 0 ||
                           cell(values, row, log.Signal_channel_ErrCode) != 0;
        main.errorMenu.setVisible(shown);
        mnu_Error_code.setVisible(shown);
        main.errorLabel.setVisible(shown);
    });
}

void KV_Log::showDataBars(int row, const ui::LiveDataControls &main, core::ErrorScope &es) {
    auto &log = logging::state();
    const core::CoreState &core = core::state();
    CurrentSignalValue &now = log.Current_signal_value;
    const LogTable &values = log.session.LogArray;
    // Each bar on its own: one without a usable scale or value shows blank, the others go on.
    const auto show = [&](int bar, double v, const QString &text,
                          const std::function<std::optional<int>(double)> &width) {
        es.step([&] {
            main.barLabels[size_t(bar)]->setCaption(text);
            if (const std::optional<int> w = liveBarWidth(v, width)) main.bars[size_t(bar)]->setWidth(*w);
        });
    };
    // Reads a value into its member (when it has one); a failed read leaves it.
    const auto read = [&](int column, double *member) {
        double v = 0;
        es.step([&] {
            v = cell(values, row, column);
            if (member) *member = v;
        });
        return v;
    };
    const auto analog = [&](int bar, int column, double *member, int slot, const char *pattern,
                            const std::function<std::optional<int>(double)> &width) {
        const double v = read(column, member);
        const std::optional<QString> unit = unitOfSlot(slot);
        const QString number = valueText(v, QLatin1String(pattern));
        show(bar, v, unit && !number.isEmpty() ? number + " " + *unit : QString(), width);
    };

    const double rpm = read(log.Signal_channel_RPM, &now.RPM);
    show(kRpmBar, rpm,
         std::isfinite(rpm) ? QString::number(qint64(core::roundHalfEven(rpm))) + " rpm" : QString(),
         [&](double v) { return scaledBar(v, 0, image::settingsState().Fuel_grid_top_rpm, kBarFull); });
    analog(kAfrBar, log.Signal_channel_AFR, &now.AFR, core.Slot_AFR, "0.00",
           [&](double v) { return scaledBar(v, AFR_sensor_min, AFR_sensor_max, kBarFull); });
    analog(kThrottleBar, log.Signal_channel_Throttle, &now.Throttle, core.Slot_Throttle, "0.00",
           [&](double v) {
               return std::optional<int>(
                   scaledBar(v, Throttle_sensor_min, Throttle_sensor_max, kBarFull).value_or(0));
           });
    analog(kMapBar, log.Signal_channel_MAP, &now.MAP, core.Slot_MAP, "0.00",
           [&](double v) { return scaledBar(v, MAP_sensor_min, MAP_sensor_max, kBarFull); });
    analog(kCoolantBar, log.Signal_channel_Coolant, &now.Coolant, core.Slot_Coolant, "0", [&](double v) {
        return scaledBar(v, Coolant_sensor_max, Coolant_sensor_min - Coolant_sensor_max, kBarFull);
    });
    read(log.Signal_channel_Aux1, &now.Aux1);
    analog(kAirBar, log.Signal_channel_Aux2, &now.Aux2, core.Slot_Aux2, "0.0", [&](double v) {
        return scaledBar(v, Aux2_sensor_max, Aux2_sensor_min - Aux2_sensor_max, kBarFull);
    });
    const auto unitText = [](double v, const char *pattern, const char *unit) {
        const QString number = valueText(v, QLatin1String(pattern));
        return number.isEmpty() ? number : number + QLatin1String(unit);
    };
    const double ignition = read(log.Signal_channel_Ign, &now.Ignition);
    show(kIgnitionBar, ignition, unitText(ignition, "0.0", " deg"),
         [&](double v) { return scaledBar(v, 0, 52, kBarFull); });
    const double injection = read(log.Signal_channel_Inj, nullptr);
    show(kFuelBar, injection, unitText(injection, "0.0", " ms"),
         [&](double v) { return scaledBar(v, 0, 25, kBarFull); });
    const double trim = read(log.Signal_channel_FuelTrim, nullptr);
    es.step([&] {
        main.barLabels[kTrimBar]->setCaption(unitText(trim, "0.0", " %"));
        const CentredBar bar =
            std::isfinite(trim) && std::fabs(trim) < 1e6 ? fuelTrimBar(trim) : fuelTrimBar(0);
        ui::Shape &shape = *main.bars[kTrimBar];
        shape.move(bar.left, shape.top(), bar.width, shape.height());
        shape.setBackColor(bar.fill);
    });
}

} // namespace logwin
