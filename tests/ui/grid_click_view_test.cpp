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
    f.grid.onRowColChange = [&] { seen << QString("cell %1,%2").arg(f.grid.row()).arg(f.grid.col()); };
    f.show();
    ui::qt::flushRedraws();
    auto *table = qobject_cast<QTableWidget *>(views->windowOf(f)->widgetOf(f.grid));
    ASSERT_NE(table, nullptr);

    const QRect cell = table->visualRect(table->model()->index(3, 2));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(seen, (QStringList{"press 1", "cell 3,2"}));
}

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
