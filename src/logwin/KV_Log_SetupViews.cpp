// The log setup's changes made from beside the setup window: the rules are the engine's,
// and only windows already loaded are drawn.
#include "core/ErrorScope.h"
#include "logging/DefaultLogLayout.h"
#include "logging/LogSetupEdits.h"
#include "logging/LogState.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogSetupViews.h"
#include "logwin/LogShell.h"
#include "logwin/LogSignalSelector.h"
#include "logwin/ProjectViews.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"
#include "ui/RefreshPort.h"

namespace logwin {
namespace {

KV_Log_Setup *loadedSetup() {
    return ui::forms().loaded<KV_Log_Setup>() ? &ui::form<KV_Log_Setup>() : nullptr;
}

// A user's choice refreshes maps, settings and the setup's rows, then the log. Without a
// setup window the log window is drawn only when loaded: it is the window that brings the setup.
void refreshAfterChoice(KV_Log_Setup *setup) {
    core::ErrorScope es(QString{});
    if (ui::RefreshPort *refresh = ui::portIfInstalled<ui::RefreshPort>()) {
        es.step([&] { refresh->updateTabs(); });
        es.step([&] { refresh->updateAll(); });
        es.step([&] { refresh->updateScrollChange(); });
    }
    if (setup) es.step([&] { setup->Show_Log_Row_Def(); });
}

void recalculateAfterChoice(KV_Log_Setup *setup) {
    core::ErrorScope es(QString{});
    LogShell *w = nullptr;
    es.step([&] { w = setup ? &logWindow() : loadedLogWindow(); });
    if (w) es.step([&] { w->KV_Show_LogArray_Data(); });
    project::document().markUnsaved();
}

} // namespace

bool chooseLogSensor(int channel, int sensor) {
    if (KV_Log_Setup *setup = loadedSetup()) return setup->applySensorChoice(channel, sensor);
    auto &doc = project::document();
    if (!doc.chooseSensor(channel, sensor)) return false;
    if (!doc.log().Log_controls_ready) return true;
    refreshAfterChoice(nullptr);
    recalculateAfterChoice(nullptr);
    return true;
}

void KV_Log_Setup::refreshAfterSensorChoice() {
    refreshAfterChoice(this);
}

void KV_Log_Setup::recalculateAfterSensorChoice() {
    recalculateAfterChoice(this);
}

void showSensorLists() {
    if (KV_Log_Setup *setup = loadedSetup()) {
        setup->Update_KV_Log_Setup_controls();
    } else if (ui::forms().loaded<KV_Sensor_Editor>()) {
        ui::form<KV_Sensor_Editor>().showSensorList();
    }
}

bool setupShowsSensorLists() {
    return loadedSetup() != nullptr;
}

void showChannelRows() {
    if (KV_Log_Setup *setup = loadedSetup()) setup->Show_Log_Row_Def();
}

void recalculateShownLog() {
    LogShell *w = loadedLogWindow();
    if (!w) return;
    w->KV_Show_LogArray_Data();
}

void applyDefaultLayout() {
    core::ErrorScope es("Load stand alone default signal names");
    project::document().takeStandAloneChannels();
    const auto &log = project::document().log();
    if (KV_Log_Setup *setup = loadedSetup())
        for (const logging::ChannelColourGroup &group : logging::standAloneColourGroups(log))
            for (int c = group.first; c <= group.last; ++c)
                es.step([&] { core::at(setup->txt_CustomSignalName, c).setBackColor(group.colour); });
    if (LogShell *window = loadedLogWindow()) es.step([&] { window->selector().showStandAloneColours(); });
}

} // namespace logwin
