#include "guide/GuidePlace.h"

#include <algorithm>

namespace guide {
namespace {

// Room between the windows' frames; the frame the window manager draws around a
// window's inside, beside it and above it (the title bar).
constexpr int kGap = 150;
constexpr int kFrame = 60;
constexpr int kTitle = 450;

} // namespace

std::optional<Window> subjectOf(const std::vector<Action> &actions) {
    std::optional<Window> subject;
    for (const Action &a : actions) {
        if (a.kind == Action::Show) subject = a.window;
        if (a.kind == Action::Tab) subject = a.tabs == TabSet::Tuning ? Window::TuningSettings : Window::Main;
    }
    return subject;
}

QPoint besidePlace(const ui::Place &subject, QSize guide, QSize screen) {
    const int right = subject.left + subject.width + kGap;
    const int left = subject.left - kGap - guide.width();
    int x = screen.width() - guide.width() - kFrame;
    if (right + guide.width() <= screen.width())
        x = right;
    else if (left >= 0)
        x = left;
    const int y = std::min(subject.top, screen.height() - guide.height() - kTitle);
    return {std::max(0, x), std::max(0, y)};
}

} // namespace guide
