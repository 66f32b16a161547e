#pragma once
// A reader device folder as a card test or benchmark sees it: the scenario it writes, the
// card's memory and protection flags, and the driver's journal of requests.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace cardsim {

struct JournalEntry {
    uint32_t code;
    std::string request; // hex, upper case, "-" when none
    std::string reply;
    long result;
};

class DeviceFiles {
public:
    explicit DeviceFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}
    const std::filesystem::path &folder() const { return folder_; }

    // Replaced whole: the driver reads it from the daemon's thread at any time.
    void scenario(const std::string &text) const;
    std::string scenarioText() const;
    void memory(const std::vector<uint8_t> &bytes) const;
    std::vector<uint8_t> memory() const;
    void protect(const std::vector<uint8_t> &flags) const;
    std::vector<JournalEntry> journal() const;
    std::vector<uint32_t> journalCodes() const;
    void clearJournal() const;

private:
    std::filesystem::path folder_;
};

} // namespace cardsim
