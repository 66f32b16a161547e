/*
 * Takes the user's edits of the car's values, stores them as cells of the project document and has
 * the log window work its figures out again. The handlers of edits first ask controlsReady, so
 * that filling the boxes is not taken for an edit. Switching the weight or speed unit converts the
 * numbers in the boxes along with the stored unit.
 */
#include "logwin/KV_CarSettings.h"

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "logging/CarUnits.h"
#include "logging/LogSetupEdits.h"
#include "logging/LogState.h"
#include "logging/LogView.h"
#include "logwin/ControlsBusy.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogSetupViews.h"
#include "logwin/LogShell.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"

namespace logwin {
using logging::CarUnit;

KV_CarSettings::KV_CarSettings() : ui::Form("KV_CarSettings") {
    buildControls();
    setWidth(kWidth);
    setHeight(kHeight);
    setCaption(QStringLiteral("Car settings"));
    // A new window shows the cells the calculation reads.
    showCarCells();
}

void KV_CarSettings::Form_Activate() {
    // Only this window draws: an activation takes no stored view and redraws no other window.
    showCarCells();
}

// While the log window is open, a close is refused and only hides this form; the two steps are
// separate, so a failed recalculation still hides it.
bool KV_CarSettings::Form_QueryUnload() {
    if (!logging::logView().Log_window_open) return true;
    core::ErrorScope es(QString{});
    es.step([&] { recalculate(); });
    es.step([&] { hide(); });
    return false;
}

void KV_CarSettings::markChanged() {
    // The calculator's boxes have no cell: nothing of them reaches the box's log set-up.
    project::document().markUnsaved();
}

void KV_CarSettings::recalculate() {
    LogShell &window = logWindow();
    window.KV_Show_LogArray_Data();
}

void KV_CarSettings::storeOnChange(const ui::TextBox &box, int row, int cell) {
    if (!controlsReady()) return;
    core::ErrorScope es(QString{});
    // The cell is written before the recalculation, which reads the cells and not the box.
    project::document().editCarCell(row, cell, box.text());
    es.step([&] { recalculate(); });
}

// Boxes 1 to 6 go to cells 2 to 7 of row 8, so box 3 is stored in cell 4.
void KV_CarSettings::txt_Gearing_KeyUp(int index) {
    if (!controlsReady()) return;
    core::ErrorScope es(QString{});
    // Box 0 is the calculator's result: it has no cell.
    if (index >= 1 && index <= 6)
        project::document().editCarCell(8, index + 1, txt_Gearing[size_t(index)].text());
    else
        markChanged();
    es.step([&] { recalculate(); });
}

void KV_CarSettings::txt_AirResistance_KeyUp() {
    if (!controlsReady()) return;
    core::ErrorScope es(QString{});
    es.step([&] { recalculate(); });
    project::document().markUnsaved();
}

void KV_CarSettings::txt_Speed_Change() {
    if (controlsReady()) markChanged();
}

void KV_CarSettings::txt_RPM_Change() {
    if (controlsReady()) markChanged();
}

void KV_CarSettings::txt_Unitname_Change() {
    if (!controlsReady()) return;
    project::document().editCarCell(logging::kUnitNameRow, logging::kUnitNameCell, txt_Unitname.text());
}

void KV_CarSettings::Torque_option_Click(int index) {
    auto &doc = project::document();
    if (!controlsReady()) return;
    doc.editCarCell(11, 2, logging::carUnitTexts(CarUnit::Torque).value(index), project::CarEdit::Shown);
}

void KV_CarSettings::Weight_option_Click(int index) {
    auto &doc = project::document();
    if (!controlsReady()) return;
    core::ErrorScope es(QString{});
    // Without a convertible weight the box and its cell keep their content and only the unit is
    // stored.
    if (const std::optional<QString> weight = logging::convertWeight(txt_Weight.text(), index == 1)) {
        es.step([&] { txt_Weight.setText(*weight); });
        // The cell keeps pace with the box, so a save never pairs the new unit with the old number.
        doc.editCarCell(12, 2, *weight, project::CarEdit::Shown);
    }
    doc.editCarCell(10, 2, logging::carUnitTexts(CarUnit::Weight).value(index), project::CarEdit::Shown);
}

void KV_CarSettings::Speed_option_Click(int index) {
    auto &doc = project::document();
    const int from = speedInForce_;
    // Set even during a fill, so the next real switch converts from the unit the controls show.
    speedInForce_ = index;
    if (!controlsReady()) return;
    core::ErrorScope es("Speed option click");
    // Choosing the unit already in force skips the conversion and still stores the unit.
    for (size_t g = 1; g <= 6 && from != index; ++g)
        es.step([&] {
            const QString &box = txt_Gearing[g].text();
            const std::optional<Converted> &before = converted_[g];
            // While the box still holds the text written by the last switch, the unrounded gearing
            // kept with it is used: if 7.46 is shown as 7.5, the next factor multiplies 7.46.
            // Repeated switching then adds up no display rounding, and a text typed since is read
            // anew.
            const double gearing = before && before->shown == box ? before->gearing : core::numberValue(box);
            Converted now{{}, logging::speedFactor(from, index) * gearing};
            now.shown = logging::gearingText(now.gearing);
            converted_[g] = now;
            txt_Gearing[g].setText(now.shown);
            doc.editCarCell(8, int(g) + 1, now.shown, project::CarEdit::Shown);
        });
    doc.editCarCell(9, 2, logging::carUnitTexts(CarUnit::Speed).value(index), project::CarEdit::Shown);
    es.step([&] { doc.rebuildRowDefinitionText(); });
}

void KV_CarSettings::cmd_Calc_Gearing_Click() {
    // Refused input leaves the result box as it was and is explained in a message.
    if (const std::optional<QString> gearing = logging::gearingFromSpeed(txt_Speed.text(), txt_RPM.text()))
        txt_Gearing[0].setText(*gearing);
    else
        core::messages().show(logging::gearingRefusal(txt_Speed.text(), txt_RPM.text()),
                              platform::Buttons::Ok, platform::Icon::Exclamation);
}

} // namespace logwin
