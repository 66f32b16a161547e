/*
 * Thins a range of capture samples into one byte of eight trace levels per drawn row, and supplies
 * the trace table and time labels for showing them. DigitalPoints::build fixes the step and first
 * index, which the row labels later use to get back to the sample's time.
 */
#include "logging/DigitalChart.h"

#include <cmath>

#include "core/Numbers.h"

namespace logging {

const std::array<DigitalTrace, kDigitalTraces> kDigitalTraceTable{{
    {"Crank in", 255, 0, 0},
    {"IGN A out", 0, 255, 0},
    {"IGN B out", 0, 0, 255},
    {"PWM 1 out", 255, 255, 0},
    {"CAM in", 255, 0, 255},
    {"Dig1 in (Launch)", 0, 255, 255},
    {"Dig2 in (Ign Cut)", 64, 64, 64},
    {"Fuel A out", 128, 0, 0},
}};

bool isLowLevel(double value) {
    // Low levels are 7.7 - c and high ones 8.2 - c, so the fraction alone tells them apart on
    // every trace. Rounding and the tolerance absorb binary error, as 7.7 - 3 is not exactly 4.7.
    return std::abs(core::roundHalfEven(core::Frac_part(value), 12) - 0.7) < 1e-9;
}

int rowsPerTimeLabel(int rows) {
    return int(core::roundHalfEven(rows / 8.0));
}

QString sampleTimeLabel(long index) {
    return core::formatNumber(double(index) / kDigitalSamplesPerMs, QStringLiteral("0.00"));
}

DigitalPoints DigitalPoints::build(const DigitalSamples &samples, int start, int stop, bool shortPulses) {
    DigitalPoints p;
    const int range = stop - start + 1;
    // For example, 5000 samples give step 3 and 1667 rows.
    p.step_ = thinningStep(range);
    p.first_ = start - 1;
    const int rows = thinnedRows(range, p.step_);
    p.levels_.resize(size_t(rows));
    unsigned previous = 0; // the true levels of the sample drawn before
    for (int k = 0; k < rows; ++k) {
        const long i = p.first_ + long(k) * p.step_;
        const unsigned v = unsigned(samples.at(i)) & 0xFF;
        unsigned drawn = v;
        // The first row has no earlier sample to compare with, and step 1 skips no samples.
        if (shortPulses && k >= 1 && p.step_ > 1) {
            // The skipped samples, each read once for all traces: a trace whose level
            // stayed from the last drawn sample but left it in between is flipped.
            unsigned anySet = 0, allSet = 0xFF;
            for (long j = i - p.step_ + 1; j < i; ++j) {
                const unsigned u = unsigned(samples.at(j)) & 0xFF;
                anySet |= u;
                allSet &= u;
            }
            // Only traces equal at both drawn samples can hide a pulse; a changed level already
            // shows. A trace at 1, then 0 among the skipped samples, then 1 again is drawn as 0.
            const unsigned same = ~(v ^ previous) & 0xFF;
            const unsigned leftHigh = v & ~allSet, leftLow = ~v & anySet;
            drawn ^= same & (leftHigh | leftLow) & 0xFF;
        }
        // Keeps the true levels, not the flipped ones, or one pulse would distort the next row's
        // comparison.
        if (shortPulses) previous = v;
        p.levels_[size_t(k)] = static_cast<unsigned char>(drawn);
    }
    return p;
}

} // namespace logging
