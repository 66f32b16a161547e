#pragma once
// Every window of the program: the main window first, then the others in the order the
// shut-down unloads them. A new window goes here, or its shut-down never closes it.
#include <functional>
#include <typeindex>
#include <vector>

#include "ui/Form.h"

namespace app {

struct ProgramWindow {
    std::type_index type;
    // Reaches the window (created hidden on first use).
    std::function<ui::Form &()> open;
};

const std::vector<ProgramWindow> &programWindows();
// The windows the shut-down unloads, in its order (all but the main window).
std::vector<std::type_index> shutDownOrder();
// The windows File > Exit closes before the main window, in its order.
std::vector<std::type_index> exitOrder();

} // namespace app
