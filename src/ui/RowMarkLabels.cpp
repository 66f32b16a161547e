#include "ui/RowMarkLabels.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace ui {
namespace {

int floorDiv(int a, int b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// The labels placed so far, found by their left edge: a label can only meet those that
// start less than the widest label's width before it.
class PlacedRects {
public:
    using Handle = std::multimap<int, QRect>::iterator;
    Handle add(const QRect &r) {
        widest_ = std::max(widest_, r.width());
        return byLeft_.emplace(r.left(), r);
    }
    void remove(Handle h) { byLeft_.erase(h); }
    // Each rect that shares a pixel column with left..right.
    template <class F> void overlappingColumns(int left, int right, F &&f) const {
        for (auto it = byLeft_.lower_bound(left - widest_ + 1); it != byLeft_.end() && it->first <= right;
             ++it)
            if (it->second.right() >= left) f(it->second);
    }

private:
    std::multimap<int, QRect> byLeft_;
    int widest_ = 0;
};

std::optional<QRect> placeOne(double x, QSize size, const PlacedRects &placed, const RowMarkLabelRoom &room) {
    const QRect &plot = room.plot;
    const int w = size.width(), h = size.height();
    if (w <= 0 || h <= 0 || w > plot.width() || h > plot.height()) return std::nullopt;
    const int line = int(std::lround(x));
    int left = line + room.besideLine;
    if (left + w > plot.right() + 1) left = line - room.besideLine - w;
    left = std::clamp(left, plot.left(), plot.right() + 1 - w);
    const int right = left + w - 1;
    // The bands down the plot, each a label's height, and those something covers.
    const int bands = plot.height() / h;
    std::vector<char> covered(size_t(bands), 0);
    const auto cover = [&](const QRect &r) {
        // Band k spans plot.top() + k * h .. + h - 1: it meets r when k * h <= r.bottom() - plot.top()
        // and k * h >= r.top() - plot.top() - h + 1.
        const int from = std::max(0, -floorDiv(-(r.top() - plot.top() - h + 1), h));
        const int to = std::min(bands - 1, floorDiv(r.bottom() - plot.top(), h));
        for (int k = from; k <= to; ++k)
            covered[size_t(k)] = 1;
    };
    placed.overlappingColumns(left, right, cover);
    for (const QRect &k : room.keepClear)
        if (k.isValid() && k.left() <= right && k.right() >= left) cover(k);
    const auto free = std::find(covered.begin(), covered.end(), 0);
    if (free == covered.end()) return std::nullopt;
    return QRect(QPoint(left, plot.top() + int(free - covered.begin()) * h), size);
}

} // namespace

std::vector<RowMarkLabel> placeRowMarkLabels(const std::vector<double> &lineX, const RowMarkLabelRoom &room,
                                             const std::function<QString(int first, int last)> &textOf,
                                             const std::function<QSize(const QString &)> &sizeOf) {
    const int marks = int(lineX.size());
    std::vector<RowMarkLabel> placed;
    std::vector<PlacedRects::Handle> handles;
    PlacedRects rects;
    int next = 0;
    while (next < marks) {
        RowMarkLabel label{next, next, {}, {}};
        ++next;
        for (;;) {
            label.text = textOf(label.first, label.last);
            if (const std::optional<QRect> r =
                    placeOne(lineX[size_t(label.first)], sizeOf(label.text), rects, room)) {
                label.rect = *r;
                handles.push_back(rects.add(*r));
                placed.push_back(std::move(label));
                break;
            }
            if (!placed.empty()) {
                // Shared with its neighbour to the left, placed again where that one stood.
                label.first = placed.back().first;
                rects.remove(handles.back());
                handles.pop_back();
                placed.pop_back();
            } else if (next < marks) {
                // The first one shares with the one after it.
                label.last = next++;
            } else {
                return {};
            }
        }
    }
    return placed;
}

} // namespace ui
