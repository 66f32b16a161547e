#pragma once
// The emulated reader: carries out the vendor control requests on its card, applies the
// scenario's faults and journals every request.
#include <filesystem>

#include "Card.h"
#include "Folder.h"

namespace cardsim {

class Reader {
public:
    explicit Reader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // An IFD handler result; `reply` holds at most `room` bytes.
    long control(uint32_t code, const Bytes &request, size_t room, Bytes &reply);
    long transmit(const Bytes &apdu);
    bool cardPresent() const;
    Bytes atr() const;

private:
    long handle(uint32_t code, const Bytes &request, const Scenario &s, Bytes &reply);
    long write(uint8_t command, std::span<const uint8_t> bytes, uint32_t address, const Scenario &s,
               Bytes &reply);

    Folder folder_;
    Card card_;
};

} // namespace cardsim
