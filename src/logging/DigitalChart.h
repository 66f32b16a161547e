#pragma once
// The high-speed chart's points: a range of capture samples thinned by a whole step to
// at most 2000 drawn samples, each a row of eight trace levels (bit c at 8.2 - c when
// set, 7.7 - c when clear) labelled with its time in ms. The short-pulse detector
// draws a point at the other level when a pulse began and ended between two drawn
// samples. The chart and the analyzer both read these points.
#include <QString>
#include <array>
#include <vector>

#include "logging/DigitalSamples.h"
#include "ui/ChartSource.h"

namespace logging {

constexpr int kDigitalTraces = 8;
constexpr int kMaxDigitalPoints = 2000;

struct DigitalTrace {
    const char *label;
    int red, green, blue;
};
extern const std::array<DigitalTrace, kDigitalTraces> kDigitalTraceTable;

inline double highLevel(int c) {
    return 8.2 - c;
}
inline double lowLevel(int c) {
    return 7.7 - c;
}
// A plotted value is low when its fraction is .7.
bool isLowLevel(double value);

// 1 + R \ 2000 for a range of R samples.
inline int thinningStep(int samples) {
    return 1 + samples / kMaxDigitalPoints;
}
// The rows a range of R samples draws with step s.
inline int thinnedRows(int samples, int step) {
    return (samples - 1) / step + 1;
}
// A label every d rows: P / 8, a half to the even number.
int rowsPerTimeLabel(int rows);
// The time label of a 0-based sample index: index / 11.52 ms, "0.00".
QString sampleTimeLabel(long index);

class DigitalPoints final : public ui::ChartSource {
public:
    // Samples start..stop (numbers from 1, already within the capture).
    static DigitalPoints build(const DigitalSamples &samples, int start, int stop, bool shortPulses);

    int rowCount() const override { return int(levels_.size()); }
    int seriesCount() const override { return kDigitalTraces; }
    double value(int row, int series) const override {
        const int c = series - 1;
        return (levels_[size_t(row - 1)] >> c & 1) ? highLevel(c) : lowLevel(c);
    }
    QString seriesLabel(int series) const override {
        return QString::fromLatin1(kDigitalTraceTable[size_t(series - 1)].label);
    }
    QString rowLabel(int row) const override { return sampleTimeLabel(first_ + long(row - 1) * step_); }

    // Bit c of a row: trace c is drawn at its high level.
    unsigned char drawnBits(int row) const { return levels_[size_t(row - 1)]; }
    int step() const { return step_; }
    long firstIndex() const { return first_; }

private:
    std::vector<unsigned char> levels_;
    int step_ = 1;
    long first_ = 0;
};

} // namespace logging
