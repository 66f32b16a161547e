#pragma once
// A 2-D chart's row marks on its plot: a dashed line half a row before each mark's row,
// between the two rows it parts, with the mark's text at the top of the plot.
#include <QPointer>
#include <vector>

#include "ui/ChartRowMarks.h"
#include "ui/qt/CustomPlot.h"

namespace ui::qt {

class RowMarkItems {
public:
    // Replaces the marks drawn before with `marks`.
    void show(const std::vector<ChartRowMark> &marks, QCustomPlot &plot);

private:
    std::vector<QPointer<QCPAbstractItem>> items_;
};

} // namespace ui::qt
