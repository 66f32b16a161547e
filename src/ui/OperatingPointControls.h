#pragma once
// The main window's controls on which the log window's live display places the engine's
// operating point: per 3-D map its grid, marker, the four bars of the live-block frame and
// the live-adjust buttons; per 2-D table and PWM map its grid and row frame; the PWM tab
// set, the live-block size and the tables' load-list entries.
#include <array>

namespace ui {

class Shape;
class Grid;
class TabControl;
class CommandButton;

struct MapCursorControls {
    const Grid &grid;
    Shape &marker;
    // Bottom, top, left and right edge.
    std::array<Shape *, 4> bars;
    CommandButton &plus;
    CommandButton &minus;
};

struct RowMarkControls {
    const Grid &grid;
    Shape &frame;
};

struct OperatingPointControls {
    MapCursorControls ignition;
    MapCursorControls fuel;
    // The table tools' "+": off while a transfer or a tool runs.
    const CommandButton &tableTool;
    // The live block's size: 1 (1x1), 2 (2x2) or 3 (3x3).
    int blockSize;
    const TabControl &pwmTabs;
    // PWM maps 1..4 (index 0..3), the 2nd ignition map, and the fuel MAP, fuel RPM and
    // lambda tables.
    std::array<RowMarkControls, 4> pwm;
    RowMarkControls ignition2nd;
    std::array<RowMarkControls, 3> fuelTables;
    // The entries chosen in the tuning settings' load lists of PWM maps 1..4 and of the
    // 2nd ignition map (-1 while that window is not loaded).
    std::array<int, 4> pwmLoadEntry;
    int ignition2ndLoadEntry;
};

} // namespace ui
