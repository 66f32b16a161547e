// Every window and every page by keys through the real widgets: from each control that
// takes the focus, Tab and Shift+Tab leave it, Ctrl+Tab walks the tab set around it, every
// tab of every set is reached by Ctrl+Tab, and Escape closes the windows the manual says.
#include <gtest/gtest.h>

#include <set>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTabWidget>

#include "logwin/Display.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "mainwin/Graph3DWindow.h"
#include "mainwin/Map3DWindow.h"
#include "settings/KV_settings.h"
#include "support/AllWindows.h"
#include "support/QtViews.h"
#include "ui/Env.h"
#include "ui/TabControl.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

using ui::qt::FormWindow;

class KeyboardWalk : public testing_support::QtViewsFixture {
protected:
    // A key pressed and released where the window's focus is.
    static void key(FormWindow &w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget *to = w.focusWidget() ? w.focusWidget() : &w;
        QKeyEvent press(QEvent::KeyPress, k, mods);
        QCoreApplication::sendEvent(to, &press);
        QWidget *now = w.focusWidget() ? w.focusWidget() : &w;
        QKeyEvent release(QEvent::KeyRelease, k, mods);
        QCoreApplication::sendEvent(now, &release);
    }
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
    // The current page of every tab widget around `w`.
    static std::vector<int> pagesAround(QWidget *w) {
        std::vector<int> out;
        for (QWidget *at = w; at; at = at->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(at)) out.push_back(tabs->currentIndex());
        return out;
    }
    static int pickableTabs(const QTabWidget &tabs) {
        int n = 0;
        for (int t = 0; t < tabs.count(); ++t)
            n += tabs.isTabVisible(t) && tabs.isTabEnabled(t);
        return n;
    }
    static bool inPickableSet(QWidget *w) {
        for (QWidget *at = w; at; at = at->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(at); tabs && pickableTabs(*tabs) > 1) return true;
        return false;
    }
    // The windows Escape closes as their close box does (the manual's tool windows).
    std::set<const ui::Form *> closedByEscape() {
        return {&ui::form<settings::KV_settings>(),    &ui::form<logwin::Display>(),
                &ui::form<mainwin::Graph3DWindow>(),   &ui::form<mainwin::Map3DWindow>(),
                &ui::form<logwin::KV_Sensor_Editor>(), &ui::form<logwin::KV_CarSettings>(),
                &ui::form<logwin::KV_Log_Setup>()};
    }
};

std::string nameOf(const ui::Form &form, const ui::Control &c) {
    return (form.name() + "." + c.name() + "(" + QString::number(c.index()) + ")").toStdString();
}

TEST_F(KeyboardWalk, FromEveryControlTabShiftTabAndCtrlTabLeaveAndEscapeClosesTheToolWindows) {
    const std::set<const ui::Form *> escapeCloses = closedByEscape();
    int tried = 0, ctrlTabs = 0, escapes = 0;
    for (const auto &window : testing_support::allWindows()) {
        ui::Form *form = &window();
        const bool closes = escapeCloses.contains(form);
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
                    key(*w, k, mods);
                    EXPECT_NE(w->focusWidget(), from) << who << (k == Qt::Key_Tab ? " Tab" : " Shift+Tab");
                    bringIntoView(*c);
                }
            }
            if (inPickableSet(widget) && focusOn(widget)) {
                QWidget *from = w->focusWidget();
                const std::vector<int> before = pagesAround(from);
                key(*w, Qt::Key_Tab, Qt::ControlModifier);
                EXPECT_NE(pagesAround(from), before) << who << " Ctrl+Tab";
                ++ctrlTabs;
                bringIntoView(*c);
            }
            if (!closes && focusOn(widget)) {
                key(*w, Qt::Key_Escape);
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
            key(*w, Qt::Key_Escape);
            ui::qt::flushRedraws();
            EXPECT_TRUE(!shown || !shown->isVisible()) << who << " Escape";
            ++escapes;
        }
    }
    EXPECT_GT(tried, 500);
    EXPECT_GT(ctrlTabs, 100);
    EXPECT_GT(escapes, 100);
}

TEST_F(KeyboardWalk, CtrlTabReachesEveryTabOfEveryTabSet) {
    int sets = 0;
    for (const auto &window : testing_support::allWindows()) {
        ui::Form &form = window();
        form.show();
        ui::qt::flushRedraws();
        FormWindow *w = views->windowOf(form);
        ASSERT_NE(w, nullptr);
        for (ui::Control *c : form.controls()) {
            auto *tabs = dynamic_cast<ui::TabControl *>(c);
            if (!tabs) continue;
            bringIntoView(*tabs);
            auto *widget = qobject_cast<QTabWidget *>(w->widgetOf(*tabs));
            ASSERT_NE(widget, nullptr);
            if (!widget->isVisible() || pickableTabs(*widget) < 2) continue;
            const std::string who = nameOf(form, *tabs);
            std::set<int> pickable, reached;
            int first = -1;
            for (int t = 0; t < widget->count(); ++t)
                if (widget->isTabVisible(t) && widget->isTabEnabled(t)) {
                    pickable.insert(t);
                    if (first < 0) first = t;
                }
            tabs->setTab(first);
            ui::qt::flushRedraws();
            widget->setFocus();
            ASSERT_TRUE(widget->isAncestorOf(w->focusWidget()) || w->focusWidget() == widget) << who;
            reached.insert(tabs->tab());
            for (size_t i = 1; i < pickable.size(); ++i) {
                key(*w, Qt::Key_Tab, Qt::ControlModifier);
                reached.insert(tabs->tab());
            }
            EXPECT_EQ(reached, pickable) << who;
            key(*w, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_NE(tabs->tab(), *pickable.rbegin()) << who << " Ctrl+Shift+Tab goes back";
            ++sets;
        }
        form.hide();
    }
    EXPECT_GT(sets, 5);
}

} // namespace
