#include "ui/qt/ChartRowMarks.h"

namespace ui::qt {
namespace {

const QColor kMarkColor(200, 0, 0);

} // namespace

void RowMarkItems::show(const std::vector<ChartRowMark> &marks, QCustomPlot &plot) {
    for (const QPointer<QCPAbstractItem> &item : items_)
        if (item) plot.removeItem(item);
    items_.clear();
    for (const ChartRowMark &m : marks) {
        const double x = m.row - 0.5;
        auto *line = new QCPItemStraightLine(&plot);
        line->setPen(QPen(kMarkColor, 1, Qt::DashLine));
        line->setSelectable(false);
        line->point1->setCoords(x, 0);
        line->point2->setCoords(x, 1);
        auto *text = new QCPItemText(&plot);
        text->setSelectable(false);
        text->setText(m.text);
        text->setColor(kMarkColor);
        text->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setPadding(QMargins(3, 2, 3, 2));
        text->position->setTypeX(QCPItemPosition::ptPlotCoords);
        text->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
        text->position->setCoords(x, 0);
        items_.push_back(line);
        items_.push_back(text);
    }
}

} // namespace ui::qt
