/*
 * Plays memory cards: it answers read, write and compare commands from the card's stored data and
 * the PIN session of the moment. Each command is first matched against the card's kind; an empty
 * optional means that this kind does not know it, while false means that it was understood but not
 * wholly carried out. Unlocking has a fixed order: spend an attempt by clearing a counter bit,
 * compare each PIN byte, then give the attempts back. Spending another attempt starts a new
 * session and drops the earlier matches.
 */
#include "Card.h"

#include <algorithm>

namespace cardsim {
namespace {

// These addresses at the top of the 1024 bytes are served from the counter and PIN fields, not
// from the memory array.
constexpr uint32_t Sle4428Counter = 1021;
constexpr uint32_t Sle4428Pin = 1022;

// SLE4428 commands carry address bits 9..8 in bits 7..6; the rest names the operation.
uint8_t operation(uint8_t command) {
    return command & 0x3F;
}
bool pageMatches(uint8_t command, uint32_t address) {
    // Address 1021 (0x3FD) shifted right by two is 0xFF, so its page bits are 0xC0: command 0xCE
    // matches it, 0x0E does not.
    return (command & 0xC0) == ((address >> 2) & 0xC0);
}

Bytes slice(const Bytes &from, uint32_t address, uint32_t count) {
    // The test also keeps the subtraction below from wrapping around. A count past the end is cut
    // short rather than refused.
    if (address >= from.size()) return {};
    const size_t n = std::min<size_t>(count, from.size() - address);
    return Bytes(from.begin() + address, from.begin() + address + n);
}

} // namespace

size_t memorySize(Kind kind, const Scenario &scenario) {
    switch (kind) {
    case Kind::Sle4442:
        return 256;
    case Kind::Sle4428:
        return 1024;
    case Kind::I2c1:
        return scenario.number("size", 2048);
    case Kind::I2c2:
        return scenario.number("size", 8192);
    default:
        return 0;
    }
}

uint8_t Card::byteAt(uint32_t address) const {
    // Reads and compares both come through here, so they see the live counter and PIN. Addresses
    // beyond the memory read as 0.
    if (data.kind == Kind::Sle4428 && address == Sle4428Counter) return data.counter;
    if (data.kind == Kind::Sle4428 && address >= Sle4428Pin && address - Sle4428Pin < data.pin.size())
        return data.pin[address - Sle4428Pin];
    return address < data.memory.size() ? data.memory[address] : 0;
}

bool Card::unlocked() const {
    // One bit per PIN byte: three bytes give 0x07, two give 0x03. The bytes may thus be compared
    // in any order or twice, but a single mismatch bars the session until another attempt is
    // spent.
    const uint8_t all = static_cast<uint8_t>((1u << data.pin.size()) - 1);
    return session.decremented && session.matched == all && !session.mismatch;
}

std::optional<Bytes> Card::read(uint8_t command, uint32_t count, uint32_t address) const {
    switch (data.kind) {
    case Kind::Sle4442: {
        if (command == 0x30) return slice(data.memory, address, count);
        if (command == 0x34) {
            // The 32 protection bits as four bytes, bit 0 of byte 0 first, whatever the address.
            Bytes bits(4, 0);
            // A set bit means still writable: address 9 goes to bit 1 of byte 1, adding 0x02.
            for (size_t a = 0; a < 32 && a < data.protect.size(); ++a)
                if (data.protect[a]) bits[a / 8] |= static_cast<uint8_t>(1u << (a % 8));
            return slice(bits, 0, count);
        }
        if (command == 0x31) {
            // The counter is at address 0 and the PIN bytes follow from 1, the same layout that
            // write uses for command 0x39.
            Bytes security{data.counter};
            security.insert(security.end(), data.pin.begin(), data.pin.end());
            return slice(security, address, count);
        }
        return std::nullopt;
    }
    case Kind::Sle4428: {
        if (operation(command) != 0x0E || !pageMatches(command, address)) return std::nullopt;
        Bytes out;
        for (uint32_t a = address; a < address + count && a < 1024; ++a)
            out.push_back(byteAt(a));
        return out;
    }
    case Kind::I2c1:
    case Kind::I2c2:
        if (command != 0xA0) return std::nullopt;
        return slice(data.memory, address, count);
    default:
        return std::nullopt;
    }
}

std::optional<Bytes> Card::readWithProtectBits(uint8_t command, uint32_t count, uint32_t address) const {
    if (data.kind != Kind::Sle4428 || operation(command) != 0x0C || !pageMatches(command, address))
        return std::nullopt;
    Bytes out;
    for (uint32_t a = address; a < address + count && a < 1024; ++a) {
        out.push_back(byteAt(a));
        // Each address gives two bytes, its value and then 1 if it is writable or 0 if protected,
        // so a count of 4 returns 8 bytes.
        out.push_back(a < data.protect.size() && data.protect[a] ? 1 : 0);
    }
    return out;
}

// Spending attempts (clearing bits) always works; giving them back needs the right PIN.
bool Card::writeCounter(uint8_t value, bool erase) {
    const uint8_t width = data.kind == Kind::Sle4442 ? 0x07 : 0xFF;
    // Without erase, bits can only be cleared, so the old value is masked in; with erase the new
    // value replaces it.
    const uint8_t next = erase ? (value & width) : (data.counter & value & width);
    // Looks for bits that would go from 0 to 1. From 0x07 to 0x06 there are none and the write
    // passes; back from 0x06 to 0x07 bit 0 returns, which takes an unlocked card.
    if ((next & ~data.counter) && !unlocked()) return false;
    // A lower counter opens a fresh session, so compares made before the attempt was spent count
    // for nothing.
    if (next < data.counter) session = Session{.decremented = true};
    data.counter = next;
    return true;
}

bool Card::writeByte(uint8_t op, uint8_t value, uint32_t address) {
    if (data.kind == Kind::Sle4428) {
        // Operation 0x32 writes without erasing, so on the counter it can spend attempts but not
        // restore them.
        if (address == Sle4428Counter) return writeCounter(value, op != 0x32);
        if (address >= Sle4428Pin && address < 1024) {
            data.pin[address - Sle4428Pin] = value;
            return true;
        }
    }
    if (address >= data.memory.size()) return false;
    if (address < data.protect.size() && !data.protect[address]) return false;
    // Without an erase, bits only go from 1 to 0: 0xF0 written with 0x3C becomes 0x30.
    data.memory[address] = op == 0x32 ? (data.memory[address] & value) : value;
    return true;
}

std::optional<bool> Card::write(uint8_t command, std::span<const uint8_t> bytes, uint32_t address) {
    bool all = true;
    switch (data.kind) {
    case Kind::Sle4442:
        if (command == 0x38) {
            for (size_t i = 0; i < bytes.size(); ++i)
                all = writeByte(0x38, bytes[i], address + i) && all;
            return all;
        }
        if (command == 0x3C) {
            // Protects each address whose memory byte equals the comparison byte.
            for (size_t i = 0; i < bytes.size(); ++i) {
                const uint32_t a = address + i;
                // A 0 marks the address as protected, and no command here sets it back to 1. One
                // byte that differs does not stop the rest.
                if (a < 32 && a < data.protect.size() && data.memory[a] == bytes[i])
                    data.protect[a] = 0;
                else
                    all = false;
            }
            return all;
        }
        if (command == 0x39) {
            for (size_t i = 0; i < bytes.size(); ++i) {
                const uint32_t a = address + i;
                // Address 0 is the counter and goes through writeCounter, so giving back attempts
                // needs the unlocked session here too.
                if (a == 0)
                    all = writeCounter(bytes[i], true) && all;
                else if (a <= data.pin.size())
                    data.pin[a - 1] = bytes[i];
                else
                    all = false;
            }
            return all;
        }
        return std::nullopt;
    case Kind::Sle4428: {
        const uint8_t op = operation(command);
        if ((op != 0x33 && op != 0x31 && op != 0x32) || !pageMatches(command, address)) return std::nullopt;
        for (size_t i = 0; i < bytes.size(); ++i)
            all = writeByte(op, bytes[i], address + i) && all;
        return all;
    }
    case Kind::I2c1:
    case Kind::I2c2:
        if (command != 0xA0) return std::nullopt;
        for (size_t i = 0; i < bytes.size(); ++i)
            all = writeByte(0xA0, bytes[i], address + i) && all;
        return all;
    default:
        return std::nullopt;
    }
}

std::optional<bool> Card::compare(uint8_t command, uint8_t value, uint32_t address) {
    if (data.kind == Kind::Sle4442 && command == 0x33) {
        // The card says nothing about a PIN byte; only the counter restore shows the outcome.
        // A compare counts only after an attempt was spent (see unlocked()).
        if (address >= 1 && address <= data.pin.size() && data.pin[address - 1] == value)
            session.matched |= static_cast<uint8_t>(1u << (address - 1));
        else
            session.mismatch = true;
        // True means only that the compare was carried out, even when the byte was wrong.
        return true;
    }
    if (data.kind == Kind::Sle4428 && command == 0xCD) {
        // The command supplies address bits 9 and 8: 0xCD gives 0x300, so a low byte of 0xFE makes
        // 1022, the first PIN byte, and 0xFF the second.
        const uint32_t full = ((command & 0xC0u) << 2) | (address & 0xFF);
        // This wraps to a huge number when the address is below the PIN, which is why the next
        // line tests the address first.
        const uint32_t i = full - Sle4428Pin;
        if (full >= Sle4428Pin && i < data.pin.size() && data.pin[i] == value)
            session.matched |= static_cast<uint8_t>(1u << i);
        else
            session.mismatch = true;
        return true;
    }
    if (data.kind == Kind::Sle4428 && operation(command) == 0x30 && pageMatches(command, address)) {
        // Protection is set only if the caller already knows the byte; a difference changes
        // nothing and gives false.
        if (address >= 1024 || byteAt(address) != value) return false;
        data.protect[address] = 0;
        return true;
    }
    return std::nullopt;
}

} // namespace cardsim
