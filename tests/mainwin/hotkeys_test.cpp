// The main window's held hotkeys: a press acts only when another press came before it
// without a release between (the keyboard's repeat, or a second key held), and a repeat
// that arrives while a transfer or the previous action runs is dropped.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <optional>

#include "core/Context.h"
#include "core/CoreState.h"
#include "diagnostics/KV_Debug.h"
#include "link/TransferState.h"
#include "logging/LiveRows.h"
#include "logwin/KV_Log.h"
#include "logwin/LogChartPanel.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanel.h"
#include "mainwin/FuelPages.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/Map3DViews.h"
#include "support/QtViews.h"
#include "support/QuietCommands.h"
#include "support/RecordedFastWrite.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"
#include "ui/qt/RedrawTick.h"

namespace {

using mainwin::BoostProgMain;

// The fixture counts entries of this operation as live adjusts and lets other operations pass
// uncounted.
const QString kFastWrite = QStringLiteral("Write_Fast_while_logging");
const QString kUpdating = QStringLiteral("< Updating ... >");

// Counts how often a key starts the live adjust. Keys go straight to the window's handlers, so the
// tests decide exactly which presses and releases it sees.
class Hotkeys : public testing_support::QtViewsFixture {
protected:
    Hotkeys() : w(ui::form<BoostProgMain>()) {
        // The count rises before duringAction runs, so a key pressed from inside it meets an
        // action that is already counted and still running.
        w.entryHook = [this](const QString &op) {
            if (op != kFastWrite) return;
            ++actions;
            if (duringAction) duringAction();
        };
    }
    void press(int ascii) { w.Form_KeyPress(ascii); }
    // A press and the keyboard's repeats of it.
    void hold(int ascii, int repeats) {
        // The bound is inclusive: hold('A', 3) presses four times, the first to arm and the other
        // three to act.
        for (int i = 0; i <= repeats; ++i)
            press(ascii);
    }
    void release(int ascii) { w.Form_KeyUp(ascii, 0); }

    BoostProgMain &w;
    testing_support::RecordedFastWrite fastWrites;
    int actions = 0;
    // Empty unless a test sets it, hence the check before the call.
    std::function<void()> duringAction;
};

TEST_F(Hotkeys, HeldLettersSelectTheirMapAndRunTheLiveAdjustOncePerRepeat) {
    struct Case {
        char key;
        int mainTab;
        bool fuel, plus;
    };
    // A and Z belong to the ignition tab 1, S and X to the fuel tab 2; A and S are the + keys.
    // Both letter cases must act alike.
    const Case cases[] = {{'A', 1, false, true},  {'a', 1, false, true}, {'Z', 1, false, false},
                          {'z', 1, false, false}, {'S', 2, true, true},  {'s', 2, true, true},
                          {'X', 2, true, false},  {'x', 2, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(1, c.key));
        // The starting tabs differ from what the keys select, so a move shows. Ignition 2 and fuel
        // 3 also differ from each other, which tells the untouched map from the selected one.
        w.sstab_Main.setTab(0);
        w.ignitionPages().SSTab_Ignition.setTab(2);
        w.fuelPages().SSTab_Fuel.setTab(3);
        // Cleared so that a + key's update text from the previous case cannot show up under a -
        // key.
        w.commPanel().rs232_text.setText(QString{});
        actions = 0;

        press(c.key);
        release(c.key);
        EXPECT_EQ(actions, 0) << "a tap does nothing";
        EXPECT_EQ(w.sstab_Main.tab(), 0);

        // The release above disarmed the hold, so the first of these four presses arms again and
        // three act.
        hold(c.key, 3);
        release(c.key);
        EXPECT_EQ(actions, 3) << "one live adjust per repeat";
        EXPECT_EQ(w.sstab_Main.tab(), c.mainTab);
        EXPECT_EQ((c.fuel ? w.fuelPages().SSTab_Fuel : w.ignitionPages().SSTab_Ignition).tab(), 0);
        EXPECT_EQ((c.fuel ? w.ignitionPages().SSTab_Ignition : w.fuelPages().SSTab_Fuel).tab(),
                  c.fuel ? 2 : 3)
            << "the other map's tabs stay";
        EXPECT_EQ(w.commPanel().rs232_text.text() == kUpdating, c.plus)
            << "only the + buttons show the update";
    }
}

TEST_F(Hotkeys, OtherKeysOnlyArmAndAReleaseDisarms) {
    // Letters without a map, a digit, Enter (13) and Escape (27). Two repeats would be enough to
    // act if one of these keys had an action.
    for (const int key : {int('b'), int('Q'), int('1'), 13, 27}) {
        hold(key, 2);
        release(key);
    }
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(w.sstab_Main.tab(), 0);
    // A repeat needs its key held: a release in between makes the next press a first one.
    press('A');
    release('A');
    press('A');
    EXPECT_EQ(actions, 0);
}

TEST_F(Hotkeys, APressWithoutAReleaseSinceTheLastActsAtOnce) {
    // A second key pressed while the first is still down.
    press('b');
    // The arming is not tied to a key: 'b' armed the hold, so 'A' acts on its very first press.
    press('A');
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(w.sstab_Main.tab(), 1);
    release('A');

    // The debug-mode message box takes the release of Ctrl+D: the window never sees it.
    constexpr int kCtrlD = 4;
    // The first press arms and the repeat switches the debug mode on. No release follows, so the
    // hold stays armed.
    hold(kCtrlD, 1);
    ASSERT_TRUE(app().core.Debug_mode);
    // Still armed by Ctrl+D, so this single press acts and takes the count from 1 to 2.
    press('S');
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(w.sstab_Main.tab(), 2);
}

TEST_F(Hotkeys, ARepeatWhileTheActionOrATransferRunsIsDropped) {
    // The live adjust's waits let the next repeat in before it has ended.
    int nested = 0;
    // Only the first entry presses again. Without that limit, a repeat that was wrongly let
    // through would call itself without end.
    duringAction = [&] {
        if (nested++ == 0) press('A');
    };
    hold('A', 1);
    EXPECT_EQ(actions, 1) << "the repeat inside the running action is dropped";
    EXPECT_FALSE(w.Hotkey_busy);
    duringAction = {};
    // No release was sent since the hold, so one press is enough to act.
    press('A');
    EXPECT_EQ(actions, 2) << "the next repeat after it acts";

    // The pointer to member lets one loop set the three flags in turn; a single one must be enough
    // to drop both keys.
    for (bool boxlink::TransferState::*busy :
         {&boxlink::TransferState::Box_read_busy, &boxlink::TransferState::Fast_write_busy,
          &boxlink::TransferState::Connection_check_busy}) {
        app().transfer.*busy = true;
        press('S');
        press(' ');
        app().transfer.*busy = false;
    }
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(w.sstab_Main.tab(), 1) << "the dropped S selected nothing";
    EXPECT_FALSE(ui::form<logwin::KV_Log>().shown()) << "nor did the dropped space connect";
}

TEST_F(Hotkeys, HeldCtrlDSwitchesTheDebugModeAndItsWindows) {
    auto &debug = ui::form<diagnostics::KV_Debug>();
    auto &status = ui::form<logwin::KV_Log>().chart().Status_flag_cmd;
    constexpr int kCtrlD = 4;
    // Exactly one repeat: the key toggles, so a second repeat would switch the mode off again.
    hold(kCtrlD, 1);
    EXPECT_TRUE(app().core.Debug_mode);
    EXPECT_TRUE(debug.shown());
    EXPECT_TRUE(status.visible());
    release(kCtrlD);
    hold(kCtrlD, 1);
    EXPECT_FALSE(app().core.Debug_mode);
    EXPECT_FALSE(debug.shown());
    EXPECT_FALSE(status.visible());
    // One message per hold, in this order, shows that neither hold toggled twice.
    EXPECT_EQ(fakes->messages->texts(), (QStringList{"SPECIAL DEBUG MODE ON", "SPECIAL DEBUG MODE OFF"}));
}

TEST_F(Hotkeys, HeldSpaceConnectsAndPaintsTheLiveCells) {
    struct Connects : testing_support::QuietCommands {
        void startOnline() override { ++starts; }
        int starts = 0;
    } connects;
    // The optional lets reset() end the installation before the checks. It is declared after
    // connects, so connects outlives it.
    std::optional<testing_support::InstalledCommands> installed(&connects);
    for (ui::Grid *g : {&w.maps3dPart().Fuel_3D_Grid, &w.maps3dPart().Ignition_3D_Grid}) {
        // Just large enough for the ignition cell at row 8, column 12, counted from 0.
        g->setRows(9);
        g->setCols(13);
    }
    logging::liveRows().cells.Live_cell_fuel_row = 3;
    logging::liveRows().cells.Live_cell_fuel_col = 5;
    logging::liveRows().cells.Live_cell_ign_row = 8;
    logging::liveRows().cells.Live_cell_ign_col = 12;
    hold(' ', 1);
    installed.reset();
    EXPECT_EQ(connects.starts, 1);
    const ui::Grid &fuel = w.maps3dPart().Fuel_3D_Grid, &ign = w.maps3dPart().Ignition_3D_Grid;
    EXPECT_EQ(fuel.cellBackColor(3, 5), QColor(255, 0, 0));
    EXPECT_EQ(ign.cellBackColor(8, 12), QColor(255, 0, 0));
    // The live cell becomes the grid's current cell as well as turning red.
    EXPECT_EQ(std::pair(fuel.row(), fuel.col()), std::pair(3, 5));
    EXPECT_EQ(std::pair(ign.row(), ign.col()), std::pair(8, 12));
}

// Through the window's view: the keyboard's repeat comes as release-press pairs, and
// its releases do not end the hold.
TEST_F(Hotkeys, TheViewsKeepTheHoldThroughTheKeyboardsRepeat) {
    w.show();
    ui::qt::flushRedraws();
    QWidget *window = views->windowOf(w);
    ASSERT_NE(window, nullptr);
    // The last argument of QKeyEvent marks an automatic repeat. sendEvent delivers before it
    // returns, so the event may live on the stack.
    auto send = [&](QEvent::Type type, bool repeat) {
        QKeyEvent e(type, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), repeat);
        QCoreApplication::sendEvent(window, &e);
    };
    send(QEvent::KeyPress, false);
    EXPECT_EQ(actions, 0);
    // If a repeated release disarmed the hold, the press after it would merely arm and the count
    // would stay 0.
    for (int i = 0; i < 2; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    EXPECT_EQ(actions, 2);
    // A release without the repeat mark is a real one: it disarms, so the next press arms and the
    // count stays 2.
    send(QEvent::KeyRelease, false);
    send(QEvent::KeyPress, false);
    EXPECT_EQ(actions, 2);
}

} // namespace
