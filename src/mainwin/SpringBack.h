#pragma once
// The 3-D windows keep a smallest size: a window made narrower or lower springs back to
// it, so that the layout taken from the size always fits.
#include "ui/Form.h"

namespace mainwin {

inline constexpr int kSmallest3DWindow = 5001;

inline void springBack(ui::Form &window) {
    if (window.width() < kSmallest3DWindow) window.setWidth(kSmallest3DWindow);
    if (window.height() < kSmallest3DWindow) window.setHeight(kSmallest3DWindow);
}

} // namespace mainwin
