#include "project/ProjectCutter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace project {

namespace {

using Bytes = std::string_view;
constexpr auto npos = Bytes::npos;

Bytes bytes(QByteArrayView v) {
    return {v.data(), size_t(v.size())};
}
QByteArrayView view(Bytes b) {
    return {b.data(), qsizetype(b.size())};
}
QString text(Bytes b) {
    return QString::fromLatin1(b.data(), qsizetype(b.size()));
}

// Index just behind the line feed that ends the line holding `at`; the text's end when none.
size_t nextLineStart(Bytes text, size_t at) {
    const size_t lf = text.find('\n', at);
    return lf == npos ? text.size() : lf + 1;
}

// Where the block's opening marker and its closing marker start; npos for a missing one.
std::pair<size_t, size_t> blockMarkers(Bytes t, const core::SectionMarkers &markers) {
    const QByteArray open = markers.open.toLatin1(), close = markers.close.toLatin1();
    const size_t at = t.find(Bytes(open.constData(), size_t(open.size())));
    if (at == npos) return {npos, npos};
    return {at, t.find(Bytes(close.constData(), size_t(close.size())), at + size_t(open.size()))};
}

// Where the words the cut looks for can start (the "[" of every marker, the "R" of
// "RPM"), each with the line feeds in front of it, found in one pass over the file:
// the searches behind the rows and the rows' line count need not walk them again.
class ProjectMarks {
public:
    explicit ProjectMarks(Bytes text) : text_(text) { index(); }

    // As text.find(word, from) for a word starting with "[" or "R".
    size_t find(Bytes word, size_t from) const {
        for (auto it = std::lower_bound(at_.begin(), at_.end(), from); it != at_.end(); ++it)
            if (text_.compare(*it, word.size(), word) == 0) return *it;
        return npos;
    }
    // Line feeds in front of `at` (at most the text's size).
    qsizetype feedsBefore(size_t at) const {
        if (at >= text_.size()) return feeds_.back();
        auto it = std::upper_bound(at_.begin(), at_.end(), at);
        size_t from = 0;
        qsizetype feeds = 0;
        if (it != at_.begin()) {
            from = *--it;
            feeds = feeds_[size_t(it - at_.begin())];
        }
        return feeds + std::count(text_.begin() + ptrdiff_t(from), text_.begin() + ptrdiff_t(at), '\n');
    }

private:
    static bool isMark(char c) { return c == '[' || c == 'R'; }
    void note(size_t at, qsizetype feeds) {
        at_.push_back(at);
        feeds_.push_back(feeds);
    }
    void index() {
        const char *p = text_.data();
        const size_t n = text_.size();
        size_t i = 0;
        qsizetype feeds = 0;
#if defined(__SSE2__)
        const __m128i lf = _mm_set1_epi8('\n'), open = _mm_set1_epi8('['), r = _mm_set1_epi8('R');
        // Line feeds counted per byte lane (a match is -1), summed before a lane can wrap.
        __m128i lanes = _mm_setzero_si128();
        int laneRounds = 0;
        auto sumLanes = [&] {
            const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
            feeds += qsizetype(_mm_cvtsi128_si32(sums)) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
            lanes = _mm_setzero_si128();
            laneRounds = 0;
        };
        for (; i + 32 <= n; i += 32) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i + 16));
            const __m128i marks = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(a, open), _mm_cmpeq_epi8(a, r)),
                                               _mm_or_si128(_mm_cmpeq_epi8(b, open), _mm_cmpeq_epi8(b, r)));
            if (_mm_movemask_epi8(marks)) {
                sumLanes();
                for (size_t j = i; j < i + 32; ++j) {
                    if (isMark(p[j])) note(j, feeds);
                    feeds += p[j] == '\n';
                }
                continue;
            }
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(a, lf));
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(b, lf));
            if (++laneRounds == 127) sumLanes();
        }
        sumLanes();
#endif
        for (; i < n; ++i) {
            if (isMark(p[i])) note(i, feeds);
            feeds += p[i] == '\n';
        }
        feeds_.push_back(feeds); // the text's end
    }

    Bytes text_;
    std::vector<size_t> at_;       // ascending
    std::vector<qsizetype> feeds_; // in front of each of at_, then the whole text's
};

// The block's markers as blockMarkers finds them.
std::pair<size_t, size_t> blockMarkers(const ProjectMarks &marks, const core::SectionMarkers &markers) {
    const QByteArray open = markers.open.toLatin1(), close = markers.close.toLatin1();
    const size_t at = marks.find(Bytes(open.constData(), size_t(open.size())), 0);
    if (at == npos) return {npos, npos};
    return {at, marks.find(Bytes(close.constData(), size_t(close.size())), at + size_t(open.size()))};
}

CutBlock blockOf(Bytes t, std::pair<size_t, size_t> found, const core::SectionMarkers &markers) {
    const auto [at, end] = found;
    if (at == npos) return {CutBlock::State::Missing, emptyBlock(markers)};
    if (end == npos) return {CutBlock::State::Unclosed, emptyBlock(markers)};
    return {CutBlock::State::Found, text(t.substr(at, end + size_t(markers.close.size()) - at))};
}

size_t spacesOfLine(Bytes line) {
    return size_t(std::count(
        line.begin(), line.begin() + ptrdiff_t(std::min(line.find_first_of("\r\n"), line.size())), ' '));
}

// Rows cut short end with their last whole row: a last line without its line end is a
// row only when it has the first row's fields, never a row cut in half.
size_t wholeRowsEnd(Bytes t, size_t start, size_t end) {
    if (end <= start || t[end - 1] == '\n') return end;
    const size_t lf = t.rfind('\n', end - 1);
    if (lf == npos || lf < start) return start;
    const Bytes first = t.substr(start, lf + 1 - start), last = t.substr(lf + 1, end - lf - 1);
    return spacesOfLine(first) == spacesOfLine(last) ? end : lf + 1;
}

// Where the log rows start and end (npos, npos: none); `find` searches the text as Bytes::find does.
template <class Find> std::pair<size_t, size_t> logDataRange(Bytes t, const Find &find) {
    const size_t marker = find("[log_data]", 0);
    if (marker == npos) {
        const size_t header = find("RPM AN1", 0);
        return {header, header == npos ? npos : t.size()};
    }
    // The column header belongs to the section itself; an "RPM" in a later section
    // must not move the start of the rows.
    size_t sectionEnd = find("[end log_data]", marker);
    const bool cutShort = sectionEnd == npos;
    if (cutShort) sectionEnd = t.size();
    size_t header = find("RPM", marker);
    if (header != npos && header + 3 > sectionEnd) header = npos;
    const size_t start = nextLineStart(t, header == npos ? marker : header);
    size_t end = sectionEnd;
    if (start > end) {
        // The closing marker shared the marker's (or the header's) line.
        end = find("[end log_data]", start);
        if (end == npos) end = t.size();
    }
    return {start, cutShort ? wholeRowsEnd(t, start, end) : end};
}

} // namespace

CutBlock cutBlock(QByteArrayView v, const core::SectionMarkers &markers) {
    const Bytes t = bytes(v);
    return blockOf(t, blockMarkers(t, markers), markers);
}

bool holdsProjectSection(QByteArrayView v) {
    const Bytes t = bytes(v);
    for (const core::SectionMarkers *m :
         {&core::kSensDefSection, &core::kRowDefSection, &core::kReadableSection, &core::kDatasetSection,
          &core::kSettingsSection, &core::kLogDataSection})
        if (blockMarkers(t, *m).second != npos) return true;
    // A log cut short before its closing marker still gives its rows.
    return countLines(cutLogData(v)) > 0;
}

QByteArrayView cutLogData(QByteArrayView v) {
    const Bytes t = bytes(v);
    const auto [start, end] = logDataRange(t, [t](Bytes word, size_t from) { return t.find(word, from); });
    return start == npos ? QByteArrayView() : view(t.substr(start, end - start));
}

int countLines(QByteArrayView v) {
    if (v.isEmpty()) return 0;
    int feeds = 0;
    for (const char *p = v.data(), *stop = v.data() + v.size();
         (p = static_cast<const char *>(std::memchr(p, '\n', size_t(stop - p)))) != nullptr; ++p)
        ++feeds;
    return v.back() == '\n' ? feeds : feeds + 1;
}

int countChannels(QByteArrayView v) {
    const Bytes t = bytes(v);
    // CR, or LF in a file saved with LF line ends.
    const size_t end = t.find_first_of("\r\n");
    if (end == npos) return 0;
    return int(std::count(t.begin(), t.begin() + ptrdiff_t(end), ' '));
}

namespace {

ProjectCut cutProjectBytes(Bytes t, const QByteArray *whole) {
    const ProjectMarks marks(t);
    ProjectCut cut;
    auto block = [&](const core::SectionMarkers &markers) {
        return blockOf(t, blockMarkers(marks, markers), markers);
    };
    cut.sensDef = block(core::kSensDefSection);
    cut.rowDef = block(core::kRowDefSection);
    cut.readable = block(core::kReadableSection);
    cut.dataset = block(core::kDatasetSection);
    cut.settings = block(core::kSettingsSection);
    auto [start, end] = logDataRange(t, [&marks](Bytes word, size_t from) { return marks.find(word, from); });
    cut.rowSection = start != npos;
    if (start == npos) start = end = 0;
    const size_t marker = marks.find("[log_data]", 0);
    cut.rowsCutShort = marker != npos && marks.find("[end log_data]", marker) == npos;
    const qsizetype size = qsizetype(end - start);
    if (whole)
        cut.logData = core::SharedBytes(*whole, qsizetype(start), size);
    else
        cut.logData = QByteArray(t.data() + start, size);
    // As countLines: every line feed ends a line, and so does the text's end.
    if (size > 0) cut.rows = int(marks.feedsBefore(end) - marks.feedsBefore(start)) + (t[end - 1] != '\n');
    cut.channelCount = countChannels(view(t.substr(start, end - start)));
    return cut;
}

} // namespace

ProjectCut cutProjectText(const QByteArray &text) {
    return cutProjectBytes(bytes(text), &text);
}
ProjectCut cutProjectText(QByteArrayView text) {
    return cutProjectBytes(bytes(text), nullptr);
}
ProjectCut cutProjectText(const QString &text) {
    return cutProjectText(text.toLatin1());
}
QString cutLogData(const QString &text) {
    return QString::fromLatin1(cutLogData(QByteArrayView(text.toLatin1())));
}
int countLines(const QString &text) {
    return countLines(QByteArrayView(text.toLatin1()));
}
int countChannels(const QString &text) {
    return countChannels(QByteArrayView(text.toLatin1()));
}

} // namespace project
