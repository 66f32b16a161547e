/*
 * Fills the derived columns of a converted log in place, each stage reading what an earlier one
 * wrote: smoothed engine speed feeds vehicle speed, acceleration and power, and the smoothed power
 * feeds torque. Duty comes last and uses the unsmoothed engine speed. Without a valid column for
 * the smoothed engine speed nothing further is calculated, and without one for power both torque
 * and duty are left alone too.
 */
#include "logging/PowerCalculation.h"

#include <algorithm>

#include "logging/LogRounding.h"
#include "logging/RowConversion.h"
#include "logging/SmoothingFilters.h"

namespace logging {
namespace {

bool isColumn(int column) {
    return column >= 0 && column < kLogTableColumns;
}

double valueOrZero(double cell) {
    return isEmptyCell(cell) ? 0.0 : cell;
}

constexpr int kSpanRows = 5; // acceleration and power compare rows this far apart

} // namespace

void calculatePowerData(const PowerPass &pass, LogTable &t, int rows) {
    rows = std::clamp(rows, 0, kLogTableRows - 1);
    const PowerParameters &p = pass.power;
    const SignalChannels &col = pass.columns;
    const int rpm2 = col.Signal_channel_RPM2;

    smoothTrailing(t, rows, p.RPM_smoothing_factor, col.Signal_channel_RPM, rpm2);
    if (!isColumn(rpm2)) return;

    const int speed = col.Signal_channel_Speed;
    if (isColumn(speed)) {
        for (int i = 1; i <= rows; ++i)
            t.row(i)[speed] = vehicleSpeed(p, valueOrZero(t.row(i)[rpm2]));
    }

    const int acceleration = col.Signal_channel_Acceleration;
    const int power = col.Signal_channel_Power;
    const int accelerationDecimals = pass.compareLog ? 2 : 1;
    if (p.Speed_unit_factor != 0) {
        for (int i = kSpanRows + 1; i <= rows; ++i) {
            const double rpmNow = valueOrZero(t.row(i)[rpm2]);
            // Speeds in m/s: 3000 rpm with Gearing 36 and a unit factor of 3.6 gives 3000 * 36 /
            // 3.6 / 1000 = 30.
            const double vPrev =
                valueOrZero(t.row(i - kSpanRows)[rpm2]) * p.Gearing / p.Speed_unit_factor / 1000;
            const double vNow = rpmNow * p.Gearing / p.Speed_unit_factor / 1000;
            // A gain of 1 m/s over the five rows gives 1 / 0.05 / 5 = 4.
            if (isColumn(acceleration))
                t.row(i)[acceleration] = roundDecimals((vNow - vPrev) / 0.05 / 5, accelerationDecimals);
            if (isColumn(power)) t.row(i)[power] = limitedPower(p, vPrev, vNow, rpmNow);
        }
    }
    if (!isColumn(power)) return;
    // These rows have no row five before them, so they get zero before the smoothing runs over the
    // column.
    for (int i = 1; i <= std::min(kSpanRows, rows); ++i)
        t.row(i)[power] = 0.0;

    smoothCentred(t, rows, p.Power_smoothing_factor, power, power, pass.compareLog ? 2 : 3);

    const int torque = col.Signal_channel_Torque;
    if (isColumn(torque) && p.Torque_unit_factor != 0) {
        for (int i = 1; i <= rows; ++i)
            t.row(i)[torque] = torqueOf(p, valueOrZero(t.row(i)[power]), valueOrZero(t.row(i)[rpm2]));
    }

    const int duty = col.Signal_channel_Duty;
    const int inj = col.Signal_channel_Inj;
    const int rpm = col.Signal_channel_RPM;
    if (isColumn(duty) && isColumn(inj) && isColumn(rpm)) {
        for (int i = 1; i <= rows - 1; ++i) {
            // For example, 10 at 6000 rpm gives 10 * 6000 / 120000 * 100 = 50; doubling and gain
            // follow the rounding.
            double d =
                roundDecimals(valueOrZero(t.row(i)[inj]) * valueOrZero(t.row(i)[rpm]) / 120000 * 100, 1);
            if (pass.semiSequential) d = 2 * d;
            t.row(i)[duty] = d * pass.dutyGain;
        }
    }
}

} // namespace logging
