#include "ui/TabOrder.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "ui/Form.h"
#include "ui/TabControl.h"

namespace ui {

namespace {
// Twips: about eight pixels.
constexpr int kSameRow = 120;
} // namespace

std::vector<Control *> readingOrder(const Form &form) {
    const std::vector<Control *> &controls = form.controls();
    const std::set<const Control *> own(controls.begin(), controls.end());
    // A control held by nothing of the window lies on the window itself (null here).
    std::map<const Control *, std::vector<Control *>> held;
    for (Control *c : controls) {
        const Control *holder = c->container();
        held[holder && holder != c && own.contains(holder) ? holder : nullptr].push_back(c);
    }
    // A tab set's controls come page by page; what lies over every page reads with the page
    // shown.
    const auto page = [](const Control *holder, const Control *c) {
        const auto *tabs = dynamic_cast<const TabControl *>(holder);
        if (!tabs) return 0;
        const int tab = c->containerTab();
        return tab >= 0 && tab < tabs->tabs() ? tab : tabs->tab();
    };
    for (auto &[holder, list] : held) {
        std::stable_sort(list.begin(), list.end(), [&, holder = holder](const Control *a, const Control *b) {
            return std::tuple(page(holder, a), a->top(), a->left()) <
                   std::tuple(page(holder, b), b->top(), b->left());
        });
        // A row: a control that starts a little below the row's first (a box beside its button)
        // reads left to right with it. Frames and tab sets stand by their tops.
        const auto leaf = [&held](const Control *c) { return !held.contains(c); };
        for (auto row = list.begin(); row != list.end();) {
            const auto end =
                std::find_if(row + 1, list.end(), [&, holder = holder, first = *row](const Control *c) {
                    return page(holder, c) != page(holder, first) || c->top() - first->top() > kSameRow ||
                           !leaf(first) || !leaf(c);
                });
            std::stable_sort(row, end,
                             [](const Control *a, const Control *b) { return a->left() < b->left(); });
            row = end;
        }
    }
    std::vector<Control *> order;
    order.reserve(controls.size());
    // Depth first, each control once.
    std::set<const Control *> read;
    std::vector<std::pair<const Control *, size_t>> path{{nullptr, 0}};
    while (!path.empty()) {
        auto &[holder, next] = path.back();
        const auto it = held.find(holder);
        if (it == held.end() || next >= it->second.size()) {
            path.pop_back();
            continue;
        }
        Control *c = it->second[next++];
        if (!read.insert(c).second) continue;
        order.push_back(c);
        path.emplace_back(c, 0);
    }
    // Controls that only hold each other round stand where the table has them.
    for (Control *c : controls)
        if (read.insert(c).second) order.push_back(c);
    return order;
}

} // namespace ui
