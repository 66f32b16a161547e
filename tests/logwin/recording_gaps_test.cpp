// A recording through interruptions of the stream, on the simulated box and clock: every
// frame that came is a row, no row is made up for the time lost, and each interruption
// is one gap where it happened, in the saved file's notes and on the log chart.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "image/Image.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/LogSignalSelector.h"
#include "logwin/Online_dialog.h"
#include "mainwin/CommPanel.h"
#include "mainwin/FastWriteUndo.h"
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
        log.selector().Check_SignalsToView[0].setValue(1);
        // Channel 0 of a frame is its number across stream starts and boxes.
        sim->with([this](boxsim::Box &b) { b.frameValues = numbered(); });
    }
    std::function<std::vector<uint16_t>(long)> numbered() {
        return [this](long) {
            std::vector<uint16_t> v(47, 7);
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
        log.online().Timer1.fire();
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
        app().log.session.StartRow = 1;
        app().log.session.StopRow = rows();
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

    long made = 0;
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
    const std::vector<logging::StreamGap> noted = project::readGapNotes(text, int(frames.size()));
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
        // The stream was away all that time; a transfer takes the stream's input only
        // while its requests run.
        bool whole = true;
    };
    struct Case {
        const char *name;
        // Interrupts the recording and lets the stream come back.
        std::function<Expected()> interrupt;
    };
    auto &clock = app().clock();
    // The seconds `action` keeps the stream away, and the row after the gap.
    const auto away = [&](const std::function<void()> &action, bool whole = true) {
        settle();
        const long from = made;
        const double start = clock.monotonicSeconds();
        action();
        const double seconds = clock.monotonicSeconds() - start;
        run(3);
        return Expected{firstRowFrom(from), seconds, whole};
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
        {"an online WRITE", [&] { return away([&] { w.comm().pressWrite(); }, false); }},
        {"an online VERIFY", [&] { return away([&] { w.comm().Verify_bR_Settings_Click(); }, false); }},
        {"an edit's fast write",
         [&] {
             image::pcImage().edit(300, 0x5A, image::effect::Mark);
             w.fastWriteUndo().Write_Fast_while_logging();
             return away([&] { w.fastWriteUndo().Delayed_Write_Timer.fire(); }, false);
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
        EXPECT_GE(gaps()[0].seconds, e.whole ? e.seconds - 0.15 : 0.05) << e.seconds;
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

} // namespace
