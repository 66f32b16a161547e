#pragma once
// What a test of project files needs before it touches the log window: a debug log,
// the title prefix, a fixed clock and a readable report that asks no box.
#include <QString>

namespace app {
class App;
}

namespace testing_support {

struct FakePlatform;

inline const QString kTitlePrefix = QStringLiteral("VELMORA RX20 and RX30 Interface Software - ");

void prepareProjectTest(app::App &app, FakePlatform &fakes, const QString &debugLogPath);

} // namespace testing_support
