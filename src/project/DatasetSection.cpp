/*
 * Turns the dataset block's text into 1024 bytes, one decimal number per line. The markers and the
 * line count are checked before any line goes to datasetValue, and valid is set only once the last
 * line has passed.
 */
#include "project/DatasetSection.h"

#include "core/ProjectFileFormat.h"

namespace project {

bool datasetValue(QStringView line, uint8_t &value) {
    const QStringView digits = line.trimmed();
    if (digits.isEmpty()) return false;
    int v = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return false;
        v = v * 10 + (c.unicode() - u'0');
        // Tested after each digit, so v stays at 2559 or below and a long run of digits cannot
        // overflow.
        if (v > 255) return false;
    }
    value = static_cast<uint8_t>(v);
    return true;
}

DatasetParse parseDatasetSection(const QString &block) {
    DatasetParse p;
    const qsizetype open = block.indexOf(core::kDatasetSection.open);
    const qsizetype end = block.indexOf(core::kDatasetSection.close);
    if (open < 0 || end < 0) return p;
    const qsizetype lf = block.indexOf(u'\n', open);
    // Also refuses a closing marker in front of the opening one or on its line.
    if (lf < 0 || lf >= end) return p;
    const qsizetype first = lf + 1;
    const QStringView values = QStringView(block).mid(first, end - first);
    p.lineCount = static_cast<int>(values.count(u'\n'));
    // lineCount stays set on refusal, since DatasetImport logs the surplus lines from it.
    if (p.lineCount != kDatasetBytes) return p;

    qsizetype start = 0;
    for (int i = 0; i < kDatasetBytes; ++i) {
        const qsizetype stop = values.indexOf(u'\n', start);
        // A refused line leaves the earlier bytes filled in, so bytes means nothing unless valid
        // is set.
        if (!datasetValue(values.mid(start, stop - start), p.bytes[size_t(i)])) return p;
        start = stop + 1;
    }
    p.valid = true;
    return p;
}

} // namespace project
