/*
 * Builds the packets as strings whose characters each stand for one byte. The image variant copies
 * an inclusive range and hands it to the general one, which puts three 16-bit words before the
 * data.
 */
#include "link/Packets.h"

#include "core/Context.h"
#include "core/Failure.h"
#include "link/Checksum.h"

namespace boxlink {
namespace {

// High byte first: 0x1234 goes out as 0x12, 0x34.
void putWord(QString &out, int value) {
    out += QChar(static_cast<char16_t>((value >> 8) & 0xFF));
    out += QChar(static_cast<char16_t>(value & 0xFF));
}

} // namespace

QString Block_packet(int address, const QString &data) {
    // Checked before anything is built, as putWord masks its value and would turn 0x10000 into 0
    // unnoticed.
    if (address < 0 || address > 0xFFFF || data.size() > 0xFFFF) core::fail(core::kOverflow);
    QString out;
    out.reserve(6 + data.size());
    putWord(out, address);
    putWord(out, static_cast<int>(data.size()));
    putWord(out, blockChecksum(data.toLatin1()));
    out += data;
    return out;
}

QString Image_block_packet(std::span<const uint8_t> image, int first, int last) {
    // Both ends are included, so first == last gives one data byte; an empty image always fails.
    if (first < 0 || last >= static_cast<int>(image.size()) || first > last)
        core::fail(core::kSubscriptOutOfRange);
    QString data;
    data.reserve(last - first + 1);
    for (int i = first; i <= last; ++i)
        data += QChar(static_cast<char16_t>(image[static_cast<size_t>(i)]));
    return Block_packet(first, data);
}

} // namespace boxlink
