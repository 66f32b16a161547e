#include "app/GuideLinks.h"

#include "core/Numbers.h"
#include "diagnostics/KV_Log_HS.h"
#include "guide/GuideState.h"
#include "guide/KV_AutoSetup_frm.h"
#include "image/SettingsState.h"
#include "link/StreamState.h"
#include "link/TransferView.h"
#include "logging/MapAxisPoints.h"
#include "logwin/KV_Sensor_Editor.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/FuelPagesFace.h"
#include "mainwin/IgnitionPagesFace.h"
#include "mainwin/MainMenus.h"
#include "mainwin/Map3DViewsFace.h"
#include "mainwin/TableTools3D.h"
#include "prefs/KV_prefs.h"
#include "project/ProjectDocument.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"
#include "ui/TabControl.h"

namespace app {
namespace {

mainwin::BoostProgMain &main() {
    return ui::form<mainwin::BoostProgMain>();
}
settings::KV_settings &tuning() {
    return ui::form<settings::KV_settings>();
}

std::vector<std::optional<double>> numbers(const std::vector<QString> &texts) {
    std::vector<std::optional<double>> v;
    v.reserve(texts.size());
    for (const QString &t : texts)
        v.push_back(core::wholeNumber(t));
    return v;
}

image::autosetup::ShownAxes shownAxes(const image::MapBlock &block, int loadSlot) {
    const image::Image img = image::pcImage();
    return {numbers(logging::rpmAxisTexts(img, block)),
            numbers(logging::loadAxisTexts(project::document().log(), img, block, loadSlot))};
}

constexpr int kIgnitionTab = 1;
constexpr int kIgnition3DPage = 0;

} // namespace

void GuideLinks::show(guide::Window w) {
    switch (w) {
    case guide::Window::TuningSettings:
        tuning().show();
        break;
    case guide::Window::SensorEditor:
        ui::form<logwin::KV_Sensor_Editor>().show();
        break;
    case guide::Window::Main:
        main().show();
        break;
    case guide::Window::HighSpeedLog:
        ui::form<diagnostics::KV_Log_HS>().show();
        break;
    }
}

std::optional<ui::Place> GuideLinks::placeOf(guide::Window w) {
    const ui::Form *form = nullptr;
    switch (w) {
    case guide::Window::TuningSettings:
        form = &tuning();
        break;
    case guide::Window::SensorEditor:
        form = &ui::form<logwin::KV_Sensor_Editor>();
        break;
    case guide::Window::Main:
        form = &main();
        break;
    case guide::Window::HighSpeedLog:
        form = &ui::form<diagnostics::KV_Log_HS>();
        break;
    }
    if (!form || !form->shown()) return std::nullopt;
    // A maximised window keeps its normal place; it lies over the whole screen.
    if (form->windowState() == ui::WindowState::Maximized)
        return ui::Place{0, 0, form->width(), form->height()};
    return ui::Place{form->left(), form->top(), form->width(), form->height()};
}

void GuideLinks::hide(guide::Window w) {
    switch (w) {
    case guide::Window::TuningSettings:
        tuning().hide();
        break;
    case guide::Window::SensorEditor:
        ui::form<logwin::KV_Sensor_Editor>().hide();
        break;
    case guide::Window::Main:
        main().hide();
        break;
    case guide::Window::HighSpeedLog:
        ui::form<diagnostics::KV_Log_HS>().hide();
        break;
    }
}

void GuideLinks::selectTab(guide::TabSet tabs, int tab) {
    // A page whose tab is hidden is not shown by the guide either: its header would mark
    // no tab (the lambda table's tab shows only for closed-loop control on a wide-band
    // sensor). The set keeps its page.
    ui::TabControl *set = nullptr;
    switch (tabs) {
    case guide::TabSet::Tuning:
        set = &tuning().tabs().KV_Settings_SSTab;
        break;
    case guide::TabSet::Main:
        set = &main().sstab_Main;
        break;
    case guide::TabSet::Fuel:
        if (main().fuel().pageOffered(tab)) main().fuel().showPage(tab);
        return;
    case guide::TabSet::Ignition:
        if (main().ignition().pageOffered(tab)) main().ignition().showPage(tab);
        return;
    }
    if (set && set->tabVisible(tab)) set->setTab(tab);
}

void GuideLinks::tuningOk() {
    tuning().OK_Click();
}

void GuideLinks::sensorEditorOk() {
    // The sensor editor's own OK; a guide that ran it as the active window comes to the
    // front again (the editor's button, pressed by the user, leaves the guide where it is).
    ui::form<logwin::KV_Sensor_Editor>().cmd_OK_Click();
    if (guide::state().AutoSetup_active != 0) ui::form<guide::KV_AutoSetup_frm>().show();
}

void GuideLinks::saveSettingsAs() {
    main().menus().File_save_as_Click();
}

void GuideLinks::updateAll() {
    main().Update_All();
}

image::autosetup::ShownAxes GuideLinks::fuelAxes() {
    return shownAxes(image::fuelMapBlock(), image::settingsState().Slot_Fuel_load);
}

image::autosetup::ShownAxes GuideLinks::ignitionAxes() {
    return shownAxes(image::ignitionMapBlock(), image::settingsState().Slot_Ign_load);
}

void GuideLinks::smoothIgnitionColumns(int col, int rows) {
    mainwin::BoostProgMain &m = main();
    mainwin::Map3DViewsFace &maps = m.maps3d();
    // The tool acts on the map whose 3-D page shows: any other page keeps its map.
    if (m.sstab_Main.tab() == kIgnitionTab && m.ignition().shownPage() == kIgnition3DPage) {
        maps.setIgnitionCell(col, 1);
        maps.setIgnitionSelectionEnd(col + 2, rows);
        m.tableTools3D().Even_Cols_cmd_Click();
    }
    maps.setIgnitionCell(1, 1);
}

bool GuideLinks::boxOnline() {
    return boxlink::streamState().Box_Online;
}

void GuideLinks::showStatus(const QString &text) {
    boxlink::view().setStatus(text);
}

void GuideLinks::setShowGuideAtStart(bool show) {
    ui::form<prefs::KV_prefs>().Autoguide[show ? 1 : 0].setValue(true);
}

} // namespace app
