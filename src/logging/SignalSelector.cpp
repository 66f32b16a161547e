/*
 * Works out which signal rows fit the selector frame and which channels the chart and gauges show.
 * The logged flags go through selectorScroll first; its result is then needed by selectorLayout
 * and selectorValueShowing, which must agree on the number of visible rows. The remaining
 * functions read the channel definitions directly, and viewedSignals takes its captions from
 * signalCaption.
 */
#include "logging/SignalSelector.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "logging/CarUnits.h"
#include "logging/LogTableRules.h"

namespace logging {
namespace {

// Attributes compared with 0 and 1 are numbers; an empty one is 0.
int attribute(const QString &cell) {
    return static_cast<int>(core::numberValue(cell));
}

} // namespace

SelectorScroll selectorScroll(const std::array<bool, kSelectableChannels> &logged, int frameHeight) {
    SelectorScroll s;
    for (bool l : logged)
        s.loggedCount += l ? 1 : 0;
    // Rounds to the nearest row: a frame of 4000 twips gives 2320 / 240 = 9.67, so 10 rows. With
    // 14 logged channels, 4 are hidden and max becomes 3.
    const int fits = int(std::nearbyint(double(frameHeight - kSelectorReserve) / kSelectorPitch));
    s.hiddenRows = s.loggedCount - fits;
    s.enabled = s.hiddenRows > 0;
    if (!s.enabled) s.hiddenRows = 0;
    s.max = s.hiddenRows - 1;
    if (s.hiddenRows >= 2) s.largeChange = s.hiddenRows <= 10 ? s.hiddenRows - 1 : 10;
    return s;
}

SelectorLayout selectorLayout(const std::array<bool, kSelectableChannels> &logged,
                              const SelectorScroll &scroll, int value) {
    SelectorLayout layout;
    int c = 0;
    // Stops just past the last skipped logged channel, where the shown rows begin. Channels that
    // are not logged and lie before the last shown row enter neither list.
    for (int skipped = 0; c < kSelectableChannels && skipped < value; ++c)
        if (logged[size_t(c)]) {
            layout.hidden.push_back(c);
            ++skipped;
        }
    // The extra row is why max is one less than the hidden rows: with 14 logged and 4 hidden, 11
    // rows show, and value 3 already reaches the last one.
    const int rows = scroll.loggedCount - scroll.hiddenRows + 1;
    int top = kSelectorFirstRow;
    for (; c < kSelectableChannels && int(layout.shown.size()) < rows; ++c) {
        if (!logged[size_t(c)]) continue;
        layout.shown.push_back({c, top});
        top += kSelectorPitch;
    }
    // Everything after the last row placed (every channel when none was).
    const int last = layout.shown.empty() ? -1 : layout.shown.back().channel;
    for (int after = std::max(last + 1, 0); after < kSelectableChannels; ++after)
        layout.hidden.push_back(after);
    // `top` is already the next free row, so this leaves one row's height blank above the gear
    // frame.
    layout.gearFrameTop = top + kSelectorPitch;
    return layout;
}

int selectorValueShowing(const std::array<bool, kSelectableChannels> &logged, const SelectorScroll &scroll,
                         int value, int channel) {
    // Counting the logged channels before this one gives its zero-based row. With 11 visible rows,
    // row 12 at value 0 moves the value to 12 - 11 + 1 = 2, which puts it last.
    int row = 0;
    for (int c = 0; c < channel && c < kSelectableChannels; ++c)
        row += logged[size_t(c)] ? 1 : 0;
    const int rows = scroll.loggedCount - scroll.hiddenRows + 1;
    if (row < value)
        value = row;
    else if (row >= value + rows)
        value = row - rows + 1;
    // max is -1 when all rows fit; the inner max keeps the upper bound from falling below 0, which
    // std::clamp requires.
    return std::clamp(value, 0, std::max(0, scroll.max));
}

// The search excludes `channel` itself, and `step` must not be 0 or the loop would not advance.
int nextLoggedChannel(const std::array<bool, kSelectableChannels> &logged, int channel, int step) {
    for (int c = channel + step; c >= 0 && c < kSelectableChannels; c += step)
        if (logged[size_t(c)]) return c;
    return -1;
}

std::array<bool, kSelectableChannels> loggedChannels(const RowDefTable &rowDef) {
    std::array<bool, kSelectableChannels> logged{};
    for (int c = 0; c < kSelectableChannels; ++c)
        logged[size_t(c)] = rowDef[size_t(c)][6].trimmed() == QLatin1String("1");
    return logged;
}

// Tests attribute 4 alone, so a channel that is not logged can still take a gauge.
std::vector<int> gaugeChannels(const RowDefTable &rowDef, int gauges) {
    std::vector<int> channels;
    for (int c = 0; c < kSelectableChannels && int(channels.size()) < gauges; ++c)
        if (rowDef[size_t(c)][4].trimmed() == QLatin1String("1")) channels.push_back(c);
    return channels;
}

std::vector<ViewedSignal> viewedSignals(const LogState &log) {
    std::vector<ViewedSignal> shown;
    for (int c = 0; c < kSelectableChannels; ++c) {
        const auto &a = log.Log_Row_Def[size_t(c)];
        if (attribute(a[4]) != 1 || attribute(a[6]) == 0 || attribute(a[7]) == 0) continue;
        // A box whose sensor the definitions lack keeps its name.
        shown.push_back({c, signalCaption(log, c).value_or(a[2].left(15)), attribute(a[5]) == 1});
    }
    return shown;
}

// The order of the cases matters: a calculated code is tested first, then a text equal to
// attribute 1 serves as the unit itself, and anything else must name a sensor definition, which
// supplies the unit.
std::optional<QString> signalCaption(const LogState &log, int channel) {
    const auto &a = log.Log_Row_Def[size_t(channel)];
    QString unit = a[3];
    if (isCalculatedSignal(a[3])) {
        // Its code is no unit: the unit is the one the car settings calculate it in.
        const CarData car = log.carData();
        unit = calculatedSignalUnit(a[3], car.Speed_option, car.Torque_option);
    } else if (a[3] != a[1]) {
        const std::optional<int> def = sensorDefinition(a[3]);
        if (!def) return std::nullopt;
        unit = log.Log_Sens_Def_Tab[size_t(*def)][4];
    }
    return a[2].left(15) + " [" + unit + "]";
}

} // namespace logging
