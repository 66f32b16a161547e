/*
 * Cuts received bytes into frames and loose text, and decodes the body of a frame. `next` moves
 * `pos_` forward item by item until it returns End; what `rest_` then holds belongs in front of
 * the next read. `bytes_` is a reference, so the array must outlive the cutter and stay unchanged
 * meanwhile.
 */
#include "link/StreamFrames.h"

#include <algorithm>

namespace boxlink {
namespace {

constexpr char kStart[] = "PS";
constexpr char kEnd[] = "DS";
constexpr int kMarker = 2;

} // namespace

FrameCutter::FrameCutter(const QByteArray &bytes, int channels, bool headIsText)
    : bytes_(bytes), channels_(channels), frameLength_(streamFrameLength(channels)), textCounts_(headIsText) {
}

StreamItem FrameCutter::next() {
    const qsizetype size = bytes_.size();
    const qsizetype start = bytes_.indexOf(kStart, pos_);
    if (start < 0) {
        if (textCounts_) {
            rest_ = bytes_.mid(pos_);
            restIsText_ = !rest_.isEmpty();
            if (rest_.size() > kMaxLooseText) {
                // The newest bytes are the ones kept, so a 'P' at the very end can still join an
                // 'S' from the next read.
                rest_ = rest_.right(kMaxLooseText);
                droppedText_ = true;
            }
        } else if (pos_ < size && bytes_.endsWith('P')) {
            rest_ = QByteArray(1, 'P'); // may be the first half of the next start marker
        }
        pos_ = size;
        return {};
    }
    if (start > pos_ && textCounts_) {
        StreamItem text{StreamItem::Kind::Text, pos_, start - pos_};
        pos_ = start;
        return text;
    }
    pos_ = start;
    // With 47 channels a frame is 101 bytes; if fewer are left, everything from the marker on
    // waits for more input.
    if (size - start < frameLength_) {
        rest_ = bytes_.mid(start);
        pos_ = size;
        return {};
    }
    const char *frame = bytes_.constData() + start;
    const bool closed = frame[frameLength_ - 2] == kEnd[0] && frame[frameLength_ - 1] == kEnd[1];
    if (closed && static_cast<uint8_t>(frame[kMarker]) == channels_) {
        pos_ = start + frameLength_;
        textCounts_ = true;
        return {StreamItem::Kind::Frame, start, frameLength_};
    }
    // Not a frame, or a damaged one: look for the next start right after this marker.
    pos_ = start + kMarker;
    // What follows a rejected marker may be frame data, so it is not reported as text until a
    // whole frame has been accepted.
    textCounts_ = false;
    // Length 0 means no "DS" stood at the expected end; a full length means only the channel count
    // differed.
    return {StreamItem::Kind::BadFrame, start, closed ? frameLength_ : 0};
}

qsizetype FrameCutter::bodyLengthToDs(const StreamItem &bad) const {
    const qsizetype ds = bytes_.indexOf(kEnd, bad.at + kMarker);
    return ds < 0 ? -1 : ds - (bad.at + kMarker);
}

int FrameCutter::channelByte(const StreamItem &item) const {
    return item.at + kMarker < bytes_.size() ? static_cast<uint8_t>(bytes_[item.at + kMarker]) : -1;
}

FrameCheck decodeFrameBody(const uint8_t *body, qsizetype length, double *row, int rowChannels) {
    FrameCheck check;
    if (length < 1) return check;
    const int n = body[0];
    check.channels = n;
    // The count byte and two check bytes surround the values, so 2 channels need exactly 7 bytes.
    if (length - 3 != 2 * n) return check;
    check.lengthFits = true;
    check.received = body[2 * n + 1] * 256 + body[2 * n + 2];
    // The largest sum, 255 channels of 0xFFFF, stays far inside an int.
    int sum = n;
    // Channels beyond the row's room are not stored but still enter the sum.
    const int stored = row ? std::min(n, rowChannels) : 0;
    for (int i = 0; i < n; ++i) {
        const int high = body[2 * i + 1];
        const int low = body[2 * i + 2];
        sum += high + low;
        if (i < stored) row[i] = high * 256 + low;
    }
    // One channel with the value 0x0102 sums to 1 + 1 + 2 = 4, so its check value is 3.
    check.computed = sum - 1;
    return check;
}

} // namespace boxlink
