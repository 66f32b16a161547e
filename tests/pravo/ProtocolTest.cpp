// Request blocks and reply rules, without a reader.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CardFixture.h"
#include "Protocol.h"

namespace pravo_test {
namespace {

using namespace pravo;

// The size is a template parameter because the blocks differ in length: a request block has 12
// bytes and a byte block 8.
template <size_t N> std::string hexOf(const std::array<uint8_t, N> &block) {
    return hex(std::vector<uint8_t>(block.begin(), block.end()));
}

TEST(ProtocolTest, ControlCodesAreTheVendorCodes) {
    EXPECT_EQ(ctl::Connect, 0x00312000u);
    EXPECT_EQ(ctl::Read, 0x0031200Cu);
    EXPECT_EQ(ctl::WriteByte, 0x0031201Cu);
    EXPECT_EQ(ctl::EndRead, 0x00312024u);
}

// A request block is three 32-bit words: command, length, address. Length 256 is 0x100 and so goes
// out as 00 01 00 00. In a byte block the data follows the command directly, and address 1021,
// 0x3FD, goes out as FD 03 00 00.
TEST(ProtocolTest, BlocksAreLittleEndianWithUnusedBytesZero) {
    EXPECT_EQ(hexOf(requestBlock(0x0E, 56, 200)), hex("0E000000 38000000 C8000000"));
    EXPECT_EQ(hexOf(requestBlock(0xA0, 256, 0x01020304)), hex("A0000000 00010000 04030201"));
    EXPECT_EQ(hexOf(byteBlock(0xF2, 0x00, 1021)), hex("F2000000 FD030000"));
    EXPECT_EQ(hexOf(byteBlock(0x39, 0xFF, 0)), hex("39FF0000 00000000"));

    const uint8_t data[] = {1, 2, 3};
    const auto page = pageBlock(0x73, data, 256);
    // The command takes byte 0 and the data up to 256 bytes from byte 1. Three bytes of padding
    // bring the length to offset 260 and the address to 264, which makes 268 in all. Address 256
    // is 0x100, so byte 264 stays 0 and byte 265 is 1.
    std::array<uint8_t, 268> expected{};
    expected[0] = 0x73;
    expected[1] = 1, expected[2] = 2, expected[3] = 3;
    expected[260] = 3;
    expected[265] = 1; // address 256
    EXPECT_EQ(page, expected);
}

TEST(ProtocolTest, OnlyOneByteOneAcknowledges) {
    const std::vector<std::pair<std::vector<uint8_t>, bool>> cases = {
        {{0x01}, true},  {{}, false},           {{0x00}, false},
        {{0x02}, false}, {{0x01, 0x00}, false}, {{0x01, 0x01}, false},
    };
    for (const auto &[reply, ack] : cases)
        EXPECT_EQ(isAck(reply), ack) << hex(reply);
}

// Byte 0 is the status, the ATR starts at byte 1 and its length stands at byte 36, which leaves
// room for 35 ATR bytes. A length beyond that is still reported, but the ATR comes back empty
// instead of being read past its field.
TEST(ProtocolTest, ResetReplyIsReadOnlyAtItsFullLength) {
    std::vector<uint8_t> reply(40, 0);
    reply[0] = 0;
    reply[1] = 0xA2, reply[2] = 0x13, reply[3] = 0x10, reply[4] = 0x91;
    reply[36] = 4;
    const auto r = parseResetReply(reply);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 0);
    EXPECT_EQ(r->atrLength, 4u);
    EXPECT_EQ(hex(std::vector<uint8_t>(r->atr.begin(), r->atr.end())), "A2131091");

    reply[36] = 40; // past the reply's room: no ATR to take
    EXPECT_EQ(parseResetReply(reply)->atrLength, 40u);
    EXPECT_TRUE(parseResetReply(reply)->atr.empty());

    EXPECT_FALSE(parseResetReply(std::vector<uint8_t>(39, 0)));
    EXPECT_FALSE(parseResetReply(std::vector<uint8_t>(41, 0)));
}

// The four bytes must match as a whole. A changed last byte, a shorter ATR or an extra byte gives
// 0, meaning no known type.
TEST(ProtocolTest, CardTypeFromAtr) {
    const std::vector<std::pair<std::vector<uint8_t>, uint8_t>> cases = {
        {{0xA2, 0x13, 0x10, 0x91}, 1}, {{0x92, 0x23, 0x10, 0x91}, 2},       {{0xA2, 0x13, 0x10, 0x90}, 0},
        {{0xA2, 0x13, 0x10}, 0},       {{0xA2, 0x13, 0x10, 0x91, 0x00}, 0}, {{}, 0},
    };
    for (const auto &[atr, type] : cases)
        EXPECT_EQ(detectCardTypeFromAtr(atr), type) << hex(atr);
}

// A piece is an address and a length. From 200 there are 256 - 200 = 56 bytes to the page end, so
// 300 bytes split into 56 and the remaining 244 at 256. A length of zero still yields one empty
// piece, so a caller looping over the pieces runs once.
TEST(ProtocolTest, PiecesNeverCrossAPage) {
    using P = std::vector<Piece>;
    EXPECT_EQ(pieces(200, 300), (P{{200, 56}, {256, 244}}));
    EXPECT_EQ(pieces(0, 1024), (P{{0, 256}, {256, 256}, {512, 256}, {768, 256}}));
    EXPECT_EQ(pieces(255, 2), (P{{255, 1}, {256, 1}}));
    EXPECT_EQ(pieces(10, 0), (P{{10, 0}}));
    EXPECT_EQ(pieces(256, 256), (P{{256, 256}}));
}

TEST(ProtocolTest, ByteWriteCommandByTypeAddressAndZone) {
    struct Case {
        uint8_t type;
        unsigned zone;
        uint64_t address;
        std::optional<uint8_t> command;
    };
    // The rows sit on both sides of each limit: 256, 1024, 2048 and 65536 are the first addresses
    // without a command for types 1 to 4 in zone 0. For type 2 the command grows by 0x40 per
    // 256-byte page, so 1023 in page 3 gives 0x33 + 0xC0 = 0xF3.
    const Case cases[] = {
        {1, 0, 255, 0x38},  {1, 1, 0, 0x3C},   {1, 2, 3, 0x39},    {1, 3, 0, {}},       {1, 0, 256, {}},
        {2, 0, 0, 0x33},    {2, 0, 256, 0x73}, {2, 0, 1023, 0xF3}, {2, 0, 1024, {}},    {2, 1, 0, {}},
        {3, 0, 2047, 0xA0}, {3, 0, 2048, {}},  {3, 1, 0, {}},      {4, 0, 65535, 0xA0}, {4, 0, 65536, {}},
        {0, 0, 0, {}},      {5, 0, 0, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(byteWriteCommand(c.type, c.zone, c.address), c.command)
            << "type " << int(c.type) << " zone " << c.zone << " address " << c.address;
}

TEST(ProtocolTest, Sle4442CounterSteps) {
    // Going through every byte value shows that 7, 6 and 4 alone have a successor. The 0 after 4
    // is a real value, not the empty result that 0 itself gives.
    for (int c = 0; c < 256; ++c) {
        const auto next = nextSle4442Counter(static_cast<uint8_t>(c));
        switch (c) {
        case 7:
            EXPECT_EQ(next, 6);
            break;
        case 6:
            EXPECT_EQ(next, 4);
            break;
        case 4:
            EXPECT_EQ(next, 0);
            break;
        default:
            EXPECT_FALSE(next) << c;
        }
    }
}

} // namespace
} // namespace pravo_test
