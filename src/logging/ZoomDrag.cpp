/*
 * Keeps the origin of a chart's drag and turns a release into a left-to-right range.
 */
#include "logging/ZoomDrag.h"

#include <algorithm>

#include "ui/Chart.h"

namespace logging {

void ZoomDrag::press(float x, float y) {
    x_ = x;
    y_ = y;
}

std::optional<float> ZoomDrag::bandStart(int buttons) const {
    if (!(buttons & ui::Chart::kRightButton) || !active()) return std::nullopt;
    return x_;
}

ZoomDrag::Release ZoomDrag::release(int button, float x) {
    End end = End::Done;
    if (button == ui::Chart::kRightButton && active()) end = x == x_ ? End::Stay : End::Zoom;
    // Read before the origin is cleared: pressed at 300 and released at 120 gives 120..300.
    const Release r{end, std::min(x_, x), std::max(x_, x)};
    if (r.end != End::Stay) x_ = y_ = 0;
    return r;
}

} // namespace logging
