/*
 * Turns received stream bytes into fixed-length text lines and checks the sync bytes by a running
 * count, which the caller passes from one chunk to the next.
 */
#include "link/DigitalStream.h"

namespace boxlink {

DigitalChunk decodeDigitalChunk(const QByteArray &bytes, long rowsBefore) {
    DigitalChunk out;
    // Room for a line per byte; sync bytes and an early stop use less, and the resize at the end
    // trims it.
    out.lines.resize(bytes.size() * kDigitalLineLength);
    char *line = out.lines.data();
    long rows = rowsBefore;
    for (const char ch : bytes) {
        const auto v = static_cast<unsigned char>(ch);
        // Counted before the sync test, so a bad sync byte is included in the returned count.
        ++rows;
        if (isSyncCount(rows)) {
            if (v != 255) {
                out.badSync = true;
                break;
            }
            continue;
        }
        // Leading zeros keep the length fixed: 7 becomes "007".
        line[0] = char('0' + v / 100);
        line[1] = char('0' + v / 10 % 10);
        line[2] = char('0' + v % 10);
        line[3] = '\r';
        line[4] = '\n';
        line += kDigitalLineLength;
    }
    out.lines.resize(line - out.lines.data());
    out.rows = rows;
    return out;
}

} // namespace boxlink
