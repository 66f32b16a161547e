// The signal selector's layout: how many logged channels fit, the scroll bar for
// the rest, which rows show at a scroll value and where the gear choice goes; which
// signals the channel definitions put on the chart, with their captions.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "logging/SignalSelector.h"

namespace {

using namespace logging;

// A frame holding `rows` rows: 240 a row and 720 + 960 kept.
constexpr int frameFor(int rows) {
    return rows * 240 + 1680;
}

std::array<bool, kSelectableChannels> loggedEvery(int step, int count) {
    std::array<bool, kSelectableChannels> logged{};
    for (int i = 0; i < count; ++i)
        logged[size_t(i * step)] = true;
    return logged;
}

TEST(SignalSelector, ScrollBarForTheRowsThatDoNotFit) {
    struct Case {
        int logged, frame;
        SelectorScroll scroll;
    };
    const Case cases[] = {
        {30, frameFor(25), {30, 5, true, 4, 4}},       {20, frameFor(25), {20, 0, false, -1, 0}},
        {26, frameFor(25), {26, 1, true, 0, 0}}, // one hidden row: range 0..0
        {27, frameFor(25), {27, 2, true, 1, 1}},       {40, frameFor(25), {40, 15, true, 14, 10}},
        {30, frameFor(25) + 120, {30, 4, true, 3, 3}}, // 25.5 rows hold 26 (halves to even)
        {30, frameFor(25) + 360, {30, 4, true, 3, 3}}, // 26.5 rows hold 26
    };
    for (const Case &c : cases) {
        const SelectorScroll s = selectorScroll(loggedEvery(1, c.logged), c.frame);
        EXPECT_EQ(s.loggedCount, c.scroll.loggedCount) << c.logged << " in " << c.frame;
        EXPECT_EQ(s.hiddenRows, c.scroll.hiddenRows) << c.logged << " in " << c.frame;
        EXPECT_EQ(s.enabled, c.scroll.enabled) << c.logged << " in " << c.frame;
        EXPECT_EQ(s.max, c.scroll.max) << c.logged << " in " << c.frame;
        EXPECT_EQ(s.largeChange, c.scroll.largeChange) << c.logged << " in " << c.frame;
    }
}

TEST(SignalSelector, RowsFromTheScrollValueOnAndTheGearFrameBelow) {
    // Every third channel logged: the rows skip the others.
    const auto logged = loggedEvery(3, 30);
    const SelectorScroll scroll = selectorScroll(logged, frameFor(25));
    struct Case {
        int value, firstShown, lastShown, count, gearTop;
    };
    const Case cases[] = {
        {0, 0, 75, 26, 7125},  // logged 1st..26th
        {4, 12, 87, 26, 7125}, // logged 5th..30th
        {2, 6, 81, 26, 7125},
    };
    for (const Case &c : cases) {
        const SelectorLayout layout = selectorLayout(logged, scroll, c.value);
        ASSERT_EQ(int(layout.shown.size()), c.count) << c.value;
        EXPECT_EQ(layout.shown.front().channel, c.firstShown) << c.value;
        EXPECT_EQ(layout.shown.front().top, 645) << c.value;
        EXPECT_EQ(layout.shown.back().channel, c.lastShown) << c.value;
        EXPECT_EQ(layout.shown.back().top, 645 + 240 * (c.count - 1)) << c.value;
        EXPECT_EQ(layout.gearFrameTop, c.gearTop) << c.value;
        // The logged channels scrolled away, and every channel after the last row, are hidden.
        for (int v = 0; v < c.value; ++v)
            EXPECT_NE(std::find(layout.hidden.begin(), layout.hidden.end(), 3 * v), layout.hidden.end());
        EXPECT_EQ(layout.hidden.back(), kSelectableChannels - 1);
    }
}

// The keys bring a row into view: the least scrolling that shows it, none when it shows.
TEST(SignalSelector, TheScrollValueThatShowsARowAndTheNextLoggedChannel) {
    const auto logged = loggedEvery(3, 30); // 26 rows shown of 30, values 0..4
    const SelectorScroll scroll = selectorScroll(logged, frameFor(25));
    struct Case {
        int value, channel, showing;
    };
    const Case cases[] = {
        {0, 0, 0},  {0, 75, 0}, // the first and the last row shown
        {0, 78, 1}, {0, 87, 4}, // below: down until it is the last row
        {4, 9, 3},  {4, 0, 0},  // above: up until it is the first
        {4, 12, 4}, {2, 45, 2}, // within: no scrolling
    };
    for (const Case &c : cases) {
        const int value = selectorValueShowing(logged, scroll, c.value, c.channel);
        EXPECT_EQ(value, c.showing) << c.value << ", channel " << c.channel;
        const SelectorLayout layout = selectorLayout(logged, scroll, value);
        EXPECT_TRUE(std::any_of(layout.shown.begin(), layout.shown.end(),
                                [&](const SelectorRow &r) { return r.channel == c.channel; }))
            << c.value << ", channel " << c.channel;
    }
    // All fit: never scrolled.
    const auto few = loggedEvery(1, 20);
    EXPECT_EQ(selectorValueShowing(few, selectorScroll(few, frameFor(25)), 0, 19), 0);
    struct Step {
        int channel, step, next;
    };
    for (const Step &s : {Step{0, 1, 3}, Step{1, 1, 3}, Step{87, 1, -1}, Step{3, -1, 0}, Step{0, -1, -1}})
        EXPECT_EQ(nextLoggedChannel(logged, s.channel, s.step), s.next) << s.channel << " by " << s.step;
}

TEST(SignalSelector, AllFitFromTheTopWithTheRestHidden) {
    const auto logged = loggedEvery(1, 20);
    const SelectorLayout layout = selectorLayout(logged, selectorScroll(logged, frameFor(25)), 0);
    ASSERT_EQ(layout.shown.size(), 20u);
    EXPECT_EQ(layout.shown[19].top, 645 + 19 * 240);
    EXPECT_EQ(layout.gearFrameTop, 645 + 20 * 240 + 240);
    EXPECT_EQ(layout.hidden.size(), size_t(kSelectableChannels - 20));
}

TEST(SignalSelector, LoggedFlagsAreAttributeSixOfTheRowDefinitions) {
    RowDefTable rowDef{};
    rowDef[0][6] = "1";
    rowDef[5][6] = "1";
    rowDef[6][6] = "0";
    rowDef[128][6] = "1";
    rowDef[129][6] = "1"; // never selectable
    const auto logged = loggedChannels(rowDef);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), true), 3);
    EXPECT_TRUE(logged[0] && logged[5] && logged[128]);
}

// The chart draws what the definitions say, whatever a box shows: a row's view flag (4),
// axis (5), logged (6) and layout (7) attributes, as numbers.
TEST(SignalSelector, ViewedSignalsAreTheTickedLoggedChannelsOfTheDefinitions) {
    auto log = std::make_unique<LogState>();
    log->Log_Sens_Def_Tab[7][4] = "bar";
    log->Log_Settings_Tab[9][2] = "mph"; // the speed unit the calculated speed is in
    struct Row {
        int channel;
        QStringList cells; // attributes 1..7
        bool viewed;
        QString caption;
        bool secondAxis;
    };
    const Row rows[] = {
        {0, {"RPM", "RPM Engine", "RPM", "1", "0", "1", "1"}, true, "RPM Engine [RPM]", false},
        {1, {"MAP", "Boost", "7", "1", "1", "1", "1"}, true, "Boost [bar]", true},
        {2, {"SPE", "Speed", "SPE", "1.0", "", " 1", "1"}, true, "Speed [mph]", false},
        {3, {"X", "A very long signal name", "X", "1", "0", "1", "1"}, true, "A very long sig [X]", false},
        {4, {"T", "Unknown sensor", "200", "1", "0", "1", "1"}, true, "Unknown sensor", false},
        {5, {"A", "Unticked", "A", "0", "1", "1", "1"}, false, "", false},
        {6, {"B", "Grey box", "B", "2", "0", "1", "1"}, false, "", false},
        {7, {"C", "Not logged", "C", "1", "0", "0", "1"}, false, "", false},
        {8, {"D", "Out of layout", "D", "1", "0", "1", "0"}, false, "", false},
        {9, {"E", "Empty flags", "E", "", "", "", ""}, false, "", false},
        {128, {"F", "Last box", "F", "1", "1", "1", "1"}, true, "Last box [F]", true},
        {129, {"G", "Never a box", "G", "1", "0", "1", "1"}, false, "", false},
    };
    for (const Row &r : rows)
        for (int a = 1; a <= 7; ++a)
            log->Log_Row_Def[size_t(r.channel)][size_t(a)] = r.cells[a - 1];

    const std::vector<ViewedSignal> shown = viewedSignals(*log);
    auto next = shown.begin();
    for (const Row &r : rows) {
        if (!r.viewed) continue;
        ASSERT_NE(next, shown.end()) << "channel " << r.channel << " missing";
        EXPECT_EQ(next->channel, r.channel);
        EXPECT_EQ(next->caption, r.caption) << "channel " << r.channel;
        EXPECT_EQ(next->secondAxis, r.secondAxis) << "channel " << r.channel;
        ++next;
    }
    EXPECT_EQ(next, shown.end()) << "a channel too many";
    EXPECT_FALSE(signalCaption(*log, 4)) << "sensor 200 is not defined";
}

} // namespace
