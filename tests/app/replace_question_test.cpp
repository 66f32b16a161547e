// Every command that replaces the settings image asks once before an edit that is
// neither written nor saved is lost: keep it, let it go, or save it first. On a fresh
// installation with one edited fuel cell.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/FuelCellEdit.h"
#include "core/Context.h"
#include "core/CoreState.h"
#include "logwin/KV_Log.h"
#include "logwin/LogFilePanel.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainMenus.h"
#include "project/DatasetSection.h"
#include "project/ProjectCutter.h"
#include "support/FakePlatform.h"
#include "support/FreshInstall.h"
#include "ui/Env.h"

using namespace testing_support;

namespace {

const QString kReplaceQuestionStart = QStringLiteral("The settings hold changes that are neither written");
using platform::Answer;

enum class ReplaceCommand { OpenTuning, BaseMap, OpenProject, DoubleClick, Drop, Read };

class ReplaceQuestion : public FreshInstallFixture {
protected:
    void SetUp() override {
        FreshInstallFixture::SetUp();
        w = startProgram();
        folder = core::state().Log_folder;
        original = fuelCell();
        // A tune saved as the program started: what the file commands bring back.
        tune = logFolder() + "/tune.vpj";
        fakes->fileDialogs->saveAnswers.push_back(tune);
        w.menus().File_save_as_Click();
        ASSERT_TRUE(QFile::exists(tune));
        tuneBytes = contents(tune);
        baseMap = QDir(fakes->folders->program).filePath("Basemaps/4cyl_turbo_2.5bar_MAP.vpj");
        const project::ProjectCut cut = project::cutProjectText(contents(baseMap));
        baseMapCell = project::parseDatasetSection(cut.dataset.text).bytes[size_t(editedFuelByte())];
        // The box holds another value there, so a READ shows it.
        sim->with([&](boxsim::Box &b) { b.image[size_t(editedFuelByte())] = uint8_t(original + 3); });
        newMessages();
    }
    // The user's log folder as the program started (an open moves the current one).
    QString logFolder() const { return folder; }
    static QByteArray contents(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList logFiles() const { return QDir(logFolder()).entryList({"*.vpj"}, QDir::Files, QDir::Name); }
    int questionsAsked() { return int(newMessages().filter(kReplaceQuestionStart).size()); }
    void answer(Answer a) { fakes->messages->answers.push_back(a); }

    // Runs the command with the replace question answered `a`.
    void run(ReplaceCommand command, Answer a) {
        switch (command) {
        case ReplaceCommand::OpenTuning:
            fakes->fileDialogs->openAnswers.push_back(tune);
            answer(a);
            answer(Answer::No); // the file's log settings are not taken
            w.menus().File_open_Click();
            return;
        case ReplaceCommand::BaseMap:
            fakes->fileDialogs->openAnswers.push_back(baseMap);
            answer(a);
            answer(Answer::No); // the map's log settings are not taken
            answer(Answer::Ok); // loaded also for another dataset ID
            w.menus().File_open_Click();
            return;
        case ReplaceCommand::OpenProject:
            fakes->fileDialogs->openAnswers.push_back(tune);
            takeTuning(a);
            w.menus().mnu_OpenProject_Click();
            return;
        case ReplaceCommand::DoubleClick: {
            ui::FileListBox &list = ui::form<logwin::KV_Log>().files().File1;
            // The list shows the user's log folder again, as choosing it in the folder list does.
            core::state().Log_folder = logFolder();
            list.setPath(logFolder());
            list.Refresh();
            list.setListIndex(int(list.items().indexOf("tune.vpj")));
            takeTuning(a);
            list.dblClick();
            return;
        }
        case ReplaceCommand::Drop:
            takeTuning(a);
            static_cast<mainwin::BoostProgMain &>(w.form()).Form_OLEDragDrop({tune});
            return;
        case ReplaceCommand::Read:
            answer(a);
            w.comm().Read_bin_command_cmd.click();
            return;
        }
    }
    // The project opens ask first whether to take the file's tuning settings at all.
    void takeTuning(Answer a) {
        answer(Answer::Yes);
        answer(a);
    }
    void forgetAnswers() {
        fakes->messages->answers.clear();
        fakes->fileDialogs->openAnswers.clear();
        fakes->fileDialogs->saveAnswers.clear();
    }

    mainwin::MainWindowParts w;
    QString folder;
    int original = -1;
    QString tune;
    QByteArray tuneBytes;
    QString baseMap;
    int baseMapCell = -1;
};

struct ReplaceCase {
    ReplaceCommand command;
    const char *name;
};

const ReplaceCase kReplaceCommands[] = {
    {ReplaceCommand::OpenTuning, "Open Engine tuning only (Ctrl+O)"},
    {ReplaceCommand::BaseMap, "a base map (Ctrl+O)"},
    {ReplaceCommand::OpenProject, "Open project"},
    {ReplaceCommand::DoubleClick, "a project double-clicked in the log window's list"},
    {ReplaceCommand::Drop, "a project dropped on the main window"},
    {ReplaceCommand::Read, "READ from the box"},
};

TEST_F(ReplaceQuestion, EachCommandAsksOnceAndItsAnswerKeepsLetsGoOrSavesTheEdit) {
    for (const ReplaceCase &c : kReplaceCommands) {
        for (const Answer a : {Answer::Cancel, Answer::No, Answer::Yes}) {
            SCOPED_TRACE(std::string(c.name) + ", answer " + std::to_string(int(a)));
            const int edited = editFuelMap(w);
            const QString saved = logFolder() + "/saved.vpj";
            QFile::remove(saved);
            const QStringList filesBefore = logFiles();
            if (a == Answer::Yes) fakes->fileDialogs->saveAnswers.push_back(saved);
            newMessages();
            run(c.command, a);
            EXPECT_EQ(questionsAsked(), 1);
            EXPECT_EQ(contents(tune), tuneBytes) << "the opened file stays as it was";
            const int replaced = c.command == ReplaceCommand::Read      ? original + 3
                                 : c.command == ReplaceCommand::BaseMap ? baseMapCell
                                                                        : original;
            ASSERT_NE(replaced, edited);
            if (a == Answer::Cancel) {
                EXPECT_EQ(fuelCell(), edited);
                EXPECT_EQ(logFiles(), filesBefore);
            } else {
                EXPECT_EQ(fuelCell(), replaced);
            }
            if (a == Answer::Yes) {
                ASSERT_TRUE(QFile::exists(saved));
                EXPECT_TRUE(contents(saved).contains("[log_dataset]"));
            }
            forgetAnswers();
        }
    }
    EXPECT_EQ(errorLines().join(" | ").toStdString(), "");
}

TEST_F(ReplaceQuestion, WithNothingUnsavedNothingIsAsked) {
    for (const ReplaceCase &c : kReplaceCommands) {
        SCOPED_TRACE(c.name);
        newMessages();
        run(c.command, Answer::Cancel);
        EXPECT_EQ(questionsAsked(), 0);
        forgetAnswers();
    }
}

TEST_F(ReplaceQuestion, AnEditAlreadyLetGoIsNotAskedAboutAgain) {
    const int edited = editFuelMap(w);
    // Let go for an open then cancelled at the map's other dataset ID: the edit is still there.
    const project::ProjectCut cut = project::cutProjectText(contents(baseMap));
    core::state().Dataset_ID = project::parseDatasetSection(cut.dataset.text).bytes[255] + 1;
    fakes->fileDialogs->openAnswers.push_back(baseMap);
    answer(Answer::No);
    answer(Answer::No);     // the map's log settings are not taken
    answer(Answer::Cancel); // not loaded for another dataset ID
    w.menus().File_open_Click();
    EXPECT_EQ(questionsAsked(), 1);
    EXPECT_EQ(fuelCell(), edited);
    EXPECT_TRUE(ui::forms().close<mainwin::BoostProgMain>());
    EXPECT_EQ(questionsAsked(), 0) << "the close does not ask about the same change again";
}

// A file that holds no project is refused before any question about the settings.
TEST_F(ReplaceQuestion, AFileWithoutAProjectIsRefusedBeforeAsking) {
    editFuelMap(w);
    const QString notAProject = logFolder() + "/notes.vpj";
    QFile f(notAProject);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no project here\r\n");
    f.close();
    fakes->fileDialogs->openAnswers.push_back(notAProject);
    w.menus().File_open_Click();
    EXPECT_EQ(questionsAsked(), 0);
    EXPECT_TRUE(fakes->messages->sawText("This file contains no project data!"));
}

} // namespace
