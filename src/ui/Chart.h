#pragma once
// A line (or 3-D) chart model: rows of data by columns (series), row and column
// labels, axis titles and scales, and the current point. Views draw it with
// QCustomPlot (2-D) or Qt Data Visualization (3-D); tests read the model.
#include <QString>
#include <vector>

#include "ui/Control.h"

namespace ui {

struct ChartAxis {
    QString title;
    bool autoScale = true;
    double minimum = 0;
    double maximum = 100;
    int divisions = 10;
};

class Chart : public Control {
public:
    // LineXY: columns in pairs, X then Y of one series per pair; a NaN cell is no point.
    enum class Kind { Line2D, Bar2D, Area3D, Surface3D, Line3D, LineXY };
    using Control::Control;

    Kind kind = Kind::Line2D;

    int rowCount() const { return rows_; }
    int columnCount() const { return cols_; }
    void setRowCount(int n) { reshape(n, cols_); }
    void setColumnCount(int n) { reshape(rows_, n); }

    // 1-based like the chart control: rows 1..rowCount, columns 1..columnCount.
    double data(int row, int col) const {
        check(row, col);
        return data_[idx(row, col)];
    }
    void setData(int row, int col, double v) {
        check(row, col);
        data_[idx(row, col)] = v;
        touched();
    }
    QString rowLabel(int row) const {
        if (row < 1 || row > rows_) refuse();
        return rowLabels_[static_cast<size_t>(row - 1)];
    }
    void setRowLabel(int row, const QString &t) {
        if (row < 1 || row > rows_) refuse();
        rowLabels_[static_cast<size_t>(row - 1)] = t;
        touched();
    }
    QString columnLabel(int col) const {
        if (col < 1 || col > cols_) refuse();
        return colLabels_[static_cast<size_t>(col - 1)];
    }
    void setColumnLabel(int col, const QString &t) {
        if (col < 1 || col > cols_) refuse();
        colLabels_[static_cast<size_t>(col - 1)] = t;
        touched();
    }

    QString title;
    ChartAxis axisX, axisY, axisZ;

    // Current point (Row, Column) as the chart control keeps it.
    int row() const { return row_; }
    int column() const { return col_; }
    void setRow(int r) {
        if (r < 1 || r > rows_) refuse();
        row_ = r;
    }
    void setColumn(int c) {
        if (c < 1 || c > cols_) refuse();
        col_ = c;
    }

    bool repaint() const { return repaint_; }
    void setRepaint(bool r) {
        repaint_ = r;
        if (r) notify();
    }
    void refresh() { notify(); }

    std::function<void(int series, int dataPoint)> onPointSelected;

private:
    size_t idx(int row, int col) const { return static_cast<size_t>(row - 1) * cols_ + (col - 1); }
    void check(int row, int col) const {
        if (row < 1 || row > rows_ || col < 1 || col > cols_) refuse();
    }
    void reshape(int rows, int cols) {
        if (rows < 0 || cols < 0) refuse();
        std::vector<double> d(static_cast<size_t>(rows) * cols, 0.0);
        for (int r = 1; r <= std::min(rows, rows_); ++r)
            for (int c = 1; c <= std::min(cols, cols_); ++c)
                d[static_cast<size_t>(r - 1) * cols + (c - 1)] = data_[idx(r, c)];
        data_ = std::move(d);
        rows_ = rows;
        cols_ = cols;
        rowLabels_.resize(rows);
        colLabels_.resize(cols);
        row_ = std::min(std::max(row_, 1), std::max(rows_, 1));
        col_ = std::min(std::max(col_, 1), std::max(cols_, 1));
        touched();
    }
    void touched() {
        if (repaint_) notify();
    }
    int rows_ = 0, cols_ = 0, row_ = 1, col_ = 1;
    bool repaint_ = true;
    std::vector<double> data_;
    std::vector<QString> rowLabels_, colLabels_;
};

} // namespace ui
