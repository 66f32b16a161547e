// Every real window's control table is sound, and the check finds each kind of bad row.

#include "image/ByteScroll.h"
#include "mainwin/MainWindowParts.h"
#include "support/AllWindows.h"
#include "support/AppFixture.h"
#include "support/FormTableCheck.h"
#include "ui/Chart.h"
#include "ui/Env.h"
#include "ui/Simple.h"

namespace {

using testing_support::formTableFaults;

// Runs formTableFaults, which gives one line of text for each fault and an empty list for a sound
// table. It is applied first to the real windows, then to small windows built to break one rule
// each, which shows that an empty answer for the real ones means something. Sample takes the rule
// to break as a constructor argument; NoRow and WithUnknown cover faults that need a window of
// their own.
class FormTables : public testing_support::AppFixture {};

TEST_F(FormTables, EveryWindowsTableIsSound) {
    for (const auto &window : testing_support::allWindows()) {
        ui::Form &f = window();
        // Comparing the joined text with an empty string makes a failure print the faults
        // themselves.
        EXPECT_EQ(formTableFaults(f).join("\n").toStdString(), "") << f.name().toStdString();
    }
}

// The resize moves the tab sets, charts and frames: the table's rules still hold at the
// designed size and above it (below it the fixed-size controls no longer fit, by design).
TEST_F(FormTables, TheMainWindowKeepsItsTableAfterAResize) {
    ui::Form &w = mainwin::MainWindowParts::built().form();
    w.setWindowState(ui::WindowState::Normal);
    // The smallest size comes twice, each time after a larger one, so shrinking back is checked as
    // well as growing.
    for (const auto &[width, height] : {std::pair{15360, 10800}, std::pair{12195, 10650},
                                        std::pair{20000, 14000}, std::pair{12195, 10650}}) {
        w.move(0, 0, width, height);
        // The code that sizes a window also lays it out, so the handler is called here by hand.
        w.Form_Resize();
        EXPECT_EQ(formTableFaults(w).join("\n").toStdString(), "") << width << " x " << height;
    }
}

// A small window whose table can be broken one way at a time.
enum class Break { None, Overlap, PastWindow, PastFrame, ForeignContainer, Duplicate, HiddenOverflow };

class Sample : public ui::Form {
public:
    explicit Sample(Break b) : ui::Form("Sample") {
        // Runs before the switch, so that the broken position or name is the one that stays.
        buildControls();
        move(0, 0, 6000, 4000);
        switch (b) {
        case Break::None:
            break;
        case Break::Overlap:
            // Caption now spans 300 to 3300 across and 300 to 600 down, which cuts into OK at 120
            // to 1320 and 120 to 495.
            Caption.move(300, 300, 3000, 300);
            break;
        case Break::PastWindow:
            // The right edge is 4000 + 3000 = 7000, past the window's 6000.
            Caption.move(4000, 300, 3000, 300);
            break;
        case Break::PastFrame:
            // Positions count from the container: 100 + 3000 = 3100 passes Box's width of 2000,
            // though it would fit the window.
            Inside.move(100, 100, 3000, 300);
            break;
        case Break::ForeignContainer:
            // stranger_ is a plain member without UI_CONTROL, so the window does not list it among
            // its controls.
            Caption.placeIn(&stranger_);
            break;
        case Break::Duplicate:
            Caption.setName("OK");
            break;
        case Break::HiddenOverflow:
            // The same overflow as PastFrame, but on a hidden control, which the check lets pass.
            Inside.setVisible(false);
            Inside.move(100, 100, 3000, 300);
            break;
        }
    }
    ui::Frame stranger_{"Elsewhere"};
    UI_CONTROL(ui::CommandButton, OK, .at(120, 120, 1200, 375).caption("OK"));
    UI_CONTROL(ui::Label, Caption, .at(1500, 120, 2000, 300));
    UI_CONTROL(ui::Frame, Box, .at(120, 1000, 2000, 1500));
    UI_CONTROL(ui::Label, Inside, .in(Box).at(100, 300, 1500, 300));
    UI_CONTROL(image::ByteScroll, Bar, .at(120, 2700, 3000, 255).byte(2047).range(0, 255));
    // Covers the whole window, so without overlaps() it would collide with the other controls even
    // in the unbroken case.
    UI_CONTROL(ui::Picture, Background, .at(0, 0, 6000, 4000).overlaps());
};

class NoRow : public ui::Form {
public:
    NoRow() : ui::Form("NoRow") {
        move(0, 0, 6000, 4000);
        // Registered by hand instead of through UI_CONTROL, so the control exists but has no row.
        registerControl(loose_);
    }
    ui::Label loose_{"Loose"};
};

TEST_F(FormTables, TheCheckReportsEachKindOfBadRow) {
    const struct {
        Break broken;
        QString expected; // a line the check must report; empty: none at all
    } cases[] = {
        {Break::None, ""},
        {Break::Overlap, "OK overlaps Caption"},
        {Break::PastWindow, "Caption leaves its container"},
        {Break::PastFrame, "Inside leaves its container"},
        {Break::ForeignContainer, "Caption sits in a container that is not a control of the window"},
        {Break::Duplicate, "OK is declared twice"},
        {Break::HiddenOverflow, ""},
    };
    for (const auto &c : cases) {
        // A new window for each case, so the breaks do not add up.
        Sample form(c.broken);
        const QStringList faults = formTableFaults(form);
        const std::string found = faults.join("; ").toStdString();
        if (c.expected.isEmpty())
            EXPECT_TRUE(faults.isEmpty()) << int(c.broken) << ": " << found;
        else
            EXPECT_TRUE(faults.contains(c.expected)) << int(c.broken) << ": " << found;
    }
    NoRow loose;
    EXPECT_TRUE(formTableFaults(loose).contains("Loose has no row in the window's table"));
}

// A kind the views cannot draw is reported.
class Unknown : public ui::Control {
public:
    using ui::Control::Control;
};
class WithUnknown : public ui::Form {
public:
    WithUnknown() : ui::Form("WithUnknown") {
        buildControls();
        move(0, 0, 6000, 4000);
    }
    UI_CONTROL(Unknown, Odd, .at(0, 0, 100, 100));
};

TEST_F(FormTables, AKindWithoutBinderIsReported) {
    WithUnknown form;
    EXPECT_TRUE(formTableFaults(form).contains("Odd is of a kind without a binder"));
}

} // namespace
