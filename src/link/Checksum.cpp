#include "link/Checksum.h"

#include "core/Context.h"
#include "core/Failure.h"
#include "image/Image.h"
#include "link/BoxState.h"

namespace boxlink {
namespace {

// A range must lie inside the image; a wider one is the caller's fault, never a wild read.
template <class Image> QByteArray imageRange(const Image &image, int first, int last) {
    const int size = static_cast<int>(image.size());
    if (first < 0 || first >= size || last < 0 || last >= size) core::fail(core::kSubscriptOutOfRange);
    if (first > last) return {};
    return QByteArray(reinterpret_cast<const char *>(image.data()) + first, last - first + 1);
}

} // namespace

uint16_t blockChecksum(const QByteArray &bytes) {
    uint16_t sum = 0;
    for (char c : bytes)
        sum = static_cast<uint16_t>(sum + static_cast<uint8_t>(c));
    return static_cast<uint16_t>(sum - 1); // a zero sum wraps to 0xFFFF
}

long imageChecksum(std::span<const uint8_t> image, int first, int last) {
    return blockChecksum(imageRange(image, first, last));
}

long Calc_Checksum(int first, int last, const QString &text) {
    if (!text.isEmpty()) return blockChecksum(text.toLatin1());
    return imageChecksum(image::pcImage().bytes(), first, last);
}

long Calc_Temp_Checksum(int first, int last) {
    return blockChecksum(imageRange(boxState().Receive_image, first, last));
}

} // namespace boxlink
