// The reader console's read takes exactly the bytes the library says it read: a read
// that brings fewer than asked fails and leaves the image alone.
#include <gtest/gtest.h>

#include "cards/frm_KalderII.h"
#include "core/Context.h"
#include "image/ImageState.h"
#include "image/KeptImage.h"
#include "link/CardSession.h"
#include "support/AppFixture.h"

namespace {

// A reader that answers every call and reads `delivered` bytes of 0x5A.
class CountedReadLibrary final : public boxlink::CardLibrary {
public:
    explicit CountedReadLibrary(uint32_t delivered) : delivered_(delivered) {}
    uint32_t establishContext(boxlink::CardContext &context) override {
        context = 1;
        return 0;
    }
    uint32_t releaseContext(boxlink::CardContext) override { return 0; }
    uint32_t listReaders(boxlink::CardContext, std::string &names) override {
        // One of the two zero characters ends the name and the other ends the list, the form in
        // which PC/SC hands out reader names.
        names = boxlink::kKalderName + std::string(2, '\0');
        return 0;
    }
    uint32_t initial(const std::string &, boxlink::CardContext) override { return 0; }
    uint32_t connect(const std::string &, boxlink::CardContext, boxlink::CardHandle &handle) override {
        handle = 1;
        return 0;
    }
    uint32_t setCardType(boxlink::CardHandle, uint8_t) override { return 0; }
    uint32_t reset(boxlink::CardHandle, uint8_t &, std::array<uint8_t, 33> &, uint32_t &,
                   uint8_t &) override {
        return 0;
    }
    uint32_t read(boxlink::CardHandle, uint8_t, uint32_t, uint32_t, std::vector<uint8_t> &buffer,
                  uint32_t &countRead) override {
        // Nothing here resizes the buffer, so the caller must bring room for at least `delivered_`
        // bytes; what lies past them stays as the caller left it. The return code is 0 even for a
        // short read, which leaves countRead as the only sign of it.
        std::fill(buffer.begin(), buffer.begin() + delivered_, uint8_t(0x5A));
        countRead = delivered_;
        return 0;
    }
    uint32_t writeOneByte(boxlink::CardHandle, uint8_t, uint32_t, uint8_t) override { return 0; }
    uint32_t disconnect(boxlink::CardHandle) override { return 0; }

private:
    uint32_t delivered_;
};

class CardReadCount : public testing_support::AppFixture {};

TEST_F(CardReadCount, OnlyAWholeReadReachesTheImage) {
    // One whole read, one that stops part way (600 of 1024) and one that brings nothing, all three
    // with a return code of 0.
    const struct {
        uint32_t delivered;
        const char *status;
        bool taken;
    } cases[] = {{1024, "< Read success! >", true},
                 {600, "< Read Data Fail >", false},
                 {0, "< Read Data Fail >", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.delivered);
        // Closed while the previous case's library is still in place, so that ui::form below
        // builds a new console after the library is changed.
        ui::forms().close(typeid(cards::frm_KalderII));
        app().transfer.cardLibrary = std::make_unique<CountedReadLibrary>(c.delivered);
        auto &bytes = image::imageState().CardBytes;
        bytes.fill(0x11);
        // Nothing of it to save first: the read goes ahead without asking.
        image::keepImage();
        // A copy, although `bytes` is a reference: auto drops the reference, so a later change to
        // the image does not reach it.
        const auto before = bytes;
        auto &console = ui::form<cards::frm_KalderII>();
        console.ReadData.setText("1024");
        console.ComRead_Click();
        EXPECT_EQ(console.result.text(), c.status);
        if (c.taken) {
            EXPECT_TRUE(
                std::all_of(bytes.begin(), bytes.begin() + 1024, [](uint8_t b) { return b == 0x5A; }));
        } else {
            // The whole image is compared, so taking over just the 600 bytes that came would show
            // as 0x5A where 0x11 was.
            EXPECT_EQ(bytes, before);
        }
    }
}

} // namespace
