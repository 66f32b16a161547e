// The settings-only save with a recording open: it never replaces the recording's rows
// unless the tuner was told exactly that. On a fresh installation.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/FreshInstallApp.h"
#include "core/Context.h"
#include "mainwin/MainMenus.h"
#include "project/ProjectCutter.h"
#include "support/FakePlatform.h"

using namespace testing_support;

namespace {

constexpr int kRecordedRows = 1001;
const QString kRecordingQuestion = QStringLiteral(
    "run.vpj holds log settings and a recording of 1,001 rows; replacing it keeps only the engine "
    "settings.");

class SettingsOnlySave : public FreshInstall {
protected:
    void SetUp() override {
        FreshInstall::SetUp();
        w = startProgram();
        recording = core::state().Log_folder + "/run.vpj";
        auto &session = log().session;
        session.Log_rows = kRecordedRows;
        for (int r = 1; r <= kRecordedRows; ++r)
            for (int c = 0; c < 51; ++c)
                session.LogRawArray.at(r, c) = r + c;
        fakes->fileDialogs->saveAnswers.push_back(recording);
        w.menus().mnu_Save_As_Project_Click();
        // Opened again as a recorded part is, its tuning settings taken.
        fakes->fileDialogs->openAnswers.push_back(recording);
        fakes->messages->answers.push_back(platform::Answer::Yes);
        w.menus().mnu_OpenProject_Click();
        ASSERT_EQ(log().session.Log_rows, kRecordedRows);
        recorded = contents();
        ASSERT_EQ(project::countLines(project::cutLogData(QByteArrayView(recorded))), kRecordedRows);
        filesBefore = files();
        newMessages();
    }
    QByteArray contents() const {
        QFile f(recording);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList files() const {
        return QDir(core::state().Log_folder).entryList({"*.vpj"}, QDir::Files, QDir::Name);
    }
    mainwin::MainWindowParts w;
    QString recording;
    QByteArray recorded;
    QStringList filesBefore;
};

TEST_F(SettingsOnlySave, ProposesAnotherNameAndACancelledDialogChangesNothing) {
    for (auto save : {&mainwin::MainMenus::File_save_Click, &mainwin::MainMenus::File_save_as_Click}) {
        fakes->fileDialogs->proposedNames.clear();
        (w.menus().*save)(); // the dialog is cancelled
        ASSERT_EQ(fakes->fileDialogs->proposedNames.size(), 1);
        EXPECT_NE(fakes->fileDialogs->proposedNames[0], "run.vpj");
        EXPECT_EQ(contents(), recorded);
        EXPECT_EQ(files(), filesBefore);
    }
    EXPECT_EQ(joined(newMessages()), "");
}

TEST_F(SettingsOnlySave, ChoosingTheRecordingAsksNamingItsRowsAndOnlyYesReplacesIt) {
    struct Case {
        const char *what;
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
        ASSERT_EQ(messages.size(), 1) << joined(messages);
        EXPECT_TRUE(messages[0].startsWith(kRecordingQuestion)) << joined(messages);
        EXPECT_EQ(fakes->messages->shown.back().buttons, platform::Buttons::YesNoDefaultNo);
        if (c.replaced) {
            EXPECT_EQ(project::countLines(project::cutLogData(QByteArrayView(contents()))), 0);
            EXPECT_TRUE(contents().contains("[log_dataset]"));
        } else {
            EXPECT_EQ(contents(), recorded);
        }
    }
    EXPECT_EQ(joined(errorLines()), "");
}

} // namespace
