#pragma once
// The live stream's frames: "PS", the channel count N, N big-endian 16-bit values,
// a 16-bit check value and "DS". Value bytes are not escaped, so a frame is cut by its
// length at a "PS" and accepted only when "DS" closes it; a frame still on its way is
// kept for the next read.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace boxlink {

constexpr int kStreamChannels = 47;

inline constexpr int streamFrameLength(int channels) {
    return 2 * channels + 7;
}

// One step through received stream bytes.
struct StreamItem {
    enum class Kind {
        Frame,    // a whole frame at `at`; its body (channel count to check value) follows "PS"
        Text,     // the box's own text between two frames
        BadFrame, // a "PS" whose frame does not close with "DS" or has another channel count
        End,      // nothing more can be cut now; rest() is what to keep
    };
    Kind kind = Kind::End;
    qsizetype at = 0;
    qsizetype length = 0;
};

class FrameCutter {
public:
    // Text the cutter keeps at most when no frame start follows it.
    static constexpr qsizetype kMaxLooseText = 256;

    // `headIsText`: the bytes begin with the box's text that followed the last frame of
    // the previous read; anything else before the first start marker is not the box's text
    // (the rest of a frame cut off by a resynchronisation) and is passed over.
    FrameCutter(const QByteArray &bytes, int channels, bool headIsText = false);
    StreamItem next();
    // What the next read continues from: a partial frame, or the box's text that may
    // still be followed by one (bounded); only valid after next() returned End.
    QByteArray rest() const { return rest_; }
    // Loose text was dropped to keep the rest bounded.
    bool droppedText() const { return droppedText_; }
    // The rest is the box's text after a frame, not a frame on its way.
    bool restIsText() const { return restIsText_; }
    // For a BadFrame: the body length up to the next "DS" (-1 when there is none), and
    // the channel count byte.
    qsizetype bodyLengthToDs(const StreamItem &bad) const;
    int channelByte(const StreamItem &item) const;

private:
    const QByteArray &bytes_;
    int channels_;
    qsizetype frameLength_;
    qsizetype pos_ = 0;
    // The text at pos_ follows a frame (or is kept text), not a rejected or cut-off one.
    bool textCounts_;
    QByteArray rest_;
    bool droppedText_ = false;
    bool restIsText_ = false;
};

// What the decoder found in a frame body (channel count, values, check value).
struct FrameCheck {
    bool lengthFits = false; // body length = 2 x N + 3
    int channels = 0;
    int received = 0;
    int computed = 0;
    bool checkFits() const { return received == computed; }
};

// Checks a frame body and, when its length fits, writes each channel's value
// (high x 256 + low) into row[0 .. min(N, rowChannels) - 1]; row may be null.
FrameCheck decodeFrameBody(const uint8_t *body, qsizetype length, double *row, int rowChannels);

} // namespace boxlink
