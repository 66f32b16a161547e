/*
 * Replaces unfit characters one for one, so a name keeps its length.
 */
#include "core/FileNameText.h"

namespace core {

QString fileNameSafe(const QString &text) {
    static const QString kInvalid = QStringLiteral("\\/:*?\"<>|");
    QString out = text;
    for (QChar &c : out)
        if (c.unicode() < 32 || c.unicode() == 127 || kInvalid.contains(c)) c = QLatin1Char('-');
    return out;
}

// Control characters stay too: "a\b:c" becomes "a\b-c".
QString checkFileName(const QString &name) {
    static const QString kReplaced = QStringLiteral(":/*?<>|\"");
    QString out = name;
    for (QChar &c : out)
        if (kReplaced.contains(c)) c = QLatin1Char('-');
    return out;
}

} // namespace core
