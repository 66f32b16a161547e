// The operating point on the main window's maps: the 3-D maps' marker colour and
// live-adjust buttons, the marker and frame placed on the grid as it lies now, the live
// cells, and the row frames of the 2-D tables and PWM maps by the current tabs.
#include <gtest/gtest.h>

#include "LogWindowFixture.h"
#include "core/Context.h"
#include "core/CoreState.h"
#include "image/CardImage.h"
#include "image/ImageState.h"
#include "image/MapBlock.h"
#include "image/SettingsState.h"
#include "logging/LiveRows.h"
#include "logging/LogState.h"
#include "mainwin/FuelPages.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/Map3DViews.h"
#include "mainwin/OperatingPointMarks.h"
#include "mainwin/PwmPages.h"
#include "mainwin/Tables2D.h"
#include "settings/KV_settings.h"
#include "support/SensorFixtures.h"

using namespace testing_support;

namespace {

constexpr int kRow = 10;
constexpr int kN = 4, kM = 3;
constexpr int kFuelBase = 256, kIgnBase = 653;
const QColor kGreen(0, 255, 0), kRed(255, 0, 0), kYellow(255, 255, 0);

class OperatingPointView : public LogWindowFixture {
protected:
    OperatingPointView() : main(mainwin::MainWindowParts::built()), w(log()), marks(main.operatingPoint()) {
        auto &s = image::settingsState();
        s.Ign_3D_cols = s.Fuel_3D_cols = kN;
        s.Ign_3D_rows = s.Fuel_3D_rows = kM;
        // Both maps load by a shown value: ignition by coolant, fuel by AUX1.
        s.Slot_Ign_load = 4;
        s.Slot_Fuel_load = 5;
        // The break-points are the image's: 500 rpm apart (steps of 8), loads 20 apart
        // (steps of 16 on sensors of gain 1.25). The grids' texts say otherwise on purpose: the
        // cursor never reads them.
        auto &core = app().core;
        core.Fuel_3D_base = kFuelBase;
        core.Ign_3D_base = kIgnBase;
        for (int base : {kFuelBase, kIgnBase}) {
            const image::MapBlock block{base, kN, kM};
            for (int c = 1; c <= kN; ++c)
                image::imageState().CardBytes[size_t(block.rpmStep(c))] = 8;
            for (int r = 1; r <= kM; ++r)
                image::imageState().CardBytes[size_t(block.loadStep(r))] = 16;
        }
        for (int slot : {4, 5}) {
            app().log.an_sel[size_t(slot)] = 30 + slot;
            setLinearSensor(30 + slot, "LIN", "1.25", "0", "0");
        }
        for (ui::Grid *g : {&ignitionGrid(), &fuelGrid()}) {
            g->setRows(kM + 1);
            g->setCols(kN + 1);
            g->setColWidth(0, 600);
            for (int c = 1; c <= kN; ++c) {
                g->setColWidth(c, 1000);
                g->setTextMatrix(0, c, QString::number(100 * c));
            }
            for (int r = 1; r <= kM; ++r)
                g->setTextMatrix(r, 0, QString::number(3 * r));
        }
    }
    ui::Grid &ignitionGrid() { return main.maps3d().Ignition_3D_Grid; }
    ui::Grid &fuelGrid() { return main.maps3d().Fuel_3D_Grid; }
    mainwin::FuelPages &fuel() { return main.fuel(); }
    void show(double rpm, double ignitionLoad, double fuelLoad = 20) {
        auto &log = app().log;
        log.session.LogArray.at(kRow, log.Signal_channel_RPM) = rpm;
        log.session.LogArray.at(kRow, log.Signal_channel_Coolant) = ignitionLoad;
        log.session.LogArray.at(kRow, log.Signal_channel_Aux1) = fuelLoad;
        w.cmd_Show_Current_DataPoint(kRow);
    }
    void narrowCellWindow(bool on) {
        uint8_t &flags = image::imageState().CardBytes[185];
        flags = on ? uint8_t(flags | 0x40) : uint8_t(flags & ~0x40);
    }
    std::pair<bool, bool> ignitionButtons() {
        return {fuel().plus_3D[1].enabled(), fuel().minus_3D[1].enabled()};
    }

    mainwin::MainWindowParts main;
    logwin::KV_Log &w;
    mainwin::OperatingPointMarks &marks;
};

TEST_F(OperatingPointView, TheCursorTurnsGreenNearACellAndTheButtonsFollowTheTableTools) {
    narrowCellWindow(true);
    // 1030 rpm: fraction 0.06; load 38 of 20..40: 0.9.
    show(1030, 38);
    EXPECT_TRUE(marks.Curser_IGN.visible());
    EXPECT_EQ(marks.Curser_IGN.backColor(), kGreen);
    EXPECT_EQ(ignitionButtons(), std::pair(true, true));

    // Halfway between two break-points: red, the buttons off.
    show(1250, 38);
    EXPECT_EQ(marks.Curser_IGN.backColor(), kRed);
    EXPECT_EQ(ignitionButtons(), std::pair(false, false));

    // While a tool runs, a point on a cell leaves the buttons as they are.
    fuel().plus_3D[0].setEnabled(false);
    show(1030, 38);
    EXPECT_EQ(marks.Curser_IGN.backColor(), kGreen);
    EXPECT_EQ(ignitionButtons(), std::pair(false, false));
    fuel().plus_3D[0].setEnabled(true);

    // The wide window: a load of 0 is near its break-point, 0.125 of the way is not far.
    narrowCellWindow(false);
    show(1100, 0);
    EXPECT_EQ(marks.Curser_IGN.backColor(), kGreen);
    // Above the last break-point: never on a cell.
    show(2600, 20);
    EXPECT_EQ(marks.Curser_IGN.backColor(), kRed);
    show(1000, 70);
    EXPECT_EQ(marks.Curser_IGN.backColor(), kRed);
    EXPECT_EQ(marks.Curser_3dfuel.backColor(), kGreen) << "the fuel map on its own";
}

TEST_F(OperatingPointView, MarkerAndFrameFollowTheGridWhereItLiesNow) {
    fuel().Update_size_Option.byIndex(2).setValue(true);
    ignitionGrid().move(300, 900, 5000, 1000);
    // 1250 rpm, load 28 of 20..40 on ignition.
    show(1250, 28);
    const int gL = 300, gT = 900, rowTop = 240; // header row 240 high by default
    EXPECT_EQ(marks.Curser_IGN.left(), gL + 1600 + 275 + 245);
    EXPECT_EQ(marks.Curser_IGN.top(), gT + rowTop + 115 + 78);
    const ui::Shape &top = marks.IGN_Curser_frame[1];
    EXPECT_TRUE(top.visible());
    EXPECT_EQ(top.backColor(), kRed) << "live data";
    EXPECT_EQ((std::array{top.left(), top.top(), top.width(), top.height()}),
              (std::array{gL + 1600, gT + rowTop, 1070, 50}));
    EXPECT_EQ(marks.IGN_Curser_frame[3].left(), gL + 3600);
    EXPECT_EQ(marks.IGN_Curser_frame[0].top(), gT + rowTop + 2 * 240);

    // The re-layout moves the grid: the next placement follows it.
    ignitionGrid().move(120, 660, 5000, 1000);
    show(1250, 28);
    EXPECT_EQ(marks.IGN_Curser_frame[1].left(), 120 + 1600);

    // Click data colours the frame yellow; the fuel map's frame is its own length.
    app().logView.Click_data_mode = true;
    show(1250, 28, 30);
    EXPECT_EQ(marks.IGN_Curser_frame[2].backColor(), kYellow);
    EXPECT_EQ(marks.FUEL_Curser_frame[0].backColor(), kYellow);
    EXPECT_EQ(marks.FUEL_Curser_frame[0].width(), 1050);
}

TEST_F(OperatingPointView, LiveCellsFollowTheBlockSizeAndStayInsideTheMap) {
    const logging::LiveCellBlock &core = logging::liveRows().cells;
    const auto ignition = [&] {
        return std::array{core.Live_cell_ign_col, core.Live_cell_ign_row, core.Live_cell_ign_col_end,
                          core.Live_cell_ign_row_end};
    };
    fuel().Option1.byIndex(3).setValue(true);
    // 3x3 at the last bracket and the last load point.
    show(1800, 60);
    EXPECT_EQ(ignition(), (std::array<int16_t, 4>{3, 2, kN, kM}));
    // 1x1: the end values stay.
    fuel().Update_size_Option.byIndex(1).setValue(true);
    show(1300, 25);
    EXPECT_EQ(ignition(), (std::array<int16_t, 4>{3, 1, kN, kM}));
    // Above the last break-points: the last cell.
    show(9000, 99);
    EXPECT_EQ(ignition(), (std::array<int16_t, 4>{kN, kM, kN, kM}));
    // 2x2 below the first break-points.
    fuel().Update_size_Option.byIndex(2).setValue(true);
    show(100, 5);
    EXPECT_EQ(ignition(), (std::array<int16_t, 4>{1, 1, 1, 1}));
    EXPECT_EQ(core.Live_cell_fuel_col, 1);
    EXPECT_EQ(core.Live_cell_fuel_row, 1);
}

TEST_F(OperatingPointView, RowFramesMarkTheCurrentTableOnly) {
    auto &s = image::settingsState();
    auto &tables = main.tables2d();
    auto &pwm = main.pwm();
    main.Init_Tabs(); // fills the tuning settings' load lists
    auto &kv = ui::form<settings::KV_settings>();
    kv.pwm_combo[1].setListIndex(7);
    pwm.PWM_MAP_Grid.byIndex(1).setRows(22);
    tables.Fuel_MAP_Grid.setRows(21);
    const auto at = [](const ui::Shape &shape) { return std::pair(shape.left(), shape.top()); };
    const auto cellOf = [](const ui::Grid &g, int c, int r, int down) {
        return std::pair(g.left() + g.colPos(c) + 25, g.top() + g.rowPos(r) + down);
    };

    // PWM map 1 by RPM: column 1, 90 twips down; the fuel table by slot 99 alike, 100 down.
    pwm.SSTab_PWM.setTab(0);
    main.ignition().SSTab_Ignition.setTab(2);
    fuel().SSTab_Fuel.setTab(1);
    s.Slot_Fuel_comp1 = 99;
    show(1750, 20);
    const ui::Shape &pwm1 = marks.Curser_PWM.byIndex(1);
    EXPECT_TRUE(pwm1.visible());
    EXPECT_EQ(at(pwm1), cellOf(pwm.PWM_MAP_Grid.byIndex(1), 1, 5, 90));
    const ui::Shape &fuelMap = marks.Curser_fuel_table.byIndex(1);
    EXPECT_TRUE(fuelMap.visible());
    EXPECT_EQ(at(fuelMap), cellOf(tables.Fuel_MAP_Grid, 1, 5, 100));
    EXPECT_FALSE(marks.Curser_IGN.visible()) << "the 3-D maps are not in front";
    EXPECT_FALSE(marks.Curser_3dfuel.visible());

    // The compensation's tab and the old fuel table mark nothing: the frames stay.
    pwm.SSTab_PWM.setTab(1);
    fuel().SSTab_Fuel.setTab(3);
    show(3000, 20);
    EXPECT_EQ(at(pwm1), cellOf(pwm.PWM_MAP_Grid.byIndex(1), 1, 5, 90));
    EXPECT_EQ(at(fuelMap), cellOf(tables.Fuel_MAP_Grid, 1, 5, 100));

    // A load entry without a rule hides the frame: the empty entry, a slot of 8..98.
    pwm.SSTab_PWM.setTab(0);
    kv.pwm_combo[1].setListIndex(6);
    fuel().SSTab_Fuel.setTab(1);
    s.Slot_Fuel_comp1 = 50;
    show(3000, 20);
    EXPECT_FALSE(pwm1.visible());
    EXPECT_FALSE(fuelMap.visible());

    // Slot 0 marks the header row.
    s.Slot_Fuel_comp1 = 0;
    show(3000, 20);
    EXPECT_TRUE(fuelMap.visible());
    EXPECT_EQ(at(fuelMap), cellOf(tables.Fuel_MAP_Grid, 2, 0, 100));
}

} // namespace
