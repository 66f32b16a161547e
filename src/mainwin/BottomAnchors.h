#pragma once
// Controls a window keeps at a distance (twips) from its bottom edge, whatever its height.
#include <vector>

#include "ui/Control.h"

namespace mainwin {

class BottomAnchors {
public:
    void keep(ui::Control &c, int fromBottom) { anchors_.push_back({&c, fromBottom}); }
    void place(int windowHeight) const {
        for (const Anchor &a : anchors_) {
            ui::Control &c = *a.control;
            if (c.top() != windowHeight - a.fromBottom)
                c.move(c.left(), windowHeight - a.fromBottom, c.width(), c.height());
        }
    }

private:
    struct Anchor {
        ui::Control *control;
        int fromBottom;
    };
    std::vector<Anchor> anchors_;
};

} // namespace mainwin
