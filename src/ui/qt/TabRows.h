#pragma once
// The tab bar of a tab set. While its tabs fit one row of the set's width it is a plain
// tab bar; otherwise it is a header of rows of buttons, each caption whole, and the
// pages start below the last row.
#include <QFont>
#include <QTabBar>
#include <QTabWidget>
#include <functional>
#include <vector>

class QButtonGroup;
class QToolButton;

namespace ui::qt {

class TabRowsBar : public QTabBar {
public:
    explicit TabRowsBar(QWidget *parent = nullptr);

    // Runs when the user picks a tab from the rows.
    std::function<void(int tab)> onPick;
    // Redraws the rows from the tabs' texts, visibility, enabling and the current tab.
    void sync();
    bool inRows() const { return rows_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent *e) override;
#endif

private:
    // The current tab's button is the one pressed, however the tab was changed.
    void checkCurrent();
    int setWidth() const;
    // Each tab's button place for the given width (empty for hidden tabs) and the rows' height.
    std::vector<QRect> places(int width, int *height = nullptr) const;
    // Each button's caption width in `metrics` (the bar's font).
    const std::vector<int> &captionAdvances(const QFontMetrics &metrics) const;
    void placeButtons();

    std::vector<QToolButton *> buttons_;
    QButtonGroup *group_;
    bool rows_ = false;
    bool scrollButtons_;
    // The captions last measured, in the font they were measured in.
    mutable struct {
        QFont font;
        std::vector<QString> captions;
        std::vector<int> advances;
    } measured_;
};

// A tab widget whose bar may show its tabs in rows.
class TabRowsWidget : public QTabWidget {
public:
    explicit TabRowsWidget(QWidget *parent = nullptr);
    TabRowsBar *rowsBar() const { return bar_; }
    // Lays the bar and the pages out again after the bar changed its height.
    void relayout();

private:
    TabRowsBar *bar_;
};

} // namespace ui::qt
