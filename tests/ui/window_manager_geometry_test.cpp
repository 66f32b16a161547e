// What the window manager does to the main window (maximise, restore, drag-resize,
// drag-move) reaches the window's model, so the shut-down stores the real geometry.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>

#include "core/IniStore.h"
#include "mainwin/BoostProgMain.h"
#include "platform/Platform.h"
#include "support/QtViews.h"
#include "ui/GeometryRecord.h"

namespace {

using mainwin::BoostProgMain;
using platform::pixelsToTwips;
using ui::WindowGeometry;
using ui::WindowState;

// The stored normal geometry the window starts from, in twips.
const WindowGeometry kStart{0, 9000, 7500, 1500, 1200};

// `act` works on the widget alone, as a window manager would, so the model has to learn of the
// change from the window.
struct ManagerAction {
    const char *name;
    WindowState start;
    std::function<void(QWidget &)> act;
    WindowState after;
};

const ManagerAction kActions[] = {
    {"restore", WindowState::Maximized, [](QWidget &w) { w.showNormal(); }, WindowState::Normal},
    {"restoreAndDragResize", WindowState::Maximized,
     [](QWidget &w) {
         // Restored first, so the size is given to the normal window and not to the maximised one.
         w.showNormal();
         w.resize(700, 520);
     },
     WindowState::Normal},
    {"dragResize", WindowState::Normal, [](QWidget &w) { w.resize(640, 410); }, WindowState::Normal},
    {"dragMove", WindowState::Normal, [](QWidget &w) { w.move(230, 170); }, WindowState::Normal},
    {"maximise", WindowState::Normal, [](QWidget &w) { w.showMaximized(); }, WindowState::Maximized},
};

class WindowManagerGeometry : public testing_support::QtViewsFixture,
                              public ::testing::WithParamInterface<ManagerAction> {};

TEST_P(WindowManagerGeometry, TheModelAndTheStoredGeometryFollowTheWindow) {
    const ManagerAction &a = GetParam();
    const QString key = QStringLiteral("Main_Window_Size=");
    // Stored before the form is loaded, and given to the model below, so the ini and the model
    // both start from kStart.
    core::Write_ini_value("Main_Window_Size", ui::formatWindowGeometry(kStart));
    BoostProgMain &w = ui::form<BoostProgMain>();
    w.move(kStart.left, kStart.top, kStart.width, kStart.height);
    // Set before show, so the window comes up in the starting state.
    w.setWindowState(a.start);
    w.show();
    ui::qt::FormWindow *window = views->windowOf(w);
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    ui::qt::flushRedraws();

    a.act(*window);
    // Events first, so the window hears of its new size or state; then the redraw tick, which must
    // not push the old model geometry back.
    QCoreApplication::processEvents();
    ui::qt::flushRedraws();

    EXPECT_EQ(w.windowState(), a.after);
    EXPECT_EQ(w.width(), pixelsToTwips(window->width()));
    EXPECT_EQ(w.height(), pixelsToTwips(window->height()));
    // The shut-down's save.
    w.Save_Display_Window_Size();
    // Maximised is stored as state 2 with the normal geometry untouched, here kStart's, not the
    // size of the screen.
    WindowGeometry expected{2, kStart.width, kStart.height, kStart.left, kStart.top};
    // State 0 is normal. The numbers are read from the window, not from kActions, since a window
    // manager may grant another size or place than the one asked for.
    if (a.after == WindowState::Normal) {
        expected = {0, pixelsToTwips(window->width()), pixelsToTwips(window->height()),
                    pixelsToTwips(window->x()), pixelsToTwips(window->y())};
        EXPECT_EQ(w.left(), expected.left);
        EXPECT_EQ(w.top(), expected.top);
    }
    EXPECT_TRUE(
        QString::fromLatin1(readProgramFile("RX30.ini")).contains(key + ui::formatWindowGeometry(expected)))
        << readProgramFile("RX30.ini").toStdString();

    // A size set by code still reaches the window.
    if (a.after == WindowState::Normal) {
        // This goes from model to window, so the order turns round: the flush takes the new width
        // across, then the window's events run.
        w.setWidth(w.width() + 600);
        ui::qt::flushRedraws();
        QCoreApplication::processEvents();
        EXPECT_EQ(pixelsToTwips(window->width()), w.width());
    }
}

// The names become part of the test names; GoogleTest wants them unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Actions, WindowManagerGeometry, testing::ValuesIn(kActions),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
