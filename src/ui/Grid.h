#pragma once
// An editable grid: cell texts and back colours, fixed rows and columns, column
// widths and row heights in twips, the current cell (Row, Col) and the corner of
// the selection (RowSel, ColSel). Key handlers run on the key events the window
// system reports (the map grids act on key release).
#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/Control.h"
#include "ui/MouseEvents.h"
#include "ui/Row.h"

namespace ui {

// The twips of a map grid's cells: its fixed first column and row, and all the others.
struct CellTwips {
    int firstCol, col, firstRow, row;
};

class Grid : public Control {
public:
    explicit Grid(QString name = {}, int rows = 2, int cols = 2);
    explicit Grid(Row &row);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    void setRows(int n);
    void setCols(int n);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int n);
    void setFixedCols(int n);

    QString textMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString &t);
    QColor cellBackColor(int r, int c) const;
    void setCellBackColor(int r, int c, const QColor &color);
    int colWidth(int c) const;
    void setColWidth(int c, int twips);
    int rowHeight(int r) const;
    void setRowHeight(int r, int twips);
    // `cols` by `rows` cells after the first row and column, sized by `twips`.
    void shapeCells(int cols, int rows, const CellTwips &twips);
    // The first scrollable row and column in view; the fixed ones always show.
    int topRow() const;
    int leftCol() const;
    void setTopRow(int r);
    void setLeftCol(int c);
    // Offset of a column's left edge (a row's top edge) from the grid's own as the grid
    // shows it scrolled: the fixed columns first, then those from leftCol() on; one
    // scrolled out of view lies before them.
    int colPos(int c) const;
    int rowPos(int r) const;

    // Current cell; setting it also collapses the selection onto it.
    int row() const { return row_; }
    int col() const { return col_; }
    void setRow(int r);
    void setCol(int c);
    int rowSel() const { return rowSel_; }
    int colSel() const { return colSel_; }
    void setRowSel(int r);
    void setColSel(int c);
    // A click on a cell: row and column at once, so the cell-change handlers run
    // once and see both.
    void setCell(int r, int c);
    // Selected block, corners ordered.
    int selTop() const { return std::min(row_, rowSel_); }
    int selBottom() const { return std::max(row_, rowSel_); }
    int selLeft() const { return std::min(col_, colSel_); }
    int selRight() const { return std::max(col_, colSel_); }

    // Text of the current cell.
    QString text() const { return textMatrix(row_, col_); }
    void setText(const QString &t) { setTextMatrix(row_, col_, t); }

    // Appends a row from a tab-separated text (or inserts it at `at`).
    void addItem(const QString &tabbedRow, int at = -1);
    void removeItem(int r);
    // The selection as text: cells separated by TAB, rows by CR.
    QString clip() const;
    // Fills the selection from such a text, starting at its top-left cell.
    void setClip(const QString &text);

    // While false the views do not redraw (batch updates).
    bool redraw() const { return redraw_; }
    void setRedraw(bool r);

    // Editing from the keys, never in place. Entering a cell arms replace-on-type;
    // a released typing key edits the current cell's text (core::KeyEdit), shows it
    // in the selected cells (or the current one) and stores their bytes with change
    // marks; Enter commits; key character 3 copies the selection into the shared
    // buffer and onto the clipboard, 22 pastes the buffer and stores the pasted bytes
    // (marked where the grid asks). Every other key changes nothing.
    struct Editing {
        // The grid's typing keys: some of the keys core::KeyEdit acts on.
        std::vector<int> typingKeys;
        // The image byte a cell stands for; none for cells without one.
        std::function<std::optional<int>(int r, int c)> byteOf;
        // The byte a cell text stands for (the grid's encoding); none where the text
        // has no byte: a typed cell then keeps its byte and is marked all the same.
        std::function<std::optional<uint8_t>(const QString &text)> encode;
        // Edits a cell's byte into the grid's image: typed (marked) or pasted (unmarked).
        std::function<void(int byte, uint8_t value, bool typed)> store;
        // Marks a typed cell's byte whose text has no byte.
        std::function<void(int byte)> keep;
        // The grid's limits on a typed or pasted text (a text beyond them becomes the limit).
        std::function<QString(const QString &text)> cap;
        // A typed cell stored: its row and column and the typed text (charts follow).
        std::function<void(int r, int c, const QString &text)> typed;
        // Runs first on every key release, and on a paste before the store.
        std::function<void()> keyReleased;
        std::function<void()> pasting;
        // Enter; and the redraw after a paste.
        std::function<void()> commit;
        std::function<void()> pasted;
        // The typed text shows in every selected cell, or in the current cell only.
        bool showInSelection = true;
        // A grid whose typing always edits this column of the current row, and that
        // cell only (-1: the current cell and the selection as above).
        int typingCol = -1;
        // A paste selects the pasted block again, and marks its bytes.
        bool reselectPasted = true;
        bool markPasted = false;
        // Debug-log labels of the key-up and key-press handlers.
        QString keyUpLabel;
        QString keyPressLabel;
    };
    // Installs the editing rules as the grid's EnterCell, KeyUp and KeyPress handlers.
    void setEditing(Editing editing);
    // The steps of those handlers, for grids whose handlers do more.
    void enterCell();
    void typeKey(int key);
    void copySelection();
    void pasteSelection();

    std::function<void(int &keyCode, int shift)> onKeyDown;
    std::function<void(int &keyAscii)> onKeyPress;
    std::function<void(int &keyCode, int shift)> onKeyUp;
    Handler onClick;
    // A cell becomes current (before onRowColChange).
    Handler onEnterCell;
    Handler onRowColChange;
    Handler onSelChange;
    MouseEvents mouse;

protected:
    void applyKind(const Row &r) override {
        if (const auto &c = r.cellCount()) {
            setRows(c->first);
            setCols(c->second);
        }
    }
    void attachHandler(const Row &r) override {
        if (r.handler()) onClick = r.handler();
    }

private:
    size_t at(int r, int c) const;
    void checkCell(int r, int c) const;
    void reshape(int rows, int cols);
    void typeIntoColumn(int key);
    void touched();

    int rows_ = 0, cols_ = 0, fixedRows_ = 1, fixedCols_ = 1;
    std::vector<QString> text_;
    std::vector<QColor> back_;
    std::vector<int> colWidth_;
    std::vector<int> rowHeight_;
    int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
    int topRow_ = 0, leftCol_ = 0;
    bool redraw_ = true;
    Editing editing_;
};

// core::KeyEdit with the replace flag every grid shares (`KeyEdit_replace`).
QString KeyEdit(int key, QString &text);

} // namespace ui
