/*
 * Appends each reported call to the caller's list, held by reference, so the list must outlive the
 * hook.
 */
#include "support/MainWindowCalls.h"

#include "mainwin/MainWindowParts.h"

namespace testing_support {

void recordMainWindowCalls(QStringList &calls) {
    mainwin::MainWindowParts{}.setEntryHook([&calls](const QString &op) { calls << op; });
}

} // namespace testing_support
