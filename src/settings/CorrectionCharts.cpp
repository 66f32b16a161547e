/*
 * Turns setting texts into plans for the temperature, battery and start-up charts, each plan
 * holding axis ranges and a sparse list of cells. Texts are fetched by byte number and read as
 * optional numbers, and one that is no number leaves its cells out while the rest are still drawn.
 * Only the temperature chart derives its vertical axis from the values; the other two use fixed
 * axes.
 */
#include "settings/CorrectionCharts.h"

#include <cmath>
#include <optional>

#include "core/Numbers.h"

namespace settings {
namespace {

// A coordinate given as a text: nothing when the text is no number.
using Coord = std::optional<double>;

// Appends straight into the plan it refers to, so the plan must outlive it.
class Grid {
public:
    explicit Grid(ChartPlan &plan) : plan_(plan) {}
    // Each series owns two columns, x then y, so series 3 fills 5 and 6. A missing half does not
    // hold back the other.
    void point(int series, int row, Coord x, Coord y) {
        if (x) plan_.cells.push_back({row, 2 * series - 1, *x});
        if (y) plan_.cells.push_back({row, 2 * series, *y});
    }

private:
    ChartPlan &plan_;
};

Coord valueOf(const SettingTextOf &text, int byte) {
    return core::wholeNumber(text(byte));
}
Coord rounded(const Coord &v) {
    if (!v) return std::nullopt;
    return core::roundHalfEven(*v);
}

} // namespace

ChartPlan temperatureChart(const SettingTextOf &text) {
    // The y axis is a placeholder here and is replaced at the end, once the values have settled
    // its height.
    ChartPlan plan{{-50, 150, 10}, {-20, 0, 0}, 4, 10, {}};
    const Coord t30 = valueOf(text, 30), t171 = valueOf(text, 171), t172 = valueOf(text, 172);
    const Coord t173 = valueOf(text, 173), t212 = valueOf(text, 212), t220 = valueOf(text, 220);
    const Coord t221 = valueOf(text, 221), t222 = valueOf(text, 222), t223 = valueOf(text, 223);
    const Coord crank = valueOf(text, 36);

    double h = 10;
    if (const Coord r = rounded(t173); r && *r > h) h = *r;
    if (const Coord r = rounded(t221); r && *r > h) h = *r;
    if (const Coord r = rounded(t223); r && *r > h) h = *r - 3;

    // S goes through its text like every other coordinate.
    const Coord s = crank ? core::wholeNumber(core::plainNumber(*crank / 10)) : std::nullopt;
    Grid g(plan);
    g.point(1, 1, -50, t173);
    g.point(1, 2, t171, t173);
    g.point(1, 3, t172, 0);
    g.point(1, 4, 150, 0);
    g.point(2, 1, t30, 0);
    g.point(2, 2, t30, h);
    g.point(2, 3, 150, h);
    g.point(3, 1, -50, t221);
    g.point(3, 2, t220, t221);
    g.point(3, 3, t222, t223);
    g.point(3, 4, 150, t223);
    g.point(4, 1, -50, s);
    g.point(4, 2, t171, s);
    g.point(4, 3, t172, 0);
    g.point(4, 4, 150, 0);
    g.point(5, 1, t212, 0);
    g.point(5, 2, t212, h);
    g.point(5, 3, 150, h);

    // The crank fuel only raises the axis, not the marks drawn above.
    if (crank && core::roundHalfEven(*crank / 10) > h) h = *crank / 10;
    // The top is the first multiple of ten above h: 14 gives 20, and 20 gives 30.
    const double top = 10 * std::floor(h / 10) + 10;
    double n = std::floor((top - (-20)) / 10);
    // Halves the divisions while there are more than 10: a top of 150 starts at 17, becomes 8.5
    // and rounds half to even, giving 8.
    for (int k = 0; k < 4; ++k)
        if (n > 10) n /= 2;
    plan.y = {-20, top, static_cast<int>(core::roundHalfEven(n))};
    return plan;
}

ChartPlan batteryChart(const SettingTextOf &text) {
    ChartPlan plan{{0, 20, 10}, {0, 10, 5}, 4, 2, {}};
    Grid g(plan);
    g.point(1, 1, 0, 8.4);
    if (const Coord k = valueOf(text, 219)) {
        // The corner lies where the line that reaches zero at 13.5 with steepness k meets 8.4: a k
        // of 1 puts it at 5.1. A k of 0 is caught before the division and gives the point 0, 0.
        double u0 = *k != 0 ? 13.5 - 8.4 / *k : 0;
        if (u0 < 0) u0 = 0;
        g.point(1, 2, u0, (13.5 - u0) * *k);
    }
    g.point(1, 3, 13.5, 0);
    g.point(1, 4, 20, 0);
    return plan;
}

ChartPlan startUpChart(const SettingTextOf &text) {
    ChartPlan plan{{0, 50, 10}, {0, 100, 5}, 4, 4, {}};
    const Coord t37 = valueOf(text, 37), t38 = valueOf(text, 38);
    const Coord t89 = valueOf(text, 89), t90 = valueOf(text, 90);
    Grid g(plan);
    g.point(1, 1, 0, t37);
    g.point(1, 2, t38, 0);
    g.point(1, 4, 15, 0);
    // Series 2 stays level at t89 up to t90, then drops straight to zero.
    g.point(2, 1, 0, t89);
    g.point(2, 2, t90, t89);
    g.point(2, 3, t90, 0);
    return plan;
}

} // namespace settings
