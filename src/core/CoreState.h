#pragma once
// Process-wide state of the application core: the settings image with its change
// marks and per-byte display definitions, the flags the whole program tests.
#include <QString>
#include <array>
#include <cstdint>

namespace core {

constexpr int kImageSize = 2048;
constexpr int kDefinitionCount = 1025;

struct CoreState {
    // The settings image and one change mark per byte (255 = changed, not yet written).
    std::array<uint8_t, kImageSize> CardBytes{};
    std::array<uint8_t, kImageSize> CardByte_marks{};
    int16_t Dataset_ID = 0;

    // Per-byte display definitions (bytes 0..1024): shown = (byte - offset) * factor.
    std::array<int16_t, kDefinitionCount> CardByte_offset{};
    std::array<double, kDefinitionCount> CardByte_factor{};
    std::array<QString, kDefinitionCount> CardByte_format{};

    // Flags.
    bool Starting_up = false;
    bool Exiting = false;
    bool Debug_mode = false;
    bool Update_All_running = false;
    bool Engine_tuning_only = false;
    bool Undo_suppress = false;
    bool Settings_valid = false;
};

} // namespace core
