// The eleven grids of the image install through the one table description: a digit
// typed into a table's first cell edits that table's byte, marked, and no other.
#include <gtest/gtest.h>

#include "core/ImageSize.h"
#include "image/ImageState.h"
#include "image/TableBlock.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/Map3DViews.h"
#include "mainwin/PwmPages.h"
#include "mainwin/Tables2D.h"
#include "settings/SettingsFixture.h"

namespace {

constexpr int kDigit1 = 49;

class GridBlocks : public testing_support::SettingsFixture {
protected:
    GridBlocks() : main(mainwin::MainWindowParts::built()) {
        main.Init_Tabs();
        main.Update_All();
        window();
    }
    std::vector<int> marked() const {
        std::vector<int> out;
        for (int i = 0; i < core::kImageSize; ++i)
            if (image::imageState().CardByte_marks[size_t(i)]) out.push_back(i);
        return out;
    }
    mainwin::MainWindowParts main;
};

TEST_F(GridBlocks, ATypedDigitEditsItsOwnTablesByteOnly) {
    mainwin::Tables2D &t = main.tables2d();
    mainwin::PwmPages &p = main.pwm();
    mainwin::Map3DViews &m = main.maps3d();
    const auto pwmCol = [&p](int k) { return p.PWM_MAP_Grid.byIndex(k).cols() - 1; };
    // Row 1's byte in the box's byte layout: the value tables' first bytes, a map block's
    // first cell after its counts and steps (PWM2 correction: 46 + counts 2, steps 1 + 5).
    const struct {
        const char *table;
        ui::Grid &grid;
        int col;
        int byte;
    } cases[] = {
        {"ignition correction", t.Ig_2ndMAP_Grid, image::kTableValueCol, 191},
        {"fuel MAP", t.Fuel_MAP_Grid, image::kTableValueCol, 100},
        {"fuel RPM", t.Fuel_RPM_Grid, image::kTableValueCol, 133},
        {"lambda", t.Fuel_Lambda_Grid, image::kTableValueCol, 154},
        {"PWM1", p.PWM_MAP_Grid.byIndex(1), pwmCol(1), 896},
        {"PWM2", p.PWM_MAP_Grid.byIndex(2), pwmCol(2), 917},
        {"PWM3", p.PWM_MAP_Grid.byIndex(3), pwmCol(3), 938},
        {"PWM4", p.PWM_MAP_Grid.byIndex(4), pwmCol(4), 959},
        {"fuel 3-D map", m.Fuel_3D_Grid, 1, image::fuelMapBlock().cellByte(1, 1)},
        {"ignition 3-D map", m.Ignition_3D_Grid, 1, image::ignitionMapBlock().cellByte(1, 1)},
        {"PWM2 fuel correction", window().outputs().PWM2_FuelCorr_grid, 1, 54},
    };
    ASSERT_EQ(std::size(cases), image::imageTables().size());
    for (const auto &c : cases) {
        image::imageState().CardByte_marks = {};
        c.grid.setRow(2);
        c.grid.setRow(1);
        c.grid.setCol(c.col);
        int key = kDigit1;
        c.grid.onKeyUp(key, 0);
        EXPECT_EQ(marked(), std::vector<int>{c.byte}) << c.table;
    }
}

} // namespace
