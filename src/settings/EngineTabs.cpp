/*
 * Tests click positions against two fixed areas; only the window's strip has no right bound.
 */
#include "settings/EngineTabs.h"

namespace settings {

bool inWindowDevelopmentArea(int x, int y) {
    return x > 11655 && y > 200 && y < 300;
}

bool inTabDevelopmentArea(int currentTab, int x, int y) {
    return currentTab == 11 && x > 0 && x < 196 && y > 0 && y < 1996;
}

} // namespace settings
