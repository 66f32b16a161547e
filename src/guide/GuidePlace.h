#pragma once
// Where the guide goes: beside the window its step explains, never over it where the
// screen leaves room. Pure, in twips.
#include <QPoint>
#include <QSize>
#include <optional>

#include "guide/GuideSteps.h"
#include "ui/Row.h"

namespace guide {

// The window a step's actions lead the user to (the last one shown or whose tab is
// picked); none when the step leaves the windows as they are.
std::optional<Window> subjectOf(const std::vector<Action> &actions);

// The guide's top-left corner for its size beside `subject`: to its right, else to its
// left, else at the screen's right edge; level with the subject's top, on the screen.
QPoint besidePlace(const ui::Place &subject, QSize guide, QSize screen);

} // namespace guide
