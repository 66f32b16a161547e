/*
 * Checks the request routine Send_Wait_Rec and the timed waits against a simulated box. A request
 * checks the port, drops old input, pauses while events run, writes, and then polls until the
 * reply has the expected number of characters or the time-out passes; a busy answer leads to a
 * pause and a resend. Faults set on the box steer the answers, and hooks on the clock's event
 * processing change the port in the middle of a request. The last tests swap in a clock that moves
 * only when it is read.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "core/Failure.h"
#include "link/Request.h"
#include "link/Waits.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainWindowParts.h"
#include "support/LinkFixture.h"
#include "ui/Form.h"

namespace {

using boxsim::Fault;
using testing_support::LinkFixture;

class Request : public LinkFixture {};

TEST_F(Request, ClosedPortFailsAtOnceAndSendsNothing) {
    QString reply = "kept";
    EXPECT_FALSE(boxlink::Send_Wait_Rec("v", 0.5, 129, reply));
    // The refusal comes before the reply is cleared, so the caller's old text survives. A port
    // lost later, in the pause after the flush, leaves the reply empty instead.
    EXPECT_EQ(reply, "kept");
    EXPECT_EQ(mainwin::MainWindowParts{}.comm().rs232_text.text(), "Port not open");
    EXPECT_EQ(sim->receivedBytes(), "");
}

TEST_F(Request, CollectsTheAnswerOfTheRequest) {
    openPort();
    QString reply;
    ASSERT_TRUE(boxlink::Send_Wait_Rec("v", 2.0, 129, reply));
    EXPECT_TRUE(reply.startsWith("VELMORARX30\r\n"));
    // The expected length is a minimum: the request succeeds once 129 characters are there, and a
    // read may bring more.
    EXPECT_GE(reply.size(), 129);
    EXPECT_EQ(sim->receivedBytes(), "v");
}

TEST_F(Request, BusyAnswersAreResentElevenTimesThenGivenUp) {
    openPort();
    // A count of -1 keeps the box busy for every "R"; the count of 3 in the next test wears off.
    sim->with([](boxsim::Box &b) { b.addFault(Fault::busy('R', -1)); });
    QString reply;
    ASSERT_TRUE(boxlink::Send_Wait_Rec("b", 2.0, 1, reply));
    // Forgets the "b", so that the log below holds nothing but the request and its resends.
    sim->clearReceived();
    // A time-out long enough that the resends, not the clock, end the request.
    EXPECT_FALSE(boxlink::Send_Wait_Rec("R", 10.0, 1028, reply));
    EXPECT_TRUE(reply.isEmpty()) << "the answer to the last resend is not awaited";
    const auto log = sim->received();
    ASSERT_EQ(log.size(), 12u) << "the request and eleven resends";
    for (size_t i = 1; i < log.size(); ++i) {
        EXPECT_EQ(log[i].byte, 'R');
        EXPECT_GE(log[i].time - log[i - 1].time, 0.05) << "resend " << i << " came without its pause";
    }
    EXPECT_LT(log.back().time - log.front().time, 10.0) << "the resends, not the time-out, ended it";
}

// Three busy answers and then the block take four "R" in all, hence "bRRRR". The exact length of
// 1028 also shows that the busy answers were not left in the reply.
TEST_F(Request, AFewBusyAnswersThenTheBlock) {
    openPort();
    sim->with([](boxsim::Box &b) {
        for (int i = 0; i < 1024; ++i)
            b.image[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 7);
        b.addFault(Fault::busy('R', 3));
    });
    QString reply;
    ASSERT_TRUE(boxlink::Send_Wait_Rec("b", 2.0, 1, reply));
    ASSERT_TRUE(boxlink::Send_Wait_Rec("R", 5.0, 1028, reply));
    EXPECT_EQ(reply.size(), 1028);
    EXPECT_EQ(reply[1028 - 1], QChar('@'));
    // The data starts at index 1, after one leading character. Byte 100 was set to 700, which is
    // 188 in eight bits.
    EXPECT_EQ(reply[1 + 100].unicode(), (100 * 7) & 0xFF);
    EXPECT_EQ(sim->receivedBytes(), "bRRRR");
}

TEST_F(Request, NoCompleteAnswerFailsAndKeepsWhatArrived) {
    openPort();
    sim->with([](boxsim::Box &b) { b.addFault(Fault::shortReply('v', 10)); });
    QString reply;
    EXPECT_FALSE(boxlink::Send_Wait_Rec("v", 0.5, 129, reply));
    // The ten characters that did arrive stay in the reply, so a caller can report them although
    // the request failed.
    EXPECT_EQ(reply, "VELMORARX3");
}

TEST_F(Request, PortFailuresAfterTheWriteAreLoggedOnceAndTheCountDecides) {
    app().debugLog.open(programFile("Debug_file.log"));
    openPort();
    sim->with([](boxsim::Box &b) { b.addFault(Fault::busy('v')); });
    // An event during the pause before the resend closes the port under the request.
    fakes->clock->onProcessEvents = [this] {
        // Waits for the first "v" to reach the box: closing earlier would end the request in the
        // pause before the write, which is the next test's case. Here it is the resend that meets
        // the closed port.
        if (sim->receivedBytes().size() == 1) port().setPortOpen(false);
    };
    QString reply;
    EXPECT_FALSE(boxlink::Send_Wait_Rec("v", 1.5, 129, reply));
    fakes->clock->onProcessEvents = nullptr;
    EXPECT_EQ(debugLines(), QStringList{"Error in Send wait rec" + boxlink::kPortNotOpen});
}

TEST_F(Request, PortLostDuringTheFlushPauseFailsWithoutWriting) {
    app().debugLog.open(programFile("Debug_file.log"));
    openPort();
    // An event handled in the pause after the flush closes the port.
    fakes->clock->onProcessEvents = [this] { port().setPortOpen(false); };
    QString reply = "old reply";
    EXPECT_FALSE(boxlink::Send_Wait_Rec("v", 0.5, 129, reply));
    fakes->clock->onProcessEvents = nullptr;
    EXPECT_EQ(mainwin::MainWindowParts{}.comm().rs232_text.text(), "Port not open");
    EXPECT_TRUE(reply.isEmpty());
    EXPECT_TRUE(debugLines().isEmpty()) << "no write was tried";
    EXPECT_EQ(sim->receivedBytes(), "");
}

// The answer to " " is a single character, so any of the 17 stale ones getting through would break
// the exact comparison.
TEST_F(Request, CharactersQueuedBeforeARequestNeverAppearInItsReply) {
    openPort();
    sim->send("stale stale stale");
    ASSERT_TRUE(waitForBuffered(17));
    QString reply = "old reply";
    ASSERT_TRUE(boxlink::Send_Wait_Rec(" ", 2.0, 1, reply));
    EXPECT_EQ(reply, " ");
}

// Without a request there is no flush and no clearing: the buffered "cd" is added to the caller's
// "ab", and the four characters together meet the expected count.
TEST_F(Request, EmptyRequestOnlyCollectsOntoTheReply) {
    openPort();
    sim->send("cd");
    ASSERT_TRUE(waitForBuffered(2));
    QString reply = "ab";
    // A zero time-out: the read that follows the deadline still counts.
    EXPECT_TRUE(boxlink::Send_Wait_Rec("", 0.0, 4, reply));
    EXPECT_EQ(reply, "abcd");
    EXPECT_EQ(sim->receivedBytes(), "") << "an empty request writes nothing";
}

TEST_F(Request, TheReplyMayHoldMoreThanExpected) {
    openPort();
    sim->send("xyz");
    ASSERT_TRUE(waitForBuffered(3));
    QString reply;
    // One read takes everything buffered, so three characters satisfy a request for one and none
    // are cut off.
    EXPECT_TRUE(boxlink::Send_Wait_Rec("", 1.0, 1, reply));
    EXPECT_EQ(reply, "xyz");
}

// A clock whose monotonic time advances a fixed step per reading and whose time of
// day crosses midnight at once: a wait measured on the time of day would never end.
class SteppingClock final : public platform::Clock {
public:
    // Time passes only by being read, 0.01 s each, so a wait's length can be counted in readings
    // and the test needs no real time.
    double monotonicSeconds() override { return (readings++) * 0.01; }
    QDateTime now() override {
        // Starts 50 ms before midnight, so the date changes after five readings.
        auto t = QDateTime(QDate(2024, 1, 1), QTime(23, 59, 59, 950));
        return t.addMSecs(static_cast<qint64>(readings) * 10);
    }
    void processEvents() override { ++pumps; }
    void sleepMs(int) override {}
    long readings = 0;
    int pumps = 0;
};

TEST_F(Request, WaitsRunOnTheMonotonicClockAcrossMidnight) {
    auto clock = std::make_unique<SteppingClock>();
    // The platform takes ownership of the clock; this pointer stays for reading the counters.
    SteppingClock *c = clock.get();
    app().platform().clock = std::move(clock);

    boxlink::Dummy_Wait_t(0.5);
    // 0.5 s at 0.01 s per reading is 50 steps; the upper limit leaves room for the readings that
    // start and end the wait.
    EXPECT_GE(c->readings, 50);
    EXPECT_LE(c->readings, 53);
    EXPECT_GE(c->pumps, 49) << "events run all through the wait";

    c->pumps = 0;
    boxlink::Dummy_Wait_t(0);
    boxlink::Dummy_Wait_t(-1);
    EXPECT_EQ(c->pumps, 0) << "a wait of zero or less runs no events";

    c->pumps = 0;
    boxlink::Dummy_Wait();
    // About five rounds of events at 0.01 s each, so the fixed pause is near 0.05 s.
    EXPECT_GE(c->pumps, 4);
    EXPECT_LE(c->pumps, 6);
}

TEST_F(Request, UnansweredRequestAcrossMidnightEndsAfterItsTimeOut) {
    openPort();
    sim->with([](boxsim::Box &b) { b.addFault(Fault::silent('v')); });
    auto clock = std::make_unique<SteppingClock>();
    app().platform().clock = std::move(clock);
    QString reply;
    EXPECT_FALSE(boxlink::Send_Wait_Rec("v", 0.5, 129, reply));
    EXPECT_TRUE(reply.isEmpty());
}

TEST_F(Request, PollingRunsNoWindowEvents) {
    openPort();
    int events = 0;
    // At this threshold a single character would raise the event if events were run while the
    // answer comes in, so a count of zero shows that polling leaves them alone.
    port().setRThreshold(1);
    port().onComm = [&] { ++events; };
    QString reply;
    ASSERT_TRUE(boxlink::Send_Wait_Rec("v", 2.0, 129, reply));
    EXPECT_EQ(events, 0);
}

} // namespace
