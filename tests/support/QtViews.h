#pragma once
// Draws a test's windows through the Qt views (offscreen): the host belongs to the
// application, the test keeps a pointer to find the windows.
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

} // namespace testing_support
