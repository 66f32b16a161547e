// The simulator's stream switches, so that a failing stream test points at the program.
#include <gtest/gtest.h>

#include "boxsim/Box.h"

namespace {

using boxsim::Box;
using boxsim::Fault;

// A whole frame is 101 bytes, and each fault changes that by its own amount: 101 - 2 = 99, 101 + 1
// = 102, 40 + 61 = 101, and 11 characters of text make 112. The plain case uses a fault on 'z',
// which leaves the frame as it is.
TEST(BoxStreamSwitches, FramesAsTheyLeaveTheBox) {
    struct Case {
        const char *what;
        Fault fault;
        std::vector<int> pieceSizes;
        QByteArray tail; // how the last piece ends
    } cases[] = {
        {"plain", Fault::silent('z'), {101}, "DS"},
        {"two value bytes short", Fault::frameLength(-2), {99}, "DS"},
        {"one value byte more", Fault::frameLength(1), {102}, "DS"},
        {"split", Fault::splitFrame(40, 0.03), {40, 61}, "DS"},
        {"text after it", Fault::extraBytes('P', "adapt write"), {112}, "DSadapt write"},
    };
    for (const auto &c : cases) {
        Box box;
        box.addFault(c.fault);
        const auto pieces = box.nextFrameReplies();
        ASSERT_EQ(pieces.size(), c.pieceSizes.size()) << c.what;
        for (size_t i = 0; i < pieces.size(); ++i)
            EXPECT_EQ(pieces[i].bytes.size(), c.pieceSizes[i]) << c.what;
        EXPECT_TRUE(pieces.back().bytes.endsWith(c.tail)) << c.what;
        EXPECT_TRUE(pieces.front().bytes.startsWith("PS\x2F")) << c.what;
        // Only the second piece of a split frame comes late; a frame in one piece has no delay.
        EXPECT_DOUBLE_EQ(pieces.back().delay, pieces.size() == 2 ? 0.03 : 0.0) << c.what;
        // A fault is used up by one frame, so the next is whole again.
        EXPECT_EQ(box.nextFrameReplies().front().bytes.size(), 101) << c.what << ": only one frame";
    }
}

TEST(BoxStreamSwitches, MarkerValuesHoldBothPairsAlsoAcrossValues) {
    Box box;
    box.markerValues = true;
    // Skips the three leading bytes and takes the 94 value bytes. The pairs at offsets 2 and 4
    // start on even places and those at 7 and 11 on odd ones, so a reader that searches for frame
    // marks meets both kinds inside the data.
    const QByteArray body = box.nextFrame().mid(3, 94);
    EXPECT_EQ(body.mid(2, 4), "PSDS");
    EXPECT_EQ(body.mid(7, 2), "PS");
    EXPECT_EQ(body.mid(11, 2), "DS");
}

} // namespace
