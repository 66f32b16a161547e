#include "logwin/KV_CarSettings.h"

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "logging/CarUnits.h"
#include "logging/LogSetupEdits.h"
#include "logging/LogState.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogSetupViews.h"
#include "logwin/LogShell.h"
#include "ui/Env.h"

namespace logwin {
using logging::CarUnit;

KV_CarSettings::KV_CarSettings() : ui::Form("KV_CarSettings") {
    buildControls();
    setWidth(kWidth);
    setHeight(kHeight);
    setCaption(QStringLiteral("Car settings"));
    // A new window shows the design's values: the log state starts from them again, the
    // log window's gear and factors kept.
    auto &car = logging::state().carData;
    logging::CarData design;
    design.Gear_option = car.Gear_option;
    design.txt_FIR = car.txt_FIR;
    car = design;
}

void KV_CarSettings::Form_Activate() {
    core::ErrorScope es(QString{});
    es.step([] { showLogSettings(); });
}

bool KV_CarSettings::Form_QueryUnload() {
    if (!logging::state().Log_window_open) return true;
    core::ErrorScope es(QString{});
    es.step([&] { recalculate(); });
    es.step([&] { hide(); });
    return false;
}

void KV_CarSettings::markChanged() {
    auto &log = logging::state();
    log.Unsaved_Log_File = log.Changed_LogMem_Sensors = true;
}

void KV_CarSettings::recalculate() {
    LogShell &window = logWindow();
    window.KV_Show_LogArray_Data();
    window.chart().Update_Chart();
}

void KV_CarSettings::redraw() {
    logWindow().chart().Update_Chart();
}

void KV_CarSettings::storeOnChange(const ui::TextBox &box, int row, int cell) {
    auto &log = logging::state();
    if (!log.Log_controls_ready) return;
    core::ErrorScope es(QString{});
    log.Log_Settings_Tab[size_t(row)][size_t(cell)] = box.text();
    es.step([&] { recalculate(); });
    markChanged();
}

void KV_CarSettings::txt_Gearing_KeyUp(int index) {
    auto &log = logging::state();
    if (!log.Log_controls_ready) return;
    core::ErrorScope es(QString{});
    // Box 0 is the calculator's result: it has no cell.
    if (index >= 1 && index <= 6)
        log.Log_Settings_Tab[8][size_t(index + 1)] = txt_Gearing[size_t(index)].text();
    es.step([&] { recalculate(); });
    markChanged();
}

void KV_CarSettings::txt_AirResistance_KeyUp() {
    auto &log = logging::state();
    if (!log.Log_controls_ready) return;
    core::ErrorScope es(QString{});
    es.step([&] { recalculate(); });
    log.Unsaved_Log_File = true;
}

void KV_CarSettings::txt_Speed_Change() {
    if (logging::state().Log_controls_ready) markChanged();
}

void KV_CarSettings::txt_RPM_Change() {
    if (logging::state().Log_controls_ready) markChanged();
}

void KV_CarSettings::txt_Unitname_Change() {
    auto &log = logging::state();
    if (!log.Log_controls_ready) return;
    log.Log_Settings_Tab[logging::kUnitNameRow][logging::kUnitNameCell] = txt_Unitname.text();
    markChanged();
}

void KV_CarSettings::Torque_option_Click(int index) {
    auto &log = logging::state();
    log.carData.Torque_option = index;
    if (!log.Log_controls_ready) return;
    core::ErrorScope es(QString{});
    log.Log_Settings_Tab[11][2] = logging::carUnitTexts(CarUnit::Torque).value(index);
    markChanged();
    es.step([] { showCalculatedUnits(); });
    es.step([&] { redraw(); });
}

void KV_CarSettings::Weight_option_Click(int index) {
    auto &log = logging::state();
    log.carData.Weight_option = index;
    if (!log.Log_controls_ready) return;
    core::ErrorScope es(QString{});
    if (const std::optional<QString> weight = logging::convertWeight(txt_Weight.text(), index == 1)) {
        es.step([&] { txt_Weight.setText(*weight); });
        // The cell keeps pace with the box, so a save never pairs the new unit with the old number.
        log.Log_Settings_Tab[12][2] = *weight;
    }
    log.Log_Settings_Tab[10][2] = logging::carUnitTexts(CarUnit::Weight).value(index);
    markChanged();
    es.step([&] { redraw(); });
}

void KV_CarSettings::Speed_option_Click(int index) {
    auto &log = logging::state();
    const int from = speedInForce_;
    speedInForce_ = index;
    log.carData.Speed_option = index;
    if (!log.Log_controls_ready) return;
    core::ErrorScope es("Speed option click");
    for (size_t g = 1; g <= 6; ++g)
        es.step([&] {
            const QString converted = logging::convertGearing(txt_Gearing[g].text(), from, index);
            txt_Gearing[g].setText(converted);
            log.Log_Settings_Tab[8][g + 1] = converted;
        });
    log.Log_Settings_Tab[9][2] = logging::carUnitTexts(CarUnit::Speed).value(index);
    markChanged();
    es.step([&] { logging::updateLogRowDefText(log); });
    es.step([] { showCalculatedUnits(); });
    es.step([&] { redraw(); });
}

void KV_CarSettings::cmd_Calc_Gearing_Click() {
    if (const std::optional<QString> gearing = logging::gearingFromSpeed(txt_Speed.text(), txt_RPM.text()))
        txt_Gearing[0].setText(*gearing);
    else
        core::messages().show(logging::gearingRefusal(txt_Speed.text(), txt_RPM.text()),
                              platform::Buttons::Ok, platform::Icon::Exclamation);
}

} // namespace logwin
