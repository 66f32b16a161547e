#pragma once
// What follows an edit of the image: the fast write, which sends the marked bytes to an
// online box one quiet second after the last edit (FastWriteCommand.cpp), and Edit > Undo
// and Redo over the snapshots of bytes 0..255 (UndoCommands.cpp).
#include "mainwin/MainPartTypes.h"
#include "ui/FormPart.h"
#include "ui/Timer.h"

namespace mainwin {

class FastWriteUndo : public ui::FormPart {
    MainShell &main_;

public:
    explicit FastWriteUndo(MainShell &main);

    void Write_Fast_while_logging();
    void Delayed_Write_Timer_Timer();
    void save_to_undolist();
    // Bytes 0..255 back to a snapshot, marked where they change, handed to the fast
    // write, every view redrawn.
    void edit_undo_Click();
    void edit_redo_Click();

    // The quiet second after the last edit before the fast write.
    UI_CONTROL(ui::Timer, Delayed_Write_Timer, .interval(1000).on([this] { Delayed_Write_Timer_Timer(); }));
};

} // namespace mainwin
