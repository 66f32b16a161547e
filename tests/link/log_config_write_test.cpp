// The log-configuration memory as written to the box: the pieces' texts, the
// acknowledgement rules and LOG WRITE against the simulator.
#include <gtest/gtest.h>

#include "app/App.h"
#include "core/CoreState.h"
#include "core/Failure.h"
#include "diagnostics/KV_Debug.h"
#include "link/LogConfigText.h"
#include "link/LogConfigWrite.h"
#include "link/WriteCommands.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainWindowParts.h"
#include "support/LinkFixture.h"

namespace {

using boxlink::LogWriteAck;
using boxsim::Box;
using boxsim::Fault;

// Checks how the log-configuration memory becomes 19 pieces of text, how the box's answers are
// judged and what the LOG WRITE command leaves behind. logConfigurationPieces() builds the pieces
// from the tables, Write_binX() sends them in order over an open port and notes each answer in a
// trace, and the button handler around it opens the port if needed and sets the flags and texts.
// answer() queues the simulated box's acknowledgements before the write starts, one for each
// packet sent, resends included; once they are used up the box gives "&@". packetsIn() then reads
// back from the received bytes which pieces went out.
struct Packet {
    int address;
    int count;
};

// The packets in what the box received: "b", "X", then a header and its data.
std::vector<Packet> packetsIn(const QByteArray &received) {
    std::vector<Packet> out;
    qsizetype at = 0;
    // A header is read only when its eight bytes are there, so a bare "bX" gives no packet.
    while ((at = received.indexOf("bX", at)) >= 0 && at + 8 <= received.size()) {
        // High byte first: 12 00 is 4608. The casts keep bytes from 0x80 up from turning negative
        // where char is signed.
        auto word = [&](qsizetype i) { return (uint8_t(received[i]) << 8) | uint8_t(received[i + 1]); };
        const Packet p{word(at + 2), word(at + 4)};
        out.push_back(p);
        // Steps over the data too, so a "bX" inside a piece's text is not taken for a header; with
        // a count of 512 the next search starts 520 bytes on.
        at += 8 + p.count;
    }
    return out;
}

TEST(LogConfigText, PiecesFromTheLogSetupTables) {
    logging::LogState log;
    // -1 marks a slot without a sensor definition; the slots set below go to pieces 0, 9 and 1.
    log.an_sel.fill(-1);
    log.an_sel[1] = 3;
    log.an_sel[16] = 4;
    log.an_sel[2] = 151; // outside the table
    // The 41 short properties with their tabs take 10 * 3 + 31 * 4 = 154 characters, which fits in
    // 512; the long ones take 861 and do not.
    for (int p = 0; p < logging::kSensorProps; ++p) {
        log.Log_Sens_Def_Tab[3][size_t(p)] = QString("p%1").arg(p);
        log.Log_Sens_Def_Tab[4][size_t(p)] = QString(20, QChar('x')); // 41 x 21 characters
    }
    log.Log_Row_Def[1][2] = "RPM";
    log.Log_Row_Def[115][2] = "Last";
    log.Log_Settings_Tab[20][2] = "Car A";
    log.Log_Settings_Tab[3] = {"1,0", "Key,", "1,5", "", "", "", "", "", "", "", "", "2,25"};

    const auto pieces = boxlink::logConfigurationPieces(log);
    for (int k = 0; k < boxlink::kLogConfigPieces; ++k) {
        EXPECT_EQ(pieces[size_t(k)].address, 512 * k);
        EXPECT_EQ(pieces[size_t(k)].text.size(), k == 18 ? 1024 : 512) << k;
    }
    QString first;
    for (int p = 0; p < logging::kSensorProps; ++p)
        first += QString("p%1\t").arg(p);
    EXPECT_TRUE(pieces[0].text.startsWith(first + ' '));
    EXPECT_EQ(pieces[1].text, QString(512, ' ')) << "a slot without a definition";
    EXPECT_TRUE(pieces[9].cut) << "an over-long definition is cut";
    EXPECT_FALSE(pieces[0].cut);
    EXPECT_TRUE(pieces[10].text.startsWith("RPM\t\t\t"));
    // One tab after each of 23 names, from row 1 to row 115; a row without a name still gives its
    // tab.
    EXPECT_EQ(pieces[10].text.count('\t'), 23);
    EXPECT_TRUE(pieces[10].text.trimmed().endsWith("Last"));
    EXPECT_EQ(pieces[11].text.trimmed(), "Not used memory 11");
    EXPECT_EQ(pieces[15].text.trimmed(), "Not used memory 15");
    EXPECT_EQ(pieces[16].text, "Car A" + QString(507, ' '));
    EXPECT_EQ(pieces[17].text.trimmed(), "Not used space 17");
    const QStringList rows = pieces[18].text.split("\r\n");
    EXPECT_EQ(rows[3], "1,0\tKey,\t1.5\t\t\t\t\t\t\t\t\t2.25\t") << "decimal commas only from cell 2 on";
    EXPECT_EQ(rows[0], QString(12, '\t'));
}

TEST(LogConfigText, OverlongNamesGoWholeWithTheirLength) {
    logging::LogState log;
    log.an_sel.fill(-1);
    for (int r = 0; r < logging::kLogChannels; ++r)
        log.Log_Row_Def[size_t(r)][2] = QString(22, QChar('n'));
    const auto pieces = boxlink::logConfigurationPieces(log);
    // 23 names of 22 characters plus a tab make 529, 17 more than the usual 512; unlike a sensor
    // definition, the text keeps its length and is not marked as cut.
    EXPECT_EQ(pieces[10].text.size(), 23 * 23);
    EXPECT_FALSE(pieces[10].cut);
}

TEST(LogWriteAcknowledgement, ReadInTheBoxOrder) {
    // The order decides when two characters could count: "@" comes before "E", so "E@" is Written,
    // and "&" asks for a resend only when it comes first with no "@", "K" or "E" behind it, so
    // "x&" is Other.
    const std::pair<const char *, LogWriteAck> cases[] = {
        {"&@", LogWriteAck::Written},  {" @", LogWriteAck::Written},   {"E@", LogWriteAck::Written},
        {"&K", LogWriteAck::WrittenK}, {"&E", LogWriteAck::Rejected},  {"xE", LogWriteAck::Rejected},
        {"&", LogWriteAck::SendAgain}, {"&&", LogWriteAck::SendAgain}, {"x&", LogWriteAck::Other},
        {"K&", LogWriteAck::Other},    {"", LogWriteAck::None},
    };
    for (const auto &[answer, judged] : cases)
        EXPECT_EQ(boxlink::judgeLogWriteAck(answer), judged) << answer;
}

class LogWrite : public testing_support::LinkFixture {
protected:
    LogWrite() {
        app().core.COM_port = kSimCom;
        auto &log = app().log;
        log.an_sel.fill(-1);
        log.an_sel[1] = 0;
        log.Log_Sens_Def_Tab[0][1] = "AFR_Std";
        log.Log_Settings_Tab[5][1] = "Gear_";
        log.Log_Settings_Tab[5][2] = "1,5";
        // Starts out true so that a successful write can be seen to clear it.
        log.Changed_LogMem_Sensors = true;
    }
    mainwin::MainWindowParts main() { return {}; }
    // The notes of the log write alone.
    QString trace;
    // An empty string is queued as an answer too and makes the box stay silent for that packet.
    void answer(std::initializer_list<const char *> acks) {
        sim->with([&](Box &b) {
            for (const char *a : acks)
                b.packetAcks.push_back(a);
        });
    }
    std::vector<int> addresses() const {
        std::vector<int> out;
        for (const auto &p : packetsIn(sim->receivedBytes()))
            out.push_back(p.address);
        return out;
    }
    static std::vector<int> everyPiece() {
        std::vector<int> out;
        for (int k = 0; k < 19; ++k)
            out.push_back(512 * k);
        return out;
    }
};

TEST_F(LogWrite, NineteenPiecesFillTheMemory) {
    boxlink::Write_Logmem_bin_command_cmd_Click(boxlink::kNoEngineConfig);

    const auto packets = packetsIn(sim->receivedBytes());
    ASSERT_EQ(packets.size(), 19u);
    for (int k = 0; k < 19; ++k) {
        EXPECT_EQ(packets[size_t(k)].address, 512 * k);
        EXPECT_EQ(packets[size_t(k)].count, k == 18 ? 1024 : 512);
    }
    const auto pieces = boxlink::logConfigurationPieces(app().log);
    sim->with([&](Box &b) {
        QByteArray memory(reinterpret_cast<const char *>(b.logMemory.data()), int(b.logMemory.size()));
        for (int k = 0; k < 19; ++k)
            EXPECT_EQ(memory.mid(512 * k, pieces[size_t(k)].text.size()), pieces[size_t(k)].text.toLatin1())
                << k;
        // 9216 is 18 * 512, the start of the settings piece.
        EXPECT_TRUE(memory.mid(9216).contains("Gear_\t1.5\t"));
        EXPECT_TRUE(memory.startsWith("\tAFR_Std\t"));
    });
    EXPECT_EQ(main().comm().rs232_text.text(), "Write logmem finished, M");
    EXPECT_TRUE(
        mainwin::MainWindowParts{}.comm().Write_trace.contains("18 &@ OK \r\nWrite logmem finished M "));
    EXPECT_FALSE(app().log.Changed_LogMem_Sensors);
    EXPECT_FALSE(app().transfer.Box_write_error);
    // The port was closed before the click, so it is closed again afterwards; OutcomesOfLogWrite
    // has the case of a port that was already open.
    EXPECT_FALSE(port().portOpen());
    EXPECT_TRUE(main().comm().Write_Logmem_bin_command_cmd.enabled());
    EXPECT_TRUE(ui::form<diagnostics::KV_Debug>().Text1.text().startsWith("WRITE_BINX\r\n"));
    EXPECT_EQ(ui::form<diagnostics::KV_Debug>().Text1.text().count("\tLen="), 19);
}

TEST_F(LogWrite, AmpersandAloneSendsThePieceAgain) {
    answer({"&@", "&@", "&@", "&", "&", "&@"});
    boxlink::Write_Logmem_bin_command_cmd_Click(boxlink::kNoEngineConfig);
    std::vector<int> expected = everyPiece();
    // Piece 3 starts at 3 * 512 = 1536 and goes out three times: once as usual, then again for
    // each "&".
    expected.insert(expected.begin() + 3, {1536, 1536});
    EXPECT_EQ(addresses(), expected);
    EXPECT_TRUE(
        mainwin::MainWindowParts{}.comm().Write_trace.contains("3 & only \r\n3 & only \r\n3 &@ OK \r\n"));
    EXPECT_FALSE(app().transfer.Box_write_error);
}

TEST_F(LogWrite, SixthRequestForTheSamePieceStops) {
    // Two characters each, so no answer waits out its time.
    answer({"&@", "&&", "&&", "&&", "&&", "&&", "&&"});
    openPort();
    EXPECT_FALSE(boxlink::Write_binX(trace));
    // Piece 1 is sent once and repeated five times; the sixth "&&" ends the write, so piece 2 is
    // never sent. The closing note carries the piece's number less one, here 0.
    EXPECT_EQ(addresses(), (std::vector<int>{0, 512, 512, 512, 512, 512, 512}));
    EXPECT_TRUE(trace.endsWith("1 & only \r\n0 & only too many retry \r\n"));
}

TEST_F(LogWrite, RejectedPieceFailsTheWriteButTheRestIsSent) {
    // Ten good answers bring the write to piece 10, which gets the "E"; from piece 11 on the box
    // answers by itself.
    answer({"&@", "&@", "&@", "&@", "&@", "&@", "&@", "&@", "&@", "&@", "E"});
    boxlink::Write_Logmem_bin_command_cmd_Click(boxlink::kNoEngineConfig);
    EXPECT_EQ(addresses(), everyPiece());
    EXPECT_TRUE(mainwin::MainWindowParts{}.comm().Write_trace.contains("10 E error\r\n11 &@ OK"));
    EXPECT_TRUE(mainwin::MainWindowParts{}.comm().Write_trace.contains(
        "Write logmem error \r\nWrite logmem aborted "));
    EXPECT_TRUE(main().comm().rs232_text.text().startsWith("Write aborted "));
    EXPECT_TRUE(app().transfer.Box_write_error);
    // The changes have not all reached the box, so the flag must stay set.
    EXPECT_TRUE(app().log.Changed_LogMem_Sensors);
    EXPECT_TRUE(main().transferLog().visible());
}

TEST_F(LogWrite, OtherOrNoAnswerFailsThePiece) {
    openPort();
    answer({"xy", ""});
    EXPECT_FALSE(boxlink::Write_binX(trace));
    EXPECT_TRUE(trace.startsWith(
        "0 Write logmem error. Received:xy Len:2\r\n1 No & or E after write logmem error\r\n2 &@ OK "));
}

TEST_F(LogWrite, ShortAnswerToXSendsNothingOfTheText) {
    openPort();
    // Only "X-O" of the six opening characters comes back, so the write stops before any header
    // and the received bytes end with "bX".
    sim->with([](Box &b) { b.addFault(Fault::shortReply('X', 3)); });
    EXPECT_FALSE(boxlink::Write_binX(trace));
    EXPECT_EQ(trace, "0Write bX error X-O\r\n");
    EXPECT_EQ(main().comm().Timer_label.caption(), "Write bX error");
    EXPECT_EQ(sim->receivedBytes(), "bX");
}

TEST_F(LogWrite, OverlongDefinitionIsCutAndShownInDebugMode) {
    openPort();
    app().core.Debug_mode = true;
    // Slot 8 fills piece 7. The definition is 41 * 15 = 615 characters, so 103 are cut, and the
    // write still succeeds.
    app().log.an_sel[8] = 9;
    for (auto &prop : app().log.Log_Sens_Def_Tab[9])
        prop = QString(14, QChar('d')); // 41 x 15 characters
    EXPECT_TRUE(boxlink::Write_binX(trace));
    const QStringList cut = fakes->messages->texts().filter("Cut sensor definition");
    ASSERT_EQ(cut.size(), 1);
    EXPECT_EQ(cut[0].size(), QString("Cut sensor definition").size() + 512);
    EXPECT_EQ(packetsIn(sim->receivedBytes())[7].count, 512);
    // Byte 4095 is the last of piece 7. Within the piece, 511 = 34 * 15 + 1 falls on the second
    // "d" of property 34 rather than on a tab.
    sim->with([](Box &b) { EXPECT_EQ(b.logMemory[7 * 512 + 511], 'd') << "piece 7 holds the cut text"; });
}

TEST_F(LogWrite, NoPortMeansFailedOpening) {
    app().core.COM_port = 9; // nothing listed there
    boxlink::Write_Logmem_bin_command_cmd_Click(boxlink::kNoEngineConfig);
    EXPECT_EQ(main().comm().rs232_text.text(), "< Failed to open COM9 >");
    EXPECT_TRUE(app().transfer.Box_write_error);
    // A failed opening must also clear the busy flag and enable the button again, or the user
    // could not try once more.
    EXPECT_FALSE(app().transfer.Box_write_busy);
    EXPECT_TRUE(main().comm().Write_Logmem_bin_command_cmd.enabled());
}

TEST_F(LogWrite, EveryKindOfAnswerHasItsNoteAndDebugBox) {
    openPort();
    app().core.Debug_mode = true;
    answer({"&K", "E", "xy", ""});
    struct Expected {
        QString note;
        QString box; // before the line break, "Received data:" and the answer
        QString answer;
    } expected[] = {
        {"0 &K OK &K", "K error", "&K"},
        {"1 E error", "E error", "E"},
        {"2 Write logmem error. Received:xy Len:2", "2 Write logmem error", "xy"},
        {"3 No & or E after write logmem error", "No & error", ""},
    };
    EXPECT_FALSE(boxlink::Write_binX(trace));
    const QStringList notes = trace.split("\r\n");
    const QStringList boxes = fakes->messages->texts();
    ASSERT_EQ(boxes.size(), 4) << boxes.join("|").toStdString();
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(notes[k], expected[k].note) << k;
        EXPECT_EQ(boxes[k], expected[k].box + "\r\nReceived data:\r\n" + expected[k].answer) << k;
    }
    EXPECT_EQ(notes[4], "4 &@ OK ");
    EXPECT_EQ(addresses(), everyPiece()) << "a rejected piece does not stop the write";
}

TEST_F(LogWrite, ResendCountReturnsToZeroOnlyAfterAnAt) {
    struct Case {
        const char *what;
        std::vector<const char *> acks; // then the box's own "&@"
        bool written;
        size_t packets;
    } cases[] = {
        {"\"@\" in between", {"&&", "&&", "&&", "&@", "&&", "&&", "&&"}, true, 19 + 6},
        {"\"&K\" in between", {"&&", "&&", "&&", "&K", "&&", "&&", "&&"}, false, 4 + 3},
    };
    openPort();
    for (const auto &c : cases) {
        // Piece 0 takes four packets in both cases. After "@" the count starts over and piece 1
        // gets three resends of its own, 19 + 6 packets in all. "&K" moves on to piece 1 but keeps
        // the count at 3, so the third "&&" there is the sixth and stops the write after 4 + 3.
        sim->with([&](Box &b) { b.packetAcks.assign(c.acks.begin(), c.acks.end()); });
        sim->clearReceived();
        EXPECT_EQ(boxlink::Write_binX(trace), c.written) << c.what;
        EXPECT_EQ(packetsIn(sim->receivedBytes()).size(), c.packets) << c.what;
    }
}

TEST_F(LogWrite, TooManyResendsShowTheErrorBoxInDebugMode) {
    answer({"&&", "&&", "&&", "&&", "&&", "&&"});
    openPort();
    app().core.Debug_mode = true;
    EXPECT_FALSE(boxlink::Write_binX(trace));
    // The five resends before it show no box; only giving up does.
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].text, "Write Log mem retry >5 Write error.!\r\nReceived data:\r\n&&");
    EXPECT_EQ(fakes->messages->shown[0].icon, platform::Icon::Critical);
    EXPECT_TRUE(trace.endsWith("-1 & only too many retry \r\n"));
}

TEST_F(LogWrite, AnswerThatCameWithTheOpeningCountsAsTheAcknowledgement) {
    openPort();
    // Piece 0's "&@" comes right behind the six characters; the box adds nothing later.
    answer({""});
    // The bytes behind the answer to "X" must stay in the receive buffer while the piece is sent;
    // if they were thrown away, piece 0 would have no acknowledgement.
    sim->with([](Box &b) { b.addFault(Fault::extraBytes('X', "&@")); });
    EXPECT_TRUE(boxlink::Write_binX(trace));
    EXPECT_TRUE(trace.startsWith("0 &@ OK \r\n1 &@ OK "));
}

TEST_F(LogWrite, OutcomesOfLogWrite) {
    struct Case {
        const char *what;
        bool slave;
        bool boxAnswers;
        bool portOpenBefore;
        QString rs232;
        QString note; // in the notes
        bool error;
        bool changedAfter; // Changed_LogMem_Sensors
    } cases[] = {
        {"master and slave", true, true, false, "Write logmem finished, M&S ",
         "18 &@ OK \r\nWrite logmem finished M&S ", false, false},
        {"port left open", false, true, true, "Write logmem finished, M", "Write logmem finished M ", false,
         false},
        {"no box, port closed", false, false, false, "< Failed to open COM5 >", "Write log mem aborted ",
         true, true},
        {"no box, port open", false, false, true, "< Failed to open COM5 >", "Write log mem aborted ", true,
         true},
    };
    for (const auto &c : cases) {
        if (c.portOpenBefore)
            openPort();
        else
            port().setPortOpen(false);
        app().log.Changed_LogMem_Sensors = true;
        app().box.Box_connected = false;
        // Set on purpose, so that the check after the click shows it cleared on failure as well as
        // on success.
        app().transfer.Fast_write_busy = true;
        sim->with([&](Box &b) {
            b.info.slave = c.slave;
            // A box that is silent on "v" makes the opening fail with the COM text even where the
            // port was open already.
            b.faults = c.boxAnswers ? std::vector<Fault>{} : std::vector<Fault>{Fault::silent('v', -1)};
        });
        sim->clearReceived();
        QStringList reported;
        main().comm().portScan = [&] { reported << "KV_prefs.Form_Activate"; };
        boxlink::Write_Logmem_bin_command_cmd_Click(boxlink::kNoEngineConfig);

        EXPECT_EQ(main().comm().rs232_text.text(), c.rs232) << c.what;
        EXPECT_TRUE(mainwin::MainWindowParts{}.comm().Write_trace.contains(c.note)) << c.what;
        EXPECT_EQ(app().transfer.Box_write_error, c.error) << c.what;
        EXPECT_EQ(app().log.Changed_LogMem_Sensors, c.changedAfter) << c.what;
        EXPECT_FALSE(app().transfer.Box_write_busy) << c.what;
        EXPECT_FALSE(app().transfer.Fast_write_busy) << c.what;
        EXPECT_EQ(port().portOpen(), c.portOpenBefore) << c.what << ": the port is as LOG WRITE found it";
        EXPECT_TRUE(main().comm().Write_Logmem_bin_command_cmd.enabled()) << c.what;
        EXPECT_EQ(reported.size(), c.error ? 1 : 0)
            << c.what << ": the port list is refreshed after a failure";
        EXPECT_EQ(sim->receivedBytes().contains("bX"), c.boxAnswers) << c.what;
        // After a failure the error text is the log's last line; after a success the log holds
        // exactly the trace.
        if (c.error)
            EXPECT_TRUE(main().transferLog().text().endsWith(c.rs232 + "\r\n")) << c.what;
        else
            EXPECT_EQ(main().transferLog().text(), mainwin::MainWindowParts{}.comm().Write_trace) << c.what;
    }
}

TEST_F(LogWrite, FailureWhileWritingStillEnablesTheButtons) {
    app().debugLog.open(programFile("Debug_file.log"));
    // The pause before a command of piece 1 fails.
    fakes->clock->onProcessEvents = [] {
        // Write_trace already shows piece 0's note while the write goes on, which places the
        // failure after the first acknowledgement.
        if (mainwin::MainWindowParts{}.comm().Write_trace.contains("0 &@ OK"))
            throw core::Failure("Out of memory");
    };
    boxlink::Write_Logmem_bin_command_cmd_Click(boxlink::kNoEngineConfig);
    // The trace still has the text that sets the failure off, so the hook comes off before
    // anything else processes events.
    fakes->clock->onProcessEvents = nullptr;
    EXPECT_TRUE(main().comm().Write_Logmem_bin_command_cmd.enabled());
    EXPECT_FALSE(app().transfer.Box_write_busy);
    EXPECT_FALSE(app().transfer.Fast_write_busy);
    EXPECT_FALSE(port().portOpen());
    EXPECT_TRUE(app().log.Changed_LogMem_Sensors);
    EXPECT_TRUE(debugLines().contains("Error in Write_logmem_binOut of memory"))
        << debugLines().join("|").toStdString();
}

} // namespace
