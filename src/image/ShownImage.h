#pragma once
// The image a window's bound controls show and edit: the window's own when it hands
// one (a compared file, the box's copy), else the program's settings image.
#include "image/Image.h"

namespace ui {
class Control;
}

namespace image {

class ImageWindow {
public:
    virtual ~ImageWindow() = default;
    virtual Image shownImage() = 0;
};

// The image handed by `control`'s window.
Image imageOf(const ui::Control &control);

} // namespace image
