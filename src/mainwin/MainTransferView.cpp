#include "mainwin/MainTransferView.h"

#include <QRegularExpression>
#include <algorithm>

#include "core/NoteLines.h"
#include "link/TimeText.h"
#include "mainwin/CommPanelFace.h"
#include "mainwin/MainShell.h"
#include "ui/ChoicesPort.h"
#include "ui/Env.h"
#include "ui/TextBox.h"

namespace mainwin {
namespace {

// A status line as the log words it: without the box's angle brackets and spaces.
QString plainStatus(QString text) {
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('<'))) text.remove(0, 1);
    if (text.endsWith(QLatin1Char('>'))) text.chop(1);
    return text.trimmed();
}

const QRegularExpression &timeOfDayText() {
    static const QRegularExpression time(QStringLiteral("\\b\\d{1,2}[:.]\\d{2}[:.]\\d{2}\\b"));
    return time;
}

// A log line without the time of day at its end.
QString untimed(const QString &line) {
    static const QRegularExpression endTime(
        QStringLiteral("\\s+\\d{1,2}[:.]\\d{2}[:.]\\d{2}(\\s*[AaPp][Mm])?$"));
    return QString(line).remove(endTime);
}

// A line as compared: the box's "EERead" is the log's "EE Read".
QString spaceless(QString line) {
    line.removeIf([](QChar c) { return c.isSpace(); });
    return line;
}

// Whether the log's newest lines already say `status`: one of them, or the last few
// read as one sentence ("Read finished 11:53:12. Changed by ..."). A status without a
// time matches a line the log stamped with one.
bool logSays(const QString &log, QString status, bool stamp) {
    status = spaceless(status);
    QStringList lines = log.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    QString joined;
    for (qsizetype i = lines.size() - 1; i >= 0 && i >= lines.size() - 3; --i) {
        QString line = plainStatus(lines[i]);
        if (stamp) line = untimed(line);
        line = spaceless(line);
        if (line == status) return true;
        joined = joined.isEmpty() ? line : line + "." + joined;
        if (joined == status) return true;
    }
    return false;
}

// A placeholder such as "< .... >" while the box is asked tells nothing to keep.
bool tellsSomething(const QString &line) {
    return std::any_of(line.begin(), line.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

} // namespace

void MainTransferView::setStatus(const QString &text) {
    mainWindow().comm().showStatus(text);
    // The status box is narrow and keeps one line: the log keeps each line whole, with
    // its time as the transfers' own lines have it.
    const QString line = plainStatus(text);
    if (!tellsSomething(line)) return;
    const bool stamp = !line.contains(timeOfDayText());
    const QString &log = mainWindow().transferLog().text();
    if (logSays(log, line, stamp)) return;
    // A note may leave its last line open.
    const bool open = !log.isEmpty() && !log.endsWith(QLatin1Char('\n'));
    appendNote((open ? "\r\n" : "") + (stamp ? line + " " + boxlink::timeOfDay() : line) + "\r\n");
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
