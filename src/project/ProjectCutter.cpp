#include "project/ProjectCutter.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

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

} // namespace

CutBlock cutBlock(QByteArrayView v, const core::SectionMarkers &markers) {
    const Bytes t = bytes(v);
    const auto [at, end] = blockMarkers(t, markers);
    if (at == npos) return {CutBlock::State::Missing, emptyBlock(markers)};
    if (end == npos) return {CutBlock::State::Unclosed, emptyBlock(markers)};
    return {CutBlock::State::Found, text(t.substr(at, end + size_t(markers.close.size()) - at))};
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
    const size_t marker = t.find("[log_data]");
    if (marker == npos) {
        const size_t header = t.find("RPM AN1");
        return header == npos ? QByteArrayView() : view(t.substr(header));
    }
    // The column header belongs to the section itself; an "RPM" in a later section
    // must not move the start of the rows.
    size_t sectionEnd = t.find("[end log_data]", marker);
    if (sectionEnd == npos) sectionEnd = t.size();
    const size_t header = t.substr(marker, sectionEnd - marker).find("RPM");
    const size_t start = nextLineStart(t, header == npos ? marker : marker + header);
    size_t end = sectionEnd;
    if (start > end) {
        // The closing marker shared the marker's (or the header's) line.
        end = t.find("[end log_data]", start);
        if (end == npos) end = t.size();
    }
    return view(t.substr(start, end - start));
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

ProjectCut cutProjectText(QByteArrayView text) {
    ProjectCut cut;
    cut.sensDef = cutBlock(text, core::kSensDefSection);
    cut.rowDef = cutBlock(text, core::kRowDefSection);
    cut.readable = cutBlock(text, core::kReadableSection);
    cut.dataset = cutBlock(text, core::kDatasetSection);
    cut.settings = cutBlock(text, core::kSettingsSection);
    const QByteArrayView rows = cutLogData(text);
    cut.logData = rows.toByteArray();
    cut.rows = countLines(rows);
    cut.channelCount = countChannels(rows);
    return cut;
}

ProjectCut cutProjectText(const QString &text) {
    return cutProjectText(QByteArrayView(text.toLatin1()));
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
