// A project without log settings (a settings-only file, an older file) opened after a
// recording: the log window's file information shows what that file holds, not the
// recording's date, time, description and view, and a save does not write them into it.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextEdit>

#include "LogWindowFixture.h"
#include "core/ProjectFileFormat.h"
#include "logwin/LogFilePanel.h"
#include "project/ProjectDocument.h"
#include "support/QtViews.h"
#include "ui/Shortcuts.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

using namespace testing_support;
using platform::Answer;

namespace {

// Builds two project files of ten rows, one with log settings and one without, and opens them one
// after the other with the Ctrl+O shortcut. It compares the text in the Qt widgets, then saves the
// second file and searches its bytes. Both files come from project() with the same rows, so only
// the settings block can explain a difference.
constexpr int kRows = 10;

// The settings text becomes the block of log settings; an empty string gives a file that has none.
QByteArray project(const QString &settings) {
    const core::ProjectBlocks blocks{"[log_row_def]\r\nLog_Row_Def=\t0\tRPM\t\r\n[end log_row_def]\r\n",
                                     "[log_sens_def]\r\nLog_Sens_Def=\t0\tRPM\t\r\n[end log_sens_def]\r\n",
                                     "[readable_settings]\r\nBox: RX30\r\n[end readable_settings]\r\n",
                                     settings, QString()};
    std::array<int32_t, core::kFileRowChannels> row{};
    // The callback fills the same buffer for each row and returns its address, so a row's values
    // last only until the next call.
    return core::buildProjectFile(blocks, false, kRows, [&](int r) {
        row.fill(r);
        return row.data();
    });
}

// The length 9.99 s and the view 3 to 8 differ on purpose from what ten rows give by themselves,
// 0.45 s and 1 to 10, so a value left over from this file is recognised.
const QString kRecordingSettings = "[log_settings]\r\nLog_Settings=\t0\t\t\t\r\n"
                                   "Log_Settings=\t1\tLog_Date\t2026-12-17\t\r\n"
                                   "Log_Settings=\t2\tLog_Time\t06:14:03\t\r\n"
                                   "Log_Settings=\t3\tLog_Length\t9.99 s\t\r\n"
                                   "Log_Settings=\t4\tLog_Description\tsecond pull\t\r\n"
                                   "Log_Settings=\t5\t\t\t\r\nLog_Settings=\t6\t\t\t\r\n"
                                   "Log_Settings=\t7\tView_Rows\t3\t8\t\r\n"
                                   "[end log_settings]\r\n";

class MissingLogSettings : public LogWindowFixture {
protected:
    MissingLogSettings() : views(installQtViews()) {
        log().show();
        ui::qt::flushRedraws();
    }

    void open(const QString &name, const QByteArray &bytes) {
        write(path(name), bytes);
        fakes->fileDialogs->openAnswers.push_back(path(name));
        fakes->messages->answers = {Answer::No};
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(ui::fireShortcut(log(), QKeySequence(Qt::CTRL | Qt::Key_O)));
        ui::qt::flushRedraws();
    }
    // Reads the widget rather than the control. The two multi-line editors have no text property
    // and need toPlainText(); the other widgets are read through that property.
    QString shown(ui::Control &box) {
        QWidget *w = views->windowOf(log())->widgetOf(box);
        if (auto *e = qobject_cast<QPlainTextEdit *>(w)) return e->toPlainText();
        if (auto *e = qobject_cast<QTextEdit *>(w)) return e->toPlainText();
        return w ? w->property("text").toString() : QStringLiteral("no view");
    }
    ui::qt::QtViewHost *views;
};

TEST_F(MissingLogSettings, TheFileShowsNoneOfThePreviousRecordingAndASaveWritesNoneOfIt) {
    open("pull.vpj", project(kRecordingSettings));
    logwin::LogFilePanel &files = log().files();
    // These must hold first: if the recording had never been shown, the empty boxes below would
    // prove nothing.
    ASSERT_EQ(shown(files.txt_Log_Date), "2026-12-17");
    ASSERT_EQ(shown(files.txt_Log_Free_Text), "second pull");
    ASSERT_EQ(project::document().viewRows().StartRow, 3);

    open("tune.vpj", project(QString()));
    const auto &view = project::document().viewRows();
    EXPECT_EQ(shown(files.txt_Log_Date), "");
    EXPECT_EQ(shown(files.txt_Log_time), "");
    EXPECT_EQ(shown(files.txt_Log_Free_Text), "");
    // Ten rows have nine intervals of 50 ms between them, which makes 0.45 s.
    EXPECT_EQ(shown(files.txt_Log_Length), "0.45 s") << "the length of the file's own rows";
    EXPECT_EQ(view.StartRow, 1);
    EXPECT_EQ(view.StopRow, kRows);

    // Saves over the file just opened, so the bytes read next are what the window holds now.
    files.Save_File(path("tune.vpj"));
    QFile saved(path("tune.vpj"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    for (const char *previous : {"2026-12-17", "06:14:03", "9.99 s", "second pull"})
        EXPECT_FALSE(text.contains(previous)) << previous;
    EXPECT_TRUE(text.contains("View_Rows\t1\t10\t")) << "the view of its own rows";
}

} // namespace
