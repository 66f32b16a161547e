#pragma once
// Draws a test's windows through the Qt views (offscreen): the host belongs to the
// application, the test keeps a pointer to find the windows.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <memory>

#include "app/App.h"
#include "support/AppFixture.h"
#include "ui/qt/QtViewHost.h"

namespace testing_support {

inline ui::qt::QtViewHost *installQtViews() {
    auto host = std::make_unique<ui::qt::QtViewHost>();
    ui::qt::QtViewHost *views = host.get();
    app::App::get().setViews(std::move(host));
    return views;
}

// A test whose windows are drawn through the Qt views.
class QtViewsFixture : public AppFixture {
protected:
    QtViewsFixture() : views(installQtViews()) {}
    ui::qt::QtViewHost *views;
};

// A key pressed and released where the window's focus is, as the keyboard sends it: the
// release goes where the press moved the focus.
inline void keyAtFocus(QWidget &window, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget *to = window.focusWidget() ? window.focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, k, mods);
    QCoreApplication::sendEvent(to, &press);
    QWidget *now = window.focusWidget() ? window.focusWidget() : &window;
    QKeyEvent release(QEvent::KeyRelease, k, mods);
    QCoreApplication::sendEvent(now, &release);
}

} // namespace testing_support
