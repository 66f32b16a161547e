// The "Current log data" panel follows the shown live row: its nine bars and value texts,
// and the error-code indicators. A bar whose scale or value is of no use shows blank;
// the others go on.
#include <cmath>
#include <functional>
#include <optional>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "core/Numbers.h"
#include "image/SettingsState.h"
#include "logging/LiveBars.h"
#include "logging/LiveRows.h"
#include "logging/LogState.h"
#include "logging/SensorConversion.h"
#include "logging/SensorDefProps.h"
#include "mainwin/CommPanelFace.h"
#include "mainwin/LiveDataPanel.h"
#include "mainwin/MainMenus.h"
#include "mainwin/MainShell.h"
#include "project/ProjectDocument.h"
#include "ui/TextBox.h"

namespace mainwin {
namespace {

constexpr int kLiveBarFull = 2000;
// Bits 15 of the status words ST2 and ST3 flag an error code.
constexpr int kStatusErrorBit = 15;

enum LiveBar {
    kRpmBar,
    kMapBar,
    kThrottleBar,
    kAfrBar,
    kAirBar,
    kCoolantBar,
    kIgnitionBar,
    kFuelBar,
    kTrimBar
};

using BarRule = std::function<std::optional<int>(double)>;

// The unit of the sensor serving an analog slot; empty for a slot without a definition.
std::optional<QString> liveUnitOfSlot(int slot) {
    const auto &defs = project::document().log().Log_Sens_Def_Tab;
    const int sensor = logging::sensorOfSlot(project::document().log(), slot);
    if (sensor < 0 || sensor >= int(defs.size())) return std::nullopt;
    return defs[size_t(sensor)][logging::kPropUnit];
}

// Rounded to 2 decimals first (halves to even), then written in the pattern; blank for
// a value that is no finite number.
QString liveValueText(double v, const char *pattern) {
    if (!std::isfinite(v)) return {};
    return core::formatNumber(core::roundHalfEven(v, 2), QLatin1String(pattern));
}

QString liveUnitText(double v, const char *pattern, const QString &unit) {
    const QString number = liveValueText(v, pattern);
    return number.isEmpty() ? number : number + unit;
}

// A bar's width by its rule: a scale of no use (a sensor without a usable definition)
// or a value that is no finite number empties the bar; below 0 the bar stays as it is.
std::optional<int> liveBarWidth(double v, const BarRule &rule) {
    if (!std::isfinite(v)) return 0;
    try {
        return rule(v);
    } catch (const core::Failure &) {
        return 0;
    }
}

} // namespace

LiveDataPanel::LiveDataPanel(MainShell &main, MainMenus &menus, CommPanelFace &comm)
    : ui::FormPart(main.form()), main_(main), menus_(menus), comm_(comm) {
    shownRows_ = logging::liveRows().subscribe(logging::LiveRows::Event::ShownRowChanged,
                                               [this](int row) { showLiveRow(row); });
    clearedRows_ = logging::liveRows().subscribe(logging::LiveRows::Event::ShownRowCleared,
                                                 [this](int) { showPanel(false); });
}

void LiveDataPanel::showPanel(bool shown) {
    Frame_Log_Data.setVisible(shown);
    // The transfer log shares the column: it goes below the panel while the panel shows,
    // keeping its bottom, and back to the panel's top when it hides.
    ui::TextBox &log = main_.transferLog();
    const int top =
        shown ? Frame_Log_Data.top() + Frame_Log_Data.height() + kBelowPanel : Frame_Log_Data.top();
    const int bottom = log.top() + log.height();
    if (log.top() != top && bottom > top) log.move(log.left(), top, log.width(), bottom - top);
}

void LiveDataPanel::showLiveRow(int row) {
    const auto &log = project::document().log();
    const logging::LiveScales &sc = log.liveScales;
    const logging::CurrentSignalValue &now = log.Current_signal_value;
    const core::CoreState &core = core::state();
    const logging::LogTable &values = log.session.LogArray;
    core::ErrorScope es(QStringLiteral("Show Current Data"));
    const auto cell = [&](int column) { return logging::cellNumber(values.at(row, column)); };
    es.step([&] { showPanel(true); });
    es.step([&] {
        const bool shown =
            cell(log.Signal_channel_ST2 + kStatusErrorBit) != 0 || cell(log.Signal_channel_ErrCode) != 0;
        menus_.mnu_Error_Code.setVisible(shown);
        comm_.showErrorCodeLabel(shown);
    });
    const auto show = [&](int bar, double v, const QString &text, const BarRule &width) {
        es.step([&] {
            Log_bar_label[bar].setCaption(text);
            if (const std::optional<int> w = liveBarWidth(v, width)) Log_bar[bar].setWidth(*w);
        });
    };
    const auto analog = [&](int bar, double v, int slot, const char *pattern, const BarRule &width) {
        const std::optional<QString> unit = liveUnitOfSlot(slot);
        show(bar, v, unit ? liveUnitText(v, pattern, " " + *unit) : QString(), width);
    };
    const auto scaled = [](double bottom, double scale) -> BarRule {
        return [=](double v) { return logging::scaledBar(v, bottom, scale, kLiveBarFull); };
    };

    show(kRpmBar, now.RPM,
         std::isfinite(now.RPM) ? QString::number(qint64(core::roundHalfEven(now.RPM))) + " rpm" : QString(),
         scaled(0, image::settingsState().Fuel_grid_top_rpm));
    analog(kAfrBar, now.AFR, core.Slot_AFR, "0.00", scaled(sc.AFR_sensor_min, sc.AFR_sensor_max));
    analog(kThrottleBar, now.Throttle, core.Slot_Throttle, "0.00", [&](double v) {
        return std::optional<int>(
            logging::scaledBar(v, sc.Throttle_sensor_min, sc.Throttle_sensor_max, kLiveBarFull).value_or(0));
    });
    analog(kMapBar, now.MAP, core.Slot_MAP, "0.00", scaled(sc.MAP_sensor_min, sc.MAP_sensor_max));
    analog(kCoolantBar, now.Coolant, core.Slot_Coolant, "0",
           scaled(sc.Coolant_sensor_max, sc.Coolant_sensor_min - sc.Coolant_sensor_max));
    analog(kAirBar, now.Aux2, core.Slot_Aux2, "0.0",
           scaled(sc.Aux2_sensor_max, sc.Aux2_sensor_min - sc.Aux2_sensor_max));
    show(kIgnitionBar, now.Ignition, liveUnitText(now.Ignition, "0.0", " deg"), scaled(0, 52));
    double injection = 0, trim = 0;
    es.step([&] { injection = cell(log.Signal_channel_Inj); });
    show(kFuelBar, injection, liveUnitText(injection, "0.0", " ms"), scaled(0, 25));
    es.step([&] { trim = cell(log.Signal_channel_FuelTrim); });
    es.step([&] {
        Log_bar_label[kTrimBar].setCaption(liveUnitText(trim, "0.0", " %"));
        const logging::CentredBar bar =
            logging::fuelTrimBar(std::isfinite(trim) && std::fabs(trim) < 1e6 ? trim : 0);
        ui::Shape &shape = Log_bar[kTrimBar];
        shape.move(bar.left, shape.top(), bar.width, shape.height());
        shape.setBackColor(bar.fill);
    });
}

} // namespace mainwin
