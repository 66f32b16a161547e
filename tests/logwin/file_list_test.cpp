/*
 * Checks how the log window's file panel keeps its folder, list, drive and preview in step with
 * the program's state. Tests that list files write them to a logs folder under a temporary
 * directory before pointing Dir1 at it, because that fills the list. They then act on the panel
 * and read back its controls, the application state, the ini value and the recorded messages. Some
 * act on the form's controls directly, while those about typed keys, the mouse and focus go
 * through the drawn Qt list, which needs views installed and redraws flushed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QListWidget>
#include <QTest>

#include "ProjectFixture.h"
#include "app/App.h"
#include "core/CoreState.h"
#include "core/IniStore.h"
#include "logwin/KV_Log.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogMenus.h"
#include "logwin/LogOnlinePanel.h"
#include "project/ProjectDocument.h"
#include "support/QtViews.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

using namespace testing_support;
using platform::Answer;

namespace {

// Gives the tests a folder of their own below the temporary directory, so a file put one level up
// can show that the list does not reach outside its folder.
class FileList : public ProjectFixture {
protected:
    FileList() {
        QDir(tmp.path()).mkdir("logs");
        folder = path("logs");
    }
    // A key typed on the log window's file list as it is drawn.
    void typeOnList(Qt::Key k) {
        // Called for its effect: it installs the views if needed, shows the window and sets list_,
        // which is null before the first call.
        listWidget();
        QTest::keyClick(list_, k);
        ui::qt::flushRedraws();
    }
    // Installs the views and shows the window on the first call only. Every call flushes the
    // redraws and looks the widget up again, and the result is null if the control is not drawn as
    // a QListWidget.
    QListWidget *listWidget() {
        if (!views_) {
            views_ = installQtViews();
            log().show();
        }
        ui::qt::flushRedraws();
        list_ = qobject_cast<QListWidget *>(views_->windowOf(log())->widgetOf(log().files().File1));
        return list_;
    }
    QString ini(const QString &key) {
        QString v;
        core::Read_ini_value(key, v, 1);
        return v;
    }
    QString folder;
    // Null until listWidget() has installed the views; it doubles as the flag that this was done.
    ui::qt::QtViewHost *views_ = nullptr;
    // Not owned; it belongs to the drawn window.
    QListWidget *list_ = nullptr;
};

TEST_F(FileList, AFolderChangeMovesTheListAndIsRemembered) {
    // The unnamed QFile creates an empty file and closes it at the end of the statement. This one
    // lies in the parent folder and must not be listed.
    QFile(path("run1.vpj")).open(QIODevice::WriteOnly);
    QFile(folder + "/run2.vpj").open(QIODevice::WriteOnly);
    // Lies in the right folder but has another extension, so the list must leave it out.
    QFile(folder + "/notes.txt").open(QIODevice::WriteOnly);
    log().files().Dir1.setPath(folder);
    EXPECT_EQ(log().files().File1.path(), folder);
    EXPECT_EQ(log().files().File1.items(), QStringList{"run2.vpj"});
    EXPECT_EQ(app().core.Log_folder, folder);
    EXPECT_EQ(ini("Default_Logdir"), folder);
    // Looks into the ini file itself, so a value that is only held in memory would not pass.
    EXPECT_TRUE(readProgramFile("RX30.ini").contains(("Default_Logdir=" + folder).toLatin1()));
}

TEST_F(FileList, DeleteAsksFirst) {
    QFile(folder + "/run1.vpj").open(QIODevice::WriteOnly);
    QFile(folder + "/run2.vpj").open(QIODevice::WriteOnly);
    log().files().Dir1.setPath(folder);
    // Row 0 is run1.vpj, the file the question is about.
    log().files().File1.setListIndex(0);
    // Answers are queued ahead, because the question is asked and answered while the key is being
    // handled.
    fakes->messages->answers = {Answer::No};
    typeOnList(Qt::Key_Delete);
    EXPECT_EQ(fakes->messages->texts(), QStringList{"Do you really want to delete this file?"});
    EXPECT_EQ(fakes->messages->shown[0].buttons, platform::Buttons::YesNo);
    EXPECT_TRUE(QFile::exists(folder + "/run1.vpj"));

    // The row is chosen again, as a delete needs a selected file.
    log().files().File1.setListIndex(0);
    fakes->messages->answers = {Answer::Yes};
    // 46 is the key code of Delete; here it goes straight to the control, past the drawn list.
    log().files().File1.keyDown(46);
    EXPECT_FALSE(QFile::exists(folder + "/run1.vpj"));
    EXPECT_EQ(log().files().File1.items(), QStringList{"run2.vpj"});

    // The refreshed list has no selection, so the key does nothing and the count of messages stays
    // at two although run2.vpj is still listed.
    log().files().File1.keyDown(46);
    EXPECT_EQ(fakes->messages->shown.size(), 2u) << "nothing selected: no question";
}

TEST_F(FileList, AClickPreviewsTheFile) {
    // A value runs from the tab after its key to the next tab, so the comma and the spaces in the
    // description belong to it.
    writeFile("logs/run1.vpj",
              "[log_settings]\r\nLog_Settings=\t1\tLog_Date\t2024-05-01\t\r\n"
              "Log_Settings=\t2\tLog_Time\t12:34:56\t\r\nLog_Settings=\t3\tLog_Length\t12.35 s\t\r\n"
              "Log_Settings=\t4\tLog_Description\tFirst run, cold\t\r\n");
    writeFile("logs/run2.vpj", "no keys here\r\n");
    // The length is given because the text's own closing zero is wanted too: 8 + 1 + 1 + 1 + 1
    // characters and that zero make 13, so the file ends in the bytes 0x1A and 0x00.
    writeFile("logs/run3.vpj", QByteArray("Log_Date\tx\t\x1a", 13));
    // Turns the file information on; with the box off neither frame would show.
    log().Views_chk[5].setValue(1);
    log().files().Dir1.setPath(folder);

    log().files().File1.setListIndex(0);
    EXPECT_EQ(log().files().txt_Log_Date_tmp.text(), "2024-05-01");
    EXPECT_EQ(log().files().txt_Log_Time_tmp.text(), "12:34:56");
    EXPECT_EQ(log().files().txt_Log_Length_tmp.text(), "12.35 s");
    EXPECT_EQ(log().files().txt_Log_Free_Text_tmp.text(), "First run, cold");
    // The two frames take turns: the _tmp frame holds the preview, the other the information of
    // the open file.
    EXPECT_TRUE(log().files().File_Info_Frame_tmp.visible());
    EXPECT_FALSE(log().files().File_Info_Frame.visible());

    // A file without any of the keys must empty the boxes left by run1.vpj and bring the open
    // file's frame back.
    log().files().File1.setListIndex(1);
    EXPECT_TRUE(log().files().txt_Log_Date_tmp.text().isEmpty());
    EXPECT_TRUE(log().files().txt_Log_Free_Text_tmp.text().isEmpty());
    EXPECT_TRUE(log().files().File_Info_Frame.visible());
    EXPECT_FALSE(log().files().File_Info_Frame_tmp.visible());

    // Row 2 is run3.vpj, whose control bytes are refused with a message and a debug line.
    log().files().File1.setListIndex(2);
    EXPECT_EQ(fakes->messages->texts(), QStringList{"This file contains non valid data!"});
    EXPECT_EQ(fakes->messages->shown[0].icon, platform::Icon::Critical);
    EXPECT_TRUE(debugLines().contains("This file contains non valid data!16"));
}

TEST_F(FileList, WithFileInfoOffTheFramesStay) {
    writeFile("logs/run1.vpj", "Log_Date\t2024-05-01\t");
    log().Views_chk[5].setValue(0);
    ASSERT_FALSE(log().files().File_Info_Frame.visible()) << "the box hides the file information";
    log().files().Dir1.setPath(folder);
    log().files().File1.setListIndex(0);
    // The preview is still read into its boxes; the switch governs only which frames are seen.
    EXPECT_EQ(log().files().txt_Log_Date_tmp.text(), "2024-05-01");
    EXPECT_FALSE(log().files().File_Info_Frame.visible());
    EXPECT_FALSE(log().files().File_Info_Frame_tmp.visible());
}

TEST_F(FileList, OpeningAndSavingMoveTheCurrentFileAndFolder) {
    // A full path is split: the name becomes the current file, and the folder goes to the
    // application state, the project's log settings, the ini and all three controls.
    log().files().Update_Current_Dir(folder + "/run1.vpj");
    EXPECT_EQ(app().log.Current_file_name, "run1.vpj");
    EXPECT_EQ(log().caption(), kTitlePrefix + "run1.vpj");
    EXPECT_EQ(app().core.Log_folder, folder);
    EXPECT_EQ(project::document().log().Log_save_folder, folder);
    EXPECT_EQ(log().files().Dir1.path(), folder);
    EXPECT_EQ(log().files().File1.path(), folder);
    EXPECT_EQ(log().files().Drive1.drive(), ui::DriveListBox::driveOf(folder));
    EXPECT_EQ(ini("Default_Logdir"), folder);

    // In compare mode the same call fills the compare name and leaves the current file alone, and
    // the title then names both.
    app().logView.Compare_mode = true;
    log().files().Update_Current_Dir("run2.vpj");
    EXPECT_EQ(app().log.Compare_file_name, "run2.vpj");
    EXPECT_EQ(app().log.Current_file_name, "run1.vpj");
    EXPECT_EQ(log().caption(), kTitlePrefix + "run1.vpj compared with run2.vpj");
    EXPECT_EQ(app().core.Log_folder, folder) << "a bare name keeps the folder";
}

// Up and Down move the selection, and the information of the file selected follows it;
// only a right press on a selected file offers it for compare.
TEST_F(FileList, TheInformationFollowsTheArrowsAndOnlyARightPressOffersACompare) {
    // Each file carries its own name as its description, so the preview text tells which file was
    // read.
    for (const char *name : {"run1.vpj", "run2.vpj"})
        writeFile(QString("logs/") + name,
                  QByteArray("Log_Settings=\t1\tLog_Description\t") + name + "\t\r\n");
    log().Views_chk[5].setValue(1);
    log().files().Dir1.setPath(folder);
    QListWidget *list = listWidget();
    ASSERT_NE(list, nullptr);
    // Emptied first, so any offer written later is sure to come from the mouse press under test.
    log().chart().txt_LineData.setText({});
    // Two pixels above the bottom edge of the list, well below its two rows, so the press hits no
    // file.
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, QPoint(2, list->viewport()->height() - 2));
    QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, QPoint(2, list->viewport()->height() - 2));
    EXPECT_EQ(log().chart().txt_LineData.text(), "") << "nothing selected, nothing offered";
    EXPECT_FALSE(app().logView.Compare_mode);
    // With nothing selected the first Down goes to row 0, the second to row 1, and Up returns to
    // row 0.
    for (const auto &[k, shown] : {std::pair{Qt::Key_Down, "run1.vpj"}, std::pair{Qt::Key_Down, "run2.vpj"},
                                   std::pair{Qt::Key_Up, "run1.vpj"}}) {
        QTest::keyClick(list, k);
        EXPECT_TRUE(log().files().File_Info_Frame_tmp.visible()) << shown;
        EXPECT_EQ(log().files().txt_Log_Free_Text_tmp.text(), shown);
    }
    // Click points are taken from the drawn rows, so they hold for any font or row height.
    const QPoint second = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(log().files().txt_Log_Free_Text_tmp.text(), "run2.vpj");
    EXPECT_EQ(log().chart().txt_LineData.text(), "") << "a plain click offers no compare";
    const QPoint first = list->visualItemRect(list->item(0)).center();
    // Row 1 is selected at this moment and the press is on row 0, so the offer must name run1.vpj.
    // There is no release: the press alone makes the offer.
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, first);
    EXPECT_EQ(log().chart().txt_LineData.text(), "Open run1.vpj for compare") << "the file under the mouse";
}

TEST_F(FileList, AFileInTheRootMakesTheRootTheFolder) {
    // The only slash is the first character. Cutting the path before it would leave no folder at
    // all, so the root has to be kept as "/".
    log().files().Update_Current_Dir("/run1.vpj");
    EXPECT_EQ(app().core.Log_folder, "/");
    EXPECT_EQ(log().files().Dir1.path(), "/");
}

TEST_F(FileList, AnUnreachableDriveGoesBack) {
    log().files().Dir1.setPath(folder);
    // Sets a drive that exists, so there is a known one to return to.
    log().files().Drive1.setDrive(ui::DriveListBox::driveOf(folder));
    // A path that was never created stands for a drive that cannot be read. The drive box must go
    // back and the folder must not move.
    log().files().Drive1.setDrive(path("no-such-volume"));
    EXPECT_EQ(fakes->messages->texts(), QStringList{"This drive is currently unavailable"});
    EXPECT_EQ(log().files().Drive1.drive(), ui::DriveListBox::driveOf(folder));
    EXPECT_EQ(log().files().Dir1.path(), folder);
    EXPECT_TRUE(debugLines().contains("Error in Drive 1 changeDevice unavailable"));
}

TEST_F(FileList, ADoubleClickEndsCompareModeAndOpensTheFile) {
    // The last argument is the number of log rows, read back below as Log_rows.
    writeProject("logs/run1.vpj", datasetBlock(sampleDataset(0)), 4);
    log().files().Dir1.setPath(folder);
    app().logView.Compare_mode = true;
    app().log.Unsaved_Log_File = true;
    // Made visible by hand, so that finding it hidden later shows that compare mode was really
    // taken down.
    log().files().txt_Log_Free_Text_compare.setVisible(true);
    log().files().File1.setListIndex(0);
    fakes->messages->answers = {Answer::No};
    // Return on the drawn list opens the selected file just as a double click does.
    typeOnList(Qt::Key_Return);
    EXPECT_FALSE(app().logView.Compare_mode);
    EXPECT_FALSE(log().files().txt_Log_Free_Text_compare.visible());
    // Leaving compare mode also sets the heights of the description box and the list, which are
    // checked here as fixed sizes.
    EXPECT_EQ(log().files().txt_Log_Free_Text.height(), 1455);
    EXPECT_EQ(log().files().File1.height(), 2040);
    EXPECT_EQ(app().log.Current_file_name, "run1.vpj");
    EXPECT_EQ(app().log.session.Log_rows, 4);
    EXPECT_FALSE(log().chart().cmd_Scroll_Left_Comp.visible());
}

TEST_F(FileList, AnyKeyFoundBringsThePreviewToTheFront) {
    // Each file holds one key; the file name's key has no box but still switches the frames.
    const std::pair<const char *, ui::TextBox logwin::LogFilePanel::*> keys[] = {
        {"Log_Date", &logwin::LogFilePanel::txt_Log_Date_tmp},
        {"Log_Time", &logwin::LogFilePanel::txt_Log_Time_tmp},
        {"Log_Length", &logwin::LogFilePanel::txt_Log_Length_tmp},
        {"Log_File_Name", nullptr},
        {"Log_Description", &logwin::LogFilePanel::txt_Log_Free_Text_tmp},
    };
    // One file per key, named after it, so a key that is not recognised fails under its own name.
    for (const auto &[key, box] : keys)
        writeFile(QString("logs/%1.vpj").arg(key), QByteArray("Log_Settings=\t1\t") + key + "\tvalue\t\r\n");
    log().Views_chk[5].setValue(1);
    log().files().Dir1.setPath(folder);
    for (const auto &[key, box] : keys) {
        SCOPED_TRACE(key);
        // Selection and frames are put back to the opposite of the expected result, so each pass
        // has to do the switch itself.
        log().files().File1.setListIndex(-1);
        log().files().File_Info_Frame.setVisible(true);
        log().files().File_Info_Frame_tmp.setVisible(false);
        // Looked up by name because the list need not follow the order of the table. A name not
        // found gives -1, which selects nothing and makes the frame checks fail.
        log().files().File1.setListIndex(int(log().files().File1.items().indexOf(QString(key) + ".vpj")));
        EXPECT_TRUE(log().files().File_Info_Frame_tmp.visible());
        EXPECT_FALSE(log().files().File_Info_Frame.visible());
        // All the other boxes must be empty, so a value left from the previous file is caught. For
        // the file name's key no box matches, and all four must be empty.
        for (const auto &[other, otherBox] : keys)
            if (otherBox) {
                EXPECT_EQ((log().files().*otherBox).text(), otherBox == box ? "value" : "") << other;
            }
    }
}

TEST_F(FileList, DeletingAFileThatHasGoneIsLoggedAndTheListRefreshed) {
    QFile(folder + "/run1.vpj").open(QIODevice::WriteOnly);
    QFile(folder + "/run2.vpj").open(QIODevice::WriteOnly);
    log().files().Dir1.setPath(folder);
    log().files().File1.setListIndex(0);
    // Removed behind the list's back: the row is still there and selected, but the delete will
    // find no file.
    QFile::remove(folder + "/run1.vpj");
    fakes->messages->answers = {Answer::Yes};
    log().files().File1.keyDown(46);
    EXPECT_EQ(fakes->messages->texts(), QStringList{"Do you really want to delete this file?"});
    // One line exactly, and no second message to the user: the failure goes to the debug log
    // alone.
    EXPECT_EQ(debugLines().filter("Error in File1 Key down").size(), 1);
    EXPECT_EQ(log().files().File1.items(), QStringList{"run2.vpj"});
    // Guards against the failed delete falling on the neighbour that moves up into row 0.
    EXPECT_TRUE(QFile::exists(folder + "/run2.vpj"));
}

// After an open the list marks the open file and the file information is the open
// file's. A drawn list without a marked file marks its first one as soon as it gets the
// focus back (after the open's question, say): that file was previewed as if chosen.
TEST_F(FileList, AfterAnOpenTheListMarksTheOpenFileAndKeepsItsInformation) {
    // The files differ in their row count, 3 against 5.
    writeProject("logs/run_001.vpj", datasetBlock(sampleDataset(0)), 3);
    writeProject("logs/run_002.vpj", datasetBlock(sampleDataset(0)), 5);
    // Installed here and not through listWidget(), which must not be called in this test: views_
    // is still null, so it would install views a second time.
    ui::qt::QtViewHost *views = installQtViews();
    logwin::KV_Log &w = log();
    w.Views_chk[5].setValue(1);
    w.show();
    w.files().Dir1.setPath(folder);
    // A preview comes first, so the frame of the open file has to be brought back by the open.
    w.files().File1.setListIndex(0);
    ASSERT_TRUE(w.files().File_Info_Frame_tmp.visible()) << "a click previews";
    w.files().File1.setListIndex(1);
    fakes->messages->answers = {Answer::No};
    // Acts on the selected row 1, run_002.vpj, so a wrong fallback to the first row can be told
    // apart.
    w.files().File1.dblClick();
    ASSERT_EQ(app().log.Current_file_name, "run_002.vpj");
    ui::qt::flushRedraws();

    auto *list = qobject_cast<QListWidget *>(views->windowOf(w)->widgetOf(w.files().File1));
    ASSERT_NE(list, nullptr);
    // The event is sent by hand, so the test does not depend on the desktop making the window
    // active.
    QFocusEvent focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(list, &focus);
    ui::qt::flushRedraws();
    // Row 0 here would mean that the focus had picked the first file, and the preview would have
    // followed it.
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(w.files().File1.fileName(), "run_002.vpj");
    EXPECT_TRUE(w.files().File_Info_Frame.visible());
    EXPECT_FALSE(w.files().File_Info_Frame_tmp.visible());

    // A save lists the folder again and marks the file saved.
    w.menus().Log_File_Save.click();
    EXPECT_EQ(w.files().File1.fileName(), "run_002.vpj");
    EXPECT_FALSE(w.files().File_Info_Frame_tmp.visible());

    // A cleared log is a fresh one of no file: the saved file is no longer marked.
    w.online().cmd_Clear_Logg.click();
    ui::qt::flushRedraws();
    EXPECT_EQ(w.files().File1.listIndex(), -1);
    // The control's index and the drawn selection are checked apart, since the widget keeps a
    // selection of its own.
    EXPECT_TRUE(list->selectedItems().isEmpty());
}

} // namespace
