#pragma once
// The program's settings image and one change mark per byte (255 = changed, not yet
// written); the image folder's own state, which every image edit goes through.
#include <array>
#include <cstdint>

#include "core/ImageSize.h"
#include "core/Installed.h"

namespace image {

struct ImageState {
    std::array<uint8_t, core::kImageSize> CardBytes{};
    std::array<uint8_t, core::kImageSize> CardByte_marks{};
};

inline ImageState &imageState() {
    return core::Installed<ImageState>::get();
}

} // namespace image
