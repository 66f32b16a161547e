// The write and verify buttons while the connection poll or the port choice talks to
// the box: they return at once and leave everything as it was.
#include <gtest/gtest.h>

#include <functional>

#include "app/App.h"
#include "mainwin/BoostProgMain.h"
#include "link/WriteCommands.h"
#include "support/LinkFixture.h"

namespace {

class TransferBusyGuard : public testing_support::LinkFixture {};

TEST_F(TransferBusyGuard, ButtonsDoNothingWhileTheBoxIsBeingQueried) {
    const std::pair<const char *, std::function<void()>> buttons[] = {
        {"WRITE", [] { boxlink::Write_bin_command_cmd_Click(); }},
        {"LOG WRITE", [] { boxlink::Write_Logmem_bin_command_cmd_Click(); }},
        {"VERIFY", [] { ui::form<core::BoostProgMain>().Verify_bR_Settings_Click(); }},
    };
    auto &w = ui::form<core::BoostProgMain>();
    app().core.COM_port = kSimCom;
    app().link.Connection_check_busy = true;
    app().core.CardByte_marks[7] = 255;
    for (const auto &[name, press] : buttons) {
        w.Debug_txt.setText("before");
        press();
        EXPECT_TRUE(w.rs232_text.text().isEmpty()) << name;
        EXPECT_EQ(w.Debug_txt.text(), "before") << name;
        EXPECT_FALSE(app().link.Box_write_busy || app().link.Box_read_busy || app().link.Box_write_error)
            << name;
        EXPECT_FALSE(w.Read_verify_mode) << name;
        EXPECT_TRUE(w.Write_bin_command_cmd.enabled()) << name;
        EXPECT_FALSE(port().portOpen()) << name;
        EXPECT_EQ(app().core.CardByte_marks[7], 255) << name;
    }
    EXPECT_EQ(sim->receivedBytes(), "") << "the box is not contacted";
}

} // namespace
