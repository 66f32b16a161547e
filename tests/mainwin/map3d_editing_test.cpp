// Editing the fuel and ignition 3-D grids from the keyboard: typed values to bytes and
// marks, Enter's commit, the keys each grid ignores, the fuel rpm-step keys, copy and
// paste, the live-adjust keys and the fuel selection passed to the 3-D graph.
#include "image/ImageState.h"
#include "image/SettingsState.h"
#include "logging/MapAxisPoints.h"
#include "mainwin/FuelPages.h"
#include "mainwin/Graph3DWindow.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/Map3DEditing.h"
#include "mainwin/Map3DViews.h"
#include "settings/SettingsFixture.h"
#include "support/FakePlatform.h"

namespace {

using testing_support::SettingsFixture;

constexpr int kEnter = 13;

// Keys go straight to the grids' handlers. The tests then compare the cell's text, its byte in the
// image and that byte's mark, three things that can differ until a refresh rewrites the text from
// the byte.
class Map3DEditing : public SettingsFixture {
protected:
    Map3DEditing() {
        // 19 x 18 fuel, 18 x 11 ignition.
        image::imageState().CardBytes[175] = 0;
        // The tabs are built and filled after the image byte above is set, and settle comes last
        // because building and refreshing leave recorded calls behind.
        main().Init_Tabs();
        main().Update_All();
        settle();
    }
    mainwin::MainWindowParts main() { return {}; }
    ui::Grid &fuel() { return main().maps3d().Fuel_3D_Grid; }
    ui::Grid &ign() { return main().maps3d().Ignition_3D_Grid; }
    uint8_t &byte(int i) { return image::imageState().CardBytes[size_t(i)]; }
    uint8_t mark(int i) { return image::imageState().CardByte_marks[size_t(i)]; }
    // The cell's place in the image comes from the program's own block description, so the tests
    // hold no byte addresses.
    static int fuelCell(int r, int c) { return image::fuelMapBlock().cellByte(r, c); }
    static int ignCell(int r, int c) { return image::ignitionMapBlock().cellByte(r, c); }
    // Clears the marks and the recorded calls, so a later mark of 255 or a recorded call stems
    // from the test's own keys.
    void settle() {
        image::imageState().CardByte_marks.fill(0);
        calls.clear();
    }
    static void key(ui::Grid &g, int code) { g.onKeyUp(code, 0); }
    // Characters as their released keys: "." and "," are the decimal keys.
    static void type(ui::Grid &g, const QString &keys) {
        // Digits and capital letters have key codes equal to their character codes, so only the
        // two decimal keys need translating.
        for (QChar ch : keys)
            key(g, ch == '.' ? 190 : ch == ',' ? 188 : ch.unicode());
    }
    // A fresh cell entered, then `keys` typed.
    static void typeFresh(ui::Grid &g, int r, int c, const QString &keys) {
        g.setRow(r);
        g.setCol(c);
        // Entering the cell starts a new entry: the next digit replaces the old text, while
        // further digits are appended to it.
        g.enterCell();
        type(g, keys);
    }
    static void select(ui::Grid &g, int row, int col, int rowSel, int colSel) {
        // The first pair is the corner where the selection starts, the second the opposite one.
        // The second may lie above or to the left, which is how the tests select backwards.
        g.setRow(row);
        g.setCol(col);
        g.setRowSel(rowSel);
        g.setColSel(colSel);
    }
};

TEST_F(Map3DEditing, TypedFuelTimesBecomeTheBytesTheirTextsShow) {
    struct Case {
        const char *typed;
        int byte;
        const char *text;
    };
    // Two scales meet at 2.5. Below it a byte is worth 0.06 on top of 1, cut downwards: 1.48 gives
    // 8, and 2.49 gives 24.83, so 24. From 2.5 on a byte is a tenth: 25.4 gives 254. 0.5 gives 0,
    // both 0.6 and 1 give 1, and 30 is capped at 255, which also rewrites the text as 25.5.
    const Case cases[] = {{"0.5", 0, "0,5"},     {"0.6", 1, "0,6"},    {"1.12", 2, "1,12"},
                          {"1.48", 8, "1,48"},   {"2.49", 24, "2,49"}, {"2.5", 25, "2,5"},
                          {"25.4", 254, "25,4"}, {"30", 255, "25.5"},  {"1", 1, "1"}};
    for (const Case &c : cases) {
        typeFresh(fuel(), 2, 3, c.typed);
        EXPECT_EQ(byte(fuelCell(2, 3)), c.byte) << c.typed;
        EXPECT_EQ(mark(fuelCell(2, 3)), 255) << c.typed;
        EXPECT_EQ(fuel().textMatrix(2, 3), c.text) << "the typed text stays until the refresh";
    }
    EXPECT_TRUE(calls.isEmpty()) << "typing neither sends nor redraws";

    key(fuel(), kEnter);
    // value(0) yields an empty string when nothing was recorded, so a missing write fails the
    // check instead of reading past the list.
    EXPECT_EQ(calls.value(0), "Write_Fast_while_logging");
    // The last case typed "1" and stored byte 1, which reads back as 1 + 0.06.
    EXPECT_EQ(fuel().textMatrix(2, 3), "1.06") << "Enter's refresh shows the stored byte";
}

TEST_F(Map3DEditing, FuelTypingFillsTheSelectionAndCapsAtTheLimit) {
    // Gives the first cell an old value of 12.5, which the typed 8 must replace, not extend.
    byte(fuelCell(1, 1)) = 125;
    main().Update_All();
    select(fuel(), 1, 1, 2, 2);
    fuel().enterCell();
    type(fuel(), "8");
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(fuel().textMatrix(r, c), "8");
            EXPECT_EQ(byte(fuelCell(r, c)), 80);
        }
    // The same entry continues, so the text becomes "80" in all four cells. In tenths that is 800,
    // beyond what a byte holds, hence 255 and 25.5.
    type(fuel(), "0");
    EXPECT_EQ(fuel().textMatrix(2, 2), "25.5") << "80 reaches the cap";
    EXPECT_EQ(byte(fuelCell(2, 2)), 255);
    // A decimal key first keeps the old text; the next digit still replaces it.
    typeFresh(fuel(), 3, 3, ".6");
    EXPECT_EQ(fuel().textMatrix(3, 3), "6");
}

TEST_F(Map3DEditing, IgnitionDegreesAreCutToTheUnitBelow) {
    struct Case {
        const char *typed;
        int byte;
        const char *text;
    };
    // A byte is a fifth of a degree, cut downwards: 12.3 x 5 = 61.5 gives 61, the same as 12.2. 60
    // degrees would need 300, so it is capped at 255, which is 51 degrees.
    const Case cases[] = {{"12.3", 61, "12,3"}, {"12.2", 61, "12,2"}, {"60", 255, "51"}, {"0", 0, "0"}};
    for (const Case &c : cases) {
        typeFresh(ign(), 1, 1, c.typed);
        EXPECT_EQ(byte(ignCell(1, 1)), c.byte) << c.typed;
        EXPECT_EQ(ign().textMatrix(1, 1), c.text) << c.typed;
    }
    EXPECT_EQ(mark(ignCell(1, 1)), 255);
    key(ign(), kEnter);
    EXPECT_EQ(calls.value(0), "Write_Fast_while_logging");
    EXPECT_EQ(ign().textMatrix(1, 1), "0.0");
}

TEST_F(Map3DEditing, AnIgnitionBlockSelectedBackwardsEndsTopLeft) {
    // Selected from the bottom right corner to the top left. Typing fills the nine cells and turns
    // the selection round, so it afterwards starts at row 2, column 3.
    select(ign(), 4, 5, 2, 3);
    ign().enterCell();
    type(ign(), "15");
    for (int r = 2; r <= 4; ++r)
        for (int c = 3; c <= 5; ++c) {
            EXPECT_EQ(byte(ignCell(r, c)), 75) << r << "," << c;
            EXPECT_EQ(ign().textMatrix(r, c), "15");
        }
    EXPECT_EQ(ign().row(), 2);
    EXPECT_EQ(ign().col(), 3);
    EXPECT_EQ(ign().rowSel(), 4);
    EXPECT_EQ(ign().colSel(), 5);
}

TEST_F(Map3DEditing, KeysOutsideTheTypingSetChangeNothing) {
    for (ui::Grid *g : {&fuel(), &ign()}) {
        const int cell = g == &fuel() ? fuelCell(1, 1) : ignCell(1, 1);
        const uint8_t was = byte(cell);
        const QString text = g->textMatrix(1, 1);
        // Selected backwards on purpose: a key the grid handles would turn the selection round and
        // move the row to 1, so a row still at 2 shows that the key was passed over.
        select(*g, 2, 2, 1, 1);
        g->enterCell();
        for (int k : {8, 46, 109, 189, 66, 37})
            key(*g, k);
        EXPECT_EQ(byte(cell), was);
        EXPECT_EQ(mark(cell), 0);
        EXPECT_EQ(g->textMatrix(1, 1), text);
        EXPECT_EQ(g->row(), 2) << "no listed key: the selection stays as it was";
        EXPECT_EQ(g->focusRequests(), 0) << "nor the focus";
    }
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(Map3DEditing, OAndPDoubleAndHalveTheSelectedRpmStepsUnmarked) {
    const int base = image::fuelMapBlock().base;
    struct Case {
        int key, col, step, after;
    };
    // Doubling stops where the result no longer fits a byte, so 128 stays, and 0 becomes 1 because
    // doubling it would lead nowhere. Halving takes column 1 from 1 down to 0, but in column 2 a
    // step of 1 stays.
    const Case cases[] = {
        {79, 2, 128, 128}, {79, 2, 0, 1}, {79, 2, 8, 16}, {80, 1, 1, 0},
        {80, 2, 1, 1},     {80, 2, 8, 4}, {80, 1, 0, 0},
    };
    for (const Case &c : cases) {
        byte(base + c.col) = uint8_t(c.step);
        select(fuel(), 1, c.col, 1, c.col);
        key(fuel(), c.key);
        EXPECT_EQ(byte(base + c.col), c.after) << c.key << " on " << c.step << " in column " << c.col;
        EXPECT_EQ(mark(base + c.col), 0);
    }
    // P on columns 2..3 selected from the right: column 2's step of 1 stays.
    byte(base + 2) = 1;
    byte(base + 3) = 4;
    select(fuel(), 1, 3, 1, 2);
    key(fuel(), 80);
    EXPECT_EQ(byte(base + 2), 1);
    EXPECT_EQ(byte(base + 3), 2);
    EXPECT_FALSE(calls.contains("Write_Fast_while_logging"));
    // The axis adds up the steps: column 3 shows column 1's step plus 1 plus 2, limited to 255.
    // The last case left column 1 at 0, so the sum is 3.
    const int sum = std::min(255, byte(base + 1) + 1 + 2);
    EXPECT_EQ(fuel().textMatrix(0, 3), logging::rpmText(sum)) << "the refresh redraws the axis";
}

TEST_F(Map3DEditing, PasteStoresTheCopiedValuesUnmarkedAndRedraws) {
    const uint8_t values[] = {8, 24, 1, 0};
    // Laid out row by row: 8 and 24 in row 1, 1 and 0 in row 2. The clipboard text has the same
    // order, with tabs between columns and a carriage return between rows.
    for (int i = 0; i < 4; ++i)
        byte(fuelCell(1 + i / 2, 1 + i % 2)) = values[i];
    main().Update_All();
    select(fuel(), 1, 1, 2, 2);
    int copy = 3;
    fuel().onKeyPress(copy);
    EXPECT_EQ(fakes->clipboard->text(), "1.48\t2.44\r1.06\t0.0");
    // Another backwards selection: the paste starts at its top left cell, row 4, column 5, not at
    // the cell where the selection began.
    select(fuel(), 5, 6, 4, 5);
    calls.clear();
    int paste = 22;
    fuel().onKeyPress(paste);
    for (int i = 0; i < 4; ++i) {
        const int cell = fuelCell(4 + i / 2, 5 + i % 2);
        EXPECT_EQ(byte(cell), values[i]) << i;
        EXPECT_EQ(mark(cell), 0);
    }
    EXPECT_EQ(fuel().row(), 4);
    EXPECT_EQ(fuel().col(), 5);
    EXPECT_FALSE(calls.contains("Write_Fast_while_logging"));

    // The same buffer pasted into the ignition grid is read as degrees.
    select(ign(), 1, 1, 1, 2);
    ign().onKeyPress(paste);
    // The clipboard carries texts, not bytes, so the ignition scale applies: 1.48 x 5 = 7.4 gives
    // 7, which reads back as 1.4, and 2.44 x 5 = 12.2 gives 12.
    EXPECT_EQ(byte(ignCell(1, 1)), 7) << "1.48 degrees";
    EXPECT_EQ(byte(ignCell(1, 2)), 12) << "2.44 degrees";
    EXPECT_EQ(ign().textMatrix(1, 1), "1.4") << "the refresh shows the stored value";
}

TEST_F(Map3DEditing, AAndZRunTheLiveAdjustButtons) {
    QStringList pressed;
    auto &pages = main().fuel();
    // The buttons' handlers are replaced, so the test records only which button ran. Both grids
    // drive the same pair: A the plus button, Z the minus button.
    pages.plus_3D[1].onClick = [&] { pressed << "+1 deg"; };
    pages.minus_3D[1].onClick = [&] { pressed << "-1 deg"; };
    key(fuel(), 65);
    key(ign(), 90);
    key(ign(), 65);
    EXPECT_EQ(pressed, (QStringList{"+1 deg", "-1 deg", "+1 deg"}));
    EXPECT_EQ(fuel().focusRequests(), 1) << "the grid takes the keyboard back from the button";
    EXPECT_EQ(ign().focusRequests(), 2);
}

TEST_F(Map3DEditing, EveryListedKeyLeavesTheFocusOnItsGrid) {
    const struct {
        bool fuel;
        int key;
    } cases[] = {{true, '5'}, {true, kEnter}, {true, 'O'}, {false, '5'}, {false, kEnter}, {false, 'P'}};
    for (const auto &c : cases) {
        ui::Grid &g = c.fuel ? fuel() : ign();
        // Counted as a difference, because the grids keep their count from one case to the next.
        const int before = g.focusRequests();
        select(g, 1, 1, 1, 1);
        key(g, c.key);
        EXPECT_EQ(g.focusRequests(), before + 1) << g.name().toStdString() << " key " << c.key;
    }
}

TEST_F(Map3DEditing, TypedCellsReachTheShownGraph) {
    auto &graph = ui::form<mainwin::Graph3DWindow>();
    // The revision grows when the chart is redrawn, so comparing it before and after typing shows
    // whether the chart was touched.
    const unsigned hidden = graph.Fuel_3D_Chart.revision();
    typeFresh(fuel(), 1, 1, "5");
    EXPECT_EQ(graph.Fuel_3D_Chart.revision(), hidden) << "a hidden window is not drawn";
    graph.show();
    const unsigned fuelShown = graph.Fuel_3D_Chart.revision();
    typeFresh(fuel(), 1, 1, "6");
    EXPECT_GT(graph.Fuel_3D_Chart.revision(), fuelShown);
    EXPECT_EQ(graph.Fuel_3D_Chart.data(1, 1), 6.0) << "the chart reads the typed byte";
}

TEST_F(Map3DEditing, AMouseSelectionPicksTheFuelChartsPoint) {
    auto &graph = ui::form<mainwin::Graph3DWindow>();
    auto &editing = main().maps3d().editing();
    auto &chart = graph.Fuel_3D_Chart;

    // Hidden graph: nothing changes, the press is used up.
    editing.Fuel_3D_Grid_MouseDown();
    fuel().setCell(3, 4);
    EXPECT_FALSE(editing.Fuel_3D_mouse_down);
    EXPECT_EQ(chart.row(), 1);

    graph.show();
    // The keyboard moves the cell without a press: nothing.
    fuel().setCell(2, 2);
    EXPECT_EQ(chart.column(), 1);
    editing.Fuel_3D_Grid_MouseDown();
    // With a press pending and the graph shown, the cell at row 5, column 7 becomes point 5 of
    // series 7: grid columns are the chart's series and grid rows its points.
    fuel().setCell(5, 7);
    EXPECT_EQ(chart.column(), 7) << "the series: the selection's first column";
    EXPECT_EQ(chart.row(), 5) << "the point: its first row";
    EXPECT_EQ(chart.focusRequests(), 1) << "the graph takes the keyboard";
    EXPECT_FALSE(editing.Fuel_3D_mouse_down);
}

} // namespace
