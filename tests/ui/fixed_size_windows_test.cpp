// A window that lays nothing out as its size changes keeps its design size and opens
// over the middle of the main window; a window with a layout can be resized.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <stdexcept>

#include "logwin/KV_Log.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/frmSplash.h"
#include "platform/Platform.h"
#include "settings/KV_settings.h"
#include "support/QtViews.h"

namespace {

using platform::twipsToPixels;

struct Window {
    const char *name;
    // The table is built before main() starts, so it holds a function and the form is first
    // reached inside the running test.
    std::function<ui::Form &()> touch;
    bool fixed;
};

template <class F> Window window(const char *name, bool fixed) {
    return {name, []() -> ui::Form & { return ui::form<F>(); }, fixed};
}

// The names end up in the test names, so they must be unique and use only letters, digits and
// underscores.
const Window kWindows[] = {
    window<settings::KV_settings>("tuningSettings", true),
    // The log window lays itself out for any size.
    window<logwin::KV_Log>("log", false),
    window<mainwin::frmSplash>("splash", false),
};

class WindowSize : public testing_support::QtViewsFixture, public ::testing::WithParamInterface<Window> {
protected:
    // The main form gets a normal state and a known place before it is shown, since one test
    // measures centring against it and another compares its position with 2400, 1800. Running the
    // events lets its window come up first.
    WindowSize() : main(mainwin::MainWindowParts::built().form()) {
        main.setWindowState(ui::WindowState::Normal);
        main.move(2400, 1800, 12000, 9000);
        main.show();
        QCoreApplication::processEvents();
    }
    // Throws because ASSERT macros need a function that returns void; the exception fails the test
    // instead of letting a null window be dereferenced.
    ui::qt::FormWindow &windowOf(ui::Form &f) {
        ui::qt::FormWindow *w = views->windowOf(f);
        if (!w) throw std::runtime_error("no window");
        return *w;
    }
    ui::Form &main;
};

TEST_P(WindowSize, AFixedWindowKeepsItsDesignSizeAndOpensOverTheMainWindow) {
    ui::Form &f = GetParam().touch();
    EXPECT_EQ(f.resizable(), !GetParam().fixed);
    // Read before the form is shown, so that the later comparison would notice if showing or
    // resizing changed the model.
    const int designWidth = f.width(), designHeight = f.height();
    f.show();
    ui::qt::flushRedraws();
    QCoreApplication::processEvents();
    ui::qt::FormWindow &w = windowOf(f);
    const QSize design(twipsToPixels(designWidth), twipsToPixels(designHeight));

    // Both kinds of window get the same request for 300 by 200 more pixels: a resizable one must
    // take it in full, a fixed one must stay as it was.
    const QSize before = w.size();
    w.resize(before + QSize(300, 200));
    QCoreApplication::processEvents();
    ui::qt::flushRedraws();
    if (!GetParam().fixed) {
        EXPECT_NE(w.minimumSize(), w.maximumSize());
        EXPECT_EQ(w.size(), before + QSize(300, 200));
        return;
    }
    // Equal minimum and maximum sizes are what pin the window, so Qt clamps the resize to the
    // design size.
    EXPECT_EQ(w.minimumSize(), design);
    EXPECT_EQ(w.maximumSize(), design);
    EXPECT_EQ(w.size(), design) << "a drag-resize leaves it as designed";
    EXPECT_EQ(f.width(), designWidth);
    EXPECT_EQ(f.height(), designHeight);
    // manhattanLength adds the horizontal and vertical distances, so the limit of 10 pixels covers
    // both together.
    const QPoint offset = w.frameGeometry().center() - windowOf(main).frameGeometry().center();
    // Placed before it has a frame: off by the frame's width at most.
    EXPECT_LE(offset.manhattanLength(), 10) << "centred over the main window";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowSize, testing::ValuesIn(kWindows),
                         [](const auto &info) { return std::string(info.param.name); });

// A plain TEST_F on the parameterised fixture has no parameter, so GetParam() must not be called
// here.
TEST_F(WindowSize, TheMainWindowCanBeResized) {
    EXPECT_TRUE(main.resizable());
    ui::qt::FormWindow &w = windowOf(main);
    EXPECT_NE(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.pos(), QPoint(twipsToPixels(2400), twipsToPixels(1800))) << "opens where its model says";
}

TEST_F(WindowSize, TheTuningWindowsOkStaysOnTheWindow) {
    auto &tuning = ui::form<settings::KV_settings>();
    tuning.show();
    ui::qt::flushRedraws();
    ui::qt::FormWindow &w = windowOf(tuning);
    QWidget *ok = w.widgetOf(tuning.tabs().OK);
    ASSERT_NE(ok, nullptr);
    // The button's corner is mapped up through its parents into window coordinates, because its
    // own position is relative to its direct parent and could not be compared with the window's
    // rectangle.
    const QRect onWindow(ok->mapTo(&w, QPoint(0, 0)), ok->size());
    EXPECT_TRUE(w.rect().contains(onWindow)) << "OK at " << onWindow.x() << "," << onWindow.y();
}

} // namespace
