/*
 * Runs the preset load against real main, settings and debug windows, then checks the core state,
 * the image bytes and the controls it touched. The preset table is filled from INI text that
 * Init_ini_file parses, set directly with a single row, or left empty; apply() then loads the
 * chosen row. A row carries hex flags for the dataset ID and the visible controls, a patch list
 * for the image bytes, and optionally the name of an INI key holding injector labels.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/UserPresetLoad.h"
#include "core/CoreState.h"
#include "core/ImageSize.h"
#include "core/IniStore.h"
#include "diagnostics/KV_Debug.h"
#include "image/ImageState.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/FuelPages.h"
#include "mainwin/GeneralPage.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/MainMenus.h"
#include "mainwin/PwmPages.h"
#include "settings/KV_settings.h"
#include "support/AppFixture.h"

namespace {

// What a preset shows: the three tuning-settings frames, the PWM and fuel tab sets, "Sensor Editor".
struct Switches {
    // The tests fill these by position, so changing the order would silently change the meaning of
    // every expected value.
    bool igLoadBase, ae, pwmTabs, pwmPid, fuelTabs, sensorEditor;
    bool operator==(const Switches &) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Switches. A failed comparison then prints one digit per field, for example {110111}.
void PrintTo(const Switches &s, std::ostream *os) {
    *os << "{" << s.igLoadBase << s.ae << s.pwmTabs << s.pwmPid << s.fuelTabs << s.sensorEditor << "}";
}

class UserPresets : public testing_support::AppFixture {
protected:
    mainwin::BoostProgMain main;
    settings::KV_settings settingsWindow;
    diagnostics::KV_Debug debug;

    core::CoreState &state() { return app().core; }
    void apply() { app::Load_User_Preset({main, settingsWindow, debug}); }
    // INI lines joined with CR LF, Latin-1 ("£" ends a preset row).
    void writeIni(const QStringList &lines) {
        writeProgramFile("RX30.ini", (lines.join("\r\n") + "\r\n").toLatin1());
    }
    void loadFromIni(const QStringList &lines) {
        // The order matters: the file must be on disk before Init_ini_file reads it, and the table
        // must be filled before apply() picks a row.
        writeIni(lines);
        core::Init_ini_file();
        apply();
    }
    // One preset row straight into the table.
    void choose(const QString &flags, const QString &patches = {}, const QString &labelKey = {}) {
        // Entry 0 of the list is a blank row and real presets start at entry 1, while the index
        // counts from 0. Index 0 with a count of 1 therefore selects "P".
        state().User_Preset_list = {{}, {"P", flags, patches, "", labelKey}};
        state().User_Preset_count = 1;
        state().User_Preset_index = 0;
    }
    Switches switches() const {
        // The menu item must be hidden and disabled together, so reading its visibility below is
        // enough for both.
        EXPECT_EQ(main.menus().Sensor_Settings.visible(), main.menus().Sensor_Settings.enabled());
        return {settingsWindow.tabs().Ig_Load_Base_Frame.visible(),
                settingsWindow.tabs().AE_Frame.visible(),
                main.pwmPages().SSTab_PWM.visible(),
                settingsWindow.tabs().PWM_PID_Frame.visible(),
                main.fuelPages().SSTab_Fuel.visible(),
                main.menus().Sensor_Settings.visible()};
    }
};

TEST_F(UserPresets, IniPresetSetsFormatSwitchesPatchesAndLabel) {
    image::imageState().CardBytes[40] = 1;
    image::imageState().CardBytes[41] = 0x01;
    image::imageState().CardBytes[42] = 0xFF;
    image::imageState().CardBytes[43] = 0x55;
    // The patches start at byte 40: 100 is stored as it is, s8 ORs byte 41 (0x01 becomes 0x09),
    // and r247 ANDs byte 42 (0xFF becomes 0xF7). Byte 43 lies past the list and keeps 0x55.
    loadFromIni({"preset_list=C9002640<Model A>@40,100,s8,r247$!\xA3"});
    EXPECT_EQ(state().Dataset_ID, 201);
    EXPECT_EQ(switches(), (Switches{true, true, true, true, true, true}));
    EXPECT_EQ(main.general().Label5.caption(), "Model A");
    EXPECT_EQ(settingsWindow.tabs().Mod_combo.items(), QStringList{"Model A"});
    EXPECT_EQ(settingsWindow.tabs().Mod_combo.listIndex(), 0);
    EXPECT_EQ(image::imageState().CardBytes[40], 100);
    EXPECT_EQ(image::imageState().CardBytes[41], 0x09);
    EXPECT_EQ(image::imageState().CardBytes[42], 0xF7);
    EXPECT_EQ(image::imageState().CardBytes[43], 0x55);
}

TEST_F(UserPresets, BuiltInRowWithoutPresetLines) {
    // Hidden beforehand, so the test passes only if the load itself shows them again.
    main.fuelPages().SSTab_Fuel.setVisible(false);
    main.menus().Sensor_Settings.setVisible(false);
    main.menus().Sensor_Settings.setEnabled(false);
    loadFromIni({"comport1=2"});
    EXPECT_EQ(state().Dataset_ID, 104);
    EXPECT_EQ(switches(), (Switches{false, false, false, false, true, true}));
    EXPECT_EQ(main.general().Label5.caption(), "<No preset in ini file>");
}

TEST_F(UserPresets, EmptyTableCountsAsTheBuiltInRow) {
    apply(); // the preferences were never loaded
    EXPECT_EQ(state().User_Preset_count, 1);
    EXPECT_EQ(state().Dataset_ID, 104);
    EXPECT_EQ(settingsWindow.tabs().Mod_combo.items(), QStringList{"<No preset in ini file>"});
}

TEST_F(UserPresets, ChoiceBeyondTheTableTakesTheLastRow) {
    loadFromIni({"preset_list=01<One>$!\xA3", "preset_list=02<Two>$!\xA3", "preset_list=03<Three>$!\xA3",
                 "User_Preset=5"});
    // Choice 5 exceeds the last index of three presets, so it is cut to 2 and written back to the
    // state.
    EXPECT_EQ(state().User_Preset_index, 2);
    EXPECT_EQ(settingsWindow.tabs().Mod_combo.listIndex(), 2);
    EXPECT_EQ(main.general().Label5.caption(), "Three");
    EXPECT_EQ(state().Dataset_ID, 3);
}

TEST_F(UserPresets, NegativeChoiceTakesTheEmptyRow) {
    state().Dataset_ID = 77;
    image::imageState().CardBytes[0] = 9;
    // The patch "5" would put 5 in byte 0. That byte still holding 9 shows that Model A was not
    // applied, although the dataset ID does change from 77 to 0.
    loadFromIni({"preset_list=C9002640<Model A>5$!\xA3", "User_Preset=-3"});
    EXPECT_EQ(settingsWindow.tabs().Mod_combo.listIndex(), -1);
    EXPECT_EQ(main.general().Label5.caption(), "General");
    EXPECT_EQ(state().Dataset_ID, 0);
    EXPECT_EQ(switches(), (Switches{false, false, false, false, true, true}));
    EXPECT_EQ(image::imageState().CardBytes[0], 9);
}

// The first two characters are the dataset ID in hex, filled with zeros on the right: "6" reads as
// 0x60, which is 96. The 2 in fifth place shows the Ig_Load_Base frame, and the 2 bit of the sixth
// shows the PWM tabs. Characters nine and ten can hide the fuel tabs and the sensor editor: "00"
// hides both, while a shorter string leaves them shown.
TEST_F(UserPresets, FlagBits) {
    const struct {
        const char *flags;
        int dataset;
        Switches expected;
    } cases[] = {
        {"FF", 255, {false, false, false, false, true, true}},
        {"6", 96, {false, false, false, false, true, true}},
        {"C9002640", 201, {true, true, true, true, true, true}},
        {"C9002000", 201, {true, false, false, false, true, true}},
        {"C9000440", 201, {false, true, false, true, true, true}},
        {"6800000000", 104, {false, false, false, false, false, false}},
        {"6800000011", 104, {false, false, false, false, true, true}},
        {"680000001", 104, {false, false, false, false, true, true}},
        // A character below "0" has no digits: its four bits are "0000".
        {"C900/640", 201, {false, true, true, true, true, true}},
        {"", 0, {false, false, false, false, true, true}},
    };
    // The windows are shared by all cases, so a later row must also switch off what an earlier one
    // showed.
    for (const auto &c : cases) {
        choose(c.flags);
        apply();
        EXPECT_EQ(state().Dataset_ID, c.dataset) << c.flags;
        EXPECT_EQ(switches(), c.expected) << c.flags;
    }
}

// Writing starts at byte 0 unless @ sets an address, and each value moves on by one even when it
// is out of range and skipped, as with s300. Addresses above 255 land on 255, so in "@300,5,6" the
// 6 overwrites the 5. From @-2 the address counts up and the third value belongs to byte 0. Halves
// round to the even number: 2.5 gives 2 and 3.5 gives 4, for values and addresses alike.
TEST_F(UserPresets, PatchLists) {
    const struct {
        const char *patches;
        std::map<int, int> changed; // byte -> value; every other byte keeps 7
    } cases[] = {
        {"@300,5,6", {{255, 6}}},
        {"10,s300,20", {{0, 10}, {2, 20}}},
        {"@-2,9,9,5", {{0, 5}}},
        {"@5,300,-1,4", {{7, 4}}},
        {"@3,2.5,3.5", {{3, 2}, {4, 4}}},
        {"@2.5,1", {{2, 1}}},
        {"@3.5,1", {{4, 1}}},
        {"@9,s8,r3,s-1", {{9, 15}, {10, 3}}},
        {"@250,1,2,3,4,5,6,7", {{250, 1}, {251, 2}, {252, 3}, {253, 4}, {254, 5}, {255, 7}}},
        {"", {}},
    };
    for (const auto &c : cases) {
        // 7 has its three low bits set, so both kinds of bit patch show: s8 gives 15 and r3 gives
        // 3.
        image::imageState().CardBytes.fill(7);
        choose("68000000", c.patches);
        apply();
        // Going through the whole image also catches a write to a byte the case does not list.
        for (int b = 0; b < core::kImageSize; ++b) {
            auto it = c.changed.find(b);
            EXPECT_EQ(image::imageState().CardBytes[b], it == c.changed.end() ? 7 : it->second)
                << c.patches << " byte " << b;
        }
    }
}

TEST_F(UserPresets, TabsShownAgainOthersKept) {
    main.sstab_Main.setTabVisible(3, false);
    main.fuelPages().SSTab_Fuel.setTabVisible(3, false);
    main.ignitionPages().SSTab_Ignition.setTabVisible(2, false);
    main.pwmPages().SSTab_PWM.setTabVisible(1, false);
    main.pwmPages().SSTab_PWM.setTabVisible(2, false);
    choose("68000000");
    apply();
    EXPECT_TRUE(main.sstab_Main.tabVisible(3));
    EXPECT_TRUE(main.fuelPages().SSTab_Fuel.tabVisible(3));
    EXPECT_TRUE(main.pwmPages().SSTab_PWM.tabVisible(1));
    // These two tabs are outside what a preset shows again, so they stay hidden.
    EXPECT_FALSE(main.ignitionPages().SSTab_Ignition.tabVisible(2));
    EXPECT_FALSE(main.pwmPages().SSTab_PWM.tabVisible(2));
}

TEST_F(UserPresets, InjectorLabelsFromTheNamedKey) {
    // Init_ini_file is not called here, so the key is looked up during apply(). Fields count from
    // 0: "X" belongs to number 0, which has no label, and label 3 has no field and keeps its text.
    writeIni({"Injectors=X,Inj 1,Inj 2"});
    choose("68000000", {}, "Injectors");
    apply();
    EXPECT_EQ(debug.F_Ch_lbl(1)->caption(), "Inj 1");
    EXPECT_EQ(debug.F_Ch_lbl(2)->caption(), "Inj 2");
    EXPECT_EQ(debug.F_Ch_lbl(3)->caption(), "Inj C");
    EXPECT_EQ(debug.F_Ch_lbl(0), nullptr);
}

TEST_F(UserPresets, MissingLabelKeyLeavesLabels) {
    writeIni({"Other=a,b,c"});
    QStringList before;
    for (int i : {1, 2, 8, 84, 85})
        before << debug.F_Ch_lbl(i)->caption();
    choose("68000000", {}, "Injectors");
    apply();
    QStringList after;
    for (int i : {1, 2, 8, 84, 85})
        after << debug.F_Ch_lbl(i)->caption();
    EXPECT_EQ(after, before);
}

TEST_F(UserPresets, TuningSettingsListsThePresetsAtActivation) {
    loadFromIni({"preset_list=01<One>$!\xA3", "preset_list=02<Two>$!\xA3", "User_Preset=1"});
    // Emptied so that the entries checked below can come only from Form_Activate, which refills
    // the list from the table and selects the current preset.
    settingsWindow.tabs().Mod_combo.clear();
    settingsWindow.Form_Activate();
    EXPECT_EQ(settingsWindow.tabs().Mod_combo.items(), (QStringList{"One", "Two"}));
    EXPECT_EQ(settingsWindow.tabs().Mod_combo.listIndex(), 1);
}

} // namespace
