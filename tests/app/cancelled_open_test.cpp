// A tuner's edit meets an open: every way to open a project, every answer to the question
// before the file's settings replace the edit. Cancel (and Escape, which every box answers
// as Cancel, a Yes/No question too) leaves the program and every file as they were; after
// "No" the opened file is current for its log only, and the main window's Ctrl+S asks for a
// name. The file list is used through its Qt view: a double click and Enter on the list.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <map>

#include "app/FuelCellEdit.h"
#include "core/Context.h"
#include "core/CoreState.h"
#include "core/SectionMarkers.h"
#include "image/ImageState.h"
#include "image/TuneCard.h"
#include "logging/LogState.h"
#include "logwin/KV_Log.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogMenus.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/MainMenus.h"
#include "project/DatasetSection.h"
#include "project/ProjectCutter.h"
#include "project/ProjectDocument.h"
#include "support/FakePlatform.h"
#include "support/FreshInstall.h"
#include "support/QtViews.h"
#include "ui/Env.h"
#include "ui/Shortcuts.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

using namespace testing_support;

namespace {

using platform::Answer;

const QString kKeepQuestion = QStringLiteral("The settings hold changes that are neither written");

enum class Way { OpenProject, OpenTuning, DoubleClick, Enter, Drop, BaseMap };

struct WayCase {
    Way way;
    const char *name;
};

const WayCase kWays[] = {
    {Way::OpenProject, "File > Open project"},
    {Way::OpenTuning, "File > Open Engine tuning only"},
    {Way::DoubleClick, "a double click in the log window's file list"},
    {Way::Enter, "Enter in the log window's file list"},
    {Way::Drop, "a file dropped on the main window"},
    {Way::BaseMap, "a base map through File > Open project"},
};

enum class Reply { Yes, No, Cancel, Escape };

struct ReplyCase {
    Reply reply;
    const char *name;
};

const ReplyCase kReplies[] = {
    {Reply::Yes, "Yes"}, {Reply::No, "No"}, {Reply::Cancel, "Cancel"}, {Reply::Escape, "Escape"}};

// What a user sees and keeps: the log, the names, the captions, the settings and the bytes
// of every file in the program folder and the log folder.
struct Snapshot {
    QString name, logFolder, saveFolder, logCaption, mainCaption, description;
    int rows = 0;
    bool compare = false, compareNoteShown = false, unsaved = false;
    logging::ProjectTexts texts;
    std::array<uint8_t, core::kImageSize> image{};
    std::map<QString, QByteArray> files;
};

class CancelledOpen : public FreshInstallFixture {
protected:
    void SetUp() override {
        FreshInstallFixture::SetUp();
        w = startProgram();
        folder = core::state().Log_folder;
        // A project with a description, saved whole from the log window as the program started.
        tune = folder + "/tune.vpj";
        logwin::LogFilePanel &files = log().files();
        files.txt_Log_Free_Text.setText("my engine");
        fakes->fileDialogs->saveAnswers.push_back(tune);
        files.Log_File_Save_As_Click();
        ASSERT_TRUE(QFile::exists(tune));
        baseMap = QDir(fakes->folders->program).filePath("Basemaps/4cyl_NA_1bar_MAP.vpj");
        newMessages();
    }
    static logwin::KV_Log &log() { return ui::form<logwin::KV_Log>(); }

    Snapshot snapshot() const {
        const auto &l = logging::state();
        Snapshot s{l.Current_file_name,
                   core::state().Log_folder,
                   project::document().log().Log_save_folder,
                   log().caption(),
                   w.form().caption(),
                   l.Log_Settings_Tab[4][2],
                   l.session.Log_rows,
                   logging::logView().Compare_mode,
                   log().files().txt_Log_Free_Text_compare.visible(),
                   l.Unsaved_Log_File,
                   l.texts,
                   image::imageState().CardBytes,
                   {}};
        for (const QString &root : {QString(fakes->folders->program), folder}) {
            QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile f(path);
                if (f.open(QIODevice::ReadOnly)) s.files[QFileInfo(path).absoluteFilePath()] = f.readAll();
            }
        }
        return s;
    }
    static void expectSame(const Snapshot &a, const Snapshot &b) {
        EXPECT_EQ(a.name.toStdString(), b.name.toStdString());
        EXPECT_EQ(a.logFolder.toStdString(), b.logFolder.toStdString());
        EXPECT_EQ(a.saveFolder.toStdString(), b.saveFolder.toStdString());
        EXPECT_EQ(a.logCaption.toStdString(), b.logCaption.toStdString());
        EXPECT_EQ(a.mainCaption.toStdString(), b.mainCaption.toStdString());
        EXPECT_EQ(a.description.toStdString(), b.description.toStdString());
        EXPECT_EQ(a.rows, b.rows);
        EXPECT_EQ(a.compare, b.compare) << "compare mode";
        EXPECT_EQ(a.compareNoteShown, b.compareNoteShown) << "the compared log's note";
        EXPECT_EQ(a.unsaved, b.unsaved) << "the log's unsaved changes";
        EXPECT_TRUE(a.texts.Log_settings_text == b.texts.Log_settings_text &&
                    a.texts.Log_sens_def_text == b.texts.Log_sens_def_text &&
                    a.texts.Log_dataset_text == b.texts.Log_dataset_text)
            << "the log's section texts";
        EXPECT_TRUE(a.image == b.image) << "the settings";
        for (const auto &[path, bytes] : b.files) {
            const auto it = a.files.find(path);
            EXPECT_TRUE(it != a.files.end() && it->second == bytes) << path.toStdString();
        }
        EXPECT_EQ(a.files.size(), b.files.size()) << "no file made or removed";
    }

    QString opened(Way way) const { return way == Way::BaseMap ? baseMap : tune; }

    // Opens the file the way a user does; the file's settings are taken and the question
    // about the edit answered `reply`.
    void open(Way way, Reply reply) {
        auto &answers = fakes->messages->answers;
        if (way == Way::OpenTuning) {
            answers.push_back(answerOf(reply));
            answers.push_back(Answer::No); // the file's log settings are not taken
        } else {
            answers.push_back(Answer::Yes); // the file's tuning settings
            answers.push_back(answerOf(reply));
        }
        answers.push_back(Answer::Ok); // a base map made for another dataset ID
        openBy(way);
    }
    // The user's gesture that opens the file, its questions answered from the script.
    void openBy(Way way) {
        logwin::LogFilePanel &files = log().files();
        switch (way) {
        case Way::OpenProject:
        case Way::BaseMap:
            fakes->fileDialogs->openAnswers.push_back(opened(way));
            w.menus().mnu_OpenProject.click();
            return;
        case Way::OpenTuning:
            fakes->fileDialogs->openAnswers.push_back(tune);
            EXPECT_TRUE(ui::fireShortcut(w.form(), QKeySequence(Qt::CTRL | Qt::Key_O)));
            return;
        case Way::DoubleClick:
        case Way::Enter: {
            files.File1.setPath(folder);
            files.File1.Refresh();
            QListWidget *list = fileList();
            ASSERT_TRUE(list);
            const int row = int(files.File1.items().indexOf("tune.vpj"));
            ASSERT_GE(row, 0);
            const QPoint at = list->visualItemRect(list->item(row)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            ASSERT_EQ(files.File1.fileName(), "tune.vpj");
            if (way == Way::DoubleClick)
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            else
                QTest::keyClick(list, Qt::Key_Return);
            ui::qt::flushRedraws();
            return;
        }
        case Way::Drop:
            static_cast<mainwin::BoostProgMain &>(w.form()).Form_OLEDragDrop({tune});
            return;
        }
    }
    static Answer answerOf(Reply r) {
        switch (r) {
        case Reply::Yes:
            return Answer::Yes;
        case Reply::No:
            return Answer::No;
        default:
            return Answer::Cancel;
        }
    }
    // The log window's file list as it is drawn.
    QListWidget *fileList() {
        if (!views) {
            views = installQtViews();
            log().show();
        }
        ui::qt::flushRedraws();
        return qobject_cast<QListWidget *>(views->windowOf(log())->widgetOf(log().files().File1));
    }
    void forgetAnswers() {
        fakes->messages->answers.clear();
        fakes->fileDialogs->openAnswers.clear();
        fakes->fileDialogs->saveAnswers.clear();
    }
    // Ctrl+S in the main window, its Save As cancelled when one comes.
    bool ctrlSAsksForAName() {
        const qsizetype dialogs = fakes->fileDialogs->titles.size();
        EXPECT_TRUE(ui::fireShortcut(w.form(), QKeySequence(Qt::CTRL | Qt::Key_S)));
        return fakes->fileDialogs->titles.size() > dialogs;
    }

    mainwin::MainWindowParts w;
    QString folder, tune, baseMap;
    ui::qt::QtViewHost *views = nullptr;
};

TEST_F(CancelledOpen, EveryWayToOpenTimesEveryAnswerToTheEditQuestion) {
    for (const WayCase &way : kWays) {
        for (const ReplyCase &reply : kReplies) {
            SCOPED_TRACE(std::string(way.name) + ", " + reply.name);
            editFuelMap(w);
            newMessages();
            const Snapshot before = snapshot();
            const QString saved = folder + "/kept.vpj";
            QFile::remove(saved);
            if (reply.reply == Reply::Yes) fakes->fileDialogs->saveAnswers.push_back(saved);
            const qsizetype dialogs = fakes->fileDialogs->titles.size();
            open(way.way, reply.reply);
            EXPECT_EQ(newMessages().filter(kKeepQuestion).size(), 1);
            switch (reply.reply) {
            case Reply::Cancel:
            case Reply::Escape:
                expectSame(snapshot(), before);
                break;
            case Reply::Yes: {
                ASSERT_GT(fakes->fileDialogs->titles.size(), dialogs);
                EXPECT_EQ(fakes->fileDialogs->titles.last(), "Save As");
                EXPECT_EQ(QDir(fakes->fileDialogs->folders.last()), QDir(folder))
                    << "the log folder is proposed";
                const QString proposed = fakes->fileDialogs->proposedNames.last();
                EXPECT_FALSE(QFile::exists(QDir(folder).filePath(proposed))) << proposed.toStdString();
                EXPECT_TRUE(QFile::exists(saved));
                break;
            }
            case Reply::No:
                break;
            }
            if (reply.reply != Reply::Cancel && reply.reply != Reply::Escape) {
                EXPECT_NE(logging::state().Current_file_name, QFileInfo(baseMap).fileName());
                EXPECT_EQ(QDir(core::state().Log_folder), QDir(folder)) << "a base map leaves the log folder";
                // The main window's save of the settings alone asks for a name: a base map is a
                // template, and the tune holds a description that save would drop.
                const Snapshot opened = snapshot();
                EXPECT_TRUE(ctrlSAsksForAName());
                EXPECT_NE(QDir(fakes->fileDialogs->folders.last()), QDir(QFileInfo(baseMap).absolutePath()));
                EXPECT_NE(fakes->fileDialogs->proposedNames.last(), QFileInfo(baseMap).fileName());
                expectSame(snapshot(), opened);
            }
            forgetAnswers();
            // The next case starts from the tune again.
            fakes->messages->answers = {Answer::Yes, Answer::No};
            fakes->fileDialogs->openAnswers.push_back(tune);
            w.menus().mnu_OpenProject.click();
            forgetAnswers();
        }
    }
    EXPECT_EQ(errorLines().join(" | ").toStdString(), "");
}

// The questions an open asks, in order, and the answer that goes on past each.
struct Question {
    QString text;
    Answer goOn;
};

const Question kSaveLog{"Do you want to save current project file", Answer::No};
const Question kTakeSettings{"Do you want to use tuning settings from this project file?", Answer::Yes};
const Question kKeep{kKeepQuestion, Answer::No};
const Question kTakeSetup{"Do you want to use log settings and sensor definitons from this project file?",
                          Answer::No};
const Question kOtherId{"File has different dataset ID", Answer::Ok};

class EscapedOpen : public CancelledOpen {
protected:
    // The file's dataset ID is not the one selected: the open asks before it loads.
    static bool asksForId(const QString &path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return false;
        const project::DatasetParse d =
            project::parseDatasetSection(project::cutBlock(f.readAll(), core::kDatasetSection).text);
        return d.valid && d.bytes[image::kCardDatasetByte] != core::state().Dataset_ID;
    }
    QList<Question> questions(Way way, bool saveAsked) const {
        QList<Question> q;
        if (saveAsked) q << kSaveLog;
        if (way == Way::OpenTuning) return q << kKeep << kTakeSetup;
        q << kTakeSettings << kKeep;
        if (asksForId(opened(way))) q << kOtherId;
        return q;
    }
    // The next case starts from the tune again, its settings taken and the edit let go.
    void reopenTune() {
        forgetAnswers();
        logging::state().Unsaved_Log_File = false;
        fakes->messages->answers = {Answer::Yes, Answer::No, Answer::No};
        fakes->fileDialogs->openAnswers.push_back(tune);
        w.menus().mnu_OpenProject.click();
        forgetAnswers();
    }
    // A second log over the tune, as "Open and compare" opens it.
    void compareWithTune() {
        fakes->messages->answers = {Answer::No};
        fakes->fileDialogs->openAnswers.push_back(tune);
        log().menus().Compare_mnu.click();
        forgetAnswers();
        ASSERT_TRUE(logging::logView().Compare_mode);
    }
};

// Escape on any question of an open, a Yes/No question too, answers Cancel as the desktop's
// box does: the open stops and the log, the names, the captions, compare mode and every file
// are as they were.
TEST_F(EscapedOpen, EscapeOnEachQuestionOfEveryWayStopsTheOpen) {
    for (const bool compare : {false, true}) {
        for (const WayCase &way : kWays) {
            reopenTune();
            if (compare) compareWithTune();
            // A changed log is asked about first, outside a comparison.
            auto &l = logging::state();
            if (!compare) l.Unsaved_Log_File = l.First_Important_Log_File_Change = true;
            editFuelMap(w);
            const QList<Question> asked = questions(way.way, !compare);
            for (qsizetype at = 0; at < asked.size(); ++at) {
                SCOPED_TRACE(std::string(way.name) + (compare ? ", in compare mode" : "") +
                             ", Escape on: " + asked[at].text.toStdString());
                newMessages();
                const Snapshot before = snapshot();
                for (qsizetype i = 0; i < at; ++i)
                    fakes->messages->answers.push_back(asked[i].goOn);
                fakes->messages->answers.push_back(Answer::Cancel);
                fakes->fileDialogs->openAnswers.push_back(opened(way.way));
                openBy(way.way);
                const QStringList shown = newMessages();
                ASSERT_EQ(shown.size(), at + 1) << shown.join(" | ").toStdString();
                EXPECT_TRUE(shown.last().startsWith(asked[at].text)) << shown.last().toStdString();
                expectSame(snapshot(), before);
                forgetAnswers();
            }
        }
    }
    EXPECT_EQ(errorLines().join(" | ").toStdString(), "");
}

// "No" to the file's tuning settings: the file is the log's, the settings stay the tuner's,
// and the main window's save of them does not write into the file without a name chosen.
TEST_F(CancelledOpen, AProjectOpenedWithNoToItsSettingsIsNotWhereCtrlSWrites) {
    const QByteArray tuneBytes = snapshot().files.at(QFileInfo(tune).absoluteFilePath());
    // The settings are saved elsewhere, then changed.
    fakes->fileDialogs->saveAnswers.push_back(folder + "/other.vpj");
    w.menus().File_save_As.click();
    editFuelMap(w);
    fakes->fileDialogs->openAnswers.push_back(tune);
    fakes->messages->answers = {Answer::No};
    w.menus().mnu_OpenProject.click();
    EXPECT_EQ(logging::state().Current_file_name, "tune.vpj");
    EXPECT_TRUE(ctrlSAsksForAName());
    EXPECT_EQ(snapshot().files.at(QFileInfo(tune).absoluteFilePath()), tuneBytes);
    // The log window's save of the whole project would give the file the tuner's settings
    // as if they were its own: it asks for a name too.
    const qsizetype dialogs = fakes->fileDialogs->titles.size();
    EXPECT_TRUE(ui::fireShortcut(log().form(), QKeySequence(Qt::CTRL | Qt::Key_S)));
    EXPECT_GT(fakes->fileDialogs->titles.size(), dialogs);
    EXPECT_EQ(snapshot().files.at(QFileInfo(tune).absoluteFilePath()), tuneBytes);
}

// File > Open asks once whether to save the changed log, whatever the answer.
TEST_F(CancelledOpen, FileOpenAsksOnceToSaveTheCurrentProject) {
    auto &l = logging::state();
    for (const Answer a : {Answer::No, Answer::Yes}) {
        l.Unsaved_Log_File = l.First_Important_Log_File_Change = true;
        l.New_UnSaved_Logg_File = false;
        newMessages();
        fakes->messages->answers = {a, Answer::No};
        fakes->fileDialogs->openAnswers.push_back(tune);
        w.menus().mnu_OpenProject.click();
        EXPECT_EQ(newMessages().filter("Do you want to save current project file").size(), 1);
        forgetAnswers();
    }
}

// Cancel on the question before the default settings replace an edit renames nothing.
TEST_F(CancelledOpen, CancelledDefaultSettingsRenameNothing) {
    editFuelMap(w);
    const Snapshot before = snapshot();
    fakes->messages->answers = {Answer::Cancel};
    log().files().Open_Default_File_Click();
    expectSame(snapshot(), before);
}

// Each shipped base map opens as a template: the main window's save asks for a name in the
// log folder, and choosing the base map itself asks, naming it; "No" leaves it as shipped.
TEST_F(CancelledOpen, BaseMapsStayTemplates) {
    const QStringList maps =
        QDir(QFileInfo(baseMap).absolutePath()).entryList({"*.vpj"}, QDir::Files, QDir::Name);
    ASSERT_GE(maps.size(), 4);
    for (const QString &name : maps) {
        SCOPED_TRACE(name.toStdString());
        const QString path = QDir(QFileInfo(baseMap).absolutePath()).filePath(name);
        const Snapshot before = snapshot();
        fakes->fileDialogs->openAnswers.push_back(path);
        fakes->messages->answers = {Answer::Yes, Answer::Ok};
        w.menus().mnu_OpenProject.click();
        EXPECT_NE(logging::state().Current_file_name, name);
        EXPECT_EQ(QDir(core::state().Log_folder), QDir(folder));
        editFuelMap(w);
        newMessages();
        forgetAnswers();
        fakes->fileDialogs->saveAnswers.push_back(path);
        fakes->messages->answers = {Answer::No};
        EXPECT_TRUE(ctrlSAsksForAName());
        EXPECT_EQ(QDir(fakes->fileDialogs->folders.last()), QDir(folder));
        EXPECT_NE(fakes->fileDialogs->proposedNames.last(), name);
        const QStringList asked = newMessages();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].startsWith(name + " is a base map shipped with Orvex"))
            << asked[0].toStdString();
        EXPECT_EQ(fakes->messages->shown.back().buttons, platform::Buttons::YesNoDefaultNo);
        EXPECT_EQ(snapshot().files.at(QFileInfo(path).absoluteFilePath()),
                  before.files.at(QFileInfo(path).absoluteFilePath()));
        forgetAnswers();
    }
}

// A save of the settings alone over a project with a description and log settings asks,
// naming them, with No as the default; "No" keeps the file. Into a file holding only
// settings, where they were last saved, Ctrl+S writes without a dialog.
TEST_F(CancelledOpen, SettingsOnlySaveOverAFullProjectAsksNamingWhatGoes) {
    const QByteArray tuneBytes = snapshot().files.at(QFileInfo(tune).absoluteFilePath());
    fakes->fileDialogs->saveAnswers.push_back(tune);
    fakes->messages->answers = {Answer::No};
    w.menus().File_save_As.click();
    const QStringList asked = newMessages();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].toStdString(), "tune.vpj holds log settings with a description; replacing it keeps "
                                      "only the engine settings.\r\nReplace it and lose them?");
    EXPECT_EQ(fakes->messages->shown.back().buttons, platform::Buttons::YesNoDefaultNo);
    EXPECT_EQ(snapshot().files.at(QFileInfo(tune).absoluteFilePath()), tuneBytes);
    forgetAnswers();

    const QString only = folder + "/only.vpj";
    fakes->fileDialogs->saveAnswers.push_back(only);
    w.menus().File_save_As.click();
    ASSERT_TRUE(QFile::exists(only));
    const QByteArray onlyBytes = snapshot().files.at(QFileInfo(only).absoluteFilePath());
    editFuelMap(w);
    EXPECT_FALSE(ctrlSAsksForAName());
    EXPECT_NE(snapshot().files.at(QFileInfo(only).absoluteFilePath()), onlyBytes) << "the edit is saved";
}

} // namespace
