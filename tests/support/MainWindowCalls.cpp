#include "support/MainWindowCalls.h"

#include "mainwin/BoostProgMain.h"
#include "ui/Env.h"

namespace testing_support {

void recordMainWindowCalls(QStringList &calls) {
    ui::form<mainwin::BoostProgMain>().entryHook = [&calls](const QString &op) { calls << op; };
}

} // namespace testing_support
