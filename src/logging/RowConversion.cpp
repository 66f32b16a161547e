#include "logging/RowConversion.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "logging/LogRounding.h"

namespace logging {
namespace {

constexpr int kPropKind = 2;
constexpr int kPropDecimals = 5;
constexpr int kPropGain = 6;
constexpr int kPropOffset = 7;
constexpr int kPropFirstPoint = 6;
constexpr int kTablePoints = 33;
constexpr int kCountsPerPoint = 1024;
constexpr int kMaxDecimals = 15;
constexpr double kRowSeconds = 0.05;

bool isColumn(int column) {
    return column >= 0 && column < kLogTableColumns;
}

double valueOrZero(double cell) {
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

ChannelConverter statusConverter(int firstColumn, double base) {
    ChannelConverter c;
    c.kind = ConverterKind::Status;
    c.statusColumn = firstColumn;
    // Levels as tenths, so each is the nearest double of its decimal value.
    for (int b = 0; b < 16; ++b)
        c.statusLevels[size_t(b)] = (base + b) / 10.0;
    return c;
}

ChannelConverter sensorConverter(const std::array<QString, kSensorProps> &def) {
    ChannelConverter c;
    const QString &kind = def[kPropKind];
    if (kind == "LIN")
        c.kind = ConverterKind::Linear;
    else if (kind == "L2C")
        c.kind = ConverterKind::TwosComplement;
    else if (kind == "Tab" || kind == "TAB")
        c.kind = ConverterKind::Table;
    else
        return c; // status and unknown kinds give no value here
    c.decimals = decimalsOf(def[kPropDecimals]);
    if (c.kind == ConverterKind::Table) {
        for (int j = 0; j < kTablePoints; ++j)
            c.points[size_t(j)] = core::Comma_val(def[size_t(kPropFirstPoint + j)]);
    } else {
        c.gain = core::Comma_val(def[kPropGain]);
        c.offset = core::Comma_val(def[kPropOffset]);
    }
    return c;
}

ChannelConverter converterOf(const LogState &log, const SignalChannels &columns, const QString &field) {
    if (isTextId(field)) {
        if (field == "ST1") return statusConverter(columns.Signal_channel_ST1, 1);
        if (field == "ST2") return statusConverter(columns.Signal_channel_ST2, 9);
        if (field == "ST3") return statusConverter(columns.Signal_channel_ST3, 19);
        return {}; // derived signals are filled by the power pass
    }
    const std::optional<int> sensor = sensorNumberOf(field);
    if (!sensor || *sensor < 0 || *sensor >= kSensorDefs) return {};
    return sensorConverter(log.Log_Sens_Def_Tab[size_t(*sensor)]);
}

double tableValue(const ChannelConverter &c, double raw) {
    // The table ends at point 32; anything from its end on reads that point.
    if (raw >= double(kCountsPerPoint) * (kTablePoints - 1)) return c.points[kTablePoints - 1];
    if (raw < 0) return c.points[0];
    const int k = static_cast<int>(std::floor(raw / kCountsPerPoint));
    const double p1 = c.points[size_t(k)];
    const double p2 = c.points[size_t(k + 1)];
    return p1 + (p2 - p1) * (raw - double(kCountsPerPoint) * k) / kCountsPerPoint;
}

void writeStatusBits(const ChannelConverter &c, double raw, double *cells) {
    const auto word = static_cast<uint32_t>(std::clamp(raw, 0.0, 4294967295.0)) & 0xFFFFu;
    for (int b = 0; b < 16; ++b) {
        const int column = c.statusColumn + b;
        if (!isColumn(column)) continue;
        cells[column] = (word >> b) & 1u ? c.statusLevels[size_t(b)] : 0.0;
    }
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
    rc.channels.reserve(size_t(channelCount));
    for (int c = 0; c < channelCount; ++c)
        rc.channels.push_back(converterOf(log, columns, log.Log_Row_Def[size_t(c)][3]));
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

    for (size_t c = 0; c < rc.channels.size(); ++c) {
        const ChannelConverter &conv = rc.channels[c];
        if (conv.kind == ConverterKind::Keep) continue;
        const double r = valueOrZero(w[c]);
        double v;
        switch (conv.kind) {
        case ConverterKind::Linear:
            v = r < 32768 ? r * conv.gain / 128 + conv.offset : conv.offset;
            break;
        case ConverterKind::TwosComplement:
            v = (r < 32768 ? r : r - 65536) * conv.gain / 128 + conv.offset;
            break;
        case ConverterKind::Table:
            v = tableValue(conv, r);
            break;
        case ConverterKind::Status:
            writeStatusBits(conv, r, t);
            continue;
        default:
            continue;
        }
        t[c + 1] = roundDecimals(v, conv.decimals);
    }

    const SignalChannels &col = rc.columns;
    const PowerParameters &p = rc.power;
    const bool rpmOk = isColumn(col.Signal_channel_RPM);
    if (isColumn(col.Signal_channel_Speed)) {
        if (rc.online && row > 5 && rpmOk && p.Speed_unit_factor != 0) {
            const double rpmNow = valueOrZero(t[col.Signal_channel_RPM]);
            const double rpmPrev = valueOrZero(target.row(row - 5)[col.Signal_channel_RPM]);
            const double vNow = rpmNow * p.Gearing / p.Speed_unit_factor / 1000;
            const double vPrev = rpmPrev * p.Gearing / p.Speed_unit_factor / 1000;
            if (isColumn(col.Signal_channel_Power))
                t[col.Signal_channel_Power] = limitedPower(p, vPrev, vNow, rpmNow);
            t[col.Signal_channel_Speed] = vNow;
        } else {
            t[col.Signal_channel_Speed] = kEmptyCell;
        }
    }

    if (rpmOk && isColumn(col.Signal_channel_Inj) && isColumn(col.Signal_channel_Duty)) {
        double d = roundDecimals(valueOrZero(t[col.Signal_channel_Inj]) *
                                     valueOrZero(t[col.Signal_channel_RPM]) / 120000 * 100,
                                 1);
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
