#pragma once
// The main window's side of the box transfers' events: each call reaches the window
// anew, so no transfer holds on to a control across a wait. What other windows show
// (the debug window's developer trace) the application adds.
#include "core/Notes.h"
#include "link/TransferRunner.h"
#include "link/TransferView.h"

namespace mainwin {

class MainTransferView : public boxlink::TransferView, public core::NoteBox {
public:
    void setStatus(const QString &text) override;
    void setStatusColor(const QColor &color) override;
    void setLog(const QString &text) override;
    void setLogVisible(bool on) override;
    void setTrace(const QString &trace) override;
    void appendTrace(const QString &text) override;
    void setTransferButtonsEnabled(bool on) override;
    // The main window has no progress bar: the status line carries the outcome.
    void progress(int, int) override {}
    void portScan() override;
    void finished(const QString &, const boxlink::TransferOutcome &) override {}
    void setTimerText(const QString &text) override;
    void setChecksumText(const QString &text) override;
    void setProtocolText(const QString &text) override;

    void appendNote(const QString &text) override;
};

// Read_verify_mode ends with a read, however the read ends.
struct VerifyModeEnds {
    bool &mode;
    ~VerifyModeEnds() { mode = false; }
};

// The engine configuration chosen in the tuning-settings window (-1: none, or no
// window to ask).
int chosenEngineConfig();
// The runner of the main window's transfers, reporting to the installed events.
boxlink::TransferRunner transferRunner();

} // namespace mainwin
