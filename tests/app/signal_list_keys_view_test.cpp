// The log window's signal list by keys, through the real widgets of the program as it starts:
// Tab and Shift+Tab go through every row's two boxes, Down and Up from row to row, each row
// scrolled into view when its box gets the keys; Tab goes on past the last box.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "logging/SignalSelector.h"
#include "logwin/KV_Log.h"
#include "logwin/LogSignalSelector.h"
#include "support/FreshInstall.h"
#include "support/QtViews.h"
#include "ui/Env.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

class SignalListKeys : public testing_support::FreshInstallFixture {
protected:
    SignalListKeys()
        : views(testing_support::installQtViews()), main(startProgram()), log(ui::form<logwin::KV_Log>()) {
        log.show();
        ui::qt::flushRedraws();
        w = views->windowOf(log);
    }
    logwin::LogSignalSelector &list() { return log.selector(); }
    QWidget *boxOf(int channel, bool second) {
        return w->widgetOf(second ? list().Secondary_Check[size_t(channel)]
                                  : list().Check_SignalsToView[size_t(channel)]);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget *to = w->focusWidget() ? w->focusWidget() : w;
        QKeyEvent press(QEvent::KeyPress, k, mods);
        QCoreApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, k, mods);
        QCoreApplication::sendEvent(w->focusWidget() ? w->focusWidget() : w, &release);
        ui::qt::flushRedraws();
    }
    // Shown in the list's area: above the gear choice, which follows the last row.
    bool inView(QWidget *box) {
        QWidget *gear = w->widgetOf(list().Frame_Select_Gear);
        return box->isVisible() && box->geometry().bottom() < gear->geometry().top();
    }

    ui::qt::QtViewHost *views;
    mainwin::MainWindowParts main;
    logwin::KV_Log &log;
    ui::qt::FormWindow *w = nullptr;
};

TEST_F(SignalListKeys, TabShiftTabAndTheArrowsReachEveryRowScrolledIntoView) {
    std::vector<int> logged;
    for (int c = 0; c < logging::kSelectableChannels; ++c)
        if (list().Check_SignalsToView[size_t(c)].enabled()) logged.push_back(c);
    int shownAtStart = 0;
    for (int c : logged)
        shownAtStart += inView(boxOf(c, false));
    ASSERT_LT(shownAtStart, int(logged.size())) << "the list scrolls";
    // Each way: the key, and the boxes it goes through from the first.
    struct Way {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        std::vector<std::pair<int, bool>> boxes;
    };
    std::vector<std::pair<int, bool>> tabbed, down, downSecond;
    for (int c : logged) {
        tabbed.emplace_back(c, false);
        tabbed.emplace_back(c, true);
        down.emplace_back(c, false);
        downSecond.emplace_back(c, true);
    }
    const auto reversed = [](std::vector<std::pair<int, bool>> v) {
        return std::vector(v.rbegin(), v.rend());
    };
    const Way ways[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, tabbed},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, reversed(tabbed)},
        {"Down", Qt::Key_Down, Qt::NoModifier, down},
        {"Up", Qt::Key_Up, Qt::NoModifier, reversed(down)},
        {"Down beside", Qt::Key_Down, Qt::NoModifier, downSecond},
        {"Up beside", Qt::Key_Up, Qt::NoModifier, reversed(downSecond)},
    };
    for (const Way &way : ways) {
        QWidget *first = boxOf(way.boxes.front().first, way.boxes.front().second);
        first->setFocus();
        ASSERT_EQ(w->focusWidget(), first) << way.name << ": the start is in view";
        for (size_t i = 1; i < way.boxes.size(); ++i) {
            key(way.key, way.mods);
            const auto [channel, second] = way.boxes[i];
            const std::string at =
                std::string(way.name) + " to channel " + std::to_string(channel) + (second ? " beside" : "");
            ASSERT_EQ(w->focusWidget(), boxOf(channel, second)) << at;
            ASSERT_TRUE(inView(boxOf(channel, second))) << at << ": scrolled into view";
        }
    }
    // Past the ends: the arrows stay, Tab goes on out of the list.
    for (size_t i = 1; i < logged.size(); ++i)
        key(Qt::Key_Down);
    ASSERT_EQ(w->focusWidget(), boxOf(logged.back(), true));
    key(Qt::Key_Down);
    EXPECT_EQ(w->focusWidget(), boxOf(logged.back(), true));
    key(Qt::Key_Tab);
    EXPECT_NE(w->focusWidget(), boxOf(logged.back(), true));
    for (int c : logged)
        EXPECT_NE(w->focusWidget(), boxOf(c, false));
}

} // namespace
