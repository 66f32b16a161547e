#pragma once
// The reader's control protocol: codes, command bytes, block layouts and reply rules.
// Pure functions only; the PC/SC calls are in Pcsc.h.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pravo {

using Bytes = std::vector<uint8_t>;

namespace result {
constexpr uint32_t Ok = 0;
constexpr uint32_t NotListed = 1;
constexpr uint32_t ResetFailed = 2;
constexpr uint32_t NoType = 3;
constexpr uint32_t OutOfRange = 5;
constexpr uint32_t NotConfirmed = 6;
constexpr uint32_t WrongLength = 7;
constexpr uint32_t Protected = 9;
constexpr uint32_t InvalidHandle = 0x80100003;
} // namespace result

// Vendor codes 2048 + n in the smart-card control-code form. Hard-coded: pcsc-lite's own
// SCARD_CTL_CODE macro has another form.
constexpr uint32_t controlCode(unsigned n) {
    return 0x00312000u + 4u * n;
}
namespace ctl {
constexpr uint32_t Connect = controlCode(0);
constexpr uint32_t SetType = controlCode(1);
constexpr uint32_t Reset = controlCode(2);
constexpr uint32_t Read = controlCode(3);
constexpr uint32_t PageWrite = controlCode(4);
constexpr uint32_t Compare = controlCode(5);
constexpr uint32_t ReadPB = controlCode(6);
constexpr uint32_t WriteByte = controlCode(7);
constexpr uint32_t Disconnect = controlCode(8);
constexpr uint32_t EndRead = controlCode(9);
} // namespace ctl

enum CardType : uint8_t { NoCard = 0, Sle4442 = 1, Sle4428 = 2, I2c1 = 3, I2c2 = 4 };
constexpr bool isCardType(uint8_t t) {
    return t >= Sle4442 && t <= I2c2;
}
constexpr bool isI2c(uint8_t t) {
    return t == I2c1 || t == I2c2;
}

namespace cmd {
constexpr uint8_t Sle4442Read[] = {0x30, 0x34, 0x31};  // by zone: main, protection, security
constexpr uint8_t Sle4442Write[] = {0x38, 0x3C, 0x39}; // by zone
constexpr uint8_t Sle4442Compare = 0x33;
constexpr uint8_t Sle4428Read = 0x0E;
constexpr uint8_t Sle4428ReadPB = 0x0C;
constexpr uint8_t Sle4428Write = 0x33;
constexpr uint8_t Sle4428WriteWithPB = 0x31;
constexpr uint8_t Sle4428WritePB = 0x30;
constexpr uint8_t Sle4428WriteCounter = 0xF2;
constexpr uint8_t Sle4428VerifyPin = 0xCD;
constexpr uint8_t Sle4428RestoreCounter = 0xF3; // plain write on page 3
constexpr uint8_t I2c = 0xA0;
} // namespace cmd

constexpr size_t ReadRoom = 256;
constexpr size_t ResetReplySize = 40;
constexpr size_t CallerAtrRoom = 33; // the longest ATR; the caller's buffer has no size argument
constexpr size_t PageData = 256;
constexpr uint32_t Sle4442Size = 256;
constexpr uint32_t Sle4442ProtectedBytes = 32;
constexpr uint32_t Sle4428Size = 1024;
constexpr uint32_t Sle4428Counter = 1021;
constexpr uint32_t Sle4428Pin = 1022;

// SLE4428 address bits 9..8 go to command bits 7..6.
constexpr uint8_t pageBits(uint32_t address) {
    return static_cast<uint8_t>((address >> 2) & 0xC0);
}

std::optional<uint8_t> sle4442ReadCommand(unsigned zone);
std::optional<uint8_t> sle4442WriteCommand(unsigned zone);
// The byte-write command of a type, or none when the address or zone is outside the type's row.
std::optional<uint8_t> byteWriteCommand(uint8_t type, unsigned zone, uint64_t address);

// Whether [address, address + count) lies inside a memory of `size` bytes.
constexpr bool fits(uint64_t address, uint64_t count, uint64_t size) {
    return count <= size && address < size && address + count <= size;
}

using RequestBlock = std::array<uint8_t, 12>;
using ByteBlock = std::array<uint8_t, 8>;
using PageBlock = std::array<uint8_t, 268>;

RequestBlock requestBlock(uint8_t command, uint32_t count, uint32_t address);
ByteBlock byteBlock(uint8_t command, uint8_t data, uint32_t address);
PageBlock pageBlock(uint8_t command, std::span<const uint8_t> data, uint32_t address);

// Exactly one byte 0x01.
bool isAck(std::span<const uint8_t> reply);

struct ResetReply {
    uint8_t status = 0;
    uint32_t atrLength = 0;
    std::span<const uint8_t> atr; // empty unless the length fits the reply
};
// Only a reply of exactly 40 bytes is read.
std::optional<ResetReply> parseResetReply(std::span<const uint8_t> reply);

uint8_t detectCardTypeFromAtr(std::span<const uint8_t> atr);

// A range in pieces that never cross a 256-byte page; a count of 0 is one empty piece.
struct Piece {
    uint32_t address;
    uint32_t count;
    bool operator==(const Piece &) const = default;
};
std::vector<Piece> pieces(uint32_t address, uint32_t count);

// The next SLE4442 error counter before a PIN compare, none when the counter is spent or odd.
std::optional<uint8_t> nextSle4442Counter(uint8_t counter);

} // namespace pravo
