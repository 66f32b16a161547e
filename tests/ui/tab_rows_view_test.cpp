// A tab set whose tabs do not fit one row shows every caption whole in rows of buttons
// above its pages; one that fits keeps the plain tab bar.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "support/AllWindows.h"
#include "support/AppFixture.h"
#include "support/QtViews.h"
#include "ui/Env.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/qt/QtViewHost.h"
#include "ui/qt/RedrawTick.h"

namespace {

// Checks the header of a tab set in both its forms, rows of buttons and the plain bar, against the
// model behind it. ManyTabsForm has one set too wide for a row and one that fits; TabRows shows it
// and finds the Qt widgets of its controls. Most checks change the model or send input, flush the
// redraws and then compare the QTabWidget, its "tabRowButton" children and the ui::TabControl.
// Without the flush the view may still show the state before the change. Two tests do the same on
// the real "KV_settings" window.
constexpr int kTabs = 12;
// A hidden tab has no button, so 11 of the 12 tabs show one.
constexpr int kHidden = 4;
// A disabled tab keeps its button, greyed, but Ctrl+Tab passes over it, which leaves 10 stops.
constexpr int kDisabled = 7;

class ManyTabsForm : public ui::Form {
public:
    ManyTabsForm() : ui::Form("ManyTabsForm") {
        move(0, 0, 9000, 9000);
        many.move(0, 0, 6000, 6000);
        for (int t = 0; t < kTabs; ++t)
            many.setTabCaption(t, QString("Settings page %1").arg(t));
        many.setTabVisible(kHidden, false);
        many.setTabEnabled(kDisabled, false);
        onPage.placeIn(&many, 3);
        onPage.move(120, 120, 1500, 300);
        few.move(0, 6300, 6000, 2000);
        few.setTabCaption(0, "One");
        few.setTabCaption(1, "Two");
        add({&many, &onPage, &few});
    }
    ui::TabControl many{"many", kTabs};
    ui::Label onPage{"onPage"};
    ui::TabControl few{"few", 2};
};

class TabRows : public testing_support::AppFixture {
protected:
    TabRows() {
        // The form already exists here, made by its member initializer, but the Qt views must be
        // installed before it is shown.
        views = testing_support::installQtViews();
        form.show();
        ui::qt::flushRedraws();
        window = views->windowOf(form);
    }
    // Null when the control's widget is not a QTabWidget, so callers assert on the result before
    // using it.
    QTabWidget *tabsOf(const ui::Control &c) const { return qobject_cast<QTabWidget *>(window->widgetOf(c)); }
    // The shown row button of each tab, by its caption.
    std::map<int, QToolButton *> shownButtons(QTabWidget *tabs) const {
        // Buttons are matched to tabs by their whole caption, so "Settings page 1" is not taken
        // for "Settings page 11". The captions come from form.many, so the result has meaning only
        // for that set's widget.
        std::map<int, QToolButton *> shown;
        for (auto *b : tabs->findChildren<QToolButton *>("tabRowButton"))
            for (int t = 0; t < kTabs; ++t)
                if (b->isVisibleTo(tabs) && b->text() == form.many.tabCaption(t)) shown[t] = b;
        return shown;
    }
    ui::qt::QtViewHost *views = nullptr;
    ManyTabsForm &form = ui::form<ManyTabsForm>();
    ui::qt::FormWindow *window = nullptr;
};

TEST_F(TabRows, EveryVisibleCaptionIsWholeInRowsAboveThePages) {
    QTabWidget *tabs = tabsOf(form.many);
    ASSERT_NE(tabs, nullptr);
    const auto shown = shownButtons(tabs);
    EXPECT_EQ(int(shown.size()), kTabs - 1);
    EXPECT_FALSE(shown.count(kHidden)) << "a hidden tab has no button";
    std::set<int> rows;
    int headerBottom = 0;
    for (const auto &[t, b] : shown) {
        // Mapped into the set's own coordinates, because a button's position is relative to its
        // direct parent.
        const QRect place(b->mapTo(tabs, QPoint(0, 0)), b->size());
        EXPECT_TRUE(tabs->rect().contains(place)) << t;
        // A button at least as wide as its text has room for the caption without cutting it.
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << t;
        EXPECT_EQ(b->isEnabled(), t != kDisabled) << t;
        // Buttons in one row share a y, so the number of different values is the number of rows.
        rows.insert(place.y());
        headerBottom = std::max(headerBottom, place.bottom());
    }
    EXPECT_GT(rows.size(), 1u);
    QWidget *page = tabs->widget(3);
    EXPECT_EQ(window->widgetOf(form.onPage)->parentWidget(), page);
    // The page is measured only after it is made current and the redraw is flushed, so that its
    // geometry is the one in use.
    form.many.setTab(3);
    ui::qt::flushRedraws();
    EXPECT_GT(page->mapTo(tabs, QPoint(0, 0)).y(), headerBottom) << "the page starts below the rows";
    // The page's bottom edge may fall up to 8 pixels short of the set's.
    EXPECT_GE(page->height() + page->mapTo(tabs, QPoint(0, 0)).y() + 8, tabs->height())
        << "the page takes the rest of the set";
}

TEST_F(TabRows, ARowButtonSelectsItsTabAndTheCurrentTabIsMarked) {
    QTabWidget *tabs = tabsOf(form.many);
    ASSERT_NE(tabs, nullptr);
    int clicks = 0;
    form.many.onClick = [&](int) { ++clicks; };
    // at() throws if tab 9 has no shown button, so a missing button fails the test and is not
    // passed over.
    QTest::mouseClick(shownButtons(tabs).at(9), Qt::LeftButton);
    EXPECT_EQ(form.many.tab(), 9);
    EXPECT_EQ(clicks, 1);
    // Jumps up to the last tab and back to the first; each time all shown buttons are compared, so
    // one left checked from the step before is caught.
    for (int t : {2, 11, 0}) {
        form.many.setTab(t);
        ui::qt::flushRedraws();
        EXPECT_EQ(tabs->currentIndex(), t);
        for (const auto &[shownTab, b] : shownButtons(tabs))
            EXPECT_EQ(b->isChecked(), shownTab == t) << t;
    }
    // Shown again by the model, a hidden tab gets its button.
    form.many.setTabVisible(kHidden, true);
    ui::qt::flushRedraws();
    EXPECT_TRUE(shownButtons(tabs).count(kHidden));
}

// The keys through the tabs, from a control of the page as a user presses them.
void ctrlTab(QWidget *from, bool back) {
    // Qt reports Shift+Tab as Key_Backtab with Shift still set, so going back needs another key
    // and not just another modifier.
    QKeyEvent press(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab,
                    back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    // sendEvent delivers before it returns, which the event on the stack relies on.
    QCoreApplication::sendEvent(from, &press);
}

// The page shown, its highlighted button and the model agree after every Ctrl+Tab, and a
// tab without a button (hidden, or disabled) is never a stop.
void expectCtrlTabAgrees(ui::TabControl &set, QTabWidget *tabs, const QString &who) {
    // Counted from the view's flags, while the loop below asks the model about each stop, so a
    // difference between the two shows up.
    int stops = 0;
    for (int t = 0; t < tabs->count(); ++t)
        stops += tabs->isTabVisible(t) && tabs->isTabEnabled(t);
    // With fewer than two stops there is nowhere to move to.
    if (stops < 2) return;
    for (const bool back : {false, true}) {
        std::set<int> seen;
        // Twice as many presses as tabs goes round more than once and so covers the wrap at the
        // end: 24 presses for the 10 stops of the set "many".
        for (int k = 0; k < 2 * set.tabs(); ++k) {
            // The page is fetched anew for each press, since the press before may have changed it.
            ctrlTab(tabs->currentWidget(), back);
            ui::qt::flushRedraws();
            const int t = tabs->currentIndex();
            const std::string at = who.toStdString() + " tab " + std::to_string(t) + (back ? " back" : "");
            EXPECT_EQ(set.tab(), t) << at;
            EXPECT_TRUE(set.tabVisible(t) && set.tabEnabled(t)) << at << ": a stop without a button";
            // In rows, the one pressed button is the page's.
            for (QToolButton *b : tabs->findChildren<QToolButton *>("tabRowButton"))
                if (b->isVisibleTo(tabs)) {
                    // In a set with a plain bar no row button is visible, and this check does not
                    // run.
                    EXPECT_EQ(b->isChecked(), b->text() == set.tabCaption(t)) << at;
                }
            seen.insert(t);
        }
        // Stops without a button were ruled out above, so an equal count means that none was
        // missed.
        EXPECT_EQ(int(seen.size()), stops) << who.toStdString() << ": every button is reached";
    }
}

TEST_F(TabRows, CtrlTabGoesThroughTheButtonsOnlyAndKeepsTheShownOneHighlighted) {
    QTabWidget *tabs = tabsOf(form.many);
    ASSERT_NE(tabs, nullptr);
    expectCtrlTabAgrees(form.many, tabs, "many");
}

TEST_F(TabRows, CtrlTabThroughTheTuningWindowsPagesStopsOnlyAtTheirButtons) {
    for (const auto &window : testing_support::allWindows()) {
        ui::Form &settings = window();
        if (settings.name() != "KV_settings") continue;
        settings.show();
        ui::qt::flushRedraws();
        ui::qt::FormWindow *w = views->windowOf(settings);
        ASSERT_NE(w, nullptr);
        // Sets not visible in the model are left out, as a user could not press keys in them.
        for (ui::Control *c : settings.controls())
            if (auto *set = dynamic_cast<ui::TabControl *>(c); set && set->visible())
                expectCtrlTabAgrees(*set, qobject_cast<QTabWidget *>(w->widgetOf(*c)), set->name());
        settings.hide();
    }
}

// Code may show the page of a hidden tab (a toggle between panels): its tab shows while
// it is current, so the header always marks the page below it.
TEST_F(TabRows, AHiddenTabMadeCurrentShowsItsTabUntilAnotherIsPicked) {
    // The same rule is checked in both header forms: "many" is in rows, "few" has the plain bar.
    QTabWidget *many = tabsOf(form.many), *few = tabsOf(form.few);
    ASSERT_NE(many, nullptr);
    ASSERT_NE(few, nullptr);
    form.many.setTab(kHidden);
    form.few.setTabVisible(1, false);
    form.few.setTab(1);
    ui::qt::flushRedraws();
    ASSERT_TRUE(shownButtons(many).count(kHidden));
    EXPECT_TRUE(shownButtons(many).at(kHidden)->isChecked());
    EXPECT_EQ(many->currentIndex(), kHidden);
    EXPECT_TRUE(few->isTabVisible(1));
    EXPECT_EQ(few->tabBar()->currentIndex(), 1);
    // right() is the last pixel of tab 0, so tab 1 must begin on the very next one.
    EXPECT_EQ(few->tabBar()->tabRect(1).x(), few->tabBar()->tabRect(0).right() + 1) << "in its place";

    // The two sets are left in different ways, one by key and one from code. From the hidden tab 4
    // the key leads to 5, which is neither hidden nor disabled.
    ctrlTab(many->currentWidget(), false);
    form.few.setTab(0);
    ui::qt::flushRedraws();
    EXPECT_EQ(form.many.tab(), kHidden + 1);
    EXPECT_FALSE(shownButtons(many).count(kHidden)) << "hidden again once left";
    EXPECT_FALSE(few->isTabVisible(1));
    // Showing the tab while it was current was the view's doing alone; the model's flag did not
    // change.
    EXPECT_FALSE(form.many.tabVisible(kHidden)) << "the model's tab stays hidden";
}

TEST_F(TabRows, ATabSetThatFitsKeepsItsPlainBar) {
    QTabWidget *tabs = tabsOf(form.few);
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->tabBar()->isVisibleTo(tabs));
    // Row buttons may exist in a set that fits, as long as none is shown.
    for (auto *b : tabs->findChildren<QToolButton *>("tabRowButton"))
        EXPECT_FALSE(b->isVisibleTo(tabs));
    EXPECT_EQ(tabs->tabBar()->tabText(1), "Two");
}

// A redraw passes on only what changed, but the rows still follow a new width or caption.
TEST_F(TabRows, TheRowsFollowTheSetsWidthAndCaptions) {
    QTabWidget *tabs = tabsOf(form.few);
    ASSERT_NE(tabs, nullptr);
    // One visible row button is enough to tell that the set has changed to rows.
    const auto inRows = [&] {
        for (auto *b : tabs->findChildren<QToolButton *>("tabRowButton"))
            if (b->isVisibleTo(tabs)) return true;
        return false;
    };
    // 99 characters, too many for one row even at the full width of 6000.
    const QString longCaption = QString("A caption far wider than the set ").repeated(3);
    struct Case {
        const char *what;
        std::function<void(ui::TabControl &)> change;
        bool rows;
    };
    // The order matters, as each case starts from what the one before left: setting the same
    // caption again must keep the rows, and only the short caption brings the bar back.
    const Case cases[] = {
        {"narrowed", [](ui::TabControl &t) { t.setWidth(900); }, true},
        {"widened again", [](ui::TabControl &t) { t.setWidth(6000); }, false},
        {"a caption grown", [&](ui::TabControl &t) { t.setTabCaption(1, longCaption); }, true},
        {"the same caption set again", [&](ui::TabControl &t) { t.setTabCaption(1, longCaption); }, true},
        {"the caption short again", [](ui::TabControl &t) { t.setTabCaption(1, "Two"); }, false},
    };
    for (const Case &c : cases) {
        c.change(form.few);
        ui::qt::flushRedraws();
        EXPECT_EQ(inRows(), c.rows) << c.what;
        EXPECT_EQ(tabs->tabText(1), form.few.tabCaption(1)) << c.what;
    }
}

// The tuning settings' pages were placed for a short header: in rows, the controls of
// every tab still lie within their page, in normal and in development mode.
TEST_F(TabRows, TheTuningSettingsControlsStayWithinTheirPages) {
    for (const auto &window : testing_support::allWindows()) {
        ui::Form &settings = window();
        if (settings.name() != "KV_settings") continue;
        settings.show();
        ui::qt::FormWindow *w = views->windowOf(settings);
        ASSERT_NE(w, nullptr);
        for (ui::Control *c : settings.controls()) {
            auto *set = dynamic_cast<ui::TabControl *>(c);
            if (!set) continue;
            auto *tabs = qobject_cast<QTabWidget *>(w->widgetOf(*c));
            ASSERT_NE(tabs, nullptr);
            // "not used" tabs stay hidden in both modes, and "Development" shows only in the
            // second. More visible tabs can mean more rows and so a lower page.
            for (const bool development : {false, true}) {
                for (int t = 0; t < set->tabs(); ++t) {
                    const QString caption = set->tabCaption(t);
                    set->setTabVisible(t, caption != "not used" && (development || caption != "Development"));
                }
                // A loop of its own, so that the visibility of every tab is settled before the
                // first page is measured.
                for (int t = 0; t < set->tabs(); ++t) {
                    if (!set->tabVisible(t)) continue;
                    set->setTab(t);
                    ui::qt::flushRedraws();
                    const QRect page = tabs->widget(t)->rect();
                    for (const ui::Control *k : settings.controls()) {
                        // Only controls placed directly on this tab count. Those inside a frame
                        // have the frame as their container and are skipped.
                        if (k->container() != c || k->containerTab() != t || !k->visible()) continue;
                        if (const QWidget *kw = w->widgetOf(*k)) {
                            // geometry() is relative to the parent widget, here the page, so it
                            // can be held against the page's own rect, which starts at 0, 0.
                            EXPECT_TRUE(page.contains(kw->geometry()))
                                << k->name().toStdString() << " on tab " << t
                                << (development ? " (development)" : "");
                        }
                    }
                }
            }
        }
        settings.hide();
    }
}

} // namespace
