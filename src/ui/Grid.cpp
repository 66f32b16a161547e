/*
 * Stores a grid's texts and back colours row by row in two flat vectors. A change of row or column
 * count goes through reshape(), which carries old cells over and pulls the fixed counts and the
 * current cell back into range. Changes to cells, sizes and selection reach the views through
 * touched(), which stays quiet while redraw is off. Methods that take an index hand a bad one to
 * refuse() before changing anything.
 */
#include "ui/Grid.h"

#include <QStringList>
#include <algorithm>

namespace ui {

namespace {
constexpr int kDefaultColWidth = 960;
constexpr int kDefaultRowHeight = 240;
} // namespace

Grid::Grid(QString name, int rows, int cols) : Control(std::move(name)) {
    reshape(rows, cols);
}
Grid::Grid(Row &row) : Control(row) {
    reshape(2, 2);
}

// Depends on the present cols_: with 5 columns, cell (2, 3) is entry 2 * 5 + 3 = 13.
size_t Grid::at(int r, int c) const {
    return static_cast<size_t>(r) * cols_ + c;
}

void Grid::checkCell(int r, int c) const {
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_) refuse();
}

// Copies cell by cell because a new column count moves the entries: cell (1, 0) is entry 2 with 2
// columns but entry 3 with 3. rows_ and cols_ keep their old values until the copy is done, since
// at() finds the old cells through them.
void Grid::reshape(int rows, int cols) {
    if (rows < 0 || cols < 0) refuse();
    std::vector<QString> text(static_cast<size_t>(rows) * cols);
    std::vector<QColor> back(text.size());
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c) {
            text[static_cast<size_t>(r) * cols + c] = text_[at(r, c)];
            back[static_cast<size_t>(r) * cols + c] = back_[at(r, c)];
        }
    text_ = std::move(text);
    back_ = std::move(back);
    colWidth_.resize(cols, kDefaultColWidth);
    rowHeight_.resize(rows, kDefaultRowHeight);
    rows_ = rows;
    cols_ = cols;
    // Fixed counts shrink with the grid but do not grow back: after a spell with 0 rows, added
    // rows are all scrollable.
    fixedRows_ = std::min(fixedRows_, rows_);
    fixedCols_ = std::min(fixedCols_, cols_);
    // The current cell stays inside the grid, on the first movable cell at least.
    auto fit = [](int v, int lo, int n) { return n == 0 ? 0 : std::clamp(v, std::min(lo, n - 1), n - 1); };
    // With 5 rows and 1 fixed, row 7 becomes 4 and row 0 becomes 1. Assigned directly, so no
    // cell-change or selection handler runs on a resize.
    row_ = fit(row_, fixedRows_, rows_);
    rowSel_ = fit(rowSel_, fixedRows_, rows_);
    col_ = fit(col_, fixedCols_, cols_);
    colSel_ = fit(colSel_, fixedCols_, cols_);
    touched();
}

void Grid::touched() {
    if (redraw_) notify();
}

void Grid::setRows(int n) {
    reshape(n, cols_);
}
void Grid::setCols(int n) {
    reshape(rows_, n);
}

void Grid::setFixedRows(int n) {
    if (n < 0 || n > rows_) refuse();
    fixedRows_ = n;
    touched();
}

void Grid::setFixedCols(int n) {
    if (n < 0 || n > cols_) refuse();
    fixedCols_ = n;
    touched();
}

QString Grid::textMatrix(int r, int c) const {
    checkCell(r, c);
    return text_[at(r, c)];
}

void Grid::setTextMatrix(int r, int c, const QString &t) {
    checkCell(r, c);
    text_[at(r, c)] = t;
    touched();
}

QColor Grid::cellBackColor(int r, int c) const {
    checkCell(r, c);
    return back_[at(r, c)];
}

void Grid::setCellBackColor(int r, int c, const QColor &color) {
    checkCell(r, c);
    back_[at(r, c)] = color;
    touched();
}

int Grid::colWidth(int c) const {
    if (c < 0 || c >= cols_) refuse();
    return colWidth_[static_cast<size_t>(c)];
}

void Grid::setColWidth(int c, int twips) {
    if (c < 0 || c >= cols_) refuse();
    colWidth_[static_cast<size_t>(c)] = twips;
    touched();
}

int Grid::rowHeight(int r) const {
    if (r < 0 || r >= rows_) refuse();
    return rowHeight_[static_cast<size_t>(r)];
}

void Grid::setRowHeight(int r, int twips) {
    if (r < 0 || r >= rows_) refuse();
    rowHeight_[static_cast<size_t>(r)] = twips;
    touched();
}

void Grid::shapeCells(int cols, int rows, const CellTwips &twips) {
    // The counts come first because the size setters refuse an index outside the grid. 16 by 8
    // cells make 17 columns and 9 rows.
    setCols(cols + 1);
    setRows(rows + 1);
    setColWidth(0, twips.firstCol);
    for (int c = 1; c <= cols; ++c)
        setColWidth(c, twips.col);
    setRowHeight(0, twips.firstRow);
    for (int r = 1; r <= rows; ++r)
        setRowHeight(r, twips.row);
}

namespace {
// The first scrollable line in view: never a fixed one, never past the last.
int firstScrolled(int stored, int fixed, int count) {
    // With 3 of 3 lines fixed, max() lifts the upper bound to 3 to keep clamp's bounds in order.
    // That 3 is no valid index, but scrolledPos returns before using it.
    return std::clamp(stored, fixed, std::max(fixed, count - 1));
}

int scrolledPos(const std::vector<int> &sizes, int fixed, int first, int i) {
    int pos = 0;
    for (int j = 0; j < std::min(i, fixed); ++j)
        pos += sizes[static_cast<size_t>(j)];
    if (i < fixed) return pos;
    for (int j = first; j < i; ++j)
        pos += sizes[static_cast<size_t>(j)];
    for (int j = i; j < first; ++j)
        pos -= sizes[static_cast<size_t>(j)];
    return pos;
}
} // namespace

int Grid::topRow() const {
    // Clamped on reading, so a resize need not correct topRow_; its initial 0 reads as the first
    // row after the fixed ones.
    return firstScrolled(topRow_, fixedRows_, rows_);
}
int Grid::leftCol() const {
    return firstScrolled(leftCol_, fixedCols_, cols_);
}

void Grid::setTopRow(int r) {
    if (r < fixedRows_ || r >= rows_) refuse();
    topRow_ = r;
}
void Grid::setLeftCol(int c) {
    if (c < fixedCols_ || c >= cols_) refuse();
    leftCol_ = c;
}

int Grid::colPos(int c) const {
    if (c < 0 || c >= cols_) refuse();
    return scrolledPos(colWidth_, fixedCols_, leftCol(), c);
}

int Grid::rowPos(int r) const {
    if (r < 0 || r >= rows_) refuse();
    return scrolledPos(rowHeight_, fixedRows_, topRow(), r);
}

void Grid::setRow(int r) {
    if (r < 0 || r >= rows_) refuse();
    // Both flags are taken before the assignments. Setting the present row again while a selection
    // spans several rows runs onSelChange alone. Handlers come last, so they see the new row.
    bool moved = r != row_;
    bool sel = rowSel_ != r;
    row_ = r;
    rowSel_ = r;
    touched();
    if (moved && onEnterCell) onEnterCell();
    if (moved && onRowColChange) onRowColChange();
    if ((moved || sel) && onSelChange) onSelChange();
}

void Grid::setCol(int c) {
    if (c < 0 || c >= cols_) refuse();
    bool moved = c != col_;
    bool sel = colSel_ != c;
    col_ = c;
    colSel_ = c;
    touched();
    if (moved && onEnterCell) onEnterCell();
    if (moved && onRowColChange) onRowColChange();
    if ((moved || sel) && onSelChange) onSelChange();
}

void Grid::setCell(int r, int c) {
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_) refuse();
    const bool moved = r != row_ || c != col_;
    const bool sel = rowSel_ != r || colSel_ != c;
    row_ = rowSel_ = r;
    col_ = colSel_ = c;
    touched();
    if (moved && onEnterCell) onEnterCell();
    if (moved && onRowColChange) onRowColChange();
    if ((moved || sel) && onSelChange) onSelChange();
}

void Grid::setRowSel(int r) {
    if (r < 0 || r >= rows_) refuse();
    if (r == rowSel_) return;
    rowSel_ = r;
    touched();
    if (onSelChange) onSelChange();
}

void Grid::setColSel(int c) {
    if (c < 0 || c >= cols_) refuse();
    if (c == colSel_) return;
    colSel_ = c;
    touched();
    if (onSelChange) onSelChange();
}

void Grid::addItem(const QString &tabbedRow, int at) {
    if (at < -1 || at > rows_) refuse();
    int target = at == -1 ? rows_ : at;
    reshape(rows_ + 1, cols_);
    // Shift rows below the insertion point down by one.
    for (int r = rows_ - 1; r > target; --r)
        for (int c = 0; c < cols_; ++c) {
            // Runs from the bottom up so that no row is overwritten before it is copied. Inserting
            // at 1 into 4 rows copies 3 to 4, 2 to 3, then 1 to 2.
            text_[this->at(r, c)] = text_[this->at(r - 1, c)];
            back_[this->at(r, c)] = back_[this->at(r - 1, c)];
        }
    const QStringList cells = tabbedRow.split('\t');
    for (int c = 0; c < cols_; ++c) {
        // Missing cells become empty and surplus ones are dropped.
        text_[this->at(target, c)] = c < cells.size() ? cells[c] : QString();
        back_[this->at(target, c)] = QColor();
    }
    touched();
}

void Grid::removeItem(int r) {
    if (r < 0 || r >= rows_) refuse();
    for (int rr = r; rr < rows_ - 1; ++rr)
        for (int c = 0; c < cols_; ++c) {
            text_[at(rr, c)] = text_[at(rr + 1, c)];
            back_[at(rr, c)] = back_[at(rr + 1, c)];
        }
    reshape(rows_ - 1, cols_);
}

QString Grid::clip() const {
    QStringList lines;
    for (int r = selTop(); r <= selBottom(); ++r) {
        QStringList cells;
        for (int c = selLeft(); c <= selRight(); ++c)
            cells << text_[at(r, c)];
        lines << cells.join('\t');
    }
    return lines.join('\r');
}

void Grid::setClip(const QString &text) {
    // CR LF is replaced first, or it would count as two row breaks. An empty text still splits
    // into one empty cell, so it clears the selection's top-left cell. Text beyond the selection
    // is dropped, and selected cells the text does not reach keep theirs.
    const QStringList lines = QString(text).replace("\r\n", "\r").replace('\n', '\r').split('\r');
    for (int i = 0; i < lines.size(); ++i) {
        int r = selTop() + i;
        if (r > selBottom()) break;
        const QStringList cells = lines[i].split('\t');
        for (int j = 0; j < cells.size(); ++j) {
            int c = selLeft() + j;
            if (c > selRight()) break;
            text_[at(r, c)] = cells[j];
        }
    }
    touched();
}

void Grid::setRedraw(bool r) {
    if (r == redraw_) return;
    redraw_ = r;
    // One notification stands for the whole batch, and is sent even if nothing changed meanwhile.
    if (redraw_) notify();
}

} // namespace ui
