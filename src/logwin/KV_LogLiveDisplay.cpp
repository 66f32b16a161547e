// The live display: one row of the log becomes the current values and the shown live row,
// which the main window's "Current log data" panel, its map cursors and the gauge window
// follow; the bar scales.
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
#include "logging/LiveRows.h"
#include "logging/LogState.h"
#include "logging/MapAxisPoints.h"
#include "logging/SensorConversion.h"
#include "logging/SensorDefProps.h"
#include "logging/SignalSelector.h"
#include "logwin/KV_Log.h"
#include "logwin/LogMenus.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"
#include "ui/MenuItem.h"

namespace logwin {
using namespace logging;
namespace {

// Bits 15 of the status words ST2 and ST3 flag an error code.
constexpr int kSt2LastBit = 15;

double cell(const LogTable &t, int row, int column) {
    return cellNumber(t.at(row, column));
}

double sensorEnd(int slot, double raw) {
    const logging::LogState &log = project::document().log();
    return logging::Forward_Log_Sensor_Calc(log, logging::sensorOfSlot(log, slot), raw).value_or(0);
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
    using Scales = logging::LiveScales;
    const struct {
        int slot;
        double Scales::*min, Scales::*max;
    } inputs[] = {{core.Slot_AFR, &Scales::AFR_sensor_min, &Scales::AFR_sensor_max},
                  {core.Slot_Throttle, &Scales::Throttle_sensor_min, &Scales::Throttle_sensor_max},
                  {core.Slot_MAP, &Scales::MAP_sensor_min, &Scales::MAP_sensor_max},
                  {core.Slot_Coolant, &Scales::Coolant_sensor_min, &Scales::Coolant_sensor_max},
                  {core.Slot_Aux1, &Scales::Aux1_sensor_min, &Scales::Aux1_sensor_max},
                  {core.Slot_Aux2, &Scales::Aux2_sensor_min, &Scales::Aux2_sensor_max}};
    // Kept with the live rows, where the main window's panel reads them; an end whose step
    // fails keeps what it was.
    Scales scales = project::document().log().liveScales;
    for (const auto &input : inputs) {
        es.step([&] { scales.*input.min = sensorEnd(input.slot, 0); });
        es.step([&] { scales.*input.max = sensorEnd(input.slot, 32767); });
    }
    project::document().setLiveScales(scales);
}

void KV_Log::cmd_Show_Current_DataPoint(int Row_2_Show) {
    project::document().showRow(Row_2_Show);
}

void KV_Log::showErrorCodeEntry(int row) {
    const auto &log = project::document().log();
    const LogTable &values = log.session.LogArray;
    menus().mnu_Error_code.setVisible(cell(values, row, log.Signal_channel_ST2 + kSt2LastBit) != 0 ||
                                      cell(values, row, log.Signal_channel_ErrCode) != 0);
}

void KV_Log::cmd_Show_Current_Data_Clear() {
    core::ErrorScope es(QStringLiteral("cmd Show Current Data clear"));
    // The main window's panel and cursors hide.
    logging::liveRows().clearShown(es);
}

} // namespace logwin
