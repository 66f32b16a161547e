#pragma once
// The order Tab goes through a window's controls: as the window is read, top to bottom and
// left to right (a box a little lower than the button beside it in its row), the controls of
// a frame or a tab set coming in at the place of their frame or set (a tab set's page by page
// after its tabs, what lies over every page with the page shown), so a frame's buttons come
// before what lies below the frame and a map right after its page's tabs. The order follows
// the pages shown.
#include <vector>

namespace ui {

class Control;
class Form;

// Every control of `form` once, in that order.
std::vector<Control *> readingOrder(const Form &form);

} // namespace ui
