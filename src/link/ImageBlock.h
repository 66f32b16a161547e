#pragma once
// One kilobyte of the settings image as the box sends it after "bR" or "b2": a lead
// character, 1024 data bytes, the checksum (high byte first) and "@".
#include <QString>
#include <array>
#include <cstdint>

namespace boxlink {

constexpr int kImageBlockSize = 1024;
constexpr int kImageBlockFrameLength = kImageBlockSize + 4;

enum class ImageBlockFault { None, MisplacedEnd, Checksum };

using ImageBlockBytes = std::array<uint8_t, kImageBlockSize>;

struct ImageBlockCheck {
    ImageBlockFault fault = ImageBlockFault::None;
    long calculated = 0;
    long received = 0;
    // The data, whatever the checksum says; empty (zero) when the frame is misplaced.
    ImageBlockBytes bytes{};
};

// Checks that the reply's last "@" closes the frame, takes the data out and compares the
// checksum over it.
ImageBlockCheck takeImageBlock(const QString &reply);

} // namespace boxlink
