#include "logging/LogRounding.h"

#include "core/Numbers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace logging {

namespace detail {

double roundExactly(double x, int decimals) {
    return core::roundHalfEven(x, decimals);
}

} // namespace detail

#if defined(__SSE2__)
namespace {

// roundDecimals' fast path on two lanes, p = 10^d per lane. The floor comes from the
// 1.5 * 2^52 shift (nearest whole number, exact while |s| < 2^51) less one where that
// lies above s. `exact` gets a bit per lane beyond the fast path's range or near a half:
// those lanes are to be redone one by one.
inline __m128d roundLanesFast(__m128d x, __m128d p, int &exact) {
    const __m128d shift = _mm_set1_pd(6755399441055744.0);
    const __m128d one = _mm_set1_pd(1.0);
    const __m128d half = _mm_set1_pd(0.5);
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
    const __m128d s = _mm_mul_pd(x, p);
    const __m128d size = _mm_and_pd(s, magnitude);
    __m128d whole = _mm_sub_pd(_mm_add_pd(s, shift), shift);
    whole = _mm_sub_pd(whole, _mm_and_pd(_mm_cmpgt_pd(whole, s), one));
    const __m128d fraction = _mm_sub_pd(s, whole);
    const __m128d slack = _mm_add_pd(_mm_mul_pd(size, _mm_set1_pd(1e-13)), _mm_set1_pd(1e-12));
    const __m128d nearHalf = _mm_cmple_pd(_mm_and_pd(_mm_sub_pd(fraction, half), magnitude), slack);
    const __m128d outside = _mm_cmpnlt_pd(size, _mm_set1_pd(1e14)); // also NaN
    exact = _mm_movemask_pd(_mm_or_pd(nearHalf, outside));
    return _mm_add_pd(whole, _mm_and_pd(_mm_cmpgt_pd(fraction, half), one));
}

} // namespace
#endif

void roundDecimalsEach(double *values, const int *decimals, int n) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 1 < n; i += 2) {
        const int d0 = decimals[i] < 0 ? 0 : decimals[i];
        const int d1 = decimals[i + 1] < 0 ? 0 : decimals[i + 1];
        if (d0 > 15 || d1 > 15) {
            values[i] = roundDecimals(values[i], d0);
            values[i + 1] = roundDecimals(values[i + 1], d1);
            continue;
        }
        const __m128d x = _mm_loadu_pd(values + i);
        const __m128d p = _mm_set_pd(detail::kPowersOfTen[d1], detail::kPowersOfTen[d0]);
        int exact = 0;
        const __m128d r = roundLanesFast(x, p, exact);
        // Over 10^0 = 1 a whole number stays itself, so no lane needs telling apart.
        _mm_storeu_pd(values + i, _mm_div_pd(r, p));
        if (exact & 1) values[i] = detail::roundExactly(_mm_cvtsd_f64(x), d0);
        if (exact & 2) values[i + 1] = detail::roundExactly(_mm_cvtsd_f64(_mm_unpackhi_pd(x, x)), d1);
    }
#endif
    for (; i < n; ++i)
        values[i] = roundDecimals(values[i], decimals[i]);
}

void roundDecimalsAll(double *values, int n, int decimals) {
    if (decimals < 0) decimals = 0;
    int i = 0;
#if defined(__SSE2__)
    if (decimals <= 15) {
        const __m128d p = _mm_set1_pd(detail::kPowersOfTen[decimals]);
        for (; i + 1 < n; i += 2) {
            const __m128d x = _mm_loadu_pd(values + i);
            int exact = 0;
            const __m128d r = roundLanesFast(x, p, exact);
            // A whole number over 1 is itself: no division for whole-number channels.
            _mm_storeu_pd(values + i, decimals == 0 ? r : _mm_div_pd(r, p));
            if (exact & 1) values[i] = detail::roundExactly(_mm_cvtsd_f64(x), decimals);
            if (exact & 2)
                values[i + 1] = detail::roundExactly(_mm_cvtsd_f64(_mm_unpackhi_pd(x, x)), decimals);
        }
    }
#endif
    for (; i < n; ++i)
        values[i] = roundDecimals(values[i], decimals);
}

} // namespace logging
