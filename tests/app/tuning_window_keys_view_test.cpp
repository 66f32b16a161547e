// The tuning window by keys from the program's start: F2 opens it, Ctrl+Tab walks its pages
// wherever the focus is, Escape closes it as its close box does, Tab passes the boxes that
// only show a value. The tuning window and the guide stay in front of the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>

#include "guide/KV_AutoSetup_frm.h"
#include "image/ImageState.h"
#include "settings/KV_settings.h"
#include "support/FreshInstall.h"
#include "support/QtViews.h"
#include "ui/Shortcuts.h"
#include "ui/WindowPort.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

class TuningWindowKeys : public testing_support::FreshInstallFixture {
protected:
    TuningWindowKeys()
        : views(testing_support::installQtViews()), main(startProgram()),
          tuning(ui::form<settings::KV_settings>()) {
        ui::qt::flushRedraws();
    }
    // F2 on the main window, as a user opens the tuning window.
    ui::qt::FormWindow &pressF2() {
        EXPECT_TRUE(ui::fireShortcut(main.form(), QKeySequence(Qt::Key_F2)));
        ui::qt::flushRedraws();
        ui::qt::FormWindow *w = views->windowOf(tuning);
        if (!w) throw std::runtime_error("no tuning window");
        return *w;
    }
    // A key typed where the tuning window's focus is (the window itself without one).
    void key(ui::qt::FormWindow &w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget *to = w.focusWidget() ? w.focusWidget() : &w;
        QKeyEvent press(QEvent::KeyPress, k, mods);
        QCoreApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, k, mods);
        QCoreApplication::sendEvent(to, &release);
        ui::qt::flushRedraws();
    }
    void focus(ui::qt::FormWindow &w, const ui::Control &c) {
        QWidget *widget = w.widgetOf(c);
        ASSERT_NE(widget, nullptr);
        widget->setFocus();
        // A tab set hands the focus to its bar.
        ASSERT_TRUE(w.focusWidget() == widget || widget->isAncestorOf(w.focusWidget()))
            << c.name().toStdString();
    }
    ui::TabControl &pages() { return tuning.tabs().KV_Settings_SSTab; }
    std::vector<int> shownTabs() {
        std::vector<int> out;
        for (int t = 0; t < pages().tabs(); ++t)
            if (pages().tabVisible(t)) out.push_back(t);
        return out;
    }

    ui::qt::QtViewHost *views;
    mainwin::MainWindowParts main;
    settings::KV_settings &tuning;
};

TEST_F(TuningWindowKeys, AfterF2CtrlTabWalksThePagesWhereverTheFocusIs) {
    ui::qt::FormWindow &w = pressF2();
    ASSERT_TRUE(tuning.shown());
    // Where the window manager leaves the keys after F2, and a bar on the page.
    const ui::Control *starts[] = {&tuning.tabs().OK, &tuning.tabs().scroll.byIndex(17)};
    for (const ui::Control *start : starts) {
        SCOPED_TRACE(start->name().toStdString());
        pages().setTab(10);
        ui::qt::flushRedraws();
        focus(w, *start);
        const std::vector<int> shown = shownTabs();
        std::vector<int> walked;
        for (size_t i = 0; i < shown.size(); ++i) {
            key(w, Qt::Key_Tab, Qt::ControlModifier);
            walked.push_back(pages().tab());
        }
        std::vector<int> sorted = walked;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, shown) << "every page with a button once, none hidden";
        EXPECT_EQ(walked.back(), 10) << "round to where it started";
        EXPECT_EQ(walked.front(),
                  shown[size_t(std::find(shown.begin(), shown.end(), 10) - shown.begin() + 1)]);
        key(w, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(pages().tab(), shown[size_t(std::find(shown.begin(), shown.end(), 10) - shown.begin() - 1)])
            << "Ctrl+Shift+Tab goes back";
    }
}

TEST_F(TuningWindowKeys, EscapeClosesTheWindowAsItsCloseBoxDoes) {
    struct Case {
        const char *name;
        std::function<void(ui::qt::FormWindow &)> close;
    };
    const Case cases[] = {
        {"Escape on OK",
         [&](ui::qt::FormWindow &w) {
             focus(w, tuning.tabs().OK);
             key(w, Qt::Key_Escape);
         }},
        {"Escape on a bar",
         [&](ui::qt::FormWindow &w) {
             focus(w, tuning.tabs().scroll.byIndex(17));
             key(w, Qt::Key_Escape);
         }},
        {"the close box",
         [](ui::qt::FormWindow &w) {
             QCloseEvent e;
             QCoreApplication::sendEvent(&w, &e);
             ui::qt::flushRedraws();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ui::qt::FormWindow &w = pressF2();
        pages().setTab(10);
        ui::qt::flushRedraws();
        const uint8_t before = image::imageState().CardBytes[17];
        c.close(w);
        EXPECT_FALSE(tuning.shown());
        EXPECT_TRUE(ui::forms().loaded<settings::KV_settings>()) << "hidden, not closed";
        EXPECT_EQ(pages().tab(), 10) << "its page stays for the next F2";
        EXPECT_EQ(image::imageState().CardBytes[17], before) << "nothing changed on the way";
        EXPECT_TRUE(main.form().shown());
    }
    // Keys with Escape are the controls' or nobody's.
    ui::qt::FormWindow &w = pressF2();
    focus(w, tuning.tabs().OK);
    key(w, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(tuning.shown());
}

TEST_F(TuningWindowKeys, TabNeverStopsOnABoxThatOnlyShowsAValue) {
    ui::qt::FormWindow &w = pressF2();
    int bars = 0;
    for (int t : shownTabs()) {
        SCOPED_TRACE(pages().tabCaption(t).toStdString());
        pages().setTab(t);
        ui::qt::flushRedraws();
        focus(w, pages());
        QWidget *first = w.focusWidget();
        for (int i = 0; i < 200; ++i) {
            key(w, Qt::Key_Tab);
            QWidget *at = w.focusWidget();
            if (!at || at == first) break;
            auto *box = qobject_cast<QLineEdit *>(at);
            EXPECT_FALSE(box && box->isReadOnly()) << "Tab stopped on a value box at " << i;
            if (qobject_cast<QScrollBar *>(at)) ++bars;
        }
    }
    EXPECT_GT(bars, 50) << "the walk went down the pages' bars";
    // A value box still takes a click, so its text can be selected and copied.
    QWidget *value = w.widgetOf(tuning.tabs().scroll_text.byIndex(17));
    EXPECT_TRUE(value->focusPolicy() & Qt::ClickFocus);
}

TEST_F(TuningWindowKeys, TheTuningWindowAndTheGuideStayInFrontOfTheMainWindow) {
    main.form().setWindowState(ui::WindowState::Maximized);
    ui::qt::flushRedraws();
    pressF2();
    ui::Form &guide = ui::windowPort().otherWindow(ui::OtherWindow::AutoSetup);
    guide.show();
    ui::qt::flushRedraws();
    ui::qt::FormWindow *mainWindow = views->windowOf(main.form());
    ASSERT_NE(mainWindow, nullptr);
    // A click on the main window makes it the active one.
    mainWindow->activateWindow();
    QApplication::setActiveWindow(mainWindow);
    QCoreApplication::processEvents();
    for (ui::Form *f : {static_cast<ui::Form *>(&tuning), &guide}) {
        SCOPED_TRACE(f->name().toStdString());
        ui::qt::FormWindow *w = views->windowOf(*f);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(w->parentWidget(), mainWindow) << "the main window's own";
        EXPECT_EQ(w->windowType(), Qt::Dialog);
        // Shown again (F2, the guide's menu entry) it stays so.
        f->hide();
        f->show();
        ui::qt::flushRedraws();
        EXPECT_EQ(views->windowOf(*f)->parentWidget(), mainWindow);
    }
}

} // namespace
