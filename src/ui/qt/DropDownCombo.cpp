#include "ui/qt/DropDownCombo.h"

#include <QAbstractItemView>
#include <algorithm>

namespace ui::qt {

void DropDownCombo::showItems(const QStringList &items) {
    const int wanted = int(items.size());
    const int kept = std::min(count(), wanted);
    bool changed = false;
    for (int i = 0; i < kept; ++i)
        if (itemText(i) != items[i]) {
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
