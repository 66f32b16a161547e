// Edit > Undo and Redo over the snapshots of bytes 0..255 that the tuning window's
// snapshot takers record. A restore marks the bytes it changes and hands them to the
// fast write, so an online box follows the undo too.
#include <span>

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/UndoList.h"
#include "image/Image.h"
#include "mainwin/FastWriteUndo.h"
#include "mainwin/MainShell.h"
#include "mainwin/MainState.h"

namespace mainwin {
namespace {

std::span<const uint8_t, core::kUndoBytes> firstBytes() {
    return std::span<const uint8_t, core::kUndoBytes>(image::pcImage().bytes().data(), core::kUndoBytes);
}

// The refresh a restore runs records no snapshot of itself; the flag ends clear.
class SuppressedUndo {
public:
    explicit SuppressedUndo(MainState &state) : state_(state) { state_.Undo_suppress = true; }
    ~SuppressedUndo() { state_.Undo_suppress = false; }
    SuppressedUndo(const SuppressedUndo &) = delete;
    SuppressedUndo &operator=(const SuppressedUndo &) = delete;

private:
    MainState &state_;
};

void restore(MainShell &w, const QString &label,
             const std::function<std::optional<core::UndoRow>(core::UndoList &)> &pick) {
    MainState &state = mainState();
    core::ErrorScope es(label);
    std::optional<core::UndoRow> row;
    es.step([&] { row = pick(state.undoList); });
    if (!row) return;
    SuppressedUndo quiet(state);
    es.step([&] {
        image::Image img = image::pcImage();
        for (int i = 0; i < core::kUndoBytes; ++i)
            if (img.byte(i) != (*row)[size_t(i)]) img.edit(i, (*row)[size_t(i)], image::effect::Mark);
    });
    es.step([&] { image::requestFastWrite(); });
    es.step([&] { w.Update_All(); });
}

} // namespace

// Built with the shell's rows, right after the menu bar's.
FastWriteUndo::FastWriteUndo(MainShell &main) : ui::FormPart(main.form()), main_(main) {}

void FastWriteUndo::save_to_undolist() {
    core::ErrorScope es(QStringLiteral("Save to undolist"));
    es.step([&] {
        MainState &state = mainState();
        if (state.Undo_suppress) return;
        core::undo::save(state.undoList, firstBytes());
    });
}

void FastWriteUndo::edit_undo_Click() {
    restore(main_, QStringLiteral("edit undo"),
            [](core::UndoList &list) { return core::undo::undo(list, firstBytes()); });
}

void FastWriteUndo::edit_redo_Click() {
    restore(main_, QStringLiteral("Edit redo click"),
            [](core::UndoList &list) { return core::undo::redo(list); });
}

} // namespace mainwin
