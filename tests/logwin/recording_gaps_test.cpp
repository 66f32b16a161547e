// A recording through interruptions of the stream, on the simulated box and clock: every
// frame that came is a row, no row is made up for the time lost, and each interruption
// is one gap where it happened, in the saved file's notes and on the log chart.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <functional>

#include "image/Image.h"
#include "link/OnlineSession.h"
#include "link/StreamBreak.h"
#include "link/TransferState.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/LogSignalSelector.h"
#include "logwin/Online_dialog.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainLinkFixture.h"
#include "project/GapNotes.h"
#include "project/ProjectCutter.h"
#include "ui/OnlinePort.h"

using namespace testing_support;

namespace {

class RecordingGaps : public MainLinkFixture {
protected:
    RecordingGaps() {
        app().log.Log_Settings_Tab[logging::kUnitNameRow][logging::kUnitNameCell] = "RX:30";
        app().core.Settings_valid = true;
        log.online().stream().calculateRow = [](int) {};
        log.files().File1.setPath(tmp.path());
        // The chart draws channel 0: a logged signal of the layout, ticked.
        app().log.Log_Row_Def[0][6] = app().log.Log_Row_Def[0][7] = "1";
        log.selector().Check_SignalsToView[0].setValue(1);
        // Channel 0 of a frame is its number across stream starts and boxes.
        sim->with([this](boxsim::Box &b) { b.frameValues = numbered(); });
    }
    std::function<std::vector<uint16_t>(long)> numbered() {
        return [this](long) {
            std::vector<uint16_t> v(47, 7);
            madeAt.push_back(sim->now());
            v[0] = uint16_t(made++);
            return v;
        };
    }
    void record() {
        goOnline();
        log.online().cmd_Start_Recording.click();
    }
    // Every frame that came so far is a row.
    void settle() {
        line->deliver();
        fakes->clock->processEvents();
        log.online().stream().tick.fire();
    }
    int rows() { return app().log.session.Log_rows; }
    long frameAt(int row) { return long(app().log.session.LogRawArray.at(row, 0)); }
    // The first recorded row of a frame made from `frame` on.
    int firstRowFrom(long frame) {
        for (int r = 1; r <= rows(); ++r)
            if (frameAt(r) >= frame) return r;
        return 0;
    }
    const std::vector<logging::StreamGap> &gaps() { return app().log.session.gaps; }
    const std::vector<ui::ChartRowMark> &marks() { return log.chart().MSChart1.rowMarks(); }
    // The chart shows the whole recording.
    void viewAll() {
        app().logView.rows.StartRow = 1;
        app().logView.rows.StopRow = rows();
        log.chart().Update_Chart();
    }
    QByteArray savedFile() {
        const QStringList parts = QDir(tmp.path()).entryList({"*.vpj"}, QDir::Files, QDir::Name);
        if (parts.size() != 1) return {};
        QFile file(tmp.filePath(parts[0]));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    std::vector<long> savedFrames(const QByteArray &text) {
        std::vector<long> frames;
        const project::ProjectCut cut = project::cutProjectText(QByteArrayView(text));
        for (const QString &line :
             QString::fromLatin1(cut.logData).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            frames.push_back(line.section(' ', 0, 0).mid(1).toLong());
        return frames;
    }

    // The event loop in steps of `step`, the parse tick every 0.1 s, the watchdog's where
    // `watchdog`.
    void runFine(double seconds, double step, bool watchdog = true) { run(seconds, {step, 0.1, watchdog}); }
    // Every frame the box made is a row in order (a frame the line lost is a gap at the row
    // after it), up to the last ones still on their way;
    // each time between two frames well over the silence threshold has one gap at the row
    // after it, as long within one frame period, and no gap is anywhere else.
    void expectEveryFrameAndEachSilence(double period, double step) {
        ASSERT_GT(rows(), 20);
        for (int r = 2; r <= rows(); ++r)
            ASSERT_GT(frameAt(r), frameAt(r - 1)) << "row " << r << ": in order";
        const double now = sim->now();
        long madeBefore = 0;
        while (madeBefore < made && madeAt[size_t(madeBefore)] < now - 0.3)
            ++madeBefore;
        EXPECT_GE(frameAt(rows()), madeBefore - 1) << "every frame made 0.3 s ago is a row";
        const double slack = period + step;
        size_t expected = 0;
        for (int r = 2; r <= rows(); ++r) {
            const double between = madeAt[size_t(frameAt(r))] - madeAt[size_t(frameAt(r - 1))];
            std::vector<logging::StreamGap> at;
            for (const auto &g : gaps())
                if (g.row == r) at.push_back(g);
            if (frameAt(r) > frameAt(r - 1) + 1) {
                ++expected;
                ASSERT_EQ(at.size(), 1u) << "row " << r << ": a lost frame is noted";
            } else if (between > boxlink::kSilenceSeconds + slack) {
                ++expected;
                ASSERT_EQ(at.size(), 1u) << "row " << r << " after " << between << " s";
                EXPECT_NEAR(at[0].seconds, between, slack) << "row " << r;
            } else if (between < boxlink::kSilenceSeconds - slack) {
                EXPECT_TRUE(at.empty()) << "row " << r << " after " << between << " s";
            } else {
                expected += at.size();
            }
        }
        EXPECT_EQ(gaps().size(), expected) << "no gap outside the rows";
    }

    long made = 0;
    std::vector<double> madeAt;
};

TEST_F(RecordingGaps, AStallKeepsEveryFrameAndIsOneGapWithItsLength) {
    record();
    run(3);
    settle();
    const long frozenAt = made;
    const double start = app().clock().monotonicSeconds();
    sim->freeze();
    run(5);
    sim->thaw();
    // The watchdog's restarts while the box stood took time of their own.
    const double stood = app().clock().monotonicSeconds() - start;
    run(3);
    log.online().cmd_Stop_Recording.click();

    const QByteArray text = savedFile();
    const std::vector<long> frames = savedFrames(text);
    ASSERT_GT(frames.size(), 90u);
    for (size_t i = 1; i < frames.size(); ++i)
        ASSERT_EQ(frames[i], frames[i - 1] + 1) << "row " << i + 1 << ": every frame after the stall is kept";
    ASSERT_EQ(gaps().size(), 1u);
    const int row = firstRowFrom(frozenAt);
    EXPECT_EQ(gaps()[0].row, row);
    EXPECT_GE(gaps()[0].seconds, stood - 0.1);
    EXPECT_LE(gaps()[0].seconds, stood + 0.3);
    const std::vector<logging::StreamGap> noted = project::readGapNotes(text, int(frames.size())).gaps;
    ASSERT_EQ(noted.size(), 1u) << text.right(200).toStdString();
    EXPECT_EQ(noted[0].row, row);
    EXPECT_EQ(noted[0].at.toString(), gaps()[0].at.toString());
    EXPECT_NEAR(noted[0].seconds, gaps()[0].seconds, 0.005);
    viewAll();
    ASSERT_EQ(marks().size(), 1u);
    EXPECT_EQ(marks()[0].row, row);
    EXPECT_EQ(marks()[0].text,
              QString::number(gaps()[0].seconds, 'f', 2) + " s gap at " + gaps()[0].at.toString("hh:mm:ss"));
}

// Each kind of interruption inside a recording: one gap, before the first row after it,
// as long as the stream was away (the frame a chunk brings and a parse step of slack).
TEST_F(RecordingGaps, EachInterruptionIsOneGapAtTheFirstRowAfterIt) {
    struct Expected {
        int row;
        double seconds; // what the interruption took
    };
    struct Case {
        const char *name;
        // Interrupts the recording and lets the stream come back.
        std::function<Expected()> interrupt;
    };
    auto &clock = app().clock();
    // The seconds `action` keeps the stream away, and the row after the gap.
    const auto away = [&](const std::function<void()> &action) {
        settle();
        const long from = made;
        const double start = clock.monotonicSeconds();
        action();
        const double seconds = clock.monotonicSeconds() - start;
        run(3);
        return Expected{firstRowFrom(from), seconds};
    };
    const Case cases[] = {
        {"the box stalls",
         [&] {
             return away([&] {
                 sim->freeze();
                 run(4);
                 sim->thaw();
             });
         }},
        {"the box is replaced",
         [&] {
             return away([&] {
                 line->unplug();
                 sim->with([this](boxsim::Box &b) {
                     b = boxsim::Box();
                     b.frameValues = numbered();
                 });
                 // Until the watchdog's tick has the new box streaming.
                 const int before = rows();
                 while (rows() == before)
                     run(0.1);
             });
         }},
        {"PAUS, then REC in the same file",
         [&] {
             log.online().cmd_Stop_Recording.click();
             const int kept = rows();
             const double start = clock.monotonicSeconds();
             run(2);
             log.online().cmd_Start_Recording.click();
             const double seconds = clock.monotonicSeconds() - start;
             run(2);
             return Expected{kept + 1, seconds};
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        record();
        run(3);
        settle();
        const Expected e = c.interrupt();
        settle();
        EXPECT_GT(e.row, 1);
        EXPECT_LT(e.row, rows());
        ASSERT_EQ(gaps().size(), 1u);
        EXPECT_EQ(gaps()[0].row, e.row);
        EXPECT_GE(gaps()[0].seconds, e.seconds - 0.15) << e.seconds;
        EXPECT_LE(gaps()[0].seconds, e.seconds + 0.3) << e.seconds;
        viewAll();
        ASSERT_EQ(marks().size(), 1u);
        EXPECT_EQ(marks()[0].row, e.row);
        log.online().Stop_ONLINE();
        QDir(tmp.path()).removeRecursively();
        QDir().mkpath(tmp.path());
    }
}

TEST_F(RecordingGaps, ExitOrDisconnectWhileRecordingSavesTheLastFrameSentBeforeTheStop) {
    const struct {
        const char *name;
        std::function<void()> stop;
    } cases[] = {
        {"DISCONNECT", [this] { log.online().cmd_ONLINE.click(); }},
        {"the program's exit", [] { ui::onlinePort().stopOnline(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(tmp.path()).removeRecursively();
        QDir().mkpath(tmp.path());
        record();
        ui::form<logwin::KV_Log_Setup>().check_AutoSave.setValue(1);
        app().log.Log_Settings_Tab[13][2] = "1"; // what ticking the box stores
        // Stopped between two parse ticks, with frames the receive handler has not taken yet.
        run(2.05);
        fakes->clock->advance(0.07);
        const int beforeStop = int(sim->receivedBytes().size());
        c.stop();
        EXPECT_FALSE(app().stream.Box_Online);
        EXPECT_EQ(sim->receivedBytes().mid(beforeStop), "Q");
        const std::vector<long> frames = savedFrames(savedFile());
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.back(), made - 1) << "the last frame the box made before the Q";
        EXPECT_EQ(long(frames.size()), frames.back() - frames.front() + 1) << "none lost on the way";
    }
}

// The box streams at 10 and 50 ms, in pieces of 1 to 64 bytes, through stalls and the
// commands a tuner sends while recording: every frame is a row, each silence one gap.
TEST_F(RecordingGaps, EveryFrameIsARowAndEverySilenceOneGapWhateverStopsTheStream) {
    struct Case {
        std::string name;
        double period;
        bool watchdog; // the watchdog's ticks run, restarting a silent stream
        std::function<void()> interrupt;
        // What the box took, where the command writes.
        std::function<void()> check;
    };
    const auto stall = [this](double seconds, double step, bool watchdog) {
        return [=, this] {
            sim->freeze();
            runFine(seconds, step, watchdog);
            sim->thaw();
        };
    };
    int packetsBefore = 0;
    const auto packets = [this] { return sim->with([](boxsim::Box &b) { return b.packetsReceived; }); };
    std::vector<Case> cases;
    for (const double period : {0.01, 0.05}) {
        const double step = period / 5;
        const std::string rate = std::to_string(int(std::lround(period * 1000))) + " ms frames, ";
        for (const double seconds : {0.5, 1.0, 1.5, 2.0, 3.0, 5.0, 10.0})
            for (const bool watchdog : {false, true})
                cases.push_back(
                    {rate + std::to_string(seconds) + " s stall" + (watchdog ? ", restarted" : ""),
                     period,
                     watchdog,
                     stall(seconds, step, watchdog),
                     {}});
        cases.push_back(
            {rate + "a frame damaged on the line", period, true,
             [this] { sim->with([](boxsim::Box &b) { b.addFault(boxsim::Fault::frameLength(1)); }); },
             [this] { EXPECT_EQ(gaps().size(), 1u); }});
        cases.push_back(
            {rate + "LOG READ", period, true, [this] { w.comm().Read_Logmem_bin_command_cmd.click(); }, {}});
        cases.push_back({rate + "WRITE", period, true, [this] { w.comm().pressWrite(); }, {}});
        cases.push_back({rate + "VERIFY", period, true, [this] { w.comm().Verify_bR_Settings.click(); }, {}});
        cases.push_back(
            {rate + "an online change", period, true,
             [this] {
                 image::pcImage().edit(300, 0x5A, image::effect::Mark);
                 boxlink::onlineSession().Write_Fast_while_logging();
                 boxlink::onlineSession().Delayed_Write_Timer.fire();
             },
             [this] { EXPECT_EQ(sim->with([](boxsim::Box &b) { return b.image[300]; }), 0x5A); }});
        cases.push_back({rate + "LOG WRITE", period, true,
                         [&, this] {
                             packetsBefore = packets();
                             w.comm().Write_Logmem_bin_command_cmd.click();
                         },
                         [&, this] {
                             EXPECT_EQ(w.comm().rs232_text.text().toStdString(), "Write logmem finished, M");
                             EXPECT_FALSE(app().transfer.Box_write_error);
                             EXPECT_EQ(packets() - packetsBefore, 19) << "every piece taken";
                         }});
    }
    sim->setPieceSizes({1, 64, 7, 33, 2, 64, 50, 13, 64, 3, 40, 64});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const double step = c.period / 5;
        sim->setFramePeriod(c.period);
        record();
        runFine(1.5, step, c.watchdog);
        c.interrupt();
        runFine(2.5, step, c.watchdog);
        expectEveryFrameAndEachSilence(c.period, step);
        if (c.check) c.check();
        log.online().Stop_ONLINE();
        QDir(tmp.path()).removeRecursively();
        QDir().mkpath(tmp.path());
    }
}

} // namespace

namespace {

// The box falls silent part-way through a frame, at 10 ms in an adapter's pieces and at
// 50 ms in whole frames, the watchdog restarting the silent stream: the frame is a row
// once its rest comes, whatever the offset and the length of the silence, and every
// frame the box made is a row, once, in order. A rest that fails the check is damage: that
// frame alone is missing, and its place is a gap.
TEST_F(RecordingGaps, AFrameSplitByASilenceIsARowWhenItsRestComes) {
    struct Line {
        const char *name;
        double period;
        std::vector<int> pieces;
    };
    const Line lines[] = {{"10 ms in pieces", 0.01, {1, 64, 7, 33, 2, 64, 50, 13, 64, 3, 40, 64}},
                          {"50 ms whole", 0.05, {}}};
    struct Case {
        int offset; // bytes of the frame sent before the silence
        double silence;
        bool damaged;
    };
    std::vector<Case> cases;
    for (const int offset : {1, 2, 3, 47, 90, 91, 99, 100})
        for (const double silence : {0.5, 1.0, 1.6, 3.2})
            cases.push_back({offset, silence, false});
    for (const int offset : {2, 60})
        cases.push_back({offset, 1.6, true});
    for (const Line &l : lines) {
        sim->setPieceSizes(l.pieces);
        sim->setFramePeriod(l.period);
        const double step = l.period / 5;
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(l.name) + ", " + std::to_string(c.offset) + " bytes, " +
                         std::to_string(c.silence) + " s" + (c.damaged ? ", damaged" : ""));
            record();
            runFine(1.0, step);
            if (c.damaged) sim->with([](boxsim::Box &b) { b.addFault(boxsim::Fault::badChecksum('P')); });
            const long split = made;
            sim->freezeInNextFrame(c.offset);
            for (int i = 0; i < 100 && !sim->frozen(); ++i)
                runFine(step, step);
            ASSERT_TRUE(sim->frozen());
            runFine(c.silence, step);
            sim->thaw();
            runFine(2.0, step);
            settle();

            ASSERT_GT(rows(), 20);
            const long madeBefore = long(std::count_if(madeAt.begin(), madeAt.end(),
                                                       [&](double at) { return at < sim->now() - 0.3; }));
            EXPECT_GE(frameAt(rows()), madeBefore - 1) << "every frame made 0.3 s ago is a row";
            std::vector<long> missing;
            for (int r = 2; r <= rows(); ++r) {
                ASSERT_GT(frameAt(r), frameAt(r - 1)) << "row " << r << ": once, in order";
                for (long f = frameAt(r - 1) + 1; f < frameAt(r); ++f)
                    missing.push_back(f);
            }
            if (c.damaged) {
                EXPECT_EQ(missing, std::vector<long>{split}) << "the damaged frame alone";
                const int after = firstRowFrom(split);
                EXPECT_TRUE(std::any_of(gaps().begin(), gaps().end(),
                                        [&](const logging::StreamGap &g) { return g.row == after; }));
            } else {
                EXPECT_TRUE(missing.empty()) << "frame " << missing.front() << " of split frame " << split;
                expectEveryFrameAndEachSilence(l.period, step);
            }
            log.online().Stop_ONLINE();
            QDir(tmp.path()).removeRecursively();
            QDir().mkpath(tmp.path());
            made = 0;
            madeAt.clear();
        }
    }
}

} // namespace
