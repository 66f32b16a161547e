#pragma once
// The one-line list. It tells its model when the user opens it, and takes the model's
// entries by changing only those that differ: a refill of a long list (every sensor
// list after a sensor is saved) mostly changes one entry or none.
#include <QComboBox>
#include <QStringList>
#include <functional>

namespace ui::qt {

class DropDownCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> droppedDown;
    // The entries become `items`; the open list keeps its longest entry whole.
    void showItems(const QStringList &items);
    void showPopup() override;

private:
    void fitOpenList();
    // Measuring every entry costs more than the refill: a closed list is measured
    // when it opens.
    bool widthDue_ = false;
    // The entries as last shown (read back from the combo, each would be a variant's copy).
    QStringList shown_;
};

} // namespace ui::qt
