/*
 * Holds a typed number to the byte range, so "300" becomes "255" and "-5" becomes "0".
 */
#include "image/ExtData.h"

#include "core/Numbers.h"

namespace image {

QString cappedByteText(const QString &text) {
    const std::optional<double> number = core::wholeNumber(text);
    if (!number) return text;
    if (*number > 255) return QStringLiteral("255");
    if (*number < 0) return QStringLiteral("0");
    return text;
}

} // namespace image
