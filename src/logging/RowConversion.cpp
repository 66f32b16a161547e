#include "logging/RowConversion.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/Numbers.h"
#include "logging/LogRounding.h"
#include "logging/SensorDefProps.h"

namespace logging {
namespace {

constexpr int kMaxDecimals = 15;
constexpr double kRowSeconds = 0.05;

bool isRowColumn(int column) {
    return column >= 0 && column < kLogTableColumns;
}

double cellOrZero(double cell) {
    return isEmptyCell(cell) ? 0.0 : cell;
}

// A whole number of 0 or more; anything else counts as 0.
int decimalsOf(const QString &text) {
    const std::optional<double> d = core::wholeNumber(text);
    if (!d || *d < 0 || *d != std::floor(*d)) return 0;
    return static_cast<int>(std::min(*d, double(kMaxDecimals)));
}

// Text ids carry one of these capitals; sensor numbers never do.
bool isTextId(const QString &field) {
    for (QChar ch : field)
        if (ch == u'S' || ch == u'A' || ch == u'T' || ch == u'P') return true;
    return false;
}

StatusChannel statusChannel(int channel, int firstColumn, double base) {
    StatusChannel st;
    st.channel = channel;
    st.column = firstColumn;
    st.firstBit = std::clamp(-firstColumn, 0, 16);
    st.lastBit = std::clamp(kLogTableColumns - 1 - firstColumn, -1, 15);
    // Levels as tenths, so each is the nearest double of its decimal value.
    for (int b = 0; b < 16; ++b)
        st.levels[size_t(b)] = (base + b) / 10.0;
    return st;
}

void addSensorChannel(RowConversion &rc, int channel, const std::array<QString, kSensorProps> &def) {
    const QString &kind = def[kPropKind];
    const int decimals = decimalsOf(def[kPropDecimals]);
    if (kind == "LIN" || kind == "L2C") {
        rc.linear.push_back({channel, kind == "L2C", decimals, core::Comma_val(def[kPropGain]),
                             core::Comma_val(def[kPropOffset])});
    } else if (kind == "Tab" || kind == "TAB") {
        TableChannel t;
        t.channel = channel;
        t.decimals = decimals;
        for (int j = 0; j < kTablePoints; ++j)
            t.points[size_t(j)] = core::Comma_val(def[size_t(kPropFirstPoint + j)]);
        t.points[kTablePoints] = t.points[kTablePoints - 1];
        rc.tables.push_back(t);
    }
    // Status and unknown kinds give no value here.
}

void addChannel(RowConversion &rc, const LogState &log, int channel, const QString &field) {
    const SignalChannels &columns = rc.columns;
    if (isTextId(field)) {
        if (field == "ST1") rc.status.push_back(statusChannel(channel, columns.Signal_channel_ST1, 1));
        if (field == "ST2") rc.status.push_back(statusChannel(channel, columns.Signal_channel_ST2, 9));
        if (field == "ST3") rc.status.push_back(statusChannel(channel, columns.Signal_channel_ST3, 19));
        return; // derived signals are filled by the power pass
    }
    const std::optional<int> sensor = sensorNumberOf(field);
    if (!sensor || *sensor < 0 || *sensor >= kSensorDefs) return;
    addSensorChannel(rc, channel, log.Log_Sens_Def_Tab[size_t(*sensor)]);
}

double tableValue(const TableChannel &c, double raw) {
    // From the table's end on every raw value reads point 32: the padding point after
    // it repeats point 32, so no value is read past the table and no branch is taken.
    const double r = std::min(std::max(raw, 0.0), double(kCountsPerPoint) * (kTablePoints - 1));
    const int k = static_cast<int>(r) / kCountsPerPoint;
    const double p1 = c.points[size_t(k)];
    const double p2 = c.points[size_t(k + 1)];
    return p1 + (p2 - p1) * (r - double(kCountsPerPoint) * k) / kCountsPerPoint;
}

} // namespace

std::optional<int> sensorNumberOf(const QString &field) {
    if (isTextId(field)) return std::nullopt;
    const std::optional<double> n = core::wholeNumber(field);
    if (!n || *n != std::floor(*n) || std::fabs(*n) > 1e9) return std::nullopt;
    return static_cast<int>(*n);
}

RowConversion resolveRowConversion(const LogState &log, const SignalChannels &columns, int channelCount,
                                   const PowerParameters &power, bool online, bool semiSequential) {
    RowConversion rc;
    rc.columns = columns;
    rc.power = power;
    rc.online = online;
    rc.semiSequential = semiSequential;
    // Channel c lands in column c + 1, so the last column takes no channel of its own.
    channelCount = std::clamp(channelCount, 0, kLogTableColumns - 1);
    for (int c = 0; c < channelCount; ++c)
        addChannel(rc, log, c, log.Log_Row_Def[size_t(c)][3]);
    return rc;
}

double limitedPower(const PowerParameters &p, double vPrev, double vNow, double rpmNow) {
    const double kinetic = p.Car_mass / 2 * (vNow * vNow - vPrev * vPrev) * p.Rows_per_second / 736 / 5;
    const double drag = p.Drag_constant * vPrev * vPrev * vPrev / 736;
    const double loss = (1 + p.Transloss_0k) + (p.Transloss_6k - p.Transloss_0k) / 6000 * rpmNow;
    const double power = (kinetic + drag) * loss;
    if (p.Min_Hp < power && power < p.Max_Hp) return roundDecimals(power, 0);
    if (power < p.Min_Hp) return p.Min_Hp;
    if (power > p.Max_Hp) return p.Max_Hp;
    return power;
}

void convertRow(const RowConversion &rc, const LogTable &raw, LogTable &target, int row) {
    if (row < 1 || row >= kLogTableRows) return;
    double *t = target.row(row);
    const double *w = raw.row(row);
    t[0] = (row - 1) * kRowSeconds;

    // The sensor values of the row are gathered and then rounded together, which lets
    // the rounding work on several at once.
    std::array<double, kLogTableColumns> values;
    std::array<int, kLogTableColumns> decimals;
    int n = 0;
    for (const LinearChannel &c : rc.linear) {
        const double r = cellOrZero(w[c.channel]);
        // From 32768 on a two's-complement value wraps below 0 and a plain one reads
        // as 0 (its offset); kept free of branches, as raw words often cross 32768.
        const double high = double(r >= 32768);
        const double x = r - high * (c.twosComplement ? 65536.0 : r);
        values[size_t(n)] = x * c.gain / 128 + c.offset;
        decimals[size_t(n++)] = c.decimals;
    }
    for (const TableChannel &c : rc.tables) {
        values[size_t(n)] = tableValue(c, cellOrZero(w[c.channel]));
        decimals[size_t(n++)] = c.decimals;
    }
    roundDecimalsEach(values.data(), decimals.data(), n);
    n = 0;
    for (const LinearChannel &c : rc.linear)
        t[c.channel + 1] = values[size_t(n++)];
    for (const TableChannel &c : rc.tables)
        t[c.channel + 1] = values[size_t(n++)];
    for (const StatusChannel &c : rc.status) {
        const auto word = static_cast<uint32_t>(std::clamp(cellOrZero(w[c.channel]), 0.0, 4294967295.0));
        // A clear bit writes +0, as the level times 0 would; masked, so the word's
        // random bits cost no mispredicted branches.
        for (int b = c.firstBit; b <= c.lastBit; ++b) {
            const uint64_t keep = 0 - uint64_t((word >> b) & 1u);
            t[c.column + b] = std::bit_cast<double>(std::bit_cast<uint64_t>(c.levels[size_t(b)]) & keep);
        }
    }

    const SignalChannels &col = rc.columns;
    const PowerParameters &p = rc.power;
    const bool rpmOk = isRowColumn(col.Signal_channel_RPM);
    if (isRowColumn(col.Signal_channel_Speed)) {
        if (rc.online && row > 5 && rpmOk && p.Speed_unit_factor != 0) {
            const double rpmNow = cellOrZero(t[col.Signal_channel_RPM]);
            const double rpmPrev = cellOrZero(target.row(row - 5)[col.Signal_channel_RPM]);
            const double vNow = rpmNow * p.Gearing / p.Speed_unit_factor / 1000;
            const double vPrev = rpmPrev * p.Gearing / p.Speed_unit_factor / 1000;
            if (isRowColumn(col.Signal_channel_Power))
                t[col.Signal_channel_Power] = limitedPower(p, vPrev, vNow, rpmNow);
            t[col.Signal_channel_Speed] = vNow;
        } else {
            t[col.Signal_channel_Speed] = kEmptyCell;
        }
    }

    if (rpmOk && isRowColumn(col.Signal_channel_Inj) && isRowColumn(col.Signal_channel_Duty)) {
        double d = roundDecimals(
            cellOrZero(t[col.Signal_channel_Inj]) * cellOrZero(t[col.Signal_channel_RPM]) / 120000 * 100, 1);
        if (rc.semiSequential) d *= 2;
        t[col.Signal_channel_Duty] = d;
    }
}

void writeChannelNames(const RowDefTable &rowDefs, LogTable &target, int channelCount) {
    channelCount = std::clamp(channelCount, 0, kLogTableColumns - 1);
    for (int i = 1; i <= channelCount; ++i)
        target.names[size_t(i)] = rowDefs[size_t(i - 1)][1];
}

} // namespace logging
