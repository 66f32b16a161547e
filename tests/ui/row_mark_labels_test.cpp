// Where row-mark labels go when marks crowd the plot: every mark named by one label, the
// labels clear of each other, the legend and the edges, and placed as the plain rule
// places them (the first free band down, a label without room shared with its left
// neighbour), for a few marks and for thousands.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <optional>

#include "ui/RowMarkLabels.h"

namespace {

using ui::RowMarkLabel;
using ui::RowMarkLabelRoom;

// Checks ui::placeRowMarkLabels in two ways. For small crowds its whole result is compared with
// plainRule, a slow reference that starts the placing over after each merge. For 6,500 marks the
// result is checked by its properties instead: order, coverage, bounds and no overlap. Both sides
// get the same textOf and sizeOf, so label widths come from arithmetic and not from a font.
QSize sizeOf(const QString &text) {
    // Six pixels a character and six over: "gap 7" has 5 characters and is 36 by 15.
    return {6 * int(text.size()) + 6, 15};
}

// Single marks by their number, more by their count, as a recording's gaps are.
QString textOf(int first, int last) {
    // Both ends are included: 3 to 3 is "gap 3", 3 to 4 names both, 3 to 5 is "3 gaps from 3".
    if (first == last) return "gap " + QString::number(first);
    if (last == first + 1) return "gap " + QString::number(first) + ", gap " + QString::number(last);
    return QString::number(last - first + 1) + " gaps from " + QString::number(first);
}

// The rule as stated, placing everything again after each sharing.
std::vector<RowMarkLabel> plainRule(const std::vector<double> &lineX, const RowMarkLabelRoom &room) {
    // Inclusive ranges of mark numbers. They start with one mark each and only neighbours merge,
    // so they stay in order and cover every mark.
    std::vector<std::pair<int, int>> groups;
    for (int i = 0; i < int(lineX.size()); ++i)
        groups.push_back({i, i});
    while (!groups.empty()) {
        std::vector<RowMarkLabel> placed;
        std::optional<size_t> failed;
        for (size_t g = 0; g < groups.size() && !failed; ++g) {
            const QString text = textOf(groups[g].first, groups[g].second);
            const QSize size = sizeOf(text);
            const int line = int(std::lround(lineX[size_t(groups[g].first)]));
            int left = line + room.besideLine;
            // QRect's right() is the last pixel inside, so the edge is right() + 1: 650 for a plot
            // 600 wide from 50. A label that would pass it goes to the left of its line.
            if (left + size.width() > room.plot.right() + 1) left = line - room.besideLine - size.width();
            left = std::clamp(left, room.plot.left(), room.plot.right() + 1 - size.width());
            std::optional<QRect> at;
            // Bands are as high as the label: a plot 200 high from y 20 has 13 tops, 20 to 200, as
            // one at 215 would end at 230, past 220.
            for (int top = room.plot.top(); !at && top + size.height() <= room.plot.bottom() + 1;
                 top += size.height()) {
                const QRect r(QPoint(left, top), size);
                bool clear = std::none_of(placed.begin(), placed.end(),
                                          [&](const RowMarkLabel &l) { return l.rect.intersects(r); });
                for (const QRect &k : room.keepClear)
                    clear = clear && !k.intersects(r);
                if (clear) at = r;
            }
            if (at)
                placed.push_back({groups[g].first, groups[g].second, text, *at});
            else
                failed = g;
        }
        if (!failed) return placed;
        // A single range has no neighbour left to share with, so nothing is labelled.
        if (groups.size() == 1) return {};
        // The failed label joins its left neighbour, or its right one when it is the first: with
        // 0, 1 and 2 apart and 2 failing, 1 and 2 become one range.
        const size_t into = *failed == 0 ? 0 : *failed - 1;
        groups[into].second = groups[into + 1].second;
        groups.erase(groups.begin() + std::ptrdiff_t(into + 1));
    }
    return {};
}

std::vector<double> spread(int marks, double from, double to) {
    std::vector<double> x;
    // A lone mark would divide zero by zero. Otherwise both ends are hit: 40 marks from 200 to 210
    // lie about 0.26 apart.
    for (int i = 0; i < marks; ++i)
        x.push_back(marks == 1 ? from : from + (to - from) * i / (marks - 1));
    return x;
}

// Marks at `lineX` on a plot, its legend and whatever else the labels keep clear of.
struct Crowd {
    const char *name;
    std::vector<double> lineX;
    std::vector<QRect> keepClear;
};

TEST(RowMarkLabels, CrowdedMarksShareLabelsAsThePlainRuleDoes) {
    const QRect plot(50, 20, 600, 200);
    const std::vector<QRect> legend{QRect(520, 20, 130, 60)};
    const Crowd cases[] = {
        {"none", {}, {}},
        {"one", {100}, {}},
        {"three far apart", {60, 300, 600}, {}},
        {"forty in a few pixels", spread(40, 200, 210), {}},
        {"sixty over the plot under a legend", spread(60, 50, 649), legend},
        {"thirty at the right edge", spread(30, 640, 649), legend},
        {"two hundred over the plot", spread(200, 50, 649), {}},
        {"one too wide for the plot", {60}, {QRect(0, 0, 1000, 1000)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const RowMarkLabelRoom room{plot, c.keepClear};
        const std::vector<RowMarkLabel> placed = ui::placeRowMarkLabels(c.lineX, room, textOf, sizeOf);
        EXPECT_EQ(placed, plainRule(c.lineX, room));
    }
}

TEST(RowMarkLabels, ThousandsOfMarksAreEachNamedOnceWithNoLabelOverAnother) {
    const QRect plot(60, 30, 1100, 420);
    const std::vector<QRect> legend{QRect(1000, 30, 160, 90)};
    const Crowd cases[] = {
        {"6,500 over the plot", spread(6500, 60, 1159), legend},
        {"6,500 at one place", std::vector<double>(6500, 400), legend},
        {"6,500 at the right edge", spread(6500, 1150, 1159), legend},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<RowMarkLabel> placed =
            ui::placeRowMarkLabels(c.lineX, {plot, c.keepClear}, textOf, sizeOf);
        ASSERT_FALSE(placed.empty());
        int next = 0;
        for (size_t i = 0; i < placed.size(); ++i) {
            const RowMarkLabel &l = placed[i];
            // Each label must start right after the one before it ended, so a skipped or repeated
            // mark stops the test here.
            ASSERT_EQ(l.first, next) << "every mark named once, in order";
            ASSERT_LE(l.first, l.last);
            next = l.last + 1;
            EXPECT_EQ(l.text, textOf(l.first, l.last));
            EXPECT_TRUE(plot.contains(l.rect));
            EXPECT_FALSE(l.rect.intersects(legend[0]));
            for (size_t j = 0; j < i; ++j)
                ASSERT_FALSE(l.rect.intersects(placed[j].rect)) << i << " over " << j;
        }
        EXPECT_EQ(next, int(c.lineX.size()));
    }
}

} // namespace
