#pragma once
// The program's settings image and one change mark per byte (255 = changed, not yet
// written); the image folder's own state, which every image edit goes through.
#include <array>
#include <cstdint>
#include <optional>

#include "core/ImageSize.h"
#include "core/Installed.h"

namespace image {

struct ImageState {
    std::array<uint8_t, core::kImageSize> CardBytes{};
    std::array<uint8_t, core::kImageSize> CardByte_marks{};
    // The image as the box or a file last had it (KeptImage.h); empty until first kept.
    std::optional<std::array<uint8_t, core::kImageSize>> Kept_bytes;
};

inline ImageState &imageState() {
    return core::Installed<ImageState>::get();
}

} // namespace image
