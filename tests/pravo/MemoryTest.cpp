// Reads, writes and protect bits against the emulated reader and cards.
#include <numeric>

#include "CardFixture.h"

namespace pravo_test {
namespace {

using testing::ElementsAre;

constexpr uint32_t Read = 0x0031200C, PageWrite = 0x00312010, Compare = 0x00312014, ReadPB = 0x00312018,
                   WriteByte = 0x0031201C, EndRead = 0x00312024;
// The PC/SC code for a request that could not be completed. The library's own refusals are small
// numbers such as 3, 5, 6 and 7.
constexpr uint32_t NotTransacted = 0x80100016;

// Test bytes that differ within a page and between pages. Index 1 gives 7 and index 257 gives 1799
// + 1 = 1800, which is 8 in a byte, so data taken from the wrong page or offset does not match.
std::vector<uint8_t> counting(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>(i * 7 + i / 256);
    return v;
}

class MemoryTest : public CardFixture {
protected:
    // Picks the requests of one code in journal order, so a test can check them without the other
    // requests in between.
    std::vector<std::string> requests(uint32_t code) const {
        std::vector<std::string> out;
        for (const auto &e : journal())
            if (e.code == code) out.push_back(e.request);
        return out;
    }
};

TEST_F(MemoryTest, Sle4428ReadGoesPageByPageAndAddsToTheCount) {
    scenario("card=sle4428\n");
    const auto card = counting(1024);
    memory(card);
    connect(2);
    std::vector<uint8_t> data(300);
    DWORD n = 7;
    EXPECT_EQ(PravoCardRead(handle, 0, 200, 300, data.data(), 300, &n), 0u);
    // A request is three little-endian words: command, length, address. The read from 200 stops at
    // the page end after 56 bytes (0x38), and the other 244 (0xF4) start at 256. The page number
    // sits in the command's top two bits, so 0x0E becomes 0x4E for page 1.
    EXPECT_THAT(requests(Read),
                ElementsAre(hex("0E000000 38000000 C8000000"), hex("4E000000 F4000000 00010000")));
    EXPECT_EQ(journal().size(), 2u);
    // The count is added to what the variable held, 7 + 300, so a caller has to zero it before
    // reading this card type.
    EXPECT_EQ(n, 307u);
    EXPECT_EQ(data, std::vector<uint8_t>(card.begin() + 200, card.begin() + 500));
}

TEST_F(MemoryTest, I2cReadOfAKilobyteIsFourPages) {
    scenario("card=i2c1\n");
    const auto card = counting(2048);
    memory(card);
    connect(3);
    std::vector<uint8_t> data(1024);
    DWORD n = 0;
    EXPECT_EQ(PravoCardRead(handle, 0, 0, 1024, data.data(), 1024, &n), 0u);
    // The same command serves all four pieces of 256 bytes; just the address moves on, from 0 to
    // 0x300.
    EXPECT_THAT(requests(Read),
                ElementsAre(hex("A0000000 00010000 00000000"), hex("A0000000 00010000 00010000"),
                            hex("A0000000 00010000 00020000"), hex("A0000000 00010000 00030000")));
    EXPECT_EQ(n, 1024u);
    EXPECT_EQ(data, std::vector<uint8_t>(card.begin(), card.begin() + 1024));
}

TEST_F(MemoryTest, Sle4442ReadIsOneRequestThenEndOfRead) {
    const auto card = counting(256);
    memory(card);
    connect(1);
    std::vector<uint8_t> data(256);
    DWORD n = 99;
    EXPECT_EQ(PravoCardRead(handle, 0, 0, 256, data.data(), 256, &n), 0u);
    // This card type takes all 256 bytes in one request, and a separate end-of-read request has to
    // follow it.
    EXPECT_THAT(journalCodes(), ElementsAre(Read, EndRead));
    EXPECT_EQ(journal()[0].request, hex("30000000 00010000 00000000"));
    EXPECT_EQ(n, 256u); // set, not added to
    EXPECT_EQ(data, card);
}

TEST_F(MemoryTest, ArgumentsOutOfRangeSendNothing) {
    struct Case {
        const char *card;
        uint8_t type;
        uint8_t zone;
        DWORD address, count, size;
        SCARDHANDLE handle; // 0: the fixture's
    };
    // The cases sit just past a limit: 250 + 7 is 257 on a card of 256 bytes, and 1000 + 25 is
    // 1025 on one of 1024. The start must lie inside the memory even for a count of 0, zones a
    // card lacks are refused, and a count of 101 does not fit a buffer of 100.
    const Case cases[] = {
        {"sle4442", 1, 0, 250, 7, 7, 0},    {"sle4442", 1, 0, 256, 0, 0, 0},
        {"sle4442", 1, 0, 0, 257, 257, 0},  {"sle4442", 1, 3, 0, 1, 1, 0},
        {"sle4442", 1, 1, 250, 7, 7, 0},    {"sle4428", 2, 0, 1000, 25, 25, 0},
        {"sle4428", 2, 1, 0, 1, 1, 0},      {"sle4428", 2, 0, 1024, 0, 0, 0},
        {"i2c1", 3, 1, 0, 1, 1, 0},         {"sle4442", 1, 0, 0, 101, 100, 0},
        {"sle4442", 1, 0, 0, 101, 100, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.card) + " zone " + std::to_string(c.zone) + " at " +
                     std::to_string(c.address) + " count " + std::to_string(c.count) + " size " +
                     std::to_string(c.size));
        scenario(std::string("card=") + c.card + "\n");
        connect(c.type);
        std::vector<uint8_t> data(300);
        DWORD n = 0;
        // Handle -1 stands for 0: the size comes before the handle.
        EXPECT_EQ(PravoCardRead(c.handle ? 0 : handle, c.zone, c.address, c.count, data.data(), c.size, &n),
                  5u);
        EXPECT_TRUE(journal().empty());
        EXPECT_EQ(PravoCardDisconnect(handle), 0u);
    }
    handle = 0;
}

TEST_F(MemoryTest, WithoutATypeNothingIsSent) {
    ASSERT_EQ(PravoCardConnect(KalderReader.c_str(), context(), &handle), 0u);
    clearJournal();
    BYTE data[4] = {1, 2, 3, 4};
    DWORD n = 0;
    EXPECT_EQ(PravoCardRead(handle, 0, 0, 1, data, 4, &n), 3u);
    EXPECT_EQ(PravoCardPageWrite(handle, 0, 0, data, 4), 3u);
    EXPECT_EQ(PravoCardWriteOneByte(handle, 0, 0, data), 3u);
    // Reading a protect bit without a stored type is answered with 5, the range result, while the
    // other calls here give 3.
    EXPECT_EQ(PravoCardMemReadPB(handle, 0, data), 5u);
    EXPECT_EQ(PravoCardMemWritePB(handle, 0, 1), 3u);
    EXPECT_TRUE(journal().empty());
}

TEST_F(MemoryTest, ReadFailingInItsSecondPieceKeepsTheFirst) {
    scenario("card=sle4428\n");
    const auto card = counting(1024);
    memory(card);
    connect(2);
    // Fault numbers count the requests in the journal, which connect() leaves empty.
    scenario("card=sle4428\nfail_request=2\n");
    std::vector<uint8_t> data(300, 0xEE);
    DWORD n = 0;
    EXPECT_EQ(PravoCardRead(handle, 0, 200, 300, data.data(), 300, &n), NotTransacted);
    // The 56 bytes up to the page end are delivered and counted although the call fails, and the
    // byte after them keeps its filler. A caller can therefore use n to see how much arrived.
    EXPECT_EQ(n, 56u);
    EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.begin() + 56),
              std::vector<uint8_t>(card.begin() + 200, card.begin() + 256));
    EXPECT_EQ(data[56], 0xEE);
}

TEST_F(MemoryTest, ReplyOfAnotherLengthIsRefused) {
    struct Case {
        const char *scenario;
        uint8_t type;
        uint32_t result;
    };
    const Case cases[] = {
        {"card=sle4442\nshort_reply=1\n", 1, 7}, {"card=sle4442\nlong_reply=1\n", 1, 7},
        {"card=i2c1\nshort_reply=2\n", 3, 7},    {"card=i2c1\nlong_reply=1\n", 3, 7},
        {"card=i2c1\nsize=260\n", 3, 7}, // the card ends inside the second piece
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scenario);
        // Connects under a scenario without faults first; the faulty one then acts on the read
        // alone.
        scenario(c.type == 1 ? "card=sle4442\n" : "card=i2c1\n");
        connect(c.type);
        scenario(c.scenario);
        std::vector<uint8_t> data(300);
        DWORD n = 0;
        // On the i2c card, 100 bytes from 200 split into 56 and 44, so fault number 2 meets the
        // second piece. With a size of 260 that piece, from 256 to 299, finds 4 bytes left.
        EXPECT_EQ(PravoCardRead(handle, 0, c.type == 1 ? 0 : 200, 100, data.data(), 300, &n), c.result);
        EXPECT_EQ(PravoCardDisconnect(handle), 0u);
    }
    handle = 0;
}

TEST_F(MemoryTest, ByteWriteLimitsByTypeAndZone) {
    struct Case {
        const char *card;
        uint8_t type, zone;
        DWORD address;
        uint32_t result;
        const char *block;
    };
    // Pairs the last accepted address with the first refused one where the limit is exact: 2047
    // and 2048 for i2c1, 255 and 256 for sle4442. For i2c2 the cases show just that 8191 passes
    // and 65536 does not. The block holds command, value, two zero bytes and the little-endian
    // address, so 2047 ends in FF070000.
    const Case cases[] = {
        {"i2c1", 3, 0, 2047, 0, "A0550000 FF070000"},
        {"i2c1", 3, 0, 2048, 5, nullptr},
        {"i2c1", 3, 1, 0, 5, nullptr},
        {"sle4428", 2, 0, 1020, 0, "F3550000 FC030000"},
        {"sle4428", 2, 0, 1024, 5, nullptr},
        {"sle4428", 2, 2, 0, 5, nullptr},
        {"sle4442", 1, 0, 255, 0, "38550000 FF000000"},
        {"sle4442", 1, 0, 256, 5, nullptr},
        {"sle4442", 1, 3, 0, 5, nullptr},
        {"i2c2", 4, 0, 8191, 0, "A0550000 FF1F0000"},
        {"i2c2", 4, 0, 65536, 5, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.card) + " zone " + std::to_string(c.zone) + " at " +
                     std::to_string(c.address));
        scenario(std::string("card=") + c.card + "\n");
        // The cards differ in size, so the contents left by the previous case must not carry over.
        std::remove((device() / "memory").c_str());
        connect(c.type);
        const BYTE value = 0x55;
        EXPECT_EQ(PravoCardWriteOneByte(handle, c.zone, c.address, &value), c.result);
        if (c.block) {
            ASSERT_EQ(journal().size(), 1u);
            EXPECT_EQ(journal()[0].request, hex(c.block));
            EXPECT_EQ(memory().at(c.address), 0x55);
        } else {
            EXPECT_TRUE(journal().empty());
        }
        EXPECT_EQ(PravoCardDisconnect(handle), 0u);
    }
    handle = 0;
}

TEST_F(MemoryTest, Sle4428WriteOfTheLastByteIsAccepted) {
    // 1023 is the PIN's second byte on this card; the library bounds by the memory alone.
    scenario("card=sle4428\n");
    connect(2);
    const BYTE value = 0x12;
    EXPECT_EQ(PravoCardWriteOneByte(handle, 0, 1023, &value), 0u);
    EXPECT_EQ(journal()[0].request, hex("F3120000 FF030000"));
}

TEST_F(MemoryTest, RefusedByteWriteCountsWhenTheCardHoldsTheValue) {
    struct Case {
        const char *fault;
        uint32_t result;
        uint8_t stored;
    };
    // Both faults answer the write with 00. The library then reads the byte back and lets the card
    // decide: 0x5A found at 300 means success, the old 0xFF means result 6.
    const Case cases[] = {{"refuse_writes=stored", 0, 0x5A}, {"refuse_writes=lost", 6, 0xFF}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fault);
        scenario("card=i2c1\n");
        memory(std::vector<uint8_t>(2048, 0xFF));
        connect(3);
        scenario(std::string("card=i2c1\n") + c.fault + "\n");
        const BYTE value = 0x5A;
        EXPECT_EQ(PravoCardWriteOneByte(handle, 0, 300, &value), c.result);
        const auto j = journal();
        ASSERT_EQ(j.size(), 2u);
        EXPECT_EQ(j[0].code, WriteByte);
        EXPECT_EQ(j[0].reply, "00");
        EXPECT_EQ(j[1].code, Read);
        // The read-back asks for one byte at 300, which is 0x12C and so 2C010000 in the request.
        EXPECT_EQ(j[1].request, hex("A0000000 01000000 2C010000"));
        EXPECT_EQ(memory().at(300), c.stored);
        EXPECT_EQ(PravoCardDisconnect(handle), 0u);
    }
    handle = 0;
}

TEST_F(MemoryTest, WriteToAProtectedSle4442AddressFails) {
    // One flag for each of the first 32 addresses; 0 marks a protected address and 1 a writable
    // one.
    std::vector<uint8_t> flags(32, 1);
    flags[3] = 0;
    protect(flags);
    memory(std::vector<uint8_t>(256, 0x00));
    connect(1);
    const BYTE value = 0x77;
    EXPECT_EQ(PravoCardWriteOneByte(handle, 0, 3, &value), 6u);
    EXPECT_EQ(memory().at(3), 0x00);
    EXPECT_EQ(PravoCardWriteOneByte(handle, 0, 4, &value), 0u);
    EXPECT_EQ(memory().at(4), 0x77);
}

TEST_F(MemoryTest, PageWrites) {
    const auto data = counting(256);
    struct Case {
        const char *card;
        uint8_t type, zone;
        DWORD address, length;
        uint32_t result;
        uint8_t command; // 0: nothing sent
    };
    // A page write may carry 256 bytes at most, and on the sle4428 it must stay inside one page:
    // 250 + 10 would cross 256 and is refused, while 768 + 250 ends at 1018 and passes. The page
    // again shows in the command's top bits, 0x33 for page 0, 0x73 for page 1 and 0xF3 for page 3.
    const Case cases[] = {
        {"sle4442", 1, 0, 16, 200, 0, 0x38},  {"sle4442", 1, 3, 0, 1, 5, 0},
        {"i2c1", 3, 0, 512, 256, 0, 0xA0},    {"i2c1", 3, 0, 0, 257, 5, 0},
        {"sle4428", 2, 0, 256, 256, 0, 0x73}, {"sle4428", 2, 0, 768, 250, 0, 0xF3},
        {"sle4428", 2, 0, 250, 10, 5, 0},     {"sle4428", 2, 0, 1020, 5, 5, 0},
        {"sle4428", 2, 1, 0, 1, 0, 0x33},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.card) + " zone " + std::to_string(c.zone) + " at " +
                     std::to_string(c.address) + " length " + std::to_string(c.length));
        scenario(std::string("card=") + c.card + "\n");
        std::remove((device() / "memory").c_str());
        connect(c.type);
        // Longer than the largest length tried, 257, so a refused case still points at enough
        // memory.
        std::vector<uint8_t> source(300, 0x42);
        std::copy(data.begin(), data.end(), source.begin());
        EXPECT_EQ(PravoCardPageWrite(handle, c.zone, c.address, source.data(), c.length), c.result);
        if (c.command) {
            ASSERT_EQ(journal().size(), 1u);
            const auto block = journal()[0].request;
            // The block has a fixed size of 268 bytes: command at 0, data from 1, length at 260
            // and address at 264. Unused data bytes must be zero, so copying more than c.length
            // bytes would show up here.
            std::vector<uint8_t> expected(268, 0);
            expected[0] = c.command;
            std::copy_n(data.begin(), c.length, expected.begin() + 1);
            for (int i = 0; i < 4; ++i) {
                // Both numbers go low byte first: a length of 250 gives FA 00 00 00, and address
                // 768 gives 00 03 00 00.
                expected[260 + i] = static_cast<uint8_t>(c.length >> (8 * i));
                expected[264 + i] = static_cast<uint8_t>(c.address >> (8 * i));
            }
            EXPECT_EQ(block, hex(expected));
            const auto card = memory();
            EXPECT_EQ(std::vector<uint8_t>(card.begin() + c.address, card.begin() + c.address + c.length),
                      std::vector<uint8_t>(data.begin(), data.begin() + c.length));
        } else {
            EXPECT_TRUE(journal().empty());
        }
        EXPECT_EQ(PravoCardDisconnect(handle), 0u);
    }
    handle = 0;
    // The length is checked before the handle and the data pointer, so the answer is 5 and not the
    // invalid-handle code.
    EXPECT_EQ(PravoCardPageWrite(0, 0, 0, nullptr, 257), 5u);
}

TEST_F(MemoryTest, PageWriteNotAcknowledgedFails) {
    scenario("card=i2c1\nrefuse_writes=stored\n");
    connect(3);
    const BYTE data[2] = {1, 2};
    // Unlike a single byte write, a page write is not read back: the missing acknowledgement alone
    // makes it fail.
    EXPECT_EQ(PravoCardPageWrite(handle, 0, 0, data, 2), 6u);
}

TEST_F(MemoryTest, Sle4442ProtectBitRead) {
    // Addresses 9 and 30 protected: bit 1 of reply byte 1, bit 6 of byte 3.
    std::vector<uint8_t> flags(32, 1);
    flags[9] = flags[30] = 0;
    protect(flags);
    connect(1);
    for (DWORD address : {0, 8, 9, 10, 30, 31}) {
        clearJournal();
        BYTE flag = 0xEE;
        EXPECT_EQ(PravoCardMemReadPB(handle, address, &flag), 0u);
        EXPECT_EQ(flag, address == 9 || address == 30 ? 0 : 1) << address;
        EXPECT_THAT(journalCodes(), ElementsAre(Read, EndRead));
        EXPECT_EQ(journal()[0].request,
                  hex("34000000 04000000") + hex(std::vector<uint8_t>{uint8_t(address), 0, 0, 0}));
        // The reply is the same for all addresses, 32 bits in four bytes; the library picks bit
        // address % 8 of byte address / 8. Address 9 is bit 1 of FD, which is 0, and address 8 is
        // bit 0 of it, which is 1.
        EXPECT_EQ(journal()[0].reply, "FFFDFFBF");
    }
    clearJournal();
    BYTE flag = 0xEE;
    EXPECT_EQ(PravoCardMemReadPB(handle, 32, &flag), 5u);
    EXPECT_EQ(flag, 0xEE);
    EXPECT_TRUE(journal().empty());
}

TEST_F(MemoryTest, Sle4428ProtectBitRead) {
    scenario("card=sle4428\n");
    std::vector<uint8_t> flags(1024, 1);
    flags[700] = 0;
    protect(flags);
    connect(2);
    BYTE flag = 0xEE;
    EXPECT_EQ(PravoCardMemReadPB(handle, 700, &flag), 0u);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(PravoCardMemReadPB(handle, 701, &flag), 0u);
    EXPECT_EQ(flag, 1);
    // This card type is asked about one address at a time. 700 is 0x2BC in page 2, so the command
    // is 0x0C with 2 in its top bits, 0x8C.
    EXPECT_EQ(requests(ReadPB), (std::vector<std::string>{hex("8C000000 01000000 BC020000"),
                                                          hex("8C000000 01000000 BD020000")}));
    EXPECT_EQ(PravoCardMemReadPB(handle, 1024, &flag), 5u);
}

TEST_F(MemoryTest, ProtectBitReadOfAnotherLengthIsRefused) {
    scenario("card=sle4428\n");
    connect(2);
    scenario("card=sle4428\nlong_reply=1\n");
    BYTE flag = 0xEE;
    EXPECT_EQ(PravoCardMemReadPB(handle, 5, &flag), 7u);
    EXPECT_EQ(flag, 0xEE);
    scenario("card=sle4442\n");
    connect(1);
    scenario("card=sle4442\nshort_reply=1\n");
    EXPECT_EQ(PravoCardMemReadPB(handle, 5, &flag), 7u);
    EXPECT_EQ(flag, 0xEE);
    // The end-of-read request goes out even though the reply before it was refused.
    EXPECT_THAT(journalCodes(), ElementsAre(Read, EndRead));
}

TEST_F(MemoryTest, ProtectingAnAddressWritesThenProtects) {
    struct Case {
        const char *card;
        uint8_t type;
        DWORD address;
        std::vector<uint32_t> codes;
        std::vector<std::string> blocks; // of the last two requests
    };
    // Protecting takes three steps: read the protect bit, write the value, then send the same
    // value and address again with the protecting command. On the sle4442 that last step is
    // another byte write, 3C after 38; on the sle4428 it has a code of its own, and 600 (0x258,
    // page 2) turns 0x31 and 0x30 into B1 and B0.
    const Case cases[] = {
        {"sle4442",
         1,
         5,
         {Read, EndRead, WriteByte, WriteByte},
         {hex("38420000 05000000"), hex("3C420000 05000000")}},
        {"sle4428",
         2,
         600,
         {ReadPB, WriteByte, Compare},
         {hex("B1420000 58020000"), hex("B0420000 58020000")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.card);
        scenario(std::string("card=") + c.card + "\n");
        std::remove((device() / "memory").c_str());
        // A protect bit left from an earlier case would end the call with 9 before anything is
        // written.
        std::remove((device() / "protect").c_str());
        connect(c.type);
        EXPECT_EQ(PravoCardMemWritePB(handle, c.address, 0x42), 0u);
        EXPECT_EQ(journalCodes(), c.codes);
        const auto j = journal();
        EXPECT_EQ(j[j.size() - 2].request, c.blocks[0]);
        EXPECT_EQ(j[j.size() - 1].request, c.blocks[1]);
        EXPECT_EQ(memory().at(c.address), 0x42);

        clearJournal();
        BYTE flag = 0xEE;
        EXPECT_EQ(PravoCardMemReadPB(handle, c.address, &flag), 0u);
        EXPECT_EQ(flag, 0);
        // Already protected: only the protect-bit read goes out.
        clearJournal();
        // Result 9 leaves the stored 0x42 alone: the bit is checked first, so the new value is
        // never sent.
        EXPECT_EQ(PravoCardMemWritePB(handle, c.address, 0x43), 9u);
        const std::vector<uint32_t> readOnly =
            c.type == 1 ? std::vector<uint32_t>{Read, EndRead} : std::vector<uint32_t>{ReadPB};
        EXPECT_EQ(journalCodes(), readOnly);
        EXPECT_EQ(memory().at(c.address), 0x42);
        EXPECT_EQ(PravoCardDisconnect(handle), 0u);
    }
    handle = 0;
}

TEST_F(MemoryTest, ProtectBitsOnlyOnSleCards) {
    scenario("card=i2c1\n");
    connect(3);
    BYTE flag = 0xEE;
    EXPECT_EQ(PravoCardMemReadPB(handle, 0, &flag), 5u);
    EXPECT_EQ(PravoCardMemWritePB(handle, 0, 1), 5u);
    connect(1);
    // Protect bits exist for addresses 0 to 31 on type 1 and 0 to 1023 on type 2, so 32 and 1024
    // are the first addresses refused.
    EXPECT_EQ(PravoCardMemWritePB(handle, 32, 1), 5u);
    connect(2);
    EXPECT_EQ(PravoCardMemWritePB(handle, 1024, 1), 5u);
    EXPECT_TRUE(journal().empty());
}

} // namespace
} // namespace pravo_test
