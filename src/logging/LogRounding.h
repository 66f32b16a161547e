#pragma once
// Half-to-even rounding to a number of decimals, fast enough for whole-log passes.
// Agrees with core::roundHalfEven (which rounds the value's 15-digit decimal form):
// values close to a half take that exact path.
namespace logging {

double roundDecimals(double x, int decimals);

} // namespace logging
