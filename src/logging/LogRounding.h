#pragma once
// Half-to-even rounding to a number of decimals, fast enough for whole-log passes.
// Agrees with core::roundHalfEven (which rounds the value's 15-digit decimal form):
// values close to a half, and values too large for the fast path, take that path.
#include <cmath>
#include <cstdint>

namespace logging {

namespace detail {
inline constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
double roundExactly(double x, int decimals);
} // namespace detail

inline double roundDecimals(double x, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 15) return detail::roundExactly(x, decimals);
    const double p = detail::kPowersOfTen[decimals];
    const double s = x * p;
    if (!(std::fabs(s) < 1e14)) return detail::roundExactly(x, decimals); // also NaN and infinities
    double whole = double(int64_t(s));
    if (whole > s) whole -= 1;
    const double fraction = s - whole;
    // Near a half the binary value cannot tell which side its decimal form is on.
    const double slack = std::fabs(s) * 1e-13 + 1e-12;
    if (std::fabs(fraction - 0.5) <= slack) return detail::roundExactly(x, decimals);
    const double r = whole + double(fraction > 0.5);
    return decimals == 0 ? r : r / p;
}

// roundDecimals for values[i] to decimals[i], i < n, in place; two at a time where the
// target allows it, with the same results.
void roundDecimalsEach(double *values, const int *decimals, int n);
// roundDecimals for values[i], i < n, all to the same decimals, in place; with the same results.
void roundDecimalsAll(double *values, int n, int decimals);

} // namespace logging
