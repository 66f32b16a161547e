/*
 * Copies each listed window's open function in list order; no window is opened until a caller
 * invokes its entry.
 */
#include "support/AllWindows.h"

#include "app/ProgramWindows.h"

namespace testing_support {

std::vector<std::function<ui::Form &()>> allWindows() {
    std::vector<std::function<ui::Form &()>> out;
    for (const app::ProgramWindow &w : app::programWindows())
        out.push_back(w.open);
    return out;
}

} // namespace testing_support
