// Button enabling around transfers and the main window's tab changes.
#include <gtest/gtest.h>

#include "mainwin/BoostProgMain.h"
#include "core/Failure.h"
#include "logwin/KV_Log.h"
#include "support/AppFixture.h"

namespace {

using mainwin::BoostProgMain;

class MainTabs : public testing_support::AppFixture {
protected:
    MainTabs() : w(ui::form<BoostProgMain>()), log(ui::form<logwin::KV_Log>()) {
        app().debugLog.open(programFile("Debug_file.log"));
        w.entryHook = [this](const QString &op) {
            calls << op;
            if (op == failing) core::fail("Invalid property value");
        };
        log.entryHook = [this](const QString &op) { calls << op; };
    }
    // The controls the enabling switches, in its order.
    std::vector<ui::Control *> switched() {
        std::vector<ui::Control *> all = {&w.Connect_Info,
                                          &w.cmd_ONLINE,
                                          &log.cmd_ONLINE,
                                          &w.Write_bin_command_cmd,
                                          &w.Read_bin_command_cmd,
                                          &w.Verify_bR_Settings,
                                          &w.Write_Logmem_bin_command_cmd,
                                          &w.Read_Logmem_bin_command_cmd,
                                          &w.EE_Read_Settings,
                                          &w.EE_Write_Settings_Fast,
                                          &w.Com_write,
                                          &w.Com_Read,
                                          &w.Com_Verify,
                                          &w.Read_Card_Inbox_cmd,
                                          &w.Check_Card_Present_cmd};
        for (int i = 0; i < 5; ++i) {
            all.push_back(&w.plus_3D[i]);
            all.push_back(&w.minus_3D[i]);
        }
        for (ui::Control *c : {&w.steep_RPM_3D,   &w.flat_RPM_3D,   &w.steep_Load_3D_B, &w.flat_Load_3D_B,
                               &w.steep_RPM_3D_L, &w.flat_RPM_3D_L, &w.flat_Load_3D,    &w.steep_Load_3D,
                               &w.Even_Rows_cmd,  &w.Even_Cols_cmd, &w.scale_table_3D,  &w.set_table_3D,
                               &w.plus,           &w.minus,         &w.steep,           &w.steep_L,
                               &w.flat,           &w.flat_L,        &w.scale_table,     &w.set_table})
            all.push_back(c);
        return all;
    }
    void expectAll(bool enabled) {
        for (ui::Control *c : switched())
            EXPECT_EQ(c->enabled(), enabled) << c->name().toStdString() << "(" << c->index() << ")";
    }
    // Selects a tab of the main tab set so that its click runs, with a clean call list.
    void chooseMain(int tab) {
        w.sstab_Main.setTab(tab == 0 ? 1 : 0);
        calls.clear();
        w.sstab_Main.setTab(tab);
    }
    void chooseSub(ui::TabControl &tabs, int tab) {
        if (tabs.tab() == tab) tabs.setTab(tab == 0 ? 1 : 0);
        calls.clear();
        tabs.setTab(tab);
    }

    BoostProgMain &w;
    logwin::KV_Log &log;
    QStringList calls;
    QString failing; // an operation that fails when called
};

TEST_F(MainTabs, EnablingSwitchesEveryListedControlAndNothingElse) {
    EXPECT_FALSE(w.cmd_ONLINE.enabled()) << "CONNECT starts disabled";
    w.Handle_button_enable(false);
    expectAll(false);
    EXPECT_TRUE(w.rs232_text.enabled());
    EXPECT_FALSE(w.Online_mnu.enabled()) << "status menus are not buttons of the set";
    // No count of the disabling calls: one enabling call enables everything.
    w.Handle_button_enable(false);
    w.Handle_button_enable(true);
    expectAll(true);
    EXPECT_FALSE(w.Online_mnu.enabled());
    EXPECT_TRUE(debugLines().filter("Error in").isEmpty());
}

TEST_F(MainTabs, MainTabSetsTheLimitsOfTheTableInView) {
    struct Case {
        int mainTab;
        ui::TabControl BoostProgMain::*sub;
        int subTab;
        QStringList expected;
    };
    const QStringList right = {"Show_Right_Tabs"};
    const Case cases[] = {
        {1, &BoostProgMain::SSTab_Ignition, 0, QStringList{"Get_igmap_maxmin"} + right},
        // The main tab asks for the rpm table on sub-tabs 1 and 2, unlike their own clicks.
        {1, &BoostProgMain::SSTab_Ignition, 1, QStringList{"Get_igrpm_maxmin"} + right},
        {1, &BoostProgMain::SSTab_Ignition, 2, QStringList{"Get_igrpm_maxmin"} + right},
        {2, &BoostProgMain::SSTab_Fuel, 0, right},
        {2, &BoostProgMain::SSTab_Fuel, 1, QStringList{"Get_fuelmap_maxmin"} + right},
        {2, &BoostProgMain::SSTab_Fuel, 2, QStringList{"Get_fuelrpm_maxmin"} + right},
        {2, &BoostProgMain::SSTab_Fuel, 4, right},
        {3, &BoostProgMain::SSTab_PWM, 2, QStringList{"Get_pwm_map_maxmin", "Get_pwm_rpm_maxmin"} + right},
    };
    for (const Case &c : cases) {
        chooseSub(w.*c.sub, c.subTab);
        chooseMain(c.mainTab);
        EXPECT_EQ(calls, c.expected) << "main tab " << c.mainTab << ", sub-tab " << c.subTab;
        EXPECT_FALSE(w.Start_Logg_cmd_frame.visible());
    }
}

TEST_F(MainTabs, GeneralTabEnablesButtonsUnlessATransferWaits) {
    struct Case {
        const char *name;
        bool boxlink::LinkState::*flag;
        bool enables;
    };
    const Case cases[] = {
        {"idle", nullptr, true},
        {"read busy", &boxlink::LinkState::Box_read_busy, false},
        {"write busy", &boxlink::LinkState::Box_write_busy, false},
        {"info busy", &boxlink::LinkState::Box_info_busy, false},
        {"connection check", &boxlink::LinkState::Connection_check_busy, false},
        {"fast write", &boxlink::LinkState::Fast_write_busy, false},
    };
    for (const Case &c : cases) {
        boxlink::LinkState &link = app().link;
        for (const Case &other : cases)
            if (other.flag) link.*other.flag = false;
        if (c.flag) link.*c.flag = true;
        w.Handle_button_enable(false);
        chooseMain(0);
        EXPECT_TRUE(w.Start_Logg_cmd_frame.visible()) << c.name;
        EXPECT_EQ(w.Read_bin_command_cmd.enabled(), c.enables) << c.name;
        EXPECT_EQ(log.cmd_ONLINE.enabled(), c.enables) << c.name;
        EXPECT_EQ(w.set_table.enabled(), c.enables) << c.name;
        EXPECT_EQ(calls, QStringList{"Show_Right_Tabs"}) << c.name;
    }
}

TEST_F(MainTabs, IgnitionSubTabsSwitchChartsAndLabels) {
    struct Case {
        int tab;
        const char *limits;
        bool second, third;
    };
    const Case cases[] = {
        {0, "Get_igmap_maxmin", false, false},
        {1, "Get_igmap_maxmin", true, false},
        {2, "Get_igmap_maxmin", false, true},
    };
    for (const Case &c : cases) {
        w.SSTab_Ignition.setTab(c.tab == 0 ? 1 : 0);
        for (auto &l : w.Ignition_load_sensor_label)
            l.setVisible(false);
        chooseSub(w.SSTab_Ignition, c.tab);
        EXPECT_EQ(calls, (QStringList{c.limits, "Show_Right_Tabs", "cmd_Show_Current_Data_Clear"})) << c.tab;
        EXPECT_EQ(w.Ig2ndMapChart.visible(), c.second) << c.tab;
        EXPECT_EQ(w.IG_3rd_Chart.visible(), c.third) << c.tab;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w.Ignition_load_sensor_label[i].visible(), i == c.tab) << c.tab;
    }
}

TEST_F(MainTabs, FuelSubTabsSwitchChartsAndLabel) {
    struct Case {
        int tab;
        QStringList limits;
        bool map, rpm, lambda, label;
    };
    const Case cases[] = {
        {0, {}, false, false, false, true},
        {1, {"Get_fuelmap_maxmin"}, true, false, false, false},
        {2, {"Get_fuelrpm_maxmin"}, false, true, false, false},
        {4, {"Get_fuellambda_maxmin"}, false, false, true, false},
    };
    for (const Case &c : cases) {
        chooseSub(w.SSTab_Fuel, c.tab);
        EXPECT_EQ(calls, (c.limits + QStringList{"Show_Right_Tabs", "cmd_Show_Current_Data_Clear"})) << c.tab;
        EXPECT_EQ(w.FuelMapChart.visible(), c.map) << c.tab;
        EXPECT_EQ(w.FuelRpmChart.visible(), c.rpm) << c.tab;
        EXPECT_EQ(w.FuelLambdaChart.visible(), c.lambda) << c.tab;
        EXPECT_EQ(w.Fuel_3D_load_sensor_label.visible(), c.label) << c.tab;
    }
    // The old tab leaves every chart as it was.
    chooseSub(w.SSTab_Fuel, 2);
    chooseSub(w.SSTab_Fuel, 3);
    EXPECT_TRUE(w.FuelRpmChart.visible());
    EXPECT_EQ(calls, (QStringList{"Show_Right_Tabs", "cmd_Show_Current_Data_Clear"}));
}

TEST_F(MainTabs, PwmSubTabShowsExactlyItsChart) {
    const int shown[5] = {1, 0, 2, 3, 4};
    for (int tab = 0; tab < 5; ++tab) {
        chooseSub(w.SSTab_PWM, tab);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(w.PwmMapChart[i].visible(), i == shown[tab]) << tab << "/" << i;
        EXPECT_EQ(calls, (QStringList{"Show_Right_Tabs", "cmd_Show_Current_Data_Clear"}));
    }
}

TEST_F(MainTabs, CommunicationTabStoresTheChosenInterface) {
    w.SSTab_Communication.setTab(1);
    EXPECT_TRUE(QString::fromLatin1(readProgramFile("RX30.ini"))
                    .contains("Default_Com_Interface=TuneCard_Communication"));
    w.SSTab_Communication.setTab(0);
    const QString ini = QString::fromLatin1(readProgramFile("RX30.ini"));
    EXPECT_TRUE(ini.contains("Default_Com_Interface=Box_Communication"));
    EXPECT_FALSE(ini.contains("TuneCard_Communication")) << "every line of the key is replaced";
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(MainTabs, AFailingStepIsPassedOverAndOnlyTheMainTabLogsIt) {
    struct Case {
        const char *name;
        ui::TabControl BoostProgMain::*tabs;
        int tab;
        QStringList expected;
        QStringList logged;
    };
    const Case cases[] = {
        {"main tab",
         &BoostProgMain::sstab_Main,
         3,
         {"Get_pwm_map_maxmin", "Get_pwm_rpm_maxmin", "Show_Right_Tabs"},
         {"Error in sstab main clickInvalid property value"}},
        {"ignition sub-tab",
         &BoostProgMain::SSTab_Ignition,
         0,
         {"Get_igmap_maxmin", "Show_Right_Tabs", "cmd_Show_Current_Data_Clear"},
         {}},
        {"fuel sub-tab",
         &BoostProgMain::SSTab_Fuel,
         1,
         {"Get_fuelmap_maxmin", "Show_Right_Tabs", "cmd_Show_Current_Data_Clear"},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        failing = c.expected.front();
        const int linesBefore = int(debugLines().size());
        chooseSub(w.*c.tabs, c.tab);
        EXPECT_EQ(calls, c.expected) << "the steps after the failing one still run";
        EXPECT_EQ(debugLines().mid(linesBefore).filter("Error in"), c.logged);
    }
}

} // namespace
