// The 3-D maps of the main window: the refresh's count and step repairs, the axes, the
// cells' texts and colours, the verify overlay and the fuel-verify window, the chart
// window and the grids' layout.
#include "core/CoreState.h"
#include "image/ImageState.h"
#include "image/SettingsState.h"
#include "mainwin/CommPanel.h"
#include "mainwin/DeveloperRow.h"
#include "mainwin/FuelPages.h"
#include "mainwin/Graph3DWindow.h"
#include "mainwin/KV_Verify_frm.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/Map3DViews.h"
#include "mainwin/MapGridSizes.h"
#include "settings/SettingsFixture.h"
#include "support/FakePlatform.h"
#include "support/RefreshProbe.h"
#include "ui/Env.h"

namespace {

using testing_support::SettingsFixture;

// Holds a colour as three plain numbers, so that expectations compare and print red, green and
// blue; the alpha of the QColor is dropped in rgbOf.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb &) const = default;
};
// Stands in the same namespace as Rgb, so that argument-dependent lookup lets a failed EXPECT_EQ
// print the colour as (r,g,b).
std::ostream &operator<<(std::ostream &os, const Rgb &c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}
Rgb rgbOf(const QColor &c) {
    return {c.red(), c.green(), c.blue()};
}

// Index of the fuel block's rpm count byte in CardBytes. The rpm steps follow from kFuel + 1, and
// after 19 of them the load count lies at 256 + 19 + 1 = 276. The ignition block at 653 is laid
// out alike: 18 steps, then its load count at 653 + 19 = 672.
constexpr int kFuel = 256;
constexpr int kIgn = 653;
// The two messages differ in the table they name, so a test can tell which axis was repaired.
const QString kFuelRpmMessage =
    "Some errors in Fuel RPM table was automatically corrected. Double check and save the file";
const QString kFuelLoadMessage =
    "Some errors in Fuel Load table was automatically corrected. Double check and save the file";

class Map3DViews : public SettingsFixture {
protected:
    // Builds the tabs and runs one refresh, so that a test starts from sized grids. The messages
    // are cleared last, so that messages() holds what the test itself caused.
    Map3DViews() {
        // 19 x 18 fuel, 18 x 11 ignition, on filled lists.
        image::imageState().CardBytes[175] = 0;
        main().Init_Tabs();
        main().Update_All();
        fakes->messages->shown.clear();
    }
    // Returns a handle by value. maps() hands out a reference reached through such a temporary, so
    // the parts behind it have to outlive the handle.
    mainwin::MainWindowParts main() { return {}; }
    mainwin::Map3DViews &maps() { return main().maps3d(); }
    ui::Grid &fuelGrid() { return maps().Fuel_3D_Grid; }
    ui::Grid &ignGrid() { return maps().Ignition_3D_Grid; }
    // Gives direct access to the PC's image. A write here sets no mark and changes no grid text,
    // which is why the tests call Update_All before they look at the grids.
    uint8_t &byte(int i) { return image::imageState().CardBytes[size_t(i)]; }
    image::MapBlock fuelBlock() { return image::fuelMapBlock(); }
    QStringList messages() { return fakes->messages->texts(); }
};

// A step unit is 62.5 rpm and a header shows the running sum. The 3 is lowered to 2, so the steps
// 4, 4, 2, 0, 8 add up to 4, 8, 10, 10, 18 and give 250, 500, 625, 625, 1125.
TEST_F(Map3DViews, RpmStepsAreRepairedWithOneMessageAndShownAsCappedSums) {
    const uint8_t steps[] = {4, 4, 3, 0, 8};
    for (int i = 0; i < 5; ++i)
        byte(kFuel + 1 + i) = steps[i];
    main().Update_All();
    const QStringList headers = {"250", "500", "625", "625", "1125"};
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(fuelGrid().textMatrix(0, c), headers[c - 1]) << c;
    EXPECT_EQ(byte(kFuel + 3), 2);
    EXPECT_EQ(image::imageState().CardByte_marks[size_t(kFuel + 3)], 255)
        << "a repair is marked: the box lacks it";
    EXPECT_EQ(messages(), QStringList{kFuelRpmMessage});
    // The shown value is the header's rpm, 10 x 62.5 = 625, not the step byte of 2.
    EXPECT_EQ(image::settingsState().CardByte_shown_value[size_t(kFuel + 3)], 625);

    // The sums are now 1, 129 and 257. 1 x 62.5 = 62.5 is shown rounded up as 63; 257 is held at
    // 255, and 255 x 62.5 = 15937.5 is shown as 15938, up to the last column.
    byte(kFuel + 1) = 1;
    byte(kFuel + 2) = 128;
    byte(kFuel + 3) = 128;
    main().Update_All();
    EXPECT_EQ(fuelGrid().textMatrix(0, 1), "63");
    EXPECT_EQ(fuelGrid().textMatrix(0, 3), "15938") << "capped at 255";
    EXPECT_EQ(fuelGrid().textMatrix(0, 19), "15938");
    EXPECT_EQ(image::settingsState().Fuel_rpm_axis_max, 15938);
    EXPECT_EQ(image::settingsState().Fuel_grid_top_rpm, 15938) << "read after the axis is drawn";
}

// The first step is exempt from the repair that lowers a later 3 to 2. The same value goes into
// both steps, and just the second one brings the message.
TEST_F(Map3DViews, TheFirstLoadStepMayHoldAnyValue) {
    const image::MapBlock b = fuelBlock();
    byte(b.loadStep(1)) = 3;
    main().Update_All();
    EXPECT_EQ(byte(b.loadStep(1)), 3);
    EXPECT_TRUE(messages().isEmpty());
    byte(b.loadStep(2)) = 3;
    main().Update_All();
    EXPECT_EQ(byte(b.loadStep(2)), 2);
    EXPECT_EQ(messages(), QStringList{kFuelLoadMessage});
}

TEST_F(Map3DViews, CountBytesFollowTheSizeWithoutAMessage) {
    // Both counts are spoilt: 21 rpm columns where the size has 19, and 0 load rows where it has
    // 18. The refresh takes the size as right and rewrites the bytes.
    byte(kFuel) = 21;
    byte(kFuel + 19 + 1) = 0;
    main().Update_All();
    EXPECT_EQ(byte(kFuel), 19);
    EXPECT_EQ(byte(276), 18);
    // Changed bytes are marked, the box does not hold them yet.
    EXPECT_EQ(image::imageState().CardByte_marks[kFuel], 255);
    EXPECT_EQ(image::imageState().CardByte_marks[276], 255);
    // One more than the counts, for the header column and the header row: 19 + 1 and 18 + 1.
    EXPECT_EQ(fuelGrid().cols(), 20);
    EXPECT_EQ(fuelGrid().rows(), 19);
    EXPECT_EQ(byte(kIgn), 18);
    EXPECT_EQ(byte(kIgn + 19), 11);
    EXPECT_EQ(ignGrid().cols(), 19);
    EXPECT_TRUE(messages().isEmpty());
}

// Fuel codes 1 and 24 read as 1 + 0.06 x code, so 24 gives 2.44. From 25 on the code counts
// tenths, so 25 gives 2.5, and 0 is a case of its own. Ignition shows a fifth of the code: 255 / 5
// = 51.0.
TEST_F(Map3DViews, CellTextsFollowTheirCode) {
    const image::MapBlock b = fuelBlock();
    const std::pair<int, const char *> cases[] = {
        {0, "0.0"}, {1, "1.06"}, {24, "2.44"}, {25, "2.5"}, {255, "25.5"}};
    int c = 1;
    for (auto [value, text] : cases)
        byte(b.cellByte(2, c++)) = uint8_t(value);
    byte(image::ignitionMapBlock().cellByte(1, 1)) = 255;
    main().Update_All();
    c = 1;
    for (auto [value, text] : cases)
        EXPECT_EQ(fuelGrid().textMatrix(2, c++), text) << value;
    EXPECT_EQ(ignGrid().textMatrix(1, 1), "51.0");
}

TEST_F(Map3DViews, SchemesColourTheCellsAndTheSwatches) {
    const image::MapBlock b = fuelBlock();
    // The codes lie on both sides of the turn at 125. Below it red and green fit 125 + code, so
    // 124 gives 249; from it on green and blue fit 370 - code, so 125 gives 245. The swatches
    // match the end codes 0 and 255, with 125 and 115.
    byte(b.cellByte(1, 1)) = 124;
    byte(b.cellByte(1, 2)) = 125;
    byte(b.cellByte(1, 3)) = 255;
    byte(b.cellByte(1, 4)) = 1;
    byte(b.cellByte(1, 5)) = 3;
    main().Update_All();
    EXPECT_EQ(rgbOf(fuelGrid().cellBackColor(1, 1)), (Rgb{249, 249, 255}));
    EXPECT_EQ(rgbOf(fuelGrid().cellBackColor(1, 2)), (Rgb{255, 245, 245}));
    EXPECT_EQ(rgbOf(maps().Color_Low_frame[0].backColor()), (Rgb{125, 125, 255}));
    EXPECT_EQ(rgbOf(maps().Color_High_frame[0].backColor()), (Rgb{255, 115, 115}));

    maps().Color_3D_Check[2].setValue(true); // its click refreshes
    // The greys fit 255 - code / 2 with halves rounded to the even number: code 255 gives 127.5
    // and so 128, while codes 1 and 3 give 254.5 and 253.5, both 254.
    EXPECT_EQ(rgbOf(fuelGrid().cellBackColor(1, 3)), (Rgb{128, 128, 128}));
    EXPECT_EQ(rgbOf(fuelGrid().cellBackColor(1, 4)), (Rgb{254, 254, 254}));
    EXPECT_EQ(rgbOf(fuelGrid().cellBackColor(1, 5)), (Rgb{254, 254, 254}));

    // Column 3 of the rpm axis at 6000 rpm: 96 units.
    for (int i = 1; i <= 3; ++i)
        byte(b.rpmStep(i)) = 32;
    // The code 100 is 10.0 ms. At 6000 rpm a turn takes 10 ms and a four-stroke cycle 20 ms, so
    // the duty is 50 percent with sequential fuel and 100 percent without. The expected 254 and
    // 154 lie 2 apart for a percent of duty.
    byte(b.cellByte(1, 3)) = 100;
    main().Update_All(); // the headers the duty scheme reads
    // Taken while scheme 2 is on, so that the comparison after the loop shows scheme 3 leaving
    // this ignition cell as it was.
    const QColor ignBefore = ignGrid().cellBackColor(1, 1);
    for (int seq : {-1, 0}) {
        core().Sequential_fuel = int16_t(seq);
        // In the second round the box is already ticked. Unticking it first makes the tick a
        // change of value under the new Sequential_fuel.
        maps().Color_3D_Check[3].setValue(false);
        maps().Color_3D_Check[3].setValue(true);
        main().Update_All();
        EXPECT_EQ(fuelGrid().textMatrix(0, 3), "6000");
        EXPECT_EQ(rgbOf(fuelGrid().cellBackColor(1, 3)), seq ? (Rgb{255, 254, 254}) : (Rgb{255, 154, 154}));
    }
    EXPECT_EQ(ignGrid().cellBackColor(1, 1), ignBefore) << "the ignition map has no duty scheme";
    EXPECT_EQ(rgbOf(maps().Color_Low_frame[0].backColor()), (Rgb{154, 154, 255}));
}

TEST_F(Map3DViews, TheRefreshKeepsTheSelectionAndArmsTheCellEditor) {
    // The cursor cell and the far end of the selection differ, so a refresh that restored just the
    // cursor cell would fail here.
    fuelGrid().setRow(3);
    fuelGrid().setCol(4);
    fuelGrid().setRowSel(5);
    fuelGrid().setColSel(6);
    // Cleared first, so that the true read afterwards has to come from the refresh.
    ui::env().KeyEdit_replace = false;
    main().Update_All();
    EXPECT_EQ(fuelGrid().row(), 3);
    EXPECT_EQ(fuelGrid().col(), 4);
    EXPECT_EQ(fuelGrid().rowSel(), 5);
    EXPECT_EQ(fuelGrid().colSel(), 6);
    EXPECT_TRUE(ui::env().KeyEdit_replace);
}

// The overlay while a verify's refresh runs: box minus PC in the fuel-verify window,
// the deviation's colour in both grids.
TEST_F(Map3DViews, VerifyOverlayColoursTheDifferences) {
    const image::MapBlock b = fuelBlock();
    const int i = b.cellByte(1, 1), j = b.cellByte(1, 2);
    // Cell (1,1) holds 100 on the PC against 105 in the box: the difference of 5 is shown as 0.5
    // and is a deviation of 5 percent. Cell (1,2) holds 0 on the PC, which gives no base for a
    // percentage.
    byte(i) = 100;
    byte(j) = 0;
    app().box.Receive_image[size_t(i)] = 105;
    app().box.Receive_image[size_t(j)] = 30;
    // The mark alone brings no overlay: the first refresh still draws the ms colour, 125 + 100 =
    // 225.
    image::imageState().CardByte_marks[size_t(i)] = 255;
    image::imageState().CardByte_marks[size_t(j)] = 255;
    ui::Grid &verify = ui::form<mainwin::KV_Verify_frm>().Fuel_3D_Grid_Transform;

    main().Update_All();
    EXPECT_EQ(rgbOf(fuelGrid().cellBackColor(1, 1)), (Rgb{225, 225, 255})) << "no verify: ms colours";

    main().comm().Read_verify_mode = true;
    EXPECT_EQ(maps().Mid_3D_limit_txt[1].text(), "6") << "until the slider moves";
    main().Update_All();
    // A deviation of 5 lies under the limit of 6 and gets the pale colour; once the limit is 5 it
    // gets the strong one.
    EXPECT_EQ(rgbOf(fuelGrid().cellBackColor(1, 1)), (Rgb{255, 255, 128}));
    EXPECT_EQ(verify.textMatrix(1, 1), "0.5");
    EXPECT_EQ(rgbOf(verify.cellBackColor(1, 1)), (Rgb{255, 255, 128}));
    EXPECT_EQ(rgbOf(fuelGrid().cellBackColor(1, 2)), (Rgb{255, 224, 0})) << "p = -999";

    // Set to 6 first, so that the step to 5 is a change whatever value the slider started from.
    maps().Verify_limit_scroll.setValue(6);
    maps().Verify_limit_scroll.setValue(5); // the text follows and refreshes
    EXPECT_EQ(maps().Mid_3D_limit_txt[1].text(), "5");
    EXPECT_EQ(rgbOf(fuelGrid().cellBackColor(1, 1)), (Rgb{255, 224, 0}));

    main().comm().Read_verify_mode = false;
    main().Update_All();
    EXPECT_EQ(verify.textMatrix(1, 1), "0.5") << "the differences stay while unticked";
    EXPECT_EQ(rgbOf(fuelGrid().cellBackColor(1, 1)), (Rgb{225, 225, 255})) << "the overlay is gone";
}

TEST_F(Map3DViews, FuelVerifyWindowShowsZerosThenResetsOnEveryRefreshWhileTicked) {
    auto &w = ui::form<mainwin::KV_Verify_frm>();
    const image::MapBlock b = fuelBlock();
    // The test calls no refresh between this write and the tick, so the header 250, 4 x 62.5, has
    // to come from the tick itself.
    byte(b.rpmStep(1)) = 4;
    main().comm().Verify_Check.setValue(1);
    EXPECT_TRUE(w.shown());
    EXPECT_EQ(w.Fuel_3D_Grid_Transform.textMatrix(0, 1), "250");
    EXPECT_EQ(w.Fuel_3D_Grid_Transform.textMatrix(2, 2), "0");
    EXPECT_EQ(w.Fuel_3D_Grid_Transform.cellBackColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(w.Fuel_3D_Grid_Transform.cols(), 20);
    // The texts tell the two stages apart: the tick fills the cells with "0" on white, and a
    // refresh while ticked rewrites them as "0.0" on another colour.
    main().Update_All();
    EXPECT_EQ(w.Fuel_3D_Grid_Transform.textMatrix(2, 2), "0.0");
    EXPECT_NE(w.Fuel_3D_Grid_Transform.cellBackColor(2, 2), QColor(Qt::white)) << "the button face";
    main().comm().Verify_Check.setValue(0);
    EXPECT_FALSE(w.shown());
}

TEST_F(Map3DViews, FuelVerifyWindowGeometry) {
    // The window is the grid plus 500 in width and 1500 in height, and the button lies 500 below
    // the grid's height: 5260 + 500 = 5760.
    const mainwin::VerifyGeometry g = mainwin::verifyGeometry(25, 25);
    EXPECT_EQ(g.gridWidth, 13415);
    EXPECT_EQ(g.gridHeight, 5260);
    EXPECT_EQ(g.windowWidth, 13915);
    EXPECT_EQ(g.windowHeight, 6760);
    EXPECT_EQ(g.buttonTop, 5760);
    auto &w = ui::form<mainwin::KV_Verify_frm>();
    EXPECT_EQ(w.width(), mainwin::verifyGeometry(19, 18).windowWidth) << "sized by the refresh, hidden";
    EXPECT_FALSE(w.shown());
}

TEST_F(Map3DViews, GridSizeRules) {
    struct Case {
        const char *name;
        mainwin::GridSize size;
        int width, height;
    };
    // The pairs straddle a limit of the tab width: 10400 is narrow and 10401 wide for the fuel
    // map, 10255 and 10256 for ignition. In the narrow cases the grid is 200 less than the tab, as
    // in 10400 - 200 = 10200.
    const Case cases[] = {
        {"fuel 19x18 wide", mainwin::fuelGridSize(19, 18, 10401, 9000, 7000), 10300, 3860},
        {"fuel 19x18 narrow", mainwin::fuelGridSize(19, 18, 10400, 9000, 7000), 10200, 4100},
        {"ign 18x11 at 10255", mainwin::ignitionGridSize(18, 11, 10255), 10055, 2920},
        {"ign 18x11 at 10256", mainwin::ignitionGridSize(18, 11, 10256), 10100, 2680},
        {"fuel 13x25 low tab", mainwin::fuelGridSize(13, 25, 9000, 8990, 7920), 7300, 6770},
        {"fuel 16x21 high wide", mainwin::fuelGridSize(16, 21, 9401, 7631, 7000), 8800, 4400},
        {"fuel 16x21 low narrow", mainwin::fuelGridSize(16, 21, 9400, 7630, 7000), 9200, 5850},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.size.width, c.width) << c.name;
        EXPECT_EQ(c.size.height, c.height) << c.name;
    }
    // A size without a rule yields a width or height that tests as false, so a caller has to check
    // before it uses the value.
    EXPECT_FALSE(mainwin::fuelGridSize(15, 13, 9000, 9000, 7000).width) << "no rule for 15 columns";
    EXPECT_FALSE(mainwin::fuelGridSize(0, 0, 9000, 9000, 7000).height);
}

TEST_F(Map3DViews, ReLayoutSizesTheGridsFromTheMainTabs) {
    // One above the fuel limit of 10400, so the first case of GridSizeRules applies, with 10300 by
    // 3860.
    main().mapTabs().setWidth(10401);
    main().Update_Tabs();
    EXPECT_EQ(fuelGrid().width(), 10300);
    EXPECT_EQ(fuelGrid().height(), 3860);
    EXPECT_EQ(fuelGrid().colWidth(0), 500);
    EXPECT_EQ(fuelGrid().colWidth(19), 510);
    EXPECT_EQ(ignGrid().rowHeight(0), 220);
    EXPECT_EQ(ignGrid().rowHeight(11), 210);
}

TEST_F(Map3DViews, CountsOfZeroLeaveOneHeaderCellAndShortAxisGrids) {
    auto &s = image::settingsState();
    // Read before the counts are zeroed: the grid has to keep this width when there are no columns
    // to size it by.
    const int width = fuelGrid().width();
    s.Fuel_3D_cols = s.Fuel_3D_rows = s.Ign_3D_cols = s.Ign_3D_rows = 0;
    main().Update_Tabs();
    EXPECT_EQ(fuelGrid().rows(), 1);
    EXPECT_EQ(fuelGrid().cols(), 1);
    EXPECT_EQ(fuelGrid().width(), width);
    for (ui::Grid *g : {&window().outputs().RPM_3D_Grid, &window().outputs().MAP_3D_Grid,
                        &window().outputs().RPM_3D_Ign_Grid, &window().outputs().MAP_3D_Ign_Grid})
        EXPECT_EQ(g->height(), 350) << g->name().toStdString();
}

TEST_F(Map3DViews, TheBuildSetsTheChartsAndTheCorrectionGrid) {
    // The fixture has built the tabs once already, so the expectations hold for a repeated build
    // too.
    main().Init_Tabs();
    auto &graph = ui::form<mainwin::Graph3DWindow>();
    EXPECT_TRUE(graph.Fuel_3D_Chart.visible());
    EXPECT_FALSE(graph.Ign_3D_Chart.visible());
    EXPECT_EQ(graph.Fuel_3D_Chart.axisZ.title, "RPM");
    EXPECT_EQ(graph.Fuel_3D_Chart.axisY.title, "Fuel [ms]");
    EXPECT_EQ(graph.Fuel_3D_Chart.axisY.maximum, 30);
    EXPECT_EQ(graph.Ign_3D_Chart.axisY.title, "Ignition [deg]");
    EXPECT_EQ(graph.Ign_3D_Chart.axisY.maximum, 50);
    // Just the frame of the title is checked; the unit between the brackets is left open.
    EXPECT_TRUE(graph.Fuel_3D_Chart.axisX.title.startsWith("Load ["));
    EXPECT_TRUE(graph.Fuel_3D_Chart.axisX.title.endsWith("]"));

    ui::Grid &corr = window().outputs().PWM2_FuelCorr_grid;
    EXPECT_EQ(corr.width(), 1600);
    EXPECT_EQ(corr.height(), 1550);
    EXPECT_EQ(corr.rows(), 6);
    EXPECT_EQ(corr.textMatrix(0, 0), "PWM %");
    EXPECT_EQ(corr.textMatrix(0, 1), "Fuel ms");
    EXPECT_EQ(window().outputs().MAP_3D_Grid.colWidth(0), 750);
}

TEST_F(Map3DViews, TheHiddenUpdateAllButtonRunsOneRefresh) {
    ui::CommandButton &button = main().developer().UpdateAll_cmd;
    EXPECT_FALSE(button.visible());
    EXPECT_EQ(button.caption(), "Update All");
    calls.clear();
    // Made after the fixture's own refresh, so that the count holds the click alone.
    testing_support::RefreshProbe probe;
    // A re-layout's right-hand panels would hide the live box again (no logging).
    main().fuel().Adjust_current_frame[1].setVisible(true);
    button.click();
    EXPECT_EQ(probe.refreshes, 1);
    EXPECT_TRUE(main().fuel().Adjust_current_frame[1].visible()) << "no re-layout";
}

TEST_F(Map3DViews, TheChartsReadTheMapsFromTheImage) {
    auto &graph = ui::form<mainwin::Graph3DWindow>();
    const image::MapBlock b = fuelBlock();
    byte(b.rpmStep(1)) = 4;
    byte(b.cellByte(2, 1)) = 25;
    main().Update_All();
    EXPECT_EQ(graph.Fuel_3D_Chart.rowCount(), 18);
    EXPECT_EQ(graph.Fuel_3D_Chart.columnCount(), 19);
    EXPECT_EQ(graph.Ign_3D_Chart.rowCount(), 11) << "sized in the ignition step";
    EXPECT_DOUBLE_EQ(graph.Fuel_3D_Chart.data(2, 1), 2.5);
    EXPECT_EQ(graph.Fuel_3D_Chart.columnLabel(1), "250");
    // No refresh follows this write. The chart has to give 3.0 at once, so a chart that kept
    // values of its own would fail here.
    byte(b.cellByte(2, 1)) = 30;
    EXPECT_DOUBLE_EQ(graph.Fuel_3D_Chart.data(2, 1), 3.0) << "no copy";
}

} // namespace
