// A window closed from inside the waits of a transfer: it leaves the screen at once and
// goes when the handler has returned; the transfer ends as it would have, on objects
// that are still there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <typeindex>

#include "MainLinkFixture.h"
#include "diagnostics/KV_Debug.h"
#include "link/StreamStart.h"
#include "link/WriteCommands.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Setting_Summary.h"
#include "mainwin/CommPanel.h"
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
};

struct Transfer {
    const char *name;
    std::function<void()> run;
    // Started on an open port (which it leaves open); the others open and close it.
    bool onOpenPort = false;
};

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
};

class WindowCloseDuringTransfer : public testing_support::MainLinkFixture,
                                  public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    const Window &closed() const { return kWindows[std::get<0>(GetParam())]; }
    const Transfer &transfer() const { return kTransfers[std::get<1>(GetParam())]; }
};

TEST_P(WindowCloseDuringTransfer, TheWindowGoesAfterTheTransferEndedCleanly) {
    link().Box_connected = true;
    app().core.Dataset_ID = 210;
    link().Quiet_connect_info = true;
    for (size_t i = 0; i < 2048; ++i)
        app().core.CardBytes[i] = uint8_t(i * 7 & 0xFF);
    testing_support::keepableImage(app().core.CardBytes);
    const auto imageBefore = app().core.CardBytes;
    const auto boxBefore = sim->with([](boxsim::Box &b) { return b.image; });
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
    };
    {
        const ui::HandlerScope running;
        transfer().run();
        fakes->clock->onProcessEvents = nullptr;
        ASSERT_GT(closes, 0) << "the transfer waited";
        EXPECT_FALSE(target->shown()) << "off the screen at once";
        for (const Window &win : kWindows)
            EXPECT_EQ(&win.touch(), objects.at(win.type)) << win.name << " was not created again";
        EXPECT_FALSE(link().transferBusy());
        EXPECT_FALSE(link().Fast_write_busy);
        // The main window is still there until the handler returns.
        auto &main = static_cast<mainwin::BoostProgMain &>(*objects.at(typeid(mainwin::BoostProgMain)));
        EXPECT_TRUE(main.comm().Read_bin_command_cmd.enabled());
        EXPECT_TRUE(main.comm().Write_bin_command_cmd.enabled());
        EXPECT_FALSE(main.comm().Read_verify_mode);
        if (!closed().stays) {
            target->show();
            EXPECT_FALSE(target->shown()) << "a closing window is not shown again";
        }
    }
    const auto loaded = ui::forms().loadedTypes();
    EXPECT_EQ(std::find(loaded.begin(), loaded.end(), closed().type) != loaded.end(), closed().stays);
    EXPECT_EQ(port().portOpen(), transfer().onOpenPort);

    // Either all of the box's image or none of it; the same for the box's side.
    const auto &image = app().core.CardBytes;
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
