#pragma once
// The 3-D view of a chart model (a surface over rows by columns), where OpenGL is
// available; elsewhere the caller draws the model in two dimensions.
#include <QWidget>

#include "ui/Chart.h"
#include "ui/qt/BindSet.h"

namespace ui::qt {

// Null when no OpenGL context can be made.
QWidget *bindChart3D(Chart &model, QWidget *parent, BindSet &set);

} // namespace ui::qt
