#pragma once
// The table view of a grid. Its fixed rows and columns stay while it scrolls: a scroll
// hides the scrollable lines before the first one in view instead of shifting the
// content, so every cell shows where Grid::colPos and rowPos place it. The scroll bars
// count the whole lines scrolled past.
#include <QTableWidget>

namespace ui {
class Grid;
}

namespace ui::qt {

class GridView : public QTableWidget {
public:
    GridView(const Grid &model, QWidget *parent);

    // The first scrollable row and column in view.
    int firstRow() const;
    int firstCol() const;
    // Shows the lines from the scroll bars' values on, and draws the cells again.
    void applyScroll();
    // The same after a redraw from the model: the cells it changed are drawn by Qt, so the
    // whole view is drawn again only where lines came into or went out of view.
    void showModelsLines();

protected:
    void scrollTo(const QModelIndex &index, ScrollHint hint) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    enum class Repaint { Always, IfMoved };
    void showLinesInView(Repaint repaint);
    bool scrollPixels(int oldTop, int oldLeft);

    const Grid &m_;
    bool busy_ = false;
    // The first lines the cells were last shown from (-1: not yet).
    int shownTop_ = -1, shownLeft_ = -1;
};

} // namespace ui::qt
