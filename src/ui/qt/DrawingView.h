#pragma once
// The view of a drawing box: its strokes painted over the box's user scale.
#include <QWidget>

#include "ui/qt/BindSet.h"

namespace ui::qt {

QWidget *bindDrawingBox(Control &c, QWidget *parent, BindSet &set);

} // namespace ui::qt
