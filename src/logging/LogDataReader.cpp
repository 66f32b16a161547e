#include "logging/LogDataReader.h"

#include <algorithm>

namespace logging {
namespace {

constexpr int kFieldWidth = 5;
constexpr int kFieldStride = 6; // five digits and a space

bool isHeader(QStringView line) {
    return line.contains(u"RPM") || line.contains(u'l');
}

bool isRowLine(QStringView line) {
    return line.size() > kFieldWidth && line.front() == u'$';
}

// A field of digits (blanks around them allowed); anything else is no value, so the
// row keeps its place in time.
double fieldValue(QStringView line, qsizetype start) {
    if (start >= line.size()) return kEmptyCell;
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
        const qsizetype cr = all.indexOf(u'\r', start);
        if (cr < 0) break;
        const QStringView line = all.mid(start, cr - start);
        const qsizetype lf = all.indexOf(u'\n', cr);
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
