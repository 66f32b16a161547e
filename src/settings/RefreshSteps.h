#pragma once
// A step of the tuning window's part of the full refresh: the control it puts the
// image's value on (none for a call), and what it does.
#include <functional>
#include <vector>

#include "image/ByteScroll.h"
#include "settings/BoundControls.h"

namespace settings {

struct RefreshStep {
    const ui::Control *shows = nullptr;
    std::function<void()> run;
};
using RefreshSteps = std::vector<RefreshStep>;

inline RefreshStep showStep(BoundControl &c) {
    return {dynamic_cast<const ui::Control *>(&c), [&c] { c.showImage(); }};
}
// A list index or bar value the control cannot take leaves it as it was (a list the map
// build has not filled yet among them).
inline RefreshStep showStep(BoundList &list) {
    return {&list, [&list] {
                if (list.imageField() < list.listCount()) list.showImage();
            }};
}
inline RefreshStep showStep(image::ByteScroll &bar) {
    return {&bar, [&bar] {
                if (bar.inRange(bar.imageValue())) bar.showImage();
            }};
}
inline RefreshStep callStep(std::function<void()> run) {
    return {nullptr, std::move(run)};
}

} // namespace settings
