// Clicking into the car-settings window beside the log: the window shows the car cells
// again, and the log's view and the other windows stay as the user left them.
#include <gtest/gtest.h>

#include <QApplication>

#include "LogWindowFixture.h"
#include "logwin/KV_CarSettings.h"
#include "support/QtViews.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

using namespace testing_support;

namespace {

class CarWindowActivation : public LogWindowFixture {
protected:
    CarWindowActivation() : views(installQtViews()) {}
    // A click on the window makes it the active one.
    void activate(ui::Form &form) {
        ui::qt::flushRedraws();
        ui::qt::FormWindow *window = views->windowOf(form);
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), window);
    }
    ui::qt::QtViewHost *views;
};

TEST_F(CarWindowActivation, ShowsTheCarCellsAndKeepsTheViewTheUserZoomedTo) {
    auto &tables = app().log;
    log().show();
    auto &car = ui::form<logwin::KV_CarSettings>();
    car.show();
    tables.session.Log_rows = 1000;
    // The file's stored view is the whole log; the user zoomed in since.
    tables.Log_Settings_Tab[7][2] = "1";
    tables.Log_Settings_Tab[7][3] = "1000";
    app().logView.rows.StartRow = 300;
    app().logView.rows.StopRow = 400;
    tables.Log_Settings_Tab[12][2] = "1234";

    activate(log());
    activate(car);

    EXPECT_EQ(car.txt_Weight.text(), "1234");
    EXPECT_EQ(app().logView.rows.StartRow, 300);
    EXPECT_EQ(app().logView.rows.StopRow, 400);
}

} // namespace
