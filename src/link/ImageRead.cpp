/*
 * Fetches the settings image from the box block by block. readImageBlocks asks for each kilobyte
 * through readBlock, which sends the two command characters, has takeImageBlock check the reply
 * and reports a fault as debug text. Nothing shared is changed until the caller passes the
 * finished blocks to fillReceiveImage, so a failed read leaves Receive_image as it was.
 */
#include "link/ImageRead.h"

#include <algorithm>

#include "link/BoxState.h"
#include "link/Request.h"
#include "link/TransferNotes.h"

namespace boxlink {
namespace {

// Image formats above this carry a second kilobyte.
constexpr int kLastOneKilobyteDataset = 210;

// One kilobyte after "b" + `command`.
std::optional<ImageBlockBytes> readBlock(const QString &command) {
    const QString name = "b" + command;
    QString reply;
    // The "b" goes out on its own first; only the outcome of the second request decides whether
    // the block arrived.
    Send_Wait_Rec(QStringLiteral("b"), 0.2, 1, reply);
    if (!Send_Wait_Rec(command, 1.0, kImageBlockFrameLength, reply)) {
        debugModeBox("Error in " + name + " reception, not rsok (timeout/not 1029 bytes)" + kLineBreak +
                     "Received data:" + kLineBreak + reply);
        return std::nullopt;
    }
    const ImageBlockCheck check = takeImageBlock(reply);
    switch (check.fault) {
    case ImageBlockFault::None:
        return check.bytes;
    case ImageBlockFault::MisplacedEnd:
        debugModeBox("Error in bR reception" + kLineBreak + reply);
        break;
    case ImageBlockFault::Checksum:
        debugModeBox("Error in " + name + " received checksum. PC calc:" + QString::number(check.calculated) +
                     kLineBreak + "Received CS: " + QString::number(check.received));
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<ImageBlocks> readImageBlocks(int datasetId) {
    try {
        ImageBlocks blocks;
        for (const QString &command : {QStringLiteral("R"), QStringLiteral("2")}) {
            // Dataset 210 stops after "R"; 211 goes on to "2".
            if (command == QLatin1String("2") && datasetId <= kLastOneKilobyteDataset) break;
            const auto block = readBlock(command);
            // A bad second kilobyte discards the good first one too, so callers never get half an
            // image.
            if (!block) return std::nullopt;
            blocks.push_back(*block);
        }
        return blocks;
    } catch (const std::exception &) {
        // A port lost mid-read is a failed read like any other.
        return std::nullopt;
    }
}

void fillReceiveImage(const ImageBlocks &blocks) {
    auto &image = boxState().Receive_image;
    // A block that would not fit whole is left out, not cut short.
    for (size_t b = 0; b < blocks.size() && (b + 1) * kImageBlockSize <= image.size(); ++b)
        std::copy(blocks[b].begin(), blocks[b].end(), image.begin() + static_cast<long>(b * kImageBlockSize));
}

} // namespace boxlink
