// Tab and Shift+Tab on the main window of the program as it starts, through the real widgets,
// from every control that takes the keys on a page: the keys go through the page as it is
// read, into a page's tab set right after its tabs, and from the last control round to the
// first; the map right after its page's tabs and the manual transfers before what lies
// below their frame.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "mainwin/CommPanel.h"
#include "mainwin/FuelPages.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/Map3DViews.h"
#include "mainwin/TableTools.h"
#include "mainwin/Tables2D.h"
#include "support/FreshInstall.h"
#include "support/QtViews.h"
#include "support/TabStops.h"
#include "ui/Form.h"
#include "ui/TabControl.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

class TabOrderView : public testing_support::FreshInstallFixture {
protected:
    TabOrderView() : views(testing_support::installQtViews()), main(startProgram()) {
        main.form().show();
        ui::qt::flushRedraws();
        w = views->windowOf(main.form());
    }
    void key(bool back) {
        testing_support::keyAtFocus(*w, back ? Qt::Key_Backtab : Qt::Key_Tab,
                                    back ? Qt::ShiftModifier : Qt::NoModifier);
        ui::qt::flushRedraws();
    }
    std::vector<const ui::Control *> stops() { return testing_support::shownTabStops(*w); }
    const ui::Control *focused() { return testing_support::focusedControl(*w); }
    static std::string nameOf(const ui::Control *c) { return c ? c->name().toStdString() : "nothing"; }
    static size_t indexOf(const std::vector<const ui::Control *> &order, const ui::Control &c) {
        return size_t(std::find(order.begin(), order.end(), &c) - order.begin());
    }

    ui::qt::QtViewHost *views;
    mainwin::MainWindowParts main;
    ui::qt::FormWindow *w = nullptr;
};

TEST_F(TabOrderView, TabAndShiftTabFromEveryControlOfAPageGoOneStepInReadingOrderRoundAndRound) {
    using Run = std::vector<const ui::Control *>;
    struct Page {
        const char *name;
        int mainTab;
        ui::TabControl *sub; // the page's own tab set, if any, and its page shown
        int subTab;
        // Runs of controls Tab reaches one right after the other.
        std::vector<Run> inTurn;
    };
    auto &comm = main.comm();
    auto &tools = main.tableTools();
    ui::TabControl *const mainTabs = &main.mapTabs();
    // The frame's buttons as it reads, before the box below the frame where a page shows it.
    const Run manual{
        &comm.Manual_RW_cmd,      &comm.Read_bin_command_cmd,        &comm.Write_bin_command_cmd,
        &comm.Verify_bR_Settings, &comm.Read_Logmem_bin_command_cmd, &comm.Write_Logmem_bin_command_cmd};
    const Page pages[] = {
        {"General", 0, nullptr, 0, {manual, {manual.back(), &comm.Verify_Check}}},
        {"3D Main Ignition",
         1,
         &main.ignition().SSTab_Ignition,
         0,
         {manual, {mainTabs, &main.ignition().SSTab_Ignition, &main.maps3d().Ignition_3D_Grid}}},
        {"1st Fuel comp",
         2,
         &main.fuel().SSTab_Fuel,
         1,
         {manual,
          {manual.back(), &comm.Verify_Check},
          {mainTabs, &main.fuel().SSTab_Fuel, &main.tables2d().Fuel_MAP_Grid},
          // A box before the button beside it that takes its value.
          {&tools.scale_table_text, &tools.scale_table}}},
    };
    // "Manual R/W" uncovers the transfer buttons, by its key as a user does.
    w->widgetOf(comm.Manual_RW_cmd)->setFocus();
    testing_support::keyAtFocus(*w, Qt::Key_Space);
    ui::qt::flushRedraws();
    ASSERT_TRUE(comm.Manual_Read_Write_frame.visible());
    for (const Page &p : pages) {
        SCOPED_TRACE(p.name);
        mainTabs->setTab(p.mainTab);
        if (p.sub) p.sub->setTab(p.subTab);
        ui::qt::flushRedraws();
        const std::vector<const ui::Control *> order = stops();
        ASSERT_GT(order.size(), 3u);
        EXPECT_EQ(order.front(), mainTabs) << "the keys come round to the main tabs";
        for (const Run &run : p.inTurn)
            for (size_t k = 1; k < run.size(); ++k)
                EXPECT_EQ(indexOf(order, *run[k]), indexOf(order, *run[k - 1]) + 1) << nameOf(run[k]);
        for (size_t i = 0; i < order.size(); ++i)
            for (const bool back : {false, true}) {
                w->widgetOf(*order[i])->setFocus();
                ASSERT_EQ(focused(), order[i]) << nameOf(order[i]);
                key(back);
                const size_t n = order.size();
                const ui::Control *want = order[back ? (i + n - 1) % n : (i + 1) % n];
                EXPECT_EQ(nameOf(focused()), nameOf(want))
                    << (back ? "Shift+Tab" : "Tab") << " from " << nameOf(order[i]);
            }
    }
}

} // namespace
