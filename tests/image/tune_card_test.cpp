// The tune card's layout: its check byte and the bytes set before a write.
#include <gtest/gtest.h>
#include <numeric>

#include "image/TuneCard.h"

namespace {

// Bytes 0..253 with the given sum, spread over as few bytes as it takes.
std::array<uint8_t, 254> summing(unsigned sum) {
    // Fills each byte up to 255 before the next: 677 becomes 255, 255, 167. The largest sum that
    // fits is 254 x 255 = 64770; a larger one would run past the array.
    std::array<uint8_t, 254> bytes{};
    for (size_t i = 0; sum > 0; ++i) {
        bytes[i] = static_cast<uint8_t>(std::min(sum, 255u));
        sum -= bytes[i];
    }
    return bytes;
}

// The check byte is 1 - sum, modulo 256. 677 leaves 165, and 257 - 165 = 92.
TEST(TuneCardLayout, TheCheckByteMakesBytesUpTo254SumToOne) {
    const struct {
        unsigned sum;
        uint8_t check;
    } cases[] = {{677, 92}, {256, 1}, {257, 0}, {2, 255}, {0, 1}, {255, 2}, {64770, 255}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sum);
        const auto bytes = summing(c.sum);
        const uint8_t check = image::cardCheckByte(bytes);
        EXPECT_EQ(check, c.check);
        EXPECT_EQ((std::accumulate(bytes.begin(), bytes.end(), 0u) + check) % 256u, 1u);
    }
}

TEST(TuneCardLayout, AWriteClearsBytes250And251BeforeTheSumAndStoresTheDatasetUnmarked) {
    image::Bytes bytes{};
    image::Bytes marks{};
    const auto sum = summing(677);
    std::copy(sum.begin(), sum.end(), bytes.begin());
    // These two bytes add 255 to the sum. Were they cleared after summing, the check byte would be
    // 93 instead of 92.
    bytes[250] = 0x80;
    bytes[251] = 0x7F;
    bytes[252] = 0;
    bytes[255] = 9;
    bytes[256] = 0xAB;
    // The image works on these arrays directly, so the results are read from bytes and marks
    // below.
    image::Image image(bytes, &marks);
    image::prepareCardWrite(image, 211);

    EXPECT_EQ(bytes[250], 0);
    EXPECT_EQ(bytes[251], 0);
    EXPECT_EQ(bytes[254], 92);
    EXPECT_EQ(bytes[255], 211);
    EXPECT_EQ(bytes[256], 0xAB);
    EXPECT_EQ(std::accumulate(marks.begin(), marks.end(), 0), 0);
}

TEST(TuneCardLayout, SlaveModeIsBit3OfByte1) {
    image::Bytes bytes{};
    image::Image image(bytes);
    // 0xF7 has all bits except bit 3, which shows that the other bits have no say.
    for (const auto &[value, slave] : {std::pair{0x00, false}, {0x08, true}, {0xF7, false}, {0xFF, true}}) {
        bytes[1] = static_cast<uint8_t>(value);
        EXPECT_EQ(image::slaveMode(image), slave) << value;
    }
}

TEST(TuneCardLayout, TheDatasetQuestionNamesBothIds) {
    EXPECT_EQ(
        image::datasetQuestion(200, 211),
        "File has different dataset ID (200) than currently selected in preferences (211), load anyway?\r\n"
        "(Dataset ID is not changed.)");
}

} // namespace
