// Controls built from their rows: arrays get their indexes, places, captions and values,
// handlers learn the element's index, building runs no handler, and a row may spread
// the elements over several containers and tab pages.
#include "core/Failure.h"
#include "support/AppFixture.h"
#include "support/FormTableCheck.h"
#include "ui/Form.h"
#include "ui/OptionButton.h"
#include "ui/ScrollBar.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"

namespace {

// One row of the table behind the scroll array: byte becomes the element's index, and min may be
// larger than max.
struct Setting {
    int byte;
    int min, max;
    const char *caption;
};
// The indexes 7, 12 and 643 have gaps, so a lookup by index cannot pass by mistaking it for a
// position. Idle runs from 255 down to 0 to cover a reversed range.
constexpr Setting kSettings[] = {{7, 0, 255, "Rev limit"}, {12, 255, 0, "Idle"}, {643, 0, 100, "Trim"}};

class Rows : public ui::Form {
public:
    Rows() : ui::Form("Rows") {
        buildControls();
        move(0, 0, 9000, 6000);
    }
    std::vector<int> clicked, changed;
    // Declared ahead of the arrays, like the two vectors, because members are constructed in order
    // and destroyed in reverse: what the rows refer to outlives the controls.
    ui::OptionGroup group;
    UI_ARRAY(ui::OptionButton, 3, Choice,
             .firstIndex(1)
                 .down(120, 120, 2000, 285)
                 .captions({"one", "two", "three"})
                 .values({0, 1, 0})
                 .group(group)
                 .onIndex([this](int i) { clicked.push_back(i); }));
    // Here i is the zero-based position, used only to pick the table row; withIndex then sets the
    // number that onIndex reports. Position 1 thus gets index 12 and the range 255 to 0.
    UI_ARRAY(ui::ScrollBar, 3, scroll,
             .across(120, 1200, 1500, 255)
                 .each([](ui::Row &r, size_t i) {
                     const Setting &s = kSettings[i];
                     r.withIndex(s.byte).range(s.min, s.max).caption(s.caption);
                 })
                 .onIndex([this](int i) { changed.push_back(i); }));
};

class ControlRows : public testing_support::AppFixture {};

TEST_F(ControlRows, ArraysTakeTheirElementsFromTheRow) {
    Rows f;
    EXPECT_TRUE(f.clicked.empty()) << "building runs no handler";
    const struct {
        int index, top;
        const char *caption;
        // The tops step by 300: the height of 285 from the row plus a gap of 15, so 120, 420, 720.
        bool value;
    } expected[] = {{1, 120, "one", false}, {2, 420, "two", true}, {3, 720, "three", false}};
    for (size_t i = 0; i < 3; ++i) {
        const ui::OptionButton &o = f.Choice[i];
        EXPECT_EQ(o.name(), "Choice");
        EXPECT_EQ(o.index(), expected[i].index);
        EXPECT_EQ(o.top(), expected[i].top);
        EXPECT_EQ(o.caption(), expected[i].caption);
        EXPECT_EQ(o.value(), expected[i].value);
    }
    // Square brackets take a position, while the handler gets the index: position 0 reports 1. The
    // exact match also shows that clearing the second button adds no entry of its own.
    f.Choice[0].setValue(true);
    EXPECT_EQ(f.clicked, std::vector<int>{1});
    EXPECT_FALSE(f.Choice[1].value()) << "the group clears its siblings";
    // 3 is the last element's index, but as a position it is one past the end.
    EXPECT_THROW(f.Choice[3], core::Failure);
}

TEST_F(ControlRows, ADataTableGivesEachElementItsOwnIndexAndRange) {
    Rows f;
    ui::ScrollBar &idle = f.scroll.byIndex(12);
    EXPECT_TRUE(idle.reversed());
    EXPECT_EQ(idle.caption(), "Idle");
    // Across, the step is the width of 1500 plus a gap of 60, so the third element starts at 3240.
    EXPECT_EQ(f.scroll.byIndex(643).left(), 120 + 2 * (1500 + 60));
    idle.setValue(40);
    f.scroll.byIndex(7).setValue(3);
    EXPECT_EQ(f.changed, (std::vector<int>{12, 7}));
    EXPECT_THROW(f.scroll.byIndex(8), core::Failure);
    EXPECT_THROW(f.scroll.byIndex(643).setValue(101), core::Failure);
}

class Spread : public ui::Form {
public:
    Spread() : ui::Form("Spread") {
        buildControls();
        move(0, 0, 6000, 4000);
    }
    UI_CONTROL(ui::TabControl, Tabs, .at(120, 120, 3000, 2000).tabs(2));
    UI_CONTROL(ui::Frame, Box, .at(3240, 120, 2500, 2000));
    // The three lists are matched by position: the first button goes on page 1 of Tabs, the second
    // into Box, the third on page 0 of Tabs.
    UI_ARRAY(ui::CommandButton, 3, Tool,
             .firstIndex(1)
                 .inEach({{&Tabs, 1}, {&Box}, {&Tabs, 0}})
                 .places({{60, 60, 600, 375}, {120, 300, 900, 375}, {60, 60, 600, 375}})
                 .captions({"a", "b", "c"}));
};

TEST_F(ControlRows, AnArraySpreadOverContainersPlacesEachElementInItsOwn) {
    Spread form;
    // A tab of -1 is expected where the container has no pages.
    const struct {
        ui::Control *container;
        int tab;
        int left;
        const char *caption;
    } expected[] = {
        {&form.Tabs, 1, 60, "a"},
        {&form.Box, -1, 120, "b"},
        {&form.Tabs, 0, 60, "c"},
    };
    for (int i = 0; i < 3; ++i) {
        const ui::CommandButton &b = form.Tool[i];
        EXPECT_EQ(b.index(), i + 1);
        EXPECT_EQ(b.container(), expected[i].container) << i;
        EXPECT_EQ(b.containerTab(), expected[i].tab) << i;
        EXPECT_EQ(b.left(), expected[i].left) << i;
        EXPECT_EQ(b.caption(), expected[i].caption) << i;
    }
    // Elements 1 and 3 share a place, but on different pages: no overlap.
    EXPECT_EQ(testing_support::formTableFaults(form).join("\n").toStdString(), "");
}

} // namespace
