// The main window's column of tool panels follows the visible tab, logging and the
// map loads' sensors.
#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "image/SettingsState.h"
#include "logging/LogState.h"
#include "mainwin/CommPanel.h"
#include "mainwin/FuelPages.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/Map3DViews.h"
#include "mainwin/PwmPages.h"
#include "mainwin/Tables2D.h"
#include "project/ProjectNotice.h"
#include "settings/KV_settings.h"
#include "settings/MapOptionLists.h"
#include "support/AppFixture.h"
#include "support/RefreshProbe.h"

namespace {

// Drives a built main window through its tabs and checks what Show_Right_Tabs makes of the tool
// panels, live boxes, load captions and communication tab. The fixture fills the sensor tables in
// the shared logging state; the tests set slots, logging and engine flags in the app state, then
// call show(), which selects the tabs and rebuilds the column. The state has to be set before
// show(), since the rebuild is what reads it. Panels keep their place and visibility between
// calls, and several tests depend on that by visiting tabs in a fixed order.
class RightTabs : public testing_support::AppFixture {
protected:
    // The window is built in the initializer list, after the AppFixture base and before the sensor
    // tables below are filled, so captions get their sensor names from a later show().
    RightTabs() : w(mainwin::MainWindowParts::built()) {
        // The log is opened so that tests can search debugLines() for errors that the rebuild
        // caught and wrote down instead of passing on.
        app().debugLog.open(programFile("Debug_file.log"));
        // Sensor 20 serves every analog slot, sensor 21 the MAP input.
        auto &log = logging::state();
        // Fill first, then override slot 3: in the other order the loop would wipe sensor 21 out
        // again.
        for (auto &sensor : log.an_sel)
            sensor = 20;
        log.an_sel[3] = 21;
        // Column 1 holds the name and column 4 the unit, so a caption for slot 3 ends in "MAP
        // sensor [kPa]" and one for another analog slot in "Generic [V]".
        log.Log_Sens_Def_Tab[20][1] = "Generic";
        log.Log_Sens_Def_Tab[20][4] = "V";
        log.Log_Sens_Def_Tab[21][1] = "MAP sensor";
        log.Log_Sens_Def_Tab[21][4] = "kPa";
    }
    // Puts `tab` of the main tab set and `sub` of its inner tab set on screen.
    void show(int tab, int sub) {
        // Tabs 1 to 3 have an inner tab set here; for another tab, such as General at 0, the
        // pointer is null and `sub` is ignored.
        ui::TabControl *inner = tab == 1   ? &w.ignition().SSTab_Ignition
                                : tab == 2 ? &w.fuel().SSTab_Fuel
                                : tab == 3 ? &w.pwm().SSTab_PWM
                                           : nullptr;
        // Both tab sets are put in place before the rebuild, so that it sees the final pair and
        // not the new main tab with the old inner one.
        if (inner) inner->setTab(sub);
        w.mapTabs().setTab(tab);
        w.Show_Right_Tabs();
    }
    mainwin::FuelPages &fuel() { return w.fuel(); }
    mainwin::Map3DViews &maps() { return w.maps3d(); }

    mainwin::MainWindowParts w;
};

TEST_F(RightTabs, TheThreeDMapsShareTheirToolsWithTheirOwnColourTexts) {
    const struct {
        int tab;
        QString colored, lower, higher;
        bool dutyAndVerify;
    } cases[] = {
        {1, "Colored", "Lower in box", "Higher in box", false},
        {2, "Colored as ms", "Leaner in box", "Richer in box", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tab);
        // Passing through the General tab hides the 3-D tools, so the second case can't succeed on
        // panels the first one left visible.
        show(0, 0);
        show(c.tab, 0);
        EXPECT_TRUE(fuel().tblctrl_3D.visible());
        EXPECT_TRUE(maps().Color_3D_control_frame.visible());
        EXPECT_FALSE(fuel().tblctrl.visible());
        EXPECT_EQ(maps().Color_3D_Check[1].caption(), c.colored);
        EXPECT_EQ(maps().Label7.byIndex(5).caption(), c.lower);
        EXPECT_EQ(maps().Label7.byIndex(6).caption(), c.higher);
        // The fourth colour check and the Verify check belong to the fuel map alone; on the
        // ignition map both have to be hidden.
        EXPECT_EQ(maps().Color_3D_Check[3].visible(), c.dutyAndVerify);
        EXPECT_EQ(w.comm().Verify_Check.visible(), c.dutyAndVerify);
    }
}

// An opened project is shown by the main window itself for as long as it exists: the panels
// of the tab on screen and one full refresh.
TEST_F(RightTabs, AnOpenedProjectShowsThePanelsAndTheFullRefresh) {
    show(1, 0);
    auto &box1 = fuel().Adjust_current_frame[1];
    // Without this precondition the later check on the same box would prove nothing about the
    // notice.
    ASSERT_FALSE(box1.visible());
    // Set without a rebuild: the box stays hidden until the project notice makes the window run
    // one.
    app().stream.Logging_busy = true;
    testing_support::RefreshProbe probe;
    // A log view made after the main window, as the log chart is, still draws first.
    int refreshesBeforeTheView = -1;
    // Subscribed after the window, which was built in the fixture's constructor. The callback
    // stores the refresh count at its own turn: 0 means the window's full refresh came later in
    // spite of the earlier subscription, and -1 would mean the callback never ran.
    const auto view = project::projectNotice().subscribe(project::ProjectNotice::Event::Opened,
                                                         [&] { refreshesBeforeTheView = probe.refreshes; });
    core::ErrorScope es(QString{});
    // The checks follow directly, so the subscribers have to run inside tell() and not on a later
    // event.
    project::projectNotice().tell(project::ProjectNotice::Event::Opened, es);
    EXPECT_TRUE(box1.visible());
    EXPECT_EQ(probe.refreshes, 1);
    EXPECT_EQ(refreshesBeforeTheView, 0);
    EXPECT_FALSE(es.failed());
    app().stream.Logging_busy = false;
}

TEST_F(RightTabs, TwoDTablesShowTheTableToolsWhereTheirPagesAre) {
    const struct {
        int tab, sub;
        bool fuelTabsVisible, tools;
    } cases[] = {
        {0, 0, true, false},  {1, 1, true, true},   {1, 2, true, false}, {2, 1, true, true},
        {2, 1, false, false}, {2, 4, false, false}, {2, 4, true, true},  {3, 0, true, true},
        {3, 1, true, false},  {3, 3, true, true},
    };
    for (const auto &c : cases) {
        // Set before show(), as the rebuild reads the fuel tab set's visibility: 2/1 and 2/4 show
        // the table tools with it visible and lose them with it hidden.
        fuel().SSTab_Fuel.setVisible(c.fuelTabsVisible);
        show(c.tab, c.sub);
        EXPECT_EQ(fuel().tblctrl.visible(), c.tools) << c.tab << "/" << c.sub << " " << c.fuelTabsVisible;
        EXPECT_FALSE(fuel().tblctrl_3D.visible()) << c.tab << "/" << c.sub;
        EXPECT_FALSE(maps().Color_3D_control_frame.visible()) << c.tab << "/" << c.sub;
    }
}

TEST_F(RightTabs, LiveBoxOneFollowsLoggingOnEveryTabInItsPlace) {
    auto &box0 = fuel().Adjust_current_frame[0];
    auto &box1 = fuel().Adjust_current_frame[1];
    app().stream.Logging_busy = true;
    show(2, 0);
    EXPECT_TRUE(box1.visible());
    // Box 1 ends 10 units above the 3-D tools, and box 0 starts 1000 above box 1. With the tools
    // at 5000 and a box height of 900, box 1 would start at 4090 and box 0 at 3090.
    EXPECT_EQ(box1.top() + box1.height() + 10, fuel().tblctrl_3D.top()) << "above the 3-D tools";
    EXPECT_EQ(box0.top(), box1.top() - 1000);
    // The 2nd fuel compensation leaves them where the view before put them.
    show(2, 2);
    // Depends on the visit to 2/0 just before; a placement at the bottom here would break the
    // equality.
    EXPECT_EQ(box1.top() + box1.height() + 10, fuel().tblctrl_3D.top());
    show(0, 0);
    EXPECT_TRUE(box1.visible()) << "logging holds the port on the General tab too";
    // At the bottom the boxes trade places: box 0 is the one anchored, 10 units above the tab
    // set's lower edge, and box 1 sits 1000 above it.
    EXPECT_EQ(box0.top() + box0.height() + 10, w.mapTabs().height()) << "at the bottom";
    EXPECT_EQ(box1.top(), box0.top() - 1000);
    for (int tab = 1; tab <= 3; ++tab) {
        show(tab, 1);
        EXPECT_TRUE(box1.visible()) << tab;
        EXPECT_FALSE(box0.visible()) << tab;
    }
    // Clearing the flag hides nothing by itself; the box goes away with the rebuild in the show()
    // that follows.
    app().stream.Logging_busy = false;
    show(1, 0);
    EXPECT_FALSE(box1.visible());
}

TEST_F(RightTabs, LiveBoxZeroStaysOnlyWhileTheEngineRunsUnderTheThreeDTools) {
    const struct {
        bool running;
        int tab;
        bool stays;
    } cases[] = {{true, 2, true}, {true, 1, true}, {false, 2, false}, {true, 3, false}};
    auto &box0 = fuel().Adjust_current_frame[0];
    for (const auto &c : cases) {
        app().box.Engine_running = c.running;
        show(c.tab, 0);
        // Made visible by hand after show(), because the frame rule under test can hide box 0 but
        // does not bring it up. The rule is then called directly, and the box survives if the
        // engine runs and a 3-D map is on screen.
        box0.setVisible(true);
        fuel().Show_Right_Tabs_Adjust_Current_Frame();
        EXPECT_EQ(box0.visible(), c.stays) << c.running << " " << c.tab;
    }
    // Nothing shows it.
    box0.setVisible(false);
    // The last case left Engine_running true, so this tab would let a visible box stay; a hidden
    // one still has to remain hidden.
    show(2, 0);
    EXPECT_FALSE(box0.visible());
}

TEST_F(RightTabs, LoadCaptionsNameTheInputAndTheSensor) {
    auto &s = app().settings;
    s.Slot_Ign_load = 3;
    s.Slot_Ign_comp1 = 3;
    s.Slot_Ign_comp2 = 99;
    s.Slot_Fuel_comp1 = 99;
    s.Slot_Lambda_load = 3;
    // The index is that of the caption label: 0 for the compensation page (3/1), 1 for PWM 1
    // (3/0), 2 and 3 for the maps at 3/2 and 3/3. Value 2 gives "Throttle", 6 "AUX2/Air temp" and
    // 99 "RPM".
    s.Slot_PWM_load = {2, 99, 6, 99, 99};
    app().core.Slot_AFR = 1;
    const QString br = QStringLiteral("\r\n");
    const struct {
        int tab, sub;
        // A reference to the live label, so the caption is read after show() and not when the
        // table is built.
        ui::Label &label;
        QString caption;
    } cases[] = {
        {1, 0, w.ignition().Ignition_load_sensor_label[0],
         "Ignition Load sensor: " + br + "MAP - MAP sensor [kPa]"},
        {1, 1, w.ignition().Ignition_load_sensor_label[1],
         "1st Ignition comp load sensor: " + br + "MAP - MAP sensor [kPa]"},
        {1, 2, w.ignition().Ignition_load_sensor_label[2], "2nd Ignition comp load sensor: " + br + "RPM - "},
        {2, 1, fuel().Fuel_2nd_load_sensor_label, "Fuel Load sensor: " + br + " - "},
        {2, 4, fuel().Lambda_load_sensor_label, "Lambda Load sensor: MAP - MAP sensor"},
        {2, 4, fuel().Lambda_sensor_label, "Lambda sensor: Generic"},
        {3, 0, w.pwm().PWM_load_sensor_label[1], "PWM1 Load sensor:  RPM"},
        {3, 1, w.pwm().PWM_load_sensor_label[0], "PWM Load sensor: " + br + "Throttle - Generic"},
        {3, 2, w.pwm().PWM_load_sensor_label[2], "PWM Load sensor: " + br + "AUX2/Air temp - Generic"},
        // Without the tuning window's lists the RPM entry is not known: the caption stays.
        {3, 3, w.pwm().PWM_load_sensor_label[3], "PWM Load sensor: " + br + "RPM"},
    };
    for (const auto &c : cases) {
        show(c.tab, c.sub);
        EXPECT_EQ(c.label.caption(), c.caption) << c.tab << "/" << c.sub;
        w.Show_Right_Tabs();
        EXPECT_EQ(c.label.caption(), c.caption) << "rebuilt, nothing appended";
    }
    EXPECT_TRUE(debugLines().filter("Error in Show Right tabs").isEmpty());
}

TEST_F(RightTabs, PwmMapsOnTheRpmEntryShowNoCaptionAndBoostShowsItsSensor) {
    auto &kv = ui::form<settings::KV_settings>();
    {
        core::ErrorScope es("");
        // The combo boxes need their entries before setListIndex can select one and before the
        // fuel caption can quote the chosen text.
        settings::fillOptionLists(kv, es);
    }
    kv.FUEL_3D_MAP_Combo.setListIndex(2);
    app().core.Slot_Boost = 3;
    const QString br = QStringLiteral("\r\n");
    const struct {
        int entry;
        QString caption;
    } cases[] = {{7, ""}, {6, "PWM Load sensor: " + br + "RPM"}};
    // One number serves as inner tab, combo index and label index. Entry 7 comes before entry 6 to
    // show that an emptied caption is filled again by the next rebuild.
    for (int k = 2; k <= 4; ++k)
        for (const auto &c : cases) {
            kv.pwm_combo[size_t(k)].setListIndex(c.entry);
            show(3, k);
            EXPECT_EQ(w.pwm().PWM_load_sensor_label[size_t(k)].caption(), c.caption) << k << " " << c.entry;
        }
    kv.outputs().BoostControlPICheck.setValue(1);
    show(3, 0);
    EXPECT_TRUE(w.pwm().PWM_boost_sensor_label.visible());
    EXPECT_EQ(w.pwm().PWM_boost_sensor_label.caption(), "PWM PID control. Boost sensor:  MAP sensor");
    show(2, 0);
    // No rebuild of the PWM 1 page follows yet, so the label keeps the visibility it got while the
    // check was set.
    kv.outputs().BoostControlPICheck.setValue(0);
    EXPECT_TRUE(w.pwm().PWM_boost_sensor_label.visible()) << "only the PWM 1 page hides it";
    show(3, 0);
    EXPECT_FALSE(w.pwm().PWM_boost_sensor_label.visible());
    // Hiding the label leaves its caption as it was.
    EXPECT_EQ(w.pwm().PWM_boost_sensor_label.caption(), "PWM PID control. Boost sensor:  MAP sensor");
    // The fuel map's caption names its list's entry.
    EXPECT_EQ(fuel().Fuel_3D_load_sensor_label.caption(),
              "Fuel 3D Load sensor: " + br + kv.FUEL_3D_MAP_Combo.text() + " - Generic [V]");
}

TEST_F(RightTabs, ASensorOutsideTheTableLeavesTheInputPartAndTheRestRuns) {
    // Slot 3 now points past the sensor table. The caption's start is written before the sensor is
    // looked up, which is why "MAP - " is left standing when the lookup fails.
    logging::state().an_sel[3] = 200;
    app().settings.Slot_Ign_comp1 = 3;
    // Logging makes live box 1 due, so its visibility shows that the steps after the failed
    // caption still ran.
    app().stream.Logging_busy = true;
    show(1, 1);
    EXPECT_EQ(w.ignition().Ignition_load_sensor_label[1].caption(),
              "1st Ignition comp load sensor: \r\nMAP - ");
    EXPECT_TRUE(fuel().tblctrl.visible());
    EXPECT_TRUE(fuel().Adjust_current_frame[1].visible()) << "the live boxes still follow";
    const QStringList lines = debugLines().filter("Error in");
    // An assertion that ends the test, because last() below may not be called on an empty list.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().startsWith("Error in Show Right tabs")) << lines.last().toStdString();
}

TEST_F(RightTabs, TheStoredInterfaceChoosesTheCommunicationTab) {
    const struct {
        QByteArray ini;
        int before, after;
    } cases[] = {
        {"Default_Com_interface=TuneCard_Communication\r\n", 0, 1},
        {"Default_Com_interface=Box_Communication\r\n", 1, 0},
        {"default_com_interface=Box_Communication\r\n", 1, 0},
        {"Default_Com_interface=tunecard_communication\r\n", 0, 0},
        {"Default_Com_interface=Other\r\n", 1, 1},
        {"ComSpeed=115200\r\n", 1, 1},
    };
    // The key matches in any letter case but the value has to match exactly: the lower-case
    // tunecard_communication leaves tab 0. Unknown values and a missing key keep the tab too. For
    // the recognised values the starting tab is the opposite one, so a rebuild that did nothing
    // would fail.
    for (const auto &c : cases) {
        w.commTabs().setTab(c.before);
        writeProgramFile("RX30.ini", c.ini);
        w.Show_Right_Tabs();
        EXPECT_EQ(w.commTabs().tab(), c.after) << c.ini.toStdString();
    }
}

} // namespace
