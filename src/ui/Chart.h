#pragma once
// A line (or 3-D) chart model: rows of data by columns (series), row and column
// labels, axis titles and scales, and the current point. The data is the chart's own
// or read from a source (the log tables) without a copy. Views draw it with
// QCustomPlot (2-D) or Qt Data Visualization (3-D); tests read the model.
#include <algorithm>

#include <QColor>
#include <QString>
#include <vector>

#include "ui/ChartPointMark.h"
#include "ui/ChartRowMarks.h"
#include "ui/ChartSource.h"
#include "ui/Control.h"

namespace ui {

struct ChartAxis {
    QString title;
    bool autoScale = true;
    double minimum = 0;
    double maximum = 100;
    int divisions = 10;
    // The row axis of a chart with row labels: a tick and its row's label every n rows
    // from row 1; 0 labels every row.
    int rowsPerLabel = 0;
};

class Chart : public Control {
public:
    // LineXY: columns in pairs, X then Y of one series per pair; a NaN cell is no point.
    enum class Kind { Line2D, Bar2D, Area3D, Surface3D, Line3D, LineXY };
    using Control::Control;

    Kind kind = Kind::Line2D;

    int rowCount() const { return source_ ? source_->rowCount() : rows_; }
    int columnCount() const { return source_ ? source_->seriesCount() : cols_; }
    // The chart's own data only: a source's shape is the source's.
    void setRowCount(int n) { reshape(n, cols_); }
    void setColumnCount(int n) { reshape(rows_, n); }

    // 1-based like the chart control: rows 1..rowCount, columns 1..columnCount.
    double data(int row, int col) const {
        check(row, col);
        return source_ ? source_->value(row, col) : data_[idx(row, col)];
    }
    void setData(int row, int col, double v) {
        ownData();
        check(row, col);
        data_[idx(row, col)] = v;
        touched();
    }
    QString rowLabel(int row) const {
        if (row < 1 || row > rowCount()) refuse();
        return source_ ? source_->rowLabel(row) : rowLabels_[static_cast<size_t>(row - 1)];
    }
    void setRowLabel(int row, const QString &t) {
        ownData();
        if (row < 1 || row > rows_) refuse();
        rowLabels_[static_cast<size_t>(row - 1)] = t;
        touched();
    }
    QString columnLabel(int col) const {
        if (col < 1 || col > columnCount()) refuse();
        return source_ ? source_->seriesLabel(col) : colLabels_[static_cast<size_t>(col - 1)];
    }
    void setColumnLabel(int col, const QString &t) {
        ownData();
        if (col < 1 || col > cols_) refuse();
        colLabels_[static_cast<size_t>(col - 1)] = t;
        touched();
    }

    // Reads the series from `source` (which outlives the chart's use of it) instead of
    // the chart's own data; null goes back to the own data. The chart's own setters
    // refuse while a source is set.
    void setSource(const ChartSource *source) {
        source_ = source;
        touched();
    }
    const ChartSource *source() const { return source_; }
    // The source has grown by rows at its end and nothing else changed: views add the
    // new rows' points to what they drew instead of drawing everything again.
    void rowsAppended() {
        if (repaint_) notify();
    }
    // Changes with every edit other than appended rows: a view that drew this
    // revision needs to add only the rows beyond those it drew.
    unsigned revision() const { return revision_; }

    QString title;
    // The text under the plot (an X-Y chart's file names).
    QString footnote;
    // axisY2: the second value axis, on the right, for the series a source puts there.
    ChartAxis axisX, axisY, axisY2, axisZ;
    bool onSecondAxis(int col) const { return source_ && source_->onSecondAxis(col); }

    // Current point (Row, Column) as the chart control keeps it.
    int row() const { return row_; }
    int column() const { return col_; }
    void setRow(int r) {
        if (r < 1 || r > rowCount()) refuse();
        row_ = r;
    }
    void setColumn(int c) {
        if (c < 1 || c > columnCount()) refuse();
        col_ = c;
    }
    // The marked point; views draw only the mark again when nothing else changed.
    const ChartPointMark &pointMark() const { return pointMark_; }
    void setPointMark(ChartPointMark mark) {
        if (mark.row <= 0) mark = {};
        if (mark == pointMark_) return;
        pointMark_ = mark;
        if (repaint_) notify();
    }

    bool repaint() const { return repaint_; }
    void setRepaint(bool r) {
        repaint_ = r;
        if (r) touched();
    }
    void refresh() { touched(); }

    // A click on a data point: its series, its row and the mouse flags (pointFlags).
    std::function<void(int series, int dataPoint, int flags)> onPointSelected;
    // The user activated a series (a double click on one of its points).
    std::function<void(int series)> onSeriesActivated;
    // A click on the chart away from its lines (in the plot or beside it).
    Handler onChartClicked;
    // A double click on the chart away from its lines.
    Handler onChartActivated;
    // Whether a click on a line may select its point; a whole series is never selected.
    // The view reports a click on a point through clickPoint, which selects nothing while
    // the switch is off. Not drawn: setting it redraws nothing.
    bool pointSelection() const { return pointSelection_; }
    void setPointSelection(bool on) { pointSelection_ = on; }
    // True when the point was selected (onPointSelected ran).
    bool clickPoint(int series, int dataPoint, int flags) {
        if (!pointSelection_ || !onPointSelected) return false;
        onPointSelected(series, dataPoint, flags);
        return true;
    }
    // The view's plot changed: its plot area moved or changed size.
    Handler onPlotChanged;
    void plotChanged() {
        if (onPlotChanged) onPlotChanged();
    }
    // A key released while the chart has the focus (key code, shift state).
    std::function<void(int keyCode, int shift)> onKeyUp;
    void keyUp(int keyCode, int shift) {
        if (onKeyUp) onKeyUp(keyCode, shift);
    }

    // Mouse buttons and shift bits as the events report them.
    static constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;
    // The flags of a point click: the buttons, and a bit each for Shift and Ctrl held, so
    // a plain left click is exactly kLeftButton.
    static constexpr int kShiftFlag = 4, kCtrlFlag = 8;
    static int pointFlags(int button, int shift) {
        return button | ((shift & 1) ? kShiftFlag : 0) | ((shift & 2) ? kCtrlFlag : 0);
    }

    // The 3-D view's angles in degrees: turned about the value axis, and raised.
    int rotation() const { return rotation_; }
    int elevation() const { return elevation_; }
    void setView3D(int rotation, int elevation) {
        rotation_ = rotation;
        elevation_ = elevation;
        touched();
    }
    // The user turned the 3-D view: the angles follow what it shows, and the chart's
    // update notification runs.
    std::function<void()> onUpdated;
    void viewTurned(int rotation, int elevation) {
        if (rotation == rotation_ && elevation == elevation_) return;
        rotation_ = rotation;
        elevation_ = elevation;
        if (onUpdated) onUpdated();
    }
    // An arrow key turns the 3-D view a step: Left and Right about the value axis, Up and
    // Down raise and lower it. False for any other key.
    bool turnByKey(int keyCode) {
        constexpr int kStep = 5, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
        int rotation = rotation_, elevation = elevation_;
        if (keyCode == kLeft || keyCode == kRight)
            rotation = (rotation + (keyCode == kRight ? kStep : -kStep) + 540) % 360 - 180;
        else if (keyCode == kUp || keyCode == kDown)
            elevation = std::clamp(elevation + (keyCode == kUp ? kStep : -kStep), 0, 90);
        else
            return false;
        setView3D(rotation, elevation);
        if (onUpdated) onUpdated();
        return true;
    }
    // A series' colour (its points' fill, or its line); invalid: the view's own.
    QColor seriesColor(int series) const {
        return series >= 1 && series <= int(seriesColors_.size()) ? seriesColors_[size_t(series - 1)]
                                                                  : QColor();
    }
    // The colour the view draws a series in: its own, else one of a spread of hues.
    QColor shownSeriesColor(int series) const {
        const QColor own = seriesColor(series);
        return own.isValid() ? own : QColor::fromHsv((series * 67) % 360, 200, 200);
    }
    void setSeriesColor(int series, const QColor &color) {
        if (series < 1) refuse();
        if (series > int(seriesColors_.size())) seriesColors_.resize(size_t(series));
        seriesColors_[size_t(series - 1)] = color;
        touched();
    }
    // Press, move (with the buttons held) and release over the chart; x and y in twips
    // from its left and top edge. On a chart whose rows fill the plot, x is the place
    // along the rows instead: virtualX() of the pointer.
    using MouseHandler = std::function<void(int button, int shift, float x, float y)>;
    MouseHandler onMouseDown, onMouseMove, onMouseUp;
    void mouseDown(int button, int shift, float x, float y) {
        if (onMouseDown) onMouseDown(button, shift, x, y);
    }
    void mouseMove(int button, int shift, float x, float y) {
        if (onMouseMove) onMouseMove(button, shift, x, y);
    }
    void mouseUp(int button, int shift, float x, float y) {
        if (onMouseUp) onMouseUp(button, shift, x, y);
    }

    // The first row at the plot's left edge and the last at its right, so a place along
    // the plot maps to a row without the half-row margins.
    bool rowsFillPlot = false;

    // Lines drawn across the plot before rows (a recording's gaps), in row order (marks out
    // of it are refused); unchanged marks draw nothing.
    const std::vector<ChartRowMark> &rowMarks() const { return rowMarks_; }
    void setRowMarks(std::vector<ChartRowMark> marks) {
        if (!std::is_sorted(marks.begin(), marks.end(),
                            [](const ChartRowMark &a, const ChartRowMark &b) { return a.row < b.row; }))
            refuse();
        if (marks == rowMarks_) return;
        rowMarks_ = std::move(marks);
        touched();
    }
    // The text of one label naming the marks first..last of rowMarks(), drawn too close to
    // label apart; null: their texts joined. It names what the marks say, so the same
    // marks keep their labels.
    std::function<QString(int first, int last)> rowMarksText;
    // When set and the chart has marks, its data text ends each line with a column of this
    // title holding each mark's text at its row.
    QString rowMarksColumn;
    // The plot area in twips from the chart's left edge, as the view last drew it; the
    // chart's whole width until then.
    struct PlotArea {
        double left = 0;
        double right = 0;
    };
    PlotArea plotArea() const { return plot_.right > plot_.left ? plot_ : PlotArea{0, double(width())}; }
    // The view's layout only: no redraw follows.
    void setPlotArea(PlotArea a) { plot_ = a; }
    // The place along the rows of a point `twips` from the chart's left edge: 1500 at the
    // plot's left edge, and the plot's width less 2000 further at its right edge (the
    // mapping the log chart's drag zoom reads back into rows).
    double virtualX(double twips) const {
        const PlotArea a = plotArea();
        if (a.right <= a.left) return kVirtualLeft;
        return kVirtualLeft + (twips - a.left) * virtualSpan() / (a.right - a.left);
    }
    // The inverse: where a place along the rows lies, in twips from the chart's left edge.
    double twipsAt(double virtualX) const {
        const PlotArea a = plotArea();
        const double span = virtualSpan();
        if (span == 0) return a.left;
        return a.left + (virtualX - kVirtualLeft) * (a.right - a.left) / span;
    }
    double virtualSpan() const { return plotArea().right - plotArea().left - 2000; }
    static constexpr double kVirtualLeft = 1500;

private:
    size_t idx(int row, int col) const { return static_cast<size_t>(row - 1) * cols_ + (col - 1); }
    void check(int row, int col) const {
        if (row < 1 || row > rowCount() || col < 1 || col > columnCount()) refuse();
    }
    void ownData() const {
        if (source_) refuse();
    }
    void reshape(int rows, int cols) {
        ownData();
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
        ++revision_;
        if (repaint_) notify();
    }
    int rows_ = 0, cols_ = 0, row_ = 1, col_ = 1;
    int rotation_ = 0, elevation_ = 0;
    std::vector<QColor> seriesColors_;
    bool repaint_ = true;
    bool pointSelection_ = true;
    unsigned revision_ = 0;
    const ChartSource *source_ = nullptr;
    ChartPointMark pointMark_;
    PlotArea plot_;
    std::vector<double> data_;
    std::vector<QString> rowLabels_, colLabels_;
    std::vector<ChartRowMark> rowMarks_;
};

} // namespace ui
