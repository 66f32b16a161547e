/*
 * Runs the log stream's receive handler on a simulated port. The main test is a table: each row
 * presets the stream's flags, sends one chunk, runs events and then compares the buffer, the
 * flags, the characters left in the port and the calls of the resume hook. The other two tests
 * cover a call made outside a receive event and the debug note for a first chunk without a start
 * marker. State is shared through app().stream, so it has to be set before the events that let the
 * handler run.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "core/Failure.h"
#include "link/ReceiveHandler.h"
#include "support/LinkFixture.h"

namespace {

using testing_support::LinkFixture;

// The defaults are a stream in normal running: logging, synchronised, nothing pending. A row names
// only the flags that differ, so {} as the expected state means the handler changed none of the
// defaults.
struct Flags {
    bool logging = true, busy = false, synced = true, seen = false, resync = false, resyncWait = false;
};

struct Case {
    const char *name;
    Flags before;
    QByteArray chunk;
    QByteArray buffer; // Log_receive_buffer afterwards
    Flags after;
    // Tells a chunk that was refused from one that was taken: an untouched single frame leaves
    // 101, a chunk moved to the buffer leaves 0.
    int left;                  // characters left in the port
    std::vector<bool> resumed; // calls of the log window's hook
};

// Each frame is 2 + 97 + 2 = 101 characters, and its filler letter moves on by one per frame, so a
// lost or swapped frame shows up in the comparison.
QByteArray frames(int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += "PS" + QByteArray(97, char('a' + i)) + "DS";
    return b;
}

class ReceiveHandler : public LinkFixture {};

TEST_F(ReceiveHandler, ThresholdSynchronisationAndResync) {
    const QByteArray f1 = frames(1);
    const QByteArray f2 = frames(2);
    const QByteArray withLf = QByteArray(60, 'z') + "\n" + f1;
    // The first two rows pin the limit: 90 characters stay in the port, 91 are taken. The hook
    // gets true for the first synchronisation and false for a resynchronisation, and is not called
    // for ordinary chunks. A resynchronisation leaves Stream_data_seen as it was, while other
    // taken chunks set it.
    const Case cases[] = {
        {"90 characters wait for more", {}, QByteArray(90, 'x'), "", {}, 90, {}},
        {"91 characters are taken", {}, QByteArray(91, 'x'), QByteArray(91, 'x'), {.seen = true}, 0, {}},
        {"not logging", {.logging = false}, f1, "", {.logging = false}, 101, {}},
        {"handler busy", {.busy = true}, f1, "", {.busy = true}, 101, {}},
        {"first chunk cut at PS",
         {.synced = false},
         "ab" + f2,
         f2,
         {.synced = true, .seen = true},
         0,
         {true}},
        {"first chunk without PS taken whole",
         {.synced = false},
         QByteArray(95, 'q'),
         QByteArray(95, 'q'),
         {.synced = true, .seen = true},
         0,
         {true}},
        {"later chunk taken whole", {}, "ab" + f1, "ab" + f1, {.seen = true}, 0, {}},
        // A frame cut off by the stall leaves only its bytes behind: every chunk of a
        // resynchronisation is kept, and the frame reader keeps its complete frames.
        {"resync before fresh data: kept whole", {.resync = true}, withLf, withLf, {}, 0, {false}},
        {"resync after fresh data: kept whole",
         {.seen = true, .resync = true, .resyncWait = true},
         withLf,
         withLf,
         {.seen = true},
         0,
         {false}},
        {"resync chunk without line feed taken whole",
         {.seen = true, .resync = true},
         "ab" + f1,
         "ab" + f1,
         {.seen = true},
         0,
         {false}},
    };

    auto &stream = app().stream;
    // With a threshold of 1 the port raises its event for short chunks too, so it is the handler's
    // own limit that holds back the 90 characters.
    port().setRThreshold(1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        openPort();
        std::vector<bool> resumed;
        // The hook captures this pass's vector by reference, so it has to be set anew for each
        // row.
        stream.streamResumed = [&](bool first) { resumed.push_back(first); };
        stream.Log_receive_buffer.clear();
        stream.Stream_owns_port = c.before.logging;
        stream.OnComm_busy = c.before.busy;
        stream.Stream_synced = c.before.synced;
        stream.Stream_data_seen = c.before.seen;
        stream.Stream_resync = c.before.resync;
        stream.Stream_resync_wait = c.before.resyncWait;

        sim->send(c.chunk);
        // The whole chunk must be in the port before events run, or the handler could see part of
        // it and judge the wrong length.
        ASSERT_TRUE(waitForBuffered(static_cast<int>(c.chunk.size())));
        // Several rounds of events, so that rows expecting no change have given the handler its
        // chance to act.
        for (int i = 0; i < 5; ++i)
            app().clock().processEvents();

        EXPECT_EQ(stream.Log_receive_buffer, c.buffer);
        EXPECT_EQ(stream.Stream_owns_port, c.after.logging);
        EXPECT_EQ(stream.OnComm_busy, c.after.busy);
        EXPECT_EQ(stream.Stream_synced, c.after.synced);
        EXPECT_EQ(stream.Stream_data_seen, c.after.seen);
        EXPECT_EQ(stream.Stream_resync, c.after.resync);
        EXPECT_EQ(stream.Stream_resync_wait, c.after.resyncWait);
        EXPECT_EQ(port().inBufferCount(), c.left);
        EXPECT_EQ(resumed, c.resumed);
        // An open port refuses to be opened again, so each row closes it for the next.
        port().setPortOpen(false);
    }
}

TEST_F(ReceiveHandler, ActsOnlyOnTheReceiveEvent) {
    auto &stream = app().stream;
    stream.Stream_owns_port = true;
    openPort();
    sim->send(frames(2));
    // Two frames, 2 * 101 = 202 characters, are well over the handler's limit, so only the missing
    // receive event can keep it from reading.
    ASSERT_TRUE(waitForBuffered(202));
    // Called while the port delivers no receive event (as for an error or line notice).
    boxlink::MSComm1_OnComm();
    EXPECT_TRUE(stream.Log_receive_buffer.isEmpty());
    EXPECT_FALSE(stream.Stream_data_seen);
    EXPECT_EQ(port().inBufferCount(), 202);
}

TEST_F(ReceiveHandler, FirstChunkWithoutStartMarkerIsNotedInTheDebugLog) {
    app().debugLog.open(programFile("Debug_file.log"));
    auto &stream = app().stream;
    stream.Stream_owns_port = true;
    port().setRThreshold(1);
    openPort();
    sim->send(QByteArray(95, 'q'));
    ASSERT_TRUE(waitForBuffered(95));
    for (int i = 0; i < 5; ++i)
        app().clock().processEvents();
    // The list holds one entry, so the note must be written exactly once, and the chunk is still
    // kept whole.
    EXPECT_EQ(debugLines(), QStringList{"Error in mscomm1 oncommInvalid procedure call or argument"});
    EXPECT_EQ(stream.Log_receive_buffer, QByteArray(95, 'q'));
}

} // namespace
