#include "logging/RowConversion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "core/Numbers.h"
#include "logging/LogRounding.h"
#include "logging/SensorDefProps.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace logging {
namespace {

constexpr int kMaxDecimals = 15;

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

double vehicleSpeed(const PowerParameters &p, double rpm) {
    const double s = rpm * (p.Gearing / 1000);
    return 0 < s && s < 500 ? roundDecimals(s, 3) : 0.0;
}

double torqueOf(const PowerParameters &p, double power, double rpm) {
    if (rpm <= 0 || p.Torque_unit_factor == 0) return 0.0;
    return roundDecimals(power / rpm * 1000 / 142 * 1000 / p.Torque_unit_factor, 0);
}

namespace {

constexpr int kBlockRows = 32; // rows converted channel by channel at a time

// One linear channel over n rows: raw words `w` and values `t` kLogTableColumns apart.
void convertLinearRows(const LinearChannel &c, const double *w, double *t, int n) {
    std::array<double, kBlockRows> values;
    int i = 0;
#if defined(__SSE2__)
    // The scalar steps below on two rows at once, operation for operation.
    const __m128d one = _mm_set1_pd(1.0), signBit = _mm_set1_pd(32768.0), wrap = _mm_set1_pd(65536.0);
    const __m128d gain = _mm_set1_pd(c.gain), offset = _mm_set1_pd(c.offset), by128 = _mm_set1_pd(1.0 / 128);
    for (; i + 1 < n; i += 2) {
        __m128d r =
            _mm_loadh_pd(_mm_load_sd(w + size_t(i) * kLogTableColumns), w + size_t(i + 1) * kLogTableColumns);
        r = _mm_and_pd(r, _mm_cmpord_pd(r, r));
        const __m128d high = _mm_and_pd(_mm_cmpge_pd(r, signBit), one);
        const __m128d x = _mm_sub_pd(r, _mm_mul_pd(high, c.twosComplement ? wrap : r));
        _mm_storeu_pd(values.data() + i, _mm_add_pd(_mm_mul_pd(_mm_mul_pd(x, gain), by128), offset));
    }
#endif
    for (; i < n; ++i) {
        const double r = cellOrZero(w[size_t(i) * kLogTableColumns]);
        // From 32768 on a two's-complement value wraps below 0 and a plain one reads
        // as 0 (its offset); kept free of branches, as raw words often cross 32768.
        const double high = double(r >= 32768);
        const double x = r - high * (c.twosComplement ? 65536.0 : r);
        values[size_t(i)] = x * c.gain / 128 + c.offset;
    }
    roundDecimalsAll(values.data(), n, c.decimals);
    for (i = 0; i < n; ++i)
        t[size_t(i) * kLogTableColumns] = values[size_t(i)];
}

void convertTableRows(const TableChannel &c, const double *w, double *t, int n) {
    std::array<double, kBlockRows> values;
    int i = 0;
#if defined(__SSE2__)
    // tableValue on two rows at once: the held range by min and max (the same picks as
    // std::min and std::max), so raw words past the table's end cost no branch.
    const __m128d zero = _mm_setzero_pd(), end = _mm_set1_pd(double(kCountsPerPoint) * (kTablePoints - 1));
    const __m128d counts = _mm_set1_pd(double(kCountsPerPoint)),
                  perCount = _mm_set1_pd(1.0 / kCountsPerPoint);
    static_assert(kCountsPerPoint == 1024, "the point index is taken by a shift");
    for (; i + 1 < n; i += 2) {
        __m128d r =
            _mm_loadh_pd(_mm_load_sd(w + size_t(i) * kLogTableColumns), w + size_t(i + 1) * kLogTableColumns);
        r = _mm_and_pd(r, _mm_cmpord_pd(r, r));
        r = _mm_min_pd(end, _mm_max_pd(zero, r));
        const __m128i k = _mm_srli_epi32(_mm_cvttpd_epi32(r), 10);
        const int k0 = _mm_cvtsi128_si32(k), k1 = _mm_cvtsi128_si32(_mm_shuffle_epi32(k, 1));
        const __m128d p1 = _mm_set_pd(c.points[size_t(k1)], c.points[size_t(k0)]);
        const __m128d p2 = _mm_set_pd(c.points[size_t(k1 + 1)], c.points[size_t(k0 + 1)]);
        const __m128d within = _mm_sub_pd(r, _mm_mul_pd(counts, _mm_cvtepi32_pd(k)));
        _mm_storeu_pd(values.data() + i,
                      _mm_add_pd(p1, _mm_mul_pd(_mm_mul_pd(_mm_sub_pd(p2, p1), within), perCount)));
    }
#endif
    for (; i < n; ++i)
        values[size_t(i)] = tableValue(c, cellOrZero(w[size_t(i) * kLogTableColumns]));
    roundDecimalsAll(values.data(), n, c.decimals);
    for (i = 0; i < n; ++i)
        t[size_t(i) * kLogTableColumns] = values[size_t(i)];
}

void convertStatus(const StatusChannel &c, const double *w, double *t) {
    const auto word = static_cast<uint32_t>(std::clamp(cellOrZero(w[c.channel]), 0.0, 4294967295.0));
    // A clear bit writes +0, as the level times 0 would; masked, so the word's
    // random bits cost no mispredicted branches.
    for (int b = c.firstBit; b <= c.lastBit; ++b) {
        const uint64_t keep = 0 - uint64_t((word >> b) & 1u);
        t[c.column + b] = std::bit_cast<double>(std::bit_cast<uint64_t>(c.levels[size_t(b)]) & keep);
    }
}

// Speed, power and duty of a row whose channels are converted; reads the speed of the
// row five before, which is complete by then.
void convertDerived(const RowConversion &rc, LogTable &target, double *t, int row) {
    const SignalChannels &col = rc.columns;
    const PowerParameters &p = rc.power;
    const bool rpmOk = isRowColumn(col.Signal_channel_RPM);
    if (isRowColumn(col.Signal_channel_Speed)) {
        if (rc.online && row > 5 && rpmOk && p.Speed_unit_factor != 0) {
            const double rpmNow = cellOrZero(t[col.Signal_channel_RPM]);
            const double rpmPrev = cellOrZero(std::as_const(target).row(row - 5)[col.Signal_channel_RPM]);
            const double vNow = rpmNow * p.Gearing / p.Speed_unit_factor / 1000;
            const double vPrev = rpmPrev * p.Gearing / p.Speed_unit_factor / 1000;
            if (isRowColumn(col.Signal_channel_Power)) {
                const double power = limitedPower(p, vPrev, vNow, rpmNow);
                t[col.Signal_channel_Power] = power;
                // Live as the whole-log pass gives it, from the row's own engine speed.
                if (isRowColumn(col.Signal_channel_Torque) && p.Torque_unit_factor != 0)
                    t[col.Signal_channel_Torque] = torqueOf(p, power, rpmNow);
            }
            t[col.Signal_channel_Speed] = vehicleSpeed(p, rpmNow);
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

// Rows first..last, at most kBlockRows of them. Each cell sees its writes in the order
// a row-by-row pass makes them: time, linear, table, status channels, then the derived values.
void convertBlock(const RowConversion &rc, const LogTable &raw, LogTable &target, int first, int last) {
    const int n = last - first + 1;
    double *t = target.row(first);
    const double *w = raw.row(first);
    for (int i = 0; i < n; ++i)
        t[size_t(i) * kLogTableColumns] = (first + i - 1) * kRowSeconds;
    for (const LinearChannel &c : rc.linear)
        convertLinearRows(c, w + c.channel, t + c.channel + 1, n);
    for (const TableChannel &c : rc.tables)
        convertTableRows(c, w + c.channel, t + c.channel + 1, n);
    for (int i = 0; i < n; ++i)
        for (const StatusChannel &c : rc.status)
            convertStatus(c, w + size_t(i) * kLogTableColumns, t + size_t(i) * kLogTableColumns);
    for (int i = 0; i < n; ++i)
        convertDerived(rc, target, t + size_t(i) * kLogTableColumns, first + i);
#if defined(__SSE2__)
    // A pass over the log (whole blocks; a live row is one) converts the next rows next:
    // their cells are fetched while the caller gets their raw words, so the column-wise
    // writes then find them cached.
    const int next = std::min(kBlockRows, kLogTableRows - 1 - last);
    if (n == kBlockRows && next > 0) {
        const char *from = reinterpret_cast<const char *>(std::as_const(target).row(last + 1));
        const char *to = from + size_t(next) * kLogTableColumns * sizeof(double);
        for (; from < to; from += 64)
            _mm_prefetch(from, _MM_HINT_T0);
    }
#endif
}

} // namespace

void convertRow(const RowConversion &rc, const LogTable &raw, LogTable &target, int row) {
    convertRows(rc, raw, target, row, row);
}

void convertRows(const RowConversion &rc, const LogTable &raw, LogTable &target, int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, kLogTableRows - 1);
    for (int r = first; r <= last; r += kBlockRows)
        convertBlock(rc, raw, target, r, std::min(last, r + kBlockRows - 1));
}

void writeChannelNames(const RowDefTable &rowDefs, LogTable &target, int channelCount) {
    channelCount = std::clamp(channelCount, 0, kLogTableColumns - 1);
    for (int i = 1; i <= channelCount; ++i)
        target.names[size_t(i)] = rowDefs[size_t(i - 1)][1];
}

} // namespace logging
