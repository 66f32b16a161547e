// The space key on the main window's CONNECT: the live cells of both 3-D maps are
// selected and painted red, and the key still presses the button.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "core/Installed.h"
#include "logging/LiveRows.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/Map3DViews.h"
#include "support/QtViews.h"
#include "support/QuietCommands.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/RedrawTick.h"

namespace {

// Counts the start commands that reach the program, so a test can tell a key that merely paints
// the maps from one that also presses the button.
struct Toggles : testing_support::QuietCommands {
    void startOnline() override { ++starts; }
    int starts = 0;
};

class OnlineKeys : public testing_support::QtViewsFixture {
protected:
    // Nine rows and thirteen columns make 8 and 12 the last valid indexes. The ignition cell (8,
    // 12) therefore sits in the far corner, while the fuel cell (3, 5) lies well inside. The live
    // cells are state shared through liveRows(), not part of the window.
    OnlineKeys() : w(mainwin::MainWindowParts::built()) {
        for (ui::Grid *g : {&fuel(), &ignition()}) {
            g->setRows(9);
            g->setCols(13);
        }
        auto &s = logging::liveRows().cells;
        s.Live_cell_fuel_row = 3;
        s.Live_cell_fuel_col = 5;
        s.Live_cell_ign_row = 8;
        s.Live_cell_ign_col = 12;
    }
    ui::Grid &fuel() { return w.maps3d().Fuel_3D_Grid; }
    ui::Grid &ignition() { return w.maps3d().Ignition_3D_Grid; }
    static bool red(const ui::Grid &g, int r, int c) { return g.cellBackColor(r, c) == QColor(255, 0, 0); }

    mainwin::MainWindowParts w;
    Toggles toggles;

private:
    // Takes the address of toggles, so it must be declared after it. Members are destroyed in
    // reverse order, which ends the installation while the object still exists.
    testing_support::InstalledCommands installed_{&toggles};
};

TEST_F(OnlineKeys, SpaceMarksTheLiveCellsInsideTheGrids) {
    struct Case {
        const char *name;
        int key, fuelRow, fuelCol;
        bool fuelMarked;
    };
    // Row 9 and column 13 are each one past the end, and row 0 holds the axis labels. These three
    // cases must leave the fuel map alone although the key is a space.
    const Case cases[] = {
        {"space", 32, 3, 5, true},          {"another key", 'a', 3, 5, false},
        {"below the map", 32, 9, 5, false}, {"right of the map", 32, 3, 13, false},
        {"on the axis", 32, 0, 5, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one window, so red left by the space case would make the next case,
        // another key, fail on the ignition cell.
        fuel().setCellBackColor(3, 5, Qt::white);
        ignition().setCellBackColor(8, 12, Qt::white);
        logging::liveRows().cells.Live_cell_fuel_row = int16_t(c.fuelRow);
        logging::liveRows().cells.Live_cell_fuel_col = int16_t(c.fuelCol);
        // No case has its live cell at (1, 1), so a selection still there afterwards proves that
        // the handler did not move it.
        fuel().setRow(1);
        fuel().setCol(1);
        w.comm().cmd_ONLINE_KeyPress(c.key);
        if (c.fuelMarked) {
            EXPECT_EQ(fuel().row(), c.fuelRow);
            EXPECT_EQ(fuel().col(), c.fuelCol);
            EXPECT_TRUE(red(fuel(), c.fuelRow, c.fuelCol));
        } else {
            EXPECT_EQ(fuel().row(), 1);
            EXPECT_EQ(fuel().col(), 1);
        }
        // The ignition cell never changes, so a fuel cell outside its grid must not stop the other
        // map from being painted.
        EXPECT_EQ(red(ignition(), 8, 12), c.key == 32) << "the ignition map's cell is inside";
    }
}

TEST_F(OnlineKeys, ASpaceTypedOnConnectMarksAndToggles) {
    w.comm().cmd_ONLINE.setEnabled(true);
    w.form().show();
    ui::qt::flushRedraws();
    auto *button = qobject_cast<QPushButton *>(views->windowOf(w.form())->widgetOf(w.comm().cmd_ONLINE));
    ASSERT_NE(button, nullptr);
    // keyClick sends a press and a release. QPushButton clicks on the release of the space, so one
    // keystroke exercises both the painting and the command.
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_TRUE(red(fuel(), 3, 5));
    EXPECT_TRUE(red(ignition(), 8, 12));
    EXPECT_EQ(toggles.starts, 1);
}

TEST_F(OnlineKeys, AMouseReleaseOnConnectBringsTheMainWindowBackAfterAShortWait) {
    fakes->clock->simulate();
    w.comm().cmd_ONLINE.setEnabled(true);
    w.form().hide();
    const double before = fakes->clock->monotonicSeconds();
    // Calls the release handler alone, with no press before it. The final count of one start also
    // shows that this bare release started nothing.
    w.comm().cmd_ONLINE.mouseUp(1, 0);
    EXPECT_TRUE(w.form().shown());
    EXPECT_GE(fakes->clock->monotonicSeconds() - before, 0.05) << "events pending from the click run first";

    ui::qt::flushRedraws();
    auto *button = qobject_cast<QPushButton *>(views->windowOf(w.form())->widgetOf(w.comm().cmd_ONLINE));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(toggles.starts, 1) << "the release comes before the click, which still toggles";
    EXPECT_TRUE(w.form().shown());
}
} // namespace
