// Closing the program with tuning work that is neither written to the box nor saved to a
// file: one question, and nothing lost without it. On a fresh installation.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/FreshInstallApp.h"
#include "app/FuelCellEdit.h"
#include "link/OnlineSession.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "image/ImageState.h"
#include "image/MapBlock.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainMenus.h"
#include "mainwin/Map3DViews.h"
#include "support/FakePlatform.h"
#include "support/FreshInstall.h"
#include "ui/Env.h"
#include "ui/Grid.h"
#include "ui/Shortcuts.h"

using namespace testing_support;

namespace {

// Each test starts the program on a fake platform, usually changes one fuel map cell, then closes
// the main window and checks three things: whether the close went through, how often the question
// was shown, and where the edit ended up. Messages from the setup are drained just before the
// close, so the count covers the close alone. Replies for message boxes and file dialogs are
// queued beforehand, because they are taken while the close or click is still running. The second
// fixture repeats the check with a simulated box online, where an edit can reach the box without a
// write command.
const QString kQuestionStart = QStringLiteral("The settings hold changes that are neither written");

class ExitQuestion : public FreshInstallFixture {
protected:
    // The qualified name is needed: inside the class a plain editFuelMap would find this member,
    // which returns nothing, and not the free function.
    void editFuelMap(const mainwin::MainWindowParts &w) { edited = testing_support::editFuelMap(w); }
    // The window's close box.
    static bool closeBox() { return ui::forms().close<mainwin::BoostProgMain>(); }
    // The main window being loaded stands for the program running.
    static bool running() { return ui::forms().loaded<mainwin::BoostProgMain>(); }
    // Counting uses the messages up: newMessages hands over only what came since its last call, so
    // a second count starts from zero.
    int questionsAsked() { return int(newMessages().filter(kQuestionStart).size()); }
    void answer(platform::Answer a) { fakes->messages->answers.push_back(a); }
    // The value the edit put in the cell's byte, -1 until editFuelMap has run.
    int edited = -1;
};

TEST_F(ExitQuestion, TheProgramAsStartedClosesWithoutAQuestion) {
    startProgram();
    newMessages();
    EXPECT_TRUE(closeBox());
    EXPECT_FALSE(running());
    EXPECT_EQ(questionsAsked(), 0);
}

TEST_F(ExitQuestion, AnEditedMapAsksOnceEachCloseAndCancelKeepsTheProgramAndTheEdit) {
    const auto w = startProgram();
    editFuelMap(w);
    newMessages();
    answer(platform::Answer::Cancel);
    EXPECT_FALSE(closeBox());
    EXPECT_TRUE(running());
    EXPECT_EQ(questionsAsked(), 1);
    // Cancel must not roll the edit back, so the image still holds the new value in the edited
    // cell.
    EXPECT_EQ(image::imageState().CardBytes[size_t(image::fuelMapBlock().cellByte(2, 2))], edited);
    EXPECT_FALSE(core::state().Exiting) << "nothing of the shut-down ran";

    // The Cancel was used up by the first close, so the second needs its own answer. No closes
    // without saving.
    answer(platform::Answer::No);
    EXPECT_TRUE(closeBox());
    EXPECT_FALSE(running());
    EXPECT_EQ(questionsAsked(), 1) << "one question, not one per window that closes";
    EXPECT_EQ(errorLines().join(" | ").toStdString(), "");
}

TEST_F(ExitQuestion, CtrlQAsksOnceAndItsCancelClosesNoWindow) {
    const auto w = startProgram();
    editFuelMap(w);
    // Taken before the shortcut, so that an equal count after Cancel shows that no secondary
    // window was closed ahead of the question.
    const size_t loaded = ui::forms().loadedTypes().size();
    newMessages();
    answer(platform::Answer::Cancel);
    ASSERT_TRUE(ui::fireShortcut(w.form(), QKeySequence(QStringLiteral("Ctrl+Q"))));
    EXPECT_EQ(questionsAsked(), 1);
    EXPECT_EQ(ui::forms().loadedTypes().size(), loaded);
    answer(platform::Answer::No);
    ASSERT_TRUE(ui::fireShortcut(w.form(), QKeySequence(QStringLiteral("Ctrl+Q"))));
    EXPECT_EQ(questionsAsked(), 1);
    EXPECT_FALSE(running());
}

TEST_F(ExitQuestion, AfterWriteCloseAsksNothing) {
    const auto w = startProgram();
    editFuelMap(w);
    w.comm().Write_bin_command_cmd.click();
    // Checked before the close, since a write that did not finish would leave the edit unwritten
    // and the question justified.
    ASSERT_TRUE(w.comm().rs232_text.text().startsWith("Write finished"))
        << w.comm().rs232_text.text().toStdString();
    newMessages();
    EXPECT_TRUE(closeBox());
    EXPECT_EQ(questionsAsked(), 0);
}

TEST_F(ExitQuestion, AfterSaveCloseAsksNothing) {
    const auto w = startProgram();
    editFuelMap(w);
    const QString path = QDir(fakes->folders->program).filePath("tuned.vpj");
    // The path has to be queued before the click, as the save dialog is answered within it.
    fakes->fileDialogs->saveAnswers.push_back(path);
    w.menus().File_save_as_Click();
    ASSERT_TRUE(QFile::exists(path));
    newMessages();
    EXPECT_TRUE(closeBox());
    EXPECT_EQ(questionsAsked(), 0);
}

TEST_F(ExitQuestion, YesSavesBeforeClosingAndACancelledSaveKeepsTheProgram) {
    const auto w = startProgram();
    editFuelMap(w);
    newMessages();
    // No path is queued in saveAnswers, so Yes alone does not let the program close.
    answer(platform::Answer::Yes); // the save dialog is cancelled
    EXPECT_FALSE(closeBox());
    EXPECT_TRUE(running());

    const QString path = QDir(fakes->folders->program).filePath("kept.vpj");
    answer(platform::Answer::Yes);
    fakes->fileDialogs->saveAnswers.push_back(path);
    EXPECT_TRUE(closeBox());
    EXPECT_FALSE(running());
    // Nothing was counted between the two closes, so this covers both: one question for the
    // cancelled save and one for the completed save.
    EXPECT_EQ(questionsAsked(), 2);
    EXPECT_TRUE(QFile::exists(path));
}

// What the box acknowledged is written: an online edit after READ leaves nothing to ask
// about; the same edit offline asks once.
class ExitQuestionOnline : public FreshInstallOnline {
protected:
    int questionsAsked() { return int(newMessages().filter(kQuestionStart).size()); }
    static bool closeBox() { return ui::forms().close<mainwin::BoostProgMain>(); }
};

TEST_F(ExitQuestionOnline, AnEditTheBoxTookAfterReadAsksNothing) {
    const auto w = startOnline(Answer::Read);
    ASSERT_TRUE(app().stream.Box_Online);
    const int edited = editFuelMap(w);
    stream(0.4);
    // Fired by hand so that the delayed write happens now, without waiting for the timer.
    boxlink::onlineSession().Delayed_Write_Timer.fire();
    // Starts at a value that cannot pass for the edited byte if the lambda does not run.
    int inBox = -1;
    sim->with([&](boxsim::Box &b) { inBox = b.image[size_t(editedFuelByte())]; });
    ASSERT_EQ(inBox, edited) << "the box took the edit";
    newMessages();
    EXPECT_TRUE(closeBox());
    EXPECT_EQ(questionsAsked(), 0);
}

TEST_F(ExitQuestion, AnEditAfterReadOfflineAsksOnce) {
    const auto w = startProgram();
    w.comm().Read_bin_command_cmd.click();
    ASSERT_TRUE(w.comm().rs232_text.text().startsWith("Read finished"))
        << w.comm().rs232_text.text().toStdString();
    // The edit comes after the read, so the settings differ again from what the box gave. With no
    // online session to send it, the close has to ask.
    editFuelMap(w);
    newMessages();
    answer(platform::Answer::Cancel);
    EXPECT_FALSE(closeBox());
    EXPECT_EQ(questionsAsked(), 1);
}

} // namespace
