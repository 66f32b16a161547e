/*
 * Finds where the running engine stands on its maps, from live values and break-points the caller
 * passes in. For a 3-D map, mapLoad yields the load, rpmAxisPoint and loadAxisPoint run one search
 * with different comparison rules, and onCell decides from both results whether the point is close
 * enough to a cell. The 2-D tables need no search: their rows follow by arithmetic from a raw word
 * or the rpm. A search that finds nothing reports `settled` false, and a row rule without an input
 * gives no mark.
 */
#include "logging/OperatingPoint.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "logging/SensorConversion.h"

namespace logging {
namespace {

constexpr double kRpmAboveFraction = 0.6;
constexpr double kLoadAboveFraction = 0.8;
constexpr double kRawPerByte = 128;
constexpr int kRpmSlot = 99;

double unit(double f) {
    return std::isfinite(f) ? std::clamp(f, 0.0, 1.0) : 0.0;
}

double share(double from, double to, double x) {
    return to == from ? 0 : unit((x - from) / (to - from));
}

// The search of one axis. Each test reads its break-points; one that is no number makes
// that test fail and the search goes on. The tests below and above the axis do not
// depend on the bracket, so they are settled once, in their turn after bracket 1.
struct AxisRules {
    // A break-point as the tests compare it.
    double (*compared)(double);
    bool (*inBracket)(double lo, double hi, double x);
    bool (*below)(double first, double x);
    double aboveFraction;
};

AxisPoint search(const std::vector<std::optional<double>> &h, double x, const AxisRules &rules) {
    // With fewer than two break-points the loop never runs and the result is unsettled. An x that
    // is NaN fails every test and ends the same way.
    const int n = int(h.size());
    const auto at = [&](int i) { return h[size_t(i - 1)]; };
    for (int c = 1; c <= n - 1; ++c) {
        const std::optional<double> lo = at(c), hi = at(c + 1);
        // The test uses the compared values, the fraction the original ones. A break-point of 62.4
        // compares as 62, so rpm 62.2 can be inside while its share is negative and is clamped to
        // 0. Between 1000 and 1500, rpm 1200 gives 0.4.
        if (lo && hi && rules.inBracket(rules.compared(*lo), rules.compared(*hi), x))
            return {c, share(*lo, *hi, x)};
        // Below the axis the fraction counts from 0 to the first break-point: 250 under a first
        // one of 625 gives index 0, fraction 0.4. A first break-point of 0 must not become the
        // divisor.
        if (const std::optional<double> first = at(1); first && rules.below(rules.compared(*first), x))
            return {0, *first == 0 ? 0 : unit(x / *first)};
        if (const std::optional<double> last = at(n); last && x > rules.compared(*last))
            return {n, rules.aboveFraction, true};
    }
    return {0, 0, false, false};
}

double rounded(double v) {
    return core::roundHalfEven(v);
}
double asIs(double v) {
    return v;
}

std::optional<double> rawOfSlot(int slot, const CurrentSignalValue &now) {
    switch (slot) {
    case 1:
        return now.Raw_AFR;
    case 2:
        return now.Raw_Throttle;
    case 3:
        return now.Raw_MAP;
    case 4:
        return now.Raw_Coolant;
    case 5:
        return now.Raw_Aux1;
    case 6:
        return now.Raw_Aux2;
    default:
        return std::nullopt;
    }
}

int nearestIndex(double x) {
    return int(core::roundHalfEven(x));
}

// An engine speed that is no number has no row.
std::optional<RowMark> rpmRowMark(double rpm) {
    // Casting a NaN or a value too large for int is undefined, so such speeds stop before rpmRow.
    if (!std::isfinite(rpm) || std::fabs(rpm) > 1e9) return std::nullopt;
    return RowMark{1, rpmRow(rpm)};
}

// The PWM maps and the 2nd ignition map: list entries 0..5 are inputs 1..6.
std::optional<RowMark> listedInputMark(int listIndex, const CurrentSignalValue &now) {
    if (const std::optional<double> w = rawOfSlot(listIndex + 1, now)) return RowMark{2, pwmRow(*w)};
    return std::nullopt;
}

} // namespace

std::vector<std::optional<double>> breakPoints(const std::vector<QString> &texts) {
    std::vector<std::optional<double>> points;
    points.reserve(texts.size());
    for (const QString &t : texts)
        points.push_back(core::wholeNumber(t));
    return points;
}

AxisPoint rpmAxisPoint(const std::vector<std::optional<double>> &points, double rpm, MapKind kind) {
    // The kinds differ on the first break-point: ignition gives index 1, fraction 0, and fuel
    // index 0, fraction 1. On an inner one the lower bracket is met first, so with 500, 1000 and
    // 1500 an rpm of 1000 gives index 1, fraction 1 for both.
    static const AxisRules ignition{rounded,
                                    [](double lo, double hi, double x) { return lo <= x && x <= hi; },
                                    [](double first, double x) { return x < first; }, kRpmAboveFraction};
    static const AxisRules fuel{rounded, [](double lo, double hi, double x) { return lo < x && x <= hi; },
                                [](double first, double x) { return x <= first; }, kRpmAboveFraction};
    return search(points, rpm, kind == MapKind::Ignition ? ignition : fuel);
}

AxisPoint loadAxisPoint(const std::vector<std::optional<double>> &points, double load, MapKind kind) {
    // The reverse of the rpm axis: a load on the first break-point is index 0 for ignition and
    // index 1 for fuel.
    static const AxisRules ignition{asIs, [](double lo, double hi, double x) { return lo < x && x <= hi; },
                                    [](double first, double x) { return x <= first; }, kLoadAboveFraction};
    static const AxisRules fuel{asIs, [](double lo, double hi, double x) { return lo <= x && x <= hi; },
                                [](double first, double x) { return x <= first; }, kLoadAboveFraction};
    return search(points, load, kind == MapKind::Ignition ? ignition : fuel);
}

double cellNearThreshold(bool narrowWindow) {
    return narrowWindow ? 0.125 : 0.3;
}

bool nearBreakPoint(double fraction, double threshold) {
    // With 0.3, fractions 0.25 and 0.75 are near and 0.5 is not; a fraction equal to the threshold
    // is not near.
    return fraction < threshold || fraction > 1 - threshold;
}

bool onCell(const AxisPoint &col, const AxisPoint &row, double threshold) {
    // The fractions alone would not do: an unsettled point has fraction 0 and a load above the
    // axis 0.8, and both count as near at threshold 0.3.
    return col.settled && row.settled && !col.above && !row.above &&
           nearBreakPoint(col.fraction, threshold) && nearBreakPoint(row.fraction, threshold);
}

double mapLoad(const LogState &log, int slot, const CurrentSignalValue &now, MapKind kind) {
    if (slot >= 1 && slot <= 3)
        return logging::Forward_Log_Sensor_Calc(log, logging::sensorOfSlot(log, slot), *rawOfSlot(slot, now))
            .value_or(0);
    if (slot == 4) return now.Coolant;
    // Ignition maps take no load from slots 5 to 7; for fuel, slot 7 reads the same input as slot
    // 5.
    if (kind == MapKind::Ignition) return 0;
    if (slot == 5 || slot == 7) return now.Aux1;
    if (slot == 6) return now.Aux2;
    return 0;
}

int pwmRow(double rawWord) {
    // Words 0 to 32767 give rows 1 to 21; 16384 gives 128 / 12.75 + 1 = 11.04, row 11.
    return nearestIndex(rawWord / kRawPerByte / 12.75 + 1);
}

int fuelTableRow(double rawWord) {
    // Rounding comes first, then an integer division: word 1152 gives 9 + 4 = 13 and row 2, word
    // 32767 gives 260 / 13 + 1 = 21.
    return nearestIndex(rawWord / kRawPerByte + 4) / 13 + 1;
}

int lambdaRow(double rawWord) {
    // Word 1024 gives 8 + 8 = 16 and row 2; word 32767 gives 264 / 16 + 1, cut to row 17.
    return nearestIndex(rawWord / kRawPerByte + 8) / 16 + 1;
}

int rpmRow(double rpm) {
    // 3200 rpm is 6.4 steps, rounded to 6, so row 7. No upper limit is applied here.
    return nearestIndex(rpm / 500) + 1;
}

std::optional<RowMark> pwmRowMark(int listIndex, const CurrentSignalValue &now) {
    if (listIndex == 7) return rpmRowMark(now.RPM);
    return listedInputMark(listIndex, now);
}

std::optional<RowMark> ignition2ndRowMark(int listIndex, const CurrentSignalValue &now) {
    return listedInputMark(listIndex, now);
}

std::optional<RowMark> fuelTableRowMark(int slot, const CurrentSignalValue &now) {
    if (slot == 0) return RowMark{2, 0};
    if (slot == kRpmSlot) return rpmRowMark(now.RPM);
    if (const std::optional<double> w = rawOfSlot(slot == 7 ? 5 : slot, now))
        return RowMark{2, fuelTableRow(*w)};
    return std::nullopt;
}

RowMark lambdaRowMark(const CurrentSignalValue &now) {
    return {2, lambdaRow(now.Raw_MAP)};
}

} // namespace logging
