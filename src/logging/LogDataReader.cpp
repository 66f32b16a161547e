#include "logging/LogDataReader.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
// row keeps its place in time. The text may be read up to `readable` (past the line).
double fieldValue(QStringView line, qsizetype start, const char16_t *readable) {
    if (start >= line.size()) return kEmptyCell;
    // The usual field: five digits, tested and valued together.
    if (start + kFieldWidth <= line.size()) {
        const char16_t *p = line.utf16() + start;
#if defined(__SSE2__)
        if (readable - p >= 8) {
            // Signed lanes: a character from U+8000 on is no digit either way.
            const __m128i d =
                _mm_sub_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), _mm_set1_epi16('0'));
            const __m128i digit =
                _mm_and_si128(_mm_cmpgt_epi16(d, _mm_set1_epi16(-1)), _mm_cmplt_epi16(d, _mm_set1_epi16(10)));
            if ((_mm_movemask_epi8(digit) & 0x3ff) == 0x3ff) {
                // The five digits by their place values; the lanes after them weigh nothing.
                __m128i sum = _mm_madd_epi16(d, _mm_setr_epi16(10000, 1000, 100, 10, 1, 0, 0, 0));
                sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0x4e));
                sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0xb1));
                return double(_mm_cvtsi128_si32(sum));
            }
        } else
#endif
        {
            const unsigned d0 = p[0] - 48u, d1 = p[1] - 48u, d2 = p[2] - 48u, d3 = p[3] - 48u,
                           d4 = p[4] - 48u;
            if ((d0 <= 9) & (d1 <= 9) & (d2 <= 9) & (d3 <= 9) & (d4 <= 9))
                return double(d0 * 10000 + d1 * 1000 + d2 * 100 + d3 * 10 + d4);
        }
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

struct LineEnd {
    qsizetype end; // the CR or LF that ends the line; the text's size when none does
    bool plain;    // from `from` on up to `end` only digits and blanks
};

bool isPlainChar(char16_t c) {
    return (c >= u'0' && c <= u'9') || c == u' ';
}

// The line end from `from` on, and whether all before it is digits and blanks: such a
// line holds no header mark, so one pass over a row line does both jobs.
LineEnd scanLine(const char16_t *text, qsizetype from, qsizetype size) {
    bool plain = true;
    qsizetype at = from;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi16('\r'), lf = _mm_set1_epi16('\n'), blank = _mm_set1_epi16(' ');
    const __m128i belowZero = _mm_set1_epi16('0' - 1), aboveNine = _mm_set1_epi16('9' + 1);
    for (; at + 8 <= size; at += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + at));
        const int ends = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf)));
        // Signed compares: characters from U+8000 on are below '0' and count as other.
        const __m128i digit = _mm_and_si128(_mm_cmpgt_epi16(v, belowZero), _mm_cmplt_epi16(v, aboveNine));
        const int ok = _mm_movemask_epi8(_mm_or_si128(digit, _mm_cmpeq_epi16(v, blank)));
        if (ends) {
            const int first = std::countr_zero(unsigned(ends)); // byte index of the line end
            const int before = (1 << first) - 1;
            if ((ok & before) != before) plain = false;
            return {at + first / 2, plain};
        }
        if (ok != 0xffff) plain = false;
    }
#endif
    for (; at < size; ++at) {
        const char16_t c = text[at];
        if (c == u'\r' || c == u'\n') return {at, plain};
        if (!isPlainChar(c)) plain = false;
    }
    return {size, plain};
}

} // namespace

LogDataRead readLogDataRows(const QString &text, int maxLines, LogTable &raw,
                            const std::function<void(int line)> &examined) {
    LogDataRead result;
    maxLines = std::clamp(maxLines, 0, kLogTableRows - 1);
    const QStringView all(text);
    const char16_t *readable = all.utf16() + all.size();
    qsizetype start = 0;
    while (result.lines < maxLines) {
        // The line's text ends at its CR, or at its LF in a file saved with LF alone.
        // A row line's "$" is the one character of it that is no digit or blank.
        const bool dollar = start < all.size() && all[start] == u'$';
        const LineEnd scan = scanLine(all.utf16(), dollar ? start + 1 : start, all.size());
        const qsizetype end = scan.end;
        if (end == all.size()) break;
        const QStringView line = all.mid(start, end - start);
        const qsizetype lf = all[end] == u'\n'                               ? end
                             : end + 1 < all.size() && all[end + 1] == u'\n' ? end + 1
                                                                             : all.indexOf(u'\n', end);
        ++result.lines;
        const bool header = !(dollar && scan.plain) && isHeader(line);
        if (!header && isRowLine(line)) {
            double *cells = raw.row(++result.rows);
            for (int j = 0; j < kFileReadChannels; ++j)
                cells[j] = fieldValue(line, 1 + qsizetype(kFieldStride) * j, readable);
        }
        if (examined) examined(result.lines);
        if (lf < 0) break;
        start = lf + 1;
    }
    return result;
}

} // namespace logging
