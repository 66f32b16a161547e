// A narrow 2-D table keeps its first (value) column in view when its current cell is the
// next column, partly shown; a cell out of view is still scrolled to; a grid sized to its
// rows shows them all; a user's scroll reaches the model.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTableWidget>

#include "platform/Platform.h"
#include "support/QtViews.h"
#include "ui/Grid.h"
#include "ui/qt/QtViewHost.h"

namespace {

class NarrowGridForm : public ui::Form {
public:
    NarrowGridForm() : ui::Form("NarrowGridForm") {
        move(0, 0, 6000, 4000);
        grid.move(150, 150, 1800, 2500);
        add({&grid});
        grid.setFixedRows(1);
        grid.setFixedCols(0);
        for (int c = 0; c < grid.cols(); ++c)
            grid.setColWidth(c, 1200);
    }
    ui::Grid grid{"grid", 12, 6};
};

// Six short rows in a grid just their height, as the tuning window's small tables are.
class ShortRowsForm : public ui::Form {
public:
    ShortRowsForm() : ui::Form("ShortRowsForm") {
        move(0, 0, 6000, 4000);
        grid.move(150, 150, 1600, 6 * 250 + 50);
        add({&grid});
        grid.setFixedRows(1);
        grid.setFixedCols(0);
        for (int c = 0; c < grid.cols(); ++c)
            grid.setColWidth(c, 750);
    }
    ui::Grid grid{"grid", 6, 2};
};

class GridScroll : public testing_support::QtViewsFixture {
protected:
    QTableWidget *shownTable(NarrowGridForm &f) {
        f.show();
        ui::qt::flushRedraws();
        return qobject_cast<QTableWidget *>(views->windowOf(f)->widgetOf(f.grid));
    }
};

TEST_F(GridScroll, PartlyShownCurrentCellKeepsTheFirstColumnInView) {
    NarrowGridForm &f = ui::form<NarrowGridForm>();
    f.grid.setCell(3, 1);
    QTableWidget *table = shownTable(f);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->horizontalScrollBar()->value(), 0);
    f.grid.setCell(4, 1);
    ui::qt::flushRedraws();
    EXPECT_EQ(table->horizontalScrollBar()->value(), 0);
}

TEST_F(GridScroll, CellOutOfViewIsScrolledTo) {
    NarrowGridForm &f = ui::form<NarrowGridForm>();
    QTableWidget *table = shownTable(f);
    ASSERT_NE(table, nullptr);
    f.grid.setCell(11, 5);
    ui::qt::flushRedraws();
    EXPECT_GT(table->horizontalScrollBar()->value(), 0);
    EXPECT_GT(table->verticalScrollBar()->value(), 0);
}

TEST_F(GridScroll, GridSizedToItsRowsShowsThemAllWithoutScrollBars) {
    ShortRowsForm &f = ui::form<ShortRowsForm>();
    f.show();
    ui::qt::flushRedraws();
    auto *table = qobject_cast<QTableWidget *>(views->windowOf(f)->widgetOf(f.grid));
    ASSERT_NE(table, nullptr);
    for (int r = 0; r < f.grid.rows(); ++r)
        EXPECT_EQ(table->rowHeight(r), platform::twipsToPixels(f.grid.rowHeight(r))) << r;
    EXPECT_EQ(table->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
}

TEST_F(GridScroll, AUsersScrollMovesTheFirstRowAndColumnInView) {
    NarrowGridForm &f = ui::form<NarrowGridForm>();
    QTableWidget *table = shownTable(f);
    ASSERT_NE(table, nullptr);
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
    EXPECT_EQ(f.grid.topRow(), table->rowAt(0));
    EXPECT_EQ(f.grid.leftCol(), table->columnAt(0));
    EXPECT_GT(f.grid.topRow(), 1);
    EXPECT_GT(f.grid.leftCol(), 0);
    EXPECT_EQ(f.grid.colPos(f.grid.leftCol()), 0) << "no fixed column before it";

    // Back at the top: the first row after the fixed one.
    table->verticalScrollBar()->setValue(0);
    EXPECT_EQ(f.grid.topRow(), 1);
}

} // namespace
