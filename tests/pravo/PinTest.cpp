// PIN verification and change with the cards' error counters.
#include <sstream>

#include "CardFixture.h"

namespace pravo_test {
namespace {

using testing::ElementsAre;

// The journal is compared against these numbers rather than the program's own constants, so a
// changed code there makes the tests fail instead of changing both sides together.
constexpr uint32_t Read = 0x0031200C, Compare = 0x00312014, WriteByte = 0x0031201C, EndRead = 0x00312024;
// This is the PC/SC value SCARD_E_NOT_TRANSACTED. The failure table expects it back unchanged when
// the service itself fails on a counter read or write.
constexpr uint32_t NotTransacted = 0x80100016;

const BYTE Sle4442Pin[3] = {0x12, 0x34, 0x56};
const BYTE Sle4428Pin[2] = {0xAB, 0xCD};
// Differs from the SLE4442 PIN in its last byte alone, so two compares match and the third does
// not. The SLE4428 cases pass just its first two bytes, 12 34, which differ from AB CD in both
// places.
const BYTE WrongPin[3] = {0x12, 0x34, 0x57};

class PinTest : public CardFixture {
protected:
    // The card's value of a scenario key the card writes back.
    std::string cardKey(const std::string &key) const {
        // The text is parsed anew on each call, so a value the card has written back since the
        // last call is seen. The "=" is part of the match, which keeps a key from matching a
        // longer one that begins the same way. The first matching line wins: for "counter" and the
        // line "counter=7" the cut is at 8 and gives "7". A missing key gives an empty string.
        std::istringstream in(scenarioText());
        for (std::string line; std::getline(in, line);)
            if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
        return {};
    }
    // Keeps the requests in journal order, so an extra, missing or swapped request fails a
    // whole-list comparison. A request without a block, such as EndRead, stands as "-".
    std::vector<std::string> blocks() const {
        std::vector<std::string> out;
        for (const auto &e : journal())
            out.push_back(e.request);
        return out;
    }
};

// The attempt is spent before the first PIN byte is compared, so breaking off halfway cannot give
// a free guess. The counter goes from 7 to 6, the three bytes are compared at addresses 1 to 3,
// and FF is written to address 0 to restore it. The counter is then read again, because an
// acknowledged restore alone does not prove that the card accepted it.
TEST_F(PinTest, Sle4442VerifySpendsComparesAndRestores) {
    scenario("card=sle4442\npin=123456\ncounter=7\n");
    connect(1);
    EXPECT_EQ(PravoCardVerifyPIN(handle, 0, Sle4442Pin, 3), 0u);
    EXPECT_THAT(journalCodes(),
                ElementsAre(Read, EndRead, WriteByte, Compare, Compare, Compare, WriteByte, Read, EndRead));
    // Read blocks hold command, length and address as little-endian words: 31, four bytes, from
    // address 0. Byte blocks hold the command, the data byte, two zero bytes and the address, so
    // 39 06 at address 0 is the spent counter and 33 34 at address 2 is the second PIN byte.
    EXPECT_THAT(blocks(),
                ElementsAre(hex("31000000 04000000 00000000"), "-", hex("39060000 00000000"),
                            hex("33120000 01000000"), hex("33340000 02000000"), hex("33560000 03000000"),
                            hex("39FF0000 00000000"), hex("31000000 04000000 00000000"), "-"));
    EXPECT_EQ(cardKey("counter"), "7");
}

// Spending clears the lowest set bit of a three-bit counter: 7 (111) to 6 (110), 6 to 4 (100), 4
// to 0. The values 5, 3, 2 and 1 are not on that path and 0 has no attempt left, so these give
// result 7 with nothing written.
TEST_F(PinTest, Sle4442CounterSteps) {
    struct Case {
        int counter;
        uint32_t result;
        const char *written; // the spent counter's block, none when nothing is written
    };
    const Case cases[] = {
        {7, 0, "39060000 00000000"},
        {6, 0, "39040000 00000000"},
        {4, 0, "39000000 00000000"},
        {5, 7, nullptr},
        {3, 7, nullptr},
        {2, 7, nullptr},
        {1, 7, nullptr},
        {0, 7, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("counter " + std::to_string(c.counter));
        scenario("card=sle4442\npin=123456\ncounter=" + std::to_string(c.counter) + "\n");
        connect(1);
        EXPECT_EQ(PravoCardVerifyPIN(handle, 0, Sle4442Pin, 3), c.result);
        // Index 2 is the spending write, since the counter read and its EndRead come first.
        // Whatever step the counter was on, a right PIN brings it back to 7.
        if (c.written) {
            EXPECT_EQ(blocks().at(2), hex(c.written));
            EXPECT_EQ(cardKey("counter"), "7");
        } else {
            // The refusal must come straight after the read: a write or compare here could use up
            // an attempt on a card whose counter is not understood.
            EXPECT_THAT(journalCodes(), ElementsAre(Read, EndRead));
            EXPECT_EQ(cardKey("counter"), std::to_string(c.counter));
        }
        EXPECT_EQ(PravoCardDisconnect(handle), 0u);
    }
    // Every pass has closed its own handle, so the member must not keep the last, now closed,
    // value.
    handle = 0;
}

TEST_F(PinTest, WrongPinIsNeverVerified) {
    // The card refuses to give the attempt back; a reader that acknowledges the refused
    // restore still leaves the counter spent.
    struct Case {
        const char *scenario;
        uint8_t type;
        const BYTE *pin;
        DWORD length;
        const char *counter; // afterwards
    };
    // The counter afterwards shows one spent step per call: 7 to 6, 6 to 4, and 255 (FF) to 254
    // (FE). The rows with ack_refused=1 matter most, because there the acknowledgement of the
    // restore says nothing about the PIN and the result must still be a failure.
    const Case cases[] = {
        {"card=sle4442\npin=123456\ncounter=7\n", 1, WrongPin, 3, "6"},
        {"card=sle4442\npin=123456\ncounter=7\nack_refused=1\n", 1, WrongPin, 3, "6"},
        {"card=sle4442\npin=123456\ncounter=6\nack_refused=1\n", 1, WrongPin, 3, "4"},
        {"card=sle4428\npin=ABCD\ncounter=255\n", 2, WrongPin, 2, "254"},
        {"card=sle4428\npin=ABCD\ncounter=255\nack_refused=1\n", 2, WrongPin, 2, "254"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scenario);
        scenario(c.scenario);
        connect(c.type);
        // Result 6 stands for an attempt that was made and failed. It is distinct from 7, which
        // the counter tables expect when no attempt could be spent.
        EXPECT_EQ(PravoCardVerifyPIN(handle, 0, c.pin, c.length), 6u);
        EXPECT_EQ(cardKey("counter"), c.counter);
        EXPECT_EQ(PravoCardDisconnect(handle), 0u);
    }
    handle = 0;
}

// This counter has eight bits and sits at address 1021, sent as FD 03. One bit is spent per
// attempt: FF becomes FE, and 80, with its last bit set, becomes 00. A counter of 00 has nothing
// to spend and ends in result 7.
TEST_F(PinTest, Sle4428VerifyShiftsTheCounter) {
    struct Case {
        int counter;
        uint32_t result;
        const char *written;
    };
    const Case cases[] = {{0xFF, 0, "F2FE0000 FD030000"}, {0x80, 0, "F2000000 FD030000"}, {0x00, 7, nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE("counter " + std::to_string(c.counter));
        scenario("card=sle4428\npin=ABCD\ncounter=" + std::to_string(c.counter) + "\n");
        connect(2);
        EXPECT_EQ(PravoCardVerifyPIN(handle, 0, Sle4428Pin, 2), c.result);
        if (c.written) {
            // Unlike the SLE4442 sequence, reads on this card type are not followed by an EndRead,
            // so the two counter reads add one entry each.
            EXPECT_THAT(journalCodes(), ElementsAre(Read, WriteByte, Compare, Compare, WriteByte, Read));
            // The top two bits of the command carry the page. Address 1021 lies in page 3, which
            // adds C0: 0E becomes CE for the read and 33 becomes F3 for the restore. The compare
            // blocks also carry the page in their command CD, but their address field holds just
            // the low byte, FE or FF, while read and write blocks hold the full address.
            EXPECT_THAT(blocks(), ElementsAre(hex("CE000000 01000000 FD030000"), hex(c.written),
                                              hex("CDAB0000 FE000000"), hex("CDCD0000 FF000000"),
                                              hex("F3FF0000 FD030000"), hex("CE000000 01000000 FD030000")));
            EXPECT_EQ(cardKey("counter"), "255");
        } else {
            EXPECT_THAT(journalCodes(), ElementsAre(Read));
        }
        EXPECT_EQ(PravoCardDisconnect(handle), 0u);
    }
    handle = 0;
}

TEST_F(PinTest, CompareFailingInTheServiceDoesNotEndTheVerification) {
    scenario("card=sle4442\npin=123456\ncounter=7\n");
    connect(1);
    // The fault is set after connecting, so that it hits the verification and not the connection.
    // Counting from the counter read, request 4 is the first compare: Read, EndRead, WriteByte,
    // Compare. That is index 3 in the journal.
    scenario("card=sle4442\npin=123456\ncounter=7\nfail_request=4\n");
    // The card missed a PIN byte, so it keeps the attempt: the restore is refused.
    EXPECT_EQ(PravoCardVerifyPIN(handle, 0, Sle4442Pin, 3), 6u);
    const auto j = journal();
    // The checks below index up to 6, so a shorter journal has to stop the test here.
    ASSERT_GE(j.size(), 7u);
    EXPECT_EQ(j[3].code, Compare);
    EXPECT_NE(j[3].result, 0);
    EXPECT_EQ(j[4].code, Compare);
    EXPECT_EQ(j[5].code, Compare);
    // The restore is still sent after the failed compare. The card decides whether to accept it,
    // and the result follows from that.
    EXPECT_EQ(j[6].request, hex("39FF0000 00000000"));
}

// A service failure while the counter is read, spent or restored is passed on as it is. A counter
// reply of the wrong length gives 7 instead, since no counter value can be taken from it.
TEST_F(PinTest, CounterSpendingFailures) {
    struct Case {
        const char *scenario;
        uint8_t type;
        const BYTE *pin;
        DWORD length;
        uint32_t result;
    };
    // The request numbers follow the order of the verification. On the SLE4442, 1 is the counter
    // read and 3 the spending write, with EndRead between them. On the SLE4428, without EndRead, 2
    // is the spending write and 5 the restore, after two compares. With refuse_writes=stored the
    // verification fails with 6 for lack of an acknowledgement, whereas a PIN change accepts a
    // stored byte after reading it back.
    const Case cases[] = {
        {"card=sle4442\npin=123456\nfail_request=1\n", 1, Sle4442Pin, 3, NotTransacted},
        {"card=sle4442\npin=123456\nfail_request=3\n", 1, Sle4442Pin, 3, NotTransacted},
        {"card=sle4442\npin=123456\nshort_reply=1\n", 1, Sle4442Pin, 3, 7},
        {"card=sle4428\npin=ABCD\nfail_request=1\n", 2, Sle4428Pin, 2, NotTransacted},
        {"card=sle4428\npin=ABCD\nlong_reply=1\n", 2, Sle4428Pin, 2, 7},
        {"card=sle4428\npin=ABCD\nfail_request=2\n", 2, Sle4428Pin, 2, NotTransacted},
        {"card=sle4428\npin=ABCD\nrefuse_writes=stored\n", 2, Sle4428Pin, 2, 6},
        {"card=sle4428\npin=ABCD\nfail_request=5\n", 2, Sle4428Pin, 2, NotTransacted},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scenario);
        // Connecting needs a card without faults; the faulty scenario replaces this one
        // afterwards, so its request count starts at the verification.
        scenario(c.type == 1 ? "card=sle4442\npin=123456\n" : "card=sle4428\npin=ABCD\n");
        connect(c.type);
        scenario(c.scenario);
        EXPECT_EQ(PravoCardVerifyPIN(handle, 0, c.pin, c.length), c.result);
        EXPECT_EQ(PravoCardDisconnect(handle), 0u);
    }
    handle = 0;
}

TEST_F(PinTest, WrongLengthOrTypeTouchesNoCard) {
    struct Case {
        const char *card;
        uint8_t type; // 0: none stored
        DWORD length;
        uint32_t verify, change;
    };
    // With types 1 and 2 the length decides: 3 and 2 bytes are right, and others give 5. Types 3,
    // 4 and none stored give 3 for a verification even where the length would suit a PIN card, as
    // in the last row. The change gives 5 throughout.
    const Case cases[] = {
        {"sle4442", 1, 2, 5, 5}, {"sle4442", 1, 4, 5, 5}, {"sle4428", 2, 3, 5, 5}, {"sle4428", 2, 1, 5, 5},
        {"i2c1", 3, 3, 3, 5},    {"i2c2", 4, 2, 3, 5},    {"sle4442", 0, 3, 3, 5},
    };
    // Four bytes cover the longest length in the table, so a call that did read the PIN would stay
    // inside the array.
    const BYTE pin[4] = {1, 2, 3, 4};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.card) + " type " + std::to_string(c.type) + " length " +
                     std::to_string(c.length));
        scenario(std::string("card=") + c.card + "\n");
        if (c.type) {
            connect(c.type);
        } else {
            // Connecting directly leaves no card type stored, which is the case wanted here. The
            // connection sends a request of its own, so the journal has to be emptied for the
            // check below to mean anything.
            ASSERT_EQ(PravoCardConnect(KalderReader.c_str(), context(), &handle), 0u);
            clearJournal();
        }
        EXPECT_EQ(PravoCardVerifyPIN(handle, 0, pin, c.length), c.verify);
        EXPECT_EQ(PravoCardChangePIN(handle, 0, pin, c.length), c.change);
        EXPECT_TRUE(journal().empty());
        EXPECT_EQ(PravoCardDisconnect(handle), 0u);
    }
    handle = 0;
}

// The bytes go out one by one, to addresses 1 to 3 on the SLE4442 and to 1022 and 1023 (FE 03, FF
// 03) on the SLE4428. An unacknowledged byte is read back: if the card holds the new value the
// change goes on, otherwise it stops with 6. There is no rollback, so a change that breaks off can
// leave a mixed PIN.
TEST_F(PinTest, ChangePinWritesEachByte) {
    struct Case {
        const char *card;
        uint8_t type;
        const char *fault;
        uint32_t result;
        std::vector<std::string> blocks;
        const char *pin; // afterwards
    };
    // The block lists are complete, so a read-back after an acknowledged write would fail the
    // first two rows. In the last row the second write fails in the service. No read-back follows,
    // the third byte is not tried, and the card is left with A1 from the new PIN and FF FF from
    // the old.
    const Case cases[] = {
        {"sle4442",
         1,
         "",
         0,
         {hex("39A10000 01000000"), hex("39B20000 02000000"), hex("39C30000 03000000")},
         "A1B2C3"},
        {"sle4428", 2, "", 0, {hex("F3A10000 FE030000"), hex("F3B20000 FF030000")}, "A1B2"},
        // Not acknowledged but read back right: goes on.
        {"sle4442",
         1,
         "refuse_writes=stored\n",
         0,
         {hex("39A10000 01000000"), hex("31000000 01000000 01000000"), "-", hex("39B20000 02000000"),
          hex("31000000 01000000 02000000"), "-", hex("39C30000 03000000"), hex("31000000 01000000 03000000"),
          "-"},
         "A1B2C3"},
        {"sle4442",
         1,
         "refuse_writes=lost\n",
         6,
         {hex("39A10000 01000000"), hex("31000000 01000000 01000000"), "-"},
         "FFFFFF"},
        {"sle4428",
         2,
         "refuse_writes=stored\n",
         0,
         {hex("F3A10000 FE030000"), hex("CE000000 01000000 FE030000"), hex("F3B20000 FF030000"),
          hex("CE000000 01000000 FF030000")},
         "A1B2"},
        // A service failure is not passed on; the first byte stays new.
        {"sle4442", 1, "fail_request=2\n", 6, {hex("39A10000 01000000"), hex("39B20000 02000000")}, "A1FFFF"},
    };
    const BYTE pin[3] = {0xA1, 0xB2, 0xC3};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.card) + " " + c.fault);
        // The old PIN is all FF and shares no byte with the new one, so the PIN afterwards shows
        // exactly which bytes were written.
        const std::string base =
            std::string("card=") + c.card + "\npin=" + (c.type == 1 ? "FFFFFF" : "FFFF") + "\n";
        scenario(base);
        connect(c.type);
        scenario(base + c.fault);
        EXPECT_EQ(PravoCardChangePIN(handle, 0, pin, c.type == 1 ? 3 : 2), c.result);
        EXPECT_EQ(blocks(), c.blocks);
        EXPECT_EQ(cardKey("pin"), c.pin);
        EXPECT_EQ(PravoCardDisconnect(handle), 0u);
    }
    handle = 0;
}

} // namespace
} // namespace pravo_test
