// The widgets of a tab page come when the page is first shown, or when something needs
// one of them: a user's pick, a tab set from code, a widget asked for, a focus request.
// What the models did meanwhile shows, the window previews the new controls' keys, and
// Tab goes through the controls as if every page had come with the window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/Failure.h"
#include "support/QtViews.h"
#include "ui/Chart.h"
#include "ui/ChartSource.h"
#include "ui/Env.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/qt/QtViewHost.h"

namespace {

// Pages 1 and 2 hold boxes in a frame and a tab set of their own; a chart's page comes
// with the window.
class PagesForm : public ui::Form {
public:
    PagesForm() : ui::Form("PagesForm") {
        move(0, 0, 9000, 7000);
        top.move(120, 120, 1500, 300);
        tabs.move(120, 600, 8000, 6000);
        place(a, &tabs, 0, 600);
        place(b, &tabs, 0, 1200);
        frame.placeIn(&tabs, 1);
        frame.move(120, 400, 7000, 2000);
        place(c, &frame, -1, 300);
        place(d, &frame, -1, 900);
        inner.placeIn(&tabs, 1);
        inner.move(120, 2600, 7000, 2500);
        place(e, &inner, 1, 600);
        place(f, &tabs, 2, 600);
        chart.placeIn(&tabs, 3);
        chart.move(120, 400, 5000, 3000);
        tabs.onClick = [this](int) { clicks.push_back(tabs.tab()); };
        add({&top, &tabs, &a, &b, &frame, &c, &d, &inner, &e, &f, &chart});
    }
    static void place(ui::TextBox &box, ui::Control *in, int tab, int y) {
        box.placeIn(in, tab);
        box.move(120, y, 1500, 300);
    }
    bool previewsKeys() const override { return true; }
    void Form_KeyDown(int code, int, bool) override { keys.push_back(code); }

    ui::TextBox top{"top"};
    ui::TabControl tabs{"tabs", 4};
    ui::TextBox a{"a"}, b{"b"};
    ui::Frame frame{"frame"};
    ui::TextBox c{"c"}, d{"d"};
    ui::TabControl inner{"inner", 2};
    ui::TextBox e{"e"}, f{"f"};
    ui::Chart chart{"chart"};
    std::vector<int> clicks, keys;
};

class TabPageBuild : public testing_support::QtViewsFixture {
protected:
    TabPageBuild() { fresh(); }
    // The form and its window made anew: no page shown yet but the first.
    void fresh() {
        if (ui::forms().loaded<PagesForm>()) ui::forms().unload<PagesForm>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form = &ui::form<PagesForm>();
        form->show();
        ui::qt::flushRedraws();
        win = views->windowOf(*form);
    }
    // The line edits the window holds now, without making any.
    int boxes() const { return int(win->findChildren<QLineEdit *>().size()); }
    QTabWidget *tabsView() { return qobject_cast<QTabWidget *>(win->widgetOf(form->tabs)); }
    PagesForm *form = nullptr;
    ui::qt::FormWindow *win = nullptr;
};

TEST_F(TabPageBuild, APageIsMadeWhenFirstShownHoweverItComesIntoView) {
    const struct {
        const char *how;
        std::function<void(QTabWidget &, PagesForm &)> show;
    } cases[] = {
        {"picked", [](QTabWidget &view, PagesForm &) { view.setCurrentIndex(2); }},
        {"set from code",
         [](QTabWidget &, PagesForm &p) {
             p.tabs.setTab(2);
             ui::qt::flushRedraws();
         }},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.how);
        fresh();
        const int before = boxes();
        form->f.setText(k.how);
        k.show(*tabsView(), *form);
        EXPECT_EQ(form->clicks, std::vector<int>{2});
        EXPECT_EQ(boxes(), before + 1) << "page 2's box alone";
        auto *box = qobject_cast<QLineEdit *>(win->widgetOf(form->f));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), k.how) << "the model's text from before the page was made";
        EXPECT_TRUE(box->isVisible());
    }
}

TEST_F(TabPageBuild, OnlyTheShownPagesAndAChartsPageComeWithTheWindow) {
    EXPECT_EQ(boxes(), 3) << "top, a and b";
    // The chart's widget is there without asking for it: its page was made with the window.
    int charts = 0;
    for (QWidget *w : win->findChildren<QWidget *>())
        if (w->inherits("QCustomPlot")) ++charts;
    EXPECT_EQ(charts, 1);
}

TEST_F(TabPageBuild, AWidgetAskedForIsMadeWithItsPageAndThePagesAboveIt) {
    auto *box = qobject_cast<QLineEdit *>(win->widgetOf(form->e));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisibleTo(win)) << "its page is not the one shown";
    // Page 1 (the frame, c, d and the inner set) and the inner set's page 1.
    EXPECT_EQ(boxes(), 3 + 3);
    EXPECT_NE(win->widgetOf(form->frame), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit *>(win->widgetOf(form->c))->parentWidget(), win->widgetOf(form->frame));
}

TEST_F(TabPageBuild, AFocusRequestForAControlOfAPageNotMadeTakesTheFocusThere) {
    const struct {
        const char *order;
        std::function<void(PagesForm &)> run;
    } cases[] = {
        {"tab then focus",
         [](PagesForm &p) {
             p.tabs.setTab(2);
             p.f.setFocus();
         }},
        {"focus then tab",
         [](PagesForm &p) {
             p.f.setFocus();
             p.tabs.setTab(2);
         }},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.order);
        fresh();
        k.run(*form);
        ui::qt::flushRedraws();
        EXPECT_EQ(win->focusWidget(), win->widgetOf(form->f));
    }
}

TEST_F(TabPageBuild, TheWindowPreviewsTheKeysOfControlsOnAPageMadeLater) {
    tabsView()->setCurrentIndex(1);
    QWidget *box = win->widgetOf(form->d);
    box->setFocus();
    ASSERT_EQ(win->focusWidget(), box);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, "q");
    QCoreApplication::sendEvent(box, &key);
    EXPECT_EQ(form->keys, std::vector<int>{'Q'});
}

TEST_F(TabPageBuild, TabGoesThroughEveryPageInReadingOrderWhateverOrderThePagesCameIn) {
    // Made out of order: page 2, then page 1 with the inner set's page.
    tabsView()->setCurrentIndex(2);
    win->widgetOf(form->e);
    const std::vector<ui::Control *> stops{&form->top, &form->tabs,  &form->a, &form->b, &form->c,
                                           &form->d,   &form->inner, &form->e, &form->f};
    std::vector<QWidget *> expected, chain;
    for (ui::Control *c : stops)
        expected.push_back(win->widgetOf(*c));
    QWidget *start = expected.front();
    for (QWidget *at = start; chain.size() < expected.size();) {
        if (std::find(expected.begin(), expected.end(), at) != expected.end()) chain.push_back(at);
        at = at->nextInFocusChain();
        if (at == start) break;
    }
    EXPECT_EQ(chain, expected);
}

// Page 1's chart cannot read its series the first time (its binder throws); pages 2 and
// 3 hold a box each.
class BrokenPageForm : public ui::Form {
public:
    BrokenPageForm() : ui::Form("BrokenPageForm") {
        move(0, 0, 9000, 7000);
        tabs.move(120, 120, 8000, 6000);
        chart.placeIn(&tabs, 1);
        chart.move(120, 400, 5000, 3000);
        chart.setSource(&source);
        PagesForm::place(g, &tabs, 2, 600);
        PagesForm::place(h, &tabs, 3, 600);
        add({&tabs, &chart, &g, &h});
    }
    struct FailsOnce : ui::ChartSource {
        mutable bool failed = false;
        int rowCount() const override {
            if (!failed) {
                failed = true;
                core::fail(QStringLiteral("Subscript out of range"));
            }
            return 0;
        }
        int seriesCount() const override { return 0; }
        double value(int, int) const override { return 0; }
        QString seriesLabel(int) const override { return {}; }
    } source;
    ui::TabControl tabs{"tabs", 4};
    ui::Chart chart{"chart"};
    ui::TextBox g{"g"}, h{"h"};
};

class BrokenPageBuild : public testing_support::QtViewsFixture {
protected:
    BrokenPageBuild() { app().debugLog.open(programFile("Debug_file.log")); }
};

TEST_F(BrokenPageBuild, APageWhoseBinderThrowsLeavesTheOtherPagesToComeAndOneLogLine) {
    auto &form = ui::form<BrokenPageForm>();
    form.show();
    ui::qt::flushRedraws();
    ui::qt::FormWindow *win = views->windowOf(form);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(form.source.failed);
    EXPECT_EQ(debugLines(), QStringList{"Error in BrokenPageForm pageSubscript out of range"});
    for (ui::TextBox *box : {&form.g, &form.h}) {
        SCOPED_TRACE(box->name().toStdString());
        const auto boxes = [win] { return int(win->findChildren<QLineEdit *>().size()); };
        const int before = boxes();
        form.tabs.setTab(box == &form.g ? 2 : 3);
        ui::qt::flushRedraws();
        EXPECT_EQ(boxes(), before + 1) << "its page was made when shown";
    }
    EXPECT_EQ(debugLines().size(), 1);
}

} // namespace
