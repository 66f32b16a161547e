// Button enabling around transfers and the main window's tab changes.
#include <gtest/gtest.h>

#include "core/Failure.h"
#include "logwin/KV_Log.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanel.h"
#include "mainwin/FuelPages.h"
#include "mainwin/GeneralPage.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/PwmPages.h"
#include "support/AppFixture.h"

namespace {

using mainwin::BoostProgMain;

// The tab sets of the window's pages, by the part that holds each.
ui::TabControl &mainTabs(BoostProgMain &w) {
    return w.sstab_Main;
}
ui::TabControl &ignitionTabs(BoostProgMain &w) {
    return w.ignition().SSTab_Ignition;
}
ui::TabControl &fuelTabs(BoostProgMain &w) {
    return w.fuel().SSTab_Fuel;
}
ui::TabControl &pwmTabs(BoostProgMain &w) {
    return w.pwm().SSTab_PWM;
}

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
        std::vector<ui::Control *> all = {&w.comm().Connect_Info,
                                          &w.comm().cmd_ONLINE,
                                          &log.cmd_ONLINE,
                                          &w.comm().Write_bin_command_cmd,
                                          &w.comm().Read_bin_command_cmd,
                                          &w.comm().Verify_bR_Settings,
                                          &w.comm().Write_Logmem_bin_command_cmd,
                                          &w.comm().Read_Logmem_bin_command_cmd,
                                          &w.comm().EE_Read_Settings,
                                          &w.comm().EE_Write_Settings_Fast,
                                          &w.comm().Com_write,
                                          &w.comm().Com_Read,
                                          &w.comm().Com_Verify,
                                          &w.comm().Read_Card_Inbox_cmd,
                                          &w.comm().Check_Card_Present_cmd};
        for (int i = 0; i < 5; ++i) {
            all.push_back(&w.fuel().plus_3D[i]);
            all.push_back(&w.fuel().minus_3D[i]);
        }
        for (ui::Control *c : {&w.fuel().steep_RPM_3D,   &w.fuel().flat_RPM_3D,    &w.fuel().steep_Load_3D_B,
                               &w.fuel().flat_Load_3D_B, &w.fuel().steep_RPM_3D_L, &w.fuel().flat_RPM_3D_L,
                               &w.fuel().flat_Load_3D,   &w.fuel().steep_Load_3D,  &w.fuel().Even_Rows_cmd,
                               &w.fuel().Even_Cols_cmd,  &w.fuel().scale_table_3D, &w.fuel().set_table_3D,
                               &w.fuel().plus,           &w.fuel().minus,          &w.fuel().steep,
                               &w.fuel().steep_L,        &w.fuel().flat,           &w.fuel().flat_L,
                               &w.fuel().scale_table,    &w.fuel().set_table})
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
    EXPECT_FALSE(w.comm().cmd_ONLINE.enabled()) << "CONNECT starts disabled";
    w.Handle_button_enable(false);
    expectAll(false);
    EXPECT_TRUE(w.comm().rs232_text.enabled());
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
        ui::TabControl &(*sub)(BoostProgMain &);
        int subTab;
        QStringList expected;
    };
    const QStringList right = {"Show_Right_Tabs"};
    const Case cases[] = {
        {1, &ignitionTabs, 0, QStringList{"Get_igmap_maxmin"} + right},
        // The main tab asks for the rpm table on sub-tabs 1 and 2, unlike their own clicks.
        {1, &ignitionTabs, 1, QStringList{"Get_igrpm_maxmin"} + right},
        {1, &ignitionTabs, 2, QStringList{"Get_igrpm_maxmin"} + right},
        {2, &fuelTabs, 0, right},
        {2, &fuelTabs, 1, QStringList{"Get_fuelmap_maxmin"} + right},
        {2, &fuelTabs, 2, QStringList{"Get_fuelrpm_maxmin"} + right},
        {2, &fuelTabs, 4, right},
        {3, &pwmTabs, 2, QStringList{"Get_pwm_map_maxmin", "Get_pwm_rpm_maxmin"} + right},
    };
    for (const Case &c : cases) {
        chooseSub(c.sub(w), c.subTab);
        chooseMain(c.mainTab);
        EXPECT_EQ(calls, c.expected) << "main tab " << c.mainTab << ", sub-tab " << c.subTab;
        EXPECT_FALSE(w.general().Start_Logg_cmd_frame.visible());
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
        EXPECT_TRUE(w.general().Start_Logg_cmd_frame.visible()) << c.name;
        EXPECT_EQ(w.comm().Read_bin_command_cmd.enabled(), c.enables) << c.name;
        EXPECT_EQ(log.cmd_ONLINE.enabled(), c.enables) << c.name;
        EXPECT_EQ(w.fuel().set_table.enabled(), c.enables) << c.name;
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
        w.ignition().SSTab_Ignition.setTab(c.tab == 0 ? 1 : 0);
        for (auto &l : w.ignition().Ignition_load_sensor_label)
            l.setVisible(false);
        chooseSub(w.ignition().SSTab_Ignition, c.tab);
        EXPECT_EQ(calls, (QStringList{c.limits, "Show_Right_Tabs", "cmd_Show_Current_Data_Clear"})) << c.tab;
        EXPECT_EQ(w.ignition().Ig2ndMapChart.visible(), c.second) << c.tab;
        EXPECT_EQ(w.ignition().IG_3rd_Chart.visible(), c.third) << c.tab;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w.ignition().Ignition_load_sensor_label[i].visible(), i == c.tab) << c.tab;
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
        chooseSub(w.fuel().SSTab_Fuel, c.tab);
        EXPECT_EQ(calls, (c.limits + QStringList{"Show_Right_Tabs", "cmd_Show_Current_Data_Clear"})) << c.tab;
        EXPECT_EQ(w.fuel().FuelMapChart.visible(), c.map) << c.tab;
        EXPECT_EQ(w.fuel().FuelRpmChart.visible(), c.rpm) << c.tab;
        EXPECT_EQ(w.fuel().FuelLambdaChart.visible(), c.lambda) << c.tab;
        EXPECT_EQ(w.fuel().Fuel_3D_load_sensor_label.visible(), c.label) << c.tab;
    }
    // The old tab leaves every chart as it was.
    chooseSub(w.fuel().SSTab_Fuel, 2);
    chooseSub(w.fuel().SSTab_Fuel, 3);
    EXPECT_TRUE(w.fuel().FuelRpmChart.visible());
    EXPECT_EQ(calls, (QStringList{"Show_Right_Tabs", "cmd_Show_Current_Data_Clear"}));
}

TEST_F(MainTabs, PwmSubTabShowsExactlyItsChart) {
    const int shown[5] = {1, 0, 2, 3, 4};
    for (int tab = 0; tab < 5; ++tab) {
        chooseSub(w.pwm().SSTab_PWM, tab);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(w.pwm().PwmMapChart[i].visible(), i == shown[tab]) << tab << "/" << i;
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
        ui::TabControl &(*tabs)(BoostProgMain &);
        int tab;
        QStringList expected;
        QStringList logged;
    };
    const Case cases[] = {
        {"main tab",
         &mainTabs,
         3,
         {"Get_pwm_map_maxmin", "Get_pwm_rpm_maxmin", "Show_Right_Tabs"},
         {"Error in sstab main clickInvalid property value"}},
        {"ignition sub-tab",
         &ignitionTabs,
         0,
         {"Get_igmap_maxmin", "Show_Right_Tabs", "cmd_Show_Current_Data_Clear"},
         {}},
        {"fuel sub-tab",
         &fuelTabs,
         1,
         {"Get_fuelmap_maxmin", "Show_Right_Tabs", "cmd_Show_Current_Data_Clear"},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        failing = c.expected.front();
        const int linesBefore = int(debugLines().size());
        chooseSub(c.tabs(w), c.tab);
        EXPECT_EQ(calls, c.expected) << "the steps after the failing one still run";
        EXPECT_EQ(debugLines().mid(linesBefore).filter("Error in"), c.logged);
    }
}

} // namespace
