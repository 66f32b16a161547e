// The engine-setup, analog-settings, digital-input and box-role controls of the tuning
// settings: each edits the bit field its setting lives in, marks it or not as the box
// expects, and leaves the neighbouring fields of the shared bytes alone.
#include "image/ImageState.h"
#include "settings/BoundControls.h"
#include "settings/EngineTabs.h"
#include "settings/SettingsFixture.h"

namespace {

using namespace settings;

class EngineTabsTest : public testing_support::SettingsFixture {};

TEST_F(EngineTabsTest, EachSettingIsBoundToItsField) {
    auto &w = window();
    // A control and the field it must edit: the image byte, the field's lowest bit and its width
    // in bits. For an option, stands is the field value it represents; check boxes carry -1, which
    // is not compared.
    struct Case {
        const char *what;
        BoundControl *control;
        int byte, shift, width;
        int stands; // options only
        unsigned effects;
    };
    // The two slopes are coded opposite ways: for the crank 0 is negative and 1 positive, for the
    // cam 0 is positive and 1 negative. Bytes 216 and 182 each hold several settings, so a wrong
    // shift or width would reach into a neighbour.
    const Case cases[] = {
        {"Inductive Crank signal", &w.engine().ADG_check[7], 2, 7, 1, -1, effect::Edit},
        {"Crank pull up", &w.engine().ADG_check[0], 2, 0, 1, -1, effect::Edit},
        {"An3 sync", &w.an_sync_check[2], 15, 2, 1, -1, effect::Edit},
        {"crank slope Negative", &w.engine().Option1[0], 216, 5, 1, 0, effect::Edit},
        {"crank slope Positive", &w.engine().Option1[1], 216, 5, 1, 1, effect::Edit},
        {"cam slope Positive", &w.engine().Option1[2], 216, 1, 1, 0, effect::Edit},
        {"cam slope Negative", &w.engine().Option1[3], 216, 1, 1, 1, effect::Edit},
        {"MAP range 2bar", &w.engine().MAP_sensor_range_Option[1], 182, 7, 1, 1, effect::Edit},
        {"Master", &w.engine().master, 1, 3, 1, 0, 0},
        {"Slave", &w.engine().slave, 1, 3, 1, 1, 0},
        {"Digital 1: 2nd RPM limit", &w.tabs().Dig1_function[3], 185, 0, 2, 3, effect::Edit},
        {"Digital 2: 2nd RPM limit", &w.tabs().Dig2_function[7], 182, 0, 3, 7, effect::Edit},
    };
    for (const Case &c : cases) {
        const BitField &f = c.control->field();
        EXPECT_EQ(f.byte, c.byte) << c.what;
        EXPECT_EQ(f.shift, c.shift) << c.what;
        EXPECT_EQ(f.width, c.width) << c.what;
        // The flags must match exactly, so an extra effect fails as well as a missing one. Master
        // and Slave must have none.
        EXPECT_EQ(c.control->effects(), c.effects) << c.what;
        // The cast gives null for a check box, which has no value of its own to compare.
        if (const auto *o = dynamic_cast<const BoundOption *>(c.control)) {
            EXPECT_EQ(o->stands(), c.stands) << c.what;
        }
    }
}

// The options and check boxes (the lists stay empty until the start-up fills them).
std::vector<BoundControl *> choicesOf(KV_settings &w) {
    std::vector<BoundControl *> out;
    for (BoundControl *b : boundControls(w))
        if (!dynamic_cast<BoundList *>(b)) out.push_back(b);
    return out;
}

TEST_F(EngineTabsTest, AnEditChangesOnlyItsBitsAndMarksWhereTheBoxExpectsIt) {
    // The act runs on a byte preset to before, which must then read after. The values are chosen
    // so that neighbouring bits are set and a stray write to them would show.
    struct Case {
        const char *what;
        std::function<void(KV_settings &)> act;
        int byte, before, after;
        bool marked;
    };
    // Each result follows from the field alone. For the 2bar range, 0x2D with bit 7 set gives
    // 0xAD; for digital 2, function 7 fills the low three bits of 0xA8 and gives 0xAF.
    const Case cases[] = {
        {"unchecking Inductive Crank signal", [](KV_settings &w) { w.engine().ADG_check[7].setValue(0); }, 2,
         0xFF, 0x7F, true},
        {"checking An3 sync", [](KV_settings &w) { w.an_sync_check[2].setValue(1); }, 15, 0x10, 0x14, true},
        // The crank slope (bit 5) and the crank offset's high bits (6-7) stay.
        {"cam slope Negative", [](KV_settings &w) { w.engine().Option1[3].setValue(true); }, 216, 0xE0, 0xE2,
         true},
        {"crank slope Negative", [](KV_settings &w) { w.engine().Option1[0].setValue(true); }, 216, 0xFF,
         0xDF, true},
        {"MAP range 2bar beside the PWM 1 load and digital 2",
         [](KV_settings &w) { w.engine().MAP_sensor_range_Option[1].setValue(true); }, 182, 0x2D, 0xAD, true},
        {"digital 2 function 7 beside the MAP range and PWM 1 load",
         [](KV_settings &w) { w.tabs().Dig2_function[7].setValue(true); }, 182, 0xA8, 0xAF, true},
        {"digital 1 function 3", [](KV_settings &w) { w.tabs().Dig1_function[3].setValue(true); }, 185, 0xF0,
         0xF3, true},
        // The box role travels with a full write only.
        {"Slave", [](KV_settings &w) { w.engine().slave.setValue(true); }, 1, 0x11, 0x19, false},
        {"Master", [](KV_settings &w) { w.engine().master.setValue(true); }, 1, 0xFF, 0xF7, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto &w = window();
        image::imageState().CardBytes[size_t(c.byte)] = uint8_t(c.before);
        // The controls show the byte first, so the act is a change from what they show.
        for (BoundControl *b : choicesOf(w))
            if (b->field().byte == c.byte) b->showImage();
        // Cleared only after the controls have shown the byte, so that marks and calls found below
        // come from the act alone.
        image::imageState().CardByte_marks[size_t(c.byte)] = 0;
        calls.clear();
        c.act(w);
        EXPECT_EQ(image::imageState().CardBytes[size_t(c.byte)], c.after);
        EXPECT_EQ(image::imageState().CardByte_marks[size_t(c.byte)], c.marked ? 255 : 0);
        // The fast write goes with the mark: one call for a marked edit, none for the box role.
        EXPECT_EQ(callsOf("Write_Fast_while_logging"), c.marked ? 1 : 0);
    }
}

TEST_F(EngineTabsTest, TheRefreshShowsTheImagesChoices) {
    auto &w = window();
    // The three bytes cover both kinds of control: 0x08 in byte 1 is bit 3, the slave role, and
    // 0x81 in byte 2 is bits 7 and 0, the check boxes 7 and 0.
    image::imageState().CardBytes[216] = 0x22; // crank slope Positive, cam slope Negative
    image::imageState().CardBytes[1] = 0x08;
    image::imageState().CardBytes[2] = 0x81;
    for (BoundControl *b : choicesOf(w))
        b->showImage();
    EXPECT_TRUE(w.engine().Option1[1].value());
    EXPECT_TRUE(w.engine().Option1[3].value());
    // Showing an option must also leave its partner off, since both read the same bit.
    EXPECT_FALSE(w.engine().Option1[0].value() || w.engine().Option1[2].value());
    EXPECT_TRUE(w.engine().slave.value());
    EXPECT_EQ(w.engine().ADG_check[0].value(), 1);
    EXPECT_EQ(w.engine().ADG_check[7].value(), 1);
    EXPECT_EQ(w.engine().ADG_check[3].value(), 0);
    EXPECT_EQ(image::imageState().CardBytes[216], 0x22) << "showing the image writes back the same bits";
}

// The limits themselves lie outside. On the tab set x = 195 hits and 196 does not, and x = 0 and y
// = 0 miss as well.
TEST_F(EngineTabsTest, TheHiddenDevelopmentSwitchesHaveExclusiveBounds) {
    struct Case {
        int tab, x, y;
        bool hit;
    };
    // The same point is tried on tabs 11 and 3, which shows that the tab number counts too.
    const Case onTabSet[] = {{11, 100, 1000, true}, {3, 100, 1000, false}, {11, 196, 1000, false},
                             {11, 100, 0, false},   {11, 195, 1995, true}, {11, 0, 1000, false}};
    for (const Case &c : onTabSet)
        EXPECT_EQ(inTabDevelopmentArea(c.tab, c.x, c.y), c.hit) << c.tab << " " << c.x << "," << c.y;
    // Here y must lie strictly between 200 and 300, and x must be above 11655.
    EXPECT_TRUE(inWindowDevelopmentArea(12000, 250));
    EXPECT_FALSE(inWindowDevelopmentArea(12000, 300));
    EXPECT_FALSE(inWindowDevelopmentArea(11655, 250));
    EXPECT_FALSE(inWindowDevelopmentArea(12000, 200));
}

} // namespace
