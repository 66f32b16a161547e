// Failures that a handler lets out where Qt's event dispatch called it (a user's action
// on a widget, a timer tick): one debug line each, and the program goes on.
#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>
#include <new>
#include <stdexcept>

#include "support/AppFixture.h"
#include "support/QtViews.h"
#include "ui/Simple.h"
#include "ui/Timer.h"
#include "ui/qt/QtViewHost.h"

namespace {

struct Throw {
    const char *what;
    std::function<void()> raise;
    QString description;
    // A failure out of a user's action is the model refusing the value: the widget
    // shows the model again and no line is written.
    bool refusalOnAction = false;
};

const Throw kThrows[] = {
    {"std exception", [] { throw std::runtime_error("disk gone"); }, "disk gone"},
    {"library exception", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
    {"failure", [] { core::fail(core::kSubscriptOutOfRange); }, core::kSubscriptOutOfRange, true},
    {"not an exception class", [] { throw 42; }, "Unknown error"},
};

class HandlerForm : public ui::Form {
public:
    HandlerForm() : ui::Form("HandlerForm") {
        move(0, 0, 6000, 3000);
        cmdGo.move(150, 150, 1500, 375);
        cmdNext.move(150, 750, 1500, 375);
        cmdNext.onClick = [this] { ++nextClicks; };
        tmrPoll.onTimer = [this] { ++ticks; };
        add({&cmdGo, &cmdNext, &tmrPoll});
    }
    ui::CommandButton cmdGo{"cmdGo"};
    ui::CommandButton cmdNext{"cmdNext"};
    ui::Timer tmrPoll{"tmrPoll"};
    int nextClicks = 0;
    int ticks = 0;
};

class EventBoundary : public testing_support::AppFixture {
protected:
    EventBoundary() { app().debugLog.open(programFile("Debug_file.log")); }
};

TEST_F(EventBoundary, AHandlerFailingOnAUsersClickIsLoggedAndTheWindowGoesOn) {
    ui::qt::QtViewHost *views = testing_support::installQtViews();
    HandlerForm &f = ui::form<HandlerForm>();
    f.show();
    ui::qt::FormWindow *w = views->windowOf(f);
    ASSERT_NE(w, nullptr);
    auto *go = qobject_cast<QPushButton *>(w->widgetOf(f.cmdGo));
    auto *next = qobject_cast<QPushButton *>(w->widgetOf(f.cmdNext));
    ASSERT_TRUE(go && next);

    QStringList expected;
    for (const Throw &t : kThrows) {
        SCOPED_TRACE(t.what);
        f.cmdGo.onClick = t.raise;
        go->click();
        if (!t.refusalOnAction) expected << "Error in cmdGo" + t.description;
        EXPECT_EQ(debugLines(), expected);
        next->click();
    }
    EXPECT_EQ(f.nextClicks, int(std::size(kThrows)));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(EventBoundary, ATimerTickThatFailsIsLoggedAndTheNextTickRuns) {
    HandlerForm &f = ui::form<HandlerForm>();
    QStringList expected;
    for (const Throw &t : kThrows) {
        SCOPED_TRACE(t.what);
        f.tmrPoll.onTimer = t.raise;
        f.tmrPoll.fire();
        expected << "Error in tmrPoll_Timer" + t.description;
        EXPECT_EQ(debugLines(), expected);
    }
    f.tmrPoll.onTimer = [&f] { ++f.ticks; };
    f.tmrPoll.fire();
    EXPECT_EQ(f.ticks, 1);
    EXPECT_EQ(debugLines().size(), qsizetype(std::size(kThrows)));
}

} // namespace
