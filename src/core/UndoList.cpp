/*
 * Moves one index through a fixed array of snapshots: save() and redo() step up, undo() steps
 * down.
 */
#include "core/UndoList.h"

#include <algorithm>

namespace core::undo {

namespace {
constexpr int kLastRow = kUndoRows - 1;
} // namespace

void save(UndoList &list, std::span<const uint8_t, kUndoBytes> bytes) {
    std::copy(bytes.begin(), bytes.end(), list.Undo_list[size_t(list.Undo_index)].begin());
    ++list.Undo_index;
    // A save into row 100 moves the rows down one: the newest lands in row 99, leaving row 100 for
    // undo() to keep the current image.
    if (list.Undo_index > kLastRow) {
        list.Undo_index = kLastRow;
        std::move(list.Undo_list.begin() + 1, list.Undo_list.end(), list.Undo_list.begin());
    }
    list.Undo_top = list.Undo_index;
}

std::optional<UndoRow> undo(UndoList &list, std::span<const uint8_t, kUndoBytes> current) {
    if (list.Undo_index <= 0) return std::nullopt;
    // After two saves index and top are 2: current goes to row 2, top becomes 3, row 1 is
    // returned. The next undo (1 < 3) writes nothing.
    if (list.Undo_index >= list.Undo_top) {
        std::copy(current.begin(), current.end(), list.Undo_list[size_t(list.Undo_index)].begin());
        list.Undo_top = int16_t(list.Undo_index + 1);
    }
    --list.Undo_index;
    return list.Undo_list[size_t(list.Undo_index)];
}

std::optional<UndoRow> redo(UndoList &list) {
    if (list.Undo_index >= kLastRow || list.Undo_index + 1 >= list.Undo_top) return std::nullopt;
    ++list.Undo_index;
    return list.Undo_list[size_t(list.Undo_index)];
}

} // namespace core::undo
