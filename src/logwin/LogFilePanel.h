#pragma once
// The log window's file panel: the project-file browser, the open file's information and
// the preview of a selected one, and the project file commands (open, save, compare,
// default settings, the export of the log's box settings).
#include <QString>

#include "core/ErrorScope.h"
#include "core/FileScope.h"
#include "logging/LiveRows.h"
#include "logwin/LogDesign.h"
#include "logwin/ProjectViews.h"
#include "platform/Platform.h"
#include "ui/FileSystemLists.h"
#include "ui/FormPart.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace project {
struct OpenHooks;
enum class OpenFrom;
} // namespace project

namespace logwin {

class LogShell;

// The heights of the log's note: with a compared log's note below it, and alone.
constexpr int kCompareNoteHeight = 735;
constexpr int kFullNoteHeight = 1455;

class LogFilePanel : public ui::FormPart {
    LogShell &log_;

public:
    explicit LogFilePanel(LogShell &log);

    // Project files: the browser in "Select log file to open", the open file's
    // information and the preview of a selected one (same place, one in front).
    UI_CONTROL(ui::Frame, frame_File, .at(50, 250, 6375, 2415).caption("Select log file to open"));
    UI_CONTROL(ui::DriveListBox, Drive1,
               .in(frame_File).at(120, 300, 2880, 315).on([this] { Drive1_Change(); }));
    UI_CONTROL(ui::DirListBox, Dir1, .in(frame_File).at(120, 690, 2880, 1605).on([this] { Dir1_Change(); }));
    UI_CONTROL(
        ui::FileListBox, File1,
        .in(frame_File).at(3120, 300, 3135, 2040).on([this] { File1_Click(); }).init([this](ui::Control &) {
            File1.pattern = QStringLiteral("*.vpj");
            File1.onDblClick = [this] { File1_DblClick(); };
            File1.onKeyDown = [this](int key) { File1_KeyDown(key); };
            File1.mouse.onMouseDown = [this](int b, int sh, int x, int y) { File1_MouseDown(b, sh, x, y); };
            File1.mouse.onMouseUp = [this](int b, int sh, int x, int y) { File1_MouseUp(b, sh, x, y); };
        }));
    UI_CONTROL(ui::Frame, File_Info_Frame,
               .at(design::kInfoLeft, 250, 4335, 2415).caption("File information"));
    // The current log's date and time: they edit the log settings' cells a save writes.
    UI_CONTROL(ui::TextBox, txt_Log_Date,
               .in(File_Info_Frame).at(120, 300, 1380, 285).text("00000-00-00").on([this] {
                   fileStampChanged(txt_Log_Date, 1);
               }));
    UI_CONTROL(ui::TextBox, txt_Log_time,
               .in(File_Info_Frame).at(1560, 300, 1140, 285).text("00:00:00").on([this] {
                   fileStampChanged(txt_Log_time, 2);
               }));
    UI_CONTROL(ui::TextBox, txt_Log_Length, .in(File_Info_Frame).at(2760, 300, 1455, 285).text("0.00 s"));
    UI_CONTROL(ui::TextBox, txt_Log_Free_Text,
               .in(File_Info_Frame).at(120, 720, 4095, 1455).multiLine().on([this] {
                   fileInfoChanged(txt_Log_Free_Text, 4, 2);
               }));
    UI_CONTROL(ui::TextBox, txt_Log_Free_Text_compare,
               .in(File_Info_Frame).at(120, 1500, 4095, 675).multiLine().hidden());
    UI_CONTROL(ui::Frame, File_Info_Frame_tmp,
               .at(design::kInfoLeft, 250, 4335, 2415)
                   .caption("File information for selected file")
                   .hidden()
                   .overlaps());
    UI_CONTROL(ui::TextBox, txt_Log_Date_tmp,
               .in(File_Info_Frame_tmp).at(120, 300, 1380, 285).text("00000-00-00"));
    UI_CONTROL(ui::TextBox, txt_Log_Time_tmp,
               .in(File_Info_Frame_tmp).at(1560, 300, 1140, 285).text("00:00:00"));
    UI_CONTROL(ui::TextBox, txt_Log_Length_tmp,
               .in(File_Info_Frame_tmp).at(2760, 300, 1455, 285).text("0.0"));
    // A base map's description is long: it wraps, as the open file's does.
    UI_CONTROL(
        ui::TextBox, txt_Log_Free_Text_tmp,
        .in(File_Info_Frame_tmp).at(120, 720, 4095, 1455).multiLine().scrollBars(ui::ScrollBars::Vertical));

    // The browser (LogFilePanel.cpp).
    void File1_Click();
    void File1_DblClick();
    void File1_KeyDown(int keyCode);
    void Dir1_Change();
    void Drive1_Change();
    void Update_Current_Dir(const QString &path);
    // Puts back the log's name, its folder and the listed folder a failed save had moved.
    void takeBackName(const QString &name, const QString &folder, const QString &browsed);
    // Lists the folder's files again with the open file marked.
    void refreshFileList();
    // Lists `folder`'s files; a killed save's leftover there is named once a run.
    void listFolder(const QString &folder);
    // Marks the open file when the list shows its folder; its click shows the open
    // file's information, not a preview.
    void selectCurrentFile();
    bool isOpenFile(const QString &name) const;
    // Shows `front` in the shared place of the two information frames.
    void showInfoFrame(ui::Frame &front);
    // A change to the file information marks the file unsaved; the box form stores its
    // text in the log settings' cell.
    void fileInfoChanged(const ui::TextBox &box, int row, int cell);
    void fileStampChanged(const ui::TextBox &box, int row);
    // The file information as the log settings hold it.
    void showSettings();

    // The project file commands, of the whole project or of the settings alone. Save
    // refuses in compare mode; it asks for a name when the log was never saved.
    void Log_File_Open_Click(core::FileScope scope = core::FileScope::Project);
    void Log_File_Save_Click(core::FileScope scope = core::FileScope::Project);
    void Log_File_Save_As_Click(core::FileScope scope = core::FileScope::Project);
    // The settings alone, as the program asks before they are lost (SAVE AS offered by a
    // question): the log folder and a name of no file there are proposed.
    void saveSettingsAsked();
    void Help_File_Click();
    void Save_File(const QString &path, core::FileScope scope = core::FileScope::Project);
    // True when the file was opened (not refused or cancelled).
    bool Open_File(const QString &path, core::FileScope scope = core::FileScope::Project);
    void KV_Info_Data_File_Test();
    // Asks to save the changed log first (the whole project, whatever command asks);
    // false: the user cancelled (Escape, or Cancel where `buttons` offer it).
    bool Check_If_Unsaved_File(platform::Buttons buttons = platform::Buttons::YesNo);
    void cmd_Export_Log_vbc_settings_Click();

    // Compare, default settings, print and the status dump (LogFilePanelCompare.cpp).
    void Compare_mnu_Click();
    void File1_MouseDown(int button, int shift, int x, int y);
    void File1_MouseUp(int button, int shift, int x, int y);
    void Open_Default_File_Click();
    void Save_as_Default_File_Click();
    void print_Click();
    void Status_flag_cmd_Click();
    // The status dump's text.
    QString statusFlagText() const;

    // True only while the default settings file is opened or saved.
    bool Default_file_mode = false;

private:
    // Saves into the project's folder under the current name, then lists the folder again.
    void saveUnderCurrentName(core::ErrorScope &es, core::FileScope scope);
    // The save dialog with `proposed` in the log folder; a base map or what a settings-only
    // save would take from the chosen file is asked about first.
    void saveAs(const QString &proposed, core::FileScope scope);
    // What the window shows of an open.
    project::OpenHooks openHooks();
    bool open(const QString &path, project::OpenFrom from, core::FileScope scope);
    // Opens the file as a second log beside the open one; true when it is shown.
    bool openToCompare(const QString &path);
    // The compared log as the document holds it: its note below the open log's, or none.
    void showCompare();
    using Event = project::ProjectNotice::Event;
    project::ProjectNotice::Subscription settingsShown_ =
        drawOn(Event::SettingsChanged, [this] { showSettings(); });
    project::ProjectNotice::Subscription valuesShown_ =
        drawOn(Event::ValuesChanged, [this] { showSettings(); });
    project::ProjectNotice::Subscription openedShown_ = drawOn(Event::Opened, [this] { showSettings(); });
    project::ProjectNotice::Subscription compareShown_ =
        drawOn(Event::ViewChanged, [this] { showCompare(); });
    // The list marks the open log's file by its name; a fresh log's rows come with a new name.
    project::ProjectNotice::Subscription namesShown_ = drawOn(Event::Named, [this] { selectCurrentFile(); });
    project::ProjectNotice::Subscription rowsShown_ = drawOn(Event::RowsChanged, [this] {
        showCompare();
        showSettings();
        selectCurrentFile();
    });
    // A recording's length follows its rows as the stream calculates them (the live rows
    // before a recording are no log's).
    void showRecordedLength();
    logging::LiveRows::Subscription lengthShown_ = logging::liveRows().subscribe(
        logging::LiveRows::Event::RowsCalculated, [this](int) { showRecordedLength(); });
};

} // namespace logwin
