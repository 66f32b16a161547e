#pragma once
// A fresh installation: exactly what dist/ ships, copied into a temporary program folder,
// started by the program's own start-up, with the box simulator on the user's port (in
// memory, on simulated time; or on a pseudo-terminal). Tests on it bring no data of their own.
#include <QStringList>

#include "mainwin/MainWindowParts.h"
#include "support/LinkFixture.h"

namespace testing_support {

class FreshInstallFixture : public LinkFixture {
protected:
    explicit FreshInstallFixture(BoxLine kind = BoxLine::Memory);

    // The shipped folder of the source tree.
    static QString distFolder();
    // The program's start-up as the program runs it, without a screen; the started window.
    mainwin::MainWindowParts startProgram();
    // The debug log's lines that report a failure.
    QStringList errorLines() const;
    // The texts of the message boxes shown since the last call.
    QStringList newMessages();

private:
    size_t messagesSeen_ = 0;
};

} // namespace testing_support
