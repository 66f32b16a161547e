// The main window remembers its state and normal-state geometry across runs.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/IniStore.h"
#include "mainwin/BoostProgMain.h"
#include "ui/GeometryRecord.h"

namespace mainwin {
using ui::WindowGeometry;
namespace {

const QString kKey = QStringLiteral("Main_Window_Size");

} // namespace

void BoostProgMain::Save_Display_Window_Size() {
    core::ErrorScope es("Save Boostprogmain Window size");
    es.step([&] { ui::storeWindowGeometry(*this, kKey); });
}

// Reads the stored record first and then works from that copy, because the final save below writes
// to the same key. Each step runs in its own scope call.
void BoostProgMain::Get_Default_Window_Size() {
    core::ErrorScope es("Get Default window size");
    std::optional<WindowGeometry> stored;
    es.step([&] {
        QString value;
        core::Read_ini_value(kKey, value);
        stored = ui::parseWindowGeometry(value);
    });
    // A missing or unreadable record, or a state outside 0 to 2, leaves the window as it is. State
    // 1 passes but matches neither branch at the end, so the window stays normal with the stored
    // width and height and its position is not set.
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
            const QSize screen = ui::screenTwips();
            const WindowGeometry placed = ui::onScreen(g, screen.width(), screen.height());
            setLeft(placed.left);
            setTop(placed.top);
            // A move is no resize, so the corrected position is saved explicitly.
            Save_Display_Window_Size();
        });
    } else if (g.state == 2) {
        // The normal size was set before this.
        es.step([&] {
            setWindowState(ui::WindowState::Maximized);
            Form_Resize();
        });
    }
}

} // namespace mainwin
