// The online session as a tuner runs it, on simulated time over the simulator at its
// fastest stream in an adapter's pieces and at 50 ms in whole frames: GO ONLINE's
// transfers on a quiet line before the one stream set-up, and a recording through REC,
// PAUS, CLEAR, REC, PAUS, a part's boundary and DISCONNECT, checked by the files it leaves.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <cmath>
#include <map>

#include "ChannelTables.h"
#include "image/KeptImage.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogMenus.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/Online_dialog.h"
#include "mainwin/MainLinkFixture.h"
#include "project/ProjectCutter.h"
#include "project/ProjectDocument.h"

using namespace testing_support;

namespace {

const QByteArray kHandshake = " bL002F";
const QString kWriteLogSettings =
    QStringLiteral("You have changed log sensor settings since you started the log.\r\n"
                   "Do you want to write current log settings to the system?");

struct Line {
    const char *name;
    double period;
    std::vector<int> pieces;
};

void PrintTo(const Line &line, std::ostream *os) {
    *os << line.name;
}

std::string lineCaseName(const testing::TestParamInfo<Line> &info) {
    return info.param.name;
}

class OnlineSession : public MainLinkFixture, public testing::WithParamInterface<Line> {
protected:
    using Choice = OnlineChoice;

    OnlineSession() {
        app().log.Log_Settings_Tab[logging::kUnitNameRow][logging::kUnitNameCell] = "RX:30";
        app().core.Settings_valid = true;
        log.online().stream().calculateRow = [](int) {};
        log.files().File1.setPath(tmp.path());
        sim->setFramePeriod(GetParam().period);
        sim->setPieceSizes(GetParam().pieces);
        // Channel 0 of a frame is its number across stream starts.
        sim->with([this](boxsim::Box &b) {
            b.frameValues = [this](long) {
                std::vector<uint16_t> v(47, 7);
                madeAt.push_back(sim->now());
                v[0] = uint16_t(made++);
                return v;
            };
        });
    }

    void goOnline(Choice c) {
        MainLinkFixture::goOnline(c);
        // The timers start with the connection.
        restartTicks();
    }
    // The event loop in steps finer than a frame, the parse tick every 0.1 s. The time of
    // day stands still: every recording starts in the same second.
    void run(double seconds) { MainLinkFixture::run(seconds, {GetParam().period / 5, 0.1, true}); }
    // The frames the box had wholly put on the line by now: its pieces come no faster than
    // the line carries them, so the last one may still be on its way.
    long framesSentBefore(double at) const {
        const double onTheWay = 101.0 / boxsim::Simulator::kLineBytesPerSecond + GetParam().period;
        long n = 0;
        while (n < made && madeAt[size_t(n)] < at - onTheWay)
            ++n;
        return n;
    }
    void pause() {
        clicks.push_back(framesSentBefore(sim->now()));
        log.online().cmd_Stop_Recording.click();
    }

    std::map<QString, QByteArray> folder() const {
        std::map<QString, QByteArray> files;
        for (const QString &name : QDir(tmp.path()).entryList({"*.vpj"}, QDir::Files, QDir::Name)) {
            QFile f(tmp.filePath(name));
            if (f.open(QIODevice::ReadOnly)) files[name] = f.readAll();
        }
        return files;
    }
    // The one file of `now` that `before` lacks.
    static QString newName(const std::map<QString, QByteArray> &now,
                           const std::map<QString, QByteArray> &before) {
        QStringList added;
        for (const auto &[name, bytes] : now)
            if (!before.count(name) && !name.contains("stranger")) added << name;
        EXPECT_EQ(added.size(), 1) << added.join("|").toStdString();
        return added.value(0);
    }
    static std::vector<long> framesIn(const QByteArray &text) {
        std::vector<long> frames;
        const project::ProjectCut cut = project::cutProjectText(QByteArrayView(text));
        for (const QString &line :
             QString::fromLatin1(cut.logData).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            frames.push_back(line.section(' ', 0, 0).mid(1).toLong());
        return frames;
    }

    std::vector<double> madeAt;
    long made = 0;
    std::vector<long> clicks;
};

// GO ONLINE with each choice, the log set-up changed offline or not: the transfers run on a
// quiet line and the stream is set up once after the last of them; the box and the PC
// agree afterwards, and DISCONNECT asks about the log set-up only while the box lacks it.
TEST_P(OnlineSession, GoOnlineRunsItsTransfersBeforeTheOneStreamSetUp) {
    struct Case {
        const char *name;
        Choice choice;
        bool setUpChanged;
        QByteArray lastTransfer; // empty: none
        bool asksAtDisconnect;
    };
    const Case cases[] = {
        {"READ", Choice::Read, false, "bR", false},
        {"READ, set-up changed", Choice::Read, true, "bR", false},
        {"WRITE", Choice::Write, false, "bW", false},
        {"WRITE, set-up changed", Choice::Write, true, "bW", false},
        {"closed", Choice::Close, false, {}, false},
        {"closed, set-up changed", Choice::Close, true, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A generated map on the PC, another image in the box.
        for (int i = 100; i < 140; ++i)
            app().imageState.CardBytes[size_t(i)] = uint8_t(i * 3);
        image::keepImage(); // saved: READ has nothing to ask
        sim->with([](boxsim::Box &b) { b.image[120] = 0xEE; });
        project::document().setLogMemoryChanged(c.setUpChanged);
        sim->clearReceived();
        fakes->messages->shown.clear();
        goOnline(c.choice);
        run(1.0);

        const QByteArray s = sent();
        EXPECT_EQ(s.count(kHandshake), 1) << "the stream is set up once";
        EXPECT_FALSE(s.left(s.indexOf(kHandshake)).contains('Q')) << "no stream stopped before it started";
        if (!c.lastTransfer.isEmpty()) {
            EXPECT_LT(s.lastIndexOf(c.lastTransfer), s.indexOf(kHandshake));
        }
        EXPECT_FALSE(fakes->messages->sawText("Could not read/write settings, so logging is aborted"));
        EXPECT_EQ(fakes->messages->sawText("You did not select either READ or WRITE, so the data in PC "
                                           "and in RX-system might differ"),
                  c.choice == Choice::Close);
        EXPECT_FALSE(app().transfer.Box_write_error);
        EXPECT_FALSE(app().transfer.Box_read_error);
        EXPECT_TRUE(app().stream.Box_Online && app().stream.Logging_busy && app().stream.Stream_owns_port);
        EXPECT_GT(app().stream.Online_row_counter, 10) << "rows flow";
        const auto box = sim->with([](boxsim::Box &b) { return b.image; });
        if (c.choice != Choice::Close) {
            EXPECT_TRUE(std::equal(box.begin(), box.begin() + 1011, app().imageState.CardBytes.begin()))
                << "the box and the PC hold one image";
        }

        fakes->messages->answers = {platform::Answer::No};
        log.online().Stop_ONLINE();
        EXPECT_EQ(fakes->messages->sawText(kWriteLogSettings), c.asksAtDisconnect);
        fakes->messages->answers.clear();
        EXPECT_FALSE(app().stream.Box_Online);
    }
}

// REC, PAUS, Log > Clear log, REC, PAUS within one second, REC across a part's boundary
// and DISCONNECT: each recording is a file of its own, a file written before is never
// changed, and each PAUS keeps every frame the box had sent before the click.
TEST_P(OnlineSession, ARecordingAfterClearIsAFileOfItsOwnAndPausKeepsEveryFrameSent) {
    const QString stranger = tmp.filePath("RX-30_stranger.vpj");
    {
        QFile f(stranger);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a file of the tuner's own");
    }
    goOnline(Choice::Close);
    run(0.5);
    const long firstAtRec = made;
    log.online().cmd_Start_Recording.click();
    run(0.4);
    pause();
    const auto afterFirst = folder();
    ASSERT_EQ(afterFirst.size(), 2u);
    const QString first = newName(afterFirst, {});
    EXPECT_TRUE(log.menus().Clear_Log.enabled());
    EXPECT_TRUE(log.online().cmd_Clear_Logg.enabled()) << "the button clears as the menu does";

    log.menus().Clear_Log.click();
    run(0.2);
    const long secondAtRec = made;
    log.online().cmd_Start_Recording.click();
    EXPECT_FALSE(log.menus().Clear_Log.enabled()) << "nothing is cleared under a recording";
    EXPECT_FALSE(log.online().cmd_Clear_Logg.enabled());
    run(0.3);
    pause();
    const auto afterSecond = folder();
    ASSERT_EQ(afterSecond.size(), 3u) << "a recording of its own, though in the same second";
    for (const auto &[name, bytes] : afterFirst)
        EXPECT_EQ(afterSecond.at(name), bytes) << name.toStdString() << " unchanged";
    const QString second = newName(afterSecond, afterFirst);

    // Resumed: the same recording goes on in its own file, then into its next part.
    run(0.3);
    log.online().cmd_Start_Recording.click();
    run(6400 * GetParam().period + 1.0);
    fakes->messages->answers = {platform::Answer::No};
    log.online().Stop_ONLINE();
    const long beforeStop = made;
    const auto atEnd = folder();
    ASSERT_EQ(atEnd.size(), 4u);
    for (const auto &[name, bytes] : afterFirst)
        EXPECT_EQ(atEnd.at(name), bytes) << name.toStdString() << " unchanged";
    const QString next = newName(atEnd, afterSecond);

    // The first recording: from the frame shown at REC up to every frame sent before PAUS.
    const std::vector<long> one = framesIn(atEnd.at(first));
    ASSERT_FALSE(one.empty());
    EXPECT_LE(one.front(), firstAtRec);
    EXPECT_GE(one.back() + 1, clicks[0]) << "PAUS keeps what the port held";
    EXPECT_EQ(one.back() - one.front() + 1, long(one.size())) << "no frame lost";
    // The second, its first part: none of the cleared rows, then the resumed frames.
    const std::vector<long> two = framesIn(atEnd.at(second));
    ASSERT_FALSE(two.empty());
    EXPECT_GE(two.front(), secondAtRec - 1) << "no row of the cleared recording";
    const auto resumedAt =
        std::adjacent_find(two.begin(), two.end(), [](long a, long b) { return b != a + 1; });
    ASSERT_NE(resumedAt, two.end()) << "the pause is one step in the frames";
    EXPECT_GE(*resumedAt + 1, clicks[1]) << "PAUS keeps what the port held";
    EXPECT_EQ(std::adjacent_find(resumedAt + 1, two.end(), [](long a, long b) { return b != a + 1; }),
              two.end());
    EXPECT_EQ(long(two.size()), 6401);
    // Its next part follows without a frame lost or doubled, up to DISCONNECT.
    const std::vector<long> three = framesIn(atEnd.at(next));
    ASSERT_FALSE(three.empty());
    EXPECT_EQ(three.front(), two.back() + 1);
    EXPECT_EQ(three.back() - three.front() + 1, long(three.size()));
    EXPECT_LE(three.back(), beforeStop);
    EXPECT_GE(three.back() + 2, framesSentBefore(sim->now()));
    EXPECT_TRUE(next.startsWith(second.chopped(7)))
        << next.toStdString() << " follows " << second.toStdString();
}

// The log set-up changed while online (a logged input renamed): DISCONNECT asks,
// and Yes writes it after the stream's end, with no stream set up again after it; the box
// stays silent and the PC offline.
TEST_P(OnlineSession, ASetUpChangedOnlineIsWrittenAtDisconnectAndTheBoxStaysSilent) {
    goOnline(Choice::Close);
    run(0.5);
    auto &setup = ui::form<logwin::KV_Log_Setup>();
    testing_support::fillEveryChannel(app().log);
    setup.Update_KV_Log_Setup_controls();
    app().logView.Log_controls_ready = true;
    setup.txt_CustomSignalName[17].setText("Mine");
    ASSERT_TRUE(app().log.Changed_LogMem_Sensors);
    sim->clearReceived();
    fakes->messages->answers = {platform::Answer::Yes};
    log.online().cmd_ONLINE.click();
    fakes->messages->answers.clear();

    EXPECT_TRUE(fakes->messages->sawText(kWriteLogSettings));
    const QByteArray s = sent();
    const auto write = s.indexOf("bX");
    ASSERT_GE(write, 0) << s.toStdString();
    EXPECT_TRUE(s.startsWith("Q")) << "the stream ends first";
    EXPECT_FALSE(s.mid(write).contains(kHandshake)) << "no stream after DISCONNECT";
    EXPECT_FALSE(app().log.Changed_LogMem_Sensors) << "the box holds the set-up";
    EXPECT_FALSE(app().transfer.Box_write_error);
    EXPECT_EQ(app().session.state(), boxlink::SessionState::Offline);
    EXPECT_EQ(log.online().cmd_ONLINE.caption(), "CONNECT");
    const long sentAtEnd = made;
    run(0.5);
    EXPECT_EQ(made, sentAtEnd) << "the box sends no frame after DISCONNECT";
}

} // namespace

namespace {

// The status box tells of a silence once it passes 0.75 s, before the watchdog's tick.
TEST_P(OnlineSession, TheStatusSaysNoDataOnceASilencePassesTheThreshold) {
    goOnline(Choice::Close);
    run(0.3);
    sim->freeze();
    run(0.5);
    EXPECT_FALSE(w.comm().rs232_text.text().startsWith("< No data since")) << "half a second is no silence";
    run(0.45);
    EXPECT_TRUE(w.comm().rs232_text.text().startsWith("< No data since"))
        << w.comm().rs232_text.text().toStdString();
    sim->thaw();
    log.online().Stop_ONLINE();
}

// CLEAR asks about an unsaved recording with Cancel, which (as Escape) keeps it.
TEST_P(OnlineSession, CancelToClearsQuestionKeepsTheRecording) {
    auto &doc = project::document();
    app().log.session.Log_rows = 40;
    doc.markUnsaved();
    app().log.First_Important_Log_File_Change = true;
    fakes->messages->answers = {platform::Answer::Cancel};
    log.online().cmd_Clear_Logg.click();
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(app().log.session.Log_rows, 40);
    fakes->messages->answers = {platform::Answer::No};
    log.menus().Clear_Log.click();
    EXPECT_EQ(app().log.session.Log_rows, 0) << "the menu asks and clears as the button does";
}

} // namespace

namespace {
INSTANTIATE_TEST_SUITE_P(
    Lines, OnlineSession,
    testing::Values(Line{"Fastest10msInPieces", 0.01, {1, 64, 7, 33, 2, 64, 50, 13, 64, 3, 40, 64}},
                    Line{"Whole50msFrames", 0.05, {}}),
    lineCaseName);
} // namespace
