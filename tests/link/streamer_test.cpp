// The live stream without a window: frames in and rows told, and the watchdog's
// decisions on a silent and on a lost line, on the simulated box and clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "image/Image.h"
#include "link/FastWrite.h"
#include "link/PortControl.h"
#include "link/Streamer.h"
#include "link/WriteCommands.h"
#include "logging/LiveRows.h"
#include "support/LinkFixture.h"

namespace streamer_engine_test {

using boxlink::WatchdogStep;
using boxsim::Box;

class Streamer : public testing_support::LinkFixture {
protected:
    Streamer() {
        app().core.COM_port = kSimCom;
        told_ = logging::liveRows().subscribe(logging::LiveRows::Event::RowsCalculated,
                                              [this](int row) { told.push_back(row); });
    }
    // One tick of the stream's own clock, the chart following `showSeconds`: the rows read
    // and the notice told. The newest row told (0: none).
    int tick(double showSeconds = 0) {
        app().log.Log_Settings_Tab[16][2] = QString::number(showSeconds);
        const size_t before = told.size();
        streamer.tick.fire();
        return told.size() > before ? told.back() : 0;
    }
    // The watchdog's tick: its step, carried out.
    WatchdogStep watch() {
        const WatchdogStep step = streamer.watchdogStep();
        streamer.runWatchdog(step);
        return step;
    }
    // The ticks as the log window runs them, on simulated time: the parse tick between
    // input waits, the watchdog every 1.5 s, until `rows` more rows came (the bound only
    // ends a broken run). The watchdog's steps.
    std::vector<WatchdogStep> runUntilRows(int rows) {
        auto &clock = app().clock();
        const int until = app().stream.Online_row_counter + rows;
        const double start = clock.monotonicSeconds();
        double watched = start;
        std::vector<WatchdogStep> steps;
        while (app().stream.Online_row_counter < until && clock.monotonicSeconds() - start < 30) {
            if (port().portOpen())
                port().waitForInput(20);
            else
                clock.sleepMs(20);
            clock.processEvents(); // the receive handler collects the input
            tick();
            if (clock.monotonicSeconds() - watched >= 1.5) {
                watched = clock.monotonicSeconds();
                steps.push_back(watch());
            }
        }
        return steps;
    }
    bool took(const std::vector<WatchdogStep> &steps, WatchdogStep step) {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
    void goOnline() {
        openPort();
        app().stream.Box_Online = true;
        app().stream.Logging_busy = app().stream.Stream_owns_port = true;
        streamer.newConnection();
        ASSERT_TRUE(streamer.start());
    }

    QStringList notes;
    std::vector<int> told;
    // What the engine told its holder about writes to the box (true: held).
    std::vector<bool> held;
    boxlink::Streamer streamer{{.note = [this](const QString &text) { notes << text; },
                                .longLog = {},
                                .lost = {},
                                .resumed = {},
                                .autotuned = {},
                                .held = [this](bool on) { held.push_back(on); }}};

private:
    logging::LiveRows::Subscription told_;
};

TEST_F(Streamer, FramesInRowsCalculatedAndTheChartsRowWindow) {
    Box box; // makes frames off the line
    struct Case {
        const char *name;
        bool recording;
        int frames;
        bool halfFrameAfter;
        double showSeconds;
        int newest, startRow;
    };
    const Case cases[] = {
        {"live, three frames", false, 3, false, 5, 3, 1},
        {"live, a frame on its way stays", false, 2, true, 5, 2, 1},
        {"only a frame on its way", false, 0, true, 5, 0, 1},
        {"recording, 2 s of 60 rows", true, 60, false, 2, 60, 20},
        {"recording, more seconds than rows", true, 10, false, 5, 10, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto &stream = app().stream;
        auto &session = app().log.session;
        stream.Box_Online = stream.Stream_owns_port = true;
        stream.Box_Online_Recording = c.recording;
        stream.Online_row_counter = session.Log_rows = 0;
        app().logView.rows.StartRow = 1;
        app().log.Unsaved_Log_File = false;
        streamer.clearPending();
        told.clear();
        for (int f = 0; f < c.frames; ++f)
            stream.Log_receive_buffer += box.nextFrame();
        const QByteArray half = box.nextFrame().left(40);
        if (c.halfFrameAfter) stream.Log_receive_buffer += half;

        EXPECT_EQ(tick(c.showSeconds), c.newest);
        EXPECT_EQ(told, c.newest > 0 ? std::vector<int>{c.newest} : std::vector<int>{});
        EXPECT_EQ(app().logView.rows.StopRow, c.newest);
        EXPECT_EQ(app().logView.rows.StartRow, c.startRow);
        EXPECT_EQ(app().log.Unsaved_Log_File, c.recording);
        EXPECT_EQ(streamer.pending().toByteArray(), c.halfFrameAfter ? half : QByteArray());
        EXPECT_TRUE(stream.Log_receive_buffer.isEmpty());
        EXPECT_TRUE(stream.Stream_owns_port && !stream.Stream_reading)
            << "the port is the receive handler's again";
        EXPECT_TRUE(notes.isEmpty()) << notes.join('|').toStdString();
    }
}

TEST_F(Streamer, ASilentLineIsRestartedAndALostPortOpenedAgain) {
    goOnline();
    const std::vector<WatchdogStep> streaming = runUntilRows(40);
    ASSERT_GE(app().stream.Online_row_counter, 40);
    EXPECT_TRUE(took(streaming, WatchdogStep::Blink));
    EXPECT_FALSE(took(streaming, WatchdogStep::Restart));
    EXPECT_FALSE(app().stream.Log_interrupted);

    // The box falls silent: the stream is started again and rows come back, its first
    // frames kept rather than flushed.
    sim->with([](Box &b) { b.streaming = false; });
    app().stream.Online_row_counter = 0;
    const std::vector<WatchdogStep> silent = runUntilRows(5);
    EXPECT_GE(app().stream.Online_row_counter, 5) << "the restart brought the stream back";
    EXPECT_TRUE(took(silent, WatchdogStep::Restart));
    EXPECT_FALSE(took(silent, WatchdogStep::Flush));
    EXPECT_TRUE(app().stream.Log_interrupted);

    // The port closes under the stream, as its lost event closes it: the watchdog opens
    // it by its name; half a frame of the old line is not the new line's first row.
    app().stream.Log_interrupted = false;
    app().stream.Log_receive_buffer += Box().nextFrame().left(30);
    tick();
    ASSERT_FALSE(streamer.pending().isEmpty());
    ASSERT_TRUE(boxlink::Control_MSComm(false));
    ASSERT_EQ(watch(), WatchdogStep::Reconnect);
    EXPECT_TRUE(port().portOpen());
    EXPECT_TRUE(streamer.pending().isEmpty());
    EXPECT_TRUE(app().stream.Log_interrupted);
    runUntilRows(5);
    EXPECT_GE(app().stream.Online_row_counter, 5) << "the stream started on the new line";
}

TEST_F(Streamer, TellsALostPortAndAResumedStreamOnlyWhileAttached) {
    auto &stream = app().stream;
    std::vector<QString> heard;
    {
        boxlink::Streamer attached{
            {.note = {},
             .longLog = {},
             .lost = [&] { heard.push_back(stream.Log_interrupted ? "lost after" : "lost"); },
             .resumed = [&](bool first) { heard.push_back(first ? "first" : "again"); },
             .autotuned = {},
             .held = {}}};
        EXPECT_FALSE(stream.portLost) << "nothing is told before the attach";
        attached.attach();
        ASSERT_TRUE(stream.portLost && stream.streamResumed);
        stream.streamResumed(true);
        stream.portLost();
        EXPECT_TRUE(stream.Log_interrupted) << "a lost port interrupts the stream";
        stream.streamResumed(false);
        attached.detach();
        EXPECT_FALSE(stream.portLost || stream.streamResumed);
        attached.attach();
    }
    // The window's hook sees the stream not yet marked interrupted, as it always has.
    EXPECT_EQ(heard, (std::vector<QString>{"first", "lost", "again"}));
    EXPECT_FALSE(stream.portLost || stream.streamResumed) << "a streamer gone attached leaves no hook behind";
}

// A write to the box while it streams pauses the engine the connection attached, with no
// window: "Q" first, the write, then the stream's start; the tick and the watchdog wait
// meanwhile. Rows keep coming after it, and no frame was read as the write's answer.
TEST_F(Streamer, AWriteWhileStreamingPausesTheAttachedEngineAndStartsItAgain) {
    struct Case {
        const char *name;
        std::function<void()> write;
        QByteArray request;
        std::function<bool()> written;
    };
    const Case cases[] = {
        {"fast write",
         [] {
             image::pcImage().edit(300, 0x5A, image::effect::Mark);
             boxlink::runFastWrite();
         },
         "bW", [] { return !image::pcImage().marked(300); }},
        {"LOG WRITE", [] { boxlink::Write_Logmem_bin_command_cmd_Click(boxlink::kNoEngineConfig); }, "bX",
         [this] { return !app().transfer.Box_write_error; }},
    };
    app().box.Box_connected = true;
    goOnline();
    streamer.attach();
    streamer.startTicking();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        runUntilRows(20);
        held.clear();
        sim->clearReceived();
        int heldWaits = 0;
        bool tickedMeanwhile = false;
        fakes->clock->onProcessEvents = [&] {
            if (held != std::vector<bool>{true}) return;
            ++heldWaits;
            tickedMeanwhile |= streamer.tick.timerEnabled();
        };
        c.write();
        fakes->clock->onProcessEvents = nullptr;

        const QByteArray s = sim->receivedBytes();
        EXPECT_TRUE(s.startsWith("Q" + c.request)) << s.left(12).toHex().toStdString();
        EXPECT_TRUE(s.endsWith(" bL002F")) << "the stream starts again";
        EXPECT_TRUE(c.written());
        EXPECT_GT(heldWaits, 0);
        EXPECT_FALSE(tickedMeanwhile);
        EXPECT_EQ(held, (std::vector<bool>{true, false}));
        EXPECT_TRUE(streamer.tick.timerEnabled());
        EXPECT_TRUE(app().stream.Stream_owns_port);
        app().stream.Online_row_counter = 0;
        runUntilRows(20);
        EXPECT_GE(app().stream.Online_row_counter, 20) << "rows keep coming";
        EXPECT_TRUE(notes.isEmpty()) << notes.join('|').toStdString();
    }
}

} // namespace streamer_engine_test
