// The project as the engine's document, with no window made: the shipped default
// project and a recorded part opened, saved and auto-saved are byte for byte the files
// the log window wrote for them.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

#include "app/App.h"
#include "core/ErrorScope.h"
#include "logging/DefaultLogLayout.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Setting_Summary.h"
#include "logwin/LogFilePanel.h"
#include "mainwin/BoostProgMain.h"
#include "project/DatasetImport.h"
#include "project/ProjectDocument.h"
#include "project/ProjectNotice.h"
#include "project/ProjectOpen.h"
#include "project/ProjectReader.h"
#include "project/ReadableReport.h"
#include "support/AppFixture.h"
#include "support/QuietCommands.h"
#include "support/QuietMainDisplays.h"
#include "ui/ChoicesPort.h"
#include "ui/Env.h"
#include "ui/MainDisplays.h"

using namespace testing_support;

namespace {

// A file that cannot be opened reads as empty bytes, which looks the same as an empty file. That
// is why save() checks the result of write() before it reads back.
QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray kept(const QString &name) {
    return fileBytes(QStringLiteral(ORVEX_TEST_DIR "/fixtures/") + name);
}

// The helpers share no document object: open() leaves its result in the app's log state, and
// save() builds a new document from that state. A test therefore has to open before it saves.
class ProjectDocumentFiles : public AppFixture {
protected:
    // What an open with the file's settings and tuning settings taken reads.
    void open(const QString &path) {
        auto &log = app().log;
        project::ProjectReader reader(log, app().logView.rows);
        // The text must be read before its sections can be cut. A failed ASSERT here leaves only
        // open(), and the calling test goes on.
        ASSERT_TRUE(reader.readText(path));
        // The result decides only whether the sensor definitions are read; the settings, dataset
        // and rows are read in either case.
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
        // This has to come before the section texts are built, since write() puts out the texts as
        // they were built.
        if (recording) doc.prepareRecordingSave();
        // The report is built from the program version, the system caption and the box state, so a
        // change in one of them can show up as a byte difference in the saved file.
        doc.buildSectionTexts(project::buildReadableReport(project::programVersion(),
                                                           ui::choicesPort().osCaption(), app().box));
        const QString path = dir.filePath(recording ? "auto.vpj" : "saved.vpj");
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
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
    // Both saves of a case follow a single open, the plain one first. The second case opens over
    // whatever the first left in the same log.
    for (const auto &k : cases) {
        SCOPED_TRACE(k.stem);
        open(QString::fromLatin1(k.input));
        EXPECT_EQ(save(false), kept(QString::fromLatin1(k.stem) + "_saved.vpj"));
        EXPECT_EQ(save(true), kept(QString::fromLatin1(k.stem) + "_autosaved.vpj"));
    }
    // Opening and saving must have worked on the log state alone; a form built on the way would be
    // reported as loaded here.
    EXPECT_FALSE(ui::forms().loaded<logwin::KV_Log>());
    EXPECT_FALSE(ui::forms().loaded<logwin::KV_Log_Setup>());
    EXPECT_FALSE(ui::forms().loaded<logwin::KV_CarSettings>());
    EXPECT_FALSE(ui::forms().loaded<logwin::KV_Setting_Summary>());
    EXPECT_FALSE(ui::forms().loaded<mainwin::BoostProgMain>());
}

// The main window's displays, written by nobody's window.
// What an open leaves in the log state for the windows and a save.
struct OpenedTables {
    // The members are values and not references, so a snapshot keeps its content when the log is
    // cleared and filled by the next open.
    OpenedTables(const logging::LogState &log, const logging::ViewSpan &view)
        : settings(log.Log_Settings_Tab), rowDef(log.Log_Row_Def), sensDef(log.Log_Sens_Def_Tab),
          sensors(log.Sensor_count), analog(log.an_sel), car(log.carData()), rows(log.session.Log_rows),
          start(view.StartRow), stop(view.StopRow) {
        // Rows count from 1 up to and including Log_rows, channels from 0. Cell (r, c) lands at (r
        // - 1) * kLogChannels + c in both vectors, and a log without rows leaves them empty.
        for (int r = 1; r <= rows; ++r)
            for (int c = 0; c < logging::kLogChannels; ++c) {
                raw.push_back(log.session.LogRawArray.at(r, c));
                calculated.push_back(log.session.LogArray.at(r, c));
            }
    }
    logging::SettingsTable settings;
    logging::RowDefTable rowDef;
    logging::SensorDefTable sensDef;
    int sensors;
    decltype(logging::LogState::an_sel) analog;
    logging::CarData car;
    int rows, start, stop;
    std::vector<double> raw, calculated;
};

// NaN is an empty cell: two empty cells are the same.
bool sameCells(const std::vector<double> &a, const std::vector<double> &b) {
    // With both ends given, std::equal also compares the lengths, so tables with different row
    // counts are unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); });
}

// Nothing the window path would have to set again stays from the engine's open.
void forgetOpenedTables(logging::LogState &log) {
    // Runs before every open on both paths. A table that the window's open failed to fill would
    // then be empty, instead of still holding the engine's values and passing as equal.
    log.Log_Settings_Tab = {};
    log.Log_Row_Def = {};
    log.Log_Sens_Def_Tab = {};
    log.Sensor_count = 0;
    log.an_sel = {};
    logging::LogCalculator::clearTable(log.session.LogArray);
    logging::LogCalculator::clearTable(log.session.LogRawArray);
}

// Gives the comparison of the two open paths a suite name of its own on the same fixture.
class ProjectOpenCall : public ProjectDocumentFiles {};

// The engine opens both inputs first and its results are kept as snapshots; then the log window
// opens the same files and is compared with them. The order matters, because the checks that no
// form is loaded stand between the two passes, before the log window is used.
TEST_F(ProjectOpenCall, OneEngineCallReadsTheTablesAndRowsTheLogWindowReads) {
    const QString inputs[] = {QStringLiteral(ORVEX_TEST_DIR "/../../dist/RX30_Default_Project_Settings.vpj"),
                              QStringLiteral(ORVEX_TEST_DIR "/fixtures/recorded_part.vpj")};
    auto &log = app().log;
    // The start-up has put in the default channel layout before any open.
    logging::setStandAloneSignalChannels(log);
    // Holds one snapshot per input, in the order of inputs, so the second pass can pair them by
    // index.
    std::vector<OpenedTables> engine;
    {
        // No window follows the notice, and the main window's displays go nowhere.
        project::ProjectNotice &notice = project::projectNotice();
        // The present displays are remembered here, like the notice above, so that both can be put
        // back after the engine's pass.
        ui::MainDisplays &main = ui::mainDisplays();
        project::ProjectNotice unfollowed;
        core::Installed<project::ProjectNotice>::set(&unfollowed);
        testing_support::QuietMainDisplays displays;
        core::Installed<ui::MainDisplays>::set(&displays);
        // Declared before the object that installs it, and so destroyed after it.
        QuietCommands quiet;
        InstalledCommands installed(&quiet);
        for (const QString &path : inputs) {
            forgetOpenedTables(log);
            // The same two answers are laid ready before each open on both paths, so a difference
            // in the tables cannot come from different replies.
            fakes->messages->answers = {platform::Answer::Yes, platform::Answer::Ok};
            project::openProject(log, app().logView.rows, {path});
            // Taken at once, since the next round clears the tables.
            engine.emplace_back(log, app().logView.rows);
        }
        // The installed notice and displays are locals of this block. Without putting the old ones
        // back, the pointers would outlive them and the window pass would use dead objects.
        core::Installed<project::ProjectNotice>::set(&notice);
        core::Installed<ui::MainDisplays>::set(&main);
    }
    EXPECT_FALSE(ui::forms().loaded<logwin::KV_Log>());
    EXPECT_FALSE(ui::forms().loaded<logwin::KV_Log_Setup>());
    EXPECT_FALSE(ui::forms().loaded<logwin::KV_CarSettings>());
    EXPECT_FALSE(ui::forms().loaded<mainwin::BoostProgMain>());
    // value(0) yields an empty string when no message was shown, so that case fails the comparison
    // instead of reading past the list.
    EXPECT_EQ(fakes->messages->texts().value(0),
              "Do you want to use tuning settings from this project file?");
    // The last input is the recorded part. With no rows, the cell comparisons below would compare
    // empty vectors and prove nothing.
    EXPECT_GT(engine.back().rows, 0);

    for (size_t i = 0; i < std::size(inputs); ++i) {
        SCOPED_TRACE(inputs[i].toStdString());
        forgetOpenedTables(log);
        fakes->messages->answers = {platform::Answer::Yes, platform::Answer::Ok};
        ui::form<logwin::KV_Log>().files().Open_File(inputs[i]);
        const OpenedTables window(log, app().logView.rows);
        const OpenedTables &e = engine[i];
        EXPECT_EQ(e.settings, window.settings);
        EXPECT_EQ(e.rowDef, window.rowDef);
        EXPECT_EQ(e.sensDef, window.sensDef);
        EXPECT_EQ(e.sensors, window.sensors);
        EXPECT_EQ(e.analog, window.analog);
        EXPECT_TRUE(e.car == window.car);
        EXPECT_EQ(std::tie(e.rows, e.start, e.stop), std::tie(window.rows, window.start, window.stop));
        EXPECT_TRUE(sameCells(e.raw, window.raw));
        EXPECT_TRUE(sameCells(e.calculated, window.calculated));
    }
}

TEST_F(ProjectDocumentFiles, ARecordedPartSavedWithNoWindowIsTheFileTheWindowsWrote) {
    // Called after the open and again after the save, so a failure shows which of the two built a
    // form.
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
    // Replaces the source of the box information with a counter, which must still be 0 after the
    // save.
    app().reportSources.boxInfo = [&] {
        ++asked;
        return QString();
    };
    // With the box marked online, a count of 0 cannot be put down to the box being away.
    app().stream.Box_Online = true;
    // Set beforehand, so that the false expected at the end has to come from the save.
    app().log.Unsaved_Log_File = true;
    project::ProjectDocument doc(app().log);
    doc.prepareRecordingSave();
    core::ErrorScope es({});
    const QString path = dir.filePath("part.vpj");
    // Nothing below makes sense without a saved file, so the test stops here on another result.
    ASSERT_EQ(doc.saveProject(path, false, es), platform::SaveResult::Saved);
    EXPECT_FALSE(es.failed());
    // The same kept file serves the auto-save in the test above, so saveProject() and the separate
    // build and write steps must agree byte for byte.
    EXPECT_EQ(fileBytes(path), kept("part_autosaved.vpj"));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(app().log.Unsaved_Log_File);
    noWindow();
}

} // namespace
