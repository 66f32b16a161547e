// The guide's step tables: their sizes, the Swedish table built on the English one, the
// texts pieced together with CR LF, the final messages.
#include <gtest/gtest.h>

#include "guide/GuidePlace.h"
#include "guide/GuideSteps.h"

namespace {

using guide::Action;

// Checks the guide's step tables and the placing of its window as plain functions, without opening
// a window. The Swedish table is compared with the English one action by action through
// sameActions, which looks at kind, window and tab fields, and the texts are compared in full or
// by their ends. The placement tests then use the same action lists to find the window a step is
// about, and a table of cases to find where the guide goes beside it.
bool sameActions(const std::vector<Action> &a, const std::vector<Action> &b) {
    // The sizes must be compared first, because the loop indexes both lists by the length of the
    // first.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].window != b[i].window || a[i].tabs != b[i].tabs ||
            a[i].tab != b[i].tab)
            return false;
    return true;
}

TEST(GuideSteps, SwedishAddsTwoSaveStepsAroundTheCrankStep) {
    EXPECT_EQ(guide::stepCount(false), 21);
    EXPECT_EQ(guide::stepCount(true), 23);
    // Steps 1 to 19 match one to one. Swedish 20 and 22 are the added save steps, so English 20
    // becomes Swedish 21 and English 21 becomes Swedish 23; a step added to either table shifts
    // these pairs.
    for (int s = 1; s <= 19; ++s)
        EXPECT_TRUE(sameActions(guide::stepActions(true, s), guide::stepActions(false, s))) << s;
    EXPECT_TRUE(sameActions(guide::stepActions(true, 21), guide::stepActions(false, 20)));
    EXPECT_TRUE(sameActions(guide::stepActions(true, 23), guide::stepActions(false, 21)));
    EXPECT_TRUE(sameActions(guide::stepActions(true, 20), guide::stepActions(true, 22)));
    EXPECT_EQ(guide::stepActions(true, 20)[1].kind, Action::SaveAs);
    for (bool sv : {false, true})
        for (int s : {-1, 0, guide::stepCount(sv) + 1}) {
            // Numbers outside 1 to stepCount give an empty list and an empty text, so a caller one
            // step too far gets nothing rather than an error.
            EXPECT_TRUE(guide::stepActions(sv, s).empty()) << s;
            EXPECT_TRUE(guide::stepText(sv, s).isEmpty()) << s;
        }
}

TEST(GuideSteps, TextsArePiecesWithTheirLineBreaks) {
    EXPECT_EQ(guide::stepText(false, 1), "This guide will help you through all necessary steps to get a "
                                         "start map and all settings right for your "
                                         "first start attempt.\r\nRemember that the easiest way to start is "
                                         "to open one of the base maps that is "
                                         "included in the folder /Basemaps\r\nYou can anytime click back or "
                                         "forward or make other than suggested "
                                         "changes.\r\n\r\n");
    // Unlike step 1, which ends in two line breaks, this text has none at its end: breaks belong
    // to the pieces and are not added to every step.
    EXPECT_EQ(guide::stepText(false, 5), "Setup the number of ignition cells you prefere for the load and "
                                         "RPM axis. Also spread out the cells so "
                                         "you cover the MAP you plan to use");
    EXPECT_TRUE(guide::stepText(true, 1).startsWith(QStringLiteral(
        "Denna guiden kommer att hjälpa dig genom alla steg som behövs för att ta fram en första "
        "startmapp.\r\n\r\nKom ihåg")));
    EXPECT_TRUE(guide::stepText(true, 21).startsWith(
        QStringLiteral("Du ska nu också verifiera vevaxelsensorns position (missing puls)")));
    EXPECT_TRUE(guide::stepText(true, 21).endsWith(QStringLiteral("så backas tändningen\r\n")));
    EXPECT_EQ(guide::stepText(true, 20), guide::stepText(true, 22));
    // Every step but the last has a text.
    for (bool sv : {false, true}) {
        for (int s = 1; s < guide::stepCount(sv); ++s)
            EXPECT_FALSE(guide::stepText(sv, s).isEmpty()) << sv << " " << s;
        // The last step's text is empty in both languages; the closing words come from
        // finalMessage instead.
        EXPECT_TRUE(guide::stepText(sv, guide::stepCount(sv)).isEmpty());
    }
    EXPECT_EQ(guide::finalMessage(false), "Congratulation, it is time to make a first start attemt!");
    EXPECT_EQ(guide::finalMessage(true),
              QStringLiteral("Gratulerar, nu är det dags att göra ett första riktigt startförsök!"));
}

// In twips: a 24000 x 15000 screen, a guide 3810 wide and 6675 high.
TEST(GuidePlace, TheGuideGoesRightOfItsSubjectElseLeftElseToTheScreensEdge) {
    // The expected points follow from a gap of 150 beside the subject. On the right, 1000 + 12000
    // + 150 = 13150; on the left, 9000 - 150 - 3810 = 5040, used because 21150 + 3810 would pass
    // 24000. With no room on either side the guide ends 60 short of the right edge: 24000 - 60 -
    // 3810 = 20130. A low subject's top of 12000 is pulled up to 15000 - 450 - 6675 = 7875, which
    // leaves 450 free at the bottom.
    const QSize screen(24000, 15000), guide(3810, 6675);
    const struct {
        const char *what;
        ui::Place subject;
        QPoint at;
    } cases[] = {
        {"room on the right", {1000, 500, 12000, 7875}, {13150, 500}},
        {"room on the left only", {9000, 900, 12000, 7875}, {5040, 900}},
        {"no room beside: the right edge", {3000, 0, 18000, 7875}, {20130, 0}},
        {"a maximised subject", {0, 0, 24000, 15000}, {20130, 0}},
        {"low subject: kept on the screen", {0, 12000, 6000, 2000}, {6150, 7875}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(guide::besidePlace(c.subject, guide, screen), c.at);
    }
}

TEST(GuidePlace, AStepsSubjectIsTheLastWindowItShowsOrPicksATabOf) {
    // A step whose actions concern no window has no subject, so callers must handle the empty
    // optional.
    EXPECT_EQ(guide::subjectOf(guide::stepActions(false, 1)), std::nullopt);
    EXPECT_EQ(guide::subjectOf(guide::stepActions(false, 2)), guide::Window::SensorEditor);
    EXPECT_EQ(guide::subjectOf(guide::stepActions(false, 3)), guide::Window::TuningSettings);
    EXPECT_EQ(guide::subjectOf(guide::stepActions(false, 6)), guide::Window::Main);
    EXPECT_EQ(guide::subjectOf(guide::stepActions(false, 8)), guide::Window::TuningSettings);
    EXPECT_EQ(guide::subjectOf(guide::stepActions(false, 9)), guide::Window::Main);
    EXPECT_EQ(guide::subjectOf(guide::stepActions(false, 19)), guide::Window::TuningSettings);
}

} // namespace
