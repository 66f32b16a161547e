// A dialog stays in front of the window it was opened from: a click on that window (the
// maximised main window, its controls disabled meanwhile) does not put it behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <stdexcept>

#include "logwin/KV_Log.h"
#include "logwin/Online_dialog.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/frmSplash.h"
#include "support/QtViews.h"

namespace {

// Shows the main window and runs the event loop once before the test body, so its FormWindow can
// already be looked up as an owner.
class WindowOwner : public testing_support::QtViewsFixture {
protected:
    WindowOwner() : main(mainwin::MainWindowParts::built().form()) {
        main.show();
        QCoreApplication::processEvents();
    }
    // Throws instead of asserting, because a fatal gtest assertion cannot be used in a function
    // that returns a value; the exception fails the test.
    ui::qt::FormWindow &windowOf(ui::Form &f) {
        ui::qt::FormWindow *w = views->windowOf(f);
        if (!w) throw std::runtime_error("no window");
        return *w;
    }
    ui::Form &main;
};

TEST_F(WindowOwner, TheActivatedWindowIsKnownAndForgottenWhenUnloaded) {
    ui::Form &splash = ui::form<mainwin::frmSplash>();
    splash.show();
    QCoreApplication::processEvents();
    // The splash is activated last, so it is the active form when it is unloaded below, and
    // active() has to drop it.
    for (ui::Form *f : {&main, &splash}) {
        QApplication::setActiveWindow(&windowOf(*f));
        QCoreApplication::processEvents();
        EXPECT_EQ(ui::forms().active(), f);
    }
    ui::form<logwin::Online_dialog>().setOwner(&splash);
    ui::forms().unload<mainwin::frmSplash>();
    EXPECT_EQ(ui::forms().active(), nullptr);
    EXPECT_EQ(ui::form<logwin::Online_dialog>().owner(), nullptr) << "no owner that is gone";
}

TEST_F(WindowOwner, AWindowWithAnOwnerIsItsDialogAndLeavesItWhenShownWithout) {
    ui::Form &log = ui::form<logwin::KV_Log>();
    log.show();
    ui::Form &dialog = ui::form<logwin::Online_dialog>();
    struct Case {
        const char *name;
        ui::Form *owner;
    };
    // The case without an owner comes last, so the dialog has to shed the parent it got from the
    // log window.
    const Case cases[] = {{"the main window", &main}, {"the log window", &log}, {"none", nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialog.setOwner(c.owner);
        dialog.show();
        QCoreApplication::processEvents();
        ui::qt::FormWindow &w = windowOf(dialog);
        // A parented QWidget is a window of its own only with a window flag; without one it would
        // be embedded in the owner.
        EXPECT_TRUE(w.isWindow());
        EXPECT_TRUE(w.isVisible());
        if (c.owner) {
            EXPECT_EQ(w.parentWidget(), &windowOf(*c.owner));
            EXPECT_EQ(w.windowType(), Qt::Dialog);
        } else {
            EXPECT_EQ(w.parentWidget(), nullptr);
        }
        // Hidden again so the next case goes through show() with its new owner.
        dialog.hide();
    }
    // The last case left the owner null, so null afterwards means the dialog was not stored as its
    // own owner.
    dialog.setOwner(&dialog);
    EXPECT_EQ(dialog.owner(), nullptr) << "a window is not its own owner";
}

} // namespace
