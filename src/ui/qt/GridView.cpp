#include "ui/qt/GridView.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/Platform.h"
#include "ui/Grid.h"

namespace ui::qt {

namespace {

// One direction of the grid: the lines' sizes in pixels, how many are fixed, and the
// pixels left for the scrollable ones.
struct Lines {
    std::vector<int> sizes;
    int fixed = 0;
    int span = 0;

    int count() const { return int(sizes.size()); }
    int size(int i) const { return sizes[size_t(i)]; }

    // The largest scroll that still fills the span from the last line back; a last
    // line longer than the span can still be scrolled to.
    int maxScroll() const {
        int first = count(), used = 0;
        for (int i = count() - 1; i >= fixed; --i) {
            used += size(i);
            if (used > span) break;
            first = i;
        }
        if (first == count()) first = count() - 1;
        return std::max(0, first - fixed);
    }

    // The scroll that shows line `i` whole (or partly, where `keepPartly` allows).
    int scrollShowing(int i, int scroll, bool keepPartly) const {
        if (i < fixed || i >= count()) return scroll;
        const int first = fixed + scroll;
        if (i < first) return i - fixed;
        int pos = 0;
        for (int j = first; j < i; ++j)
            pos += size(j);
        if (pos + size(i) <= span || (keepPartly && pos < span)) return scroll;
        int k = i, used = size(i);
        while (k - 1 > first && used + size(k - 1) <= span)
            used += size(--k);
        return k - fixed;
    }
};

Lines linesOf(int count, int fixed, int viewportLength, const auto &twipsOf) {
    Lines l;
    l.fixed = std::clamp(fixed, 0, count);
    for (int i = 0; i < count; ++i)
        l.sizes.push_back(std::max(1, platform::twipsToPixels(twipsOf(i))));
    int fixedLength = 0;
    for (int i = 0; i < l.fixed; ++i)
        fixedLength += l.size(i);
    l.span = viewportLength - fixedLength;
    return l;
}

} // namespace

GridView::GridView(const Grid &model, QWidget *parent) : QTableWidget(parent), m_(model) {
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerItem);
}

namespace {
Lines rowLines(const Grid &m, const GridView &w) {
    return linesOf(std::min(m.rows(), w.rowCount()), m.fixedRows(), w.viewport()->height(),
                   [&m](int r) { return m.rowHeight(r); });
}
Lines colLines(const Grid &m, const GridView &w) {
    return linesOf(std::min(m.cols(), w.columnCount()), m.fixedCols(), w.viewport()->width(),
                   [&m](int c) { return m.colWidth(c); });
}
int firstOf(int fixed, int scroll, int count) {
    return std::clamp(fixed + scroll, fixed, std::max(fixed, count - 1));
}
} // namespace

int GridView::firstRow() const {
    return firstOf(std::min(m_.fixedRows(), rowCount()), verticalScrollBar()->value(), rowCount());
}

int GridView::firstCol() const {
    return firstOf(std::min(m_.fixedCols(), columnCount()), horizontalScrollBar()->value(), columnCount());
}

void GridView::applyScroll() {
    showLinesInView(Repaint::Always);
}

void GridView::showLinesInView(Repaint repaint) {
    if (busy_) return;
    busy_ = true;
    // Only a scroll that hides or shows lines moves the cells; any other change updates
    // the cells it touches, and a cursor stepping through a live map would otherwise
    // repaint every cell at every step.
    bool moved = false, offset = false;
    const int top = firstRow(), left = firstCol();
    const int oldTop = shownTop_, oldLeft = shownLeft_;
    {
        // The table would repaint from each hidden or shown line down and lay itself out
        // again; the lines are moved below as pixels instead.
        const QSignalBlocker bv(verticalHeader()), bh(horizontalHeader());
        for (int r = 0; r < rowCount(); ++r)
            if (const bool out = r >= m_.fixedRows() && r < top; isRowHidden(r) != out) {
                setRowHidden(r, out);
                moved = true;
            }
        for (int c = 0; c < columnCount(); ++c)
            if (const bool out = c >= m_.fixedCols() && c < left; isColumnHidden(c) != out) {
                setColumnHidden(c, out);
                moved = true;
            }
    }
    for (QHeaderView *h : {verticalHeader(), horizontalHeader()})
        if (h->offset() != 0) {
            h->setOffset(0);
            offset = true;
        }
    shownTop_ = top;
    shownLeft_ = left;
    if (moved) updateEditorGeometries();
    // Qt updates the cursor's old and new cells, and a scroll moves what is pending with
    // the pixels; the current cell's moved pixels alone are not the cell drawn whole, so it
    // is drawn again where it moved to.
    if (moved && !offset && oldTop >= 0 && scrollPixels(oldTop, oldLeft))
        viewport()->update(visualRect(currentIndex()));
    else if (moved || offset || repaint == Repaint::Always)
        viewport()->update();
    busy_ = false;
}

// Moves the scrollable cells' pixels by the lines scrolled past in one direction; Qt
// paints the lines that came into view. False where both directions moved.
bool GridView::scrollPixels(int oldTop, int oldLeft) {
    const int top = shownTop_, left = shownLeft_;
    if ((top != oldTop) == (left != oldLeft)) return false;
    const bool vertical = top != oldTop;
    const int from = vertical ? oldTop : oldLeft, to = vertical ? top : left;
    const int fixed =
        std::min(vertical ? m_.fixedRows() : m_.fixedCols(), vertical ? rowCount() : columnCount());
    const auto size = [&](int i) { return vertical ? rowHeight(i) : columnWidth(i); };
    int fixedLength = 0, shift = 0;
    for (int i = 0; i < fixed; ++i)
        fixedLength += size(i);
    for (int i = std::min(from, to); i < std::max(from, to); ++i)
        shift += std::max(1, platform::twipsToPixels(vertical ? m_.rowHeight(i) : m_.colWidth(i)));
    if (to < from) shift = -shift;
    // Qt draws the edge of cells ending inside the view differently when only part of
    // it is painted; such a grid is drawn whole.
    const int length = vertical ? verticalHeader()->length() : horizontalHeader()->length();
    const int across = vertical ? horizontalHeader()->length() : verticalHeader()->length();
    const QRect all = viewport()->rect();
    if (std::min(length, length + shift) < (vertical ? all.height() : all.width()) ||
        across < (vertical ? all.width() : all.height())) {
        viewport()->update();
        return true;
    }
    const QRect area = vertical ? all.adjusted(0, fixedLength, 0, 0) : all.adjusted(fixedLength, 0, 0, 0);
    if (area.isEmpty() || std::abs(shift) >= (vertical ? area.height() : area.width())) {
        viewport()->update();
        return true;
    }
    if (vertical)
        viewport()->scroll(0, -shift, area);
    else
        viewport()->scroll(-shift, 0, area);
    return true;
}

void GridView::showModelsLines() {
    showLinesInView(Repaint::IfMoved);
}

void GridView::scrollContentsBy(int, int) {
    applyScroll();
}

void GridView::updateGeometries() {
    if (busy_) {
        QTableWidget::updateGeometries();
        return;
    }
    busy_ = true;
    QScrollBar *bars[] = {verticalScrollBar(), horizontalScrollBar()};
    int scroll[2];
    {
        // The table's own ranges count the visible lines only; the bars keep ours, and
        // their shown state follows only the ranges set below.
        const QSignalBlocker bv(bars[0]), bh(bars[1]);
        int lo[2], hi[2];
        for (int i = 0; i < 2; ++i) {
            lo[i] = bars[i]->minimum();
            hi[i] = bars[i]->maximum();
            scroll[i] = bars[i]->value();
        }
        QTableWidget::updateGeometries();
        for (int i = 0; i < 2; ++i) {
            bars[i]->setRange(lo[i], hi[i]);
            bars[i]->setValue(scroll[i]);
            bars[i]->setSingleStep(1);
        }
    }
    // Lines that all fit once the bars are gone need neither bar.
    Lines rows = rowLines(m_, *this), cols = colLines(m_, *this);
    const QSize whole = maximumViewportSize();
    Lines rowsWhole = rows, colsWhole = cols;
    rowsWhole.span += whole.height() - viewport()->height();
    colsWhole.span += whole.width() - viewport()->width();
    const bool allFit = rowsWhole.maxScroll() == 0 && colsWhole.maxScroll() == 0;
    bars[0]->setRange(0, allFit ? 0 : rows.maxScroll());
    bars[1]->setRange(0, allFit ? 0 : cols.maxScroll());
    busy_ = false;
    applyScroll();
}

// A narrow grid whose current cell is already partly in view keeps its horizontal
// scroll: shifting it would push the first column out to show the cell whole.
void GridView::scrollTo(const QModelIndex &index, ScrollHint) {
    if (!index.isValid()) return;
    verticalScrollBar()->setValue(
        rowLines(m_, *this).scrollShowing(index.row(), verticalScrollBar()->value(), false));
    horizontalScrollBar()->setValue(
        colLines(m_, *this).scrollShowing(index.column(), horizontalScrollBar()->value(), true));
}

} // namespace ui::qt
