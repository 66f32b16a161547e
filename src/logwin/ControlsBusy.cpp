/*
 * Counts the nested fills of the log controls in the shared log view and keeps the readiness flag
 * that handlers consult.
 */
#include "logwin/ControlsBusy.h"

#include "logging/LogView.h"

namespace logwin {

ControlsBusy::ControlsBusy() {
    auto &view = logging::logView();
    ++view.Controls_fills;
    view.Log_controls_ready = false;
}

ControlsBusy::~ControlsBusy() {
    auto &view = logging::logView();
    if (--view.Controls_fills == 0) view.Log_controls_ready = true;
}

// Raises the flag without touching the count of fills.
void ControlsBusy::takeEdits() {
    logging::logView().Log_controls_ready = true;
}

bool controlsReady() {
    return logging::logView().Log_controls_ready;
}

core::Edit controlsEdit() {
    return controlsReady() ? core::Edit::User : core::Edit::Fill;
}

} // namespace logwin
