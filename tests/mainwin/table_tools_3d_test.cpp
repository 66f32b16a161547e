// The 3-D map tools of the "3D Table Control" panel and the live adjustment on the main
// window's fuel and ignition maps: the cells they change and mark, the selection they
// leave, their one fast write and refresh with the buttons off, and their error lines.
#include <cmath>
#include <functional>

#include "core/ImageSize.h"
#include "image/ImageState.h"
#include "image/MapBlock.h"
#include "image/TableTools3D.h"
#include "logging/LiveRows.h"
#include "mainwin/CommPanel.h"
#include "mainwin/FuelPages.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/Map3DViews.h"
#include "mainwin/TableTools3D.h"
#include "settings/SettingsFixture.h"
#include "support/ImageChanges.h"
#include "support/RefreshProbe.h"

namespace {

using mainwin::TableTools3D;
using Tool = std::function<void(TableTools3D &)>;
using Ramp3D = image::tools3d::Ramp;

// Wraps one ramp kind as a Tool, so ramps can stand in the same case tables as the tool methods.
// The kind is captured by value because the returned function outlives this call.
Tool rampTool(Ramp3D ramp) {
    return [ramp](TableTools3D &t) { t.ramp(ramp); };
}

// Indexes for mapTabs(). show() also uses them to pick the grid it returns: kFuelTab gives the
// fuel grid, any other value the ignition grid.
constexpr int kFuelTab = 2, kIgnitionTab = 1;
// Size-list indexes in byte 175: fuel bits 0..2, ignition bits 6..7.
constexpr int kFuel19x18 = 0, kFuel21x16 = 1, kIgn18x11 = 0;

// Runs the tools against a fully built main window. The entry hook notes each call and samples the
// buttons and the refresh count at the moment of the fast write, which is how expectOneFrame() can
// prove an order of events after the click is over. A test normally goes show(), click, then
// comparisons with the image that settle() kept.
class Tools3D : public testing_support::SettingsFixture {
protected:
    Tools3D() : w(mainwin::MainWindowParts::built()), tools(w.tableTools3D()), pages(w.fuel()) {
        app().debugLog.open(programFile("Debug_file.log"));
        sizes(kFuel19x18, kIgn18x11);
        w.Init_Tabs();
        w.Update_All();
        // The state has to be sampled inside the hook: once the click returns, the buttons are on
        // again and the refresh has been counted. The two buttons are joined with "or", so a
        // single one still enabled at the write is enough to fail the check.
        w.setEntryHook([this](const QString &op) {
            calls << op;
            if (op == "Write_Fast_while_logging") {
                buttonsOnAtWrite = pages.plus_3D[0].enabled() || pages.Even_Cols_cmd.enabled();
                refreshesAtWrite = probe.refreshes;
            }
        });
    }
    // Replaces the whole of byte 175, so bits 3..5 become 0. The shift binds before the "or":
    // sizes(0, 3) stores 192 and sizes(1, 0) stores 1. The fuel index must stay within 0..7 and
    // the ignition index within 0..3, or the fields run into each other.
    void sizes(int fuel, int ign) {
        image::imageState().CardBytes[175] = uint8_t(fuel | ign << 6);
        w.Update_All();
    }
    ui::Grid &fuel() { return w.maps3d().Fuel_3D_Grid; }
    ui::Grid &ign() { return w.maps3d().Ignition_3D_Grid; }
    // Rows and columns count from 1, and the block is looked up anew on each call, so the answer
    // follows the size now in byte 175. For the 18 x 11 ignition map, which starts at 684, row 2
    // column 4 is 684 + 18 + 3 = 705.
    static int fuelCell(int r, int c) { return image::fuelMapBlock().cellByte(r, c); }
    static int ignCell(int r, int c) { return image::ignitionMapBlock().cellByte(r, c); }
    // A reference into the live image. Writing through it sets no mark and redraws no grid; tests
    // that need a new baseline call settle() afterwards.
    uint8_t &byte(int i) { return image::imageState().CardBytes[size_t(i)]; }

    // Shows the map's page and selects Row, Col, then RowSel, ColSel; every cell of the
    // map and the image stored as `fill`, marks and calls cleared.
    ui::Grid &show(int mainTab, int row, int col, int rowSel, int colSel, uint8_t fill = 100) {
        w.mapTabs().setTab(mainTab);
        w.ignition().SSTab_Ignition.setTab(0);
        pages.SSTab_Fuel.setTab(0);
        // Both maps are filled, not just the one shown, so a tool that strays into the other map
        // shows up in changed().
        for (const image::MapBlock &b : {image::fuelMapBlock(), image::ignitionMapBlock()})
            for (int r = 1; r <= b.rows; ++r)
                for (int c = 1; c <= b.cols; ++c)
                    byte(b.cellByte(r, c)) = fill;
        w.Update_All();
        ui::Grid &g = mainTab == kFuelTab ? fuel() : ign();
        // Row and Col go first because setting them collapses the selection to a single cell;
        // RowSel and ColSel set earlier would be lost.
        g.setRow(row);
        g.setCol(col);
        g.setRowSel(rowSel);
        g.setColSel(colSel);
        settle();
        return g;
    }
    // Takes the present image as the baseline for changed() and clears marks, calls and the
    // refresh count. buttonsOnAtWrite and refreshesAtWrite keep their last values, so it is the
    // count of exactly one write in expectOneFrame() that proves they are fresh.
    void settle() {
        before = image::imageState().CardBytes;
        image::imageState().CardByte_marks.fill(0);
        calls.clear();
        probe.refreshes = 0;
    }
    std::vector<int> marked() const { return testing_support::markedBytes(); }
    std::vector<int> changed() const { return testing_support::changedBytes(before); }
    // One write, then one refresh, with the buttons off; on again afterwards.
    void expectOneFrame(const std::string &what) {
        EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1) << what;
        EXPECT_EQ(probe.refreshes, 1) << what;
        // The count sampled at the write must still be 0, while the total after the click is 1, so
        // the one refresh came later than the write.
        EXPECT_EQ(refreshesAtWrite, 0) << what << ": the write comes first";
        EXPECT_FALSE(buttonsOnAtWrite) << what;
        EXPECT_TRUE(pages.plus_3D[0].enabled() && pages.set_table_3D.enabled()) << what;
    }
    static std::array<int, 4> selectionOf(const ui::Grid &g) {
        return {g.row(), g.col(), g.rowSel(), g.colSel()};
    }
    QStringList errorLines() const { return debugLines().filter("Error in"); }

    // Must stay ahead of tools and pages: members are initialised in the order they are declared,
    // and both references are taken from this window.
    mainwin::MainWindowParts w;
    TableTools3D &tools;
    mainwin::FuelPages &pages;
    testing_support::RefreshProbe probe;
    std::array<uint8_t, core::kImageSize> before{};
    // This and the next start at values that fail expectOneFrame(), so a write that never reaches
    // the hook cannot pass unnoticed.
    bool buttonsOnAtWrite = true;
    int refreshesAtWrite = -1;
};

TEST_F(Tools3D, PlusOnABlockSelectedBackwardsStepsItAndLeavesItTopLeft) {
    // Row 3, Col 5 with RowSel 2, ColSel 4 is a block dragged from its bottom right corner. Its
    // cells are 705 and 706 in row 2 and, 18 bytes on, 723 and 724 in row 3. Afterwards the same
    // block must read from its top left corner.
    ui::Grid &g = show(kIgnitionTab, 3, 5, 2, 4);
    pages.plus_3D[0].click();
    EXPECT_EQ(changed(), (std::vector<int>{705, 706, 723, 724}));
    EXPECT_EQ(marked(), (std::vector<int>{705, 706, 723, 724}));
    EXPECT_EQ(byte(705), 101);
    EXPECT_EQ(selectionOf(g), (std::array<int, 4>{2, 4, 3, 5}));
    expectOneFrame("+");
    EXPECT_TRUE(errorLines().isEmpty());

    // Works on the selection that "+" has just left, without selecting again, so it also shows
    // that the tidied selection still covers the same block.
    pages.minus_3D[0].click();
    EXPECT_EQ(byte(705), 100) << "+ then - restores";
}

TEST_F(Tools3D, StepsKeepCellsAtTheirLimitsButMarkThem) {
    show(kFuelTab, 1, 1, 1, 3);
    byte(fuelCell(1, 1)) = 24;
    byte(fuelCell(1, 2)) = 0;
    byte(fuelCell(1, 3)) = 255;
    settle();
    pages.plus_3D[0].click();
    EXPECT_EQ(byte(fuelCell(1, 1)), 25);
    EXPECT_EQ(byte(fuelCell(1, 2)), 1);
    EXPECT_EQ(byte(fuelCell(1, 3)), 255);
    // Three marks for two changed bytes: the cell held at 255 is marked as well. The 2-D plus and
    // minus tools differ here and mark only the rows that move.
    EXPECT_EQ(marked().size(), 3u);

    byte(fuelCell(1, 1)) = 0;
    settle();
    // Setting Row and Col again shrinks the three-cell selection to one cell, which is why a
    // single mark is expected below.
    fuel().setRow(1);
    fuel().setCol(1);
    pages.minus_3D[0].click();
    EXPECT_TRUE(changed().empty());
    EXPECT_EQ(marked(), std::vector<int>{fuelCell(1, 1)});
}

// Each case names a size and the first and last image byte of its map. The range holds rows x
// columns bytes without gaps: for the 19 x 18 fuel map, 636 - 295 + 1 = 342. A wrong start, width
// or height would therefore miss a byte or touch a neighbour.
TEST_F(Tools3D, AWholeMapSelectionStepsEveryCellAndNothingElse) {
    struct Case {
        int fuelSize, ignSize, tab, first, last;
    };
    const Case cases[] = {{kFuel19x18, 0, kFuelTab, 295, 636}, {2, 0, kFuelTab, 296, 620},
                          {5, 0, kFuelTab, 296, 620},          {3, 0, kFuelTab, 287, 484},
                          {6, 0, kFuelTab, 280, 400},          {7, 0, kFuelTab, 286, 480},
                          {0, 0, kIgnitionTab, 684, 881},      {0, 2, kIgnitionTab, 684, 881},
                          {0, 1, kIgnitionTab, 683, 877},      {0, 3, kIgnitionTab, 677, 797}};
    for (const Case &c : cases) {
        // The size has to be stored before the block is fetched, since the block's rows, columns
        // and first byte follow from byte 175.
        sizes(c.fuelSize, c.ignSize);
        const image::MapBlock b = c.tab == kFuelTab ? image::fuelMapBlock() : image::ignitionMapBlock();
        show(c.tab, b.rows, b.cols, 1, 1);
        pages.plus_3D[0].click();
        std::vector<int> all;
        for (int i = c.first; i <= c.last; ++i)
            all.push_back(i);
        EXPECT_EQ(changed(), all) << c.first;
        EXPECT_EQ(marked(), all) << c.first;
    }
}

TEST_F(Tools3D, RampsSlopeTheSelectionFromTheirAnchor) {
    struct Case {
        Tool tool;
        int row, col; // the cell that changes most
        int value;
    };
    // The selection is rows 2..4 and columns 5..7, all 100. Load ramps grow by one per row and Rpm
    // ramps by one per column, counted from an edge that stays as it is. The B and L forms start
    // from the opposite edge: SteepLoad brings row 4 to 102, SteepLoadB brings row 2 there.
    const Case cases[] = {
        {rampTool(Ramp3D::SteepLoad), 4, 5, 102}, {rampTool(Ramp3D::SteepLoadB), 2, 5, 102},
        {rampTool(Ramp3D::FlatLoad), 4, 5, 98},   {rampTool(Ramp3D::FlatLoadB), 2, 5, 98},
        {rampTool(Ramp3D::SteepRpm), 2, 7, 102},  {rampTool(Ramp3D::SteepRpmL), 2, 5, 102},
        {rampTool(Ramp3D::FlatRpm), 2, 7, 98},    {rampTool(Ramp3D::FlatRpmL), 2, 5, 98},
    };
    for (const Case &c : cases) {
        ui::Grid &g = show(kIgnitionTab, 4, 7, 2, 5);
        c.tool(tools);
        EXPECT_EQ(byte(ignCell(c.row, c.col)), c.value);
        // The centre cell lies one step from each of the four edges, so it moves by one whichever
        // edge is the anchor.
        EXPECT_EQ(byte(ignCell(3, 6)), c.value == 102 ? 101 : 99) << "the middle";
        // All nine cells are marked, including the three on the anchor edge whose bytes do not
        // change.
        EXPECT_EQ(marked().size(), 9u);
        EXPECT_EQ(selectionOf(g), (std::array<int, 4>{2, 5, 4, 7}));
        expectOneFrame("ramp");
    }
    // The picture buttons run the same tools.
    show(kIgnitionTab, 2, 5, 4, 7);
    // Column 6 is read this time: a load ramp moves the whole row by the same amount, so row 4
    // gains two here just as in column 5.
    pages.steep_Load_3D.click();
    EXPECT_EQ(byte(ignCell(4, 6)), 102);
}

TEST_F(Tools3D, ScaleReadsItsPercentageAndTheInjectorOffset) {
    constexpr int kInjectorOffset = 79;
    byte(kInjectorOffset) = 120; // 1.2 ms
    show(kFuelTab, 1, 1, 1, 2, 120);
    byte(fuelCell(1, 2)) = 0;
    settle();
    window().tabs().scroll_text.byIndex(kInjectorOffset).setText(""); // another window's text plays no part
    pages.scale_table_text_3D.setText("50");
    pages.scale_table_3D.click();
    // 120 stands for 12.0 ms. Scaling only the part above the 1.2 ms offset gives (12.0 - 1.2) x
    // 0.5 + 1.2 = 6.6 ms, stored as 66. Plain halving would give 60.
    EXPECT_EQ(byte(fuelCell(1, 1)), 66);
    EXPECT_EQ(byte(fuelCell(1, 2)), 1);
    expectOneFrame("scale");

    // The box still holds "50" from above, so releasing Enter halves the ignition byte 3, and 1.5
    // is stored as 1.
    show(kIgnitionTab, 1, 1, 1, 1, 3);
    pages.scale_table_text_3D.onKeyUp(13, 0);
    EXPECT_EQ(byte(ignCell(1, 1)), 1) << "Enter released scales";
    pages.scale_table_text_3D.onKeyUp(65, 0);
    EXPECT_EQ(byte(ignCell(1, 1)), 1) << "other keys do nothing";

    // A percentage that is no number keeps every byte.
    for (const auto &[tab, percent] : {std::tuple{kIgnitionTab, ""}, std::tuple{kFuelTab, "abc"}}) {
        show(tab, 1, 1, 2, 2, 120);
        // Error lines pile up over the whole test, so each round compares with the count taken
        // just before its click.
        const qsizetype lines = errorLines().size();
        pages.scale_table_text_3D.setText(percent);
        pages.scale_table_3D.click();
        EXPECT_TRUE(changed().empty()) << percent;
        // With an unusable percentage the four selected cells are still marked and the write and
        // refresh still run; only the bytes stay. The 2-D scale tool instead stops before marking
        // or writing.
        EXPECT_EQ(marked().size(), 4u);
        EXPECT_EQ(errorLines().size(), lines + 1) << percent;
        EXPECT_TRUE(errorLines().last().startsWith("Error in Scale table 3D"));
        expectOneFrame("scale");
    }
}

TEST_F(Tools3D, ScaleWorksForEveryInjectorOffsetTheByteHolds) {
    constexpr int kInjectorOffset = 79;
    show(kFuelTab, 1, 1, 1, 3);
    pages.scale_table_text_3D.setText("110");
    const uint8_t cells[] = {0, 24, 200};
    for (int offset = 0; offset <= 255; ++offset) {
        SCOPED_TRACE(offset);
        byte(kInjectorOffset) = uint8_t(offset);
        // Scaling overwrites the cells, so they are put back for each offset; otherwise the rounds
        // would compound.
        for (int c = 1; c <= 3; ++c)
            byte(fuelCell(1, c)) = cells[c - 1];
        // The offset is rounded to three decimals, as it is displayed, before it enters the
        // scaling. Byte 0 gives 0.816, byte 120 gives 1.2 and byte 255 gives 1.632.
        const double z = (offset + 255) * 0.0032; // the display rule of byte 79
        pages.scale_table_3D.click();
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(byte(fuelCell(1, c)),
                      image::tools3d::scaledFuel(cells[c - 1], 110, std::round(z * 1000) / 1000));
    }
    EXPECT_TRUE(errorLines().isEmpty());
}

TEST_F(Tools3D, PlusAndMinusWearTheirHeavyFaces) {
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const struct {
            const ui::CommandButton &button;
            double points;
        } faces[] = {{pages.plus_3D[size_t(i)], i == 0 ? 15.75 : 9.75},
                     {pages.minus_3D[size_t(i)], i == 0 ? 24 : 9.75}};
        for (const auto &f : faces) {
            EXPECT_EQ(f.button.fontName, "Arial Black");
            EXPECT_TRUE(f.button.bold);
            // Exact comparison of doubles works here because 9.75, 15.75 and 24 have exact binary
            // forms.
            EXPECT_EQ(f.button.fontSize, f.points);
        }
    }
}

TEST_F(Tools3D, SetValueShowsTheCappedTextUntilTheRefresh) {
    ui::Grid &g = show(kFuelTab, 1, 1, 2, 2, 7);
    pages.set_table_text_3D.setText("30");
    QString shownAtWrite;
    // Reads the grid at the write, which comes before the refresh. The text found there was put in
    // the cell by the tool itself, not redrawn from the stored byte.
    w.setEntryHook([&](const QString &op) {
        if (op == "Write_Fast_while_logging") shownAtWrite = g.textMatrix(2, 2);
    });
    pages.set_table_text_3D.onKeyUp(13, 0);
    EXPECT_EQ(shownAtWrite, "25.5");
    EXPECT_EQ(byte(fuelCell(2, 2)), 255);
    EXPECT_EQ(g.textMatrix(2, 2), "25.5") << "the refresh shows the byte";
    EXPECT_EQ(pages.set_table_text_3D.text(), "30") << "the box keeps what was typed";

    show(kIgnitionTab, 1, 1, 1, 1);
    // Ignition cells count in steps of 0.2, so "12,4" with a decimal comma becomes 12.4 / 0.2 =
    // 62. An empty box counts as 0, and a negative value is held at 0. The marks are not cleared
    // between rounds, but it is the same cell each time.
    for (const auto &[typed, value] : {std::pair{"12,4", 62}, std::pair{"", 0}, std::pair{"-5", 0}}) {
        pages.set_table_text_3D.setText(typed);
        tools.set_table_3D_Click();
        EXPECT_EQ(byte(ignCell(1, 1)), value) << typed;
        EXPECT_EQ(marked(), std::vector<int>{ignCell(1, 1)});
    }
}

TEST_F(Tools3D, SmoothingBlendsTheAutoSetupsIdleEdgeOnly) {
    // The auto setup's selection: Col 4, Row 1, ColSel 6, RowSel 3 on the ignition grid.
    show(kIgnitionTab, 1, 4, 1, 4);
    for (int r = 1; r <= 11; ++r)
        for (int c = 1; c <= 18; ++c)
            byte(ignCell(r, c)) = uint8_t(c <= 4 ? 50 : 60 + r);
    settle();
    ign().setCol(4);
    ign().setRow(1);
    ign().setColSel(6);
    ign().setRowSel(3);
    tools.Even_Cols_cmd_Click();
    // Of the selected columns 4..6 only the one in between is rewritten, from its two neighbours.
    // The outer columns are the fixed ends and are neither changed nor marked.
    EXPECT_EQ(changed(), (std::vector<int>{ignCell(1, 5), ignCell(2, 5), ignCell(3, 5)}));
    EXPECT_EQ(marked(), changed());
    EXPECT_EQ(byte(ignCell(1, 5)), 56) << "(50 + 61) / 2, half to even";
    expectOneFrame("smooth");

    // A second run changes nothing but marks again.
    settle();
    // The blend depends only on the end columns, which the first run left alone, so it arrives at
    // the same values again.
    tools.Even_Cols_cmd_Click();
    EXPECT_TRUE(changed().empty());
    EXPECT_EQ(marked().size(), 3u);

    // The setup's selection when it generated nothing touches the header row and column.
    show(kIgnitionTab, 1, 1, 1, 1);
    // This covers rows 0..1 and columns 0..2. Row 0 and column 0 are headers with no map byte
    // behind them, so both tools must leave the image alone, and without an error line.
    ign().setCol(0);
    ign().setRow(1);
    ign().setColSel(2);
    ign().setRowSel(0);
    tools.Even_Cols_cmd_Click();
    tools.Even_Rows_cmd_Click();
    EXPECT_TRUE(changed().empty());
    EXPECT_TRUE(marked().empty());
    EXPECT_TRUE(errorLines().isEmpty());
}

TEST_F(Tools3D, WithNoMapInFrontOnlyTheWriteAndTheRefreshRun) {
    // A method pointer fits a Tool as it is, because std::function calls it on the TableTools3D
    // passed in. Tools that need an argument are wrapped in a lambda.
    const std::vector<Tool> all = {[](TableTools3D &t) { t.plus_3d_Click(0); },
                                   [](TableTools3D &t) { t.minus_3D_Click(0); },
                                   rampTool(Ramp3D::SteepLoad),
                                   rampTool(Ramp3D::FlatRpmL),
                                   &TableTools3D::scale_table_3D_Click,
                                   &TableTools3D::set_table_3D_Click,
                                   &TableTools3D::Even_Cols_cmd_Click,
                                   &TableTools3D::Even_Rows_cmd_Click};
    for (int fuelTab : {1, 4}) {
        for (const Tool &tool : all) {
            ui::Grid &g = show(kFuelTab, 1, 1, 3, 3);
            // Leaves the fuel map's page, which is tab 0, after the selection was made there. The
            // grid keeps its selection but is no longer in front, and the second settle() drops
            // whatever the tab change caused.
            pages.SSTab_Fuel.setTab(fuelTab);
            settle();
            tool(tools);
            EXPECT_TRUE(changed().empty());
            EXPECT_TRUE(marked().empty());
            EXPECT_EQ(selectionOf(g), (std::array<int, 4>{1, 1, 3, 3}));
            expectOneFrame("no map");
        }
    }
}

TEST_F(Tools3D, EachFailingClickWritesOneLineWithItsLabelAndTurnsTheButtonsOn) {
    struct Case {
        Tool tool;
        const char *label;
    };
    const Case cases[] = {
        {[](TableTools3D &t) { t.plus_3d_Click(0); }, "Plus 3D"},
        {[](TableTools3D &t) { t.minus_3D_Click(0); }, "minus 3D"},
        {[](TableTools3D &t) { t.plus_3d_Click(4); }, "Plus 3D"},
        {rampTool(Ramp3D::SteepLoad), "steep Load 3D"},
        {rampTool(Ramp3D::SteepLoadB), "Steep Load 3D B"},
        {rampTool(Ramp3D::SteepRpm), "steep RPM 3D"},
        {rampTool(Ramp3D::SteepRpmL), "steep RPM 3D L"},
        {rampTool(Ramp3D::FlatLoad), "Flat Load 3D"},
        {rampTool(Ramp3D::FlatLoadB), "Flat Load 3D B"},
        {rampTool(Ramp3D::FlatRpm), "Flat RPM 3D"},
        {rampTool(Ramp3D::FlatRpmL), "Flat RPM 3D L"},
        {&TableTools3D::scale_table_3D_Click, "Scale table 3D"},
        {&TableTools3D::set_table_3D_Click, "Set table 3D click"},
        {&TableTools3D::Even_Cols_cmd_Click, "Even Cols cmd"},
        {&TableTools3D::Even_Rows_cmd_Click, "Even rows cmd"},
    };
    for (const Case &c : cases) {
        show(kFuelTab, 1, 1, 3, 3);
        const QStringList earlier = errorLines();
        // Set after show(), and it throws only at the fast write, by which point the buttons are
        // already off. The test thus reaches the path that has to turn them on again after a
        // failure.
        w.setEntryHook([](const QString &op) {
            if (op == "Write_Fast_while_logging") core::fail("Forced");
        });
        c.tool(tools);
        // The label and the failure text are joined without a separator, for example "Error in
        // Plus 3DForced". Comparing the whole list also rules out a second line for the same
        // click.
        EXPECT_EQ(errorLines(), earlier + QStringList{QString("Error in %1Forced").arg(c.label)}) << c.label;
        EXPECT_TRUE(pages.plus_3D[0].enabled() && pages.Even_Rows_cmd.enabled()) << c.label;
    }
}

// Adds the live operating point to the fixture. Button index 3 steps the ignition block and index
// 4 the fuel block; both work from the stored live cells, not from a grid selection.
class LiveAdjust : public Tools3D {
protected:
    // Gives both maps the same position, so a button that steps the wrong map changes bytes there
    // and is caught by changed(). Row 0 or column 0 stands for a block that was never placed.
    void place(int row, int col, int rowEnd, int colEnd) {
        auto &s = logging::liveRows().cells;
        s.Live_cell_fuel_row = s.Live_cell_ign_row = int16_t(row);
        s.Live_cell_fuel_col = s.Live_cell_ign_col = int16_t(col);
        s.Live_cell_fuel_row_end = s.Live_cell_ign_row_end = int16_t(rowEnd);
        s.Live_cell_fuel_col_end = s.Live_cell_ign_col_end = int16_t(colEnd);
    }
    // The sizes are spread over two option groups: 3 is index 3 of Option1, the others are indexes
    // of Update_size_Option.
    void blockSize(int n) {
        if (n == 3)
            pages.Option1.byIndex(3).setValue(true);
        else
            pages.Update_size_Option.byIndex(n).setValue(true);
    }
};

TEST_F(LiveAdjust, TheFuelBlockAtTheOperatingPointStepsWhicheverTabIsInFront) {
    sizes(kFuel21x16, kIgn18x11);
    struct Case {
        int size, rowEnd, colEnd;
        std::vector<int> bytes;
    };
    // The 21 x 16 map starts at 295, so row 5, column 7 is 295 + 4 x 21 + 6 = 385, and the cell
    // below it is 21 further, at 406. Size 1 steps that one cell even though the stored end is row
    // 6, column 8.
    const Case cases[] = {{1, 6, 8, {385}},
                          {2, 6, 8, {385, 386, 406, 407}},
                          {3, 7, 9, {385, 386, 387, 406, 407, 408, 427, 428, 429}}};
    EXPECT_TRUE(pages.Update_size_Option.byIndex(2).value()) << "2x2 at start";
    for (const Case &c : cases)
        for (int tab : {kFuelTab, kIgnitionTab}) {
            ui::Grid &g = show(tab, 2, 2, 4, 4, 30);
            place(5, 7, c.rowEnd, c.colEnd);
            blockSize(c.size);
            // Emptied first, so the status text found afterwards must come from this click.
            w.comm().rs232_text.setText("");
            pages.plus_3D[4].click();
            EXPECT_EQ(changed(), c.bytes) << c.size << " on tab " << tab;
            EXPECT_EQ(marked(), c.bytes);
            EXPECT_EQ(byte(385), 31);
            EXPECT_EQ(w.comm().rs232_text.text(), "< Updating ... >");
            EXPECT_EQ(selectionOf(g), (std::array<int, 4>{2, 2, 4, 4})) << "no selection moves";
            expectOneFrame("+0.1ms");
            pages.minus_3D[4].click();
            EXPECT_EQ(byte(385), 30) << "-0.1ms lowers the same cells";
        }
}

TEST_F(LiveAdjust, TheIgnitionButtonsStepTheIgnitionBlock) {
    show(kFuelTab, 1, 1, 1, 1, 100);
    // The size stays at the starting 2x2. The fuel map is in front and has the same live position,
    // yet only ignition bytes may change.
    place(3, 4, 4, 5);
    pages.minus_3D[3].click();
    EXPECT_EQ(changed(), (std::vector<int>{ignCell(3, 4), ignCell(3, 5), ignCell(4, 4), ignCell(4, 5)}));
    EXPECT_EQ(byte(ignCell(3, 4)), 99);
}

TEST_F(LiveAdjust, ABlockNeverPlacedOrOutsideTheMapChangesNothingOutsideIt) {
    // Ignition 18 x 11: never placed, wholly past the last points, partly inside.
    struct Case {
        int row, col, rowEnd, colEnd;
        std::vector<int> changed;
    };
    // In the last case only the corner cell, row 11, column 18 at byte 881, lies inside. Without
    // clipping, column 19 would land on byte 882, beyond the map.
    const Case cases[] = {{0, 0, 0, 0, {}}, {12, 19, 14, 21, {}}, {11, 18, 13, 20, {ignCell(11, 18)}}};
    for (const Case &c : cases) {
        show(kIgnitionTab, 1, 1, 1, 1);
        place(c.row, c.col, c.rowEnd, c.colEnd);
        blockSize(2);
        w.comm().rs232_text.setText("");
        pages.plus_3D[3].click();
        EXPECT_EQ(changed(), c.changed) << c.row << "," << c.col;
        EXPECT_EQ(w.comm().rs232_text.text(), "< Updating ... >");
        expectOneFrame("outside");
    }
    // The same for the fuel map, with a single cell and the minus button.
    show(kFuelTab, 1, 1, 1, 1);
    place(0, 0, 0, 0);
    blockSize(1);
    pages.minus_3D[4].click();
    EXPECT_TRUE(changed().empty());
    EXPECT_TRUE(marked().empty());
}

TEST_F(LiveAdjust, TheHiddenButtonsAndTheGridKeysOnlyWriteAndRefresh) {
    show(kFuelTab, 1, 1, 1, 1);
    // A valid position is stored on purpose: if the hidden buttons did step the live block, bytes
    // would change here.
    place(2, 2, 3, 3);
    for (int index : {1, 2}) {
        settle();
        w.comm().rs232_text.setText("");
        pages.plus_3D[size_t(index)].click();
        EXPECT_TRUE(changed().empty());
        EXPECT_EQ(w.comm().rs232_text.text(), "< Updating ... >");
        expectOneFrame("+1");
        settle();
        w.comm().rs232_text.setText("");
        pages.minus_3D[size_t(index)].click();
        EXPECT_TRUE(changed().empty());
        EXPECT_EQ(w.comm().rs232_text.text(), "") << "only plus shows the status";
        expectOneFrame("-1");
    }
    // Releasing A or Z in a 3-D grid presses index 1 once.
    for (ui::Grid *g : {&fuel(), &ign()})
        for (int key : {65, 90}) {
            settle();
            g->onKeyUp(key, 0);
            EXPECT_TRUE(changed().empty());
            EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1) << key;
            EXPECT_EQ(probe.refreshes, 1) << key;
        }
}

} // namespace
