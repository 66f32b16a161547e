#pragma once
// The program's settings image and one change mark per byte (255 = changed, not yet
// written); the image folder's own state, which every image edit goes through.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "core/ImageSize.h"
#include "core/Installed.h"

namespace image {

// A byte the program changed on its own: its value as read or opened, and now.
struct SettingChange {
    int byte;
    int before;
    int after;
    bool operator==(const SettingChange &) const = default;
};

struct ImageState {
    std::array<uint8_t, core::kImageSize> CardBytes{};
    std::array<uint8_t, core::kImageSize> CardByte_marks{};
    // The image as the box or a file last had it (KeptImage.h); empty until first kept.
    std::optional<std::array<uint8_t, core::kImageSize>> Kept_bytes;
    // The image whose unkept changes the user last chose to let go (KeptImage.h).
    std::optional<std::array<uint8_t, core::kImageSize>> Given_up_bytes;
    // The program's own changes since the last replace that no write carried yet.
    std::vector<SettingChange> Program_changes;
    // A byte's change in the tuning window's words (caption, values as shown, the rule
    // that forced it), set by the application; without it the byte's number and values.
    std::function<QString(int byte, int before, int after)> settingChangeText;
    // The file the image was opened from or last saved to (KeptImage.h); empty when it
    // came from elsewhere.
    QString Settings_file;
    // The project file the image was opened from or saved whole into; a save of the
    // settings alone elsewhere leaves them that project's.
    QString Settings_project;
};

inline ImageState &imageState() {
    return core::Installed<ImageState>::get();
}

} // namespace image
