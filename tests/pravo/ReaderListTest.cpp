// Finding the reader: the fixture variants K, E, T and N.
#include "CardFixture.h"

namespace pravo_test {
namespace {

using testing::ElementsAre;

class KalderReaderTest : public CardFixture {};

// The name has to match from end to end: the name without its trailing numbers, one with an extra
// blank and an empty one all give 1. A reader that is simply not matched prints nothing, unlike
// the failures in the tests below.
TEST_F(KalderReaderTest, OnlyTheWholeListedNameIsFound) {
    ASSERT_THAT(listedReaders(), ElementsAre(KalderReader));
    StderrCapture err;
    EXPECT_EQ(PravoInitial(KalderReader.c_str(), context()), 0u);
    EXPECT_EQ(PravoInitial(KalderName.c_str(), context()), 1u);
    EXPECT_EQ(PravoInitial("Kalder Sorel Mini II 00 00 ", context()), 1u);
    EXPECT_EQ(PravoInitial("", context()), 1u);
    EXPECT_EQ(err.text(), "");
}

TEST_F(KalderReaderTest, ConnectsInDirectModeAndDisconnects) {
    SCARDHANDLE h = 0;
    ASSERT_EQ(PravoCardConnect(KalderReader.c_str(), context(), &h), 0u);
    EXPECT_NE(h, 0);
    ASSERT_EQ(journalCodes(), std::vector<uint32_t>{0x00312000});
    // The service does not eject here; the result is its own.
    EXPECT_EQ(PravoCardDisconnect(h), 0u);
    EXPECT_EQ(journalCodes(), (std::vector<uint32_t>{0x00312000, 0x00312020}));
}

TEST_F(KalderReaderTest, NoCardInTheReader) {
    scenario("card=none\n");
    SCARDHANDLE h = 0;
    // A failed connection still hands out a handle, so callers must disconnect after an error too
    // or the handle leaks.
    EXPECT_NE(PravoCardConnect(KalderReader.c_str(), context(), &h), 0u);
    // The handle stays the caller's to close.
    EXPECT_NE(h, 0);
    EXPECT_EQ(PravoCardDisconnect(h), 0u);
}

class NoReaderTest : public CardFixture {
protected:
    NoReaderTest() : CardFixture(Variant::E) {}
};

// The result is the same 1 as for a wrong name, so the line on stderr is what tells the two
// situations apart.
TEST_F(NoReaderTest, SaysTheReaderIsNotInGroups) {
    StderrCapture err;
    EXPECT_EQ(PravoInitial(KalderReader.c_str(), context()), 1u);
    EXPECT_EQ(err.text(), "DLL Debug: Reader is not in groups\n");
}

class TwoReadersTest : public CardFixture {
protected:
    TwoReadersTest() : CardFixture(Variant::T) {}
};

TEST_F(TwoReadersTest, FindsAndDrivesTheSecondReader) {
    ASSERT_THAT(listedReaders(), ElementsAre("Other Reader 00 00", KalderReader));
    EXPECT_EQ(PravoInitial(KalderReader.c_str(), context()), 0u);
    EXPECT_EQ(PravoInitial(KalderName.c_str(), context()), 1u);

    // The memory is filled before connecting, and the read below asks for three bytes from address
    // 0.
    memory({0x11, 0x22, 0x33});
    connect(1);
    uint8_t data[3] = {};
    DWORD n = 0;
    EXPECT_EQ(PravoCardRead(handle, 0, 0, 3, data, 3, &n), 0u);
    EXPECT_THAT(data, ElementsAre(0x11, 0x22, 0x33));
    // The other reader's folder lies beside this device's. A journal there would mean that a
    // request had gone to the first reader in the list.
    EXPECT_FALSE(std::filesystem::exists(device().parent_path() / "other" / "journal"));
}

class NoDaemonTest : public CardFixture {
protected:
    NoDaemonTest() : CardFixture(Variant::N) {}
};

TEST_F(NoDaemonTest, FailsWithOneLineAndReturns) {
    // This local hides the fixture's context(), because without the service no context can be
    // established. The calls below get whatever the failed call left in it, and have to return an
    // error rather than hang or crash.
    SCARDCONTEXT context = 0;
    EXPECT_NE(SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &context), SCARD_S_SUCCESS);
    StderrCapture err;
    EXPECT_EQ(PravoInitial(KalderReader.c_str(), context), 1u);
    EXPECT_EQ(err.text(), "DLL Debug: Failed SCardListReaders\n");
    SCARDHANDLE h = 0;
    EXPECT_NE(PravoCardConnect(KalderReader.c_str(), context, &h), 0u);
}

} // namespace
} // namespace pravo_test
