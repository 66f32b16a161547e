#pragma once
// One chart's drag zoom: the right button drags a band over the rows to show. Each chart
// holds its own, so a press on one chart is never another's origin; what a release makes
// of the press is written here once for every chart.
#include <optional>

namespace logging {

class ZoomDrag {
public:
    // Any button's press is the origin, in the chart's mouse units. A press on an x or y
    // of 0 (the chart's edge) starts no drag.
    void press(float x, float y);
    bool active() const { return x_ != 0 && y_ != 0; }
    // Where the band starts while the buttons held (a mask) drag it: the right button
    // among them and a drag running.
    std::optional<float> bandStart(int buttons) const;

    enum class End {
        Zoom, // a right-button release away from the press: zoom onto from..to
        Stay, // a right-button release on the press's spot: the band and the origin stay
        Done, // any other release, or one with no drag running: nothing to zoom
    };
    struct Release {
        End end;
        float from, to; // left to right
    };
    // Ends the drag, except where the band stays.
    Release release(int button, float x);

private:
    float x_ = 0, y_ = 0;
};

} // namespace logging
