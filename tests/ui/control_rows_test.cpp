// A control array declared by one row: each element gets its own index, place,
// caption and, where the row spreads it, its own container and tab page.
#include <gtest/gtest.h>

#include "support/AppFixture.h"
#include "support/FormTableCheck.h"
#include "ui/Form.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"

namespace {

class Spread : public ui::Form {
public:
    Spread() : ui::Form("Spread") {
        buildControls();
        move(0, 0, 6000, 4000);
    }
    UI_CONTROL(ui::TabControl, Tabs, .at(120, 120, 3000, 2000).tabs(2));
    UI_CONTROL(ui::Frame, Box, .at(3240, 120, 2500, 2000));
    UI_ARRAY(ui::CommandButton, 3, Tool,
             .firstIndex(1)
                 .inEach({{&Tabs, 1}, {&Box}, {&Tabs, 0}})
                 .places({{60, 60, 600, 375}, {120, 300, 900, 375}, {60, 60, 600, 375}})
                 .captions({"a", "b", "c"}));
};

class ControlRows : public testing_support::AppFixture {};

TEST_F(ControlRows, AnArraySpreadOverContainersPlacesEachElementInItsOwn) {
    Spread form;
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
