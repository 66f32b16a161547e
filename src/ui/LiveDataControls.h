#pragma once
// The main window's controls that the log window's live display writes: the
// "Current log data" frame with its nine bars and value labels, the error-code
// indicators, the fuel map grid whose top rpm scales the engine-speed bar, and the map
// tab sets whose current tab chooses the operating-point views.
#include <array>

namespace ui {

class Frame;
class Shape;
class Label;
class MenuItem;
class Grid;
class TabControl;

inline constexpr int kLiveBars = 9;

struct LiveDataControls {
    Frame &frame;
    std::array<Shape *, kLiveBars> bars;
    std::array<Label *, kLiveBars> barLabels;
    MenuItem &errorMenu;
    Label &errorLabel;
    const Grid &fuelGrid;
    const TabControl &fuelTabs;
    const TabControl &ignitionTabs;
};

} // namespace ui
