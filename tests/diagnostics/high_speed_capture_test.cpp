// The high-speed logger against the simulated box: capture, stop, reload, a box that
// falls silent or a port that goes away, and the file commands.
#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QSet>

#include "core/CoreState.h"
#include "diagnostics/KV_Log_HS.h"
#include "link/DigitalStream.h"
#include "logging/LogState.h"
#include "project/CaptureFile.h"
#include "support/LinkFixture.h"
#include "ui/Env.h"

namespace {

using diagnostics::KV_Log_HS;
using testing_support::BoxLine;

const QString kSilenceMessage = "No data from system for 2 seconds, logging stopped. ";

// Sample lines of a capture of `rows` received bytes: the sync bytes are not stored.
long samplesOfRows(long rows) {
    // The first sync byte comes as number 11,522 and the next 11,520 later, at 23,042. With 23,042
    // rows that is 11,520 / 11,520 + 1 = 2 sync bytes and 23,040 samples; with 11,521 rows it is
    // none.
    const long syncs = rows < boxlink::kFirstSyncCount
                           ? 0
                           : (rows - boxlink::kFirstSyncCount) / boxlink::kDigitalSamplesPerSecond + 1;
    return rows - syncs;
}

class HighSpeedCapture : public testing_support::LinkFixture {
protected:
    // The log folder must exist before a start, because a capture creates its file there. The
    // fixed time makes the file name and the header's time line predictable.
    explicit HighSpeedCapture(BoxLine kind = BoxLine::Memory) : LinkFixture(kind) {
        app().core.COM_port = kSimCom;
        app().core.Log_folder = tmp.filePath("logs");
        QDir().mkpath(app().core.Log_folder);
        fakes->clock->fixedNow = QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9));
    }
    KV_Log_HS &window() { return ui::form<KV_Log_HS>(); }
    // Simulated time in steps of 0.1 s, the port's events running after each and the
    // window's seconds tick on every whole second.
    void run(double seconds) {
        // The small margin stops a step too many: ten times 0.1 adds up to slightly less than 1,
        // and without it run(1) would take eleven steps.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            fakes->clock->advance(0.1);
            fakes->clock->processEvents();
            // steps_ goes on from one call to the next, so the ticks keep their one-second beat:
            // after run(1.3) the next comes 0.7 s into the following run. The timer is fired by
            // hand, and only while the window keeps it enabled.
            if (++steps_ % 10 == 0 && window().Timer1.timerEnabled()) window().Timer1.fire();
        }
    }
    long boxSent() {
        return sim->with([](boxsim::Box &b) { return b.digitalSent; });
    }
    // Reads the file the window names at the moment, so after a save or an open it follows the new
    // name. A file that cannot be opened gives an empty text.
    QByteArray captureText() {
        QFile f(QDir(window().Osc_Folder).filePath(window().Osc_File_Name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The time text repeats the constructor's fixed time, so the two must change together.
    QString expectedName() const {
        const QDateTime t = fakes->clock->fixedNow;
        return project::captureFileName(QLocale::system().toString(t.date(), QLocale::ShortFormat),
                                        "14:05:09");
    }
    // The capture as the file holds it: sample lines and the stated row count.
    void expectFileHolds(long rows) {
        const QByteArray text = captureText();
        // 16 is the length of the marker with its line end. Without the marker indexOf gives -1
        // and begin is 15, which the check below refuses.
        const qsizetype begin = text.indexOf("[Log_Osc_Data]\r\n") + 16;
        const qsizetype end = text.indexOf("[End_Log_Osc_Data]");
        ASSERT_GT(begin, 16);
        ASSERT_GT(end, 0);
        // Sample lines all have one length (three digits and a line end), so a division counts
        // them. The stated row count below is larger by the sync bytes, as it counts received
        // bytes.
        EXPECT_EQ((end - begin) / boxlink::kDigitalLineLength, samplesOfRows(rows));
        EXPECT_TRUE(text.endsWith("Number of rows:  " + QByteArray::number(qlonglong(rows)) + " \r\n"));
        EXPECT_EQ(window().Osc_Samples, samplesOfRows(rows)) << "reloaded";
    }

private:
    long steps_ = 0;
};

class HighSpeedCaptureOnADevice : public HighSpeedCapture {
protected:
    // The same window and checks over a pseudo-terminal instead of memory; the test on it lets
    // time pass by sleeping, not by run().
    HighSpeedCaptureOnADevice() : HighSpeedCapture(BoxLine::Pty) {}
};

TEST_F(HighSpeedCapture, AWrongSyncByteStopsWithTheSamplesBeforeIt) {
    sim->with([](boxsim::Box &b) {
        // Bytes count from 1. 255 is the sync value expected at 11,522, so 254 at 23,042 breaks
        // the capture. The others stay below 200 and cannot be mistaken for a sync byte.
        b.digitalByte = [](long count) -> uint8_t {
            if (count == 11522) return 255;
            if (count == 23042) return 254;
            return uint8_t(count % 200);
        };
    });
    KV_Log_HS &w = window();
    w.Start_HSLogg_Click();
    EXPECT_TRUE(app().stream.Logging_busy);
    EXPECT_FALSE(w.Osc_Chart.visible());
    EXPECT_FALSE(w.Start_HSLogg.enabled());
    run(2.5);

    const QStringList texts = fakes->messages->texts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts[0], "Checksum error. Automatic stop of logging");
    // The message counts received bytes, both sync positions included; 23,040 of them are samples.
    EXPECT_EQ(texts[1], "23042 samples were captured. Time: 2.0sek");
    EXPECT_FALSE(app().stream.Logging_busy);
    EXPECT_FALSE(w.MSComm1.portOpen());
    EXPECT_TRUE(w.Start_HSLogg.enabled());
    EXPECT_FALSE(w.Stop_HSLogg.enabled());
    EXPECT_TRUE(w.Osc_Chart.visible());
    // The d starts the box's stream and the space ends it.
    EXPECT_EQ(sim->receivedBytes(), "d ");

    const QByteArray text = captureText();
    const QList<QByteArray> lines = text.split('\n');
    // Before the samples stand the date, the time and the start marker; after them the end marker,
    // the row count and the empty piece behind the last line end.
    ASSERT_EQ(lines.size(), 3 + 23040 + 3);
    EXPECT_EQ(lines[3], "001\r");
    // Sample 11,521 is still byte 11,521, and 11,521 % 200 = 121. After the skipped sync byte the
    // numbers shift by one: sample 23,040 is byte 23,041, which gives 41.
    EXPECT_EQ(lines[3 + 11520], "121\r") << "the sync byte at 11,522 is not stored";
    EXPECT_EQ(lines[3 + 23039], "041\r") << "the last sample before the bad sync byte";
    EXPECT_TRUE(text.endsWith("[End_Log_Osc_Data]\r\nNumber of rows:  23042 \r\n"));

    EXPECT_EQ(w.Osc_Samples, 23040);
    EXPECT_EQ(w.txt_Log_time.text(), "2.0 sek");
    EXPECT_EQ(w.txt_start.text(), "1");
    EXPECT_EQ(w.txt_stop.text(), "23040");
    EXPECT_EQ(w.Get_Data_Byte(0), 1);

    // Later events only add their dots.
    const QString dots = w.Text3.text();
    w.commEvent(2);
    EXPECT_EQ(w.Text3.text(), dots + ".");
    EXPECT_EQ(captureText(), text);
}

TEST_F(HighSpeedCapture, AStopWithoutBytesGivesAnEmptyCapture) {
    KV_Log_HS &w = window();
    w.Start_HSLogg_Click();
    EXPECT_EQ(w.Osc_File_Name, expectedName());
    EXPECT_TRUE(w.Osc_File_Name.startsWith("RX_Osc_file_"));
    // The time has colons, which Windows does not allow in a file name.
    EXPECT_FALSE(w.Osc_File_Name.contains(':'));
    EXPECT_TRUE(w.Osc_Unnamed);
    w.Stop_HSLogg_Click();
    EXPECT_EQ(fakes->messages->texts(), QStringList{"0 samples were captured. Time: 0.0sek"});
    const QList<QByteArray> lines = captureText().split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[1], "14:05:09\r");
    EXPECT_EQ(lines[2], "[Log_Osc_Data]\r");
    EXPECT_EQ(lines[3], "[End_Log_Osc_Data]\r");
    EXPECT_EQ(w.txt_Log_time.text(), "0.0 sek");
    EXPECT_EQ(w.Osc_Samples, 0);
    // A second stop finds the port closed.
    w.Stop_HSLogg_Click();
    EXPECT_EQ(fakes->messages->texts().size(), 1);
}

TEST_F(HighSpeedCapture, TheMainPortOpenRefusesTheStart) {
    openPort();
    KV_Log_HS &w = window();
    w.Start_HSLogg_Click();
    EXPECT_EQ(fakes->messages->texts(),
              QStringList{"Com port used by normal logging. Close logging and retry"});
    EXPECT_FALSE(w.MSComm1.portOpen());
    EXPECT_FALSE(app().stream.Logging_busy);
    EXPECT_TRUE(w.Start_HSLogg.enabled());
    // The refusal comes before a file name is made, so no capture file is begun.
    EXPECT_TRUE(w.Osc_File_Name.isEmpty());
}

TEST_F(HighSpeedCapture, AFileThatCannotBeCreatedHoldsThePortUntilTheNextStart) {
    KV_Log_HS &w = window();
    // The port opens before the file is created, so the missing folder is met with the port
    // already in use. The three starts then go: fail and hold, close, capture.
    w.Osc_Folder = tmp.filePath("missing/folder");
    w.Start_HSLogg_Click();
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_TRUE(fakes->messages->shown[0].text.startsWith("Could not open Com port. Please check settings"));
    EXPECT_EQ(fakes->messages->shown[0].icon, platform::Icon::Critical);
    EXPECT_TRUE(w.MSComm1.portOpen()) << "held";
    EXPECT_TRUE(app().stream.Logging_busy);
    EXPECT_TRUE(w.Start_HSLogg.enabled());

    w.Osc_Folder = app().core.Log_folder;
    w.Start_HSLogg_Click();
    EXPECT_FALSE(w.MSComm1.portOpen()) << "the first start only closes the port";
    EXPECT_FALSE(app().stream.Logging_busy);
    w.Start_HSLogg_Click();
    EXPECT_TRUE(w.MSComm1.portOpen());
    EXPECT_TRUE(app().stream.Logging_busy);
    // One d in all: the two earlier starts sent the box nothing.
    EXPECT_EQ(sim->receivedBytes(), "d");
    w.Stop_HSLogg_Click();
}

TEST_F(HighSpeedCapture, ClosingTheWindowDuringACaptureStopsIt) {
    KV_Log_HS &w = window();
    w.show();
    w.Start_HSLogg_Click();
    run(0.5);
    // Taken now, while the window still holds the names; after the close the test no longer
    // touches w.
    const QString path = QDir(w.Osc_Folder).filePath(w.Osc_File_Name);
    ui::forms().close<KV_Log_HS>();
    EXPECT_FALSE(app().stream.Logging_busy);
    EXPECT_EQ(sim->receivedBytes(), "d ");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("[End_Log_Osc_Data]\r\nNumber of rows:  "));
    // The main port is free again for the box link.
    openPort();
    EXPECT_TRUE(port().portOpen());
}

// At the program's exit nothing waits for an OK over an empty screen: the capture ends
// and is saved as a stop saves it, without the summary.
TEST_F(HighSpeedCapture, ExitDuringACaptureSavesItAndAsksNothing) {
    KV_Log_HS &w = window();
    w.show();
    w.Start_HSLogg_Click();
    run(0.5);
    const QString path = QDir(w.Osc_Folder).filePath(w.Osc_File_Name);
    // As the exit closes the windows.
    app().core.Exiting = true;
    ui::forms().close<KV_Log_HS>();
    EXPECT_TRUE(fakes->messages->texts().isEmpty()) << fakes->messages->texts().join('|').toStdString();
    EXPECT_FALSE(app().stream.Logging_busy);
    EXPECT_EQ(sim->receivedBytes(), "d ");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // Read after the close, so that it includes what the box sent until it read the space. 0.5 s
    // at 11,520 a second gives about 5,760, hence more than 5000.
    const long sent = boxSent();
    EXPECT_GT(sent, 5000);
    EXPECT_TRUE(text.endsWith("Number of rows:  " + QByteArray::number(qlonglong(sent)) + " \r\n"))
        << "every sample the box sent, as a stop keeps them";
}

TEST_F(HighSpeedCapture, OtherPortEventsAreListedOnceUntilTheNextStart) {
    KV_Log_HS &w = window();
    // A port that went away repeats its error event thousands of times a second.
    for (int i = 0; i < 2000; ++i) {
        w.commEvent(1006);
        w.commEvent(1008);
        w.commEvent(1004);
        w.commEvent(1009);
    }
    EXPECT_EQ(w.txt_Err.text(), "Com event: comEventOverrun\r\nCom event: comEventRxOver\r\nCom event: "
                                "1004\r\nCom event: 1009\r\n");
    EXPECT_TRUE(fakes->messages->texts().isEmpty());
    // A start empties the list and also forgets which events were listed, so 1009 is listed again.
    w.Start_HSLogg_Click();
    EXPECT_EQ(w.txt_Err.text(), "");
    w.commEvent(1009);
    EXPECT_EQ(w.txt_Err.text(), "Com event: 1009\r\n");
    w.Stop_HSLogg_Click();
}

// What the box sent before it read the space is captured, whether a receive event
// took it, it waits in the port below the event's threshold, or its event is pending.
TEST_F(HighSpeedCapture, AStopKeepsEveryByteTheBoxSent) {
    struct Case {
        const char *name;
        double seconds;
        int eventSteps; // time moves in this many steps, events running after each
    };
    // At 11,520 bytes a second the cases end near 921, 8640, 15,436 and 26,150 bytes, on either
    // side of the sync bytes at 11,522 and 23,042. With 0 steps no event runs before the stop,
    // which must fetch everything itself.
    const Case cases[] = {
        {"below the receive threshold", 0.08, 1},
        {"events pending", 0.75, 0},
        {"past the first sync byte", 1.34, 20},
        {"past the second sync byte, events pending", 2.27, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fakes->messages->shown.clear();
        KV_Log_HS &w = window();
        w.Start_HSLogg_Click();
        if (c.eventSteps == 0) fakes->clock->advance(c.seconds);
        for (int i = 0; i < c.eventSteps; ++i) {
            fakes->clock->advance(c.seconds / c.eventSteps);
            fakes->clock->processEvents();
        }
        w.Stop_HSLogg_Click();
        const long sent = boxSent();
        EXPECT_GT(sent, long(c.seconds * boxlink::kDigitalSamplesPerSecond) - 2);
        EXPECT_EQ(w.Osc_Rows, sent);
        ASSERT_FALSE(fakes->messages->texts().isEmpty());
        EXPECT_TRUE(
            fakes->messages->texts().constFirst().startsWith(QString::number(sent) + " samples were"));
        expectFileHolds(sent);
        EXPECT_FALSE(w.Osc_Failed);
        EXPECT_FALSE(w.MSComm1.portOpen());
        fakes->clock->processEvents();
        EXPECT_EQ(w.Osc_Rows, sent) << "nothing after the stop";
    }
}

// A box that stops streaming mid-capture: the capture ends as failed with what came.
TEST_F(HighSpeedCapture, ABoxFallingSilentEndsTheCaptureAsFailed) {
    KV_Log_HS &w = window();
    w.Start_HSLogg_Click();
    run(1.3);
    // The box stops sending but the port stays open, so the window can notice the loss only by the
    // missing bytes.
    sim->with([](boxsim::Box &b) { b.digitalStreaming = false; });
    const long sent = boxSent();
    run(1.5);
    EXPECT_TRUE(w.Stop_HSLogg.enabled()) << "1.5 s of silence is not yet a lost box";
    EXPECT_TRUE(fakes->messages->texts().isEmpty());
    // The ticks now fall 1.7 s and 2.7 s after the last byte; the first is too early, the second
    // ends the capture.
    run(2.0);

    ASSERT_EQ(fakes->messages->shown.size(), 1u) << "no summary of a normal stop";
    EXPECT_EQ(fakes->messages->shown[0].text,
              kSilenceMessage + QString::number(sent) + " samples were kept. Please check connection.");
    EXPECT_EQ(fakes->messages->shown[0].icon, platform::Icon::Critical);
    EXPECT_TRUE(w.Osc_Failed);
    EXPECT_EQ(w.Osc_Rows, sent);
    expectFileHolds(sent);
    EXPECT_FALSE(w.Timer1.timerEnabled());
    EXPECT_FALSE(w.MSComm1.portOpen());
    EXPECT_FALSE(app().stream.Logging_busy);
    EXPECT_TRUE(w.Start_HSLogg.enabled());
    EXPECT_FALSE(w.Stop_HSLogg.enabled());
    EXPECT_TRUE(w.Osc_Chart.visible());
    EXPECT_EQ(sim->receivedBytes(), "d ");

    // The samples are saved like any capture's, and the next capture is no failure.
    const QString copy = tmp.filePath("kept.vbo");
    fakes->fileDialogs->saveAnswers.push_back(copy);
    w.Save_Click();
    fakes->fileDialogs->openAnswers.push_back(copy);
    w.Open_Click();
    EXPECT_EQ(w.Osc_File_Name, "kept.vbo");
    EXPECT_EQ(w.Osc_Samples, samplesOfRows(sent));
    w.Start_HSLogg_Click();
    EXPECT_FALSE(w.Osc_Failed);
    run(0.5);
    w.Stop_HSLogg_Click();
    EXPECT_FALSE(w.Osc_Failed);
}

// A port whose device goes away mid-capture: the message that no data came for 2 seconds
// comes only once 2 seconds have passed without data, not at the next tick.
TEST_F(HighSpeedCapture, APortThatGoesAwayIsReportedSilentOnlyAfterTwoSeconds) {
    KV_Log_HS &w = window();
    w.Start_HSLogg_Click();
    run(1.3);
    line->unplug();
    ASSERT_FALSE(w.MSComm1.portOpen());
    // With the port gone no more rows can come, so this is the count the message must state.
    const long kept = w.Osc_Rows;
    run(1.5);
    EXPECT_TRUE(fakes->messages->texts().isEmpty()) << "1.5 s after the loss";
    EXPECT_TRUE(w.Stop_HSLogg.enabled());
    double waited = 1.5;
    // Steps of 0.1 s find the moment of the message; the limit of 5 s ends the loop if none comes.
    // Ticks fall 0.7, 1.7 and 2.7 s after the loss, so the one at 2.7 is the first that may report
    // it.
    while (fakes->messages->texts().isEmpty() && waited < 5) {
        run(0.1);
        waited += 0.1;
    }
    EXPECT_GE(waited, 2.0);
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].text,
              kSilenceMessage + QString::number(kept) + " samples were kept. Please check connection.");
    EXPECT_TRUE(w.Osc_Failed);
    expectFileHolds(kept);
}

// An adapter pulled out mid-capture, on the user's device route: the system reports the
// loss over and over and no byte comes.
TEST_F(HighSpeedCaptureOnADevice, APortThatVanishesEndsTheCaptureAsFailed) {
    KV_Log_HS &w = window();
    w.Start_HSLogg_Click();
    ASSERT_TRUE(w.MSComm1.portOpen());
    auto &clock = app().clock();
    double start = clock.monotonicSeconds();
    // Bytes arrive here in passing time, so the test waits for them in short sleeps, for at most 5
    // s.
    while (w.Osc_Rows < 3000 && clock.monotonicSeconds() - start < 5) {
        clock.sleepMs(5);
        clock.processEvents();
    }
    ASSERT_GE(w.Osc_Rows, 3000);
    sim->vanish();
    // Every wait from here on is meant to run out.
    fakes->clock->setSpeed(8);
    start = clock.monotonicSeconds();
    double tick = start + 1;
    while (w.Timer1.timerEnabled() && clock.monotonicSeconds() - start < 60) {
        clock.sleepMs(5);
        clock.processEvents();
        if (clock.monotonicSeconds() >= tick) {
            // Moves on by one second from the last due time, not from now, so a late pass does not
            // shift the later ticks.
            tick += 1;
            w.Timer1.fire();
        }
    }

    ASSERT_FALSE(fakes->messages->texts().isEmpty());
    EXPECT_TRUE(fakes->messages->texts().constLast().startsWith(kSilenceMessage));
    EXPECT_TRUE(w.Osc_Failed);
    EXPECT_FALSE(w.MSComm1.portOpen());
    EXPECT_FALSE(app().stream.Logging_busy);
    expectFileHolds(w.Osc_Rows);
    const QStringList errors = w.txt_Err.text().split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(QSet<QString>(errors.begin(), errors.end()).size(), errors.size()) << "each once";
    EXPECT_LE(errors.size(), 3);
}

TEST_F(HighSpeedCapture, SaveAsksForANameThenTheCopyLoadsAlike) {
    KV_Log_HS &w = window();
    // 0.3 s gives about 3,456 bytes, short of the first sync byte at 11,522, so this pattern needs
    // no sync value.
    sim->with([](boxsim::Box &b) { b.digitalByte = [](long count) { return uint8_t(count % 3); }; });
    w.Start_HSLogg_Click();
    run(0.3);
    w.Stop_HSLogg_Click();
    const int samples = w.Osc_Samples;
    ASSERT_GT(samples, 0);
    const QString copy = tmp.filePath("copy.vbo");
    fakes->fileDialogs->saveAnswers.push_back(copy);
    w.Save_Click();
    ASSERT_EQ(fakes->fileDialogs->proposedNames.size(), 1);
    EXPECT_EQ(fakes->fileDialogs->proposedNames[0], expectedName().chopped(4));
    EXPECT_FALSE(w.Osc_Unnamed);
    EXPECT_EQ(w.Osc_File_Name, "copy.vbo");

    // A file without the markers changes nothing; the copy loads the same samples.
    const QString bad = tmp.filePath("bad.vbo");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // It has the start marker and a sample but no end marker, so it is refused whole and the name
    // and samples stay.
    f.write("d\r\nt\r\n[Log_Osc_Data]\r\n001\r\n");
    f.close();
    fakes->fileDialogs->openAnswers.push_back(bad);
    w.Open_Click();
    EXPECT_EQ(w.Osc_File_Name, "copy.vbo");
    EXPECT_EQ(w.Osc_Samples, samples);
    fakes->fileDialogs->openAnswers.push_back(copy);
    w.Open_Click();
    EXPECT_EQ(w.Osc_Samples, samples);
    EXPECT_EQ(w.caption(), app().core.Title_prefix + "copy.vbo");
}

TEST_F(HighSpeedCapture, SaveToAFolderFails) {
    KV_Log_HS &w = window();
    // Nothing has been captured or opened, so there is no file name and the target is the folder
    // itself.
    w.Save_Click();
    EXPECT_EQ(fakes->messages->texts(), QStringList{"Could not save file. Check if file is write protected"});
}

TEST_F(HighSpeedCapture, ASaveWithoutRoomSaysTheDiskIsFull) {
    KV_Log_HS &w = window();
    w.Osc_Folder = tmp.path();
    w.Osc_File_Name = "run.vbo";
    // A named capture is saved without asking for a name.
    w.Osc_Unnamed = false;
    const std::pair<platform::SaveResult, QString> cases[] = {
        {platform::SaveResult::DiskFull, "Could not save file. The disk is full"},
        {platform::SaveResult::Failed, "Could not save file. Check if file is write protected"},
    };
    for (const auto &[result, text] : cases) {
        fakes->messages->shown.clear();
        fakes->saving->result = result;
        w.Save_Click();
        EXPECT_EQ(fakes->messages->texts(), QStringList{text});
        EXPECT_FALSE(QFile::exists(tmp.filePath("run.vbo")));
    }
}

// Damaged captures opened over a sound one: each is named in one message, and the caption
// always names the capture whose samples are shown.
TEST_F(HighSpeedCapture, ADamagedCaptureIsNamedAndTheCaptionNamesWhatIsShown) {
    KV_Log_HS &w = window();
    auto write = [&](const QString &name, const QByteArray &bytes) {
        // The file closes when the lambda returns, so the window reads all of it.
        QFile f(tmp.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return tmp.filePath(name);
    };
    QByteArray sound = project::captureHeader("d", "t");
    for (int i = 0; i < 500; ++i)
        sound += QByteArray::number(i % 200).rightJustified(3, '0') + "\r\n";
    sound += project::captureEnd(500);
    // Finds the line end of sample 57, 056, and steps to the start of the next line, 057.
    // Replacing the character after that gives 0#7, so 57 samples come before the damage.
    const qsizetype line60 = sound.indexOf("\n", sound.indexOf("056\r\n")) + 1; // sample 57
    // cut.vbo loses the end marker and other.vbo has no markers at all, so neither is shown.
    // claims.vbo states 90000 rows but has 500 sample lines, and the lines decide. huge.vbo has
    // one line of three million digits, which gives no sample.
    const struct {
        const char *name;
        QByteArray bytes;
        bool shown;  // else the sound capture stays
        int samples; // shown
    } cases[] = {
        {"cut.vbo", sound.left(sound.size() / 2 + 2), false, 500},
        {"flipped.vbo", QByteArray(sound).replace(line60 + 1, 1, "#"), true, 57},
        {"huge.vbo",
         project::captureHeader("d", "t") + QByteArray(3'000'000, '1') + "\r\n" + project::captureEnd(1),
         true, 0},
        {"claims.vbo", sound.left(sound.indexOf("[End")) + project::captureEnd(90000), true, 500},
        {"other.vbo", "Nothing of a capture\r\n", false, 500},
    };
    for (const auto &c : cases) {
        // Each round starts from the sound capture again, so a refused file has something to leave
        // in place and the round before cannot show through.
        fakes->fileDialogs->openAnswers.push_back(write("sound.vbo", sound));
        w.Open_Click();
        ASSERT_EQ(w.Osc_Samples, 500);
        fakes->messages->shown.clear();

        fakes->fileDialogs->openAnswers.push_back(write(c.name, c.bytes));
        w.Open_Click();
        ASSERT_EQ(fakes->messages->texts().size(), 1) << c.name;
        EXPECT_TRUE(fakes->messages->texts()[0].startsWith(QString(c.name) + " ")) << c.name;
        EXPECT_EQ(w.Osc_Samples, c.samples) << c.name;
        if (c.samples > 0) {
            EXPECT_EQ(w.txt_stop.text(), QString::number(c.samples)) << c.name;
        }
        const QString shownName = c.shown ? QString(c.name) : QStringLiteral("sound.vbo");
        EXPECT_EQ(w.caption(), app().core.Title_prefix + shownName) << c.name;
        EXPECT_EQ(w.Osc_File_Name, shownName) << c.name;
    }
}

} // namespace
