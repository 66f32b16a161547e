/*
 * Cuts the text of a project file into its marked sections and its log rows. cutProjectText takes
 * each block through cutBlock, which also reports whether the section was found, and then the rows
 * through cutLogData. The row and channel counts are read from those cut rows, so the rows must be
 * cut first.
 */
#include "core/ProjectCutter.h"

namespace core {

CutBlock cutBlock(const QString &text, const SectionMarkers &markers) {
    const qsizetype open = text.indexOf(markers.open);
    if (open < 0) return {CutBlock::State::Missing, emptyBlock(markers)};
    // Searching behind the opening marker keeps a closing marker from earlier in the text from
    // ending this block. The cut keeps both markers but not the line end after the closing one.
    const qsizetype close = text.indexOf(markers.close, open + markers.open.size());
    if (close < 0) return {CutBlock::State::Unclosed, {}};
    return {CutBlock::State::Found, text.mid(open, close + markers.close.size() - open)};
}

namespace {

// Index just behind the line feed that ends the line holding `at`; the text's end when none.
qsizetype nextLineStart(const QString &text, qsizetype at) {
    const qsizetype lf = text.indexOf(u'\n', at);
    return lf < 0 ? text.size() : lf + 1;
}

} // namespace

QString cutLogData(const QString &text) {
    // Without the section marker, everything from the "RPM AN1" header to the end of the text is
    // taken, header line included.
    const qsizetype marker = text.indexOf(kLogDataSection.open);
    if (marker < 0) {
        const qsizetype header = text.indexOf(QStringLiteral("RPM AN1"));
        return header < 0 ? QString() : text.mid(header);
    }
    // The column header belongs to the section itself; an "RPM" in a later section
    // must not move the start of the rows.
    qsizetype sectionEnd = text.indexOf(kLogDataSection.close, marker);
    if (sectionEnd < 0) sectionEnd = text.size();
    const qsizetype header = text.indexOf(QStringLiteral("RPM"), marker);
    const qsizetype start =
        (header >= 0 && header < sectionEnd) ? nextLineStart(text, header) : nextLineStart(text, marker);
    // Searched from the first row on, so a section without rows gives an empty text. Without a
    // closing marker the rows run to the end of the text.
    qsizetype end = text.indexOf(kLogDataSection.close, start);
    if (end < 0) end = text.size();
    return text.mid(start, end - start);
}

int countLines(const QString &text) {
    if (text.isEmpty()) return 0;
    // An unfinished last line counts too: "a\nb" and "a\nb\n" both give 2.
    const int feeds = static_cast<int>(text.count(u'\n'));
    return text.endsWith(u'\n') ? feeds : feeds + 1;
}

int countChannels(const QString &text) {
    const qsizetype cr = text.indexOf(u'\r');
    if (cr < 0) return 0;
    // Each field of a row ends in a space, so the spaces before the first CR count the channels:
    // 51 for a full row.
    return static_cast<int>(QStringView(text).left(cr).count(u' '));
}

ProjectCut cutProjectText(const QString &text) {
    ProjectCut cut;
    cut.sensDef = cutBlock(text, kSensDefSection);
    cut.rowDef = cutBlock(text, kRowDefSection);
    cut.readable = cutBlock(text, kReadableSection);
    cut.dataset = cutBlock(text, kDatasetSection);
    cut.settings = cutBlock(text, kSettingsSection);
    cut.logData = cutLogData(text);
    cut.rows = countLines(cut.logData);
    cut.channelCount = countChannels(cut.logData);
    return cut;
}

} // namespace core
