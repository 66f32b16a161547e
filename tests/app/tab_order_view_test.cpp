// Tab and Shift+Tab on the main window of the program as it starts, through the real widgets,
// from every control that takes the keys on a page: the keys go through the page as it is
// read, into a page's tab set right after its tabs, and from the last control round to the
// first; the map right after its page's tabs and the manual transfers before what lies
// below their frame.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "mainwin/CommPanel.h"
#include "mainwin/FuelPages.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/Map3DViews.h"
#include "mainwin/Tables2D.h"
#include "support/FreshInstall.h"
#include "support/QtViews.h"
#include "ui/Form.h"
#include "ui/TabControl.h"
#include "ui/TabOrder.h"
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
    static bool takesKeys(QWidget *widget) {
        while (widget->focusProxy())
            widget = widget->focusProxy();
        return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
    }
    // The controls that take the keys as the pages stand, in the window's reading order.
    std::vector<const ui::Control *> stops() {
        std::vector<const ui::Control *> out;
        for (const ui::Control *c : ui::readingOrder(main.form()))
            if (QWidget *widget = w->widgetOf(*c); widget && takesKeys(widget)) out.push_back(c);
        return out;
    }
    // The innermost control whose widget holds the keys (a tab set for its bar).
    const ui::Control *focused() {
        QWidget *focus = w->focusWidget();
        const ui::Control *holder = nullptr;
        const QWidget *holderWidget = nullptr;
        for (const ui::Control *c : main.form().controls()) {
            const QWidget *cw = w->widgetOf(*c);
            if (!focus || !cw || !(cw == focus || cw->isAncestorOf(focus))) continue;
            if (holderWidget && !holderWidget->isAncestorOf(cw)) continue;
            holder = c;
            holderWidget = cw;
        }
        return holder;
    }
    static std::string nameOf(const ui::Control *c) { return c ? c->name().toStdString() : "nothing"; }
    static size_t indexOf(const std::vector<const ui::Control *> &order, const ui::Control &c) {
        return size_t(std::find(order.begin(), order.end(), &c) - order.begin());
    }

    ui::qt::QtViewHost *views;
    mainwin::MainWindowParts main;
    ui::qt::FormWindow *w = nullptr;
};

TEST_F(TabOrderView, TabAndShiftTabFromEveryControlOfAPageGoOneStepInReadingOrderRoundAndRound) {
    struct Page {
        const char *name;
        std::function<void()> show;
        // The controls Tab reaches in this order, one right after the other.
        std::vector<std::function<const ui::Control &()>> inTurn;
    };
    auto &comm = main.comm();
    const Page pages[] = {
        {"General", [&] { main.mapTabs().setTab(0); }, {}},
        {"3D Main Ignition",
         [&] {
             main.mapTabs().setTab(1);
             main.ignition().SSTab_Ignition.setTab(0);
         },
         {[&]() -> const ui::Control & { return main.mapTabs(); },
          [&]() -> const ui::Control & { return main.ignition().SSTab_Ignition; },
          [&]() -> const ui::Control & { return main.maps3d().Ignition_3D_Grid; }}},
        {"1st Fuel comp",
         [&] {
             main.mapTabs().setTab(2);
             main.fuel().SSTab_Fuel.setTab(1);
         },
         {[&]() -> const ui::Control & { return main.mapTabs(); },
          [&]() -> const ui::Control & { return main.fuel().SSTab_Fuel; },
          [&]() -> const ui::Control & { return main.tables2d().Fuel_MAP_Grid; }}},
    };
    // "Manual R/W" uncovers the transfer buttons, by its key as a user does.
    w->widgetOf(comm.Manual_RW_cmd)->setFocus();
    testing_support::keyAtFocus(*w, Qt::Key_Space);
    ui::qt::flushRedraws();
    ASSERT_TRUE(comm.Manual_Read_Write_frame.visible());
    for (const Page &p : pages) {
        SCOPED_TRACE(p.name);
        p.show();
        ui::qt::flushRedraws();
        const std::vector<const ui::Control *> order = stops();
        ASSERT_GT(order.size(), 3u);
        EXPECT_EQ(order.front(), &main.mapTabs()) << "the keys come round to the main tabs";
        for (size_t k = 1; k < p.inTurn.size(); ++k)
            EXPECT_EQ(indexOf(order, p.inTurn[k]()), indexOf(order, p.inTurn[k - 1]()) + 1)
                << nameOf(&p.inTurn[k]());
        // The frame's buttons, as it reads, before the box below the frame (on the fuel pages).
        std::vector<const ui::Control *> manual{
            &comm.Manual_RW_cmd,      &comm.Read_bin_command_cmd,        &comm.Write_bin_command_cmd,
            &comm.Verify_bR_Settings, &comm.Read_Logmem_bin_command_cmd, &comm.Write_Logmem_bin_command_cmd};
        if (indexOf(order, comm.Verify_Check) < order.size()) manual.push_back(&comm.Verify_Check);
        for (size_t k = 1; k < manual.size(); ++k)
            EXPECT_EQ(indexOf(order, *manual[k]), indexOf(order, *manual[k - 1]) + 1) << nameOf(manual[k]);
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
