// A window whose form unloads inside one of its handlers (the splash on a key, any window
// by its close box) still gets the rest of that input: the key's release, the mouse's
// release, a double click, the wheel, a drop. None of it may reach the form or its
// controls, which are gone; the program goes on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <typeindex>

#include "core/CoreState.h"
#include "mainwin/frmSplash.h"
#include "support/AllWindows.h"
#include "support/QtViews.h"
#include "ui/Env.h"
#include "ui/HandlerScope.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

// What reached a form after its unload; the forms count here, never in themselves.
int lateEvents = 0;

// Unloads itself in the one handler that `by` picks, while the handlers that input could still
// reach afterwards call late().
class Unloading : public ui::Form {
public:
    enum class By { Key, Mouse, Button, TextKey };
    // Static because ui::form creates the form without arguments: a test sets it first, then loads
    // the form.
    static inline By by = By::Key;

    Unloading() : ui::Form("Unloading") {
        move(0, 0, 6000, 4000);
        button.move(150, 150, 1500, 450);
        text.move(150, 900, 2000, 315);
        button.onClick = [this] { leave(By::Button); };
        button.onMouseUp = [this](int, int) { late(); };
        text.onKeyPress = [this](int &) { leave(By::TextKey); };
        text.onKeyUp = [this](int, int) { late(); };
        // Catches the typed character landing in the box after its key handler has unloaded the
        // form.
        text.onChange = [this] { late(); };
        mouse.onMouseDown = [this](int, int, int, int) { leave(By::Mouse); };
        mouse.onMouseUp = [this](int, int, int, int) { late(); };
        add({&button, &text});
    }
    // Lets a test see that the form was destroyed, not just hidden, without touching the dead
    // object.
    ~Unloading() override { gone = true; }
    // Keys sent to the text box pass Form_KeyPress too; with `by` at TextKey, leave(By::Key)
    // returns at once and the key goes on to the box.
    bool previewsKeys() const override { return true; }
    bool acceptsDroppedFiles() const override { return true; }
    void Form_KeyPress(int) override { leave(By::Key); }
    void Form_KeyUp(int, int) override { late(); }
    void Form_OLEDragDrop(const QStringList &) override { late(); }

    ui::CommandButton button{"button"};
    ui::TextBox text{"text"};
    bool left = false;
    static inline bool gone = false;

private:
    // Handlers that `by` did not pick do nothing here. `left` is set before the unload, because
    // the unload can take this object with it.
    void leave(By how) {
        if (how != by) return;
        left = true;
        ui::forms().unload<Unloading>();
    }
    // Input that arrives before the unload is ordinary and is not counted.
    void late() {
        if (left) ++lateEvents;
    }
};

class UnloadedWindowEvents : public testing_support::QtViewsFixture {
protected:
    UnloadedWindowEvents() { lateEvents = 0; }

    // sendEvent delivers before it returns, so the handlers have run, and a form may have
    // unloaded, by the time the caller goes on.
    static void key(QWidget *to, QEvent::Type type, Qt::Key k, const QString &text = {}) {
        QKeyEvent e(type, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(to, &e);
    }
    // Qt's buttons() is the state after the event: still held on a press, none on the release of
    // the one button down.
    static void mouse(QWidget *to, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint at(5, 5);
        QMouseEvent e(type, at, to->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
        QCoreApplication::sendEvent(to, &e);
    }
    // Starts with the release of the Q that some cases pressed, then sends a fresh key, the
    // mouse's release, press and double click, and one wheel notch (120 eighths of a degree, 15
    // degrees).
    static void rest(QWidget *to) {
        key(to, QEvent::KeyRelease, Qt::Key_Q, "q");
        key(to, QEvent::KeyPress, Qt::Key_W, "w");
        key(to, QEvent::KeyRelease, Qt::Key_W, "w");
        mouse(to, QEvent::MouseButtonRelease);
        mouse(to, QEvent::MouseButtonPress);
        mouse(to, QEvent::MouseButtonDblClick);
        mouse(to, QEvent::MouseButtonRelease);
        const QPoint at(5, 5);
        QWheelEvent wheel(at, to->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(to, &wheel);
    }
    static void drop(QWidget *to) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/late.vpj"))});
        QDropEvent e(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &e);
    }
    // Everything that still arrives, at the window and at each of its widgets.
    static void everythingElse(ui::qt::FormWindow *win, const std::vector<QPointer<QWidget>> &widgets) {
        rest(win);
        drop(win);
        // A QPointer turns null when its widget is deleted, so a widget that went away during the
        // earlier input is passed over.
        for (const QPointer<QWidget> &w : widgets)
            if (w) rest(w);
    }
    // Runs the pending deleteLater deletions for all objects and leaves other posted events
    // queued.
    static void deleteLaterNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(UnloadedWindowEvents, TheRestOfTheInputThatUnloadedAWindowReachesNothing) {
    using By = Unloading::By;
    const struct {
        const char *what;
        By by;
    } cases[] = {{"a key on the window", By::Key},
                 {"a click on the window", By::Mouse},
                 {"a button's click", By::Button},
                 {"a key in a text box", By::TextKey}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Unloading::by = c.by;
        // The last round's destructor left this true; without the reset the check below would pass
        // with no unload.
        Unloading::gone = false;
        Unloading &f = ui::form<Unloading>();
        f.show();
        QPointer<ui::qt::FormWindow> win = views->windowOf(f);
        ASSERT_TRUE(win);
        // Collected while the form lives: widgetOf takes its controls, and `f` dangles after the
        // unload. From there on the round uses just the window, these pointers and the statics.
        const std::vector<QPointer<QWidget>> widgets = {win->widgetOf(f.button), win->widgetOf(f.text),
                                                        win->centralWidget()};
        QWidget *button = win->widgetOf(f.button), *text = win->widgetOf(f.text);
        switch (c.by) {
        case By::Key:
            key(win, QEvent::KeyPress, Qt::Key_Q, "q");
            break;
        case By::Mouse:
            mouse(win->centralWidget(), QEvent::MouseButtonPress);
            break;
        case By::Button:
            mouse(button, QEvent::MouseButtonPress);
            // A click is complete at the release, so this is the event during which the form
            // unloads.
            mouse(button, QEvent::MouseButtonRelease);
            break;
        case By::TextKey:
            text->setFocus();
            key(text, QEvent::KeyPress, Qt::Key_Q, "q");
            break;
        }
        ASSERT_TRUE(Unloading::gone) << "the form unloaded in its handler";
        ASSERT_FALSE(ui::forms().loaded<Unloading>());
        everythingElse(win, widgets);
        EXPECT_EQ(lateEvents, 0);
        // The window outlives its form until this runs, so the input above still had somewhere to
        // go. Running it earlier would delete the receivers and leave nothing tested.
        deleteLaterNow();
        EXPECT_FALSE(win) << "the window goes once the loop gets to it";
    }
    // The program goes on: a new window of the kind loads, shows and takes its keys.
    Unloading::by = By::Button;
    // With `by` at Button, the Q below reaches Form_KeyPress but does not unload, so the form must
    // still be loaded after it.
    Unloading &again = ui::form<Unloading>();
    again.show();
    key(views->windowOf(again), QEvent::KeyPress, Qt::Key_Q, "q");
    EXPECT_TRUE(ui::forms().loaded<Unloading>());
}

TEST_F(UnloadedWindowEvents, AKeyOnTheSplashClosesItAndItsReleaseAndClicksReachNothing) {
    // As the start-up leaves it: shown, and a key pressed while it pumps events.
    const ui::HandlerScope starting;
    auto &splash = ui::form<mainwin::frmSplash>();
    splash.show();
    QPointer<ui::qt::FormWindow> win = views->windowOf(splash);
    ASSERT_TRUE(win);
    std::vector<QPointer<QWidget>> widgets{win->centralWidget()};
    // Controls without a widget give null and are left out.
    for (const ui::Control *c : splash.controls())
        if (QWidget *w = win->widgetOf(*c)) widgets.emplace_back(w);
    // Ctrl+Q carries character 17 (hex 11), Q being the 17th letter.
    QKeyEvent ctrlQ(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier, QStringLiteral("\x11"));
    QCoreApplication::sendEvent(win, &ctrlQ);
    ASSERT_FALSE(ui::forms().loaded<mainwin::frmSplash>());
    everythingElse(win, widgets);
    deleteLaterNow();
    EXPECT_FALSE(win);
    // The start-up's own unload of the splash finds nothing to do.
    ui::forms().unload<mainwin::frmSplash>();
}

TEST_F(UnloadedWindowEvents, EveryWindowClosedByItsCloseBoxTakesNoMoreInput) {
    // At exit the windows that otherwise hide close for good.
    app().core.Exiting = true;
    for (const auto &window : testing_support::allWindows()) {
        ui::Form &form = window();
        const std::string name = form.name().toStdString();
        // Name and type are taken now because closing may destroy the form. typeid on the
        // reference gives the actual form class, which is what loadedTypes is searched for.
        const std::type_index type = typeid(form);
        form.show();
        QPointer<ui::qt::FormWindow> win = views->windowOf(form);
        ASSERT_TRUE(win) << name;
        std::vector<QPointer<QWidget>> widgets{win->centralWidget()};
        for (const ui::Control *c : form.controls())
            if (QWidget *w = win->widgetOf(*c)) widgets.emplace_back(w);
        win->close();
        const auto loaded = ui::forms().loadedTypes();
        if (std::find(loaded.begin(), loaded.end(), type) != loaded.end()) continue; // it stays
        everythingElse(win, widgets);
        deleteLaterNow();
        EXPECT_FALSE(win) << name;
    }
}

} // namespace
