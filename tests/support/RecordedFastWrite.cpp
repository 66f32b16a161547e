#include "support/RecordedFastWrite.h"

#include "mainwin/BoostProgMain.h"
#include "ui/Env.h"

namespace testing_support {

void RecordedFastWrite::requestFastWrite(int) {
    auto &w = ui::form<mainwin::BoostProgMain>();
    if (w.entryHook) w.entryHook(QStringLiteral("Write_Fast_while_logging"));
}

} // namespace testing_support
