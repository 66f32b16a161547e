// Whole-file commands of the log window: a second log to compare (menu and file list),
// the default settings file, printing and the status dump.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <cmath>
#include <deque>
#include <functional>
#include <optional>

#include "ProjectFixture.h"
#include "core/CoreState.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_RPM.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogMenus.h"
#include "logwin/LogSignalSelector.h"
#include "project/ProjectDocument.h"
#include "support/KeepableImage.h"
#include "support/QtViews.h"
#include "ui/Shortcuts.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

using namespace testing_support;
using platform::Answer;

namespace {

// The text holds the file name, so it matches only while Current_file_name is the main.vpj that
// the fixture's constructor sets.
const QString kUnsavedQuestion = QStringLiteral("Do you want to save current project file: main.vpj?");
const QString kDefaultName = QStringLiteral("RX30_Default_Project_Settings.vpj");

// Each test starts with a five-row log named main.vpj in memory and a three-row project, run2.vpj,
// on disk to compare it with. Both use dataset 220. Tests change the row count, the view or the
// unsaved flags themselves where they need something else.
class CompareLog : public ProjectFixture {
protected:
    CompareLog() : w(log()) {
        app().core.Dataset_ID = 220;
        // The fill has to come before the write to byte 23, which it would otherwise overwrite.
        app().imageState.CardBytes.fill(0x5A);
        app().imageState.CardBytes[23] = 255;
        keepableImage(app().imageState.CardBytes);
        app().imageState.CardByte_marks.fill(255);
        app().log.Current_file_name = "main.vpj";
        app().core.Log_folder = path("");
        // Without this flag a click on a control does not count as a user's edit, as
        // AGearClickCountsOnlyWhileTheControlsAreReady shows.
        app().logView.Log_controls_ready = true;
        writeProject("run2.vpj", datasetBlock(sampleDataset(220)), 3);
        app().log.session.Log_rows = 5;
        // The 42 in row 1 marks the main log. Tests read it back after a compare or a cancelled
        // choice, and a different value there means that the second file was loaded over the
        // first.
        app().log.session.LogArray.at(1, 1) = 42;
    }
    // Both flags are set together, and the tests that expect the save question rely on the pair.
    // AnEndedCompareLeavesTheViewInsideTheOpenLog clears the same two to keep that question away.
    void unsavedMainLog() { app().log.Unsaved_Log_File = app().log.First_Important_Log_File_Change = true; }
    // The chart exported by its menu item into a file of its own, as the file holds it.
    QByteArray exportedChart(QAction *exportChart) {
        // The counter goes up before it is used, so the files are export1.csv, export2.csv and so
        // on. With a new name for each call, the bytes read back cannot be left over from an
        // earlier export, which matters where two exports are compared with each other.
        const QString file = QString("export%1.csv").arg(++exports_);
        fakes->fileDialogs->saveAnswers = {path(file)};
        exportChart->trigger();
        return readFile(file);
    }
    logwin::KV_Log &w;

private:
    int exports_ = 0;
};

TEST_F(CompareLog, TheMenuAsksAboutTheUnsavedLogFirstThenOpensTheCompareLog) {
    unsavedMainLog();
    fakes->fileDialogs->openAnswers = {path("run2.vpj")};
    // The first No goes to the question about the unsaved main log. The others stand ready for
    // what the open itself asks, such as whether to use the tuning settings of the file.
    fakes->messages->answers = {Answer::No, Answer::No, Answer::No};
    w.menus().Compare_mnu.click();
    ASSERT_FALSE(fakes->messages->texts().isEmpty());
    EXPECT_EQ(fakes->messages->texts().front(), kUnsavedQuestion) << "asked while compare mode is still off";
    EXPECT_TRUE(app().logView.Compare_mode);
    EXPECT_TRUE(w.files().txt_Log_Free_Text_compare.visible());
    // The note of the main log is 1455 high without a compare, as the next test checks, and gives
    // up 720 of that while the second note is shown.
    EXPECT_EQ(w.files().txt_Log_Free_Text.height(), 735);
    EXPECT_TRUE(w.chart().cmd_Scroll_Left_Comp.visible());
    EXPECT_TRUE(w.chart().cmd_Scroll_Right_Comp.visible());
    EXPECT_EQ(w.caption(), kTitlePrefix + "main.vpj compared with run2.vpj");
    EXPECT_EQ(app().log.session.LogArray.at(1, 1), 42) << "the main log stays";

    // The questions of the open are still recorded here. They have to go, because the check below
    // compares the whole list and so also proves that the refused save asks nothing else.
    fakes->messages->shown.clear();
    w.menus().Log_File_Save.click();
    EXPECT_EQ(fakes->messages->texts(),
              QStringList{"Can not save because two files are open in compare mode."});
}

TEST_F(CompareLog, ACancelledOrEmptyChoiceLeavesCompareModeOff) {
    // No value stands for a cancelled dialog, and a value holding an empty QString for a dialog
    // that was accepted without a name. The two reach the command as different answers but must
    // have the same result.
    for (const std::optional<QString> &answer :
         {std::optional<QString>{}, std::optional<QString>{QString()}}) {
        fakes->fileDialogs->openAnswers = {answer};
        w.menus().Compare_mnu.click();
        EXPECT_FALSE(app().logView.Compare_mode);
        EXPECT_FALSE(w.files().txt_Log_Free_Text_compare.visible());
        EXPECT_EQ(w.files().txt_Log_Free_Text.height(), 1455);
        EXPECT_FALSE(w.chart().cmd_Scroll_Left_Comp.visible());
        EXPECT_EQ(app().log.session.LogArray.at(1, 1), 42);
    }
    // So the exit question still comes for an unsaved log.
    unsavedMainLog();
    fakes->messages->shown.clear();
    w.files().Check_If_Unsaved_File();
    EXPECT_EQ(fakes->messages->texts(), QStringList{kUnsavedQuestion});
}

// A compare log shorter than the first ends where it ends: its rows are not distorted,
// and past them the chart and its export show no value of it.
TEST_F(CompareLog, AShorterCompareLogEndsWhereItsRowsEnd) {
    auto &s = app().log.session;
    auto &view = app().logView.rows;
    s.Log_rows = 40;
    view.StartRow = 1;
    view.StopRow = 40;
    // Column 0 rises in even steps, from 0 in row 1 to 1.95 in row 40, and column 1 runs from 1001
    // to 1040. Every row of the first log therefore has a number, and a gap in the chart can only
    // belong to the compare log.
    for (int r = 1; r <= 40; ++r) {
        s.LogArray.at(r, 0) = (r - 1) * 0.05;
        s.LogArray.at(r, 1) = 1000 + r;
    }
    writeProject("short.vpj", datasetBlock(sampleDataset(220)), 10);
    fakes->fileDialogs->openAnswers = {path("short.vpj")};
    fakes->messages->answers = {Answer::No, Answer::No, Answer::No};
    w.menus().Compare_mnu.click();
    ASSERT_TRUE(app().logView.Compare_mode);
    EXPECT_EQ(s.Distorted_row_count, 0);
    EXPECT_FALSE(w.Text4.text().contains("distortion")) << w.Text4.text().toStdString();
    EXPECT_EQ(view.StopRow, 40) << "the first log is still shown whole";

    // The definition and the check box must be set before Update_Chart, which builds the columns
    // from them. The result is one column for each log and 40 rows, the length of the longer one.
    app().log.Log_Row_Def[0][6] = app().log.Log_Row_Def[0][7] = "1";
    w.selector().Check_SignalsToView[0].setValue(1);
    w.chart().Update_Chart();
    ui::Chart &chart = w.chart().MSChart1;
    ASSERT_EQ(chart.columnCount(), 2);
    ASSERT_EQ(chart.rowCount(), 40);
    ASSERT_TRUE(chart.columnLabel(2).endsWith("(2)"));
    for (int r = 1; r <= 40; ++r) {
        SCOPED_TRACE(r);
        EXPECT_FALSE(std::isnan(chart.data(r, 1)));
        // Comparing two truth values checks both directions at once: row 10 must still hold a
        // number of the compare log, and row 11 must already be NaN.
        EXPECT_EQ(std::isnan(chart.data(r, 2)), r > 10) << "the compare log's rows, and none past them";
    }

    fakes->fileDialogs->saveAnswers.push_back(path("compared.csv"));
    w.menus().Log_Picture_File_Save_As.click();
    const QList<QByteArray> lines = readFile("compared.csv").split('\n');
    // One header line, 40 rows, and the empty piece that split() leaves after the last line break
    // make 42, so rows 1 to 40 are found at the same index in the list.
    ASSERT_EQ(lines.size(), 1 + 40 + 1);
    for (int r = 1; r <= 40; ++r) {
        const QList<QByteArray> fields = lines[r].trimmed().split('\t');
        // Up to row 10 a line has its leading field and one value for each log, and from row 11 on
        // the second value is gone. trimmed() also removes a tab at the end of the line, so an
        // empty last field counts as no field.
        ASSERT_EQ(fields.size(), r > 10 ? 2 : 3) << lines[r].toStdString();
    }
}

TEST_F(CompareLog, TheFileListOpensTheSelectedFileOnARightButtonRelease) {
    w.files().File1.setPath(path(""));
    // indexOf gives -1 when the file is not in the list. The check of fileName() that follows
    // stops the test in that case, before the mouse steps run without a selection.
    w.files().File1.setListIndex(int(w.files().File1.items().indexOf("run2.vpj")));
    ASSERT_EQ(w.files().File1.fileName(), "run2.vpj");

    using Pointer = ui::FileListBox::Pointer;
    // Press and release are separate steps. The press of the right button only announces the
    // compare, with a text and a pointer, and its release opens the file. The left button goes
    // through the same two handlers first and must do neither.
    w.files().File1.mouse.onMouseDown(ui::Chart::kLeftButton, 0, 100, 100);
    EXPECT_NE(w.chart().txt_LineData.text(), "Open run2.vpj for compare") << "a plain click offers nothing";
    EXPECT_EQ(w.files().File1.pointer(), Pointer::Default);
    w.files().File1.mouse.onMouseUp(ui::Chart::kLeftButton, 0, 100, 100);
    EXPECT_FALSE(app().logView.Compare_mode) << "a left release opens nothing";

    fakes->messages->answers = {Answer::No, Answer::No, Answer::No};
    w.files().File1.mouse.onMouseDown(ui::Chart::kRightButton, 0, 100, 100);
    EXPECT_EQ(w.chart().txt_LineData.text(), "Open run2.vpj for compare");
    EXPECT_EQ(w.files().File1.pointer(), Pointer::Icon);
    w.files().File1.mouse.onMouseUp(ui::Chart::kRightButton, 0, 100, 100);
    EXPECT_TRUE(app().logView.Compare_mode);
    // The two frames change places when the compare opens, so the one shown and the one hidden are
    // checked as a pair.
    EXPECT_TRUE(w.files().File_Info_Frame.visible());
    EXPECT_FALSE(w.files().File_Info_Frame_tmp.visible());
    EXPECT_EQ(w.files().File1.height(), 2040);
    EXPECT_TRUE(w.chart().cmd_Scroll_Right_Comp.visible());
    EXPECT_EQ(app().log.Compare_file_name, "run2.vpj");
    EXPECT_EQ(w.files().File1.pointer(), Pointer::Default);
}

TEST_F(CompareLog, TheFileListWithNothingSelectedComparesNothing) {
    // Only the path is set, so no entry is selected. The press may still change the pointer, and
    // the release has to restore it although there is nothing to open.
    w.files().File1.setPath(path(""));
    w.files().File1.mouse.onMouseDown(ui::Chart::kRightButton, 0, 100, 100);
    w.files().File1.mouse.onMouseUp(ui::Chart::kRightButton, 0, 100, 100);
    EXPECT_FALSE(app().logView.Compare_mode);
    EXPECT_EQ(w.files().File1.pointer(), ui::FileListBox::Pointer::Default) << "the pointer comes back";
}

TEST_F(CompareLog, OnlineTheCompareLogIsRefusedByTheOpen) {
    app().stream.Box_Online = true;
    fakes->fileDialogs->openAnswers = {path("run2.vpj")};
    w.menus().Compare_mnu.click();
    // The list must hold this one message, which means that the refusal comes without any question
    // before or after it.
    EXPECT_EQ(fakes->messages->texts(), QStringList{"Can not open log file during Online mode"});
    EXPECT_NE(app().log.Compare_file_name, "run2.vpj");
}

// A compare that does not happen shows nothing of it: online, a file without a project,
// a question answered with Escape. The chart, its legend, the "Move 2" buttons, the notes
// and the export stay as they were, with no compare shown or with one shown before.
TEST_F(CompareLog, ARefusedCompareLeavesTheChartButtonsAndExportAsTheyWere) {
    ui::qt::QtViewHost *views = installQtViews();
    auto &s = app().log.session;
    auto &view = app().logView.rows;
    view.StartRow = 1;
    view.StopRow = 5;
    // The rows get 1001 to 1005, all different, so a row that is lost or replaced shows up in the
    // exported bytes.
    for (int r = 1; r <= 5; ++r)
        s.LogArray.at(r, 1) = 1000 + r;
    // The legend entry is made from these texts: name "ch0" and unit "u" give "ch0 [u]", and the
    // compared log's column adds "(2)" to that.
    auto &channel = app().log.Log_Row_Def[0];
    channel[1] = channel[3] = "u";
    channel[2] = "ch0";
    channel[4] = channel[6] = channel[7] = "1";
    writeFile("junk.vpj", "nothing of a project\r\n");
    w.show();
    w.chart().Update_Chart();
    ui::qt::flushRedraws();
    QAction *compare = views->windowOf(w)->actionOf(w.menus().Compare_mnu);
    QAction *exportChart = views->windowOf(w)->actionOf(w.menus().Log_Picture_File_Save_As);
    ASSERT_TRUE(compare && exportChart);
    // A snapshot of what a compare changes on the screen and in the export. It is taken before and
    // after each refused attempt, so the test needs no fixed expectation for the chart's content.
    struct Shown {
        QStringList legend;
        bool buttons, note;
        QString caption;
        QByteArray exported;
        bool operator==(const Shown &) const = default;
    };
    const auto shown = [&] {
        Shown now;
        for (int c = 1; c <= w.chart().MSChart1.columnCount(); ++c)
            now.legend << w.chart().MSChart1.columnLabel(c);
        now.buttons = w.chart().cmd_Scroll_Left_Comp.visible() && w.chart().cmd_Scroll_Right_Comp.visible();
        now.note = w.files().txt_Log_Free_Text_compare.visible();
        now.caption = w.caption();
        // Taking a snapshot runs the real export command, so each one also writes a file of its
        // own.
        now.exported = exportedChart(exportChart);
        return now;
    };
    // The message is the first text the user gets. For the first two cases that is the refusal
    // itself, and for the last it is the question that Escape then answers.
    const struct {
        const char *what;
        bool online;
        const char *file;
        std::deque<Answer> answers;
        QString message;
    } cases[] = {
        {"online", true, "run2.vpj", {}, "Can not open log file during Online mode"},
        {"no project in the file", false, "junk.vpj", {}, "This file contains no project data!"},
        {"Escape on the settings question",
         false,
         "run2.vpj",
         {Answer::Cancel},
         "Do you want to use tuning settings from this project file?"},
    };
    // The pass without a compare has to come first. Nothing in the loop ends a compare, so once
    // the second pass has opened run2.vpj it stays open for all of its cases.
    for (const bool comparing : {false, true}) {
        if (comparing) {
            fakes->fileDialogs->openAnswers = {path("run2.vpj")};
            fakes->messages->answers = {Answer::No};
            compare->trigger();
            ASSERT_TRUE(app().logView.Compare_mode);
        }
        const Shown before = shown();
        ASSERT_EQ(before.legend.size(), comparing ? 2 : 1);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (comparing ? ", comparing" : ""));
            app().stream.Box_Online = c.online;
            fakes->fileDialogs->openAnswers = {path(c.file)};
            // The answers are copied from the table, so those used up in the first pass are there
            // again in the second.
            fakes->messages->answers = c.answers;
            fakes->messages->shown.clear();
            compare->trigger();
            // The stream is put offline again at once, so that the snapshot's export and the next
            // case do not run in online mode.
            app().stream.Box_Online = false;
            // value(0) gives an empty string when no message came, so a missing message fails the
            // comparison and does not read past the end of the list.
            EXPECT_EQ(fakes->messages->texts().value(0), c.message);
            EXPECT_EQ(app().logView.Compare_mode, comparing);
            // With a compare already shown, the name must stay that of the shown log. After the
            // attempt with junk.vpj, for example, it is still run2.vpj, neither the refused file
            // nor empty.
            EXPECT_EQ(app().log.Compare_file_name, comparing ? "run2.vpj" : "");
            const Shown after = shown();
            EXPECT_EQ(after.legend, before.legend);
            EXPECT_EQ(after.buttons, comparing);
            EXPECT_EQ(after.note, comparing);
            EXPECT_EQ(after.caption, before.caption);
            EXPECT_EQ(after.exported, before.exported);
        }
    }
}

// Every command that ends a compare shows none of it: no "(2)" series in the chart, its
// legend or its export, no "Move 2" buttons or second note, and a caption naming the open
// log alone. Ctrl+O ends it also when its dialog is cancelled; Escape on a question of the
// open leaves it shown as it was.
TEST_F(CompareLog, EveryEndOfACompareShowsNoneOfIt) {
    ui::qt::QtViewHost *views = installQtViews();
    auto &view = app().logView.rows;
    view.StartRow = 1;
    view.StopRow = 5;
    // Channel 0 charted, also after a file opened over the log.
    const auto chartChannel0 = [&] {
        auto &channel = app().log.Log_Row_Def[0];
        channel[1] = channel[3] = "u";
        channel[2] = "ch0";
        channel[4] = channel[6] = channel[7] = "1";
    };
    chartChannel0();
    w.show();
    w.chart().Update_Chart();
    ui::qt::flushRedraws();
    ui::qt::FormWindow *window = views->windowOf(w);
    QAction *compare = window->actionOf(w.menus().Compare_mnu);
    QAction *exportChart = window->actionOf(w.menus().Log_Picture_File_Save_As);
    ASSERT_TRUE(compare && exportChart);
    // This asks the real widget and not the control's own flag. QWidget::isVisible() is true only
    // if the parents are shown as well, so it tells what the user can see.
    const auto shownWidget = [&](ui::Control &c) {
        QWidget *widget = window->widgetOf(c);
        return widget && widget->isVisible();
    };
    // The two buttons are kept apart here, so that either one left behind after the compare has
    // ended is noticed.
    struct Shown {
        QStringList legend;
        bool leftButton, rightButton, note;
        QString caption;
        QByteArray exported;
        bool operator==(const Shown &) const = default;
    };
    const auto shown = [&] {
        ui::qt::flushRedraws();
        Shown now;
        for (int c = 1; c <= w.chart().MSChart1.columnCount(); ++c)
            now.legend << w.chart().MSChart1.columnLabel(c);
        now.leftButton = shownWidget(w.chart().cmd_Scroll_Left_Comp);
        now.rightButton = shownWidget(w.chart().cmd_Scroll_Right_Comp);
        now.note = shownWidget(w.files().txt_Log_Free_Text_compare);
        now.caption = w.caption();
        now.exported = exportedChart(exportChart);
        return now;
    };
    // An ASSERT inside a lambda leaves only the lambda, not the test. If the compare does not
    // start, the checks of the legend, the buttons and the caption in the loop are what end the
    // test.
    const auto compareRun2 = [&] {
        fakes->fileDialogs->openAnswers = {path("run2.vpj")};
        fakes->messages->answers = {Answer::No};
        compare->trigger();
        ASSERT_TRUE(app().logView.Compare_mode);
    };
    const auto ctrlO = [&] { EXPECT_TRUE(ui::fireShortcut(w, QKeySequence(Qt::CTRL | Qt::Key_O))); };

    // This builds a command and does not run it. The chosen file and the answers are captured by
    // value, because the parameters are gone by the time the loop calls the command.
    const auto openAnswering = [&](std::optional<QString> chosen, std::deque<Answer> answers) {
        return [&, chosen, answers] {
            fakes->fileDialogs->openAnswers = {chosen};
            fakes->messages->answers = answers;
            ctrlO();
        };
    };
    const struct {
        const char *what;
        std::function<void()> command;
        bool ends;
    } cases[] = {
        {"Ctrl+O, Escape on the settings question", openAnswering(path("run2.vpj"), {Answer::Cancel}), false},
        {"Ctrl+O, Cancel in the dialog", openAnswering(std::nullopt, {}), true},
        {"Ctrl+O, an empty name", openAnswering(QString(), {}), true},
        {"Ctrl+O online",
         [&] {
             // The second pair of parentheses runs the command just built. The box must be online
             // during that call only, as the snapshot and the later cases work offline.
             app().stream.Box_Online = true;
             openAnswering(path("run2.vpj"), {})();
             app().stream.Box_Online = false;
         },
         true},
        {"Clear log (Shift+F9)",
         [&] {
             fakes->messages->answers = {Answer::No};
             EXPECT_TRUE(ui::fireShortcut(w, QKeySequence(Qt::SHIFT | Qt::Key_F9)));
         },
         true},
        {"Ctrl+O, a file opened", openAnswering(path("run2.vpj"), {Answer::No, Answer::No}), true},
        {"a double click in the file list",
         [&] {
             logwin::LogFilePanel &files = w.files();
             files.File1.setPath(path(""));
             // The list widget has to show the entries of the new path before the position of one
             // of them can be asked for.
             ui::qt::flushRedraws();
             auto *list = qobject_cast<QListWidget *>(window->widgetOf(files.File1));
             ASSERT_TRUE(list);
             const int row = int(files.File1.items().indexOf("run2.vpj"));
             ASSERT_GE(row, 0);
             // visualItemRect() gives a position within the list's viewport, so the clicks are
             // sent to the viewport and not to the list widget. The single click selects the file,
             // and the double click then opens it.
             const QPoint at = list->visualItemRect(list->item(row)).center();
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
             ASSERT_EQ(files.File1.fileName(), "run2.vpj");
             fakes->messages->answers = {Answer::No, Answer::No};
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
         },
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        chartChannel0();
        compareRun2();
        const Shown comparing = shown();
        ASSERT_EQ(comparing.legend, (QStringList{"ch0 [u]", "ch0 [u](2)"}));
        ASSERT_TRUE(comparing.leftButton && comparing.rightButton && comparing.note);
        // The caption is compared with the current name and not with main.vpj, because the cases
        // run one after the other on the same window, and some of them put another log in place of
        // the first.
        ASSERT_EQ(comparing.caption, kTitlePrefix + app().log.Current_file_name + " compared with run2.vpj");
        c.command();
        EXPECT_EQ(app().logView.Compare_mode, !c.ends);
        const Shown after = shown();
        // A compare that goes on must match the earlier snapshot in every part, the export
        // included. One that ended may leave another log open, so below only the traces of the
        // compare are checked.
        if (!c.ends) {
            EXPECT_EQ(after, comparing);
            continue;
        }
        EXPECT_FALSE(after.legend.join(' ').contains("(2)")) << after.legend.join(' ').toStdString();
        EXPECT_FALSE(after.exported.contains("(2)"));
        EXPECT_FALSE(after.leftButton || after.rightButton || after.note);
        EXPECT_EQ(after.caption, kTitlePrefix + app().log.Current_file_name);
    }
}

// A longer compared log stretches the view past the open log's rows; once the compare
// ends, by any command, the chart shows the open log's rows only. Escape on a question
// brings the compare back with the view it had.
TEST_F(CompareLog, AnEndedCompareLeavesTheViewInsideTheOpenLog) {
    installQtViews();
    auto &s = app().log.session;
    auto &view = app().logView.rows;
    // With 30 rows against the open log's five, this file makes the view grow from 5 to 30, which
    // run2.vpj with its three rows would not do.
    writeProject("long.vpj", datasetBlock(sampleDataset(220)), 30);
    auto &channel = app().log.Log_Row_Def[0];
    channel[1] = channel[3] = "u";
    channel[2] = "ch0";
    channel[4] = channel[6] = channel[7] = "1";
    w.show();
    const auto chartRows = [&] {
        ui::qt::flushRedraws();
        return w.chart().MSChart1.rowCount();
    };
    const auto ctrlO = [&](std::optional<QString> chosen, std::deque<Answer> answers) {
        return [&, chosen, answers] {
            fakes->fileDialogs->openAnswers = {chosen};
            fakes->messages->answers = answers;
            EXPECT_TRUE(ui::fireShortcut(w, QKeySequence(Qt::CTRL | Qt::Key_O)));
        };
    };
    const struct {
        const char *what;
        std::function<void()> command;
        bool ends;
    } cases[] = {
        {"Ctrl+O, Escape on the settings question", ctrlO(path("run2.vpj"), {Answer::Cancel}), false},
        {"Ctrl+O, Cancel on the save question",
         [&] {
             // The unsaved flags bring up the save question, and Cancel there stops the command
             // before the file dialog. That difference matters: the compare survives a Cancel
             // here, while a Cancel in the dialog, the next case, ends it.
             unsavedMainLog();
             ctrlO(std::nullopt, {Answer::Cancel})();
         },
         false},
        {"Ctrl+O, Cancel in the dialog", ctrlO(std::nullopt, {}), true},
        {"Ctrl+O online",
         [&] {
             app().stream.Box_Online = true;
             ctrlO(path("run2.vpj"), {})();
             app().stream.Box_Online = false;
         },
         true},
        {"the document's end of it", [] { project::document().setCompareMode(false); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts again from five rows, all in view. The unsaved flags are cleared too,
        // since the case that sets them would otherwise leave a save question for the next one,
        // which would use up the single No meant for the open.
        s.Log_rows = 5;
        view.StartRow = 1;
        view.StopRow = 5;
        app().log.Unsaved_Log_File = app().log.First_Important_Log_File_Change = false;
        fakes->fileDialogs->openAnswers = {path("long.vpj")};
        fakes->messages->answers = {Answer::No};
        w.menus().Compare_mnu.click();
        ASSERT_TRUE(app().logView.Compare_mode);
        ASSERT_EQ(view.StopRow, 30) << "the longer compared log is shown whole";
        ASSERT_EQ(chartRows(), 30);
        c.command();
        ASSERT_EQ(app().logView.Compare_mode, !c.ends);
        if (c.ends) {
            EXPECT_EQ(view.StartRow, 1);
            EXPECT_EQ(view.StopRow, 5);
            EXPECT_EQ(chartRows(), 5);
        } else {
            EXPECT_EQ(view.StopRow, 30);
            EXPECT_EQ(chartRows(), 30);
        }
        // The cases that keep the compare would hand it on to the next one, so it is ended here.
        // For the others this repeats an end that has already happened.
        project::document().setCompareMode(false);
    }
}

TEST_F(CompareLog, AGearClickCountsOnlyWhileTheControlsAreReady) {
    // Gear_option's elements are gears 1..6 in order.
    app().log.Unsaved_Log_File = false;
    app().logView.Log_controls_ready = false;
    // Index 1 is gear 2, so a click that counted would have written "2" to the cell. The second
    // half uses another option, index 2 for gear 3, because this one is already set.
    w.selector().Gear_option[1].setValue(true);
    EXPECT_NE(app().log.Log_Settings_Tab[8][8], "2");
    EXPECT_FALSE(app().log.Unsaved_Log_File);
    app().logView.Log_controls_ready = true;
    w.selector().Gear_option[2].setValue(true);
    EXPECT_EQ(app().log.Log_Settings_Tab[8][8], "3");
    EXPECT_TRUE(app().log.Unsaved_Log_File);
}

class DefaultSettings : public CompareLog {
protected:
    QString defaultFile() const { return programFile(kDefaultName); }
};

TEST_F(DefaultSettings, SaveAnsweredNoLeavesTheFileAndDuringCalibrationSavesUnasked) {
    // The text "old" is a marker: finding it again proves that the file was not written, and
    // finding a settings block proves that it was.
    writeProgramFile(kDefaultName, "old");
    app().logView.Default_file_allowed = true;
    fakes->messages->answers = {Answer::No};
    w.menus().Save_as_Default_File.click();
    EXPECT_EQ(fakes->messages->texts(), QStringList{"Do you want to replace existing default log settings?"});
    EXPECT_EQ(readProgramFile(kDefaultName), "old");
    EXPECT_FALSE(w.files().Default_file_mode);

    fakes->messages->shown.clear();
    // No new answer is prepared for this save. During calibration it must go through without a
    // question, so the empty message list and the replaced file together show that the replace
    // question was skipped.
    app().logView.TPS_calibrating = 3;
    w.menus().Save_as_Default_File.click();
    EXPECT_TRUE(fakes->messages->shown.empty());
    EXPECT_TRUE(readProgramFile(kDefaultName).contains("[log_settings]"));
    EXPECT_FALSE(w.files().Default_file_mode);
    EXPECT_EQ(app().log.Current_file_name, "main.vpj") << "the default file does not become the project";
}

TEST_F(DefaultSettings, SaveIsRefusedWhereTheFileMayNotBeTheDefault) {
    writeProgramFile(kDefaultName, "old");
    // Here the refusal comes in place of the replace question, so the list holds this one message
    // and the marker text stays in the file.
    app().logView.Default_file_allowed = false;
    w.menus().Save_as_Default_File.click();
    EXPECT_EQ(fakes->messages->texts(),
              QStringList{"You can not use this file (ver. 3.4.20 or earlier) as default log settings"});
    EXPECT_EQ(readProgramFile(kDefaultName), "old");
}

TEST_F(DefaultSettings, OpenNamesTheProjectAfterTheDefaultSaveNameAndAsksNothingAtExit) {
    // QFile::copy does not overwrite, so this works only while the program folder has no default
    // file yet.
    QFile::copy(path("run2.vpj"), defaultFile());
    w.menus().Open_Default_File.click();
    EXPECT_TRUE(fakes->messages->shown.empty());
    EXPECT_EQ(app().log.Current_file_name, "KVLog-.vpj");
    EXPECT_TRUE(w.caption().endsWith("KVLog-.vpj"));
    EXPECT_FALSE(w.files().Default_file_mode);
    EXPECT_FALSE(app().log.First_Important_Log_File_Change);
    w.files().Check_If_Unsaved_File();
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST_F(CompareLog, TheThrottleCalibrationsSaveStepAsksNoSaveQuestion) {
    // These flags bring up the save question in other tests, so the silence below is due to the
    // calibration step alone.
    unsavedMainLog();
    app().logView.TPS_calibrating = 3;
    w.files().Check_If_Unsaved_File();
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST_F(CompareLog, PrintingGoesThroughThePrintDialogAndACancelOnlyLogs) {
    fakes->printing->answers = {std::nullopt};
    w.menus().print.click();
    EXPECT_EQ(debugLines().filter("Error in Print").size(), 1);
    fakes->printing->answers = {path("log.pdf")};
    w.menus().print.click();
    EXPECT_TRUE(QFile::exists(path("log.pdf")));
    // The debug lines add up over the test. The count is still the 1 from the cancelled dialog, so
    // the successful print has logged no error.
    EXPECT_EQ(debugLines().filter("Error in Print").size(), 1);
}

TEST_F(CompareLog, PrintingSaysWhatHappensWithOrWithoutAPrinter) {
    ui::qt::QtViewHost *views = installQtViews();
    auto &rpm = ui::form<logwin::KV_RPM>();
    const QString noPrinter =
        "No printer is set up on this computer.\r\n\r\nDo you want to print to a PDF file instead?";
    const QString failed =
        "The printout failed: the file " + path("no/such/folder/out.pdf") + " could not be written.";
    // An empty optional is a cancelled dialog, or one that the case does not reach. With a printer
    // only dialogFile is used, and without one only pdfFile, and that only after a Yes to the
    // question.
    struct Case {
        const char *what;
        bool printer;
        std::deque<Answer> answers;
        std::optional<QString> dialogFile, pdfFile; // the print or the file dialog's answer
        QString printed;                            // the file written, or none
        QStringList messages;
    };
    // The case with "chart" expects chart.pdf, so the ending is added when the user leaves it out.
    // The folder no/such/folder does not exist, which makes the write fail on both ways to a file.
    const Case cases[] = {
        {"to a printer", true, {}, path("p.pdf"), {}, path("p.pdf"), {}},
        {"printer dialog cancelled", true, {}, std::nullopt, {}, {}, {}},
        {"a failed print", true, {}, path("no/such/folder/out.pdf"), {}, {}, {failed}},
        {"no printer, no file", false, {Answer::No}, {}, {}, {}, {noPrinter}},
        {"no printer, file dialog cancelled", false, {Answer::Yes}, {}, std::nullopt, {}, {noPrinter}},
        {"no printer, to a file", false, {Answer::Yes}, {}, path("chart"), path("chart.pdf"), {noPrinter}},
        {"no printer, a file that cannot be written",
         false,
         {Answer::Yes},
         {},
         path("no/such/folder/out.pdf"),
         {},
         {noPrinter, failed}},
    };
    // The log window's "Print Chart" and the RPM graph's, each through its menu entry.
    const struct {
        const char *window;
        ui::Form &form;
        const ui::MenuItem &item;
    } commands[] = {{"log window", w, w.menus().print}, {"RPM graph", rpm, rpm.mnu_Print}};
    for (const auto &command : commands) {
        command.form.show();
        ui::qt::flushRedraws();
        QAction *action = views->windowOf(command.form)->actionOf(command.item);
        ASSERT_NE(action, nullptr);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(command.window) + ": " + c.what);
            // Both windows print to the same names, so a file from an earlier round has to go
            // first or it would pass for the new printout.
            QFile::remove(c.printed);
            fakes->messages->shown.clear();
            fakes->messages->answers = c.answers;
            fakes->printing->printerSetUp = c.printer;
            fakes->printing->selections.clear();
            fakes->printing->answers = {c.dialogFile};
            fakes->fileDialogs->saveAnswers = {c.pdfFile};
            fakes->fileDialogs->titles.clear();
            action->trigger();
            EXPECT_EQ(fakes->messages->texts(), c.messages);
            EXPECT_EQ(fakes->printing->selections.size(), c.printer ? 1u : 0u) << "the print dialog";
            // The order of this condition matters. The cases with a printer have no answers, and
            // front() on an empty deque is undefined, so c.printer must be tested first.
            EXPECT_EQ(fakes->fileDialogs->titles, c.printer || c.answers.front() == Answer::No
                                                      ? QStringList{}
                                                      : QStringList{"Print to PDF file"});
            if (!c.printed.isEmpty()) {
                QFile pdf(c.printed);
                ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
                // A PDF file begins with these five bytes, so an empty file or one of another kind
                // fails here.
                EXPECT_TRUE(pdf.read(5) == "%PDF-");
            }
        }
        // These are the values of the last file dialog, opened by the final case of the table. The
        // name comes from the project, main.vpj giving main.pdf, and the folder is the Log_folder
        // that the fixture sets.
        EXPECT_EQ(fakes->fileDialogs->proposedNames.last(), "main.pdf");
        EXPECT_EQ(fakes->fileDialogs->folders.last(), path(""));
        EXPECT_EQ(fakes->fileDialogs->filters.last(), "PDF file (*.pdf)");
    }
}

TEST_F(CompareLog, TheStatusDumpListsTenFlags) {
    // The four flags alternate between False and True, so two neighbouring lines that were swapped
    // would be noticed.
    app().log.New_UnSaved_Logg_File = false;
    app().log.Unsaved_Log_File = true;
    app().log.First_Important_Log_File_Change = false;
    app().log.Changed_LogMem_Sensors = true;
    app().logView.rows.StartRow = 1;
    app().logView.rows.StopRow = 250;
    app().stream.Box_Online = true;
    w.files().Status_flag_cmd_Click();
    // The text is compared as a whole, down to the number of tabs and the order of its lines:
    // eight flags and the two row numbers. Three of the flags are not set by this test and are
    // expected to be False from the start.
    EXPECT_EQ(fakes->messages->texts(), QStringList{"New_UnSaved_Logg_File \t\tFalse\r\n"
                                                    "Unsaved_Log_File \t\t\tTrue\r\n"
                                                    "First_Important_Log_File_Change \tFalse\r\n"
                                                    "Changed_LogMem_Sensors \t\tTrue\r\n"
                                                    "StartRow \t\t1\r\n"
                                                    "StopRow \t\t250\r\n"
                                                    "Using_Comm1_for_Logging \tFalse\r\n"
                                                    "Logging_busy \t\tFalse\r\n"
                                                    "Box_Online \t\tTrue\r\n"
                                                    "Box_Online_Recording \t\tFalse\r\n"});
}

} // namespace
