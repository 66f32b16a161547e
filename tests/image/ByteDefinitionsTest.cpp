#include <gtest/gtest.h>

#include "ImageFixture.h"
#include "core/CoreState.h"
#include "core/Failure.h"
#include "core/ImageSize.h"
#include "image/ByteDefinitionState.h"
#include "image/ByteDefinitions.h"
#include "image/CardImage.h"
#include "image/ImageState.h"

using namespace core;
using namespace image;

namespace {

class ByteDefinitions : public testing_support::ImageFixture {
protected:
    int definitionCount() {
        int count = 0;
        for (const QString &f : image::byteDefinitions().CardByte_format)
            count += f.isEmpty() ? 0 : 1;
        return count;
    }
    QString shown(int byte, uint8_t value) {
        image::imageState().CardBytes[size_t(byte)] = value;
        return Cardbyte_display_text(byte);
    }
};

TEST_F(ByteDefinitions, ShowsSettingsInEngineeringTerms) {
    initWith(200);
    const std::tuple<int, uint8_t, const char *> cases[] = {
        {79, 0, "0.816"},  {79, 255, "1.632"},  {17, 255, "16000"}, {17, 0, "3250"},   {643, 5, "-1.0"},
        {652, 0, "0.0"},   {97, 128, "0.0"},    {97, 0, "-25.6"},   {97, 255, "25.4"}, {40, 128, "100"},
        {213, 3, "188"},   {189, 20, "0.131"},  {86, 10, "-0.20"},  {221, 0, "-25.1"}, {24, 0, "-3.28"},
        {12, 255, "5.00"}, {218, 255, "16000"}, {224, 3, "1"},      {30, 128, "2.5"},
    };
    for (const auto &[byte, value, text] : cases)
        EXPECT_EQ(shown(byte, value), QString(text)) << byte;
    EXPECT_TRUE(debugLines().isEmpty());
}

TEST_F(ByteDefinitions, StartUpDefaultsShowTheirValues) {
    initWith(200);
    EXPECT_EQ(Cardbyte_display_text(7), "1000");
    EXPECT_EQ(Cardbyte_display_text(21), "3.0");
    EXPECT_EQ(Cardbyte_display_text(17), "16000");
    EXPECT_DOUBLE_EQ(Cardbyte_display_value(79), 0.816);
}

TEST_F(ByteDefinitions, StandAloneSlotsBasesAndDefinitionCount) {
    initWith(200);
    const std::pair<int16_t, int> values[] = {
        {core().Slot_AFR, 1},      {core().Slot_Throttle, 2},
        {core().Slot_MAP, 3},      {core().Slot_Boost, 3},
        {core().Slot_Coolant, 4},  {core().Slot_Aux1, 5},
        {core().Slot_Aux2, 6},     {core().Fuel_3D_base, 256},
        {core().Ign_3D_base, 653}, {image::byteDefinitions().PWM2_fuel_corr_base, 46},
    };
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(values[i].first, values[i].second) << i;
    // 88 rows with byte 84 twice, plus bytes 40..43.
    EXPECT_EQ(definitionCount(), 87 + 4);
}

TEST_F(ByteDefinitions, TableValuesAreTheExactDecimals) {
    initWith(200);
    const std::tuple<int, int, double, const char *> cases[] = {
        {17, -65, 50, "0"},
        {79, -255, 0.0032, "0.000"},
        {86, 0, -0.019608, "0.00"},
        {221, 128, 0.19608, "0.0"},
        {24, 128, 0.0256, "0.00"},
        {38, 0, 0.2097152, "0.0"},
        {189, 0, 0.006553617, "0.000"},
        {224, 0, 0.390625, "0"},
        {35, 0, 0.2, "0.00"},
        {171, 0, 1, "0.0"},
        {40, 0, 0.78125, "0"},
        {84, 0, 0.019608, "0.00"},
    };
    for (const auto &[byte, offset, factor, format] : cases) {
        EXPECT_EQ(image::byteDefinitions().CardByte_offset[size_t(byte)], offset) << byte;
        EXPECT_EQ(image::byteDefinitions().CardByte_factor[size_t(byte)], factor) << byte;
        EXPECT_EQ(image::byteDefinitions().CardByte_format[size_t(byte)], QString(format)) << byte;
    }
}

TEST_F(ByteDefinitions, OlderDatasetsHaveOnlyTheFourCommonDefinitions) {
    initWith(150);
    EXPECT_EQ(definitionCount(), 4);
    EXPECT_EQ(Cardbyte_display_text(40), "100");
    EXPECT_EQ(Cardbyte_display_text(41), "1");
    EXPECT_EQ(shown(17, 255), "0"); // factor 0
    EXPECT_EQ(shown(97, 0), "0");   // never "-0"
    for (int16_t v : {core().Slot_AFR, core().Slot_Aux2, core().Fuel_3D_base, core().Ign_3D_base,
                      image::byteDefinitions().PWM2_fuel_corr_base})
        EXPECT_EQ(v, 0);
}

TEST_F(ByteDefinitions, EachStoreOfADefinitionIsTriedOnItsOwn) {
    struct Case {
        int address;
        double defaultValue;
        int byte; // expected image byte (0: not stored)
        bool defined;
    };
    const Case cases[] = {
        {500, 7, 7, true},   {1024, 7, 7, true},  {1500, 7, 7, false}, {3000, 7, 0, false},
        {-1, 7, 0, false},   {600, 300, 0, true}, {601, -1, 0, true},  {602, 7.5, 8, true}, // half to even
        {603, 8.5, 8, true},
    };
    int expectedLines = 0;
    for (const auto &c : cases) {
        Set_Cbyte(c.address, c.defaultValue, 3, 0.5, "0.0");
        if (c.address >= 0 && c.address < kImageSize) {
            EXPECT_EQ(image::imageState().CardBytes[size_t(c.address)], c.byte) << c.address;
        }
        if (c.address >= 0 && c.address < kDefinitionCount) {
            EXPECT_EQ(image::byteDefinitions().CardByte_format[size_t(c.address)], c.defined ? "0.0" : "")
                << c.address;
            EXPECT_EQ(image::byteDefinitions().CardByte_offset[size_t(c.address)], c.defined ? 3 : 0)
                << c.address;
        }
        const bool stored = c.byte != 0 || c.defaultValue == 0;
        expectedLines += stored && c.defined ? 0 : 1;
    }
    EXPECT_EQ(debugLines().size(), expectedLines);
    for (const QString &line : debugLines())
        EXPECT_TRUE(line.startsWith("Error in Set Cbyte")) << line.toStdString();
    EXPECT_EQ(image::imageState().CardByte_marks, (std::array<uint8_t, kImageSize>{}));
}

TEST_F(ByteDefinitions, DisplayOutsideTheDefinitionsFails) {
    EXPECT_THROW(Cardbyte_display_text(1025), core::Failure);
    EXPECT_THROW(Cardbyte_display_value(-1), core::Failure);
}

} // namespace
