#pragma once
// Where a chart's row-mark labels go: each beside its line at the top of the plot, in the
// first band down that overlaps no label placed before it and nothing kept clear (the
// legend), turned to the line's left where the plot's right edge would cut it. Marks
// whose labels find no room share one label, with the neighbour to their left, until
// every label fits; a single label too wide for the plot is left out (its line stays).
// Labels are placed from left to right and a shared one is placed again where its
// leftmost mark's stood, so the work grows with the marks, not with their square.
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

namespace ui {

struct RowMarkLabel {
    // The marks it names: first..last, in their order along the rows.
    int first = 0;
    int last = 0;
    QString text;
    QRect rect;
    bool operator==(const RowMarkLabel &) const = default;
};

struct RowMarkLabelRoom {
    QRect plot;
    std::vector<QRect> keepClear;
    // Pixels between a line and its label.
    int besideLine = 2;
};

// lineX: each mark's line in pixels, in the marks' order along the rows (never falling).
// textOf names the marks first..last; sizeOf is the box a text takes.
std::vector<RowMarkLabel> placeRowMarkLabels(const std::vector<double> &lineX, const RowMarkLabelRoom &room,
                                             const std::function<QString(int first, int last)> &textOf,
                                             const std::function<QSize(const QString &)> &sizeOf);

} // namespace ui
