/*
 * Fills one text box with settings text, and opens, exports and prints what that box holds. The
 * text comes from the readable report, from a view composed of the project's log texts, or from an
 * RTF file the user opens. Loading, activating or focusing the form builds the report anew and
 * replaces whatever was shown. Log_view_shown passes the choice between report and log view on to
 * the proposed export name, which printing uses as well. Export and print read the box itself, so
 * they output the text on display.
 */
#include "logwin/KV_Setting_Summary.h"

#include <QFile>
#include <QLocale>
#include <QPrinter>
#include <QTextDocument>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/FileNames.h"
#include "logging/LogState.h"
#include "logging/RtfText.h"
#include "logwin/PrintTarget.h"
#include "logwin/ProjectViews.h"
#include "project/ProjectDocument.h"
#include "project/ReadableReport.h"
#include "ui/Env.h"

namespace logwin {
using namespace logging;
namespace {

const QString kOpenFilter = QStringLiteral("Kestrin setting files (*.rtf);;All (*.*)");
const QString kExportFilter = QStringLiteral("Rich text format (*.rtf);;All (*.*)");

void showFailure(const QString &text) {
    core::messages().show(text, platform::Buttons::Ok, platform::Icon::Critical);
}

} // namespace

KV_Setting_Summary::KV_Setting_Summary() : ui::Form("KV_Setting_Summary") {
    buildControls();
    setWidth(kWidth);
    setHeight(kHeight);
}

void KV_Setting_Summary::Form_Load() {
    setCaption(core::state().Title_prefix + QStringLiteral("Setting summary viewer"));
    Update_Readable_Setting_Window();
}

void KV_Setting_Summary::Form_Activate() {
    Update_Readable_Setting_Window();
}

void KV_Setting_Summary::Form_GotFocus() {
    Update_Readable_Setting_Window();
}

// Clearing the flag makes the next proposed export name start with the settings file name instead
// of the log's.
void KV_Setting_Summary::Update_Readable_Setting_Window() {
    Log_view_shown = false;
    txt_SettingSummary.setText(project::updateReadableReport());
}

// Takes the stored text as it is, where Update_Readable_Setting_Window has the report built again.
void KV_Setting_Summary::showSavedReport() {
    Log_view_shown = false;
    txt_SettingSummary.setText(project::document().log().texts.Readable_settings_text);
}

// Does nothing unless the viewer is loaded, so callers need not check whether it is open.
void showSavedReport() {
    if (ui::forms().loaded<KV_Setting_Summary>()) ui::form<KV_Setting_Summary>().showSavedReport();
}

void KV_Setting_Summary::cmd_View_Box_Settings_Click() {
    Update_Readable_Setting_Window();
}

void KV_Setting_Summary::View_box_settings_Click() {
    Update_Readable_Setting_Window();
}

void KV_Setting_Summary::cmd_View_Log_Settings_Click() {
    const auto &log = project::document().log();
    Log_view_shown = true;
    // The log data is held as bytes; Latin-1 turns each byte into exactly one character, so no
    // byte value can fail to decode.
    txt_SettingSummary.setText(project::buildLogFileView(
        log.texts.Log_settings_text, log.texts.Log_sens_def_text, log.texts.Readable_settings_read,
        QString::fromLatin1(log.session.Log_data_text.view()), log.texts.Log_dataset_text));
}

void KV_Setting_Summary::View_Log_file_settings_Click() {
    cmd_View_Log_Settings_Click();
}

void KV_Setting_Summary::Open_Click() {
    const std::optional<QString> chosen =
        core::platform().fileDialogs->openFile(QStringLiteral("Open"), core::state().Log_folder, kOpenFilter);
    if (!chosen || chosen->isEmpty()) return;
    QFile file(*chosen);
    // Stays without a value both when the file cannot be opened and when readRtf gives none, so
    // one message covers both and the box keeps its former text.
    std::optional<QString> text;
    if (file.open(QIODevice::ReadOnly)) text = readRtf(file.readAll());
    if (!text) {
        showFailure(QStringLiteral("Could not open file: ") + *chosen);
        return;
    }
    txt_SettingSummary.setText(*text);
}

QString KV_Setting_Summary::proposedExportName() const {
    const auto &core = core::state();
    const QDateTime now = core::clock().now();
    // Hour, minute and second are not padded: 14:05:09 becomes "14-5-9". The short date follows
    // the user's locale and may contain slashes.
    QString name = (Log_view_shown ? project::document().log().Current_file_name : core.Settings_file_name) +
                   QStringLiteral("_") + QLocale().toString(now.date(), QLocale::ShortFormat) +
                   QStringLiteral(" ") + QString::number(now.time().hour()) + QStringLiteral("-") +
                   QString::number(now.time().minute()) + QStringLiteral("-") +
                   QString::number(now.time().second());
    // Slashes would read as folder separators and Windows refuses a colon in a file name, so a
    // date like 3/2/2024 becomes 3-2-2024. The base name passes through the same replacement.
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')) c = QLatin1Char('-');
    return name;
}

void KV_Setting_Summary::SaveAs_Click() {
    const std::optional<QString> chosen = core::platform().fileDialogs->saveFile(
        QStringLiteral("Export to textfile"), core::state().Log_folder, proposedExportName(), kExportFilter);
    if (!chosen || chosen->isEmpty()) return;
    const QString path = core::withDefaultExtension(*chosen, QStringLiteral("rtf"));
    QFile file(path);
    // The bytes are made before the file is opened, because opening with Truncate empties an
    // existing file at once.
    const QByteArray bytes =
        writeRtf(txt_SettingSummary.text(), {txt_SettingSummary.fontName, txt_SettingSummary.fontSize});
    // QFile buffers its writes, so a full disk may show only at the flush; without that test the
    // export could fail unnoticed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
        !file.flush()) {
        showFailure(QStringLiteral("Could not save file: ") + path);
    }
}

void KV_Setting_Summary::Print_Click() {
    // Read once before the dialog, so the dialog and the text chosen for printing agree on whether
    // there is a selection.
    const bool selection = txt_SettingSummary.selLength() > 0;
    QPrinter printer;
    if (!choosePrintTarget(printer, selection, printName(proposedExportName()))) return;
    QTextDocument document;
    QFont font(txt_SettingSummary.fontName, txt_SettingSummary.fontSize);
    // If the named font is not installed, the hint steers Qt to a fixed-width substitute, which
    // keeps columns made with spaces aligned.
    font.setStyleHint(QFont::Monospace);
    document.setDefaultFont(font);
    document.setPlainText(selection ? txt_SettingSummary.selectedText() : txt_SettingSummary.text());
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error) showFailure(QStringLiteral("Could not print"));
}

} // namespace logwin
