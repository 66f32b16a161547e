// The log window's panels and layout, and its remembered geometry ("Log_Window_Size").
#include <gtest/gtest.h>

#include <QRect>
#include <string>
#include <vector>

#include "LogWindowFixture.h"
#include "core/Context.h"
#include "core/CoreState.h"
#include "core/IniStore.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/LogSignalSelector.h"
#include "logwin/LogStripLayout.h"
#include "logwin/LogWindowLayout.h"
#include "support/FormTableCheck.h"
#include "ui/GeometryRecord.h"

using namespace testing_support;
using logwin::layOutLogWindow;
using logwin::LogPanels;
using logwin::LogPlace;
using ui::WindowState;

namespace {

// The right-hand column begins 3450 from the window's right edge, 14415 - 3450 = 10965, and the
// chart's width is 100 less than that. The chart's height is what the fixed parts leave, 10650 -
// 750 - 2415 - 1095 = 6390, and the line data starts 550 above the chart's bottom, at 2465 + 6390
// - 550 = 8305.
TEST(LogWindowLayout, TheDesignedSizeWithAllPanels) {
    const auto p = layOutLogWindow(14415, 10650, {});
    EXPECT_EQ(p.selector.left, 10965);
    EXPECT_EQ(p.logging.left, 10965);
    EXPECT_EQ(p.filter.left, 10965);
    EXPECT_EQ(p.chart.width, 10865);
    EXPECT_EQ(p.controls.top, 8705);
    EXPECT_EQ(p.fileInfo, (LogPlace{6475, 250, 4335, 2415}));
    EXPECT_EQ(p.filter.top, 1755);
    EXPECT_EQ(p.selector.top, 2660);
    EXPECT_EQ(p.chart.top, 2465);
    EXPECT_EQ(p.chart.height, 10650 - 750 - 2415 - 1095);
    EXPECT_EQ(p.lineData.top, p.chart.top + p.chart.height - 550);
    EXPECT_EQ(p.lineData.left, 370);
}

// Takes one panel away at a time and checks who moves. Without the logging panel the filter rises
// from 1755 to 250 and the selector follows it, still 905 below; without the filter the selector
// takes the filter's own top. With both gone the selector starts at 100, not at the 250 the filter
// would have had.
TEST(LogWindowLayout, PanelsOffGiveTheirPlaceToTheOthers) {
    struct Case {
        const char *what;
        int width;
        LogPanels panels;
        int chartWidth, chartTop, infoLeft, filterTop, selectorTop, selectorHeight;
    };
    LogPanels noSelector, noFiles, noLogging, noFilter, noStrip, noColumn;
    noSelector.selector = false;
    noFiles.files = false;
    noLogging.logging = false;
    noFilter.filter = false;
    noStrip.controls = false;
    noColumn.logging = noColumn.filter = false;
    // Each row gives the full set of expected places, so a panel that should not react to the
    // missing one is checked too. The selector's height has two forms: 10650 - 2660 - 850 = 7140
    // when it runs down the window, and 8705 - 2660 - 50 = 5995 when it must end above the strip.
    const Case cases[] = {
        {"all", 14415, {}, 10865, 2465, 6475, 1755, 2660, 10650 - 2660 - 850},
        {"no selector", 14415, noSelector, 14315, 2465, 6475, 1755, 2660, 10650 - 2660 - 850},
        {"no files", 14415, noFiles, 10865, 250, 50, 1755, 2660, 10650 - 2660 - 850},
        {"no logging", 14415, noLogging, 10865, 2465, 6475, 250, 1155, 10650 - 1155 - 850},
        {"no filter", 14415, noFilter, 10865, 2465, 6475, 1755, 1755, 10650 - 1755 - 850},
        {"no column", 14415, noColumn, 10865, 2465, 6475, 250, 100, 10650 - 100 - 850},
        // Narrower than 14040: the selector ends above the strip unless the strip is off.
        {"narrow", 12000, {}, 8450, 2465, 6475, 1755, 2660, 8705 - 2660 - 50},
        {"narrow, no strip", 12000, noStrip, 8450, 2465, 6475, 1755, 2660, 10650 - 2660 - 850},
        {"14040 wide", 14040, {}, 10490, 2465, 6475, 1755, 2660, 10650 - 2660 - 850},
    };
    for (const Case &c : cases) {
        const auto p = layOutLogWindow(c.width, 10650, c.panels);
        EXPECT_EQ(p.chart.width, c.chartWidth) << c.what;
        EXPECT_EQ(p.chart.top, c.chartTop) << c.what;
        EXPECT_EQ(p.fileInfo.left, c.infoLeft) << c.what;
        EXPECT_EQ(p.filter.top, c.filterTop) << c.what;
        EXPECT_EQ(p.selector.top, c.selectorTop) << c.what;
        EXPECT_EQ(p.selector.height, c.selectorHeight) << c.what;
        EXPECT_EQ(p.selectorScrollHeight, c.selectorHeight - 645 - 900) << c.what;
    }
    // The chart takes the height of what is missing: 2415 more without the file panels, 1095 more
    // without the strip.
    EXPECT_EQ(layOutLogWindow(14415, 10650, noFiles).chart.height, 10650 - 750 - 1095);
    EXPECT_EQ(layOutLogWindow(14415, 10650, noStrip).chart.height, 10650 - 750 - 2415);
}

TEST(LogWindowLayout, AtTheMinimumNothingGetsANegativeSize) {
    // The chart's sum is 4050 - 750 - 2415 - 1095 = -210, which must come out as 0. The width
    // still has room: 6575 - 3450 = 3125, less 100.
    const auto all = layOutLogWindow(6575, 4050, {});
    EXPECT_EQ(all.chart.height, 0) << "4050 - 750 - 2415 - 1095 leaves nothing";
    EXPECT_EQ(all.selector.height, 0);
    EXPECT_EQ(all.selectorScrollHeight, 0);
    EXPECT_EQ(all.chart.width, 3125 - 100);

    LogPanels none;
    none.files = none.selector = none.controls = none.logging = none.filter = none.fileInfo = false;
    const auto bare = layOutLogWindow(6575, 4050, none);
    // With nothing beside, above or below it the chart keeps only the fixed margins: 6575 - 100
    // wide and 4050 - 750 high.
    EXPECT_EQ(bare.chart, (LogPlace{120, 250, 6475, 3300}));
}

TEST(LogWindowLayout, TheStripRunsUnderTheColumnOnlyWhereTheSelectorEndsAboveIt) {
    struct Case {
        const char *what;
        int width;
        bool selector;
        int stripWidth;
    };
    // The limit is 14040 and belongs to the wide side: there the strip stops beside the selector
    // at 10490, while at 12000 it runs on under the column to 100 short of the window's width.
    // Without a selector it has the whole width at 14415 as well.
    const Case cases[] = {
        {"design", 14415, true, 10865},
        {"beside a selector that runs down", 14040, true, 10490},
        {"under a selector that ends above it", 12000, true, 11900},
        {"no selector", 14415, false, 14315},
        {"narrowest", 6575, true, 6475},
    };
    for (const Case &c : cases) {
        LogPanels panels;
        panels.selector = c.selector;
        const auto p = layOutLogWindow(c.width, 10650, panels);
        EXPECT_EQ(p.controls.left, 0) << c.what;
        EXPECT_EQ(p.controls.width, c.stripWidth) << c.what;
    }
}

TEST(LogStripLayout, AsWideAsDesignedTheControlsKeepTheirPlacesAndTheRightHandButtonsFollowTheEdge) {
    using logwin::StripControl;
    // 10865 is the strip's width in a window of the designed 14415.
    const auto design = logwin::layOutLogStrip(10865);
    EXPECT_EQ(design[StripControl::ScrollLeft], (LogPlace{2490, 180, 1095, 375}));
    EXPECT_EQ(design[StripControl::ExportSettings], (LogPlace{5945, 180, 4800, 375}));
    EXPECT_EQ(design[StripControl::Y2Min], (LogPlace{5805, 615, 735, 285}));
    EXPECT_EQ(design[StripControl::ZoomOut], (LogPlace{8770, 570, 975, 375}));
    EXPECT_EQ(design[StripControl::StatusFlag], (LogPlace{9800, 570, 975, 375}));

    // In a wider strip the export button and the status flag keep 120 from the right edge, the
    // flag moving from 9800 to 13220. The zoom button has to stay where it was designed.
    const auto wide = logwin::layOutLogStrip(14315);
    EXPECT_EQ(wide[StripControl::ExportSettings].left, 14315 - 4800 - 120);
    EXPECT_EQ(wide[StripControl::StatusFlag].left, 14315 - 975 - 120);
    EXPECT_EQ(wide[StripControl::ZoomOut], design[StripControl::ZoomOut]);
}

// Narrower than designed the controls flow onto a second and third row; none may leave
// the strip, reach into its caption or cover another at any width a window can give it.
TEST(LogStripLayout, AtEveryWidthEachControlIsInsideTheStripAndApart) {
    // The strip's own height and the line its caption reaches down to; the first designed row
    // starts exactly at 180.
    constexpr int kStripHeight = 1095, kCaptionBottom = 180;
    // Starts at 6475, the strip's width in the narrowest window of 6575. The small step is there
    // to catch a control that changes rows at a width the designed sizes would miss.
    for (int width = 6475; width <= 16000; width += 5) {
        const auto s = logwin::layOutLogStrip(width);
        for (size_t a = 0; a < s.places.size(); ++a) {
            const LogPlace &p = s.places[a];
            // ASSERT ends the test at the first bad width; otherwise one wrong place could be
            // reported for hundreds of widths.
            ASSERT_TRUE(p.left >= 0 && p.top >= kCaptionBottom && p.left + p.width <= width &&
                        p.top + p.height <= kStripHeight)
                << "control " << a << " at strip width " << width;
            // Starting at a + 1 compares each pair once and no control with itself.
            for (size_t b = a + 1; b < s.places.size(); ++b) {
                const LogPlace &q = s.places[b];
                // Edges that touch count as apart, since a control covers its left edge but not
                // left + width.
                const bool apart = p.left + p.width <= q.left || q.left + q.width <= p.left ||
                                   p.top + p.height <= q.top || q.top + q.height <= p.top;
                ASSERT_TRUE(apart) << "controls " << a << " and " << b << " at strip width " << width;
            }
        }
    }
}

// Drives the real log window through moves and Form_Resize and reads the outcome from its controls
// and from the ini. The window has to be in the Normal state for plain sizes to be laid out and
// stored as such, so the constructor sets it.
class LogWindowResize : public LogWindowFixture {
protected:
    LogWindowResize() : w(log()) {
        // The ini starts with one unrelated setting, so a geometry record found later was written
        // by the test or by the window during it.
        writeProgramFile("RX30.ini", "ComSpeed=115200\r\n");
        w.setWindowState(WindowState::Normal);
    }
    // Reads through the ini and not from the window, so a test sees what the next start would
    // find.
    QString stored() const {
        QString v;
        core::Read_ini_value("Log_Window_Size", v);
        return v;
    }
    void store(const QString &v) { core::Write_ini_value("Log_Window_Size", v); }
    // Keeps the corner and calls Form_Resize itself, so the layout has run on the new size when
    // the helper returns.
    void resize(int width, int height) {
        w.move(w.left(), w.top(), width, height);
        w.Form_Resize();
    }
    logwin::KV_Log &w;
};

// One side below its limit resets both: 10000 x 3000 loses its width although 10000 was wide
// enough, and 5000 x 9000 loses its height.
TEST_F(LogWindowResize, ASmallWindowIsSetToTheMinimumBothWays) {
    resize(10000, 3000);
    EXPECT_EQ(w.width(), 6575);
    EXPECT_EQ(w.height(), 4050);
    resize(5000, 9000);
    EXPECT_EQ(w.width(), 6575);
    EXPECT_EQ(w.height(), 4050);
}

TEST_F(LogWindowResize, AtTheMinimumWidthEveryViewsBoxIsInside) {
    resize(6575, 4050);
    for (size_t i = 0; i < w.Views_chk.size(); ++i) {
        const ui::CheckBox &box = w.Views_chk[i];
        // The last box has no neighbour, so the window's right edge takes that part. The
        // comparison is strict: a box may not even touch the next one.
        const int next = i + 1 < w.Views_chk.size() ? w.Views_chk[i + 1].left() : w.width();
        EXPECT_LT(box.left() + box.width(), next) << box.caption().toStdString();
    }
    EXPECT_LE(w.chart().frame_Log_Controls.left() + w.chart().frame_Log_Controls.width(), w.width());
}

// Every control of the bottom strip, shown or not: the compare, cursor and status buttons
// appear later without a new layout.
std::vector<const ui::Control *> stripControls(logwin::KV_Log &w) {
    std::vector<const ui::Control *> in;
    // Picks by container and not by visibility. The pointers belong to the window, so the list is
    // good only while the window lives.
    for (const ui::Control *c : w.controls())
        if (c->container() == &w.chart().frame_Log_Controls) in.push_back(c);
    return in;
}

// Left and top are relative to the control's container, so two results compare only within the
// same container. QRect leaves out the far edge: a control ending at 3585 does not intersect one
// that starts there.
QRect rectOf(const ui::Control &c) {
    return QRect(c.left(), c.top(), c.width(), c.height());
}

// The same rule as for the layout function, now on the real controls and with panels switched off,
// which changes the strip's width at the same window width.
TEST_F(LogWindowResize, EveryStripControlStaysInsideTheStripAndApartAtEveryWidth) {
    struct Panels {
        const char *what;
        std::vector<int> unticked; // Views boxes
    };
    const Panels sets[] = {
        {"all panels", {}},
        {"no selector", {1}},
        {"no logging or filter", {3, 4}},
        {"strip alone", {0, 1, 3, 4, 5}},
    };
    for (const Panels &set : sets) {
        // Ticks every box first, because the window is shared by the sets and would keep what the
        // previous one had unticked.
        for (size_t i = 0; i < w.Views_chk.size(); ++i)
            w.Views_chk[i].setValue(1);
        for (int box : set.unticked)
            w.Views_chk[size_t(box)].setValue(0);
        // Includes the minimum, 6575, and 14040, the width from which the strip stops beside the
        // selector.
        for (const int width : {6575, 8000, 9500, 11000, 12000, 14040, 14415, 16000}) {
            for (const int height : {4050, 10650}) {
                resize(width, height);
                const std::string at =
                    std::string(set.what) + " at " + std::to_string(width) + " x " + std::to_string(height);
                const QRect strip = rectOf(w.chart().frame_Log_Controls);
                // The strip is measured in the window, its controls in the strip; this is why the
                // check below uses a rectangle that starts at 0, 0.
                EXPECT_TRUE(QRect(0, 0, width, height).contains(strip)) << at;
                const auto inStrip = stripControls(w);
                // Guards the loops below, which would pass without checking anything if the list
                // were empty.
                ASSERT_EQ(inStrip.size(), 20u);
                for (size_t a = 0; a < inStrip.size(); ++a) {
                    const ui::Control &c = *inStrip[a];
                    EXPECT_TRUE(QRect(0, 0, strip.width(), strip.height()).contains(rectOf(c)))
                        << c.name().toStdString() << " leaves the strip, " << at;
                    for (size_t b = a + 1; b < inStrip.size(); ++b) {
                        const ui::Control &d = *inStrip[b];
                        // The cursor buttons cover the scroll buttons on purpose.
                        if (c.row()->overlapsSiblings() || d.row()->overlapsSiblings()) continue;
                        EXPECT_FALSE(rectOf(c).intersects(rectOf(d)))
                            << c.name().toStdString() << " overlaps " << d.name().toStdString() << ", " << at;
                    }
                }
                // The pairs left out of the overlap check have a rule of their own: each cursor
                // button must lie exactly on its scroll button, at any width.
                EXPECT_EQ(rectOf(w.chart().Scroll_Data_Left_cmd), rectOf(w.chart().cmd_Scroll_Left)) << at;
                EXPECT_EQ(rectOf(w.chart().Scroll_Data_Right_cmd), rectOf(w.chart().cmd_Scroll_Right)) << at;
            }
        }
    }
    // Back at the designed size the strip is as designed again.
    for (size_t i = 0; i < w.Views_chk.size(); ++i)
        w.Views_chk[i].setValue(1);
    // Run after the narrow layouts, so a place worked out from the last one instead of from the
    // design would show here.
    resize(14415, 10650);
    EXPECT_EQ(rectOf(w.chart().cmd_Scroll_Left), QRect(2490, 180, 1095, 375));
    EXPECT_EQ(rectOf(w.chart().cmd_Export_Log_vbc_settings), QRect(5945, 180, 4800, 375));
    EXPECT_EQ(rectOf(w.chart().cmd_ZoomAll), QRect(6700, 570, 975, 375));
}

TEST_F(LogWindowResize, TheResizeAppliesTheLayoutAndStoresTheGeometry) {
    w.move(300, 400, 14415, 10650);
    w.Form_Resize();
    EXPECT_EQ(w.selector().frame_Select_Signals.left(), 10965);
    EXPECT_EQ(w.chart().MSChart1.width(), 10865);
    EXPECT_EQ(w.chart().frame_Log_Controls.top(), 8705);
    EXPECT_EQ(w.chart().txt_LineData.top(), w.chart().MSChart1.top() + w.chart().MSChart1.height() - 550);
    // The record holds state, width, height, left and top, each followed by a tab, and ends with a
    // semicolon.
    EXPECT_EQ(stored(), "0\t14415\t10650\t300\t400\t;");

    // No resize is called here: the click itself must hide the panel and lay the window out again,
    // giving the chart the column's width.
    w.Views_chk[1].setValue(0);
    EXPECT_FALSE(w.selector().frame_Select_Signals.visible());
    EXPECT_EQ(w.chart().MSChart1.width(), 14415 - 100);
}

// Log_controls_ready tells a user's click from a fill: the same setValue marks the project only
// while it is true. In both cases the box is stored in row 18, at column box + 2, so box 0 is in
// column 2 and box 5 in column 7.
TEST_F(LogWindowResize, AUsersViewsClickMarksTheProjectAndStoresTheBox) {
    auto &log = app().log;
    struct Case {
        int box;
        ui::Control *panel;
    };
    const Case cases[] = {{0, &w.files().frame_File},
                          {1, &w.selector().frame_Select_Signals},
                          {2, &w.chart().frame_Log_Controls},
                          {3, &w.online().frame_Logging},
                          {4, &w.selector().frame_Signal_Smoothing},
                          {5, &w.files().File_Info_Frame}};
    for (const Case &c : cases) {
        app().logView.Log_controls_ready = true;
        // Reset for each box, or the mark left by the one before would satisfy the check.
        log.Unsaved_Log_File = log.Changed_LogMem_Sensors = false;
        w.Views_chk[size_t(c.box)].setValue(0);
        EXPECT_TRUE(log.Unsaved_Log_File) << c.box;
        EXPECT_FALSE(log.Changed_LogMem_Sensors) << c.box << ": a view is nothing to write to the box";
        EXPECT_EQ(log.Log_Settings_Tab[18][size_t(c.box + 2)], "0") << c.box;
        EXPECT_FALSE(c.panel->visible()) << c.box;

        // Filled from a file: stored and shown, not an edit.
        app().logView.Log_controls_ready = false;
        log.Unsaved_Log_File = log.Changed_LogMem_Sensors = false;
        w.Views_chk[size_t(c.box)].setValue(1);
        EXPECT_FALSE(log.Unsaved_Log_File) << c.box;
        EXPECT_FALSE(log.Changed_LogMem_Sensors) << c.box;
        EXPECT_EQ(log.Log_Settings_Tab[18][size_t(c.box + 2)], "1") << c.box;
        EXPECT_TRUE(c.panel->visible()) << c.box;
    }
}

// The table's rules hold after the layout at the designed width and above it. (Narrower,
// the file information reaches under the right-hand column; without the selector the
// chart ends 20 twips past the window's edge: the layout's own arithmetic.)
TEST_F(LogWindowResize, TheTableStaysSoundAfterResizes) {
    // Grows, shrinks and comes back to the designed size, so faults that a resize leaves behind
    // are found as well.
    for (const auto &[width, height] : {std::pair{14415, 10650}, std::pair{20000, 14000},
                                        std::pair{16000, 9000}, std::pair{14415, 10650}}) {
        resize(width, height);
        // Joined into one string so that a failure prints the faults themselves.
        EXPECT_EQ(formTableFaults(w).join("\n").toStdString(), "") << width << " x " << height;
    }
}

TEST_F(LogWindowResize, MaximisedKeepsTheNormalRecordAndMinimisedWritesNothing) {
    // The stored size differs from the window's own, which shows where the maximised record gets
    // its numbers: 12000 and 9000 are kept from here, the state becomes 2, and the corner at -300,
    // -20 is moved to 0, 0.
    store("0\t12000\t9000\t-300\t-20\t;");
    w.setWindowState(WindowState::Maximized);
    w.Form_Resize();
    EXPECT_EQ(stored(), "2\t12000\t9000\t0\t0\t;");
    EXPECT_TRUE(fakes->messages->texts().filter("out of display").isEmpty()) << "told in debug mode only";
    w.setWindowState(WindowState::Minimized);
    // The move gives the minimised window new numbers, so a record that is still the same proves
    // nothing was written.
    w.move(1, 2, 7000, 5000);
    w.Form_Resize();
    EXPECT_EQ(stored(), "2\t12000\t9000\t0\t0\t;");
}

TEST_F(LogWindowResize, InDebugModeAMaximisedStoreTellsEachCornerItMovesOntoTheScreen) {
    core::state().Debug_mode = true;
    w.setWindowState(WindowState::Maximized);
    const struct {
        const char *record;
        QStringList told;
    } cases[] = {
        {"0\t12000\t9000\t-300\t-20\t;",
         {"Log window is out of display.", "Log window top is out of display."}},
        {"0\t12000\t9000\t-300\t20\t;", {"Log window is out of display."}},
        {"0\t12000\t9000\t300\t20\t;", {}},
    };
    for (const auto &c : cases) {
        // Stored anew for each case, since the resize before it has written a record whose corner
        // is already on the screen.
        store(c.record);
        fakes->messages->shown.clear();
        w.Form_Resize();
        // The first text belongs to the left edge and the second to the top, so a record with only
        // its left outside gives one message.
        EXPECT_EQ(fakes->messages->texts().filter("out of display"), c.told) << c.record;
    }
}

// The first field chooses the path: 0 is normal with the screen test, 1 normal without it, 2
// maximised without it, and 7 is no known state, so the record is dropped. That is why -300
// survives under 1 and 2 while 30000 under 0 becomes 0.
TEST_F(LogWindowResize, RestoreAppliesTheRecordAndShowsTheWindow) {
    struct Case {
        const char *stored;
        WindowState state;
        int width, height, left, top;
    };
    const Case cases[] = {
        {"0\t12000\t9000\t300\t400\t;", WindowState::Normal, 12000, 9000, 300, 400},
        // A corner beyond the screen goes to 0.
        {"0\t12000\t9000\t30000\t400\t;", WindowState::Normal, 12000, 9000, 0, 400},
        // Maximised over its normal geometry, taken without the screen test.
        {"2\t12000\t9000\t-300\t200\t;", WindowState::Maximized, 12000, 9000, -300, 200},
        {"1\t12000\t9000\t-300\t200\t;", WindowState::Normal, 12000, 9000, -300, 200},
        // A record with an unreadable field counts as absent: nothing changes.
        {"0\t12000\tabc\t300\t400\t;", WindowState::Normal, 14415, 10650, 11, 22},
        {"7\t12000\t9000\t300\t400\t;", WindowState::Normal, 14415, 10650, 11, 22},
    };
    for (const Case &c : cases) {
        store(QString::fromLatin1(c.stored));
        w.setWindowState(WindowState::Normal);
        // An unusual corner, so 11 and 22 afterwards show that a dropped record left the window
        // where it was.
        w.move(11, 22, 14415, 10650);
        // Hidden first, so shown() at the end is the restore's doing, even where the record was
        // dropped.
        w.hide();
        w.Get_Default_Window_Size();
        EXPECT_EQ(w.windowState(), c.state) << c.stored;
        EXPECT_EQ(w.width(), c.width) << c.stored;
        EXPECT_EQ(w.height(), c.height) << c.stored;
        EXPECT_EQ(w.left(), c.left) << c.stored;
        EXPECT_EQ(w.top(), c.top) << c.stored;
        EXPECT_TRUE(w.shown()) << c.stored;
    }
    // Saving the restored maximised window writes its left as 0.
    store("2\t12000\t9000\t-300\t200\t;");
    // The restore keeps the left at -300; it is the save after it that moves it onto the screen.
    w.Get_Default_Window_Size();
    w.Save_Log_Window_Size();
    EXPECT_EQ(stored(), "2\t12000\t9000\t0\t200\t;");
}

TEST_F(LogWindowResize, DuringStartUpTheRestoreLeavesTheWindowHidden) {
    store("0\t12000\t9000\t300\t400\t;");
    // Holds back only the showing: the stored width must still be applied.
    app().core.Starting_up = true;
    w.hide();
    w.Get_Default_Window_Size();
    EXPECT_FALSE(w.shown());
    EXPECT_EQ(w.width(), 12000);
}

// By default a field that is no whole number counts as 0 and the others stand, so "9.5" gives
// height 0. With RecordAbsent the same text gives no record, and so does one that ends after two
// fields. Callers that take the default must therefore expect a size of 0.
TEST(GeometryRecordRule, AnUnreadableFieldCountsAsZeroOrMakesTheRecordAbsent) {
    const QString stored = QStringLiteral("0\t12000\t9.5\t300\t400\t;");
    EXPECT_EQ(ui::parseWindowGeometry(stored), (ui::WindowGeometry{0, 12000, 0, 300, 400}));
    EXPECT_FALSE(ui::parseWindowGeometry(stored, ui::UnreadableField::RecordAbsent).has_value());
    EXPECT_FALSE(ui::parseWindowGeometry("0\t12000", ui::UnreadableField::RecordAbsent).has_value());
    EXPECT_EQ(ui::parseWindowGeometry("2\t12000\t9000\t-300\t200\t;", ui::UnreadableField::RecordAbsent),
              (ui::WindowGeometry{2, 12000, 9000, -300, 200}));
}

} // namespace
