// The reader listing's rules and the console's hold on its PC/SC context.
#include <gtest/gtest.h>

#include "link/CardSession.h"

namespace {

using namespace std::string_literals;

// Each name ends with a NUL and an empty name ends the list, so "B" after a double NUL is not
// read. If the final NULs are missing, the last name still counts. The wanted reader is found at
// any place in the list, but its name must match in case.
TEST(ReaderListing, NamesEndAtTheDoubleNulAndTheKalderReaderIsFoundAnywhere) {
    const struct {
        const char *what;
        // Built from literals with the s suffix, which keep the NULs inside them; a plain C string
        // would stop at the first one.
        std::string listing;
        QStringList names;
        bool kalder;
        QString chosen;
    } cases[] = {
        {"empty", ""s, {}, false, ""},
        {"one reader",
         "Kalder Sorel Mini II 00 00\0\0"s,
         {"Kalder Sorel Mini II 00 00"},
         true,
         "Kalder Sorel Mini II 00 00"},
        {"another first",
         "Other Reader 00 00\0Kalder Sorel Mini II 00 01\0\0"s,
         {"Other Reader 00 00", "Kalder Sorel Mini II 00 01"},
         true,
         "Kalder Sorel Mini II 00 01"},
        {"no Kalder", "Other Reader 00 00\0\0"s, {"Other Reader 00 00"}, false, ""},
        {"case matters", "kalder sorel mini ii\0\0"s, {"kalder sorel mini ii"}, false, ""},
        {"no final NUL", "A\0B"s, {"A", "B"}, false, ""},
        {"text after the end", "A\0\0B\0\0"s, {"A"}, false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(boxlink::readerNames(c.listing), c.names);
        EXPECT_EQ(boxlink::kalderListed(c.listing), c.kalder);
        // Chooses from the list of names, while the check above reads the raw listing, so both
        // ways must agree. The chosen name is empty when no reader fits.
        EXPECT_EQ(boxlink::kalderReader(c.names), c.chosen);
    }
}

// Counts the contexts a session holds.
class CountingLibrary final : public boxlink::CardLibrary {
public:
    int established = 0;
    int released = 0;
    uint32_t establishContext(boxlink::CardContext &context) override {
        // Contexts are numbered from 1, so the first one differs from a zero value.
        context = ++established;
        return 0;
    }
    uint32_t releaseContext(boxlink::CardContext) override {
        ++released;
        return 0;
    }
    // This call and the others below report success with 0 and do nothing, since only the context
    // counts matter here.
    uint32_t listReaders(boxlink::CardContext, std::string &) override { return 0; }
    uint32_t initial(const std::string &, boxlink::CardContext) override { return 0; }
    uint32_t connect(const std::string &, boxlink::CardContext, boxlink::CardHandle &) override { return 0; }
    uint32_t setCardType(boxlink::CardHandle, uint8_t) override { return 0; }
    uint32_t reset(boxlink::CardHandle, uint8_t &, std::array<uint8_t, 33> &, uint32_t &,
                   uint8_t &) override {
        return 0;
    }
    uint32_t read(boxlink::CardHandle, uint8_t, uint32_t, uint32_t, std::vector<uint8_t> &,
                  uint32_t &) override {
        return 0;
    }
    uint32_t writeOneByte(boxlink::CardHandle, uint8_t, uint32_t, uint8_t) override { return 0; }
    uint32_t disconnect(boxlink::CardHandle) override { return 0; }
};

TEST(CardSession, OneContextIsHeldUntilReleased) {
    CountingLibrary library;
    boxlink::CardSession session;
    // The first call establishes the context; the next two find it held and must not take another.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(session.holdContext(library), 0u);
    EXPECT_EQ(library.established, 1);
    // Set by hand because no card is connected here; releasing the context must clear both.
    session.Card_connected = session.Type_ready = true;
    session.release(library);
    EXPECT_EQ(library.released, 1);
    EXPECT_FALSE(session.Card_connected);
    EXPECT_FALSE(session.Type_ready);
    // Nothing is held any more, so a second release must not reach the library.
    session.release(library);
    EXPECT_EQ(library.released, 1);
    // A released session can be used again and then gets a new context.
    session.holdContext(library);
    EXPECT_EQ(library.established, 2);
}

} // namespace
