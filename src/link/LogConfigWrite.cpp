/*
 * Sends the log setup to the box piece by piece and turns each answer into a verdict. The pieces
 * are built from the open log's tables, each goes out as a block packet, and the judged answer
 * either repeats the piece, moves on to the next or ends the write. A rejected piece makes the
 * overall result false for good, yet the rest still go.
 */
#include "link/LogConfigWrite.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "link/BlockHandshake.h"
#include "link/Checksum.h"
#include "link/LogConfigText.h"
#include "link/LogDocument.h"
#include "link/Packets.h"
#include "link/TransferNotes.h"
#include "link/TransferView.h"

namespace boxlink {
namespace {

constexpr int kMaxSendAgain = 5;

} // namespace

// The order of the tests settles mixed answers: "&@" is Written although it begins with "&", "&K"
// is taken before the search for "E", and "&E" is Rejected instead of a request to send again.
LogWriteAck judgeLogWriteAck(const QString &answer) {
    if (answer.contains(QLatin1Char('@'))) return LogWriteAck::Written;
    if (answer.startsWith(QLatin1String("&K"))) return LogWriteAck::WrittenK;
    if (answer.contains(QLatin1Char('E'))) return LogWriteAck::Rejected;
    if (answer.startsWith(QLatin1Char('&'))) return LogWriteAck::SendAgain;
    return answer.isEmpty() ? LogWriteAck::None : LogWriteAck::Other;
}

bool Write_binX(QString &trace) {
    TransferView &w = view();
    core::ErrorScope es(QStringLiteral("Write binX"));
    bool result = true;

    es.step([&] { w.setProtocolText(QString()); });
    es.step([&] { w.setDeveloperTrace("WRITE_BINX" + kLineBreak); });
    const double start = core::clock().monotonicSeconds();
    int sendAgain = 0;

    // Built once before the first send, so a repeated piece carries the same text even if the
    // tables change during the write.
    const auto pieces = logConfigurationPieces(logDocument().log());
    for (int k = 0; k < kLogConfigPieces; ++k) {
        const LogConfigPiece &piece = pieces[static_cast<size_t>(k)];
        const QString number = QString::number(k);
        if (piece.cut && core::state().Debug_mode)
            core::messages().show("Cut sensor definition" + piece.text);
        for (;;) {
            es.step([&] {
                w.appendDeveloperTrace(piece.text + "\tLen=" + QString::number(piece.text.size()) +
                                       kLineBreak);
            });
            // This sum only goes to the view; the packet below is built from the address and the
            // text.
            const long checksum = Calc_Checksum(0, 0, piece.text);
            es.step([&] { w.setChecksumText(QString::number(checksum)); });

            const std::optional<QString> answer =
                sendBlock(kLogPieceHandshake,
                          {.packet = [&] { return Block_packet(piece.address, piece.text); },
                           .count = piece.text.size(),
                           .tag = number,
                           .writeStart = start},
                          trace, es);
            // No answer ends the write here. An answer that is present but empty is judged None
            // instead: it fails the result and the next piece still goes.
            if (!answer) return false;
            const QString &ack = *answer;
            const LogWriteAck judged = judgeLogWriteAck(ack);
            if (judged == LogWriteAck::SendAgain) {
                trace += number + " & only " + kLineBreak;
                if (++sendAgain > kMaxSendAgain) {
                    trace += QString::number(k - 1) + " & only too many retry " + kLineBreak;
                    debugModeBox(QStringLiteral("Write Log mem retry >5 Write error.!"), ack,
                                 platform::Icon::Critical);
                    return false;
                }
                continue;
            }
            switch (judged) {
            case LogWriteAck::Written:
                trace += number + " &@ OK " + kLineBreak;
                // Only "@" clears the count, which otherwise runs on across pieces: three "&" on
                // piece 4, then "&K", then two "&" on piece 5 make 5, and one more "&" ends the
                // write.
                sendAgain = 0;
                break;
            case LogWriteAck::WrittenK:
                trace += number + " &K OK " + ack + kLineBreak;
                debugModeBox(QStringLiteral("K error"), ack);
                break;
            case LogWriteAck::Rejected:
                result = false;
                trace += number + " E error" + kLineBreak;
                debugModeBox(QStringLiteral("E error"), ack);
                break;
            case LogWriteAck::Other:
                result = false;
                trace += number + " Write logmem error. Received:" + ack +
                         " Len:" + QString::number(ack.size()) + kLineBreak;
                debugModeBox(number + " Write logmem error", ack);
                break;
            default:
                result = false;
                trace += number + " No & or E after write logmem error" + kLineBreak;
                debugModeBox(QStringLiteral("No & error"), ack);
                break;
            }
            es.step([&] { w.setTrace(trace); });
            // Leaves the retry loop for the next piece; the breaks above leave only the switch.
            break;
        }
    }
    return result;
}

} // namespace boxlink
