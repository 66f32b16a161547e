// Keys, mouse and Tab through the views of every form: key down, character and up with
// the auto-repeat of a held key, the window's preview of its controls' keys, mouse
// events in twips on forms and tab sets, the order of Tab, and the keys of a scroll bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFocusFrame>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>

#include "support/AllWindows.h"
#include "support/AppFixture.h"
#include "support/QtViews.h"
#include "ui/ScrollBar.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

// Writes what reaches it into `events` as text, so a test compares the whole sequence: a missing,
// extra or misplaced event fails.
class InputForm : public ui::Form {
public:
    InputForm() : ui::Form("InputForm") {
        move(0, 0, 9000, 6000);
        // Declared out of reading order: WRITE's row comes first.
        write.move(1500, 150, 1200, 375);
        write.setCaption("WRITE");
        read.move(150, 150, 1200, 375);
        read.setCaption("READ");
        text.move(150, 750, 2000, 315);
        bar.move(150, 1200, 3000, 255);
        bar.setRange(0, 100);
        bar.setSmallChange(1);
        bar.setLargeChange(10);
        tabs.move(4500, 1500, 4000, 3000);
        bar.onChange = [this] { ++barChanges; };
        // The order is button, shift state, x, y: a right press with Shift at 150, 350 pixels
        // reads "form down 2 1 2250 5250".
        mouse.onMouseDown = [this](int b, int s, int x, int y) {
            events << QString("form down %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
        };
        mouse.onMouseUp = [this](int b, int s, int x, int y) {
            events << QString("form up %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
        };
        tabs.mouse.onMouseDown = [this](int b, int, int x, int y) {
            events << QString("tabs down %1 %2 %3").arg(b).arg(x).arg(y);
        };
        add({&write, &read, &text, &bar, &tabs});
    }
    // A test switches `preview` after the window is shown, so the view has to ask again instead of
    // keeping the first answer.
    bool previewsKeys() const override { return preview; }
    void Form_KeyDown(int code, int shift, bool repeat) override {
        events << QString("down %1 %2%3").arg(code).arg(shift).arg(repeat ? " repeat" : "");
    }
    void Form_KeyPress(int ascii) override { events << QString("press %1").arg(ascii); }
    void Form_KeyUp(int code, int shift) override { events << QString("up %1 %2").arg(code).arg(shift); }

    ui::CommandButton write{"write"}, read{"read"};
    ui::TextBox text{"text"};
    ui::ScrollBar bar{"bar"};
    ui::TabControl tabs{"tabs", 2};
    bool preview = false;
    int barChanges = 0;
    QStringList events;
};

class WindowInput : public testing_support::QtViewsFixture {
protected:
    // The base fixture is built before this form is loaded, so the views are there when it is
    // shown; windowOf comes after show.
    WindowInput() : f(ui::form<InputForm>()) {
        f.show();
        win = views->windowOf(f);
    }
    // `repeat` becomes the event's auto-repeat flag, which tells a held key's pairs from real
    // presses and releases.
    static void send(QWidget *to, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers mods,
                     bool repeat = false, const QString &text = {}) {
        QKeyEvent e(type, key, mods, text, repeat);
        QCoreApplication::sendEvent(to, &e);
    }
    InputForm &f;
    ui::qt::FormWindow *win = nullptr;
};

TEST_F(WindowInput, AHeldKeyRepeatsItsDownAndPressAndIsReleasedOnce) {
    // X11's auto-repeat: release-press pairs flagged as repeats, then one real release.
    send(win, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, false, "a");
    send(win, QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, true, "a");
    send(win, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, true, "a");
    send(win, QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, false, "a");
    // Four events give five entries: the first press gives a down and a character (65 for the key,
    // 97 for a), the repeat release gives nothing, the repeat press gives both again, and the last
    // release gives the up.
    EXPECT_EQ(f.events, (QStringList{"down 65 0", "press 97", "down 65 0 repeat", "press 97", "up 65 0"}));
}

TEST_F(WindowInput, CtrlDIsCharacterFourWhateverTextTheEventCarries) {
    // The text is empty, so the character has to come from the key: D is the fourth letter, hence
    // 4. The 2 after 68 is the Ctrl state.
    send(win, QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier, false, "");
    EXPECT_EQ(f.events, (QStringList{"down 68 2", "press 4"}));
}

TEST_F(WindowInput, AWindowThatPreviewsKeysSeesItsControlsKeysOnceAndPassesThemOn) {
    QWidget *text = win->widgetOf(f.text);
    text->setFocus();
    ASSERT_EQ(win->focusWidget(), text);
    send(text, QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, false, "x");
    EXPECT_TRUE(f.events.isEmpty()) << "without preview the control keeps its keys";
    f.preview = true;
    send(text, QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, false, "y");
    // F9 has no character, so it gives just a down. The box ignores it and Qt passes it up to the
    // window, where it must not be recorded a second time.
    send(text, QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
    EXPECT_EQ(f.events, (QStringList{"down 89 0", "press 121", "down 120 0"}))
        << "F9, which the box leaves to the window, is seen once";
    // The text is read after a redraw, so a redraw that put an older text back would show too.
    ui::qt::flushRedraws();
    EXPECT_EQ(f.text.text(), "xy") << "the control still gets the key";
}

TEST_F(WindowInput, MouseEventsOnTheFormAndOnATabSetComeInTwips) {
    QWidget *central = win->centralWidget();
    // A spot clear of the form's controls. At 15 twips a pixel, 150 gives 2250 and 350 gives 5250.
    const QPoint at(150, 350);
    QMouseEvent press(QEvent::MouseButtonPress, at, central->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(central, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, central->mapToGlobal(at), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(central, &release);
    QWidget *tabs = win->widgetOf(f.tabs);
    // Counted from the tab set's own corner: 10 and 100 give 150 and 1500, without its place on
    // the form. No "form down" may come with it.
    const QPoint inTabs(10, 100);
    QMouseEvent onTabs(QEvent::MouseButtonPress, inTabs, tabs->mapToGlobal(inTabs), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tabs, &onTabs);
    EXPECT_EQ(f.events,
              (QStringList{"form down 2 1 2250 5250", "form up 2 0 2250 5250", "tabs down 1 150 1500"}));
}

TEST_F(WindowInput, TabGoesThroughTheControlsInReadingOrder) {
    // READ and WRITE share the top 150, so the left one comes first; the text at 750 and the bar
    // at 1200 follow. The form adds WRITE before READ, so plain adding order would fail.
    QWidget *read = win->widgetOf(f.read), *write = win->widgetOf(f.write), *text = win->widgetOf(f.text),
            *bar = win->widgetOf(f.bar);
    EXPECT_EQ(read->nextInFocusChain(), write);
    EXPECT_EQ(write->nextInFocusChain(), text);
    EXPECT_EQ(text->nextInFocusChain(), bar) << "a scroll bar takes the focus";
}

TEST_F(WindowInput, AFocusedScrollBarMovesByItsChangesOnArrowAndPageKeys) {
    auto *bar = qobject_cast<QScrollBar *>(win->widgetOf(f.bar));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->focusPolicy() & Qt::TabFocus);
    // From 0 the page key adds the large change for 10, the arrow adds 1 for 11, and page up takes
    // 10 off for 1.
    send(bar, QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_EQ(f.bar.value(), 10);
    send(bar, QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(f.bar.value(), 11);
    send(bar, QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    EXPECT_EQ(f.bar.value(), 1);
    EXPECT_EQ(f.barChanges, 3) << "each key runs the bar's handler like a click";
}

TEST_F(WindowInput, AControlAskingForTheFocusGetsItAtTheNextRedraw) {
    ui::qt::flushRedraws();
    QWidget *text = win->widgetOf(f.text), *bar = win->widgetOf(f.bar);
    EXPECT_NE(win->focusWidget(), bar) << "a new view takes no focus";
    f.bar.setFocus();
    ui::qt::flushRedraws();
    EXPECT_EQ(win->focusWidget(), bar);
    // Asking twice before one flush must end the same as asking once.
    f.text.setFocus();
    f.text.setFocus();
    ui::qt::flushRedraws();
    EXPECT_EQ(win->focusWidget(), text);
    f.bar.setValue(5); // any other redraw of the bar leaves the focus where it is
    ui::qt::flushRedraws();
    EXPECT_EQ(win->focusWidget(), text);
}

// A control Tab can go to besides `w` in its window.
bool hasAnotherStop(QWidget *w) {
    // The focus chain is a ring, so the walk ends when it comes back to `w`. Widgets on it that
    // are hidden, disabled, in another window or closed to Tab do not count as stops.
    for (QWidget *at = w->nextInFocusChain(); at && at != w; at = at->nextInFocusChain())
        if (at->window() == w->window() && at->isVisible() && at->isEnabled() &&
            (at->focusPolicy() & Qt::TabFocus))
            return true;
    return false;
}

// Tab leaves every multi-line box of every window for the next control: none takes a tab
// character, so a user never gets stuck in one without the mouse.
TEST_F(WindowInput, TabLeavesEveryMultiLineTextBox) {
    // Counts the boxes really tried by key: the skips below could otherwise leave the test passing
    // without a single Tab sent.
    int tried = 0;
    for (const auto &window : testing_support::allWindows()) {
        ui::Form &form = window();
        form.show();
        ui::qt::flushRedraws();
        ui::qt::FormWindow *w = views->windowOf(form);
        ASSERT_NE(w, nullptr);
        for (const ui::Control *c : form.controls()) {
            auto *box = qobject_cast<QPlainTextEdit *>(w->widgetOf(*c));
            if (!box) continue;
            const std::string who =
                (form.name() + "." + c->name() + "(" + QString::number(c->index()) + ")").toStdString();
            // The setting is checked on hidden and disabled boxes too; the key is tried just on
            // those that can take the focus and have somewhere to send it.
            EXPECT_TRUE(box->tabChangesFocus()) << who;
            if (!box->isVisible() || !box->isEnabled() || !hasAnotherStop(box)) continue;
            box->setFocus();
            // A box that did not get the focus would pass the check after Tab without having moved
            // anything.
            if (w->focusWidget() != box) continue;
            const QString before = box->toPlainText();
            // The key carries its tab character, so a box that takes tabs would change its text.
            send(box, QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, false, QStringLiteral("\t"));
            EXPECT_NE(w->focusWidget(), box) << who;
            EXPECT_EQ(box->toPlainText(), before) << who;
            ++tried;
        }
        form.hide();
    }
    EXPECT_GT(tried, 5) << "boxes shown with their windows were tried by key";
}

// The control the keys go to carries a mark around it that nobody can miss.
TEST_F(WindowInput, TheFocusedControlCarriesAVisibleMark) {
    // QApplication::focusWidget stays null while no window of the program is active, so activation
    // has to come through first.
    win->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), win) << "the window must be active to take the focus";
    for (ui::Control *c : std::initializer_list<ui::Control *>{&f.read, &f.write, &f.text, &f.bar}) {
        QWidget *target = win->widgetOf(*c);
        target->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), target) << c->name().toStdString();
        // One frame serves the whole window and moves with the focus, so the count stays 1 for
        // each control.
        const auto marks = win->findChildren<QFocusFrame *>();
        ASSERT_EQ(marks.size(), 1);
        QFocusFrame *mark = marks.front();
        EXPECT_TRUE(mark->isVisible()) << c->name().toStdString();
        EXPECT_EQ(mark->widget(), target) << c->name().toStdString();
        // With the same parent, both geometries are in the same coordinates, which the comparisons
        // below need.
        EXPECT_EQ(mark->parentWidget(), target->parentWidget());
        EXPECT_TRUE(mark->geometry().contains(target->geometry())) << c->name().toStdString();
        EXPECT_GT(mark->geometry().width(), target->geometry().width())
            << "the ring lies outside the control";
        // Drawn in the highlight colour, solid: a pixel of the ring left of the control.
        const QImage drawn = mark->grab().toImage();
        // Column 0 is the frame's left edge, outside the control, and half height keeps clear of
        // the corners.
        const QColor ring = drawn.pixelColor(0, mark->height() / 2);
        EXPECT_EQ(ring, mark->palette().color(QPalette::Active, QPalette::Highlight))
            << c->name().toStdString();
    }
}

} // namespace
