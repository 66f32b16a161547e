// The write and verify buttons while the connection poll or the port choice talks to
// the box: they return at once, leave everything as it was and wait their turn.
#include <gtest/gtest.h>

#include <functional>

#include "app/App.h"
#include "core/Failure.h"
#include "link/TransferGuard.h"
#include "link/WriteCommands.h"
#include "mainwin/BoostProgMain.h"
#include "support/LinkFixture.h"

namespace {

class TransferBusyGuard : public testing_support::LinkFixture {};

TEST_F(TransferBusyGuard, ButtonsDoNothingWhileTheBoxIsBeingQueried) {
    const std::pair<const char *, std::function<void()>> buttons[] = {
        {"WRITE", [] { boxlink::Write_bin_command_cmd_Click(boxlink::kNoEngineConfig); }},
        {"LOG WRITE", [] { boxlink::Write_Logmem_bin_command_cmd_Click(boxlink::kNoEngineConfig); }},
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
    EXPECT_EQ(app().link.Deferred_transfers.size(), std::size(buttons)) << "none is dropped";
}

TEST_F(TransferBusyGuard, FlagAndButtonsComeBackWhenTheGuardedCodeThrows) {
    using boxlink::TransferGuard;
    auto &w = ui::form<core::BoostProgMain>();
    auto &link = app().link;
    link.Fast_write_busy = true;
    const auto transfer = [&] {
        TransferGuard writing(link.Box_write_busy, TransferGuard::Buttons::Off);
        writing.alsoClears(link.Fast_write_busy);
        EXPECT_TRUE(link.Box_write_busy);
        EXPECT_FALSE(w.Write_bin_command_cmd.enabled());
        EXPECT_FALSE(w.Read_bin_command_cmd.enabled());
        throw core::Failure("Port lost");
    };
    EXPECT_THROW(transfer(), core::Failure);
    EXPECT_FALSE(link.Box_write_busy);
    EXPECT_FALSE(link.Fast_write_busy);
    EXPECT_TRUE(w.Write_bin_command_cmd.enabled());
    EXPECT_TRUE(w.Read_bin_command_cmd.enabled());

    // A guard that leaves the buttons alone does not turn them on at its end.
    w.Handle_button_enable(false);
    EXPECT_THROW(([&] {
                     TransferGuard checking(link.Connection_check_busy);
                     throw core::Failure("Port lost");
                 }()),
                 core::Failure);
    EXPECT_FALSE(link.Connection_check_busy);
    EXPECT_FALSE(w.Write_bin_command_cmd.enabled());
}

} // namespace
