/*
 * Reports each fast-write request by name to the main window and drops its argument.
 */
#include "support/RecordedFastWrite.h"

#include "mainwin/MainWindowParts.h"

namespace testing_support {

void RecordedFastWrite::requestFastWrite(int) {
    mainwin::MainWindowParts().reportCall(QStringLiteral("Write_Fast_while_logging"));
}

} // namespace testing_support
