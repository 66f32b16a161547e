// File > Exit chosen from inside the waits of the connection poll or a transfer: the
// windows go once the running handler has returned, and the program's event loop ends
// with 0, as it does for the close box.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QTimer>
#include <functional>

#include "MainLinkFixture.h"
#include "boxsim/Box.h"
#include "core/Context.h"
#include "core/CoreState.h"
#include "image/Image.h"
#include "link/BoxState.h"
#include "link/OnlineSession.h"
#include "link/PortControl.h"
#include "link/StreamState.h"
#include "link/TransferState.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanelFace.h"
#include "mainwin/MainMenus.h"
#include "support/FakePlatform.h"
#include "support/QtViews.h"
#include "ui/EventBoundary.h"

namespace {

using mainwin::BoostProgMain;

struct Running {
    const char *name;
    // Sets the box and the window up for the run.
    std::function<void(boxsim::Simulator &)> prepare;
    // What the event loop runs: the handler that waits while Exit is chosen.
    std::function<void(BoostProgMain &)> run;
    // An edit not yet in the box when Exit comes: the user leaves it, asked once.
    bool editOnItsWay = false;
};

void connected(boxlink::BoxState &box, core::CoreState &core) {
    box.Box_connected = true;
    box.Quiet_connect_info = true;
    core.Dataset_ID = 210;
}

class ExitDuringTransfer : public testing_support::MainLinkFixture,
                           public ::testing::WithParamInterface<Running> {
protected:
    // The window itself: these drive its timers and start-up.
    mainwin::BoostProgMain &w = shell();
    ExitDuringTransfer() : views(testing_support::installQtViews()) {}
    ui::qt::QtViewHost *views;
};

TEST_P(ExitDuringTransfer, TheProgramEndsOnceTheHandlerReturned) {
    // Started, so that its unload is the program's shut-down.
    w.Form_Load();
    GetParam().prepare(*sim);
    w.show();
    ui::form<logwin::KV_Log>().show();
    QAction *exit = views->windowOf(w)->actionOf(w.menus().File_exit);
    ASSERT_NE(exit, nullptr);
    if (GetParam().editOnItsWay) fakes->messages->answers.push_back(platform::Answer::No);

    int waits = 0;
    bool goneDuringTheRun = true;
    fakes->clock->onProcessEvents = [&] {
        // Ctrl+Q, twice: the second finds the windows already going.
        if (waits++ < 2) exit->trigger();
    };
    QTimer::singleShot(0, [&] {
        ui::runFromEventLoop(GetParam().name, [&] {
            GetParam().run(w);
            fakes->clock->onProcessEvents = nullptr;
            goneDuringTheRun = !ui::forms().loaded<BoostProgMain>();
            EXPECT_FALSE(app().transfer.transferBusy());
            EXPECT_FALSE(app().transfer.Connection_check_busy);
        });
        // Nothing may keep the program alive; a test that fails must not hang.
        if (!ui::forms().empty()) QCoreApplication::exit(1);
    });
    const int rc = QCoreApplication::exec();

    EXPECT_GT(waits, 1) << "the handler waited";
    EXPECT_FALSE(goneDuringTheRun) << "the main window stays until its handler has returned";
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(app().forms.empty());
    EXPECT_TRUE(app().core.Exiting);
    EXPECT_FALSE(port().portOpen());
    EXPECT_FALSE(app().stream.Box_Online);
    EXPECT_FALSE(app().stream.Logging_busy);
    EXPECT_EQ(fakes->messages->texts().filter("neither written to the box nor saved").size(),
              GetParam().editOnItsWay ? 1 : 0)
        << "one question for the edit, whatever the second Ctrl+Q";
}

const Running kRunning[] = {
    {"poll",
     [](boxsim::Simulator &sim) {
         sim.with([](boxsim::Box &b) { b.addFault(boxsim::Fault::silent(0, -1)); });
     },
     [](BoostProgMain &w) { w.Check_connection_timer.fire(); }},
    {"read", [](boxsim::Simulator &) { connected(boxlink::boxState(), core::state()); },
     [](BoostProgMain &w) { w.comm().Read_bin_command_cmd_Click(); }},
    {"logRead", [](boxsim::Simulator &) { connected(boxlink::boxState(), core::state()); },
     [](BoostProgMain &w) { w.comm().Read_Logmem_bin_command_cmd_Click(); }},
    // Online, an edit's quiet second over: Exit comes in the fast write's waits.
    {"fastWrite", [](boxsim::Simulator &) { connected(boxlink::boxState(), core::state()); },
     [](BoostProgMain &) {
         auto &stream = boxlink::streamState();
         ASSERT_TRUE(boxlink::Control_MSComm(true));
         stream.Box_Online = stream.Logging_busy = stream.Stream_owns_port = true;
         image::pcImage().edit(300, 7, image::effect::Mark);
         boxlink::onlineSession().Write_Fast_while_logging();
         boxlink::onlineSession().Delayed_Write_Timer.fire();
         EXPECT_FALSE(boxlink::transferState().Fast_write_busy);
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Running, ExitDuringTransfer, testing::ValuesIn(kRunning),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
