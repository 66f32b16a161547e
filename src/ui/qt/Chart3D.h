#pragma once
// The 3-D view of a chart model (a surface over rows by columns), where OpenGL is
// available; elsewhere the caller draws the model in two dimensions.
#include <QWidget>

#include "ui/Chart.h"
#include "ui/qt/BindSet.h"

namespace ui::qt {

// Null when no OpenGL context can be made.
QWidget *bindChart3D(Chart &model, QWidget *parent, BindSet &set);
// The arrow keys typed on `watched` turn the 3-D chart `model` (its view is `view`); the
// keys that leave a control (Tab, Ctrl+Tab, Escape) go on to `view` and its window.
void turnOnArrowKeys(Chart &model, BindSet &set, QObject &watched, QWidget &view);

} // namespace ui::qt
