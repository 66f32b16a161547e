#pragma once
#include <QStringList>
#include <vector>

#include "ui/Control.h"
#include "ui/MouseEvents.h"
#include "ui/Row.h"

namespace ui {

// A tab set. Changing the current tab from code runs Click like a user's click,
// with the tab that was current before.
class TabControl : public Control {
public:
    explicit TabControl(QString name = {}, int tabs = 1) : Control(std::move(name)) { setTabs(tabs); }
    explicit TabControl(Row &row) : Control(row) { setTabs(1); }

    int tabs() const { return static_cast<int>(captions_.size()); }
    void setTabs(int n) {
        if (n < 1) refuse();
        captions_.resize(n);
        tabVisible_.resize(n, true);
        tabEnabled_.resize(n, true);
        if (tab_ >= n) tab_ = n - 1;
        notify();
    }
    int tab() const { return tab_; }
    void setTab(int t) {
        if (t < 0 || t >= tabs()) refuse();
        if (t == tab_) return;
        int previous = tab_;
        tab_ = t;
        notify();
        if (onClick) onClick(previous);
    }
    QString tabCaption(int t) const {
        check(t);
        return captions_[static_cast<size_t>(t)];
    }
    void setTabCaption(int t, const QString &c) {
        check(t);
        captions_[static_cast<size_t>(t)] = c;
        notify();
    }
    bool tabVisible(int t) const {
        check(t);
        return tabVisible_[static_cast<size_t>(t)];
    }
    void setTabVisible(int t, bool v) {
        check(t);
        tabVisible_[static_cast<size_t>(t)] = v;
        notify();
    }
    bool tabEnabled(int t) const {
        check(t);
        return tabEnabled_[static_cast<size_t>(t)];
    }
    void setTabEnabled(int t, bool v) {
        check(t);
        tabEnabled_[static_cast<size_t>(t)] = v;
        notify();
    }

    std::function<void(int previousTab)> onClick;
    // Files dropped on the set or its pages reach the window; false: they open nothing.
    bool acceptsDrops = true;
    // Mouse events on the tab strip and on the pages' free space.
    MouseEvents mouse;
    // Keys while the set itself has the focus (after a tab was clicked): the character
    // typed, and a key released with its shift bits (1 Shift, 2 Ctrl, 4 Alt).
    std::function<void(int keyAscii)> onKeyPress;
    std::function<void(int keyCode, int shift)> onKeyUp;
    void keyPress(int keyAscii) {
        if (onKeyPress) onKeyPress(keyAscii);
    }
    void keyUp(int keyCode, int shift = 0) {
        if (onKeyUp) onKeyUp(keyCode, shift);
    }

protected:
    void applyKind(const Row &r) override {
        if (const auto &n = r.tabCount()) setTabs(*n);
        for (int t = 0; t < r.tabCaptions().size() && t < tabs(); ++t)
            setTabCaption(t, r.tabCaptions()[t]);
    }
    void attachHandler(const Row &r) override {
        if (auto h = r.handler()) onClick = [h](int) { h(); };
    }

private:
    void check(int t) const {
        if (t < 0 || t >= tabs()) refuse();
    }
    std::vector<QString> captions_;
    std::vector<bool> tabVisible_;
    std::vector<bool> tabEnabled_;
    int tab_ = 0;
};

} // namespace ui
