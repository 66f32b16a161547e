#include "ui/qt/ChartRowMarks.h"

#include <QFontMetrics>

#include "ui/RowMarkLabels.h"

namespace ui::qt {
namespace {

const QColor kMarkColor(200, 0, 0);
const QMargins kPadding(3, 2, 3, 2);

template <class Item> void removeAll(std::vector<QPointer<Item>> &items, QCustomPlot &plot) {
    for (const QPointer<Item> &item : items)
        if (item) plot.removeItem(item);
    items.clear();
}

QCPItemText *newLabel(QCustomPlot &plot) {
    auto *text = new QCPItemText(&plot);
    text->setSelectable(false);
    text->setColor(kMarkColor);
    text->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setPadding(kPadding);
    // Another gap's line or a signal passing under a label must not cross its words.
    text->setBrush(QColor(255, 255, 255, 230));
    text->position->setType(QCPItemPosition::ptAbsolute);
    return text;
}

// The box QCPItemText draws `text` in, padding included.
QSize labelSize(const QFont &font, const QString &text) {
    const QRect r =
        QFontMetrics(font).boundingRect(0, 0, 0, 0, Qt::TextDontClip | Qt::AlignTop | Qt::AlignLeft, text);
    return r.size().grownBy(kPadding);
}

// The legend where it lies over the plot.
std::vector<QRect> legendOverPlot(const QCustomPlot &plot) {
    const QCPLegend *legend = plot.legend;
    if (!legend || !legend->visible() || legend->itemCount() == 0) return {};
    const QRect r = legend->outerRect();
    if (!r.intersects(plot.axisRect()->rect())) return {};
    return {r};
}

} // namespace

void RowMarkItems::show(const std::vector<ChartRowMark> &marks, GroupText groupText, QCustomPlot &plot) {
    removeAll(lines_, plot);
    removeAll(labels_, plot);
    marks_ = marks;
    groupText_ = std::move(groupText);
    for (const ChartRowMark &m : marks_) {
        const double x = m.row - 0.5;
        auto *line = new QCPItemStraightLine(&plot);
        line->setPen(QPen(kMarkColor, 1, Qt::DashLine));
        line->setSelectable(false);
        line->point1->setCoords(x, 0);
        line->point2->setCoords(x, 1);
        lines_.push_back(line);
    }
}

void RowMarkItems::place(QCustomPlot &plot) {
    removeAll(labels_, plot);
    if (marks_.empty()) return;
    std::vector<double> lineX;
    for (const ChartRowMark &m : marks_)
        lineX.push_back(plot.xAxis->coordToPixel(m.row - 0.5));
    const auto textOf = [&](const std::vector<int> &group) {
        std::vector<ChartRowMark> named;
        for (int i : group)
            named.push_back(marks_[size_t(i)]);
        if (named.size() == 1) return named[0].text;
        if (groupText_) return groupText_(named);
        QStringList texts;
        for (const ChartRowMark &m : named)
            texts << m.text;
        return texts.join(QStringLiteral(", "));
    };
    const QFont font = plot.font();
    const RowMarkLabelRoom room{plot.axisRect()->rect(), legendOverPlot(plot)};
    const std::vector<RowMarkLabel> placed =
        placeRowMarkLabels(lineX, room, textOf, [&](const QString &t) { return labelSize(font, t); });
    for (const RowMarkLabel &l : placed) {
        QCPItemText *text = newLabel(plot);
        text->setFont(font);
        text->setText(l.text);
        text->position->setCoords(l.rect.topLeft());
        labels_.push_back(text);
    }
}

} // namespace ui::qt
