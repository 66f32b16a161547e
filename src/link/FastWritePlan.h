#pragma once
// What a fast write of edits sends and which change marks it may clear afterwards.
// Pure: the caller passes the image's bytes and marks.
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace boxlink {

// The fast write looks at the marks of bytes 0..1010 only.
constexpr int kFastWriteLastByte = 1010;
constexpr uint8_t kChangedMark = 255;

struct ByteRange {
    int first = 0;
    int last = -1;
    bool empty() const { return last < first; }
    int count() const { return empty() ? 0 : last - first + 1; }
    bool contains(int i) const { return i >= first && i <= last; }
    bool operator==(const ByteRange &) const = default;
};

// The first and the last marked byte of 0..1010; empty (0, -1) when none is marked.
ByteRange markedRange(std::span<const uint8_t> marks);

// Written when the block of the marked range was refused: the first kilobyte but its
// last byte.
constexpr ByteRange kFallbackRange{0, 1022};

// The marks after a fast write. `written` is the range the box took (empty when both
// block writes failed); `sentBytes` and `marksBefore` are the image and its marks when
// the write began, `bytesNow` and `marksNow` as they are at its end. A byte keeps or
// gets a mark when it changed since the write began, or when it was marked then and
// the box did not take it; a byte the box took unchanged is clear.
std::vector<uint8_t> marksAfterFastWrite(ByteRange written, std::span<const uint8_t> sentBytes,
                                         std::span<const uint8_t> marksBefore,
                                         std::span<const uint8_t> bytesNow,
                                         std::span<const uint8_t> marksNow);

// The stream tick's period from the update-interval text (seconds, "," or "."): a
// number of 1..32767 ms, else 200 ms.
int updateIntervalMs(const QString &text);

} // namespace boxlink
