/*
 * Computes where each channel row goes, in one pass with a running top for each column, then sizes
 * the frame and strips from the longer column and decides on the scroll bar. It only returns
 * numbers and touches no control.
 */
#include "logging/LogSetupLayout.h"

#include <algorithm>

namespace logging {

SetupLayout layOutSetupRows(const std::array<bool, kSetupChannels> &shown, int windowWidth, int windowHeight,
                            int frameTop) {
    using C = SetupColumns;
    SetupLayout out;
    const int right = windowWidth - 4200;
    out.frameWidth = windowWidth - 1000;
    out.buttonLeft = out.frameWidth - 2200;
    out.rightStripLeft = right;

    int leftTop = C::kFirstTop, rightTop = C::kFirstTop;
    for (int c = 0; c < kSetupChannels; ++c) {
        SetupRowPlace &row = out.rows[size_t(c)];
        row.shown = shown[size_t(c)];
        const bool leftColumn = c < kSetupLeftColumnChannels;
        // A reference, so that the step at the loop's end moves this column's top and leaves the
        // other's alone.
        int &top = leftColumn ? leftTop : rightTop;
        if (leftColumn) {
            row.labelLeft = C::kLeftLabel;
            row.boxLeft = C::kLeftBox;
            row.comboLeft = C::kLeftCombo;
            // Ends 500 short of the right strip: a window 12000 wide gives 7800 - 3560 - 500 =
            // 3740. Below 8260 the width would turn negative, so it stops at 0.
            row.comboWidth = std::max(0, right - C::kLeftCombo - 500);
        } else {
            row.labelLeft = right + C::kStripWidth;
            row.boxLeft = row.labelLeft + C::kRightLabelWidth + 200;
            // The name box takes a longer name ("Acceleration") from the gap before the combo.
            row.comboLeft = row.boxLeft + C::kRightBoxWidth + 100;
            row.comboWidth = C::kRightComboWidth;
        }
        // A hidden row takes no space; it keeps the place the next shown row gets.
        row.top = top;
        // Measured from the strip's top, not the frame's: the first row's 525 becomes 285.
        row.checkTop = top - C::kStripTop;
        if (row.shown) top += C::kPitch;
    }
    // One pitch below the last shown row of the longer column; 525 when no row is shown.
    const int bottom = std::max(leftTop, rightTop);
    out.frameHeight = bottom + C::kRowHeight;
    out.stripHeight = bottom - C::kStripTop;

    if (frameTop + out.frameHeight > windowHeight - 500) {
        out.scrollShown = true;
        out.scrollHeight = windowHeight - 800;
        out.scrollLeft = windowWidth - 800;
    }
    return out;
}

} // namespace logging
