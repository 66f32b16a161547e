// The main window remembers its state and normal-state geometry across runs.
#include <QGuiApplication>
#include <QScreen>

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/IniStore.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/GeometryRecord.h"
#include "platform/Platform.h"

namespace mainwin {
namespace {

const QString kKey = QStringLiteral("Main_Window_Size");

QSize screenTwips() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSize px = screen->geometry().size();
    return {platform::pixelsToTwips(px.width()), platform::pixelsToTwips(px.height())};
}

} // namespace

void BoostProgMain::Save_Display_Window_Size() {
    core::ErrorScope es("Save Boostprogmain Window size");
    es.step([&] {
        switch (windowState()) {
        case ui::WindowState::Normal:
            core::Write_ini_value(kKey, formatWindowGeometry({0, width(), height(), left(), top()}));
            break;
        case ui::WindowState::Maximized: {
            QString stored;
            core::Read_ini_value(kKey, stored);
            if (const auto last = parseWindowGeometry(stored))
                core::Write_ini_value(kKey, formatWindowGeometry(maximisedRecord(*last)));
            break;
        }
        case ui::WindowState::Minimized:
            break;
        }
    });
}

void BoostProgMain::Get_Default_Window_Size() {
    core::ErrorScope es("Get Default window size");
    std::optional<WindowGeometry> stored;
    es.step([&] {
        QString value;
        core::Read_ini_value(kKey, value);
        stored = parseWindowGeometry(value);
    });
    if (!stored || stored->state < 0 || stored->state > 2) return;
    const WindowGeometry g = *stored;
    // Each change is a resize of the window, laid out and stored again as it happens.
    es.step([&] {
        setWindowState(ui::WindowState::Normal);
        Form_Resize();
    });
    es.step([&] { core::clock().processEvents(); });
    es.step([&] {
        setWidth(g.width);
        Form_Resize();
    });
    es.step([&] {
        setHeight(g.height);
        Form_Resize();
    });
    if (g.state == 0) {
        es.step([&] {
            const QSize screen = screenTwips();
            const WindowGeometry placed = onScreen(g, screen.width(), screen.height());
            setLeft(placed.left);
            setTop(placed.top);
            Save_Display_Window_Size();
        });
    } else if (g.state == 2) {
        es.step([&] {
            setWindowState(ui::WindowState::Maximized);
            Form_Resize();
        });
    }
}

} // namespace mainwin
