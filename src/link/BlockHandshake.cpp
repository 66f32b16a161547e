/*
 * Runs the shared opening, packet and acknowledgement exchange for both kinds of block write,
 * steered by the two constant tables below. Each stage must be over before the next begins,
 * because the packet may only follow an opened block. Replies are gathered in order of arrival, so
 * early acknowledgement characters are kept. The result separates a block that was never opened
 * (no value) from one whose acknowledgement the caller still has to judge (a possibly empty
 * string).
 */
#include "link/BlockHandshake.h"

#include "core/Context.h"
#include "link/PortState.h"
#include "link/Request.h"
#include "link/TransferNotes.h"
#include "link/TransferView.h"

namespace boxlink {
namespace {

constexpr int kOpenReplyLength = 6;

} // namespace

const BlockHandshake kImageBlockHandshake{.open = QStringLiteral("W"),
                                          .prefixTimeout = 0.5,
                                          .prefixRequired = true,
                                          .openTimeout = 0.5,
                                          .ackTimeout = 0.5,
                                          .ackLength = 1,
                                          .timedFromWriteStart = false,
                                          .noPrefixTrace = QStringLiteral("Write bW error, no b "),
                                          .noPrefixTimer = QStringLiteral("Write bin error"),
                                          .noPrefixBox = QStringLiteral("Write bW error. Timeout/not b char"),
                                          .noOpenTrace = QStringLiteral("Write bW error, no W "),
                                          .noOpenTimer = QStringLiteral("Write error"),
                                          .noOpenBox = QStringLiteral("Write bW error. Timeout/not 6 char")};

// The prefix texts stay empty here because an unanswered "b" does not end this write, so nothing
// would show them.
const BlockHandshake kLogPieceHandshake{.open = QStringLiteral("X"),
                                        .prefixTimeout = 0.2,
                                        .prefixRequired = false,
                                        .openTimeout = 0.9,
                                        .ackTimeout = 1.0,
                                        .ackLength = 2,
                                        .timedFromWriteStart = true,
                                        .noOpenTrace = QStringLiteral("Write bX error "),
                                        .noOpenTimer = QStringLiteral("Write bX error"),
                                        .noOpenBox = QStringLiteral("Write bX error. Timeout / not 6 char")};

std::optional<QString> sendBlock(const BlockHandshake &handshake, const HandshakeBlock &block, QString &trace,
                                 core::ErrorScope &es) {
    auto &port = portState().MSComm1;
    TransferView &w = view();
    // Shared exit for both refusals: it overwrites the trace instead of appending, and its empty
    // result tells the caller that no packet was sent.
    auto refused = [&](const QString &line, const QString &timer, const QString &box, const QString &reply) {
        trace = block.tag + line + reply + kLineBreak;
        es.step([&] { w.setTimerText(timer); });
        debugModeBox(block.tag + box, reply);
        return std::nullopt;
    };

    QString reply;
    // The call stands before the flag in the condition, so "b" is sent and waited for even when
    // its answer is not required.
    if (!Send_Wait_Rec(QStringLiteral("b"), handshake.prefixTimeout, 1, reply) && handshake.prefixRequired)
        return refused(handshake.noPrefixTrace, handshake.noPrefixTimer, handshake.noPrefixBox, reply);
    if (!Send_Wait_Rec(handshake.open, handshake.openTimeout, kOpenReplyLength, reply))
        return refused(handshake.noOpenTrace, handshake.noOpenTimer, handshake.noOpenBox, reply);

    // What came after the six characters already belongs to the acknowledgement.
    QString ack = reply.mid(kOpenReplyLength);
    // Input that arrived since the reply was taken is appended after the leftover, before the
    // packet goes out, which keeps the characters in order.
    es.step([&] { ack += takeReplyInput(); });
    auto &clock = core::clock();
    // With the write's own start, the time shown for a later piece also includes the pieces and
    // handshakes before it.
    const double start = handshake.timedFromWriteStart ? block.writeStart : clock.monotonicSeconds();
    es.step([&] { port.output(block.packet()); });
    // Measured before the acknowledgement is awaited, so that wait is not part of the time shown.
    const double elapsed = clock.monotonicSeconds() - start;
    es.step([&] {
        w.setTimerText(QString::number(elapsed, 'f', 5) + "s   " + QString::number(block.count) + " bytes");
    });
    // The result is not tested: a short or missing acknowledgement is returned as it stands and
    // left to the caller.
    Send_Wait_Rec(QString(), handshake.ackTimeout, handshake.ackLength, ack);
    return ack;
}

} // namespace boxlink
