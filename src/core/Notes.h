#pragma once
// The main window's transfer log (its note box): any layer adds a line to it without
// knowing the window. The application context installs the box.
#include <QString>

#include "core/Installed.h"

namespace core {

class NoteBox {
public:
    virtual ~NoteBox() = default;
    virtual void appendNote(const QString &text) = 0;
};

inline void appendNote(const QString &text) {
    if (Installed<NoteBox>::exists()) Installed<NoteBox>::get().appendNote(text);
}

} // namespace core
