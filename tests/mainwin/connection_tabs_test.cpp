// Button enabling around transfers and the main window's tab changes.
#include <gtest/gtest.h>

#include "core/Failure.h"
#include "link/TransferState.h"
#include "logging/LiveRows.h"
#include "logging/LogState.h"
#include "logwin/KV_Log.h"
#include "logwin/LogOnlinePanel.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanel.h"
#include "mainwin/FuelPages.h"
#include "mainwin/GeneralPage.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/LiveDataPanel.h"
#include "mainwin/MainMenus.h"
#include "mainwin/OperatingPointMarks.h"
#include "mainwin/PwmPages.h"
#include "mainwin/TableTools.h"
#include "mainwin/Tables2D.h"
#include "settings/KV_settings.h"
#include "support/AppFixture.h"
#include "support/RefreshProbe.h"
#include "support/SensorFixtures.h"
#include "ui/Simple.h"

namespace {

using mainwin::BoostProgMain;

// The tab sets of the window's pages, by the part that holds each.
ui::TabControl &ignitionTabs(BoostProgMain &w) {
    return w.ignitionPages().SSTab_Ignition;
}
ui::TabControl &fuelTabs(BoostProgMain &w) {
    return w.fuelPages().SSTab_Fuel;
}
ui::TabControl &pwmTabs(BoostProgMain &w) {
    return w.pwmPages().SSTab_PWM;
}

// Both windows report into one list: their entry hooks append operation names to calls, so a test
// that finds calls empty after a tab change knows that no hooked operation ran. The helpers first
// put the window in a state the click has to undo, then make the click last, so what a test reads
// afterwards is that click's work.
class MainTabs : public testing_support::AppFixture {
protected:
    // The hooks capture this, so they are set in the body, where calls is already constructed, and
    // they must not run after the fixture is gone.
    MainTabs() : w(ui::form<BoostProgMain>()), log(ui::form<logwin::KV_Log>()) {
        app().debugLog.open(programFile("Debug_file.log"));
        w.entryHook = [this](const QString &op) { calls << op; };
        log.entryHook = [this](const QString &op) { calls << op; };
    }
    // The controls the enabling switches, in its order.
    std::vector<ui::Control *> switched() {
        // The list is kept by hand and nothing compares it with Handle_button_enable, so a control
        // added there goes unchecked until it is added here too. Its 15 entries, the ten 3D
        // buttons and the 20 shaping buttons below make 45 controls.
        std::vector<ui::Control *> all = {&w.commPanel().Connect_Info,
                                          &w.commPanel().cmd_ONLINE,
                                          &log.online().cmd_ONLINE,
                                          &w.commPanel().Write_bin_command_cmd,
                                          &w.commPanel().Read_bin_command_cmd,
                                          &w.commPanel().Verify_bR_Settings,
                                          &w.commPanel().Write_Logmem_bin_command_cmd,
                                          &w.commPanel().Read_Logmem_bin_command_cmd,
                                          &w.commPanel().EE_Read_Settings,
                                          &w.commPanel().EE_Write_Settings_Fast,
                                          &w.commPanel().Com_write,
                                          &w.commPanel().Com_Read,
                                          &w.commPanel().Com_Verify,
                                          &w.commPanel().Read_Card_Inbox_cmd,
                                          &w.commPanel().Check_Card_Present_cmd};
        // Plus and minus alternate by index, plus_3D[0], minus_3D[0], plus_3D[1] and so on, which
        // gives ten entries.
        for (int i = 0; i < 5; ++i) {
            all.push_back(&w.fuelPages().plus_3D[i]);
            all.push_back(&w.fuelPages().minus_3D[i]);
        }
        // A braced list in a range-for needs one common element type, so a control of another
        // class cannot simply join this list. The vector above has no such limit, because it
        // converts each pointer to ui::Control.
        for (ui::Control *c :
             {&w.fuelPages().steep_RPM_3D,   &w.fuelPages().flat_RPM_3D,    &w.fuelPages().steep_Load_3D_B,
              &w.fuelPages().flat_Load_3D_B, &w.fuelPages().steep_RPM_3D_L, &w.fuelPages().flat_RPM_3D_L,
              &w.fuelPages().flat_Load_3D,   &w.fuelPages().steep_Load_3D,  &w.fuelPages().Even_Rows_cmd,
              &w.fuelPages().Even_Cols_cmd,  &w.fuelPages().scale_table_3D, &w.fuelPages().set_table_3D,
              &w.tableTools().plus,          &w.tableTools().minus,         &w.tableTools().steep,
              &w.tableTools().steep_L,       &w.tableTools().flat,          &w.tableTools().flat_L,
              &w.tableTools().scale_table,   &w.tableTools().set_table})
            all.push_back(c);
        return all;
    }
    // EXPECT rather than ASSERT lets one run report each control in the wrong state. The index is
    // printed as well, since the elements of plus_3D and minus_3D can't be told apart by name
    // alone.
    void expectAll(bool enabled) {
        for (ui::Control *c : switched())
            EXPECT_EQ(c->enabled(), enabled) << c->name().toStdString() << "(" << c->index() << ")";
    }
    // Selects a tab of the main tab set so that its click runs, with a clean call list.
    void chooseMain(int tab) {
        // Choosing the current tab again would be no change, so the selection first goes
        // elsewhere: chooseMain(3) goes to 0 and then to 3, chooseMain(0) to 1 and then to 0.
        // Calls and limit boxes are reset after this detour, otherwise its click would leave
        // traces in the result.
        w.sstab_Main.setTab(tab == 0 ? 1 : 0);
        calls.clear();
        forgetLimits();
        w.sstab_Main.setTab(tab);
    }
    // ... with the operating point's markers, bars and row frames shown.
    void chooseSub(ui::TabControl &tabs, int tab) {
        // Unlike chooseMain, this makes the detour only when the wanted tab is already selected. A
        // caller that has moved away itself therefore gets exactly one click.
        if (tabs.tab() == tab) tabs.setTab(tab == 0 ? 1 : 0);
        calls.clear();
        forgetLimits();
        // Done after the detour and just before the last click: if shownMarks() is empty
        // afterwards, that click hid the shapes and they were not hidden beforehand.
        for (ui::Shape *s : marks())
            s->setVisible(true);
        tabs.setTab(tab);
    }
    // Being static, this has no w to use and asks ui::form for the main window instead.
    static std::vector<ui::Shape *> marks() { return ui::form<BoostProgMain>().operatingPoint().shapes(); }
    // Entries have the form name(index), so a failed comparison with the empty list prints which
    // shapes stayed visible.
    static QStringList shownMarks() {
        QStringList shown;
        for (const ui::Shape *s : marks())
            if (s->visible()) shown << QStringLiteral("%1(%2)").arg(s->name()).arg(s->index());
        return shown;
    }
    // The limit boxes as the window opens them, so a getter's texts show.
    void forgetLimits() {
        // Neither text is a number, so finding "min" and "max" afterwards means that the tab
        // change did not write the boxes.
        w.tables2dPart().minText.setText("min");
        w.tables2dPart().maxText.setText("max");
    }
    // The minimum comes first, and the expected lists in the tests have to keep that order.
    QStringList limitTexts() const {
        return {w.tables2dPart().minText.text(), w.tables2dPart().maxText.text()};
    }
    // The percent function chosen on the tuning window, the narrow scales, and byte 44
    // telling the rpm table from the ignition compensation.
    void chooseCompensation() {
        app().imageState.CardBytes[44] = 0x30;
        auto &kv = ui::form<settings::KV_settings>();
        kv.FUEL_2nd_MAP_Function_Combo.addItem("---");
        kv.FUEL_2nd_MAP_Function_Combo.addItem("COMPENSATE %");
        // Index 1 means "COMPENSATE %" as long as the combo held no items before the two added
        // here.
        kv.FUEL_2nd_MAP_Function_Combo.setListIndex(1);
    }

    // References to windows that the fixture does not own; changes made to them through another
    // ui::form call show here as well.
    BoostProgMain &w;
    logwin::KV_Log &log;
    QStringList calls;
};

TEST_F(MainTabs, EnablingSwitchesEveryListedControlAndNothingElse) {
    EXPECT_FALSE(w.commPanel().cmd_ONLINE.enabled()) << "CONNECT starts disabled";
    w.Handle_button_enable(false);
    expectAll(false);
    EXPECT_TRUE(w.commPanel().rs232_text.enabled());
    // Checked after both the disabling and the enabling call, so a switch in either direction that
    // reached the menu would show.
    EXPECT_FALSE(w.menus().Online_mnu.enabled()) << "status menus are not buttons of the set";
    // No count of the disabling calls: one enabling call enables everything.
    w.Handle_button_enable(false);
    w.Handle_button_enable(true);
    expectAll(true);
    EXPECT_FALSE(w.menus().Online_mnu.enabled());
    EXPECT_TRUE(debugLines().filter("Error in").isEmpty());
}

// The cases run in order on one window and depend on it: the fuel range row expects the encoding
// that an earlier row left behind, so moving or removing rows can change what later ones see.
TEST_F(MainTabs, MainTabSetsTheLimitsOfTheTableInView) {
    chooseCompensation();
    struct Case {
        int mainTab;
        ui::TabControl &(*sub)(BoostProgMain &);
        int subTab;
        QStringList limits; // min, max
        // Compared only when it is not negative and the limits were written. The ignition rows
        // show how it fits the limits: 255 / 5 = 51, the distance from -25.6 to 25.4, and 255 / 10
        // = 25.5, the distance from -12.8 to 12.7.
        double factor;
    };
    // Expected where the tab change leaves the boxes alone; the texts are those set by
    // forgetLimits().
    const QStringList none = {"min", "max"};
    const Case cases[] = {
        {1, &ignitionTabs, 0, {"-25.6", "25.4"}, 5},
        // The main tab asks for the rpm table on sub-tabs 1 and 2, unlike their own clicks.
        {1, &ignitionTabs, 1, {"-12.8", "12.7"}, 10},
        {1, &ignitionTabs, 2, {"-12.8", "12.7"}, 10},
        {2, &fuelTabs, 0, none, 5},
        // The fuel range leaves the encoding of the table before.
        {2, &fuelTabs, 1, {"-100", "155"}, -1},
        // The right-hand panels show the fuel RPM table's own range; the encoding stays.
        {2, &fuelTabs, 2, {"-100", "155"}, 1.28},
        {2, &fuelTabs, 4, none, 5},
        {3, &pwmTabs, 2, {"0", "100"}, 2},
    };
    for (const Case &c : cases) {
        // The sub-tab has to come first. Its own click may write limits too, and chooseMain then
        // resets the boxes, so the texts compared below come from the main tab's click.
        chooseSub(c.sub(w), c.subTab);
        chooseMain(c.mainTab);
        EXPECT_TRUE(calls.isEmpty()) << "main tab " << c.mainTab << ", sub-tab " << c.subTab;
        EXPECT_EQ(limitTexts(), c.limits) << "main tab " << c.mainTab << ", sub-tab " << c.subTab;
        // The frame belongs to main tab 0, and the next test expects it visible there.
        EXPECT_FALSE(w.general().Start_Logg_cmd_frame.visible());
        if (c.factor < 0 || c.limits == none) continue;
        EXPECT_EQ(w.tables2d().limits.Table_factor, c.factor) << c.mainTab << "/" << c.subTab;
    }
}

TEST_F(MainTabs, GeneralTabEnablesButtonsUnlessATransferWaits) {
    struct Case {
        const char *name;
        // A pointer to member names the flag without tying the table to an object; null in the
        // idle row means that no flag is set.
        bool boxlink::TransferState::*flag;
        bool enables;
    };
    const Case cases[] = {
        {"idle", nullptr, true},
        {"read busy", &boxlink::TransferState::Box_read_busy, false},
        {"write busy", &boxlink::TransferState::Box_write_busy, false},
        {"info busy", &boxlink::TransferState::Box_info_busy, false},
        {"connection check", &boxlink::TransferState::Connection_check_busy, false},
        {"fast write", &boxlink::TransferState::Fast_write_busy, false},
    };
    for (const Case &c : cases) {
        boxlink::TransferState &link = app().transfer;
        // The flags are taken from the table itself, so a new row is also cleared for the others.
        // Without this the flag of the previous case would stay set and hide what the current one
        // does.
        for (const Case &other : cases)
            if (other.flag) link.*other.flag = false;
        if (c.flag) link.*c.flag = true;
        // With everything disabled first, an enabled button can only come from the tab change. In
        // the busy cases the buttons have to stay as they are here.
        w.Handle_button_enable(false);
        chooseMain(0);
        EXPECT_TRUE(w.general().Start_Logg_cmd_frame.visible()) << c.name;
        // Three buttons stand for the whole set, one each from the communication panel, the log
        // window and the table tools.
        EXPECT_EQ(w.commPanel().Read_bin_command_cmd.enabled(), c.enables) << c.name;
        EXPECT_EQ(log.online().cmd_ONLINE.enabled(), c.enables) << c.name;
        EXPECT_EQ(w.tableTools().set_table.enabled(), c.enables) << c.name;
        EXPECT_TRUE(calls.isEmpty()) << c.name;
    }
}

TEST_F(MainTabs, IgnitionSubTabsSwitchChartsAndLabels) {
    struct Case {
        int tab;
        bool second, third;
    };
    const Case cases[] = {
        {0, false, false},
        {1, true, false},
        {2, false, true},
    };
    for (const Case &c : cases) {
        // The move away is made here and not left to chooseSub, so that its click runs before the
        // labels and the live display are prepared. chooseSub then finds another tab selected and
        // makes a single click.
        w.ignitionPages().SSTab_Ignition.setTab(c.tab == 0 ? 1 : 0);
        // All labels start hidden, so the one found visible below was shown by the click.
        for (auto &l : w.ignitionPages().Ignition_load_sensor_label)
            l.setVisible(false);
        // Shown on purpose, since the test wants to see the click hide it.
        w.liveData().Frame_Log_Data.setVisible(true);
        chooseSub(w.ignitionPages().SSTab_Ignition, c.tab);
        EXPECT_TRUE(calls.isEmpty()) << c.tab;
        EXPECT_EQ(shownMarks(), QStringList()) << c.tab;
        EXPECT_FALSE(w.liveData().Frame_Log_Data.visible()) << "the live display is hidden";
        EXPECT_EQ(limitTexts(), (QStringList{"-25.6", "25.4"})) << "each sub-tab shows the compensation's";
        EXPECT_EQ(w.ignitionPages().Ig2ndMapChart.visible(), c.second) << c.tab;
        EXPECT_EQ(w.ignitionPages().IG_3rd_Chart.visible(), c.third) << c.tab;
        // Label i goes with sub-tab i, so exactly one of the three may be visible and the other
        // two must be hidden.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w.ignitionPages().Ignition_load_sensor_label[i].visible(), i == c.tab) << c.tab;
    }
}

TEST_F(MainTabs, FuelSubTabsSwitchChartsAndLabel) {
    chooseCompensation();
    // The AFR input reads 7.35 to 7.35 + 255 x 0.05 (and 0.05 more at raw 32767).
    testing_support::setLinearSensor(3, "LIN", "0.05", "7.35", "3");
    // The same 3 that was given to setLinearSensor, so the first input uses the sensor defined
    // there.
    logging::state().an_sel[0] = 3;
    struct Case {
        int tab;
        QStringList limits;
        // Expected visibility of the three charts and of the load sensor label. Sub-tab 0 shows
        // the label and none of these charts; the other rows show one chart and no label.
        bool map, rpm, lambda, label;
    };
    const Case cases[] = {
        {0, {"min", "max"}, false, false, false, true},
        {1, {"-100", "155"}, true, false, false, false},
        {2, {"0", "199"}, false, true, false, false},
        {4, {"7.35", "20.15"}, false, false, true, false},
    };
    // Sub-tab 3 has no row because it switches no chart, so its result depends on the tab before
    // it; it is tested after the loop.
    for (const Case &c : cases) {
        chooseSub(w.fuelPages().SSTab_Fuel, c.tab);
        EXPECT_TRUE(calls.isEmpty()) << c.tab;
        EXPECT_EQ(shownMarks(), QStringList()) << c.tab;
        EXPECT_EQ(limitTexts(), c.limits) << c.tab;
        EXPECT_EQ(w.fuelPages().FuelMapChart.visible(), c.map) << c.tab;
        EXPECT_EQ(w.fuelPages().FuelRpmChart.visible(), c.rpm) << c.tab;
        EXPECT_EQ(w.fuelPages().FuelLambdaChart.visible(), c.lambda) << c.tab;
        EXPECT_EQ(w.fuelPages().Fuel_3D_load_sensor_label.visible(), c.label) << c.tab;
    }
    // The old tab leaves every chart as it was.
    chooseSub(w.fuelPages().SSTab_Fuel, 2);
    // Sub-tab 2 is selected at this point, so chooseSub makes no detour and the rpm chart is still
    // the one that sub-tab 2 showed. The marks are hidden here all the same.
    chooseSub(w.fuelPages().SSTab_Fuel, 3);
    EXPECT_TRUE(w.fuelPages().FuelRpmChart.visible());
    EXPECT_EQ(shownMarks(), QStringList());
}

TEST_F(MainTabs, PwmSubTabShowsExactlyItsChart) {
    // Indexed by sub-tab, with the chart's index as value. The first two are crossed: sub-tab 0
    // shows chart 1 and sub-tab 1 shows chart 0, while the rest agree.
    const int shown[5] = {1, 0, 2, 3, 4};
    for (int tab = 0; tab < 5; ++tab) {
        chooseSub(w.pwmPages().SSTab_PWM, tab);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(w.pwmPages().PwmMapChart[i].visible(), i == shown[tab]) << tab << "/" << i;
        EXPECT_TRUE(calls.isEmpty());
        EXPECT_EQ(shownMarks(), QStringList()) << tab;
    }
}

TEST_F(MainTabs, CommunicationTabStoresTheChosenInterface) {
    // Selecting 1 first makes the later return to 0 a real change, and leaves an entry in the file
    // that the second write has to replace.
    w.SSTab_Communication.setTab(1);
    EXPECT_TRUE(QString::fromLatin1(readProgramFile("RX30.ini"))
                    .contains("Default_Com_Interface=TuneCard_Communication"));
    w.SSTab_Communication.setTab(0);
    // Read again after the second change; the copy used above was taken before it.
    const QString ini = QString::fromLatin1(readProgramFile("RX30.ini"));
    EXPECT_TRUE(ini.contains("Default_Com_Interface=Box_Communication"));
    EXPECT_FALSE(ini.contains("TuneCard_Communication")) << "every line of the key is replaced";
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(MainTabs, AFailingStepIsPassedOverAndOnlyTheMainTabLogsIt) {
    // A display that fails to hide when the shown row is cleared.
    const logging::LiveRows::Subscription failing = logging::liveRows().subscribe(
        logging::LiveRows::Event::ShownRowCleared, [](int) { core::fail("No live data"); });
    const std::pair<const char *, ui::TabControl &(*)(BoostProgMain &)> cases[] = {
        {"ignition sub-tab", &ignitionTabs},
        {"fuel sub-tab", &fuelTabs},
    };
    for (const auto &[name, tabs] : cases) {
        SCOPED_TRACE(name);
        // The log keeps growing through both cases, so only the lines after this count belong to
        // the current one.
        const int linesBefore = int(debugLines().size());
        chooseSub(tabs(w), 1);
        EXPECT_EQ(shownMarks(), QStringList()) << "the steps after the failing one still run";
        // The live display's clearing logs its own failure, once.
        EXPECT_EQ(debugLines().mid(linesBefore).filter("Error in"),
                  QStringList{"Error in cmd Show Current Data clearNo live data"});
    }
}

TEST_F(MainTabs, TheRightHandPanelsOfAMainTabLogTheirOwnFailure) {
    // Chosen before the probe exists, so the sub-tab's own refresh steps cannot meet the failure
    // planted below.
    chooseSub(pwmTabs(w), 2);
    testing_support::RefreshProbe probe;
    // The probe hands over the name of each step, and just this one fails; the others go on as
    // usual.
    probe.onStep = [](const QString &step) {
        if (step == "pwmFunction") core::fail("Invalid property value");
    };
    const int linesBefore = int(debugLines().size());
    // chooseMain passes through tab 0 after the line count was taken, so the single error line
    // expected below also shows that the detour logged none.
    chooseMain(3);
    EXPECT_EQ(limitTexts(), (QStringList{"0", "100"})) << "the steps after the failing one still run";
    EXPECT_EQ(debugLines().mid(linesBefore).filter("Error in"),
              QStringList{"Error in Show Right tabsInvalid property value"});
}

} // namespace
