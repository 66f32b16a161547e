// Every window by keys through the real widgets: from each control that takes the focus,
// Tab and Shift+Tab leave it and Escape closes the tool windows (their pages by Ctrl+Tab:
// page_walk_view_test.cpp); Alt+letter opens each menu that shows its letter.
#include <gtest/gtest.h>

#include <set>
#include <typeindex>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include "guide/KV_AutoSetup_frm.h"
#include "logwin/Display.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_RPM.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/KV_Setting_Summary.h"
#include "logwin/Online_dialog.h"
#include "mainwin/Graph3DWindow.h"
#include "mainwin/KV_Help.h"
#include "mainwin/Map3DWindow.h"
#include "prefs/KV_prefs.h"
#include "settings/KV_Transform_3D.h"
#include "settings/KV_settings.h"
#include "support/AllWindows.h"
#include "support/QtViews.h"
#include "support/TabStops.h"
#include "ui/Env.h"
#include "ui/MenuItem.h"
#include "ui/TabControl.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

using ui::qt::FormWindow;

class KeyboardWalk : public testing_support::QtViewsFixture {
protected:
    // Makes the pages holding `c` current, from the outermost tab set in.
    static void bringIntoView(const ui::Control &c) {
        std::vector<std::pair<ui::TabControl *, int>> pages;
        for (const ui::Control *at = &c; at && at->container(); at = at->container())
            if (auto *tabs = dynamic_cast<ui::TabControl *>(at->container()); tabs && at->containerTab() >= 0)
                pages.emplace_back(tabs, at->containerTab());
        for (auto it = pages.rbegin(); it != pages.rend(); ++it)
            it->first->setTab(it->second);
        ui::qt::flushRedraws();
    }
    static bool takesFocus(const QWidget *w) {
        return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
    }
    // Another control Tab can go to in `w`'s window.
    static bool hasAnotherStop(QWidget *w) {
        for (QWidget *at = w->nextInFocusChain(); at && at != w; at = at->nextInFocusChain())
            if (at->window() == w->window() && !w->isAncestorOf(at) && !at->isAncestorOf(w) &&
                takesFocus(at) && (at->focusPolicy() & Qt::TabFocus))
                return true;
        return false;
    }
    // The windows Escape closes as their close box does (the manual's tool windows), by
    // type: a closed window's object is gone, and another may take its place in memory.
    static std::set<std::type_index> closedByEscape() {
        return {typeid(settings::KV_settings),
                typeid(logwin::Display),
                typeid(mainwin::Graph3DWindow),
                typeid(mainwin::Map3DWindow),
                typeid(logwin::KV_Sensor_Editor),
                typeid(logwin::KV_CarSettings),
                typeid(logwin::KV_Log_Setup),
                typeid(guide::KV_AutoSetup_frm),
                typeid(prefs::KV_prefs),
                typeid(logwin::KV_RPM),
                typeid(logwin::KV_Setting_Summary),
                typeid(mainwin::KV_Help),
                typeid(settings::KV_Transform_3D),
                typeid(logwin::Online_dialog)};
    }
};

std::string nameOf(const ui::Form &form, const ui::Control &c) {
    return (form.name() + "." + c.name() + "(" + QString::number(c.index()) + ")").toStdString();
}

TEST_F(KeyboardWalk, FromEveryControlTabAndShiftTabLeaveAndEscapeClosesTheToolWindows) {
    // Windows that ask the box when shown (the PC settings, the setting summary) get no
    // answer here: their waits need not take their time.
    fakes->clock->setSpeed(100);
    const std::set<std::type_index> escapeCloses = closedByEscape();
    int tried = 0, escapes = 0;
    for (const auto &window : testing_support::allWindows()) {
        ui::Form *form = &window();
        const bool closes = escapeCloses.contains(typeid(*form));
        // The controls that took the focus, by their place in the window's list: a window
        // Escape closes may be unloaded, and the next showing is a new one.
        std::vector<size_t> focusable;
        form->show();
        ui::qt::flushRedraws();
        FormWindow *w = views->windowOf(*form);
        ASSERT_NE(w, nullptr);
        const auto focusOn = [&](QWidget *widget) {
            widget->setFocus();
            return w->focusWidget() && (w->focusWidget() == widget || widget->isAncestorOf(w->focusWidget()));
        };
        for (size_t i = 0; i < form->controls().size(); ++i) {
            ui::Control *c = form->controls()[i];
            QWidget *widget = w->widgetOf(*c);
            if (!widget || widget->focusPolicy() == Qt::NoFocus) continue;
            bringIntoView(*c);
            if (!takesFocus(widget) || !focusOn(widget)) continue;
            const std::string who = nameOf(*form, *c);
            focusable.push_back(i);
            ++tried;
            if (hasAnotherStop(widget)) {
                for (const auto &[k, mods] :
                     {std::pair{Qt::Key_Tab, Qt::KeyboardModifiers()},
                      std::pair{Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
                    ASSERT_TRUE(focusOn(widget)) << who;
                    QWidget *from = w->focusWidget();
                    // A Tab stop's neighbour in the window's reading order, round at the ends.
                    const std::vector<const ui::Control *> stops = testing_support::shownTabStops(*w);
                    const auto at =
                        std::find(stops.begin(), stops.end(), testing_support::focusedControl(*w));
                    const ui::Control *next = nullptr;
                    if (at != stops.end()) {
                        const size_t i = size_t(at - stops.begin()), n = stops.size();
                        next = stops[k == Qt::Key_Tab ? (i + 1) % n : (i + n - 1) % n];
                    }
                    testing_support::keyAtFocus(*w, k, mods);
                    EXPECT_NE(w->focusWidget(), from) << who << (k == Qt::Key_Tab ? " Tab" : " Shift+Tab");
                    if (next) {
                        EXPECT_EQ(testing_support::focusedControl(*w), next)
                            << who << (k == Qt::Key_Tab ? " Tab to " : " Shift+Tab to ")
                            << nameOf(*form, *next);
                    }
                    bringIntoView(*c);
                }
            }
            if (!closes && focusOn(widget)) {
                testing_support::keyAtFocus(*w, Qt::Key_Escape);
                ui::qt::flushRedraws();
                EXPECT_TRUE(w->isVisible()) << who << " Escape closes nothing here";
            }
        }
        form->hide();
        if (!closes) continue;
        for (size_t i : focusable) {
            form = &window();
            form->show();
            ui::qt::flushRedraws();
            w = views->windowOf(*form);
            ASSERT_NE(w, nullptr);
            ui::Control *c = form->controls()[i];
            bringIntoView(*c);
            const std::string who = nameOf(*form, *c);
            QWidget *widget = w->widgetOf(*c);
            if (!takesFocus(widget) || !focusOn(widget)) continue;
            const QPointer<FormWindow> shown = w;
            testing_support::keyAtFocus(*w, Qt::Key_Escape);
            ui::qt::flushRedraws();
            EXPECT_TRUE(!shown || !shown->isVisible()) << who << " Escape";
            ++escapes;
        }
    }
    EXPECT_GT(tried, 500);
    EXPECT_GT(escapes, 100);
}

// Alt and the underlined letter of a menu's title open that menu, in every window; every
// menu of entries shows its letter.
TEST_F(KeyboardWalk, AltAndTheUnderlinedLetterOpenEachMenu) {
    // An activated window may ask the box (the setting summary's report): no box answers,
    // and its waits need not take their time.
    fakes->clock->setSpeed(100);
    int opened = 0;
    for (const auto &window : testing_support::allWindows()) {
        ui::Form &form = window();
        std::vector<ui::MenuItem *> menus;
        for (ui::Control *c : form.controls())
            if (auto *m = dynamic_cast<ui::MenuItem *>(c);
                m && !m->parentMenu && m->visible() && m->enabled())
                menus.push_back(m);
        if (menus.empty()) continue;
        form.show();
        ui::qt::flushRedraws();
        FormWindow *w = views->windowOf(form);
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        QApplication::setActiveWindow(w);
        for (ui::MenuItem *m : menus) {
            QAction *action = w->actionOf(*m);
            QMenu *menu = action ? action->menu() : nullptr;
            if (!menu) continue; // a status entry of the bar
            const std::string who = nameOf(form, *m) + " \"" + m->caption().toStdString() + "\"";
            const QKeySequence letter = QKeySequence::mnemonic(m->caption());
            ASSERT_FALSE(letter.isEmpty()) << who << " shows no letter";
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, letter[0].key(), Qt::AltModifier);
            EXPECT_TRUE(menu->isVisible()) << who << " by Alt+" << letter.toString().toStdString();
            menu->hide();
            ++opened;
        }
        form.hide();
    }
    EXPECT_GT(opened, 15);
}

} // namespace
