// The log window's file browser: drive, folder and project-file lists, the preview of
// a selected file, and the current file and folder that follow every open and save.
#include <QDir>
#include <QFile>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/FileNames.h"
#include "core/IniStore.h"
#include "core/SaveLeftovers.h"
#include "logging/LogState.h"
#include "logging/LogView.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogShell.h"
#include "project/ProjectDocument.h"
#include "project/ProjectOpen.h"
#include "project/ProjectPreview.h"
#include "project/ProjectTextFile.h"

namespace logwin {
using namespace logging;

namespace {
constexpr int kKeyReturn = 13;
constexpr int kKeyDelete = 46;
const QString kDeviceUnavailable = QStringLiteral("Device unavailable");
} // namespace

LogFilePanel::LogFilePanel(LogShell &log) : ui::FormPart(log.form()), log_(log) {}

void LogFilePanel::showInfoFrame(ui::Frame &front) {
    ui::Frame &back = &front == &File_Info_Frame ? File_Info_Frame_tmp : File_Info_Frame;
    front.setVisible(true);
    back.setVisible(false);
}

void LogFilePanel::Update_Current_Dir(const QString &path) {
    core::ErrorScope es("Update current dir");
    auto &doc = project::document();
    auto &state = core::state();
    es.step([&] {
        if (logging::logView().Compare_mode)
            doc.setCompareFileName(core::fileNamePart(path));
        else
            doc.setFileName(core::fileNamePart(path));
    });
    // A compared file's folder is not the project's.
    if (logging::logView().Compare_mode || !core::hasFolder(path)) return;
    const QString folder = core::folderPart(path);
    es.step([&] {
        state.Log_folder = folder;
        doc.setSaveFolder(folder);
    });
    es.step([&] { listFolder(folder); });
    // A new folder runs the folder list's change as a user's change would.
    es.step([&] { Dir1.setPath(folder); });
    es.step([&] { Drive1.setDrive(ui::DriveListBox::driveOf(Dir1.path())); });
    es.step([&] { selectCurrentFile(); });
}

void LogFilePanel::takeBackName(const QString &name, const QString &folder, const QString &browsed) {
    auto &doc = project::document();
    doc.setFileName(name);
    doc.setSaveFolder(folder);
    if (browsed == core::state().Log_folder) return;
    core::state().Log_folder = browsed;
    listFolder(browsed);
    Dir1.setPath(browsed);
    Drive1.setDrive(ui::DriveListBox::driveOf(Dir1.path()));
    selectCurrentFile();
}

void LogFilePanel::listFolder(const QString &folder) {
    File1.setPath(folder);
    core::nameSaveLeftovers(File1.path());
}

void LogFilePanel::refreshFileList() {
    File1.Refresh();
    selectCurrentFile();
}

// A list without a selection gets its first file marked by the desktop as soon as it
// takes the focus, which would preview that file as if it were chosen. A log of no file
// there (a fresh one) leaves none marked: the file marked before is no longer open.
void LogFilePanel::selectCurrentFile() {
    const auto &log = project::document().log();
    if (log.Log_save_folder.isEmpty() || QDir(File1.path()) != QDir(log.Log_save_folder)) return;
    File1.setListIndex(int(File1.items().indexOf(log.Current_file_name)));
}

bool LogFilePanel::isOpenFile(const QString &name) const {
    const auto &log = project::document().log();
    return name == log.Current_file_name && !log.Log_save_folder.isEmpty() &&
           QDir(File1.path()) == QDir(log.Log_save_folder);
}

void LogFilePanel::File1_Click() {
    core::ErrorScope es("KV Log File 1 click");
    // A cleared selection names no file to preview.
    if (File1.fileName().isEmpty()) return;
    const bool fileInfo = log_.Views_chk[5].checked();
    if (fileInfo) es.step([&] { showInfoFrame(File_Info_Frame); });
    // The open file's information is the one shown already.
    if (isOpenFile(File1.fileName())) return;
    const std::optional<QString> text = project::readTextFile(core::joinPath(Dir1.path(), File1.fileName()));
    if (!text) {
        core::messages().show(QStringLiteral("This file contains non valid data!"), platform::Buttons::Ok,
                              platform::Icon::Critical);
        core::debugLog().write(QStringLiteral("This file contains non valid data!16"));
        return;
    }
    ui::TextBox *boxes[project::kPreviewFields] = {&txt_Log_Date_tmp, &txt_Log_Time_tmp, &txt_Log_Length_tmp,
                                                   nullptr, &txt_Log_Free_Text_tmp};
    es.step([&] { txt_Log_Free_Text_tmp.setText({}); });
    const auto values = project::previewValues(*text);
    for (int f = 0; f < project::kPreviewFields; ++f) {
        const project::PreviewValue &v = values[size_t(f)];
        if (v.found && fileInfo) es.step([&] { showInfoFrame(File_Info_Frame_tmp); });
        if (boxes[f]) es.step([&] { boxes[f]->setText(v.value); });
    }
}

void LogFilePanel::File1_DblClick() {
    // Enter on a list without a selection names no file.
    if (File1.fileName().isEmpty()) return;
    open(core::joinPath(core::state().Log_folder, File1.fileName()), project::OpenFrom::FileList,
         core::FileScope::Project);
}

void LogFilePanel::File1_KeyDown(int keyCode) {
    core::ErrorScope es("File1 Key down");
    if (keyCode == kKeyReturn) {
        es.step([&] { File1_DblClick(); });
        return;
    }
    if (keyCode != kKeyDelete || File1.listIndex() < 0) return;
    if (core::messages().show(QStringLiteral("Do you really want to delete this file?"),
                              platform::Buttons::YesNo) != platform::Answer::Yes)
        return;
    es.step([&] {
        QFile file(core::joinPath(File1.path(), File1.fileName()));
        if (!file.remove()) core::fail(file.errorString());
    });
    es.step([&] { refreshFileList(); });
}

void LogFilePanel::Dir1_Change() {
    core::ErrorScope es("Dir1 change");
    es.step([&] { listFolder(Dir1.path()); });
    es.step([&] { selectCurrentFile(); });
    es.step([&] { core::state().Log_folder = Dir1.path(); });
    es.step([&] { core::Write_ini_value(QStringLiteral("Default_Logdir"), Dir1.path()); });
}

void LogFilePanel::Drive1_Change() {
    core::ErrorScope es("Drive 1 change");
    const QString drive = Drive1.drive();
    const bool reached = es.step([&] {
        if (!ui::DriveListBox::reachable(drive)) core::fail(kDeviceUnavailable);
        // A folder list already on that drive keeps its folder; otherwise it goes to the root.
        const QString before = Dir1.path();
        const QString target = ui::DriveListBox::driveOf(before) == drive ? before : drive;
        Dir1.setPath(target);
        if (Dir1.path() == before) Dir1_Change();
    });
    if (reached) return;
    core::messages().show(QStringLiteral("This drive is currently unavailable"), platform::Buttons::Ok,
                          platform::Icon::Critical);
    es.step([&] { Drive1.setDrive(ui::DriveListBox::driveOf(Dir1.path())); });
    es.step([&] { Dir1.setPath(File1.path()); });
    es.step([&] { refreshFileList(); });
}

} // namespace logwin
