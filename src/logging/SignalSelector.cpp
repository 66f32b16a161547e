#include "logging/SignalSelector.h"

#include <algorithm>
#include <cmath>

namespace logging {

SelectorScroll selectorScroll(const std::array<bool, kSelectableChannels> &logged, int frameHeight) {
    SelectorScroll s;
    for (bool l : logged)
        s.loggedCount += l ? 1 : 0;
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
    for (int skipped = 0; c < kSelectableChannels && skipped < value; ++c)
        if (logged[size_t(c)]) {
            layout.hidden.push_back(c);
            ++skipped;
        }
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
    layout.gearFrameTop = top + kSelectorPitch;
    return layout;
}

std::array<bool, kSelectableChannels> loggedChannels(const RowDefTable &rowDef) {
    std::array<bool, kSelectableChannels> logged{};
    for (int c = 0; c < kSelectableChannels; ++c)
        logged[size_t(c)] = rowDef[size_t(c)][6].trimmed() == QLatin1String("1");
    return logged;
}

std::vector<int> gaugeChannels(const RowDefTable &rowDef, int gauges) {
    std::vector<int> channels;
    for (int c = 0; c < kSelectableChannels && int(channels.size()) < gauges; ++c)
        if (rowDef[size_t(c)][4].trimmed() == QLatin1String("1")) channels.push_back(c);
    return channels;
}

} // namespace logging
