// The log setup changed from beside the setup window while that window is not loaded:
// the tables change as the window's own handler changes them, no window is loaded for
// it, and a setup window loaded afterwards shows the change.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "SensorEditorFixture.h"
#include "logging/DefaultLogLayout.h"
#include "logging/LogSetupEdits.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/LogSetupViews.h"
#include "logwin/ProjectViews.h"
#include "project/ProjectDocument.h"
#include "project/ProjectNotice.h"
#include "support/AppFixture.h"
#include "support/QuietCommands.h"

namespace {

using logwin::KV_Log;
using logwin::KV_Log_Setup;

// Runs setup changes without the setup window and compares them with the same changes made while
// it is loaded. The fixture fills the tables directly, marks the controls ready and keeps a copy
// of the state, from which each comparison starts afresh. The tests then check that no form gets
// loaded on the way, that a window loaded later shows the changed tables, and that refresh
// commands come out the same. A second fixture does this for sensors saved from the sensor editor.
class LogSetupUnloaded : public testing_support::AppFixture {
protected:
    LogSetupUnloaded() {
        auto &t = log();
        logging::setStandAloneSignalChannels(t);
        t.Sensor_count = 10;
        for (int k = 0; k < t.Sensor_count; ++k)
            t.Log_Sens_Def_Tab[size_t(k)][1] = QString("S%1").arg(k);
        for (int c = 0; c < 129; ++c) {
            auto &a = t.Log_Row_Def[size_t(c)];
            a[1] = QString("N%1").arg(c);
            a[3] = "-1";
            a[6] = a[7] = a[9] = a[10] = "1";
            // Brings the input slots in line with the -1 just written to the row, so the starting
            // state holds no contradiction between rows and inputs.
            logging::takeSensorChoice(t, c, -1, 0); // the inputs as the rows say
        }
        app().logView.Log_controls_ready = true;
        // Copied last, when the tables are complete, since later passes restore the log from it.
        start = t;
    }
    logging::LogState &log() { return app().log; }
    bool anyLogWindowLoaded() { return app().forms.loaded<KV_Log_Setup>() || app().forms.loaded<KV_Log>(); }

    logging::LogState start;
    testing_support::RecordedRefresh commands;

private:
    testing_support::InstalledCommands installed_{&commands};
};

TEST_F(LogSetupUnloaded, AChoiceByCodeChangesTheTablesAsTheWindowsHandlerDoes) {
    struct Case {
        const char *what;
        int channel, sensor;
        bool taken;
    };
    // The accepted and refused choices both matter: a refusal has to leave the same untouched
    // tables on either path. Sensor 10 is one past the list, as the fixture defines sensors 0 to
    // 9.
    const Case cases[] = {
        {"an input with its twin", 3, 5, true},      {"none", 3, -1, true},
        {"a sensor the list lacks", 3, 10, false},   {"a channel without a list", 70, 0, false},
        {"a channel without an input", 20, 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        struct Outcome {
            bool taken;
            logging::RowDefTable rows;
            decltype(start.an_sel) inputs;
            bool changedBox, unsaved;
            QStringList refresh;
        };
        Outcome outcomes[2];
        for (const bool windowLoaded : {false, true}) {
            // Both forms go before the state is restored. Otherwise the pass meant to run without
            // a window could still have one, and a window from an earlier pass would show old
            // tables.
            app().forms.unload<KV_Log>();
            app().forms.unload<KV_Log_Setup>();
            log() = start;
            log().Changed_LogMem_Sensors = log().Unsaved_Log_File = false;
            // Flags and calls are cleared before the window is loaded, not after. If loading it
            // marked something changed or asked for a refresh, the two outcomes would differ.
            commands.calls.clear();
            if (windowLoaded) ui::form<KV_Log_Setup>();
            // The bool serves as the index: 0 holds the outcome without the window and 1 the
            // outcome with it.
            Outcome &o = outcomes[windowLoaded];
            o.taken = logwin::chooseLogSensor(c.channel, c.sensor, core::Edit::User);
            o.rows = log().Log_Row_Def;
            o.inputs = log().an_sel;
            o.changedBox = log().Changed_LogMem_Sensors;
            o.unsaved = log().Unsaved_Log_File;
            o.refresh = commands.calls;
            if (!windowLoaded) {
                EXPECT_FALSE(anyLogWindowLoaded()) << "no window is loaded to run the rule";
            }
        }
        EXPECT_EQ(outcomes[0].taken, c.taken);
        EXPECT_EQ(outcomes[1].taken, c.taken);
        EXPECT_EQ(outcomes[0].rows, outcomes[1].rows);
        EXPECT_EQ(outcomes[0].inputs, outcomes[1].inputs);
        EXPECT_EQ(outcomes[0].changedBox, outcomes[1].changedBox);
        EXPECT_EQ(outcomes[0].unsaved, outcomes[1].unsaved);
        EXPECT_EQ(outcomes[0].refresh, outcomes[1].refresh);
        // Choosing -1 is accepted but leaves the rows equal to the start, which already holds -1
        // throughout. So acceptance alone does not mean that a row changed; channel 20 changes its
        // row although it feeds no input.
        EXPECT_EQ(outcomes[0].rows != start.Log_Row_Def, c.taken && c.sensor != -1);
    }
}

TEST_F(LogSetupUnloaded, ASetupWindowLoadedLaterShowsTheSensorsAndTheChoice) {
    ASSERT_TRUE(logwin::chooseLogSensor(3, 5, core::Edit::User));
    EXPECT_EQ(log().Log_Row_Def[3][3], "5");
    EXPECT_EQ(log().Log_Row_Def[37][3], "5") << "the twin follows";
    EXPECT_EQ(log().an_sel[3], 5);
    EXPECT_TRUE(log().Changed_LogMem_Sensors);
    // With no log window loaded there is no chart redraw or recalculation to expect, only the main
    // window's three refreshes in this order.
    EXPECT_EQ(commands.calls, (QStringList{"Update_Tabs", "Update_All", "Update_scroll_change"}));
    EXPECT_FALSE(anyLogWindowLoaded());

    // A copy, not a reference: it is compared with the table after the window has loaded. The
    // unsaved flag is lowered for the same reason, as the choice above raised it.
    const auto rows = log().Log_Row_Def;
    log().Unsaved_Log_File = false;
    auto &setup = ui::form<KV_Log_Setup>();
    EXPECT_EQ(setup.Log_Sensor_combo[3].listCount(), 10);
    EXPECT_EQ(setup.Log_Sensor_combo[3].list(5), "S5");
    EXPECT_EQ(setup.Log_Sensor_combo[3].listIndex(), 5);
    EXPECT_EQ(setup.Log_Sensor_combo[37].listIndex(), 5);
    // Channel 4 was never chosen, so its -1 shows that the later window reads each row and does
    // not spread the one choice.
    EXPECT_EQ(setup.Log_Sensor_combo[4].listIndex(), -1);
    EXPECT_EQ(log().Log_Row_Def, rows) << "showing the choices takes none";
    EXPECT_FALSE(log().Unsaved_Log_File);
}

TEST_F(LogSetupUnloaded, TheViewsAndNoticeListenersLoadNoWindowOfTheFamily) {
    struct Case {
        const char *what;
        std::function<void()> view;
    };
    // Every event the document tells, as each window's listener hears it.
    using Event = project::ProjectEvent;
    // Static so that the lambdas in the table can call it without capturing it.
    static const auto told = [](Event event) {
        core::ErrorScope es(QString{});
        project::projectNotice().tell(event, es);
    };
    const Case cases[] = {
        {"sensor definitions read", [] { told(Event::DefinitionsRead); }},
        {"settings read", [] { told(Event::SettingsChanged); }},
        {"channels changed", [] { told(Event::ChannelsChanged); }},
        {"rows changed", [] { told(Event::RowsChanged); }},
        {"view moved", [] { told(Event::ViewMoved); }},
        {"project opened", [] { told(Event::Opened); }},
        {"project saved", [] { told(Event::Saved); }},
        {"default layout", logwin::loadDefaultLayout},
        {"sensor definition saved",
         [] { project::document().saveSensorDefinition(3, project::document().log().Log_Sens_Def_Tab[3]); }},
        {"channel renamed", [] { project::document().setChannelCell(3, 2, "Boost"); }},
        {"stored view taken", [] { project::document().takeStoredView(); }},
    };
    // The first pass must come before any form is requested, because it demands that no form at
    // all is loaded. The cases run again below, so each of them has to bear being repeated.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.view();
        EXPECT_TRUE(app().forms.loadedTypes().empty());
    }
    // The log window makes its setup window, whose lists the sensor editor's does not follow.
    ui::form<KV_Log>();
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " with the log window loaded");
        c.view();
        EXPECT_FALSE(app().forms.loaded<logwin::KV_Sensor_Editor>());
    }
}

class SensorSavedUnloaded : public testing_support::SensorEditorFixture {};

TEST_F(SensorSavedUnloaded, TheEditorsListShowsItAndALaterSetupWindowToo) {
    // Makes sure neither form is left from the fixture's setup, so the save has just the sensor
    // editor to update.
    app().forms.unload<KV_Log>();
    app().forms.unload<KV_Log_Setup>();
    auto &e = ed();
    e.txt_SensorName.setText("Mine");
    e.txt_SensorGain.setText("1,5");
    e.txt_SensorUnit.setText("%");
    // The answer must be ready before the click, since the save asks its question while the click
    // is being handled.
    fakes->messages->answers = {platform::Answer::Yes}; // it replaces the sensor saved there
    e.cmd_SaveSensor.click();
    EXPECT_EQ(log().Log_Sens_Def_Tab[40][1], "Mine");
    // Sensor 40 is entry 41 in the editor, whose list begins with an entry for no sensor, but
    // entry 40 in the setup window's lists.
    EXPECT_EQ(e.View_Log_Sensor_Combo.list(41), "Mine, LIN");
    EXPECT_FALSE(app().forms.loaded<KV_Log_Setup>());
    EXPECT_FALSE(app().forms.loaded<KV_Log>());
    EXPECT_EQ(ui::form<KV_Log_Setup>().Log_Sensor_combo[0].list(40), "Mine");
}

// With the log windows loaded, each list and caption that shows the definition follows
// the save, and every choice stays where it was.
TEST_F(SensorSavedUnloaded, TheLoadedWindowsFollowAndKeepTheirChoices) {
    auto &setup = ui::form<KV_Log_Setup>();
    auto &logWindow = ui::form<KV_Log>();
    app().logView.Log_controls_ready = true;
    // Makes channel 5 both logged and shown, so that its caption in the selector can be checked
    // after the save.
    log().Log_Row_Def[5][6] = log().Log_Row_Def[5][7] = "1";
    setup.Log_Sensor_combo[5].setListIndex(40);
    ASSERT_EQ(log().Log_Row_Def[5][3], "40");
    const auto choices = [&] {
        std::vector<int> shown;
        for (const ui::ComboBox &combo : setup.Log_Sensor_combo)
            shown.push_back(combo.listIndex());
        return shown;
    };
    // Read after the choice on channel 5 and before the save. Renaming an entry must not reset a
    // list's selection, so all the lists are compared and not just the one that shows sensor 40.
    const std::vector<int> before = choices();
    auto &e = ed();
    e.View_Log_Sensor_Combo.setListIndex(41);
    e.txt_SensorName.setText("Mine");
    e.txt_SensorUnit.setText("%");
    fakes->messages->answers = {platform::Answer::Yes};
    e.cmd_SaveSensor.click();
    EXPECT_EQ(setup.Log_Sensor_combo[5].list(40), "Mine");
    EXPECT_EQ(setup.Log_Sensor_combo[5].listIndex(), 40);
    EXPECT_EQ(choices(), before) << "the setup's choices stay";
    EXPECT_EQ(e.View_Log_Sensor_Combo.listIndex(), 41) << "the editor's choice stays";
    EXPECT_EQ(e.View_Log_Sensor_Combo.list(41), "Mine, LIN");
    // The new unit reaches the caption through the row's stored sensor number, which itself stays
    // 40.
    EXPECT_TRUE(logWindow.selector().Check_SignalsToView[5].caption().endsWith("[%]"))
        << logWindow.selector().Check_SignalsToView[5].caption().toStdString();
    EXPECT_EQ(log().Log_Row_Def[5][3], "40");
}

} // namespace
