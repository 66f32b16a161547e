#pragma once
// What the box commands show while they run: the main window's status line, transfer
// buttons, transfer log and labels, and the developer trace of the debug window. The
// commands report here and never touch a window; the application context installs
// the main window's side.
#include <QColor>
#include <QString>

#include "core/Installed.h"

namespace boxlink {

class TransferView {
public:
    virtual ~TransferView() = default;
    // The status line (rs232_text) and its colour; an invalid colour is the default.
    virtual void setStatus(const QString &text) = 0;
    virtual void setStatusColor(const QColor &color) = 0;
    virtual void setTransferButtonsEnabled(bool on) = 0;
    // The transfer log (Debug_txt).
    virtual QString log() = 0;
    virtual void setLog(const QString &text) = 0;
    virtual void setLogVisible(bool on) = 0;
    // The write commands' running trace, kept by the main window.
    virtual QString &writeTrace() = 0;
    virtual void setTimerText(const QString &text) = 0;
    virtual void setChecksumText(const QString &text) = 0;
    // The main window's protocol text box (txt_Debugg).
    virtual void setProtocolText(const QString &text) = 0;
    // The debug window's developer trace.
    virtual QString developerTrace() = 0;
    virtual void setDeveloperTrace(const QString &text) = 0;
    // Set by the main window when its last port opening failed.
    virtual bool portOpenFailed() = 0;
    // Refreshes the PC-settings window's port list after a failed opening.
    virtual void portScan() = 0;
    // The engine configuration chosen in the tuning-settings window (-1: none).
    virtual int chosenEngineConfig() = 0;
};

inline TransferView &view() {
    return core::Installed<TransferView>::get();
}

} // namespace boxlink
