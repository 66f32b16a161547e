// The function tabs of the tuning-settings window: every option, list and check box
// stores the field its tab edits with the marks and calls the tab asks for, and the
// error-code rows line their boxes and counters up with the fault they belong to.
#include "image/ImageState.h"
#include "settings/BoundControls.h"
#include "settings/SettingsFixture.h"

namespace {

using namespace settings;
using testing_support::SettingsFixture;

class FunctionTabsTest : public SettingsFixture {
protected:
    // The map layout fills these at start-up; the fixture starts no program.
    void fill(ui::ComboBox &list, const QStringList &entries) {
        // Entries are added only to an empty list, so a list that is already filled keeps its
        // indexes and gets no duplicates.
        if (list.listCount() == 0)
            for (const QString &e : entries)
                list.addItem(e);
    }
};

TEST_F(FunctionTabsTest, EachTabsFieldsAreBoundAsTheTabStoresThem) {
    auto &w = window();
    // For an option, stands is the field value it represents, which need not follow its index:
    // AFR_Number(0) stands for 1 and AFR_Number(1) for 0. Lambda_Rich_option stands for 0, so
    // choosing it clears its bit.
    struct Case {
        const char *control;
        const BoundControl *bound;
        int byte, shift, width;
        int stands; // an option's value; -1 for lists and boxes
        unsigned effects;
    };
    // Of the controls listed here only the three lists also ask for a new layout; options and
    // check boxes just edit. The flags are compared exactly, so an added effect fails too.
    const unsigned edit = effect::Edit, relayout = effect::Edit | effect::Relayout;
    const Case cases[] = {
        // AFR control.
        {"Lambda_On_Off_option(1)", &w.functions().Lambda_On_Off_option[1], 215, 0, 1, 1, edit},
        {"Lambda_Wide_option", &w.functions().Lambda_Wide_option, 215, 1, 1, 1, edit},
        {"Lambda_Rich_option", &w.functions().Lambda_Rich_option, 215, 2, 1, 0, edit},
        {"AFR_Number(0): one sensor sets the bit", &w.functions().AFR_Number[0], 15, 6, 1, 1, edit},
        {"AFR_Number(1)", &w.functions().AFR_Number[1], 15, 6, 1, 0, edit},
        {"Lambda_Load_Combo", &w.Lambda_Load_Combo, 5, 0, 2, -1, relayout},
        {"Lambda_minLoad_Throttle_option", &w.functions().Lambda_minLoad_Throttle_option, 216, 4, 1, 1, edit},
        {"Idle_AFR(1)", &w.tabs().Idle_AFR[1], 216, 3, 1, 1, edit},
        {"AutoTune_option(2)", &w.functions().AutoTune_option.byIndex(2), 185, 5, 1, 1, edit},
        {"AutoTune_cells_option(1)", &w.functions().AutoTune_cells_option[1], 185, 6, 1, 1, edit},
        // Idle control.
        {"Idle_IgnitionOn_option", &w.functions().Idle_IgnitionOn_option, 215, 7, 1, 1, edit},
        {"Idle_ControlOff_option", &w.functions().Idle_ControlOff_option, 215, 4, 1, 0, edit},
        {"Idle_Control_Ignition_option(2)", &w.functions().Idle_Control_Ignition_option[2], 215, 5, 2, 2,
         edit},
        // Acceleration fuel and launch.
        {"ae_combo", &w.ae_combo, 5, 4, 2, -1, relayout},
        {"Anti_lag_sensor_combo", &w.Anti_lag_sensor_combo, 185, 2, 2, -1, relayout},
        {"AntiLag_ExtraAir_selection(1)", &w.functions().AntiLag_ExtraAir_selection[1], 182, 6, 1, 1, edit},
        // Error codes.
        {"Err_Code_chk(0)", &w.functions().Err_Code_chk[0], 997, 7, 1, -1, edit},
        {"Err_Code_chk(13)", &w.functions().Err_Code_chk[13], 998, 2, 1, -1, edit},
        {"Err_Code_chk(103)", &w.functions().Err_Code_chk[103], 1009, 0, 1, -1, edit},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.bound->field().byte, c.byte) << c.control;
        EXPECT_EQ(c.bound->field().shift, c.shift) << c.control;
        EXPECT_EQ(c.bound->field().width, c.width) << c.control;
        EXPECT_EQ(c.bound->effects(), c.effects) << c.control;
        // Lists and boxes give a null cast here, so their -1 is never compared.
        if (const auto *o = dynamic_cast<const BoundOption *>(c.bound)) {
            EXPECT_EQ(o->stands(), c.stands) << c.control;
        }
    }

    // A scroll bar is checked by its byte and its fast-write flag only; it has no shift or width
    // in this table.
    struct Bar {
        const char *control;
        const image::ByteScroll *bar;
        int byte;
        bool fastWrite;
    };
    const Bar bars[] = {
        {"afe_thr_scroll(0)", &w.functions().afe_thr_scroll[0], 31, true},
        {"afe_thr_scroll(1)", &w.functions().afe_thr_scroll[1], 24, true},
        {"afe_gain_scroll(1)", &w.functions().afe_gain_scroll[1], 25, true},
        {"afe_rpm_scroll(1)", &w.functions().afe_rpm_scroll[1], 28, true},
        {"afe_RPM_comp_scroll(0)", &w.functions().afe_RPM_comp_scroll[0], 27, true},
        {"afe_sus_scroll", &w.functions().afe_sus_scroll, 33, true},
        {"HScroll_RPMInd", &w.functions().HScroll_RPMInd, 34, true},
        // The hidden frames' bars store unmarked what the refresh set them to.
        {"boost_limit_scroll", &w.functions().boost_limit_scroll, 23, false},
        {"volt_openinj_scroll", &w.functions().volt_openinj_scroll, 19, false},
        {"rpm_openinj_scroll", &w.functions().rpm_openinj_scroll, 18, false},
    };
    for (const Bar &b : bars) {
        EXPECT_EQ(b.bar->binding().byte, b.byte) << b.control;
        EXPECT_EQ(b.bar->binding().fastWrite, b.fastWrite) << b.control;
    }
    EXPECT_EQ(w.functions().afe_thr_scroll[0].min(), 1) << "a threshold of 0 is never stored";
}

TEST_F(FunctionTabsTest, AChoiceStoresItsFieldKeepsTheOtherBitsAndMarks) {
    auto &w = window();
    // Choosing by index needs entries in the list, and the fixture leaves these two empty. The
    // order matters: index 1 must be the coolant entry and index 2 of the other list must be MAP.
    fill(w.Anti_lag_sensor_combo, {"Not activated", "Coolant temp", "AUX1/EGT/12V", "AUX2/EGT/Air temp"});
    fill(w.ae_combo, {"Not used", "Throttle", "MAP", " "});
    struct Case {
        const char *what;
        std::function<void()> act;
        int byte, before, after;
    };
    // Each value replaces its own field only. For the coolant cut-off, bits 2-3 of 0xFF become 01,
    // giving 0xF7. For the idle valve, bits 5-6 of 0x3F go from 01 to 10, giving 0x5F. The step
    // back to ignition comes after it, so that option 0 is a real change of selection.
    const Case cases[] = {
        {"coolant cut-off", [&] { w.Anti_lag_sensor_combo.setListIndex(1); }, 185, 0xFF, 0xF7},
        {"enrichment on MAP", [&] { w.ae_combo.setListIndex(2); }, 5, 0x03, 0x23},
        {"idle valve long term", [&] { w.functions().Idle_Control_Ignition_option[2].setValue(true); }, 215,
         0x3F, 0x5F},
        {"back to ignition", [&] { w.functions().Idle_Control_Ignition_option[0].setValue(true); }, 215, 0x5F,
         0x1F},
        {"autotune on", [&] { w.functions().AutoTune_option.byIndex(2).setValue(true); }, 185, 0x40, 0x60},
        {"one AFR sensor", [&] { w.functions().AFR_Number[0].setValue(true); }, 15, 0x81, 0xC1},
        {"throttle lamp bit", [&] { w.functions().Err_Code_chk[13].setValue(1); }, 998, 0x00, 0x04},
        {"crank error code cleared",
         [&] {
             // The byte is preset without showing it on the box, so the box is checked first to
             // make the unchecking a change. Box 48 is bit 7 of byte 1003, hence 0xFF becomes
             // 0x7F.
             w.functions().Err_Code_chk[48].setValue(1);
             w.functions().Err_Code_chk[48].setValue(0);
         },
         1003, 0xFF, 0x7F},
    };
    for (const Case &c : cases) {
        // Byte and mark are set afresh for each case, so a mark left by an earlier case on the
        // same byte cannot pass for this one.
        image::imageState().CardBytes[size_t(c.byte)] = uint8_t(c.before);
        image::imageState().CardByte_marks[size_t(c.byte)] = 0;
        c.act();
        EXPECT_EQ(image::imageState().CardBytes[size_t(c.byte)], c.after) << c.what;
        EXPECT_EQ(image::imageState().CardByte_marks[size_t(c.byte)], 255) << c.what;
    }
    // A lower bound, because the calls are not cleared between cases and the last case changes its
    // box twice.
    EXPECT_GE(callsOf("Write_Fast_while_logging"), int(std::size(cases)));
}

TEST_F(FunctionTabsTest, TheImageSelectsTheOptionStandingForItsField) {
    auto &w = window();
    // 0x20 is bit 5, the autotune field. The sensor field is bit 6 of byte 15, which is clear
    // here.
    image::imageState().CardBytes[185] = 0x20; // autotune on: option 2, there is no option 1
    image::imageState().CardBytes[15] = 0x00;  // two AFR sensors: option 1 stands for the clear bit
    for (BoundControl *b : std::initializer_list<BoundControl *>{
             &w.functions().AutoTune_option[0], &w.functions().AutoTune_option[1],
             &w.functions().AFR_Number[0], &w.functions().AFR_Number[1]})
        b->showImage();
    // byIndex takes the control's index while [] takes its position, so the option shown above as
    // [1] is the one with index 2.
    EXPECT_TRUE(w.functions().AutoTune_option.byIndex(2).value());
    EXPECT_FALSE(w.functions().AutoTune_option.byIndex(0).value());
    EXPECT_TRUE(w.functions().AFR_Number[1].value());
    EXPECT_FALSE(w.functions().AFR_Number[0].value());
    // Selecting an option from the image must leave the byte as it was.
    EXPECT_EQ(image::imageState().CardBytes[185], 0x20);
    EXPECT_EQ(image::imageState().CardBytes[15], 0x00);
}

TEST_F(FunctionTabsTest, EveryErrorRowLinesUpItsBoxesAndCounters) {
    auto &w = window();
    // Each fault on these rows has four boxes in a run from firstBox: the error code, the lamp and
    // two that stay hidden. The boxes map onto the image from bit 7 downwards, eight to a byte
    // from 997: box 13 is 13 / 8 = 1 byte on, 998, and bit 7 - 5 = 2.
    struct Row {
        const char *fault;
        const ui::Control *caption;
        int firstBox;
        const ui::Label *master, *slave; // nullptr: not on this row
    };
    // The captions come from two arrays, both looked up by control index and not by position. A
    // fault that only one box reports has a counter on that side alone, such as 12V/Aux1 for the
    // master and 12Vs/Aux3 for the slave.
    const Row rows[] = {
        {"AFR low", &w.tabs().scroll_label.byIndex(980), 0, &w.functions().Warning_label[0],
         &w.functions().Warning_label_slave[0]},
        {"12V/Aux1 high", &w.tabs().scroll_label.byIndex(989), 36, &w.functions().Warning_label_high[4],
         nullptr},
        {"12Vs/Aux3 low", &w.tabs().scroll_label.byIndex(992), 72, nullptr,
         &w.functions().Warning_label_slave[4]},
        {"IATs/Aux4 high", &w.tabs().scroll_label.byIndex(995), 84, nullptr,
         &w.functions().Warning_label_high_slave[5]},
        {"Max AFR", &w.tabs().scroll_label.byIndex(996), 100, &w.functions().Warning_label_high[10],
         &w.functions().Warning_label_high_slave[10]},
        {"Crank error", &w.functions().scroll_label_rows.byIndex(1000), 48, &w.functions().Warning_label[6],
         &w.functions().Warning_label_slave[6]},
        {"Fuel trim high", &w.functions().scroll_label_rows.byIndex(1006), 60,
         &w.functions().Warning_label_high[7], &w.functions().Warning_label_high_slave[7]},
        {"Boost limit", &w.functions().scroll_label_rows.byIndex(1004), 92,
         &w.functions().Warning_label_high[9], &w.functions().Warning_label_high_slave[9]},
    };
    for (const Row &r : rows) {
        const ui::Control &code = w.functions().Err_Code_chk[size_t(r.firstBox)];
        const ui::Control &lamp = w.functions().Err_Code_chk[size_t(r.firstBox + 1)];
        EXPECT_TRUE(code.visible() && lamp.visible()) << r.fault;
        // The third and fourth boxes are hidden even on a visible row, so for the hidden faults
        // below only the first two need a check.
        EXPECT_FALSE(w.functions().Err_Code_chk[size_t(r.firstBox + 2)].visible()) << r.fault;
        EXPECT_FALSE(w.functions().Err_Code_chk[size_t(r.firstBox + 3)].visible()) << r.fault;
        // Positions are relative to the container, so the comparisons of top and left below mean
        // something only if both controls share one.
        EXPECT_EQ(code.container(), r.caption->container()) << r.fault;
        EXPECT_EQ(lamp.top(), code.top()) << r.fault;
        // The box may begin a little above its caption, by less than 15, or below it by less than
        // 510. This ties it to its row without demanding equal tops.
        EXPECT_GT(code.top(), r.caption->top() - 15) << r.fault;
        EXPECT_LT(code.top(), r.caption->top() + 510) << r.fault;
        EXPECT_GT(code.left(), r.caption->left()) << r.fault;
        for (const ui::Label *counter : {r.master, r.slave}) {
            // A missing counter is skipped, so the table does not prove that no counter stands on
            // that side.
            if (!counter) continue;
            EXPECT_TRUE(counter->visible()) << r.fault;
            EXPECT_EQ(counter->container(), code.container()) << r.fault;
            // Counters must match the code box exactly, with no tolerance as for the caption.
            EXPECT_EQ(counter->top(), code.top()) << r.fault;
        }
    }
    // The hidden faults hide their boxes and counters.
    for (int box : {64, 65, 68, 69, 96, 97})
        EXPECT_FALSE(w.functions().Err_Code_chk[size_t(box)].visible()) << box;
    EXPECT_FALSE(w.functions().Warning_label[8].visible()) << "1019";
    EXPECT_FALSE(w.functions().Warning_label[10].visible()) << "1021 high";
    // The caption of a hidden fault must go as well, or a row would be left with a name and no
    // boxes.
    EXPECT_FALSE(w.functions().scroll_label_rows.byIndex(1007).visible());
}

} // namespace
