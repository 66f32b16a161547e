// The column of tool panels beside the map tabs follows the visible tab, the card writer
// chosen in the PC settings, the map loads' sensors and whether logging holds the port.
#include <QFile>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "core/IniStore.h"
#include "image/SettingsState.h"
#include "logging/LogState.h"
#include "logging/SensorDefProps.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanelFace.h"
#include "mainwin/FuelPages.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/MainWindowLayout.h"
#include "mainwin/Map3DViews.h"
#include "mainwin/PwmCells.h"
#include "mainwin/PwmPages.h"
#include "mainwin/RightPanels.h"
#include "mainwin/Tables2DFace.h"
#include "project/ProjectDocument.h"
#include "ui/SettingsRefresh.h"

namespace mainwin {
namespace {

using LoadList = ui::SettingsRefresh::LoadList;

// Without a settings refresh the list text is empty, and the fuel captions go from the line break
// straight to the dash.
QString loadListText(LoadList list) {
    return ui::hasSettingsRefresh() ? ui::settingsRefresh().loadListText(list) : QString();
}

// The sensor part is a statement of its own: a slot without a sensor definition leaves
// the caption with its opening text and input part.
void setCaption(core::ErrorScope &es, ui::Label &label, PanelStep step, int slot,
                const QString &listText = {}) {
    // Worked out once for both steps below: the second writes the whole caption again with the
    // sensor part added, so it doesn't depend on what the label holds.
    const CaptionStart start = captionStart(step, slot, listText);
    es.step([&] { label.setCaption(start.text); });
    if (start.sensor == SensorText::None) return;
    es.step([&] {
        const auto &log = project::document().log();
        // Two lookups: an_sel turns the slot into the row of the definition table, and that row
        // holds the name and unit. The slot itself is not a row number.
        const auto &definition = core::at(log.Log_Sens_Def_Tab, core::at(log.an_sel, slot));
        label.setCaption(start.text + sensorText(start.sensor, definition[logging::kPropName],
                                                 definition[logging::kPropUnit]));
    });
}

// Runs at each refresh of the column, so a communication tab picked by hand goes back to the
// stored preference. A preference other than the two names compared below leaves the tab alone.
void selectCommunicationTab(BoostProgMain &w) {
    // A missing preference file is a missing key here: the start-up has told the user.
    if (!QFile::exists(core::iniFilePath())) return;
    QString chosen;
    core::Read_ini_value(QStringLiteral("Default_Com_interface"), chosen);
    if (chosen == QLatin1String("TuneCard_Communication"))
        w.SSTab_Communication.setTab(1);
    else if (chosen == QLatin1String("Box_Communication"))
        w.SSTab_Communication.setTab(0);
}

// The inner page is asked from the page group of the visible main tab. Main tabs without a case
// here give -1, which rightPanelsFor doesn't look at for them.
int visibleSubTab(BoostProgMain &w) {
    switch (w.sstab_Main.tab()) {
    case 1:
        return w.ignition().shownPage();
    case 2:
        return w.fuel().shownPage();
    case 3:
        return w.pwm().shownPage();
    default:
        return -1;
    }
}

// The fuel and ignition 3-D maps share one colour panel, so each text is set for both cases; one
// left out would keep the other map's wording. Each change is a step of its own, so one that fails
// doesn't hold up the rest.
void showColourTexts(BoostProgMain &w, core::ErrorScope &es, bool fuel) {
    Map3DViews &m = w.maps3dPart();
    es.step([&] { m.Color_3D_Check[1].setCaption(fuel ? "Colored as ms" : "Colored"); });
    es.step([&] { m.Color_3D_Check[3].setVisible(fuel); });
    es.step([&] { w.comm().offerFuelVerifyView(fuel); });
    es.step([&] { m.Label7.byIndex(5).setCaption(fuel ? "Leaner in box" : "Lower in box"); });
    es.step([&] { m.Label7.byIndex(6).setCaption(fuel ? "Richer in box" : "Higher in box"); });
}

void placeBoxes(BoostProgMain &w, BoxPlacement placement) {
    // Has to return before the tops are worked out: the comparison with Bottom below would take
    // Unchanged for ThreeD and move the boxes.
    if (placement == BoxPlacement::Unchanged) return;
    FuelPages &fuel = w.fuelPages();
    ui::Frame &box0 = fuel.Adjust_current_frame[0], &box1 = fuel.Adjust_current_frame[1];
    // Both tops are worked out before either box moves, from the main tab set's height, the top of
    // the 3-D tools and the heights of the two boxes.
    const AdjustTops tops = adjustFrameTops(placement == BoxPlacement::Bottom, w.sstab_Main.height(),
                                            fuel.tblctrl_3D.top(), box0.height(), box1.height());
    box0.setTop(tops[0]);
    box1.setTop(tops[1]);
}

// Only Pwm and PwmRpmEmpty use subTab, as an index into the PWM labels, load slots and functions;
// pwmPanels asks for them on sub-tabs 2 to 4 alone. The caption steps otherwise differ just in
// their label, slot and list text.
void runStep(BoostProgMain &w, core::ErrorScope &es, PanelStep step, int subTab) {
    const image::SettingsState &s = image::settingsState();
    FuelPages &fuel = w.fuelPages();
    IgnitionPages &ignition = w.ignitionPages();
    PwmPages &pwm = w.pwmPages();
    switch (step) {
    case PanelStep::FuelMapLimits:
        es.step([&] { w.tables2d().Get_fuelmap_maxmin(); });
        break;
    case PanelStep::FuelMap2Limits:
        es.step([&] { w.tables2d().Get_fuelmap2_maxmin(); });
        break;
    case PanelStep::PwmMapLimits:
        es.step([&] { w.tables2d().Get_pwm_map_maxmin(); });
        break;
    case PanelStep::FuelLoad:
        setCaption(es, fuel.Fuel_3D_load_sensor_label, step, s.Slot_Fuel_load,
                   loadListText(LoadList::Fuel3D));
        break;
    case PanelStep::FuelComp1:
        setCaption(es, fuel.Fuel_2nd_load_sensor_label, step, s.Slot_Fuel_comp1,
                   loadListText(LoadList::FuelComp1));
        break;
    case PanelStep::FuelComp2:
        setCaption(es, fuel.Fuel_3rd_load_sensor_label, step, s.Slot_Fuel_comp2,
                   loadListText(LoadList::FuelComp2));
        break;
    case PanelStep::Lambda:
        setCaption(es, fuel.Lambda_load_sensor_label, step, s.Slot_Lambda_load);
        break;
    case PanelStep::LambdaSensor:
        // This slot and the boost sensor's come from the core state, while the load slots come
        // from the image's settings.
        setCaption(es, fuel.Lambda_sensor_label, step, core::state().Slot_AFR);
        break;
    case PanelStep::IgnLoad:
        setCaption(es, ignition.Ignition_load_sensor_label[0], step, s.Slot_Ign_load);
        break;
    case PanelStep::IgnComp1:
        setCaption(es, ignition.Ignition_load_sensor_label[1], step, s.Slot_Ign_comp1);
        break;
    case PanelStep::IgnComp2:
        setCaption(es, ignition.Ignition_load_sensor_label[2], step, s.Slot_Ign_comp2);
        break;
    case PanelStep::Pwm1:
        // The first two labels and slots are crossed against the sub-tabs: map 1 on sub-tab 0 uses
        // index 1, and the compensation on sub-tab 1 uses index 0. From sub-tab 2 on, index and
        // sub-tab agree, which is why Pwm can use subTab directly.
        setCaption(es, pwm.PWM_load_sensor_label[1], step, s.Slot_PWM_load[1]);
        break;
    case PanelStep::PwmComp:
        setCaption(es, pwm.PWM_load_sensor_label[0], step, s.Slot_PWM_load[0]);
        break;
    case PanelStep::Pwm:
        setCaption(es, core::at(pwm.PWM_load_sensor_label, subTab), step, core::at(s.Slot_PWM_load, subTab));
        break;
    case PanelStep::BoostSensor: {
        // Stays false when there is no settings refresh or the question fails, so the label is
        // then hidden. The caption is made before the label is shown, and not at all in open loop.
        bool closedLoop = false;
        es.step([&] { closedLoop = ui::hasSettingsRefresh() && ui::settingsRefresh().closedLoopBoost(); });
        if (closedLoop) setCaption(es, pwm.PWM_boost_sensor_label, step, core::state().Slot_Boost);
        es.step([&] { pwm.PWM_boost_sensor_label.setVisible(closedLoop); });
        break;
    }
    case PanelStep::PwmRpmEmpty:
        es.step([&] {
            // Goes by the function list's entry, not by the load slot that Pwm made the caption
            // from.
            if (ui::hasSettingsRefresh() && ui::settingsRefresh().pwmFunction(subTab) == pwm::kRpmEntry)
                core::at(pwm.PWM_load_sensor_label, subTab).setCaption(QString());
        });
        break;
    }
}

// Works out the panels first, then applies visibility, box placement, colour texts and steps in
// turn, each guarded separately so that a failure leaves the later ones to run.
void showPanels(BoostProgMain &w, core::ErrorScope &es) {
    FuelPages &fuel = w.fuelPages();
    // If the step below fails, this default value remains and nothing further down changes a
    // panel.
    RightPanels panels;
    int subTab = -1;
    es.step([&] {
        subTab = visibleSubTab(w);
        panels = rightPanelsFor(w.sstab_Main.tab(), subTab, fuel.SSTab_Fuel.visible());
    });
    // Tests whether a value is present, not what it is: a present false must hide the tools, while
    // an empty one leaves them as they are. The next two panels work the same way.
    if (panels.tableTools) es.step([&] { fuel.tblctrl.setVisible(*panels.tableTools); });
    if (panels.tableTools3D) es.step([&] { fuel.tblctrl_3D.setVisible(*panels.tableTools3D); });
    if (panels.colourPanel)
        es.step([&] { w.maps3dPart().Color_3D_control_frame.setVisible(*panels.colourPanel); });
    // Only hides: a false hideBoxes is no request to show the boxes.
    if (panels.hideBoxes)
        for (ui::Frame &box : fuel.Adjust_current_frame)
            es.step([&] { box.setVisible(false); });
    es.step([&] { placeBoxes(w, panels.placement); });
    if (panels.colourTexts != ColourTexts::Unchanged)
        showColourTexts(w, es, panels.colourTexts == ColourTexts::Fuel);
    // The order of the list is kept, since a later step may change the caption an earlier one
    // wrote.
    for (PanelStep step : panels.steps)
        runStep(w, es, step, subTab);
}

} // namespace

// The panels are settled before the fuel pages adjust the current frame, so that last call finds
// the boxes already hidden or placed for the visible tab. showPanels gets the error scope itself
// instead of running as one step, because it guards its own statements one by one.
void BoostProgMain::Show_Right_Tabs() {
    core::ErrorScope es("Show Right tabs");
    es.step([&] { selectCommunicationTab(*this); });
    es.step([&] { comm().showCardWriterFrame(); });
    showPanels(*this, es);
    es.step([&] { fuel().Show_Right_Tabs_Adjust_Current_Frame(); });
}

} // namespace mainwin
