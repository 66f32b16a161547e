// The build of the map views (option lists, engine configurations, table lengths) and
// their re-layout with its guards.
#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "image/ByteDefinitionState.h"
#include "image/CardImage.h"
#include "image/EngineConfig.h"
#include "image/ImageState.h"
#include "image/OptionLists.h"
#include "link/FirmwareCheck.h"
#include "mainwin/DeveloperRow.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/PwmPages.h"
#include "settings/KV_settings.h"
#include "support/AppFixture.h"
#include "support/MapLayoutCalls.h"
#include "support/RefreshProbe.h"

namespace {

using settings::KV_settings;
using testing_support::buildCalls;
using testing_support::relayoutCalls;

// 26 Tab-separated fields "f0".."f25", some replaced, ended by ";".
QString configValue(std::initializer_list<std::pair<int, QString>> fields) {
    // Fields that a case does not replace keep their own index as text, so the origin of each part
    // of a list entry can be read off: replacing 12 with "11" leaves "f8" and "f10" recognisable.
    // A replacement index must lie below kEngineConfigFields, because parts[f] does not grow the
    // list.
    QStringList parts;
    for (int f = 0; f < image::kEngineConfigFields; ++f)
        parts << "f" + QString::number(f);
    for (const auto &[f, text] : fields)
        parts[f] = text;
    // The ";" follows the last field without a Tab, so cutting one character off the result gives
    // a line whose 26th field has no end.
    return parts.join('\t') + ";";
}

// Logs the operations the main window's parts announce, in order of entry, so that a test can
// compare a whole run with buildCalls() or relayoutCalls().
class MapLayout : public testing_support::AppFixture {
protected:
    MapLayout() : w(mainwin::MainWindowParts::built()) {
        // These tests call the build and the re-layout directly, without the start-up that
        // otherwise opens the log, and debugLines() needs the failure lines in it.
        app().debugLog.open(programFile("Debug_file.log"));
        // The name is noted before onEntry runs. An operation that onEntry makes fail therefore
        // still appears in `calls`, which the failure test relies on when it expects the full
        // list.
        w.setEntryHook([this](const QString &op) {
            calls << op;
            if (onEntry) onEntry(op);
        });
    }
    KV_settings &settingsWindow() { return ui::form<KV_settings>(); }
    // Every option list of the tuning-settings window.
    std::vector<ui::ComboBox *> lists() {
        // The cast gives null for a control that is no combo box. Mod_combo is left out as well,
        // so the checks on filled lists and on the size of the shared table do not cover it.
        std::vector<ui::ComboBox *> found;
        auto &s = settingsWindow();
        for (ui::Control *c : s.controls()) {
            auto *l = dynamic_cast<ui::ComboBox *>(c);
            if (!l || l == &s.tabs().Mod_combo) continue;
            // The engine configuration's own lists are filled from the chosen configuration.
            if (l->container() == &s.tabs().Engine_Config_frame && l != &s.engine().Engine_setup_combo)
                continue;
            found.push_back(l);
        }
        return found;
    }
    // Each line, the last one included, ends with CR LF, and the text is written as Latin-1.
    void writeIni(const QStringList &lines) {
        writeProgramFile("RX30.ini", (lines.join("\r\n") + "\r\n").toLatin1());
    }

    mainwin::MainWindowParts w;
    // Grows over the whole test; a loop over cases has to clear it before each operation it
    // measures.
    QStringList calls;
    // Extra action at each entry, empty unless a test sets it; it may raise a failure in place of
    // the operation.
    std::function<void(const QString &)> onEntry;
};

TEST_F(MapLayout, TheBuildFillsEachListWithItsEntries) {
    // Field 12 supplies the number in front of the entry and "0" in field 23 turns the rest into
    // the notice, which gives "3. Not supported in FW" below.
    writeIni({"Engine_Config=" + configValue({{12, "3"}, {23, "0"}})});
    w.Init_Tabs();
    KV_settings &s = settingsWindow();

    EXPECT_EQ(s.FUEL_3D_MAP_Size_Combo.items(),
              (QStringList{"19 rpm x 18 analog", "21 rpm x 16 analog", "25 rpm x 13 analog",
                           "18 rpm x 11 analog(I)", "16 rpm x 21 analog", "13 rpm x 25 analog",
                           "11 rpm x 11 analog(I)", "15 rpm x 13 analog(I)"}));
    EXPECT_EQ(s.Ign_3D_MAP_Size_Combo.items(), (QStringList{"18 rpm x 11 analog(F)", "15 rpm x 13 analog(F)",
                                                            "11 rpm x 18 analog", "11 rpm x 11 analog(F)"}));
    // Spacing and spelling are part of the expected text: "AFR " ends with a blank, lists 0 to 2
    // of pwm_combo say "Air Temp" while 3 and 4 say "AirTemp", and an empty entry differs from one
    // holding a single blank.
    const struct {
        ui::ComboBox &list;
        int entry;
        QString text;
    } cases[] = {
        {s.ig_pos_combo, 0, "AFR "},
        {s.ig_pos_combo, 3, "Coolant"},
        {s.pwm_combo[0], 5, "Air Temp"},
        {s.pwm_combo[1], 5, "Air Temp"},
        {s.pwm_combo[2], 5, "Air Temp"},
        {s.pwm_combo[3], 0, "AFR, S"},
        {s.pwm_combo[4], 0, "AFR, S"},
        {s.pwm_combo[3], 5, "AirTemp"},
        {s.pwm_combo[4], 5, "AirTemp"},
        {s.FUEL_2nd_MAP_Combo, 4, "12V BAT"},
        {s.FUEL_2nd_MAP_Combo, 6, ""},
        {s.FUEL_2nd_MAP_Combo, 7, "RPM"},
        {s.ae_combo, 3, " "},
        {s.FUEL_3D_MAP_Combo, 0, " "},
        {s.FUEL_3D_MAP_Combo, 7, " "},
        {s.digital_combo[0], 7, ""},
        {s.Digital_sensor_combo[1], 0, "AFR M"},
        {s.Digital_sensor_combo[2], 0, "AFR, S"},
        {s.engine().Engine_setup_combo, 0, "3. Not supported in FW"},
    };
    for (const auto &c : cases) {
        // Stops the test before list() is asked for an entry beyond the end.
        ASSERT_LT(c.entry, c.list.listCount()) << c.list.name().toStdString() << c.list.index();
        EXPECT_EQ(c.list.list(c.entry), c.text)
            << c.list.name().toStdString() << c.list.index() << " " << c.entry;
    }
    // The build replaces the design captions, such as "An1 sync", with the names of the sync
    // sources.
    const QStringList captions{"AFR sync", "Throttle sync", "MAP sync", "Coolant temp sync"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.an_sync_check[size_t(i)].caption(), captions[i]);

    // Every list of the window is filled, each from its own row of the shared table.
    for (ui::ComboBox *list : lists()) {
        // This list is filled from the preference file and has no row in the shared table.
        if (list == &s.engine().Engine_setup_combo) continue;
        // The row is found by control name and array index together, so members of one control
        // array can differ in their entries.
        const image::OptionList *row = image::optionList(list->name().toStdString(), list->index());
        ASSERT_NE(row, nullptr) << list->name().toStdString() << list->index();
        EXPECT_EQ(list->items(), QStringList(row->entries.begin(), row->entries.end()))
            << list->name().toStdString() << list->index();
    }
    // The loop above goes from list to row only. The equal count also catches a row that no list
    // uses; the extra one is Engine_setup_combo.
    EXPECT_EQ(lists().size(), image::optionLists().size() + 1);
}

TEST_F(MapLayout, TheWindowAloneHasEmptyListsAndItsDesignCaptions) {
    // The window is created here without Init_Tabs, which shows that the entries and the sync
    // captions come from the build and not from the window itself.
    KV_settings &s = settingsWindow();
    EXPECT_FALSE(s.shown());
    for (ui::ComboBox *list : lists())
        EXPECT_EQ(list->listCount(), 0) << list->name().toStdString() << list->index();
    EXPECT_EQ(s.an_sync_check[0].caption(), "An1 sync");
    EXPECT_EQ(s.an_sync_check[3].caption(), "An4 sync");
}

// Refilling empties first and never counts as a choice: nothing a handler would do happens.
TEST_F(MapLayout, ASecondBuildGivesTheSameListsAndSelectsNothing) {
    // Two configurations are needed so that Engine_setup_combo has an entry 1 to choose further
    // down.
    writeIni({"Engine_Config=" + configValue({{12, "7"}, {23, "1"}}),
              "Engine_Config=" + configValue({{12, "8"}, {23, "1"}})});
    core::CoreState &core = app().core;
    // A varied pattern makes a stray write by a list handler show up. The bytes wrap at 256, so
    // index 37 holds 259 - 256 = 3, and every third mark is 255.
    for (size_t i = 0; i < image::imageState().CardBytes.size(); ++i) {
        image::imageState().CardBytes[i] = uint8_t(i * 7);
        image::imageState().CardByte_marks[i] = i % 3 ? 0 : 255;
    }
    core.Slot_AFR = 1;
    core.Slot_MAP = 3;
    core.Slot_Boost = 3;
    // These are copies, taken before the first build, so both builds are covered by the comparison
    // at the end.
    const auto bytes = image::imageState().CardBytes;
    const auto marks = image::imageState().CardByte_marks;

    w.Init_Tabs();
    std::map<ui::ComboBox *, QStringList> first;
    for (ui::ComboBox *list : lists())
        first[list] = list->items();
    // The user (or a refresh) chose an entry in every list.
    int clicks = 0;
    for (ui::ComboBox *list : lists()) {
        // The counter takes the place of the list's own click handler, so choosing an entry here
        // changes nothing but the count.
        list->onClick = [&clicks] { ++clicks; };
        if (list->listCount() > 1) list->setListIndex(1);
    }
    // Proves that every list had a second entry and that each choice clicks once. Without this,
    // the zero after the second build would say nothing.
    ASSERT_EQ(clicks, int(lists().size()));
    clicks = 0;

    w.Init_Tabs();
    for (ui::ComboBox *list : lists()) {
        const std::string who = list->name().toStdString() + std::to_string(list->index());
        EXPECT_EQ(list->items(), first[list]) << who;
        // Refilling drops the choice of entry 1 made above, and it does so without a click.
        EXPECT_EQ(list->listIndex(), -1) << who;
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(image::imageState().CardBytes, bytes);
    EXPECT_EQ(image::imageState().CardByte_marks, marks);
    EXPECT_EQ(core.Slot_AFR, 1);
    EXPECT_EQ(core.Slot_MAP, 3);
    EXPECT_EQ(core.Slot_Boost, 3);
    // The two configuration lines still give two entries, not four: the second build replaces the
    // first one's rows.
    EXPECT_EQ(settingsWindow().engine().Engine_setup_combo.listCount(), 2);
    EXPECT_FALSE(settingsWindow().shown());
}

TEST_F(MapLayout, EngineConfigurationsTakeRowsInListOrder) {
    // A line with an empty value and a line with another key take no row, and the key matches in
    // any letter case. The fourth line therefore lands in row 1, directly after the first.
    writeIni({"Engine_Config=" + configValue({{1, "60-2"}, {12, "11"}, {19, ">=2.05"}, {23, "1"}}),
              "Engine_Config=", "Other=1",
              "engine_CONFIG=" + configValue({{12, "12"}, {19, "=2.10"}, {23, "0"}})});
    w.Init_Tabs();
    const core::CoreState &core = app().core;
    auto &list = settingsWindow().engine().Engine_setup_combo;

    // The text is put together from field 12, field 8 after "Example:", then fields 1 to 5 and 10,
    // and field 19 as the firmware requirement. With "0" in field 23 only the number and the
    // notice remain.
    EXPECT_EQ(list.items(), (QStringList{"11. Example:f8 60-2  f2  f3  f4  f5  f10 Min firmware:>=2.05",
                                         "12. Not supported in FW"}));
    EXPECT_EQ(core.Engine_Config_Tab[0][12], "11");
    EXPECT_EQ(core.Engine_Config_Tab[1][12], "12");
    EXPECT_TRUE(core.Engine_Config_Tab[2][12].isEmpty());
    EXPECT_EQ(list.listIndex(), -1);
    // The firmware check reads the row of the chosen entry.
    EXPECT_EQ(boxlink::selectedFirmwareRequirement(mainwin::chosenEngineConfig()), std::nullopt);
    // List entry and table row share their index: entry 1 leads to row 1, whose field 19 is
    // "=2.10".
    list.setListIndex(1);
    EXPECT_EQ(boxlink::selectedFirmwareRequirement(mainwin::chosenEngineConfig()), "=2.10");
}

TEST_F(MapLayout, EngineListEdgesOfThePreferenceFile) {
    // Numbered 1 to 50 in field 12, which is one line more than the list takes: 49 entries come
    // out and the last one is number 49.
    QStringList fifty;
    for (int n = 1; n <= 50; ++n)
        fifty << "Engine_Config=" + configValue({{12, QString::number(n)}, {23, "1"}});
    const struct {
        const char *what;
        std::optional<QStringList> ini; // none: no file at all
        int entries;
        QString lastNumber;
        // What the build writes to the transfer log. Fields are counted from 1 there, so the
        // unended "f25" is reported as number 26, yet its line still gives an entry.
        QString note;
    } cases[] = {
        {"fifty lines", fifty, 49, "49", ""},
        {"no file", std::nullopt, 0, "", ""},
        {"an unended last field", QStringList{"Engine_Config=" + configValue({{12, "5"}}).chopped(1)}, 1, "5",
         "Did not find data no:26\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one program folder, and the "no file" case must not read the lines of
        // the case before it.
        QFile::remove(programFile("RX30.ini"));
        if (c.ini) writeIni(*c.ini);
        w.transferLog().setText("");
        calls.clear();
        w.Init_Tabs();
        const auto &list = settingsWindow().engine().Engine_setup_combo;
        const core::CoreState &core = app().core;
        // The checks below index with entries - 1, so a wrong count has to end the test here.
        ASSERT_EQ(list.listCount(), c.entries);
        if (c.entries > 0) {
            EXPECT_TRUE(list.list(c.entries - 1).startsWith(c.lastNumber + ". "));
            EXPECT_EQ(core.Engine_Config_Tab[size_t(c.entries - 1)][12], c.lastNumber);
        }
        // No row outlives an earlier build.
        for (size_t r = size_t(c.entries); r < core.Engine_Config_Tab.size(); ++r)
            EXPECT_TRUE(core.Engine_Config_Tab[r][12].isEmpty()) << r;
        EXPECT_EQ(w.transferLog().text(), c.note);
        EXPECT_EQ(calls, buildCalls()) << "the build completes";
    }
}

TEST_F(MapLayout, TheBuildSetsTheTableLengthsAndLeavesTheImageDefaults) {
    image::ImageState &image = image::imageState();
    // The lengths start at zero in both places that hold them, so the values after the build can
    // only come from the build.
    EXPECT_EQ(app().mainwin.Fuel_MAP_table_rows, 0);
    EXPECT_EQ(image::byteDefinitions().Fuel_RPM_table_rows, 0);
    EXPECT_EQ(app().mainwin.PWM_table_rows, 0);
    EXPECT_EQ(image::byteDefinitions().PWM2_fuel_corr_rows, 0);
    // The image gets its defaults first; the copies then show that the build leaves bytes and
    // marks as they are.
    image::Init_Cardbyte();
    const auto bytes = image.CardBytes;
    const auto marks = image.CardByte_marks;

    w.Init_Tabs();
    EXPECT_EQ(app().mainwin.Fuel_MAP_table_rows, 21);
    EXPECT_EQ(image::byteDefinitions().Fuel_RPM_table_rows, 21);
    EXPECT_EQ(app().mainwin.PWM_table_rows, 21);
    EXPECT_EQ(image::byteDefinitions().PWM2_fuel_corr_rows, 5);
    EXPECT_EQ(image.CardBytes, bytes);
    EXPECT_EQ(image.CardByte_marks, marks);
}

TEST_F(MapLayout, TheBuildRunsItsStepsInOrderAndEndsWithOneRelayout) {
    // Collects Init_Tabs_running at two moments: at initAxisGrids inside the build, and at the
    // first PWM load of the re-layout that ends it.
    std::vector<bool> runningAt;
    testing_support::RefreshProbe probe;
    bool relaidOut = false;
    probe.onStep = [&](const QString &step) {
        // The re-layout's PWM maps ask for their loads.
        if (step == "pwmFunction" && !relaidOut) {
            relaidOut = true;
            runningAt.push_back(app().core.Init_Tabs_running);
        }
        if (step != "initAxisGrids") return;
        runningAt.push_back(app().core.Init_Tabs_running);
        // A list handler asking for a re-layout meanwhile is turned away.
        w.Update_Tabs();
    };
    w.Init_Tabs();
    // Equality with the full list also shows that the nested Update_Tabs left no entry of its own.
    EXPECT_EQ(calls, buildCalls());
    // The flag has to be cleared before the closing re-layout, or the guard in Update_Tabs would
    // turn that one away too.
    const std::vector<bool> expected{true, false};
    EXPECT_EQ(runningAt, expected);
    EXPECT_FALSE(app().core.Init_Tabs_running);
}

TEST_F(MapLayout, TheRelayoutWaitsForTheBuildAndTheFullRefresh) {
    core::CoreState &core = app().core;
    const struct {
        bool building;
        bool refreshing;
        QStringList calls;
    } cases[] = {
        {false, false, relayoutCalls()},
        {true, false, {}},
        {false, true, {}},
        {true, true, {}},
    };
    for (const auto &c : cases) {
        core.Init_Tabs_running = c.building;
        core.Update_All_running = c.refreshing;
        calls.clear();
        w.Update_Tabs();
        EXPECT_EQ(calls, c.calls) << c.building << c.refreshing;
        // The re-layout only looks at the two flags. Clearing one would let later calls through
        // while the build or the refresh is still running.
        EXPECT_EQ(core.Init_Tabs_running, c.building);
        EXPECT_EQ(core.Update_All_running, c.refreshing);
    }
}

// A failing step never stops the rest; each operation leaves one line, for its last failure.
TEST_F(MapLayout, FailingStepsAreSkippedAndReportedOnce) {
    const struct {
        std::function<void()> operation;
        QStringList failing;
        QStringList expectedCalls;
        // Label and message join without a separator. In the second case the re-layout's line
        // comes first, because it runs inside the build and the build reports only at its end.
        QStringList lines;
        int pwmTab = -1; // the PWM page on screen, whose panels ask for its load
    } cases[] = {
        {[this] { w.Init_Tabs(); },
         {"initAxisGrids"},
         buildCalls(),
         {"Error in Init tabsinitAxisGrids failed"}},
        {[this] { w.Init_Tabs(); },
         {"initAxisGrids", "pwmFunction"},
         buildCalls(),
         {"Error in Update tabspwmFunction failed", "Error in Init tabsinitAxisGrids failed"}},
        {[this] { w.Update_Tabs(); },
         {"pwmFunction"},
         relayoutCalls(),
         {"Error in Update tabspwmFunction failed"}},
        // The right-hand panels write their own line.
        {[this] { w.Update_Tabs(); },
         {"pwmFunction"},
         relayoutCalls(),
         {"Error in Show Right tabspwmFunction failed", "Error in Update tabspwmFunction failed"},
         2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.failing.join(", ").toStdString());
        if (c.pwmTab >= 0) {
            // PWM page 2 and main tab 3 bring the right-hand panels into play, so the one failing
            // load is met twice and leaves two lines.
            w.pwm().SSTab_PWM.setTab(c.pwmTab);
            w.mapTabs().setTab(3);
        }
        // The log keeps the lines of earlier cases; only those after this count belong to the
        // operation.
        const qsizetype before = debugLines().size();
        calls.clear();
        const auto failing = [&](const QString &op) {
            if (c.failing.contains(op)) core::fail(op + " failed");
        };
        // The same function listens in both places: the entry hook covers the parts' own
        // operations, the probe covers the steps behind them, such as "pwmFunction".
        onEntry = failing;
        testing_support::RefreshProbe probe;
        probe.onStep = failing;
        c.operation();
        EXPECT_EQ(calls, c.expectedCalls);
        EXPECT_EQ(debugLines().mid(before), c.lines);
        EXPECT_FALSE(app().core.Init_Tabs_running);
    }
}

TEST_F(MapLayout, TheHiddenButtonsRunTheBuildAndTheRelayout) {
    const struct {
        ui::CommandButton &button;
        QString caption;
        QStringList calls;
    } cases[] = {
        {w.developer().UpdateTabs_cmd, "Update Tabs", relayoutCalls()},
        {w.developer().InitTabs_cmd, "InitTab", buildCalls()},
    };
    for (const auto &c : cases) {
        calls.clear();
        // The buttons stay invisible, yet click() has to run the same operations as a direct call.
        EXPECT_FALSE(c.button.visible()) << c.caption.toStdString();
        EXPECT_EQ(c.button.caption(), c.caption);
        c.button.click();
        EXPECT_EQ(calls, c.calls) << c.caption.toStdString();
    }
}

} // namespace
