#pragma once
// Checks a window's control table: what a wrong row would leave unseen on the screen.
#include <QStringList>

#include "ui/Form.h"

namespace testing_support {

// One line per fault: a name+index declared twice, a control without a row, a
// container that is not a control of the window, a visible control outside its
// container or over a visible sibling (unless its row says it overlaps on purpose),
// an image byte outside the image, a kind the views cannot draw.
QStringList formTableFaults(ui::Form &form);

} // namespace testing_support
