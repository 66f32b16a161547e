#include "mainwin/MainTransferView.h"

#include "core/NoteLines.h"
#include "mainwin/CommPanelFace.h"
#include "mainwin/MainWindowParts.h"
#include "ui/ChoicesPort.h"
#include "ui/Env.h"

namespace mainwin {
namespace {
MainWindowParts main() {
    return {};
}
} // namespace

void MainTransferView::setStatus(const QString &text) {
    main().comm().rs232_text.setText(text);
}
void MainTransferView::setStatusColor(const QColor &color) {
    main().comm().rs232_text.setBackColor(color);
}
void MainTransferView::setTransferButtonsEnabled(bool on) {
    main().Handle_button_enable(on);
}
void MainTransferView::setLog(const QString &text) {
    main().transferLog().setText(text);
}
void MainTransferView::setLogVisible(bool on) {
    main().transferLog().setVisible(on);
}
void MainTransferView::setTrace(const QString &trace) {
    main().comm().Write_trace = trace;
}
void MainTransferView::appendTrace(const QString &text) {
    main().comm().Write_trace += text;
}
void MainTransferView::portScan() {
    main().comm().Port_scan();
}
void MainTransferView::setTimerText(const QString &text) {
    main().comm().Timer_label.setCaption(text);
}
void MainTransferView::setChecksumText(const QString &text) {
    main().comm().Write_bin_checksum_labell.setCaption(text);
}
void MainTransferView::setProtocolText(const QString &text) {
    main().debugBox().setText(text);
}

void MainTransferView::appendNote(const QString &text) {
    auto &box = main().transferLog();
    box.setText(core::appendedNotes(box.text(), text));
}

int chosenEngineConfig() {
    return ui::hasPort<ui::ChoicesPort>() ? ui::choicesPort().chosenEngineConfig() : -1;
}

boxlink::TransferRunner transferRunner() {
    return boxlink::TransferRunner(boxlink::view(), chosenEngineConfig());
}

} // namespace mainwin
