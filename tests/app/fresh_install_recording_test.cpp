// Recording on a fresh installation with the box streaming: what a saved part holds,
// where it lands, and how the log window shows it afterwards. The stock box counts its
// frames in channel 0 (16 a frame), so every row's frame is known.
#include <gtest/gtest.h>

#include <QLocale>

#include "FreshInstallApp.h"
#include "core/Numbers.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogMenus.h"
#include "logwin/LogSignalSelector.h"
#include "mainwin/CommPanel.h"

using namespace testing_support;

namespace {

constexpr double kFrameStep = 16;
const QString kSaveQuestion = QStringLiteral("Do you want to save current project file: ");

class FreshInstallRecording : public FreshInstallOnline {
protected:
    logwin::LogOnlinePanel &online() { return logWindow().online(); }
    double frameOf(int row) { return log().session.LogRawArray.at(row, 0); }
    // The frame after `before` (channel 0 wraps at 16 bits).
    static bool follows(double next, double before) {
        return std::fmod(next - before + 65536, 65536) == kFrameStep;
    }
    // The stream until the row counter reaches `rows`.
    void streamToRow(int rows) {
        for (int ticks = 0; app().stream.Online_row_counter < rows && ticks < 40000; ++ticks)
            stream(0.2);
    }
    void setClock(const QDateTime &t) { fakes->clock->fixedNow = t; }
    static QString timeText(const QDateTime &t) { return t.time().toString("HH:mm:ss"); }
    static QString dateText(const QDateTime &t) {
        return QLocale::system().toString(t.date(), QLocale::ShortFormat);
    }
    static QString lengthText(int rows) { return core::formatNumber((rows - 1) * 0.05, "0.00") + " s"; }

    struct Part {
        int rows = 0;
        double first = 0, last = 0;
    };
    // Opens a saved part: its rows are frame after frame from `first`, its stated length
    // is that of its rows, and its date and time are those of its first row.
    Part expectPart(const QString &name, std::optional<double> first, const QDateTime &start) {
        SCOPED_TRACE(name.toStdString());
        logWindow().files().Open_File(userLogFile(name));
        Part p;
        p.rows = log().session.Log_rows;
        if (p.rows < 2) {
            ADD_FAILURE() << "no rows";
            return p;
        }
        p.first = frameOf(1);
        p.last = frameOf(p.rows);
        if (first) {
            EXPECT_EQ(p.first, *first);
        }
        for (int r = 2; r <= p.rows; ++r)
            if (!follows(frameOf(r), frameOf(r - 1))) {
                ADD_FAILURE() << "row " << r << " holds frame " << frameOf(r) / kFrameStep << " after "
                              << frameOf(r - 1) / kFrameStep;
                break;
            }
        const auto &settings = log().Log_Settings_Tab;
        EXPECT_EQ(settings[3][2], lengthText(p.rows));
        EXPECT_EQ(logWindow().files().txt_Log_Length.text(), lengthText(p.rows));
        EXPECT_EQ(settings[2][2], timeText(start));
        EXPECT_EQ(settings[1][2], dateText(start));
        return p;
    }
};

// 20 s online (the row counter stopped at 100 long ago), then REC, 10 s, PAUS: the part
// starts with the frame shown at REC, its header time is REC's, its length its rows'.
// The duration box follows the recording, and after PAUS nothing is left unsaved.
TEST_F(FreshInstallRecording, APartStartsWithTheFrameShownAtRec) {
    startOnline();
    newMessages();
    stream(20.0);
    ASSERT_EQ(app().stream.Online_row_counter, 100) << "online and not recording, the count stops";
    const double shown = frameOf(100);
    const QDateTime rec(QDate(2025, 3, 14), QTime(10, 59, 36));
    setClock(rec);
    online().cmd_Start_Recording.click();
    stream(5.0);
    const int rows = log().session.Log_rows;
    EXPECT_EQ(logWindow().files().txt_Log_Length.text(), lengthText(rows)) << "the duration moves";
    EXPECT_EQ(logWindow().files().txt_Log_time.text(), timeText(rec));
    stream(5.0);
    setClock(rec.addSecs(10));
    online().cmd_Stop_Recording.click();
    EXPECT_EQ(logWindow().files().txt_Log_Length.text(), lengthText(log().session.Log_rows));
    EXPECT_EQ(logWindow().files().txt_Log_time.text(), timeText(rec)) << "the saved part's start stays shown";
    stream(2.0);
    online().Stop_ONLINE();

    const QStringList saved = savedLogs();
    ASSERT_EQ(saved.size(), 1) << joined(saved);
    EXPECT_TRUE(saved[0].endsWith("_001.vpj")) << saved[0].toStdString();
    const Part part = expectPart(saved[0], shown, rec);
    EXPECT_GE(part.rows, 200);
    EXPECT_EQ(joined(newMessages()), "Do you want to use tuning settings from this project file?")
        << "no question to save what PAUS saved";
    EXPECT_EQ(joined(errorLines()), "");
}

// A recording past the long-log length goes on in the next part: part 1 holds 6401
// frames from the one shown at REC, part 2 the frames after, from the boundary's time.
TEST_F(FreshInstallRecording, TheNextPartGoesOnWithTheNextFrame) {
    startOnline();
    stream(20.0);
    const double shown = frameOf(app().stream.Online_row_counter);
    const QDateTime rec(QDate(2025, 3, 14), QTime(10, 59, 36));
    setClock(rec);
    online().cmd_Start_Recording.click();
    streamToRow(6390);
    const QDateTime boundary = rec.addSecs(320);
    setClock(boundary);
    stream(5.0);
    ASSERT_LT(app().stream.Online_row_counter, 6000) << "the count started again";
    online().cmd_Stop_Recording.click();
    online().Stop_ONLINE();

    const QStringList saved = savedLogs();
    ASSERT_EQ(saved.size(), 2) << joined(saved);
    EXPECT_TRUE(saved[0].endsWith("_001.vpj") && saved[1].endsWith("_002.vpj")) << joined(saved);
    const Part first = expectPart(saved[0], shown, rec);
    EXPECT_EQ(first.rows, 6401);
    const Part second = expectPart(saved[1], std::nullopt, boundary);
    EXPECT_TRUE(follows(second.first, first.last))
        << "part 2 starts with frame " << second.first / kFrameStep << " after " << first.last / kFrameStep;
    EXPECT_EQ(joined(errorLines()), "");
}

// A recording opened, the user's signals and smoothing chosen, then the same recording
// compared: the choices stay, and the compared log is smoothed as the box says, so its
// engine speed is the main log's row for row.
TEST_F(FreshInstallRecording, CompareKeepsTheUsersChoices) {
    startOnline();
    online().cmd_Start_Recording.click();
    stream(10.0);
    online().cmd_Stop_Recording.click();
    online().Stop_ONLINE();
    const QStringList saved = savedLogs();
    ASSERT_EQ(saved.size(), 1);
    ASSERT_TRUE(QFile::copy(userLogFile(saved[0]), userLogFile("again.vpj")));
    logWindow().files().Open_File(userLogFile(saved[0]));
    auto &selector = logWindow().selector();
    const int power = log().Signal_channel_Power - 1;
    selector.Check_SignalsToView[size_t(power)].setValue(1);
    selector.Secondary_Check[size_t(power)].setValue(1);
    selector.txt_FIR[0].setText("1");
    selector.txt_FIR[0].keyUp(13);
    newMessages();

    fakes->fileDialogs->openAnswers = {userLogFile("again.vpj")};
    logWindow().menus().Compare_mnu.click();
    ASSERT_TRUE(app().logView.Compare_mode);
    EXPECT_EQ(selector.txt_FIR[0].text(), "1");
    EXPECT_EQ(log().Log_Settings_Tab[17][2], "1");
    EXPECT_EQ(log().session.power.RPM_smoothing_factor, 1) << "the compared log was smoothed with it";
    EXPECT_TRUE(selector.Check_SignalsToView[0].value()) << "engine speed stays charted";
    EXPECT_TRUE(selector.Check_SignalsToView[size_t(power)].value());
    EXPECT_TRUE(selector.Secondary_Check[size_t(power)].value());
    const auto &s = log().session;
    for (int r = 1; r <= s.Log_rows; ++r)
        ASSERT_EQ(s.LogCompareArray.at(r, 1), s.LogArray.at(r, 1)) << "row " << r;
    EXPECT_EQ(joined(errorLines()), "");
}

// Two recordings, the first zoomed to a window that starts well into it, then the second
// compared: the compared log shows the same rows as the first, smoothed as it is when
// opened alone, from the window's first row on (no flat start).
TEST_F(FreshInstallRecording, ACompareLogFollowsItsFileFromTheZoomedWindowsFirstRow) {
    startOnline();
    for (const QTime at : {QTime(10, 0, 0), QTime(10, 5, 0)}) {
        setClock(QDateTime(QDate(2025, 3, 14), at));
        if (!app().stream.Box_Online) {
            // The dialog of the connection closed without a transfer, as at the start.
            fakes->clock->onProcessEvents = [this] {
                if (!ui::forms().loaded<logwin::Online_dialog>()) return;
                if (ui::form<logwin::Online_dialog>().shown() && !app().stream.Online_dialog_answered)
                    app().forms.close<logwin::Online_dialog>();
            };
            online().cmd_ONLINE_Click();
            fakes->clock->onProcessEvents = nullptr;
            stream(3.0);
        }
        online().cmd_Start_Recording.click();
        stream(10.0);
        online().Stop_ONLINE();
    }
    const QStringList saved = savedLogs();
    ASSERT_EQ(saved.size(), 2) << joined(saved);

    logWindow().files().Open_File(userLogFile(saved[1]));
    const auto &s = log().session;
    const int compareRows = s.Log_rows;
    std::vector<double> alone(size_t(compareRows) + 1);
    for (int r = 1; r <= compareRows; ++r)
        alone[size_t(r)] = s.LogArray.at(r, 1);
    logWindow().files().Open_File(userLogFile(saved[0]));
    logWindow().chart().cmd_ZoomIn_Click();
    logWindow().chart().cmd_ZoomIn_Click();
    const int start = app().logView.rows.StartRow;
    ASSERT_GT(start, 20) << "a window well into the log";
    newMessages();
    fakes->fileDialogs->openAnswers = {userLogFile(saved[1])};
    logWindow().menus().Compare_mnu.click();
    ASSERT_TRUE(app().logView.Compare_mode);

    const ui::Chart &chart = logWindow().chart().MSChart1;
    ASSERT_GE(chart.columnCount(), 2);
    ASSERT_EQ(chart.columnLabel(2), chart.columnLabel(1) + "(2)");
    ASSERT_EQ(app().logView.rows.StartRow, start);
    int compared = 0;
    for (int i = 1; i <= chart.rowCount() && start + i - 1 <= compareRows; ++i, ++compared)
        ASSERT_EQ(chart.data(i, 2), alone[size_t(start + i - 1)]) << "chart row " << i;
    EXPECT_GT(compared, 20);
    EXPECT_NE(chart.data(1, 2), chart.data(7, 2)) << "the engine speed rises there";
    EXPECT_EQ(joined(errorLines()), "");
}

// The calculated signals show the unit they are calculated in, and follow the car
// settings' units.
TEST_F(FreshInstall, TheCalculatedSignalsShowTheirUnits) {
    startProgram();
    const auto &boxes = ui::form<logwin::KV_Log>().selector().Check_SignalsToView;
    const auto caption = [&](int column) { return boxes[size_t(column - 1)].caption().toStdString(); };
    EXPECT_EQ(caption(log().Signal_channel_Power), "Power [hp]");
    EXPECT_EQ(caption(log().Signal_channel_Torque), "Torque [Nm]");
    EXPECT_EQ(caption(log().Signal_channel_Speed), "Speed [km/h]");
    EXPECT_EQ(caption(log().Signal_channel_Acceleration), "Acceleration [m/s2]");
    auto &car = ui::form<logwin::KV_CarSettings>();
    car.Speed_option[1].setValue(true);
    car.Torque_option[1].setValue(true);
    EXPECT_EQ(caption(log().Signal_channel_Speed), "Speed [mph]");
    EXPECT_EQ(caption(log().Signal_channel_Torque), "Torque [ft-lbs]");
    EXPECT_EQ(joined(errorLines()), "");
}

// Without a log folder in the home, the first start makes it, and a Ctrl+S after READ
// saves there, not into the program folder.
TEST_F(FreshInstall, SavesLandInTheUsersLogFolder) {
    ASSERT_FALSE(QDir(userLogFile({})).exists());
    const mainwin::MainWindowParts w = startProgram();
    EXPECT_TRUE(QFile::exists(userLogFile("Velmora_log_folder_creator.vpj")));
    w.comm().Read_bin_command_cmd.click();
    newMessages();
    ui::form<logwin::KV_Log>().menus().Log_File_Save.click();
    EXPECT_EQ(savedLogs(), QStringList{log().Current_file_name});
    EXPECT_EQ(QDir(programFile("")).entryList({"*.vpj"}, QDir::Files), QStringList{kDefaultProject});
    EXPECT_EQ(joined(newMessages()), "");
    EXPECT_EQ(joined(errorLines()), "");
}

} // namespace
