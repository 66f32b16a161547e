#include "logging/LogRounding.h"

#include "core/Numbers.h"

namespace logging::detail {

double roundExactly(double x, int decimals) {
    return core::roundHalfEven(x, decimals);
}

} // namespace logging::detail
