// The simulator's high-speed digital stream, on its own clock.
#include <gtest/gtest.h>

#include "boxsim/Simulator.h"

namespace {

TEST(BoxDigitalStream, ABareDStreamsOneBytePerSampleUntilASpace) {
    double now = 0;
    // The simulator takes its time from this variable, so the test decides how much of the stream
    // is due, without waiting.
    boxsim::Simulator sim([&] { return now; });
    sim.take("d");
    now = 1.0;
    const QByteArray first = sim.due();
    // The stream runs at 11520 bytes a second, so the next half second brings 5760.
    ASSERT_EQ(first.size(), 11520);
    now = 1.5;
    // The space ends the stream at 1.5 s, but the bytes due up to then are still handed out.
    sim.take(" ");
    const QByteArray rest = sim.due();
    EXPECT_EQ(rest.size(), 5760) << "up to the space, without an echo";
    now = 3.0;
    EXPECT_TRUE(sim.due().isEmpty()) << "stopped";
    const QByteArray all = first + rest;
    EXPECT_EQ(uint8_t(all[11521]), 255) << "count 11,522 is a sync byte";
    for (int i = 0; i < 11521; ++i)
        ASSERT_NE(uint8_t(all[i]), 255) << i;
}

TEST(BoxDigitalStream, ScriptedBytesAndTheDumpAfterR) {
    double now = 0;
    boxsim::Simulator sim([&] { return now; });
    sim.with([](boxsim::Box &b) { b.digitalByte = [](long count) { return uint8_t(count % 7); }; });
    sim.take("d");
    // Time for exactly three bytes. The count passed to the script starts at 1, so the bytes are
    // 1, 2 and 3.
    now = 3.0 / 11520;
    EXPECT_EQ(sim.due(), QByteArray("\x01\x02\x03", 3));
    sim.take(" ");
    EXPECT_TRUE(sim.due().isEmpty());
    // After "r" the same "d" belongs to the dump command and must not start the stream.
    sim.take("rd");
    const QByteArray dump = sim.due();
    EXPECT_TRUE(dump.startsWith("r")) << "r + d is still the memory dump";
    EXPECT_GT(dump.size(), 100);
    now = 1;
    EXPECT_TRUE(sim.due().isEmpty()) << "no stream after the dump";
    sim.take(" ");
    EXPECT_EQ(sim.due(), " ") << "a space outside the stream is echoed";
}

} // namespace
