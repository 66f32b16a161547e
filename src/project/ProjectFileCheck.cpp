/*
 * Judges a project file's raw bytes without changing them and words the first fault it finds; an
 * empty optional means none was found. projectFileFault tests in a fixed order, from a blank file
 * to a section cut off, and defaultProjectFault builds on it before parsing the dataset. The open
 * uses the line-length test by itself, through overlongProjectLine, and words its refusal with
 * overlongLineText.
 */
#include "project/ProjectFileCheck.h"

#include <algorithm>
#include <cstring>

#include "core/SectionMarkers.h"
#include "project/DatasetSection.h"
#include "project/ProjectCutter.h"
#include "project/ProjectTextFile.h"

namespace project {

namespace {

// Lines end at a CR or an LF, so a line longer than the limit needs a stretch between line
// feeds longer than it: one memchr pass clears a sound file, which an open checks whole.
bool holdsLongStretch(QByteArrayView bytes) {
    const char *p = bytes.data();
    const char *const end = p + bytes.size();
    while (p != end) {
        const auto *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        const char *const stop = lf ? lf : end;
        if (stop - p > kProjectLineLimit) return true;
        if (!lf) return false;
        p = lf + 1;
    }
    return false;
}

} // namespace

std::optional<qsizetype> overlongProjectLine(QByteArrayView bytes) {
    // A long stretch may still be short lines parted by lone CRs, so a hit here only starts the
    // exact count below.
    if (!holdsLongStretch(bytes)) return std::nullopt;
    qsizetype line = 1, start = 0;
    // Runs one past the last byte so that a final line without a line end is measured too.
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r') continue;
        if (i - start > kProjectLineLimit) return line;
        if (i < bytes.size() && bytes[i] == '\n') ++line;
        if (i < bytes.size() && bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) ++line;
        start = i + 1;
    }
    return std::nullopt;
}

QString overlongLineText(const QString &fileName, qsizetype line) {
    return fileName + " is not opened: its line " + QString::number(line) + " is longer than " +
           QString::number(kProjectLineLimit) + " characters, more than any line of a project holds.";
}

std::optional<QString> projectFileFault(const QByteArray &bytes) {
    // True for a file of no bytes as well, since all_of holds on an empty range.
    const bool blank = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (blank) return QStringLiteral("it is empty");
    if (!readableAsText(bytes)) return QStringLiteral("it holds bytes that are not text");
    if (const std::optional<qsizetype> line = overlongProjectLine(bytes))
        return "its line " + QString::number(*line) + " is longer than " +
               QString::number(kProjectLineLimit) + " characters";
    if (!holdsProjectSection(bytes)) return QStringLiteral("it holds no project data");
    for (const core::SectionMarkers *m :
         {&core::kRowDefSection, &core::kSensDefSection, &core::kReadableSection, &core::kSettingsSection,
          &core::kLogDataSection, &core::kDatasetSection}) {
        const QByteArray open = m->open.toLatin1();
        const qsizetype at = bytes.indexOf(open);
        // The close must follow the first opening marker; one standing before it does not count,
        // and an absent section is no fault.
        if (at >= 0 && bytes.indexOf(m->close.toLatin1(), at + open.size()) < 0)
            return "its section " + m->open + " is cut off";
    }
    return std::nullopt;
}

std::optional<QString> defaultProjectFault(const QByteArray &bytes) {
    if (std::optional<QString> fault = projectFileFault(bytes)) return fault;
    const CutBlock dataset = cutBlock(bytes, core::kDatasetSection);
    if (dataset.state != CutBlock::State::Found) return QStringLiteral("it holds no dataset");
    const DatasetParse parsed = parseDatasetSection(dataset.text);
    if (parsed.valid) return std::nullopt;
    // The count is told first, so the last message is left for a dataset of the right length.
    if (parsed.lineCount != kDatasetBytes)
        return "its dataset holds " + QString::number(parsed.lineCount) + " values instead of " +
               QString::number(kDatasetBytes);
    return QStringLiteral("its dataset holds a value that is no byte");
}

} // namespace project
