/*
 * Opens project files from a temporary folder through the log window's file panel and checks what
 * the program holds afterwards: the settings image, the log texts and rows, the names, captions
 * and flags. Some tests run the whole open with its questions and repair, while others put text
 * straight into Project_file_text and run only the step that cuts it into blocks. Answers to
 * message boxes are queued before the open, since the open runs through in one call. Application
 * state is shared, so each test first sets the values whose change or survival it checks.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ProjectFixture.h"
#include "app/App.h"
#include "core/CoreState.h"
#include "logwin/KV_Log.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "mainwin/FuelPages.h"
#include "mainwin/MainWindowParts.h"
#include "project/ProjectReader.h"
#include "support/KeepableImage.h"
#include "support/MapLayoutCalls.h"
#include "support/QuietMainDisplays.h"
#include "ui/MainDisplays.h"

using namespace testing_support;
using logging::LogState;
using logging::ProjectTexts;
using platform::Answer;

namespace {

// Opening a project asks whether to take its tuning settings. Opening it for the settings only
// asks the reverse, whether to take the log setup too. Answering No therefore leaves out a
// different half in each case.
const QString kTuningQuestion = QStringLiteral("Do you want to use tuning settings from this project file?");
const QString kSetupQuestion =
    QStringLiteral("Do you want to use log settings and sensor definitons from this project file?");

// The settings image starts with one known byte value nearly throughout, so a test can tell from a
// single byte whether a file's dataset was loaded. The dataset number 220 is the one the sample
// files are built with.
class ProjectOpen : public ProjectFixture {
protected:
    ProjectOpen() {
        app().core.Dataset_ID = 220;
        app().imageState.CardBytes.fill(0x5A);
        app().imageState.CardBytes[23] = 255; // no fuel cut, so the refresh warns of nothing
        testing_support::keepableImage(app().imageState.CardBytes);
        // The marks start at 255, so a test can show that an open without loading leaves them as
        // they are.
        app().imageState.CardByte_marks.fill(255);
    }
    // Returns a new value on each call. Tests change a control through one of them and read it
    // through another, so the parts have to refer to the same underlying controls.
    mainwin::MainWindowParts main() { return {}; }
    QStringList mainCalls;
    // Called after a test's files are written, so that the list holds what the open itself
    // triggers.
    void listenToMain() {
        main().setEntryHook([this](const QString &op) { mainCalls << op; });
    }
};

TEST_F(ProjectOpen, OnlineTheOpenIsRefusedAndNothingChanges) {
    writeProject("run1.vpj", datasetBlock(sampleDataset(220)));
    // The refusal must come before anything is read or renamed. Name, text and image each hold an
    // old value that has to survive.
    app().stream.Box_Online = true;
    app().log.Current_file_name = "current.vpj";
    app().log.texts.Project_file_text = "old text";
    log().files().Open_File(path("run1.vpj"));
    EXPECT_EQ(fakes->messages->texts(), QStringList{"Can not open log file during Online mode"});
    EXPECT_EQ(app().log.Current_file_name, "current.vpj");
    EXPECT_EQ(app().log.texts.Project_file_text, "old text");
    EXPECT_EQ(app().imageState.CardBytes[0], 0x5A);
}

TEST_F(ProjectOpen, AnsweringNoKeepsTheImageAndSaysWhereTheSettingsComeFrom) {
    writeProject("run1.vpj", datasetBlock(sampleDataset(220)), 3);
    app().log.Unsaved_Log_File = true;
    listenToMain();
    // Shown beforehand, so that finding it hidden after the open proves that the panels were
    // updated.
    main().fuel().Adjust_current_frame[1].setVisible(true);
    fakes->messages->answers = {Answer::No};
    log().files().Open_File(path("run1.vpj"));

    EXPECT_EQ(fakes->messages->texts(), QStringList{kTuningQuestion});
    EXPECT_EQ(app().imageState.CardBytes[0], 0x5A);
    EXPECT_EQ(app().imageState.CardByte_marks[0], 255);
    EXPECT_EQ(main().form().caption(), kTitlePrefix + "Tuning settings do not come from current log file");
    // The flag was not set before the open. The next test sets it first and expects it to stay, so
    // answering No neither sets nor clears it.
    EXPECT_FALSE(app().core.Settings_valid) << "nothing was loaded into the image";
    EXPECT_EQ(app().log.Current_file_name, "run1.vpj");
    EXPECT_EQ(log().caption(), kTitlePrefix + "run1.vpj");
    // No concerns the tuning settings only: the three log rows, the file name and the caption are
    // taken over all the same.
    EXPECT_EQ(app().log.session.Log_rows, 3);
    EXPECT_FALSE(app().log.Unsaved_Log_File);
    EXPECT_TRUE(app().log.First_Important_Log_File_Change);
    // The main window is refreshed even though the image did not change.
    EXPECT_EQ(mainCalls, testing_support::refreshCalls());
    EXPECT_FALSE(main().fuel().Adjust_current_frame[1].visible())
        << "the right-hand panels follow: no logging";
    EXPECT_FALSE(log().ProgressBar1.visible());
    EXPECT_FALSE(main().progressBar().visible());
}

TEST_F(ProjectOpen, AnEarlierValidImageStaysValidWhenTheFileIsNotTaken) {
    writeProject("run1.vpj", datasetBlock(sampleDataset(220)));
    app().core.Settings_valid = true;
    fakes->messages->answers = {Answer::No};
    log().files().Open_File(path("run1.vpj"));
    EXPECT_TRUE(app().core.Settings_valid);
}

TEST_F(ProjectOpen, TheDefaultSettingsFileOpensWithoutQuestionsAndDoesNotCountAsChosen) {
    const Dataset d = sampleDataset(220);
    writeProject("RX30_Default_Project_Settings.vpj", datasetBlock(d));
    app().log.Current_file_name = "New_2024.vpj";
    // Set to true beforehand, because the default file is expected to clear it: its settings are
    // loaded but do not count as chosen by the user.
    app().core.Settings_valid = true;
    log().setCaption("log caption");
    log().files().Default_file_mode = true;
    log().files().Open_File(path("RX30_Default_Project_Settings.vpj"));

    EXPECT_TRUE(fakes->messages->shown.empty());
    // The image held the fill value before, so a match with the sample's byte 17 shows that the
    // dataset was loaded without a question.
    EXPECT_EQ(app().imageState.CardBytes[17], d[17]);
    EXPECT_FALSE(app().core.Settings_valid);
    EXPECT_EQ(app().log.Current_file_name, "New_2024.vpj");
    EXPECT_EQ(log().caption(), "log caption");
    EXPECT_EQ(app().log.texts.Log_sens_def_saved_text, app().log.texts.Log_sens_def_text);
    EXPECT_TRUE(app().log.texts.Log_sens_def_text.startsWith("[log_sens_def]"));
}

TEST_F(ProjectOpen, SettingsOnlyReadingAnsweredNoKeepsTheSetupAndTakesTheSettings) {
    const Dataset d = sampleDataset(220);
    writeProject("tune.vpj", datasetBlock(d));
    log().setCaption("log caption");
    fakes->messages->answers = {Answer::No};
    // The settings are loaded without the tuning question, as this scope already says they are
    // wanted. The only question concerns the log setup, and the caption then says that it was not
    // loaded.
    log().files().Open_File(path("tune.vpj"), core::FileScope::SettingsOnly);
    EXPECT_EQ(fakes->messages->texts(), QStringList{kSetupQuestion});
    EXPECT_EQ(log().caption(),
              kTitlePrefix + " Log data and sensordefinition not loaded from current Tuning settings");
    EXPECT_EQ(app().imageState.CardBytes[17], d[17]);
    EXPECT_TRUE(app().core.Settings_valid);
}

TEST_F(ProjectOpen, ARepairedFileKeepsABackupAndTheOpenGoesOn) {
    const QByteArray original = fixture("run1_eof.vpj");
    // Stops here if the sample could not be read, since comparisons with empty content would say
    // nothing about the repair.
    ASSERT_FALSE(original.isEmpty());
    writeFile("run1.vpj", original);
    fakes->messages->answers = {Answer::No};
    log().files().Open_File(path("run1.vpj"));

    // The backup holds the bytes as they were, unreadable ones included, with a line break added
    // at the end. The intermediate _repaired file must be gone by then.
    EXPECT_EQ(readFile("run1.vpj_repairing_copy.vpj"), original + "\r\n");
    EXPECT_FALSE(QFile::exists(path("run1.vpj_repaired.vpj")));
    // Only the unreadable bytes go: the line behind them stays.
    QByteArray repaired = original;
    // Builds the expected result independently: zero bytes and 0x1A bytes are dropped and
    // everything else keeps its order.
    repaired.removeIf([](char c) { return c == '\0' || c == '\x1a'; });
    ASSERT_TRUE(repaired.endsWith("[end log_data]\r\n junk\r\n"));
    EXPECT_EQ(readFile("run1.vpj"), repaired + "\r\n");
    // Repaired size minus original size, so it is negative when bytes were removed: three dropped
    // bytes would show as -3 in the caption. The line break added to both files cancels out.
    const qsizetype difference = repaired.size() - original.size();
    EXPECT_EQ(log().caption(),
              kTitlePrefix + "run1.vpj  *repaired w. " + QString::number(difference) + " err");
    EXPECT_EQ(fakes->messages->texts(), QStringList{kTuningQuestion}) << "the open goes on after the repair";
    EXPECT_EQ(app().log.session.Log_rows, 2);
    EXPECT_TRUE(app().log.texts.Log_sens_def_text.startsWith("[log_sens_def]"));
}

TEST_F(ProjectOpen, AMissingFileCannotBeRepairedAndNothingIsCreated) {
    app().log.Current_file_name = "current.vpj";
    // The open turns to the repair when the file cannot be read, and the repair fails as well. The
    // old name must not stay, or a later save would go to a file that is no longer the open one.
    log().files().Open_File(path("gone.vpj"));
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    const ShownMessage &m = fakes->messages->shown[0];
    EXPECT_EQ(m.text, "System could not repair the file");
    EXPECT_EQ(m.icon, platform::Icon::Critical);
    EXPECT_FALSE(m.title.isEmpty()) << "the title says why";
    EXPECT_TRUE(app().log.Current_file_name.isEmpty());
    EXPECT_EQ(log().caption(), kTitlePrefix);
    EXPECT_FALSE(log().ProgressBar1.visible());
    // The wildcard also covers the backup and the intermediate file, whose names begin with the
    // name of the file being repaired.
    EXPECT_EQ(QDir(tmp.path()).entryList({"gone*"}, QDir::Files), QStringList{});
}

TEST_F(ProjectOpen, AnUnclosedBlockCountsAsMissingAndNothingOfThePreviousFileStays) {
    auto &log_ = app().log;
    // Text of an earlier file is planted here, so that keeping it in place of the damaged block
    // would be noticed.
    log_.texts.Log_settings_text = "[log_settings]\r\nprevious\r\n[end log_settings]\r\n";
    // The block opens but has no end line. It is not taken up to the end of the text, but replaced
    // by an empty block.
    log_.texts.Project_file_text = "[log_settings]\r\nLog_Settings=\tcut short\r\n";
    // Zero serves as a marker: loading the default layout gives the channel another value, so a
    // change proves that the defaults were applied.
    log_.Signal_channel_RPM = 0;
    log().files().KV_Info_Data_File_Test();
    EXPECT_EQ(log_.texts.Log_settings_text, "[log_settings]\r\n[end log_settings]\r\n");
    EXPECT_NE(log_.Signal_channel_RPM, 0) << "the default layout stands in, as for a missing block";
    EXPECT_EQ(log_.texts.Log_row_def_text, "[log_row_def]\r\n[end log_row_def]\r\n");
    EXPECT_TRUE(fakes->messages->shown.empty()) << "the warning shows in debug mode only";

    app().core.Debug_mode = true;
    log().files().KV_Info_Data_File_Test();
    EXPECT_EQ(fakes->messages->texts(), QStringList{"No Log settings in this file"});
}

TEST_F(ProjectOpen, RowCountsLengthsAndViewRows) {
    auto &log_ = app().log;
    auto &s = log_.session;
    auto &view = app().logView.rows;
    // Each row begins with a dollar sign and holds two values, which gives the channel count of 2
    // expected below. Without rows there is nothing to count, so it is 0.
    auto rowsText = [](int n) {
        QString rows;
        for (int i = 0; i < n; ++i)
            rows += "$00001 00002 \r\n";
        return "[log_data]\r\n" + rows + "[end log_data]\r\n";
    };
    // The length runs from the first row to the last at 0.05 s a row: 248 rows give 247 * 0.05 =
    // 12.35 s, and a single row gives 0. Rows beyond 6500 are dropped, so 6503 written rows give
    // the same 324.95 s as 6500.
    const std::tuple<int, int, QString> cases[] = {{0, 0, "0.00 s"},
                                                   {1, 1, "0.00 s"},
                                                   {248, 248, "12.35 s"},
                                                   {6500, 6500, "324.95 s"},
                                                   {6503, 6500, "324.95 s"}};
    for (const auto &[written, rows, length] : cases) {
        log_.texts.Project_file_text = rowsText(written).toLatin1();
        log().files().KV_Info_Data_File_Test();
        EXPECT_EQ(s.Log_rows, rows) << written;
        EXPECT_EQ(view.StartRow, 1);
        EXPECT_EQ(view.StopRow, rows) << written;
        EXPECT_EQ(s.Log_channel_count, written ? 2 : 0);
        EXPECT_EQ(log_.Log_Settings_Tab[3][2], length) << written;
    }
}

TEST_F(ProjectOpen, ACompareLogTakesTheLongerRowRange) {
    auto &log_ = app().log;
    auto &s = log_.session;
    auto &view = app().logView.rows;
    // The first log shows up to row 10 and the compared file has only two rows. The longer range
    // wins, so Log_rows becomes 10 and not 2.
    view.StopRow = 10;
    log_.texts.Project_file_text = "[log_data]\r\n$1 \r\n$2 \r\n[end log_data]\r\n";
    project::ProjectReader(log_, view, logging::ReadFor::Comparison).cutSections(false, {});
    EXPECT_EQ(s.Log_rows, 10);
    EXPECT_EQ(view.Compare_start_row, 1);
    EXPECT_EQ(view.Compare_stop_row, 10);
}

TEST_F(ProjectOpen, AnOlderPlainLogGivesItsRowsFromTheHeaderOn) {
    writeFile("old.vpj", fixture("old_plain_log.vpj"));
    // One sensor is put in memory, because the older file brings no definitions. It must still be
    // there after the open, as an empty definition block would otherwise wipe it.
    app().log.Sensor_count = 1;
    app().log.Log_Sens_Def_Tab[0][1] = "Engine speed";
    // Even with Yes there are no settings to take from this file, so the open has to say so.
    fakes->messages->answers = {Answer::Yes};
    log().files().Open_File(path("old.vpj"));
    EXPECT_EQ(app().log.Sensor_count, 1) << "a file without sensor definitions keeps those in memory";
    EXPECT_EQ(app().log.Log_Sens_Def_Tab[0][1], "Engine speed");
    // Without block marks the log data is taken from the header line on. The header stays in the
    // text but is not counted, so row 1 is the first line that starts with a dollar sign.
    EXPECT_TRUE(app().log.session.Log_data_text.startsWith("RPM AN1 AN2 \r\n$01000"));
    EXPECT_EQ(app().log.session.Log_rows, 2) << "the header line is no row";
    EXPECT_EQ(app().log.session.LogRawArray.at(1, 0), 1000);
    // Rows count from 1 and columns from 0, so this is the third value, AN2, of the second data
    // row.
    EXPECT_EQ(app().log.session.LogRawArray.at(2, 2), 5);
    EXPECT_TRUE(fakes->messages->sawText("This project file does not include any valid tuning settings"));
    EXPECT_EQ(app().log.texts.Log_dataset_text, "[log_dataset]\r\n[end log_dataset]\r\n");
}

TEST_F(ProjectOpen, ACompareLogSharesTheViewRowsOfTheFirstLog) {
    auto &log_ = app().log;
    auto &s = log_.session;
    auto &view = app().logView.rows;
    auto rowsText = [](int n) {
        QString text = "[log_data]\r\n";
        for (int i = 0; i < n; ++i)
            text += "$00001 \r\n";
        return (text + "[end log_data]\r\n").toLatin1();
    };
    // Rows of the compared file and StopRow of the first log: both logs end up with the longer
    // range (Log_rows, StopRow and Compare_stop_row).
    const std::tuple<int, int, int> cases[] = {{2, 10, 10}, {25, 10, 25}, {10, 10, 10}, {0, 4, 4}};
    // With 2 rows against a stop at 10 the range is 10; with 25 rows it grows to 25 and takes the
    // first log's StopRow along. A compared file without rows leaves the range at 4.
    for (const auto &[written, stopBefore, range] : cases) {
        SCOPED_TRACE(written);
        view.StartRow = 3;
        view.StopRow = stopBefore;
        // Zero differs from the first log's start of 3, so the 3 expected below must have been
        // taken over from StartRow.
        view.Compare_start_row = 0;
        log_.texts.Project_file_text = rowsText(written);
        project::ProjectReader(log_, view, logging::ReadFor::Comparison).cutSections(false, {});
        EXPECT_EQ(s.Log_rows, range);
        EXPECT_EQ(view.StopRow, range);
        EXPECT_EQ(view.Compare_stop_row, range);
        EXPECT_EQ(view.Compare_start_row, 3) << "the compare log shows the same rows";
        EXPECT_EQ(view.StartRow, 3) << "the first log's start stays";
    }
}

TEST_F(ProjectOpen, AMissingBlockReplacesOnlyItsOwnText) {
    auto &log_ = app().log;
    // The five arrays below share one order, and the number of the missing block indexes all of
    // them. An entry added to one has to be added to the others at the same place.
    const QString blocks[] = {
        "[log_sens_def]\r\nLog_Sens_Def=\tS\t\r\n[end log_sens_def]",
        "[log_row_def]\r\nLog_Row_Def=\tR\t\r\n[end log_row_def]",
        "[readable_settings]\r\nBox\r\n[end readable_settings]",
        "[log_dataset]\r\n7\r\n[end log_dataset]",
        "[log_settings]\r\nLog_Settings=\tL\t\r\n[end log_settings]",
    };
    // Pointers to members, so one loop can check each block's text in its own field.
    QString ProjectTexts::*const texts[] = {&ProjectTexts::Log_sens_def_text, &ProjectTexts::Log_row_def_text,
                                            &ProjectTexts::Readable_settings_read,
                                            &ProjectTexts::Log_dataset_text,
                                            &ProjectTexts::Log_settings_text};
    const QString empties[] = {
        "[log_sens_def]\r\n[end log_sens_def]\r\n", "[log_row_def]\r\n[end log_row_def]\r\n",
        "[readable_settings]\r\n[end readable_settings]\r\n", "[log_dataset]\r\n[end log_dataset]\r\n",
        "[log_settings]\r\n[end log_settings]\r\n"};
    // Only a missing setup block (sensors, channels, log settings) loads the default layout.
    const bool loadsDefaults[] = {true, true, false, false, true};
    for (int missing = 0; missing < 5; ++missing) {
        SCOPED_TRACE(missing);
        QString file;
        for (int b = 0; b < 5; ++b)
            if (b != missing) file += blocks[b] + "\r\n\r\n";
        log_.texts.Project_file_text = file.toLatin1();
        log_.Signal_channel_RPM = 0;
        log().files().KV_Info_Data_File_Test();
        // A block that is present is kept from its opening to its end line without the break
        // behind it, while the replacement for a missing one ends with a line break. The other
        // four texts must be unaffected by the gap.
        for (int b = 0; b < 5; ++b)
            EXPECT_EQ(log_.texts.*texts[b], b == missing ? empties[b] : blocks[b]) << b;
        // Channel 0 was set before the read, so any other value means that the default layout was
        // loaded.
        EXPECT_EQ(log_.Signal_channel_RPM != 0, loadsDefaults[missing]);
    }
}

TEST_F(ProjectOpen, OpeningTheSecondLogOfAComparisonShowsItsMoveButtons) {
    writeProject("run2.vpj", datasetBlock(sampleDataset(220)), 3);
    app().log.Current_file_name = "run1.vpj";
    // Compare mode is what makes this open take the file as the second log: its name goes to
    // Compare_file_name and the first log keeps its own.
    app().logView.Compare_mode = true;
    app().logView.rows.StopRow = 3;
    fakes->messages->answers = {Answer::No};
    log().files().Open_File(path("run2.vpj"));
    EXPECT_TRUE(log().chart().cmd_Scroll_Left_Comp.visible());
    EXPECT_TRUE(log().chart().cmd_Scroll_Right_Comp.visible());
    EXPECT_EQ(app().log.Compare_file_name, "run2.vpj");
    EXPECT_EQ(app().log.Current_file_name, "run1.vpj");
    EXPECT_EQ(log().caption(), kTitlePrefix + "run1.vpj compared with run2.vpj");

    // The same file opened outside a comparison has to hide the buttons that the first open
    // showed.
    app().logView.Compare_mode = false;
    fakes->messages->answers = {Answer::No};
    log().files().Open_File(path("run2.vpj"));
    EXPECT_FALSE(log().chart().cmd_Scroll_Left_Comp.visible());
    EXPECT_FALSE(log().chart().cmd_Scroll_Right_Comp.visible());
}

// The main window's progress bar failing at every step of an open.
struct FailingProgress : testing_support::QuietMainDisplays {
    void setProgress(int) override { core::fail("Progress failed"); }
};

TEST_F(ProjectOpen, AfterARepairAFailingStepEndsTheOpenOtherwiseItIsLogged) {
    FailingProgress failing;
    // The readable case carries no bytes because its file is written by writeProject. Only the
    // repaired case needs the damaged sample.
    const std::tuple<const char *, QByteArray, bool> cases[] = {
        {"readable file", QByteArray(), false},
        {"repaired file", fixture("run1_eof.vpj"), true},
    };
    for (const auto &[what, bytes, repaired] : cases) {
        SCOPED_TRACE(what);
        if (repaired)
            writeFile("run1.vpj", bytes);
        else
            writeProject("run1.vpj", datasetBlock(sampleDataset(220)));
        fakes->messages->shown.clear();
        fakes->messages->answers = {Answer::No};
        // The two flags start out opposite to what a completed open leaves, so their values
        // afterwards tell whether the open got that far.
        app().log.Unsaved_Log_File = true;
        app().log.First_Important_Log_File_Change = false;
        // The log window is fetched before the failing display is installed, so the failure
        // strikes during the open and not while the window is being set up.
        log();
        core::Installed<ui::MainDisplays>::set(&failing);
        log().files().Open_File(path("run1.vpj"));

        EXPECT_EQ(fakes->messages->sawText("System could not repair the file"), repaired);
        // Both progress bars have to be hidden on either path, also when a step failed while they
        // were in use.
        EXPECT_FALSE(log().ProgressBar1.visible());
        EXPECT_FALSE(mainwin::MainWindowParts{}.progressBar().visible());
        if (repaired) {
            // After a repair the failing step is reported as if the repair itself had failed, with
            // the step's own text as the title, and the open ends with no current file.
            EXPECT_EQ(fakes->messages->shown.back().title, "Progress failed");
            EXPECT_EQ(fakes->messages->shown.back().icon, platform::Icon::Critical);
            EXPECT_TRUE(app().log.Current_file_name.isEmpty());
            EXPECT_EQ(log().caption(), kTitlePrefix);
            EXPECT_TRUE(app().log.Unsaved_Log_File) << "the open ended before the flags";
            EXPECT_FALSE(app().log.First_Important_Log_File_Change);
        } else {
            EXPECT_EQ(app().log.Current_file_name, "run1.vpj");
            EXPECT_FALSE(app().log.Unsaved_Log_File);
            EXPECT_TRUE(app().log.First_Important_Log_File_Change);
            // Without a repair the failure is only written to the debug lines and the open runs to
            // its end. The step's text follows the fixed part directly, without a space.
            EXPECT_TRUE(debugLines().contains("Error in Open FileProgress failed"));
        }
    }
}

} // namespace
