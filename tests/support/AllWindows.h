#pragma once
// Every real window of the program, created (hidden) on demand: tests that must cover
// each window loop over this one list.
#include <functional>
#include <vector>

#include "ui/Form.h"

namespace testing_support {

std::vector<std::function<ui::Form &()>> allWindows();

} // namespace testing_support
