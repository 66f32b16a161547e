/*
 * Fetches the box's log-configuration memory and hands it on as checked blocks. The raw reply is
 * requested until it arrives whole, the attempts run out or the box falls silent; then its closing
 * character and checksums are tested. Each kind of failure ends in an empty result.
 */
#include "link/LogMemoryRead.h"

#include "link/Request.h"
#include "link/TransferNotes.h"
#include "link/TransferView.h"
#include "link/Waits.h"

namespace boxlink {
namespace {

constexpr int kMaxAttempts = 5;

// Is the box still there before it is asked again?
bool boxStillAnswers() {
    // Only the second "v" decides. The result of the first is dropped, so a box that misses one
    // probe can still count as present.
    QString probe;
    Dummy_Wait();
    Send_Wait_Rec(QStringLiteral("v"), 0.5, 129, probe);
    Dummy_Wait();
    return Send_Wait_Rec(QStringLiteral("v"), 0.5, 129, probe);
}

std::optional<QString> logMemoryReply(double wait) {
    TransferView &w = view();
    int failures = 0;
    QString reply;
    for (;;) {
        // Each attempt starts by dropping old input, because leftovers in front of the new reply
        // would shift its blocks and its closing "@".
        dropReplyInput();
        Send_Wait_Rec(QStringLiteral("b"), 0.2, 1, reply);
        if (Send_Wait_Rec(QStringLiteral("Y"), wait, kLogMemoryReplyLength, reply)) return reply;
        const QString received =
            "Error in bY reception, not rsok (timeout or not 10272 bytes).NumberofData: " +
            QString::number(reply.size()) + kLineBreak + "Received data:" + kLineBreak + reply;
        w.setDeveloperTrace(received);
        // The fifth failure ends the loop without another probe, so at most four probes are made.
        if (++failures >= kMaxAttempts) {
            debugModeBox(received);
            return std::nullopt;
        }
        const bool answered = boxStillAnswers();
        w.appendNote((answered ? "Read log mem retry no: " : "Read log mem retry error: ") +
                     QString::number(failures) + kLineBreak);
        if (!answered) return std::nullopt;
    }
}

} // namespace

std::optional<LogMemoryBlocks> readLogMemoryBlocks(double wait) {
    try {
        view().setProtocolText(QString());
        const auto reply = logMemoryReply(wait);
        if (!reply) return std::nullopt;
        // Every block is checked before any is applied: a bad one changes no table.
        const LogMemoryFrame frame = checkLogMemoryFrame(*reply);
        // The position in the message counts from 1: 10 blocks of 1027 characters plus 2 give
        // 10272, so the "@" belongs at index 10271.
        if (frame.fault == LogMemoryFrame::Fault::MisplacedEnd) {
            debugModeBox("Error in bY reception. @ not in position 10272. NumberofData:" +
                         QString::number(reply->size()) + kLineBreak + *reply);
            return std::nullopt;
        }
        if (frame.fault == LogMemoryFrame::Fault::Checksum) {
            debugModeBox("Error in bY received checksum" + kLineBreak + *reply);
            return std::nullopt;
        }
        return frame.blocks;
    } catch (const std::exception &) {
        // An exception is reported like a missing reply, so callers have one failure case to
        // handle.
        return std::nullopt;
    }
}

} // namespace boxlink
