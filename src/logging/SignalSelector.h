#pragma once
// The layout of the log window's signal selector: one row per logged channel from
// Top 645 every 240 twips inside its frame, 720 + 960 twips of the frame kept for
// its caption and the gear choice below the rows; a scroll bar hides the first rows
// when not all fit.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "logging/LogState.h"

namespace logging {

constexpr int kSelectorFirstRow = 645;
constexpr int kSelectorPitch = 240;
constexpr int kSelectorReserve = 720 + 960;
constexpr int kSelectorCheckLeft = 20;
constexpr int kSelectorSecondLeft = 2500;
// Channels 0..128 can be chosen; 129 never is.
constexpr int kSelectableChannels = kLogChannels - 1;

struct SelectorScroll {
    int loggedCount = 0; // N
    int hiddenRows = 0;  // H: N less the rows the frame holds, 0 when all fit
    bool enabled = false;
    int max = -1;
    // Unset (0) when H is 0 or 1: the bar keeps its step.
    int largeChange = 0;
};

// N, H and the scroll bar for a frame of `frameHeight` twips.
SelectorScroll selectorScroll(const std::array<bool, kSelectableChannels> &logged, int frameHeight);

struct SelectorRow {
    int channel = 0;
    int top = 0;
};

struct SelectorLayout {
    // The channels shown, in order, with their Tops.
    std::vector<SelectorRow> shown;
    // Logged channels before the first shown one (scrolled away) and every channel
    // after the last shown one: their boxes are hidden.
    std::vector<int> hidden;
    int gearFrameTop = 0;
};

// The rows at scroll value `value`; at most N - H + 1 rows are shown.
SelectorLayout selectorLayout(const std::array<bool, kSelectableChannels> &logged,
                              const SelectorScroll &scroll, int value);

// The scroll value nearest `value` at which the row of the logged `channel` is shown
// (`value` itself when it is).
int selectorValueShowing(const std::array<bool, kSelectableChannels> &logged, const SelectorScroll &scroll,
                         int value, int channel);

// The logged channel after `channel` (before it for a negative `step`), -1 past the ends.
int nextLoggedChannel(const std::array<bool, kSelectableChannels> &logged, int channel, int step);

// The logged flags of the channel definitions (attribute 6 "1").
std::array<bool, kSelectableChannels> loggedChannels(const RowDefTable &rowDef);

// The channels with a gauge: those shown in the chart (attribute 4 "1") in channel
// order, the first `gauges` of them.
std::vector<int> gaugeChannels(const RowDefTable &rowDef, int gauges);

// A signal the chart draws: its channel (0-based; table column channel + 1), its caption
// and its axis.
struct ViewedSignal {
    int channel = 0;
    QString caption;
    bool secondAxis = false;
};

// The signals the channel definitions put on the chart, in channel order: those ticked to
// view (attribute 4 at 1), logged (6) and in the layout (7), as the signal boxes show them.
std::vector<ViewedSignal> viewedSignals(const LogState &log);

// "Name [unit]" of a channel's signal box; none for a sensor the definitions lack.
std::optional<QString> signalCaption(const LogState &log, int channel);

} // namespace logging
