// The help window's text follows its size and its trigger pictures are drawn inside their
// boxes; the About box names product, version and company.
#include <gtest/gtest.h>

#include "mainwin/KV_Help.h"
#include "mainwin/MainMenus.h"
#include "mainwin/MainWindowParts.h"
#include "support/AppFixture.h"
#include "ui/Env.h"

using namespace testing_support;

namespace {

// Checks the help window's layout and drawings and the message behind the About menu entry, using
// real forms under the app fixture. The help tests read geometry straight from the form's
// controls, in twips, while strokes are measured in a picture's own units. The About test clicks
// the menu and reads the result from the fixture's fake message service, so no dialog has to be
// answered.
class SmallDialogs : public AppFixture {};

TEST_F(SmallDialogs, HelpTextKeepsItsMarginsAsTheWindowResizes) {
    auto &help = ui::form<mainwin::KV_Help>();
    EXPECT_EQ(help.caption(), "HELP");
    EXPECT_FALSE(help.Engine_config_help.visible());
    struct Case {
        int w, h, textW, textH;
    };
    // The text is 500 narrower and 800 lower than the window: 6840 - 500 = 6340 and 4965 - 800 =
    // 4165. In the last case both results would be -200 and are held at 0.
    const Case cases[] = {{6840, 4965, 6340, 4165}, {12000, 9000, 11500, 8200}, {300, 600, 0, 0}};
    for (const Case &c : cases) {
        help.move(help.left(), help.top(), c.w, c.h);
        // Called by hand once the new size is set, since the layout is worked out from the
        // window's current size.
        help.Form_Resize();
        EXPECT_EQ(help.Help_txt.width(), c.textW) << c.w;
        EXPECT_EQ(help.Help_txt.height(), c.textH) << c.h;
    }
    EXPECT_EQ(help.Description_label.byIndex(20).caption().left(23), "You can specify the tim");
}

TEST_F(SmallDialogs, TriggerHelpPicturesAreDrawnWithinTheirBoxes) {
    auto &help = ui::form<mainwin::KV_Help>();
    for (size_t i = 0; i < help.Help_picture.size(); ++i) {
        const ui::DrawingBox &box = help.Help_picture[i];
        SCOPED_TRACE(i);
        // An empty picture would let the stroke loop below pass without checking anything.
        ASSERT_FALSE(box.strokes().empty());
        // Its units are the box's pixels (15 twips), so nothing is squeezed.
        EXPECT_DOUBLE_EQ(box.scaleWidth() * 15, box.width());
        EXPECT_DOUBLE_EQ(box.scaleHeight() * 15, box.height());
        for (const ui::Stroke &s : box.strokes()) {
            const bool line = s.kind == ui::Stroke::Kind::Line;
            // A line's extent comes from its two end points in either order; another stroke is
            // taken as a circle around x1, y1, so a centre of 50 with radius 20 spans 30 to 70.
            const double left = line ? std::min(s.x1, s.x2) : s.x1 - s.r;
            const double right = line ? std::max(s.x1, s.x2) : s.x1 + s.r;
            const double top = line ? std::min(s.y1, s.y2) : s.y1 - s.r;
            const double bottom = line ? std::max(s.y1, s.y2) : s.y1 + s.r;
            EXPECT_GE(left, 0);
            EXPECT_LE(right, box.scaleWidth());
            EXPECT_GE(top, 0);
            EXPECT_LE(bottom, box.scaleHeight());
        }
    }
    // The wheel's labels lie in the frame beside the wheel, clear of the text above it.
    for (const ui::Label &label : help.Wheel_label) {
        // 100 units of the picture are 1500 twips, the scale of the labels' own positions.
        EXPECT_GE(label.left(), help.Help_picture[2].left() + 100 * 15) << label.caption().toStdString();
        EXPECT_LE(label.left() + label.width(), help.Help_picture[2].left() + help.Help_picture[2].width());
        const ui::Label &above = help.Description_label.byIndex(2);
        EXPECT_GE(label.top(), above.top() + above.height()) << label.caption().toStdString();
    }
}

TEST_F(SmallDialogs, AboutBoxNamesProductVersionAndCompany) {
    app().mainwin.Product_text = "RX30 Interface Software";
    app().mainwin.Version_text = "6.0.81";
    app().mainwin.Company_text = "Velmora AB";
    const mainwin::MainWindowParts main = mainwin::MainWindowParts::built();
    ASSERT_TRUE(main.menus().Help_About.enabled());
    main.menus().Help_About.click();
    // Stops the test if no message was shown, as shown[0] would then not exist.
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    const ShownMessage &m = fakes->messages->shown[0];
    EXPECT_EQ(m.title, "RX30 Interface Software");
    EXPECT_EQ(m.text, "RX30 Interface Software 6.0.81\nby Velmora AB");
    EXPECT_EQ(m.buttons, platform::Buttons::Ok);
}

} // namespace
