// The live stream: its start handshake, the frame reader and the row decoder.
#include <gtest/gtest.h>

#include <random>

#include "app/App.h"
#include "core/CoreState.h"
#include "core/NoteLines.h"
#include "link/Request.h"
#include "link/StreamStart.h"
#include "logwin/KV_Log.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogOnlinePanel.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainWindowParts.h"
#include "project/ProjectDocument.h"
#include "support/LinkFixture.h"
#include "ui/TextBox.h"

namespace {

using boxsim::Box;
using boxsim::Fault;
using testing_support::BoxLine;

// Runs the log window's online stream against a simulated box, from the start handshake through
// the frame reader to the decoded rows. `box` only makes frames, which read() puts in
// Log_receive_buffer before one parse; `sim` is the box at the far end of the port, for the
// handshake tests and the run through the port. The parse writes rows counted from 1 into
// LogRawArray, hands them to calculateRow, adds notes to txt_Debugg and keeps an unfinished end in
// pending(). The row counter is shared state, so a test that needs a certain row sets it first.
constexpr int kChannels = 47;

// Values of frame `index`: channel 0 tells the index; some values are marker pairs,
// also split over two values.
std::vector<uint16_t> valuesOf(long index) {
    std::vector<uint16_t> v(kChannels);
    // The value depends on frame and channel, so a shift by a byte or a channel shows: frame 2,
    // channel 5 gives 62 + 485 + 5 = 552.
    for (int i = 0; i < kChannels; ++i)
        v[size_t(i)] = uint16_t(index * 31 + i * 97 + 5);
    v[0] = uint16_t(index);
    v[3] = 0x5053;         // "PS"
    v[4] = 0x4453;         // "DS"
    v[7] = 0x1250;         // "..P"
    v[8] = 0x5344;         // "S" "D"
    // 0x1250, 0x5344 and this value go out as 12 50 53 44 53 xx, so "PS" and "DS" each straddle
    // two values; an index below 256 keeps the last 53 in place.
    v[9] = 0x5300 + index; // "S.."
    return v;
}

QByteArray zeros(int n) {
    return QByteArray(n, '\0');
}

class LiveStream : public testing_support::LinkFixture {
protected:
    explicit LiveStream(BoxLine kind = BoxLine::Memory) : LinkFixture(kind) {
        app().core.COM_port = kSimCom;
        // The hook only notes the row, so tests see which rows are handed on for calculation and
        // in what order.
        log().online().stream().calculateRow = [this](int row) { calculated.push_back(row); };
        box.frameValues = valuesOf;
    }
    logwin::KV_Log &log() { return ui::form<logwin::KV_Log>(); }
    void record() {
        app().stream.Box_Online = true;
        app().stream.Box_Online_Recording = true;
    }
    void read(const QByteArray &bytes) {
        // The bytes pass from this buffer to the reader's own, which is why Log_receive_buffer is
        // empty after a read and what is left over is found in pending().
        app().stream.Log_receive_buffer += bytes;
        log().online().stream().read();
    }
    // What the reader keeps for the next read.
    QByteArray pending() { return log().online().stream().pending().toByteArray(); }
    double raw(int row, int channel) { return app().log.session.LogRawArray.at(row, channel); }
    // True when row `row` holds the values of frame `index`.
    bool rowHolds(int row, long index) {
        const auto v = valuesOf(index);
        for (int i = 0; i < kChannels; ++i)
            if (raw(row, i) != v[size_t(i)]) return false;
        return true;
    }
    // Newest note first, as the text box keeps them. The time's eight characters are cut off, but
    // a note's own leading space stays, as in " Err check sum".
    QStringList notes() const {
        QStringList out;
        for (const QString &line :
             ui::form<logwin::KV_Log>().txt_Debugg.text().split("\r\n", Qt::SkipEmptyParts))
            out << line.mid(8); // after the time of day
        return out;
    }

    Box box; // makes frames for the reader, off the line
    std::vector<int> calculated;
};

TEST_F(LiveStream, FrameDecodesAndAWrongCheckValueIsOnlyNoted) {
    const QByteArray frame = "PS\x2F\x12\x34" + zeros(92) + QByteArray("\x00\x74", 2) + "DS";
    QByteArray badCheck = frame;
    // Byte 98 is the low byte of the check value. The bytes sum to 47 + 18 + 52 = 117, and less 1
    // that is 116 or 0x74; 0x75 makes it 117, and the note names both numbers.
    badCheck[98] = 0x75;
    read(frame);
    read(badCheck);

    EXPECT_EQ(app().stream.Online_row_counter, 2);
    for (int row : {1, 2}) {
        EXPECT_EQ(raw(row, 0), 4660);
        for (int i = 1; i < kChannels; ++i)
            ASSERT_EQ(raw(row, i), 0) << row << " " << i;
        EXPECT_TRUE(logging::isEmptyCell(raw(row, kChannels)));
    }
    EXPECT_EQ(notes(), QStringList{" Err check sum 117 116"});
    EXPECT_EQ(calculated, (std::vector<int>{1, 2}));
}

TEST_F(LiveStream, RandomReadsWithMarkerPairsInValuesGiveEveryRow) {
    record();
    QByteArray stream;
    for (int f = 0; f < 200; ++f)
        stream += box.nextFrame();
    std::mt19937 rng(11);
    for (qsizetype at = 0; at < stream.size();) {
        // Frames are 101 bytes, so a read brings anything from one byte to parts of four frames.
        // The seed is fixed, but how the distribution uses it differs between standard libraries,
        // so the checks must hold for any sizes.
        const qsizetype n = std::uniform_int_distribution<int>(1, 250)(rng);
        read(stream.mid(at, n));
        at += n;
    }
    ASSERT_EQ(app().stream.Online_row_counter, 200);
    EXPECT_EQ(app().log.session.Log_rows, 200);
    for (int row = 1; row <= 200; ++row)
        ASSERT_TRUE(rowHolds(row, row - 1)) << row;
    EXPECT_EQ(calculated.size(), 200u);
    EXPECT_TRUE(notes().isEmpty()) << notes().join("|").toStdString();
    EXPECT_TRUE(app().stream.Log_receive_buffer.isEmpty());
    EXPECT_TRUE(pending().isEmpty());
}

TEST_F(LiveStream, DamagedFramesAreNotedAndTakeNoRow) {
    record();
    // One plain value per frame keeps marker pairs out, so the first "DS" in a damaged frame is
    // its real end and the noted positions can be worked out.
    box.frameValues = [](long index) { return std::vector<uint16_t>(kChannels, uint16_t(index + 1)); };
    QByteArray stream = box.nextFrame();
    box.addFault(Fault::frameLength(1));
    stream += box.nextFrame();
    stream += box.nextFrame();
    box.addFault(Fault::frameLength(-1));
    stream += box.nextFrame();
    stream += box.nextFrame();
    QByteArray otherCount = box.nextFrame();
    // The count byte now promises 46 * 2 = 92 data bytes where 94 follow; the two disagree, so
    // nothing is stored.
    otherCount[2] = 46;
    stream += otherCount;
    stream += box.nextFrame();
    stream += "PS\x2F" + zeros(50); // on its way
    read(stream);

    EXPECT_EQ(app().stream.Online_row_counter, 4);
    const int expected[] = {1, 3, 5, 7};
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(raw(row, 10), expected[row - 1]) << row;
    // Newest first. Positions count from after "PS": a good frame has 1 + 94 + 2 = 97 bytes before
    // "DS", so one byte less gives 96 and one more gives 98.
    EXPECT_EQ(notes(), (QStringList{" Err length (should be 94). RxL:92  Len(KVInfo):94", " Wrong DS pos 96",
                                    " Wrong DS pos 98"}));
    EXPECT_EQ(pending().size(), 53) << "the frame on its way is kept";
}

TEST_F(LiveStream, FrameOnItsWayAndTextBetweenFrames) {
    record();
    const QByteArray f0 = box.nextFrame(), f1 = box.nextFrame(), f2 = box.nextFrame(), f3 = box.nextFrame();
    read(f0 + "adapt write\r\n" + f1 + f2.left(40));
    EXPECT_EQ(app().stream.Online_row_counter, 2);
    EXPECT_EQ(pending(), f2.left(40));
    EXPECT_EQ(notes(), QStringList{"DebugData: adapt write"});
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].text, "RX20/30 has automatically autotuned your tuning.");
    EXPECT_FALSE(fakes->messages->shown[0].modal) << "the parse must not wait for the user";
    EXPECT_TRUE(app().stream.Fuel_verify_mode);
    EXPECT_TRUE(mainwin::MainWindowParts{}.comm().Read_Autotune_cmd.visible());

    // The rest of the frame, then the box's text split over two reads.
    read(f2.mid(40) + "adapt");
    // "adapt" waits in the reader until the next "PS" ends the text, so the two halves come out as
    // one note.
    read(" write" + f3);
    EXPECT_EQ(app().stream.Online_row_counter, 4);
    EXPECT_TRUE(rowHolds(3, 2));
    EXPECT_TRUE(rowHolds(4, 3));
    EXPECT_EQ(notes().first(), "DebugData: adapt write");
    EXPECT_EQ(notes().count("DebugData: adapt write"), 2) << "the split text is reported whole";
    EXPECT_EQ(fakes->messages->shown.size(), 1u) << "once until the verify window clears the mode";

    // The set mode held back the message for the second text; once it is cleared, the next text
    // brings the message again.
    app().stream.Fuel_verify_mode = false;
    const QByteArray f4 = box.nextFrame(), f5 = box.nextFrame();
    read(f4 + "adapt write" + f5);
    EXPECT_EQ(fakes->messages->shown.size(), 2u);
}

TEST_F(LiveStream, BytesBeforeTheFirstFrameOfAFreshBufferAreNotTheBoxsText) {
    record();
    // What a resynchronisation keeps after the last line feed: the end of a frame.
    const QByteArray f0 = box.nextFrame(), f1 = box.nextFrame();
    // The 41 bytes left of f0 end in "DS" but have no frame before them, so they are dropped
    // without a note and f1 is row 1.
    read(f0.mid(60) + f1);
    EXPECT_EQ(app().stream.Online_row_counter, 1);
    EXPECT_TRUE(rowHolds(1, 1));
    EXPECT_TRUE(notes().isEmpty()) << notes().join("|").toStdString();
}

TEST_F(LiveStream, RowCountStopsAt100UnlessRecordingAndContinuesPast6400) {
    // f0 fills row 100; f1 and f2 find the counter at its limit and go into the same row.
    app().stream.Online_row_counter = 99;
    const QByteArray f0 = box.nextFrame(), f1 = box.nextFrame(), f2 = box.nextFrame();
    read(f0 + f1 + f2);
    EXPECT_EQ(app().stream.Online_row_counter, 100);
    EXPECT_EQ(app().log.session.Log_rows, 100);
    EXPECT_TRUE(rowHolds(100, 2)) << "later frames overwrite the last row";

    record();
    project::document().setSaveFolder(tmp.path());
    // g1 is row 6400 and g2 row 6401, which ends the part: the row counter goes to 0, the part
    // counter to 2, and g3 stays undecoded.
    app().stream.Online_row_counter = 6399;
    const QByteArray g1 = box.nextFrame(), g2 = box.nextFrame(), g3 = box.nextFrame();
    read(g1 + g2 + g3);
    EXPECT_EQ(app().log.session.Log_rows, 6401);
    EXPECT_EQ(app().stream.Online_row_counter, 0) << "the next frame is the next file's first row";
    EXPECT_EQ(app().log.Log_part_counter, 2);
    EXPECT_EQ(pending(), g3) << "what follows is left to the continuation";
}

TEST_F(LiveStream, DecoderKeepsToTheTableAndItsLength) {
    app().stream.Online_row_counter = 5;
    // The decoder is called directly with what lies between "PS" and "DS". Count 140 matches the
    // 280 data bytes, so the length is accepted. Channel i holds 256 + i, the sum is 10010, and
    // the check value 10009 goes in as 27 19.
    QByteArray body(1, char(140));
    int sum = 140;
    for (int i = 0; i < 140; ++i) {
        body += char(0x01);
        body += char(i);
        sum += 1 + i;
    }
    body += char((sum - 1) >> 8);
    body += char((sum - 1) & 0xFF);
    log().online().Stream_row_text = QString::fromLatin1(body);
    log().online().Convert_BinLog_to_NormalLog();
    EXPECT_EQ(raw(5, 129), 256 + 129) << "channels past 129 are not stored";
    EXPECT_TRUE(notes().isEmpty());

    // 94 characters less the count and the two check bytes leave 91 for data, where 47 channels
    // need 94.
    log().online().Stream_row_text = QString::fromLatin1("\x2F" + zeros(93));
    log().online().Convert_BinLog_to_NormalLog();
    EXPECT_EQ(notes(), QStringList{" Err length (should be 94). RxL:94  Len(KVInfo):91"});
    EXPECT_EQ(raw(5, 0), 256) << "a body of the wrong length stores nothing";
}

TEST_F(LiveStream, HandshakeAndItsFailureTexts) {
    openPort();
    ASSERT_TRUE(log().online().stream().start());
    // The four characters after "L" are the channel count in hex: 002F is 47.
    EXPECT_EQ(sim->receivedBytes(), " bL002F");
    EXPECT_EQ(app().log.session.Log_channel_count, 47);
    QString reply;
    boxlink::Send_Wait_Rec("Q", 1.0, 1, reply);
    // Seven handshake bytes and the "Q" make eight; waiting for them keeps a late byte out of the
    // first case's receivedBytes().
    ASSERT_TRUE(sim->waitForReceived(8, 5.0));

    struct Case {
        Fault fault;
        QByteArray sent;
        QString text;
    } cases[] = {
        {Fault::shortReply('L', 1), " bL", "L Received: L"},
        {Fault::silent(' '), " ", " : Received"},
        {Fault::silent('F'), " bL002F", "Sent F Received: "},
    };
    for (const auto &c : cases) {
        sim->with([&](Box &b) {
            b.streaming = false;
            b.setMode(boxsim::Mode::Plain);
            b.faults = {c.fault};
        });
        sim->clearReceived();
        mainwin::MainWindowParts{}.transferLog().setText({});
        EXPECT_FALSE(log().online().stream().start()) << c.sent.constData();
        EXPECT_EQ(sim->receivedBytes(), c.sent);
        EXPECT_EQ(mainwin::MainWindowParts{}.transferLog().text(),
                  "Could not start bin logging, " + c.text + "\r\n");
    }
}

TEST_F(LiveStream, TheStreamStartReturnsItsFailureAndShowsNothing) {
    openPort();
    app().core.Debug_mode = true;
    sim->with([](Box &b) { b.addFault(Fault::silent('b')); });
    const boxlink::StreamStart start = boxlink::startStream(kChannels);
    EXPECT_FALSE(start.started);
    EXPECT_EQ(start.failure, "b Received: ");
    EXPECT_TRUE(fakes->messages->shown.empty());
    EXPECT_TRUE(mainwin::MainWindowParts{}.transferLog().text().isEmpty());
}

// The stream on a user's device as well as in memory.
class LiveStreamOnEitherLine : public LiveStream, public ::testing::WithParamInterface<BoxLine> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can be used
    // here.
    LiveStreamOnEitherLine() : LiveStream(GetParam()) {}
};

TEST_P(LiveStreamOnEitherLine, StreamThroughThePortWithEveryFrameSwitch) {
    openPort();
    record();
    sim->with([](Box &b) {
        b.frameValues = valuesOf;
        b.addFault(Fault::splitFrame(40, 0.03, -1));
    });
    // Each switch on a frame of its own, a few frames apart, wherever the reader is.
    sim->with([](Box &b) {
        b.addFault(Fault::badChecksum('P').from(3));
        b.addFault(Fault::extraBytes('P', "adapt write\r\n").from(8));
        b.addFault(Fault::frameLength(-2).from(13));
    });
    ASSERT_TRUE(log().online().stream().start());
    // The flag is up while the receive handler collects input and down while read() parses; the
    // loop keeps that order on every turn.
    app().stream.Stream_owns_port = true;

    // The bound only ends a broken run; a slow machine reads the same frames.
    auto &clock = app().clock();
    const double start = clock.monotonicSeconds();
    while (app().stream.Online_row_counter < 30 && clock.monotonicSeconds() - start < 120) {
        port().waitForInput(20);
        app().clock().processEvents(); // the receive handler collects the input
        app().stream.Stream_owns_port = false;
        log().online().stream().read();
        app().stream.Stream_owns_port = true;
    }
    app().stream.Stream_owns_port = false;
    ASSERT_GE(app().stream.Online_row_counter, 30);
    // Every row is one frame, in order; only the frame of the wrong length is missing.
    long previous = -1;
    int skipped = 0;
    for (int row = 1; row <= 30; ++row) {
        const long index = long(raw(row, 0));
        ASSERT_TRUE(rowHolds(row, index)) << row;
        ASSERT_GT(index, previous) << row;
        // Adds the gap before this frame: 12 followed by 14 adds 1, direct neighbours add 0.
        // previous starts at -1 so that frame 0 opens without a gap. The frame with the wrong
        // check value keeps its row and so makes no gap.
        skipped += int(index - previous - 1);
        previous = index;
    }
    EXPECT_EQ(skipped, 1) << "only the damaged frame";
    const QStringList n = notes();
    EXPECT_EQ(n.filter(" Err check sum ").size(), 1) << n.join("|").toStdString();
    // The damaged frame's first "DS" is the marker pair in its fifth value.
    EXPECT_EQ(n.filter(" Wrong DS pos 9").size(), 1) << n.join("|").toStdString();
    EXPECT_TRUE(n.contains("DebugData: adapt write")) << n.join("|").toStdString();
}

TEST_F(LiveStream, WhatWaitsForTheNextRead) {
    record();
    const QByteArray f = box.nextFrame();
    // 300 bytes exceed the 256 that are kept of text with no frame start behind it; 44 are
    // dropped.
    const QByteArray text300(300, 'x');
    // A frame start waits while its frame could still be completed: 53 bytes stay, but 123 bytes
    // without "DS" go, with a note. A last "P" stays because the "S" may come with the next read.
    struct Case {
        const char *what;
        QByteArray bytes;
        int rows;
        QByteArray kept;
        QStringList notes;
    } cases[] = {
        {"a frame start without its end", "PS\x2F" + zeros(50), 0, "PS\x2F" + zeros(50), {}},
        {"a frame and the start of the next", f + "PS\x2F" + zeros(3), 1, "PS\x2F" + zeros(3), {}},
        {"a frame and half a start marker", f + "P", 1, "P", {}},
        {"a frame start and no end anywhere", "PS\x2F" + zeros(120), 0, "", {" No DS"}},
        {"no frame start at all", zeros(30) + "DS", 0, "", {}},
        {"the same ending in half a start marker", zeros(30) + "P", 0, "P", {}},
        {"long text after a frame", f + text300, 1, text300.right(256), {" No PS"}},
    };
    for (const auto &c : cases) {
        // Counter, both buffers and the notes outlive a read, so each case starts by resetting
        // them; a leftover "P" would otherwise join the next bytes.
        app().stream.Online_row_counter = 0;
        app().stream.Log_receive_buffer.clear();
        log().online().stream().clearPending();
        log().txt_Debugg.setText({});
        read(c.bytes);
        EXPECT_EQ(app().stream.Online_row_counter, c.rows) << c.what;
        EXPECT_EQ(pending(), c.kept) << c.what;
        EXPECT_EQ(notes(), c.notes) << c.what;
    }
}

TEST_F(LiveStream, NotesShowInDebugModeWithoutHoldingUpTheParse) {
    record();
    app().core.Debug_mode = true;
    const QByteArray f = box.nextFrame();
    EXPECT_FALSE(log().txt_Debugg.visible());
    read(f + QByteArray(300, 'x'));
    EXPECT_TRUE(log().txt_Debugg.visible());
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].text, "No start of data in this chunk");
    EXPECT_FALSE(fakes->messages->shown[0].modal);
}

TEST_F(LiveStream, NotesKeepTheNewestLinesOnTop) {
    record();
    const int sent = core::kNoteBoxLines + 20;
    QByteArray bytes = box.nextFrame();
    // The frame already in bytes lets note 1 count as the box's text. With 20 more notes than fit,
    // 1 to 20 drop out and 21 is the oldest left.
    for (int i = 1; i <= sent; ++i)
        bytes += "note " + QByteArray::number(i) + box.nextFrame();
    read(bytes);
    const QStringList n = notes();
    ASSERT_EQ(n.size(), core::kNoteBoxLines);
    EXPECT_EQ(n.first(), "DebugData: note " + QString::number(sent));
    EXPECT_EQ(n.last(), "DebugData: note 21");
}

TEST_F(LiveStream, HandshakeStepsWaitTheirTimes) {
    openPort();
    struct Case {
        Fault fault;
        double timeout; // of the failing step
        QString text;
    } cases[] = {
        {Fault::silent(' '), 0.3, " : Received"},
        {Fault::silent('b'), 0.1, "b Received: "},
        {Fault::shortReply('L', 1), 0.1, "L Received: L"},
        {Fault::silent('0'), 0.1, "0 Received: "},
        {Fault::shortReply('0', 3, 2), 0.1, "0 Received: 0OK"},
        {Fault::silent('2'), 0.2, "Sent 2 Received: "},
        {Fault::silent('F'), 0.5, "Sent F Received: "},
    };
    // The failing step's wait runs from the last pause before its command to its end.
    double lastPause = 0;
    // The hook writes to a local variable, so it must be taken off before the test returns; the
    // checks in the loop are EXPECTs, which do not return early.
    fakes->clock->onProcessEvents = [&] { lastPause = app().clock().monotonicSeconds(); };
    for (const auto &c : cases) {
        sim->with([&](Box &b) {
            b.streaming = false;
            b.setMode(boxsim::Mode::Plain);
            b.faults = {c.fault};
        });
        mainwin::MainWindowParts{}.transferLog().setText({});
        EXPECT_FALSE(log().online().stream().start()) << c.text.toStdString();
        // Counted on the simulated clock, so for "F" the result lies between 0.5 and 0.503
        // whatever the machine's speed.
        const double waited = app().clock().monotonicSeconds() - lastPause;
        EXPECT_EQ(mainwin::MainWindowParts{}.transferLog().text(),
                  "Could not start bin logging, " + c.text + "\r\n");
        // On the simulated clock: the time-out and the pause and poll steps around it.
        EXPECT_GE(waited, c.timeout) << c.text.toStdString();
        EXPECT_LE(waited, c.timeout + 0.003) << c.text.toStdString();
    }
    fakes->clock->onProcessEvents = nullptr;
}

TEST_F(LiveStream, FailedHandshakeShowsItsTextInDebugMode) {
    openPort();
    app().core.Debug_mode = true;
    sim->with([](Box &b) { b.addFault(Fault::silent(' ')); });
    EXPECT_FALSE(log().online().stream().start());
    EXPECT_EQ(fakes->messages->texts(), QStringList{"Could not start bin logging,  : Received"});
}

INSTANTIATE_TEST_SUITE_P(Lines, LiveStreamOnEitherLine, ::testing::Values(BoxLine::Memory, BoxLine::Pty),
                         testing_support::lineName);

} // namespace
