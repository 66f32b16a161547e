// A click on a grid's cell moves the current cell in one step, so the cell-change
// handler runs once and sees the new row and column together.
#include <gtest/gtest.h>

#include <array>

#include "core/Failure.h"
#include "ui/Grid.h"

namespace {

TEST(GridModel, SettingTheCellMovesRowAndColumnTogether) {
    ui::Grid g("g", 4, 4);
    int changes = 0, entries = 0;
    g.onRowColChange = [&] { ++changes; };
    g.onEnterCell = [&] { ++entries; };
    g.setRowSel(3);
    g.setCell(2, 3);
    EXPECT_EQ((std::array{g.row(), g.col(), g.rowSel(), g.colSel()}), (std::array{2, 3, 2, 3}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(entries, 1);
    g.setCell(2, 3);
    EXPECT_EQ(changes, 1) << "the same cell runs nothing";
    EXPECT_THROW(g.setCell(4, 0), core::Failure);
}

} // namespace
