#pragma once
// The log-settings window's channel rows in twips: channels 0..63 down the left column,
// 64..128 down the right one, each shown row 240 below the last; the frame holds both
// and the scroll bar appears when the frame reaches below the window.
#include <array>
#include <vector>

namespace logging {

constexpr int kSetupChannels = 129;
constexpr int kSetupLeftColumnChannels = 64;

// Design places inside the frame (twips).
struct SetupColumns {
    static constexpr int kFirstTop = 525, kPitch = 240, kRowHeight = 240;
    static constexpr int kStripTop = 240, kStripWidth = 300;
    static constexpr int kLeftLabel = kStripWidth + 60, kLeftLabelWidth = 1500;
    static constexpr int kLeftBox = kLeftLabel + kLeftLabelWidth + 200, kLeftBoxWidth = 1300;
    static constexpr int kLeftCombo = kLeftBox + kLeftBoxWidth + 200;
    static constexpr int kRightLabelWidth = 1000, kRightBoxWidth = 1000, kRightComboWidth = 500;
};

struct SetupRowPlace {
    bool shown = false;
    int top = 0;      // label, custom-name box and combo
    int checkTop = 0; // the logged box, inside its strip
    int labelLeft = 0, boxLeft = 0, comboLeft = 0, comboWidth = 0;
};

struct SetupLayout {
    std::array<SetupRowPlace, kSetupChannels> rows{};
    int frameWidth = 0, frameHeight = 0, stripHeight = 0;
    int rightStripLeft = 0, buttonLeft = 0;
    // The scroll bar: shown with its height and left, or hidden and set back to 0.
    bool scrollShown = false;
    int scrollLeft = 0, scrollHeight = 0;
};

// `shown` tells which channels' rows take space; `frameTop` is where the frame stands
// now (minus the scroll bar's value).
SetupLayout layOutSetupRows(const std::array<bool, kSetupChannels> &shown, int windowWidth, int windowHeight,
                            int frameTop);

} // namespace logging
