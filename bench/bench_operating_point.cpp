// The operating point of one live row on both 3-D maps: the break-points read from the
// grid texts, the bracket search on both axes, the closeness and the placement of the
// marker, frame and live cells; then the row of a PWM map and a fuel table. Budget: 50 µs
// per row for both maps.
#include <benchmark/benchmark.h>

#include <QString>
#include <cmath>
#include <vector>

#include "logging/CursorFrame.h"
#include "logging/OperatingPoint.h"

namespace {

constexpr int kPoints = 16;

logging::GridGeometry geometry() {
    logging::GridGeometry g{120, 840, 9015, 3495, kPoints + 1, kPoints + 1, {}, {}, 510};
    g.colPos = [](int c) -> std::optional<int> {
        if (c < 0 || c > kPoints) return std::nullopt;
        return c == 0 ? 0 : 600 + (c - 1) * 510;
    };
    g.rowPos = [](int r) -> std::optional<int> {
        if (r < 0 || r > kPoints) return std::nullopt;
        return r * 205;
    };
    return g;
}

void BM_OperatingPointOnBothMaps(benchmark::State &state) {
    std::vector<QString> rpmTexts, loadTexts;
    for (int i = 1; i <= kPoints; ++i) {
        rpmTexts.push_back(QString::number(500 * i));
        loadTexts.push_back(QString::number(12.5 * i));
    }
    const logging::GridGeometry grid = geometry();
    logging::CurrentSignalValue now;
    int row = 0;
    for (auto _ : state) {
        ++row;
        now.RPM = 800 + (row * 37) % 7500;
        now.Raw_MAP = int16_t((row * 131) % 32768);
        const double load = 5 + (row * 7) % 210;
        for (logging::MapKind kind : {logging::MapKind::Ignition, logging::MapKind::Fuel}) {
            const logging::AxisPoint col =
                logging::rpmAxisPoint(logging::breakPoints(rpmTexts), now.RPM, kind);
            const logging::AxisPoint r = logging::loadAxisPoint(logging::breakPoints(loadTexts), load, kind);
            benchmark::DoNotOptimize(logging::onCell(col, r, 0.3));
            benchmark::DoNotOptimize(logging::placeCursor(grid, kind, logging::BlockSize::Two, col.index,
                                                          r.index, col.fraction, r.fraction, kPoints,
                                                          kPoints));
        }
        benchmark::DoNotOptimize(logging::rowFrameAt(grid, *logging::pwmRowMark(2, now), true));
        benchmark::DoNotOptimize(logging::rowFrameAt(grid, *logging::fuelTableRowMark(3, now), false));
    }
}
BENCHMARK(BM_OperatingPointOnBothMaps)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
