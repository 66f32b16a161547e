// The " GO ONLINE" dialog: its texts by language, WRITE's gate and the answers.
#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "logwin/Online_dialog.h"
#include "support/AppFixture.h"
#include "ui/Env.h"

using namespace testing_support;
using logwin::Online_dialog;

namespace {

// The fixture reaches the dialog through the form registry, so a test and the application code it
// triggers act on the same instance.
class OnlineDialog : public AppFixture {
protected:
    Online_dialog &dialog() { return ui::form<Online_dialog>(); }
    // Shown as the online start shows it.
    Online_dialog &open() {
        // Form_Activate is called by hand after show(), because it sets WRITE's state from
        // Settings_valid. A test that changes the setting later has to call it again.
        Online_dialog &d = dialog();
        d.show();
        d.Form_Activate();
        return d;
    }
};

TEST_F(OnlineDialog, TextsFollowTheInterfaceLanguage) {
    struct Case {
        const char *language;
        QString label, read, write;
    };
    // DEU stands for a language without texts of its own. It expects the English button captions,
    // but a label that differs from ENG: one sentence, with no line breaks.
    const Case cases[] = {
        {"ENG",
         "Do you want to read settings from the RX-system,\nOR\nDo you want to write current settings to "
         "RX-system?",
         "READ", "WRITE"},
        {"SWE",
         "Vill du LÄSA inställningar från RX-systemet\nELLER\nVill du SKRIVA inställningar till RX-systemet?",
         "LÄS", "SKRIV"},
        {"DEU",
         "Do you want to read settings from the RX-system, or do you want to write current settings to "
         "RX-system?",
         "READ", "WRITE"},
    };
    for (const Case &c : cases) {
        app().core.Language_code = c.language;
        // Closing drops the loaded form, so the dialog() call below builds a new one under the
        // language just set. Without it, the second round could still read the captions of the
        // first. The close has to succeed in the first round too, before the test body has asked
        // for the dialog.
        ASSERT_TRUE(app().forms.close<Online_dialog>());
        Online_dialog &d = dialog();
        EXPECT_EQ(d.Read_Write_Label.caption(), c.label) << c.language;
        EXPECT_EQ(d.ReadButton.caption(), c.read) << c.language;
        EXPECT_EQ(d.WriteButton.caption(), c.write) << c.language;
        EXPECT_EQ(d.caption(), " GO ONLINE");
    }
}

TEST_F(OnlineDialog, WriteNeedsValidSettingsOrTheForcedTick) {
    app().core.Settings_valid = false;
    Online_dialog &d = open();
    EXPECT_FALSE(d.WriteButton.enabled());

    d.Enable_Write_check.setValue(1);
    EXPECT_TRUE(d.WriteButton.enabled());
    // This is an ASSERT because the next lines index shown[0], which must not be read from an
    // empty list.
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].text,
              "Make sure you really have correct settings loaded, before you press write");
    EXPECT_EQ(fakes->messages->shown[0].icon, platform::Icon::Critical);

    d.Enable_Write_check.setValue(0);
    EXPECT_FALSE(d.WriteButton.enabled());
    // Ticked while WRITE is already enabled: no second warning.
    app().core.Settings_valid = true;
    d.Form_Activate();
    EXPECT_TRUE(d.WriteButton.enabled());
    d.Enable_Write_check.setValue(1);
    EXPECT_EQ(fakes->messages->shown.size(), 1u);
    d.Enable_Write_check.setValue(0);
    EXPECT_FALSE(d.WriteButton.enabled()) << "unticking disables WRITE whatever the settings";
}

TEST_F(OnlineDialog, ButtonsAndTheCloseBoxAnswer) {
    app().core.Settings_valid = true;
    struct Case {
        const char *name;
        // Each action gets the open dialog. The close box entry ignores it and closes through the
        // form registry, hence its captured this.
        std::function<void(Online_dialog &)> act;
        bool read, write;
    };
    const Case cases[] = {
        {"READ", [](Online_dialog &d) { d.ReadButton.click(); }, true, false},
        {"WRITE", [](Online_dialog &d) { d.WriteButton.click(); }, false, true},
        {"close box", [this](Online_dialog &) { app().forms.close<Online_dialog>(); }, false, false},
    };
    for (const Case &c : cases) {
        Online_dialog &d = open();
        // The round before left this flag true, so from the second round on this checks that
        // opening the dialog clears the old answer.
        EXPECT_FALSE(app().stream.Online_dialog_answered) << c.name;
        c.act(d);
        EXPECT_TRUE(app().stream.Online_dialog_answered) << c.name;
        EXPECT_EQ(app().stream.Online_Read_chosen, c.read) << c.name;
        EXPECT_EQ(app().stream.Online_Write_chosen, c.write) << c.name;
        // The form may be gone after the close box, and dialog() would then load a fresh one. The
        // hidden state is therefore checked only on a form that is still loaded.
        if (app().forms.loaded<Online_dialog>()) {
            EXPECT_FALSE(dialog().shown()) << c.name << ": hidden, kept for the next start";
        }
    }
}

} // namespace
