#pragma once
// The mark around the control that has the keyboard focus. The style's own focus
// rectangle is a faint dotted line or nothing at all (scroll bars, lists): a tuner
// working by keyboard must see at a glance where a key goes.
#include <QFocusFrame>

namespace ui::qt {

class FocusMark : public QFocusFrame {
public:
    // Follows the focus within `window` (a top-level window), and nowhere else.
    explicit FocusMark(QWidget *window);

protected:
    void paintEvent(QPaintEvent *e) override;
};

} // namespace ui::qt
