#pragma once
// How a table's cell takes a typed or pasted text: its byte, its cap and the keys that
// type into it.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace image {

// The keys that type into a table's cells; each codec names one list.
namespace typing {
// Every key of the key-edit rule: digits, keypad digits, Backspace, Delete, minus and
// the decimal keys.
const std::vector<int> &allKeys();
// Digits, keypad digits, minus, comma and full stop: no Backspace, Delete or keypad decimal.
const std::vector<int> &signedKeys();
// Digits, keypad digits and the decimal keys.
const std::vector<int> &unsignedKeys();
} // namespace typing

struct CellCodec {
    // The byte a typed or pasted text stands for; none where the text has no byte (a
    // typed cell then keeps its byte).
    std::function<std::optional<uint8_t>(const QString &text)> byte;
    // The table's limits on a typed or pasted text.
    std::function<QString(const QString &text)> cap;
    const std::vector<int> *keys = &typing::allKeys();
};

} // namespace image
