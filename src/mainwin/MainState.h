#pragma once
// The main window's own process-wide state: its layout and undo flags, the lengths of
// its 2-D tables, the branding it shows and the undo list of Edit > Undo and Redo.
#include <QString>
#include <cstdint>

#include "core/Installed.h"
#include "core/UndoList.h"

namespace mainwin {

struct MainState {
    // The main window is being laid out: resizes it causes meanwhile only store the geometry.
    bool Resize_running = false;
    // No undo snapshot is taken (the full refresh, an undo or redo restoring).
    bool Undo_suppress = false;

    // Lengths of the fuel load table and the PWM maps; the build of the map views sets
    // them, they are 0 before it.
    int16_t Fuel_MAP_table_rows = 0;
    int16_t PWM_table_rows = 0;

    // Branding, set once at start-up (one branding: customer 0, variant 2).
    int16_t Custom_customer = 0;
    int16_t Custom_variant = 0;
    QString Product_text;
    QString Company_text;
    QString Web_link_text;
    QString Version_text;

    // Snapshots of bytes 0..255 for Edit > Undo and Redo (none while Undo_suppress).
    core::UndoList undoList;
};

inline MainState &mainState() {
    return core::Installed<MainState>::get();
}

} // namespace mainwin
