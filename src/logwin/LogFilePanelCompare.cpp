// Commands on whole files or the whole window: a second log to compare, the default
// settings file, printing and the status dump.
#include <QDir>
#include <QPrinter>
#include <utility>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "link/StreamState.h"
#include "logging/LogState.h"
#include "logging/LogView.h"
#include "logwin/ChartExport.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogShell.h"
#include "logwin/PrintTarget.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"
#include "ui/qt/Pictures.h"

namespace logwin {
using namespace logging;

namespace {

const QString kCompareFilter = QStringLiteral("Orvex project files (*.vpj);;All (*.*)");
// The same height as File1 gets where it is declared in LogFilePanel.h; the two change together.
constexpr int kFileListHeight = 2040;

// QDir::filePath joins a relative file name to the program folder, but hands back an absolute one
// unchanged.
QString defaultSettingsPath() {
    return QDir(core::folders().programFolder()).filePath(core::state().Default_settings_file);
}

QString flagText(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

// The menu command and the list's right button both end here. Nothing is drawn directly: the hooks
// and the document's notices do that, and showCompare follows from them.
bool LogFilePanel::openToCompare(const QString &path) {
    // Shown once it is read (the open's hook): a refused or failed one shows nothing.
    return project::document().open({.path = path, .compare = true}, openHooks());
}

// Runs at each ViewChanged and RowsChanged notice, so it must give the right layout for compare
// mode on and off alike, however often it is called.
void LogFilePanel::showCompare() {
    const auto &doc = project::document();
    const bool on = logging::logView().Compare_mode;
    core::ErrorScope es(QString{});
    es.step([&] { txt_Log_Free_Text_compare.setVisible(on); });
    // Both layouts end at the same bottom edge. Alone, the note runs from 720 to 720 + 1455 =
    // 2175; in compare mode it stops at 720 + 735 = 1455, and the second box fills 1500 to 1500 +
    // 675 = 2175.
    es.step([&] { txt_Log_Free_Text.setHeight(on ? kCompareNoteHeight : kFullNoteHeight); });
    const logging::LogState *compared = doc.comparedLog();
    // The pointer is tested because there may be no compared log. This box has no change handler,
    // so filling it writes nothing into the open log's settings.
    if (on && compared) es.step([&] { txt_Log_Free_Text_compare.setText(compared->Log_Settings_Tab[4][2]); });
}

// Does not switch compare mode on itself; the document's open is asked for it through
// openToCompare.
void LogFilePanel::Compare_mnu_Click() {
    core::ErrorScope es(QStringLiteral("Compare mnu"));
    // Asked before compare mode is on, which would skip the question and overwrite an
    // unsaved log; a cancelled choice leaves everything as it was.
    bool goOn = true;
    es.step([&] { goOn = Check_If_Unsaved_File(); });
    if (!goOn) return;
    const std::optional<QString> chosen = core::platform().fileDialogs->openFile(
        QStringLiteral("Open"), core::state().Log_folder, kCompareFilter);
    if (!chosen || chosen->isEmpty()) return;
    es.step([&] { openToCompare(*chosen); });
}

void LogFilePanel::File1_MouseDown(int button, int, int, int) {
    // Only the right button's release compares, and only a selected file: a plain click
    // and an empty list promise nothing.
    if (button != ui::Chart::kRightButton || File1.fileName().isEmpty()) return;
    // File1_MouseUp puts the pointer back when the same button is released.
    File1.setPointer(ui::FileListBox::Pointer::Icon);
    log_.showLineText("Open " + File1.fileName() + " for compare");
}

void LogFilePanel::File1_MouseUp(int button, int, int, int) {
    if (button != ui::Chart::kRightButton) return;
    const QString name = File1.fileName();
    // Nothing selected: there is nothing to compare, and the main log stays as it is.
    if (name.isEmpty()) {
        // The selection is read again at release, so this way out also has to undo the pointer set
        // at the press.
        File1.setPointer(ui::FileListBox::Pointer::Default);
        return;
    }
    core::ErrorScope es(QStringLiteral("File1 dblclick"));
    // The compared note sits in File_Info_Frame, so a preview left in front would cover it.
    if (log_.Views_chk[5].checked()) es.step([&] { showInfoFrame(File_Info_Frame); });
    es.step([&] { File1.setHeight(kFileListHeight); });
    es.step([&] { openToCompare(core::state().Log_folder + "/" + name); });
    // A failure inside a step does not leave the method, so the pointer is restored after a failed
    // open too.
    File1.setPointer(ui::FileListBox::Pointer::Default);
}

void LogFilePanel::Open_Default_File_Click() {
    core::ErrorScope es(QStringLiteral("Open default file click"));
    // The flag must enclose just the open. The step holds back a failure, so the line clearing it
    // is still reached.
    Default_file_mode = true;
    bool opened = false;
    // If the open fails, `opened` stays false and the project is not renamed.
    es.step([&] { opened = Open_File(defaultSettingsPath()); });
    Default_file_mode = false;
    // A cancelled or refused open leaves the project as it was, its name too.
    if (!opened) return;
    es.step([] { project::document().nameAsNewProject(); });
}

void LogFilePanel::Save_as_Default_File_Click() {
    core::ErrorScope es(QStringLiteral("save as default file click"));
    if (!logging::logView().Default_file_allowed) {
        core::messages().show(
            QStringLiteral("You can not use this file (ver. 3.4.20 or earlier) as default log settings"),
            platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    // With TPS_calibrating at 3 the || stops before the question, and the default file is replaced
    // without asking.
    const bool replace =
        logging::logView().TPS_calibrating == 3 ||
        core::messages().show(QStringLiteral("Do you want to replace existing default log settings?"),
                              platform::Buttons::YesNo) == platform::Answer::Yes;
    if (!replace) return;
    Default_file_mode = true;
    es.step([&] { Save_File(defaultSettingsPath()); });
    Default_file_mode = false;
}

void LogFilePanel::print_Click() {
    core::ErrorScope es(QStringLiteral("Print"));
    QPrinter printer;
    bool chosen = false;
    // A cancelled choice is raised as a failure, but `chosen` is then false, so the printing below
    // is skipped.
    es.step([&] {
        chosen = choosePrintTarget(printer, false, printName(project::document().log().Current_file_name));
        if (!chosen) core::fail(QStringLiteral("Cancel was selected."));
    });
    // The window's picture is taken inside the step, after the target is chosen, so failing to
    // take it is reported as a failed print. A cancelled choice reports nothing here.
    if (chosen && !es.step([&] { printLandscapeCopies(printer, ui::qt::formPicture(log_.form())); }))
        tellPrintFailed(printer);
}

QString LogFilePanel::statusFlagText() const {
    const auto &log = project::document().log();
    const auto &stream = boxlink::streamState();
    struct Line {
        const char *label;
        int tabs;
        QString value;
    };
    // The labels are display text and need not match the field: Using_Comm1_for_Logging shows
    // Stream_owns_port. Each line carries its own tab count because the labels differ in length.
    const Line lines[] = {
        {"New_UnSaved_Logg_File ", 2, flagText(log.New_UnSaved_Logg_File)},
        {"Unsaved_Log_File ", 3, flagText(log.Unsaved_Log_File)},
        {"First_Important_Log_File_Change ", 1, flagText(log.First_Important_Log_File_Change)},
        {"Changed_LogMem_Sensors ", 2, flagText(log.Changed_LogMem_Sensors)},
        {"StartRow ", 2, QString::number(project::document().viewRows().StartRow)},
        {"StopRow ", 2, QString::number(project::document().viewRows().StopRow)},
        {"Using_Comm1_for_Logging ", 1, flagText(stream.Stream_owns_port)},
        {"Logging_busy ", 2, flagText(stream.Logging_busy)},
        {"Box_Online ", 2, flagText(stream.Box_Online)},
        {"Box_Online_Recording ", 2, flagText(stream.Box_Online_Recording)},
    };
    // With Box_Online set, its line becomes "Box_Online ", two tabs, "True" and a line end.
    QString text;
    for (const Line &l : lines)
        text += QString::fromLatin1(l.label) + QString(l.tabs, QLatin1Char('\t')) + l.value +
                QStringLiteral("\r\n");
    return text;
}

void LogFilePanel::Status_flag_cmd_Click() {
    core::messages().show(statusFlagText(), platform::Buttons::Ok);
}

} // namespace logwin
