#include "link/ImageBlock.h"

#include "link/LinkState.h"
#include "link/Checksum.h"

namespace boxlink {

ImageBlockCheck takeImageBlock(const QString &reply, int first) {
    ImageBlockCheck check;
    // "@" bytes among the data do no harm; one behind the frame does.
    if (reply.lastIndexOf(QLatin1Char('@')) != kImageBlockFrameLength - 1) {
        check.fault = ImageBlockFault::MisplacedEnd;
        return check;
    }
    auto &image = boxlink::state().Receive_image;
    for (int k = 0; k < kImageBlockSize; ++k)
        image.at(static_cast<size_t>(first + k)) = static_cast<uint8_t>(reply[k + 1].unicode());
    check.calculated = Calc_Temp_Checksum(first, first + kImageBlockSize - 1);
    check.received = reply[kImageBlockSize + 1].unicode() * 256L + reply[kImageBlockSize + 2].unicode();
    if (check.calculated != check.received) check.fault = ImageBlockFault::Checksum;
    return check;
}

} // namespace boxlink
