#include "logging/LogDataReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace logging {
namespace {

constexpr int kFieldWidth = 5;
constexpr int kFieldStride = 6; // five digits and a space

bool isHeader(std::string_view line) {
    return line.find('l') != std::string_view::npos || line.find("RPM") != std::string_view::npos;
}

bool isRowLine(std::string_view line) {
    return line.size() > kFieldWidth && line.front() == '$';
}

// Digits with blanks around them, as the characters the bytes stand for.
double trimmedFieldValue(std::string_view bytes) {
    const QString field = QString::fromLatin1(bytes.data(), qsizetype(bytes.size())).trimmed();
    if (field.isEmpty()) return kEmptyCell;
    double value = 0;
    for (QChar ch : field) {
        if (ch < u'0' || ch > u'9') return kEmptyCell;
        value = value * 10 + (ch.unicode() - u'0');
    }
    return value;
}

// A field of digits (blanks around them allowed); anything else is no value. The text
// may be read up to `readable` (past the line).
double fieldValue(std::string_view line, size_t start, const char *readable) {
    if (start >= line.size()) return kEmptyCell;
    // The usual field: five digits, tested and valued together.
    if (start + kFieldWidth <= line.size()) {
        const char *p = line.data() + start;
#if defined(__SSE2__)
        if (readable - p >= 8) {
            const __m128i chars =
                _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(p)), _mm_setzero_si128());
            const __m128i d = _mm_sub_epi16(chars, _mm_set1_epi16('0'));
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
            const auto *u = reinterpret_cast<const unsigned char *>(p);
            const unsigned d0 = u[0] - 48u, d1 = u[1] - 48u, d2 = u[2] - 48u, d3 = u[3] - 48u,
                           d4 = u[4] - 48u;
            if ((d0 <= 9) & (d1 <= 9) & (d2 <= 9) & (d3 <= 9) & (d4 <= 9))
                return double(d0 * 10000 + d1 * 1000 + d2 * 100 + d3 * 10 + d4);
        }
    }
    return trimmedFieldValue(line.substr(start, kFieldWidth));
}

#if defined(__SSE2__)
// Fields j and j + 1 from `p` (16 bytes readable) into cells[0] and cells[1] when both
// are five digits; false, and nothing written, otherwise.
bool twoFieldValues(const char *p, double *cells) {
    const __m128i d = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), _mm_set1_epi8('0'));
    // Signed bytes: from 0x80 on a byte is below '0' or far above '9'.
    const __m128i digit =
        _mm_and_si128(_mm_cmpgt_epi8(d, _mm_set1_epi8(-1)), _mm_cmplt_epi8(d, _mm_set1_epi8(10)));
    constexpr int kBothFields = 0x7df; // bytes 0..4 and 6..10
    if ((_mm_movemask_epi8(digit) & kBothFields) != kBothFields) return false;
    // Place values: field j in bytes 0..4, field j + 1 in bytes 6..10; the rest weigh nothing.
    const __m128i a = _mm_madd_epi16(_mm_unpacklo_epi8(d, _mm_setzero_si128()),
                                     _mm_setr_epi16(10000, 1000, 100, 10, 1, 0, 10000, 1000));
    const __m128i b =
        _mm_madd_epi16(_mm_unpackhi_epi8(d, _mm_setzero_si128()), _mm_setr_epi16(100, 10, 1, 0, 0, 0, 0, 0));
    // a = [j0, j1, j2, k0], b = [k1, k2, 0, 0]: lane 0 sums field j, lane 2 field j + 1.
    const __m128i pairs = _mm_unpacklo_epi64(a, b); // [j0, j1, k1, k2]
    __m128i sum = _mm_add_epi32(pairs, _mm_shuffle_epi32(pairs, _MM_SHUFFLE(2, 3, 0, 1)));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(a, _MM_SHUFFLE(3, 3, 2, 2)));
    _mm_storeu_pd(cells, _mm_cvtepi32_pd(_mm_shuffle_epi32(sum, _MM_SHUFFLE(3, 1, 2, 0))));
    return true;
}
#endif

struct LineEnd {
    size_t end; // the CR or LF that ends the line; the text's size when none does
    bool plain; // from `from` on up to `end` only digits and blanks
};

bool isPlainByte(char c) {
    return (c >= '0' && c <= '9') || c == ' ';
}

// The line end from `from` on, and whether all before it is digits and blanks: such a
// line holds no header mark, so one pass over a row line does both jobs.
LineEnd scanLine(std::string_view text, size_t from) {
    bool plain = true;
    size_t at = from;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n'), blank = _mm_set1_epi8(' ');
    const __m128i belowZero = _mm_set1_epi8('0' - 1), aboveNine = _mm_set1_epi8('9' + 1);
    for (; at + 16 <= text.size(); at += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text.data() + at));
        const int ends = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
        // Signed compares: bytes from 0x80 on are below '0' and count as other.
        const __m128i digit = _mm_and_si128(_mm_cmpgt_epi8(v, belowZero), _mm_cmplt_epi8(v, aboveNine));
        const int ok = _mm_movemask_epi8(_mm_or_si128(digit, _mm_cmpeq_epi8(v, blank)));
        if (ends) {
            const int first = std::countr_zero(unsigned(ends));
            const int before = (1 << first) - 1;
            if ((ok & before) != before) plain = false;
            return {at + size_t(first), plain};
        }
        if (ok != 0xffff) plain = false;
    }
#endif
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\r' || c == '\n') return {at, plain};
        if (!isPlainByte(c)) plain = false;
    }
    return {text.size(), plain};
}

// The row line's fields into `cells`; whether the first `width` of them are values.
bool readRow(std::string_view line, const char *readable, int width, double *cells) {
    int j = 0;
#if defined(__SSE2__)
    // Two fields at a time while both lie in the line and 16 bytes can be read.
    for (; j + 1 < kFileReadChannels; j += 2) {
        const size_t start = 1 + size_t(kFieldStride) * size_t(j);
        if (start + kFieldStride + kFieldWidth > line.size() || readable - (line.data() + start) < 16) break;
        if (twoFieldValues(line.data() + start, cells + j)) continue;
        cells[j] = fieldValue(line, start, readable);
        cells[j + 1] = fieldValue(line, start + kFieldStride, readable);
    }
#endif
    for (; j < kFileReadChannels; ++j)
        cells[j] = fieldValue(line, 1 + size_t(kFieldStride) * size_t(j), readable);
    return std::none_of(cells, cells + width, isEmptyCell);
}

} // namespace

LogDataRead readLogDataRows(QByteArrayView text, int maxRows, int fields, LogTable &raw,
                            const std::function<void(int line)> &examined,
                            const std::function<void(int row)> &stored) {
    LogDataRead result;
    maxRows = std::clamp(maxRows, 0, kLogTableRows - 1);
    const int width = std::clamp(fields, 1, kFileReadChannels);
    const std::string_view all(text.data(), size_t(text.size()));
    const char *readable = all.data() + all.size();
    std::array<double, kFileReadChannels> past{};
    size_t start = 0;
    while (start < all.size()) {
        // The line's text ends at its CR, or at its LF in a file saved with LF alone.
        // A row line's "$" is the one character of it that is no digit or blank.
        const bool dollar = all[start] == '$';
        const LineEnd scan = scanLine(all, dollar ? start + 1 : start);
        const size_t end = scan.end;
        const std::string_view line = all.substr(start, end - start);
        const bool row = end < all.size() && !(!(dollar && scan.plain) && isHeader(line)) && isRowLine(line);
        const size_t lf = end == all.size()                              ? std::string_view::npos
                          : all[end] == '\n'                             ? end
                          : end + 1 < all.size() && all[end + 1] == '\n' ? end + 1
                                                                         : all.find('\n', end);
        // Past the limit only a row counts: it says the text holds more.
        if (result.rows == maxRows) {
            if (row && readRow(line, readable, width, past.data())) {
                result.pastLimit = true;
                break;
            }
            if (lf == std::string_view::npos) break;
            start = lf + 1;
            continue;
        }
        ++result.lines;
        // A line cut short or holding an unreadable value is damage, not a row: its
        // missing values would be made up; the next row takes its cells.
        if (row && readRow(line, readable, width, raw.row(result.rows + 1))) {
            ++result.rows;
            if (stored) stored(result.rows);
        }
        if (examined) examined(result.lines);
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
    return result;
}

} // namespace logging
