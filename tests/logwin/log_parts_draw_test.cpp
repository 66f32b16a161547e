// The log window's parts draw the log settings themselves when the project notice tells
// of new ones, and each box's edit goes back to its cell.
#include <gtest/gtest.h>

#include "LogWindowFixture.h"
#include "core/ErrorScope.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/LogSignalSelector.h"
#include "project/ProjectNotice.h"

using namespace testing_support;

namespace {

// Checks both directions between the settings table and the log window's boxes. A table of boxes
// pairs an accessor with a row, a column and two texts; one test writes the first texts into the
// cells, tells the project notice and reads the boxes, then types the second texts and reads the
// cells. The other test covers a stored decimal comma. The fixture loads the log window first, so
// a listener exists before the notice is told.
constexpr int kEnter = 13;

// The box is reached through a function of the window, so the table can be a constant built before
// any window exists. The two texts of an entry must differ, or the edit half would pass without
// anything being stored.
struct BoxCell {
    const char *name;
    ui::TextBox &(*box)(logwin::KV_Log &);
    int row, cell;
    const char *filled, *edited;
};

const BoxCell kBoxes[] = {
    {"date", [](logwin::KV_Log &w) -> ui::TextBox & { return w.files().txt_Log_Date; }, 1, 2, "2026-12-16",
     "2026-12-17"},
    {"time", [](logwin::KV_Log &w) -> ui::TextBox & { return w.files().txt_Log_time; }, 2, 2, "10:11:12",
     "10:11:13"},
    {"free text", [](logwin::KV_Log &w) -> ui::TextBox & { return w.files().txt_Log_Free_Text; }, 4, 2,
     "second run", "third run"},
    {"1st min", [](logwin::KV_Log &w) -> ui::TextBox & { return w.chart().txt_1stYScale_Min; }, 6, 2, "10",
     "12"},
    {"1st max", [](logwin::KV_Log &w) -> ui::TextBox & { return w.chart().txt_1stYScale_Max; }, 6, 3, "90",
     "Auto"},
    {"2nd min", [](logwin::KV_Log &w) -> ui::TextBox & { return w.chart().txt_2ndYScale_Min; }, 6, 4, "Auto",
     "-5"},
    {"2nd max", [](logwin::KV_Log &w) -> ui::TextBox & { return w.chart().txt_2ndYScale_Max; }, 6, 5, "40",
     "5"},
    {"seconds shown", [](logwin::KV_Log &w) -> ui::TextBox & { return w.online().txt_Show_Log_Sek; }, 16, 2,
     "8", "12"},
    {"interval", [](logwin::KV_Log &w) -> ui::TextBox & { return w.online().txt_Show_Log_Interval; }, 16, 3,
     "0.5", "0.3"},
    {"rpm smoothing", [](logwin::KV_Log &w) -> ui::TextBox & { return w.selector().txt_FIR[0]; }, 17, 2, "3",
     "4"},
    {"power smoothing", [](logwin::KV_Log &w) -> ui::TextBox & { return w.selector().txt_FIR[1]; }, 17, 3,
     "7", "2"},
};

class LogPartsDraw : public LogWindowFixture {
protected:
    LogPartsDraw() { log(); }
    logging::SettingsTable &tab() { return app().log.Log_Settings_Tab; }
    void tellSettingsChanged() {
        core::ErrorScope es(QString{});
        project::projectNotice().tell(project::ProjectNotice::Event::SettingsChanged, es);
    }
};

TEST_F(LogPartsDraw, ThePartsShowTheCellsAndEachBoxEditsItsCell) {
    for (const BoxCell &b : kBoxes)
        tab()[size_t(b.row)][size_t(b.cell)] = b.filled;
    // Gears count from 1 and the option buttons from 0, so cell text 3 must select Gear_option[2],
    // and choosing Gear_option[4] later must store 5.
    tab()[8][8] = "3";  // gear
    tab()[18][3] = "0"; // "Signal select" panel hidden
    tellSettingsChanged();
    for (const BoxCell &b : kBoxes)
        EXPECT_EQ(b.box(log()).text(), b.filled) << b.name;
    EXPECT_TRUE(log().selector().Gear_option[2].value());
    EXPECT_FALSE(log().Views_chk[1].checked());
    EXPECT_FALSE(app().log.Unsaved_Log_File) << "a drawing is no edit";

    // From here changes count as the user's; the unsaved flag checked at the end depends on it.
    app().logView.Log_controls_ready = true;
    for (const BoxCell &b : kBoxes) {
        ui::TextBox &box = b.box(log());
        box.setText(b.edited);
        box.keyUp(kEnter);
        EXPECT_EQ(tab()[size_t(b.row)][size_t(b.cell)], b.edited) << b.name;
    }
    log().selector().Gear_option[4].setValue(true);
    EXPECT_EQ(tab()[8][8], "5");
    log().Views_chk[1].setValue(1);
    EXPECT_EQ(tab()[18][3], "1");
    EXPECT_TRUE(app().log.Unsaved_Log_File);
}

TEST_F(LogPartsDraw, AFileWithAStoredCommaIntervalKeepsItsTextWhileTheBoxShowsAPoint) {
    // Drawing turns 0,25 into 0.25 in the box alone. Were the box's text written back during a
    // draw, the cell check would fail.
    tab()[16][3] = "0,25";
    tellSettingsChanged();
    EXPECT_EQ(log().online().txt_Show_Log_Interval.text(), "0.25");
    EXPECT_EQ(tab()[16][3], "0,25") << "a save writes what the file held";
}

} // namespace
