// The setup guide's step machine: load, Next, Previous and Restart, the windows and tabs
// the steps open, the widths and frames, the language switch, the save steps, the end.
#include "core/CoreState.h"
#include "diagnostics/KV_Log_HS.h"
#include "guide/GuideFixture.h"
#include "guide/GuideLinks.h"
#include "guide/GuidePlace.h"
#include "guide/GuideSteps.h"
#include "image/ImageState.h"
#include "image/SettingsState.h"
#include "logwin/KV_Sensor_Editor.h"
#include "mainwin/FuelPages.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/MainWindowParts.h"
#include "settings/KV_settings.h"
#include "ui/Form.h"
#include "ui/GeometryRecord.h"
#include "ui/TabControl.h"
#include "ui/ViewHost.h"

namespace {

using testing_support::GuideFixture;

class SetupGuide : public GuideFixture {
protected:
    mainwin::MainWindowParts main() { return {}; }
    settings::KV_settings &tuning() { return ui::form<settings::KV_settings>(); }
};

// Records the order in which windows are shown (brought forward).
class ShownOrder : public ui::ViewHost {
public:
    void formShown(ui::Form &f) override { shown << f.name(); }
    void formHidden(ui::Form &) override {}
    void formUnloaded(ui::Form &) override {}
    QStringList shown;
};

TEST_F(SetupGuide, LoadStartsAtStepOneNarrowWithoutFrames) {
    for (const char *code : {"ENG", "SWE", "DEU"}) {
        SCOPED_TRACE(code);
        app().core.Language_code = code;
        auto &g = guide();
        EXPECT_EQ(g.AutoSetup_step, 1);
        EXPECT_EQ(g.width(), 3810);
        EXPECT_FALSE(g.AutoFuel_frame.visible());
        EXPECT_FALSE(g.AutoIgnition_frame.visible());
        EXPECT_EQ(g.Autosetup_guidetext.text(), guide::stepText(QString(code) == "SWE", 1));
        EXPECT_FALSE(g.shown()) << "created by code, the guide stays hidden";
        EXPECT_EQ(g.Air_hp_label[1].caption(), "159hp")
            << "the figures are there before a step uncovers them";
        app().forms.unload<guide::KV_AutoSetup_frm>();
    }
}

TEST_F(SetupGuide, StepsOutsideTheTableRunNothing) {
    auto &g = guide();
    g.Autosetup_guidetext.setText("typed");
    previous();
    EXPECT_EQ(g.AutoSetup_step, 0);
    EXPECT_EQ(g.Autosetup_guidetext.text(), "typed");
    next();
    EXPECT_EQ(g.Autosetup_guidetext.text(), guide::stepText(false, 1)) << "step 1 again";

    g.Autosetup_guidetext.setText("typed");
    previous(2);
    next();
    EXPECT_EQ(g.AutoSetup_step, 0);
    EXPECT_EQ(g.Autosetup_guidetext.text(), "typed");
    next();
    EXPECT_EQ(g.Autosetup_guidetext.text(), guide::stepText(false, 1));
}

TEST_F(SetupGuide, MapStepsSelectTheMapPagesAndSwapTheFrames) {
    auto &g = guide();
    g.show();
    goTo(6);
    EXPECT_EQ(main().mapTabs().tab(), 2);
    EXPECT_EQ(main().fuel().SSTab_Fuel.tab(), 0) << "the 3-D fuel map the calculator fills";
    EXPECT_TRUE(main().form().shown());
    EXPECT_FALSE(tuning().shown()) << "the tuning window's OK hid it";
    EXPECT_EQ(g.width(), 7755);
    EXPECT_TRUE(g.AutoFuel_frame.visible());
    EXPECT_FALSE(g.AutoIgnition_frame.visible());
    EXPECT_TRUE(g.Autosetup_guidetext.text().startsWith(guide::stepText(false, 6)));
    EXPECT_TRUE(g.Autosetup_guidetext.text().contains("'Generate fuel map' replaces the fuel map"))
        << "the map it would write over has axes";

    next();
    EXPECT_EQ(main().mapTabs().tab(), 1);
    EXPECT_EQ(main().ignition().SSTab_Ignition.tab(), 0);
    EXPECT_EQ(g.width(), 7755);
    EXPECT_FALSE(g.AutoFuel_frame.visible());
    EXPECT_TRUE(g.AutoIgnition_frame.visible());

    previous();
    EXPECT_TRUE(g.AutoFuel_frame.visible());
    EXPECT_FALSE(g.AutoIgnition_frame.visible());

    next(2);
    EXPECT_EQ(g.AutoSetup_step, 8);
    EXPECT_EQ(g.width(), 3810);
    EXPECT_FALSE(g.AutoIgnition_frame.visible()) << "beyond the narrow guide: no strip of it stays";
    EXPECT_FALSE(g.AutoFuel_frame.visible());
    EXPECT_TRUE(tuning().shown());
    EXPECT_EQ(tuning().tabs().KV_Settings_SSTab.tab(), 3);
}

// The AFR step shows the lambda table where its tab is: closed-loop control on a wide-band
// sensor (bits 0 and 1 of byte 215). Elsewhere the fuel pages keep what they show: a page
// whose tab is hidden would leave the header marking none.
TEST_F(SetupGuide, TheAfrStepShowsTheLambdaTableOnlyWhereItHasATab) {
    auto &g = guide();
    g.show();
    for (const int afr : {0x00, 0x03}) {
        SCOPED_TRACE(afr);
        image::imageState().CardBytes[215] = uint8_t(afr);
        main().Update_All();
        goTo(9);
        ui::TabControl &fuel = main().fuel().SSTab_Fuel;
        EXPECT_EQ(fuel.tabVisible(4), afr == 0x03);
        EXPECT_TRUE(fuel.tabVisible(fuel.tab())) << "the page shown has its tab";
        EXPECT_EQ(fuel.tab() == 4, afr == 0x03);
    }
}

TEST_F(SetupGuide, TuningStepsSelectTheirTabs) {
    guide().show();
    const std::pair<int, int> tabs[] = {{3, 11}, {4, 13},  {5, 1},  {10, 6}, {11, 7},  {12, 12}, {13, 5},
                                        {14, 8}, {15, 15}, {16, 2}, {17, 9}, {18, 10}, {19, 11}, {20, 11}};
    for (const auto &[step, tab] : tabs) {
        goTo(step);
        EXPECT_EQ(tuning().tabs().KV_Settings_SSTab.tab(), tab) << step;
        EXPECT_EQ(guide().Autosetup_guidetext.text(), guide::stepText(false, step)) << step;
    }
}

TEST_F(SetupGuide, TheHighSpeedLoggerOpensAtTheSlopeStepAndClosesAtTheCrankStep) {
    auto &logger = ui::form<diagnostics::KV_Log_HS>();
    guide().show();
    goTo(18);
    EXPECT_FALSE(logger.shown());
    goTo(19);
    EXPECT_TRUE(logger.shown());
    previous();
    EXPECT_TRUE(logger.shown()) << "going back leaves it open";
    next(2);
    EXPECT_FALSE(logger.shown());
}

TEST_F(SetupGuide, EachStepPutsTheGuideBesideTheWindowItExplains) {
    auto &g = guide();
    g.show();
    const QSize screen = ui::screenTwips();
    ASSERT_FALSE(screen.isEmpty());
    for (int step = 1; step < guide::stepCount(false); ++step) {
        SCOPED_TRACE(step);
        const QPoint before(g.left(), g.top());
        goTo(step);
        const auto subject = guide::subjectOf(guide::stepActions(false, step));
        if (!subject) {
            EXPECT_EQ(QPoint(g.left(), g.top()), before) << "a step that explains no window leaves it";
            continue;
        }
        const auto place = guide::links().placeOf(*subject);
        ASSERT_TRUE(place) << "the step shows what it explains";
        EXPECT_EQ(QPoint(g.left(), g.top()),
                  guide::besidePlace(*place, QSize(g.width(), g.height()), screen));
    }
}

TEST_F(SetupGuide, ALanguageSwitchKeepsTheStepNumber) {
    auto &g = guide();
    g.show();
    goTo(20);
    EXPECT_EQ(g.Autosetup_guidetext.text(), guide::stepText(false, 20));
    app().core.Language_code = "SWE";
    next();
    EXPECT_EQ(g.Autosetup_guidetext.text(), guide::stepText(true, 21)) << "the Swedish crank-position step";
    g.Command1.click();
    EXPECT_EQ(g.Autosetup_guidetext.text(), guide::stepText(true, 1));
}

TEST_F(SetupGuide, SwedishSaveStepsRunTheSettingsOnlySaveAs) {
    app().core.Language_code = "SWE";
    auto &g = guide();
    g.show();
    goTo(19);
    const size_t before = fakes->fileDialogs->titles.size();
    next(); // the save dialog is cancelled
    EXPECT_EQ(fakes->fileDialogs->titles.size(), before + 1);
    EXPECT_EQ(g.Autosetup_guidetext.text(), guide::stepText(true, 20));
    EXPECT_TRUE(main().form().shown());
    next(2);
    EXPECT_EQ(fakes->fileDialogs->titles.size(), before + 2);
    EXPECT_EQ(g.Autosetup_guidetext.text(), guide::stepText(true, 22));
}

TEST_F(SetupGuide, TheLastStepHidesTheGuideWithTheCongratulation) {
    for (const char *code : {"ENG", "SWE"}) {
        SCOPED_TRACE(code);
        const bool sv = QString(code) == "SWE";
        app().core.Language_code = code;
        auto &g = guide();
        g.show();
        goTo(guide::stepCount(sv));
        EXPECT_FALSE(g.shown());
        ASSERT_FALSE(fakes->messages->shown.empty());
        EXPECT_EQ(fakes->messages->shown.back().text, guide::finalMessage(sv));
        EXPECT_EQ(fakes->messages->shown.back().icon, platform::Icon::Information);
        EXPECT_EQ(g.Autosetup_guidetext.text(), guide::stepText(sv, guide::stepCount(sv) - 1));
        const size_t messages = fakes->messages->shown.size();
        next();
        EXPECT_EQ(fakes->messages->shown.size(), messages) << "past the table nothing runs";
        previous(2);
        EXPECT_EQ(g.Autosetup_guidetext.text(), guide::stepText(sv, guide::stepCount(sv) - 1));
        app().forms.unload<guide::KV_AutoSetup_frm>();
    }
}

TEST_F(SetupGuide, TheSensorEditorsOkBringsTheActiveGuideBackToTheFront) {
    auto *order = new ShownOrder;
    app().setViews(std::unique_ptr<ui::ViewHost>(order));
    auto &g = guide();
    g.show();
    g.Form_Activate();
    EXPECT_EQ(guide::state().AutoSetup_active, -1);
    goTo(2);
    EXPECT_TRUE(ui::form<logwin::KV_Sensor_Editor>().shown());
    order->shown.clear();
    next();
    EXPECT_FALSE(ui::form<logwin::KV_Sensor_Editor>().shown());
    EXPECT_TRUE(main().form().shown());
    ASSERT_GE(order->shown.size(), 3);
    EXPECT_EQ(order->shown.mid(0, 2), (QStringList{"BoostProgMain", "KV_AutoSetup_frm"}));
    EXPECT_EQ(order->shown.back(), "KV_AutoSetup_frm");

    g.Form_Deactivate();
    EXPECT_EQ(guide::state().AutoSetup_active, 0);
    app().forms.unload<guide::KV_AutoSetup_frm>();
    app().setViews(nullptr);
}

TEST_F(SetupGuide, HelpOpensTheManualAndAMissingOneIsNamed) {
    auto &g = guide();
    fakes->shell->result = false;
    g.Command2.click();
    ASSERT_EQ(fakes->shell->opened.size(), 1);
    EXPECT_TRUE(fakes->shell->opened[0].endsWith("/Manual/RX30_Manual.pdf"));
    EXPECT_EQ(fakes->messages->texts(), QStringList{"Could not open " + fakes->shell->opened[0]});
    EXPECT_TRUE(debugLines().isEmpty());
}

TEST_F(SetupGuide, AClosedGuideStartsAfresh) {
    auto &g = guide();
    g.show();
    goTo(7);
    g.NumberOfInjectors_txt.setText("6");
    app().forms.unload<guide::KV_AutoSetup_frm>();
    auto &fresh = guide();
    EXPECT_EQ(fresh.AutoSetup_step, 1);
    EXPECT_FALSE(fresh.AutoIgnition_frame.visible());
    EXPECT_EQ(fresh.NumberOfInjectors_txt.text(), "4");
}

TEST_F(SetupGuide, AClickOnTheIgnitionFrameFollowsTheLoadSensor) {
    auto &g = guide();
    auto &s = image::settingsState();
    struct Case {
        int slot;
        const char *first;
    };
    const Case cases[] = {
        {2, "Ignition at full throttle and Max rpm"},
        {7, "Ignition at full throttle and Max rpm"}, // neither throttle nor MAP: unchanged
        {3, "Ignition at 'MAP=1 bar' and 'Max rpm'"},
    };
    for (const Case &c : cases) {
        s.Slot_Ign_load = c.slot;
        g.AutoIgnition_frame.click();
        EXPECT_EQ(g.AutoIgnition_label[0].caption(), c.first) << c.slot;
    }
}

} // namespace
