#pragma once
// The device folder named by the reader entry's DEVICENAME:
//   scenario  key=value lines (card, atr, pin, counter, request_time_us, faults)
//   memory    the card's memory, byte for byte (filled with 0xFF when missing)
//   protect   one byte per protectable address, 1 writable, 0 protected (all 1 when missing)
//   journal   one line per request: code, request, reply (hex, "-" for none), result
#include <filesystem>
#include <string>

#include "Card.h"
#include "Scenario.h"

namespace cardsim {

class Folder {
public:
    explicit Folder(std::filesystem::path path) : path_(std::move(path)) {}

    Scenario scenario() const;
    void saveScenario(const Scenario &s) const;
    CardData card(const Scenario &s) const;
    // What changed since `before`.
    void saveCard(const CardData &card, const CardData &before, Scenario &s) const;

    // The number the next request gets: its line in the journal, counted from 1.
    uint64_t nextRequest();
    void journal(uint32_t code, const Bytes &request, const Bytes &reply, long result);

private:
    std::filesystem::path path_;
    uint64_t lines_ = 0;
    uintmax_t size_ = 0; // the journal's size after our last line; a smaller file was cleared
};

Kind kindFrom(const std::string &name);

} // namespace cardsim
