#pragma once
class QApplication;

namespace app {
// Makes the application context with the desktop seams, loads and shows the main
// window and runs the event loop until the last window is gone.
int runProgram(QApplication &qapp);
} // namespace app
