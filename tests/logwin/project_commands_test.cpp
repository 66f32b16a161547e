// The project file commands of the log window: open, save, save as and the automatic
// save of a recording, with their refusals in compare mode.
#include <gtest/gtest.h>

#include "LogWindowFixture.h"
#include "core/CoreState.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogMenus.h"
#include "logwin/LogOnlinePanel.h"
#include "project/ProjectCutter.h"
#include "project/ProjectDocument.h"

using namespace testing_support;
using platform::Answer;

namespace {

// The two texts differ by a single comma, which is what lets a test tell which command refused.
const QString kSaveRefused = QStringLiteral("Can not save because two files are open in compare mode.");
const QString kSaveAsRefused = QStringLiteral("Can not save, because two files are open in compare mode.");

// Saving, the dialogs and the checks all use one temporary folder. Messages are compared from a
// stored count onwards, so those shown while the log window was set up do not disturb a test.
class ProjectCommands : public LogWindowFixture {
protected:
    ProjectCommands() {
        project::document().setSaveFolder(tmp.path());
        app().core.Log_folder = tmp.path();
        messagesBefore = fakes->messages->shown.size();
    }
    // Lists only the messages since messagesBefore. A test that needs a later starting point moves
    // that count itself.
    QStringList newMessages() const {
        QStringList t;
        for (size_t i = messagesBefore; i < fakes->messages->shown.size(); ++i)
            t << fakes->messages->shown[i].text;
        return t;
    }
    logwin::KV_Log &w = log();
    size_t messagesBefore = 0;
};

TEST_F(ProjectCommands, TheFirstAutomaticSaveNamesTheRecordingThenKeepsTheName) {
    // The name is put together from the unit name, date, time and part number. Characters a file
    // name cannot hold are replaced: A:B becomes A-B, the slashes of the date become dashes and
    // the colons of the time become dots.
    app().log.Log_Settings_Tab[20][2] = "A:B";
    w.files().txt_Log_Date.setText("2024/05/01");
    w.files().txt_Log_time.setText("12:34:56");
    w.online().saveRecordingPart();
    EXPECT_TRUE(exists("A-B_2024-05-01_12.34.56_001.vpj"));
    EXPECT_EQ(app().log.Log_part_counter, 1);
    EXPECT_EQ(app().log.Current_file_name, "A-B_2024-05-01_12.34.56_001.vpj");

    // The split of a long recording names the next part; the save takes it unchanged.
    app().log.Current_file_name = "A-B_2024-05-01_12.34.56_002.vpj";
    app().log.Log_part_counter = 2;
    w.online().saveRecordingPart();
    EXPECT_TRUE(exists("A-B_2024-05-01_12.34.56_002.vpj"));
    EXPECT_EQ(app().log.Log_part_counter, 2);
}

TEST_F(ProjectCommands, AnUntrustedUnitNameNeverLeavesTheSaveFolder) {
    // Saving goes to a subfolder, so a file written one level up would land in the temporary
    // folder, where the last check looks for it.
    QDir(tmp.path()).mkpath("save");
    project::document().setSaveFolder(path("save"));
    // The slash becomes a dash, so the dots in front of it are just part of the file name: ../x
    // gives ..-x.
    app().log.Log_Settings_Tab[20][2] = "../x";
    w.files().txt_Log_Date.setText("2024/05/01");
    w.files().txt_Log_time.setText("12:34:56");
    w.online().saveRecordingPart();
    EXPECT_EQ(newMessages(), QStringList{});
    // Hidden files are listed too, because a name that begins with a dot counts as hidden on Unix
    // and would be left out otherwise.
    EXPECT_EQ(QDir(path("save")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"..-x_2024-05-01_12.34.56_001.vpj"});
    EXPECT_EQ(QDir(tmp.path()).entryList({"*.vpj"}, QDir::Files | QDir::Hidden), QStringList{});
}

TEST_F(ProjectCommands, SaveAsProposesTheNameWithItsExtensionAndCancelWritesNothing) {
    app().log.Current_file_name = "run1.vpj";
    // An empty answer stands for a cancelled dialog. The proposal is recorded all the same.
    fakes->fileDialogs->saveAnswers = {std::nullopt};
    w.menus().Log_File_Save_As.click();
    EXPECT_EQ(fakes->fileDialogs->proposedNames, QStringList{"run1.vpj"});
    EXPECT_EQ(fakes->fileDialogs->folders.last(), tmp.path());
    EXPECT_EQ(app().log.Current_file_name, "run1.vpj");
    EXPECT_EQ(QDir(tmp.path()).entryList({"*.vpj"}, QDir::Files), QStringList{});

    fakes->fileDialogs->saveAnswers = {path("run2")};
    w.menus().Log_File_Save_As.click();
    EXPECT_TRUE(exists("run2.vpj")) << "the default extension is added";
    EXPECT_EQ(app().log.Current_file_name, "run2.vpj");
}

TEST_F(ProjectCommands, SaveWritesUnderTheCurrentNameOrAsksForANewRecording) {
    // The recording is not flagged as new, so the save uses the current name without a dialog.
    // Setting the flag below is all it takes to make the same command ask.
    app().log.Current_file_name = "run1.vpj";
    w.menus().Log_File_Save.click();
    EXPECT_TRUE(exists("run1.vpj"));
    EXPECT_TRUE(fakes->fileDialogs->proposedNames.isEmpty());

    app().log.New_UnSaved_Logg_File = true;
    fakes->fileDialogs->saveAnswers = {std::nullopt};
    w.menus().Log_File_Save.click();
    EXPECT_EQ(fakes->fileDialogs->proposedNames, QStringList{"run1.vpj"})
        << "a recording never saved asks for a name";
}

// CLEAR empties the log as a start does: the next save writes none of the cleared rows,
// under a new name, never over the file they came from or an earlier cleared log.
TEST_F(ProjectCommands, AfterClearASaveWritesNoneOfTheClearedRows) {
    auto &session = app().log.session;
    // The raw array is filled because the saved rows are counted in the file: 129 rows have to
    // give 129 lines of log data.
    for (int r = 1; r <= 129; ++r)
        session.LogRawArray.at(r, 0) = r;
    session.Log_rows = 129;
    app().log.Current_file_name = "run1.vpj";
    w.menus().Log_File_Save.click();
    ASSERT_TRUE(exists("run1.vpj"));
    // Gives empty bytes when the file cannot be opened, so a missing file looks like an empty one.
    // That is why the tests for existence come first.
    const auto bytesOf = [this](const QString &name) {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The file's content is kept, since its mere existence after CLEAR would not show whether the
    // second save wrote over it.
    const QByteArray recorded = bytesOf("run1.vpj");
    ASSERT_EQ(project::countLines(project::cutLogData(QByteArrayView(recorded))), 129);

    w.online().cmd_Clear_Logg.click();
    w.menus().Log_File_Save.click();
    EXPECT_EQ(bytesOf("run1.vpj"), recorded);
    EXPECT_FALSE(exists("KVLog-.vpj"));
    // Read after the save, so it is the name really used. It has to be the name a new project
    // gets, and the file has to hold no rows.
    const QString saved = app().log.Current_file_name;
    EXPECT_EQ(saved, newProjectName());
    ASSERT_TRUE(exists(saved));
    EXPECT_EQ(project::countLines(project::cutLogData(QByteArrayView(bytesOf(saved)))), 0);
    EXPECT_EQ(newMessages(), QStringList{});
}

// CLEAR asks before it drops a recording not saved: Cancel (or Escape) keeps every row and
// the name, No lets them go.
TEST_F(ProjectCommands, ClearAsksBeforeItDropsAnUnsavedRecording) {
    auto &log = app().log;
    // Both answers run on the same starting state. It is set again in each pass, because an
    // earlier answer may have changed it.
    for (const Answer a : {Answer::Cancel, Answer::No}) {
        SCOPED_TRACE(a == Answer::No ? "No" : "Cancel");
        messagesBefore = fakes->messages->shown.size();
        log.session.Log_rows = 129;
        log.Current_file_name = "run1.vpj";
        log.Unsaved_Log_File = log.First_Important_Log_File_Change = true;
        fakes->messages->answers = {a};
        w.online().cmd_Clear_Logg.click();
        EXPECT_EQ(newMessages(), QStringList{"Do you want to save current project file: run1.vpj?"});
        // Cancel keeps rows, name and unsaved flag together; No gives up all three. A mix, such as
        // rows gone but the old name kept, would let a later save replace the recording.
        const bool kept = a == Answer::Cancel;
        EXPECT_EQ(log.session.Log_rows, kept ? 129 : 0);
        EXPECT_EQ(log.Current_file_name == "run1.vpj", kept);
        EXPECT_EQ(log.Unsaved_Log_File, kept);
    }
    // Neither answer saves, so the file must not exist after both passes.
    EXPECT_FALSE(exists("run1.vpj"));
}

// Generated names hold the dots of their time, spaces of the unit and a part number:
// whatever the user keeps of the proposal, the save writes a project file the list
// shows, and Ctrl+S afterwards writes that same file.
TEST_F(ProjectCommands, EverySaveOfADefaultNameWritesAProjectTheListShows) {
    // The written name is checked both as the file on disk and as the current name afterwards, as
    // the two must not drift apart.
    struct Case {
        const char *current;
        const char *typed; // null: the proposal as it stands
        bool settingsOnly;
        const char *written;
        const char *proposed = nullptr; // null: the current name
    };
    // A name without the project ending gets it added, even if it holds other dots:
    // ..._10.59.36_004 becomes ..._10.59.36_004.vpj, and run1.txt becomes run1.txt.vpj. An ending
    // in capitals counts as present, so run 2.VPJ stays as typed.
    const Case cases[] = {
        {"Unit name_2024-05-01_10.59.36_004.vpj", nullptr, false, "Unit name_2024-05-01_10.59.36_004.vpj"},
        {"Unit name_2024-05-01_10.59.36_004.vpj", "Unit name_2024-05-01_10.59.36_004", false,
         "Unit name_2024-05-01_10.59.36_004.vpj"},
        {"Unit name_2024-05-01_10.59.36_005.vpj", "Unit name_2024-05-01_10.59.36_005", true,
         "Unit name_2024-05-01_10.59.36_005.vpj"},
        {"KVLog-_01.05.2024_10.59.36.vpj", nullptr, true, "KVLog-_01.05.2024_10.59.36.vpj"},
        // A connection's name holds "..." where its parts' numbers go: no file keeps it.
        {"Unit name_01.05.2024....vpj", nullptr, false, "Unit name_01.05.2024.vpj",
         "Unit name_01.05.2024.vpj"},
        {"run 2.vpj", "run 2.VPJ", false, "run 2.VPJ"},
        {"run1.vpj", "run1.txt", false, "run1.txt.vpj"},
    };
    app().log.session.Log_rows = 3;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.current);
        app().log.Current_file_name = c.current;
        fakes->fileDialogs->proposedNames.clear();
        // The first Save As is cancelled and serves only to read the proposal. The second one then
        // answers with that name or with the typed one.
        fakes->fileDialogs->saveAnswers = {std::nullopt};
        w.menus().Log_File_Save_As.click();
        // value(0) gives an empty string when no dialog appeared, so the comparison fails instead
        // of the test reading past the list's end.
        const QString proposed = fakes->fileDialogs->proposedNames.value(0);
        EXPECT_EQ(proposed, c.proposed ? c.proposed : c.current);
        fakes->fileDialogs->saveAnswers = {path(c.typed ? QString(c.typed) : proposed)};
        // Called directly because the scope is an argument here; the menu click passes none.
        w.files().Log_File_Save_As_Click(c.settingsOnly ? core::FileScope::SettingsOnly
                                                        : core::FileScope::Project);
        EXPECT_TRUE(exists(c.written));
        EXPECT_EQ(app().log.Current_file_name, c.written);
        EXPECT_TRUE(w.files().File1.items().contains(c.written)) << "the list shows it";
        EXPECT_EQ(w.files().File1.fileName(), c.written) << "and marks it";
        // The folder is compared by names before and after. A save under a slightly different name
        // would add an entry.
        const QStringList before = QDir(tmp.path()).entryList(QDir::Files);
        w.menus().Log_File_Save.click();
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), before) << "Ctrl+S writes the same file";
    }
    EXPECT_EQ(newMessages(), QStringList{});
}

// The export proposes a name its own check takes; a user's change to csv is taken too.
TEST_F(ProjectCommands, TheChartExportTakesTheNameItProposes) {
    app().log.Current_file_name = "Unit name_2024-05-01_10.59.36_004.vpj";
    // The empty ending keeps the proposed bmp name, the other one swaps in csv. In both cases the
    // export has to accept the name and write a file under exactly that name.
    for (const QString ending : {"", ".csv"}) {
        SCOPED_TRACE(ending.toStdString());
        fakes->fileDialogs->proposedNames.clear();
        fakes->fileDialogs->saveAnswers = {std::nullopt};
        w.menus().Log_Picture_File_Save_As.click();
        QString chosen = fakes->fileDialogs->proposedNames.value(0);
        // The project ending is cut off before _vbl.bmp is added, while the dots of the time stay
        // in the name.
        EXPECT_EQ(chosen, "Unit name_2024-05-01_10.59.36_004_vbl.bmp");
        if (!ending.isEmpty()) chosen.replace(".bmp", ending);
        fakes->fileDialogs->saveAnswers = {path(chosen)};
        w.menus().Log_Picture_File_Save_As.click();
        EXPECT_TRUE(exists(chosen));
    }
    EXPECT_EQ(newMessages(), QStringList{});
}

TEST_F(ProjectCommands, CompareModeRefusesBothSavesWithTheirOwnTexts) {
    app().logView.Compare_mode = true;
    // With this flag set a plain save would open the dialog. The refusal has to come first, which
    // the empty list of proposals confirms.
    app().log.New_UnSaved_Logg_File = true;
    app().log.Current_file_name = "run1.vpj";
    w.menus().Log_File_Save.click();
    w.menus().Log_File_Save_As.click();
    EXPECT_EQ(newMessages(), (QStringList{kSaveRefused, kSaveAsRefused}));
    EXPECT_TRUE(fakes->fileDialogs->proposedNames.isEmpty());
    EXPECT_FALSE(exists("run1.vpj"));
}

TEST_F(ProjectCommands, OpenAlwaysEndsCompareMode) {
    app().logView.Compare_mode = true;
    w.files().txt_Log_Free_Text_compare.setVisible(true);
    w.files().txt_Log_Free_Text.setHeight(735);
    // The dialog is cancelled, so no file is opened, and compare mode still has to end with its
    // second notes box hidden and the first at full height.
    fakes->fileDialogs->openAnswers = {std::nullopt};
    w.menus().Log_File_Open.click();
    EXPECT_FALSE(app().logView.Compare_mode);
    EXPECT_FALSE(w.files().txt_Log_Free_Text_compare.visible());
    EXPECT_EQ(w.files().txt_Log_Free_Text.height(), 1455);
    EXPECT_EQ(fakes->fileDialogs->folders, QStringList{tmp.path()});

    write(path("run1.vpj"), projectBytes(4));
    fakes->fileDialogs->openAnswers = {path("run1.vpj")};
    fakes->messages->answers = {Answer::No};
    w.menus().Log_File_Open.click();
    EXPECT_EQ(app().log.Current_file_name, "run1.vpj");
    EXPECT_EQ(app().log.session.Log_rows, 4);
}

TEST_F(ProjectCommands, ADoubleClickOnAFileWithoutProjectDataChangesNothing) {
    write(path("notes.vpj"), "just some text\r\n");
    w.files().File1.setPath(tmp.path());
    // A name missing from the list gives the index -1. The check on fileName() then ends the test
    // before the double click.
    w.files().File1.setListIndex(int(w.files().File1.items().indexOf("notes.vpj")));
    ASSERT_EQ(w.files().File1.fileName(), "notes.vpj");
    messagesBefore = fakes->messages->shown.size();
    auto &log = app().log;
    // A log value and three flags are set to non-default values, so any reset made before the
    // file's content is judged would show.
    log.session.LogArray.at(7, 3) = 42;
    app().logView.Compare_mode = true;
    log.Unsaved_Log_File = true;
    log.First_Important_Log_File_Change = true;

    w.files().File1_DblClick();
    EXPECT_EQ(newMessages(), QStringList{"This file contains no project data!"});
    EXPECT_EQ(log.session.LogArray.at(7, 3), 42);
    // Unlike the open command, which ends compare mode even when cancelled, a double click on a
    // file it cannot use leaves the mode on.
    EXPECT_TRUE(app().logView.Compare_mode);
    EXPECT_TRUE(log.Unsaved_Log_File);
    EXPECT_TRUE(log.First_Important_Log_File_Change);
}

} // namespace
