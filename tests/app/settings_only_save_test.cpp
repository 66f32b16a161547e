// The settings-only save with a recording open: it never replaces the recording's rows
// unless the tuner was told exactly that. On a fresh installation.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/FreshInstallApp.h"
#include "app/FuelCellEdit.h"
#include "core/Context.h"
#include "core/CoreState.h"
#include "logwin/KV_Log.h"
#include "logwin/LogFilePanel.h"
#include "mainwin/MainMenus.h"
#include "project/DatasetSection.h"
#include "project/ProjectCutter.h"
#include "support/FakePlatform.h"
#include "ui/Env.h"
#include "ui/Shortcuts.h"

using namespace testing_support;

namespace {

// Over 999, so that the question has to show the count with its thousands separator, as 1,001.
constexpr int kRecordedRows = 1001;
// Only the start of the message; the test compares it with startsWith, so text may follow.
const QString kRecordingQuestion = QStringLiteral(
    "run.vpj holds log settings and a recording of 1,001 rows; replacing it keeps only the engine "
    "settings.");

// Each test starts with run.vpj on disk and open, holding 1001 rows, and with its bytes and the
// folder's file names kept for comparison.
class SettingsOnlySave : public FreshInstall {
protected:
    // The order matters: the rows are filled in memory, saved as a project, then opened from the
    // file, so that the tests start from a recording that was really loaded.
    void SetUp() override {
        FreshInstall::SetUp();
        w = startProgram();
        recording = core::state().Log_folder + "/run.vpj";
        auto &session = log().session;
        session.Log_rows = kRecordedRows;
        // Rows count from 1 and columns from 0; each cell holds r + c, so row 1001 ends with 1051
        // in column 50.
        for (int r = 1; r <= kRecordedRows; ++r)
            for (int c = 0; c < 51; ++c)
                session.LogRawArray.at(r, c) = r + c;
        // Answers are queued before the click, because the dialog takes its answer while the
        // command runs.
        fakes->fileDialogs->saveAnswers.push_back(recording);
        w.menus().mnu_Save_As_Project_Click();
        // Opened again as a recorded part is, its tuning settings taken.
        fakes->fileDialogs->openAnswers.push_back(recording);
        fakes->messages->answers.push_back(platform::Answer::Yes);
        w.menus().mnu_OpenProject_Click();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its recording.
        ASSERT_EQ(log().session.Log_rows, kRecordedRows);
        // Taken after the reopening, this is the state every later "unchanged" check compares
        // with.
        recorded = contents();
        ASSERT_EQ(project::countLines(project::cutLogData(QByteArrayView(recorded))), kRecordedRows);
        filesBefore = files();
        // Drops the messages of the set-up, so that each test sees only its own.
        newMessages();
    }
    // Without a path it reads the recording; a file that can't be opened gives an empty array,
    // which then fails the comparison with the recorded bytes.
    QByteArray contents(const QString &path = {}) const {
        QFile f(path.isEmpty() ? recording : path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The dataset byte of the fuel cell the edits type into, as the file at `path` holds it.
    int savedFuelCell(const QString &path) const {
        // Cuts out just the dataset block and parses it; -1 reports a block that is not valid.
        const project::DatasetParse saved =
            project::parseDatasetSection(project::cutBlock(contents(path), core::kDatasetSection).text);
        return saved.valid ? saved.bytes[size_t(editedFuelByte())] : -1;
    }
    // Ctrl+S in `form`; true when it asked for a name.
    bool ctrlS(ui::Form &form) {
        // A dialog adds its title to the fake's list, so a longer list after the shortcut means a
        // name was asked for.
        const qsizetype dialogs = fakes->fileDialogs->titles.size();
        EXPECT_TRUE(ui::fireShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_S)));
        return fakes->fileDialogs->titles.size() > dialogs;
    }
    // Sorted by name, so two listings can be compared directly.
    QStringList files() const {
        return QDir(core::state().Log_folder).entryList({"*.vpj"}, QDir::Files, QDir::Name);
    }
    mainwin::MainWindowParts w;
    QString recording;
    QByteArray recorded;
    QStringList filesBefore;
};

TEST_F(SettingsOnlySave, ProposesAnotherNameAndACancelledDialogChangesNothing) {
    // Both commands must behave alike here. No save answer is queued, which makes the fake dialog
    // count as cancelled.
    for (auto save : {&mainwin::MainMenus::File_save_Click, &mainwin::MainMenus::File_save_as_Click}) {
        fakes->fileDialogs->proposedNames.clear();
        (w.menus().*save)(); // the dialog is cancelled
        ASSERT_EQ(fakes->fileDialogs->proposedNames.size(), 1);
        EXPECT_NE(fakes->fileDialogs->proposedNames[0], "run.vpj");
        EXPECT_EQ(contents(), recorded);
        EXPECT_EQ(files(), filesBefore);
    }
    // Cancelling at the name also means the question about the recording never comes up.
    EXPECT_EQ(joined(newMessages()), "");
}

// A save of the settings alone names what it wrote: the recording keeps its name, its
// caption and its place in the list; the main window's next Ctrl+S writes the settings
// file in place, and the log window's Ctrl+S writes the recording under its own name.
TEST_F(SettingsOnlySave, TheRecordingKeepsItsNameAndCtrlSThenSavesEachInPlace) {
    auto &logWindow = ui::form<logwin::KV_Log>();
    const QString settings = core::state().Log_folder + "/run_settings.vpj";
    const QString logCaption = logWindow.caption();
    // A change that belongs to the recording: its text must stay out of run.vpj until the log
    // window saves, and is looked for there afterwards.
    log().Log_Settings_Tab[4][2] = "pull A";
    log().Unsaved_Log_File = true;
    editFuelMap(w);
    fakes->fileDialogs->proposedNames.clear();
    fakes->fileDialogs->saveAnswers.push_back(settings);
    EXPECT_TRUE(ctrlS(w.form()));
    EXPECT_EQ(fakes->fileDialogs->proposedNames, QStringList{"run_settings.vpj"});
    EXPECT_EQ(savedFuelCell(settings), fuelCell());
    // No rows in the new file: it took the engine settings without the recording.
    EXPECT_EQ(project::countLines(project::cutLogData(QByteArrayView(contents(settings)))), 0);
    EXPECT_EQ(log().Current_file_name, "run.vpj");
    EXPECT_EQ(logWindow.caption(), logCaption);
    EXPECT_EQ(logWindow.files().File1.fileName(), "run.vpj");
    EXPECT_EQ(w.form().caption(), core::state().Title_prefix + "run_settings.vpj");
    EXPECT_TRUE(log().Unsaved_Log_File) << "the recording's change is not saved";
    EXPECT_EQ(contents(), recorded);

    // A further edit gives the second Ctrl+S something new to write; no save answer is queued, as
    // no dialog may open.
    editFuelMap(w);
    EXPECT_FALSE(ctrlS(w.form())) << "the file just written, in place";
    EXPECT_EQ(savedFuelCell(settings), fuelCell());
    EXPECT_EQ(contents(), recorded);

    // Kept to show that the log window's save leaves the settings file alone.
    const QByteArray settingsFile = contents(settings);
    EXPECT_FALSE(ctrlS(logWindow.form()));
    // The log window's save writes everything to the recording: its 1001 rows, the changed log
    // setting and the current fuel cell.
    EXPECT_EQ(project::countLines(project::cutLogData(QByteArrayView(contents()))), kRecordedRows);
    EXPECT_TRUE(contents().contains("pull A"));
    EXPECT_EQ(savedFuelCell(recording), fuelCell());
    EXPECT_EQ(contents(settings), settingsFile);
    // Cleared only by this save; the settings-only save above had to leave it set.
    EXPECT_FALSE(log().Unsaved_Log_File);
    EXPECT_EQ(joined(newMessages()), "");
    EXPECT_EQ(joined(errorLines()), "");
}

// Yes comes last because it replaces the file: the cases before it need the recording whole, both
// for the question to name its rows and for the byte comparison.
TEST_F(SettingsOnlySave, ChoosingTheRecordingAsksNamingItsRowsAndOnlyYesReplacesIt) {
    struct Case {
        const char *what;
        // Empty means no answer is queued, so the box's own default applies, which the
        // YesNoDefaultNo buttons make No.
        std::optional<platform::Answer> answer;
        bool replaced;
    } cases[] = {{"No", platform::Answer::No, false},
                 {"the default (Enter)", std::nullopt, false},
                 {"Yes", platform::Answer::Yes, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fakes->fileDialogs->saveAnswers.push_back(recording);
        if (c.answer) fakes->messages->answers.push_back(*c.answer);
        w.menus().File_save_Click();
        const QStringList messages = newMessages();
        // Exactly one message per save; the assertion also guards the access to messages[0].
        ASSERT_EQ(messages.size(), 1) << joined(messages);
        EXPECT_TRUE(messages[0].startsWith(kRecordingQuestion)) << joined(messages);
        EXPECT_EQ(fakes->messages->shown.back().buttons, platform::Buttons::YesNoDefaultNo);
        if (c.replaced) {
            // After Yes the rows are gone, but the file still holds a dataset section, so it was
            // rewritten and not just emptied.
            EXPECT_EQ(project::countLines(project::cutLogData(QByteArrayView(contents()))), 0);
            EXPECT_TRUE(contents().contains("[log_dataset]"));
        } else {
            EXPECT_EQ(contents(), recorded);
        }
    }
    EXPECT_EQ(joined(errorLines()), "");
}

} // namespace
