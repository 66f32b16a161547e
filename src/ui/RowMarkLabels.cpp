#include "ui/RowMarkLabels.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace ui {
namespace {

bool clear(const QRect &r, const std::vector<RowMarkLabel> &placed, const RowMarkLabelRoom &room) {
    for (const RowMarkLabel &l : placed)
        if (l.rect.intersects(r)) return false;
    for (const QRect &k : room.keepClear)
        if (k.intersects(r)) return false;
    return true;
}

std::optional<QRect> placeOne(double x, QSize size, const std::vector<RowMarkLabel> &placed,
                              const RowMarkLabelRoom &room) {
    const QRect &plot = room.plot;
    if (size.width() > plot.width() || size.height() > plot.height()) return std::nullopt;
    const int line = int(std::lround(x));
    int left = line + room.besideLine;
    if (left + size.width() > plot.right() + 1) left = line - room.besideLine - size.width();
    left = std::clamp(left, plot.left(), plot.right() + 1 - size.width());
    for (int top = plot.top(); top + size.height() <= plot.bottom() + 1; top += size.height()) {
        const QRect r(QPoint(left, top), size);
        if (clear(r, placed, room)) return r;
    }
    return std::nullopt;
}

} // namespace

std::vector<RowMarkLabel> placeRowMarkLabels(const std::vector<double> &lineX, const RowMarkLabelRoom &room,
                                             const std::function<QString(const std::vector<int> &)> &textOf,
                                             const std::function<QSize(const QString &)> &sizeOf) {
    std::vector<int> order(lineX.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return lineX[size_t(a)] < lineX[size_t(b)]; });
    std::vector<std::vector<int>> groups;
    for (int i : order)
        groups.push_back({i});
    while (!groups.empty()) {
        std::vector<RowMarkLabel> placed;
        size_t failed = groups.size();
        for (size_t g = 0; g < groups.size(); ++g) {
            QString text = textOf(groups[g]);
            const std::optional<QRect> r =
                placeOne(lineX[size_t(groups[g].front())], sizeOf(text), placed, room);
            if (!r) {
                failed = g;
                break;
            }
            placed.push_back({groups[g], std::move(text), *r});
        }
        if (failed == groups.size()) return placed;
        if (groups.size() == 1) return {};
        // Joined with its neighbour to the left (the first one with the one after it).
        const size_t into = failed == 0 ? 0 : failed - 1;
        std::vector<int> &kept = groups[into];
        const std::vector<int> &other = groups[into + 1];
        kept.insert(kept.end(), other.begin(), other.end());
        groups.erase(groups.begin() + std::ptrdiff_t(into + 1));
    }
    return {};
}

} // namespace ui
