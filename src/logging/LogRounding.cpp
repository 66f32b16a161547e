#include "logging/LogRounding.h"

#include <cmath>

#include "core/Numbers.h"

namespace logging {
namespace {
constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr int kMaxDecimals = 15;
} // namespace

double roundDecimals(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    if (decimals < 0) decimals = 0;
    if (decimals > kMaxDecimals) return core::roundHalfEven(x, decimals);
    const double p = kPowers[decimals];
    const double s = x * p;
    if (!(std::fabs(s) < 1e14)) return core::roundHalfEven(x, decimals);
    const double whole = std::floor(s);
    const double fraction = s - whole;
    // Near a half the binary value cannot tell which side its decimal form is on.
    const double slack = std::fabs(s) * 1e-13 + 1e-12;
    if (std::fabs(fraction - 0.5) <= slack) return core::roundHalfEven(x, decimals);
    const double r = fraction < 0.5 ? whole : whole + 1;
    return r == 0 ? 0.0 : r / p;
}

} // namespace logging
