#pragma once
// Edit > Undo and Redo over the snapshots of bytes 0..255 (UndoCommands.cpp). The fast write
// that follows an edit is the online session's.
#include "mainwin/MainPartTypes.h"
#include "ui/FormPart.h"

namespace mainwin {

class FastWriteUndo : public ui::FormPart {
    MainShell &main_;

public:
    explicit FastWriteUndo(MainShell &main);

    void save_to_undolist();
    // Bytes 0..255 back to a snapshot, marked where they change, handed to the fast
    // write, every view redrawn.
    void edit_undo_Click();
    void edit_redo_Click();
};

} // namespace mainwin
