#pragma once
// Every real window of the program (the program's own list, see app/ProgramWindows.h),
// created hidden on demand: tests that must cover each window loop over it.
#include <functional>
#include <vector>

#include "ui/Form.h"

namespace testing_support {

std::vector<std::function<ui::Form &()>> allWindows();

} // namespace testing_support
