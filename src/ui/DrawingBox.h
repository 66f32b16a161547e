#pragma once
// A picture box that code draws on: a user scale and the lines and arcs drawn since it
// was last cleared, in its foreground colour. Views paint the strokes at the refresh tick.
#include <vector>

#include "ui/Control.h"

namespace ui {

struct Stroke {
    enum class Kind { Line, Arc };
    Kind kind = Kind::Line;
    // A line from (x1, y1) to (x2, y2); an arc around (x1, y1) of radius r from angle `from`
    // counterclockwise to angle `to` (radians from three o'clock).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double r = 0, from = 0, to = 0;
};

class DrawingBox : public Control {
public:
    using Control::Control;

    // The user scale: the box's inside is scaleWidth x scaleHeight units, y growing downwards.
    double scaleWidth() const { return scaleWidth_; }
    double scaleHeight() const { return scaleHeight_; }
    void setScale(double width, double height) {
        scaleWidth_ = width;
        scaleHeight_ = height;
        notify();
    }

    const std::vector<Stroke> &strokes() const { return strokes_; }
    void clear() {
        strokes_.clear();
        notify();
    }
    void line(double x1, double y1, double x2, double y2) {
        strokes_.push_back({Stroke::Kind::Line, x1, y1, x2, y2, 0, 0, 0});
        notify();
    }
    // Many strokes at once (one redraw).
    void add(const std::vector<Stroke> &more) {
        strokes_.insert(strokes_.end(), more.begin(), more.end());
        notify();
    }
    void arc(double cx, double cy, double r, double from, double to) {
        strokes_.push_back({Stroke::Kind::Arc, cx, cy, 0, 0, r, from, to});
        notify();
    }

private:
    double scaleWidth_ = 1, scaleHeight_ = 1;
    std::vector<Stroke> strokes_;
};

} // namespace ui
