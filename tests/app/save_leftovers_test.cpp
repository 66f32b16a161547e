// A save killed before it finished leaves "<name>.saving" beside the file it was replacing.
// The next start names each leftover once, says what it is and that the file beside it is
// the last complete save, and removes it only on Yes; a folder the log window's file list
// shows later is looked at too; a leftover is never listed as a project.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/IniStore.h"
#include "logwin/KV_Log.h"
#include "logwin/LogFilePanel.h"
#include "support/FakePlatform.h"
#include "support/FreshInstall.h"
#include "ui/Env.h"

using namespace testing_support;

namespace {

using platform::Answer;

class SaveLeftovers : public FreshInstallFixture {
protected:
    static void write(const QString &path, const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The questions about leftovers among the texts.
    static QStringList leftoverQuestions(const QStringList &texts) {
        return texts.filter(QStringLiteral(" that did not finish"));
    }
    // While a question about a leftover is up, the leftover it names is still there.
    void checkKeptWhileAsked() {
        fakes->messages->whileShown = [this] {
            const QString text = fakes->messages->shown.back().text;
            if (!text.contains(" that did not finish")) return;
            const QString name = text.section(' ', 0, 0);
            bool there = false;
            for (const QString &folder : folders)
                there = there || QFile::exists(QDir(folder).filePath(name));
            EXPECT_TRUE(there) << name.toStdString() << " kept while the user is asked";
        };
    }
    QStringList folders;
};

TEST_F(SaveLeftovers, ALeftoverIsNamedAtStartAndKeptUntilTheUserSaysYes) {
    const QString program = fakes->folders->program;
    const QString logs = QDir(fakes->folders->documents).filePath("Velmora/Logfiles");
    ASSERT_TRUE(QDir().mkpath(logs));
    write(logs + "/run1.vpj", "the last complete save");
    write(logs + "/run1.vpj.saving", "half a save");
    write(logs + "/new.vpj.saving", "half of a first save");
    write(program + "/RX30_Default_Project_Settings.vpj.saving", "half a default save");
    // The preference file's own is reused by its next write: nothing to name.
    write(core::iniTempFilePath() + ".saving", "half a preference write");
    const QByteArray defaultProject = read(program + "/RX30_Default_Project_Settings.vpj");
    folders = {logs, program, QDir(fakes->folders->documents).filePath("other")};
    checkKeptWhileAsked();
    // The log folder's as its list is made, by name; then the program folder's.
    fakes->messages->answers = {Answer::Yes, Answer::No, Answer::No};
    startProgram();

    const QStringList asked = leftoverQuestions(newMessages());
    EXPECT_EQ(asked,
              (QStringList{
                  "new.vpj.saving is left over from a save of new.vpj that did not finish, and no "
                  "complete save of new.vpj is beside it. Remove new.vpj.saving?",
                  "run1.vpj.saving is left over from a save of run1.vpj that did not finish. run1.vpj "
                  "beside it is the last complete save. Remove run1.vpj.saving?",
                  "RX30_Default_Project_Settings.vpj.saving is left over from a save of "
                  "RX30_Default_Project_Settings.vpj that did not finish. RX30_Default_Project_Settings.vpj "
                  "beside it is the last complete save. Remove RX30_Default_Project_Settings.vpj.saving?",
              }));
    for (const auto &shown : fakes->messages->shown)
        if (asked.contains(shown.text)) {
            EXPECT_EQ(shown.buttons, platform::Buttons::YesNo);
        }
    EXPECT_FALSE(QFile::exists(logs + "/new.vpj.saving")) << "removed on Yes";
    EXPECT_EQ(read(logs + "/run1.vpj.saving"), "half a save") << "kept on No";
    EXPECT_EQ(read(logs + "/run1.vpj"), "the last complete save");
    EXPECT_EQ(read(program + "/RX30_Default_Project_Settings.vpj.saving"), "half a default save");
    EXPECT_EQ(read(program + "/RX30_Default_Project_Settings.vpj"), defaultProject);

    // Listed again, or another folder and back: named once a run, never a project of the list.
    logwin::LogFilePanel &files = ui::form<logwin::KV_Log>().files();
    const QString other = QDir(fakes->folders->documents).filePath("other");
    ASSERT_TRUE(QDir().mkpath(other));
    write(other + "/b.vpj.saving", "half");
    fakes->messages->answers = {Answer::Yes};
    files.Dir1.setPath(other);
    EXPECT_EQ(
        leftoverQuestions(newMessages()),
        QStringList{"b.vpj.saving is left over from a save of b.vpj that did not finish, and no complete "
                    "save of b.vpj is beside it. Remove b.vpj.saving?"});
    EXPECT_FALSE(QFile::exists(other + "/b.vpj.saving"));
    files.Dir1.setPath(logs);
    files.refreshFileList();
    EXPECT_TRUE(leftoverQuestions(newMessages()).isEmpty());
    EXPECT_TRUE(files.File1.items().contains("run1.vpj"));
    EXPECT_TRUE(files.File1.items().filter(".saving").isEmpty());
}

} // namespace
