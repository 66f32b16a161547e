#pragma once
// The block checksum of the box protocol: the 16-bit sum of the bytes minus 1, with a
// zero sum (and an empty range) giving 0xFFFF; it travels high byte first.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>

namespace boxlink {

uint16_t blockChecksum(const QByteArray &bytes);

// Over image(first..last); indices outside the image fail.
long imageChecksum(std::span<const uint8_t> image, int first, int last);
// Over the characters of `text` when it is not empty (the indices are then unused),
// otherwise over the program's image (first..last).
long Calc_Checksum(int first, int last, const QString &text);
// Over Receive_image(first..last). Indices outside the image fail.
long Calc_Temp_Checksum(int first, int last);

} // namespace boxlink
