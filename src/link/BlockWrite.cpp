#include "link/BlockWrite.h"

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "image/CardImage.h"
#include "image/Image.h"
#include "link/Checksum.h"
#include "link/LinkState.h"
#include "link/Packets.h"
#include "link/Request.h"
#include "link/TransferNotes.h"
#include "link/TransferView.h"

namespace boxlink {
namespace {

constexpr double kPrefixTimeout = 0.5;
constexpr double kOpenTimeout = 0.5;
constexpr int kOpenReplyLength = 6;
constexpr double kAckTimeout = 0.5;

} // namespace

WriteAck judgeWriteAck(const QString &answer) {
    if (answer.isEmpty()) return WriteAck::None;
    if (answer.front() == QLatin1Char('&')) return WriteAck::Written;
    if (answer.front() == QLatin1Char('E')) return WriteAck::Rejected;
    return WriteAck::Other;
}

bool Write_bin(int first, int last, QString &trace) {
    auto &link = boxlink::state();
    TransferView &w = view();
    core::ErrorScope es(QStringLiteral("Write bin"));
    if (first < 0 || last >= core::kImageSize || first > last) {
        es.record(core::kSubscriptOutOfRange);
        return false;
    }
    const int count = last - first + 1;
    // The checksum and the packet come from the same bytes, whatever is edited during the waits.
    const image::Bytes sent = image::pcImage().bytes();
    const long checksum = imageChecksum(sent, first, last);
    es.step([&] { w.setChecksumText(QString::number(checksum)); });

    QString reply;
    if (!Send_Wait_Rec(QStringLiteral("b"), kPrefixTimeout, 1, reply)) {
        trace = "Write bW error, no b " + reply + kLineBreak;
        es.step([&] { w.setTimerText(QStringLiteral("Write bin error")); });
        debugModeBox(QStringLiteral("Write bW error. Timeout/not b char"), reply);
        return false;
    }
    if (!Send_Wait_Rec(QStringLiteral("W"), kOpenTimeout, kOpenReplyLength, reply)) {
        trace = "Write bW error, no W " + reply + kLineBreak;
        es.step([&] { w.setTimerText(QStringLiteral("Write error")); });
        debugModeBox(QStringLiteral("Write bW error. Timeout/not 6 char"), reply);
        return false;
    }

    // What came after the six characters already belongs to the acknowledgement.
    QString ack = reply.mid(kOpenReplyLength);
    es.step([&] { ack += link.MSComm1.input(); });
    const double start = core::clock().monotonicSeconds();
    es.step([&] { link.MSComm1.output(Image_block_packet(sent, first, last)); });
    const double elapsed = core::clock().monotonicSeconds() - start;
    es.step([&] {
        w.setTimerText(QString::number(elapsed, 'f', 5) + "s   " + QString::number(count) + " bytes");
    });

    Send_Wait_Rec(QString(), kAckTimeout, 1, ack);
    switch (judgeWriteAck(ack)) {
    case WriteAck::Written:
        trace += "& OK " + kLineBreak;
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
        break;
    }
    trace += "No & or E after write error" + kLineBreak;
    debugModeBox(QStringLiteral("No & error"), ack);
    return false;
}

} // namespace boxlink
