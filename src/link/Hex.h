#pragma once
#include <QString>

namespace boxlink {

// The lowest `digits` upper-case hexadecimal digits of the value's 16-bit pattern, with
// leading zeros: 1 to 4 give that many digits, 0 gives "0", any other count 4 digits.
QString dec2hex(int value, int digits);

} // namespace boxlink
