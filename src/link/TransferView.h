#pragma once
// What the box commands show while they run: the transfer events of the main window and
// its labels, and the developer trace of the debug window. The commands report here and
// never touch a window; the application context installs the main window's side.
#include <QString>

#include "core/Installed.h"
#include "link/TransferEvents.h"

namespace boxlink {

class TransferView : public TransferEvents {
public:
    virtual void setTimerText(const QString &text) = 0;
    virtual void setChecksumText(const QString &text) = 0;
    // The main window's protocol text box (txt_Debugg).
    virtual void setProtocolText(const QString &text) = 0;
    // The debug window's developer trace.
    virtual void setDeveloperTrace(const QString &text) = 0;
    virtual void appendDeveloperTrace(const QString &text) = 0;
};

inline TransferView &view() {
    return core::Installed<TransferView>::get();
}

} // namespace boxlink
