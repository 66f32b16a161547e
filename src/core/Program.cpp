#include "core/Program.h"

#include <QApplication>

#include "core/App.h"

namespace core {

int runProgram(QApplication& qapp) {
    App::install(std::make_unique<App>(platform::makeDesktopPlatform()));
    int rc = qapp.exec();
    App::uninstall();
    return rc;
}

} // namespace core
