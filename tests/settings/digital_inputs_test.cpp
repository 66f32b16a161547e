// The digital inputs: what each function stores and which texts and settings on other
// tabs follow it.
#include "image/ImageState.h"
#include "mainwin/MainWindowParts.h"
#include "settings/DigitalRules.h"
#include "settings/SettingsFixture.h"

namespace {

using namespace settings;

// The table calls the two functions directly, without a window. Rows such as {1, 1} and {2, 5}
// take nothing over, so both captions name their usual controllers, Coolant and Fan, and both
// flags stay false.
TEST(DigitalInputFunctions, OnlyTheirOwnFunctionsTakeOverTextsAndSettings) {
    struct Case {
        int input, option;
        const char *revLimit, *pwmActivation;
        bool autoTune, ignitionCut;
    };
    const char *coolant = "2nd RPM limit controlled by Coolant";
    const char *fan = "PWM external activation controlled by Fan";
    const Case cases[] = {
        {1, 0, coolant, fan, false, false},
        {1, 1, coolant, fan, false, false},
        {1, 3, "2nd RPM limit controlled by Digital 1", fan, false, false},
        {2, 0, coolant, fan, false, false},
        {2, 2, coolant, fan, true, false},
        {2, 3, coolant, fan, false, true},
        {2, 4, coolant, "PWM external activation controlled by Digital 2 in", false, false},
        {2, 5, coolant, fan, false, false},
        {2, 7, "2nd RPM limit controlled by Digital2 in", fan, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "digital " << c.input << " option " << c.option);
        // The same option number means different things per input. Option 3 takes over the RPM
        // limit on Digital 1 but the ignition cut on Digital 2, so each row has to reach the
        // function of its own input.
        const DigitalInputFunction f = c.input == 1 ? digital1Function(c.option) : digital2Function(c.option);
        EXPECT_EQ(f.revLimitCaption, c.revLimit);
        EXPECT_EQ(f.pwmActivationCaption, c.pwmActivation);
        EXPECT_EQ(f.autoTuneByInput, c.autoTune);
        EXPECT_EQ(f.ignitionCut, c.ignitionCut);
    }
}

class DigitalInputs : public testing_support::SettingsFixture {
protected:
    int byte(int b) { return image::imageState().CardBytes[size_t(b)]; }
    // The controls show `v` in byte `b` and nothing is marked or recorded.
    void settle(int b, int v) {
        // The byte has to be stored before the refresh, because the controls take their state from
        // it. Marks and recorded calls are cleared last, so nothing the refresh leaves behind
        // counts in a later check.
        image::imageState().CardBytes[size_t(b)] = uint8_t(v);
        mainwin::MainWindowParts{}.Update_All();
        image::imageState().CardByte_marks.fill(0);
        calls.clear();
    }
    QString revLimit() { return window().functions().Description_label.byIndex(21).caption(); }
    QString pwmActivation() { return window().outputs().Description_label.byIndex(16).caption(); }
};

// Settings 183 and 189 are enabled only while Digital 2 has option 3. The handler itself has to
// switch them both ways.
TEST_F(DigitalInputs, TheIgnitionCutSettingsWaitForTheirInput) {
    auto &w = window();
    EXPECT_FALSE(w.tabs().scroll.byIndex(183).enabled());
    EXPECT_FALSE(w.tabs().scroll.byIndex(189).enabled());
    // 0xF8 fills bits 3-7 and leaves option 0 in the low three bits. Choosing option 3 must
    // therefore give 0xF8 | 3 = 0xFB.
    settle(182, 0xF8);
    w.tabs().Dig2_function[3].setValue(true);
    EXPECT_EQ(byte(182), 0xFB);
    EXPECT_EQ(image::imageState().CardByte_marks[182], 255);
    EXPECT_TRUE(settingEnabled(183));
    EXPECT_TRUE(settingEnabled(189));
    // Going from 3 to 5 shows that the old option is cleared first: merely adding the bits would
    // give 0xFF instead of 0xFD.
    w.tabs().Dig2_function[5].setValue(true);
    EXPECT_EQ(byte(182), 0xFD) << "bits 3-7 stay";
    EXPECT_FALSE(settingEnabled(183));
    EXPECT_FALSE(settingEnabled(189));
}

TEST_F(DigitalInputs, TheAutoTuneIsControlledByDigital2OnlyWhileItIsChosen) {
    auto &w = window();
    settle(182, 0x00);
    w.tabs().Dig2_function[2].setValue(true);
    // While the input is in charge the user's own options are greyed and a label says who controls
    // them. Both sides have to switch together.
    EXPECT_FALSE(w.functions().AutoTune_option.byIndex(0).enabled());
    EXPECT_FALSE(w.functions().AutoTune_option.byIndex(2).enabled());
    EXPECT_TRUE(w.functions().Dig2_AutoTune_lable[0].visible());
    EXPECT_EQ(w.functions().Dig2_AutoTune_lable[0].caption(), "Controlled by Digital 2 input");
    // Option 4 does two things in one step: it releases the auto tune that option 2 held and takes
    // over the PWM caption.
    w.tabs().Dig2_function[4].setValue(true);
    EXPECT_TRUE(w.functions().AutoTune_option.byIndex(0).enabled());
    EXPECT_TRUE(w.functions().AutoTune_option.byIndex(2).enabled());
    EXPECT_FALSE(w.functions().Dig2_AutoTune_lable[0].visible());
    EXPECT_EQ(pwmActivation(), "PWM external activation controlled by Digital 2 in");
    w.tabs().Dig2_function[0].setValue(true);
    EXPECT_EQ(pwmActivation(), "PWM external activation controlled by Fan");
}

TEST_F(DigitalInputs, Digital1StoresItsBitsEnablesLaunchAndWritesOnce) {
    auto &w = window();
    // In 0x20 the low two bits become 3 and the rest stays, giving 0x23. 0xFF already holds 3, so
    // its value cannot change, yet it must still be marked and written once.
    for (const auto &[before, after] : {std::pair{0x20, 0x23}, std::pair{0xFF, 0xFF}}) {
        SCOPED_TRACE(before);
        // Clearing the low two bits makes the controls show option 0, so choosing option 3 is a
        // real change in the second round too.
        settle(185, before & ~3);
        // Disabled by hand, so that the later check can only pass if the handler enables the
        // frame.
        w.tabs().Launch_controls_frame.setEnabled(false);
        // Only the byte changes here. The controls still show option 0, even where the byte
        // already says 3.
        image::imageState().CardBytes[185] = uint8_t(before);
        w.tabs().Dig1_function[3].setValue(true);
        EXPECT_EQ(byte(185), after);
        EXPECT_EQ(image::imageState().CardByte_marks[185], 255);
        EXPECT_EQ(revLimit(), "2nd RPM limit controlled by Digital 1");
        EXPECT_TRUE(w.tabs().Launch_controls_frame.enabled());
        EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);
    }
}

TEST_F(DigitalInputs, TheRevLimitCaptionFollowsTheHandlerThatRanLast) {
    auto &w = window();
    settle(185, 0x00);
    w.tabs().Dig1_function[3].setValue(true);
    // Digital 1 still has option 3, but the Digital 2 handler writes the caption from its own
    // option alone and puts Coolant back.
    w.tabs().Dig2_function[1].setValue(true);
    EXPECT_EQ(revLimit(), "2nd RPM limit controlled by Coolant");
    w.tabs().Dig2_function[7].setValue(true);
    // The same the other way round: option 1 of Digital 1 overwrites the caption although Digital
    // 2 still has option 7.
    w.tabs().Dig1_function[1].setValue(true);
    EXPECT_EQ(revLimit(), "2nd RPM limit controlled by Coolant");

    // The refresh runs Digital 1 before Digital 2; showing the image changes no byte and
    // so marks none.
    w.tabs().Dig2_function[0].setValue(true);
    // Both inputs now claim the RPM limit, so the caption shows which handler the refresh ran
    // last.
    image::imageState().CardBytes[185] = 0x03;
    image::imageState().CardBytes[182] = 0x07;
    image::imageState().CardByte_marks.fill(0);
    mainwin::MainWindowParts{}.Update_All();
    EXPECT_TRUE(w.tabs().Dig1_function[3].value());
    EXPECT_TRUE(w.tabs().Dig2_function[7].value());
    EXPECT_EQ(revLimit(), "2nd RPM limit controlled by Digital2 in");
    EXPECT_EQ(image::imageState().CardByte_marks[185], 0);
    EXPECT_EQ(image::imageState().CardByte_marks[182], 0);
    EXPECT_EQ(byte(182), 0x07);
}

} // namespace
