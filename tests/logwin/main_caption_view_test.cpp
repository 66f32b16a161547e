// The main window's title names where its settings are after each command that moves them,
// as its real window shows it; the log window's title names the log, which a save of the
// settings alone leaves alone.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "ProjectFixture.h"
#include "app/App.h"
#include "core/Context.h"
#include "core/CoreState.h"
#include "logwin/KV_Log.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogOnlinePanel.h"
#include "mainwin/MainWindowParts.h"
#include "project/ProjectDocument.h"
#include "support/FakePlatform.h"
#include "support/QtViews.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

using namespace testing_support;
using platform::Answer;

namespace {

// Runs save and open commands one after another and compares the titles that the Qt windows really
// show. Each row of the table holds a command, the main title it must leave and whether the log
// title must stay. Before each command the loop resets the shared stream and log state and gives
// both windows the same neutral caption, so an untouched title can be told from a new one. All
// rows share one fixture, so whatever a command changes must be undone by that reset or by the row
// itself.
const QString kBefore = QStringLiteral("before");
// Put together from the unit name A:B, the date 2024/05/01, the time 12:34:56 and the part number
// 1. Colons and slashes do not reach the file name: A:B becomes A-B, and the time is written with
// dots.
const QString kFirstPart = QStringLiteral("A-B_2024-05-01_12.34.56_001.vpj");

class MainCaption : public ProjectFixture {
protected:
    MainCaption() : views(installQtViews()), main(mainwin::MainWindowParts::built()) {
        app().core.Log_folder = tmp.path();
        app().core.Dataset_ID = 220;
        app().log.Log_Settings_Tab[20][2] = "A:B";
        main.form().show();
        log().show();
    }
    QString title(const ui::Form &form) {
        // Pending redraws are carried out first, so that a caption just set on the form has
        // reached its Qt window.
        ui::qt::flushRedraws();
        const ui::qt::FormWindow *w = views->windowOf(form);
        // A form without a window gives a text that no case expects, so the comparison fails
        // instead of the test crashing.
        return w ? w->windowTitle() : QStringLiteral("<no window>");
    }
    // Rows count from 1, and channel 0 of each holds its own row number.
    void recordRows(int n) {
        for (int r = 1; r <= n; ++r)
            app().log.session.LogRawArray.at(r, 0) = r;
        app().log.session.Log_rows = n;
    }
    // Only sets the flags that the save looks at; no connection is opened.
    void online(bool recording) {
        app().stream.Box_Online = true;
        app().stream.Box_Online_Recording = recording;
    }

    // Must stay declared before main: members are initialised in this order, and the Qt views have
    // to be installed before the main window is built.
    ui::qt::QtViewHost *views;
    mainwin::MainWindowParts main;
};

TEST_F(MainCaption, EachCommandNamesWhereTheSettingsAreInTheMainTitle) {
    struct Case {
        const char *what;
        std::function<void()> command;
        // Empty: the title is left as it was.
        QString mainTitle;
        // False means that the log title is not checked, not that it must change.
        bool logTitleKept;
    };
    const Case cases[] = {
        {"File > Save", [this] { log().files().Save_File(path("run1.vpj")); }, kTitlePrefix + "run1.vpj",
         false},
        {"Save As",
         [this] {
             fakes->fileDialogs->saveAnswers = {path("named.vpj")};
             log().files().Log_File_Save_As_Click();
         },
         kTitlePrefix + "named.vpj", false},
        {"settings saved alone beside a recording",
         [this] {
             // With three rows present there is a recording that the settings-only save leaves
             // out, and the log title must go on naming it.
             recordRows(3);
             log().files().Save_File(path("tune.vpj"), core::FileScope::SettingsOnly);
         },
         kTitlePrefix + "tune.vpj", true},
        {"a base map written over",
         [this] {
             const QString folder = QDir(programFile("")).filePath("Basemaps");
             QDir().mkpath(folder);
             log().files().Save_File(folder + "/base.vpj");
         },
         {},
         true},
        {"the default settings file",
         [this] {
             // The mode is switched back here because the reset in the loop does not cover it;
             // left on, it would reach the saves of the following rows.
             log().files().Default_file_mode = true;
             log().files().Save_File(programFile("RX30_Default_Project_Settings.vpj"));
             log().files().Default_file_mode = false;
         },
         {},
         true},
        {"a recording's part saved on DISCONNECT", [this] { log().online().saveRecordingPart(); },
         kTitlePrefix + kFirstPart, false},
        {"a long recording's part saved while it records",
         [this] {
             // Part 001 is saved and the recording goes on in part 002, so the title already names
             // the new part, with the star for not yet saved. Without recording, in the next row,
             // it stays with 001 and has no star.
             online(true);
             log().online().Fast_Save_Long_Log_File();
         },
         kTitlePrefix + "A-B_2024-05-01_12.34.56_002.vpj*", false},
        {"a part saved online, not recording",
         [this] {
             online(false);
             log().online().Fast_Save_Long_Log_File();
         },
         kTitlePrefix + kFirstPart, false},
        {"an open taking the file's settings",
         [this] {
             // The file's dataset number is the 220 that the constructor sets for the program.
             writeProject("taken.vpj", datasetBlock(sampleDataset(220)));
             fakes->messages->answers = {Answer::Yes};
             log().files().Open_File(path("taken.vpj"));
         },
         kTitlePrefix + "Settings loaded from taken.vpj", false},
        {"an open leaving the file's settings",
         [this] {
             writeProject("left.vpj", datasetBlock(sampleDataset(220)));
             fakes->messages->answers = {Answer::No};
             log().files().Open_File(path("left.vpj"));
         },
         kTitlePrefix + "Tuning settings do not come from current log file", false},
    };
    int folder = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A part's name is taken once per folder, and a part's save stamps the next part.
        const QString own = QString::number(++folder);
        QDir(tmp.path()).mkpath(own);
        project::document().setSaveFolder(path(own));
        log().files().txt_Log_Date.setText("2024/05/01");
        log().files().txt_Log_time.setText("12:34:56");
        app().stream.Box_Online = app().stream.Box_Online_Recording = false;
        // From zero the next part saved is number 001, as the expected names require.
        app().log.Log_part_counter = 0;
        app().log.Current_file_name = "New_2024.vpj";
        app().log.Unsaved_Log_File = false;
        app().log.session.Log_rows = 0;
        // Set last, after the state is reset, so that only the command can change the titles.
        main.form().setCaption(kBefore);
        log().setCaption(kBefore);
        c.command();
        EXPECT_EQ(title(main.form()), c.mainTitle.isEmpty() ? kBefore : c.mainTitle);
        if (c.logTitleKept) {
            EXPECT_EQ(title(log()), kBefore);
        }
    }
}

} // namespace
