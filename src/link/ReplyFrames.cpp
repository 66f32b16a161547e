/*
 * Sorts incoming bytes into stream frames and reply bytes. Two things last between calls: the
 * count of bytes owed to a frame already begun, and a held head too short to judge. The
 * constructor works out the first debt from the unread stream input, and split pays a debt before
 * it looks for new frames. Marks, channel byte, length and check must all fit, since reply bytes
 * can look like a frame's beginning.
 */
#include "link/ReplyFrames.h"

#include "link/StreamFrames.h"

namespace boxlink {

ReplyFrames::ReplyFrames(QByteArrayView unread, int channels)
    : channels_(channels), frameLength_(streamFrameLength(channels)) {
    // Frames follow each other by their length; text may lie between them.
    qsizetype at = unread.indexOf(QByteArrayView("PS"));
    while (at >= 0 && unread.size() - at >= frameLength_)
        at = unread.indexOf(QByteArrayView("PS"), at + frameLength_);
    // With a frame length of 40 and "PS" 15 bytes before the end, 25 bytes are owed. A lone "P" at
    // the end is taken for a frame's first byte.
    if (at >= 0)
        owed_ = frameLength_ - (unread.size() - at);
    else if (unread.endsWith('P'))
        owed_ = frameLength_ - 1;
}

bool ReplyFrames::couldBeFrame(QByteArrayView b) const {
    if (b.isEmpty() || b[0] != 'P') return false;
    if (b.size() > 1 && b[1] != 'S') return false;
    if (b.size() > 2 && uint8_t(b[2]) != uint8_t(channels_)) return false;
    return true;
}

bool ReplyFrames::isFrame(QByteArrayView b) const {
    if (b.size() != frameLength_ || !couldBeFrame(b) || !b.endsWith(QByteArrayView("DS"))) return false;
    // The body is what lies between "PS" and "DS", the channel byte included.
    const QByteArrayView body = b.sliced(2, b.size() - 4);
    const FrameCheck check =
        decodeFrameBody(reinterpret_cast<const uint8_t *>(body.data()), body.size(), nullptr, 0);
    return check.lengthFits && check.checkFits();
}

QByteArray ReplyFrames::takeHeldFrame() {
    QByteArray head = takeHeld();
    // With a frame length of 40 and 12 bytes held, 28 become owed, and split passes them to the
    // stream unexamined.
    if (!head.isEmpty()) owed_ += frameLength_ - head.size();
    return head;
}

SplitInput ReplyFrames::split(QByteArrayView input) {
    SplitInput out;
    if (owed_ > 0) {
        const qsizetype n = std::min(owed_, input.size());
        out.stream += input.first(n);
        owed_ -= n;
        input = input.sliced(n);
    }
    // The held head goes in front, so a frame cut between two calls is judged as a whole.
    const QByteArray bytes = std::exchange(head_, {}) + input.toByteArray();
    qsizetype i = 0;
    while (i < bytes.size()) {
        const QByteArrayView rest = QByteArrayView(bytes).sliced(i);
        if (rest.size() >= frameLength_ && isFrame(rest.first(frameLength_))) {
            out.stream += rest.first(frameLength_);
            i += frameLength_;
        } else if (rest.size() < frameLength_ && couldBeFrame(rest)) {
            head_ = rest.toByteArray();
            break;
        } else {
            // Only one byte is given up, as a frame may begin at the next: in "PPS" the first "P"
            // is reply.
            out.reply += bytes[i++];
        }
    }
    return out;
}

} // namespace boxlink
