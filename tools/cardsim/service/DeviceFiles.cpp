/*
 * Gives a test direct access to the files the driver works on. Every call opens the file anew and
 * nothing is cached, so results show the folder as it is at that moment. A missing file reads as
 * empty. The scenario is swapped in by a rename, while the other files are written in place.
 */
#include "DeviceFiles.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace cardsim {
namespace {

std::string readFile(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path &p, const std::string &text) {
    std::ofstream(p, std::ios::binary) << text;
}

} // namespace

void DeviceFiles::scenario(const std::string &text) const {
    writeFile(folder_ / "scenario.new", text);
    fs::rename(folder_ / "scenario.new", folder_ / "scenario");
}

std::string DeviceFiles::scenarioText() const {
    return readFile(folder_ / "scenario");
}

void DeviceFiles::memory(const std::vector<uint8_t> &bytes) const {
    writeFile(folder_ / "memory", std::string(bytes.begin(), bytes.end()));
}

std::vector<uint8_t> DeviceFiles::memory() const {
    const std::string text = readFile(folder_ / "memory");
    return {text.begin(), text.end()};
}

// Flags are stored as raw bytes 0 and 1, not as the digits '0' and '1'.
void DeviceFiles::protect(const std::vector<uint8_t> &flags) const {
    writeFile(folder_ / "protect", std::string(flags.begin(), flags.end()));
}

std::vector<JournalEntry> DeviceFiles::journal() const {
    std::vector<JournalEntry> out;
    std::istringstream in(readFile(folder_ / "journal"));
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string code;
        JournalEntry e{};
        // Fields are split at blanks, which is why an empty request or reply must be written as
        // "-": without it the later fields would move up one place.
        fields >> code >> e.request >> e.reply >> e.result;
        // Throws when the line does not start with a hex number, an empty line included.
        e.code = static_cast<uint32_t>(std::stoul(code, nullptr, 16));
        out.push_back(e);
    }
    return out;
}

std::vector<uint32_t> DeviceFiles::journalCodes() const {
    std::vector<uint32_t> codes;
    for (const auto &e : journal())
        codes.push_back(e.code);
    return codes;
}

// Emptying the file also restarts the driver's numbering: it sees the changed size and calls its
// next request number 1.
void DeviceFiles::clearJournal() const {
    writeFile(folder_ / "journal", "");
}

} // namespace cardsim
