/*
 * Writes a range of the settings image to the box and turns its answer into success or failure.
 * The range is checked first, then one snapshot of the image feeds both the checksum and the
 * packet, and sendBlock carries out the exchange. The acknowledgement is classified by its first
 * character, and each outcome adds its own trace line.
 */
#include "link/BlockWrite.h"

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/ImageSize.h"
#include "image/CardImage.h"
#include "image/Image.h"
#include "link/BlockHandshake.h"
#include "link/Checksum.h"
#include "link/Packets.h"
#include "link/TransferNotes.h"
#include "link/TransferView.h"

namespace boxlink {

WriteAck judgeWriteAck(const QString &answer) {
    if (answer.isEmpty()) return WriteAck::None;
    if (answer.front() == QLatin1Char('&')) return WriteAck::Written;
    if (answer.front() == QLatin1Char('E')) return WriteAck::Rejected;
    return WriteAck::Other;
}

bool Write_bin(int first, int last, QString &trace) {
    TransferView &w = view();
    core::ErrorScope es(QStringLiteral("Write bin"));
    // Checked before anything is sent; a single byte, with first equal to last, is a valid range.
    if (first < 0 || last >= core::kImageSize || first > last) {
        es.record(core::kSubscriptOutOfRange);
        return false;
    }
    // Both ends are included: 0..1023 makes 1024 bytes.
    const int count = last - first + 1;
    // The checksum and the packet come from the same bytes, whatever is edited during the waits.
    const image::Bytes sent = image::pcImage().bytes();
    const long checksum = imageChecksum(sent, first, last);
    es.step([&] { w.setChecksumText(QString::number(checksum)); });

    const std::optional<QString> answer = sendBlock(
        kImageBlockHandshake,
        {.packet = [&] { return Image_block_packet(sent, first, last); }, .count = count}, trace, es);
    // The block was not opened; sendBlock has already put the failure line in the trace and told
    // the user's debug box, so nothing is added.
    if (!answer) return false;
    const QString &ack = *answer;
    switch (judgeWriteAck(ack)) {
    case WriteAck::Written:
        trace += "& OK " + kLineBreak;
        // Marks are cleared only on this path, so edits the box did not confirm remain marked.
        image::Clear_Err_Cardbyte();
        return true;
    case WriteAck::Rejected:
        trace += "E error" + kLineBreak;
        debugModeBox(QStringLiteral("E error"), ack);
        return false;
    case WriteAck::Other:
        trace += "Write error. Received:" + ack + kLineBreak;
        debugModeBox(QStringLiteral("Write error"), ack);
        return false;
    case WriteAck::None:
        // An empty answer leaves the switch for the shared ending below.
        break;
    }
    trace += "No & or E after write error" + kLineBreak;
    debugModeBox(QStringLiteral("No & error"), ack);
    return false;
}

} // namespace boxlink
