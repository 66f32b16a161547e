/*
 * Plans a fast write without touching shared state: markedRange picks the span to send, and after
 * the write marksAfterFastWrite merges the marks from before and after it. Both work on spans the
 * caller supplies. updateIntervalMs stands apart and turns a typed interval into a timer period.
 */
#include "link/FastWritePlan.h"

#include <algorithm>
#include <cmath>

namespace boxlink {

ByteRange markedRange(std::span<const uint8_t> marks) {
    ByteRange range;
    const int end = std::min<int>(kFastWriteLastByte + 1, static_cast<int>(marks.size()));
    for (int i = 0; i < end; ++i) {
        if (marks[i] != kChangedMark) continue;
        // Marks at 5 and 9 give 5..9, so the unmarked bytes between them are sent too.
        if (range.empty()) range.first = i;
        range.last = i;
    }
    return range;
}

std::vector<uint8_t> marksAfterFastWrite(ByteRange written, std::span<const uint8_t> sentBytes,
                                         std::span<const uint8_t> marksBefore,
                                         std::span<const uint8_t> bytesNow,
                                         std::span<const uint8_t> marksNow) {
    std::vector<uint8_t> marks(marksNow.begin(), marksNow.end());
    const size_t n = std::min({marks.size(), sentBytes.size(), marksBefore.size(), bytesNow.size()});
    for (size_t i = 0; i < n; ++i) {
        const bool changedSince = bytesNow[i] != sentBytes[i];
        // Tested before the written range: a byte sent as 10 and edited to 12 meanwhile must go
        // out again.
        if (changedSince)
            marks[i] = kChangedMark;
        else if (written.contains(static_cast<int>(i)))
            marks[i] = 0;
        else
            // A successful block write clears every mark; what it did not carry keeps its own.
            marks[i] = std::max(marksBefore[i], marksNow[i]);
    }
    return marks;
}

int updateIntervalMs(const QString &text) {
    constexpr int kDefault = 200;
    bool ok = false;
    const double seconds = QString(text).replace(',', '.').trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(seconds)) return kDefault;
    const double ms = std::round(seconds * 1000.0);
    // "0,25" gives 250; "40" would be 40000 and falls back to 200.
    return ms >= 1 && ms <= 32767 ? static_cast<int>(ms) : kDefault;
}

} // namespace boxlink
