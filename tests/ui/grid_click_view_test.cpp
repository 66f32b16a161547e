// A click on a grid's cell as its view reports it: the press reaches the grid's mouse
// handler first, then the current cell moves in one step, so the cell-change handler
// runs once and sees the new row and column together.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>

#include "support/QtViews.h"
#include "ui/Grid.h"
#include "ui/qt/QtViewHost.h"

namespace {

// Drives a five by five grid through its Qt table with simulated mouse events and compares what
// the grid's model and handlers report. The form must be shown and its redraws flushed before cell
// positions are read from the table. The last test works on a ui::Grid alone, without a view, to
// pin down the setCell rule that a click relies on.
class GridForm : public ui::Form {
public:
    GridForm() : ui::Form("GridForm") {
        move(0, 0, 6000, 4000);
        grid.move(150, 150, 5000, 3000);
        add({&grid});
    }
    ui::Grid grid{"grid", 5, 5};
};

class GridClick : public testing_support::QtViewsFixture {};

TEST_F(GridClick, ThePressComesFirstAndTheCellMovesOnce) {
    GridForm &f = ui::form<GridForm>();
    QStringList seen;
    f.grid.mouse.onMouseDown = [&](int button, int, int, int) { seen << QString("press %1").arg(button); };
    // Reads the position inside the handler, so a move done as row first and column second would
    // leave two entries, the first with a stale column.
    f.grid.onRowColChange = [&] { seen << QString("cell %1,%2").arg(f.grid.row()).arg(f.grid.col()); };
    f.show();
    ui::qt::flushRedraws();
    auto *table = qobject_cast<QTableWidget *>(views->windowOf(f)->widgetOf(f.grid));
    ASSERT_NE(table, nullptr);

    const QRect cell = table->visualRect(table->model()->index(3, 2));
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
    // table itself.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(seen, (QStringList{"press 1", "cell 3,2"}));
}

TEST_F(GridClick, ADragSelectsTheBlockFromThePressedCell) {
    GridForm &f = ui::form<GridForm>();
    f.show();
    ui::qt::flushRedraws();
    auto *table = qobject_cast<QTableWidget *>(views->windowOf(f)->widgetOf(f.grid));
    ASSERT_NE(table, nullptr);
    const auto centre = [&](int r, int c) { return table->visualRect(table->model()->index(r, c)).center(); };
    // Down and right, up and left, and along one row: the pressed cell must stay the anchor even
    // when the drag runs backwards.
    const struct { int fromRow, fromCol, toRow, toCol; } drags[] = {{1, 1, 2, 2}, {3, 3, 2, 2}, {2, 1, 2, 3}};
    for (const auto &d : drags) {
        SCOPED_TRACE(
            QString("%1,%2 to %3,%4").arg(d.fromRow).arg(d.fromCol).arg(d.toRow).arg(d.toCol).toStdString());
        QTest::mousePress(table->viewport(), Qt::LeftButton, {}, centre(d.fromRow, d.fromCol));
        // The view is redrawn while the button is still down.
        ui::qt::flushRedraws();
        QTest::mouseMove(table->viewport(), centre(d.toRow, d.toCol));
        ui::qt::flushRedraws();
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, centre(d.toRow, d.toCol));
        ui::qt::flushRedraws();
        EXPECT_EQ((std::array{f.grid.row(), f.grid.col(), f.grid.rowSel(), f.grid.colSel()}),
                  (std::array{d.fromRow, d.fromCol, d.toRow, d.toCol}));
        const QList<QTableWidgetSelectionRange> shown = table->selectedRanges();
        // A single range means a solid block. From 3,3 to 2,2 it holds 2 x 2 = 4 cells, from 2,1
        // to 2,3 it holds 1 x 3 = 3.
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].rowCount() * shown[0].columnCount(),
                  (std::abs(d.toRow - d.fromRow) + 1) * (std::abs(d.toCol - d.fromCol) + 1));
    }
}

TEST(GridModel, SettingTheCellMovesRowAndColumnTogether) {
    ui::Grid g("g", 4, 4);
    int changes = 0, entries = 0;
    g.onRowColChange = [&] { ++changes; };
    g.onEnterCell = [&] { ++entries; };
    // Stretches the selection first, so that the check on rowSel shows setCell pulling it back to
    // the new cell.
    g.setRowSel(3);
    g.setCell(2, 3);
    EXPECT_EQ((std::array{g.row(), g.col(), g.rowSel(), g.colSel()}), (std::array{2, 3, 2, 3}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(entries, 1);
    g.setCell(2, 3);
    EXPECT_EQ(changes, 1) << "the same cell runs nothing";
    // Four rows are numbered 0 to 3, so 4 is the first one refused.
    EXPECT_THROW(g.setCell(4, 0), core::Failure);
}

} // namespace
