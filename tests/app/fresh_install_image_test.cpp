// A new user's image as the program shows and reads it: after the real start-up every
// setting text follows its byte, and a box that holds what this program wrote reads with
// no mark and verifies equal.
#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "mainwin/CommPanelFace.h"
#include "settings/KV_settings.h"
#include "settings/ScrollTable.h"
#include "support/FreshInstall.h"

namespace {

class FreshInstallImage : public testing_support::FreshInstallFixture {
protected:
    std::vector<int> marked() {
        std::vector<int> out;
        for (int i = 0; i < 1024; ++i)
            if (app().imageState.CardByte_marks[size_t(i)]) out.push_back(i);
        return out;
    }
};

TEST_F(FreshInstallImage, EverySettingTextShowsItsByteAfterTheStartUp) {
    startProgram();
    auto &w = ui::form<settings::KV_settings>();
    int shown = 0;
    for (const settings::ScrollSetting &s : settings::scrollSettings()) {
        if (s.byte > 1023 || s.shown != settings::Shown::Rule) continue;
        const int v = app().imageState.CardBytes[size_t(s.byte)];
        if (!w.scroll.byIndex(s.byte).inRange(v)) continue;
        SCOPED_TRACE(s.byte);
        const auto rule = settings::settingText(s, v);
        ASSERT_TRUE(rule.has_value());
        EXPECT_EQ(w.scroll_text.byIndex(s.byte).text().toStdString(), rule->text.toStdString());
        ++shown;
    }
    EXPECT_GT(shown, 50);
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join(" | ").toStdString();
}

TEST_F(FreshInstallImage, ABoxThisProgramWroteReadsWithoutAMarkAndVerifiesEqual) {
    const mainwin::MainWindowParts main = startProgram();
    const auto written = app().imageState.CardBytes;
    sim->with([&](boxsim::Box &b) { b.image = written; });
    app().core.COM_port = kSimCom;
    app().box.Box_connected = true;
    main.comm().Read_bin_command_cmd_Click();
    EXPECT_TRUE(main.comm().rs232_text.text().startsWith("Read finished"));
    EXPECT_EQ(app().imageState.CardBytes, written);
    EXPECT_TRUE(marked().empty());
    main.comm().Verify_bR_Settings_Click();
    EXPECT_FALSE(main.transferLog().text().contains("Master miss match "));
    EXPECT_TRUE(main.comm().rs232_text.text().startsWith("Verify finished"));
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join(" | ").toStdString();
}

} // namespace
