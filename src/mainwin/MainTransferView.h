#pragma once
// The main window's side of the box commands' reports: each call reaches the window
// anew, so no command holds on to a control across a wait. What other windows show
// (the developer trace, the chosen engine configuration) the application adds.
#include "core/Notes.h"
#include "link/TransferView.h"

namespace mainwin {

class MainTransferView : public boxlink::TransferView, public core::NoteBox {
public:
    void setStatus(const QString &text) override;
    void setStatusColor(const QColor &color) override;
    void setTransferButtonsEnabled(bool on) override;
    QString log() override;
    void setLog(const QString &text) override;
    void setLogVisible(bool on) override;
    QString &writeTrace() override;
    void setTimerText(const QString &text) override;
    void setChecksumText(const QString &text) override;
    void setProtocolText(const QString &text) override;
    bool portOpenFailed() override;
    void portScan() override;

    void appendNote(const QString &text) override;
};

} // namespace mainwin
