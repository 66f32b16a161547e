// Each of the document's operations tells one event, and the loaded views that show what
// it changed draw again from the document on that event, the others not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "LogWindowFixture.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "image/SettingsState.h"
#include "logwin/Display.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogSignalSelector.h"
#include "mainwin/LiveDataPanel.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/Map3DViews.h"
#include "project/ProjectDocument.h"
#include "project/ProjectNotice.h"

using namespace testing_support;
using Event = project::ProjectNotice::Event;

namespace {

const QString kStale = QStringLiteral("stale");

class ViewsFollowEvents : public LogWindowFixture {
protected:
    ViewsFollowEvents() {
        log();
        auto &t = app().log;
        t.Sensor_count = 4;
        for (int k = 0; k < t.Sensor_count; ++k) {
            auto &d = t.Log_Sens_Def_Tab[size_t(k)];
            d[0] = QString::number(k);
            d[1] = QString("S%1").arg(k);
            d[2] = "LIN";
            d[4] = QString("u%1").arg(k);
        }
        defineSignal(0, "ch0", "rpm");
        t.Log_Row_Def[0][4] = "1"; // on the chart and a gauge
        t.session.Log_rows = 2;
        app().logView.rows.StartRow = 1;
        app().logView.rows.StopRow = 2;
        app().logView.Log_controls_ready = true;
        ui::form<logwin::KV_Sensor_Editor>();
        ui::form<logwin::KV_CarSettings>();
        ui::form<logwin::Display>().show();
        // A 4 x 3 fuel map, whose load axis the main window writes in the load sensor's units.
        app().core.Fuel_3D_base = 256;
        image::settingsState().Fuel_3D_cols = 4;
        image::settingsState().Fuel_3D_rows = 3;
        main.maps3d().Fuel_3D_Grid.setRows(4);
        main.maps3d().Fuel_3D_Grid.setCols(5);
        // The tables as an open draws them in every window.
        tell(Event::DefinitionsRead);
        tell(Event::SettingsChanged);
        tell(Event::Named);
        log().chart().MSChart1.subscribe([this] { ++chartDraws; });
    }
    static void tell(Event event) {
        core::ErrorScope es(QString{});
        project::projectNotice().tell(event, es);
    }

    // A view's control is made stale, with no handler taking it for an edit; a redraw
    // from the document replaces it.
    struct Probe {
        const char *view;
        std::function<void()> stale;
        std::function<bool()> drawn;
    };
    std::vector<Probe> probes() {
        auto &setup = ui::form<logwin::KV_Log_Setup>();
        auto &editor = ui::form<logwin::KV_Sensor_Editor>();
        auto &car = ui::form<logwin::KV_CarSettings>();
        auto &gauges = ui::form<logwin::Display>();
        auto &selector = log().selector();
        auto &files = log().files();
        ui::Grid &fuelMap = main.maps3d().Fuel_3D_Grid;
        ui::Label &rpm = main.liveData().Log_bar_label[0];
        return {
            {"chart", [this] { chartDraws = 0; }, [this] { return chartDraws > 0; }},
            {"signal selector", [&] { selector.Check_SignalsToView[0].setCaption(kStale); },
             [&] { return selector.Check_SignalsToView[0].caption() != kStale; }},
            {"gauges", [&] { gauges.Label2[0].setCaption(kStale); },
             [&] { return gauges.Label2[0].caption() != kStale; }},
            {"log setup rows", [&] { setup.label_SignalName[0].setCaption(kStale); },
             [&] { return setup.label_SignalName[0].caption() != kStale; }},
            {"log setup sensor lists", [&] { setup.Log_Sensor_combo[0].setItems({kStale}); },
             [&] { return setup.Log_Sensor_combo[0].items() != QStringList{kStale}; }},
            {"sensor editor", [&] { editor.View_Log_Sensor_Combo.clear(); },
             [&] { return editor.View_Log_Sensor_Combo.listCount() > 0; }},
            {"car window", [&] { car.txt_Speed.setText(kStale); },
             [&] { return car.txt_Speed.text() != kStale; }},
            {"file information", [&] { files.txt_Log_Length.setText(kStale); },
             [&] { return files.txt_Log_Length.text() != kStale; }},
            {"caption", [this] { log().setCaption(kStale); }, [this] { return log().caption() != kStale; }},
            {"main window", [&] { fuelMap.setTextMatrix(1, 0, kStale); },
             [&] { return fuelMap.textMatrix(1, 0) != kStale; }},
            {"live panel", [&] { rpm.setCaption(kStale); }, [&] { return rpm.caption() != kStale; }},
            {"gauge values", [&] { gauges.Label1[0].setCaption(kStale); },
             [&] { return gauges.Label1[0].caption() != kStale; }},
        };
    }
    int chartDraws = 0;
    mainwin::MainWindowParts main = mainwin::MainWindowParts::built();
};

TEST_F(ViewsFollowEvents, EachOperationRedrawsTheViewsOfItsOneEvent) {
    using Doc = project::ProjectDocument;
    const QStringList channelViews{"chart", "signal selector", "gauges", "log setup rows"};
    // The events told: the operation's, and any a view's own fill tells while drawing it.
    const struct {
        const char *operation;
        std::function<void(Doc &)> run;
        std::vector<Event> told;
        QStringList views;
    } cases[] = {
        {"setChannelCell (a rename)",
         [](Doc &d) { d.setChannelCell(0, 2, "Boost"); },
         {Event::ChannelsChanged},
         channelViews},
        {"setChannelShown", [](Doc &d) { d.setChannelShown(1, 1); }, {Event::ChannelsChanged}, channelViews},
        // Channel 3 is an analog input (the MAP), whose sensor the main window's maps are shown in.
        {"chooseSensor",
         [](Doc &d) { d.chooseSensor(3, 2, core::Edit::User); },
         {Event::ChannelsChanged, Event::InputSensorChosen},
         channelViews + QStringList{"main window"}},
        {"takeStandAloneChannels",
         [](Doc &d) { d.takeStandAloneChannels(); },
         {Event::ChannelsChanged},
         channelViews},
        {"saveSensorDefinition",
         [](Doc &d) {
             auto definition = d.log().Log_Sens_Def_Tab[1];
             definition[1] = "Mine";
             d.saveSensorDefinition(1, definition);
         },
         {Event::DefinitionsRead},
         {"signal selector", "gauges", "log setup sensor lists", "sensor editor"}},
        // The setup's fill settles each row's sensor choice and tells it; the chart does not
        // draw while the controls are being filled.
        {"takeStoredView",
         [](Doc &d) { d.takeStoredView(); },
         {Event::SettingsChanged, Event::ChannelsChanged},
         {"signal selector", "gauges", "log setup rows", "car window", "file information"}},
        // Rows calculated again state their length.
        {"clearCalculatedRows",
         [](Doc &d) { d.clearCalculatedRows(); },
         {Event::RowsChanged},
         {"chart", "file information"}},
        {"setViewRows", [](Doc &d) { d.setViewRows(1, 2); }, {Event::ViewMoved}, {"chart"}},
        {"viewWholeLog", [](Doc &d) { d.viewWholeLog(); }, {Event::ViewMoved}, {"chart"}},
        // The engine speed is no analog input: the main window shows nothing of its sensor.
        {"chooseSensor (no input's)",
         [](Doc &d) { d.chooseSensor(0, 2, core::Edit::User); },
         {Event::ChannelsChanged},
         channelViews},
        // The live row tells the live rows' "shown row changed", no project event.
        {"showRow", [](Doc &d) { d.showRow(1); }, {}, {"live panel", "gauge values"}},
        {"setFileName", [](Doc &d) { d.setFileName("run7.vpj"); }, {Event::Named}, {"caption"}},
        {"setCompareFileName", [](Doc &d) { d.setCompareFileName("run8.vpj"); }, {Event::Named}, {"caption"}},
        {"nameAsNewProject", [](Doc &d) { d.nameAsNewProject(); }, {Event::Named}, {"caption"}},
        {"beginNextRecordingPart", [](Doc &d) { d.beginNextRecordingPart(); }, {Event::Named}, {"caption"}},
        {"setCompareMode on",
         [](Doc &d) { d.setCompareMode(true); },
         {Event::ViewChanged},
         {"chart", "caption"}},
        {"setCompareMode off",
         [](Doc &d) { d.setCompareMode(false); },
         {Event::ViewChanged},
         {"chart", "caption"}},
        {"setCell (the date)",
         [](Doc &d) { d.setCell(1, 2, "2024-05-02"); },
         {Event::ValuesChanged},
         {"file information"}},
        {"editCell (the note)",
         [](Doc &d) { d.editCell(4, 2, "Dry track"); },
         {Event::ValuesChanged},
         {"file information"}},
        {"stateLength", [](Doc &d) { d.stateLength(); }, {Event::ValuesChanged}, {"file information"}},
        // What no view draws is told to none.
        {"editCarCell (a weight)", [](Doc &d) { d.editCarCell(12, 2, "1200"); }, {}, {}},
        {"chooseGear", [](Doc &d) { d.chooseGear(3); }, {}, {}},
        {"setSaveFolder", [](Doc &d) { d.setSaveFolder("/tmp"); }, {}, {}},
        {"markUnsaved", [](Doc &d) { d.markUnsaved(true); }, {}, {}},
        {"clearChanges", [](Doc &d) { d.clearChanges(); }, {}, {}},
        {"markRecorded", [](Doc &d) { d.markRecorded(); }, {}, {}},
        {"saveProject",
         [this](Doc &d) {
             core::ErrorScope es(QString{});
             // Saved offline, the box would be asked for its report.
             app().stream.Box_Online = true;
             EXPECT_EQ(d.saveProject(path("saved.vpj"), false, es), platform::SaveResult::Saved);
             app().stream.Box_Online = false;
         },
         {Event::Saved},
         {"chart"}},
        // An open through the window: its name, then each block the file holds, then the rows;
        // the main window draws the project after it.
        {"open",
         [this](Doc &) {
             write(path("run1.vpj"), projectBytes(4));
             EXPECT_TRUE(log().files().Open_File(path("run1.vpj")));
         },
         // The signal boxes' fill stores their flags, and the setup's rows settle their sensor
         // choices: each tells it.
         {Event::Named, Event::DefinitionsRead, Event::SettingsChanged, Event::ChannelsChanged,
          Event::ChannelsChanged, Event::Opened},
         {"chart", "signal selector", "gauges", "log setup rows", "log setup sensor lists", "sensor editor",
          "car window", "file information", "caption", "main window"}},
        // A fresh log: no rows, file information or comparison, under its own name.
        {"startNewLog",
         [](Doc &d) { d.startNewLog("fresh.vpj"); },
         {Event::RowsChanged},
         {"chart", "file information", "caption"}},
    };
    std::vector<Event> told;
    std::vector<project::ProjectNotice::Subscription> listening;
    for (Event e : {Event::DefinitionsRead, Event::SettingsChanged, Event::ChannelsChanged,
                    Event::RowsChanged, Event::ViewMoved, Event::ValuesChanged, Event::Named,
                    Event::ViewChanged, Event::Opened, Event::Saved, Event::InputSensorChosen})
        listening.push_back(app().projectNotice.subscribe(e, [&told, e] { told.push_back(e); }));
    const std::vector<Probe> views = probes();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.operation);
        // Stale controls are no user's edits.
        app().logView.Log_controls_ready = false;
        for (const Probe &p : views)
            p.stale();
        app().logView.Log_controls_ready = true;
        told.clear();
        c.run(project::document());
        // A fill's event is heard inside the operation's, before this listener (subscribed after
        // the windows) hears that one.
        std::sort(told.begin(), told.end());
        std::vector<Event> expected = c.told;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(told, expected);
        QStringList drawn;
        for (const Probe &p : views)
            if (p.drawn()) drawn << p.view;
        EXPECT_EQ(drawn, c.views);
    }
}

} // namespace
