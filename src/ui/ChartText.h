#pragma once
// A chart's data as text, the form its copy to the clipboard takes: a header line of
// an empty cell and the column labels, then one line per row of its label (its number
// where it has none) and its values, TAB-separated, lines ended by CR LF except the
// last. An empty cell gives an empty field. A chart that names a column for its row
// marks ends each line with one more field: the texts of the marks at that row.
#include <QString>

#include "ui/Chart.h"

namespace ui {

QString chartDataText(const Chart &chart);

} // namespace ui
