// The main window's layout from its size: the rules in twips, and a resize of the
// window model with its guard, its re-layout of the maps and its save.
#include <gtest/gtest.h>

#include "core/IniStore.h"
#include "mainwin/FuelPages.h"
#include "mainwin/MainWindowLayout.h"
#include "mainwin/MainWindowParts.h"
#include "support/AppFixture.h"
#include "support/MapLayoutCalls.h"
#include "support/RefreshProbe.h"

namespace {

using mainwin::MainWindowPlaces;
using mainwin::Place;

// The places of the designed 12195 x 10650 window.
MainWindowPlaces designed() {
    // Each place is left, top, width, height. These places serve both as the input to the layout
    // and as the expected result, so a changed rule needs its number changed here too.
    MainWindowPlaces p;
    // The main tab set is 2900 narrower and 1000 lower than the window: 12195 - 2900 = 9295 and
    // 10650 - 1000 = 9650.
    p.mainTabs = {2520, 0, 9295, 9650};
    p.background = {15, 15, 9190, 9170};
    p.versionLabel = {240, 8885, 5175, 255};
    p.windowButtons = {6550, 60, 2655, 9090};
    p.ignitionTabs = p.fuelTabs = p.pwmTabs = {0, 0, 9205, 9170};
    p.tableTools3D = {2640, 6885, 5055, 1935};
    p.colourPanel = {7800, 6885, 3855, 1935};
    // As on "General", where the window opens.
    p.adjustFrames = {Place{2640, 8965, 5055, 675}, Place{2640, 7965, 5055, 915}};
    p.transferLog = {60, 5160, 2400, 4130};
    p.charts = {Place{3480, 1200, 5575, 7450}, Place{500, 1920, 8555, 6730}, Place{3480, 1080, 5575, 7570},
                Place{3480, 1140, 5575, 7510}, Place{3480, 2340, 5575, 6310}};
    // The list above places the first five charts; the rest share one place.
    for (size_t i = 5; i < p.charts.size(); ++i)
        p.charts[i] = {3480, 1080, 5575, 7570};
    return p;
}

// The designed places must be a fixed point: laid out at the designed size, they come back
// unchanged. A rule whose margin disagrees with the design shows up here.
TEST(MainWindowLayout, TheDesignedSizeGivesTheDesignedPlaces) {
    const MainWindowPlaces p = mainwin::layOutMainWindow(12195, 10650, designed());
    const MainWindowPlaces d = designed();
    EXPECT_EQ(p.mainTabs, d.mainTabs);
    EXPECT_EQ(p.background, d.background);
    EXPECT_EQ(p.versionLabel, d.versionLabel);
    EXPECT_EQ(p.windowButtons, d.windowButtons);
    EXPECT_EQ(p.fuelTabs, d.fuelTabs);
    EXPECT_EQ(p.tableTools3D, d.tableTools3D);
    EXPECT_EQ(p.colourPanel, d.colourPanel);
    EXPECT_EQ(p.adjustFrames, d.adjustFrames);
    EXPECT_EQ(p.transferLog, d.transferLog);
    EXPECT_EQ(p.charts, d.charts);
}

// The expected values are worked out from the window size by separate arithmetic, so a rule that
// merely returns its input passes at the designed size but fails here.
TEST(MainWindowLayout, EveryPartFollowsTheWindowSize) {
    struct Case {
        int w, h;
    };
    // The smallest case still leaves every size positive: the transfer log, the tightest, is 7000
    // - 1360 - 5160 = 480 high. A much lower window would bring in the rule for negative sizes
    // instead.
    for (const Case c : {Case{9000, 7000}, Case{15360, 10800}, Case{20000, 14000}}) {
        const MainWindowPlaces p = mainwin::layOutMainWindow(c.w, c.h, designed());
        const int mainW = c.w - 2900, mainH = c.h - 1000;
        EXPECT_EQ(p.mainTabs, (Place{2520, 0, mainW, mainH})) << c.w;
        EXPECT_EQ(p.background, (Place{15, 15, mainW - 105, mainH - 480})) << c.w;
        EXPECT_EQ(p.versionLabel.top, 15 + mainH - 480 - 300) << c.w;
        // The window buttons stay right-aligned on the page.
        EXPECT_EQ(p.windowButtons, (Place{mainW - 2655 - 90, 60, 2655, mainH - 560})) << c.w;
        for (const Place &tabs : {p.ignitionTabs, p.fuelTabs, p.pwmTabs})
            EXPECT_EQ(tabs, (Place{0, 0, mainW - 90, mainH - 480})) << c.w;
        EXPECT_EQ(p.tableTools3D.top, mainH - 480 - 1935 - 350) << c.w;
        EXPECT_EQ(p.colourPanel.top, p.tableTools3D.top) << c.w;
        // "General": box 0 ends 10 above the bottom of the main tab set, box 1 1000 above it.
        EXPECT_EQ(p.adjustFrames[0].top + 675 + 10, mainH) << c.w;
        EXPECT_EQ(p.adjustFrames[1].top, p.adjustFrames[0].top - 1000) << c.w;
        // The transfer log ends above HELP, never below the window.
        EXPECT_EQ(p.transferLog, (Place{60, 5160, 2400, c.h - 1360 - 5160})) << c.w;
        for (size_t i = 0; i < p.charts.size(); ++i) {
            // A chart keeps its own left and top, and only its right and bottom edges follow the
            // window. At 9000 x 7000 the first chart is 6100 - 3480 - 240 = 2380 wide.
            const Place was = designed().charts[i];
            EXPECT_EQ(p.charts[i], (Place{was.left, was.top, mainW - was.left - 240, mainH - was.top - 1000}))
                << c.w << " chart " << i;
        }
    }
}

TEST(MainWindowLayout, OnAMapPageTheAdjustFramesStandAboveTheThreeDTools) {
    for (int page : {1, 2, 3}) {
        MainWindowPlaces d = designed();
        // The page is part of the input places, since it decides what the adjust frames are
        // stacked on.
        d.mainPage = page;
        const MainWindowPlaces p = mainwin::layOutMainWindow(12195, 10650, d);
        // With the tools at 6885, frame 1 goes to 6885 - 915 - 10 = 5960 and frame 0 to 4960.
        EXPECT_EQ(p.adjustFrames[1].top + 915 + 10, p.tableTools3D.top) << page;
        EXPECT_EQ(p.adjustFrames[0].top, p.adjustFrames[1].top - 1000) << page;
    }
}

TEST(MainWindowLayout, APlacementGivingANegativeSizeLeavesOnlyThatControl) {
    // Narrower than the main tab set's margin: it keeps its size and the rest follows it.
    MainWindowPlaces p = mainwin::layOutMainWindow(2800, 10650, designed());
    // The width would be 2800 - 2900 = -100, so the whole place stays as it was given.
    EXPECT_EQ(p.mainTabs, designed().mainTabs);
    EXPECT_EQ(p.fuelTabs, designed().fuelTabs);

    // Low enough that only the charts' heights go negative.
    p = mainwin::layOutMainWindow(12195, 3000, designed());
    EXPECT_EQ(p.mainTabs.height, 2000);
    EXPECT_EQ(p.fuelTabs.height, 1520);
    EXPECT_EQ(p.charts[0], designed().charts[0]) << "height 2000 - 1200 - 1000 < 0";
    // 2000 - 2340 - 1000 = -1340, so this chart keeps its former place too.
    EXPECT_EQ(p.charts[4], designed().charts[4]);
}

// Drives the window model itself rather than the layout function alone. The entry hook is set once
// the parts are built, so the recorded calls hold only what happens from then on.
class MainWindowResize : public testing_support::AppFixture {
protected:
    MainWindowResize() : w(mainwin::MainWindowParts::built()) {
        writeProgramFile("RX30.ini", "ComSpeed=115200\r\n");
        w.setEntryHook([this](const QString &op) {
            calls << op;
            if (onEntry) onEntry(op);
        });
        w.form().setWindowState(ui::WindowState::Normal);
    }
    mainwin::MainWindowParts w;
    QStringList calls;
    std::function<void(const QString &)> onEntry;
};

TEST_F(MainWindowResize, AResizeLaysOutRelaysTheMapsOnceAndStores) {
    w.form().move(285, 540, 15000, 10000);
    w.form().Form_Resize();
    EXPECT_EQ(w.mapTabs().width(), 15000 - 2900);
    EXPECT_EQ(w.mapTabs().height(), 10000 - 1000);
    EXPECT_EQ(w.fuel().FuelMapChart.width(), 15000 - 2900 - 3480 - 240);
    // Comparing the whole list fixes the order as well as the number of calls, so a second
    // re-layout would fail.
    EXPECT_EQ(calls, testing_support::relayoutCalls());
    EXPECT_FALSE(app().mainwin.Resize_running);
    QString stored;
    core::Read_ini_value("Main_Window_Size", stored);
    // The stored order is width, height, left, top after the first field, whereas the move takes
    // left and top first.
    EXPECT_EQ(stored, "0\t15000\t10000\t285\t540\t;");
}

TEST_F(MainWindowResize, AResizeDuringTheLayoutOnlyStores) {
    // The re-layout of the maps resizes the window again from its PWM maps' step, which
    // asks for their loads.
    testing_support::RefreshProbe probe;
    // Both probe handlers count into this one variable, first to measure a single re-layout, then
    // to check the resize against it.
    int loads = 0;
    probe.onStep = [&](const QString &op) {
        if (op == "pwmFunction") ++loads;
    };
    w.Update_Tabs();
    const int loadsOfOneRelayout = loads;
    // With no such step the nested resize would never be started.
    ASSERT_GT(loadsOfOneRelayout, 0);
    // Back to zero, because the second handler recognises the first step by this count.
    loads = 0;
    int nested = 0;
    probe.onStep = [&](const QString &op) {
        // Only the first PWM step goes on to resize; later ones are just counted, which keeps the
        // handler from nesting again.
        if (op != "pwmFunction" || loads++ > 0) return;
        ++nested;
        w.form().move(0, 0, 13000, 10000);
        w.form().Form_Resize();
    };
    w.form().move(0, 0, 15000, 10000);
    w.form().Form_Resize();
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(loads, loadsOfOneRelayout) << "one re-layout only";
    EXPECT_EQ(w.mapTabs().width(), 15000 - 2900) << "the inner resize laid nothing out";
    QString stored;
    core::Read_ini_value("Main_Window_Size", stored);
    // The last size wins: the outer resize must not leave its own 15000 in the store.
    EXPECT_EQ(stored, "0\t13000\t10000\t0\t0\t;");
    // The flag must be down again after the nested call, or later resizes would take the path that
    // lays nothing out.
    EXPECT_FALSE(app().mainwin.Resize_running);
}

} // namespace
