#pragma once
// Mouse presses, moves and releases on a window or a control: the button (1 left,
// 2 right, 4 middle; on a move the buttons held), the shift state (1 Shift, 2 Ctrl,
// 4 Alt) and the place in twips from the control's top-left corner.
#include <functional>

namespace ui {

struct MouseEvents {
    using Handler = std::function<void(int button, int shift, int x, int y)>;
    Handler onMouseDown, onMouseMove, onMouseUp;
};

} // namespace ui
