// Map sizes, load sensors and axes of the fuel and ignition maps on the tuning window:
// what each list keeps in step, what the resolution bars, the rpm keys and the axis tools
// do to the steps, and what they mark, write and redraw.
#include "core/ErrorScope.h"
#include "core/ImageSize.h"
#include "image/ImageState.h"
#include "image/SettingsState.h"
#include "logging/LogState.h"
#include "mainwin/CompensationBars.h"
#include "mainwin/FuelPages.h"
#include "mainwin/MainWindowParts.h"
#include "settings/MapOptionLists.h"
#include "settings/SettingsFixture.h"
#include "support/RefreshProbe.h"
#include "support/SensorFixtures.h"
#include "ui/SettingsRefresh.h"

namespace {

using testing_support::SettingsFixture;

// Works the tuning window's size lists, load lists, resolution bars, rpm keys and axis tools, and
// checks the image bytes and axis grids that result. A map block holds its column count, one rpm
// step per column, its row count, then one load step per row, so a new column count shifts the
// meaning of the bytes behind it. An axis point is the sum of the steps up to it. The fixture
// builds one known image, and settle() sets the point from which marks, calls, refreshes and
// changed bytes are counted.
constexpr int kFuel = 256;
// With 18 columns the ignition rpm steps fill 654 to 671, the row count is 672 and the load steps
// start at 673.
constexpr int kIgn = 653;
constexpr int kMapSensor = 9;

// Tests rely on the sizes set here for their byte numbers: with 19 fuel columns the row count is
// byte 256 + 19 + 1 = 276. Changing the starting sizes means recomputing those numbers.
class MapAxes : public SettingsFixture {
protected:
    // The lists as the start-up fills them, a 19 x 18 fuel map and an 18 x 11 ignition
    // map on MAP (a linear 0.01 bar per unit), shown once.
    MapAxes() {
        core::ErrorScope es("");
        settings::fillOptionLists(window(), es);
        // Slot 3 is the one the MAP entries select, so its sensor supplies the scale and the unit
        // "bar" that the load axis tests expect.
        logging::state().an_sel[3] = kMapSensor;
        testing_support::setLinearSensor(kMapSensor, "LIN", "0.01", "0");
        logging::state().Log_Sens_Def_Tab[kMapSensor][4] = "bar";
        auto &b = image::imageState().CardBytes;
        b[3] = uint8_t((b[3] & 0xF3) | (2 << 2)); // ignition load: MAP
        b[174] = uint8_t((b[174] & 0xF8) | 3);    // fuel load: MAP
        // The mask 0x38 keeps the function bits 3-5 and clears both sizes: bits 0-2 choose the
        // fuel size and bits 6-7 the ignition size, entry 0 in each.
        b[175] = uint8_t((b[175] & 0x38) | 0x08); // fuel 19 x 18, ignition 18 x 11, compensate
        refresh();
        settle();
    }
    void refresh() { mainwin::MainWindowParts{}.Update_All(); }
    // Call this after preparing bytes and before the action under test. It takes the snapshot
    // last, so changed() reports only what differs from this moment on, while image bytes
    // themselves are left as they are.
    void settle() {
        image::imageState().CardByte_marks.fill(0);
        calls.clear();
        showLiveBox();
        probe.refreshes = 0;
        fakes->messages->shown.clear();
        before = image::imageState().CardBytes;
    }
    std::vector<int> marked() const {
        std::vector<int> out;
        for (int i = 0; i < core::kImageSize; ++i)
            if (image::imageState().CardByte_marks[size_t(i)]) out.push_back(i);
        return out;
    }
    // Compares values, not writes: a byte stored again with the same value does not appear here,
    // though it may appear in marked().
    std::vector<int> changed() const {
        std::vector<int> out;
        for (int i = 0; i < core::kImageSize; ++i)
            if (image::imageState().CardBytes[size_t(i)] != before[size_t(i)]) out.push_back(i);
        return out;
    }
    // Both ends are included, so range(257, 275) is 19 bytes.
    static std::vector<int> range(int first, int last) {
        std::vector<int> out;
        for (int i = first; i <= last; ++i)
            out.push_back(i);
        return out;
    }
    // Writes straight into the image, with no control, mark or refresh involved, so the grids show
    // the new steps only after something redraws them.
    void setSteps(int first, int count, uint8_t step) {
        for (int i = 0; i < count; ++i)
            image::imageState().CardBytes[size_t(first + i)] = step;
    }
    // Reads the axis texts from row 1 on, because row 0 is the header; row r is axis point r.
    QStringList column(const ui::Grid &g, int rows) const {
        QStringList out;
        for (int r = 1; r <= rows; ++r)
            out << g.textMatrix(r, 0);
        return out;
    }
    // A full refresh ran: its first step counts it.
    int refreshes() const { return probe.refreshes; }
    // Being a member, the probe exists before the constructor's body runs its refresh, and
    // settle() then drops that refresh from the count.
    testing_support::RefreshProbe probe;
    // The two rows may come in either order; some tests select upwards, such as row 4 to row 3.
    void select(ui::Grid &g, int row, int rowSel) {
        g.setRow(row);
        g.setRowSel(rowSel);
    }

    image::Bytes before{};
};

// The row count sits right behind the rpm steps, so its byte depends on the column count: 256 + 25
// + 1 = 282 for a 25 x 13 fuel map, 653 + 11 + 1 = 665 for an 11 x 18 ignition map.
TEST_F(MapAxes, SizeListsSetTheCountsAndTheBlocksCountBytes) {
    auto &w = window();
    const auto &s = image::settingsState();
    EXPECT_EQ(s.Fuel_3D_cols, 19);
    EXPECT_EQ(s.Ign_3D_rows, 11);

    // A fuel size reaches the box only with a full write.
    w.FUEL_3D_MAP_Size_Combo.setListIndex(2);
    EXPECT_EQ(image::imageState().CardBytes[256], 25);
    EXPECT_EQ(image::imageState().CardBytes[282], 13);
    EXPECT_EQ(s.Fuel_3D_cols, 25);
    EXPECT_EQ(s.Fuel_3D_rows, 13);
    // The old row count (18) is now rpm step 20: the refresh rounds it down and marks it.
    EXPECT_EQ(changed(), (std::vector<int>{175, 256, 276, 282})) << "no other byte of the block moves";
    // The leftover 18 at byte 276 is no power of two, so it becomes 16, the next one below.
    EXPECT_EQ(image::imageState().CardBytes[276], 16);
    // Byte 175 and the two count bytes changed as well but stay unmarked; the mark comes from the
    // repaired step alone.
    EXPECT_EQ(marked(), std::vector<int>{276});
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 0);
    EXPECT_EQ(refreshes(), 1);

    settle();
    w.Ign_3D_MAP_Size_Combo.setListIndex(2);
    EXPECT_EQ(image::imageState().CardBytes[653], 11);
    EXPECT_EQ(image::imageState().CardBytes[665], 18);
    EXPECT_EQ(s.Ign_3D_cols, 11);
    EXPECT_EQ(s.Ign_3D_rows, 18);
    // The old row count now stands as a step, which the refresh repairs.
    EXPECT_EQ(marked(), (std::vector<int>{175, 653, 665, 672}));
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);
    EXPECT_TRUE(rightPanelsFollowed()) << "the re-layout's and the list's own";

    // An image asking for 11 x 11 ignition: the refresh's list sets counts and count bytes.
    image::imageState().CardBytes[175] |= 0xC0;
    refresh();
    EXPECT_EQ(s.Ign_3D_cols, 11);
    EXPECT_EQ(s.Ign_3D_rows, 11);
    EXPECT_EQ(image::imageState().CardBytes[653], 11);
    EXPECT_EQ(image::imageState().CardBytes[665], 11);
    // One header row plus 11 axis points.
    EXPECT_EQ(w.outputs().RPM_3D_Ign_Grid.rows(), 12);
    EXPECT_EQ(w.outputs().MAP_3D_Ign_Grid.rows(), 12);
}

// The fuel load list's entry number is the slot itself, while the ignition load list and the
// compensation lists count from one lower: entry 1 gives slot 2. Entries 6 and 7 of the
// compensation lists both give 99, which is the value for rpm.
TEST_F(MapAxes, LoadListsSetTheSlotsTheirEntriesStandFor) {
    auto &w = window();
    const auto &s = image::settingsState();
    w.FUEL_3D_MAP_Combo.setListIndex(2); // "Throttle"
    EXPECT_EQ(s.Slot_Fuel_load, 2);
    w.ig_pos_combo.setListIndex(1); // "Throttle"
    EXPECT_EQ(s.Slot_Ign_load, 2);
    calls.clear();
    probe.refreshes = 0;
    // The index is read just before the choice, so the earlier choices do not count and the
    // difference is the single undo step of this one.
    const int undoBefore = app().mainwin.undoList.Undo_index;
    w.ig_pos_combo.setListIndex(0); // "AFR "
    EXPECT_EQ(s.Slot_Ign_load, 1);
    EXPECT_EQ(app().mainwin.undoList.Undo_index - undoBefore, 1);
    EXPECT_EQ(image::imageState().CardByte_marks[3], 255);

    struct Case {
        ui::ComboBox &list;
        const int16_t &slot;
    };
    const Case lists[] = {{w.FUEL_2nd_MAP_Combo, s.Slot_Fuel_comp1},
                          {w.FUEL_3rd_MAP_Combo, s.Slot_Fuel_comp2},
                          {w.ig_2nd_combo, s.Slot_Ign_comp1},
                          {w.ig_3rd_combo, s.Slot_Ign_comp2}};
    for (const Case &c : lists) {
        const std::string name = c.list.name().toStdString();
        // The entries are ordered so that the expected slot changes at every step, 2, 99, 6, 99; a
        // list that left its slot alone would fail on the next entry.
        for (const auto &[index, slot] :
             {std::pair{1, 2}, std::pair{6, 99}, std::pair{5, 6}, std::pair{7, 99}}) {
            c.list.setListIndex(index);
            EXPECT_EQ(c.slot, slot) << name << " entry " << index;
        }
    }
}

// The choices are put into the image bytes and reach the lists through the refresh, so the
// handlers run while it is under way. They must still update slots and sizes, but a refresh of
// their own would nest inside the running one.
TEST_F(MapAxes, DuringARefreshTheListsStoreButNeitherLayOutNorRefresh) {
    auto &b = image::imageState().CardBytes;
    b[3] = uint8_t((b[3] & 0xF3) | (1 << 2));     // ignition load: Throttle
    // 0x31 holds two choices: 1 in bits 0-2 is AFR, and 6 in bits 3-5 is rpm, which ends up as
    // slot 99.
    b[174] = uint8_t((b[174] & 0xC0) | 0x31);     // fuel load AFR, 1st compensation RPM
    // 0x45 is fuel size entry 5 in bits 0-2 and ignition size entry 1 in bits 6-7.
    b[175] = uint8_t((b[175] & 0x38) | 0x45);     // fuel 13 x 25, ignition 15 x 13
    b[181] = uint8_t((b[181] & 0xC0) | 0x08 | 4); // 2nd fuel comp. Coolant, 2nd ign. comp. Throttle
    b[188] = uint8_t((b[188] & 0x8F) | 0x20);     // 1st ign. comp. MAP
    settle();
    refresh();
    const auto &s = image::settingsState();
    EXPECT_EQ(s.Slot_Ign_load, 2);
    EXPECT_EQ(s.Slot_Fuel_load, 1);
    EXPECT_EQ(s.Slot_Fuel_comp1, 99);
    EXPECT_EQ(s.Slot_Fuel_comp2, 5);
    EXPECT_EQ(s.Slot_Ign_comp1, 3);
    EXPECT_EQ(s.Slot_Ign_comp2, 2);
    EXPECT_EQ(s.Fuel_3D_cols, 13);
    EXPECT_EQ(s.Fuel_3D_rows, 25);
    EXPECT_EQ(s.Ign_3D_cols, 15);
    // With 13 columns the row count moves to 256 + 13 + 1; for the 15 ignition columns below it is
    // 653 + 15 + 1.
    EXPECT_EQ(image::imageState().CardBytes[256 + 14], 25) << "the fuel row count at its new place";
    EXPECT_EQ(image::imageState().CardBytes[653 + 16], 13);
    EXPECT_EQ(refreshes(), 1) << "no nested refresh";
    EXPECT_FALSE(rightPanelsFollowed()) << "no re-layout";
}

// Choosing another function by hand, or loading one that the list has an entry for, ends at 1 with
// a message. The function shares byte 175 with both map sizes, so the correction has to leave bits
// 0-2 and 6-7 alone.
TEST_F(MapAxes, OnlyTheCompensateFunctionStays) {
    auto &w = window();
    const mainwin::MainWindowParts main = mainwin::MainWindowParts::built();
    EXPECT_EQ(main.fuel().SSTab_Fuel.tabCaption(1), "1st Fuel comp");
    w.FUEL_2nd_MAP_Function_Combo.setListIndex(0); // "---"
    EXPECT_EQ(fakes->messages->texts(), QStringList{"This 2nd fuel mode is not active in ID210"});
    EXPECT_EQ(w.FUEL_2nd_MAP_Function_Combo.listIndex(), 1);
    EXPECT_EQ((image::imageState().CardBytes[175] >> 3) & 7, 1);
    EXPECT_EQ(image::imageState().CardBytes[175] & 0xC7, before[175] & 0xC7);
    EXPECT_TRUE(w.outputs().Fuel2nd_scale_frame[0].visible());
    EXPECT_TRUE(w.outputs().Fuel2nd_scale_frame[1].visible());
    EXPECT_EQ(main.fuel().SSTab_Fuel.tabCaption(1), "1st Fuel comp");
    EXPECT_EQ(main.fuel().SSTab_Fuel.tabCaption(2), "2nd Fuel comp");

    // Loaded: 2 is forced to 1 once; 5 has no entry and the list keeps its choice.
    fakes->messages->shown.clear();
    image::imageState().CardBytes[175] = uint8_t((image::imageState().CardBytes[175] & 0xC7) | (2 << 3));
    refresh();
    EXPECT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ((image::imageState().CardBytes[175] >> 3) & 7, 1);
    fakes->messages->shown.clear();
    image::imageState().CardBytes[175] = uint8_t((image::imageState().CardBytes[175] & 0xC7) | (5 << 3));
    refresh();
    EXPECT_TRUE(fakes->messages->shown.empty());
    // Without a matching entry no choice takes place, so the image keeps its 5 while the list
    // still shows 1.
    EXPECT_EQ((image::imageState().CardBytes[175] >> 3) & 7, 5);
    EXPECT_EQ(w.FUEL_2nd_MAP_Function_Combo.listIndex(), 1);
}

TEST_F(MapAxes, ScaleOptionsSetTheirOwnBitAndRedraw) {
    auto &w = window();
    // Only bit 6 is set at first. Showing options 1 and 2 brings the controls in line with the
    // byte, so that choosing option 3 is a real change, which adds bit 7 and keeps bit 6: 0x40
    // becomes 0xC0.
    image::imageState().CardBytes[5] = 0x40;
    w.outputs().Fuel_2nd_comp_scale_option[1].showImage();
    w.outputs().Fuel_2nd_comp_scale_option[2].showImage();
    settle();
    w.outputs().Fuel_2nd_comp_scale_option[3].setValue(true);
    EXPECT_EQ(image::imageState().CardBytes[5], 0xC0);
    EXPECT_EQ(marked(), std::vector<int>{5});
    EXPECT_EQ(refreshes(), 1);
    EXPECT_TRUE(rightPanelsFollowed());
}

TEST_F(MapAxes, ThirdIgnitionLoadRedrawsTheMainWindowsLevelBars) {
    const mainwin::MainWindowParts main = mainwin::MainWindowParts::built();
    // The placeholder makes sure that a label already reading "bar" cannot pass without being
    // redrawn.
    main.compensation().scroll_unit_label.byIndex(96).setCaption("stale");
    main.compensation().scroll_unit_label.byIndex(98).setCaption("stale");
    window().ig_3rd_combo.setListIndex(2); // MAP
    EXPECT_EQ(main.compensation().scroll_unit_label.byIndex(96).caption(), "bar");
    EXPECT_EQ(main.compensation().scroll_unit_label.byIndex(98).caption(), "bar");
}

// A bar value v above 0 stands for a step of 2 to the power v - 1, and 0 for no step. Value 4
// gives step 8, which at 62.5 rpm a unit is 500 rpm; value 5 gives 16, which at 0.01 bar a unit is
// 0.16 bar.
TEST_F(MapAxes, ResolutionBarsSetEveryStepOfTheirAxis) {
    auto &w = window();
    w.outputs().d_3D_RPM_scroll[0].setValue(4);
    EXPECT_EQ(column(w.outputs().RPM_3D_Grid, 3), (QStringList{"500", "1000", "1500"}));
    EXPECT_EQ(w.outputs().RPM_3D_Grid.textMatrix(19, 0), "9500");
    EXPECT_EQ(w.outputs().d_3D_RPM_text[0].text(), "500");
    // All 19 rpm steps are marked, yet the move costs one fast write and one refresh, not one for
    // each step.
    EXPECT_EQ(marked(), range(257, 275));
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);
    EXPECT_EQ(refreshes(), 1);

    w.outputs().d_3D_RPM_scroll[0].setValue(6);
    EXPECT_EQ(w.outputs().RPM_3D_Grid.textMatrix(7, 0), "14000");
    // The eighth point would be 16000, but the axis stops at 255 units: 255 x 62.5 = 15937.5,
    // shown as 15938, and the later points stay there.
    EXPECT_EQ(w.outputs().RPM_3D_Grid.textMatrix(8, 0), "15938");
    EXPECT_EQ(w.outputs().RPM_3D_Grid.textMatrix(19, 0), "15938");
    EXPECT_EQ(w.outputs().d_3D_RPM_text[0].text(), "2000");

    // The ignition load: step 1 included, in the ignition sensor's unit.
    settle();
    w.outputs().d_3D_MAP_scroll[1].setValue(5);
    // Bytes 673 to 683, the 11 load steps; the row count at 672 is not part of the move.
    EXPECT_EQ(marked(), range(653 + 18 + 2, 653 + 18 + 12));
    EXPECT_EQ(column(w.outputs().MAP_3D_Ign_Grid, 3), (QStringList{"0.16", "0.32", "0.48"}));
    EXPECT_EQ(w.outputs().d_3D_MAP_text[1].text(), "0.16");
    EXPECT_EQ(w.outputs().d_3D_MAP_unit_label[1].caption(), "bar");
    EXPECT_EQ(image::settingsState().Load_step_value, 0.16);

    for (auto *bar : {&w.outputs().d_3D_RPM_scroll[0], &w.outputs().d_3D_MAP_scroll[1]})
        bar->setValue(0);
    EXPECT_EQ(w.outputs().d_3D_RPM_text[0].text(), "0");
    EXPECT_EQ(w.outputs().d_3D_MAP_text[1].text(), "0.00");
    EXPECT_EQ(w.outputs().RPM_3D_Grid.textMatrix(19, 0), "0");
    EXPECT_EQ(w.outputs().MAP_3D_Ign_Grid.textMatrix(11, 0), "0.00") << "with the sensor's decimals";
}

// The prepared steps sit at the limits. A leaves a step of 1 as it is on row 2 but lowers it to 0
// on row 1, so only the first step may reach 0 this way. S keeps 128 at the top and lifts 0 to 1.
// Q halves 8 to 4.
TEST_F(MapAxes, RpmKeysStepTheFuelRpmAxisUnmarked) {
    auto &w = window();
    setSteps(kFuel + 1, 19, 8);
    image::imageState().CardBytes[kFuel + 1] = 1;
    image::imageState().CardBytes[kFuel + 2] = 1;
    image::imageState().CardBytes[kFuel + 3] = 128;
    image::imageState().CardBytes[kFuel + 4] = 0;
    settle();
    struct Case {
        int key, row, rowSel;
        int byte, expected;
    };
    const Case cases[] = {
        {'A', 2, 2, kFuel + 2, 1},
        {'A', 1, 1, kFuel + 1, 0},
        {'S', 4, 3, kFuel + 3, 128},
        {'Q', 19, 19, kFuel + 19, 4},
    };
    for (const Case &c : cases) {
        select(w.outputs().RPM_3D_Grid, c.row, c.rowSel);
        int key = c.key;
        w.outputs().RPM_3D_Grid.onKeyUp(key, 1);
        EXPECT_EQ(image::imageState().CardBytes[size_t(c.byte)], c.expected) << char(c.key);
    }
    EXPECT_EQ(image::imageState().CardBytes[kFuel + 4], 1) << "S on a step of 0";
    EXPECT_EQ(changed(), (std::vector<int>{kFuel + 1, kFuel + 4, kFuel + 19}));
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 0);
    // One refresh for each of the four keys, including the first, which changed no byte.
    EXPECT_EQ(refreshes(), 4);

    int other = 'Z';
    w.outputs().RPM_3D_Grid.onKeyUp(other, 0);
    EXPECT_EQ(refreshes(), 4) << "another key does nothing, not even the refresh";
    for (ui::Grid *g : {&w.outputs().MAP_3D_Grid, &w.outputs().RPM_3D_Ign_Grid, &w.outputs().MAP_3D_Ign_Grid})
        EXPECT_FALSE(g->onKeyUp) << g->name().toStdString();
}

// The fuel tools act on either the rpm or the load axis, depending on which was chosen last:
// clicking the load grid switches to load, activating the window switches back to rpm. The order
// of clicks in this test therefore matters.
TEST_F(MapAxes, AxisToolsActOnTheChosenAxisOfTheirMap) {
    auto &w = window();
    setSteps(kFuel + 1, 19, 8);
    // The first load step follows the row count: 256 + 19 + 1 is the count, 277 the step.
    const int load = kFuel + 19 + 2;
    setSteps(load, 18, 8);
    image::imageState().CardBytes[load] = 0;
    settle();
    const int undoBefore = app().mainwin.undoList.Undo_index;
    select(w.outputs().RPM_3D_Grid, 3, 3);
    w.outputs().Table_Insert.onClick();
    // Insert halves the step after the selected row, here from 500 to 250 rpm. The fourth point
    // drops from 2000 to 1750, and the later ones keep their steps and move down by 250 with it.
    EXPECT_EQ(column(w.outputs().RPM_3D_Grid, 5), (QStringList{"500", "1000", "1500", "1750", "2250"}));

    setSteps(kFuel + 1, 19, 8);
    select(w.outputs().RPM_3D_Grid, 3, 2);
    w.outputs().Table_Decrease.onClick();
    // Only steps 2 and 3 are halved, to 250 rpm each; the fourth keeps its 500, so its point falls
    // from 2000 to 1500.
    EXPECT_EQ(column(w.outputs().RPM_3D_Grid, 4), (QStringList{"500", "750", "1000", "1500"}));

    // The load axis once its grid was clicked: its start lowered (0 stays), the rest halved.
    w.outputs().MAP_3D_Grid.onClick();
    select(w.outputs().MAP_3D_Grid, 1, 3);
    w.outputs().Table_Decrease.onClick();
    EXPECT_EQ(image::imageState().CardBytes[size_t(load)], 0);
    EXPECT_EQ(image::imageState().CardBytes[size_t(load + 1)], 4);
    // Row 4 lies outside the selection of rows 1 to 3 and keeps its 8.
    EXPECT_EQ(image::imageState().CardBytes[size_t(load + 3)], 8);
    w.outputs().Table_Increase.onClick();
    // Doubling 0 would leave it at 0, so Increase takes it to 1 instead.
    EXPECT_EQ(image::imageState().CardBytes[size_t(load)], 1);

    // Activated again: the fuel tools act on the rpm axis.
    w.Form_Activate();
    select(w.outputs().RPM_3D_Grid, 1, 1);
    w.outputs().Table_Increase.onClick();
    EXPECT_EQ(image::imageState().CardBytes[kFuel + 1], 16);
    EXPECT_EQ(image::imageState().CardBytes[size_t(load)], 1);

    // Last point: Insert changes nothing; the ignition tools never touch the fuel map.
    const auto fuelBefore = image::imageState().CardBytes;
    select(w.outputs().RPM_3D_Grid, 19, 19);
    // Row 19 has no rpm step after it to halve, and the next byte is the row count, which must not
    // be taken for a step.
    w.outputs().Table_Insert.onClick();
    w.outputs().MAP_3D_Ign_Grid.onClick();
    select(w.outputs().MAP_3D_Ign_Grid, 2, 11);
    w.outputs().Table_Ign_Increase.onClick();
    w.outputs().Table_Ign_Decrease.onClick();
    // The comparison ends below the ignition block, because the ignition tools may change bytes
    // from there on.
    for (int i = 0; i < kIgn; ++i)
        EXPECT_EQ(image::imageState().CardBytes[size_t(i)], fuelBefore[size_t(i)]) << i;
    EXPECT_TRUE(marked().empty()) << "the tools set no marks";
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 0);
    EXPECT_EQ(app().mainwin.undoList.Undo_index, undoBefore);
}

TEST_F(MapAxes, TheAxisGridsFollowTheirPointsAndStayAboveTheResolutionBars) {
    auto &w = window();
    const struct {
        ui::Grid &grid;
        int frame;
    } grids[] = {{w.outputs().RPM_3D_Grid, 0},
                 {w.outputs().MAP_3D_Grid, 0},
                 {w.outputs().RPM_3D_Ign_Grid, 1},
                 {w.outputs().MAP_3D_Ign_Grid, 1}};
    // Lays out both maps through the same entry the refresh uses and fails if an error is left in
    // the scope, so a broken layout is not mistaken for a wrong height.
    auto layOut = [] {
        core::ErrorScope es("");
        for (auto map : {ui::SettingsRefresh::MapLists::Fuel, ui::SettingsRefresh::MapLists::IgnitionSize})
            ui::settingsRefresh().layOutAxisGrids(es, map);
        EXPECT_FALSE(es.failed());
    };
    layOut();
    // Heights are kept in the order of the grids table, so index 3 below is the ignition load
    // grid.
    std::vector<int> big;
    for (const auto &g : grids) {
        EXPECT_LE(g.grid.top() + g.grid.height(), w.outputs().d_3D_RPM_lable[size_t(g.frame)].top())
            << g.grid.name().toStdString() << ": 19 x 18 and 18 x 11 points";
        big.push_back(g.grid.height());
    }
    // Fewer points: each grid as high as its points.
    w.FUEL_3D_MAP_Size_Combo.setListIndex(6); // 11 x 11
    // Entry 3 changes the ignition map from 18 x 11 to 11 x 11: only its rpm axis loses points,
    // and the load grid must keep its height.
    w.Ign_3D_MAP_Size_Combo.setListIndex(3);  // 11 x 11
    layOut();
    EXPECT_LT(w.outputs().RPM_3D_Grid.height(), big[0]) << "19 -> 11 rpm points";
    EXPECT_LT(w.outputs().MAP_3D_Grid.height(), big[1]) << "18 -> 11 load points";
    EXPECT_LT(w.outputs().RPM_3D_Ign_Grid.height(), big[2]) << "18 -> 11 rpm points";
    EXPECT_EQ(w.outputs().MAP_3D_Ign_Grid.height(), big[3]) << "11 load points before and after";
}

} // namespace
