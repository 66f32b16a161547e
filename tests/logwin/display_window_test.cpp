// The gauge window: its gauges for the shown channels, its button and its geometry.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "LogWindowFixture.h"
#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/IniStore.h"
#include "logwin/Display.h"
#include "logwin/DisplayLayout.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogSignalSelector.h"
#include "project/ProjectNotice.h"
#include "support/QtViews.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

using namespace testing_support;

namespace {

// The stored value is five fields, each ended by a tab, and a closing semicolon: state, width,
// height, left, top. So 0, 6930, 6870, 120, 420 is a normal window 6930 wide and 6870 high at left
// 120 and top 420.
const QString kKey = QStringLiteral("Display_Window_Size");

// Starts every test with no channel shown. The tests edit the channel table directly, and the
// gauges follow only after a layout, a signal box or a settings notice.
class GaugeWindow : public LogWindowFixture {
protected:
    // The log window is referenced before the flags are cleared, so field 4 of every row ends as
    // "0" whatever that reference wrote to the table.
    GaugeWindow() {
        log();
        for (auto &channel : app().log.Log_Row_Def)
            channel[4] = "0";
    }
    // Makes the window when none is loaded. A reference taken earlier must not be used after a
    // close or an unload; call this again instead.
    logwin::Display &display() { return ui::form<logwin::Display>(); }
    // Sets the shown flag in field 4 and the name in field 2, but lays nothing out.
    void show(int channel) {
        app().log.Log_Row_Def[size_t(channel)][4] = "1";
        app().log.Log_Row_Def[size_t(channel)][2] = QString("ch%1").arg(channel);
    }
    QString stored() {
        QString v;
        core::Read_ini_value(kKey, v);
        return v;
    }
    // Counts by the name label and requires the value label and the bar of the same gauge to
    // agree, so a half-hidden gauge fails here with its index.
    int visibleGauges() {
        int n = 0;
        for (int g = 0; g < logwin::kGauges; ++g) {
            const bool on = display().Label2[size_t(g)].visible();
            EXPECT_EQ(display().Label1[size_t(g)].visible(), on) << g;
            EXPECT_EQ(display().Log_bar[size_t(g)].visible(), on) << g;
            n += on;
        }
        return n;
    }
};

TEST_F(GaugeWindow, TheFirstSixteenShownChannelsGetGaugesInChannelOrder) {
    // Twenty channels, 0 to 38, compete for sixteen gauges: gauge 15 gets channel 30, and channels
    // 32 to 38 get none.
    for (int c = 0; c < 40; c += 2)
        show(c);
    show(129); // never a gauge
    logwin::Display &d = display();
    d.setWindowState(ui::WindowState::Normal);
    // Called directly, the layout runs although the window has not been shown.
    d.Form_Resize();
    EXPECT_EQ(visibleGauges(), 16);
    for (int g = 0; g < 16; ++g)
        EXPECT_EQ(d.Label2[size_t(g)].caption(), QString("ch%1").arg(2 * g));

    // The expected sizes come from the layout function itself, fed with the window's present size,
    // so these checks are about how the window applies them.
    const logwin::GaugeLayout layout = logwin::layOutGauges(d.width(), d.height(), 16);
    EXPECT_DOUBLE_EQ(d.Label1[0].fontSize(), layout.valueFont);
    EXPECT_DOUBLE_EQ(d.Label2[0].fontSize(), layout.valueFont / 2);
    // The width follows the font and is rounded to a whole number: a value font of 20 gives a name
    // font of 10 and a width of 864.
    EXPECT_EQ(d.Label2[0].width(), int(std::nearbyint(86.4 * layout.valueFont / 2)));
    // Gauges stack with a gap of 50 after a bar, plus the same top margin as the first gauge has.
    EXPECT_EQ(d.Label2[1].top(), d.Log_bar[0].top() + d.Log_bar[0].height() + 50 + d.Label2[0].top());
    // The button keeps its distance from the lower right corner: a 6930 by 6870 window puts it at
    // 4530, 5670.
    EXPECT_EQ(d.Start_Stop_cmd.left(), d.width() - 2400);
    EXPECT_EQ(d.Start_Stop_cmd.top(), d.height() - 1200);

    for (auto &channel : app().log.Log_Row_Def)
        channel[4] = "0";
    // Sixteen gauges were visible until now, so a count of 0 proves that the layout also hides.
    d.Form_Resize();
    EXPECT_EQ(visibleGauges(), 0) << "none shown: all hidden";
}

TEST_F(GaugeWindow, TheSignalBoxesLayTheShownWindowOutAgain) {
    app().logView.Log_controls_ready = true;
    app().log.Log_Row_Def[5][2] = "ch5";
    logwin::Display &d = display();
    // The box itself writes the shown flag; the test has only given the channel a name.
    log().selector().Check_SignalsToView[5].setValue(1);
    EXPECT_EQ(visibleGauges(), 0) << "a hidden window is not laid out";
    // Cleared again so that the next setValue is a real change from 0 to 1, now with the window
    // shown.
    log().selector().Check_SignalsToView[5].setValue(0);
    d.show();
    log().selector().Check_SignalsToView[5].setValue(1);
    EXPECT_EQ(visibleGauges(), 1);
    EXPECT_EQ(d.Label2[0].caption(), "ch5");
}

// Before, an opened project left the shown gauges named after the earlier project's channels.
TEST_F(GaugeWindow, NewChannelDefinitionsNameTheShownGauges) {
    logwin::Display &d = display();
    for (int c : {5, 7}) // logged and used, so the signal boxes keep them shown
        app().log.Log_Row_Def[size_t(c)][6] = app().log.Log_Row_Def[size_t(c)][7] = "1";
    show(5);
    // Sends the notice that the channel definitions changed. The windows are reached only through
    // it, since the test writes to the table behind their backs.
    const auto tell = [] {
        core::ErrorScope es(QString{});
        project::projectNotice().tell(project::ProjectNotice::Event::SettingsChanged, es);
    };
    tell();
    EXPECT_EQ(visibleGauges(), 0) << "a hidden window is not laid out";
    d.show();
    // Both edits stay unseen until the notice: one adds a gauge, the other renames the gauge
    // already drawn.
    show(7);
    app().log.Log_Row_Def[5][2] = "boost";
    tell();
    EXPECT_EQ(visibleGauges(), 2);
    EXPECT_EQ(d.Label2[0].caption(), "boost");
    EXPECT_EQ(d.Label2[1].caption(), "ch7");
}

// A name typed in the log setup is the channel's name at once wherever it is shown: on its
// gauge and in the chart's legend, with no resize or load in between.
TEST_F(GaugeWindow, AChannelRenamedInTheLogSetupIsRenamedOnItsGaugeAndInTheLegend) {
    // Installed before the windows are shown, because the typing below needs a real widget.
    ui::qt::QtViewHost *views = installQtViews();
    defineSignal(0, "ch0", "rpm");
    show(0);
    // A log of two rows, both inside the charted range, gives the chart something to draw.
    app().log.session.Log_rows = 2;
    app().logView.rows.StartRow = 1;
    app().logView.rows.StopRow = 2;
    app().logView.Log_controls_ready = true;
    {
        // The channel as an open draws it in every window.
        core::ErrorScope es(QString{});
        project::projectNotice().tell(project::ProjectNotice::Event::SettingsChanged, es);
    }
    log().show();
    log().chart().Update_Chart();
    logwin::Display &d = display();
    d.show();
    d.Form_Resize();
    // The old name must be in both places first, or the checks after the typing would prove
    // nothing about a rename.
    ASSERT_EQ(d.Label2[0].caption(), "ch0");
    ASSERT_EQ(log().chart().MSChart1.columnLabel(1), "ch0 [rpm]");

    auto &setup = ui::form<logwin::KV_Log_Setup>();
    setup.show();
    // The setup window's widgets are looked up only after its pending drawing has been done.
    ui::qt::flushRedraws();
    QWidget *box = views->windowOf(setup)->widgetOf(setup.txt_CustomSignalName[0]);
    ASSERT_NE(box, nullptr);
    // Selects the old name, so the typed text replaces it instead of being added to "ch0".
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "Boost");
    // No Enter and no change of focus came before these checks, so the typing alone must carry the
    // name through.
    EXPECT_EQ(app().log.Log_Row_Def[0][2], "Boost");
    EXPECT_EQ(d.Label2[0].caption(), "Boost");
    EXPECT_EQ(log().chart().MSChart1.columnLabel(1), "Boost [rpm]");
}

TEST_F(GaugeWindow, ANormalWindowStoresItsGeometryMaximisedTheNormalOneMinimisedNothing) {
    logwin::Display &d = display();
    EXPECT_EQ(d.windowState(), ui::WindowState::Maximized) << "opens maximised without a stored geometry";
    EXPECT_EQ(d.caption(), "Log guage view");
    d.setWindowState(ui::WindowState::Normal);
    d.Form_Resize();
    EXPECT_EQ(stored(), "0\t6930\t6870\t120\t420\t;");

    // Maximised, the state field becomes 2 while the size and corner remain those of the normal
    // window.
    d.setWindowState(ui::WindowState::Maximized);
    d.Form_Resize();
    EXPECT_EQ(stored(), "2\t6930\t6870\t120\t420\t;");

    // A corner off the screen comes back to 0, told only in the hidden debug mode.
    core::Write_ini_value(kKey, "0\t5000\t4000\t-100\t-200\t;");
    // The window is still maximised, so the layout takes the geometry from the key, corrects the
    // corner and writes it back with state 2.
    d.Form_Resize();
    EXPECT_EQ(stored(), "2\t5000\t4000\t0\t0\t;");
    EXPECT_TRUE(fakes->messages->texts().filter("out of display").isEmpty());
    core::state().Debug_mode = true;
    // Written again because the pass before has already stored the corner as 0, 0, which would
    // leave nothing to report.
    core::Write_ini_value(kKey, "0\t5000\t4000\t-100\t-200\t;");
    d.Form_Resize();
    EXPECT_EQ(fakes->messages->texts().filter("out of display"),
              (QStringList{"Log window is out of display.", "Log window top is out of display."}));
    core::state().Debug_mode = false;

    core::Write_ini_value(kKey, "0\t5000\t4000\t100\t200\t;");
    d.setWindowState(ui::WindowState::Minimized);
    d.Form_Resize();
    EXPECT_EQ(stored(), "0\t5000\t4000\t100\t200\t;");
}

TEST_F(GaugeWindow, StoredGeometryIsAppliedOnLoad) {
    // State 1 opens as normal and, like state 2, takes the stored size but not the corner. A
    // corner at 32000 becomes 0, a width that is no number reads as 0, and the unknown state 7
    // discards the whole entry for the defaults.
    struct Case {
        const char *stored;
        ui::WindowState state;
        int width, height, left, top;
    } cases[] = {
        {"0\t5000\t4000\t100\t200\t;", ui::WindowState::Normal, 5000, 4000, 100, 200},
        {"1\t5000\t4000\t100\t200\t;", ui::WindowState::Normal, 5000, 4000, 120, 420},
        {"2\t5000\t4000\t100\t200\t;", ui::WindowState::Maximized, 5000, 4000, 120, 420},
        {"0\t5000\t4000\t32000\t32000\t;", ui::WindowState::Normal, 5000, 4000, 0, 0},
        {"0\tabc\t4000\t100\t200\t;", ui::WindowState::Normal, 0, 4000, 100, 200},
        {"7\t5000\t4000\t100\t200\t;", ui::WindowState::Maximized, 6930, 6870, 120, 420},
        {"", ui::WindowState::Maximized, 6930, 6870, 120, 420},
    };
    for (const Case &c : cases) {
        core::Write_ini_value(kKey, QString::fromLatin1(c.stored));
        // Forces a fresh load for each case. It comes after the write, so the cases depend on
        // unload leaving the key alone, unlike close, which stores the geometry.
        app().forms.unload<logwin::Display>();
        logwin::Display &d = display();
        EXPECT_EQ(d.windowState(), c.state) << c.stored;
        EXPECT_EQ(d.width(), c.width) << c.stored;
        EXPECT_EQ(d.height(), c.height) << c.stored;
        EXPECT_EQ(d.left(), c.left) << c.stored;
        EXPECT_EQ(d.top(), c.top) << c.stored;
        EXPECT_FALSE(d.shown()) << c.stored;
    }
}

TEST_F(GaugeWindow, ClosingDestroysItAndTheNextReferenceMakesItAgainHidden) {
    logwin::Display &d = display();
    d.show();
    d.setWindowState(ui::WindowState::Normal);
    d.setWidth(5000);
    // From here d refers to a destroyed window.
    EXPECT_TRUE(app().forms.close<logwin::Display>());
    EXPECT_FALSE(app().forms.loaded<logwin::Display>());
    EXPECT_EQ(stored(), "0\t5000\t6870\t120\t420\t;") << "stored at the close";

    logwin::Display &again = display();
    EXPECT_FALSE(again.shown());
    EXPECT_EQ(again.width(), 5000);
    EXPECT_EQ(again.windowState(), ui::WindowState::Normal);
}

TEST_F(GaugeWindow, ReleasingTheButtonBringsTheGaugesBackAfterAShortWait) {
    // The wait is measured on the simulated clock.
    fakes->clock->simulate();
    logwin::Display &d = display();
    EXPECT_FALSE(d.shown());
    const double before = fakes->clock->monotonicSeconds();
    d.Start_Stop_cmd.mouseUp(1, 0);
    EXPECT_TRUE(d.shown());
    EXPECT_GE(fakes->clock->monotonicSeconds() - before, 0.05) << "events pending from the click run first";
}

TEST_F(GaugeWindow, TheButtonGoesOnlineOrOffline) {
    // Offline: the start, which finds no port here.
    app().core.COM_port = 99;
    display().Start_Stop_cmd.click();
    EXPECT_TRUE(fakes->messages->sawText("Could not open Com port. Please check settings"));
    EXPECT_FALSE(app().stream.Box_Online);
    // With Box_Online set, the same button takes the other way and must clear both flags.
    app().stream.Box_Online = app().stream.Logging_busy = true;
    display().Start_Stop_cmd.click();
    EXPECT_FALSE(app().stream.Box_Online);
    EXPECT_FALSE(app().stream.Logging_busy);
    EXPECT_EQ(display().Start_Stop_cmd.caption(), "CONNECT");
}

} // namespace
