// The project file commands of the log window: open, save, save as and the automatic
// save of a recording, with their refusals in compare mode.
#include <gtest/gtest.h>

#include "LogWindowFixture.h"
#include "core/CoreState.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogMenus.h"

using namespace testing_support;
using platform::Answer;

namespace {

const QString kSaveRefused = QStringLiteral("Can not save because two files are open in compare mode.");
const QString kSaveAsRefused = QStringLiteral("Can not save, because two files are open in compare mode.");

class ProjectCommands : public LogWindowFixture {
protected:
    ProjectCommands() {
        w.files().Log_save_folder = tmp.path();
        app().core.Log_folder = tmp.path();
        messagesBefore = fakes->messages->shown.size();
    }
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
    app().log.Log_Settings_Tab[20][2] = "A:B";
    w.files().txt_Log_Date.setText("2024/05/01");
    w.files().txt_Log_time.setText("12:34:56");
    w.files().Log_File_Auto_Save();
    EXPECT_TRUE(exists("A-B_2024-05-01_12.34.56_001.vpj"));
    EXPECT_EQ(w.files().Log_part_counter, 1);
    EXPECT_EQ(app().log.Current_file_name, "A-B_2024-05-01_12.34.56_001.vpj");

    // The split of a long recording names the next part; the save takes it unchanged.
    app().log.Current_file_name = "A-B_2024-05-01_12.34.56_002.vpj";
    w.files().Log_part_counter = 2;
    w.files().Log_File_Auto_Save();
    EXPECT_TRUE(exists("A-B_2024-05-01_12.34.56_002.vpj"));
    EXPECT_EQ(w.files().Log_part_counter, 2);
}

TEST_F(ProjectCommands, AnUntrustedUnitNameNeverLeavesTheSaveFolder) {
    QDir(tmp.path()).mkpath("save");
    w.files().Log_save_folder = path("save");
    app().log.Log_Settings_Tab[20][2] = "../x";
    w.files().txt_Log_Date.setText("2024/05/01");
    w.files().txt_Log_time.setText("12:34:56");
    w.files().Log_File_Auto_Save();
    EXPECT_EQ(newMessages(), QStringList{});
    EXPECT_EQ(QDir(path("save")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"..-x_2024-05-01_12.34.56_001.vpj"});
    EXPECT_EQ(QDir(tmp.path()).entryList({"*.vpj"}, QDir::Files | QDir::Hidden), QStringList{});
}

TEST_F(ProjectCommands, SaveAsProposesTheNameWithoutItsExtensionAndCancelWritesNothing) {
    app().log.Current_file_name = "run1.vpj";
    fakes->fileDialogs->saveAnswers = {std::nullopt};
    w.menus().Log_File_Save_As.click();
    EXPECT_EQ(fakes->fileDialogs->proposedNames, QStringList{"run1"});
    EXPECT_EQ(fakes->fileDialogs->folders.last(), tmp.path());
    EXPECT_EQ(app().log.Current_file_name, "run1.vpj");
    EXPECT_EQ(QDir(tmp.path()).entryList({"*.vpj"}, QDir::Files), QStringList{});

    fakes->fileDialogs->saveAnswers = {path("run2")};
    w.menus().Log_File_Save_As.click();
    EXPECT_TRUE(exists("run2.vpj")) << "the default extension is added";
    EXPECT_EQ(app().log.Current_file_name, "run2.vpj");
}

TEST_F(ProjectCommands, SaveWritesUnderTheCurrentNameOrAsksForANewRecording) {
    app().log.Current_file_name = "run1.vpj";
    w.menus().Log_File_Save.click();
    EXPECT_TRUE(exists("run1.vpj"));
    EXPECT_TRUE(fakes->fileDialogs->proposedNames.isEmpty());

    app().log.New_UnSaved_Logg_File = true;
    fakes->fileDialogs->saveAnswers = {std::nullopt};
    w.menus().Log_File_Save.click();
    EXPECT_EQ(fakes->fileDialogs->proposedNames, QStringList{"run1"})
        << "a recording never saved asks for a name";
}

TEST_F(ProjectCommands, CompareModeRefusesBothSavesWithTheirOwnTexts) {
    app().log.Compare_mode = true;
    app().log.New_UnSaved_Logg_File = true;
    app().log.Current_file_name = "run1.vpj";
    w.menus().Log_File_Save.click();
    w.menus().Log_File_Save_As.click();
    EXPECT_EQ(newMessages(), (QStringList{kSaveRefused, kSaveAsRefused}));
    EXPECT_TRUE(fakes->fileDialogs->proposedNames.isEmpty());
    EXPECT_FALSE(exists("run1.vpj"));
}

TEST_F(ProjectCommands, OpenAlwaysEndsCompareMode) {
    app().log.Compare_mode = true;
    w.files().txt_Log_Free_Text_compare.setVisible(true);
    w.files().txt_Log_Free_Text.setHeight(735);
    fakes->fileDialogs->openAnswers = {std::nullopt};
    w.menus().Log_File_Open.click();
    EXPECT_FALSE(app().log.Compare_mode);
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
    w.files().File1.setListIndex(int(w.files().File1.items().indexOf("notes.vpj")));
    ASSERT_EQ(w.files().File1.fileName(), "notes.vpj");
    messagesBefore = fakes->messages->shown.size();
    auto &log = app().log;
    log.session.LogArray.at(7, 3) = 42;
    log.Compare_mode = true;
    log.Unsaved_Log_File = true;
    log.First_Important_Log_File_Change = true;

    w.files().File1_DblClick();
    EXPECT_EQ(newMessages(), QStringList{"This file contains no project data!"});
    EXPECT_EQ(log.session.LogArray.at(7, 3), 42);
    EXPECT_TRUE(log.Compare_mode);
    EXPECT_TRUE(log.Unsaved_Log_File);
    EXPECT_TRUE(log.First_Important_Log_File_Change);
}

} // namespace
