// The log window's frame: its start, the log folder it chooses, closing and the save
// question at exit, the live/click choice with its timer, drops and the menus.
#include <gtest/gtest.h>

#include "LogWindowFixture.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/HelpLinks.h"
#include "core/IniStore.h"
#include "diagnostics/KV_Log_HS.h"
#include "logwin/Display.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/KV_Setting_Summary.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogMenus.h"
#include "logwin/LogOnlinePanel.h"
#include "mainwin/LiveDataPanel.h"
#include "mainwin/MainWindowParts.h"
#include "project/ProjectDocument.h"
#include "settings/KV_settings.h"
#include "ui/WindowPort.h"

using namespace testing_support;
using platform::Answer;

namespace {

// Drives the log window through its own forms, menus and panels, then reads the outcome back from
// the shared application state, the fake platform's messages and the files in a temporary folder.
// Tests of the start-up set their state first and then call started(), because the folder choice
// and the opening of the default file happen inside that call. The folder test also calls
// restart() before each case, so that nothing stored by one case decides the next. Answers to
// questions and file dialogs must be queued before the click or call that raises them.
class LogWindowShell : public LogWindowFixture {
protected:
    // Built from the fake's documents folder at each call, so it follows a test that moves that
    // folder and a restart() that replaces the fakes.
    QString userFolder() const { return fakes->folders->documents + "/Velmora/Logfiles"; }
    // Reads through the ini access itself, so a test sees what was really stored and not only the
    // folder held in memory.
    QString storedLogDir() const {
        QString v;
        core::Read_ini_value("Default_Logdir", v);
        return v;
    }
    // A fresh program run over the same folders, without a stored preference.
    void restart() {
        // Removed before the new App exists, so that the Default_Logdir of one case cannot choose
        // the folder of the next.
        QFile::remove(programFile("RX30.ini"));
        restarted_ = std::make_unique<FakePlatform>(tmp.path());
        // The App receives only what release() returns. The FakePlatform itself stays with
        // restarted_, and fakes must point at it before a test arranges anything, or the settings
        // would go to the former platform.
        fakes = restarted_.get();
        app::App::install(std::make_unique<app::App>(restarted_->release()));
        // The folders are kept over a restart, so the old debug log is still there. Starting it
        // afresh lets a test count the notes of one run; otherwise the notes of earlier cases
        // would add up.
        QFile::remove(programFile("Debug_file.log"));
        app().debugLog.open(programFile("Debug_file.log"));
    }
    // The window as the program's start-up leaves it.
    logwin::KV_Log &started() {
        ui::windowPort().showAndHideLogWindow();
        return log();
    }
    QStringList calls;
    // The hook belongs to one window object. A close that unloads the window takes the hook with
    // it, so a test that gets a new window from log() has to call this again.
    void listen() {
        log().entryHook = [this](const QString &op) { calls << op; };
    }

private:
    std::unique_ptr<FakePlatform> restarted_;
};

TEST_F(LogWindowShell, TheFirstStartUsesThePerUserFolderAndNamesANewProject) {
    QDir().mkpath(userFolder());
    // Both flags are set beforehand, so that finding them false after the start shows that the
    // start cleared them.
    app().log.Unsaved_Log_File = app().log.First_Important_Log_File_Change = true;
    logwin::KV_Log &w = started();

    QFile marker(userFolder() + "/Velmora_log_folder_creator.vpj");
    // Opened without the Text flag, so the CR LF at the end of the line is compared as it stands
    // in the file.
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    const QByteArray line = marker.readAll();
    EXPECT_TRUE(line.startsWith("RX30 File created: ")) << line.constData();
    EXPECT_TRUE(line.endsWith("12:34:56\r\n")) << line.constData();
    EXPECT_EQ(storedLogDir(), userFolder());
    EXPECT_EQ(app().core.Log_folder, userFolder());
    EXPECT_EQ(w.files().File1.path(), userFolder());
    EXPECT_EQ(project::document().log().Log_save_folder, userFolder())
        << "a save before any open stays in the log folder";

    EXPECT_EQ(app().log.Current_file_name, newProjectName());
    EXPECT_EQ(w.caption(), kPrefix + newProjectName());
    EXPECT_EQ(app().logView.rows.StartRow, 1);
    // With no file opened the view still spans two rows, 1 to 2, rather than being empty.
    EXPECT_EQ(app().logView.rows.StopRow, 2);
    EXPECT_TRUE(app().logView.Log_controls_ready);
    EXPECT_TRUE(app().logView.Default_file_allowed);
    EXPECT_FALSE(app().log.Unsaved_Log_File || app().log.First_Important_Log_File_Change ||
                 app().log.New_UnSaved_Logg_File || app().log.Changed_LogMem_Sensors);
    EXPECT_TRUE(fakes->messages->shown.empty());
    EXPECT_EQ(w.chart().MSChart1.columnLabel(1), "Select a signal to view") << "the chart was drawn";
}

// The per-user folder is made when missing; only a home where it cannot be made leaves
// the logs in the program folder, and the debug log says so.
TEST_F(LogWindowShell, TheLogFolderIsTheStoredOneElseTheUsersOneMadeWhenMissing) {
    // The three places in the order the start prefers them: the stored folder if it exists, then
    // the per-user one, then the program folder.
    enum class Where { Stored, User, Program };
    struct Case {
        const char *what;
        QString stored;
        bool unwritableHome, debug;
        Where where;
    };
    // Made once, outside the documents folder that each case deletes, so it exists for every case
    // that stores it.
    const QString kept = tmp.filePath("logs");
    QDir().mkpath(kept);
    // A home whose documents folder lies under a plain file: nothing can be made there,
    // whoever runs the test.
    write(tmp.filePath("not-a-folder"), "x");
    const Case cases[] = {
        {"stored folder", kept, false, false, Where::Stored},
        {"stored with a trailing slash", kept + "/", false, false, Where::Stored},
        {"stored folder deleted", tmp.filePath("gone"), false, false, Where::User},
        {"no per-user folder", "", false, false, Where::User},
        {"home not writable", "", true, false, Where::Program},
        {"home not writable, debug mode", "", true, true, Where::Program},
        {"stored folder deleted, home not writable", tmp.filePath("gone"), true, false, Where::Program},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // Takes away the folder and marker an earlier case made, so a marker found below comes
        // from this start. It has to run before documents is pointed elsewhere, while the path
        // still names the real folder.
        QDir(fakes->folders->documents).removeRecursively();
        if (c.unwritableHome) fakes->folders->documents = tmp.filePath("not-a-folder/Documents");
        // Set after restart(), which installs a new App and with it a new core state.
        app().core.Debug_mode = c.debug;
        // Also after restart(), which deletes the ini file. For an empty value nothing is written,
        // so the key is missing rather than stored empty.
        if (!c.stored.isEmpty()) core::Write_ini_value("Default_Logdir", c.stored);
        logwin::KV_Log &w = started();
        // The case stored with a trailing slash expects kept without it, so the slash must be gone
        // from the folder in use as well as from the value stored again.
        const QString expected = c.where == Where::Stored ? kept
                                 : c.where == Where::User ? userFolder()
                                                          : fakes->folders->program;
        EXPECT_EQ(app().core.Log_folder, expected);
        EXPECT_EQ(w.files().Dir1.path(), expected);
        EXPECT_EQ(project::document().log().Log_save_folder, expected) << "saves and recordings go there";
        EXPECT_EQ(storedLogDir(), expected) << "the folder is stored";
        // With the home not writable, userFolder() lies below a plain file, so the marker cannot
        // exist there and the check holds for the program folder too.
        EXPECT_EQ(QFile::exists(userFolder() + "/Velmora_log_folder_creator.vpj"), c.where == Where::User);
        EXPECT_EQ(fakes->messages->shown.size(), c.debug ? 1u : 0u) << "a message only in debug mode";
        const QStringList notes = debugLines().filter("logs are saved in the program folder");
        // The note must appear exactly once for a start that falls back to the program folder,
        // with or without debug mode; only the message box depends on that mode.
        EXPECT_EQ(notes.size(), c.where == Where::Program ? 1 : 0) << debugLines().join("\n").toStdString();
        EXPECT_TRUE(debugLines().filter("Error in").isEmpty());
    }
}

TEST_F(LogWindowShell, TheDefaultSettingsFileIsOpenedWithoutQuestionsUnderTheNewName) {
    // The file holds 3 rows, which Log_rows shows below, and the dataset number 220 that the
    // program is set to on the next line.
    write(programFile("RX30_Default_Project_Settings.vpj"), projectBytes(3, 220));
    app().core.Dataset_ID = 220;
    // Starts as true, so the false expected below can only come from opening the default file.
    app().core.Settings_valid = true;
    logwin::KV_Log &w = started();
    EXPECT_TRUE(fakes->messages->shown.empty());
    EXPECT_EQ(app().log.session.Log_rows, 3);
    EXPECT_EQ(app().log.texts.Readable_settings_read.contains("Box: RX30"), true);
    EXPECT_EQ(app().imageState.CardBytes[10], 10) << "its settings went into the image";
    EXPECT_FALSE(app().core.Settings_valid) << "the default file's settings were not chosen";
    EXPECT_EQ(app().log.Current_file_name, newProjectName());
    EXPECT_EQ(w.caption(), kPrefix + newProjectName());
    EXPECT_FALSE(app().log.Unsaved_Log_File || app().log.First_Important_Log_File_Change);
}

TEST_F(LogWindowShell, WithoutTheDefaultSettingsFileTheStartStillFinishes) {
    logwin::KV_Log &w = started();
    EXPECT_TRUE(fakes->messages->shown.empty()) << "no repair of a file that is not there";
    EXPECT_EQ(w.caption(), kPrefix + newProjectName());
    EXPECT_TRUE(debugLines().filter("Error in").isEmpty());
}

TEST_F(LogWindowShell, ClosingHidesWhileTheProgramRunsAndAsksAtExit) {
    // The first five flags are the state before the close and answer is the reply waiting in the
    // queue; asked and closes are what must follow.
    struct Case {
        const char *what;
        bool exiting, online, unsaved, important, compare;
        Answer answer;
        bool asked, closes;
    };
    // The question needs all of exiting, unsaved and important, and no compare mode. The last two
    // rows each break one of these conditions and queue a Yes, so a question asked wrongly would
    // also leave a saved file behind.
    const Case cases[] = {
        {"running", false, false, true, true, false, Answer::No, false, false},
        {"running, online", false, true, true, true, false, Answer::No, false, false},
        {"exit, edited, answered No", true, false, true, true, false, Answer::No, true, true},
        {"exit, edited, answered Yes", true, false, true, true, false, Answer::Yes, true, true},
        {"exit, only edited", true, false, true, false, false, Answer::Yes, false, true},
        {"exit, compare mode", true, false, true, true, true, Answer::Yes, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Fetched anew in each round, because a case that closes unloads the window and the next
        // one needs a fresh one.
        logwin::KV_Log &w = log();
        listen();
        calls.clear();
        fakes->messages->shown.clear();
        w.show();
        app().core.Exiting = c.exiting;
        app().stream.Box_Online = c.online;
        app().log.Unsaved_Log_File = c.unsaved;
        app().log.First_Important_Log_File_Change = c.important;
        app().logView.Compare_mode = c.compare;
        app().log.Current_file_name = "run1.vpj";
        // The name and this folder together give the path that a Yes saves to, which is where the
        // test looks for run1.vpj.
        project::document().setSaveFolder(tmp.path());
        // Assigned, not appended: the answer left over from a case that asks nothing must not
        // reach the next question.
        fakes->messages->answers = {c.answer};
        // Loads the log setup, so that its being gone after the close is the work of the close.
        ui::form<logwin::KV_Log_Setup>();
        app().logView.Log_window_open = true;

        // Returns whether the window was unloaded. While the program runs the close is refused:
        // the result is false and the window is hidden but still loaded.
        const bool closed = app().forms.close<logwin::KV_Log>();
        EXPECT_EQ(closed, c.closes);
        EXPECT_FALSE(app().stream.Box_Online) << "online logging stops first";
        EXPECT_EQ(fakes->messages->sawText("Do you want to save current project file: run1.vpj?"), c.asked);
        EXPECT_EQ(exists("run1.vpj"), c.asked && c.answer == Answer::Yes);
        if (!c.closes) {
            EXPECT_FALSE(w.shown());
            EXPECT_TRUE(app().forms.loaded<logwin::KV_Log>());
        } else {
            EXPECT_FALSE(app().forms.loaded<logwin::KV_Log>());
            EXPECT_FALSE(app().forms.loaded<logwin::KV_Log_Setup>()) << "the log setup goes with it";
            EXPECT_FALSE(app().logView.Log_window_open);
        }
        // Without this, the file saved by the Yes case would still be there in the next case,
        // which expects none.
        QFile::remove(path("run1.vpj"));
        app().core.Exiting = false;
        app().stream.Box_Online = false;
    }
}

TEST_F(LogWindowShell, LiveDataFollowsTheNewestRowClickDataLeavesTheDisplay) {
    logwin::KV_Log &w = log();
    listen();
    EXPECT_TRUE(w.online().Log_data_option[0].value()) << "Live data by design";
    EXPECT_FALSE(w.online().stream().tick.timerEnabled()) << "only online";

    // The newest row received: its engine speed reaches the current values when the
    // stream tells its rows.
    const mainwin::MainWindowParts main = mainwin::MainWindowParts::built();
    // The counter names row 7 as the newest, and 2500 is put into that same row; the current
    // values can only show 2500 if they are taken from it.
    app().stream.Online_row_counter = 7;
    app().log.session.LogArray.at(7, app().log.Signal_channel_RPM) = 2500;
    // Tells the rows directly, since the stream's timer is off while offline and no tick would do
    // it.
    const auto rowsTold = [&] {
        core::ErrorScope es(QString{});
        w.online().stream().tellRows(7, es);
    };

    // Click data is tried first, while the current engine speed is still 0. The other way round,
    // 2500 would already stand there and the check could not tell a skipped update from a done
    // one.
    w.online().Log_data_option[1].setValue(true);
    EXPECT_TRUE(app().logView.Click_data_mode);
    EXPECT_FALSE(w.online().Log_data_option[0].value());
    rowsTold();
    EXPECT_FALSE(main.liveData().Frame_Log_Data.visible()) << "the clicked row stays on the main window";
    EXPECT_EQ(app().log.Current_signal_value.RPM, 0);

    w.online().Log_data_option[0].setValue(true);
    EXPECT_FALSE(app().logView.Click_data_mode);
    rowsTold();
    EXPECT_TRUE(main.liveData().Frame_Log_Data.visible());
    EXPECT_EQ(app().log.Current_signal_value.RPM, 2500);
}

TEST_F(LogWindowShell, ADropOpensOnlyTheFirstFile) {
    logwin::KV_Log &w = log();
    write(path("a.vpj"), projectBytes());
    write(path("b.vpj"), projectBytes());
    fakes->messages->answers = {Answer::No};
    // Any further file opened would replace the current name, so a.vpj still standing there shows
    // that b.vpj and c.vpj were left alone. c.vpj is not even written.
    w.Form_OLEDragDrop({path("a.vpj"), path("b.vpj"), path("c.vpj")});
    EXPECT_EQ(app().log.Current_file_name, "a.vpj");

    const QString before = app().log.Current_file_name;
    fakes->messages->shown.clear();
    w.Form_OLEDragDrop({});
    EXPECT_EQ(app().log.Current_file_name, before) << "a drop without a file is ignored";
    EXPECT_TRUE(fakes->messages->shown.empty());

    app().stream.Box_Online = true;
    w.Form_OLEDragDrop({path("b.vpj")});
    // Comparing the whole list shows that the refusal is the only message: the drop stops before
    // any question of an open.
    EXPECT_EQ(fakes->messages->texts(), QStringList{"Can not open log file during Online mode"});
    app().stream.Box_Online = false;
}

TEST_F(LogWindowShell, TheMenusShowTheirWindows) {
    logwin::KV_Log &w = log();
    auto &settings = ui::form<settings::KV_settings>();
    // Minimized first, so that the click has to restore the window and not merely show it.
    settings.setWindowState(ui::WindowState::Minimized);
    w.menus().Box_Settings_mnu.click();
    EXPECT_TRUE(settings.shown());
    EXPECT_EQ(settings.windowState(), ui::WindowState::Normal);

    w.menus().Log_View_Main.click();
    EXPECT_TRUE(mainwin::MainWindowParts{}.form().shown());
    w.menus().setup_log.click();
    EXPECT_TRUE(ui::form<logwin::KV_Log_Setup>().shown());
    w.menus().Sensor_settings_mnu.click();
    EXPECT_TRUE(ui::form<logwin::KV_Sensor_Editor>().shown());

    w.menus().Car_Settings_mnu.click();
    EXPECT_TRUE(ui::form<logwin::KV_CarSettings>().shown());

    w.menus().mnu_Live_Data.click();
    EXPECT_TRUE(ui::form<logwin::Display>().shown());

    w.menus().Oscilloscope.click();
    EXPECT_TRUE(ui::form<diagnostics::KV_Log_HS>().shown());
    // Help opens the main window's manual.
    w.menus().Help_File.click();
    // The fake shell records what it is asked to open. A list with this single entry also shows
    // that none of the earlier clicks opened anything through it.
    EXPECT_EQ(fakes->shell->opened, QStringList{core::manualPath()});
    EXPECT_FALSE(w.menus().mnu_ONLINE_Status.enabled());
    EXPECT_EQ(w.menus().mnu_ONLINE_Status.caption(), "OFFLINE");
}

// The settings-only open asks for the log set-up; the open after it is a whole one again.
TEST_F(LogWindowShell, OpenEngineTuningOnlyAsksForTheLogSetupAndTheNextOpenIsWhole) {
    logwin::KV_Log &w = log();
    write(path("run1.vpj"), projectBytes());
    // Both questions are compared whole, so they must be spelled exactly as the program shows
    // them.
    const QString setupQuestion =
        "Do you want to use log settings and sensor definitons from this project file?";
    const QString settingsQuestion = "Do you want to use tuning settings from this project file?";
    fakes->fileDialogs->openAnswers = {path("run1.vpj")};
    fakes->messages->answers = {Answer::No};
    w.menus().Log_File_Open_OnlySettings_mnu.click();
    // value(0) gives an empty string when no message came, so a missing question fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(fakes->messages->texts().value(0), setupQuestion);
    fakes->messages->shown.clear();
    // The same file is chosen both times, so a different first question can only come from the
    // menu command, and nothing of the settings-only choice may remain from the first open.
    fakes->fileDialogs->openAnswers = {path("run1.vpj")};
    fakes->messages->answers = {Answer::No};
    w.menus().Log_File_Open.click();
    EXPECT_EQ(fakes->messages->texts().value(0), settingsQuestion);
}

TEST_F(LogWindowShell, ThePanelsAndTheDebugBoxToggle) {
    logwin::KV_Log &w = log();
    // Each panel is compared with its own state before the click, so the test holds whichever of
    // them start visible.
    const bool before[] = {w.files().frame_File.visible(), w.files().File_Info_Frame.visible(),
                           w.files().File_Info_Frame_tmp.visible()};
    w.menus().View_open_file_window.click();
    EXPECT_EQ(w.files().frame_File.visible(), !before[0]);
    EXPECT_EQ(w.files().File_Info_Frame.visible(), !before[1]);
    EXPECT_EQ(w.files().File_Info_Frame_tmp.visible(), !before[2]);

    EXPECT_FALSE(w.Text4.visible());
    w.Form_KeyPress(4);
    EXPECT_TRUE(w.Text4.visible());
    // An ordinary character must leave the box as it is; only the character code 4 switches it, on
    // at the first press and off at the second.
    w.Form_KeyPress('d');
    EXPECT_TRUE(w.Text4.visible());
    w.Form_KeyPress(4);
    EXPECT_FALSE(w.Text4.visible());
}

// The developer's aids: the design text, the row range on a press on the background,
// a double click hiding a box; and the recording buttons' tool tips.
TEST_F(LogWindowShell, TheDebugAidsAndTheRecordingTips) {
    logwin::KV_Log &w = log();
    EXPECT_EQ(w.Text4.text(), "Text4 For debugging only\r\n");
    auto &s = app().log.session;
    // Five different numbers, the row count 42 included, so two values written in the wrong order
    // would show in the text.
    app().logView.rows = {3, 40, 1, 41};
    s.Log_rows = 42;
    w.mouse.onMouseDown(1, 0, 100, 100);
    EXPECT_EQ(w.Text4.text(), "3\r\n40\r\n1\r\n41\r\n42\r\n");
    EXPECT_FALSE(w.Text4.visible()) << "filled, not shown";
    for (ui::TextBox *box : {&w.Text4, &w.txt_Debugg, &w.online().txt_NoConnection_alert}) {
        // Made visible first, since hiding a box that is already hidden would prove nothing.
        box->setVisible(true);
        box->dblClick();
        EXPECT_FALSE(box->visible()) << box->name().toStdString();
    }
    EXPECT_EQ(w.online().cmd_Start_Recording.toolTip(),
              "Starts recording of log data, and saves it to 5 minutes files");
    EXPECT_EQ(w.online().cmd_Stop_Recording.toolTip(), "temporarely paus the recording of log data.");
}

TEST_F(LogWindowShell, SystemSettingsNeedsTheFilesReport) {
    logwin::KV_Log &w = log();
    // No file was opened, so there is no settings text to report, and the message takes the place
    // of the report.
    w.menus().System_settings.click();
    EXPECT_EQ(fakes->messages->texts(), QStringList{"No system settings detected in file"});
}

// The report comes from the engine: a closed viewer is not opened unseen to build it, an
// open one in its log-file view shows the report again, as its own button would.
TEST_F(LogWindowShell, SystemSettingsShowsTheReportAndLoadsNoViewer) {
    logwin::KV_Log &w = log();
    // Replaces the system's own name with a fixed text, so the report is the same on every machine
    // and the test can find the part that does not come from the file.
    app().reportSources.osCaption = [] { return QString("Linux test"); };
    app().log.texts.Readable_settings_read = "[readable_settings]\r\n[end readable_settings]\r\n";
    // The closed case has to come first: once the viewer is loaded it stays loaded, and the check
    // that the menu loads none could no longer hold.
    for (const bool viewerOpen : {false, true}) {
        SCOPED_TRACE(viewerOpen ? "viewer open" : "viewer closed");
        fakes->messages->shown.clear();
        // Puts the viewer into its log view, so that Log_view_shown being false afterwards shows
        // that the menu click switched it back.
        if (viewerOpen) ui::form<logwin::KV_Setting_Summary>().cmd_View_Log_Settings.click();
        w.menus().System_settings.click();
        const QStringList shown = fakes->messages->texts();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith("[readable_settings]")) << shown[0].toStdString();
        EXPECT_TRUE(shown[0].contains("Linux test"));
        // Checked before ui::form is used below, because that call loads the viewer when it is not
        // there.
        EXPECT_EQ(ui::forms().loaded<logwin::KV_Setting_Summary>(), viewerOpen);
        if (viewerOpen) {
            auto &viewer = ui::form<logwin::KV_Setting_Summary>();
            EXPECT_FALSE(viewer.Log_view_shown);
            EXPECT_EQ(viewer.txt_SettingSummary.text(), shown[0]);
        }
    }
}

} // namespace
