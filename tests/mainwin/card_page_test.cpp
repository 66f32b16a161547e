// The communication panel's card page: the frame of the chosen card writer and what
// pressing its buttons shows first.
#include <gtest/gtest.h>

#include "mainwin/CommPanel.h"
#include "mainwin/MainWindowParts.h"
#include "prefs/KV_prefs.h"
#include "support/AppFixture.h"
#include "ui/Env.h"

namespace {

class CardPage : public testing_support::AppFixture {
protected:
    const mainwin::MainWindowParts w = mainwin::MainWindowParts::built();
    mainwin::CommPanel &comm = w.comm();
};

TEST_F(CardPage, ThePcSettingsChoiceShowsExactlyOneWritersFrame) {
    EXPECT_TRUE(comm.frame_Kalder.visible());
    auto &prefs = ui::form<prefs::KV_prefs>();
    const struct {
        ui::OptionButton &option;
        bool chipdrive, box, kalder;
    } cases[] = {{prefs.interface_option_a, true, false, false},
                 {prefs.interface_option_c, false, true, false},
                 {prefs.interface_option_d, false, false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option.name().toStdString());
        c.option.setValue(true);
        w.Show_Right_Tabs();
        EXPECT_EQ(comm.Chipdrive_frame.visible(), c.chipdrive);
        EXPECT_EQ(comm.kv_crw_frame.visible(), c.box);
        EXPECT_EQ(comm.frame_Kalder.visible(), c.kalder);
    }
}

TEST_F(CardPage, APressShowsTheDashesBeforeTheCommandRuns) {
    for (ui::CommandButton *button : {&comm.cmd_FindKalder, &comm.cmdReadKalder, &comm.cmd_WriteKalder}) {
        SCOPED_TRACE(button->name().toStdString());
        comm.txt_KalderStatus.setText("before");
        button->mouseDown();
        EXPECT_EQ(comm.txt_KalderStatus.text(), "<------>");
    }
    comm.kv_crw_text.setText("before");
    comm.Check_Card_Present_cmd.mouseDown();
    EXPECT_EQ(comm.kv_crw_text.text(), "<------>");
}

TEST_F(CardPage, TheCardCommandsHoldTheirFlagWithTheTransferButtonsOff) {
    bool sawBusy = false, sawButtonsOff = false;
    // Without a PC/SC service the console only reports; the flag is held meanwhile.
    comm.txt_KalderStatus.onChange = [&] {
        sawBusy |= app().transfer.Card_busy && app().transfer.transferBusy();
        sawButtonsOff |= !comm.Read_bin_command_cmd.enabled();
    };
    comm.cmd_FindKalder_Click();
    EXPECT_TRUE(sawBusy);
    EXPECT_TRUE(sawButtonsOff);
    EXPECT_FALSE(app().transfer.Card_busy);
    EXPECT_TRUE(comm.Read_bin_command_cmd.enabled());
    // The console reports once more when the program closes, after this test's flags are gone.
    comm.txt_KalderStatus.onChange = nullptr;
}

} // namespace
