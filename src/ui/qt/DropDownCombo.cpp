#include "ui/qt/DropDownCombo.h"

#include <QAbstractItemView>
#include <algorithm>

namespace ui::qt {

void DropDownCombo::showItems(const QStringList &items) {
    // Entries put in by anything else leave the record behind: read back what is shown.
    if (shown_.size() != count()) {
        shown_.clear();
        for (int i = 0; i < count(); ++i)
            shown_ << itemText(i);
    }
    // The same list, never changed since: the model's copy detaches at its first change.
    if (items.isSharedWith(shown_)) return;
    const int wanted = int(items.size());
    const int kept = std::min(int(count()), wanted);
    bool changed = false;
    for (int i = 0; i < kept; ++i)
        if (shown_[i] != items[i]) {
            setItemText(i, items[i]);
            changed = true;
        }
    if (count() > wanted) {
        model()->removeRows(wanted, count() - wanted);
        changed = true;
    } else if (count() < wanted) {
        insertItems(count(), items.mid(kept));
        changed = true;
    }
    shown_ = items;
    if (!changed) return;
    // The list's view exists once the list has been open.
    const auto *open = findChild<QAbstractItemView *>();
    if (open && open->isVisible())
        fitOpenList();
    else
        widthDue_ = true;
}

void DropDownCombo::showPopup() {
    if (droppedDown) droppedDown();
    if (widthDue_) fitOpenList();
    QComboBox::showPopup();
}

void DropDownCombo::fitOpenList() {
    widthDue_ = false;
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth());
}

} // namespace ui::qt
