// The map cursors as the main window's own: they follow the live rows' shown row with no
// log window, hide with the panel when the shown row is cleared, and take the PWM maps'
// load entry from the installed load lists.
#include <gtest/gtest.h>

#include "core/ErrorScope.h"
#include "logging/LiveRows.h"
#include "logging/LogState.h"
#include "logwin/KV_Log.h"
#include "mainwin/FuelPages.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/LiveDataPanel.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/OperatingPointMarks.h"
#include "mainwin/PwmPages.h"
#include "mainwin/TuningLoadLists.h"
#include "support/AppFixture.h"
#include "ui/Env.h"

namespace {

// Replaces the load lists of the program: a test sets chosen, and entries() returns whatever it
// holds at the time of the call.
struct FixedLoadLists : mainwin::TuningLoadLists {
    mainwin::LoadListEntries chosen;
    mainwin::LoadListEntries entries() const override { return chosen; }
};

class MapCursors : public testing_support::AppFixture {
protected:
    MapCursors() : w(mainwin::MainWindowParts::built()), marks(w.operatingPoint()) {
        w.ignition().SSTab_Ignition.setTab(0);
        w.fuel().SSTab_Fuel.setTab(0);
        w.pwm().SSTab_PWM.setTab(0);
        w.pwm().PWM_MAP_Grid.byIndex(1).setRows(22);
    }
    // Sets the rpm of the current signals and shows row 5. The check of the error scope makes a
    // failed showRow fail the test instead of passing unseen.
    void show(double rpm) {
        app().log.Current_signal_value.RPM = rpm;
        core::ErrorScope es(QStringLiteral("test"));
        logging::liveRows().showRow(5, es);
        EXPECT_FALSE(es.failed());
    }
    // Declared before marks because members are built in this order, and marks is taken from w.
    mainwin::MainWindowParts w;
    mainwin::OperatingPointMarks &marks;
};

TEST_F(MapCursors, FollowTheShownRowWithoutTheLogWindowAndHideWhenItIsCleared) {
    show(1500);
    // Checked after the row is shown: the cursors have to move without the log window being loaded
    // on the way.
    EXPECT_FALSE(ui::forms().loaded<logwin::KV_Log>());
    EXPECT_TRUE(marks.Curser_IGN.visible());
    EXPECT_TRUE(marks.Curser_3dfuel.visible());
    EXPECT_TRUE(w.liveData().Frame_Log_Data.visible());

    core::ErrorScope es(QStringLiteral("test"));
    logging::liveRows().clearShown(es);
    EXPECT_FALSE(w.liveData().Frame_Log_Data.visible());
    for (const ui::Shape *s : marks.shapes())
        EXPECT_FALSE(s->visible()) << s->name().toStdString() << "(" << s->index() << ")";
    EXPECT_EQ(logging::liveRows().shownRow(), 0);
}

TEST_F(MapCursors, ThePwmRowFrameTakesItsLoadEntryFromTheLoadLists) {
    FixedLoadLists lists;
    // Puts the former lists back when the test is left by any path. It is declared after lists and
    // so destroyed first, which means the installed pointer is replaced while lists still exists.
    const struct Restore {
        mainwin::TuningLoadLists &real;
        ~Restore() { core::Installed<mainwin::TuningLoadLists>::set(&real); }
    } restore{core::Installed<mainwin::TuningLoadLists>::get()};
    core::Installed<mainwin::TuningLoadLists>::set(&lists);
    // The third case repeats the first, to show that the frame comes back after it was hidden.
    const struct {
        const char *what;
        int entry;
        bool framed;
    } cases[] = {{"RPM chosen", 7, true}, {"nothing chosen", -1, false}, {"RPM again", 7, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Entry 0 of pwm goes with the shape of index 1; -1 stands for nothing chosen and hides
        // the frame.
        lists.chosen.pwm[0] = c.entry;
        show(1750);
        EXPECT_EQ(marks.Curser_PWM.byIndex(1).visible(), c.framed);
    }
}

} // namespace
