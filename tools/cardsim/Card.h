#pragma once
// The emulated memory cards: what each card does with the commands the reader passes on.
#include <cstdint>
#include <optional>
#include <span>

#include "Scenario.h"

namespace cardsim {

enum class Kind { None, Sle4442, Sle4428, I2c1, I2c2 };

// What the card holds; reloaded from the device folder for every request.
struct CardData {
    Kind kind = Kind::None;
    Bytes memory;  // main memory (SLE4428: 1021..1023 are the counter and PIN below)
    Bytes protect; // one flag per protectable address: 1 writable, 0 protected
    Bytes pin;
    uint8_t counter = 0;
};

// What the card remembers while powered: the PIN compares since the last counter decrement.
struct Session {
    uint8_t matched = 0;
    bool mismatch = false;
    bool decremented = false;
};

class Card {
public:
    CardData data;
    Session session;

    // None when the command is not one of the card's: the reader refuses it.
    std::optional<Bytes> read(uint8_t command, uint32_t count, uint32_t address) const;
    std::optional<Bytes> readWithProtectBits(uint8_t command, uint32_t count, uint32_t address) const;
    // True when the card took the write, false when it refused it.
    std::optional<bool> write(uint8_t command, std::span<const uint8_t> bytes, uint32_t address);
    std::optional<bool> compare(uint8_t command, uint8_t value, uint32_t address);

private:
    bool unlocked() const;
    bool writeCounter(uint8_t value, bool erase);
    bool writeByte(uint8_t op, uint8_t value, uint32_t address);
    uint8_t byteAt(uint32_t address) const;
};

size_t memorySize(Kind kind, const Scenario &scenario);

} // namespace cardsim
