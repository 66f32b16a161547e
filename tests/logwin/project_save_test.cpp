/*
 * Saves small recordings and tuning settings through the log window's file panel and the main
 * window's menus, then checks the bytes on disk, the messages shown and the flags that say whether
 * the log is saved. The fixture fills the section texts and marks the log as new and unsaved; the
 * tests put rows straight into the session table, let Save_File write them and in part read them
 * back with Open_File. Answers to dialogs and messages are queued in the fakes, so they have to be
 * set before the call that asks.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <deque>
#include <functional>

#include "ProjectFixture.h"
#include "app/App.h"
#include "core/CoreState.h"
#include "logwin/KV_Log.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogMenus.h"
#include "logwin/LogOnlinePanel.h"
#include "mainwin/MainMenus.h"
#include "mainwin/MainWindowParts.h"
#include "project/ProjectCutter.h"
#include "project/ProjectDocument.h"
#include "project/ProjectPreview.h"
#include "ui/Form.h"

using namespace testing_support;
using platform::Answer;

namespace {

class ProjectSave : public ProjectFixture {
protected:
    ProjectSave() {
        auto &log_ = app().log;
        QString rowDef = "[log_row_def]\r\n";
        for (int c = 0; c < 129; ++c)
            rowDef += "Log_Row_Def=\t" + QString::number(c) + "\t\r\n";
        log_.texts.Log_row_def_text = rowDef + "[end log_row_def]\r\n";
        log_.texts.Log_sens_def_text = "[log_sens_def]\r\nLog_Sens_Def=\t0\tRPM\t\r\n[end log_sens_def]\r\n";
        log_.texts.Readable_settings_text = "[readable_settings]\r\nBox\r\n[end readable_settings]\r\n";
        log_.texts.Log_settings_text = "[log_settings]\r\nLog_Settings=\t0\t\r\n[end log_settings]\r\n";
        // Both flags start set, so a successful save, which clears them, can be told from a
        // refused or failed one, which must leave them alone.
        log_.Unsaved_Log_File = true;
        log_.New_UnSaved_Logg_File = true;
        app().core.Dataset_ID = 220;
        app().imageState.CardBytes = {};
        app().imageState.CardBytes[255] = 220;
    }
    // Rows 1..n; channel c of row r holds 7 for channel 0 of row 1, else r * 100 + c.
    void recordRows(int n) {
        auto &s = app().log.session;
        // Rows count from 1 and channels from 0. A value tells its own place, row 2 channel 5
        // holding 205, so a shifted row or column shows. The 7 is there for the zero padding: it
        // must be written as $00007.
        for (int r = 1; r <= n; ++r)
            for (int c = 0; c < 51; ++c)
                s.LogRawArray.at(r, c) = (r == 1 && c == 0) ? 7 : r * 100 + c;
        // Cells an earlier call filled past n stay in the table but no longer count; n = 0 just
        // sets the count.
        s.Log_rows = n;
    }
    QList<QByteArray> lines(const QString &name) const { return readFile(name).split('\n'); }
};

TEST_F(ProjectSave, WritesTheSectionsAndRowsAndReadsThemBack) {
    recordRows(3);
    log().files().Save_File(path("run1.vpj"));

    const QByteArray file = readFile("run1.vpj");
    // Splitting at the line feed leaves the carriage return at the end of a line, hence its place
    // in the expected texts and the + 1 in the row length.
    const QList<QByteArray> l = file.split('\n');
    ASSERT_GT(l.size(), 133);
    EXPECT_EQ(l[0], "[log_row_def]\r");
    EXPECT_EQ(l[130], "[end log_row_def]\r");
    EXPECT_EQ(l[131], "\r");
    const qsizetype data = l.indexOf("[log_data]\r");
    // indexOf gives -1 for a missing marker, and the offsets from data would then point at
    // unrelated lines.
    ASSERT_GT(data, 0);
    EXPECT_TRUE(l[data + 1].startsWith("$00007 "));
    // A row is a dollar sign and 51 channels of five digits and a space: 1 + 51 * 6 = 307
    // characters.
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(l[data + r].size(), 307 + 1) << r;
    EXPECT_EQ(l[data + 4], "[end log_data]\r");
    EXPECT_TRUE(file.endsWith("[end log_dataset]\r\n\r\n"));
    EXPECT_FALSE(app().log.Unsaved_Log_File);
    EXPECT_FALSE(app().log.New_UnSaved_Logg_File);
    EXPECT_EQ(app().log.Current_file_name, "run1.vpj");
    EXPECT_EQ(log().caption(), kTitlePrefix + "run1.vpj");
    EXPECT_EQ(mainwin::MainWindowParts{}.form().caption(), kTitlePrefix + "run1.vpj");
    EXPECT_EQ(project::document().log().Log_save_folder, tmp.path());

    // The count is wiped so that the 3 below has to come from the file.
    app().log.session.Log_rows = 0;
    fakes->messages->answers = {Answer::Yes};
    log().files().Open_File(path("run1.vpj"));
    const auto &s = app().log.session;
    EXPECT_EQ(s.Log_rows, 3);
    EXPECT_EQ(s.Log_channel_count, 51);
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 50; ++c)
            ASSERT_EQ(s.LogRawArray.at(r, c), (r == 1 && c == 0) ? 7 : r * 100 + c) << r << " " << c;
    // The block read back stops at its closing marker, while the file has a line end and an empty
    // line between that marker and the next section.
    EXPECT_EQ(app().log.texts.Log_row_def_text + "\r\n\r\n",
              QString::fromLatin1(file.left(file.indexOf("[log_sens_def]"))));
    EXPECT_EQ(app().imageState.CardBytes[255], 220);
}

TEST_F(ProjectSave, ZeroRowsKeepTheDataMarkersTogether) {
    recordRows(0);
    log().files().Save_File(path("empty.vpj"));
    EXPECT_TRUE(readFile("empty.vpj").contains("\r\n[log_data]\r\n[end log_data]\r\n[log_dataset]\r\n"));
    fakes->messages->answers = {Answer::No};
    log().files().Open_File(path("empty.vpj"));
    EXPECT_EQ(app().log.session.Log_rows, 0);
    EXPECT_TRUE(app().log.session.Log_data_text.isEmpty());
    EXPECT_EQ(app().log.Log_Settings_Tab[3][2], "0.00 s");

    recordRows(248);
    log().files().Save_File(path("run248.vpj"));
    fakes->messages->answers = {Answer::No};
    log().files().Open_File(path("run248.vpj"));
    EXPECT_EQ(app().log.session.Log_rows, 248);
    // The first row stands at zero, so 248 rows span 247 steps of 0.05 s, which is 12.35 s.
    EXPECT_EQ(app().log.Log_Settings_Tab[3][2], "12.35 s");
}

TEST_F(ProjectSave, TheSettingsOnlyFormReadsBackWithItsFourBlocks) {
    recordRows(2);
    log().files().Save_File(path("tune.vpj"), core::FileScope::SettingsOnly);
    const QByteArray file = readFile("tune.vpj");
    EXPECT_FALSE(file.contains("[log_settings]"));
    EXPECT_FALSE(file.contains("[log_data]"));
    const QByteArray order[] = {"[log_row_def]", "[log_sens_def]", "[readable_settings]", "[log_dataset]"};
    for (int i = 1; i < 4; ++i)
        EXPECT_LT(file.indexOf(order[i - 1]), file.indexOf(order[i]));

    // Wrong on purpose: the file has no log settings, so the open must put an empty block here and
    // not keep the text that was loaded before.
    app().log.texts.Log_settings_text = "stale";
    app().log.Signal_channel_RPM = 0;
    fakes->messages->answers = {Answer::Yes};
    log().files().Open_File(path("tune.vpj"), core::FileScope::SettingsOnly);
    EXPECT_EQ(app().log.texts.Log_settings_text, "[log_settings]\r\n[end log_settings]\r\n");
    EXPECT_EQ(app().log.Signal_channel_RPM, 1) << "the default layout is loaded";
    // The session held 2 rows before the open, so the 0 shows that a settings-only open empties
    // the recording too.
    EXPECT_EQ(app().log.session.Log_rows, 0);
    EXPECT_EQ(app().log.texts.Readable_settings_read + "\r\n", app().log.texts.Readable_settings_text);
}

// "Save Engine tuning only" with a recorded project open: the settings go to the name the
// user gives, the recording keeps every row.
TEST_F(ProjectSave, ASettingsOnlySaveNeverWritesOverLogRows) {
    recordRows(20);
    log().files().Save_File(path("run1.vpj"));
    const QByteArray recorded = readFile("run1.vpj");
    ASSERT_TRUE(recorded.contains("[log_data]"));
    fakes->messages->answers = {Answer::No, Answer::No};
    log().files().Open_File(path("run1.vpj"));
    ASSERT_EQ(app().log.session.Log_rows, 20);
    // The log now has a file of its own, the state in which a save could go straight to that name.
    // The menu command has to ask for another one.
    ASSERT_FALSE(app().log.New_UnSaved_Logg_File);

    fakes->fileDialogs->saveAnswers = {path("tune.vpj")};
    mainwin::MainWindowParts{}.menus().File_save.click();
    EXPECT_EQ(readFile("run1.vpj"), recorded);
    const QByteArray tune = readFile("tune.vpj");
    EXPECT_TRUE(tune.contains("[log_row_def]"));
    EXPECT_FALSE(tune.contains("[log_data]"));

    // Cancelled: nothing is written anywhere.
    fakes->fileDialogs->saveAnswers = {std::nullopt};
    // The first click's file has to go, or the check for its absence would fail whatever the
    // cancelled click did.
    QFile::remove(path("tune.vpj"));
    mainwin::MainWindowParts{}.menus().File_save.click();
    EXPECT_EQ(readFile("run1.vpj"), recorded);
    EXPECT_FALSE(QFile::exists(path("tune.vpj")));
}

// An unsaved recording and the main window's settings-only commands: the settings alone
// never count as the recording saved, and the question before the open saves it whole.
TEST_F(ProjectSave, ASettingsOnlyCommandSavesAnUnsavedRecordingWholeOrLeavesItAskedAbout) {
    const QString question = "Do you want to save current project file: RX-30_rec_001.vpj?";
    struct Case {
        const char *name;
        ui::MenuItem &item;
        std::deque<Answer> answers;
        const char *chosen; // the Save As dialog's answer
        bool settingsOnly;  // what the chosen file holds
    };
    // MainWindowParts is a temporary here, so the menus have to outlive it: the cases keep
    // references to their items until the loop ends.
    auto &menus = mainwin::MainWindowParts{}.menus();
    const Case cases[] = {
        {"Ctrl+S", menus.File_save, {}, "tune.vpj", true},
        {"Ctrl+O, Yes to the question", menus.File_open, {Answer::Yes}, "run.vpj", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        recordRows(20);
        auto &log_ = app().log;
        log_.Current_file_name = "RX-30_rec_001.vpj";
        // Set again for each case, like the name and the rows, because the cases work on the same
        // log one after the other.
        log_.Unsaved_Log_File = log_.New_UnSaved_Logg_File = log_.First_Important_Log_File_Change = true;
        fakes->messages->shown.clear();
        fakes->messages->answers = c.answers;
        fakes->fileDialogs->saveAnswers = {path(c.chosen)};
        c.item.click();
        const QByteArray file = readFile(c.chosen);
        ASSERT_TRUE(file.contains("[log_dataset]"));
        if (c.settingsOnly) {
            EXPECT_FALSE(file.contains("[log_data]"));
            // The next open still asks about the rows.
            fakes->messages->shown.clear();
            log().menus().Log_File_Open.click();
            EXPECT_EQ(fakes->messages->texts(), QStringList{question});
        } else {
            // The question comes once, and its Yes leads through the Save As dialog to a file with
            // all 20 rows.
            EXPECT_EQ(fakes->messages->texts(), QStringList{question});
            EXPECT_EQ(project::cutProjectText(QByteArrayView(file)).rows, 20);
            EXPECT_FALSE(log_.Unsaved_Log_File);
        }
    }
}

// Whatever the log settings' cell held, a file states the length of the rows it holds.
TEST_F(ProjectSave, AFileStatesTheLengthOfItsRows) {
    struct Case {
        const char *name;
        // Returns nothing because ASSERT_EQ needs a void function. A failed ASSERT inside leaves
        // the lambda alone, and the test goes on.
        std::function<void()> before;
        const char *length;
    };
    const Case cases[] = {
        {"CLEAR after a recording",
         [this] {
             // 330 rows make 329 steps of 0.05 s, hence the 16.45 s. Once the log is cleared, that
             // length must not reach the file.
             recordRows(330);
             app().log.Log_Settings_Tab[3][2] = "16.45 s";
             fakes->messages->answers = {Answer::No};
             log().online().cmd_Clear_Logg.click();
             ASSERT_EQ(app().log.session.Log_rows, 0);
         },
         "0.00 s"},
        {"a length the box's log memory left",
         [this] {
             recordRows(248);
             app().log.Log_Settings_Tab[3][2] = "0.00 s";
         },
         "12.35 s"},
    };
    // The row's tag and key, as a project file brings them.
    app().log.Log_Settings_Tab[3][0] = "3";
    app().log.Log_Settings_Tab[3][1] = "Log_Length";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        log().files().Save_File(path("run.vpj"));
        // Taken from the file's own text, since the cell in memory could be right while the file
        // is wrong.
        const auto preview = project::previewValues(QString::fromLatin1(readFile("run.vpj")));
        EXPECT_EQ(preview[project::Preview_Length].value, c.length);
    }
}

TEST_F(ProjectSave, CompareModeRefusesAndWritesNothing) {
    app().logView.Compare_mode = true;
    log().files().Save_File(path("run1.vpj"));
    EXPECT_EQ(fakes->messages->texts(),
              QStringList{"Can not save because two files are open in compare mode."});
    EXPECT_FALSE(QFile::exists(path("run1.vpj")));
    EXPECT_TRUE(app().log.Unsaved_Log_File);
}

TEST_F(ProjectSave, AFailedSaveShowsWhyAndKeepsTheFlags) {
    recordRows(2);
    // The missing folder makes the save fail by itself, with no forced result. The debug log must
    // not report a save that did not happen.
    log().files().Save_File(path("no such folder/run1.vpj"));
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].text, "Could not save file. Check if file is write protected");
    EXPECT_EQ(fakes->messages->shown[0].icon, platform::Icon::Critical);
    EXPECT_TRUE(app().log.Unsaved_Log_File);
    EXPECT_TRUE(app().log.New_UnSaved_Logg_File);
    EXPECT_TRUE(debugLines().filter("Save File").isEmpty());
}

TEST_F(ProjectSave, ASaveWithoutRoomSaysTheDiskIsFull) {
    // The old content shows whether a failed save touched the file it was meant to replace.
    writeFile("run1.vpj", "old project\r\n");
    recordRows(2);
    const std::pair<platform::SaveResult, QString> cases[] = {
        {platform::SaveResult::DiskFull, "Could not save file. The disk is full"},
        {platform::SaveResult::Failed, "Could not save file. Check if file is write protected"},
    };
    for (const auto &[result, text] : cases) {
        fakes->messages->shown.clear();
        fakes->saving->result = result;
        log().files().Save_File(path("run1.vpj"));
        // The folder the save notes in the preferences meets the same disk.
        const QStringList texts = fakes->messages->texts();
        EXPECT_EQ(texts.count(text), 1) << texts.join(" | ").toStdString();
        if (result == platform::SaveResult::DiskFull) {
            EXPECT_TRUE(texts.filter("write protected").isEmpty()) << texts.join(" | ").toStdString();
        }
        EXPECT_EQ(readFile("run1.vpj"), "old project\r\n");
        EXPECT_TRUE(app().log.Unsaved_Log_File);
    }
}

// A file that was not written names nothing: the log, its folder, both captions and the
// list stay on the file the log had.
TEST_F(ProjectSave, AFailedSaveLeavesTheLogNamedAsBefore) {
    recordRows(2);
    // A successful save comes first, so the log has a name, folder and caption that a failed one
    // could wrongly replace.
    log().files().Save_File(path("run0.vpj"));
    ASSERT_EQ(app().log.Current_file_name, "run0.vpj");
    const QString caption = log().caption(), folder = app().log.Log_save_folder;
    const std::optional<QString> source = app().settingsSource.name();
    ASSERT_EQ(source, QString("run0.vpj"));
    struct Case {
        const char *name;
        QString path;
        // No value forces nothing, so the missing folder itself makes the save fail; the other two
        // cases fail by the forced result.
        std::optional<platform::SaveResult> result;
    };
    const Case cases[] = {
        {"a folder that does not exist", path("no such folder/run1.vpj"), std::nullopt},
        {"a full disk", path("run1.vpj"), platform::SaveResult::DiskFull},
        {"a protected file", path("run1.vpj"), platform::SaveResult::Failed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fakes->messages->shown.clear();
        fakes->saving->result = c.result;
        app().log.Unsaved_Log_File = true;
        log().files().Save_File(c.path);
        EXPECT_EQ(fakes->messages->texts().filter("Could not save file").size(), 1);
        EXPECT_EQ(app().log.Current_file_name, "run0.vpj");
        EXPECT_EQ(app().log.Log_save_folder, folder);
        EXPECT_EQ(log().caption(), caption);
        EXPECT_EQ(app().settingsSource.name(), source);
        EXPECT_EQ(app().core.Log_folder, folder);
        EXPECT_FALSE(QFile::exists(c.path));
    }
    // Named back, the next save goes where the log was.
    fakes->saving->result.reset();
    log().files().Save_File(path("run0.vpj"));
    EXPECT_EQ(app().log.Current_file_name, "run0.vpj");
    EXPECT_FALSE(app().log.Unsaved_Log_File);
}

TEST_F(ProjectSave, AFailedSaveKeepsTheOldFile) {
    // A name at the system's length limit leaves no room for a temporary name beside it.
    const QString name = QString(251, 'r') + ".vpj";
    writeFile(name, "old project\r\n");
    // Stops here if the file system does not take a name of 251 + 4 = 255 characters, since the
    // rest would then prove nothing.
    ASSERT_EQ(readFile(name), "old project\r\n");
    recordRows(2);
    log().files().Save_File(path(name));
    EXPECT_TRUE(fakes->messages->sawText("Could not save file. Check if file is write protected"));
    EXPECT_EQ(readFile(name), "old project\r\n");
    EXPECT_TRUE(app().log.Unsaved_Log_File);
}

TEST_F(ProjectSave, TheDefaultSettingsFileLeavesNameAndCaptionsAlone) {
    app().log.Current_file_name = "New_2024.vpj";
    log().setCaption("log caption");
    // Has to be set before the save: the file is then written, but the log keeps its name and
    // caption.
    log().files().Default_file_mode = true;
    log().files().Save_File(programFile("RX30_Default_Project_Settings.vpj"));
    EXPECT_TRUE(QFile::exists(programFile("RX30_Default_Project_Settings.vpj")));
    EXPECT_EQ(app().log.Current_file_name, "New_2024.vpj");
    EXPECT_EQ(log().caption(), "log caption");
}

// An empty path ends the save without a message, and the log still counts as unsaved.
TEST_F(ProjectSave, AnEmptyPathSavesNothing) {
    log().files().Save_File(QString());
    EXPECT_TRUE(fakes->messages->shown.empty());
    EXPECT_TRUE(app().log.Unsaved_Log_File);
}

} // namespace
