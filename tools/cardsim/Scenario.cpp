/*
 * Parses key=value text into an ordered list, answers typed lookups on it and prints it back.
 * Lookups take a fallback for a key that is missing or, for numbers and bytes, cannot be read. The
 * hex helpers at the end also serve the PIN that is written back and the journal's fields.
 */
#include "Scenario.h"

#include <algorithm>
#include <sstream>

namespace cardsim {
namespace {

// Stripping \r lets files with CRLF line ends parse like the others.
std::string trim(const std::string &s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

} // namespace

Scenario Scenario::parse(const std::string &text) {
    Scenario s;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto eq = line.find('=');
        // Lines skipped here are not kept, so text() does not print them again.
        if (eq == std::string::npos || trim(line).starts_with('#')) continue;
        // Only the first '=' splits: "a=b=c" gives key a with value "b=c". A repeated key keeps
        // its first place and takes the last value.
        s.set(trim(line.substr(0, eq)), trim(line.substr(eq + 1)));
    }
    return s;
}

std::string Scenario::text() const {
    std::string out;
    for (const auto &[k, v] : entries_)
        out += k + "=" + v + "\n";
    return out;
}

std::optional<std::string> Scenario::get(const std::string &key) const {
    const auto it = std::ranges::find(entries_, key, &std::pair<std::string, std::string>::first);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

std::string Scenario::text(const std::string &key, const std::string &fallback) const {
    // A key with an empty value returns the empty text, where number() would return the fallback.
    return get(key).value_or(fallback);
}

uint64_t Scenario::number(const std::string &key, uint64_t fallback) const {
    const auto v = get(key);
    if (!v || v->empty()) return fallback;
    try {
        // Base 0 goes by the prefix: "0x10" is 16. Text with no leading number, or one too large,
        // throws and ends in the fallback.
        return std::stoull(*v, nullptr, 0);
    } catch (...) {
        return fallback;
    }
}

Bytes Scenario::bytes(const std::string &key, const Bytes &fallback) const {
    const auto v = get(key);
    if (!v) return fallback;
    return fromHex(*v).value_or(fallback);
}

void Scenario::set(const std::string &key, const std::string &value) {
    const auto it = std::ranges::find(entries_, key, &std::pair<std::string, std::string>::first);
    if (it != entries_.end())
        it->second = value;
    else
        entries_.emplace_back(key, value);
}

std::string hex(const Bytes &bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::optional<Bytes> fromHex(const std::string &text) {
    std::string digits;
    for (char c : text)
        if (c != ' ') digits += c;
    // Blanks are already gone, so "A2 13" and "A213" are the same; an odd digit left over rejects
    // the whole text.
    if (digits.size() % 2) return std::nullopt;
    Bytes out;
    for (size_t i = 0; i < digits.size(); i += 2) {
        try {
            size_t used = 0;
            const int v = std::stoi(digits.substr(i, 2), &used, 16);
            // Catches a pair such as "1G", where stoi stops after one digit instead of throwing.
            if (used != 2) return std::nullopt;
            out.push_back(static_cast<uint8_t>(v));
        } catch (...) {
            return std::nullopt;
        }
    }
    return out;
}

} // namespace cardsim
