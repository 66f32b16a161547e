#pragma once
// What an operation did to the program's image: the bytes it marked, and the bytes that
// differ from a copy taken before.
#include <array>
#include <vector>

#include "core/Context.h"
#include "core/ImageSize.h"
#include "image/ImageState.h"

namespace testing_support {

inline std::vector<int> markedBytes() {
    std::vector<int> out;
    for (int i = 0; i < core::kImageSize; ++i)
        if (image::imageState().CardByte_marks[size_t(i)]) out.push_back(i);
    return out;
}

inline std::vector<int> changedBytes(const std::array<uint8_t, core::kImageSize> &before) {
    std::vector<int> out;
    for (int i = 0; i < core::kImageSize; ++i)
        if (image::imageState().CardBytes[size_t(i)] != before[size_t(i)]) out.push_back(i);
    return out;
}

} // namespace testing_support
