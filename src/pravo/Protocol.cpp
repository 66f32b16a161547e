/*
 * Translates between card operations and the reader's byte format, with no I/O and no state.
 * Command lookups and the reply parser answer nullopt when the input is outside what they know.
 * Numbers in blocks are 32-bit little-endian fields, and unused bytes stay zero.
 */
#include "Protocol.h"

#include <algorithm>

namespace pravo {
namespace {

// Shifting makes the order independent of the host: 1022 (0x3FE) is stored as FE 03 00 00.
void put32(uint8_t *at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t get32(const uint8_t *at) {
    return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<uint32_t>(at[3]) << 24);
}

} // namespace

std::optional<uint8_t> sle4442ReadCommand(unsigned zone) {
    if (zone >= std::size(cmd::Sle4442Read)) return std::nullopt;
    return cmd::Sle4442Read[zone];
}

std::optional<uint8_t> sle4442WriteCommand(unsigned zone) {
    if (zone >= std::size(cmd::Sle4442Write)) return std::nullopt;
    return cmd::Sle4442Write[zone];
}

std::optional<uint8_t> byteWriteCommand(uint8_t type, unsigned zone, uint64_t address) {
    switch (type) {
    case Sle4442:
        if (address > 255) return std::nullopt;
        return sle4442WriteCommand(zone);
    case Sle4428:
        if (address > 1023 || zone != 0) return std::nullopt;
        // Address 600 is on page 2, so its page bits are 0x80 and the command is 0x33 + 0x80 =
        // 0xB3. The sum cannot carry, as 0x33 leaves bits 7..6 clear.
        return static_cast<uint8_t>(cmd::Sle4428Write + pageBits(static_cast<uint32_t>(address)));
    case I2c1:
    case I2c2:
        if (address > (type == I2c1 ? 2047u : 65535u) || zone != 0) return std::nullopt;
        return cmd::I2c;
    default:
        return std::nullopt;
    }
}

RequestBlock requestBlock(uint8_t command, uint32_t count, uint32_t address) {
    RequestBlock b{};
    b[0] = command;
    put32(&b[4], count);
    put32(&b[8], address);
    return b;
}

ByteBlock byteBlock(uint8_t command, uint8_t data, uint32_t address) {
    ByteBlock b{};
    b[0] = command;
    b[1] = data;
    put32(&b[4], address);
    return b;
}

PageBlock pageBlock(uint8_t command, std::span<const uint8_t> data, uint32_t address) {
    PageBlock b{};
    // Data past 256 bytes is dropped, and the length field tells what was copied.
    const size_t length = std::min(data.size(), PageData);
    b[0] = command;
    std::copy_n(data.begin(), length, &b[1]);
    put32(&b[260], static_cast<uint32_t>(length));
    put32(&b[264], address);
    return b;
}

bool isAck(std::span<const uint8_t> reply) {
    return reply.size() == 1 && reply[0] == 0x01;
}

std::optional<ResetReply> parseResetReply(std::span<const uint8_t> reply) {
    if (reply.size() != ResetReplySize) return std::nullopt;
    ResetReply r;
    r.status = reply[0];
    r.atrLength = get32(&reply[36]);
    // The ATR lies between the status byte and the length at 36, so it has 35 bytes at most. It is
    // a view into reply, which must outlive the result; a larger length is still reported, with
    // atr empty.
    if (r.atrLength <= 35) r.atr = reply.subspan(1, r.atrLength);
    return r;
}

uint8_t detectCardTypeFromAtr(std::span<const uint8_t> atr) {
    static constexpr uint8_t sle4442[] = {0xA2, 0x13, 0x10, 0x91};
    static constexpr uint8_t sle4428[] = {0x92, 0x23, 0x10, 0x91};
    if (std::ranges::equal(atr, sle4442)) return Sle4442;
    if (std::ranges::equal(atr, sle4428)) return Sle4428;
    return NoCard;
}

std::vector<Piece> pieces(uint32_t address, uint32_t count) {
    std::vector<Piece> out;
    do {
        // Takes bytes up to the next page start: address 250 with count 10 gives {250, 6} and
        // {256, 4}.
        const uint32_t n = std::min<uint32_t>(count, 256 - address % 256);
        out.push_back({address, n});
        address += n;
        count -= n;
    } while (count > 0);
    return out;
}

// Clears one bit per attempt, lowest first: 7, 6, 4, 0.
std::optional<uint8_t> nextSle4442Counter(uint8_t counter) {
    switch (counter) {
    case 7:
        return 6;
    case 6:
        return 4;
    case 4:
        return 0;
    default:
        return std::nullopt;
    }
}

} // namespace pravo
