// Going online and offline over the simulator on simulated time: the dialog's choice,
// the transfers, the stream and its timers, the watchdog, REC and PAUS, the numbered
// files of a long recording and a close while the start waits.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>
#include <optional>

#include "core/CoreState.h"
#include "image/KeptImage.h"
#include "image/SettingsState.h"
#include "logging/LiveRows.h"
#include "logwin/Display.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogMenus.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/LogSignalSelector.h"
#include "logwin/Online_dialog.h"
#include "mainwin/CommPanel.h"
#include "mainwin/LiveDataPanel.h"
#include "mainwin/MainLinkFixture.h"
#include "mainwin/MainMenus.h"
#include "mainwin/Map3DViews.h"
#include "mainwin/OperatingPointMarks.h"
#include "project/ProjectCutter.h"
#include "project/ProjectReader.h"
#include "support/SensorFixtures.h"

using namespace testing_support;
using boxsim::Fault;

namespace {

const QByteArray kHandshake = " bL002F";
using Choice = OnlineChoice;

class OnlineConnection : public MainLinkFixture {
protected:
    OnlineConnection() {
        app().log.Log_Settings_Tab[logging::kUnitNameRow][logging::kUnitNameCell] = "RX:30";
        app().core.Title_prefix = "Orvex ";
        app().core.Settings_valid = true;
        log.online().stream().calculateRow = [](int) {};
        log.files().File1.setPath(tmp.path());
        // Channel 0 of a frame tells its index.
        frameMaker.frameValues = [](long index) {
            std::vector<uint16_t> v(47, 7);
            v[0] = uint16_t(index);
            return v;
        };
    }
    // Frames as the receive handler collects them, and one parse tick.
    void stream(int frames) {
        QByteArray bytes;
        for (int i = 0; i < frames; ++i)
            bytes += frameMaker.nextFrame();
        app().stream.Log_receive_buffer += bytes;
        log.online().stream().tick.fire();
    }
    int count(const QByteArray &what) { return int(sent().count(what)); }

    boxsim::Box frameMaker;
};

TEST_F(OnlineConnection, ReadChosenReadsLogConfigurationThenSettingsBeforeTheStream) {
    goOnline(Choice::Read);
    const QByteArray s = sent();
    const auto y = s.indexOf("bY"), r = s.indexOf("bR"), h = s.lastIndexOf(kHandshake);
    EXPECT_GE(y, 0) << s.toStdString();
    EXPECT_LT(y, r);
    EXPECT_LT(r, h);
    EXPECT_TRUE(app().stream.Box_Online);
    EXPECT_TRUE(app().stream.Logging_busy);
    EXPECT_TRUE(app().stream.Stream_owns_port);
    EXPECT_EQ(log.caption(), "Orvex  RX:30 ONLINE, NOT RECORDING");
    EXPECT_EQ(log.menus().mnu_ONLINE_Status.caption(), "RX:30 ONLINE");
    EXPECT_EQ(w.menus().mnu_ONLINE_Status.caption(), "RX:30 ONLINE");
    EXPECT_EQ(log.online().cmd_ONLINE.caption(), "DISCONNECT");
    EXPECT_EQ(w.comm().cmd_ONLINE.caption(), "DISCONNECT");
    EXPECT_TRUE(log.online().cmd_ONLINE.enabled());
    EXPECT_FALSE(log.files().File1.enabled());
    // Clearing takes only live rows while nothing records; a recalculation waits for the end.
    EXPECT_TRUE(log.online().cmd_Clear_Logg.enabled());
    EXPECT_TRUE(log.menus().Clear_Log.enabled());
    EXPECT_FALSE(log.menus().Redraw.enabled());
    EXPECT_TRUE(log.online().stream().tick.timerEnabled());
    EXPECT_EQ(log.online().stream().tick.interval(), 200);
    EXPECT_TRUE(boxlink::onlineSession().timer_LogAlert.timerEnabled());
    EXPECT_EQ(app().log.Current_file_name.right(7), "....vpj");
    EXPECT_TRUE(app().log.Current_file_name.startsWith("RX-30_"));
}

// Cancel to READ's question keeps the PC's unkept settings and the start ends offline:
// the PC and the box never stream apart unsaid, and no later edit carries them along.
TEST_F(OnlineConnection, CancelToReadsQuestionKeepsTheSettingsAndStaysOffline) {
    image::keepImage();
    app().imageState.CardBytes[300] ^= 0x5A; // the tuner's edit, neither written nor saved
    const auto edited = app().imageState.CardBytes;
    fakes->messages->answers = {platform::Answer::Cancel};
    goOnline(Choice::Read);
    EXPECT_EQ(fakes->messages->texts().filter("before the settings from the box replace them").size(), 1)
        << fakes->messages->texts().join(" | ").toStdString();
    EXPECT_FALSE(app().stream.Box_Online);
    EXPECT_FALSE(app().stream.Logging_busy);
    EXPECT_EQ(log.online().cmd_ONLINE.caption(), "CONNECT");
    EXPECT_EQ(w.menus().mnu_ONLINE_Status.caption(), "OFFLINE");
    EXPECT_EQ(app().imageState.CardBytes, edited);
    EXPECT_TRUE(image::hasUnkeptChanges()) << "still asked about at exit";
    const QByteArray s = sent();
    EXPECT_FALSE(s.contains("bY") || s.contains("bR")) << s.toStdString();
}

TEST_F(OnlineConnection, ReadAboveDataset210TakesTheSecondKilobyteBeforeTheStream) {
    app().box.Box_connected = true;
    app().core.Dataset_ID = 211;
    goOnline(Choice::Read);
    const QByteArray s = sent();
    const auto r = s.indexOf("bR"), second = s.indexOf("b2"), h = s.lastIndexOf(kHandshake);
    EXPECT_GE(r, 0) << s.toStdString();
    EXPECT_LT(r, second);
    EXPECT_LT(second, h);
}

// What CLEAR empties, the start empties too, before the first frame of this connection.
TEST_F(OnlineConnection, TheStartEmptiesTheLogAsClearDoes) {
    log.Text4.setText("row notes of the last log");
    app().log.Log_part_counter = 3;
    log.online().txt_NoConnection_alert.setVisible(true);
    app().logView.Compare_mode = true;
    app().log.session.Log_rows = 40;
    goOnline();
    EXPECT_TRUE(log.Text4.text().isEmpty());
    EXPECT_EQ(app().log.Log_part_counter, 0);
    EXPECT_FALSE(log.online().txt_NoConnection_alert.visible());
    EXPECT_FALSE(app().logView.Compare_mode);
    EXPECT_EQ(app().log.session.Log_rows, 0);
    EXPECT_TRUE(log.online().cmd_Start_Recording.enabled());
    EXPECT_FALSE(log.online().cmd_Stop_Recording.enabled());
    EXPECT_TRUE(app().log.Current_file_name.startsWith("RX-30_")) << "named after the clear";
}

TEST_F(OnlineConnection, WriteChosenWritesLogConfigurationThenSettings) {
    // The stream's tick and watchdog wait for the connection to stream: neither runs during
    // the settings' write after LOG WRITE.
    int writeWaits = 0;
    bool timersDuringWrite = false;
    answerOnline(Choice::Write);
    fakes->clock->onProcessEvents = [&, answering = fakes->clock->onProcessEvents] {
        answering();
        if (app().stream.Stream_owns_port || !sent().contains("bW")) return;
        ++writeWaits;
        timersDuringWrite |= boxlink::onlineSession().timer_LogAlert.timerEnabled() ||
                             log.online().stream().tick.timerEnabled();
    };
    log.online().Start_ONLINE();
    fakes->clock->onProcessEvents = nullptr;
    EXPECT_GT(writeWaits, 0);
    EXPECT_FALSE(timersDuringWrite);
    const QByteArray s = sent();
    EXPECT_EQ(s.count("bX"), 19) << s.toHex().toStdString();
    EXPECT_LT(s.lastIndexOf("X"), s.indexOf("bW"));
    EXPECT_LT(s.indexOf("bW"), s.lastIndexOf(kHandshake));
    EXPECT_TRUE(app().stream.Logging_busy);
}

TEST_F(OnlineConnection, ClosingTheDialogWarnsAndGoesOnlineWithoutTransfers) {
    goOnline(Choice::Close);
    EXPECT_TRUE(fakes->messages->sawText(
        "You did not select either READ or WRITE, so the data in PC and in RX-system might differ"));
    EXPECT_EQ(sent().indexOf("bR"), -1);
    EXPECT_EQ(sent().indexOf("bW"), -1);
    EXPECT_TRUE(sent().endsWith(kHandshake));
    EXPECT_TRUE(app().stream.Box_Online);
}

TEST_F(OnlineConnection, AFailedStartLeavesTheProgramOfflineWithButtonsOn) {
    struct Case {
        const char *what;
        std::function<void()> arrange;
        Choice choice;
        QString message;
        QByteArray neverSent;
    };
    const Case cases[] = {
        {"no port", [this] { app().core.COM_port = 99; }, Choice::Read,
         "Could not open Com port. Please check settings", "bY"},
        {"LOG READ fails",
         [this] {
             app().core.COM_port = kSimCom;
             sim->with([](boxsim::Box &b) { b.addFault(Fault::silent('Y', -1)); });
         },
         Choice::Read, "Could not read/write settings, so logging is aborted", "bR"},
    };
    for (const Case &c : cases) {
        c.arrange();
        sim->clearReceived();
        fakes->messages->shown.clear();
        goOnline(c.choice);
        EXPECT_TRUE(fakes->messages->sawText(c.message)) << c.what;
        EXPECT_EQ(sent().indexOf(c.neverSent), -1) << c.what;
        EXPECT_FALSE(app().stream.Box_Online) << c.what;
        EXPECT_FALSE(app().stream.Logging_busy) << c.what;
        EXPECT_EQ(log.online().cmd_ONLINE.caption(), "CONNECT") << c.what;
        EXPECT_TRUE(log.online().cmd_ONLINE.enabled()) << c.what;
        EXPECT_TRUE(w.comm().Read_bin_command_cmd.enabled()) << c.what;
    }
}

TEST_F(OnlineConnection, StopReturnsEveryWindowToOffline) {
    ui::form<logwin::Display>();
    goOnline();
    sim->clearReceived();
    log.online().cmd_ONLINE.click();
    EXPECT_TRUE(sent().startsWith("Q")) << sent().toStdString();
    EXPECT_FALSE(port().portOpen());
    EXPECT_FALSE(app().stream.Box_Online);
    EXPECT_FALSE(app().stream.Logging_busy);
    EXPECT_EQ(log.online().cmd_ONLINE.caption(), "CONNECT");
    EXPECT_EQ(w.comm().cmd_ONLINE.caption(), "CONNECT");
    EXPECT_EQ(ui::form<logwin::Display>().Start_Stop_cmd.caption(), "CONNECT");
    EXPECT_EQ(log.menus().mnu_ONLINE_Status.caption(), "OFFLINE");
    EXPECT_EQ(w.menus().mnu_ONLINE_Status.caption(), "OFFLINE");
    EXPECT_TRUE(log.online().cmd_Start_Recording.enabled());
    EXPECT_EQ(log.online().cmd_Start_Recording.backColor(), QColor(255, 0, 0));
    EXPECT_FALSE(log.online().cmd_Stop_Recording.enabled());
    EXPECT_TRUE(log.online().cmd_Clear_Logg.enabled());
    EXPECT_TRUE(log.menus().Redraw.enabled());
    EXPECT_FALSE(log.online().stream().tick.timerEnabled());
    EXPECT_FALSE(boxlink::onlineSession().timer_LogAlert.timerEnabled());
}

// The gauge window opened while online: its button disconnects.
TEST_F(OnlineConnection, TheGaugeWindowOpenedOnlineSaysDisconnect) {
    goOnline();
    ASSERT_FALSE(app().forms.loaded<logwin::Display>());
    EXPECT_EQ(ui::form<logwin::Display>().Start_Stop_cmd.caption(), "DISCONNECT");
    EXPECT_TRUE(ui::form<logwin::Display>().Start_Stop_cmd.enabled());
}

TEST_F(OnlineConnection, ASilentBoxGetsTheAlertAndOneStreamStartPerPeriod) {
    sim->with([](boxsim::Box &b) { b.addFault(Fault::silent('F', -1)); });
    goOnline();
    const int before = count(kHandshake);
    for (int tick = 1; tick <= 3; ++tick) {
        boxlink::onlineSession().timer_LogAlert.fire();
        EXPECT_TRUE(log.online().txt_NoConnection_alert.visible());
        EXPECT_EQ(count(kHandshake), before + tick);
    }
    EXPECT_TRUE(app().stream.Log_delayed_start);
    log.online().Stop_ONLINE();
    EXPECT_TRUE(debugLines().contains(
        "There were a delay before logging started. Current box settings were therefore not read."))
        << debugLines().join("|").toStdString();
}

TEST_F(OnlineConnection, AStreamThatFallsSilentIsRestartedAndReportedAsInterrupted) {
    goOnline();
    sim->with([](boxsim::Box &b) {
        b.streaming = false;
        b.addFault(Fault::silent('F', -1));
    });
    app().stream.Stream_synced = true;
    app().stream.Stream_data_seen = false;
    const int before = count(kHandshake);
    boxlink::onlineSession().timer_LogAlert.fire();
    EXPECT_TRUE(log.online().txt_NoConnection_alert.visible());
    EXPECT_FALSE(log.online().stream().tick.timerEnabled());
    EXPECT_EQ(count(kHandshake), before + 1);
    log.online().Stop_ONLINE();
    EXPECT_TRUE(debugLines().contains("There were some interruptions during the log"));
}

// The tuner looks at the main window: the alert shows there too, and goes when data flows
// again or the connection ends.
TEST_F(OnlineConnection, ASilentBoxShowsInTheMainWindowUntilDataFlowsAgain) {
    goOnline();
    const QString status = w.menus().mnu_ONLINE_Status.caption();
    EXPECT_EQ(status, "RX:30 ONLINE");
    sim->with([](boxsim::Box &b) {
        b.streaming = false;
        b.addFault(Fault::silent('F', -1));
    });
    app().stream.Stream_synced = true;
    app().stream.Stream_data_seen = false;
    boxlink::onlineSession().timer_LogAlert.fire();
    EXPECT_EQ(w.menus().mnu_ONLINE_Status.caption(), "No response from system!");
    EXPECT_EQ(w.comm().cmd_ONLINE.backColor(), QColor(255, 0, 0));
    EXPECT_EQ(w.comm().cmd_ONLINE.caption(), "DISCONNECT");
    boxlink::onlineSession().timer_LogAlert.fire();
    EXPECT_EQ(w.menus().mnu_ONLINE_Status.caption(), "No response from system!") << "still silent";

    // Data again: the watchdog's next period clears both alerts.
    app().stream.Stream_resync = false;
    app().stream.Stream_data_seen = true;
    boxlink::onlineSession().timer_LogAlert.fire();
    EXPECT_FALSE(log.online().txt_NoConnection_alert.visible());
    EXPECT_EQ(w.menus().mnu_ONLINE_Status.caption(), status);
    EXPECT_EQ(w.comm().cmd_ONLINE.backColor(), QColor());

    // Silent again, then the connection ends: offline, no alert left.
    app().stream.Stream_data_seen = false;
    boxlink::onlineSession().timer_LogAlert.fire();
    log.online().Stop_ONLINE();
    EXPECT_EQ(w.menus().mnu_ONLINE_Status.caption(), "OFFLINE");
    EXPECT_EQ(w.comm().cmd_ONLINE.backColor(), QColor());
}

// An unsaved log is asked about once as the connection starts, from CONNECT or from REC:
// Cancel stays offline with the log, its name and REC as they were; No goes online and
// clears the log without asking again.
TEST_F(OnlineConnection, GoingOnlineAsksOnceAboutAnUnsavedLogAndCancelStaysOffline) {
    const QString question = QStringLiteral("Do you want to save current project file");
    for (const bool fromRec : {false, true})
        for (const platform::Answer answer : {platform::Answer::Cancel, platform::Answer::No}) {
            const bool cancel = answer == platform::Answer::Cancel;
            SCOPED_TRACE(std::string(fromRec ? "REC, " : "CONNECT, ") + (cancel ? "Cancel" : "No"));
            auto &l = app().log;
            l.session.Log_rows = 30;
            l.Unsaved_Log_File = l.First_Important_Log_File_Change = true;
            const QString name = l.Current_file_name;
            fakes->messages->shown.clear();
            fakes->messages->answers = {answer};
            if (fromRec) {
                fakes->messages->answers.push_front(platform::Answer::Ok); // "System will first go ONLINE"
                fakes->clock->onProcessEvents = [this] {
                    if (ui::forms().loaded<logwin::Online_dialog>() &&
                        ui::form<logwin::Online_dialog>().shown() && !app().stream.Online_dialog_answered)
                        app().forms.close<logwin::Online_dialog>();
                };
                log.online().cmd_Start_Recording.click();
                fakes->clock->onProcessEvents = nullptr;
            } else {
                goOnline();
            }
            EXPECT_EQ(fakes->messages->texts().filter(question).size(), 1);
            EXPECT_EQ(app().stream.Box_Online, !cancel);
            if (cancel) {
                EXPECT_EQ(l.session.Log_rows, 30);
                EXPECT_EQ(l.Current_file_name, name);
                EXPECT_FALSE(app().stream.Box_Online_Recording);
                EXPECT_TRUE(log.online().cmd_Start_Recording.enabled());
                EXPECT_EQ(log.online().cmd_ONLINE.caption(), "CONNECT");
            }
            log.online().Stop_ONLINE();
            l.Unsaved_Log_File = false;
        }
}

// Nothing changed in a session of recording and pausing: no question at DISCONNECT, and
// the part PAUS saved is not offered for saving again.
TEST_F(OnlineConnection, AnUnchangedSessionAsksNothing) {
    goOnline(Choice::Read);
    log.online().cmd_Start_Recording.click();
    stream(40);
    log.online().cmd_Stop_Recording.click();
    stream(5);
    fakes->messages->shown.clear();
    log.online().Stop_ONLINE();
    EXPECT_TRUE(fakes->messages->texts().isEmpty()) << fakes->messages->texts().join("|").toStdString();
    log.files().Check_If_Unsaved_File();
    EXPECT_TRUE(fakes->messages->texts().isEmpty()) << fakes->messages->texts().join("|").toStdString();
}

// Three seconds of a ramp from the box: the main window's engine speed, its gauge and the
// fuel map's marker follow the newest row through the sensor definition and the image's
// break-points, and no tick records a failure.
TEST_F(OnlineConnection, TheLiveDisplaysFollowTheStream) {
    goOnline();
    log.online().stream().calculateRow = nullptr;
    auto &logState = app().log;
    // Channel 0 is the engine speed: a word of 1 is 1 rpm.
    logState.Log_Row_Def[0][3] = "40";
    logState.Log_Row_Def[0][4] = "1";
    testing_support::setLinearSensor(40, "LIN", "128", "0", "0");
    // A 4 x 3 fuel map 1000 rpm apart (steps of 16).
    auto &s = image::settingsState();
    app().core.Fuel_3D_base = 256;
    s.Fuel_3D_cols = 4;
    s.Fuel_3D_rows = 3;
    for (int c = 1; c <= 4; ++c)
        app().imageState.CardBytes[size_t(256 + c)] = 16;
    ui::Grid &grid = w.maps3d().Fuel_3D_Grid;
    grid.setRows(4);
    grid.setCols(5);
    frameMaker.frameValues = [](long index) {
        std::vector<uint16_t> v(47, 7);
        v[0] = uint16_t(800 + 30 * index);
        return v;
    };
    auto &display = ui::form<logwin::Display>();
    // The stream's tick shows its newest row itself.
    for (int tick = 0; tick < 15; ++tick)
        stream(4);
    const int row = app().stream.Online_row_counter;
    ASSERT_EQ(row, 60);
    const double rpm = logState.session.LogArray.at(row, logState.Signal_channel_RPM);
    EXPECT_EQ(rpm, logState.session.LogRawArray.at(row, 0)) << "through the definition";
    EXPECT_GT(rpm, 2000);
    EXPECT_EQ(w.liveData().Log_bar_label[0].caption(), QString::number(rpm) + " rpm");
    EXPECT_EQ(display.Label1[0].caption(), QString::number(rpm));
    EXPECT_TRUE(w.operatingPoint().Curser_3dfuel.visible());
    EXPECT_EQ(logging::liveRows().cells.Live_cell_fuel_col, int(rpm) / 1000)
        << "the bracket of the image's break-points";
    EXPECT_EQ(debugLines().filter("Error in").size(), 0) << debugLines().join("|").toStdString();
}

TEST_F(OnlineConnection, UpdateIntervalOutOfRangeFallsBackTo200Ms) {
    const std::pair<const char *, int> cases[] = {{"0,5", 500}, {"0", 200}, {"abc", 200}, {"99999", 200}};
    for (const auto &[text, ms] : cases) {
        log.online().txt_Show_Log_Interval.setText(text);
        goOnline();
        EXPECT_EQ(log.online().stream().tick.interval(), ms) << text;
        log.online().Stop_ONLINE();
    }
}

TEST_F(OnlineConnection, TheRowsOfATickAreToldOnceAndTheRecordingChartFollowsThem) {
    std::vector<int> heard;
    const logging::LiveRows::Subscription rows = logging::liveRows().subscribe(
        logging::LiveRows::Event::RowsCalculated, [&](int row) { heard.push_back(row); });
    app().log.Log_Row_Def[0][6] = app().log.Log_Row_Def[0][7] = "1";
    log.selector().Check_SignalsToView[0].setValue(1);
    goOnline();
    const int chartRowsBefore = log.chart().MSChart1.rowCount();
    stream(30);
    log.online().stream().tick.fire(); // no new bytes: nothing to tell
    EXPECT_EQ(heard, std::vector<int>{30});
    EXPECT_EQ(log.chart().MSChart1.rowCount(), chartRowsBefore) << "not recording: the chart stays";

    // The recording starts with the row shown at REC (row 30), then the 40 frames after.
    log.online().cmd_Start_Recording.click();
    stream(40);
    EXPECT_EQ(heard, (std::vector<int>{30, 41}));
    EXPECT_EQ(log.chart().MSChart1.rowCount(), 41) << "rows 1..41 of the 5 s window";
}

TEST_F(OnlineConnection, NotRecordingTheRowsStopAt100) {
    goOnline();
    stream(150);
    EXPECT_EQ(app().stream.Online_row_counter, 100);
    EXPECT_EQ(app().log.session.Log_rows, 100);
}

TEST_F(OnlineConnection, ALongRecordingGoesOnInNumberedFilesLosingNoFrame) {
    goOnline();
    log.online().cmd_Start_Recording.click();
    EXPECT_FALSE(log.online().cmd_Start_Recording.enabled());
    EXPECT_TRUE(log.online().cmd_Stop_Recording.enabled());
    stream(6500);
    const QStringList files = QDir(tmp.path()).entryList({"*_001.vpj"});
    ASSERT_EQ(files.size(), 1) << QDir(tmp.path()).entryList().join("|").toStdString();
    EXPECT_TRUE(files[0].startsWith("RX-30_"));
    QFile first(tmp.filePath(files[0]));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_TRUE(first.readAll().contains("320.00 s")) << "the part states its own 6401 rows";
    EXPECT_TRUE(app().log.Current_file_name.endsWith("_002.vpj"))
        << app().log.Current_file_name.toStdString();
    EXPECT_TRUE(log.caption().endsWith("_002.vpj*"));
    EXPECT_TRUE(ui::form<logwin::KV_Log_Setup>().check_AutoSave.checked());
    EXPECT_EQ(app().log.Log_part_counter, 2);
    // The rest of the burst waits with the reader and becomes the new file's first rows.
    log.online().stream().tick.fire();
    EXPECT_EQ(app().stream.Online_row_counter, 99);
    EXPECT_EQ(app().log.session.LogRawArray.at(1, 0), 6401 % 65536);
    // PAUS writes the part into its file, and REC goes on in that part: no mark either way.
    const QString part = app().log.Current_file_name;
    for (ui::CommandButton *button : {&log.online().cmd_Stop_Recording, &log.online().cmd_Start_Recording}) {
        button->click();
        EXPECT_EQ(log.caption(), app().core.Title_prefix + part) << button->name().toStdString();
    }
    EXPECT_TRUE(QFile::exists(tmp.filePath(part)));
}

// Three automatically saved parts (two full ones and the one PAUS saves): each states its
// own length, and the frames the box sent are in them once each, in order.
TEST_F(OnlineConnection, ThreePartsOfARecordingHoldEveryFrameOnceAndStateTheirLength) {
    constexpr int kFrames = 2 * 6401 + 198;
    goOnline();
    log.online().cmd_Start_Recording.click();
    stream(kFrames);
    for (int tick = 0; tick < 3; ++tick)
        log.online().stream().tick.fire();
    log.online().cmd_Stop_Recording.click();

    const QStringList parts = QDir(tmp.path()).entryList({"*.vpj"}, QDir::Files, QDir::Name);
    ASSERT_EQ(parts.size(), 3) << parts.join("|").toStdString();
    const QRegularExpression lengthField(QStringLiteral("Log_Settings=\\t+([0-9.,]+ s)\\t"));
    std::vector<int> frames;
    const int expectedRows[] = {6401, 6401, 198};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(parts[n].toStdString());
        EXPECT_TRUE(parts[n].endsWith(QStringLiteral("_%1.vpj").arg(n + 1, 3, 10, QLatin1Char('0'))));
        QFile file(tmp.filePath(parts[n]));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        const project::ProjectCut cut = project::cutProjectText(QByteArrayView(text));
        EXPECT_EQ(cut.rows, expectedRows[n]);
        const QRegularExpressionMatch stated = lengthField.match(QString::fromLatin1(text));
        ASSERT_TRUE(stated.hasMatch());
        EXPECT_EQ(stated.captured(1), project::logLengthText(cut.rows));
        for (const QString &line :
             QString::fromLatin1(cut.logData).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            frames.push_back(line.section(' ', 0, 0).mid(1).toInt());
    }
    std::vector<int> sent(kFrames);
    std::iota(sent.begin(), sent.end(), 0);
    EXPECT_EQ(frames, sent) << "no frame lost or doubled at a part's boundary";
}

TEST_F(OnlineConnection, PauseSavesKeepsOnlineAndResumesAfterTheSavedRows) {
    // The length of the file opened before going online.
    app().log.Log_Settings_Tab[3][2] = "0.95 s";
    goOnline();
    log.online().cmd_Start_Recording.click();
    stream(150);
    log.online().cmd_Stop_Recording.click();
    EXPECT_TRUE(app().stream.Box_Online);
    EXPECT_FALSE(app().stream.Box_Online_Recording);
    const QStringList saved = QDir(tmp.path()).entryList({"*_001.vpj"});
    ASSERT_EQ(saved.size(), 1);
    QFile part(tmp.filePath(saved[0]));
    ASSERT_TRUE(part.open(QIODevice::ReadOnly));
    const QByteArray text = part.readAll();
    EXPECT_TRUE(text.contains("7.45 s")) << "149 intervals of 50 ms";
    EXPECT_FALSE(text.contains("0.95 s"));
    const double last = app().log.session.LogRawArray.at(150, 0);
    stream(20);
    EXPECT_EQ(app().log.session.Log_rows, 150);
    EXPECT_EQ(app().log.session.LogRawArray.at(150, 0), last) << "paused frames leave the recorded rows";
    // Recording goes on from the row shown at REC (the newest paused frame, row 151).
    const double shown = app().log.session.LogRawArray.at(151, 0);
    log.online().cmd_Start_Recording.click();
    stream(1);
    EXPECT_EQ(app().stream.Online_row_counter, 152);
    EXPECT_EQ(app().log.session.Log_rows, 152);
    EXPECT_EQ(app().log.session.LogRawArray.at(151, 0), shown);
}

TEST_F(OnlineConnection, RecordingButtonsOffline) {
    fakes->messages->shown.clear();
    log.online().cmd_Stop_Recording.setEnabled(true);
    log.online().cmd_Stop_Recording.click();
    EXPECT_TRUE(fakes->messages->sawText("Error, Can not stop because the system was never ONLINE"));
    answerOnline(Choice::Close);
    log.online().cmd_Start_Recording.click();
    EXPECT_EQ(fakes->messages->texts().value(1), "System will first go ONLINE");
    EXPECT_TRUE(app().stream.Box_Online_Recording);
    EXPECT_TRUE(app().stream.Logging_busy);
}

TEST_F(OnlineConnection, TogglesWhileTheDialogWaitsAreIgnoredAndACloseEndsTheStart) {
    int toggles = 0;
    fakes->clock->onProcessEvents = [&] {
        if (toggles++ < 3) {
            log.menus().Start_Logg.click();
            w.menus().Direct_startlog.click();
            return;
        }
        auto &d = ui::form<logwin::Online_dialog>();
        if (!app().stream.Online_dialog_answered) d.ReadButton.click();
    };
    log.online().Start_ONLINE();
    fakes->clock->onProcessEvents = nullptr;
    EXPECT_TRUE(app().stream.Logging_busy) << "the start ran to its end";

    log.online().Stop_ONLINE();
    sim->clearReceived();
    fakes->clock->onProcessEvents = [&] {
        if (!log.shown()) return;
        app().core.Exiting = false;
        app().forms.close(log);
    };
    log.show();
    log.online().Start_ONLINE();
    fakes->clock->onProcessEvents = nullptr;
    EXPECT_TRUE(sent().contains("Q"));
    EXPECT_FALSE(port().portOpen());
    EXPECT_FALSE(app().stream.Box_Online);
}

// " GO ONLINE" stays in front of the window the connection was asked from, which waits
// for it with its buttons off.
TEST_F(OnlineConnection, TheDialogStaysInFrontOfTheWindowTheConnectionWasAskedFrom) {
    ui::Form *const openers[] = {&w.form(), &log, nullptr};
    for (ui::Form *opener : openers) {
        app().forms.setActive(opener);
        std::optional<ui::Form *> owner; // as the dialog showed
        fakes->clock->onProcessEvents = [&] {
            auto &d = ui::form<logwin::Online_dialog>();
            if (!d.shown() || app().stream.Online_dialog_answered) return;
            owner = d.owner();
            app().forms.close<logwin::Online_dialog>();
        };
        log.online().Start_ONLINE();
        fakes->clock->onProcessEvents = nullptr;
        EXPECT_EQ(owner, std::optional(opener));
        log.online().Stop_ONLINE();
    }
}

// A box that stalls while recording: the watchdog restarts its stream, and the saved part
// holds every frame the program took in, once each and in order, none invented for the
// gap; the interruption is reported when the connection ends.
TEST_F(OnlineConnection, ARecordingAcrossAStreamRestartHoldsExactlyTheFramesThatCame) {
    sim->with([](boxsim::Box &b) {
        b.frameValues = [](long index) {
            std::vector<uint16_t> v(47, 7);
            v[0] = uint16_t(index);
            return v;
        };
    });
    std::vector<int> taken;
    log.online().stream().calculateRow = [&](int row) {
        taken.push_back(int(app().log.session.LogRawArray.at(row, 0)));
    };
    goOnline();
    log.online().cmd_Start_Recording.click();
    // The event loop on simulated time: port events, the parse tick and the watchdog.
    int step = 0;
    const auto run = [&](double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            fakes->clock->advance(0.1);
            fakes->clock->processEvents();
            ++step;
            if (step % 2 == 0 && log.online().stream().tick.timerEnabled()) log.online().stream().tick.fire();
            if (step % 15 == 0) boxlink::onlineSession().timer_LogAlert.fire();
        }
    };
    run(3);
    const size_t beforeStall = taken.size();
    ASSERT_GT(beforeStall, 30u);
    sim->with([](boxsim::Box &b) { b.streaming = false; });
    const int handshakes = count(kHandshake);
    run(9);
    EXPECT_GT(count(kHandshake), handshakes) << "the watchdog restarted the stream";
    ASSERT_GT(taken.size(), beforeStall + 30) << "frames came again";
    log.online().cmd_Stop_Recording.click();

    const QStringList parts = QDir(tmp.path()).entryList({"*.vpj"}, QDir::Files, QDir::Name);
    ASSERT_EQ(parts.size(), 1) << parts.join("|").toStdString();
    QFile file(tmp.filePath(parts[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const project::ProjectCut cut = project::cutProjectText(QByteArrayView(file.readAll()));
    std::vector<int> saved;
    for (const QString &line :
         QString::fromLatin1(cut.logData).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        saved.push_back(line.section(' ', 0, 0).mid(1).toInt());
    EXPECT_EQ(saved, taken);
    // The box numbers its frames from 0 at each stream start: two runs, each without a
    // frame doubled, skipped or made up.
    std::vector<std::vector<int>> runs;
    for (int frame : saved) {
        if (runs.empty() || frame <= runs.back().back()) runs.emplace_back();
        runs.back().push_back(frame);
    }
    ASSERT_EQ(runs.size(), 2u);
    for (const auto &run : runs)
        EXPECT_EQ(run.back() - run.front() + 1, int(run.size())) << "consecutive frames";
    log.online().Stop_ONLINE();
    EXPECT_TRUE(debugLines().contains("There were some interruptions during the log"));
}

} // namespace
