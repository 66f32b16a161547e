// The project as the engine's document, with no window made: the shipped default
// project and a recorded part opened, saved and auto-saved are byte for byte the files
// the log window wrote for them.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/App.h"
#include "core/ErrorScope.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Setting_Summary.h"
#include "mainwin/BoostProgMain.h"
#include "project/DatasetImport.h"
#include "project/ProjectDocument.h"
#include "project/ProjectReader.h"
#include "project/ReadableReport.h"
#include "support/AppFixture.h"
#include "ui/ChoicesPort.h"
#include "ui/Env.h"

using namespace testing_support;

namespace {

QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray kept(const QString &name) {
    return fileBytes(QStringLiteral(ORVEX_TEST_DIR "/fixtures/") + name);
}

class ProjectDocumentFiles : public AppFixture {
protected:
    // What an open with the file's settings and tuning settings taken reads.
    void open(const QString &path) {
        auto &log = app().log;
        project::ProjectReader reader(log);
        ASSERT_TRUE(reader.readText(path));
        const bool sensors = reader.cutSections(false, {});
        project::ProjectDocument doc(log);
        if (sensors) doc.readSensorDefinitions();
        doc.readSettings();
        project::DatasetImport(log).loadIntoImage();
        doc.readRows({});
    }
    QByteArray save(bool recording) {
        auto &log = app().log;
        project::ProjectDocument doc(log);
        if (recording) doc.prepareRecordingSave();
        doc.buildSectionTexts(project::buildReadableReport(project::programVersion(),
                                                           ui::choicesPort().osCaption(), app().box));
        const QString path = dir.filePath(recording ? "auto.vpj" : "saved.vpj");
        EXPECT_TRUE(doc.write(path, false));
        return fileBytes(path);
    }
    QTemporaryDir dir;
};

TEST_F(ProjectDocumentFiles, OpenSaveAndAutoSaveWriteTheBytesTheWindowWrote) {
    const struct {
        const char *input, *stem;
    } cases[] = {
        {ORVEX_TEST_DIR "/../../dist/RX30_Default_Project_Settings.vpj", "default"},
        {ORVEX_TEST_DIR "/fixtures/recorded_part.vpj", "part"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.stem);
        open(QString::fromLatin1(k.input));
        EXPECT_EQ(save(false), kept(QString::fromLatin1(k.stem) + "_saved.vpj"));
        EXPECT_EQ(save(true), kept(QString::fromLatin1(k.stem) + "_autosaved.vpj"));
    }
    EXPECT_FALSE(ui::forms().loaded<logwin::KV_Log>());
    EXPECT_FALSE(ui::forms().loaded<logwin::KV_Log_Setup>());
    EXPECT_FALSE(ui::forms().loaded<logwin::KV_CarSettings>());
    EXPECT_FALSE(ui::forms().loaded<logwin::KV_Setting_Summary>());
    EXPECT_FALSE(ui::forms().loaded<mainwin::BoostProgMain>());
}

TEST_F(ProjectDocumentFiles, ARecordedPartSavedWithNoWindowIsTheFileTheWindowsWrote) {
    const auto noWindow = [] {
        EXPECT_FALSE(ui::forms().loaded<logwin::KV_Log>());
        EXPECT_FALSE(ui::forms().loaded<logwin::KV_Log_Setup>());
        EXPECT_FALSE(ui::forms().loaded<logwin::KV_CarSettings>());
        EXPECT_FALSE(ui::forms().loaded<logwin::KV_Setting_Summary>());
        EXPECT_FALSE(ui::forms().loaded<mainwin::BoostProgMain>());
    };
    open(QStringLiteral(ORVEX_TEST_DIR "/fixtures/recorded_part.vpj"));
    noWindow();
    // A recording saves its parts while the stream runs: the box is not asked.
    int asked = 0;
    app().reportSources.connectInfo = [&] { ++asked; };
    app().stream.Box_Online = true;
    app().log.Unsaved_Log_File = true;
    project::ProjectDocument doc(app().log);
    doc.prepareRecordingSave();
    core::ErrorScope es({});
    const QString path = dir.filePath("part.vpj");
    ASSERT_EQ(doc.saveProject(path, false, es), platform::SaveResult::Saved);
    EXPECT_FALSE(es.failed());
    EXPECT_EQ(fileBytes(path), kept("part_autosaved.vpj"));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(app().log.Unsaved_Log_File);
    noWindow();
}

} // namespace
