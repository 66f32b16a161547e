#pragma once
// Records the main window's reported calls (its `entryHook`) into a list, for fixtures whose
// users need not see the main window.
#include <QStringList>

namespace testing_support {

void recordMainWindowCalls(QStringList &calls);

} // namespace testing_support
