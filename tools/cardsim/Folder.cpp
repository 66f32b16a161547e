/*
 * Turns a device folder's files into the in-memory scenario and card, and stores changes back. A
 * card is put together from the scenario's keys plus the memory and protect files; saving compares
 * it with a copy taken earlier and touches only what differs. The journal only grows here, and its
 * line count gives each request its number. That count is cached beside the file size, so the file
 * is read again only when its size is not the remembered one.
 */
#include "Folder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace cardsim {
namespace {

std::string readText(const std::filesystem::path &p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const std::filesystem::path &p, const std::string &text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// Over the old bytes without truncating first: replacing a file's data by truncation makes
// ext4 flush it, a few milliseconds per request.
void overwrite(const std::filesystem::path &p, const Bytes &bytes) {
    std::error_code ec;
    // A missing file sets ec and goes this way too, because the in|out open below does not create
    // one.
    if (std::filesystem::file_size(p, ec) != bytes.size() || ec) {
        writeText(p, std::string(bytes.begin(), bytes.end()));
        return;
    }
    std::fstream(p, std::ios::binary | std::ios::in | std::ios::out)
        .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The result has exactly `size` bytes: a longer file is cut, a shorter or missing one is filled
// up. Three stored flags for an SLE4442 become those three followed by 29 ones.
Bytes readBytes(const std::filesystem::path &p, size_t size, uint8_t fill) {
    const std::string text = readText(p);
    Bytes out(size, fill);
    std::copy_n(text.begin(), std::min(size, text.size()), out.begin());
    return out;
}

std::string hexOrDash(const Bytes &b) {
    return b.empty() ? "-" : hex(b);
}

} // namespace

// Matches exactly, case included; any other name counts as no card.
Kind kindFrom(const std::string &name) {
    if (name == "sle4442") return Kind::Sle4442;
    if (name == "sle4428") return Kind::Sle4428;
    if (name == "i2c1") return Kind::I2c1;
    if (name == "i2c2") return Kind::I2c2;
    return Kind::None;
}

Scenario Folder::scenario() const {
    return Scenario::parse(readText(path_ / "scenario"));
}

void Folder::saveScenario(const Scenario &s) const {
    // Whole or not at all: pcscd polls the card's presence from another thread.
    writeText(path_ / "scenario.new", s.text());
    std::filesystem::rename(path_ / "scenario.new", path_ / "scenario");
}

CardData Folder::card(const Scenario &s) const {
    CardData c;
    c.kind = kindFrom(s.text("card", "none"));
    c.memory = readBytes(path_ / "memory", memorySize(c.kind, s), 0xFF);
    const size_t protectable = c.kind == Kind::Sle4442 ? 32 : c.kind == Kind::Sle4428 ? 1024 : 0;
    c.protect = readBytes(path_ / "protect", protectable, 1);
    const bool sle4442 = c.kind == Kind::Sle4442;
    c.pin = s.bytes("pin", sle4442 ? Bytes{0xFF, 0xFF, 0xFF} : Bytes{0xFF, 0xFF});
    // A PIN of the wrong length in the scenario is cut or padded with 0xFF, so it has 3 bytes for
    // an SLE4442 and 2 for every other kind.
    c.pin.resize(sle4442 ? 3 : 2, 0xFF);
    c.counter = static_cast<uint8_t>(s.number("counter", sle4442 ? 7 : 0xFF));
    return c;
}

void Folder::saveCard(const CardData &card, const CardData &before, Scenario &s) const {
    if (card.memory != before.memory) overwrite(path_ / "memory", card.memory);
    if (card.protect != before.protect) overwrite(path_ / "protect", card.protect);
    // PIN and counter live in the scenario, so `s` is changed in place and written whole, which
    // carries its other keys along.
    if (card.pin != before.pin || card.counter != before.counter) {
        s.set("pin", hex(card.pin));
        s.set("counter", std::to_string(card.counter));
        saveScenario(s);
    }
}

uint64_t Folder::nextRequest() {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path_ / "journal", ec);
    // With no journal the text is empty and the count 0, so the next request is number 1. The same
    // happens after the file was emptied from outside.
    if (ec || size != size_) {
        const std::string text = ec ? std::string() : readText(path_ / "journal");
        lines_ = std::ranges::count(text, '\n');
        size_ = text.size();
    }
    return lines_ + 1;
}

void Folder::journal(uint32_t code, const Bytes &request, const Bytes &reply, long result) {
    char codeText[16];
    std::snprintf(codeText, sizeof codeText, "%08X", code);
    const std::string line = std::string(codeText) + " " + hexOrDash(request) + " " + hexOrDash(reply) + " " +
                             std::to_string(result) + "\n";
    // Append mode keeps the earlier lines. The two updates after it must match what was written,
    // or the next request would count the whole file again.
    std::ofstream(path_ / "journal", std::ios::binary | std::ios::app) << line;
    ++lines_;
    size_ += line.size();
}

} // namespace cardsim
