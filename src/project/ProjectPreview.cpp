/*
 * Finds the first occurrence of five fixed keys in a project's text and takes the tab-ended value
 * behind each, without cutting the text into blocks.
 */
#include "project/ProjectPreview.h"

namespace project {

const std::array<QString, kPreviewFields> &previewKeys() {
    static const std::array<QString, kPreviewFields> keys{
        QStringLiteral("Log_Date"), QStringLiteral("Log_Time"), QStringLiteral("Log_Length"),
        QStringLiteral("Log_File_Name"), QStringLiteral("Log_Description")};
    return keys;
}

std::array<PreviewValue, kPreviewFields> previewValues(const QString &text) {
    std::array<PreviewValue, kPreviewFields> values;
    for (int f = 0; f < kPreviewFields; ++f) {
        const QString &key = previewKeys()[size_t(f)];
        const qsizetype at = text.indexOf(key);
        if (at < 0) continue;
        PreviewValue &v = values[size_t(f)];
        v.found = true;
        // One separator follows the key.
        const qsizetype start = at + key.size() + 1;
        const qsizetype tab = text.indexOf(u'\t', start);
        // In "Log_Date", tab, "12", tab the key is at 0, start is 9 and the tab 11, so two
        // characters are taken. A key that ends the text puts start past the end, which leaves the
        // value empty.
        if (start <= text.size() && tab >= start) v.value = text.mid(start, tab - start);
    }
    return values;
}

} // namespace project
