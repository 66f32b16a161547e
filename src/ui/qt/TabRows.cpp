#include "ui/qt/TabRows.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QToolButton>

namespace ui::qt {

TabRowsBar::TabRowsBar(QWidget *parent) : QTabBar(parent), group_(new QButtonGroup(this)) {
    scrollButtons_ = usesScrollButtons();
    group_->setExclusive(true);
    QObject::connect(this, &QTabBar::currentChanged, this, [this](int) { checkCurrent(); });
}

void TabRowsBar::checkCurrent() {
    // An exclusive group always keeps one button checked; the current tab may be hidden.
    group_->setExclusive(false);
    for (int t = 0; t < int(buttons_.size()); ++t)
        buttons_[size_t(t)]->setChecked(t < count() && t == currentIndex());
    group_->setExclusive(true);
}

int TabRowsBar::setWidth() const {
    return parentWidget() ? parentWidget()->width() : width();
}

void TabRowsBar::sync() {
    while (int(buttons_.size()) < count()) {
        const int tab = int(buttons_.size());
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("tabRowButton"));
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setFocusPolicy(Qt::NoFocus);
        group_->addButton(b, tab);
        QObject::connect(b, &QToolButton::clicked, this, [this, tab] {
            if (onPick) onPick(tab);
        });
        buttons_.push_back(b);
    }
    int wanted = 0;
    for (int t = 0; t < count(); ++t)
        if (isTabVisible(t)) wanted += QTabBar::tabSizeHint(t).width();
    const bool rows = wanted > setWidth();
    if (rows != rows_) {
        rows_ = rows;
        setUsesScrollButtons(rows_ ? false : scrollButtons_);
    }
    for (int t = 0; t < int(buttons_.size()); ++t) {
        QToolButton *b = buttons_[size_t(t)];
        const bool here = t < count();
        b->setText(here ? tabText(t) : QString());
        b->setEnabled(here && isTabEnabled(t));
    }
    checkCurrent();
    placeButtons();
    updateGeometry();
    update();
}

std::vector<QRect> TabRowsBar::places(int width, int *height) const {
    std::vector<QRect> at(buttons_.size());
    // Tight buttons keep the header low: the pages' controls were placed for a short header.
    const QFontMetrics metrics(font());
    const int rowHeight = metrics.height() + 6;
    // Each caption measured once: the rows read a width three times.
    const std::vector<int> &advances = captionAdvances(metrics);
    std::vector<int> naturalWidths(buttons_.size(), 0);
    for (int t = 0; t < count() && t < int(buttons_.size()); ++t)
        if (isTabVisible(t)) naturalWidths[size_t(t)] = std::min(advances[size_t(t)] + 12, width);
    auto natural = [&](int t) { return naturalWidths[size_t(t)]; };
    // Greedy rows; each row's spare width is shared by its buttons, as classic rows fill the set.
    std::vector<std::vector<int>> rows(1);
    int used = 0;
    for (int t = 0; t < count() && t < int(buttons_.size()); ++t) {
        if (!isTabVisible(t)) continue;
        const int w = natural(t);
        if (!rows.back().empty() && used + w > width) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(t);
        used += w;
    }
    int y = 0;
    for (const auto &row : rows) {
        if (row.empty()) continue;
        int rowWidth = 0;
        for (int t : row)
            rowWidth += natural(t);
        const int spare = std::max(0, width - rowWidth);
        int x = 0;
        for (size_t k = 0; k < row.size(); ++k) {
            const int t = row[k];
            const int share = spare * int(k + 1) / int(row.size()) - spare * int(k) / int(row.size());
            const int w = natural(t) + share;
            at[size_t(t)] = QRect(x, y, w, rowHeight);
            x += w;
        }
        y += rowHeight;
    }
    if (height) *height = y;
    return at;
}

const std::vector<int> &TabRowsBar::captionAdvances(const QFontMetrics &metrics) const {
    // Measured again only when a caption or the font changed: a set's layout asks for
    // the rows many times while its window is built and first shown.
    bool same = measured_.font == font() && measured_.captions.size() == buttons_.size();
    for (size_t t = 0; same && t < buttons_.size(); ++t)
        same = measured_.captions[t] == buttons_[t]->text();
    if (same) return measured_.advances;
    measured_.font = font();
    measured_.captions.clear();
    measured_.advances.clear();
    for (QToolButton *b : buttons_) {
        measured_.captions.push_back(b->text());
        measured_.advances.push_back(metrics.horizontalAdvance(b->text()));
    }
    return measured_.advances;
}

void TabRowsBar::placeButtons() {
    const std::vector<QRect> at = rows_ ? places(width()) : std::vector<QRect>(buttons_.size());
    for (size_t t = 0; t < buttons_.size(); ++t) {
        buttons_[t]->setVisible(rows_ && !at[t].isEmpty());
        if (!at[t].isEmpty()) buttons_[t]->setGeometry(at[t]);
    }
}

QSize TabRowsBar::sizeHint() const {
    if (!rows_) return QTabBar::sizeHint();
    int height = 0;
    places(setWidth(), &height);
    return {setWidth(), height};
}

QSize TabRowsBar::minimumSizeHint() const {
    return rows_ ? sizeHint() : QTabBar::minimumSizeHint();
}

void TabRowsBar::paintEvent(QPaintEvent *e) {
    if (!rows_) QTabBar::paintEvent(e);
}

void TabRowsBar::resizeEvent(QResizeEvent *e) {
    QTabBar::resizeEvent(e);
    placeButtons();
}

// In rows the bar's own tabs are not shown, so they take no mouse.
void TabRowsBar::mousePressEvent(QMouseEvent *e) {
    if (!rows_) QTabBar::mousePressEvent(e);
}
void TabRowsBar::mouseReleaseEvent(QMouseEvent *e) {
    if (!rows_) QTabBar::mouseReleaseEvent(e);
}
void TabRowsBar::mouseMoveEvent(QMouseEvent *e) {
    if (!rows_) QTabBar::mouseMoveEvent(e);
}
void TabRowsBar::mouseDoubleClickEvent(QMouseEvent *e) {
    if (!rows_) QTabBar::mouseDoubleClickEvent(e);
}
#if QT_CONFIG(wheelevent)
void TabRowsBar::wheelEvent(QWheelEvent *e) {
    if (!rows_) QTabBar::wheelEvent(e);
}
#endif

TabRowsWidget::TabRowsWidget(QWidget *parent) : QTabWidget(parent), bar_(new TabRowsBar) {
    setTabBar(bar_);
}

void TabRowsWidget::relayout() {
    // The tab widget lays its bar and pages out on a layout request; send it now so the
    // pages' place is right when the redraw ends.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &request);
}

} // namespace ui::qt
