#pragma once
// A request sent while the box streams finds the box's frames between the bytes of its
// reply. They are stream input, not reply: each whole frame is passed on to the stream,
// and a frame still on its way when the reading stops goes there too.
#include <QByteArray>
#include <QByteArrayView>

namespace boxlink {

struct SplitInput {
    QByteArray stream;
    QByteArray reply;
};

class ReplyFrames {
public:
    // `unread`: the stream's input not yet cut into frames; a frame it ends with is
    // completed by the first bytes that come.
    ReplyFrames(QByteArrayView unread, int channels);
    // The stream's share and the reply's share of `input`. A frame's head at the end is
    // held until its rest comes.
    SplitInput split(QByteArrayView input);
    // What is held at the end: a frame's head, or the reply's last bytes.
    const QByteArray &held() const { return head_; }
    QByteArray takeHeld() { return std::exchange(head_, {}); }
    // The held frame's head came before the request, so it is no reply: it goes to the
    // stream, and the bytes that complete it are owed to the stream when they come (a
    // frame the box fell silent in).
    QByteArray takeHeldFrame();

private:
    // Whether `bytes` could begin a frame, and a whole frame.
    bool couldBeFrame(QByteArrayView bytes) const;
    bool isFrame(QByteArrayView bytes) const;

    int channels_;
    qsizetype frameLength_;
    // Bytes still owed to a frame the stream's input ends with.
    qsizetype owed_ = 0;
    QByteArray head_;
};

} // namespace boxlink
