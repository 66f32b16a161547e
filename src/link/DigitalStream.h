#pragma once
// The box's high-speed digital stream: one sample byte per 1/11,520 s, started with
// "d" and stopped with a single space. Every received byte is counted from 1; the
// bytes at counts 11,522 + k x 11,520 are sync bytes that must be 255 and are never
// stored. Each other byte becomes one capture line: three digits and CR LF.
#include <QByteArray>

namespace boxlink {

constexpr int kDigitalSamplesPerSecond = 11520;
constexpr long kFirstSyncCount = 11522;
constexpr int kDigitalLineLength = 5;

inline bool isSyncCount(long count) {
    return count >= kFirstSyncCount && (count - kFirstSyncCount) % kDigitalSamplesPerSecond == 0;
}

struct DigitalChunk {
    QByteArray lines;     // the chunk's sample lines, ready for one write
    long rows = 0;        // the received-byte count after the chunk
    bool badSync = false; // a sync byte was not 255: the bytes after it were dropped
};

// Decodes one receive event's bytes, `rowsBefore` bytes having been counted before.
DigitalChunk decodeDigitalChunk(const QByteArray &bytes, long rowsBefore);

} // namespace boxlink
