/*
 * Builds the lists of key codes that table cells accept. Each list is a function-local static made
 * on first use, so the pointer a CellCodec keeps to it stays valid.
 */
#include "image/CellCodec.h"

#include "core/KeyEdit.h"

namespace image {
namespace {

// Spans include both ends: {48, 57} gives ten codes, and a single key repeats its number.
std::vector<int> keysFrom(std::initializer_list<std::pair<int, int>> spans) {
    std::vector<int> keys;
    for (auto [low, high] : spans)
        for (int k = low; k <= high; ++k)
            keys.push_back(k);
    return keys;
}

} // namespace

namespace typing {

const std::vector<int> &allKeys() {
    static const std::vector<int> keys = [] {
        std::vector<int> all;
        for (int k = 0; k < 256; ++k)
            if (core::isKeyEditKey(k)) all.push_back(k);
        return all;
    }();
    return keys;
}

const std::vector<int> &signedKeys() {
    static const std::vector<int> keys =
        keysFrom({{48, 57}, {96, 105}, {109, 109}, {189, 189}, {188, 188}, {190, 190}});
    return keys;
}

const std::vector<int> &unsignedKeys() {
    static const std::vector<int> keys = keysFrom({{48, 57}, {96, 105}, {110, 110}, {188, 188}, {190, 190}});
    return keys;
}

} // namespace typing

} // namespace image
