// The guide by keyboard alone, through its window: Tab leaves the step text for the
// buttons, Space presses them, and the text takes no key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "guide/GuideFixture.h"
#include "guide/GuideSteps.h"
#include "support/QtViews.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

class GuideKeyboard : public testing_support::GuideFixture {
protected:
    GuideKeyboard() : views(testing_support::installQtViews()) {}

    // Where a key typed into the guide goes.
    QWidget *focused() const { return win->focusWidget(); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {}) {
        QWidget *to = focused() ? focused() : win;
        QKeyEvent press(QEvent::KeyPress, k, mods, text);
        QCoreApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, k, mods, text);
        QCoreApplication::sendEvent(to, &release);
        ui::qt::flushRedraws();
    }
    // Tab (or Shift+Tab) until `target` has the focus; false when it never comes.
    bool tabTo(const ui::Control &target, bool back = false) {
        QWidget *want = win->widgetOf(target);
        for (int i = 0; i < 80 && focused() != want; ++i)
            key(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        return focused() == want;
    }

    ui::qt::QtViewHost *views;
    ui::qt::FormWindow *win = nullptr;
};

TEST_F(GuideKeyboard, TheStepsRunToTheLastAndBackByKeyboardOnly) {
    auto &g = guide();
    g.show();
    ui::qt::flushRedraws();
    win = views->windowOf(g);
    ASSERT_NE(win, nullptr);
    QWidget *text = win->widgetOf(g.Autosetup_guidetext);
    text->setFocus();
    ASSERT_EQ(focused(), text);

    // Keys in the step text change nothing; Tab leaves it.
    const QString stepOne = g.Autosetup_guidetext.text();
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(g.Autosetup_guidetext.text(), stepOne);
    key(Qt::Key_Tab);
    EXPECT_NE(focused(), text) << "Tab moves on";

    const int last = guide::stepCount(false) - 1; // the next one closes the guide
    ASSERT_TRUE(tabTo(g.Autosetup_next[0]));
    while (g.AutoSetup_step < last) {
        const int before = g.AutoSetup_step;
        key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        ASSERT_EQ(g.AutoSetup_step, before + 1) << "Space on Next step, at step " << before;
        // The step's own text, whole, first (the fuel step may add a word on the map it replaces).
        EXPECT_TRUE(g.Autosetup_guidetext.text().startsWith(guide::stepText(false, g.AutoSetup_step)));
        // A step may show other windows: the keys stay with the guide's button.
        ASSERT_TRUE(tabTo(g.Autosetup_next[0])) << "at step " << g.AutoSetup_step;
    }
    ASSERT_TRUE(tabTo(g.Autosetup_next[1], true));
    while (g.AutoSetup_step > 1) {
        const int before = g.AutoSetup_step;
        key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        ASSERT_EQ(g.AutoSetup_step, before - 1) << "Space on Previous step, at step " << before;
        ASSERT_TRUE(tabTo(g.Autosetup_next[1], true)) << "at step " << g.AutoSetup_step;
    }
    EXPECT_EQ(g.Autosetup_guidetext.text(), stepOne);
}

} // namespace
