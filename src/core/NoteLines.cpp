#include "core/NoteLines.h"

namespace core {

QString appendedNotes(const QString &box, const QString &notes, int maxLines) {
    QString text = box + notes;
    if (maxLines <= 0) return {};
    // Counted from the end: the last line's own break does not start another line.
    int lines = 0;
    for (qsizetype i = text.size() - 2; i >= 0; --i)
        if (text[i] == QLatin1Char('\n') && ++lines == maxLines) return text.mid(i + 1);
    return text;
}

QString prependedNotes(const QString &notes, const QString &box, int maxLines) {
    QString text = notes + box;
    if (maxLines <= 0) return {};
    int lines = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('\n') && ++lines == maxLines) {
            text.truncate(i + 1);
            break;
        }
    return text;
}

} // namespace core
