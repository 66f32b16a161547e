// The live stream runs on its own clock: with every window timer stopped, the engine's tick
// alone brings a new row from the simulated box to the gauges, the main window's live data
// and the recording chart.
#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "logwin/Display.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/LogSignalSelector.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/LiveDataPanel.h"
#include "mainwin/MainLinkFixture.h"
#include "support/SensorFixtures.h"
#include "ui/Form.h"
#include "ui/Timer.h"

using namespace testing_support;

namespace {

class StreamTick : public MainLinkFixture {
protected:
    StreamTick() {
        app().log.Log_Settings_Tab[logging::kUnitNameRow][logging::kUnitNameCell] = "RX:30";
        app().core.Settings_valid = true;
        log.files().File1.setPath(tmp.path());
        // The chart draws channel 0: a logged signal of the layout, ticked.
        app().log.Log_Row_Def[0][6] = app().log.Log_Row_Def[0][7] = "1";
        log.selector().Check_SignalsToView[0].setValue(1);
        // Channel 0 is the engine speed, a word of 1 is 1 rpm; each frame 10 rpm more.
        app().log.Log_Row_Def[0][3] = "40";
        app().log.Log_Row_Def[0][4] = "1";
        setLinearSensor(40, "LIN", "128", "0", "0");
        sim->with([](boxsim::Box &b) {
            b.frameValues = [](long index) {
                std::vector<uint16_t> v(47, 7);
                v[0] = uint16_t(1000 + 10 * index);
                return v;
            };
        });
    }
    // Every timer of every window: none of them is to tick.
    std::vector<ui::Timer *> windowTimers() {
        std::vector<ui::Timer *> timers;
        for (const ui::Form *form : {static_cast<ui::Form *>(&log), static_cast<ui::Form *>(&shell()),
                                     static_cast<ui::Form *>(&ui::form<logwin::Display>())})
            for (ui::Control *c : form->controls())
                if (auto *t = dynamic_cast<ui::Timer *>(c)) timers.push_back(t);
        return timers;
    }
    // Simulated time with only the stream's own tick, as the event loop runs it.
    void runEngineOnly(double seconds) {
        auto &tick = log.online().stream().tick;
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            fakes->clock->advance(0.1);
            fakes->clock->processEvents();
            if (tick.timerEnabled()) tick.fire();
        }
    }
    double rpmOf(int row) { return app().log.session.LogArray.at(row, app().log.Signal_channel_RPM); }
};

TEST_F(StreamTick, TheGaugesAndTheLiveChartShowANewRowWithNoWindowTimer) {
    auto &display = ui::form<logwin::Display>();
    goOnline();
    log.online().cmd_Start_Recording.click();
    const std::vector<ui::Timer *> timers = windowTimers();
    ASSERT_FALSE(timers.empty());
    for (ui::Timer *t : timers)
        t->setTimerEnabled(false);
    ASSERT_TRUE(log.online().stream().tick.timerEnabled()) << "the stream's clock runs while online";

    struct Shown {
        int row, chartRows, windowRows;
        double rpm;
    };
    const auto shown = [&] {
        const auto &view = app().logView.rows;
        const int row = app().stream.Online_row_counter;
        return Shown{row, log.chart().MSChart1.rowCount(), view.StopRow - view.StartRow + 1, rpmOf(row)};
    };
    runEngineOnly(1.0);
    const Shown first = shown();
    ASSERT_GT(first.row, 0);
    runEngineOnly(1.0);
    const Shown next = shown();

    ASSERT_GT(next.row, first.row) << "new rows came";
    EXPECT_GT(next.rpm, first.rpm);
    EXPECT_EQ(display.Label1[0].caption(), QString::number(next.rpm)) << "the gauge shows the newest row";
    EXPECT_EQ(w.liveData().Log_bar_label[0].caption(), QString::number(next.rpm) + " rpm");
    EXPECT_EQ(app().logView.rows.StopRow, next.row);
    EXPECT_EQ(next.chartRows, next.windowRows) << "the recording chart follows its row window";
    EXPECT_GE(next.chartRows, first.chartRows);
    EXPECT_EQ(log.chart().MSChart1.data(next.chartRows, 1), next.rpm) << "its last point is the new row";
    for (ui::Timer *t : timers)
        EXPECT_FALSE(t->timerEnabled()) << t->name().toStdString();
    EXPECT_EQ(debugLines().filter("Error in").size(), 0) << debugLines().join("|").toStdString();
}

} // namespace
