#pragma once
#include <QStringList>
#include <vector>

#include "ui/Control.h"
#include "ui/Row.h"

namespace ui {

// A list box or a drop-down list. Filling never selects; an index outside the
// entries is refused. Click runs when the selection changes.
class ListBox : public Control {
public:
    using Control::Control;

    int listCount() const { return static_cast<int>(items_.size()); }
    const QStringList &items() const { return items_; }
    QString list(int i) const {
        if (i < 0 || i >= listCount()) refuse();
        return items_[i];
    }
    void setList(int i, const QString &text) {
        if (i < 0 || i >= listCount()) refuse();
        items_[i] = text;
        notify();
    }
    long itemData(int i) const {
        if (i < 0 || i >= listCount()) refuse();
        return data_[static_cast<size_t>(i)];
    }
    void setItemData(int i, long d) {
        if (i < 0 || i >= listCount()) refuse();
        data_[static_cast<size_t>(i)] = d;
    }
    void addItem(const QString &text, int at = -1) {
        if (at < -1 || at > listCount()) refuse();
        if (at == -1) at = listCount();
        items_.insert(at, text);
        data_.insert(data_.begin() + at, 0);
        if (listIndex_ >= at) ++listIndex_;
        notify();
    }
    void removeItem(int i) {
        if (i < 0 || i >= listCount()) refuse();
        items_.removeAt(i);
        data_.erase(data_.begin() + i);
        if (listIndex_ == i)
            listIndex_ = -1;
        else if (listIndex_ > i)
            --listIndex_;
        notify();
    }
    void clear() {
        items_.clear();
        data_.clear();
        listIndex_ = -1;
        text_.clear();
        notify();
    }
    // A clear and an add of each entry, told to the views once.
    void setItems(const QStringList &items) {
        items_ = items;
        data_.assign(static_cast<size_t>(items.size()), 0);
        listIndex_ = -1;
        text_.clear();
        notify();
    }

    int listIndex() const { return listIndex_; }
    void setListIndex(int i) {
        if (i < -1 || i >= listCount()) refuse();
        if (i == listIndex_) return;
        listIndex_ = i;
        text_ = i >= 0 ? items_[i] : QString();
        notify();
        if (onClick) onClick();
    }
    // The selected entry's text (or, for an editable combo, the typed text).
    const QString &text() const { return text_; }
    // Typing into an editable combo: Change runs; the selection stays.
    void setText(const QString &t) {
        if (t == text_) return;
        text_ = t;
        notify();
        if (onChange) onChange();
    }

    Handler onClick;
    Handler onChange;
    // A drop-down list opened by the user (before any choice in it).
    void dropDown() {
        if (onDropDown) onDropDown();
    }
    Handler onDropDown;

protected:
    void applyKind(const Row &r) override {
        if (const auto &e = r.entries())
            for (const QString &t : *e)
                addItem(t);
        if (const auto &t = r.initialText()) setText(*t);
    }
    void attachHandler(const Row &r) override {
        if (r.handler()) onClick = r.handler();
    }

private:
    QStringList items_;
    std::vector<long> data_;
    int listIndex_ = -1;
    QString text_;
};

using ComboBox = ListBox;

} // namespace ui
