// Going online as the user does, through the real serial port on a pseudo-terminal:
// the start's transfers, live frames into log rows, an edit written while the box
// streams, and the stop.
#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "image/Image.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/Online_dialog.h"
#include "mainwin/CommPanel.h"
#include "mainwin/FastWriteUndo.h"
#include "mainwin/MainLinkFixture.h"

using namespace testing_support;

namespace {

class OnlineOnPty : public MainLinkFixture {
protected:
    // Settings_valid is set so that the dialog enables WRITE without the forced tick. Row
    // calculation becomes a no-op, so these tests follow the row counter and not calculated
    // values. Log files go to the fixture's temporary path.
    OnlineOnPty() : MainLinkFixture(BoxLine::Pty) {
        app().log.Log_Settings_Tab[logging::kUnitNameRow][logging::kUnitNameCell] = "RX30";
        app().core.Settings_valid = true;
        log.online().stream().calculateRow = [](int) {};
        log.files().File1.setPath(tmp.path());
    }
    // Despite the name, write = true answers with WRITE. Start_ONLINE waits for the answer inside
    // its own call, so the click has to come from the event hook, which must be installed
    // beforehand and is removed afterwards.
    void goOnlineReading(bool write = false) {
        fakes->clock->onProcessEvents = [this, write] {
            // Tested before ui::form, which would otherwise load the dialog itself. The next check
            // limits the hook to one click, since it runs on every event pump.
            if (!ui::forms().loaded<logwin::Online_dialog>()) return;
            auto &d = ui::form<logwin::Online_dialog>();
            if (!d.shown() || app().stream.Online_dialog_answered) return;
            if (write)
                d.WriteButton.click();
            else
                d.ReadButton.click();
        };
        log.online().Start_ONLINE();
        fakes->clock->onProcessEvents = nullptr;
    }
    // Real time on the line: the bound only ends a broken run.
    bool streamUntil(long rows) {
        // Each pass waits briefly for input, handles events and fires the stream's tick by hand.
        // The counter may overshoot the target. After 120 seconds the loop gives up and the final
        // comparison returns false.
        auto &clock = app().clock();
        const double start = clock.monotonicSeconds();
        while (app().stream.Online_row_counter < rows && clock.monotonicSeconds() - start < 120) {
            port().waitForInput(20);
            clock.processEvents();
            log.online().stream().tick.fire();
        }
        return app().stream.Online_row_counter >= rows;
    }
    bool boxStreams() {
        // Asks the simulated box itself, so the result does not rest on the application's own
        // flags.
        return sim->with([](boxsim::Box &b) { return b.streaming; });
    }
};

TEST_F(OnlineOnPty, ReadChosenStreamsIntoRowsUntilTheStop) {
    goOnlineReading();
    ASSERT_TRUE(app().stream.Box_Online);
    EXPECT_FALSE(app().transfer.Box_read_error);
    EXPECT_EQ(log.online().cmd_ONLINE.caption(), "DISCONNECT");
    ASSERT_TRUE(streamUntil(10));
    EXPECT_TRUE(boxStreams());

    log.online().Stop_ONLINE();
    EXPECT_FALSE(port().portOpen());
    EXPECT_FALSE(app().stream.Box_Online);
    EXPECT_FALSE(app().stream.Logging_busy);
    EXPECT_FALSE(boxStreams()) << "the box was told to stop";
    EXPECT_EQ(log.online().cmd_ONLINE.caption(), "CONNECT");
}

TEST_F(OnlineOnPty, AnEditReachesTheStreamingBoxAndTheStreamComesBack) {
    goOnlineReading();
    ASSERT_TRUE(streamUntil(5));
    // XOR with a nonzero constant always changes the byte, for example 0x00 to 0x5A, so finding
    // the value in the box proves that the edit arrived.
    const uint8_t value = uint8_t(app().imageState.CardBytes[300] ^ 0x5A);
    image::pcImage().edit(300, value, image::effect::Mark);
    // This call only arms the delayed timer. The write itself runs inside fire() below, while the
    // hook is watching.
    w.fastWriteUndo().Write_Fast_while_logging();
    ASSERT_TRUE(w.fastWriteUndo().Delayed_Write_Timer.timerEnabled());
    // After the block, until the stream owns the port again, nothing watches for a silence.
    int heldWaits = 0;
    // Sticky through |=, so a single pump with either timer running is enough to fail the test.
    bool watchedMeanwhile = false;
    // The hook captures locals by reference, so it must be cleared before they go out of scope.
    fakes->clock->onProcessEvents = [&] {
        if (app().stream.Stream_owns_port || sim->with([](boxsim::Box &b) { return b.packetsReceived; }) == 0)
            return;
        ++heldWaits;
        watchedMeanwhile |=
            log.online().timer_LogAlert.timerEnabled() || log.online().stream().tick.timerEnabled();
    };
    w.fastWriteUndo().Delayed_Write_Timer.fire();
    fakes->clock->onProcessEvents = nullptr;
    // Without at least one counted pump, the check on watchedMeanwhile would pass without having
    // observed anything.
    EXPECT_GT(heldWaits, 0);
    EXPECT_FALSE(watchedMeanwhile);
    EXPECT_TRUE(log.online().timer_LogAlert.timerEnabled() && log.online().stream().tick.timerEnabled())
        << "the watchdog and the tick run again";
    EXPECT_EQ(sim->with([](boxsim::Box &b) { return b.image[300]; }), value);
    EXPECT_EQ(w.comm().rs232_text.text(), "< Settings updated >");
    EXPECT_EQ(app().imageState.CardByte_marks[300], 0);

    const long before = app().stream.Online_row_counter;
    // Leaves room for five more rows: from 89 the target is 94, still below the stop at 100. A
    // higher start could leave streamUntil waiting for its time limit.
    ASSERT_LT(before, 90) << "rows stop at 100 while not recording";
    EXPECT_TRUE(streamUntil(before + 5)) << "frames resume after the write";
    log.online().Stop_ONLINE();
    EXPECT_FALSE(port().portOpen());
}

// WRITE with the box at its fastest stream: LOG WRITE and WRITE run before the stream is
// set up, so no frame is read as the write's answer.
TEST_F(OnlineOnPty, WriteAtTheFastestStreamEndsWrittenAndOnline) {
    sim->setFramePeriod(0.01);
    // Fills 40 bytes with a pattern that wraps at 256: index 100 gives 300, stored as 44, and
    // index 139 gives 417, stored as 161. They go straight into the array, not through edit().
    for (int i = 100; i < 140; ++i)
        app().imageState.CardBytes[size_t(i)] = uint8_t(i * 3);
    goOnlineReading(true);
    EXPECT_EQ(w.comm().rs232_text.text(), "Write finished, M");
    EXPECT_FALSE(app().transfer.Box_write_error);
    EXPECT_FALSE(fakes->messages->sawText("Could not read/write settings, so logging is aborted"));
    ASSERT_TRUE(app().stream.Box_Online && app().stream.Logging_busy);
    ASSERT_TRUE(streamUntil(50));
    // Takes a copy of the box's image, so the comparison does not touch the box while it streams.
    // Only the first 1011 bytes have to match.
    const auto box = sim->with([](boxsim::Box &b) { return b.image; });
    EXPECT_TRUE(std::equal(box.begin(), box.begin() + 1011, app().imageState.CardBytes.begin()));
    log.online().Stop_ONLINE();
}

} // namespace
