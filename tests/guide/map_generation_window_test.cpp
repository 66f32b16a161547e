// The guide's generate buttons on the program's image: every cell of the block and
// nothing else, after a question naming the map; each changed byte marked as an edit.
#include "core/Context.h"
#include "core/CoreState.h"
#include "guide/GuideFixture.h"
#include "image/MapBlock.h"
#include "image/SettingsState.h"
#include "logging/LogState.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/Map3DViews.h"
#include "support/SensorFixtures.h"

namespace {

using testing_support::GuideFixture;

// Presses the guide's generate buttons against an image laid out by hand and compares the bytes
// before and after. A test writes a map's axes with layBlock, sets the matching column and row
// counts in the settings, calls settle to get the redraw's own marks out of the way, and copies
// the image. It then queues an answer for the question, clicks, and checks cells, marks and
// untouched bytes. The queue must be filled before the click, since the question is asked during
// it.
constexpr int kFuelBase = 256;
constexpr int kIgnBase = 653;
constexpr int kMapSlot = 3;

class MapGeneration : public GuideFixture {
protected:
    // Both maps take their load from slot 3, which is pointed at sensor 9. The generator turns
    // load steps into pressure through that sensor, so its scale decides the expected cells.
    MapGeneration() {
        // A MAP sensor showing 0.1 bar per load point, one decimal.
        logging::state().an_sel[kMapSlot] = 9;
        testing_support::setLinearSensor(9, "LIN", "0.1", "0", "1");
        auto &s = image::settingsState();
        s.Slot_Fuel_load = kMapSlot;
        s.Slot_Ign_load = kMapSlot;
        app().core.Fuel_3D_base = kFuelBase;
        app().core.Ign_3D_base = kIgnBase;
    }
    // Writes a block's counts and steps (the first load step is the axis start).
    void layBlock(int base, const std::vector<int> &rpmSteps, const std::vector<int> &loadSteps) {
        // The block is the rpm count, the rpm steps, the load count, the load steps, then the
        // cells row by row. Steps are differences, not positions: 8, 8, 16 stands for 500, 1000,
        // 2000 rpm at 62.5 rpm a unit. Only bytes are written here, so the column and row counts
        // in the settings must be set to match.
        auto &b = app().imageState.CardBytes;
        const int n = int(rpmSteps.size()), m = int(loadSteps.size());
        b[size_t(base)] = uint8_t(n);
        for (int i = 0; i < n; ++i)
            b[size_t(base + 1 + i)] = uint8_t(rpmSteps[size_t(i)]);
        b[size_t(base + n + 1)] = uint8_t(m);
        for (int i = 0; i < m; ++i)
            b[size_t(base + n + 2 + i)] = uint8_t(loadSteps[size_t(i)]);
    }
    // Rows and columns count from 1. The header takes cols + rows + 2 bytes, so with 7 columns and
    // 5 rows cell (1, 1) is byte 256 + 14 = 270.
    int fuelCell(int row, int col) const {
        const auto &s = image::settingsState();
        return app::app().imageState.CardBytes[size_t(kFuelBase + s.Fuel_3D_cols + s.Fuel_3D_rows + 2 +
                                                      (row - 1) * s.Fuel_3D_cols + col - 1)];
    }
    int ignCell(int row, int col) const {
        const auto &s = image::settingsState();
        return app::app().imageState.CardBytes[size_t(kIgnBase + s.Ign_3D_cols + s.Ign_3D_rows + 2 +
                                                      (row - 1) * s.Ign_3D_cols + col - 1)];
    }
    // The full refresh of the test image first, its own marks cleared: what follows is
    // the generator's.
    void settle() {
        // The order matters: clearing the marks before the refresh would leave any the refresh
        // makes mixed with the generator's.
        mainwin::MainWindowParts{}.Update_All();
        app().imageState.CardByte_marks.fill(0);
    }
    // The bytes that differ from `before`: what the marks must name.
    std::vector<int> changedSince(const image::Bytes &before) const {
        // Found by comparing the whole image, independently of the marks, so a byte changed
        // without a mark and a mark without a change both show up.
        std::vector<int> out;
        for (int i = 0; i < int(before.size()); ++i)
            if (app::app().imageState.CardBytes[size_t(i)] != before[size_t(i)]) out.push_back(i);
        return out;
    }
    void answer(platform::Answer a) { fakes->messages->answers.push_back(a); }
    // Keeps only the messages that ask to replace a map, so that other messages from a redraw do
    // not disturb the counts.
    QStringList questions() const { return fakes->messages->texts().filter("Replace the "); }
    std::vector<int> markedBytes() const {
        std::vector<int> out;
        for (int i = 0; i < int(app::app().imageState.CardByte_marks.size()); ++i)
            if (app::app().imageState.CardByte_marks[size_t(i)]) out.push_back(i);
        return out;
    }
};

TEST_F(MapGeneration, FuelFillsEveryCellOfTheBlockAfterTheQuestionEachChangeMarked) {
    // 500, 1000, 2000, 4000, 6000, 7000, 8000 rpm; 0.1, 0.2, 0.6, 1.0, 1.4 bar.
    layBlock(kFuelBase, {8, 8, 16, 32, 32, 16, 16}, {1, 1, 4, 4, 4});
    auto &s = image::settingsState();
    s.Fuel_3D_cols = 7;
    s.Fuel_3D_rows = 5;
    auto &bytes = app().imageState.CardBytes;
    const int first = kFuelBase + 7 + 5 + 2, last = first + 7 * 5 - 1;
    // 0xEE is 238, above all the cell values expected below, so a cell the generator skips stands
    // out and every written cell, even a zero, counts as a change.
    for (int i = first; i <= last; ++i)
        bytes[size_t(i)] = 0xEE;
    settle();
    const image::Bytes before = bytes;

    guide().InjectorOffset_txt.setText("1,2");
    // No answer is queued for this first press, so the question gets its default and the image
    // must stay as it was.
    guide().Generate_Autofuel_cmd.click();
    EXPECT_EQ(app().imageState.CardBytes, before) << "No, the default, keeps the map";
    ASSERT_EQ(questions().size(), 1);
    EXPECT_TRUE(questions()[0].startsWith("'Generate fuel map' replaces every cell of the fuel map"))
        << questions()[0].toStdString();
    EXPECT_EQ(fakes->messages->shown.back().buttons, platform::Buttons::YesNoDefaultNo);

    answer(platform::Answer::Yes);
    guide().Generate_Autofuel_cmd.click();
    EXPECT_EQ(guide().InjectorOffset_txt.text(), "1.2");
    // Row 4 is the 1.0 bar row, as the load steps 1 + 1 + 4 + 4 add up to 10 tenths. Column 4 is
    // 4000 rpm, where the row peaks at 140; rows 3 and 5 give the same speed at 0.6 and 1.4 bar.
    const int row1bar[] = {113, 115, 122, 140, 133, 105, 105};
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(fuelCell(4, c), row1bar[c - 1]) << c;
    EXPECT_EQ(fuelCell(3, 4), 74);
    EXPECT_EQ(fuelCell(5, 4), 204);
    EXPECT_EQ(fuelCell(2, 1), 1);
    EXPECT_EQ(fuelCell(2, 4), 2);
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(fuelCell(1, c), 0);
    // Bytes outside 270 to 304 must be unchanged, the axes just before the cells included. ASSERT
    // stops at the first difference instead of reporting one for each byte.
    for (int i = 0; i < int(bytes.size()); ++i)
        if (i < first || i > last) {
            ASSERT_EQ(bytes[size_t(i)], before[size_t(i)]) << "byte " << i;
        }
    EXPECT_EQ(markedBytes(), changedSince(before));
    EXPECT_EQ(int(markedBytes().size()), 7 * 5) << "every cell changed";
}

TEST_F(MapGeneration, IgnitionSmoothsTheIdleEdgeAndMarksEveryChangedCell) {
    // 500 ... 8000 rpm in ten columns; 0.2 ... 2.0 bar in eight rows.
    layBlock(kIgnBase, {8, 8, 8, 8, 16, 16, 16, 16, 16, 16}, {2, 2, 2, 2, 2, 2, 4, 4});
    auto &s = image::settingsState();
    s.Ign_3D_cols = 10;
    s.Ign_3D_rows = 8;
    const mainwin::MainWindowParts main = mainwin::MainWindowParts::built();
    // Brings the ignition page to the front before the press; the grid's selected cell is checked
    // afterwards and must be back at the first cell.
    main.mapTabs().setTab(1);
    main.ignition().SSTab_Ignition.setTab(0);
    settle();
    const image::Bytes before = app().imageState.CardBytes;

    answer(platform::Answer::Yes);
    guide().Generate_Autoignition_cmd.click();
    EXPECT_EQ(questions().size(), 1);
    // The idle area: rows 1 to 4 reach 0.8 bar and columns 1 to 3 reach 1500 rpm, all at one
    // value.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(ignCell(r, c), 75) << r << "," << c;
    EXPECT_EQ(ignCell(5, 6), 135);
    EXPECT_EQ(ignCell(5, 2), 100);
    EXPECT_EQ(ignCell(5, 1), 95);
    EXPECT_EQ(ignCell(1, 9), 210);
    EXPECT_EQ(ignCell(1, 10), 210);
    EXPECT_EQ(ignCell(8, 9), 120);
    EXPECT_EQ(ignCell(8, 2), 50);
    // Column 4, 2000 rpm, is the edge next to the flat idle area. Its values fall from 120 to 104
    // as the load rises.
    const int smoothed[] = {120, 114, 110, 104};
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(ignCell(r, 4), smoothed[r - 1]) << r;
    EXPECT_EQ(markedBytes(), changedSince(before));
    EXPECT_EQ(int(markedBytes().size()), 10 * 8) << "every cell of the block changed";
    EXPECT_EQ(main.maps3d().Ignition_3D_Grid.col(), 1);
    EXPECT_EQ(main.maps3d().Ignition_3D_Grid.row(), 1);

    // Smoothing changes cells that it also reads, so a second run would drift if it started from
    // the smoothed map; equal images show that the cells are computed afresh.
    const image::Bytes first = app().imageState.CardBytes;
    answer(platform::Answer::Yes);
    guide().Generate_Autoignition_cmd.click();
    EXPECT_EQ(app().imageState.CardBytes, first) << "a second press gives the same map";
}

TEST_F(MapGeneration, IgnitionLeavesAnotherLoadSensorsMapAndTheFuelMapAlone) {
    layBlock(kIgnBase, {8, 8, 8, 8, 16}, {2, 2, 2, 2});
    layBlock(kFuelBase, {8, 8}, {2, 2});
    auto &s = image::settingsState();
    s.Ign_3D_cols = 5;
    s.Ign_3D_rows = 4;
    s.Fuel_3D_cols = 2;
    s.Fuel_3D_rows = 2;
    const mainwin::MainWindowParts main = mainwin::MainWindowParts::built();
    main.mapTabs().setTab(2); // the fuel page shows: the smoothing must not touch it
    settle();
    const image::Bytes before = app().imageState.CardBytes;
    // Slot 7 is not the pressure slot, so the generator must stop before it asks anything. No
    // answer is queued yet; the one pushed below belongs to the second press.
    s.Slot_Ign_load = 7;
    guide().Generate_Autoignition_cmd.click();
    EXPECT_EQ(app().imageState.CardBytes, before);
    EXPECT_TRUE(questions().isEmpty()) << "nothing to replace, nothing asked";
    s.Slot_Ign_load = kMapSlot;
    answer(platform::Answer::Yes);
    guide().Generate_Autoignition_cmd.click();
    EXPECT_EQ(ignCell(1, 1), 75);
    // The 2 by 2 fuel block is ten bytes long: two counts, four steps and four cells.
    for (int i = kFuelBase; i < kFuelBase + 10; ++i)
        EXPECT_EQ(app().imageState.CardBytes[size_t(i)], before[size_t(i)]) << i;
    const image::MapBlock ignition{kIgnBase, 5, 4};
    // Cells run from (1, 1) to (4, 5), row first, while MapBlock takes columns before rows. Marks
    // on the axes would fail here too.
    for (int b : markedBytes())
        EXPECT_TRUE(b >= ignition.cellByte(1, 1) && b <= ignition.cellByte(4, 5)) << "byte " << b;
    EXPECT_EQ(markedBytes(), changedSince(before));
}

// A map whose rpm or load points all stand at one place (a fresh image's) gets no cells:
// the guide says which steps are missing and where real axes come from.
TEST_F(MapGeneration, AMapWithoutStepsIsLeftAndTheGuideSaysWhereAxesComeFrom) {
    struct Case {
        const char *what;
        std::vector<int> rpm, load;
        const char *missing;
    };
    // The first step only places the start of the axis, so 8, 0, 0 puts three points at 500 rpm
    // and 6, 0 puts both load points at 0.6 bar. An axis needs a later step above zero to count as
    // having steps.
    const Case cases[] = {
        {"no rpm steps", {8, 0, 0}, {2, 2}, "no rpm steps"},
        {"no load steps", {8, 8, 8}, {2, 0}, "no load steps"},
        {"an axis start only", {8, 8, 8}, {6, 0}, "no load steps"},
        {"nothing at all", {0, 0, 0}, {0, 0}, "no rpm or load steps"},
    };
    auto &s = image::settingsState();
    s.Fuel_3D_cols = s.Ign_3D_cols = 3;
    s.Fuel_3D_rows = s.Ign_3D_rows = 2;
    const mainwin::MainWindowParts main = mainwin::MainWindowParts::built();
    main.mapTabs().setTab(1);
    main.ignition().SSTab_Ignition.setTab(0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        layBlock(kFuelBase, c.rpm, c.load);
        layBlock(kIgnBase, c.rpm, c.load);
        settle();
        // Cleared after settle because its redraw may show messages of its own; the presses below
        // are to be judged alone.
        fakes->messages->shown.clear();
        const image::Bytes before = app().imageState.CardBytes;
        guide().Generate_Autofuel_cmd.click();
        guide().Generate_Autoignition_cmd.click();
        EXPECT_EQ(app().imageState.CardBytes, before);
        EXPECT_TRUE(markedBytes().empty());
        // This image's engine configuration is not in the fixture's table: the redraw says so.
        const QStringList texts = fakes->messages->texts().filter(" map has ");
        // One message per button, in the order pressed: fuel first, then ignition. The loop below
        // relies on that order, and the ASSERT keeps it from indexing past the list.
        ASSERT_EQ(texts.size(), 2) << texts.join(" | ").replace("\r\n", " ").toStdString();
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(
                texts[i].startsWith(QString("The %1 map has %2 yet").arg(i ? "ignition" : "fuel", c.missing)))
                << texts[i].toStdString();
            EXPECT_TRUE(texts[i].contains("Basemaps")) << texts[i].toStdString();
            EXPECT_TRUE(texts[i].contains("READ")) << texts[i].toStdString();
        }
    }
    EXPECT_TRUE(debugLines().isEmpty());
}

} // namespace
