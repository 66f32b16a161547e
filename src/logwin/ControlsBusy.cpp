#include "logwin/ControlsBusy.h"

#include "project/ProjectDocument.h"

namespace logwin {

ControlsBusy::ControlsBusy() {
    project::document().setControlsReady(false);
}

ControlsBusy::~ControlsBusy() {
    project::document().setControlsReady(true);
}

} // namespace logwin
