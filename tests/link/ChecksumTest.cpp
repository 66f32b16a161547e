/*
 * Checks the checksum that guards transferred blocks, the hex text of numbers and the packets
 * built from both image ranges and plain text. The checksum is the byte sum minus one, kept to 16
 * bits, and the packet tests expect the same value in their headers. The fixture tests write
 * straight into the program's image arrays and then call functions that read them.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "core/Failure.h"
#include "image/Image.h"
#include "link/Checksum.h"
#include "link/Hex.h"
#include "link/Packets.h"
#include "support/AppFixture.h"

namespace {

using testing_support::AppFixture;

// One character per byte, with codes 0 to 255, so that toLatin1() gives the same bytes back.
QString bytesText(std::initializer_list<int> bytes) {
    QString s;
    for (int b : bytes)
        s += QChar(char16_t(b));
    return s;
}

QString repeated(int byte, int count) {
    return QString(count, QChar(char16_t(byte)));
}

struct ChecksumCase {
    const char *name;
    QString text;
    long expected;
};

// 258 x 255 = 65790 wraps to 254 and gives 253. A sum of 0 has nothing to take one from and wraps
// to 0xFFFF.
TEST(Checksum, SumMinusOneWithWrapAndZeroSum) {
    const ChecksumCase cases[] = {
        {"1,2,3", bytesText({1, 2, 3}), 5},
        {"single zero", bytesText({0}), 0xFFFF},
        {"256 x 255", repeated(255, 256), 0xFEFF},
        {"257 x 255 (sum 65535)", repeated(255, 257), 65534},
        {"258 x 255 (sum wraps to 254)", repeated(255, 258), 253},
        {"all 256 values",
         [] {
             QString s;
             for (int b = 0; b < 256; ++b)
                 s += QChar(char16_t(b));
             return s;
         }(),
         32639},
    };
    for (const auto &c : cases)
        EXPECT_EQ(boxlink::blockChecksum(c.text.toLatin1()), c.expected) << c.name;
}

class ImageChecksum : public AppFixture {};

TEST_F(ImageChecksum, RangesOfTheImagesAndText) {
    // References into the program's state: what is stored here is what the checksum functions
    // read.
    auto &image = app().imageState.CardBytes;
    auto &received = app().box.Receive_image;
    image[0] = 1;
    image[1] = 2;
    image[2] = 3;
    image[2047] = 9;
    received[1024] = 200;
    received[2047] = 100;

    EXPECT_EQ(boxlink::Calc_Checksum(0, 2, {}), 5);
    EXPECT_EQ(boxlink::Calc_Checksum(2047, 2047, {}), 8);
    EXPECT_EQ(boxlink::Calc_Checksum(3, 10, {}), 0xFFFF);
    EXPECT_EQ(boxlink::Calc_Checksum(5, 4, {}), 0xFFFF) << "an empty range";
    EXPECT_EQ(boxlink::Calc_Temp_Checksum(1024, 2047), 299);
    // A text is summed instead of the image, whatever the indices say.
    EXPECT_EQ(boxlink::Calc_Checksum(0, 2047, bytesText({10, 20})), 29);
    // These indices would fail for the image, but with a text they are not looked at.
    EXPECT_EQ(boxlink::Calc_Checksum(-5, 99999, bytesText({10})), 9);
}

// Both ends have to lie in 0 to 2047. A reversed range inside these limits, such as 5 to 4 above,
// counts as empty and does not fail.
TEST_F(ImageChecksum, IndicesOutsideTheImageFailTheCaller) {
    const std::pair<int, int> ranges[] = {{-1, 10}, {0, 2048}, {2048, 2048}, {-3, -1}, {0, 70000}};
    for (auto [first, last] : ranges) {
        EXPECT_THROW(boxlink::Calc_Checksum(first, last, {}), core::Failure) << first << ".." << last;
        EXPECT_THROW(boxlink::Calc_Temp_Checksum(first, last), core::Failure) << first << ".." << last;
    }
}

// Counts 1 to 4 cut to the lowest digits or pad with zeros: 0x1ABC with 3 gives ABC, 10 with 4
// gives 000A. 7 and -1 give the plain digits, 0 gives a single "0", and -1 as a value appears in
// two's complement.
TEST(Dec2Hex, DigitCounts) {
    struct Case {
        int value, digits;
        const char *expected;
    } cases[] = {
        {255, 2, "FF"},    {10, 4, "000A"},    {1011, 4, "03F3"}, {255, 0, "0"},
        {4660, 7, "1234"}, {4660, -1, "1234"}, {-1, 4, "FFFF"},   {-1, 2, "FF"},
        {0x1ABC, 1, "C"},  {0x1ABC, 3, "ABC"}, {0, 2, "00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(boxlink::dec2hex(c.value, c.digits), QString(c.expected)) << c.value << " / " << c.digits;
}

class BlockPackets : public AppFixture {};

TEST_F(BlockPackets, HeaderCountChecksumThenData) {
    auto &image = app().imageState.CardBytes;
    image[5] = 0x42;
    // Address 0005, count 0001, checksum 0x42 - 1 = 0041, then the byte, with the high byte first
    // in each field.
    EXPECT_EQ(boxlink::Image_block_packet(image::pcImage().bytes(), 5, 5),
              bytesText({0x00, 0x05, 0x00, 0x01, 0x00, 0x41, 0x42}));
    image[5] = 0;
    EXPECT_EQ(boxlink::Image_block_packet(image::pcImage().bytes(), 5, 5),
              bytesText({0x00, 0x05, 0x00, 0x01, 0xFF, 0xFF, 0x00}));

    image.fill(0);
    // The last index is included, so 0 to 1010 are 1011 bytes, 0x03F3 in the count field.
    const QString whole = boxlink::Image_block_packet(image::pcImage().bytes(), 0, 1010);
    EXPECT_EQ(whole.left(6), bytesText({0x00, 0x00, 0x03, 0xF3, 0xFF, 0xFF}));
    EXPECT_EQ(whole.size(), 6 + 1011);

    // 9216 is 0x2400, and 1024 ones sum to 1024, so the checksum is 0x03FF.
    EXPECT_EQ(boxlink::Block_packet(9216, repeated(1, 1024)).left(6),
              bytesText({0x24, 0x00, 0x04, 0x00, 0x03, 0xFF}));
}

TEST_F(BlockPackets, RangesOutsideTheImageFail) {
    // The reversed range 10 to 9 fails here, although the checksum functions take such a range as
    // empty.
    const std::pair<int, int> ranges[] = {{-1, 5}, {0, 2048}, {10, 9}};
    for (auto [first, last] : ranges)
        EXPECT_THROW(boxlink::Image_block_packet(image::pcImage().bytes(), first, last), core::Failure)
            << first << ".." << last;
    // The address field has two bytes, so 0x10000 is the first address that does not fit.
    EXPECT_THROW(boxlink::Block_packet(0x10000, "a"), core::Failure);
}

} // namespace
