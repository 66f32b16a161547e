#include "image/MapConversion.h"

#include "core/Numbers.h"
#include "image/MapCellRules.h"

namespace image {
namespace {

constexpr double kFuelLimit = 25.5;
constexpr double kIgnitionLimit = 51;
constexpr double kMsPerTenthCode = 0.1;
constexpr double kMsPerSmallCode = 0.06;
constexpr double kDegreesPerUnit = 0.2;
// Times between these bounds (both excluded) are the smallest code's.
constexpr double kOneLow = 0.53;
constexpr double kOneHigh = 1.06;
constexpr double kFirstTenth = 2.5;

// The fuel code's rule with a rounding of the quotient (none for typed texts: the
// clamp's 0.001 tolerance does that).
template <class Round> uint8_t fuelByte(double v, Round round) {
    if (v == 0) return 0;
    if (kOneLow < v && v < kOneHigh) return 1;
    if (v < kFirstTenth) return core::byte_chk(core::val_chk(round((v - 1) / kMsPerSmallCode)));
    return core::byte_chk(core::val_chk(round(v / kMsPerTenthCode)));
}

double asTyped(double q) {
    return q;
}
double halfEven(double q) {
    return core::roundHalfEven(q);
}

uint8_t fuelEncode(double v) {
    return fuelByte(v, halfEven);
}
uint8_t fuelTyped(const QString &text) {
    return fuelTimeByte(core::Comma_val(text));
}
QString fuelCap(const QString &text) {
    return core::Comma_val(text) >= kFuelLimit ? core::plainNumber(kFuelLimit) : text;
}

uint8_t ignitionEncode(double v) {
    return core::byte_chk(core::val_chk(core::roundHalfEven(v / kDegreesPerUnit)));
}
uint8_t ignitionTyped(const QString &text) {
    return core::byte_chk(core::val_chk(core::Comma_val(text) / kDegreesPerUnit));
}
QString ignitionCap(const QString &text) {
    return core::Comma_val(text) >= kIgnitionLimit ? core::plainNumber(kIgnitionLimit) : text;
}

// Where a new break-point falls among the saved ones: the value is
// (1 - t) x saved[lo] + t x saved[hi].
struct Pick {
    int lo, hi;
    double t;
};

std::optional<double> typedNumber(const QString &text) {
    bool found = false;
    const double v = core::numberValue(text, &found);
    if (!found) return std::nullopt;
    return v;
}

std::vector<std::optional<double>> numbersOf(const std::vector<QString> &texts) {
    std::vector<std::optional<double>> out;
    out.reserve(texts.size());
    for (const QString &t : texts)
        out.push_back(typedNumber(t));
    return out;
}

std::optional<Pick> pick(const std::vector<std::optional<double>> &saved, double x) {
    const int n = int(saved.size());
    int first = 0;
    while (first < n && !saved[size_t(first)])
        ++first;
    if (first == n) return std::nullopt;
    // At or below the first saved point there is nothing to interpolate towards.
    if (x <= *saved[size_t(first)]) return Pick{first, first, 1};
    int last = first;
    for (int i = first + 1; i < n; ++i) {
        const auto &p = saved[size_t(i - 1)];
        const auto &q = saved[size_t(i)];
        if (!q) continue;
        last = i;
        // Repeated points close no bracket, so the first of them decides.
        if (p && *p < x && x <= *q) return Pick{i - 1, i, (x - *p) / (*q - *p)};
    }
    if (x > *saved[size_t(last)]) return Pick{last, last, 1};
    return std::nullopt;
}

double blend(double a, double b, double t) {
    return (1 - t) * a + t * b;
}

} // namespace

uint8_t fuelTimeByte(double ms) {
    return fuelByte(ms, asTyped);
}

const MapCodec kFuelCodec{fuelCellText, fuelEncode, fuelTyped, fuelCap};
const MapCodec kIgnitionCodec{ignitionCellText, ignitionEncode, ignitionTyped, ignitionCap};

ConvertedMap convertMap(const SavedMap &saved, const std::vector<double> &rpm,
                        const std::vector<double> &load, const MapCodec &codec) {
    ConvertedMap out;
    const int ns = saved.cols(), ms = saved.rows();
    const int nn = int(rpm.size()), mn = int(load.size());
    out.cols = nn;
    out.step1.assign(size_t(ms * nn), std::nullopt);
    out.cells.assign(size_t(mn * nn), std::nullopt);
    if (ns == 0 || ms == 0 || int(saved.cells.size()) != ns * ms) return out;

    // Along rpm: every saved load row onto the new columns.
    const auto savedRpm = numbersOf(saved.rpm);
    for (int c = 1; c <= nn; ++c) {
        const auto p = pick(savedRpm, rpm[size_t(c - 1)]);
        if (!p) continue;
        for (int r = 1; r <= ms; ++r) {
            const double a = core::numberValue(saved.cell(r, p->lo + 1));
            const double b = core::numberValue(saved.cell(r, p->hi + 1));
            out.step1[size_t((r - 1) * nn + (c - 1))] = codec.encode(blend(a, b, p->t));
        }
    }

    // Along load: the step-1 map, read back through its texts, onto the new rows.
    const auto savedLoad = numbersOf(saved.load);
    auto step1Value = [&](int r, int c) -> std::optional<double> {
        const auto b = out.step1[size_t((r - 1) * nn + (c - 1))];
        if (!b) return std::nullopt;
        return core::numberValue(codec.text(*b));
    };
    for (int r = 1; r <= mn; ++r) {
        const auto p = pick(savedLoad, load[size_t(r - 1)]);
        if (!p) continue;
        for (int c = 1; c <= nn; ++c) {
            const auto a = step1Value(p->lo + 1, c), b = step1Value(p->hi + 1, c);
            if (!a || !b) continue;
            out.cells[size_t((r - 1) * nn + (c - 1))] = codec.encode(blend(*a, *b, p->t));
        }
    }
    return out;
}

} // namespace image
