// The order Tab takes through a window: as the window is read, a frame's and a tab set's
// controls at the place of their frame or set, a set's page by page, whatever order the
// window's table has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TabOrder.h"
#include "ui/TextBox.h"

namespace {

// A left column over a frame of buttons in rows, a check box below the frame, a tab set to the right
// whose first page holds a map and a frame of its own and whose second page a button high
// up, and a box over every page of the set; the table lists them out of order.
class ColumnForm : public ui::Form {
public:
    ColumnForm() : ui::Form("ColumnForm") {
        below.move(60, 3300, 2000, 300);
        top.move(60, 120, 2000, 375);
        frame.move(60, 1800, 2200, 1400);
        write.placeIn(&frame);
        write.move(1140, 210, 960, 375);
        read.placeIn(&frame);
        read.move(120, 210, 960, 375);
        logRead.placeIn(&frame);
        logRead.move(120, 1020, 960, 375);
        // A little higher than the button left of it, in the same row.
        percent.placeIn(&frame);
        percent.move(1140, 980, 960, 375);
        pages.move(2500, 0, 9000, 9000);
        toolFrame.placeIn(&pages, 0);
        toolFrame.move(2000, 6000, 5000, 1900);
        plus.placeIn(&toolFrame);
        plus.move(2600, 600, 600, 700);
        minus.placeIn(&toolFrame);
        minus.move(2000, 600, 600, 700);
        map.placeIn(&pages, 0);
        map.move(120, 660, 9000, 3000);
        other.placeIn(&pages, 1);
        other.move(120, 120, 900, 300);
        overPages.move(2600, 9100, 900, 300);
        onEveryPage.placeIn(&pages);
        onEveryPage.move(120, 4000, 900, 300);
        add({&below, &onEveryPage, &overPages, &pages, &toolFrame, &plus, &minus, &other, &map, &frame,
             &write, &read, &percent, &logRead, &top});
    }
    ui::CommandButton below{"below"}, top{"top"}, write{"write"}, read{"read"}, logRead{"logRead"};
    ui::CommandButton plus{"plus"}, minus{"minus"}, other{"other"}, overPages{"overPages"},
        percent{"percent"};
    ui::TextBox map{"map"}, onEveryPage{"onEveryPage"};
    ui::Frame frame{"frame"}, toolFrame{"toolFrame"};
    ui::TabControl pages{"pages", 2};
};

TEST(TabOrder, ControlsComeAsTheWindowIsReadFramesAndPagesAtTheirPlace) {
    const struct {
        int shown;
        std::vector<std::string> order;
    } cases[] = {
        {0,
         {"pages", "map", "onEveryPage", "toolFrame", "minus", "plus", "other", "top", "frame", "read",
          "write", "logRead", "percent", "below", "overPages"}},
        {1,
         {"pages", "map", "toolFrame", "minus", "plus", "other", "onEveryPage", "top", "frame", "read",
          "write", "logRead", "percent", "below", "overPages"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        ColumnForm form;
        form.pages.setTab(c.shown);
        std::vector<std::string> order;
        for (const ui::Control *control : ui::readingOrder(form))
            order.push_back(control->name().toStdString());
        EXPECT_EQ(order, c.order);
    }
}

} // namespace
