#include "app/Program.h"

#include <QApplication>

#include "app/App.h"
#include "mainwin/BoostProgMain.h"
#include "ui/HandlerScope.h"
#include "ui/qt/QtViewHost.h"

namespace app {

int runProgram(QApplication &qapp) {
    App::install(std::make_unique<App>(platform::makeDesktopPlatform()));
    // The program ends when its last window is unloaded, not when one is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    app().setViews(std::make_unique<ui::qt::QtViewHost>());
    {
        // The start-up pumps events: a window closed meanwhile goes when it has ended.
        const ui::HandlerScope starting;
        mainwin::BoostProgMain &main = ui::form<mainwin::BoostProgMain>();
        main.Form_Load();
        main.show();
    }
    int rc = 0;
    if (!app().forms.empty()) rc = qapp.exec();
    App::uninstall();
    return rc;
}

} // namespace app
