#pragma once
// A tuner's edit of the fuel map on the started program: a cell typed and confirmed with
// Enter, the way the keyboard reaches the grid.
#include <gtest/gtest.h>

#include <QString>

#include "image/ImageState.h"
#include "image/MapBlock.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/Map3DViews.h"
#include "ui/Grid.h"

namespace testing_support {

inline int editedFuelByte() {
    return image::fuelMapBlock().cellByte(2, 2);
}

inline int fuelCell() {
    return image::imageState().CardBytes[size_t(editedFuelByte())];
}

// Types 9 (or 8 where the cell holds 90 already) into cell (2, 2); the byte it stored.
inline int editFuelMap(const mainwin::MainWindowParts &w) {
    constexpr int kEnter = 13;
    ui::Grid &grid = w.maps3d().Fuel_3D_Grid;
    const QString typed = fuelCell() == 90 ? "8" : "9";
    grid.setRow(2);
    grid.setCol(2);
    grid.enterCell();
    int digit = typed[0].unicode(), enter = kEnter;
    grid.onKeyUp(digit, 0);
    grid.onKeyUp(enter, 0);
    EXPECT_EQ(fuelCell(), typed == "9" ? 90 : 80);
    return fuelCell();
}

} // namespace testing_support
