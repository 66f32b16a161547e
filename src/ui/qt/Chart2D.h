#pragma once
// The 2-D view of a chart model: one curve per column, or per pair of columns for an
// X-Y chart. Rows appended to a chart's source are added to the curves drawn; any
// other change draws them anew.
#include <QWidget>

#include "ui/Chart.h"
#include "ui/qt/BindSet.h"

namespace ui::qt {

QWidget *bindChart2D(Chart &model, QWidget *parent, BindSet &set);

} // namespace ui::qt
