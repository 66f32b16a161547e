// The map cells as values: typed and computed values to bytes, and a saved map
// resampled onto new break-points.
#include <gtest/gtest.h>

#include "image/MapConversion.h"

namespace {

using image::kFuelCodec;
using image::kIgnitionCodec;

// Checks the way from values back to map bytes. A codec takes typed text through cap and then
// typed, and computed numbers through encode; the two round differently, yet both must undo the
// codec's own text. convertMap uses the codec on a saved map in two passes: it first interpolates
// each saved row onto the new rpm points, which gives step1, and then interpolates between those
// rows onto the new loads, which gives cells. A cell without a usable source stays empty.
struct TypedCase {
    const char *text;
    int byte;
};

TEST(MapCodecs, TypedFuelTimesAreTheInverseOfTheirTexts) {
    // Between 1 and 2.5 ms the byte is (ms - 1) / 0.06, cut and not rounded: 1.1 gives 1.67 and so
    // 1, while 1.48 gives 8. From 2.5 on it is ten per ms. Text that is no number and negative
    // values end at 0.
    const TypedCase cases[] = {{"0", 0},      {"0,5", 0},   {"0.53", 0}, {"0.6", 1},    {"1", 1},
                               {"1.05", 1},   {"1.06", 1},  {"1.1", 1},  {"1.12", 2},   {"1.48", 8},
                               {"2.44", 24},  {"2.49", 24}, {"2.5", 25}, {"12.5", 125}, {"25.4", 254},
                               {"25.5", 255}, {"abc", 0},   {"-3", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(kFuelCodec.typed(kFuelCodec.cap(c.text)), c.byte) << c.text;
    // cap replaces the text itself, so the user sees the limit that is stored; typed then turns
    // 25.5 into 255.
    EXPECT_EQ(kFuelCodec.cap("30"), "25.5");
    EXPECT_EQ(kFuelCodec.typed(kFuelCodec.cap("30")), 255);
    EXPECT_EQ(kFuelCodec.cap("25,4"), "25,4") << "below the limit the text stays as typed";
}

TEST(MapCodecs, TypedIgnitionDegreesAreCutAfterTheTolerance) {
    // Five steps make a degree: 12.3 is 61.5 and is cut to 61. The comma counts as a decimal
    // point, since 12,4 gives 62 and not the 60 of a plain 12.
    const TypedCase cases[] = {{"12.3", 61}, {"12.2", 61}, {"12,4", 62}, {"0", 0}, {"x", 0}, {"50.9", 254}};
    for (const auto &c : cases)
        EXPECT_EQ(kIgnitionCodec.typed(kIgnitionCodec.cap(c.text)), c.byte) << c.text;
    EXPECT_EQ(kIgnitionCodec.cap("60"), "51");
    EXPECT_EQ(kIgnitionCodec.typed("51"), 255);
}

TEST(MapCodecs, ComputedValuesRoundHalvesToEven) {
    struct Case {
        double v;
        int byte;
    };
    // Unlike typed text, computed values are rounded: 1.09 is 1.5 steps and becomes 2, where a cut
    // would give 1.
    const Case fuel[] = {{0.53, 0}, {0.54, 1},   {1.05, 1}, {1.06, 1}, {1.09, 2}, {2.44, 24},
                         {2.5, 25}, {25.5, 255}, {30, 255}, {-1, 0},   {0, 0}};
    for (const auto &c : fuel)
        EXPECT_EQ(kFuelCodec.encode(c.v), c.byte) << "fuel " << c.v;
    // 12.5 degrees are 62.5 steps and go down to 62, 12.7 are 63.5 and go up to 64: both to the
    // even neighbour.
    const Case ignition[] = {{15.0, 75}, {12.5, 62}, {12.7, 64}, {60, 255}, {-2, 0}};
    for (const auto &c : ignition)
        EXPECT_EQ(kIgnitionCodec.encode(c.v), c.byte) << "ignition " << c.v;
}

TEST(MapCodecs, EveryByteSurvivesItsTextBothWays) {
    for (const image::MapCodec *codec : {&kFuelCodec, &kIgnitionCodec})
        for (int b = 0; b < 256; ++b) {
            const QString text = codec->text(uint8_t(b));
            // Both ways must return b, or storing a cell's own shown text would change the map.
            EXPECT_EQ(codec->encode(text.toDouble()), b) << text.toStdString();
            EXPECT_EQ(codec->typed(text), b) << text.toStdString();
        }
}

// A saved ignition map of one row per load and the given rpm labels.
image::SavedMap savedMap(std::vector<QString> rpm, std::vector<QString> load, std::vector<QString> cells) {
    return {std::move(rpm), std::move(load), std::move(cells)};
}

// Turns an empty cell into -1, which no byte can be, so that one comparison covers values and
// gaps.
std::vector<int> bytes(const std::vector<std::optional<uint8_t>> &cells) {
    std::vector<int> out;
    for (const auto &c : cells)
        out.push_back(c ? int(*c) : -1);
    return out;
}

TEST(MapConversion, RpmBreakPointsInterpolateBetweenSavedColumnsAndHoldOutside) {
    const auto saved = savedMap({"1000", "2000"}, {"50"}, {"10.0", "20.0"});
    struct Case {
        double rpm;
        int byte;
    };
    // 1250 rpm lies a quarter of the way from 10 to 20 degrees: 12.5 degrees, 62.5 steps, byte 62.
    // Outside 1000 to 2000 the nearer column's value holds.
    const Case cases[] = {
        {1500, 75}, {1250, 62}, {2000, 100}, {1000, 50}, {3000, 100}, {500, 50}, {0, 50},
    };
    for (const auto &c : cases) {
        const auto out = image::convertMap(saved, {c.rpm}, {50}, kIgnitionCodec);
        EXPECT_EQ(bytes(out.step1), std::vector<int>{c.byte}) << c.rpm;
        EXPECT_EQ(bytes(out.cells), std::vector<int>{c.byte}) << c.rpm;
    }
}

TEST(MapConversion, LoadRowsInterpolateTheStep1MapAndHoldOutside) {
    // Two rows of one column: 10 degrees at load 20, 30 at load 60.
    const auto saved = savedMap({"1000"}, {"20.00", "60.00"}, {"10.0", "30.0"});
    const auto out = image::convertMap(saved, {1000}, {10, 20, 40, 60, 90}, kIgnitionCodec);
    EXPECT_EQ(bytes(out.step1), (std::vector<int>{50, 150}));
    // Load 40 is halfway between 20 and 60, so it gets 20 degrees, byte 100; 10 and 90 lie outside
    // and take the end rows.
    EXPECT_EQ(bytes(out.cells), (std::vector<int>{50, 50, 100, 150, 150}));
}

TEST(MapConversion, UnchangedAxesGiveTheSameBytes) {
    std::vector<QString> rpm, load, cells;
    std::vector<double> rpmValues, loadValues;
    for (int c = 1; c <= 5; ++c) {
        rpm.push_back(QString::number(500 * c));
        rpmValues.push_back(500 * c);
    }
    for (int r = 1; r <= 4; ++r) {
        load.push_back(QString::number(12.5 * r, 'f', 2));
        loadValues.push_back(12.5 * r);
    }
    std::vector<int> expected;
    for (int i = 0; i < 20; ++i) {
        // 37 is odd, so the 20 bytes all differ, and they fall on both scales of the fuel codec.
        const int b = (i * 37 + 3) % 256;
        cells.push_back(kFuelCodec.text(uint8_t(b)));
        expected.push_back(b);
    }
    const auto out = image::convertMap(savedMap(rpm, load, cells), rpmValues, loadValues, kFuelCodec);
    EXPECT_EQ(bytes(out.cells), expected);
}

TEST(MapConversion, RepeatedBreakPointsLetTheFirstDecideWithoutDividingByZero) {
    const auto saved = savedMap({"1000", "1000", "2000"}, {"1"}, {"10.0", "40.0", "20.0"});
    const auto out = image::convertMap(saved, {1000, 1500}, {1}, kIgnitionCodec);
    // 1000 takes the first column; 1500 lies in the bracket that ends at 2000.
    EXPECT_EQ(bytes(out.cells), (std::vector<int>{50, 150}));
}

TEST(MapConversion, NothingSavedOrLabelsWithoutNumbersLeaveCellsEmpty) {
    const auto none = image::convertMap({}, {1000, 2000}, {1, 2}, kFuelCodec);
    // The result keeps its full size of two loads by two rpm points even with nothing to fill it.
    EXPECT_EQ(bytes(none.cells), (std::vector<int>{-1, -1, -1, -1}));

    // The bracket whose end is no number is skipped: 1500 finds none, 2500 holds the last.
    const auto gap = savedMap({"1000", "", "3000"}, {"1"}, {"10.0", "20.0", "30.0"});
    const auto out = image::convertMap(gap, {1500, 3500}, {1}, kIgnitionCodec);
    EXPECT_EQ(bytes(out.cells), (std::vector<int>{-1, 150}));
    // A cell text that is no number reads as 0.
    const auto zero =
        image::convertMap(savedMap({"1000", "2000"}, {"1"}, {"x", "20.0"}), {1500}, {1}, kIgnitionCodec);
    // Halfway between the 0 read from "x" and 20 degrees is 10, byte 50.
    EXPECT_EQ(bytes(zero.cells), std::vector<int>{50});
}

TEST(MapConversion, SizesChangeBothWays) {
    // 3 x 2 saved onto 2 x 3 and back: the result has the new size.
    const auto saved = savedMap({"1000", "2000", "3000"}, {"10", "20"}, {"1", "2", "3", "4", "5", "6"});
    const auto out = image::convertMap(saved, {1500, 3000}, {10, 15, 20}, kIgnitionCodec);
    EXPECT_EQ(out.cols, 2);
    // The second pass needs both saved rows at the new columns, so step1 holds 2 x 2 values
    // although the result has three rows.
    EXPECT_EQ(out.step1.size(), 4u) << "saved rows x new columns";
    // Row 10: 1.5, 3 deg; row 20: 4.5, 6 deg; row 15 between.
    EXPECT_EQ(bytes(out.cells), (std::vector<int>{8, 15, 15, 22, 22, 30}));
}

} // namespace
