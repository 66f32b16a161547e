// The start-up question: its captions by language, the check box storing the preference
// at once, Yes opening the guide and No hiding the question.
#include "core/CoreState.h"
#include "guide/Autoguide_startup_Dialog.h"
#include "guide/GuideFixture.h"
#include "prefs/KV_prefs.h"

namespace {

using testing_support::GuideFixture;

class StartupQuestion : public GuideFixture {};

TEST_F(StartupQuestion, CaptionsFollowTheLanguageCode) {
    const struct {
        const char *code;
        QString question, check;
        bool leadingSpace;
    } cases[] = {
        {"SWE", QStringLiteral("Vill du köra Autosetup guiden?"),
         QStringLiteral("Visa inte denna ruta igen. Du hittar Autosetup under menyn Settings"), false},
        {"ENG", "Do you want to run the auto setup guide?",
         "Do not show this question again at next program start. You find Auto setup in Settings menu",
         false},
        {"", "Do you want to run the auto setup guide?",
         "Do not show this question again at next program start. You find Auto setup in Settings menu", true},
        {"DEU", "Do you want to run the auto setup guide?",
         "Do not show this question again at next program start. You find Auto setup in Settings menu", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        app().core.Language_code = c.code;
        auto &q = ui::form<guide::Autoguide_startup_Dialog>();
        EXPECT_EQ(q.Label1.caption(), c.question);
        EXPECT_EQ(q.Check1.caption(), c.check);
        EXPECT_EQ(q.Label2.caption().startsWith(' '), c.leadingSpace);
        EXPECT_EQ(q.caption(), "Dialog Caption");
        EXPECT_FALSE(q.Check1.checked());
        app().forms.unload<guide::Autoguide_startup_Dialog>();
    }
}

TEST_F(StartupQuestion, TheCheckBoxStoresThePreferenceAtOnce) {
    ui::form<prefs::KV_prefs>().Autoguide[1].setValue(true);
    app().core.Autoguide_at_start = 0;
    auto &q = ui::form<guide::Autoguide_startup_Dialog>();
    q.Check1.setValue(1);
    EXPECT_TRUE(readProgramFile("RX30.ini").contains("Autoguide=0"));
    EXPECT_EQ(app().core.Autoguide_at_start, 0);
    q.Check1.setValue(0);
    EXPECT_TRUE(readProgramFile("RX30.ini").contains("Autoguide=1"));
    EXPECT_EQ(app().core.Autoguide_at_start, 1);
}

TEST_F(StartupQuestion, YesOpensTheGuideAndNoHidesTheQuestion) {
    auto &q = ui::form<guide::Autoguide_startup_Dialog>();
    q.show();
    q.OKButton.click();
    EXPECT_TRUE(guide().shown());
    EXPECT_TRUE(q.shown());
    guide().Autosetup_next[0].click();
    q.OKButton.click();
    EXPECT_EQ(guide().AutoSetup_step, 2) << "a second Yes only brings the guide forward";
    q.CancelButton.click();
    EXPECT_FALSE(q.shown());
    EXPECT_TRUE(guide().shown());
}

} // namespace
