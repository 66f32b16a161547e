#pragma once
// A 2-D chart's row marks on its plot: a dashed line half a row before each mark's row,
// between the two rows it parts, and the marks' labels at the top of the plot, placed
// anew at each layout of the plot (`ui/RowMarkLabels.h`) so that none covers another,
// the legend or the plot's edge.
#include <QPointer>
#include <functional>
#include <vector>

#include "ui/ChartRowMarks.h"
#include "ui/qt/CustomPlot.h"

namespace ui::qt {

class RowMarkItems {
public:
    using GroupText = std::function<QString(const std::vector<ChartRowMark> &)>;
    // Replaces the marks drawn before with `marks`; `groupText` names marks that share a
    // label (null: their texts joined).
    void show(const std::vector<ChartRowMark> &marks, GroupText groupText, QCustomPlot &plot);
    // Places the labels for the plot's layout as it stands.
    void place(QCustomPlot &plot);

private:
    std::vector<ChartRowMark> marks_;
    GroupText groupText_;
    std::vector<QPointer<QCPAbstractItem>> lines_;
    std::vector<QPointer<QCPItemText>> labels_;
};

} // namespace ui::qt
