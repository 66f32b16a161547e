#pragma once
// The image a window's bound controls show and edit: the window's own when it hands
// one (a compared file, the box's copy), else the program's settings image.
#include "image/Image.h"

namespace ui {
class Control;
}

namespace settings {

class ImageWindow {
public:
    virtual ~ImageWindow() = default;
    virtual image::Image shownImage() = 0;
};

// The image handed by `control`'s window.
image::Image imageOf(const ui::Control &control);

} // namespace settings
