#include "logging/LogDataReader.h"

#include <algorithm>

namespace logging {
namespace {

constexpr int kFieldWidth = 5;
constexpr int kFieldStride = 6; // five digits and a space

bool isRowLine(QStringView line) {
    return line.size() > kFieldWidth && line.front() == u'$';
}

// A field of digits (blanks around them allowed); anything else is no value, so the
// row keeps its place in time.
double fieldValue(QStringView line, qsizetype start) {
    if (start >= line.size()) return kEmptyCell;
    // The usual field: five digits.
    if (start + kFieldWidth <= line.size()) {
        const char16_t *p = line.utf16() + start;
        int value = 0;
        int i = 0;
        for (; i < kFieldWidth && p[i] >= u'0' && p[i] <= u'9'; ++i)
            value = value * 10 + (p[i] - u'0');
        if (i == kFieldWidth) return value;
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
    const char16_t *chars = all.utf16();
    const qsizetype size = all.size();
    qsizetype start = 0;
    while (result.lines < maxLines) {
        // The line's text ends at its CR, or at its LF in a file saved with LF alone. A
        // header line names its channels ("l" or "RPM" in it): found on the same pass.
        qsizetype end = start;
        bool header = false;
        for (; end < size; ++end) {
            const char16_t ch = chars[end];
            if (ch == u'\r' || ch == u'\n') break;
            if (ch == u'l' ||
                (ch == u'R' && end + 2 < size && chars[end + 1] == u'P' && chars[end + 2] == u'M'))
                header = true;
        }
        if (end == size) break;
        const QStringView line = all.mid(start, end - start);
        const qsizetype lf = chars[end] == u'\n' ? end : all.indexOf(u'\n', end);
        ++result.lines;
        if (!header && isRowLine(line)) {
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
