/*
 * Checks the serial port object against a simulated box, with each test run once on a
 * pseudo-terminal and once on an in-memory line. The tests cover bytes passing both ways, opening
 * and its refusals, reading and discarding input, and the receive event. Input collects in the
 * port's buffer without events; the handler set in onComm runs only when the program's clock
 * processes events.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "core/Failure.h"
#include "support/LinkFixture.h"

namespace {

using testing_support::BoxLine;
using testing_support::LinkFixture;

// The port's behaviour is the same on a user's device and on the in-memory line.
class Port : public LinkFixture, public ::testing::WithParamInterface<BoxLine> {
protected:
    Port() : LinkFixture(GetParam()) {}
};

QByteArray allByteValues() {
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b += char(i);
    return b;
}

TEST_P(Port, EveryByteValuePassesUnchangedBothWays) {
    openPort();
    const QByteArray all = allByteValues();
    // The values include line ends, null and the flow-control characters, which a terminal not in
    // raw mode would change or swallow. Latin-1 maps each byte to one character, so the strings
    // compare byte for byte.
    sim->send(all + all);
    ASSERT_TRUE(waitForBuffered(512));
    EXPECT_EQ(port().input(), QString::fromLatin1(all + all));

    port().output(QString::fromLatin1(all));
    ASSERT_TRUE(sim->waitForReceived(256, 5.0));
    EXPECT_EQ(sim->receivedBytes(), all);
}

TEST_P(Port, OpensAtEitherSpeedAndRefusesASecondHolder) {
    for (const char *settings : {"115200,n,8,1", "625000,n,8,1"}) {
        openPort(settings);
        EXPECT_TRUE(port().portOpen()) << settings;

        // A second object on the same number must be refused with the "already open" text, not the
        // one for a missing port.
        boxlink::SerialPort other;
        other.setCommPort(kSimCom);
        try {
            other.setPortOpen(true);
            ADD_FAILURE() << "a port held by the program opened again";
        } catch (const core::Failure &f) {
            EXPECT_EQ(f.description(), boxlink::kPortAlreadyOpen);
        }
        // Frees the device, so that the next speed can open it.
        port().setPortOpen(false);
        EXPECT_FALSE(port().portOpen());
    }
}

TEST_P(Port, OpenFailuresAndBadSettings) {
    port().setCommPort(7); // listed nowhere
    try {
        port().setPortOpen(true);
        ADD_FAILURE() << "opened a port that does not exist";
    } catch (const core::Failure &f) {
        EXPECT_EQ(f.description(), boxlink::kInvalidPortNumber);
    }
    EXPECT_FALSE(port().portOpen());

    // The form is speed, parity, data bits, stop bits. The first two strings are incomplete; each
    // of the others has one bad field.
    for (const char *bad : {"", "115200", "fast,n,8,1", "115200,x,8,1", "115200,n,9,1", "115200,n,8,3"}) {
        EXPECT_THROW(port().setSettings(bad), core::Failure) << bad;
        EXPECT_EQ(port().settings(), "115200,n,8,1") << "a refused setting changes nothing";
    }
    EXPECT_THROW(port().setCommPort(0), core::Failure);

    openPort();
    EXPECT_THROW(port().setPortOpen(true), core::Failure) << "opening an open port";
    EXPECT_THROW(port().setCommPort(3), core::Failure) << "the number of an open port";
    port().setPortOpen(false);
    port().setPortOpen(false); // closing a closed port is no error
    // Reading and writing on a closed port throw, so callers have to be ready for a failure when
    // the port goes away.
    EXPECT_THROW(port().input(), core::Failure);
    EXPECT_THROW(port().output(QString("v")), core::Failure);
}

TEST_P(Port, ReadLengthDiscardAndNullCharacters) {
    openPort();
    // The length is given because a plain C string would end at the null character.
    sim->send(QByteArray("abc\0def", 7));
    ASSERT_TRUE(waitForBuffered(7));
    // A length of 2 takes two characters and leaves five; a length of 0 takes everything that is
    // buffered.
    port().setInputLen(2);
    EXPECT_EQ(port().input(), "ab");
    EXPECT_EQ(port().inBufferCount(), 5);
    port().setInputLen(0);
    EXPECT_EQ(port().input(), QString::fromLatin1(QByteArray("c\0def", 5))) << "null characters are kept";

    sim->send("xyz");
    ASSERT_TRUE(waitForBuffered(3));
    // Setting the count to 0 throws the waiting input away.
    port().setInBufferCount(0);
    EXPECT_EQ(port().inBufferCount(), 0);
    EXPECT_EQ(port().input(), "");
}

TEST_P(Port, ReceiveEventRunsOnlyWhenEventsArePumped) {
    openPort();
    int events = 0;
    // Starts at a value no count can have, so it shows whether the handler ran.
    int buffered = -1;
    port().onComm = [&] {
        ++events;
        EXPECT_EQ(port().commEvent(), boxlink::CommEvent::Receive);
        buffered = port().inBufferCount();
        // Reading the input here brings the count back below the threshold.
        port().input();
    };
    sim->send(QByteArray(99, 'x'));
    ASSERT_TRUE(waitForBuffered(99));
    app().clock().processEvents();
    EXPECT_EQ(events, 0) << "below the threshold of 100";

    sim->send("y");
    ASSERT_TRUE(waitForBuffered(100));
    EXPECT_EQ(events, 0) << "reading the count runs no events";
    // Gives the event up to 20 rounds to arrive and stops at the first one.
    for (int i = 0; i < 20 && events == 0; ++i)
        app().clock().processEvents();
    EXPECT_EQ(events, 1);
    EXPECT_EQ(buffered, 100);
}

INSTANTIATE_TEST_SUITE_P(Lines, Port, ::testing::Values(BoxLine::Memory, BoxLine::Pty),
                         testing_support::lineName);

} // namespace
