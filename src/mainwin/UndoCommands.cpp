// Edit > Undo and Redo over the snapshots of bytes 0..255 that the tuning window's
// snapshot takers record. A restore marks the bytes it changes and hands them to the
// fast write, so an online box follows the undo too.
#include <span>

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/UndoList.h"
#include "image/Image.h"
#include "mainwin/BoostProgMain.h"

namespace mainwin {
namespace {

std::span<const uint8_t, core::kUndoBytes> firstBytes() {
    return std::span<const uint8_t, core::kUndoBytes>(image::pcImage().bytes().data(), core::kUndoBytes);
}

// The refresh a restore runs records no snapshot of itself; the flag ends clear.
class SuppressedUndo {
public:
    explicit SuppressedUndo(core::CoreState &core) : core_(core) { core_.Undo_suppress = true; }
    ~SuppressedUndo() { core_.Undo_suppress = false; }
    SuppressedUndo(const SuppressedUndo &) = delete;
    SuppressedUndo &operator=(const SuppressedUndo &) = delete;

private:
    core::CoreState &core_;
};

void restore(BoostProgMain &w, const QString &label,
             const std::function<std::optional<core::UndoRow>(core::CoreState &)> &pick) {
    core::CoreState &core = core::state();
    core::ErrorScope es(label);
    std::optional<core::UndoRow> row;
    es.step([&] { row = pick(core); });
    if (!row) return;
    SuppressedUndo quiet(core);
    es.step([&] {
        image::Image img = image::pcImage();
        for (int i = 0; i < core::kUndoBytes; ++i)
            if (img.byte(i) != (*row)[size_t(i)]) img.edit(i, (*row)[size_t(i)], image::effect::Mark);
    });
    es.step([&] { image::requestFastWrite(); });
    es.step([&] { w.Update_All(); });
}

} // namespace

void BoostProgMain::save_to_undolist() {
    core::ErrorScope es(QStringLiteral("Save to undolist"));
    es.step([&] {
        core::CoreState &core = core::state();
        if (core.Undo_suppress) return;
        core::undo::save(core.undoList, firstBytes());
    });
}

void BoostProgMain::edit_undo_Click() {
    restore(*this, QStringLiteral("edit undo"),
            [](core::CoreState &core) { return core::undo::undo(core.undoList, firstBytes()); });
}

void BoostProgMain::edit_redo_Click() {
    restore(*this, QStringLiteral("Edit redo click"),
            [](core::CoreState &core) { return core::undo::redo(core.undoList); });
}

} // namespace mainwin
