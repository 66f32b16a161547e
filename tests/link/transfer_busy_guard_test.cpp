// The write and verify buttons while the connection poll or the port choice talks to
// the box: they return at once and leave everything as it was; behind the poll they
// wait their turn.
#include <gtest/gtest.h>

#include <functional>

#include "app/App.h"
#include "core/CoreState.h"
#include "core/Failure.h"
#include "link/TransferGuard.h"
#include "link/WriteCommands.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainWindowParts.h"
#include "support/LinkFixture.h"

namespace {

// Runs the transfer button handlers against the shared flags in app().transfer and checks what
// those flags let through. The first test raises the flags by hand, as a poll or a port scan would
// hold them, and presses each handler. The second lets TransferGuard raise and lower them around
// code that throws, and reads the flags and buttons after unwinding.
class TransferBusyGuard : public testing_support::LinkFixture {};

TEST_F(TransferBusyGuard, ButtonsDoNothingWhileTheBoxIsBeingQueried) {
    // The handlers are called directly, so it is their own early return that is tested, not a
    // disabled button.
    const std::pair<const char *, std::function<void()>> buttons[] = {
        {"WRITE", [] { boxlink::Write_bin_command_cmd_Click(boxlink::kNoEngineConfig); }},
        {"LOG WRITE", [] { boxlink::Write_Logmem_bin_command_cmd_Click(boxlink::kNoEngineConfig); }},
        {"VERIFY", [] { mainwin::MainWindowParts{}.comm().Verify_bR_Settings_Click(); }},
    };
    // The poll's step queues them; the port scan's does not (they are asked again).
    const struct {
        const char *holder;
        bool poll;
        size_t queued;
    } holders[] = {{"poll", true, std::size(buttons)}, {"port scan", false, 0}};
    const mainwin::MainWindowParts w = mainwin::MainWindowParts::built();
    app().core.COM_port = kSimCom;
    // A marker value: a handler that got as far as resetting the card byte marks would change it.
    app().imageState.CardByte_marks[7] = 255;
    for (const auto &h : holders) {
        app().transfer.Connection_check_busy = true;
        // Connection_check_busy is up for both holders, so this flag alone decides whether a press
        // is queued or dropped.
        app().transfer.Poll_holds_port = h.poll;
        // Emptied for each holder, so the size checked after the presses counts this round only: 3
        // for the poll, 0 for the port scan.
        app().transfer.Deferred_transfers.clear();
        for (const auto &[name, press] : buttons) {
            w.transferLog().setText("before");
            press();
            EXPECT_TRUE(w.comm().rs232_text.text().isEmpty()) << h.holder << ": " << name;
            EXPECT_EQ(w.transferLog().text(), "before") << h.holder << ": " << name;
            EXPECT_FALSE(app().transfer.Box_write_busy || app().transfer.Box_read_busy ||
                         app().transfer.Box_write_error)
                << h.holder << ": " << name;
            EXPECT_FALSE(w.comm().Read_verify_mode) << h.holder << ": " << name;
            EXPECT_TRUE(w.comm().Write_bin_command_cmd.enabled()) << h.holder << ": " << name;
            EXPECT_FALSE(port().portOpen()) << h.holder << ": " << name;
            EXPECT_EQ(app().imageState.CardByte_marks[7], 255) << h.holder << ": " << name;
        }
        // Checked after all three presses, so a byte sent by any of them shows here.
        EXPECT_EQ(sim->receivedBytes(), "") << h.holder << ": the box is not contacted";
        EXPECT_EQ(app().transfer.Deferred_transfers.size(), h.queued) << h.holder;
    }
    app().transfer.Deferred_transfers.clear();
    app().transfer.Connection_check_busy = false;
    app().transfer.Poll_holds_port = false;
}

TEST_F(TransferBusyGuard, FlagAndButtonsComeBackWhenTheGuardedCodeThrows) {
    using boxlink::TransferGuard;
    const mainwin::MainWindowParts w = mainwin::MainWindowParts::built();
    auto &transfers = app().transfer;
    // Raised by hand before the guard exists; otherwise the check that it ends up false would
    // prove nothing.
    transfers.Fast_write_busy = true;
    const auto transfer = [&] {
        TransferGuard writing(transfers.Box_write_busy, TransferGuard::Buttons::Off);
        writing.alsoClears(transfers.Fast_write_busy);
        EXPECT_TRUE(transfers.Box_write_busy);
        EXPECT_FALSE(w.comm().Write_bin_command_cmd.enabled());
        EXPECT_FALSE(w.comm().Read_bin_command_cmd.enabled());
        // Nothing after the throw runs, so only the guard's destructor can lower both flags and
        // turn the buttons back on.
        throw core::Failure("Port lost");
    };
    EXPECT_THROW(transfer(), core::Failure);
    EXPECT_FALSE(transfers.Box_write_busy);
    EXPECT_FALSE(transfers.Fast_write_busy);
    EXPECT_TRUE(w.comm().Write_bin_command_cmd.enabled());
    EXPECT_TRUE(w.comm().Read_bin_command_cmd.enabled());

    // A guard that leaves the buttons alone does not turn them on at its end.
    w.Handle_button_enable(false);
    EXPECT_THROW(([&] {
                     // Made without the Buttons argument, so this guard looks after the flag
                     // alone.
                     TransferGuard checking(transfers.Connection_check_busy);
                     throw core::Failure("Port lost");
                 }()),
                 core::Failure);
    EXPECT_FALSE(transfers.Connection_check_busy);
    EXPECT_FALSE(w.comm().Write_bin_command_cmd.enabled());
}

} // namespace
