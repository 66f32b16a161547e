#include "logwin/ControlsBusy.h"

#include "logging/LogView.h"
#include "project/ProjectDocument.h"

namespace logwin {

ControlsBusy::ControlsBusy() {
    ++logging::logView().Controls_fills;
    project::document().setControlsReady(false);
}

ControlsBusy::~ControlsBusy() {
    if (--logging::logView().Controls_fills == 0) project::document().setControlsReady(true);
}

} // namespace logwin
