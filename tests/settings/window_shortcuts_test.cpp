// The tuning window's hot keys, hidden development switches, HELP buttons and the buttons
// that open other windows, through the application's real window links.
#include <gtest/gtest.h>

#include "core/IniStore.h"
#include "diagnostics/KV_Log_HS.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "mainwin/KV_Help.h"
#include "mainwin/Map3DWindow.h"
#include "prefs/KV_prefs.h"
#include "settings/SettingsFixture.h"

namespace {

using settings::KV_settings;

// The tests call the window's own handlers (keyUp, keyPress, onMouseDown, click) and read the
// result off the forms that open. targets() lists the forms a function key may open, and
// shownTargets() and hideTargets() both work through that list.
class WindowShortcutsTest : public testing_support::SettingsFixture {
protected:
    // The windows the hot keys open, each loaded hidden before the key.
    struct Target {
        const char *name;
        // A function instead of a reference, because the static table outlives a single test while
        // the form is looked up afresh at each call.
        ui::Form &(*open)();
    };
    static const std::vector<Target> &targets() {
        static const std::vector<Target> all = {
            {"KV_prefs", []() -> ui::Form & { return ui::form<prefs::KV_prefs>(); }},
            {"KV_Log_Setup", []() -> ui::Form & { return ui::form<logwin::KV_Log_Setup>(); }},
            {"KV_Sensor_Editor", []() -> ui::Form & { return ui::form<logwin::KV_Sensor_Editor>(); }},
            {"KV_3Dmap", []() -> ui::Form & { return ui::form<mainwin::Map3DWindow>(); }},
            {"KV_Log", []() -> ui::Form & { return ui::form<logwin::KV_Log>(); }},
        };
        return all;
    }
    // Gives the names in table order. Comparing the joined list with one name checks both that
    // this window opened and that no other listed one did.
    QStringList shownTargets() {
        QStringList shown;
        for (const Target &t : targets())
            if (t.open().shown()) shown << t.name;
        return shown;
    }
    // Called before each key, since a window left open by one case would be counted in the next.
    void hideTargets() {
        for (const Target &t : targets())
            t.open().hide();
    }
    mainwin::KV_Help &help() { return ui::form<mainwin::KV_Help>(); }
};

TEST_F(WindowShortcutsTest, EachFunctionKeyShowsItsWindowAndNoOther) {
    struct Case {
        int key;
        QString shows; // empty: nothing
    };
    // Function keys count up from 112 for F1, so 114 to 117 are F3 to F6 and 119 is F8. F2 is
    // missing because it shows the tuning window itself, which is no target; 65 is the letter A.
    const Case cases[] = {{114, "KV_prefs"},  {115, "KV_Log_Setup"}, {116, "KV_Sensor_Editor"},
                          {117, "KV_3Dmap"},  {119, "KV_Log"},       {118, ""} /* F7 */,
                          {120, ""} /* F9 */, {112, ""} /* F1 */,    {65, ""}};
    for (const Case &c : cases) {
        hideTargets();
        window().tabs().KV_Settings_SSTab.keyUp(c.key, 1); // the shift state plays no part
        EXPECT_EQ(shownTargets().join(","), c.shows) << c.key;
    }
}

TEST_F(WindowShortcutsTest, F8RestoresTheLogWindowsStoredGeometry) {
    // Tab-separated fields: the second and third must come back as width and height. The 300 and
    // 400 are not checked here.
    core::Write_ini_value("Log_Window_Size", "0\t9000\t6000\t300\t400\t");
    auto &log = ui::form<logwin::KV_Log>();
    log.hide();
    window().tabs().KV_Settings_SSTab.keyUp(119, 0);
    EXPECT_TRUE(log.shown());
    EXPECT_EQ(log.width(), 9000);
    EXPECT_EQ(log.height(), 6000);
    EXPECT_EQ(log.windowState(), ui::WindowState::Normal);
}

TEST_F(WindowShortcutsTest, F2ShowsTheWindowItselfInTheNormalState) {
    auto &w = window();
    w.hide();
    // Hidden and maximized beforehand, so the key has to bring about both the showing and the
    // normal state.
    w.setWindowState(ui::WindowState::Maximized);
    w.tabs().KV_Settings_SSTab.keyUp(113, 0);
    EXPECT_TRUE(w.shown());
    EXPECT_EQ(w.windowState(), ui::WindowState::Normal);
}

TEST_F(WindowShortcutsTest, CtrlDOnTheTabSetTogglesDevelopmentModeOtherCharactersDoNot) {
    auto &w = window();
    // keyPress takes character codes, and Ctrl+D arrives as 4, D being the fourth letter. The
    // plain letters and the neighbours 3 and 5 must do nothing.
    for (int ascii : {int('d'), int('D'), 3, 5})
        w.tabs().KV_Settings_SSTab.keyPress(ascii);
    EXPECT_EQ(w.tabs().Development_mode, 0);
    w.tabs().KV_Settings_SSTab.keyPress(4);
    EXPECT_NE(w.tabs().Development_mode, 0);
    w.tabs().KV_Settings_SSTab.keyPress(4);
    EXPECT_EQ(w.tabs().Development_mode, 0);
    // One message per toggle, so the four characters before raised none.
    EXPECT_EQ(fakes->messages->shown.size(), 2u);
}

TEST_F(WindowShortcutsTest, HiddenClickAreasToggleDevelopmentModeOnlyInsideTheirBounds) {
    enum Surface { Window, TabSet };
    struct Case {
        Surface on;
        int tab, x, y;
        bool toggles;
    };
    // The rows probe the edges. On the window, x 11655 and y 300 are already outside, and the tab
    // plays no part. On the tab set only tab 11 reacts: x 195 is inside and 196 outside, and y 0
    // is outside.
    const Case cases[] = {
        {Window, 11, 12000, 250, true}, {Window, 11, 12000, 300, false}, {Window, 11, 11655, 250, false},
        {Window, 3, 12000, 250, true},  {TabSet, 11, 100, 1000, true},   {TabSet, 3, 100, 1000, false},
        {TabSet, 11, 196, 1000, false}, {TabSet, 11, 100, 0, false},     {TabSet, 11, 195, 1995, true},
    };
    auto &w = window();
    for (const Case &c : cases) {
        w.tabs().KV_Settings_SSTab.setTab(c.tab);
        // The mode carries over from case to case, so each click is judged by whether it changed
        // the mode, not by a fixed value.
        const int before = w.tabs().Development_mode;
        ui::MouseEvents &mouse = c.on == Window ? w.mouse : w.tabs().KV_Settings_SSTab.mouse;
        mouse.onMouseDown(2, 0, c.x, c.y); // any button, not only the left
        EXPECT_EQ(w.tabs().Development_mode != before, c.toggles)
            << (c.on == Window ? "window " : "tab set ") << c.tab << " " << c.x << "," << c.y;
    }
}

TEST_F(WindowShortcutsTest, HelpOnTheEngineTabShowsTheTriggerPicturesSizedToTheirFrame) {
    auto &w = window();
    for (int i : {0, 1}) {
        help().hide();
        // Set visible so that the click has to hide it in favour of the pictures.
        help().Help_txt.setVisible(true);
        w.engine().Help_cmd[size_t(i)].click();
        EXPECT_TRUE(help().shown()) << i;
        EXPECT_TRUE(help().Engine_config_help.visible()) << i;
        EXPECT_FALSE(help().Help_txt.visible()) << i;
        EXPECT_EQ(help().width(), help().Engine_config_help.width() + 500) << i;
        EXPECT_EQ(help().height(), help().Engine_config_help.height() + 800) << i;
    }
}

TEST_F(WindowShortcutsTest, HelpOnTheMapTabsShowsTheConversionStepsAndTheLastFillerWins) {
    auto &w = window();
    // Leaves the trigger pictures showing, so the first map-tab click must hide them again.
    w.engine().Help_cmd[0].click();
    for (int i : {2, 3}) {
        help().hide();
        // The click must replace this text; if it were added to, the line count and the first line
        // would be wrong.
        help().Help_txt.setText("earlier help");
        w.engine().Help_cmd[size_t(i)].click();
        EXPECT_TRUE(help().shown()) << i;
        EXPECT_FALSE(help().Engine_config_help.visible()) << i;
        EXPECT_TRUE(help().Help_txt.visible()) << i;
        const QStringList lines = help().Help_txt.text().split("\r\n");
        ASSERT_EQ(lines.size(), 11) << i; // ten lines, each ended by a line break
        EXPECT_TRUE(lines[0].startsWith("If you want to change fuel or ignition map settings"));
        EXPECT_EQ(lines[6], "1) Finalize by click at 'CONVERT OLD SETTINGS TO NEW'");
        EXPECT_EQ(lines[9], "Now the old map is converted, so that the fuel and ignition values is kept at "
                            "respective load and rpm.");
        // Joined, these lines are empty only if each one is. The last is the empty remainder that
        // split returns after the final line break.
        EXPECT_EQ(lines[1] + lines[3] + lines[5] + lines[7] + lines[8] + lines[10], "");
    }
}

TEST_F(WindowShortcutsTest, ShortcutButtonsShowTheThreeDMapAndTheCaptureWindowAsTheyAre) {
    auto &w = window();
    auto &capture = ui::form<diagnostics::KV_Log_HS>();
    capture.hide();
    // Minimized on purpose: unlike F2 for the tuning window, the button shows the form without
    // resetting its state.
    capture.setWindowState(ui::WindowState::Minimized);
    w.engine().Command4.click();
    EXPECT_TRUE(capture.shown());
    EXPECT_EQ(capture.windowState(), ui::WindowState::Minimized);
    // The capture window is not among the targets, so an empty list means that none of those
    // opened along with it.
    EXPECT_EQ(shownTargets().join(","), "");

    w.engine().Command1.click();
    EXPECT_EQ(shownTargets().join(","), "KV_3Dmap");
}

} // namespace
