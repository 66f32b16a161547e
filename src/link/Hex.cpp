/*
 * Formats the low 16 bits of a number: -1 with 2 digits gives "FF", 10 with 3 gives "00A".
 */
#include "link/Hex.h"

#include <cstdint>

namespace boxlink {

QString dec2hex(int value, int digits) {
    if (digits == 0) return QStringLiteral("0");
    if (digits < 1 || digits > 4) digits = 4;
    const auto pattern = static_cast<uint16_t>(value);
    return QString::number(pattern, 16).toUpper().rightJustified(4, '0').right(digits);
}

} // namespace boxlink
