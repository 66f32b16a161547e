#include "logwin/LogStripLayout.h"

#include <algorithm>

namespace logwin {
namespace {

using C = StripControl;

enum class Kind { Button, Box, Label };

struct Placed {
    C control;
    LogPlace place;
};

// The design's two rows; the export and the status buttons keep to the strip's right edge.
constexpr int kButtonTop = 180, kScaleTop = 630;
constexpr Placed kDesign[] = {
    {C::MoveLeft2, {120, kButtonTop, 1095, 375}},   {C::MoveRight2, {1275, kButtonTop, 1095, 375}},
    {C::ScrollLeft, {2490, kButtonTop, 1095, 375}}, {C::ScrollRight, {3645, kButtonTop, 1095, 375}},
    {C::RpmGraph, {4800, kButtonTop, 1095, 375}},   {C::ExportSettings, {5945, kButtonTop, 4800, 375}},
    {C::YMaxLabel, {120, kScaleTop, 1035, 255}},    {C::YMax, {1170, kScaleTop - 15, 735, 285}},
    {C::YMinLabel, {2025, kScaleTop, 435, 255}},    {C::YMin, {2475, kScaleTop - 15, 735, 285}},
    {C::Y2MaxLabel, {3450, kScaleTop, 1035, 255}},  {C::Y2Max, {4500, kScaleTop - 15, 735, 285}},
    {C::Y2MinLabel, {5355, kScaleTop, 435, 255}},   {C::Y2Min, {5805, kScaleTop - 15, 735, 285}},
    {C::ZoomAll, {6700, kScaleTop - 60, 975, 375}}, {C::ZoomIn, {7735, kScaleTop - 60, 975, 375}},
    {C::ZoomOut, {8770, kScaleTop - 60, 975, 375}}, {C::StatusFlag, {9800, kScaleTop - 60, 975, 375}},
};

// The flow's groups in order; a control's left is from its group's start. The widths are
// the captions' in the design font with the button's margins (the cursor buttons, which
// take the scroll buttons' places, have the longer captions), and boxes room for "-12000".
struct Flowing {
    int group;
    C control;
    int left, width;
    Kind kind;
};
constexpr Flowing kFlow[] = {
    {0, C::MoveLeft2, 0, 855, Kind::Button},    {0, C::MoveRight2, 915, 855, Kind::Button},
    {1, C::ScrollLeft, 0, 1020, Kind::Button},  {1, C::ScrollRight, 1080, 1020, Kind::Button},
    {2, C::RpmGraph, 0, 945, Kind::Button},     {3, C::ExportSettings, 0, 3285, Kind::Button},
    {4, C::YMaxLabel, 0, 795, Kind::Label},     {4, C::YMax, 810, 615, Kind::Box},
    {4, C::YMinLabel, 1485, 300, Kind::Label},  {4, C::YMin, 1800, 615, Kind::Box},
    {5, C::Y2MaxLabel, 0, 795, Kind::Label},    {5, C::Y2Max, 810, 615, Kind::Box},
    {5, C::Y2MinLabel, 1485, 300, Kind::Label}, {5, C::Y2Min, 1800, 615, Kind::Box},
    {6, C::ZoomAll, 0, 795, Kind::Button},      {6, C::ZoomIn, 855, 750, Kind::Button},
    {6, C::ZoomOut, 1665, 885, Kind::Button},   {7, C::StatusFlag, 0, 945, Kind::Button},
};
constexpr int kGroups = 8;
// The narrowest strip whose controls keep their design places.
constexpr int kStripDesignWidth = 10865;
constexpr int kMargin = 120, kGroupGap = 120;
// Two rows keep the design's button height; three share the strip's 1095 twips.
constexpr int kFirstRowTop = 180;
constexpr int kTallRow = 375, kTallPitch = 390, kShortRow = 285, kShortPitch = 300;

LogStripPlaces designPlaces(int stripWidth) {
    LogStripPlaces s;
    for (const Placed &p : kDesign)
        s.places[size_t(p.control)] = p.place;
    LogPlace &exportButton = s.places[size_t(C::ExportSettings)];
    exportButton.left = std::max(exportButton.left, stripWidth - exportButton.width - kMargin);
    LogPlace &status = s.places[size_t(C::StatusFlag)];
    status.left = std::max(status.left, stripWidth - status.width - kMargin);
    return s;
}

int heightOf(Kind kind, int row) {
    switch (kind) {
    case Kind::Button:
        return row;
    case Kind::Box:
        return 285;
    case Kind::Label:
        return 255;
    }
    return row;
}

LogStripPlaces flowPlaces(int stripWidth) {
    std::array<int, kGroups> groupWidth{};
    for (const Flowing &f : kFlow)
        groupWidth[size_t(f.group)] = std::max(groupWidth[size_t(f.group)], f.left + f.width);
    // Greedy: a group starts a new row where it would pass the strip's inner width.
    const int inner = stripWidth - 2 * kMargin;
    std::array<int, kGroups> groupRow{}, groupLeft{};
    int row = 0, x = 0;
    for (int g = 0; g < kGroups; ++g) {
        const int start = x == 0 ? 0 : x + kGroupGap;
        if (x > 0 && start + groupWidth[size_t(g)] > inner) {
            ++row;
            x = 0;
            groupLeft[size_t(g)] = 0;
        } else {
            groupLeft[size_t(g)] = start;
        }
        groupRow[size_t(g)] = row;
        x = groupLeft[size_t(g)] + groupWidth[size_t(g)];
    }
    const bool tall = row < 2;
    const int rowHeight = tall ? kTallRow : kShortRow, pitch = tall ? kTallPitch : kShortPitch;
    LogStripPlaces s;
    for (const Flowing &f : kFlow) {
        const int h = heightOf(f.kind, rowHeight);
        const int top = kFirstRowTop + groupRow[size_t(f.group)] * pitch + (rowHeight - h) / 2;
        s.places[size_t(f.control)] = {kMargin + groupLeft[size_t(f.group)] + f.left, top, f.width, h};
    }
    return s;
}

} // namespace

LogStripPlaces layOutLogStrip(int stripWidth) {
    return stripWidth >= kStripDesignWidth ? designPlaces(stripWidth) : flowPlaces(stripWidth);
}

} // namespace logwin
