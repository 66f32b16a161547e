/*
 * Draws row marks as two things: the lines by one object that walks its places at each paint, the
 * labels as text items of the plot. show() takes new marks, hands the lines their places and drops
 * the labels; place() puts labels in again once the layout differs from the one they were made
 * for. So place() has to follow show(), with the axes already at the range and size to be drawn.
 * The marks must rise by row, as the lines in view are found by binary search.
 */
#include "ui/qt/ChartRowMarks.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace ui::qt {
namespace {

const QColor kMarkColor(200, 0, 0);
const QMargins kPadding(3, 2, 3, 2);

void removeAll(std::vector<QPointer<QCPItemText>> &items, QCustomPlot &plot) {
    // The plot owns the items and removeItem() deletes them; one that is gone already reads as
    // null.
    for (const QPointer<QCPItemText> &item : items)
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
    // Pixels of the widget, not plot coordinates: a label does not move with the axes and has to
    // be placed again when they change.
    text->position->setType(QCPItemPosition::ptAbsolute);
    return text;
}

// The box QCPItemText draws a text in, padding included, or one a pixel wider. Thousands of
// labels are measured in a placement: a line of Latin-1 text is measured by its characters'
// advances (never less than the text's own, as kerning only narrows it), others exactly.
class LabelSizes {
public:
    explicit LabelSizes(const QFont &font) : metrics_(font), fractional_(font) {
        advances_.fill(-1);
        height_ = metrics_.boundingRect(0, 0, 0, 0, kFlags, QStringLiteral("0")).height();
    }
    QSize operator()(const QString &text) {
        qreal width = 0;
        for (const QChar c : text) {
            // A line break or another control character changes the box in ways a sum of advances
            // cannot tell, and characters past Latin-1 have no slot in the table.
            if (c.unicode() > 0xff || c.unicode() < 0x20) return exact(text);
            qreal &advance = advances_[c.unicode()];
            // Below 0 means not measured yet; each character is measured once for the life of this
            // object.
            if (advance < 0) advance = fractional_.horizontalAdvance(c);
            width += advance;
        }
        // Advances adding up to 30.2 give 31, then 32 with the spare pixel, and 38 with the
        // padding of 3 on either side.
        return QSize(int(std::ceil(width)) + 1, height_).grownBy(kPadding);
    }

private:
    static constexpr int kFlags = Qt::TextDontClip | Qt::AlignTop | Qt::AlignLeft;
    QSize exact(const QString &text) const {
        return metrics_.boundingRect(0, 0, 0, 0, kFlags, text).size().grownBy(kPadding);
    }
    QFontMetrics metrics_;
    QFontMetricsF fractional_;
    std::array<qreal, 256> advances_;
    int height_ = 0;
};

// The legend where it lies over the plot.
std::vector<QRect> legendOverPlot(const QCustomPlot &plot) {
    const QCPLegend *legend = plot.legend;
    if (!legend || !legend->visible() || legend->itemCount() == 0) return {};
    const QRect r = legend->outerRect();
    // A legend laid out beside the plot takes no room from the labels.
    if (!r.intersects(plot.axisRect()->rect())) return {};
    return {r};
}

} // namespace

void RowMarkLines::draw(QCPPainter *painter) {
    if (places_.empty()) return;
    const QCPAxis &x = *mParentPlot->xAxis;
    const QRect plot = mParentPlot->axisRect()->rect();
    painter->setPen(QPen(kMarkColor, 1, Qt::DashLine));
    const QCPRange range = x.range();
    // Only the lines in view; a line per pixel column at most.
    auto it = std::lower_bound(places_.begin(), places_.end(), std::min(range.lower, range.upper));
    // One column left of the plot, so that no column inside it counts as drawn yet.
    int drawnAt = plot.left() - 1;
    for (; it != places_.end() && *it <= std::max(range.lower, range.upper); ++it) {
        const double px = x.coordToPixel(*it);
        // The places are sorted, so marks of one pixel column follow each other: of 100.2 and
        // 100.9 only the first is drawn.
        if (int(std::floor(px)) == drawnAt) continue;
        drawnAt = int(std::floor(px));
        painter->drawLine(QLineF(px, plot.top(), px, plot.bottom() + 1));
    }
}

void RowMarkItems::show(const std::vector<ChartRowMark> &marks, GroupText groupText, QCustomPlot &plot) {
    // Taken even when the marks are the same; labels already standing keep their words until they
    // are next placed.
    groupText_ = std::move(groupText);
    if (!lines_) lines_ = new RowMarkLines(plot, *plot.layer(QStringLiteral("main")));
    // The same marks name the same things: their lines and labels stay.
    if (marks == marks_) return;
    marks_ = marks;
    std::vector<double> places;
    places.reserve(marks_.size());
    for (const ChartRowMark &m : marks_)
        places.push_back(m.row - 0.5);
    lines_->setPlaces(std::move(places));
    removeAll(labels_, plot);
    // Otherwise place() would find its layout unchanged and leave the new marks without labels.
    placedFor_.reset();
}

std::vector<RowMarkLabel> rowMarkLabels(const std::vector<ChartRowMark> &marks,
                                        const RowMarkGroupText &groupText, const QCustomPlot &plot) {
    if (marks.empty()) return {};
    std::vector<double> lineX;
    lineX.reserve(marks.size());
    for (const ChartRowMark &m : marks)
        lineX.push_back(plot.xAxis->coordToPixel(m.row - 0.5));
    // `first` and `last` are indexes into `marks`, both included: 2 to 4 without a `groupText`
    // gives three texts joined by commas.
    const auto textOf = [&](int first, int last) {
        if (first == last) return marks[size_t(first)].text;
        if (groupText) return groupText(first, last);
        QStringList texts;
        for (int i = first; i <= last; ++i)
            texts << marks[size_t(i)].text;
        return texts.join(QStringLiteral(", "));
    };
    LabelSizes sizes(plot.font());
    const RowMarkLabelRoom room{plot.axisRect()->rect(), legendOverPlot(plot)};
    // The lambda holds `sizes` by reference, so the advances measured for one label serve the
    // next.
    return placeRowMarkLabels(lineX, room, textOf, [&](const QString &t) { return sizes(t); });
}

void RowMarkItems::place(QCustomPlot &plot) {
    // Whatever moves a label belongs in Layout: a change it does not hold would leave the labels
    // at their old places.
    Layout layout{plot.axisRect()->rect(), plot.xAxis->range().lower, plot.xAxis->range().upper,
                  legendOverPlot(plot), plot.font()};
    if (placedFor_ == layout) return;
    removeAll(labels_, plot);
    placedFor_ = layout;
    for (const RowMarkLabel &l : rowMarkLabels(marks_, groupText_, plot)) {
        QCPItemText *text = newLabel(plot);
        text->setFont(layout.font);
        text->setText(l.text);
        // The rectangle includes the padding, as does the box a top-left aligned item draws from
        // its position.
        text->position->setCoords(l.rect.topLeft());
        labels_.push_back(text);
    }
}

} // namespace ui::qt
