// The map and output tabs: what each list, option and check box stores, and what a
// change of it marks, asks to write and redraws.
#include "core/ErrorScope.h"
#include "image/ImageState.h"
#include "image/SettingsState.h"
#include "logging/LogState.h"
#include "settings/BoundControls.h"
#include "settings/MapOptionLists.h"
#include "settings/SettingsFixture.h"
#include "support/RefreshProbe.h"

namespace {

using namespace settings;
using testing_support::SettingsFixture;

class OutputTabsTest : public SettingsFixture {
protected:
    // The lists as the start-up fills them.
    OutputTabsTest() {
        core::ErrorScope es("");
        settings::fillOptionLists(window(), es);
    }
    // A full refresh ran: its first step counts it.
    int refreshes() const { return probe.refreshes; }
    testing_support::RefreshProbe probe;
    BoundControl &bound(const QString &name, int index = -1) {
        for (ui::Control *c : window().controls())
            if (c->name() == name && c->index() == index)
                if (auto *b = dynamic_cast<BoundControl *>(c)) return *b;
        ADD_FAILURE() << name.toStdString() << " is no bound control";
        throw std::runtime_error("missing control");
    }
    // Sets a byte and clears what earlier steps left behind.
    void settle(int byte, int v) {
        image::imageState().CardBytes[size_t(byte)] = uint8_t(v);
        image::imageState().CardByte_marks[size_t(byte)] = 0;
        calls.clear();
        probe.refreshes = 0;
    }
};

TEST_F(OutputTabsTest, EveryControlEditsTheFieldItsTabDocuments) {
    using namespace effect;
    struct Case {
        const char *name;
        int index;
        int byte, shift, width;
        int stands; // options only
        unsigned effects;
    };
    const Case cases[] = {
        // Map sizes and load sensors: the fuel size alone reaches the box only with a full write.
        {"ig_pos_combo", -1, 3, 2, 2, -1, Undo | Edit | Relayout | Refresh},
        {"ig_2nd_combo", -1, 188, 4, 3, -1, Edit | Relayout},
        {"ig_3rd_combo", -1, 181, 3, 3, -1, Edit | Relayout},
        {"FUEL_3D_MAP_Combo", -1, 174, 0, 3, -1, Edit | Relayout | RightTabs | Refresh},
        {"FUEL_2nd_MAP_Combo", -1, 174, 3, 3, -1, Edit | Relayout | RightTabs | Refresh},
        {"FUEL_3rd_MAP_Combo", -1, 181, 0, 3, -1, Edit | Relayout | RightTabs | Refresh},
        {"FUEL_2nd_MAP_Function_Combo", -1, 175, 3, 3, -1, Edit | Relayout | RightTabs | Refresh},
        {"FUEL_3D_MAP_Size_Combo", -1, 175, 0, 3, -1, Relayout | RightTabs | Refresh},
        {"Ign_3D_MAP_Size_Combo", -1, 175, 6, 2, -1, Edit | Relayout | RightTabs | Refresh},
        {"Fuel_2nd_comp_scale_option", 0, 5, 6, 1, 0, Edit | Relayout | RightTabs | Refresh},
        {"Fuel_2nd_comp_scale_option", 3, 5, 7, 1, 1, Edit | Relayout | RightTabs | Refresh},
        // PWM outputs.
        {"BoostControlPICheck", -1, 22, 0, 1, -1, Edit | Relayout | Refresh},
        {"PWM2_Highspeed_Opt", 1, 188, 0, 1, 1, Edit},
        {"PWM4_Highspeed_Opt", 0, 188, 1, 1, 0, Edit},
        {"PWM2_FuelCorr_Opt", 1, 188, 3, 1, 1, Edit},
        {"PWM2_Polarity_Opt", 1, 188, 7, 1, 1, Edit},
        {"pwm_combo", 0, 182, 3, 3, -1, Edit | Relayout | Refresh},
        {"pwm_combo", 4, 187, 4, 4, -1, Edit | Relayout | Refresh},
        // Digital outputs: members 1..4 are outputs 1, 2, 4 and 5.
        {"digital_combo", 3, 240, 4, 4, -1, Edit | Refresh},
        {"Digital_sensor_combo", 4, 245, 0, 4, -1, Edit},
    };
    for (const Case &c : cases) {
        const QString what = QString("%1(%2)").arg(c.name).arg(c.index);
        BoundControl &b = bound(c.name, c.index);
        EXPECT_EQ(b.field().byte, c.byte) << what.toStdString();
        EXPECT_EQ(b.field().shift, c.shift) << what.toStdString();
        EXPECT_EQ(b.field().width, c.width) << what.toStdString();
        EXPECT_EQ(b.effects(), c.effects) << what.toStdString();
        if (c.stands >= 0) {
            EXPECT_EQ(dynamic_cast<BoundOption &>(b).stands(), c.stands) << what.toStdString();
        }
    }
}

TEST_F(OutputTabsTest, AChoiceChangesOnlyItsBitsAndMarksAsItsTabSays) {
    auto &w = window();
    // PWM 4's frequency leaves PWM 2's frequency, the fuel correction, the ignition load
    // source and the polarity alone.
    settle(188, 0xF9);
    w.outputs().PWM4_Highspeed_Opt[1].setValue(true);
    EXPECT_EQ(image::imageState().CardBytes[188], 0xFB);
    EXPECT_EQ(image::imageState().CardByte_marks[188], 255);
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);
    EXPECT_EQ(refreshes(), 0) << "a frequency redraws nothing";

    // The closed-loop box: 0xFE -> 0xFF -> 0xFE.
    settle(22, 0xFE);
    w.outputs().BoostControlPICheck.setValue(1);
    EXPECT_EQ(image::imageState().CardBytes[22], 0xFF);
    w.outputs().BoostControlPICheck.setValue(0);
    EXPECT_EQ(image::imageState().CardBytes[22], 0xFE);
    EXPECT_EQ(image::imageState().CardByte_marks[22], 255);

    // Option 3 of the compensation scales sets bit 7 and keeps bit 6.
    w.outputs().Fuel_2nd_comp_scale_option[1].setValue(true);
    settle(5, 0x40);
    w.outputs().Fuel_2nd_comp_scale_option[3].setValue(true);
    EXPECT_EQ(image::imageState().CardBytes[5], 0xC0);
    EXPECT_TRUE(w.outputs().Fuel_2nd_comp_scale_option[1].value()) << "the other pair is its own group";

    // A new fuel size is stored unmarked and reaches the box only with a full write.
    settle(175, 0xC8); // with the one function the box accepts
    w.FUEL_3D_MAP_Size_Combo.setListIndex(2);
    EXPECT_EQ(image::imageState().CardBytes[175], 0xCA);
    EXPECT_EQ(image::imageState().CardByte_marks[175], 0);
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 0);
    EXPECT_EQ(refreshes(), 1);

    // "RPM controlled" for output 4: the function nibble only.
    settle(240, 0x03);
    w.digital_combo.byIndex(3).setListIndex(4);
    EXPECT_EQ(image::imageState().CardBytes[240], 0x43);
    EXPECT_EQ(image::imageState().CardByte_marks[240], 255);
    EXPECT_EQ(refreshes(), 1);

    // "MAP" as the input of output 5: the input nibble only, no refresh.
    settle(245, 0x60);
    w.Digital_sensor_combo.byIndex(4).setListIndex(2);
    EXPECT_EQ(image::imageState().CardBytes[245], 0x62);
    EXPECT_EQ(refreshes(), 0);
}

TEST_F(OutputTabsTest, TheFullRefreshPutsTheImageOnTheOptions) {
    auto &w = window();
    image::imageState().CardBytes[188] = 0x80; // inverted, 38 Hz, correction off
    for (BoundControl *b : boundControls(w))
        b->showImage();
    EXPECT_TRUE(w.outputs().PWM2_Polarity_Opt[1].value());
    EXPECT_FALSE(w.outputs().PWM2_Polarity_Opt[0].value());
    EXPECT_TRUE(w.outputs().PWM2_Highspeed_Opt[0].value());
    EXPECT_TRUE(w.outputs().PWM2_FuelCorr_Opt[0].value());
    EXPECT_EQ(image::imageState().CardBytes[188], 0x80) << "rewritten with the values it has";
}

TEST_F(OutputTabsTest, SensorRebuildShowsTheLoadStepInTheUnitOfEachMapsSensor) {
    auto &w = window();
    auto &log = logging::state();
    image::settingsState().Load_step_value = 0.5;
    image::settingsState().Slot_Fuel_load = 3;
    image::settingsState().Slot_Ign_load = 2;
    log.an_sel[3] = 6;
    log.an_sel[2] = 7;
    log.Log_Sens_Def_Tab[6][4] = "kPa";
    log.Log_Sens_Def_Tab[7][4] = "%";

    w.tabs().Update_scroll_change();
    EXPECT_EQ(w.outputs().d_3D_MAP_text[0].text(), "0.50");
    EXPECT_EQ(w.outputs().d_3D_MAP_text[1].text(), "0.50");
    EXPECT_EQ(w.outputs().d_3D_MAP_unit_label[0].caption(), "kPa");
    EXPECT_EQ(w.outputs().d_3D_MAP_unit_label[1].caption(), "%");

    // RPM has no sensor definition: that unit stays, the other still follows.
    image::settingsState().Slot_Fuel_load = 99;
    log.Log_Sens_Def_Tab[7][4] = "V";
    w.tabs().Update_scroll_change();
    EXPECT_EQ(w.outputs().d_3D_MAP_unit_label[0].caption(), "kPa");
    EXPECT_EQ(w.outputs().d_3D_MAP_unit_label[1].caption(), "V");
}

} // namespace
