// A size the code gives a window is laid out by the code: the view's own resize must
// not lay it out again, nor round the size down to whole pixels, when twips finer than a
// pixel name the same window.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/Platform.h"
#include "support/QtViews.h"

namespace {

class LaidOutForm : public ui::Form {
public:
    LaidOutForm() : ui::Form("LaidOutForm") { move(0, 0, 9000, 6000); }
    void Form_Resize() override { ++layouts; }
    int layouts = 0;
};

class FormResizeView : public testing_support::QtViewsFixture {};

TEST_F(FormResizeView, ASizeBetweenPixelsIsKeptAndLaidOutOnce) {
    LaidOutForm &f = ui::form<LaidOutForm>();
    f.show();
    QCoreApplication::processEvents();
    ui::qt::flushRedraws();
    ui::qt::FormWindow *window = views->windowOf(f);
    ASSERT_NE(window, nullptr);
    const int before = f.layouts;

    // 16000 and 11000 twips are 1066.7 and 733.3 pixels.
    f.move(f.left(), f.top(), 16000, 11000);
    ui::qt::flushRedraws();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->width(), platform::twipsToPixels(16000));
    EXPECT_EQ(f.width(), 16000);
    EXPECT_EQ(f.height(), 11000);
    EXPECT_EQ(f.layouts, before) << "the code that sized it lays it out";

    // The user's drag is a resize, to the pixel.
    window->resize(800, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.width(), platform::pixelsToTwips(800));
    EXPECT_EQ(f.height(), platform::pixelsToTwips(500));
    EXPECT_EQ(f.layouts, before + 1);
}

} // namespace
