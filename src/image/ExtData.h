#pragma once
// The "ext. data" area of the settings image that the developer window edits as text:
// one grid cell per byte.
#include <QString>

namespace image {

constexpr int kExtDataFirst = 1024;
constexpr int kExtDataLast = 1279;

// A typed cell text held to a byte's range: a number above 255 becomes "255", one below
// 0 becomes "0"; any other text (a number in range, or no number yet: "", "-", ",")
// stays as typed.
QString cappedByteText(const QString &text);

} // namespace image
