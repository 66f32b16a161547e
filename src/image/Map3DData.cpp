/*
 * Computes three maps as text cells from grid texts and bar values, and prints such an array as a
 * table. Each builder sizes its array, writes the labels into column 0 and row 0, then fills the
 * cells from index 1 on. Texts that are missing or are not numbers leave their cells empty instead
 * of failing.
 */
#include "image/Map3DData.h"

#include <optional>

#include "core/Numbers.h"

namespace image {
namespace {

// The fuel array reaches load index 33 but only 1..21 are filled; the rest stay empty.
constexpr int kFuelLoads = 21, kFuelLastQ = 33;
constexpr int kPwmLoads = 21;
constexpr int kAccPoints = 21, kAccLoads = 33;

// A text of row i (from 1) of a column; nothing for a row the grid does not have.
std::optional<QString> textOf(const GridColumn &column, int i) {
    if (i < 1 || i > int(column.size())) return std::nullopt;
    return column[size_t(i - 1)];
}

// A grid text as a number: the whole text must be one ("" and a text being typed are not).
std::optional<double> numberOf(const GridColumn &column, int i) {
    const auto t = textOf(column, i);
    if (!t) return std::nullopt;
    return core::wholeNumber(*t);
}

void labelRpmPoints(Map3DCells &cells, const GridColumn &labels) {
    for (int p = 1; p < cells.points(); ++p)
        if (const auto t = textOf(labels, p)) cells.set(p, 0, *t + ">");
}

// The slope between two break points; flat where they coincide.
double slope(double rise, double run) {
    return run == 0 ? 0 : rise / run;
}

} // namespace

Map3DCells fuelMap3D(const FuelTables &t) {
    Map3DCells cells(int(t.rpmLabel.size()), kFuelLastQ);
    labelRpmPoints(cells, t.rpmLabel);
    for (int q = 1; q <= kFuelLoads; ++q)
        if (const auto load = textOf(t.mapLoad, q)) cells.set(0, q, "<" + *load);
    for (int q = 1; q <= kFuelLoads; ++q) {
        const auto mText = textOf(t.mapValue, q);
        if (!mText) continue;
        // An empty MAP value reads as 0: its whole load column shows 0.
        const std::optional<double> m = mText->trimmed().isEmpty() ? 0.0 : core::wholeNumber(*mText);
        if (!m) continue;
        // A MAP value of 8 at 50 percent gives 8 * 50 / 100 = 4.
        for (int p = 1; p < cells.points(); ++p)
            if (const auto r = numberOf(t.rpmPercent, p)) cells.set(p, q, core::plainNumber(*m * *r / 100));
    }
    return cells;
}

Map3DCells pwmMap3D(const PwmTable &t) {
    Map3DCells cells(int(t.rpmLabel.size()), kPwmLoads);
    labelRpmPoints(cells, t.rpmLabel);
    // Labels run from 0.00 to 5.00 in steps of 0.25.
    for (int q = 1; q <= kPwmLoads; ++q)
        cells.set(0, q, "<" + core::formatNumber((q - 1) * 5.0 / 20, QStringLiteral("0.00")));
    for (int q = 1; q <= kPwmLoads; ++q) {
        // The same load points in raw byte units, 0 to 255, to compare with a and b: the point
        // labelled 0.50 is 25.5.
        const double x = (q - 1) * 12.75;
        // Stays fb above b. With a = 51, fa = 200, b = 102 and fb = 100, load 76.5 lies halfway
        // and gives 150, so a table value of 80 becomes 80 * 150 / 200 = 60.
        double factor = t.fb;
        if (x < t.a)
            factor = t.fa;
        else if (x <= t.b)
            factor = t.fa + (t.fb - t.fa) * slope(x - t.a, t.b - t.a);
        for (int p = 1; p < cells.points(); ++p)
            if (const auto d = numberOf(t.value, p)) cells.set(p, q, core::plainNumber(*d * factor / 200));
    }
    return cells;
}

Map3DCells accFuelMap3D(const AccFuelSettings &s) {
    Map3DCells cells(kAccPoints, kAccLoads);
    for (int p = 1; p <= kAccPoints; ++p)
        cells.set(p, 0, core::plainNumber((p - 1) * 500) + ">");
    for (int q = 1; q <= kAccLoads; ++q)
        cells.set(0, q, "<" + core::formatNumber((q - 1) * 5.0 / 32, QStringLiteral("0.00")));
    // Bars become the units of the axes: threshold 51 is 1.0 on the 0..5 load scale, gain 40 is
    // 1.0, rpm 32 is 2000 and comp 128 is a factor of 1.
    const double t0 = s.thr0 * 5.0 / 255, t1 = s.thr1 * 5.0 / 255;
    const double g0 = s.gain0 * 2.5 / 100, g1 = s.gain1 * 2.5 / 100;
    const double n0 = s.rpm0 * 62.5, n1 = s.rpm1 * 62.5;
    const double c0 = s.comp0 * 100.0 / 128 / 100, c1 = s.comp1 * 100.0 / 128 / 100;
    for (int q = 1; q <= kAccLoads; ++q) {
        const double x = (q - 1) * 5.0 / 32;
        // Between the thresholds the fuel is interpolated: from 1.0 at load 1 to 2.0 at load 2,
        // load 1.25 gives 1.25. Below the first threshold it drops to 0, not to g0.
        double load = g0 + (x - t0) * slope(g1 - g0, t1 - t0);
        if (t0 > x)
            load = 0;
        else if (t1 < x)
            load = g1;
        for (int p = 1; p <= kAccPoints; ++p) {
            const double n = (p - 1) * 500.0;
            // Unlike the load part, the factor is held at c0 below the first RPM point and at c1
            // above the second.
            double factor = c0 + (n - n0) * slope(c1 - c0, n1 - n0);
            if (n0 > n)
                factor = c0;
            else if (n1 < n)
                factor = c1;
            cells.set(p, q, core::plainNumber(core::roundHalfEven(load * factor, 5)));
        }
    }
    return cells;
}

QString map3DDataTable(const Map3DCells &cells, int columns) {
    QString text;
    // Starts at index 33 for every array, so one with loads only up to 21 prints twelve empty
    // lines first.
    for (int q = kFuelLastQ; q >= 0; --q) {
        for (int p = 0; p < columns; ++p) {
            if (!cells.has(p, q)) continue;
            const QString &cell = cells.at(p, q);
            // Labels carry "<" or ">" and so are not numbers; they are printed unchanged, as empty
            // cells are.
            const auto v = core::wholeNumber(cell);
            text += (v ? core::formatNumber(*v, QStringLiteral("0.00")) : cell) + QLatin1Char('\t');
        }
        text += QLatin1String("\r\n");
    }
    return text;
}

} // namespace image
