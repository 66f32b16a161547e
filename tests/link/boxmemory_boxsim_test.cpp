// The simulator's switches for one bad block of the log-configuration memory and one
// refused byte of the character-wise memory write.
#include <gtest/gtest.h>

#include "boxsim/Box.h"
#include "link/Checksum.h"

namespace {

using boxsim::Box;
using boxsim::Fault;

// Feeds the box one character at a time, as a line would, and joins all its replies in order.
QByteArray feedBox(Box &box, const QByteArray &bytes) {
    QByteArray out;
    for (char c : bytes)
        for (const auto &r : box.receive(c))
            out += r.bytes;
    return out;
}

// Blocks whose checksum does not match their data.
std::vector<int> badBlocks(const QByteArray &reply) {
    std::vector<int> bad;
    for (int k = 0; k < 10; ++k) {
        // After one leading character, each block takes 1024 data bytes and a two-byte checksum,
        // high byte first: 1027 in all. Block 6 thus starts at 6 * 1027 + 1 = 6163.
        const int start = 1027 * k + 1;
        const int received = (uint8_t(reply[start + 1024]) << 8) | uint8_t(reply[start + 1025]);
        if (boxlink::blockChecksum(reply.mid(start, 1024)) != received) bad.push_back(k);
    }
    return bad;
}

TEST(BoxMemorySwitches, OneBadLogMemoryBlockOrAll) {
    Box box;
    box.addFault(Fault::badChecksum('Y', 1, 6));
    // mid(1) drops the answer to "b", so that the offsets count from the start of the "Y" reply.
    EXPECT_EQ(badBlocks(feedBox(box, "bY").mid(1)), std::vector<int>{6});
    EXPECT_TRUE(badBlocks(feedBox(box, "bY").mid(1)).empty()) << "the switch was for one reply";
    box.addFault(Fault::badChecksum('Y'));
    EXPECT_EQ(badBlocks(feedBox(box, "bY").mid(1)).size(), 10u);
}

TEST(BoxMemorySwitches, RefusedWriteByteIsAnsweredWithoutWAndNotStored) {
    Box box;
    // Hexadecimal 03F3 is 1011, so the third byte sent belongs at 1013. The marker value 0x99
    // shows that the refused 33 was not stored, while 44 still lands at 1014: a refusal does not
    // shift the bytes after it.
    box.masterEeprom[1013] = 0x99;
    box.addFault(Fault::byteError(3));
    EXPECT_EQ(feedBox(box, "bw03F3"
                           "1122334455$ue"),
              "bw$03F3"
              "11w22w33"
              "44w55w"
              "$enduOK");
    const int expected[] = {0x11, 0x22, 0x99, 0x44, 0x55};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(box.masterEeprom[size_t(1011 + i)], expected[i]) << "byte " << 1011 + i;
    EXPECT_EQ(feedBox(box, "bw03F3"
                           "112233$ue"),
              "bw$03F3"
              "11w22w33w"
              "$enduOK")
        << "the next write is clean";
    EXPECT_EQ(box.masterEeprom[1013], 0x33);
}

} // namespace
