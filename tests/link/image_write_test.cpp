// The block write of the settings image and the WRITE button, against the simulator.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/App.h"
#include "core/CoreState.h"
#include "core/Failure.h"
#include "core/ImageSize.h"
#include "image/Image.h"
#include "link/BlockWrite.h"
#include "link/WriteCommands.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainWindowParts.h"
#include "support/LinkFixture.h"

namespace {

using boxsim::Box;
using boxsim::Fault;
using testing_support::BoxLine;

// High byte first, as the packet header has its numbers: 1011 is 0x03F3 and becomes 03 F3.
QByteArray word(int v) {
    return QByteArray(1, char(v >> 8)) + char(v & 0xFF);
}

// Works on the in-memory line unless a derived fixture asks for another. The port number is set
// here, but the port stays closed: tests of the bare block write call openPort first, while those
// of the WRITE button leave opening to the button unless an open port is what they test.
class ImageWrite : public testing_support::LinkFixture {
protected:
    explicit ImageWrite(BoxLine kind = BoxLine::Memory) : LinkFixture(kind) { app().core.COM_port = kSimCom; }
    // Built anew at each call, yet the tests read through it what the write has put on the window,
    // so it is a handle on shared state and need not be kept.
    mainwin::MainWindowParts main() { return {}; }
    // Empty parts are skipped, so the line break that ends the notes does not count as a last
    // line.
    static QString lastLine(const QString &notes) {
        QStringList lines = notes.split("\r\n", Qt::SkipEmptyParts);
        return lines.isEmpty() ? QString() : lines.last();
    }
    QString lastNote() const { return lastLine(mainwin::MainWindowParts{}.comm().Write_trace); }
    // The block write alone, its notes in `trace`.
    bool writeBin(int first, int last) { return boxlink::Write_bin(first, last, trace); }
    QString trace;
    void markAll() { app().imageState.CardByte_marks.fill(255); }
    bool anyMarkIn(int first, int last) const {
        for (int i = first; i <= last; ++i)
            if (app::app().imageState.CardByte_marks[size_t(i)]) return true;
        return false;
    }
};

// The header is three words: first address, byte count and checksum. In these rows the checksum is
// the sum of the bytes less one, kept to 16 bits: a single 7 gives 6, and a sum of 0 wraps to FF
// FF. The first row is the range the WRITE button sends, 0..1010, which is 1011 bytes.
TEST_F(ImageWrite, PacketCarriesAddressCountChecksumAndTheBytes) {
    struct Case {
        int first, last;
        uint8_t fill;
        QByteArray header;
    } cases[] = {
        {0, 1010, 0, word(0) + word(1011) + "\xFF\xFF"},
        {5, 5, 7, word(5) + word(1) + word(6)},
        {5, 5, 0, word(5) + word(1) + "\xFF\xFF"},
    };
    openPort();
    for (const auto &c : cases) {
        app().imageState.CardBytes.fill(c.fill);
        markAll();
        sim->clearReceived();
        ASSERT_TRUE(writeBin(c.first, c.last)) << c.first;
        const int count = c.last - c.first + 1;
        // Compares the whole stream, so a stray byte before, between or after the parts fails as
        // well.
        EXPECT_EQ(sim->receivedBytes(), "bW" + c.header + QByteArray(count, char(c.fill))) << c.first;
        EXPECT_FALSE(anyMarkIn(0, 1023)) << "an acknowledged block clears every mark of the first kilobyte";
        EXPECT_EQ(app().imageState.CardByte_marks[1024], 255) << "the second kilobyte keeps its marks";
        EXPECT_EQ(lastLine(trace), "& OK ");
        // Bytes 4 and 5 of the expected header are the checksum, which the label shows in decimal,
        // 65535 for FF FF. The casts keep a byte of FF from being widened as a negative number.
        EXPECT_EQ(main().comm().Write_bin_checksum_labell.caption(),
                  QString::number((uint8_t(c.header[4]) << 8) | uint8_t(c.header[5])))
            << c.first;
        EXPECT_TRUE(QRegularExpression(QString("^\\d+\\.\\d{5}s   %1 bytes$").arg(count))
                        .match(main().comm().Timer_label.caption())
                        .hasMatch())
            << main().comm().Timer_label.caption().toStdString();
    }
}

// The image can change while the write waits for the answers to its opening, since events are
// processed then. Checksum and data must come from one and the same state, or the box would be
// sent a packet whose sum does not fit its bytes.
TEST_F(ImageWrite, AnEditDuringTheOpeningLeavesThePacketAsItsChecksumSays) {
    openPort();
    app().imageState.CardBytes.fill(0);
    sim->clearReceived();
    bool edited = false;
    fakes->clock->onProcessEvents = [&edited] {
        // The events are processed many times during a wait; the flag keeps it to a single edit.
        if (edited) return;
        edited = true;
        image::pcImage().edit(5, 7, 0);
    };
    const bool written = writeBin(5, 5);
    // The hook refers to the local flag, so it is taken off before the ASSERT below can leave the
    // function.
    fakes->clock->onProcessEvents = nullptr;
    ASSERT_TRUE(edited) << "the write waits for the box's answers";
    EXPECT_TRUE(written);
    EXPECT_EQ(sim->receivedBytes(), "bW" + word(5) + word(1) + "\xFF\xFF" + QByteArray(1, 0))
        << "the bytes the checksum was taken over";
}

// A negative start, an end before the start, and an end one past the last byte. The marks are set
// once before the loop and must outlast all three refusals.
TEST_F(ImageWrite, RangeOutsideTheImageSendsNothing) {
    const std::pair<int, int> ranges[] = {{-1, 5}, {5, 4}, {0, core::kImageSize}};
    openPort();
    markAll();
    for (const auto &[first, last] : ranges) {
        EXPECT_FALSE(writeBin(first, last)) << first << ".." << last;
        EXPECT_EQ(sim->receivedBytes(), "") << first << ".." << last;
        EXPECT_TRUE(anyMarkIn(0, 1023));
    }
}

// The box may answer so early that its verdict arrives together with the reply to "W". Those extra
// characters must be kept and judged after the data has gone out; if they were thrown away, the
// write would end without any answer.
TEST_F(ImageWrite, AnswerThatCameWithTheOpeningCountsAsTheAcknowledgement) {
    struct Case {
        QByteArray afterW;
        bool written;
        QString note;
    } cases[] = {
        {"&", true, "& OK "},
        {"E", false, "E error"},
    };
    openPort();
    for (const auto &c : cases) {
        // The box answers nothing after the data: only what came with "W" can decide.
        sim->with([&](Box &b) {
            b.addFault(Fault::extraBytes('W', c.afterW));
            // An empty acknowledgement keeps the box silent after the block, so a result can come
            // from the early bytes alone.
            b.packetAcks = {""};
        });
        markAll();
        EXPECT_EQ(writeBin(0, 3), c.written) << c.afterW.constData();
        EXPECT_EQ(lastLine(trace), c.note) << c.afterW.constData();
    }
}

// The first character decides: "&&" passes, while " &" and "x&" fail although they contain the
// ampersand. The note quotes the answer as it came, so the blank in "Received: &" is the box's
// own. "E" and silence have notes of their own.
TEST_F(ImageWrite, OnlyAnAnswerBeginningWithTheAmpersandAcknowledges) {
    struct Case {
        QByteArray answer;
        bool written;
        QString note;
        QString debugBox; // in debug mode, before "Received data:"
    } cases[] = {
        {"&", true, "& OK ", ""},
        {"&&", true, "& OK ", ""},
        {" &", false, "Write error. Received: &", "Write error"},
        {"E", false, "E error", "E error"},
        {"x&", false, "Write error. Received:x&", "Write error"},
        {"", false, "No & or E after write error", "No & error"},
    };
    openPort();
    // In debug mode a failed block also brings up a message box with the received data; a good one
    // shows none.
    app().core.Debug_mode = true;
    for (const auto &c : cases) {
        sim->with([&](Box &b) { b.packetAcks = {c.answer}; });
        // A good block in the round before has cleared the marks, so they are set again to make
        // the check on kept marks mean something.
        markAll();
        fakes->messages->shown.clear();
        EXPECT_EQ(writeBin(0, 3), c.written) << c.answer.constData();
        EXPECT_EQ(lastLine(trace), c.note) << c.answer.constData();
        EXPECT_EQ(anyMarkIn(0, 1023), !c.written) << "a failed block keeps the marks";
        const QStringList boxes = fakes->messages->texts();
        if (c.debugBox.isEmpty())
            EXPECT_TRUE(boxes.isEmpty()) << c.answer.constData();
        else
            EXPECT_EQ(boxes, QStringList{c.debugBox + "\r\nReceived data:\r\n" + c.answer})
                << c.answer.constData();
    }
}

// The opening goes step by step: "W" is sent only after "b" was answered, and the packet only
// after a full reply to "W". In the second case the five characters that did arrive, W-OK and a
// carriage return, are quoted in the note, which is why it ends in two carriage returns.
TEST_F(ImageWrite, NothingOfTheImageIsSentWithoutTheOpeningAnswers) {
    struct Case {
        const char *what;
        Fault fault;
        QByteArray sent;
        QString notes;
        QString label;
    } cases[] = {
        {"no answer to b", Fault::silent('b'), "b", "Write bW error, no b \r\n", "Write bin error"},
        {"five characters after W", Fault::shortReply('W', 5), "bW", "Write bW error, no W W-OK\r\r\n",
         "Write error"},
    };
    openPort();
    for (const auto &c : cases) {
        // Text from before, which must be gone afterwards: the block write starts its notes afresh
        // and does not append.
        trace = "earlier notes\r\n";
        sim->with([&](Box &b) {
            b.faults = {c.fault};
            // The case before may have left the box partway through the opening, so it goes back
            // to plain mode along with its new fault.
            b.setMode(boxsim::Mode::Plain);
        });
        sim->clearReceived();
        EXPECT_FALSE(writeBin(0, 1010)) << c.what;
        EXPECT_EQ(trace, c.notes) << c.what << ": the notes are replaced";
        EXPECT_EQ(main().comm().Timer_label.caption(), c.label) << c.what;
        EXPECT_EQ(sim->receivedBytes(), c.sent) << c.what;
    }
}

// WRITE on a user's device as well as in memory.
class ImageWriteOnEitherLine : public ImageWrite, public ::testing::WithParamInterface<BoxLine> {
protected:
    ImageWriteOnEitherLine() : ImageWrite(GetParam()) {}
};

// Follows the button from click to closing message. Bytes above 1010 must stay as the box had
// them, and the port, the busy flag and the button must be back as they were before the click.
TEST_P(ImageWriteOnEitherLine, WriteStoresBytesUpTo1010AndReportsMasterOrBoth) {
    // On the device only a known box with a slave: no query, so one settle wait instead of two.
    const std::vector<bool> slaves =
        GetParam() == BoxLine::Pty ? std::vector{true} : std::vector{false, true};
    for (bool slave : slaves) {
        for (int i = 0; i < core::kImageSize; ++i)
            app().imageState.CardBytes[size_t(i)] = uint8_t(i * 13 + 1);
        markAll();
        // Without a known box WRITE asks for one first; the slave is what a query reported.
        app().box.Box_connected = slave;
        app().box.Slave_present = slave;
        // The fill of AA lets the check below tell bytes the write left alone from bytes it
        // stored.
        sim->with([&](Box &b) { b.image.fill(0xAA); });
        boxlink::Write_bin_command_cmd_Click(boxlink::kNoEngineConfig);

        sim->with([&](Box &b) {
            // An ASSERT in this lambda leaves only the lambda; the checks after it still run.
            for (int i = 0; i < core::kImageSize; ++i)
                ASSERT_EQ(b.image[size_t(i)], i <= 1010 ? app().imageState.CardBytes[size_t(i)] : 0xAA) << i;
        });
        EXPECT_EQ(main().comm().rs232_text.text(), slave ? "Write finished, M&S " : "Write finished, M");
        EXPECT_TRUE(lastNote().startsWith(slave ? "Write finished M&S " : "Write finished M "))
            << lastNote().toStdString();
        // The log window and the kept notes must hold the same text.
        EXPECT_EQ(main().transferLog().text(), mainwin::MainWindowParts{}.comm().Write_trace);
        EXPECT_FALSE(app().transfer.Box_write_error);
        EXPECT_FALSE(app().transfer.Box_write_busy);
        EXPECT_FALSE(port().portOpen()) << "WRITE closes the port it opened";
        EXPECT_TRUE(main().comm().Write_bin_command_cmd.enabled());
        EXPECT_FALSE(anyMarkIn(0, 1023));
    }
}

// The block write adds "E error", and the command around it adds its own error line and the abort.
// The log is brought into view, and the marks stay so that a later write still knows what the box
// lacks.
TEST_F(ImageWrite, RejectedBlockAbortsWithMarksKept) {
    sim->with([](Box &b) { b.packetAcks = {"E"}; });
    markAll();
    boxlink::Write_bin_command_cmd_Click(boxlink::kNoEngineConfig);
    EXPECT_TRUE(main().comm().rs232_text.text().startsWith("Write aborted "))
        << main().comm().rs232_text.text().toStdString();
    EXPECT_TRUE(mainwin::MainWindowParts{}.comm().Write_trace.contains(
        "E error\r\nWrite bin error \r\nWrite aborted "));
    EXPECT_TRUE(app().transfer.Box_write_error);
    EXPECT_TRUE(main().transferLog().visible());
    EXPECT_TRUE(anyMarkIn(0, 1010));
}

// Two refusals with different outcomes. During the connection poll a click leaves no message at
// all; after a failed open it reports the port, sets the error flag and starts the port scan. The
// empty receive buffer at the end covers both clicks.
TEST_F(ImageWrite, UnreachableBoxOrBusyPollKeepsTheBoxUncontacted) {
    app().transfer.Connection_check_busy = true;
    boxlink::Write_bin_command_cmd_Click(boxlink::kNoEngineConfig);
    EXPECT_TRUE(main().comm().rs232_text.text().isEmpty()) << "WRITE during the poll does nothing";

    app().transfer.Connection_check_busy = false;
    app().transfer.Port_open_failed = true;
    QStringList reported;
    main().setEntryHook([&](const QString &op) { reported << op; });
    // Stands in for the port scan and records that WRITE asked for it.
    main().comm().portScan = [&] { reported << "KV_prefs.Form_Activate"; };
    boxlink::Write_bin_command_cmd_Click(boxlink::kNoEngineConfig);
    EXPECT_EQ(main().comm().rs232_text.text(), "< Failed to open COM5 >");
    EXPECT_TRUE(main().transferLog().text().endsWith("< Failed to open COM5 >\r\n"));
    EXPECT_TRUE(app().transfer.Box_write_error);
    EXPECT_FALSE(app().transfer.Box_write_busy);
    EXPECT_TRUE(main().comm().Write_bin_command_cmd.enabled());
    EXPECT_TRUE(reported.contains("KV_prefs.Form_Activate"));
    EXPECT_EQ(sim->receivedBytes(), "");
}

TEST_F(ImageWrite, FailureInTheClosingStepsStillEnablesTheButtons) {
    // The log has to be open for the failure's text to be found in it at the end.
    app().debugLog.open(programFile("Debug_file.log"));
    // The settle wait after the block is the first closing step; make it fail.
    fakes->clock->onProcessEvents = [this] {
        // These conditions pick the moment: the block has been acknowledged, the busy flag is
        // already down and no error is set. They would still hold after the throw, so the hook is
        // removed right after the click.
        if (!app().transfer.Box_write_busy && app().transfer.Box_write_error == false &&
            mainwin::MainWindowParts{}.comm().Write_trace.contains("& OK"))
            throw core::Failure("Out of memory");
    };
    boxlink::Write_bin_command_cmd_Click(boxlink::kNoEngineConfig);
    fakes->clock->onProcessEvents = nullptr;
    EXPECT_TRUE(main().comm().Write_bin_command_cmd.enabled());
    EXPECT_FALSE(app().transfer.Box_write_busy);
    EXPECT_FALSE(app().transfer.Fast_write_busy);
    EXPECT_FALSE(port().portOpen());
    EXPECT_TRUE(debugLines().contains("Error in Write settingsOut of memory"))
        << debugLines().join("|").toStdString();
}

// Whatever stops WRITE before the block, the outcome is the same: message, error flag, port scan,
// flags released and button enabled. The cases differ in whether the notes speak of an abort,
// which they do only where the port could be used and the box stayed silent, and in what becomes
// of the port.
TEST_F(ImageWrite, FailedOpeningOrNoBoxTakesTheFailurePath) {
    struct Case {
        const char *what;
        int com;
        bool portOpenBefore;
        bool boxAnswers;
        QString rs232;
        bool aborted; // "Write aborted " in the notes
        // The last read could not reach the box: WRITE does not try.
        bool unreachable = false;
        // A port is normally left as it was found, so this copies the earlier member unless a row
        // says otherwise. The last row does: after a failed read the open port is closed.
        bool portOpenAfter = portOpenBefore;
    } cases[] = {
        {"no such port", 9, false, true, "< Failed to open COM9 >", false},
        {"no box, port closed", kSimCom, false, false, "< Failed to open COM5 >", true},
        {"no box, port open", kSimCom, true, false, "< Failed to open COM5 >", true},
        {"after a failed read, port open", kSimCom, true, true, "< Failed to open COM5 >", false, true,
         false},
    };
    for (const auto &c : cases) {
        // The port is opened under the simulator's number first; the number of the case is set
        // only afterwards, as port 9 could not be opened here.
        app().core.COM_port = kSimCom;
        if (c.portOpenBefore) {
            if (!port().portOpen()) openPort();
        } else
            port().setPortOpen(false);
        app().core.COM_port = c.com;
        // With no box known, WRITE has to ask for one before it sends, and that query is what the
        // silent fault leaves unanswered.
        app().box.Box_connected = false;
        app().transfer.Box_write_error = false;
        app().transfer.Port_open_failed = c.unreachable;
        // Set beforehand so that the check below shows the failure path clearing it, not merely
        // finding it clear.
        app().transfer.Fast_write_busy = true;
        sim->with([&](Box &b) {
            b.faults = c.boxAnswers ? std::vector<Fault>{} : std::vector<Fault>{Fault::silent('v', -1)};
        });
        sim->clearReceived();
        QStringList reported;
        main().comm().portScan = [&] { reported << "KV_prefs.Form_Activate"; };
        boxlink::Write_bin_command_cmd_Click(boxlink::kNoEngineConfig);

        EXPECT_EQ(main().comm().rs232_text.text(), c.rs232) << c.what;
        EXPECT_TRUE(main().transferLog().text().endsWith(c.rs232 + "\r\n")) << c.what;
        EXPECT_EQ(main().comm().Write_trace.contains("Write aborted "), c.aborted) << c.what;
        EXPECT_TRUE(app().transfer.Box_write_error) << c.what;
        EXPECT_FALSE(app().transfer.Box_write_busy) << c.what;
        EXPECT_FALSE(app().transfer.Fast_write_busy) << c.what;
        EXPECT_EQ(port().portOpen(), c.portOpenAfter) << c.what;
        EXPECT_TRUE(main().comm().Write_bin_command_cmd.enabled()) << c.what;
        EXPECT_EQ(reported, QStringList{"KV_prefs.Form_Activate"}) << c.what;
        // The query may have gone out, but the block's opening must not have got as far as "W".
        EXPECT_FALSE(sim->receivedBytes().contains('W')) << c.what;
        if (c.unreachable) {
            EXPECT_EQ(sim->receivedBytes(), "") << c.what << ": the box is not contacted";
        }
    }
    app().transfer.Port_open_failed = false;
}

// The counterpart of the check that WRITE closes the port it opened: here the port was open before
// the click and belongs to someone else, so it must stay open even after a successful write.
TEST_F(ImageWrite, WriteLeavesAPortItFoundOpenOpen) {
    openPort();
    app().box.Box_connected = true;
    boxlink::Write_bin_command_cmd_Click(boxlink::kNoEngineConfig);
    EXPECT_EQ(main().comm().rs232_text.text(), "Write finished, M");
    EXPECT_TRUE(port().portOpen());
}

// Runs the test on both kinds of line, with lineName supplying the suffix that tells the runs
// apart.
INSTANTIATE_TEST_SUITE_P(Lines, ImageWriteOnEitherLine, ::testing::Values(BoxLine::Memory, BoxLine::Pty),
                         testing_support::lineName);

} // namespace
