// The pages Ctrl+Tab walks: a set's pages in order, a page holding a set of its own (also in a
// frame) by that set's pages, entered at its first page (its last going back) every round;
// hidden and disabled tabs, hidden sets and sets in hidden frames are no stops.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/PageWalk.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"

namespace {

class PagesForm : public ui::Form {
public:
    PagesForm() : ui::Form("PagesForm") {
        a.placeIn(&frame);
        frame.placeIn(&main, 1);
        b.placeIn(&main, 2);
        c.placeIn(&main, 3);
        add({&main, &frame, &a, &b, &c});
    }
    ui::TabControl main{"main", 4};
    ui::Frame frame{"frame"};
    ui::TabControl a{"a", 3};
    ui::TabControl b{"b", 4};
    ui::TabControl c{"c", 2};
};

std::string shownPage(const PagesForm &f) {
    std::string name = "main" + std::to_string(f.main.tab());
    for (const ui::TabControl *inner : {&f.a, &f.b, &f.c})
        if (inner->container() == &f.main ? inner->containerTab() == f.main.tab()
                                          : inner->container()->containerTab() == f.main.tab())
            name += "/" + inner->name().toStdString() + std::to_string(inner->tab());
    return name;
}

TEST(PageWalk, EveryPageAndSubPageInOrderRoundAfterRoundBothWays) {
    struct Case {
        const char *what;
        std::function<void(PagesForm &)> setUp;
        std::vector<std::string> forward; // one round from main0
    };
    const std::vector<Case> cases = {
        {"every page offered",
         [](PagesForm &) {},
         {"main1/a0", "main1/a1", "main1/a2", "main2/b0", "main2/b1", "main2/b2", "main2/b3", "main3/c0",
          "main3/c1", "main0"}},
        {"hidden and disabled tabs passed over",
         [](PagesForm &f) {
             f.b.setTabVisible(1, false);
             f.b.setTabEnabled(3, false);
             f.main.setTabVisible(3, false);
         },
         {"main1/a0", "main1/a1", "main1/a2", "main2/b0", "main2/b2", "main0"}},
        {"a hidden set's page is one stop, a set in a hidden frame too",
         [](PagesForm &f) {
             f.frame.setVisible(false);
             f.c.setVisible(false);
         },
         {"main1/a0", "main2/b0", "main2/b1", "main2/b2", "main2/b3", "main3/c0", "main0"}},
        {"a sub-page left last time is no start",
         [](PagesForm &f) {
             f.a.setTab(2);
             f.b.setTab(3);
         },
         {"main1/a0", "main1/a1", "main1/a2", "main2/b0", "main2/b1", "main2/b2", "main2/b3", "main3/c0",
          "main3/c1", "main0"}},
    };
    for (const Case &c : cases) {
        PagesForm f;
        c.setUp(f);
        f.main.setTab(0);
        const std::vector<ui::TabControl *> sets = ui::tabSetsOf(f);
        std::vector<std::string> walked;
        for (size_t k = 0; k < 2 * c.forward.size(); ++k) {
            ui::walkPages(sets, f.main, false);
            walked.push_back(shownPage(f));
        }
        std::vector<std::string> twice = c.forward;
        twice.insert(twice.end(), c.forward.begin(), c.forward.end());
        EXPECT_EQ(walked, twice) << c.what << ", Ctrl+Tab";
        EXPECT_EQ(ui::pageStops(sets, f.main), int(c.forward.size())) << c.what;
        // Back: the same stops the other way, a set entered at its last page.
        walked.clear();
        for (size_t k = 0; k < 2 * c.forward.size(); ++k) {
            ui::walkPages(sets, f.main, true);
            walked.push_back(shownPage(f));
        }
        std::vector<std::string> back(twice.rbegin() + 1, twice.rend());
        back.push_back(twice.back());
        EXPECT_EQ(walked, back) << c.what << ", Ctrl+Shift+Tab";
    }
}

// A step from a set's page that holds the keys inside a sub-page set: that set steps first.
TEST(PageWalk, ASubPageSetStepsBeforeTheSetAroundIt) {
    PagesForm f;
    const std::vector<ui::TabControl *> sets = ui::tabSetsOf(f);
    f.main.setTab(2);
    f.b.setTab(1);
    int clicks = 0;
    f.main.onClick = [&](int) { ++clicks; };
    ui::walkPages(sets, f.main, false);
    EXPECT_EQ(shownPage(f), "main2/b2");
    EXPECT_EQ(clicks, 0) << "the page around stays";
    ui::walkPages(sets, f.main, true);
    ui::walkPages(sets, f.main, true);
    ui::walkPages(sets, f.main, true);
    EXPECT_EQ(shownPage(f), "main1/a2");
    EXPECT_EQ(clicks, 1) << "picked as a click picks it";
}

} // namespace
