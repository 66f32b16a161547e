#pragma once
// The device folder's scenario: key=value lines. The card writes back the keys it changes
// (its PIN and error counter); other keys and their order stay as the test wrote them.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cardsim {

using Bytes = std::vector<uint8_t>;

class Scenario {
public:
    static Scenario parse(const std::string &text);
    std::string text() const;

    std::optional<std::string> get(const std::string &key) const;
    std::string text(const std::string &key, const std::string &fallback) const;
    uint64_t number(const std::string &key, uint64_t fallback) const; // decimal or 0x-hex
    Bytes bytes(const std::string &key, const Bytes &fallback) const; // hex digits, blanks allowed
    void set(const std::string &key, const std::string &value);

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

std::string hex(const Bytes &bytes);
std::optional<Bytes> fromHex(const std::string &text);

} // namespace cardsim
