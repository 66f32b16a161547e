// The tuning-settings window's shell, its development mode and its tool tips.
#include "core/CoreState.h"
#include "image/ImageState.h"
#include "image/SettingsState.h"
#include "mainwin/MainWindowParts.h"
#include "settings/SettingsFixture.h"
#include "support/FakePlatform.h"
#include "support/MapLayoutCalls.h"
#include "support/RefreshProbe.h"

namespace {

using testing_support::SettingsFixture;

// Adds nothing to SettingsFixture: window(), the recorded `calls` and the fake platform behind
// `fakes` are inherited, and the class only gives these cases a group name.
class TuningWindowTest : public SettingsFixture {};

TEST_F(TuningWindowTest, OkRefreshesHidesAndShowsTheMainWindowAndTheTabIsKept) {
    auto &w = window();
    const mainwin::MainWindowParts main = mainwin::MainWindowParts::built();
    // Hidden first, so that the main form can only be found shown at the end if OK_Click showed
    // it.
    main.form().hide();
    w.show();
    EXPECT_EQ(w.tabs().KV_Settings_SSTab.tab(), 11) << "first showing";
    // A tab other than the 11 of the first showing, so the check after the second show can tell a
    // kept tab from one chosen anew.
    w.tabs().KV_Settings_SSTab.setTab(6);

    testing_support::RefreshProbe probe;
    bool relaidOutFirst = false;
    showLiveBox();
    // Runs at the moment the full refresh starts. It samples rightPanelsFollowed() there because
    // after OK_Click returns both steps are over and their order can no longer be seen.
    probe.onStart = [&] {
        calls << QStringLiteral("Update_All");
        relaidOutFirst = rightPanelsFollowed();
    };
    w.OK_Click();
    // The re-layout's own steps first, then the full refresh.
    EXPECT_EQ(callsOf("Update_All"), 1);
    EXPECT_TRUE(relaidOutFirst);
    EXPECT_FALSE(w.shown());
    EXPECT_TRUE(main.form().shown());

    w.show();
    EXPECT_EQ(w.tabs().KV_Settings_SSTab.tab(), 6);
}

TEST_F(TuningWindowTest, TheCloseBoxHidesUnlessTheProgramExits) {
    window().show();
    // A false result means the close was refused: the form is hidden but stays loaded, so its
    // state lives on.
    EXPECT_TRUE(ui::forms().close<settings::KV_settings>() == false);
    EXPECT_TRUE(ui::forms().loaded<settings::KV_settings>());
    EXPECT_FALSE(window().shown());
    EXPECT_TRUE(calls.isEmpty()) << "no refresh";

    // With Exiting set, the same call is accepted and unloads the form.
    core().Exiting = true;
    EXPECT_TRUE(ui::forms().close<settings::KV_settings>());
    EXPECT_FALSE(ui::forms().loaded<settings::KV_settings>());
}

TEST_F(TuningWindowTest, ActivationShowsTheTabsOfTheModeAndFillsThePresets) {
    auto &w = window();
    core().User_Preset_count = 2;
    // Presets are stored from entry 1, so two of them need three entries. User_Preset_index counts
    // from 0 like the combo's list index, so index 1 below selects "NA".
    core().User_Preset_list.resize(3);
    core().User_Preset_list[1][0] = "Turbo";
    core().User_Preset_list[2][0] = "NA";
    core().User_Preset_index = 1;
    // The frame and the load axis start opposite to what activation must leave, so neither check
    // can pass on an untouched default.
    w.tabs().AE_Frame.setVisible(false);
    w.tabs().Fuel_Load_axis_selected = 1;

    w.Form_Activate();
    for (int t = 0; t < settings::kSettingsTabs; ++t)
        EXPECT_EQ(w.tabs().KV_Settings_SSTab.tabVisible(t), t != 4 && t != 14) << "tab " << t;
    EXPECT_TRUE(w.tabs().AE_Frame.visible());
    EXPECT_FALSE(w.tabs().Soft_Boost_limit_frame.visible());
    EXPECT_EQ(w.tabs().Fuel_Load_axis_selected, 0);
    EXPECT_EQ(w.tabs().Mod_combo.listCount(), 2);
    EXPECT_EQ(w.tabs().Mod_combo.listIndex(), 1);

    // A second activation has to empty the combo as well as fill it: the two names from the first
    // one must be gone.
    core().User_Preset_count = 0;
    core().User_Preset_index = 0;
    w.Form_Activate();
    EXPECT_EQ(w.tabs().Mod_combo.listCount(), 0);
}

TEST_F(TuningWindowTest, DevelopmentModeTogglesWithItsTwoMessages) {
    auto &w = window();
    // Option 1 is chosen so that a return to option 0 shows when the mode is switched off.
    w.tabs().Idle_AFR[1].setValue(true);
    // Cleared along with the recorded calls, so that the mark of 255 and the single write checked
    // at the end stem from the toggles.
    image::imageState().CardByte_marks[216] = 0;
    calls.clear();
    // One answer for each message, in order. The second is Cancel, yet the mode still goes off:
    // that answer does not hold it on.
    fakes->messages->answers = {platform::Answer::Ok, platform::Answer::Cancel};

    w.tabs().Show_Debug();
    EXPECT_TRUE(core().Debug_mode);
    EXPECT_TRUE(w.tabs().KV_Settings_SSTab.tabVisible(14));
    EXPECT_TRUE(w.tabs().Antispinn_frame.visible());
    EXPECT_TRUE(w.tabs().Idle_AFR_frame.visible());
    EXPECT_TRUE(w.tabs().Dig2_function[6].visible());

    w.tabs().Show_Debug();
    ASSERT_EQ(fakes->messages->shown.size(), 2u);
    EXPECT_TRUE(fakes->messages->shown[0].text.startsWith("This is a special DEVELOPMENT MODE"));
    EXPECT_EQ(fakes->messages->shown[0].icon, platform::Icon::Critical);
    EXPECT_EQ(fakes->messages->shown[1].text, "DEVELOPMENT MODE IS SHUT OFF");
    EXPECT_EQ(fakes->messages->shown[1].buttons, platform::Buttons::OkCancel);

    EXPECT_EQ(w.tabs().Development_mode, 0);
    EXPECT_FALSE(core().Debug_mode);
    EXPECT_FALSE(w.tabs().KV_Settings_SSTab.tabVisible(14));
    // The controls have different types, and a braced list in a range-for needs a single element
    // type, hence the casts to ui::Control.
    for (ui::Control *c : {static_cast<ui::Control *>(&w.tabs().Individual_ignition_frame),
                           static_cast<ui::Control *>(&w.tabs().Acceleration_IG_frame),
                           static_cast<ui::Control *>(&w.tabs().Automapp_NoOfCells_frame),
                           static_cast<ui::Control *>(&w.tabs().Antispinn_frame),
                           static_cast<ui::Control *>(&w.tabs().Idle_AFR_frame),
                           static_cast<ui::Control *>(&w.tabs().Dig1_function[2])})
        EXPECT_FALSE(c->visible()) << c->name().toStdString();
    // Leaving the mode selects option 0 again and carries that into the image: bit 0x08 of byte
    // 216 is clear, the byte is marked 255 and one write is requested.
    EXPECT_TRUE(w.tabs().Idle_AFR[0].value());
    EXPECT_EQ(image::imageState().CardBytes[216] & 0x08, 0);
    EXPECT_EQ(image::imageState().CardByte_marks[216], 255);
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);
}

TEST_F(TuningWindowTest, TheMainWindowsDebugSwitchIsTakenOverByTheNextToggle) {
    // Only Debug_mode is set, not the window's own Development_mode. The first toggle therefore
    // leaves Debug_mode true instead of clearing it, and the second clears it.
    core().Debug_mode = true;
    window().tabs().Show_Debug();
    EXPECT_TRUE(core().Debug_mode);
    window().tabs().Show_Debug();
    EXPECT_FALSE(core().Debug_mode);
}

TEST_F(TuningWindowTest, ToolTipsAreSwedishOnlyForExactlySwe) {
    auto &w = window();
    struct Case {
        const char *code;
        const char *fuelOrder;
    };
    // The match is case-sensitive, so "swe" gets the English tip. "SWE" has to stay last, because
    // the checks after the loop expect the window to be in Swedish.
    for (const Case &c : {Case{"ENG", "The firing order of the Stand Alone fuel channels (A-H)"},
                          Case{"swe", "The firing order of the Stand Alone fuel channels (A-H)"},
                          Case{"SWE", "Skjutordning för Velmoras Stand Alone bränslekanaler (A-H)"}}) {
        core().Language_code = c.code;
        w.tabs().Settings_Language();
        EXPECT_EQ(w.tabs().Fuel_Channel_order_info_txt.byIndex(1).toolTip(), QString::fromUtf8(c.fuelOrder))
            << c.code;
        EXPECT_EQ(w.tabs().Label19.byIndex(5).toolTip(), QString::fromUtf8(c.fuelOrder)) << c.code;
    }
    // Swedish leaves the lists' English tips where they were.
    EXPECT_EQ(w.tabs().Cylinder_info.toolTip(), "Select your number of cylinders");
    EXPECT_TRUE(w.tabs().FW_info_txt.toolTip().contains("\r\n>3.033 betyder"));
}

TEST_F(TuningWindowTest, TheRpmIndicatorFrameAndItsTextShareTheirTip) {
    auto &w = window();
    for (const ui::Control *c : {static_cast<const ui::Control *>(&w.tabs().RPM_Indicator_frame),
                                 static_cast<const ui::Control *>(&w.functions().gear_shift)})
        EXPECT_EQ(c->toolTip(), "Will turn on the RPM LED at system at decired RPM")
            << c->name().toStdString();
}

} // namespace
