#pragma once
// The undo list: snapshots of the image's first 256 bytes (the settings and the 2-D
// tables; the 3-D maps lie above). Row 0 holds the oldest snapshot kept; Undo_index is
// the row the next snapshot goes to and, after an undo or a redo, the row restored.
// Rows below Undo_top belong to the current line of changes; redo never leaves it.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace core {

constexpr int kUndoBytes = 256;
constexpr int kUndoRows = 101;

using UndoRow = std::array<uint8_t, kUndoBytes>;

struct UndoList {
    std::array<UndoRow, kUndoRows> Undo_list{};
    int16_t Undo_index = 0;
    // One past the last row of the current line of changes.
    int16_t Undo_top = 0;
};

namespace undo {

// Takes a snapshot of `bytes` (the image before a change); a full list drops its
// oldest row. A new snapshot ends the line that undo steps could be redone along.
void save(UndoList &list, std::span<const uint8_t, kUndoBytes> bytes);
// The row to restore, or nothing at the list's end. The first undo from the newest
// change keeps `current` (the image after it) so that change can be redone.
std::optional<UndoRow> undo(UndoList &list, std::span<const uint8_t, kUndoBytes> current);
std::optional<UndoRow> redo(UndoList &list);

} // namespace undo
} // namespace core
