// Which of the temperature inputs fall, and the sliders that follow them: a falling
// sensor's sliders run from 255 to 0, so that a move to the right always raises the
// physical value.
#include "core/Context.h"
#include "core/CoreState.h"
#include "image/SettingsState.h"
#include "logging/SensorConversion.h"
#include "logging/SensorDirection.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CompensationBars.h"
#include "project/ProjectDocument.h"
#include "ui/SettingsRefresh.h"

namespace mainwin {
namespace {

void turn(ui::WarningSliders which, bool falling) {
    if (ui::hasSettingsRefresh()) ui::settingsRefresh().turnWarningSliders(which, falling);
}

} // namespace

// No error handling of its own: a failing step ends it, and the caller goes on.
void BoostProgMain::Update_Temp_Polarity() {
    const core::CoreState &core = core::state();
    image::SensorFalling &falling = image::settingsState().Sensor_falling;

    falling.coolant = logging::slotFalling(project::document().log(), core.Slot_Coolant);
    turn(ui::WarningSliders::Coolant, falling.coolant);
    falling.aux1 = logging::slotFalling(project::document().log(), core.Slot_Aux1);
    turn(ui::WarningSliders::Battery, falling.aux1);
    falling.aux2 = logging::slotFalling(project::document().log(), core.Slot_Aux2);
    turn(ui::WarningSliders::AirTemp, falling.aux2);

    // The second ignition compensation's bars; an RPM load has no sensor to follow.
    const int slot = image::settingsState().Slot_Ign_comp2;
    if (logging::sensorOfSlot(project::document().log(), slot) < 0) return;
    const bool down = logging::slotFalling(project::document().log(), slot);
    for (int byte : {96, 98}) {
        MainScroll &bar = compensation().scroll.byIndex(byte);
        bar.setRange(down ? 255 : 0, down ? 0 : 255);
        bar.showImage();
    }
}

} // namespace mainwin
