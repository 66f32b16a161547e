// The main window follows its size: tab sets, charts and frames.
#include "core/Context.h"
#include "mainwin/BoostProgMain.h"

namespace core {

void BoostProgMain::Form_Resize() {
    CoreState &core = core::state();
    if (!core.Resize_running) {
        core.Resize_running = true;
        try {
            Update_Tabs();
        } catch (const std::exception &) {
        }
        core.Resize_running = false;
    }
    Save_Display_Window_Size();
}

} // namespace core
