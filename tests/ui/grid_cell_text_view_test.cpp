// Texts of the designed widths are drawn whole: a map grid's cells of 500 to 750 twips
// and a one-line label of 225 twips hold their texts in the windows' font.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTableWidget>

#include "platform/Platform.h"
#include "support/QtViews.h"
#include "ui/Grid.h"
#include "ui/qt/DesignFont.h"
#include "ui/qt/QtViewHost.h"

namespace {

struct Cell {
    int widthTwips;
    QString text;
};
// The 3-D grids' rpm headers and cells, the 2-D tables' axis and value columns, the PWM
// maps' and the fuel-correction table's values.
const Cell kCells[] = {{500, "15938"}, {510, "10000"}, {530, "25.5"}, {650, "-100.0"},
                       {600, "100.0"}, {750, "-25.6"}, {500, "0.31"}};

class CellForm : public ui::Form {
public:
    CellForm() : ui::Form("CellForm") {
        move(0, 0, 9000, 3000);
        grid.move(150, 150, 8000, 1000);
        add({&grid});
        grid.setFixedRows(0);
        grid.setFixedCols(0);
        for (int c = 0; c < int(std::size(kCells)); ++c) {
            grid.setColWidth(c, kCells[c].widthTwips);
            grid.setTextMatrix(0, c, kCells[c].text);
        }
    }
    ui::Grid grid{"grid", 1, int(std::size(kCells))};
};

class GridCellText : public testing_support::QtViewsFixture {};

TEST_F(GridCellText, DesignedColumnsHoldTheirTextsWhole) {
    CellForm &f = ui::form<CellForm>();
    f.show();
    ui::qt::flushRedraws();
    auto *table = qobject_cast<QTableWidget *>(views->windowOf(f)->widgetOf(f.grid));
    ASSERT_NE(table, nullptr);
    table->clearSelection();
    table->setCurrentCell(-1, -1);
    const QImage picture = table->viewport()->grab().toImage();
    const QFontMetrics metrics(table->font());
    for (int c = 0; c < int(std::size(kCells)); ++c) {
        SCOPED_TRACE(kCells[c].text.toStdString());
        const QRect cell = table->visualRect(table->model()->index(0, c));
        int first = -1, last = -1;
        for (int x = cell.left(); x <= cell.right(); ++x)
            for (int y = cell.top(); y < cell.bottom(); ++y)
                if (qGray(picture.pixel(x, y)) < 128) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        ASSERT_GE(first, 0) << "the text is drawn";
        EXPECT_GE(last - first + 1, metrics.horizontalAdvance(kCells[c].text) - 3) << "not elided";
        EXPECT_LT(last, cell.right()) << "not cut at the cell's edge";
    }
}

TEST(DesignFont, LabelsOfTheDesignedHeightHoldOneLine) {
    const QFontMetrics metrics(ui::qt::designFont());
    EXPECT_LE(metrics.height(), platform::twipsToPixels(225)) << "the table control's \"min max\" label";
    EXPECT_LE(metrics.horizontalAdvance("min          max"), platform::twipsToPixels(1215));
}

} // namespace
