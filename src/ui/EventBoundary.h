#pragma once
// Where Qt's event dispatch calls into the program (a user's action, a timer tick).
// Qt does not support exceptions unwinding through it, so nothing may leave here.
#include <QString>
#include <functional>

namespace ui {

// Runs `handler`; any exception it lets out becomes one "Error in " + name +
// description line in the debug log, and the program goes on.
void runFromEventLoop(const QString &name, const std::function<void()> &handler);

} // namespace ui
