#pragma once
// The card-access library and the three PC/SC calls of the reader console. The library is
// bound by name at its first call (the program's folder, then the system path); a missing
// library or function answers kNotLoaded, never a success it did not earn.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace boxlink {

using CardContext = std::intptr_t;
using CardHandle = std::intptr_t;

constexpr uint32_t kCardOk = 0;
constexpr uint32_t kNotLoaded = 0xFFFF0001u;

// Whether a reader holds a card, as the PC/SC service sees it.
enum class CardPresence { Present, Absent, Unknown };

class CardLibrary {
public:
    virtual ~CardLibrary() = default;

    // PC/SC: a context of user scope, its release, and the reader names as one
    // NUL-separated list ending in a double NUL (a context of 0 lists through a short one).
    virtual uint32_t establishContext(CardContext &context) = 0;
    virtual uint32_t releaseContext(CardContext context) = 0;
    virtual uint32_t listReaders(CardContext context, std::string &names) = 0;
    // The reader's card slot as the service last saw it (a library that cannot tell: unknown).
    virtual CardPresence cardPresence(CardContext /*context*/, const std::string & /*reader*/) {
        return CardPresence::Unknown;
    }

    // The library's calls the console makes.
    virtual uint32_t initial(const std::string &reader, CardContext context) = 0;
    virtual uint32_t connect(const std::string &reader, CardContext context, CardHandle &handle) = 0;
    virtual uint32_t setCardType(CardHandle handle, uint8_t type) = 0;
    virtual uint32_t reset(CardHandle handle, uint8_t &status, std::array<uint8_t, 33> &atr,
                           uint32_t &atrLength, uint8_t &type) = 0;
    virtual uint32_t read(CardHandle handle, uint8_t zone, uint32_t address, uint32_t count,
                          std::vector<uint8_t> &buffer, uint32_t &countRead) = 0;
    virtual uint32_t writeOneByte(CardHandle handle, uint8_t zone, uint32_t address, uint8_t value) = 0;
    virtual uint32_t disconnect(CardHandle handle) = 0;
};

// The system's PC/SC service and the library "libpravo.so", looked for in `programFolder`
// first, then on the system's search path.
std::unique_ptr<CardLibrary> makePravoLibrary(const QString &programFolder);

// The process's card library: LinkState's, made on first use from the program folder.
CardLibrary &cardLibrary();

} // namespace boxlink
