// The simulator is the other end of every link test; these cases pin down what it
// answers, so a failing link test points at the program, not at the box.
#include <gtest/gtest.h>

#include "app/App.h"
#include "boxsim/Box.h"
#include "boxsim/Simulator.h"
#include "core/ImageSize.h"
#include "link/Checksum.h"
#include "link/Request.h"
#include "support/LinkFixture.h"

namespace {

using boxsim::Box;
using boxsim::Fault;
using boxsim::Mode;

// Sends the bytes one at a time, as a serial line would, and joins the replies. The box keeps its
// mode between calls. The caller must set *delay beforehand, because the largest delay is kept by
// comparing with it.
QByteArray feed(Box &box, const QByteArray &bytes, double *delay = nullptr) {
    QByteArray out;
    for (char c : bytes)
        for (const auto &r : box.receive(c)) {
            out += r.bytes;
            if (delay) *delay = std::max(*delay, r.delay);
        }
    return out;
}

// Address, length and checksum go out as two bytes each, high byte first, followed by the data. A
// checksumOffset other than 0 makes a packet that is well formed but carries a wrong checksum.
QByteArray packet(int address, const QByteArray &data, int checksumOffset = 0) {
    QByteArray p;
    auto word = [&](int v) {
        p += char(v >> 8);
        p += char(v & 0xFF);
    };
    word(address);
    word(static_cast<int>(data.size()));
    word((boxlink::blockChecksum(data) + checksumOffset) & 0xFFFF);
    return p + data;
}

// The sums split each reply by its parts, where the leading 1 is the echo of the prefix. A
// kilobyte block has 1 + 1024 + 2 + 1 = 1028 bytes. The stream start adds up the answers to its
// six characters: 1, 2, 1, 4, 1 and 4.
TEST(BoxCommands, ReplyLengthsTheProgramWaitsFor) {
    struct Case {
        const char *name;
        QByteArray sent;
        int replyLength;
    } cases[] = {
        {"wake", " ", 1},
        {"information", "v", 129},
        {"first kilobyte", "bR", 1 + 1028},
        {"second kilobyte", "b2", 1 + 1028},
        {"log-configuration memory", "bY", 1 + 10272},
        {"master dump", "rd", 1 + 2055},
        {"slave dump without a slave", "rs", 1},
        {"stop stream", "Q", 1},
        {"stream start", "bL002F", 1 + 2 + 1 + 4 + 1 + 4},
        {"block write opening", "bW", 1 + 6},
        {"log write opening", "bX", 1 + 6},
        {"counter write opening and address", "bw03F3", 1 + 2 + 4},
        {"clear distance and fuel", "rc", 1},
        {"unknown after a prefix is a plain command", "bQ", 2},
        {"unknown plain command", "z", 0},
    };
    for (const auto &c : cases) {
        // Each case needs a fresh box, since an opening such as "bW" leaves it waiting for a
        // packet.
        Box box;
        EXPECT_EQ(feed(box, c.sent).size(), c.replyLength) << c.name;
    }
}

TEST(BoxCommands, ImageBlocksCarryDataChecksumAndEndMark) {
    Box box;
    // i * 3 repeats every 256 bytes, so the two kilobytes would be equal without the added i >>
    // 10, and a reply with the wrong half would pass.
    for (int i = 0; i < boxsim::kImageSize; ++i)
        box.image[size_t(i)] = uint8_t(i * 3 + (i >> 10));
    // An end mark inside the data shows that the block's end is given by its length, not by the
    // first '@'.
    box.image[7] = '@';
    for (auto [command, first] : {std::pair{'R', 0}, std::pair{'2', 1024}}) {
        // mid(1) drops the echo of "b". Then come one leading byte, 1024 data bytes, the checksum
        // at 1025 and 1026, and the end mark at 1027.
        const QByteArray block = feed(box, QByteArray("b") + command).mid(1);
        ASSERT_EQ(block.size(), 1028);
        const QByteArray data = block.mid(1, 1024);
        EXPECT_EQ(data, QByteArray(reinterpret_cast<const char *>(box.image.data()) + first, 1024));
        const int cs = (uint8_t(block[1025]) << 8) | uint8_t(block[1026]);
        EXPECT_EQ(cs, boxlink::blockChecksum(data));
        EXPECT_EQ(block[1027], '@');
    }
    box.addFault(Fault::badChecksum('R'));
    const QByteArray bad = feed(box, "bR").mid(1);
    EXPECT_NE((uint8_t(bad[1025]) << 8) | uint8_t(bad[1026]), boxlink::blockChecksum(bad.mid(1, 1024)));
}

// Ten blocks follow one leading byte, each 1027 bytes long: 1024 of data, two of checksum and one
// more. With the final '@' this makes 1 + 10270 + 1 = 10272.
TEST(BoxCommands, LogMemoryReadLayout) {
    Box box;
    for (int i = 0; i < boxsim::kLogMemorySize; ++i)
        box.logMemory[size_t(i)] = uint8_t(i / 7);
    const QByteArray r = feed(box, "bY").mid(1);
    ASSERT_EQ(r.size(), 10272);
    EXPECT_EQ(r.back(), '@');
    for (int k = 0; k < 10; ++k) {
        const QByteArray data = r.mid(1 + 1027 * k, 1024);
        EXPECT_EQ(data, QByteArray(reinterpret_cast<const char *>(box.logMemory.data()) + 1024 * k, 1024));
        EXPECT_EQ((uint8_t(r[1025 + 1027 * k]) << 8) | uint8_t(r[1026 + 1027 * k]),
                  boxlink::blockChecksum(data));
    }
}

// Each packet needs its own opening command, because the box returns to plain mode after it,
// whether it was accepted or refused.
TEST(BoxCommands, BlockPacketsWriteImageAndLogMemory) {
    Box box;
    EXPECT_EQ(feed(box, "bW" + packet(5, "xyz")).right(1), "&");
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(box.image.data()) + 5, 3), "xyz");
    EXPECT_EQ(feed(box, "bW" + packet(9, "abc", 1)).right(1), "E") << "wrong checksum";
    // A refused packet must leave the image as it was.
    EXPECT_EQ(box.image[9], 0);
    // The first of the two bytes would still fit at 2047; the packet is refused because its end
    // lies outside.
    EXPECT_EQ(feed(box, "bW" + packet(2047, "ab")).right(1), "E") << "past the image";
    // 9216 + 1024 = 10240 is the end of the log memory, and the packet that reaches it is answered
    // with an '@' after the '&'.
    EXPECT_EQ(feed(box, "bX" + packet(9216, QByteArray(1024, 'k'))).right(2), "&@");
    EXPECT_EQ(box.logMemory[10239], 'k');
    box.packetAcks = {"x&"};
    EXPECT_EQ(feed(box, "bW" + packet(0, "q")).right(2), "x&");
    // The two refused packets are counted as well.
    EXPECT_EQ(box.packetsReceived, 5);
    EXPECT_EQ(box.mode(), Mode::Plain);
}

TEST(BoxCommands, EepromDumpsAndCharacterWiseCounterWrite) {
    Box box;
    // errorCounter hands out a reference into the EEPROM; the flag picks the slave.
    box.errorCounter(false, 1011) = 0x12;
    box.errorCounter(true, 1022) = 0xF0;
    // Without a slave the dump command brings back nothing but the echo of "r".
    box.info.slave = true;
    const QByteArray master = feed(box, "rd").mid(1);
    EXPECT_EQ(master[0], '@');
    // A dump has one mark and then two hex digits per byte, so address 1011 starts at 1 + 2 x
    // 1011.
    EXPECT_EQ(master.mid(1 + 2 * 1011, 2), "12");
    const QByteArray slave = feed(box, "rs").mid(1);
    EXPECT_EQ(slave[0], '#');
    EXPECT_EQ(slave.mid(1 + 2 * 1022, 2), "F0");

    // The address is sent as hex text: 03F3 is 1011. Each following pair of digits is echoed with
    // a "w" behind it and stored at the next address, so B1 lands at 1012.
    QByteArray sent = "bw03F3";
    QByteArray expected = "bw$03F3";
    for (const char *pair : {"0A", "B1"}) {
        sent += pair;
        expected += QByteArray(1, pair[0]) + pair[1] + "w";
    }
    EXPECT_EQ(feed(box, sent + "$ue"), expected + "$enduOK");
    EXPECT_EQ(box.masterEeprom[1011], 0x0A);
    EXPECT_EQ(box.masterEeprom[1012], 0xB1);
}

// In the boot loader "v" gets the loader's prompt instead of the information text, and "g" leads
// back to the normal commands.
TEST(BoxCommands, BootLoaderAndI2cTimeOuts) {
    Box box;
    box.setMode(Mode::BootLoader);
    EXPECT_EQ(feed(box, "v"), "bl24>");
    EXPECT_EQ(feed(box, "bR"), "") << "the boot loader knows no other command";
    EXPECT_EQ(feed(box, "g"), "g\r\n");
    EXPECT_TRUE(feed(box, "v").startsWith("VELMORA"));

    // The setting counts how many requests fail. The number in the text stays 2 in both replies,
    // so it is no countdown.
    box.i2cTimeouts = 2;
    EXPECT_EQ(feed(box, "v"), "I2C TIME OUT 2\r\n");
    EXPECT_EQ(feed(box, "v"), "I2C TIME OUT 2\r\n");
    EXPECT_TRUE(feed(box, "v").startsWith("VELMORA"));
}

// The fields have no separators a parser could rely on; they sit at fixed distances behind their
// marker words. The second status follows the three digits of the first without a gap, at 7 and 10
// behind "Status".
TEST(BoxCommands, InformationFieldsAtTheirMarkers) {
    Box box;
    box.info.serial = "0A1Bh";
    box.info.status2 = "03";
    box.info.smartcard = true;
    const QByteArray r = feed(box, "v");
    EXPECT_EQ(r.mid(r.indexOf("Serial") + 9, 5), "0A1Bh");
    EXPECT_EQ(r.mid(r.indexOf("SC ID") + 6, 3), "211");
    EXPECT_EQ(r.mid(r.indexOf("Status") + 7, 3), "001");
    EXPECT_EQ(r.mid(r.indexOf("Status") + 10, 2), "03");
    EXPECT_EQ(r.mid(r.indexOf("FW") + 3, 4), "2.05");
    EXPECT_TRUE(r.contains("Smartcard present"));
    EXPECT_TRUE(r.contains("Master"));
    EXPECT_FALSE(r.contains("Slave present"));
}

TEST(BoxCommands, FaultSwitches) {
    Box box;
    box.addFault(Fault::busy(0, 2));
    // Both commands get the busy byte in place of their reply; the third is answered in full.
    EXPECT_EQ(feed(box, "vv"), QByteArray(2, boxsim::kBusy));
    EXPECT_EQ(feed(box, "v").size(), 129) << "only the next two";

    box.addFault(Fault::silent('b'));
    EXPECT_EQ(feed(box, "b"), "");
    // Had the prefix been taken, the next "v" would be read as its second character and not as the
    // information command.
    EXPECT_EQ(box.mode(), Mode::Plain) << "an ignored prefix changes nothing";

    box.addFault(Fault::shortReply('v', 4));
    EXPECT_EQ(feed(box, "v"), "VELM");
    box.addFault(Fault::extraBytes(' ', "@@"));
    EXPECT_EQ(feed(box, " "), " @@");
    // Must start at 0, as feed() raises it to the largest delay seen.
    double delay = 0;
    box.addFault(Fault::late('Q', 0.3));
    EXPECT_EQ(feed(box, "Q", &delay), "Q");
    EXPECT_DOUBLE_EQ(delay, 0.3);
}

TEST(BoxCommands, StreamFrames) {
    Box box;
    // 002F is the number of values per frame in hex, 47, so the data takes 94 bytes.
    feed(box, "bL002F");
    ASSERT_TRUE(box.streaming);
    box.frameValues = [](long) { return std::vector<uint16_t>{0x1234}; };
    const QByteArray f = box.nextFrame();
    // Three head bytes, 94 data bytes, two checksum bytes and the closing "DS" make 101. The
    // checksum includes the count byte: 47 + 18 + 52 - 1 = 116 = 0x74.
    ASSERT_EQ(f.size(), 101);
    EXPECT_EQ(f.left(3), QByteArray("PS\x2F"));
    // Values go out high byte first, and those that frameValues does not supply are sent as 0.
    EXPECT_EQ(f.mid(3, 4), QByteArray("\x12\x34\x00\x00", 4));
    EXPECT_EQ(f.mid(97, 4), QByteArray("\x00\x74"
                                       "DS",
                                       4))
        << "47 + 0x12 + 0x34 - 1";
    feed(box, "Q");
    EXPECT_FALSE(box.streaming);
}

class SimulatedStream : public testing_support::LinkFixture {};

// Here the same start sequence runs through the program's own port, one character at a time, each
// waiting for its known reply length before the next goes out.
TEST_F(SimulatedStream, StartSequenceThenFramesUntilStopped) {
    openPort();
    struct Step {
        const char *request;
        double timeout;
        int length;
    } steps[] = {{" ", 2.0, 1}, {"b", 2.0, 1}, {"L", 2.0, 2}, {"0", 2.0, 1},
                 {"0", 2.0, 4}, {"2", 2.0, 1}, {"F", 2.0, 4}};
    QString reply;
    for (const auto &s : steps)
        ASSERT_TRUE(boxlink::Send_Wait_Rec(s.request, s.timeout, s.length, reply)) << s.request;
    EXPECT_EQ(sim->receivedBytes(), " bL002F");

    // Reading may begin anywhere in the stream, so three frames' worth of bytes leaves room for a
    // whole one after the first "PS".
    ASSERT_TRUE(waitForBuffered(3 * 101, 10.0));
    const QByteArray stream = port().inputBytes();
    const auto first = stream.indexOf("PS");
    ASSERT_GE(first, 0);
    const QByteArray frame = stream.mid(first, 101);
    EXPECT_EQ(frame.mid(99, 2), "DS");
    EXPECT_EQ(uint8_t(frame[2]), 47);

    // The reply may be a stream byte already on its way, so wait for the box to take the "Q".
    boxlink::Send_Wait_Rec("Q", 2.0, 1, reply);
    // Eight bytes are the seven of " bL002F" plus the "Q". Looking at the streaming flag earlier
    // could find the box before it has read the "Q".
    ASSERT_TRUE(sim->waitForReceived(8, 5.0));
    EXPECT_FALSE(sim->with([](Box &b) { return b.streaming; }));
}

} // namespace
