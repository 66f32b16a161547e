// The log setup's sensor choice made from beside the setup window: the rule is the
// engine's, the windows follow the document's events.
#include "core/ErrorScope.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/LogSetupViews.h"
#include "logwin/LogShell.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"

namespace logwin {
namespace {

KV_Log_Setup *loadedSetup() {
    return ui::forms().loaded<KV_Log_Setup>() ? &ui::form<KV_Log_Setup>() : nullptr;
}

// The log window is the one that brings the setup: with the setup loaded it is there.
void recalculateAfterChoice(bool setupLoaded) {
    core::ErrorScope es(QString{});
    LogShell *w = nullptr;
    es.step([&] { w = setupLoaded ? &logWindow() : loadedLogWindow(); });
    if (w) es.step([&] { w->KV_Show_LogArray_Data(); });
    project::document().markUnsaved();
}

} // namespace

bool chooseLogSensor(int channel, int sensor, core::Edit edit) {
    if (KV_Log_Setup *setup = loadedSetup()) return setup->applySensorChoice(channel, sensor, edit);
    auto &doc = project::document();
    if (!doc.chooseSensor(channel, sensor, edit)) return false;
    if (edit == core::Edit::Fill) return true;
    recalculateAfterChoice(false);
    return true;
}

void KV_Log_Setup::recalculateAfterSensorChoice() {
    recalculateAfterChoice(true);
}

} // namespace logwin
