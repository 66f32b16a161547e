#pragma once
// Where the bottom strip's controls go inside a strip of a given width (twips). As wide
// as designed the strip keeps the design's two rows; narrower, its controls flow in
// groups that stay together, at their captions' widths, over as many rows as the strip's
// fixed height holds.
#include <array>
#include <cstddef>

#include "logwin/LogWindowLayout.h"

namespace logwin {

enum class StripControl {
    MoveLeft2,
    MoveRight2,
    ScrollLeft,
    ScrollRight,
    RpmGraph,
    ExportSettings,
    YMaxLabel,
    YMax,
    YMinLabel,
    YMin,
    Y2MaxLabel,
    Y2Max,
    Y2MinLabel,
    Y2Min,
    ZoomAll,
    ZoomIn,
    ZoomOut,
    StatusFlag,
    Count
};
constexpr size_t kStripControls = size_t(StripControl::Count);

struct LogStripPlaces {
    std::array<LogPlace, kStripControls> places;
    const LogPlace &operator[](StripControl c) const { return places[size_t(c)]; }
};

LogStripPlaces layOutLogStrip(int stripWidth);

} // namespace logwin
