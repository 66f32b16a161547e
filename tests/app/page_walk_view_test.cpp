// Ctrl+Tab and Ctrl+Shift+Tab in the program as it starts, through the real widgets: from
// every control that takes the focus, in every window with pages, each press shows the next
// page or sub-page (the one before), two rounds each way, as the pages stand in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTest>

#include "support/AllWindows.h"
#include "support/FreshInstall.h"
#include "support/QtViews.h"
#include "ui/TabControl.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

// A stop of a window's page walk: the tab of each set, from the outermost in.
using WalkStop = std::vector<std::pair<const ui::TabControl *, int>>;

bool pickableTab(const ui::TabControl &set, int t) {
    return set.tabVisible(t) && set.tabEnabled(t);
}

// The pages a user can pick in `root`'s order, a page that holds a set of its own standing
// for that set's pages.
std::vector<WalkStop> walkStopsOf(const ui::Form &form, const ui::TabControl &root,
                                  const WalkStop &path = {}) {
    std::vector<WalkStop> out;
    for (int t = 0; t < root.tabs(); ++t) {
        if (!pickableTab(root, t)) continue;
        WalkStop here = path;
        here.emplace_back(&root, t);
        std::vector<WalkStop> inner;
        for (const ui::Control *c : form.controls())
            if (auto *set = dynamic_cast<const ui::TabControl *>(c);
                set && set->visible() && set->container() == &root && set->containerTab() == t)
                inner = walkStopsOf(form, *set, here);
        if (inner.empty())
            out.push_back(here);
        else
            out.insert(out.end(), inner.begin(), inner.end());
    }
    return out;
}

int walkStopShown(const std::vector<WalkStop> &stops) {
    for (size_t i = 0; i < stops.size(); ++i)
        if (std::all_of(stops[i].begin(), stops[i].end(),
                        [](const auto &p) { return p.first->tab() == p.second; }))
            return int(i);
    return -1;
}

std::string walkStopName(const std::vector<WalkStop> &stops, int i) {
    if (i < 0) return "no stop";
    std::string name;
    for (const auto &[set, tab] : stops[size_t(i)])
        name += (name.empty() ? "" : " / ") + set->tabCaption(tab).toStdString();
    return name;
}

// The outermost tab set `c` lies in (`c` itself for a set on no other), or null.
const ui::TabControl *outermostTabSet(const ui::Control &c) {
    const ui::TabControl *outer = dynamic_cast<const ui::TabControl *>(&c);
    for (const ui::Control *at = c.container(); at && at != at->container(); at = at->container())
        if (auto *set = dynamic_cast<const ui::TabControl *>(at)) outer = set;
    return outer;
}

class PageWalk : public testing_support::FreshInstallFixture {
protected:
    PageWalk() : views(testing_support::installQtViews()), main(startProgram()) { ui::qt::flushRedraws(); }

    // Ctrl+Tab (or Ctrl+Shift+Tab) where the window's focus is, and the window drawn.
    static void key(ui::qt::FormWindow &w, bool back) {
        if (back)
            testing_support::keyAtFocus(w, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        else
            testing_support::keyAtFocus(w, Qt::Key_Tab, Qt::ControlModifier);
        ui::qt::flushRedraws();
    }
    // Shows the page of `stop`, from the outermost set in.
    static void show(const WalkStop &stop) {
        for (const auto &[set, tab] : stop)
            const_cast<ui::TabControl *>(set)->setTab(tab);
        ui::qt::flushRedraws();
    }
    // Gives `c` the keys where the pages shown let it take them.
    static bool focusOn(ui::qt::FormWindow &w, const ui::Control &c) {
        QWidget *widget = w.widgetOf(c);
        if (!widget || !widget->isVisible() || !widget->isEnabled() || widget->focusPolicy() == Qt::NoFocus)
            return false;
        widget->setFocus();
        return w.focusWidget() && (w.focusWidget() == widget || widget->isAncestorOf(w.focusWidget()));
    }

    ui::qt::QtViewHost *views;
    mainwin::MainWindowParts main;
};

TEST_F(PageWalk, CtrlTabFromEveryControlShowsEveryPageAndSubPageInTurnRoundAfterRound) {
    int starts = 0;
    for (const auto &window : testing_support::allWindows()) {
        ui::Form &form = window();
        bool hasPages = false;
        for (const ui::Control *c : form.controls())
            if (auto *set = dynamic_cast<const ui::TabControl *>(c); set && outermostTabSet(*set) == set)
                hasPages = hasPages || walkStopsOf(form, *set).size() > 1;
        if (!hasPages) continue;
        ASSERT_NE(form.pagesByCtrlTab, nullptr) << form.name().toStdString() << ": pages no key walks to";
        form.show();
        ui::qt::flushRedraws();
        ui::qt::FormWindow *w = views->windowOf(form);
        ASSERT_NE(w, nullptr);
        // The walk from a place (the control with the keys, the walk and the stop shown, the
        // way) depends on nothing else: a walk that comes where an earlier one went on for as
        // many presses as it still has to go has been seen to the end.
        using Place = std::tuple<QWidget *, const ui::TabControl *, int, bool>;
        std::map<Place, int> seenOnFrom;
        std::set<const ui::Control *> started;
        // Each control from the first page where it takes the keys: the tools beside the
        // pages come and go with them.
        const std::vector<WalkStop> windowStops = walkStopsOf(form, *form.pagesByCtrlTab);
        for (const WalkStop &at : windowStops) {
            show(at);
            for (ui::Control *c : form.controls()) {
                if (started.count(c) || !focusOn(*w, *c)) continue;
                started.insert(c);
                // The set holding the keys walks unless it has no other page; then the window's.
                const ui::TabControl *root = outermostTabSet(*c);
                std::vector<WalkStop> stops = root ? walkStopsOf(form, *root) : std::vector<WalkStop>{};
                if (stops.size() < 2) {
                    root = form.pagesByCtrlTab;
                    stops = windowStops;
                }
                const int n = int(stops.size());
                if (walkStopShown(stops) < 0) continue; // a page shown by code that no tab offers
                ++starts;
                for (const bool back : {false, true}) {
                    // A walk seen to its end elsewhere left the pages where it stopped.
                    if (back) show(at);
                    if (back && !focusOn(*w, *c)) break;
                    const int first = walkStopShown(stops);
                    const std::string who =
                        (form.name() + "." + c->name() + "(" + QString::number(c->index()) + ") from " +
                         QString::fromStdString(walkStopName(stops, first)) +
                         (back ? ", Ctrl+Shift+Tab " : ", Ctrl+Tab "))
                            .toStdString();
                    std::vector<Place> places;
                    int goesOn = 0;
                    for (int k = 0; k < 2 * n; ++k) {
                        const Place here{w->focusWidget(), root, walkStopShown(stops), back};
                        if (auto seen = seenOnFrom.find(here);
                            seen != seenOnFrom.end() && seen->second >= 2 * n - k) {
                            goesOn = seen->second;
                            break;
                        }
                        places.push_back(here);
                        key(*w, back);
                        const int want = back ? ((first - k - 1) % n + n) % n : (first + k + 1) % n;
                        ASSERT_EQ(walkStopName(stops, walkStopShown(stops)), walkStopName(stops, want))
                            << who << k + 1 << " of " << 2 * n;
                    }
                    for (size_t i = 0; i < places.size(); ++i) {
                        int &on = seenOnFrom[places[i]];
                        on = std::max(on, int(places.size() - i) + goesOn);
                    }
                }
                show(at);
            }
        }
        form.hide();
    }
    EXPECT_GT(starts, 400);
}

TEST_F(PageWalk, CtrlTabFromTheTuneCardPageKeepsThatPageOnlyCtrlRTakesItAway) {
    ui::Form &form = main.form();
    form.show();
    ui::qt::flushRedraws();
    ui::qt::FormWindow *w = views->windowOf(form);
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w);
    ui::TabControl &panel = main.commTabs();
    QWidget *panelWidget = w->widgetOf(panel);
    // Ctrl+R as a user types it: the shortcut of a hidden menu entry.
    const auto ctrlR = [&] {
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_R, Qt::ControlModifier);
        ui::qt::flushRedraws();
    };
    ASSERT_TRUE(focusOn(*w, main.mapTabs()));
    ctrlR();
    ASSERT_EQ(panel.tab(), 1) << "Ctrl+R shows the card page";
    std::vector<const ui::Control *> onCardPage;
    for (const ui::Control *c : form.controls())
        if (QWidget *cw = w->widgetOf(*c); cw && (cw == panelWidget || panelWidget->isAncestorOf(cw)) &&
                                           cw->isVisible() && cw->focusPolicy() != Qt::NoFocus)
            onCardPage.push_back(c);
    ASSERT_GT(onCardPage.size(), 1u);
    for (const ui::Control *c : onCardPage)
        for (const bool back : {false, true}) {
            const std::string who = c->name().toStdString() + (back ? " Ctrl+Shift+Tab" : " Ctrl+Tab");
            main.mapTabs().setTab(0);
            ui::qt::flushRedraws();
            ASSERT_TRUE(focusOn(*w, *c)) << who;
            key(*w, back);
            EXPECT_EQ(panel.tab(), 1) << who << ": the card page stays";
            EXPECT_TRUE(w->focusWidget() && panelWidget->isAncestorOf(w->focusWidget())) << who;
            EXPECT_EQ(main.mapTabs().tab(), back ? 3 : 1) << who << ": the window's pages walk instead";
        }
    ctrlR();
    EXPECT_EQ(panel.tab(), 0) << "Ctrl+R again goes back";
    EXPECT_FALSE(qobject_cast<QTabWidget *>(panelWidget)->isTabVisible(1)) << "and the card page goes";
}

} // namespace
