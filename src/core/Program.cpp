#include "core/Program.h"

#include <QApplication>

#include "core/App.h"
#include "core/BoostProgMain.h"
#include "ui/qt/QtViewHost.h"

namespace core {

int runProgram(QApplication &qapp) {
    App::install(std::make_unique<App>(platform::makeDesktopPlatform()));
    // The program ends when its last window is unloaded, not when one is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    app().views = std::make_unique<ui::qt::QtViewHost>();
    BoostProgMain &main = form<BoostProgMain>();
    main.Form_Load();
    main.show();
    int rc = 0;
    if (!app().forms.empty()) rc = qapp.exec();
    App::uninstall();
    return rc;
}

} // namespace core
