#pragma once
// One kilobyte of the settings image as the box sends it after "bR" or "b2": a lead
// character, 1024 data bytes, the checksum (high byte first) and "@".
#include <QString>

namespace boxlink {

constexpr int kImageBlockSize = 1024;
constexpr int kImageBlockFrameLength = kImageBlockSize + 4;

enum class ImageBlockFault { None, MisplacedEnd, Checksum };

struct ImageBlockCheck {
    ImageBlockFault fault = ImageBlockFault::None;
    long calculated = 0;
    long received = 0;
};

// Checks that the reply's last "@" closes the frame, puts the data into Receive_image
// from `first` and compares the checksum over what it put there.
ImageBlockCheck takeImageBlock(const QString &reply, int first);

} // namespace boxlink
