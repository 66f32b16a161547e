/*
 * Passes refresh requests from other windows to the window that owns the display concerned.
 * Nothing is cached: the target is looked up on each call, and ui::form creates a window that does
 * not exist yet, so a refresh may load the guide or settings window.
 */
#include "app/RefreshPortLinks.h"

#include "app/LinkedWindows.h"
#include "guide/KV_AutoSetup_frm.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CompensationBars.h"
#include "mainwin/FuelPagesFace.h"
#include "mainwin/Tables2DFace.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"

namespace app {

void RefreshPortLinks::updateAll() {
    mainWindow().Update_All();
}
void RefreshPortLinks::updateTabs() {
    mainWindow().Update_Tabs();
}
void RefreshPortLinks::showRightTabs() {
    mainWindow().Show_Right_Tabs();
}
void RefreshPortLinks::mainScrollChange(int index) {
    mainWindow().compensation().scroll_Change(index);
}
void RefreshPortLinks::updateTempPolarity() {
    mainWindow().Update_Temp_Polarity();
}

// The same mode is worded separately for the two windows, so both texts must be given together or
// the displays disagree.
void RefreshPortLinks::showFuelMode(const QString &mainText, const QString &guideText) {
    mainWindow().fuel().showFuelMode(mainText);
    ui::form<guide::KV_AutoSetup_frm>().Seq_Semiseq_fuel_label.setCaption(guideText);
}
void RefreshPortLinks::updateFuelHpLabel() {
    ui::form<guide::KV_AutoSetup_frm>().Update_Fuel_hp_label();
}

void RefreshPortLinks::updatePwmLimits() {
    mainWindow().tables2d().Get_pwm_map_maxmin();
    mainWindow().tables2d().Get_pwm_rpm_maxmin();
}
void RefreshPortLinks::setTableRange(double max, double min) {
    // Must stay a reference: with a copy the two writes below would be lost.
    mainwin::TableLimits &limits = mainWindow().tables2d().limits;
    limits.Table_max = max;
    limits.Table_min = min;
}

void RefreshPortLinks::updateScrollChange() {
    ui::form<settings::KV_settings>().tabs().Update_scroll_change();
}

} // namespace app
