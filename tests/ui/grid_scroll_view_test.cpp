// A narrow 2-D table keeps its first (value) column in view when its current cell is the
// next column, partly shown; a cell out of view is still scrolled to; a grid sized to its
// rows shows them all; a user's scroll reaches the model; a scrolled map grid keeps its
// header row and column, and the operating-point marks placed from the model sit on
// their cells; a cursor stepping through the grid, scrolling it or not, and a user's
// scroll repaint part of it and leave on the screen the grid drawn whole.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <utility>
#include <vector>

#include "logging/CursorFrame.h"
#include "platform/Platform.h"
#include "support/PaintedRegion.h"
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

// A map grid: break-points in the header row and column, cells the 3-D maps' size.
class MapGridForm : public ui::Form {
public:
    MapGridForm() : ui::Form("MapGridForm") {
        move(0, 0, 9000, 6000);
        grid.move(300, 200, 4000, 2400);
        add({&grid});
        for (int c = 0; c < grid.cols(); ++c)
            grid.setColWidth(c, 550);
        for (int r = 0; r < grid.rows(); ++r)
            grid.setRowHeight(r, 230);
    }
    ui::Grid grid{"grid", 13, 17};
};

logging::GridGeometry geometryOf(const ui::Grid &g) {
    logging::GridGeometry geo{g.left(), g.top(), g.width(), g.height(), g.cols(), g.rows(), {}, {}, {}};
    geo.colPos = [&g](int c) -> std::optional<int> { return g.colPos(c); };
    geo.rowPos = [&g](int r) -> std::optional<int> { return g.rowPos(r); };
    geo.col2Width = g.colWidth(2);
    return geo;
}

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
    const int belowFixed = table->rowViewportPosition(0) + table->rowHeight(0);
    EXPECT_EQ(f.grid.topRow(), table->rowAt(belowFixed));
    EXPECT_EQ(f.grid.leftCol(), table->columnAt(0));
    EXPECT_GT(f.grid.topRow(), 1);
    EXPECT_GT(f.grid.leftCol(), 0);
    EXPECT_EQ(f.grid.colPos(f.grid.leftCol()), 0) << "no fixed column before it";

    // Back at the top: the first row after the fixed one.
    table->verticalScrollBar()->setValue(0);
    EXPECT_EQ(f.grid.topRow(), 1);
}

TEST_F(GridScroll, AScrolledMapKeepsItsHeadersAndTheMarksSitOnTheirCells) {
    MapGridForm &f = ui::form<MapGridForm>();
    f.show();
    ui::qt::flushRedraws();
    auto *table = qobject_cast<QTableWidget *>(views->windowOf(f)->widgetOf(f.grid));
    ASSERT_NE(table, nullptr);
    table->verticalScrollBar()->setValue(4);
    table->horizontalScrollBar()->setValue(5);
    ui::qt::flushRedraws();
    ASSERT_EQ(f.grid.topRow(), 5);
    ASSERT_EQ(f.grid.leftCol(), 6);

    // The cell under a point given in twips on the form.
    const auto cellAt = [&](int x, int y) {
        const QPoint inTable(platform::twipsToPixels(x - f.grid.left()),
                             platform::twipsToPixels(y - f.grid.top()));
        const QModelIndex i = table->indexAt(table->viewport()->mapFrom(table, inTable));
        return std::pair{i.row(), i.column()};
    };
    // The break-points stay in view beside the scrolled cells.
    EXPECT_EQ(cellAt(f.grid.left() + 275, f.grid.top() + 115), std::pair(0, 0));
    EXPECT_EQ(cellAt(f.grid.left() + f.grid.colPos(7) + 275, f.grid.top() + 115), std::pair(0, 7));
    EXPECT_EQ(cellAt(f.grid.left() + 275, f.grid.top() + f.grid.rowPos(6) + 115), std::pair(6, 0));

    const logging::GridGeometry geo = geometryOf(f.grid);
    const struct { int col, row; } cells[] = {{6, 5}, {7, 6}, {9, 8}, {11, 9}};
    for (const auto &cell : cells) {
        const logging::CursorPlacement p = logging::placeCursor(
            geo, logging::MapKind::Fuel, logging::BlockSize::One, cell.col, cell.row, 0.0, 0.0, 16, 12);
        ASSERT_TRUE(p.marker) << cell.col << "," << cell.row;
        EXPECT_EQ(cellAt(p.marker->first, p.marker->second), std::pair(cell.row, cell.col)) << "marker";
        ASSERT_TRUE(p.bars[1]);
        EXPECT_EQ(cellAt(p.bars[1]->left + 30, p.bars[1]->top + 30), std::pair(cell.row, cell.col))
            << "top bar";
        const auto frame = logging::rowFrameAt(geo, {cell.col, cell.row}, false);
        ASSERT_TRUE(frame);
        EXPECT_EQ(cellAt(frame->first, frame->second), std::pair(cell.row, cell.col)) << "row frame";
    }
}

TEST_F(GridScroll, ACursorAndItsScrollsRepaintPartOfTheGridAndMatchItDrawnWhole) {
    MapGridForm &f = ui::form<MapGridForm>();
    for (int r = 0; r < f.grid.rows(); ++r)
        for (int c = 0; c < f.grid.cols(); ++c)
            f.grid.setTextMatrix(r, c, QString::number(r * c));
    f.grid.setCell(2, 2);
    f.show();
    ui::qt::flushRedraws();
    QCoreApplication::processEvents();
    auto *table = qobject_cast<QTableWidget *>(views->windowOf(f)->widgetOf(f.grid));
    ASSERT_NE(table, nullptr);
    testing_support::PaintedRegion paints;
    table->viewport()->installEventFilter(&paints);
    const QRegion everyCell(table->viewport()->rect());
    const auto paint = [&] {
        paints.take();
        ui::qt::flushRedraws();
        QCoreApplication::processEvents();
        return paints.take();
    };
    const auto step = [&](int r, int c) {
        f.grid.setCell(r, c);
        return paint();
    };

    const QRegion inView = step(3, 3);
    EXPECT_FALSE(inView.isEmpty());
    EXPECT_NE(inView.intersected(everyCell), everyCell) << "a step within view";
    EXPECT_EQ(testing_support::screenPixelsOffTheWholeDrawing(*table->viewport()), 0);

    // The cursor down, right, up and left one cell at a time, then across in jumps.
    std::vector<std::pair<int, int>> path;
    for (int r = 4; r < f.grid.rows(); ++r)
        path.emplace_back(r, 3);
    for (int c = 4; c < f.grid.cols(); ++c)
        path.emplace_back(f.grid.rows() - 1, c);
    for (int r = f.grid.rows() - 2; r >= 1; --r)
        path.emplace_back(r, f.grid.cols() - 1);
    for (int c = f.grid.cols() - 2; c >= 1; --c)
        path.emplace_back(1, c);
    for (const auto &cell : {std::pair(12, 16), std::pair(1, 1), std::pair(9, 2), std::pair(3, 14),
                             std::pair(12, 1), std::pair(2, 2)})
        path.push_back(cell);
    int partScrolls = 0, scrolls = 0;
    for (const auto &[r, c] : path) {
        const int top = f.grid.topRow(), left = f.grid.leftCol();
        const QRegion painted = step(r, c);
        if (f.grid.topRow() != top || f.grid.leftCol() != left) {
            ++scrolls;
            if (painted.intersected(everyCell) != everyCell) ++partScrolls;
        }
        EXPECT_EQ(testing_support::screenPixelsOffTheWholeDrawing(*table->viewport()), 0)
            << "cursor at " << r << "," << c;
    }
    EXPECT_GT(scrolls, 4);
    EXPECT_GT(partScrolls, 4) << "a scroll moves the pixels";

    // A user's scroll both ways, by one line and by several.
    for (QScrollBar *bar : {table->verticalScrollBar(), table->horizontalScrollBar()})
        for (const int value : {1, 2, bar->maximum(), bar->maximum() - 1, 0, bar->maximum(), 0}) {
            bar->setValue(value);
            paint();
            EXPECT_EQ(testing_support::screenPixelsOffTheWholeDrawing(*table->viewport()), 0)
                << "scrolled to " << value;
        }
}

} // namespace
