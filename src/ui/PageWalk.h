#pragma once
// What Ctrl+Tab and Ctrl+Shift+Tab show: a tab set's pages in order, a page that holds a
// tab set of its own standing for that set's pages, so the walk passes every page and
// sub-page once a round, and each round alike (a page is entered at its first sub-page,
// going back at its last). Only tabs a user can pick are stops.
#include <vector>

namespace ui {

class Form;
class TabControl;

// A window's tab sets, in its table's order.
std::vector<TabControl *> tabSetsOf(const Form &form);

// Shows the page after the one `root`'s walk shows now (before it when `back`), as
// picking its tabs would; past the last the walk starts over. `sets` are the window's.
void walkPages(const std::vector<TabControl *> &sets, TabControl &root, bool back);

// The number of stops of `root`'s walk as its pages stand.
int pageStops(const std::vector<TabControl *> &sets, const TabControl &root);

// The set on page `tab` of `set` whose pages stand for that page (null: none).
TabControl *subPages(const std::vector<TabControl *> &sets, const TabControl &set, int tab);

} // namespace ui
