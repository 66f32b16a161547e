#pragma once
// Where the gauge window puts its gauges, one a line, for a window of W x H twips and
// n visible gauges; and where its button goes. Pure: twips and points.
#include <optional>
#include <vector>

namespace logwin {

struct GaugeBox {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const GaugeBox &) const = default;
};

struct GaugeLine {
    GaugeBox name;
    // The value's width is left as it was when the window leaves it no room.
    GaugeBox value;
    bool valueWidthSet = true;
    // The bar's width is the live display's.
    GaugeBox bar;
};

struct GaugeLayout {
    double valueFont = 0; // points
    double nameFont = 0;
    double rowHeight = 0;
    std::vector<GaugeLine> lines;
};

// No lines for n = 0 (nothing is laid out).
GaugeLayout layOutGauges(int width, int height, int n);

struct ButtonPlace {
    int left = 0, top = 0;
};
ButtonPlace startStopPlace(int width, int height);

} // namespace logwin
