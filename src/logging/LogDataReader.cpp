#include "logging/LogDataReader.h"

#include <algorithm>

namespace logging {
namespace {

constexpr int kFieldWidth = 5;
constexpr int kFieldStride = 6; // five digits and a space

// Character searches, not substring searches: this runs once per row of a file.
bool isHeader(QStringView line) {
    if (line.indexOf(u'l') >= 0) return true;
    for (qsizetype at = line.indexOf(u'R'); at >= 0; at = line.indexOf(u'R', at + 1))
        if (line.mid(at, 3) == u"RPM") return true;
    return false;
}

bool isRowLine(QStringView line) {
    return line.size() > kFieldWidth && line.front() == u'$';
}

// A field of digits (blanks around them allowed); anything else is no value, so the
// row keeps its place in time.
double fieldValue(QStringView line, qsizetype start) {
    if (start >= line.size()) return kEmptyCell;
    // The usual field: five digits.
    if (start + kFieldWidth <= line.size()) {
        // All five digits tested at once, with no branch per character.
        const char16_t *p = line.utf16() + start;
        const unsigned d0 = p[0] - 48u, d1 = p[1] - 48u, d2 = p[2] - 48u, d3 = p[3] - 48u, d4 = p[4] - 48u;
        if ((d0 <= 9) & (d1 <= 9) & (d2 <= 9) & (d3 <= 9) & (d4 <= 9))
            return double(d0 * 10000 + d1 * 1000 + d2 * 100 + d3 * 10 + d4);
    }
    QStringView field = line.mid(start, kFieldWidth).trimmed();
    if (field.isEmpty()) return kEmptyCell;
    double value = 0;
    for (QChar ch : field) {
        if (ch < u'0' || ch > u'9') return kEmptyCell;
        value = value * 10 + (ch.unicode() - u'0');
    }
    return value;
}

} // namespace

LogDataRead readLogDataRows(const QString &text, int maxLines, LogTable &raw,
                            const std::function<void(int line)> &examined) {
    LogDataRead result;
    maxLines = std::clamp(maxLines, 0, kLogTableRows - 1);
    const QStringView all(text);
    qsizetype start = 0;
    while (result.lines < maxLines) {
        // The line's text ends at its CR, or at its LF in a file saved with LF alone.
        qsizetype end = start;
        while (end < all.size() && all[end] != u'\r' && all[end] != u'\n')
            ++end;
        if (end == all.size()) break;
        const QStringView line = all.mid(start, end - start);
        const qsizetype lf = all.indexOf(u'\n', end);
        ++result.lines;
        if (!isHeader(line) && isRowLine(line)) {
            double *cells = raw.row(++result.rows);
            for (int j = 0; j < kFileReadChannels; ++j)
                cells[j] = fieldValue(line, 1 + qsizetype(kFieldStride) * j);
        }
        if (examined) examined(result.lines);
        if (lf < 0) break;
        start = lf + 1;
    }
    return result;
}

} // namespace logging
