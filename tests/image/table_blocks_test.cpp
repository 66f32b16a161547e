// Every table the grids edit lies where the box's byte layout puts it, inside the image,
// and no two share a byte, for every map size the size lists offer.
#include <gtest/gtest.h>

#include <map>

#include "core/Context.h"
#include "core/ImageSize.h"
#include "image/ByteDefinitionState.h"
#include "image/ByteDefinitions.h"
#include "image/OptionLists.h"
#include "image/SettingsState.h"
#include "image/TableBlock.h"
#include "support/AppFixture.h"

namespace {

// Checks the byte layout of the editable tables against fixed spans and then against each other.
// The fixture defines the byte positions, size() stores the two 3-D map sizes in the shared
// settings, and imageTables() builds its blocks from both, so a size must be set before the tables
// are fetched. The second test repeats this for each pair of offered sizes and lets the tables
// claim their bytes one by one, which exposes an overlap with the names of both sides.
class TableBlocks : public testing_support::AppFixture {
protected:
    TableBlocks() {
        // Must run before any block is asked for, since the positions come from these definitions;
        // gtest builds a new fixture for each test, so it runs for both.
        image::Set_StandAlone_ScrollFactors();
        image::byteDefinitions().Fuel_RPM_table_rows = image::kTableRows;
    }
    // The list name must exist, because the result of the lookup is used without a check.
    static const std::vector<image::MapSize> &sizesOf(const char *list) {
        return image::optionList(list)->sizes;
    }
    static void size(const image::MapSize &fuel, const image::MapSize &ignition) {
        image::SettingsState &s = image::settingsState();
        s.Fuel_3D_cols = int16_t(fuel.columns);
        s.Fuel_3D_rows = int16_t(fuel.rows);
        s.Ign_3D_cols = int16_t(ignition.columns);
        s.Ign_3D_rows = int16_t(ignition.rows);
    }
};

TEST_F(TableBlocks, EachTableStartsAndEndsWhereTheByteMapsSay) {
    // 2 + 19 + 18 + 342 = 381 bytes from 256 end at 636, and 2 + 18 + 11 + 198 = 229 bytes from
    // 653 end at 881.
    size({19, 18}, {18, 11});
    const std::map<std::string, std::pair<int, int>> spans = {
        {"ignition correction", {191, 211}},
        {"fuel MAP", {100, 120}},
        {"fuel RPM", {133, 153}},
        {"lambda", {154, 170}},
        {"PWM1", {896, 916}},
        {"PWM2", {917, 937}},
        {"PWM3", {938, 958}},
        {"PWM4", {959, 979}},
        // Counts, steps and cells: 2 + 19 + 18 + 19 x 18 bytes, 2 + 18 + 11 + 18 x 11.
        {"fuel 3-D map", {256, 636}},
        {"ignition 3-D map", {653, 881}},
        {"PWM2 fuel correction", {46, 58}},
    };
    const std::vector<image::NamedTable> tables = image::imageTables();
    // Equal counts together with the name check below catch a table missing on either side.
    ASSERT_EQ(tables.size(), spans.size());
    for (const image::NamedTable &t : tables) {
        // Stops here on an unknown name, because at() would throw for it.
        ASSERT_TRUE(spans.count(t.name)) << t.name;
        EXPECT_EQ(std::make_pair(t.block.firstByte(), t.block.lastByte()), spans.at(t.name)) << t.name;
    }
}

TEST_F(TableBlocks, EveryTableLiesInsideTheImageAndNoTwoShareAByte) {
    // Bytes of the image that lie between the maps and belong to no grid.
    const std::pair<const char *, std::pair<int, int>> reserved[] = {
        {"per-cylinder ignition trims", {643, 652}},
    };
    // The bytes after the ignition map up to 883 are its room (the defaults clear them).
    constexpr int kIgnitionRoomEnd = 883;
    for (const image::MapSize &fuel : sizesOf("FUEL_3D_MAP_Size_Combo"))
        for (const image::MapSize &ignition : sizesOf("Ign_3D_MAP_Size_Combo")) {
            size(fuel, ignition);
            const std::string sizes = std::to_string(fuel.columns) + "x" + std::to_string(fuel.rows) + " / " +
                                      std::to_string(ignition.columns) + "x" + std::to_string(ignition.rows);
            // Made anew for each size pair, or the claims of the previous sizes would count as
            // overlaps.
            std::vector<std::string> owner(core::kImageSize);
            const auto claim = [&](const std::string &name, int first, int last) {
                // A failed ASSERT leaves only this lambda, not the test, but it does keep the loop
                // below from indexing outside owner.
                ASSERT_GE(first, 0) << name << " " << sizes;
                ASSERT_LT(last, core::kImageSize) << name << " " << sizes;
                ASSERT_LE(first, last) << name << " " << sizes;
                for (int i = first; i <= last; ++i) {
                    EXPECT_EQ(owner[size_t(i)], "") << name << " shares byte " << i << " (" << sizes << ")";
                    owner[size_t(i)] = name;
                }
            };
            // The reserved span goes first, so a map that grows into it is reported as sharing its
            // bytes.
            for (const auto &[name, span] : reserved)
                claim(name, span.first, span.second);
            for (const image::NamedTable &t : image::imageTables()) {
                const image::TableBlock &b = t.block;
                claim(t.name, b.firstByte(), b.lastByte());
                // Every cell a grid edits lies in its own block.
                const int firstCol = b.shape == image::TableBlock::Shape::Map ? 1 : b.valueCol();
                const int lastCol = b.shape == image::TableBlock::Shape::Map ? b.cols() : b.valueCol();
                for (int r = 1; r <= b.rows(); ++r)
                    for (int c = firstCol; c <= lastCol; ++c) {
                        const std::optional<int> i = b.cellByte(r, c);
                        ASSERT_TRUE(i) << t.name << " cell " << r << "," << c;
                        EXPECT_TRUE(*i >= b.firstByte() && *i <= b.lastByte())
                            << t.name << " cell " << r << "," << c;
                    }
                // Rows count from 1 to rows(), so the row on either side must give no byte;
                // otherwise an edit there could land in a neighbouring table.
                EXPECT_FALSE(b.cellByte(b.rows() + 1, lastCol)) << t.name << ": a row past the table";
                EXPECT_FALSE(b.cellByte(0, lastCol)) << t.name << ": the header row";
            }
            // The overlap check cannot see a map that runs past its room into unclaimed bytes, so
            // the end is tested separately; 18 x 11 ends at 881.
            EXPECT_LE(image::ignitionMap3D().lastByte(), kIgnitionRoomEnd) << sizes;
        }
}

} // namespace
