#include "mainwin/MainTransferView.h"

#include "core/NoteLines.h"
#include "mainwin/CommPanelFace.h"
#include "mainwin/MainShell.h"
#include "ui/ChoicesPort.h"
#include "ui/Env.h"

namespace mainwin {
void MainTransferView::setStatus(const QString &text) {
    mainWindow().comm().showStatus(text);
}
void MainTransferView::setStatusColor(const QColor &color) {
    mainWindow().comm().colourStatus(color);
}
void MainTransferView::setTransferButtonsEnabled(bool on) {
    mainWindow().Handle_button_enable(on);
}
void MainTransferView::setLog(const QString &text) {
    mainWindow().transferLog().setText(text);
}
void MainTransferView::setLogVisible(bool on) {
    mainWindow().transferLog().setVisible(on);
}
void MainTransferView::setTrace(const QString &trace) {
    mainWindow().comm().Write_trace = trace;
}
void MainTransferView::appendTrace(const QString &text) {
    mainWindow().comm().Write_trace += text;
}
void MainTransferView::portScan() {
    mainWindow().comm().Port_scan();
}
void MainTransferView::setTimerText(const QString &text) {
    mainWindow().comm().showTimerText(text);
}
void MainTransferView::setChecksumText(const QString &text) {
    mainWindow().comm().showChecksumText(text);
}
void MainTransferView::setProtocolText(const QString &text) {
    mainWindow().debugBox().setText(text);
}

void MainTransferView::appendNote(const QString &text) {
    auto &box = mainWindow().transferLog();
    box.setText(core::appendedNotes(box.text(), text));
}

int chosenEngineConfig() {
    return ui::hasPort<ui::ChoicesPort>() ? ui::choicesPort().chosenEngineConfig() : -1;
}

boxlink::TransferRunner transferRunner() {
    return boxlink::TransferRunner(boxlink::view(), chosenEngineConfig());
}

} // namespace mainwin
