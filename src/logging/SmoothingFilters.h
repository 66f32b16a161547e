#pragma once
// Moving averages over the data rows 1..rows of one column into another (or the
// same) column. Every average is taken before the first result is written, and the
// rows at both ends take the nearest computed value.
#include "logging/LogTable.h"

namespace logging {

// Trailing window over n + 1 rows, results rounded to 2 decimals.
void smoothTrailing(LogTable &t, int rows, int n, int input, int output);
// Centred window over 2n + 1 rows, results rounded to `decimals`.
void smoothCentred(LogTable &t, int rows, int n, int input, int output, int decimals);

} // namespace logging
