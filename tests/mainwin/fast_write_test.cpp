// Edits reach an online box one second after the last, as one block write between the
// stream's stop and its restart; offline they wait with their marks.
#include <gtest/gtest.h>

#include <algorithm>

#include "image/Image.h"
#include "link/OnlineSession.h"
#include "logwin/LogOnlinePanel.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainLinkFixture.h"

using namespace testing_support;
using boxsim::Fault;

namespace {

// Drives the delayed write by hand: edit() changes the PC image with a mark and asks for a write,
// and tick() fires the timer that would end the quiet second. The tests then read the bytes the
// simulator received, the simulator's own image and the marks. A mark is 255 while an edit still
// has to reach the box and 0 once it has. Hooks on the fake clock's event processing act inside
// the write's waits, where a further edit or a closing window can come in.
class FastWrite : public MainLinkFixture {
protected:
    // Online as the start leaves it: the port open and the stream's input taken.
    void online() {
        // The port must be open before the flags claim a running stream. Clearing the received
        // bytes afterwards lets sent() begin with the write's own "Q".
        openPort();
        app().stream.Box_Online = app().stream.Logging_busy = app().stream.Stream_owns_port = true;
        sim->clearReceived();
    }
    void edit(int byte, uint8_t value) {
        image::pcImage().edit(byte, value, image::effect::Mark);
        boxlink::onlineSession().Write_Fast_while_logging();
    }
    // The quiet second runs out.
    void tick() { boxlink::onlineSession().Delayed_Write_Timer.fire(); }
    uint8_t mark(int byte) { return app().imageState.CardByte_marks[size_t(byte)]; }
    QByteArray header(int first, int count) {
        // High byte first, for both the start and the count: header(300, 1) is 01 2C 00 01.
        const char bytes[] = {char(first >> 8), char(first & 0xFF), char(count >> 8), char(count & 0xFF)};
        return QByteArray(bytes, 4);
    }
};

TEST_F(FastWrite, OneEditIsWrittenAfterTheQuietSecondBetweenStopAndRestart) {
    online();
    edit(300, 0x5A);
    EXPECT_TRUE(boxlink::onlineSession().Delayed_Write_Timer.timerEnabled());
    EXPECT_TRUE(sent().isEmpty());
    tick();
    const QByteArray s = sent();
    // "Q" comes ahead of the block and the stream's start command ends the transmission, so the
    // block lies between the two.
    ASSERT_TRUE(s.startsWith("QbW" + header(300, 1))) << s.toHex().toStdString();
    EXPECT_TRUE(s.endsWith(" bL002F")) << s.toStdString();
    EXPECT_EQ(sim->with([](boxsim::Box &b) { return b.image[300]; }), 0x5A);
    EXPECT_TRUE(w.comm().Write_trace.contains("Fast write 1 Bytes " + time()));
    EXPECT_EQ(w.comm().rs232_text.text(), "< Settings updated >");
    EXPECT_EQ(mark(300), 0);
    EXPECT_FALSE(boxlink::onlineSession().Delayed_Write_Timer.timerEnabled());
    EXPECT_FALSE(app().transfer.Fast_write_busy);
    EXPECT_TRUE(app().stream.Stream_owns_port);
}

TEST_F(FastWrite, EditsWithinTheSecondGoAsOneBlockFromFirstToLast) {
    online();
    edit(10, 1);
    edit(900, 2);
    tick();
    // The span runs from the lowest to the highest edited byte, both included: 900 - 10 + 1 = 891.
    // The unedited bytes between them are sent too.
    EXPECT_TRUE(sent().startsWith("QbW" + header(10, 891))) << sent().left(12).toHex().toStdString();
    EXPECT_EQ(sent().count("bW"), 1);
}

TEST_F(FastWrite, EditsEveryHalfSecondWaitForTheLast) {
    online();
    for (int i = 0; i < 10; ++i) {
        edit(100 + i, uint8_t(i));
        // Each edit starts the second again: the timer is re-armed, nothing is sent.
        EXPECT_TRUE(boxlink::onlineSession().Delayed_Write_Timer.timerEnabled());
        EXPECT_TRUE(sent().isEmpty());
    }
    tick();
    EXPECT_EQ(sent().count("bW"), 1);
}

TEST_F(FastWrite, AnEditDuringTheWritesWaitsFollowsInTheNextWrite) {
    online();
    edit(300, 7);
    bool edited = false;
    fakes->clock->onProcessEvents = [&] {
        // After the write took its span: during the block write or the wait after it.
        if (edited || !app().transfer.Fast_write_busy || app().stream.Stream_owns_port) return;
        edited = true;
        edit(301, 9);
    };
    tick();
    fakes->clock->onProcessEvents = nullptr;
    ASSERT_TRUE(edited);
    EXPECT_EQ(sent().count("bW"), 1) << "never a second write in flight";
    // The new edit came after the span was taken, so finishing the write must not clear its mark;
    // otherwise the byte would never be sent.
    EXPECT_EQ(mark(301), 255);
    EXPECT_TRUE(boxlink::onlineSession().Delayed_Write_Timer.timerEnabled());
    sim->clearReceived();
    tick();
    EXPECT_TRUE(sent().contains("bW" + header(301, 1))) << sent().toHex().toStdString();
    EXPECT_EQ(mark(301), 0);
}

// Not queued behind the holder: a queued write would outlive the edit's handler.
TEST_F(FastWrite, AnEditWhileTheConnectionCheckHoldsThePortWaitsForTheNextQuietSecond) {
    online();
    edit(300, 0x5A);
    // Stands for another user of the port at the moment the quiet second ends.
    app().transfer.Connection_check_busy = true;
    tick();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(mark(300), 255);
    // The timer is armed again, so the write is tried at the next tick without a further edit.
    EXPECT_TRUE(boxlink::onlineSession().Delayed_Write_Timer.timerEnabled());
    EXPECT_TRUE(app().transfer.Deferred_transfers.empty());
    app().transfer.Connection_check_busy = false;
    tick();
    EXPECT_TRUE(sent().startsWith("QbW" + header(300, 1))) << sent().left(12).toHex().toStdString();
    EXPECT_EQ(mark(300), 0);
}

TEST_F(FastWrite, BothBlockWritesRefusedKeepTheMarksAndSayNotUpdated) {
    online();
    // The fault has to hit the retry as well as the first block; with one refusal the fallback
    // would succeed.
    sim->with([](boxsim::Box &b) { b.addFault(Fault::shortReply('W', 5, 2)); });
    edit(300, 3);
    tick();
    EXPECT_TRUE(app().transfer.Box_write_error);
    // The mark stays, so the edit still counts as unsent although the stream is running again.
    EXPECT_EQ(mark(300), 255);
    EXPECT_NE(w.comm().rs232_text.text(), "< Settings updated R2E>");
    EXPECT_TRUE(w.comm().rs232_text.text().contains("NOT updated"));
    EXPECT_TRUE(w.comm().Write_trace.contains("Fast write retry2 error"));
    EXPECT_TRUE(app().stream.Stream_owns_port);
    EXPECT_FALSE(app().transfer.Fast_write_busy);
}

TEST_F(FastWrite, ARefusedBlockFallsBackToTheFirstKilobyteButItsLastByte) {
    online();
    // Bytes 5, 1022 and 1023 are changed without a mark or a write request. They can reach the box
    // only through the fallback block, which shows how far that block goes.
    app().imageState.CardBytes[5] = 0x55;
    app().imageState.CardBytes[1022] = 0x66;
    app().imageState.CardBytes[1023] = 0x77;
    sim->with([](boxsim::Box &b) {
        b.image[1023] = 0x11;
        b.addFault(Fault::refuseBlock());
    });
    edit(300, 0x5A);
    tick();
    const QByteArray s = sent();
    EXPECT_EQ(s.count("bW"), 2) << s.toHex().toStdString();
    // The fallback follows the refused single-byte block and starts at 0 with a count of 1023, so
    // 1022 is the last address it covers.
    EXPECT_LT(s.indexOf("bW" + header(300, 1)), s.indexOf("bW" + header(0, 1023)));
    EXPECT_TRUE(s.endsWith(" bL002F")) << "the stream starts again";
    const auto box = sim->with([](boxsim::Box &b) { return b.image; });
    EXPECT_TRUE(std::equal(box.begin(), box.begin() + 1023, app().imageState.CardBytes.begin()))
        << "bytes 0..1022 as the PC has them";
    EXPECT_EQ(box[1023], 0x11) << "the kilobyte's last byte is not sent";
    EXPECT_EQ(w.comm().rs232_text.text(), "< Settings updated R2>");
    EXPECT_TRUE(w.comm().Write_trace.contains("Fast write retry2 1024 Bytes " + time()));
    EXPECT_FALSE(app().transfer.Box_write_error);
    EXPECT_EQ(mark(300), 0);
    EXPECT_FALSE(app().transfer.Fast_write_busy);
    EXPECT_TRUE(app().stream.Stream_owns_port);
}

// The log window holds the stream: closed inside the write's waits it ends the
// connection, and the write must neither restart the stream nor use the closed port.
TEST_F(FastWrite, ClosingTheLogWindowDuringTheWriteLeavesTheStreamStopped) {
    online();
    // Both timers are switched on here so that the checks at the end show the closing window
    // stopping them.
    log.online().stream().tick.setTimerEnabled(true);
    boxlink::onlineSession().timer_LogAlert.setTimerEnabled(true);
    edit(300, 7);
    bool closed = false;
    // Waits until the simulator has received a packet, so the window closes after the block has
    // arrived. This is why the byte is in the box and its mark is cleared although the connection
    // ends.
    fakes->clock->onProcessEvents = [&] {
        // In the box's settling second after the block.
        if (closed || sim->with([](boxsim::Box &b) { return b.packetsReceived; }) == 0) return;
        closed = true;
        app().forms.close<logwin::KV_Log>();
    };
    tick();
    fakes->clock->onProcessEvents = nullptr;
    ASSERT_TRUE(closed);
    EXPECT_FALSE(port().portOpen());
    EXPECT_FALSE(app().stream.Box_Online);
    EXPECT_FALSE(app().stream.Stream_owns_port);
    EXPECT_FALSE(app().transfer.Fast_write_busy);
    EXPECT_FALSE(log.online().stream().tick.timerEnabled());
    EXPECT_FALSE(boxlink::onlineSession().timer_LogAlert.timerEnabled());
    const QByteArray s = sent();
    EXPECT_TRUE(s.endsWith("Q")) << s.right(12).toStdString();
    EXPECT_EQ(s.indexOf(" bL"), -1) << "no stream start on a closed port";
    EXPECT_EQ(sim->with([](boxsim::Box &b) { return b.image[300]; }), 7);
    EXPECT_EQ(mark(300), 0) << "the block reached the box";
    // This status would mean that the write had gone on to use the port after the window closed
    // it.
    EXPECT_NE(w.comm().rs232_text.text(), "Port not open");
}

TEST_F(FastWrite, OfflineEditsSendNothingArmNothingAndKeepTheirMarks) {
    edit(300, 3);
    EXPECT_FALSE(boxlink::onlineSession().Delayed_Write_Timer.timerEnabled());
    EXPECT_EQ(mark(300), 255);
    // An open port alone is not enough: without a running stream the second edit must not arm the
    // timer either.
    openPort();
    sim->clearReceived();
    edit(301, 4); // port open, but no stream
    EXPECT_FALSE(boxlink::onlineSession().Delayed_Write_Timer.timerEnabled());
    EXPECT_TRUE(sent().isEmpty());
}

} // namespace
