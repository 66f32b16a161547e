// The editing conventions of the grids: typing on key release, commit on Enter,
// copy and paste through the buffer that every grid shares.
#include <algorithm>

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/KeyEdit.h"
#include "ui/Env.h"
#include "ui/Grid.h"

namespace ui {
namespace {

constexpr int kEnter = 13;
constexpr int kCopyChar = 3;
constexpr int kPasteChar = 22;

} // namespace

// Replaces whatever handlers the grid had for these three events. They read editing_ when they
// run, so a later call changes the rules at once.
void Grid::setEditing(Editing editing) {
    editing_ = std::move(editing);
    onEnterCell = [this] { enterCell(); };
    // The shift state is not looked at: Ctrl, Shift or Alt do not change a key.
    onKeyUp = [this](int &keyCode, int) {
        if (editing_.keyReleased) {
            core::ErrorScope es(editing_.keyUpLabel);
            es.step([&] { editing_.keyReleased(); });
        }
        if (keyCode == kEnter) {
            core::ErrorScope es(editing_.keyUpLabel);
            es.step([&] {
                if (editing_.commit) editing_.commit();
            });
        } else {
            typeKey(keyCode);
        }
    };
    onKeyPress = [this](int &keyAscii) {
        if (keyAscii == kCopyChar)
            copySelection();
        else if (keyAscii == kPasteChar)
            pasteSelection();
    };
}

// The edit lands in `text` itself; the callers here ignore the returned string.
QString KeyEdit(int key, QString &text) {
    return core::KeyEdit(key, text, env().KeyEdit_replace);
}

void Grid::enterCell() {
    // The flag is shared, so entering a cell in one grid arms it for the next key typed in any
    // grid.
    env().KeyEdit_replace = true;
}

// The new text is worked out once, from the current cell, and then applied to the whole selection:
// typing in a 2 by 2 block gives all four cells the same text and byte.
void Grid::typeKey(int key) {
    const auto &keys = editing_.typingKeys;
    if (!core::isKeyEditKey(key) || std::find(keys.begin(), keys.end(), key) == keys.end()) return;
    if (editing_.typingCol >= 0) return typeIntoColumn(key);
    core::ErrorScope es(editing_.keyUpLabel);
    QString text = textMatrix(row_, col_);
    KeyEdit(key, text);
    if (editing_.cap) text = editing_.cap(text);
    std::optional<uint8_t> byte;
    // Tells "encode found no byte" from "there is no encoder, or it threw". Only the first case
    // calls keep.
    bool encoded = false;
    es.step([&] {
        if (!editing_.encode) return;
        byte = editing_.encode(text);
        encoded = true;
    });
    // Only the display is limited to the current cell here; the loop below still stores the byte
    // for each selected cell that has one.
    if (!editing_.showInSelection) setTextMatrix(row_, col_, text);
    // Fixed before the loop, so a callback that moves the selection does not change which cells
    // are edited.
    const int top = selTop(), bottom = selBottom(), left = selLeft(), right = selRight();
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            es.step([&] {
                const std::optional<int> index = editing_.byteOf ? editing_.byteOf(r, c) : std::nullopt;
                if (!index) return;
                if (editing_.showInSelection) setTextMatrix(r, c, text);
                if (byte && editing_.store)
                    editing_.store(*index, *byte, true);
                else if (encoded && editing_.keep)
                    editing_.keep(*index);
                if (editing_.typed) editing_.typed(r, c, text);
            });
}

void Grid::typeIntoColumn(int key) {
    const int c = editing_.typingCol;
    // A row without a byte (the header, a table the image has no place for) keeps its text.
    const std::optional<int> index = editing_.byteOf ? editing_.byteOf(row_, c) : std::nullopt;
    // Leaves before KeyEdit runs, so the key has no effect on the shared replace flag either.
    if (!index) return;
    core::ErrorScope es(editing_.keyUpLabel);
    es.step([&] {
        QString text = textMatrix(row_, c);
        KeyEdit(key, text);
        if (editing_.cap) text = editing_.cap(text);
        setTextMatrix(row_, c, text);
        const std::optional<uint8_t> byte = editing_.encode ? editing_.encode(text) : std::nullopt;
        if (byte && editing_.store)
            editing_.store(*index, *byte, true);
        else if (editing_.encode && editing_.keep)
            editing_.keep(*index);
        if (editing_.typed) editing_.typed(row_, c, text);
    });
}

void Grid::copySelection() {
    core::ErrorScope es(editing_.keyPressLabel);
    es.step([&] {
        const QString text = clip();
        // The shared buffer is filled first, so pasting between grids does not depend on the
        // clipboard call succeeding.
        env().Grid_copy_text = text;
        core::platform().clipboard->setText(text);
    });
}

void Grid::pasteSelection() {
    core::ErrorScope es(editing_.keyPressLabel);
    // Only what a grid copied is pasted; the system clipboard is never read.
    setClip(env().Grid_copy_text);
    // At this point the cells show the pasted texts, but their bytes have not been stored yet.
    if (editing_.pasting) es.step([&] { editing_.pasting(); });
    const int top = selTop(), bottom = selBottom(), left = selLeft(), right = selRight();
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            es.step([&] {
                // Covers the whole selection, so a cell the buffer did not reach has its byte
                // stored again from its present text. A text without a byte stores nothing and,
                // unlike typing, does not call keep.
                const std::optional<int> index = editing_.byteOf ? editing_.byteOf(r, c) : std::nullopt;
                if (!index || !editing_.encode || !editing_.store) return;
                QString text = textMatrix(r, c);
                if (editing_.cap) text = editing_.cap(text);
                if (const std::optional<uint8_t> byte = editing_.encode(text))
                    editing_.store(*index, *byte, editing_.markPasted);
            });
    if (editing_.reselectPasted)
        es.step([&] {
            // setRow and setCol collapse the selection, so the far corner must be set after them.
            // A block selected upwards from (5, 4) to (2, 1) ends with (2, 1) as the current cell.
            setRow(top);
            setCol(left);
            setRowSel(bottom);
            setColSel(right);
        });
    es.step([&] {
        if (editing_.pasted) editing_.pasted();
    });
}

} // namespace ui
