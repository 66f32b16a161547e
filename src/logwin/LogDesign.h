#pragma once
// The log window's design geometry, shared by the shell and its parts.

namespace logwin::design {

// The window as designed (twips): the file browser and the file information at the
// top left, the chart's area below them (empty until the chart comes), the right-hand
// column with the online controls and the signal selector, the chart-control strip
// at the bottom and the progress bar under it.
constexpr int kWidth = 14415, kHeight = 10650;
constexpr int kSelectorWidth = 3300;
constexpr int kColumn = kWidth - kSelectorWidth - 150;
constexpr int kInfoLeft = 50 + 6375 + 50;
// Logging control (top 250, 1455 high) and signal filter (855 high) stand above the selector.
constexpr int kSelectorTop = 250 + 1455 + 50 + 855 + 50;
constexpr int kSelectorBottom = kHeight - 850;
constexpr int kSelectorHeight = kSelectorBottom - kSelectorTop;
// Inside the selector's frame: the signal rows, and the gear choice below them.
constexpr int kFirstSignalRow = 645;
constexpr int kSignalPitch = 240;
constexpr int kGearHeight = 495;
constexpr int kGearTop = kSelectorHeight - kGearHeight;
constexpr int kStripTop = kHeight - 1095 - 850;
// Inside the strip: the buttons' row and the scales' row.
constexpr int kStripButtonTop = 180, kStripScaleTop = 630;
// The chart fills what the file panels, the selector column and the strip leave.
constexpr int kChartTop = 2415 + 50;
constexpr const char *kLineDataHelp =
    "Show value by clicking at a line. Zoom by clicking on the right mouse button.";
constexpr int kChartHeight = kHeight - 750 - 2415 - 1095;

} // namespace logwin::design
