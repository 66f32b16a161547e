/*
 * Checks the control models, the grid, the form registry and the error scope without any real
 * window. The first tests drive several kinds of control through one table of set and get
 * functions, so that the same rules are asked of each kind: a handler runs on a change of value,
 * and a refused value leaves the model as it was. The grid tests then walk one grid through a
 * chain of states in which each step builds on the one before. The last tests need the application
 * fixture, because they look up forms in its registry and read back the debug log it writes.
 */
#include <gtest/gtest.h>

#include "core/Failure.h"
#include "ui/ScrollBar.h"

// Giving the larger end first makes the bar reversed; 256 lies outside 0 to 255 whichever way
// round the ends are given.
TEST(ScrollBarModel, Smoke) {
    ui::ScrollBar s;
    s.setRange(255, 0);
    EXPECT_TRUE(s.reversed());
    EXPECT_THROW(s.setValue(256), core::Failure);
}

#include <QRegularExpression>
#include <functional>

#include "app/App.h"
#include "core/ErrorScope.h"
#include "support/AppFixture.h"
#include "ui/CheckBox.h"
#include "ui/Grid.h"
#include "ui/ListBox.h"
#include "ui/OptionButton.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"

namespace {

// One value-carrying control of each kind, set through a uniform face.
struct Kind {
    const char *name;
    // Both functions reach the fixture's control through its captured this, so a Kind must not
    // outlive the test that made it.
    std::function<void(int)> set;
    std::function<int()> get;
    // The value the fixture leaves, another valid one, and one the control must refuse. For the
    // list of two items these are -1 (nothing selected), 1 (the last item) and 2 (one past it).
    int start, other, outside;
    int *runs;
};

class ControlRules : public ::testing::Test {
protected:
    // The controls are filled before the handlers are attached, so nothing done here can add to
    // the run count.
    ControlRules() {
        list.addItem("a");
        list.addItem("b");
        grid.setRows(4);
        grid.setCols(4);
        bar.setRange(0, 100);
        // One counter serves every control, so a test can tell that some handler ran but not which
        // one. The tabs need a lambda of their own because their handler is passed an int.
        auto count = [this] { ++runs; };
        bar.onChange = count;
        check.onClick = count;
        list.onClick = count;
        tabs.onClick = [this](int) { ++runs; };
        grid.onRowColChange = count;
        text.onChange = count;
    }
    // Starts and limits here follow from the constructor: a bar of 0 to 100 refuses 101, and a
    // grid of 4 rows refuses row 4. Change the two together.
    std::vector<Kind> kinds() {
        return {
            {"scroll bar", [this](int v) { bar.setValue(v); }, [this] { return bar.value(); }, 0, 7, 101,
             &runs},
            {"check box", [this](int v) { check.setValue(v); }, [this] { return check.value(); }, 0, 1, 3,
             &runs},
            {"list", [this](int v) { list.setListIndex(v); }, [this] { return list.listIndex(); }, -1, 1, 2,
             &runs},
            {"tabs", [this](int v) { tabs.setTab(v); }, [this] { return tabs.tab(); }, 0, 2, 3, &runs},
            {"grid row", [this](int v) { grid.setRow(v); }, [this] { return grid.row(); }, 1, 3, 4, &runs},
        };
    }
    // Counts handler runs across the fixture's controls; a test sets it to 0 just before the part
    // it wants to measure.
    int runs = 0;
    ui::ScrollBar bar;
    ui::CheckBox check;
    ui::ListBox list;
    ui::TabControl tabs{"tabs", 3};
    ui::Grid grid;
    ui::TextBox text;
};

// Each kind goes through start, other, other: the count must read 0, then 1, then still 1.
TEST_F(ControlRules, HandlerRunsOnlyWhenTheValueChanges) {
    for (const Kind &k : kinds()) {
        runs = 0;
        // Stops the test when the start value is off, since setting it again would then be a real
        // change and the counts below would mean nothing.
        ASSERT_EQ(k.get(), k.start) << k.name;
        k.set(k.start);
        EXPECT_EQ(runs, 0) << k.name << ": same value";
        k.set(k.other);
        EXPECT_EQ(runs, 1) << k.name << ": new value";
        EXPECT_EQ(k.get(), k.other) << k.name;
        k.set(k.other);
        EXPECT_EQ(runs, 1) << k.name << ": same value again";
    }
    runs = 0;
    text.setText("x");
    text.setText("x");
    EXPECT_EQ(runs, 1) << "text box";
}

// The control is first moved off its start value, so a refusal that fell back to the default would
// be noticed as well.
TEST_F(ControlRules, OutOfRangeSetIsRefusedAndChangesNothing) {
    for (const Kind &k : kinds()) {
        runs = 0;
        k.set(k.other);
        // The valid set above ran the handler, so the count starts again here.
        runs = 0;
        try {
            k.set(k.outside);
            ADD_FAILURE() << k.name << ": accepted " << k.outside;
        } catch (const core::Failure &f) {
            // Only core::Failure is caught; an exception of another type leaves the body and fails
            // the test.
            EXPECT_EQ(f.description(), "Invalid property value") << k.name;
        }
        EXPECT_EQ(k.get(), k.other) << k.name;
        EXPECT_EQ(runs, 0) << k.name;
    }
}

TEST_F(ControlRules, ReversedScrollBarTakesValuesBetweenItsEnds) {
    ui::ScrollBar s;
    s.setRange(255, 10);
    ASSERT_TRUE(s.reversed());
    // The ends are reported in ascending order although the range was given as 255 to 10.
    EXPECT_EQ(s.low(), 10);
    EXPECT_EQ(s.high(), 255);
    EXPECT_EQ(s.value(), 10) << "the value moves into the new range";
    // Both ends belong to the range, while 9 and 256 lie one step outside. The accepted values
    // come first, so the three refusals must each leave the value at 100.
    const std::pair<int, bool> cases[] = {{10, true}, {255, true},  {100, true},
                                          {9, false}, {256, false}, {0, false}};
    for (const auto &[v, ok] : cases) {
        if (ok) {
            EXPECT_NO_THROW(s.setValue(v)) << v;
            EXPECT_EQ(s.value(), v);
        } else {
            // Taken just before the refused set, so the check holds whatever the earlier cases
            // left behind.
            const int before = s.value();
            EXPECT_THROW(s.setValue(v), core::Failure) << v;
            EXPECT_EQ(s.value(), before);
        }
    }
}

TEST_F(ControlRules, FilledListHasNoSelection) {
    runs = 0;
    ui::ListBox l;
    l.onClick = [this] { ++runs; };
    for (const char *t : {"one", "two", "three"})
        l.addItem(t);
    EXPECT_EQ(l.listIndex(), -1);
    EXPECT_TRUE(l.text().isEmpty());
    // Selects "three", so that the clear below has a selection to drop; dropping it must not run
    // the handler, and the count stays at 1.
    l.setListIndex(2);
    l.clear();
    l.addItem("again");
    EXPECT_EQ(l.listIndex(), -1);
    EXPECT_EQ(runs, 1) << "only the selection ran Click";
    // Refilled in one call as by a clear and adds: no selection, no text, no item data.
    l.setItemData(0, 7);
    // Gives the refill a selection to drop beside the item data 7; this is the second and last
    // counted run.
    l.setListIndex(0);
    l.setItems({"x", "y"});
    EXPECT_EQ(l.items(), (QStringList{"x", "y"}));
    EXPECT_EQ(l.listIndex(), -1);
    EXPECT_TRUE(l.text().isEmpty());
    // The old first item carried 7, so a refill that replaced just the texts would show it here.
    EXPECT_EQ(l.itemData(0), 0);
    EXPECT_EQ(l.itemData(1), 0);
    EXPECT_EQ(runs, 2) << "only the selection ran Click";
}

TEST_F(ControlRules, SelectingAnOptionClearsItsSiblingsSilently) {
    ui::OptionGroup group;
    std::array<ui::OptionButton, 3> options;
    std::array<int, 3> clicks{};
    for (int i = 0; i < 3; ++i) {
        group.add(options[i]);
        // The index is captured by value, as i has moved on by the time a click comes.
        options[i].onClick = [&clicks, i] { ++clicks[i]; };
    }
    // The expected counts add up over the steps. Choosing 2 after 0 gives {1, 0, 1}: option 0 is
    // switched off without a click of its own. Choosing 2 again changes nothing.
    const std::pair<int, std::array<int, 3>> steps[] = {
        {0, {1, 0, 0}}, {2, {1, 0, 1}}, {2, {1, 0, 1}}, {1, {1, 1, 1}}};
    for (const auto &[choose, expected] : steps) {
        options[choose].setValue(true);
        EXPECT_EQ(group.selected(), choose);
        EXPECT_EQ(clicks, expected) << "after choosing " << choose;
    }
    group.clearAll();
    EXPECT_EQ(group.selected(), -1) << "a group may have no option chosen";
    EXPECT_EQ(clicks, (std::array<int, 3>{1, 1, 1}));
}

TEST_F(ControlRules, LooksAndDataRunNoHandler) {
    runs = 0;
    // These four setters belong to the common base, so they are tried on each control through one
    // pointer type.
    for (ui::Control *c : std::initializer_list<ui::Control *>{&bar, &check, &list, &tabs, &grid, &text}) {
        c->setVisible(false);
        c->setEnabled(false);
        c->setCaption("caption");
        c->move(10, 20, 30, 40);
    }
    list.setList(0, "renamed");
    tabs.setTabCaption(1, "tab");
    tabs.setTabVisible(2, false);
    grid.setTextMatrix(2, 2, "cell");
    grid.setCellBackColor(2, 2, Qt::red);
    // Appending a row leaves the current cell where it is, so the row and column handler has no
    // reason to run.
    grid.addItem("a\tb\tc\td");
    EXPECT_EQ(runs, 0);
}

// Column and row edges as the grid shows them: the fixed ones first, then the scrolled
// part from the first line in view; a line scrolled away lies before the scrolled part.
TEST(GridModel, ColumnAndRowPositionsFollowWidthsFixedLinesAndScrolling) {
    // The widths grow by 100 per column, so that a mixed-up column shows in the sums: the edges
    // are 0, 100, 100 + 200 = 300, 300 + 300 = 600 and 600 + 400 = 1000.
    ui::Grid g("g", 5, 5);
    g.setFixedCols(2);
    for (int c = 0; c < 5; ++c)
        g.setColWidth(c, 100 * (c + 1));
    g.setRowHeight(0, 300);
    // With two fixed columns and one fixed row, the first lines that can scroll are column 2 and
    // row 1.
    EXPECT_EQ(g.leftCol(), 2);
    EXPECT_EQ(g.topRow(), 1);
    const int unscrolled[] = {0, 100, 300, 600, 1000};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(g.colPos(c), unscrolled[c]) << c;
    // Row 0 is 300 high, and rows 1 and 2 keep the default height of 240.
    EXPECT_EQ(g.rowPos(3), 300 + 2 * 240);

    g.setLeftCol(4);
    g.setTopRow(3);
    // The fixed columns end at 100 + 200 = 300, where column 4 now starts. Column 3 lies its own
    // 400 before that, at -100, and column 2 another 300 before, at -400.
    const int scrolled[] = {0, 100, 300 - 300 - 400, 300 - 400, 300};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(g.colPos(c), scrolled[c]) << c;
    EXPECT_EQ(g.rowPos(0), 0);
    // Row 3 is now the first in view and starts right under the fixed row; row 4 follows 240
    // lower.
    EXPECT_EQ(g.rowPos(3), 300);
    EXPECT_EQ(g.rowPos(4), 540);

    // Outside the grid, or scrolling onto a fixed line: refused, nothing changes.
    for (int bad : {-1, 5}) {
        EXPECT_THROW(g.colPos(bad), core::Failure) << bad;
        EXPECT_THROW(g.rowPos(bad), core::Failure) << bad;
    }
    // Column 1 is fixed and cannot be the first scrolled one; the view stays at column 4.
    EXPECT_THROW(g.setLeftCol(1), core::Failure);
    EXPECT_EQ(g.leftCol(), 4);
    // Fewer columns: the first in view stays inside the grid.
    g.setCols(4);
    // Column 4 is gone, so the view falls back to the last column left, index 3.
    EXPECT_EQ(g.leftCol(), 3);
}

// A grid's selection runs from the current cell (the anchor) to the corner RowSel/ColSel;
// the clip text is the selection, cells split by TAB and rows by CR.
TEST(GridModel, SelectionFromTheAnchorToTheCornerAndItsClipText) {
    // Each cell holds ten times its row plus its column, so a clip text tells which cells it came
    // from: "21" is row 2, column 1.
    ui::Grid g("g", 4, 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            g.setTextMatrix(r, c, QString::number(r * 10 + c));
    struct Step {
        const char *what;
        std::function<void()> act;
        std::array<int, 4> rows_cols; // Row, Col, RowSel, ColSel after the step
        const char *clip;
    };
    // The order matters, as each step starts from the selection the one before left. Setting the
    // row pulls RowSel along but keeps ColSel, which is why {1, 1, 3, 2} becomes {2, 1, 2, 2}.
    const Step steps[] = {
        {"current cell",
         [&] {
             g.setRow(1);
             g.setCol(1);
         },
         {1, 1, 1, 1},
         "11"},
        {"corner",
         [&] {
             g.setRowSel(3);
             g.setColSel(2);
         },
         {1, 1, 3, 2},
         "11\t12\r21\t22\r31\t32"},
        {"row collapses the rows", [&] { g.setRow(2); }, {2, 1, 2, 2}, "21\t22"},
        {"corner above the anchor", [&] { g.setRowSel(1); }, {2, 1, 1, 2}, "11\t12\r21\t22"},
        {"col collapses the cols", [&] { g.setCol(3); }, {2, 3, 1, 3}, "13\r23"},
    };
    for (const Step &s : steps) {
        s.act();
        EXPECT_EQ((std::array<int, 4>{g.row(), g.col(), g.rowSel(), g.colSel()}), s.rows_cols) << s.what;
        // The clip runs from the top-left cell even when the corner lies above the anchor: anchor
        // row 2 with corner row 1 still gives row 1 first.
        EXPECT_EQ(g.clip(), QString(s.clip)) << s.what;
    }
    EXPECT_THROW(g.setRowSel(4), core::Failure);
    EXPECT_THROW(g.setColSel(-1), core::Failure);
    // The corner is where the last step left it, so neither refused call took effect.
    EXPECT_EQ(g.rowSel(), 1);
    EXPECT_EQ(g.colSel(), 3);

    // Pasting fills the selection from its top-left cell; what lies outside it is dropped.
    g.setRow(1);
    g.setCol(1);
    g.setRowSel(2);
    g.setColSel(2);
    // The selection is the 2 by 2 block from (1, 1). "a" and "b" fill its first row and "c" falls
    // outside; CR and LF count as one row end, so "d" lands at (2, 1) and (2, 2) keeps its "22".
    g.setClip("a\tb\tc\r\nd");
    EXPECT_EQ(g.clip(), "a\tb\rd\t22");
    EXPECT_EQ(g.textMatrix(1, 3), "13");

    // A tab-separated row is appended; missing cells stay empty.
    g.addItem("x\ty");
    // Stops here when no row was added, because the cells read next lie in row 4.
    ASSERT_EQ(g.rows(), 5);
    const QStringList appended{g.textMatrix(4, 0), g.textMatrix(4, 1), g.textMatrix(4, 2),
                               g.textMatrix(4, 3)};
    EXPECT_EQ(appended, (QStringList{"x", "y", "", ""}));
}

// Windows: created once on first use, hidden, loaded once; construction touches nothing.
class ProbeForm : public ui::Form {
public:
    ProbeForm() : ui::Form("ProbeForm") { ++constructed; }
    void Form_Load() override {
        ++loads;
        // A load that reaches its own window finds it, not a second one.
        sameAtLoad = &ui::form<ProbeForm>() == this;
    }
    // The counters are static so that they outlive the form object and still count after an
    // unload; the test has to reset them itself.
    static inline int constructed = 0;
    static inline int loads = 0;
    // True only when the registry already knows the form while Form_Load is running, which keeps a
    // lookup from there from making a second one.
    bool sameAtLoad = false;
};

class Forms : public testing_support::AppFixture {};

TEST_F(Forms, AWindowIsCreatedHiddenOnFirstUseAndLoadedOnce) {
    ProbeForm::constructed = ProbeForm::loads = 0;
    EXPECT_FALSE(app().forms.loaded<ProbeForm>());
    ProbeForm &f = ui::form<ProbeForm>();
    EXPECT_TRUE(app().forms.loaded<ProbeForm>());
    EXPECT_FALSE(f.shown());
    EXPECT_TRUE(f.sameAtLoad);
    EXPECT_EQ(&ui::form<ProbeForm>(), &f);
    // Three lookups have been made by now, one of them from inside Form_Load, and they share one
    // object.
    EXPECT_EQ(ProbeForm::constructed, 1);
    EXPECT_EQ(ProbeForm::loads, 1);
    // The reference f is not used after this line.
    app().forms.unload<ProbeForm>();
    ui::form<ProbeForm>();
    EXPECT_EQ(ProbeForm::loads, 2) << "loaded afresh after an unload";
    // Nothing was written by creating and loading windows.
    EXPECT_EQ(QDir(fakes->folders->program).entryList(QDir::Files), QStringList{});
}

// Every step of a labelled procedure runs; one line tells of the last failure.
TEST_F(Forms, ErrorScopeRunsEveryStepAndLogsTheLastFailureOnce) {
    // The log has to be open before the scope ends, or there would be no file to read the line
    // back from.
    app().debugLog.open(programFile("Debug_file.log"));
    std::vector<int> ran;
    {
        // The enclosing block ends the scope before the log is read: which failure is the last is
        // known only once the steps are over.
        core::ErrorScope es("Sample proc");
        es.step([&] {
            // Noted before the failure, so the list proves that the step was entered.
            ran.push_back(1);
            core::fail(core::kDivisionByZero);
        });
        es.step([&] { ran.push_back(2); });
        es.step([&] {
            ran.push_back(3);
            (void)core::at(app().imageState.CardBytes, 2048);
        });
        {
            // A scope with an empty name swallows its failure too but adds no line, so the
            // overflow must not turn up in the log.
            core::ErrorScope quiet("");
            quiet.step([] { core::fail(core::kOverflow); });
        }
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    // Steps 1 and 3 fail, and only the third is told. The scope's name and the description are
    // joined without a separator.
    EXPECT_EQ(debugLines(), QStringList{"Error in Sample procSubscript out of range"});
}

} // namespace
