#pragma once
// A 2-D chart's row marks on its plot: a dashed line half a row before each mark's row,
// between the two rows it parts, and the marks' labels at the top of the plot, placed
// (`ui/RowMarkLabels.h`) so that none covers another, the legend or the plot's edge.
// The labels are placed again only when the marks or the plot's layout change: a replot
// of the same view reuses them, however many marks there are.
#include <QFont>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

#include "ui/ChartRowMarks.h"
#include "ui/RowMarkLabels.h"
#include "ui/qt/CustomPlot.h"

namespace ui::qt {

// Every mark's line, drawn in one pass over the marks in view: thousands of marks are
// thousands of lines, not thousands of plot items.
class RowMarkLines : public QCPLayerable {
public:
    RowMarkLines(QCustomPlot &plot, QCPLayer &layer) : QCPLayerable(&plot) { setLayer(&layer); }
    // Each line's place along the rows, rising.
    void setPlaces(std::vector<double> places) { places_ = std::move(places); }
    const std::vector<double> &places() const { return places_; }

protected:
    QRect clipRect() const override { return mParentPlot->axisRect()->rect(); }
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override {
        applyAntialiasingHint(painter, mAntialiased, QCP::aeItems);
    }
    void draw(QCPPainter *painter) override;

private:
    std::vector<double> places_;
};

using RowMarkGroupText = std::function<QString(int first, int last)>;

// Where the labels of `marks` go on the plot as it is laid out now; `groupText` names the
// marks first..last that share a label (null: their texts joined).
std::vector<RowMarkLabel> rowMarkLabels(const std::vector<ChartRowMark> &marks,
                                        const RowMarkGroupText &groupText, const QCustomPlot &plot);

class RowMarkItems {
public:
    using GroupText = RowMarkGroupText;
    // Draws `marks` (in row order) in place of those drawn before; `groupText` names the
    // marks first..last that share a label (null: their texts joined).
    void show(const std::vector<ChartRowMark> &marks, GroupText groupText, QCustomPlot &plot);
    // Places the labels for the plot's layout as it stands, unless they stand for it already.
    void place(QCustomPlot &plot);

private:
    // What the labels' places follow.
    struct Layout {
        QRect plot;
        double lower = 0, upper = 0;
        std::vector<QRect> keepClear;
        QFont font;
        bool operator==(const Layout &) const = default;
    };
    std::vector<ChartRowMark> marks_;
    GroupText groupText_;
    QPointer<RowMarkLines> lines_;
    std::vector<QPointer<QCPItemText>> labels_;
    std::optional<Layout> placedFor_;
};

} // namespace ui::qt
