/*
 * Unpacks one block reply in two stages, first the place of the closing "@" and then the checksum,
 * and returns the verdict together with the data.
 */
#include "link/ImageBlock.h"

#include <QByteArray>

#include "link/Checksum.h"

namespace boxlink {

ImageBlockCheck takeImageBlock(const QString &reply) {
    ImageBlockCheck check;
    // "@" bytes among the data do no harm; one behind the frame does.
    if (reply.lastIndexOf(QLatin1Char('@')) != kImageBlockFrameLength - 1) {
        // Leaving here also guards the indexing below: an "@" at index 1027 proves that all 1028
        // characters are there.
        check.fault = ImageBlockFault::MisplacedEnd;
        return check;
    }
    for (int k = 0; k < kImageBlockSize; ++k)
        check.bytes[static_cast<size_t>(k)] = static_cast<uint8_t>(reply[k + 1].unicode());
    check.calculated =
        blockChecksum(QByteArray(reinterpret_cast<const char *>(check.bytes.data()), kImageBlockSize));
    check.received = reply[kImageBlockSize + 1].unicode() * 256L + reply[kImageBlockSize + 2].unicode();
    if (check.calculated != check.received) check.fault = ImageBlockFault::Checksum;
    return check;
}

} // namespace boxlink
