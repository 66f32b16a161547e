#pragma once
// Block packets sent after the box accepted "W" or "X": address high and low, byte
// count high and low, checksum high and low, then the data bytes.
#include <QString>
#include <cstdint>
#include <span>

namespace boxlink {

// The packet of `data` (one character per byte) for memory address `address`.
// An address or a length that does not fit 16 bits fails.
QString Block_packet(int address, const QString &data);
// The packet of image(first..last) at address `first`; a range outside the image fails.
QString Image_block_packet(std::span<const uint8_t> image, int first, int last);

} // namespace boxlink
