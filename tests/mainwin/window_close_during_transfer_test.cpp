// A window closed from inside the waits of a transfer: it leaves the screen at once and
// goes when the handler has returned; the transfer ends as it would have, on objects
// that are still there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <typeindex>

#include "MainLinkFixture.h"
#include "core/CoreState.h"
#include "diagnostics/KV_Debug.h"
#include "diagnostics/KV_Log_HS.h"
#include "image/Image.h"
#include "link/StreamStart.h"
#include "link/StreamState.h"
#include "link/Waits.h"
#include "link/WriteCommands.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Setting_Summary.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/Online_dialog.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanel.h"
#include "mainwin/FastWriteUndo.h"
#include "prefs/KV_prefs.h"
#include "support/KeepableImage.h"
#include "ui/HandlerScope.h"

namespace {

using testing_support::BoxLine;

struct Window {
    const char *name;
    std::type_index type;
    std::function<ui::Form &()> touch;
    // A window that refuses the close and only hides.
    bool stays;
};

template <class F> Window window(const char *name, bool stays = false) {
    return {name, typeid(F), []() -> ui::Form & { return ui::form<F>(); }, stays};
}

const Window kWindows[] = {
    window<mainwin::BoostProgMain>("main"),
    window<diagnostics::KV_Debug>("debug"),
    window<logwin::KV_Log>("log", true),
    window<prefs::KV_prefs>("pcSettings", true),
    window<logwin::KV_Log_Setup>("logSetup", true),
    window<logwin::KV_Setting_Summary>("settingSummary"),
    window<diagnostics::KV_Log_HS>("highSpeed"),
};

struct Transfer {
    const char *name;
    std::function<void()> run;
    // Started on an open port (which it leaves open); the others open and close it.
    bool onOpenPort = false;
    // Ends online, unless the closed window is the one that holds the stream.
    bool online = false;
    // Runs at each of the transfer's waits (after the close), as the user would.
    std::function<void()> duringWait = nullptr;
};

// Online as the start leaves it: the stream owns the port, the log window's engine is
// attached and its tick and watchdog run.
void streamOnline() {
    auto &stream = boxlink::streamState();
    stream.Box_Online = stream.Logging_busy = stream.Stream_owns_port = true;
    auto &online = ui::form<logwin::KV_Log>().online();
    online.stream().attach();
    online.stream().startTicking();
    boxlink::onlineSession().timer_LogAlert.setTimerEnabled(true);
}

// With the whole first kilobyte waiting for the box.
void fastWrite() {
    streamOnline();
    image::pcImage().mark(0, 1010);
    boxlink::onlineSession().Delayed_Write_Timer.fire();
}

void answerOnlineDialog() {
    if (!ui::forms().loaded<logwin::Online_dialog>()) return;
    auto &d = ui::form<logwin::Online_dialog>();
    if (d.shown() && !boxlink::streamState().Online_dialog_answered) d.ReadButton.click();
}

void capture() {
    ui::form<diagnostics::KV_Log_HS>().Start_HSLogg_Click();
    boxlink::Dummy_Wait_t(0.5);
    ui::form<diagnostics::KV_Log_HS>().Stop_HSLogg_Click();
}

const Transfer kTransfers[] = {
    {"info", [] { ui::form<mainwin::BoostProgMain>().comm().Connect_Info_Click(); }},
    {"read", [] { ui::form<mainwin::BoostProgMain>().comm().Read_bin_command_cmd_Click(); }},
    {"verify", [] { ui::form<mainwin::BoostProgMain>().comm().Verify_bR_Settings_Click(); }},
    {"write", [] { boxlink::Write_bin_command_cmd_Click(boxlink::kNoEngineConfig); }},
    {"logRead", [] { ui::form<mainwin::BoostProgMain>().comm().Read_Logmem_bin_command_cmd_Click(); }},
    {"logWrite", [] { boxlink::Write_Logmem_bin_command_cmd_Click(boxlink::kNoEngineConfig); }},
    {"errRead", [] { ui::form<mainwin::BoostProgMain>().comm().EE_Read_Settings_Click(); }},
    {"errWrite", [] { ui::form<mainwin::BoostProgMain>().comm().EE_Write_Settings_Fast_Click(); }},
    {"streamStart", [] { boxlink::startStream(47); }, true},
    {"cardCheck", [] { ui::form<mainwin::BoostProgMain>().comm().Check_Card_Present_cmd_Click(); }, true},
    {"fastWrite", fastWrite, true, true},
    {"logWriteOnline",
     [] {
         streamOnline();
         ui::form<mainwin::BoostProgMain>().commPanel().Write_Logmem_bin_command_cmd.click();
     },
     true, true},
    {"onlineStart", [] { ui::form<logwin::KV_Log>().online().Start_ONLINE(); }, false, true,
     answerOnlineDialog},
    {"capture", capture},
};

class WindowCloseDuringTransfer : public testing_support::MainLinkFixture,
                                  public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    // The window itself: these drive its timers and start-up.
    mainwin::BoostProgMain &w = shell();
    const Window &closed() const { return kWindows[std::get<0>(GetParam())]; }
    const Transfer &transfer() const { return kTransfers[std::get<1>(GetParam())]; }
    bool endsOnline() const { return transfer().online && closed().type != typeid(logwin::KV_Log); }
};

TEST_P(WindowCloseDuringTransfer, TheWindowGoesAfterTheTransferEndedCleanly) {
    app().box.Box_connected = true;
    app().core.Dataset_ID = 210;
    app().box.Quiet_connect_info = true;
    for (size_t i = 0; i < 2048; ++i)
        app().imageState.CardBytes[i] = uint8_t(i * 7 & 0xFF);
    testing_support::keepableImage(app().imageState.CardBytes);
    const auto imageBefore = app().imageState.CardBytes;
    const auto boxBefore = sim->with([](boxsim::Box &b) { return b.image; });
    app().core.Log_folder = tmp.path();
    if (transfer().onOpenPort) openPort();

    std::map<std::type_index, ui::Form *> objects;
    for (const Window &win : kWindows) {
        ui::Form &f = win.touch();
        f.show();
        objects[win.type] = &f;
    }
    ui::Form *target = objects.at(closed().type);

    int closes = 0;
    fakes->clock->onProcessEvents = [&] {
        if (closes++ == 0) ui::forms().close(closed().type);
        if (transfer().duringWait) transfer().duringWait();
    };
    {
        const ui::HandlerScope running;
        transfer().run();
        fakes->clock->onProcessEvents = nullptr;
        ASSERT_GT(closes, 0) << "the transfer waited";
        EXPECT_FALSE(target->shown()) << "off the screen at once";
        for (const Window &win : kWindows)
            EXPECT_EQ(&win.touch(), objects.at(win.type)) << win.name << " was not created again";
        EXPECT_FALSE(app().transfer.transferBusy());
        EXPECT_FALSE(app().transfer.Fast_write_busy);
        // The main window is still there until the handler returns.
        auto &main = static_cast<mainwin::BoostProgMain &>(*objects.at(typeid(mainwin::BoostProgMain)));
        EXPECT_TRUE(main.commPanel().Read_bin_command_cmd.enabled());
        EXPECT_TRUE(main.commPanel().Write_bin_command_cmd.enabled());
        EXPECT_FALSE(main.commPanel().Read_verify_mode);
        EXPECT_FALSE(static_cast<diagnostics::KV_Log_HS &>(*objects.at(typeid(diagnostics::KV_Log_HS)))
                         .MSComm1.portOpen())
            << "the capture's port";
        // Offline again: no timer of the stream runs on, nothing takes the port's input.
        auto &log = static_cast<logwin::KV_Log &>(*objects.at(typeid(logwin::KV_Log)));
        EXPECT_EQ(app().stream.Box_Online, endsOnline());
        EXPECT_EQ(app().stream.Stream_owns_port, endsOnline());
        EXPECT_EQ(log.online().stream().tick.timerEnabled(), endsOnline());
        EXPECT_EQ(boxlink::onlineSession().timer_LogAlert.timerEnabled(), endsOnline());
        if (!closed().stays) {
            target->show();
            EXPECT_FALSE(target->shown()) << "a closing window is not shown again";
        }
    }
    const auto loaded = ui::forms().loadedTypes();
    EXPECT_EQ(std::find(loaded.begin(), loaded.end(), closed().type) != loaded.end(), closed().stays);
    EXPECT_EQ(port().portOpen(), transfer().online ? endsOnline() : transfer().onOpenPort);
    EXPECT_EQ(app().stream.Logging_busy, endsOnline());
    if (transfer().online && !endsOnline()) {
        EXPECT_FALSE(sim->receivedBytes().endsWith(" bL002F")) << "the stream stays stopped";
    }

    // Either all of the box's image or none of it; the same for the box's side.
    const auto &image = app().imageState.CardBytes;
    const auto box = sim->with([](boxsim::Box &b) { return b.image; });
    EXPECT_TRUE(image == imageBefore || image == box);
    bool boxWhole = true, boxUntouched = true;
    for (size_t i = 0; i <= 1010; ++i) {
        boxWhole &= box[i] == image[i];
        boxUntouched &= box[i] == boxBefore[i];
    }
    EXPECT_TRUE(boxWhole || boxUntouched);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<int, int>> &info) {
    return std::string(kWindows[std::get<0>(info.param)].name) + "_" +
           kTransfers[std::get<1>(info.param)].name;
}

INSTANTIATE_TEST_SUITE_P(EachWindowAndTransfer, WindowCloseDuringTransfer,
                         testing::Combine(testing::Range(0, int(std::size(kWindows))),
                                          testing::Range(0, int(std::size(kTransfers)))),
                         caseName);

} // namespace
