#include <gtest/gtest.h>

#include "ImageFixture.h"
#include "core/ImageSize.h"
#include "image/CardImage.h"
#include "image/ImageState.h"

using namespace core;
using namespace image;

namespace {

class CardImage : public testing_support::ImageFixture {
protected:
    static void set(std::array<uint8_t, kImageSize> &image, std::initializer_list<int> bytes, uint8_t value) {
        for (int b : bytes)
            image[size_t(b)] = value;
    }
    static void setRange(std::array<uint8_t, kImageSize> &image, int first, int last, uint8_t value) {
        for (int b = first; b <= last; ++b)
            image[size_t(b)] = value;
    }
    // Lists the bytes where two images differ, for a readable failure.
    static std::string differences(const std::array<uint8_t, kImageSize> &got,
                                   const std::array<uint8_t, kImageSize> &want) {
        std::string out;
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i] != want[i])
                out += "byte " + std::to_string(i) + ": " + std::to_string(got[i]) + " want " +
                       std::to_string(want[i]) + "\n";
        return out;
    }
};

TEST_F(CardImage, StandAloneDefaultsHoldExactlyTheListedBytes) {
    std::array<uint8_t, kImageSize> want{};
    set(want, {2, 4, 16}, 128);
    set(want, {3}, 136);
    set(want, {5}, 18);
    set(want, {7, 13, 14}, 100);
    set(want, {11}, 21);
    set(want, {17, 23}, 255);
    set(want, {21}, 15);
    setRange(want, 24, 34, 128);
    set(want, {40}, 128);
    set(want, {41, 42, 43}, 1);
    set(want, {44}, 5);
    set(want, {85}, 255);
    set(want, {93, 95}, 200);
    set(want, {97, 99}, 128);
    setRange(want, 133, 170, 128);
    set(want, {174}, 19);
    set(want, {175}, 8);
    set(want, {179, 180}, 100);
    set(want, {183}, 200);
    set(want, {184, 189}, 20);
    set(want, {190, 212, 221, 223}, 128);
    set(want, {213, 218, 229}, 255);
    set(want, {231, 232, 236, 237, 241, 242, 246, 247}, 255);
    set(want, {255}, 200);
    const uint8_t outputs[] = {1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 5, 6};
    for (int i = 0; i < 12; ++i)
        want[size_t(884 + i)] = outputs[i];
    set(want, {981, 983, 985, 986, 989, 991, 993, 995, 996}, 255);

    initWith(200);
    EXPECT_EQ(differences(image::imageState().CardBytes, want), "");
    EXPECT_EQ(image::imageState().CardByte_marks, (std::array<uint8_t, kImageSize>{}));
    EXPECT_TRUE(debugLines().isEmpty());
}

TEST_F(CardImage, OlderDatasetDefaults) {
    std::array<uint8_t, kImageSize> want{};
    set(want, {2, 3, 4, 5, 6, 8, 9, 10, 12, 14, 16, 20, 35, 40}, 128);
    set(want, {7, 11, 17, 18, 19, 23, 31}, 255);
    set(want, {13}, 100);
    set(want, {41, 42, 43}, 1);
    set(want, {44}, 5);
    setRange(want, 100, 120, 128);
    set(want, {255}, 150);

    initWith(150);
    EXPECT_EQ(differences(image::imageState().CardBytes, want), "");
    EXPECT_TRUE(debugLines().isEmpty());
}

TEST_F(CardImage, DefaultsLeaveTheMarksAlone) {
    image::imageState().CardByte_marks[5] = 255;
    image::imageState().CardByte_marks[1500] = 255;
    initWith(200);
    EXPECT_EQ(image::imageState().CardByte_marks[5], 255);
    EXPECT_EQ(image::imageState().CardByte_marks[1500], 255);
}

TEST_F(CardImage, DatasetIdThatIsNoByteLeavesByte255AtZero) {
    for (int id : {300, -1}) {
        image::imageState().CardBytes[255] = 77;
        initWith(id);
        EXPECT_EQ(image::imageState().CardBytes[255], 0) << id;
    }
    EXPECT_EQ(debugLines(),
              (QStringList{"Error in Init cardbyteOverflow", "Error in Init cardbyteOverflow"}));
}

TEST_F(CardImage, ClearingMarksKeepsTheSecondKilobyte) {
    for (int b : {0, 500, 1023, 1024, 1500, 2047})
        image::imageState().CardByte_marks[size_t(b)] = 255;
    Clear_Err_Cardbyte();
    for (int b : {0, 500, 1023})
        EXPECT_EQ(image::imageState().CardByte_marks[size_t(b)], 0) << b;
    for (int b : {1024, 1500, 2047})
        EXPECT_EQ(image::imageState().CardByte_marks[size_t(b)], 255) << b;
}

TEST_F(CardImage, BitTextValues) {
    const std::pair<const char *, int> cases[] = {
        {"00010011", 19},
        {"11110000", 240},
        {"10001000", 136},
        {"11111111", 255},
        {" 0010011", 19},
        {"0001001x", 18},
        {"0001001", 0},
        {"000100110", 0},
        {"", 0},
        {"0000000100000000", 256},
        {"0111111111111111", 32767},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(Bin_2_Dec(text), value) << text;
    EXPECT_TRUE(debugLines().isEmpty());

    EXPECT_EQ(Bin_2_Dec("1000000000000000"), 0); // beyond a 16-bit value
    EXPECT_EQ(debugLines(), QStringList{"Error in Bin 2 DecOverflow"});
}

TEST_F(CardImage, AddressOutsideTheImageIsALoggedFailure) {
    EXPECT_EQ(Get_CardByte_bit(2048, 0), 0);
    EXPECT_EQ(Get_CardByte_bit(-1, 0), 0);
    EXPECT_EQ(debugLines(), (QStringList{"Error in Get cardbyte bitSubscript out of range",
                                         "Error in Get cardbyte bitSubscript out of range"}));
}

TEST_F(CardImage, BitTextOfAByte) {
    const std::pair<uint8_t, const char *> cases[] = {
        {1, "00000001"}, {136, "10001000"}, {0, "00000000"}, {255, "11111111"}, {19, "00010011"},
    };
    for (const auto &[byte, text] : cases) {
        image::imageState().CardBytes[2047] = byte;
        EXPECT_EQ(Show_Cardbyte_bits(2047), QString(text));
    }
    for (int v = 0; v < 256; ++v) {
        image::imageState().CardBytes[10] = uint8_t(v);
        ASSERT_EQ(Bin_2_Dec(Show_Cardbyte_bits(10)), v);
        ASSERT_EQ(Get_CardByte_bit(10, 7), v >= 128 ? 1 : 0);
    }
    EXPECT_EQ(Get_CardByte_bit(10, 8), 0);
    EXPECT_TRUE(debugLines().isEmpty());

    EXPECT_EQ(Show_Cardbyte_bits(5000), "00000000");
    EXPECT_EQ(debugLines().size(), 8);
    EXPECT_EQ(debugLines().filter("Get cardbyte bit").size(), 8);
}

} // namespace
