#pragma once
// Pictures of models drawn as their views draw them, without showing anything: the
// chart export's bitmap and the printout of a window.
#include <QImage>

#include "ui/Chart.h"
#include "ui/Form.h"

namespace ui::qt {

// The chart at its size in the window.
QImage chartPicture(Chart &chart);
// The whole window as it would be shown: controls, menu bar and frame contents.
QImage formPicture(Form &form);

} // namespace ui::qt
