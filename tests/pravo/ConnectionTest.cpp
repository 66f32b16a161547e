// Card type, reset and disconnect against the emulated reader.
#include "CardFixture.h"

namespace pravo_test {
namespace {

using testing::ElementsAre;

// Request codes as the journal records them; comparing the list shows both what was sent and in
// which order.
constexpr uint32_t SetType = 0x00312004, Reset = 0x00312008, Disconnect = 0x00312020;

class ConnectionTest : public CardFixture {
protected:
    // The outputs of one reset. 0xEE and 0xEEEE mark a value the library has not written, and 33
    // bytes is the room a caller provides for the ATR.
    struct ResetOut {
        uint32_t result;
        BYTE status = 0xEE;
        BYTE atr[33];
        DWORD atrLength = 0xEEEE;
        BYTE type = 0xEE;
    };
    ResetOut reset() {
        ResetOut r{};
        r.status = 0xEE, r.atrLength = 0xEEEE, r.type = 0xEE;
        std::fill(std::begin(r.atr), std::end(r.atr), 0xEE);
        r.result = PravoCardReset(handle, &r.status, r.atr, &r.atrLength, &r.type);
        return r;
    }
    // Looks at the outputs alone, not at the result. A library that wrote the filler value itself
    // would go unnoticed, so the filler must differ from real replies.
    static bool untouched(const ResetOut &r) {
        return r.status == 0xEE && r.atrLength == 0xEEEE && r.type == 0xEE &&
               std::all_of(std::begin(r.atr), std::end(r.atr), [](BYTE b) { return b == 0xEE; });
    }
};

// Handle 0 is refused before anything is sent, and the stored type survives: the reset still works
// and is the sole request in the journal.
TEST_F(ConnectionTest, DisconnectWithoutHandleKeepsTheType) {
    connect(1);
    EXPECT_EQ(PravoCardDisconnect(0), 0x80100003u);
    EXPECT_EQ(reset().result, 0u);
    EXPECT_THAT(journalCodes(), ElementsAre(Reset));
}

TEST_F(ConnectionTest, AfterDisconnectResetSendsNothing) {
    connect(1);
    EXPECT_EQ(PravoCardDisconnect(handle), 0u);
    EXPECT_THAT(journalCodes(), ElementsAre(Disconnect));
    const auto r = reset();
    EXPECT_EQ(r.result, 3u);
    EXPECT_TRUE(untouched(r));
    EXPECT_THAT(journalCodes(), ElementsAre(Disconnect));
    // Already disconnected, so TearDown() must not do it again.
    handle = 0;
}

TEST_F(ConnectionTest, ResetReportsTheTypeFromTheAtr) {
    struct Case {
        uint8_t stored;
        const char *card;
        const char *atr;
        uint8_t type;
    };
    // With type 1 or 2 stored, the ATR decides: exactly A2131091 reports 1, exactly 92231091
    // reports 2, and anything else reports 0, even A2131091 with one more byte. Types 3 and 4 are
    // reported as stored, whatever the ATR says.
    const Case cases[] = {
        {1, "sle4442", "A2131091", 1},   {1, "sle4428", "92231091", 2}, {1, "sle4442", "A2131090", 0},
        {1, "sle4442", "A213109100", 0}, {2, "sle4428", "3B0000", 0},   {3, "i2c1", "A2131091", 3},
        {3, "i2c1", "92231091", 3},      {4, "i2c2", "3B", 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.card) + " " + c.atr);
        scenario(std::string("card=") + c.card + "\natr=" + c.atr + "\n");
        connect(c.stored);
        const auto r = reset();
        EXPECT_EQ(r.result, 0u);
        EXPECT_EQ(r.status, 0);
        // Two hex digits make one byte, so "A2131091" must give a length of 4.
        EXPECT_EQ(r.atrLength, hex(c.atr).size() / 2);
        EXPECT_EQ(hex(std::vector<uint8_t>(r.atr, r.atr + r.atrLength)), c.atr);
        EXPECT_EQ(r.type, c.type);
        EXPECT_EQ(PravoCardDisconnect(handle), 0u);
    }
    handle = 0;
}

TEST_F(ConnectionTest, ResetThatTheReaderReportsFailedWritesNothing) {
    scenario("card=sle4442\nreset_status=1\n");
    connect(1);
    const auto r = reset();
    EXPECT_EQ(r.result, 2u);
    EXPECT_TRUE(untouched(r));
}

// An empty ATR still counts as a successful reset. Status and length are written, but with no
// bytes to judge by, the type output keeps its filler.
TEST_F(ConnectionTest, EmptyAtrLeavesTheTypeOutput) {
    scenario("card=sle4442\natr=\n");
    connect(1);
    const auto r = reset();
    EXPECT_EQ(r.result, 0u);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.atrLength, 0u);
    EXPECT_EQ(r.type, 0xEE);
    EXPECT_EQ(r.atr[0], 0xEE);
}

TEST_F(ConnectionTest, AtrLongerThanTheCallersRoomWritesNothing) {
    // The caller's buffer holds 33 bytes; a length of 34 or 40 would write past it.
    for (const char *length : {"34", "40"}) {
        scenario(std::string("card=sle4442\natr_length=") + length + "\n");
        connect(1);
        const auto r = reset();
        EXPECT_EQ(r.result, 7u) << length;
        EXPECT_TRUE(untouched(r)) << length;
        EXPECT_EQ(PravoCardDisconnect(handle), 0u);
    }
    handle = 0;
}

TEST_F(ConnectionTest, ResetReplyOfAnotherLengthIsRefused) {
    scenario("card=sle4442\nshort_reply=1\n");
    // connect() clears the journal, which restarts the count of requests, so the reset is request
    // 1.
    connect(1);
    const auto r = reset();
    EXPECT_EQ(r.result, 7u);
    EXPECT_TRUE(untouched(r));
}

TEST_F(ConnectionTest, ResetNeedsAStoredType) {
    ASSERT_EQ(PravoCardConnect(KalderReader.c_str(), context(), &handle), 0u);
    clearJournal();
    EXPECT_EQ(reset().result, 3u);
    // Types 0 and 5 do go out to the reader, as the two SetType entries below show, but they are
    // not stored. The resets around them stop with 3 before sending anything.
    EXPECT_EQ(PravoSetCardType(handle, 0), 3u);
    EXPECT_EQ(reset().result, 3u);
    EXPECT_EQ(PravoSetCardType(handle, 5), 3u);
    EXPECT_EQ(reset().result, 3u);
    // Handle 0 is refused before the outputs are used, so null pointers do no harm here.
    EXPECT_EQ(PravoCardReset(0, nullptr, nullptr, nullptr, nullptr), 0x80100003u);
    EXPECT_THAT(journalCodes(), ElementsAre(SetType, SetType));
}

TEST_F(ConnectionTest, OnlyTheTypeEchoedAloneIsStored) {
    struct Case {
        const char *scenario;
        uint8_t type;
        uint32_t result;
        bool notice;
    };
    // Requests 1 and 2 of each case are the connection and setting type 1.
    const Case cases[] = {
        {"", 5, 3, true},
        {"", 0, 3, true},
        {"long_reply=3\n", 2, 0x80100008, false}, // more than the room: the service refuses it
        {"short_reply=3\n", 2, 3, true},
        {"fail_request=3\n", 2, 0x80100016, false},
        {"", 2, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scenario + std::string(" type ") + std::to_string(c.type));
        scenario(std::string("card=sle4428\n") + c.scenario);
        ASSERT_EQ(PravoCardConnect(KalderReader.c_str(), context(), &handle), 0u);
        ASSERT_EQ(PravoSetCardType(handle, 1), 0u);
        // Created after the first PravoSetCardType(), so the text compared below comes from the
        // second call alone.
        StderrCapture err;
        EXPECT_EQ(PravoSetCardType(handle, c.type), c.result);
        EXPECT_EQ(err.text(), c.notice ? "DLL Debug: Set Card Type not support! \n" : "");
        // The stored type decides the reset's type report: 1 still reads the ATR, 2 too.
        const auto r = reset();
        EXPECT_EQ(r.result, 0u);
        // The card is an sle4428 in every case, so its ATR gives 2 whether 1 or 2 is stored. Had a
        // refused type wiped the stored 1, the reset would have returned 3.
        EXPECT_EQ(r.type, 2);
        EXPECT_EQ(PravoCardDisconnect(handle), 0u);
        // Restarts the request count, so that fault number 3 again hits the second type setting of
        // the next case.
        clearJournal();
    }
    handle = 0;
}

TEST_F(ConnectionTest, EveryHandleTakingExportRefusesHandleZero) {
    // With a type stored and arguments within the sle4442's limits, handle 0 is the one thing left
    // to refuse.
    connect(1);
    BYTE b = 0;
    DWORD n = 0;
    const uint32_t invalid = 0x80100003;
    EXPECT_EQ(PravoSetCardType(0, 1), invalid);
    EXPECT_EQ(PravoCardRead(0, 0, 0, 1, &b, 1, &n), invalid);
    EXPECT_EQ(PravoCardPageWrite(0, 0, 0, &b, 1), invalid);
    EXPECT_EQ(PravoCardWriteOneByte(0, 0, 0, &b), invalid);
    EXPECT_EQ(PravoCardMemReadPB(0, 0, &b), invalid);
    EXPECT_EQ(PravoCardMemWritePB(0, 0, 0), invalid);
    EXPECT_EQ(PravoCardVerifyPIN(0, 0, &b, 3), invalid);
    EXPECT_EQ(PravoCardChangePIN(0, 0, &b, 3), invalid);
    EXPECT_TRUE(journal().empty());
}

} // namespace
} // namespace pravo_test
