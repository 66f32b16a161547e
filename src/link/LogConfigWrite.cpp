#include "link/LogConfigWrite.h"

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "link/Checksum.h"
#include "link/LinkState.h"
#include "link/LogConfigText.h"
#include "link/Packets.h"
#include "link/Request.h"
#include "link/TransferNotes.h"
#include "link/TransferView.h"
#include "logging/LogState.h"

namespace boxlink {
namespace {

constexpr double kPrefixTimeout = 0.2;
constexpr double kOpenTimeout = 0.9;
constexpr int kOpenReplyLength = 6;
constexpr double kAckTimeout = 1.0;
constexpr int kAckLength = 2;
constexpr int kMaxSendAgain = 5;

} // namespace

LogWriteAck judgeLogWriteAck(const QString &answer) {
    if (answer.contains(QLatin1Char('@'))) return LogWriteAck::Written;
    if (answer.startsWith(QLatin1String("&K"))) return LogWriteAck::WrittenK;
    if (answer.contains(QLatin1Char('E'))) return LogWriteAck::Rejected;
    if (answer.startsWith(QLatin1Char('&'))) return LogWriteAck::SendAgain;
    return answer.isEmpty() ? LogWriteAck::None : LogWriteAck::Other;
}

bool Write_binX(QString &trace) {
    auto &link = boxlink::state();
    TransferView &w = view();
    core::ErrorScope es(QStringLiteral("Write binX"));
    bool result = true;

    es.step([&] { w.setProtocolText(QString()); });
    es.step([&] { w.setDeveloperTrace("WRITE_BINX" + kLineBreak); });
    const double start = core::clock().monotonicSeconds();
    int sendAgain = 0;

    const auto pieces = logConfigurationPieces(logging::state());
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
            const long checksum = Calc_Checksum(0, 0, piece.text);
            es.step([&] { w.setChecksumText(QString::number(checksum)); });

            QString reply;
            Send_Wait_Rec(QStringLiteral("b"), kPrefixTimeout, 1, reply);
            if (!Send_Wait_Rec(QStringLiteral("X"), kOpenTimeout, kOpenReplyLength, reply)) {
                trace = number + "Write bX error " + reply + kLineBreak;
                es.step([&] { w.setTimerText(QStringLiteral("Write bX error")); });
                debugModeBox(number + "Write bX error. Timeout / not 6 char", reply);
                return false;
            }
            QString ack = reply.mid(kOpenReplyLength);
            es.step([&] { ack += link.MSComm1.input(); });
            es.step([&] { link.MSComm1.output(Block_packet(piece.address, piece.text)); });
            const double elapsed = core::clock().monotonicSeconds() - start;
            es.step([&] {
                w.setTimerText(QString::number(elapsed, 'f', 5) + "s   " +
                               QString::number(piece.text.size()) + " bytes");
            });

            Send_Wait_Rec(QString(), kAckTimeout, kAckLength, ack);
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
            break;
        }
    }
    return result;
}

} // namespace boxlink
