#include "mainwin/MainTransferView.h"

#include "core/NoteLines.h"
#include "mainwin/CommPanelFace.h"
#include "mainwin/MainShell.h"
#include "ui/ChoicesPort.h"
#include "ui/Env.h"

namespace mainwin {
namespace {

// What the status box shows whole at its width: about 24 characters of the window's font.
constexpr int kStatusBoxChars = 24;

// A status line as the log words it: without the box's angle brackets and spaces.
QString plainStatus(QString text) {
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('<'))) text.remove(0, 1);
    if (text.endsWith(QLatin1Char('>'))) text.chop(1);
    return text.trimmed();
}

// Whether the log's newest lines already say `status`: one of them, or the last few
// read as one sentence ("Read finished 11:53:12. Changed by ...").
bool logSays(const QString &log, const QString &status) {
    QStringList lines = log.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    QString joined;
    for (qsizetype i = lines.size() - 1; i >= 0 && i >= lines.size() - 3; --i) {
        const QString line = plainStatus(lines[i]);
        if (line == status) return true;
        joined = joined.isEmpty() ? line : line + ". " + joined;
        if (joined == status) return true;
    }
    return false;
}

} // namespace

void MainTransferView::setStatus(const QString &text) {
    mainWindow().comm().showStatus(text);
    // The status box is narrow and keeps one line: a line longer than it shows is kept
    // whole in the log.
    const QString line = plainStatus(text);
    const QString &log = mainWindow().transferLog().text();
    if (line.size() <= kStatusBoxChars || logSays(log, line)) return;
    // A note may leave its last line open.
    const bool open = !log.isEmpty() && !log.endsWith(QLatin1Char('\n'));
    appendNote((open ? "\r\n" : "") + line + "\r\n");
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
