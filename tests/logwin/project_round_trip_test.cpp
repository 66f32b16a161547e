// The shipped default project and a recorded part, opened in the log window with their
// tuning settings taken, then saved and auto-saved: the files are byte for byte those
// the program wrote for them before the project became the engine's document.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ProjectFixture.h"
#include "logwin/KV_Log.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogOnlinePanel.h"
#include "project/ProjectDocument.h"

using namespace testing_support;

namespace {

QByteArray kept(const QString &name) {
    QFile f(QStringLiteral(ORVEX_TEST_DIR "/../project/fixtures/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ProjectRoundTrip : public ProjectFixture {};

TEST_F(ProjectRoundTrip, SavedAndAutoSavedFilesAreThoseWrittenBefore) {
    const struct {
        const char *input, *stem, *autoName;
    } cases[] = {
        {ORVEX_TEST_DIR "/../../dist/RX30_Default_Project_Settings.vpj", "default",
         "RX30_0000-00-00_00.00.00_001.vpj"},
        {ORVEX_TEST_DIR "/../project/fixtures/recorded_part.vpj", "part",
         "RX30_14 Mar 2025_10.59.36_001.vpj"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.stem);
        const QString stem = QString::fromLatin1(k.stem);
        QDir(tmp.path()).mkpath(stem);
        auto &files = log().files();
        project::document().setSaveFolder(path(stem));
        ASSERT_TRUE(QFile::copy(QString::fromLatin1(k.input), path(stem + "/opened.vpj")));
        fakes->messages->answers = {platform::Answer::Yes, platform::Answer::Ok};
        files.Open_File(path(stem + "/opened.vpj"));
        files.Save_File(path(stem + "/saved.vpj"));
        EXPECT_EQ(readFile(stem + "/saved.vpj"), kept(stem + "_saved.vpj"));
        app().log.Log_part_counter = 0;
        log().online().Fast_Save_Long_Log_File();
        EXPECT_EQ(readFile(stem + "/" + k.autoName), kept(stem + "_autosaved.vpj"));
    }
}

} // namespace
