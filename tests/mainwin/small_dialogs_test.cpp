// The help window's text follows its size; the About box names product, version and company.
#include <gtest/gtest.h>

#include "mainwin/BoostProgMain.h"
#include "mainwin/KV_Help.h"
#include "support/AppFixture.h"
#include "ui/Env.h"

using namespace testing_support;

namespace {

class SmallDialogs : public AppFixture {};

TEST_F(SmallDialogs, HelpTextKeepsItsMarginsAsTheWindowResizes) {
    auto &help = ui::form<mainwin::KV_Help>();
    EXPECT_EQ(help.caption(), "HELP");
    EXPECT_FALSE(help.Engine_config_help.visible());
    struct Case {
        int w, h, textW, textH;
    };
    const Case cases[] = {{6840, 4965, 6340, 4165}, {12000, 9000, 11500, 8200}, {300, 600, 0, 0}};
    for (const Case &c : cases) {
        help.move(help.left(), help.top(), c.w, c.h);
        help.Form_Resize();
        EXPECT_EQ(help.Help_txt.width(), c.textW) << c.w;
        EXPECT_EQ(help.Help_txt.height(), c.textH) << c.h;
    }
    EXPECT_EQ(help.Description_label.byIndex(20).caption().left(23), "You can specify the tim");
}

TEST_F(SmallDialogs, AboutBoxNamesProductVersionAndCompany) {
    app().core.Product_text = "RX30 Interface Software";
    app().core.Version_text = "6.0.81";
    app().core.Company_text = "Velmora AB";
    auto &main = ui::form<mainwin::BoostProgMain>();
    ASSERT_TRUE(main.Help_About.enabled());
    main.Help_About.click();
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    const ShownMessage &m = fakes->messages->shown[0];
    EXPECT_EQ(m.title, "RX30 Interface Software");
    EXPECT_EQ(m.text, "RX30 Interface Software 6.0.81\nby Velmora AB");
    EXPECT_EQ(m.buttons, platform::Buttons::Ok);
}

} // namespace
