#include "ui/PageWalk.h"

#include "ui/Form.h"
#include "ui/TabControl.h"

namespace ui {

namespace {

bool pickable(const TabControl &set, int tab) {
    return set.tabVisible(tab) && set.tabEnabled(tab);
}

// The next pickable tab from `from` on in steps of `step`; -1 past the end.
int pickableFrom(const TabControl &set, int from, int step) {
    for (int t = from + step; t >= 0 && t < set.tabs(); t += step)
        if (pickable(set, t)) return t;
    return -1;
}

// Whether `c` lies on page `tab` of `set`, through frames a user sees.
bool onPage(const Control &c, const TabControl &set, int tab) {
    for (const Control *at = &c; at->container() && at->container() != at; at = at->container()) {
        const Control *holder = at->container();
        if (holder == &set) return at->containerTab() == tab;
        if (dynamic_cast<const TabControl *>(holder) || !holder->visible() || !holder->enabled())
            return false;
    }
    return false;
}

// Shows the first stop of `set` (its last going back).
void enter(const std::vector<TabControl *> &sets, TabControl &set, bool back) {
    const int t = back ? pickableFrom(set, set.tabs(), -1) : pickableFrom(set, -1, 1);
    if (t < 0) return;
    set.setTab(t);
    // The click handler may have changed what the page holds.
    if (TabControl *inner = subPages(sets, set, set.tab())) enter(sets, *inner, back);
}

// Steps `set`'s walk on; false past its last stop (its first going back), where the set
// around it steps instead.
bool step(const std::vector<TabControl *> &sets, TabControl &set, bool back) {
    if (TabControl *inner = subPages(sets, set, set.tab()); inner && step(sets, *inner, back)) return true;
    const int t = pickableFrom(set, set.tab(), back ? -1 : 1);
    if (t < 0) return false;
    set.setTab(t);
    if (TabControl *inner = subPages(sets, set, set.tab())) enter(sets, *inner, back);
    return true;
}

} // namespace

std::vector<TabControl *> tabSetsOf(const Form &form) {
    std::vector<TabControl *> sets;
    for (Control *c : form.controls())
        if (auto *set = dynamic_cast<TabControl *>(c)) sets.push_back(set);
    return sets;
}

TabControl *subPages(const std::vector<TabControl *> &sets, const TabControl &set, int tab) {
    for (TabControl *inner : sets) {
        if (inner == &set || !inner->visible() || !inner->enabled()) continue;
        if (pickableFrom(*inner, -1, 1) >= 0 && onPage(*inner, set, tab)) return inner;
    }
    return nullptr;
}

void walkPages(const std::vector<TabControl *> &sets, TabControl &root, bool back) {
    if (!step(sets, root, back)) enter(sets, root, back);
}

int pageStops(const std::vector<TabControl *> &sets, const TabControl &root) {
    int stops = 0;
    for (int t = 0; t < root.tabs(); ++t) {
        if (!pickable(root, t)) continue;
        const TabControl *inner = subPages(sets, root, t);
        stops += inner ? pageStops(sets, *inner) : 1;
    }
    return stops;
}

} // namespace ui
