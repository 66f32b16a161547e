#pragma once
// A chart written to a file by the file's ending: "csv" gets `header`, the chart's data
// text and CR LF, "bmp" its picture as the 2-D view draws it.
#include <QString>

#include "ui/Chart.h"

namespace ui::qt {

// False when the ending is neither "csv" nor "bmp" (compared as written). Throws
// core::Failure when the file cannot be written (nothing of it is left then).
bool writeChartFile(Chart &chart, const QString &path, const QString &header);

} // namespace ui::qt
