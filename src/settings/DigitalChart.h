#pragma once
// The on/off picture of a digital output: the plane engine speed x sensor value cut
// into 3 x 3 cells by the output's four raw levels, in twips inside its frame. Cell k
// is column k % 3 (low engine speed on the left) and row k / 3 counted from the
// bottom (low sensor value). Neighbouring cells overlap by 15 twips, so no cell is
// thinner than that.
#include <array>

namespace settings {

struct DigitalCell {
    double left, top, width, height;
    bool lit; // inside both lit bands
};

struct DigitalChart {
    // The band edges: the two speed levels across, the two sensor levels up.
    double xL, xR, yT, yB;
    std::array<DigitalCell, 9> cells;
};

// Along each axis the lit band is the one between the levels when OFF is not below ON,
// else the two outer ones. Nothing is rounded.
DigitalChart digitalChart(int rpmOn, int rpmOff, int analogOn, int analogOff);

} // namespace settings
